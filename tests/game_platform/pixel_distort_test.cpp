// Mosaic, blur, lens and free rotation on plain buffers, and the degenerate
// arguments of every pixel effect.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <string>

#include "game/platform/pixel_blend.h"
#include "game/platform/pixel_distort.h"
#include "game/platform/pixel_palette.h"
#include "tests/game_platform/pixel_test_image.h"

namespace {

// Builds a 5-6-5 layout for the 16-bit cases: red sits at shift 11 with maximum 31 and green at
// shift 5 with maximum 63. Blue keeps the record's default shift and gets maximum 31.
cPixelFormat Format565() {
  cPixelFormat f;
  f.nRedShift = 11;
  f.nGreenShift = 5;
  f.nRedMax = 31;
  f.nGreenMax = 63;
  f.nBlueMax = 31;
  return f;
}
// Packs channel values that are already in their 5, 6 and 5-bit ranges, without masking them.
// Larger values would spill into the next field; for example, Rgb565(31, 63, 31) is 0xFFFF.
uint32_t Rgb565(int r5, int g6, int b5) { return (r5 << 11) | (g6 << 5) | b5; }

TEST(Mosaic, CellSizeOneAtSixteenBitsCanLowerAChannelByOneStep) {
  const cPixelFormat f = Format565();
  cTestImage src(3, 2, 16, Rgb565(17, 40, 31)), dst(3, 2, 16);
  // With a cell size of 1 every cell is a single pixel, so the only change is the expand-then-pack
  // round trip of each channel.
  ASSERT_TRUE(PixMosaic(dst, 0, 0, 3, 2, 1, src, 0, 0, 0, f, 0));
  // 17 -> 139 -> 16; 40 -> 161 -> 39; 31 stays 31.
  EXPECT_EQ(dst.Get(2, 1), Rgb565(16, 39, 31));
}

TEST(Mosaic, FiveByFiveWithCellTwoHasNarrowLastCellsAtSixteenBits) {
  const cPixelFormat f = Format565();
  cTestImage src(5, 5, 16), dst(5, 5, 16);
  // Red is full only in column 4 and blue is full only in rows 0 and 1. Each size-2 cell therefore
  // has a channel in all of its pixels or in none, so the expected averages are exact channel
  // maxima or zero.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) src.Put(x, y, Rgb565(x == 4 ? 31 : 0, 0, y < 2 ? 31 : 0));
  ASSERT_TRUE(PixMosaic(dst, 0, 0, 5, 5, 2, src, 0, 0, 0, f, 0));
  // Cell (0..1, 0..1): blue 255 everywhere; cell (4, 0..1): red and blue;
  // cell (4, 4): red only; cell (2..3, 2..3): black.
  EXPECT_EQ(dst.Get(1, 1), Rgb565(0, 0, 31));
  EXPECT_EQ(dst.Get(4, 0), Rgb565(31, 0, 31));
  EXPECT_EQ(dst.Get(4, 4), Rgb565(31, 0, 0));
  EXPECT_EQ(dst.Get(3, 3), 0u);
  // Cell (0..1, 4): two pixels, no red, no blue.
  EXPECT_EQ(dst.Get(0, 4), 0u);
}

// The cell size is 10, which exceeds the 4x4 rectangle, so the whole rectangle is one cell. Flag 1
// makes pixels equal to the key drop out of the average.
TEST(Mosaic, ThirtyTwoBitsAverageSkipsTransparentAndKeepsByteThree) {
  const uint32_t key = 0x00FF00FF;
  // The destination starts at 0xEE000000, so the expectations show that byte three of the
  // destination survives the write.
  cTestImage src(4, 4, 32, 0x00102030), dst(4, 4, 32, 0xEE000000);
  src.Put(0, 0, key);
  src.Put(1, 0, 0x00305070);
  ASSERT_TRUE(PixMosaic(dst, 0, 0, 4, 4, 10, src, 0, 0, 1, cPixelFormat(), key));
  // 14 pixels of 10 20 30 and one of 30 50 70: one cell of their average.
  const uint32_t r = (14 * 0x10 + 0x30) / 15, g = (14 * 0x20 + 0x50) / 15, b = (14 * 0x30 + 0x70) / 15;
  // The average uses integer division over the 15 counted pixels. For red, (14 x 16 + 48) / 15 =
  // 272 / 15 = 18.
  EXPECT_EQ(dst.Get(3, 3), 0xEE000000u | (r << 16) | (g << 8) | b);
  // Pixel (0,0) is the transparent one, yet it receives the cell average. Skipping only removes it
  // from the sum; it does not protect its destination pixel.
  EXPECT_EQ(dst.Get(0, 0), dst.Get(3, 3));
  // A cell of nothing but transparent pixels stays.
  cTestImage all(2, 2, 32, key), dst2(2, 2, 32, 0x12345678);
  // A 2x2 cell in which every pixel is the key has nothing to average, so its destination pixels
  // keep 0x12345678.
  ASSERT_TRUE(PixMosaic(dst2, 0, 0, 2, 2, 2, all, 0, 0, 1, cPixelFormat(), key));
  EXPECT_EQ(dst2.Get(1, 1), 0x12345678u);
}

TEST(Mosaic, EightBitsTakesTheTopLeftPixel) {
  cTestImage src(4, 2, 8), dst(4, 2, 8, 99);
  src.Pattern(1);
  src.Put(2, 0, 0);  // transparent top-left of the second cell
  // At 8 bits there is no averaging: each size-2 cell copies its top-left source pixel. If that
  // pixel is the key (0, with flag 1), the cell is left as it was.
  ASSERT_TRUE(PixMosaic(dst, 0, 0, 4, 2, 2, src, 0, 0, 1, cPixelFormat(), 0));
  EXPECT_EQ(dst.Get(1, 1), src.Get(0, 0));
  EXPECT_EQ(dst.Get(0, 1), src.Get(0, 0));
  EXPECT_EQ(dst.Get(3, 1), 99u);  // the whole cell unchanged
  EXPECT_EQ(dst.Get(2, 0), 99u);
}

// The box average written out plainly, as a reference for the running sums.
void BlurReference(cTestImage& d, int x, int y, int w, int h, int rx, int ry, const cTestImage& s, int sx,
                   int sy, int flag, const cPixelFormat& f, uint32_t key) {
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      if (!s.Buf().Inside(sx + c, sy + r) || !d.Buf().Inside(x + c, y + r)) continue;
      // A destination pixel whose own source pixel is the key is not written at all. It is also
      // excluded from its neighbours' sums at the inner check.
      if (flag == 1 && s.Get(sx + c, sy + r) == key) continue;
      long sum[3] = {0, 0, 0}, n = 0;
      // The window runs from r - ry to r + ry - 1 and from c - rx to c + rx - 1. It holds 2ry x
      // 2rx samples, reaching ry rows above but only ry - 1 below. With ry = rx = 1 this is the
      // pixel and its upper-left neighbours.
      for (int rr = r - ry; rr <= r + ry - 1; ++rr)
        for (int cc = c - rx; cc <= c + rx - 1; ++cc) {
          // Samples count only inside the requested w x h rectangle and inside the source. Pixels
          // near the rectangle's top-left edge therefore average fewer samples.
          if (rr < 0 || rr >= h || cc < 0 || cc >= w || !s.Buf().Inside(sx + cc, sy + rr)) continue;
          const uint32_t p = s.Get(sx + cc, sy + rr);
          if (flag == 1 && p == key) continue;
          int ch[3];
          if (s.Buf().nBpp == 16)
            PixExpand16(p, f, ch[0], ch[1], ch[2]);
          else
            ch[0] = (p >> 16) & 255, ch[1] = (p >> 8) & 255, ch[2] = p & 255;
          for (int k = 0; k < 3; ++k) sum[k] += ch[k];
          ++n;
        }
      // The window is empty, and n stays 0, when either radius is below 1. Such a pixel is left
      // unwritten.
      if (n == 0) continue;
      if (s.Buf().nBpp == 16)
        d.Put(x + c, y + r, PixPack16(sum[0] / n, sum[1] / n, sum[2] / n, f));
      else
        d.Buf().PutRGB32(x + c, y + r, ((sum[0] / n) << 16) | ((sum[1] / n) << 8) | (sum[2] / n));
    }
}

