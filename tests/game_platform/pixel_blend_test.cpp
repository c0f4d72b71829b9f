// The half-blend table file, tints and half-transparent blits at 8, 16 and
// 32 bits, and the colour values of the Direct3D quads.
#include <gtest/gtest.h>

#include <vector>

#include "game/platform/pixel_blend.h"
#include "tests/game_platform/pixel_test_image.h"
#include "tests/support/test_support.h"

namespace {

// A 5-6-5 layout: red in bits 11-15 (max 31), green in bits 5-10 (max 63), blue at the bottom (max
// 31); fields not set keep what default construction gives them.
cPixelFormat Format565() {
  cPixelFormat f;
  f.nRedShift = 11;
  f.nGreenShift = 5;
  f.nRedMax = 31;
  f.nGreenMax = 63;
  f.nBlueMax = 31;
  return f;
}

// A table whose entry a x 256 + b is the index (a + b) / 2.
std::vector<uint8_t> AverageTable() {
  // The loops fill 256 x 256 = 65536 entries; the tests index up to 65535 and assume that is the
  // whole table.
  std::vector<uint8_t> t(kHalfBlendTableSize);
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) t[a * 256 + b] = static_cast<uint8_t>((a + b) / 2);
  return t;
}

class HalfBlendTableFile : public cTempDirTest {};

TEST_F(HalfBlendTableFile, ReadsExactlyTheTable) {
  std::vector<uint8_t> bytes = AverageTable();
  MakeFolders("bmp\\hbt\\");
  WriteFileBytes("bmp\\hbt\\hbt00.dat", bytes);
  // Reading into a zeroed buffer shows that every byte compared came from the file.
  std::vector<uint8_t> table(kHalfBlendTableSize, 0);
  ASSERT_TRUE(HalfBlendTableRead(table.data(), "bmp\\hbt\\hbt00.dat"));
  EXPECT_EQ(table, bytes);
  // Bytes after the table are not part of it.
  bytes.push_back(7);
  bytes.push_back(9);
  WriteFileBytes("bmp\\hbt\\hbt01.dat", bytes);
  ASSERT_TRUE(HalfBlendTableRead(table.data(), "bmp\\hbt\\hbt01.dat"));
  // Only the last table byte is checked; the two extra bytes must neither fail the read nor move
  // where it ends.
  EXPECT_EQ(table[65535], bytes[65535]);
}

TEST_F(HalfBlendTableFile, MissingOrShortFileIsRefusedAndTableStays) {
  std::vector<uint8_t> table(kHalfBlendTableSize, 0x5A);
  // A missing file is refused, and so is every file shorter than the table down to an empty one;
  // the 0x5A filler checked below shows that nothing from a refused file is copied in.
  EXPECT_FALSE(HalfBlendTableRead(table.data(), "bmp\\hbt\\hbt07.dat"));
  const std::vector<uint8_t> full = AverageTable();
  for (size_t size : {size_t(0), size_t(1), size_t(255), size_t(256), size_t(32768), size_t(65535)}) {
    WriteFileBytes("short.dat", std::vector<uint8_t>(full.begin(), full.begin() + size));
    EXPECT_FALSE(HalfBlendTableRead(table.data(), "short.dat")) << size;
  }
  EXPECT_EQ(table, std::vector<uint8_t>(kHalfBlendTableSize, 0x5A));
  // A null table or a null path is refused as well.
  EXPECT_FALSE(HalfBlendTableRead(nullptr, "short.dat"));
  EXPECT_FALSE(HalfBlendTableRead(table.data(), nullptr));
}

// 256 palette entries of four bytes each, zeroed, handed on as one flat byte pointer.
struct cPal {
  uint8_t e[256][4] = {};
};

TEST(HalfBlendSimpleColor, LevelOneAtThirtyTwoBitsHalvesTowardTheColour) {
  cPal pal;
  pal.e[5][0] = 255;  // DirectDraw 32 bits: blue, green, red
  cTestImage src(3, 2, 32, 0x00FF0000), dst(3, 2, 32, 0xCC000000);
  // The colour 0x105 reaches entry 5, the one set above; level 1 averages once: red (255 + 0) / 2
  // = 127 and blue (0 + 255) / 2 = 127.
  ASSERT_TRUE(PixHalfBlendSimpleColor(dst, 0, 0, 3, 2, src, 0, 0, 0, &pal.e[0][0], nullptr, 0x105, 1,
                                      cPixelFormat(), 0));
  // Pure red tinted with pure blue: red 127, green 0, blue 127; byte 3 kept.
  EXPECT_EQ(dst.Get(2, 1), 0xCC7F007Fu);
}

