// The bitmap conversion tool's conversion of one file: an 8-bit picture
// with its own colours becomes an 8-bit picture in the project's colours.
// Portable: the nearest colour is found here, not by the platform, so both
// builds give the same pixels.
#pragma once
#include <cstdint>

#include "common/bmp_file.h"

// The options of EditConfig the conversion reads.
struct cConvertOptions {
  int m_bTrans = 1, m_nTrans = 0;
  int m_bLine = 0, m_nLineIn = 1, m_nLineOut = 15;
};
// The options as EditConfig holds them now.
cConvertOptions ConvertOptionsFromConfig();

// The entry of palette nearest to (blue, green, red) among those the tool
// writes: smallest squared RGB distance, the lowest index on a tie. Only
// entries 0, 16..207 and 255 are searched: a reserved entry (1..15,
// 208..254) that happens to hold a colour never takes it, so that colour
// keeps its nearest usable one. Entries 0 and 255 are compared by the
// colours of 52 and 31, the entries RemapConvertIndex writes for them, so
// a colour goes to the nearest colour it can be written as (white to the
// whitest usable entry, not to 31 because 255 is white).
int NearestConvertEntry(const uint8_t palette[256][4], uint8_t blue, uint8_t green, uint8_t red);
// Reserved results moved to usable colours: 1..15 and 208..254 become 16,
// 0 becomes 52, 255 becomes 31; 16..207 stay.
int RemapConvertIndex(int index);

// Converts a decoded 8-bit image in place: the transparent rule, then the
// line rule, then the nearest entry of convPalette, remapped; the colour
// table becomes convPalette with entries 10..15 and 208..239 taken from
// projectPalette.
void ConvertImage(cBmpImage& image, const cConvertOptions& options, const uint8_t convPalette[256][4],
                  const uint8_t projectPalette[256][4]);

// Converts the file at input into output with ConvertPalette, the project
// palette and the EditConfig options: 1 on success; 0 after an error box
// ("%s のロードに失敗！" for a file that cannot be read or is damaged,
// "%s は256色ではありません！" for one that is no uncompressed 8-bit BMP,
// "%s のオープンに失敗！" when the output cannot be written). Nothing is
// written on failure; the output replaces an old file only when complete.
// The error boxes are owned by owner (the conversion tool's window).
int ConvertBitmap(const char* output, const char* input, void* owner = nullptr);