TEST(Blur, RadiusOneAveragesThePixelWithItsUpperLeftNeighbours) {
  cTestImage src(3, 3, 32), dst(3, 3, 32, 0x9A000000);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) src.Put(x, y, static_cast<uint32_t>(10 * (y * 3 + x)));
  // The source values 10 x index fit in the blue byte. The fill byte 0x9A at the top shows whether
  // byte three is kept.
  ASSERT_TRUE(PixBlur(dst, 0, 0, 3, 3, 1, 1, src, 0, 0, 0, cPixelFormat(), 0));
  EXPECT_EQ(dst.Get(0, 0), 0x9A000000u);                 // the corner: only itself (0)
  EXPECT_EQ(dst.Get(1, 0), 0x9A000000u | (0 + 10) / 2);  // itself and its left neighbour
  // The window covers (1,1), (2,1), (1,2) and (2,2), so the expected blue value is 240 / 4 = 60.
  EXPECT_EQ(dst.Get(2, 2), 0x9A000000u | (40 + 50 + 70 + 80) / 4);
}

TEST(Blur, RunningSumsMatchTheBoxAverageEverywhere) {
  std::mt19937 rng(7);
  const cPixelFormat f = Format565();
  for (int trial = 0; trial < 60; ++trial) {
    const int bpp = trial % 2 ? 16 : 32;
    const int sw = 1 + rng() % 13, sh = 1 + rng() % 11, dw = 1 + rng() % 13, dh = 1 + rng() % 11;
    cTestImage src(sw, sh, bpp);
    src.Pattern(rng());
    // The key is taken from a real source pixel, so flag 1 has at least one pixel to skip.
    const uint32_t key = src.Get(rng() % sw, rng() % sh);
    cTestImage got(dw, dh, bpp), want(dw, dh, bpp);
    // Both destinations get the same pattern, so pixels that neither writes still compare equal in
    // the byte check.
    got.Pattern(99);
    want.Pattern(99);
    // Offsets from -4 to 4 place the rectangle partly off the destination or off the source.
    // Widths and heights can be 0.
    const int x = static_cast<int>(rng() % 9) - 4, y = static_cast<int>(rng() % 9) - 4;
    const int sx = static_cast<int>(rng() % 9) - 4, sy = static_cast<int>(rng() % 9) - 4;
    const int w = rng() % 16, h = rng() % 14, rx = 1 + rng() % 6, ry = 1 + rng() % 6, flag = rng() % 2;
    ASSERT_TRUE(PixBlur(got, x, y, w, h, rx, ry, src, sx, sy, flag, f, key));
    BlurReference(want, x, y, w, h, rx, ry, src, sx, sy, flag, f, key);
    // Comparing raw bytes catches any write to a pixel the reference leaves alone, as well as any
    // wrong average.
    ASSERT_EQ(got.m_Bytes, want.m_Bytes) << "trial " << trial;
  }
}