TEST(HalfBlendSimpleColor, LevelZeroDrawsNothingAndLevelsConverge) {
  cPal pal;
  pal.e[1][0] = pal.e[1][1] = pal.e[1][2] = 200;
  cTestImage src(2, 2, 32, 0x00102030), dst(2, 2, 32, 0);
  EXPECT_TRUE(
      PixHalfBlendSimpleColor(dst, 0, 0, 2, 2, src, 0, 0, 0, &pal.e[0][0], nullptr, 1, 0, cPixelFormat(), 0));
  // Level 0 returns true but leaves the zero destination as it was.
  EXPECT_EQ(dst.Get(0, 0), 0u);
  // Level 2 is three quarters of the way; a huge level ends next to the colour.
  PixHalfBlendSimpleColor(dst, 0, 0, 2, 2, src, 0, 0, 0, &pal.e[0][0], nullptr, 1, 2, cPixelFormat(), 0);
  // Blue 0x30 = 48 toward 200: the first step gives (48 + 200) / 2 = 124, the second (124 + 200) /
  // 2 = 162.
  EXPECT_EQ(dst.Get(0, 0) & 0xFF, static_cast<uint32_t>(((0x30 + 200) / 2 + 200) / 2));
  PixHalfBlendSimpleColor(dst, 0, 0, 2, 2, src, 0, 0, 0, &pal.e[0][0], nullptr, 1, 2000000000, cPixelFormat(),
                          0);
  // Integer halving never reaches 200: from 199 the next step is (199 + 200) / 2 = 199 = 0xC7, so
  // every channel stops there.
  EXPECT_EQ(dst.Get(1, 1), 0x00C7C7C7u);
}

TEST(HalfBlendSimpleColor, SixteenBitsUsesRawPaletteChannels) {
  const cPixelFormat f = Format565();
  cPal pal;
  pal.e[3][2] = 31;  // blue at its maximum
  cTestImage src(1, 1, 16, 31u << 11), dst(1, 1, 16, 0);
  ASSERT_TRUE(PixHalfBlendSimpleColor(dst, 0, 0, 1, 1, src, 0, 0, 0, &pal.e[0][0], nullptr, 3, 1, f, 0));
  // At 16 bits, palette bytes are used as channel values in the format's own range: source red 31
  // with tint 0 gives 15, blue 0 with tint 31 gives 15.
  EXPECT_EQ(dst.Get(0, 0), (15u << 11) | 15u);
}

TEST(HalfBlendSimpleColor, EightBitsFollowsTheTableLevelTimes) {
  // Not an average, so the expected values match only if each pixel is looked up exactly level
  // times, always with 0x2A as the second index; the uint8 cast wraps a * 7 + b + 3.
  std::vector<uint8_t> table(kHalfBlendTableSize);
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) table[a * 256 + b] = static_cast<uint8_t>(a * 7 + b + 3);
  cPal pal;
  cTestImage src(16, 16, 8), dst(16, 16, 8);
  src.Pattern();
  for (int level : {1, 2, 3, 7, 100, 257}) {
    ASSERT_TRUE(PixHalfBlendSimpleColor(dst, 0, 0, 16, 16, src, 0, 0, 0, &pal.e[0][0], table.data(), 0x2A,
                                        level, cPixelFormat(), 0));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        uint32_t p = src.Get(x, y);
        // Reference: level repeated lookups of entry p x 256 + 0x2A, starting from the source
        // pixel.
        for (int i = 0; i < level; ++i) p = table[p * 256 + 0x2A];
        ASSERT_EQ(dst.Get(x, y), p) << level;
      }
  }
  // At 8 bits a null table is refused.
  EXPECT_FALSE(PixHalfBlendSimpleColor(dst, 0, 0, 16, 16, src, 0, 0, 0, &pal.e[0][0], nullptr, 1, 1,
                                       cPixelFormat(), 0));
}

TEST(HalfBlendSimpleColor, TransparentSkippedAndRectangleCutToBothBuffers) {
  cPal pal;
  cTestImage src(4, 4, 32, 0x00404040), dst(3, 3, 32, 0x01010101);
  src.Put(1, 1, 0x00FF00FF);  // the transparent colour
  // The rectangle at -1, -1 is cut to the 3 x 3 destination and the source corner moves by the
  // same 1, so destination (0, 0) reads source (1, 1); entry 0 is zero, so level 1 halves 0x40 to
  // 0x20 while the destination's top byte 01 stays.
  ASSERT_TRUE(PixHalfBlendSimpleColor(dst, -1, -1, 10, 10, src, 0, 0, 1, &pal.e[0][0], nullptr, 0, 1,
                                      cPixelFormat(), 0x00FF00FF));
  EXPECT_EQ(dst.Get(0, 0), 0x01010101u);  // source (1, 1): skipped
  EXPECT_EQ(dst.Get(1, 1), 0x01202020u);  // source (2, 2)
  EXPECT_EQ(dst.Get(2, 2), 0x01202020u);  // source (3, 3)
}

