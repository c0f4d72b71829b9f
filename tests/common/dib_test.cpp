// The portable pixel work of cDib (copy, mirroring, masks) and the project
// palette, on plain buffers.
#include "common/dib_pixels.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/palette.h"
#include "tests/support/test_support.h"

namespace {

// A bitmap in a vector, with DIB row padding.
struct cTestBitmap {
  // px.m_pBits points into bits, so each cTestBitmap is used where it was built and is never
  // copied.
  std::vector<uint8_t> bits;
  cDibPixels px;
  // Rows are DibStride bytes apart, and every byte starts as 0xAB so padding the code under test
  // must not touch can be spotted; 5 one-byte pixels give a stride of 8, leaving 3 bytes of 0xAB
  // per row.
  cTestBitmap(int w, int h, int bpp) {
    px.m_Width = w;
    px.m_Height = h;
    px.m_BytesPerPixel = bpp;
    px.m_Stride = DibStride(w, bpp * 8);
    bits.assign(static_cast<size_t>(px.m_Stride) * h, 0xAB);
    px.m_pBits = bits.data();
  }
  // Pixel (x, y) starts x * m_BytesPerPixel bytes into row y as cDibPixels::Row finds it.
  uint8_t* At(int x, int y) { return px.Row(y) + x * px.m_BytesPerPixel; }
};

// The value changes with both coordinates, so a pixel in the wrong place usually shows; (1, 0)
// gives 3 and (0, 1) gives 7.
uint8_t Value(int x, int y) { return static_cast<uint8_t>(x * 3 + y * 7); }

// Channel c of pixel (x, y) holds Value(x, y) + c, with rows RowBytes() apart; the buffer is sized
// RowBytes() * h to match.
cBmpImage MakeImage(int w, int h, int bits) {
  cBmpImage image;
  image.m_Width = w;
  image.m_Height = h;
  image.m_BitCount = bits;
  image.m_Pixels.resize(static_cast<size_t>(image.RowBytes()) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < bits / 8; ++c)
        image.m_Pixels[y * image.RowBytes() + x * (bits / 8) + c] = Value(x, y) + c;
  return image;
}

// The stride is width * bits / 8 rounded up to a multiple of 4: 5 pixels of 24 bits are 15 bytes,
// padded to 16.
TEST(DibPixels, StrideIsPaddedToWords) {
  EXPECT_EQ(DibStride(1, 8), 4);
  EXPECT_EQ(DibStride(4, 8), 4);
  EXPECT_EQ(DibStride(5, 8), 8);
  EXPECT_EQ(DibStride(3, 24), 12);
  EXPECT_EQ(DibStride(5, 24), 16);
  EXPECT_EQ(DibStride(7, 32), 28);
}

// Where the pixel now at (x, y) came from, for each mirroring.
struct cMirrorCase {
  const char* name;
  // A cell size of 0 means no mirroring along that axis.
  int width, height, cell_w, cell_h;
};

// Only whole cells are mirrored: with cell width 5 on width 15, x = 1 comes from 0 + 5 - 1 - 1 = 3
// and x = 2 stays, while with cell width 32 on width 70, x = 65 lies in a cell ending at 96 > 70
// and stays; with both sizes a pixel moves only if its cell is whole both ways.
void SourceOf(const cMirrorCase& c, int x, int y, int& sx, int& sy) {
  sx = x;
  sy = y;
  // True when the cell containing x ends at or before the picture's right edge.
  bool whole_col = c.cell_w && (x / c.cell_w + 1) * c.cell_w <= c.width;
  bool whole_row = c.cell_h && (y / c.cell_h + 1) * c.cell_h <= c.height;
  if (c.cell_w && c.cell_h) {
    if (!whole_col || !whole_row) return;
    sx = (x / c.cell_w) * c.cell_w + c.cell_w - 1 - x % c.cell_w;
    sy = (y / c.cell_h) * c.cell_h + c.cell_h - 1 - y % c.cell_h;
  } else if (c.cell_w) {
    if (whole_col) sx = (x / c.cell_w) * c.cell_w + c.cell_w - 1 - x % c.cell_w;
  } else if (c.cell_h) {
    if (whole_row) sy = (y / c.cell_h) * c.cell_h + c.cell_h - 1 - y % c.cell_h;
  }
}

TEST(DibPixels, MirrorsCellByCell) {
  const cMirrorCase cases[] = {
      {"64 x 32 sheet, 32-dot columns: each half on its own", 64, 32, 32, 0},
      {"a partial column at the right stays", 70, 8, 32, 0},
      {"odd cell width keeps its middle column", 15, 4, 5, 0},
      {"rows of cells mirrored vertically", 10, 21, 0, 8},
      {"both sizes turn each cell by 180 degrees", 67, 45, 32, 16},
      {"no cell sizes: untouched", 9, 9, 0, 0},
      {"a cell larger than the picture: untouched", 9, 9, 16, 16},
  };
  // Each case runs with 1-byte and 3-byte pixels; the image goes in through DibCopyImage, is
  // mirrored, and every pixel is checked against SourceOf.
  for (int bpp : {1, 3}) {
    for (const cMirrorCase& c : cases) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(bpp);
      cBmpImage image = MakeImage(c.width, c.height, bpp * 8);
      cTestBitmap bmp(c.width, c.height, bpp);
      DibCopyImage(image, bmp.px);
      DibMirrorCells(bmp.px, c.cell_w, c.cell_h);
      for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
          int sx, sy;
          SourceOf(c, x, y, sx, sy);
          for (int k = 0; k < bpp; ++k)
            ASSERT_EQ(bmp.At(x, y)[k], static_cast<uint8_t>(Value(sx, sy) + k)) << x << "," << y;
        }
      // The fill bytes at the end of each row are never touched.
      int used = c.width * bpp;
      for (int y = 0; y < c.height; ++y)
        for (int i = used; i < bmp.px.m_Stride; ++i) ASSERT_EQ(bmp.px.Row(y)[i], 0xAB);
    }
  }
}

