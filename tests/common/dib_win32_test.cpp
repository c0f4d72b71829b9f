// cDib on real DIB sections: loading with the project palette, mirroring,
// masks, masked blits, text and grids.
#include "common/dib_win32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/containers.h"
#include "common/platform.h"
#include "tests/support/test_support.h"

namespace {

// Message boxes are answered OK at once and recorded, and the project palette holds {i, 255 - i, i
// / 2} so its colours can be told from a file's own, whose green is 77.
class DibTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SysSetMessageBoxAnswer(SYS_IDOK);
    ProjectPalette = cProjectPalette();
    for (int i = 0; i < 256; ++i) {
      ProjectPalette.m_Entries[i][0] = static_cast<uint8_t>(i);
      ProjectPalette.m_Entries[i][1] = static_cast<uint8_t>(255 - i);
      ProjectPalette.m_Entries[i][2] = static_cast<uint8_t>(i / 2);
    }
  }
  void TearDown() override {
    SysSetMessageBoxAnswer(0);
    ProjectPalette = cProjectPalette();
    cTempDirTest::TearDown();
  }
  static cBmpImage Image(int w, int h, int bits) {
    cBmpImage image;
    image.m_Width = w;
    image.m_Height = h;
    image.m_BitCount = bits;
    image.m_Pixels.resize(static_cast<size_t>(image.RowBytes()) * h);
    for (size_t i = 0; i < image.m_Pixels.size(); ++i) image.m_Pixels[i] = static_cast<uint8_t>(i % 251);
    for (int i = 0; i < 256; ++i) image.m_Palette[i][1] = 77;  // the file's own colours
    return image;
  }
};

// Loading an 8-bit picture gives the DIB the project palette, not the file's table, with entry 0
// forced to black and entry 255 to white.
TEST_F(DibTest, EightBitPictureShowsTheProjectPalette) {
  WriteFileBytes("a.bmp", BmpEncode(Image(6, 3, 8)));
  cDib dib;
  ASSERT_EQ(dib.LoadFile("a.bmp", 8, 0), 1);
  EXPECT_EQ(dib.Width(), 6);
  EXPECT_EQ(dib.Height(), 3);
  RGBQUAD table[256];
  ASSERT_EQ(GetDIBColorTable(dib.GetDC(), 0, 256, table), 256u);
  EXPECT_EQ(table[0].rgbBlue, 0);
  EXPECT_EQ(table[0].rgbGreen, 0);
  EXPECT_EQ(table[255].rgbGreen, 255);
  EXPECT_EQ(table[255].rgbRed, 255);
  for (int i = 1; i < 255; ++i) {
    ASSERT_EQ(table[i].rgbBlue, ProjectPalette.m_Entries[i][0]) << i;
    ASSERT_EQ(table[i].rgbGreen, ProjectPalette.m_Entries[i][1]) << i;
  }
  // Row 1 of a 6-pixel picture starts 8 bytes in (DIB rows are padded).
  EXPECT_EQ(dib.m_pBits[8], 6);
  EXPECT_TRUE(SysRecordedMessages().empty());
}

// Each pixel holds its x, so after the load each 32-column half reads backwards: x = 0 shows 31
// and x = 32 shows 63.
TEST_F(DibTest, MirroredSheetLoadsHalfByHalf) {
  cBmpImage image = Image(64, 32, 8);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) image.m_Pixels[y * 64 + x] = static_cast<uint8_t>(x);
  WriteFileBytes("sheet.bmp", BmpEncode(image));
  cDib dib;
  ASSERT_EQ(dib.LoadFile("sheet.bmp", 8, 1, 32), 1);
  EXPECT_EQ(dib.m_pBits[0], 31);
  EXPECT_EQ(dib.m_pBits[31], 0);
  EXPECT_EQ(dib.m_pBits[32], 63);
  EXPECT_EQ(dib.m_pBits[63], 32);
  ASSERT_TRUE(dib.HasMask());
}

// The key pixel is black in the image and white in the mask; DIB pixels are stored blue first, so
// ClearRGB(40, 50, 60) reads back as 60, 50, 40, and GdiFlush makes pending GDI drawing reach the
// bits before they are read.
TEST_F(DibTest, TransparentPixelsOfA24BitPicture) {
  const uint8_t key[3] = {255, 0, 255};
  SetTransparentColor24(key);
  cBmpImage image = Image(2, 1, 24);
  image.m_Pixels = {255, 0, 255, 10, 20, 30};
  WriteFileBytes("key.bmp", BmpEncode(image));
  cDib dib;
  ASSERT_EQ(dib.LoadFile("key.bmp", 24, 1), 1);
  const uint8_t expect_image[6] = {0, 0, 0, 10, 20, 30}, expect_mask[6] = {255, 255, 255, 0, 0, 0};
  EXPECT_EQ(std::memcmp(dib.m_pBits, expect_image, 6), 0);
  EXPECT_EQ(std::memcmp(dib.m_pMaskBits, expect_mask, 6), 0);

  // A masked blit leaves the destination visible where the picture was transparent.
  cDib canvas;
  ASSERT_EQ(canvas.Create(2, 1, 24, 0), 1);
  canvas.ClearRGB(40, 50, 60);
  canvas.Blt(0, 0, 2, 1, &dib, 0, 0);
  GdiFlush();
  const uint8_t expect_canvas[6] = {60, 50, 40, 10, 20, 30};
  EXPECT_EQ(std::memcmp(canvas.m_pBits, expect_canvas, 6), 0);
  canvas.Blt(0, 0, 2, 1, &dib, 0, 0, 1);  // without the mask: a plain copy
  GdiFlush();
  EXPECT_EQ(std::memcmp(canvas.m_pBits, expect_image, 6), 0);
}