TEST(Blur, EightBitsDrawsNothing) {
  cTestImage src(4, 4, 8), dst(4, 4, 8, 3);
  src.Pattern();
  // An 8-bit blur still reports success, but every destination byte keeps the fill value 3.
  EXPECT_TRUE(PixBlur(dst, 0, 0, 4, 4, 2, 2, src, 0, 0, 0, cPixelFormat(), 0));
  EXPECT_EQ(dst.m_Bytes, std::vector<uint8_t>(16, 3));
}

TEST(Lens, DepthZeroShowsTheCentrePixelExceptOnTheRim) {
  cTestImage src(21, 21, 32), dst(21, 21, 32, 0xFFFFFFFF);
  src.Pattern();
  // With depth 0 every pixel strictly inside the radius-5 disc shows the centre source pixel.
  // Pixels exactly at distance 5 show their own source pixel.
  ASSERT_TRUE(PixLens(dst, 10, 10, 5, 0, src, 10, 10, 0xFFFFFFFF));
  const uint32_t centre = src.Get(10, 10);
  EXPECT_EQ(dst.Get(10, 10), centre);
  // The offset (2,-1) has squared distance 5, well inside 25, so this pixel shows the centre
  // pixel.
  EXPECT_EQ(dst.Get(12, 9), centre);
  EXPECT_EQ(dst.Get(13, 14), src.Get(13, 14));  // (3, 4): on the rim
  EXPECT_EQ(dst.Get(15, 10), src.Get(15, 10));  // (5, 0): on the rim
  EXPECT_EQ(dst.Get(14, 14), 0xFFFFFFFFu);      // outside the disc
}

