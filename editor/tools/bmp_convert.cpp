/*
 * Converts an 8-bit BMP into the project's colours. ConvertBitmap loads the file, and ConvertImage
 * builds one output index for each of the 256 input indexes (transparent rule, line rule, or the
 * nearest usable entry remapped), rewrites every pixel through that table and installs the
 * conversion palette with some project entries. The result is encoded and written; the options
 * come from EditConfig.
 */
#include "editor/tools/bmp_convert.h"

#include <cstring>

#include "common/dat_file.h"
#include "common/msg_box.h"
#include "common/palette.h"
#include "editor/data/editor_globals.h"
#include "editor/data/project_load.h"

cConvertOptions ConvertOptionsFromConfig() {
  cConvertOptions o;
  o.m_bTrans = EditConfig.m_bConvTrans;
  o.m_nTrans = EditConfig.m_nConvTrans;
  o.m_bLine = EditConfig.m_bConvLine;
  o.m_nLineIn = EditConfig.m_nConvLineIn;
  o.m_nLineOut = EditConfig.m_nConvLineOut;
  return o;
}

int NearestConvertEntry(const uint8_t palette[256][4], uint8_t blue, uint8_t green, uint8_t red) {
  int best = 0;
  // -1 marks no candidate yet; the strict < keeps the lowest index on a tie.
  long bestDistance = -1;
  for (int i = 0; i < 256; ++i) {
    if (i > 0 && i < 16) continue;
    if (i > 207 && i < 255) continue;
    // Entries 0 and 255 are written as 52 and 31: a pixel gets the colour
    // of the entry it is written as, so that is the colour to compare.
    const uint8_t* c = palette[RemapConvertIndex(i)];
    // Signed differences may be negative; the largest distance, 3 x 255 x 255 = 195075, fits in
    // long.
    long db = c[0] - blue, dg = c[1] - green, dr = c[2] - red;
    long d = db * db + dg * dg + dr * dr;
    if (bestDistance < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

int RemapConvertIndex(int n) {
  // 0 and 255 are tested before the reserved ranges, so 0 gives 52, not 16.
  if (n == 0) return 52;
  if (n == 255) return 31;
  if (n < 16 || n > 207) return 16;
  return n;
}

void ConvertImage(cBmpImage& image, const cConvertOptions& o, const uint8_t convPalette[256][4],
                  const uint8_t projectPalette[256][4]) {
  // Every input index maps to one output index: work it out once.
  uint8_t map[256];
  for (int p = 0; p < 256; ++p) {
    // The transparent rule wins when it names the same index as the line rule.
    if (o.m_bTrans && p == o.m_nTrans)
      map[p] = 0;
    else if (o.m_bLine && p == o.m_nLineIn)
      map[p] = static_cast<uint8_t>(o.m_nLineOut);
    else
      map[p] = static_cast<uint8_t>(RemapConvertIndex(NearestConvertEntry(
          convPalette, image.m_Palette[p][0], image.m_Palette[p][1], image.m_Palette[p][2])));
  }
  for (uint8_t& pixel : image.m_Pixels) pixel = map[pixel];
  std::memcpy(image.m_Palette, convPalette, sizeof image.m_Palette);
  // Entries 10..15 and 208..239 are overwritten after the copy, so they hold the project's
  // colours.
  for (int i = 10; i <= 15; ++i) std::memcpy(image.m_Palette[i], projectPalette[i], 4);
  for (int i = 208; i <= 239; ++i) std::memcpy(image.m_Palette[i], projectPalette[i], 4);
  // The full 256-entry table is kept with the pixels.
  image.m_PaletteCount = 256;
}

int ConvertBitmap(const char* output, const char* input, void* owner) {
  cBmpImage image;
  int read = BmpLoadFile(input, image);
  // An unsupported file, or one read but not 8-bit, gets the 256-colour message before the generic
  // load failure.
  if (read == BMP_ERR_UNSUPPORTED || (read == BMP_OK && image.m_BitCount != 8)) {
    ErrorBoxfOwner(owner, "%s は256色ではありません！", input);
    return 0;
  }
  if (read != BMP_OK) {
    ErrorBoxfOwner(owner, "%s のロードに失敗！", input);
    return 0;
  }
  ConvertImage(image, ConvertOptionsFromConfig(), ConvertPalette, ProjectPalette.m_Entries);
  std::vector<uint8_t> bytes = BmpEncode(image);
  FILE* fp = DatOpenWriteRaw(output);
  if (fp) DatWriteBytes(fp, bytes.data(), static_cast<uint32_t>(bytes.size()));
  // A failed close is reported like a failed open.
  if (!fp || !DatClose(fp)) {
    ErrorBoxfOwner(owner, "%s のオープンに失敗！", output);
    return 0;
  }
  return 1;
}
