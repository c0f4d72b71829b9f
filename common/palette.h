// The project palette: the 256 colours of the project's palette bitmap,
// which every 8-bit picture of the Editor shows (a picture's own colour table
// is not used), and the transparent and background colours that the masks of
// cDib are made with. Program-wide state, set by the Editor's start-up and
// project load.
#pragma once
#include <cstdint>

struct cProjectPalette {
  uint8_t m_Entries[256][4] = {};   // blue, green, red, reserved (as in a BMP colour table)
  uint8_t m_Transparent[3] = {};    // the transparent colour as given
  int m_TransparentIndex = 0;       // its palette index
  int m_BackgroundIndex = 0;        // the background colour's palette index
  uint8_t m_Transparent24[3] = {};  // the 24-bit transparent colour: blue, green, red
};
extern cProjectPalette ProjectPalette;

// Reads the colour table of an 8-bit BMP file into palette (256 entries;
// those past a short table are zero): 1, or 0 when the file cannot be read
// or is not an 8-bit BMP.
int ReadBmpPalette(uint8_t palette[256][4], const char* path);
// ReadBmpPalette into the project palette: 1 or 0.
int LoadProjectPalette(const char* path);
// Stores the colour and makes the first palette entry whose blue, green and
// red equal its first three bytes the transparent index (unchanged when
// none matches).
void SetTransparentColor(const uint8_t* colour);
// Stores the 24-bit transparent colour (blue, green, red).
void SetTransparentColor24(const uint8_t* colour);
// The first palette entry equal to the three bytes becomes the background
// index (unchanged when none matches).
void SetBackgroundColor(const uint8_t* colour);
// The first entry of the project palette whose first three bytes equal
// colour, or -1.
int FindPaletteEntry(const uint8_t* colour);