TEST(Lens, MagnifiesAtTheCentreAndSkipsTransparent) {
  cTestImage src(41, 41, 16), dst(41, 41, 16, 0x1234);
  src.Pattern();
  // The centre source pixel is made the key. The centre of a lens maps onto itself, so the
  // destination centre must stay 0x1234.
  src.Put(20, 20, 0x0000);
  ASSERT_TRUE(PixLens(dst, 20, 20, 12, 6, src, 20, 20, 0x0000));
  EXPECT_EQ(dst.Get(20, 20), 0x1234u);  // shows the transparent centre: skipped
  // D = 13, so at (j, i) = (4, 0) the offset is trunc(4 x 6 / sqrt(169 - 16) + 0.5) = 2.
  EXPECT_EQ(dst.Get(24, 20), src.Get(22, 20));
}

TEST(Lens, ReadsOnlyInsideTheSourceWhateverItsSize) {
  // A lens much larger than its small source picture near the corner.
  cTestImage src(6, 5, 32), dst(64, 48, 32, 0x11111111);
  src.Pattern();
  // The lens has radius 25, much larger than its 6x5 source, and is centred on source pixel (1,1).
  // The test only requires that every changed destination pixel holds some source pixel's value.
  ASSERT_TRUE(PixLens(dst, 30, 20, 25, 9, src, 1, 1, 0xDEADBEEF));
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      const uint32_t p = dst.Get(x, y);
      // Pixels still showing the fill value were not drawn, so they are not checked.
      if (p == 0x11111111) continue;
      bool from_source = false;
      for (int sy = 0; sy < 5; ++sy)
        for (int sx = 0; sx < 6; ++sx) from_source |= src.Get(sx, sy) == p;
      ASSERT_TRUE(from_source) << x << "," << y;
    }
  EXPECT_EQ(dst.Get(30, 20), src.Get(1, 1));
}

TEST(Rotation, ZeroAndThreeSixtyCopyTheRectangle) {
  for (int angle : {0, 360, -360, 720}) {
    cTestImage src(12, 9, 32), dst(40, 40, 32, 0x01010101);
    src.Pattern();
    // The 7x5 rectangle starts at source (2,3), with its pivot at (3,2) inside it. The pivot lands
    // on destination (20,20), so offset (u,v) copies source (5 + u, 5 + v).
    ASSERT_TRUE(PixRotation(dst, 20, 20, 7, 5, 3, 2, angle, src, 2, 3, 0, 0));
    for (int v = -2; v <= 2; ++v)
      for (int u = -3; u <= 3; ++u)
        ASSERT_EQ(dst.Get(20 + u, 20 + v), src.Get(2 + 3 + u, 3 + 2 + v)) << angle;
    // These are the first pixels just left of the rectangle (u = -4) and just below it (v = 3).
    // They must keep the fill value.
    EXPECT_EQ(dst.Get(16, 20), 0x01010101u);
    EXPECT_EQ(dst.Get(20, 23), 0x01010101u);
  }
}

TEST(Rotation, NinetyDegreesTurnsClockwiseAboutThePivot) {
  const int w = 8, h = 4, px = 4, py = 2;
  cTestImage src(w, h, 16), dst(30, 30, 16, 0x0101);
  src.Pattern();
  src.Put(0, 0, 0xABCD);
  // The key 0xABCD is placed at source corner (0,0) with flag 1, so exactly one pixel of the
  // turned rectangle is skipped.
  ASSERT_TRUE(PixRotation(dst, 15, 15, w, h, px, py, 90, src, 0, 0, 1, 0xABCD));
  int drawn = 0, minx = 99, maxx = -1, miny = 99, maxy = -1;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      if (dst.Get(x, y) == 0x0101) continue;
      ++drawn;
      minx = std::min(minx, x), maxx = std::max(maxx, x), miny = std::min(miny, y), maxy = std::max(maxy, y);
      // (u, v) shows the source at (px + v, py - u).
      ASSERT_EQ(dst.Get(x, y), src.Get(px + (y - 15), py - (x - 15)));
    }
  // A quarter turn swaps the extents: the drawn area is h = 4 pixels wide and w = 8 pixels tall.
  EXPECT_EQ(maxx - minx + 1, h);
  EXPECT_EQ(maxy - miny + 1, w);
  EXPECT_EQ(drawn, w * h - 1);  // the transparent corner is skipped
}