// With transparent index 7 and background 15, the mask is 255 where the image holds 7 and 15
// everywhere else.
TEST(DibPixels, EightBitMaskUsesTransparentAndBackgroundIndex) {
  cTestBitmap image(5, 2, 1), mask(5, 2, 1);
  const uint8_t row0[5] = {0, 7, 0, 15, 200}, row1[5] = {7, 7, 7, 0, 1};
  std::memcpy(image.px.Row(0), row0, 5);
  std::memcpy(image.px.Row(1), row1, 5);
  DibMakeMask8(image.px, mask.px, 7, 15);
  const uint8_t m0[5] = {15, 255, 15, 15, 15}, m1[5] = {255, 255, 255, 15, 15};
  EXPECT_EQ(std::memcmp(mask.px.Row(0), m0, 5), 0);
  EXPECT_EQ(std::memcmp(mask.px.Row(1), m1, 5), 0);
  EXPECT_EQ(std::memcmp(image.px.Row(0), row0, 5), 0) << "the 8-bit image itself is kept";
}

// Only a pixel equal to the key in all three bytes is blacked out in the image and set white in
// the mask; {255, 0, 254} differs in one byte and keeps its colour with a black mask.
TEST(DibPixels, TwentyFourBitTransparentPixelsTurnBlackAndWhiteInTheMask) {
  cTestBitmap image(3, 1, 3), mask(3, 1, 3);
  const uint8_t pixels[9] = {255, 0, 255, 10, 20, 30, 255, 0, 254};
  std::memcpy(image.px.Row(0), pixels, 9);
  const uint8_t key[3] = {255, 0, 255};
  DibMakeMask24(image.px, mask.px, key);
  const uint8_t expect_image[9] = {0, 0, 0, 10, 20, 30, 255, 0, 254};
  const uint8_t expect_mask[9] = {255, 255, 255, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(image.px.Row(0), expect_image, 9), 0);
  EXPECT_EQ(std::memcmp(mask.px.Row(0), expect_mask, 9), 0);
}

// Mirroring the 4-wide cell turns {9, 1, 2, 3} into {3, 2, 1, 9}, and the mask marks the
// transparent index 9 at its new place x = 3, which holds only if the mask is made after
// mirroring.
TEST(DibPixels, PrepareMirrorsBeforeMasking) {
  cBmpImage image = MakeImage(4, 1, 8);
  image.m_Pixels = {9, 1, 2, 3};
  cTestBitmap bmp(4, 1, 1), mask(4, 1, 1);
  cProjectPalette palette;
  palette.m_TransparentIndex = 9;
  palette.m_BackgroundIndex = 0;
  DibPrepareImage(image, bmp.px, &mask.px, 4, 0, palette);
  const uint8_t expect_image[4] = {3, 2, 1, 9}, expect_mask[4] = {0, 0, 0, 255};
  EXPECT_EQ(std::memcmp(bmp.px.Row(0), expect_image, 4), 0);
  EXPECT_EQ(std::memcmp(mask.px.Row(0), expect_mask, 4), 0);
}

// Each source entry is i + c + 1, so entry 0 is {1, 2, 3, 4} and entry 255 wraps to {0, 1, 2, 3};
// neither is black or white already, so forcing them shows, while entries 1 to 254 are copied
// unchanged.
TEST(DibPixels, ColourTableForcesBlackAndWhite) {
  uint8_t palette[256][4], table[256][4];
  for (int i = 0; i < 256; ++i)
    for (int c = 0; c < 4; ++c) palette[i][c] = static_cast<uint8_t>(i + c + 1);
  DibColorTable(palette, table);
  const uint8_t black[3] = {0, 0, 0}, white[3] = {255, 255, 255};
  EXPECT_EQ(std::memcmp(table[0], black, 3), 0);
  EXPECT_EQ(std::memcmp(table[255], white, 3), 0);
  EXPECT_EQ(std::memcmp(table[1], palette[1], 4), 0);
  EXPECT_EQ(std::memcmp(table[254], palette[254], 4), 0);
}

