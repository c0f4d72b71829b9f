// The pixel format record from channel masks, raw palette entries packed to
// 16-bit pixels, and the table-driven channel conversions against the plain
// arithmetic.
#include <gtest/gtest.h>

#include "game/platform/pixel_format.h"

namespace {

TEST(PixelFormat, ShiftsAndMaximaFromMasks) {
  const struct {
    const char* name;
    uint32_t r, g, b;
    int bits;
    int shifts[3], maxes[3];
  } cases[] = {
      {"R5G6B5", 0xF800, 0x07E0, 0x001F, 16, {11, 5, 0}, {31, 63, 31}},
      {"X1R5G5B5", 0x7C00, 0x03E0, 0x001F, 16, {10, 5, 0}, {31, 31, 31}},
      {"X8R8G8B8", 0xFF0000, 0xFF00, 0xFF, 32, {16, 8, 0}, {255, 255, 255}},
      {"mask above the bit count", 0x10000, 0x07E0, 0x001F, 16, {0, 5, 0}, {0, 63, 31}},
      {"empty masks", 0, 0, 0, 16, {0, 0, 0}, {0, 0, 0}},
      {"bit count beyond 32", 0x80000000u, 0, 1, 99, {31, 0, 0}, {1, 0, 1}},
  };
  for (const auto& c : cases) {
    cPixelFormat f;
    PixelFormatFromMasks(f, c.r, c.g, c.b, c.bits);
    EXPECT_EQ(f.nRedShift, c.shifts[0]) << c.name;
    EXPECT_EQ(f.nGreenShift, c.shifts[1]) << c.name;
    EXPECT_EQ(f.nBlueShift, c.shifts[2]) << c.name;
    EXPECT_EQ(f.nRedMax, c.maxes[0]) << c.name;
    EXPECT_EQ(f.nGreenMax, c.maxes[1]) << c.name;
    EXPECT_EQ(f.nBlueMax, c.maxes[2]) << c.name;
  }
}

TEST(PixelFormat, RawEntriesAreMaskedNotScaled) {
  cPixelFormat f;
  PixelFormatFromMasks(f, 0xF800, 0x07E0, 0x001F, 16);
  const uint8_t full[4] = {31, 63, 31, 0}, over[4] = {33, 64, 255, 0};
  EXPECT_EQ(PixelRGBToPixel16(f, full), 0xFFFF);
  EXPECT_EQ(PixelRGBToPixel16(f, over), (1 << 11) | 31);
  // A channel without a mask expands and packs to 0, never dividing by it.
  cPixelFormat none;
  EXPECT_EQ(PixExpand(0xFFFF, 0, 0), 0);
  EXPECT_EQ(PixPack(255, 3, 0), 0u);
  int r, g, b;
  PixExpand16(0xFFFF, none, r, g, b);
  EXPECT_EQ(r + g + b, 0);
}

TEST(PixelFormat, TablesGiveTheSameValuesAsTheArithmetic) {
  for (auto masks : {std::make_pair(0xF800u, 0x07E0u), std::make_pair(0x7C00u, 0x03E0u)}) {
    cPixelFormat f;
    PixelFormatFromMasks(f, masks.first, masks.second, 0x1F, 16);
    const cPix16 t(f);
    for (uint32_t p = 0; p < 0x10000; ++p) {
      int a[3], b[3];
      PixExpand16(p, f, a[0], a[1], a[2]);
      t.Expand(p, b[0], b[1], b[2]);
      ASSERT_TRUE(a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) << p;
    }
    for (int v = 0; v < 256; ++v) ASSERT_EQ(t.Pack(v, 255 - v, v), PixPack16(v, 255 - v, v, f)) << v;
  }
  // A format with a channel wider than 8 bits falls back to the arithmetic.
  cPixelFormat wide;
  PixelFormatFromMasks(wide, 0xFFF00000u, 0x000FF000u, 0x00000FFFu, 32);
  const cPix16 t(wide);
  int r, g, b;
  t.Expand(0xFFFFFFFFu, r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(t.Pack(255, 0, 0), PixPack16(255, 0, 0, wide));
}

}  // namespace