TEST(HalfBlendBlt, EightBitsRules) {
  std::vector<uint8_t> table = AverageTable();
  cTestImage src(3, 1, 8), dst(3, 1, 8);
  src.Put(0, 0, 40);
  src.Put(1, 0, 0);
  src.Put(2, 0, 100);
  dst.Put(0, 0, 0);  // transparent destination takes the source index
  dst.Put(1, 0, 60);
  dst.Put(2, 0, 200);
  // The 1 before the table is the flag that skips source index 0.
  ASSERT_TRUE(PixHalfBlendBlt(dst, 0, 0, 3, 1, src, 0, 0, 1, table.data(), cPixelFormat(), 0, false));
  EXPECT_EQ(dst.Get(0, 0), 40u);
  EXPECT_EQ(dst.Get(1, 0), 60u);  // source index 0 with the flag: skipped
  // Entry 100 x 256 + 200 of the average table is (100 + 200) / 2 = 150.
  EXPECT_EQ(dst.Get(2, 0), 150u);
  // Without the flag a transparent source is blended like any other.
  ASSERT_TRUE(PixHalfBlendBlt(dst, 0, 0, 3, 1, src, 0, 0, 0, table.data(), cPixelFormat(), 0, false));
  // (0 + 60) / 2 = 30.
  EXPECT_EQ(dst.Get(1, 0), 30u);
  // At 8 bits a null table is refused.
  EXPECT_FALSE(PixHalfBlendBlt(dst, 0, 0, 3, 1, src, 0, 0, 0, nullptr, cPixelFormat(), 0, false));
}

TEST(HalfBlendBlt, ThirtyTwoBitsDirectDrawAndDirect3D) {
  const uint32_t key = 0x00FF00FF;
  cTestImage src(2, 1, 32), dst(2, 1, 32);
  src.Put(0, 0, 0x00804020);
  src.Put(1, 0, 0x00204080);
  dst.Put(0, 0, 0x77000000 | key);
  dst.Put(1, 0, 0x55406080);
  cTestImage d3d(dst);
  ASSERT_TRUE(
      PixHalfBlendBlt(dst, 0, 0, 2, 1, src, 0, 0, 0, nullptr, cPixelFormat(), 0x77000000 | key, false));
  EXPECT_EQ(dst.Get(0, 0), 0x77804020u);  // transparent destination: bytes 0-2 of the source
  // Per channel, (0x20 + 0x40) / 2 = 0x30, (0x40 + 0x60) / 2 = 0x50 and (0x80 + 0x80) / 2 = 0x80,
  // with the destination's byte 3 0x55 kept.
  EXPECT_EQ(dst.Get(1, 0), 0x55305080u);
  ASSERT_TRUE(PixHalfBlendBlt(d3d, 0, 0, 2, 1, src, 0, 0, 1, nullptr, cPixelFormat(), 0x00204080, true));
  // In the Direct3D form the keyed-looking destination is blended, not replaced, and alpha becomes
  // 0xFF: red (0xFF + 0x80) / 2 = 0xBF, green 0x40 / 2 = 0x20, blue (0xFF + 0x20) / 2 = 0x8F.
  EXPECT_EQ(d3d.Get(0, 0), 0xFFBF208Fu);
  EXPECT_EQ(d3d.Get(1, 0), 0x55406080u);  // source equal to the transparent pixel: skipped
}

TEST(Direct3DColours, TintFactorAndColourChange) {
  const uint8_t entry[4] = {0x11, 0x22, 0x33, 0};
  // The entry's three bytes come out as red, green and blue in that order, under alpha 0x80 for
  // level 1.
  EXPECT_EQ(HalfBlendTextureFactor(entry, 1), 0x80112233u);
  const int alphas[][2] = {{1, 128}, {2, 80}, {3, 48}, {4, 16}, {5, 0}, {99, 0}};
  // Alpha falls 128, 80, 48, 16 over levels 1 to 4 and is 0 from level 5 on.
  for (auto a : alphas) EXPECT_EQ(HalfBlendFactorAlpha(a[0]), a[1]);
  // The alpha byte is 255 minus the first argument: 255 gives 0 and 0 gives 0xFF.
  EXPECT_EQ(ChangeColorDiffuse(255, 1, 2, 3), 0x00010203u);
  EXPECT_EQ(ChangeColorDiffuse(0, 0xFF, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(ChangeColorDiffuse(-1, 0, 0, 0), 0x00000000u);  // 256 modulo 256
  // 255 - 300 = -45, which wraps to 211 = 0xD3.
  EXPECT_EQ(ChangeColorDiffuse(300, 0, 0, 0), 0xD3000000u);
}

}  // namespace
