/*
 * Holds the program-wide project palette and fills it from a BMP colour table. Lookups compare
 * only blue, green and red, so the reserved byte never counts.
 */
#include "common/palette.h"

#include <cstring>

#include "common/bmp_file.h"

cProjectPalette ProjectPalette;

int ReadBmpPalette(uint8_t palette[256][4], const char* path) {
  if (!palette || !path || !*path) return 0;
  uint8_t read[256][4];
  // The palette is read into a local copy, so a failed load leaves the given palette unchanged.
  if (BmpLoadPalette(path, read) != BMP_OK) return 0;
  std::memcpy(palette, read, sizeof read);
  return 1;
}

int LoadProjectPalette(const char* path) { return ReadBmpPalette(ProjectPalette.m_Entries, path); }

int FindPaletteEntry(const uint8_t* colour) {
  for (int i = 0; i < 256; ++i)
    if (std::memcmp(ProjectPalette.m_Entries[i], colour, 3) == 0) return i;
  return -1;
}

void SetTransparentColor(const uint8_t* colour) {
  // The colour is stored even when no entry matches; the index is then kept as it was.
  std::memcpy(ProjectPalette.m_Transparent, colour, 3);
  int index = FindPaletteEntry(colour);
  if (index >= 0) ProjectPalette.m_TransparentIndex = index;
}

void SetTransparentColor24(const uint8_t* colour) { std::memcpy(ProjectPalette.m_Transparent24, colour, 3); }

void SetBackgroundColor(const uint8_t* colour) {
  int index = FindPaletteEntry(colour);
  if (index >= 0) ProjectPalette.m_BackgroundIndex = index;
}