TEST(Rotation, CopiesWholePixelsAtEveryDepth) {
  for (int bpp : {8, 16, 24, 32}) {
    cTestImage src(5, 5, bpp), dst(5, 5, bpp);
    src.Pattern();
    // A half turn about the centre (2,2) of a 5x5 square maps (x,y) to (4 - x, 4 - y). For
    // example, destination (4,1) shows source (0,3). This holds whole at every pixel depth.
    ASSERT_TRUE(PixRotation(dst, 2, 2, 5, 5, 2, 2, 180, src, 0, 0, 0, 0));
    EXPECT_EQ(dst.Get(0, 0), src.Get(4, 4)) << bpp;
    EXPECT_EQ(dst.Get(4, 1), src.Get(0, 3)) << bpp;
  }
}

// Every pixel effect with arguments at or past their limits: nothing is
// drawn outside the buffers (the sanitizer would stop the test) and the
// destination stays as it was where the effect has nothing to draw.
TEST(PixelEffects, DegenerateArgumentsDrawNothingAndStayInside) {
  const cPixelFormat f = Format565();
  struct cCase {
    const char* name;
    int bpp;
    // When true, the effect must leave the destination byte for byte as it was. When false, it
    // only has to return true without writing outside the buffers.
    bool unchanged;
    std::function<bool(const cPixelBuffer& d, const cPixelBuffer& s)> run;
  };
  // The blend table is filled with 1 and the palette is all zero, so the tint cases read defined
  // memory.
  std::vector<uint8_t> table(kHalfBlendTableSize, 1);
  uint8_t pal[256][4] = {};
  const cCase cases[] = {
      {"mosaic cell 0", 32, true,
       [&](auto& d, auto& s) { return PixMosaic(d, 0, 0, 8, 8, 0, s, 0, 0, 0, f, 0); }},
      {"mosaic cell -3", 16, true,
       [&](auto& d, auto& s) { return PixMosaic(d, 0, 0, 8, 8, -3, s, 0, 0, 0, f, 0); }},
      {"mosaic far outside", 32, true,
       [&](auto& d, auto& s) {
         // The coordinates and sizes sit at the int limits, yet the case expects success and an
         // untouched destination.
         return PixMosaic(d, INT_MAX, INT_MIN, INT_MAX, INT_MAX, 3, s, 0, 0, 0, f, 0);
       }},
      {"mosaic huge rect", 8, false,
       [&](auto& d, auto& s) { return PixMosaic(d, -5, -5, INT_MAX, INT_MAX, 1, s, INT_MIN, 2, 0, f, 0); }},
      {"blur radius 0", 32, true,
       [&](auto& d, auto& s) { return PixBlur(d, 0, 0, 8, 8, 0, 3, s, 0, 0, 0, f, 0); }},
      {"blur radius -1", 16, true,
       [&](auto& d, auto& s) { return PixBlur(d, 0, 0, 8, 8, 2, -1, s, 0, 0, 0, f, 0); }},
      {"blur huge radii", 32, false,
       [&](auto& d, auto& s) { return PixBlur(d, 0, 0, 8, 8, INT_MAX, INT_MAX, s, 0, 0, 0, f, 0); }},
      {"blur source far away", 16, true,
       [&](auto& d, auto& s) { return PixBlur(d, 0, 0, 8, 8, 2, 2, s, INT_MAX - 3, INT_MIN, 0, f, 0); }},
      {"lens radius 0", 32, true, [&](auto& d, auto& s) { return PixLens(d, 4, 4, 0, 5, s, 4, 4, 1); }},
      {"lens radius -1", 32, true, [&](auto& d, auto& s) { return PixLens(d, 4, 4, -1, 0, s, 4, 4, 1); }},
      {"lens depth -1", 32, true, [&](auto& d, auto& s) { return PixLens(d, 4, 4, 3, -1, s, 4, 4, 1); }},
      {"lens depth too deep", 16, true, [&](auto& d, auto& s) { return PixLens(d, 4, 4, 2, 2, s, 4, 4, 1); }},
      {"lens huge", 8, false,
       [&](auto& d, auto& s) { return PixLens(d, 4, 4, INT_MAX, INT_MAX - 1, s, INT_MIN, INT_MAX, 1); }},
      {"rotation empty", 32, true,
       [&](auto& d, auto& s) { return PixRotation(d, 4, 4, 0, 0, 0, 0, 45, s, 0, 0, 0, 0); }},
      {"rotation huge", 32, false,
       [&](auto& d, auto& s) {
         // The angle is INT_MIN and the pivot and sizes are extreme. Only success and staying in
         // bounds are required.
         return PixRotation(d, 4, 4, INT_MAX, INT_MAX, INT_MIN, INT_MAX, INT_MIN, s, -9, -9, 0, 0);
       }},
      {"tint level 0", 8, true,
       [&](auto& d, auto& s) {
         return PixHalfBlendSimpleColor(d, 0, 0, 8, 8, s, 0, 0, 0, &pal[0][0], table.data(), 0, 0, f, 0);
       }},
      {"tint huge rect", 16, false,
       [&](auto& d, auto& s) {
         // The two calls are joined with &&, so the second runs only if the first returns true,
         // and the case passes only if both do.
         return PixHalfBlendSimpleColor(d, INT_MIN, -3, INT_MAX, INT_MAX, s, INT_MAX, 0, 0, &pal[0][0],
                                        nullptr, 0, 3, f, 0) &&
                PixHalfBlendSimpleColor(d, -3, -3, INT_MAX, INT_MAX, s, -1, 0, 0, &pal[0][0], nullptr, 0, 3,
                                        f, 0);
       }},
      {"half blend negative size", 32, true,
       [&](auto& d, auto& s) { return PixHalfBlendBlt(d, 0, 0, -8, -8, s, 0, 0, 0, nullptr, f, 0, false); }},
      {"fade weight out of range", 16, false,
       [&](auto& d, auto& s) {
         // The weights 100000 and -7 lie outside the 0 to 256 range the fade tests use. Each call
         // must still succeed.
         return PixFadeUnPal(d, 100000, 0, 0, 0, s, f) && PixFadeUnPal(d, -7, 0, 0, 0, s, f);
       }},
  };
  for (const cCase& c : cases) {
    // The 6x7 source is smaller than the 8x8 destination, so every effect also meets mismatched
    // buffer sizes.
    cTestImage src(6, 7, c.bpp), dst(8, 8, c.bpp);
    src.Pattern(3);
    dst.Pattern(5);
    // This copy keeps the patterned destination for the unchanged check.
    const cTestImage before(dst);
    EXPECT_TRUE(c.run(dst, src)) << c.name;
    if (c.unchanged) {
      EXPECT_EQ(dst.m_Bytes, before.m_Bytes) << c.name;
    }
  }
}

TEST(PixelEffects, UnusableBuffersAreReportedAsFailedLocks) {
  cTestImage ok(4, 4, 32);
  cPixelBuffer none;
  // A default cPixelBuffer makes each effect return false, whether it is the destination or the
  // source.
  EXPECT_FALSE(PixMosaic(none, 0, 0, 4, 4, 2, ok, 0, 0, 0, cPixelFormat(), 0));
  EXPECT_FALSE(PixBlur(ok, 0, 0, 4, 4, 1, 1, none, 0, 0, 0, cPixelFormat(), 0));
  EXPECT_FALSE(PixLens(none, 1, 1, 2, 1, ok, 1, 1, 0));
  EXPECT_FALSE(PixRotation(ok, 1, 1, 2, 2, 1, 1, 10, none, 0, 0, 0, 0));
  cPixelBuffer narrow = ok.Buf();
  narrow.nPitch = 2;  // pitch below the width
  EXPECT_FALSE(PixMosaic(narrow, 0, 0, 4, 4, 2, ok, 0, 0, 0, cPixelFormat(), 0));
}

}  // namespace
