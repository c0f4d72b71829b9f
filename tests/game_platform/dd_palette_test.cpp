/*
 * Checks the palette helpers against exact values. It covers turning a palette number and its
 * four-byte entry into a pixel in each display layout, packing a colour at 16 bits, mapping a
 * 16-bit image back to palette numbers, and reading a palette from a picture's grid of cells.
 * Formats come either from 16-bit RGB 565 masks or from the Direct3D format.
 */
#include <gtest/gtest.h>

#include "game/platform/dd_palette.h"

#include <vector>

namespace {

// Red takes the top five bits, green the middle six and blue the low five.
cPixelFormat Rgb565() {
  cPixelFormat f;
  PixelFormatFromMasks(f, 0xF800, 0x07E0, 0x001F, 16);
  return f;
}

// At 16 bits the entry's bytes are already channel values, so 31, 63, 31 fill every mask. The
// overlong 0xFF red is cut to the red mask, giving 0xF800.
TEST(DisplayPalette, PaletteNumberToPixelInEachLayout) {
  const cPixelFormat f565 = Rgb565();
  const cPixelFormat d3d = PixelFormatD3D();
  struct Case {
    const char* name;
    eDDPixelMode mode;
    const cPixelFormat* pf;
    uint32_t number;
    unsigned char e[4];
    uint32_t expected;
  } cases[] = {
      {"8 bits: the index", kPixDD8, &f565, 77, {1, 2, 3, 0}, 77},
      {"16 bits: raw channels masked", kPixDD16, &f565, 5, {31, 63, 31, 0}, 0xFFFF},
      {"16 bits: overlong channel masked", kPixDD16, &f565, 5, {0xFF, 0, 0, 0}, 0xF800},
      {"32 bits: entry holds blue, green, red", kPixDD32, &f565, 5, {0x30, 0x20, 0x10, 0}, 0x102030},
      {"Direct3D: opaque red, green, blue", kPixD3D, &d3d, 5, {0x10, 0x20, 0x30, 0}, 0xFF102030},
      {"Direct3D: number 0 is transparent", kPixD3D, &d3d, 0, {0x10, 0x20, 0x30, 0}, 0x00000000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PalEntryToPixel(c.number, c.e, c.mode, *c.pf, 0), c.expected) << c.name;
}

TEST(DisplayPalette, TransparentColourAt16Bits) {
  // Full red fills 0xF800 and blue 128 is expected as 0x0F in the low five bits. In 5-5-5 white
  // sets fifteen bits, so the top bit stays clear (0x7FFF).
  EXPECT_EQ(PackRGB16(255, 0, 128, Rgb565()), 0xF80Fu);
  cPixelFormat f555;
  PixelFormatFromMasks(f555, 0x7C00, 0x03E0, 0x001F, 16);
  EXPECT_EQ(PackRGB16(255, 255, 255, f555), 0x7FFFu);
}

TEST(DisplayPalette, IndexImageTakesTheLowestMatchingNumber) {
  // Entries hold 16-bit channel values, so 31 is full five-bit red.
  unsigned char palette[256][4] = {};
  palette[3][0] = 31;  // red
  palette[7][0] = 31;  // red again: 3 wins
  palette[9][2] = 31;  // blue
  // Pixel 0x1234 matches no entry and is expected to give 0, the same as black.
  const uint16_t pixels[4] = {0xF800, 0x001F, 0x0000, 0x1234};
  unsigned char out[4] = {9, 9, 9, 9};
  BuildIndexImage16(out, pixels, 2, 2, palette, Rgb565());
  EXPECT_EQ(out[0], 3);
  EXPECT_EQ(out[1], 9);
  EXPECT_EQ(out[2], 0);  // black is entry 0 (all zero)
  EXPECT_EQ(out[3], 0);  // no match
}

}  // namespace

namespace {
// The cells start at row 8, so rows 0 to 7 keep the filler value. Pitch is counted in pixels here
// (16 for 16 pixels).
TEST(DisplayPalette, PaletteFromThePictureCells) {
  // A 16 x 24 picture at 32 bits: cell (col, row 8 + r) holds colour 16 r + col.
  std::vector<uint32_t> pixels(16 * 24, 0xDEADBEEF);
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 16; ++c) pixels[(8 + r) * 16 + c] = 0x00102030u + static_cast<uint32_t>(16 * r + c);
  cPixelBuffer pic;
  pic.lpBits = reinterpret_cast<uint8_t*>(pixels.data());
  pic.nPitch = 16;
  pic.nWidth = 16;
  pic.nHeight = 24;
  pic.nBpp = 32;
  unsigned char pal[256][4] = {};
  ReadPaletteImagePixels(pal, pic, true, PixelFormatD3D());
  EXPECT_EQ(pal[0][0], 0x10);  // Direct3D: red first
  // 0x30 + 255 wraps in the byte cast to 0x2F.
  EXPECT_EQ(pal[255][2], static_cast<unsigned char>(0x30 + 255));
  ReadPaletteImagePixels(pal, pic, false, PixelFormatD3D());
  // Pixel 0x00102031 is stored low byte first, so entry 1 reads 0x31, 0x20, 0x10.
  EXPECT_EQ(pal[1][0], 0x31);  // DirectDraw 32 bits: the pixel's bytes
  EXPECT_EQ(pal[1][2], 0x10);
  // A picture too short for the cells leaves the rest as it was.
  pic.nHeight = 9;
  // At height 9 only the first cell row (row 8) is in the picture, so entry 16 keeps this 7.
  pal[16][0] = 7;
  ReadPaletteImagePixels(pal, pic, false, PixelFormatD3D());
  EXPECT_EQ(pal[16][0], 7);
}
}  // namespace