// Byte 28 is the bits-per-pixel field (14 + 14 bytes in), set to 32; the cut file loses its last 3
// pixel bytes. Each failure returns 0, leaves no DC and shows exactly one error box.
TEST_F(DibTest, FailuresShowTheirMessage) {
  struct cCase {
    const char* name;
    const char* file;
    std::vector<uint8_t> bytes;
    const char* message;
  };
  std::vector<uint8_t> deep = BmpEncode(Image(2, 2, 24));
  deep[28] = 32;
  std::vector<uint8_t> cut = BmpEncode(Image(5, 5, 8));
  cut.resize(cut.size() - 3);
  const cCase cases[] = {
      {"missing file", "none.bmp", {}, "none.bmp が読み込めません！"},
      {"32 bits per pixel", "deep.bmp", deep,
       "deep.bmp の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。"},
      {"truncated pixels", "cut.bmp", cut, "cut.bmp が読み込めません！"},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    SysRecordedMessages().clear();
    if (!c.bytes.empty()) WriteFileBytes(c.file, c.bytes);
    cDib dib;
    EXPECT_EQ(dib.LoadFile(c.file, 8, 1), 0);
    EXPECT_EQ(dib.GetDC(), nullptr) << "left unmade";
    ASSERT_EQ(SysRecordedMessages().size(), 1u);
    EXPECT_EQ(SysRecordedMessages()[0].text, c.message);
    EXPECT_EQ(SysRecordedMessages()[0].caption, "エラー");
  }
}

// An empty path with a size makes a blank bitmap filled with 255, while a width of 0 fails with
// one message.
TEST_F(DibTest, BlankBitmapFromAnEmptyPath) {
  cDibLoadRequest request;
  request.m_nBpp = 8;
  request.m_nWidth = 256;
  request.m_nHeight = 480;
  request.m_bMask = 1;
  cDib dib;
  ASSERT_EQ(dib.Load(request), 1);
  EXPECT_EQ(dib.Width(), 256);
  EXPECT_EQ(dib.BitCount(), 8);
  EXPECT_TRUE(dib.HasMask());
  EXPECT_EQ(dib.m_pBits[0], 255) << "filled white";
  request.m_nWidth = 0;
  cDib bad;
  EXPECT_EQ(bad.Load(request), 0);
  EXPECT_EQ(SysRecordedMessages().size(), 1u);
}

// A 64-pixel square with 32-pixel cells gets lines at 0, 32 and 63; 32-bit pixels are 4 bytes with
// red at byte 2, so (10, 10) stays black.
TEST_F(DibTest, GridAndLongText) {
  cDib dib;
  ASSERT_EQ(dib.Create(64, 64, 32, 0), 1);
  dib.ClearRGB(0, 0, 0);
  dib.Grid(0, 0, 64, 64, 32, 32, RGB(255, 0, 0));
  GdiFlush();
  auto red = [&](int x, int y) { return dib.m_pBits[(y * 64 + x) * 4 + 2] == 255; };
  EXPECT_TRUE(red(0, 10));
  EXPECT_TRUE(red(32, 10));
  EXPECT_TRUE(red(63, 10));
  EXPECT_TRUE(red(10, 32));
  EXPECT_TRUE(red(10, 63));
  EXPECT_FALSE(red(10, 10));
  EXPECT_EQ(dib.ResetPen(), 0) << "Grid leaves no pen of its own";

  EXPECT_EQ(dib.SetPen(PS_DOT, 1, RGB(0, 255, 0)), 1);
  dib.FrameRect(2, 2, 10, 10);
  EXPECT_NE(dib.ResetPen(), 0);

  std::string long_text(2000, 'x');
  dib.Printf(0, 0, "%s%s", long_text.c_str(), long_text.c_str());  // cut at 255 bytes
  dib.CreateFont("ＭＳ ゴシック", 0, 12);
  dib.TextOut(0, 0, "一行目\n二行目", RGB(255, 255, 255), TRANSPARENT);
}

// Reallocation moves each cDib, so the DC made before it is still the one held afterwards;
// ReleaseAll then clears it.
TEST_F(DibTest, VectorsOfBitmapsMove) {
  cVector<cDib> list;
  list.resize(2);  // cDib moves but never copies
  ASSERT_EQ(list[0].Create(4, 4, 8, 1), 1);
  HDC dc = list[0].GetDC();
  list.resize(40);  // reallocates
  EXPECT_EQ(list[0].GetDC(), dc);
  EXPECT_EQ(list[1].GetDC(), nullptr);
  list[0].ReleaseAll();
  EXPECT_EQ(list[0].GetDC(), nullptr);
}

}  // namespace