// ProjectPalette is global, so it is reset before and after each test to keep one test's colours
// out of the next.
class ProjectPaletteTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    ProjectPalette = cProjectPalette();
  }
  void TearDown() override {
    ProjectPalette = cProjectPalette();
    cTempDirTest::TearDown();
  }
  // An 8-bit palette bitmap with a colour table of count entries
  // {i, 2i, 255 - i, 0}.
  void WritePaletteBmp(const char* path, int count) {
    cBmpImage image;
    image.m_Width = 1;
    image.m_Height = 1;
    image.m_BitCount = 8;
    image.m_Pixels = {0};
    for (int i = 0; i < 256; ++i) {
      image.m_Palette[i][0] = static_cast<uint8_t>(i);
      image.m_Palette[i][1] = static_cast<uint8_t>(2 * i);
      image.m_Palette[i][2] = static_cast<uint8_t>(255 - i);
    }
    std::vector<uint8_t> file = BmpEncode(image);
    if (count < 256) {  // shorten the colour table and move the pixels up
      file.erase(file.begin() + 54 + count * 4, file.begin() + 54 + 1024);
      const uint32_t offset = 54 + count * 4;
      std::memcpy(&file[10], Le32(offset).data(), 4);
      std::memcpy(&file[46], Le32(count).data(), 4);
    }
    WriteFileBytes(path, file);
  }
};

TEST_F(ProjectPaletteTest, LoadsAndFindsColours) {
  MakeFolders("bmp\\plt");
  WritePaletteBmp("bmp\\plt\\Palette.bmp", 256);
  ASSERT_EQ(LoadProjectPalette("bmp\\plt\\Palette.bmp"), 1);
  const uint8_t entry5[4] = {5, 10, 250, 0};
  EXPECT_EQ(std::memcmp(ProjectPalette.m_Entries[5], entry5, 4), 0);

  // SetTransparentColor always stores the colour but moves the index only to an entry that matches
  // it.
  SetTransparentColor(ProjectPalette.m_Entries[5]);
  EXPECT_EQ(ProjectPalette.m_TransparentIndex, 5);
  EXPECT_EQ(std::memcmp(ProjectPalette.m_Transparent, entry5, 3), 0);
  const uint8_t none[3] = {1, 1, 1};
  SetTransparentColor(none);
  EXPECT_EQ(ProjectPalette.m_TransparentIndex, 5) << "unchanged when no entry matches";
  EXPECT_EQ(std::memcmp(ProjectPalette.m_Transparent, none, 3), 0);

  SetBackgroundColor(ProjectPalette.m_Entries[15]);
  EXPECT_EQ(ProjectPalette.m_BackgroundIndex, 15);
  SetBackgroundColor(none);
  EXPECT_EQ(ProjectPalette.m_BackgroundIndex, 15);

  const uint8_t key[3] = {255, 0, 255};
  SetTransparentColor24(key);
  EXPECT_EQ(std::memcmp(ProjectPalette.m_Transparent24, key, 3), 0);
}

// Entries 0 to 15 come from the table; entry 16 is zeroed rather than left at 0x77 or read from
// the pixel bytes after the table.
TEST_F(ProjectPaletteTest, ShortColourTableAndUnreadableFiles) {
  WritePaletteBmp("Short.bmp", 16);
  uint8_t palette[256][4];
  std::memset(palette, 0x77, sizeof palette);
  ASSERT_EQ(ReadBmpPalette(palette, "Short.bmp"), 1);
  const uint8_t entry15[4] = {15, 30, 240, 0}, zero[4] = {};
  EXPECT_EQ(std::memcmp(palette[15], entry15, 4), 0);
  EXPECT_EQ(std::memcmp(palette[16], zero, 4), 0) << "entries the file lacks are not read from its pixels";

  cBmpImage rgb = MakeImage(2, 2, 24);
  WriteFileBytes("Rgb.bmp", BmpEncode(rgb));
  uint8_t before[256][4];
  std::memcpy(before, palette, sizeof before);
  // The 24-bit and missing files both return 0 and leave the palette as the 16-entry read left it.
  EXPECT_EQ(ReadBmpPalette(palette, "Rgb.bmp"), 0) << "a 24-bit file has no palette";
  EXPECT_EQ(ReadBmpPalette(palette, "Missing.bmp"), 0);
  EXPECT_EQ(LoadProjectPalette("Missing.bmp"), 0);
  EXPECT_EQ(std::memcmp(before, palette, sizeof before), 0) << "a failed read leaves the palette alone";
}

}  // namespace
