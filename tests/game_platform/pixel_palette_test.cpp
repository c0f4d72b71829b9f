// Palette blending and rotation, the fade angle's frame count and the
// 16/32-bit fade of a copied frame.
#include <gtest/gtest.h>

#include <cstring>

#include "game/platform/pixel_palette.h"
#include "tests/game_platform/pixel_test_image.h"

namespace {

// A 256-entry palette of 4-byte entries with distinct channels. Byte 0 is i, byte 1 is 255 - i,
// and byte 2 is i x 3 truncated to 8 bits (for example, 100 gives 44). Byte 3 is 2.
struct cPalette {
  uint8_t e[256][4];
  cPalette() {
    for (int i = 0; i < 256; ++i) {
      e[i][0] = static_cast<uint8_t>(i);
      e[i][1] = static_cast<uint8_t>(255 - i);
      e[i][2] = static_cast<uint8_t>(i * 3);
      e[i][3] = 2;
    }
  }
};

cPixelFormat Format565() {
  cPixelFormat f;
  f.nRedShift = 11;
  f.nGreenShift = 5;
  // Unlike the distort test's layout, this one sets the blue shift to 0 explicitly.
  f.nBlueShift = 0;
  f.nRedMax = 31;
  f.nGreenMax = 63;
  f.nBlueMax = 31;
  return f;
}

TEST(PalBlend, Weight128TowardBlackHalvesEveryByte) {
  cPalette src, dst;
  std::memset(dst.e, 0xEE, sizeof dst.e);
  // Weight 128 of 256 toward black halves each byte of the source palette, so the earlier 0xEE
  // contents do not matter.
  PalBlend(dst.e, 0, 255, 128, 0, 0, 0, src.e);
  for (int i = 0; i < 256; ++i) {
    for (int k = 0; k < 3; ++k) EXPECT_EQ(dst.e[i][k], src.e[i][k] >> 1) << i;
    // Byte three is blended too: 2 becomes 1.
    EXPECT_EQ(dst.e[i][3], 1);
  }
}

TEST(PalBlend, EndWeightsAndRangeOnly) {
  cPalette src;
  cPalette dst = src;
  // Weight 256 gives the picture entry itself, whatever the colour.
  PalBlend(dst.e, 10, 20, 256, 9, 9, 9, src.e);  // the picture
  EXPECT_EQ(0, std::memcmp(dst.e[10], src.e[10], 3));
  // Weight 0 gives the colour itself for every entry from 10 to 20.
  PalBlend(dst.e, 10, 20, 0, 40, 50, 60, src.e);  // the colour
  EXPECT_EQ(dst.e[15][0], 40);
  EXPECT_EQ(dst.e[15][1], 50);
  EXPECT_EQ(dst.e[15][2], 60);
  EXPECT_EQ(dst.e[9][3], 2);  // outside the range untouched
  EXPECT_EQ(dst.e[21][3], 2);
  // Out-of-range indices and weights are limited, first > last copies nothing.
  cPalette same = src;
  // When the first index is above the last, nothing is written.
  PalBlend(same.e, 30, 29, 0, 0, 0, 0, src.e);
  EXPECT_EQ(0, std::memcmp(same.e, src.e, sizeof same.e));
  PalBlend(same.e, -50, 500, 9999, 0, 0, 0, src.e);
  EXPECT_EQ(same.e[255][0], src.e[255][0]);
  EXPECT_EQ(same.e[0][3], 1);
}

TEST(PalRotate, SixteenToTwoHundredSevenBySixteenTowardLower) {
  cPalette src, dst;
  // This rotates range 16 to 207 (192 entries) by 16 toward lower indices. Entry 16 takes source
  // entry 32, and the last 16 entries of the range take source entries 16 to 31.
  PalRotateAt(8, dst.e, 16, 207, 16, 1, src.e);
  EXPECT_EQ(0, std::memcmp(dst.e[16], src.e[32], 4));
  for (int k = 0; k < 16; ++k) EXPECT_EQ(0, std::memcmp(dst.e[192 + k], src.e[16 + k], 4)) << k;
  // Entries outside the range (0 to 15 and 208 to 255) are copied unchanged from the source.
  EXPECT_EQ(0, std::memcmp(dst.e[0], src.e[0], 16 * 4));
  EXPECT_EQ(0, std::memcmp(dst.e[208], src.e[208], 48 * 4));
}

TEST(PalRotate, TowardHigherAndOtherDirections) {
  cPalette src, dst;
  // Direction 0 moves entries toward higher indices. Entry 32 takes source entry 16, and entry 16
  // takes source entry 192 from the range's end.
  PalRotateAt(16, dst.e, 16, 207, 16, 0, src.e);
  EXPECT_EQ(0, std::memcmp(dst.e[32], src.e[16], 4));
  EXPECT_EQ(0, std::memcmp(dst.e[16], src.e[192], 4));
  PalRotateAt(8, dst.e, 16, 207, 16, 2, src.e);  // no rotation, the copy stays
  EXPECT_EQ(0, std::memcmp(dst.e, src.e, sizeof dst.e));
  // Counts beyond the range's length wrap; in place works.
  cPalette a, b;
  // A count of 13 over the 10-entry range 0 to 9 gives the same result as 3. Here the source and
  // destination are the same palette.
  PalRotateAt(8, a.e, 0, 9, 13, 1, a.e);
  PalRotateAt(8, b.e, 0, 9, 3, 1, src.e);
  EXPECT_EQ(0, std::memcmp(a.e, b.e, sizeof a.e));
}

TEST(PalRotate, OtherDepthsDoNothing) {
  cPalette src, dst;
  std::memset(dst.e, 0x55, sizeof dst.e);
  // A depth of 32 is neither 8 nor 16, so the destination keeps 0x55.
  PalRotateAt(32, dst.e, 0, 255, 1, 0, src.e);
  EXPECT_EQ(dst.e[100][0], 0x55);
}

// The 8-bit fade as the display runs it: blend, then step the angle.
TEST(Fade, FadeOutWithStepTenEndsOnTheTenthFrameShowingTheColour) {
  cPalette buffer, base;
  double angle = kFadeOutStart;
  for (int frame = 1; frame <= 10; ++frame) {
    // Each call advances the angle by the step and returns the weight for this frame. The palette
    // is blended from the untouched buffer copy each frame.
    cFadeFrame f = FadeOutFrame(angle, 10, false);
    PalBlend(base.e, 0, 255, f.nWeight, 20, 30, 40, buffer.e);
    EXPECT_EQ(f.bEnded, frame == 10) << frame;
    if (frame == 1) {
      EXPECT_EQ(f.nWeight, 256);
    }
    if (frame == 10) {
      EXPECT_EQ(f.nWeight, 0);
      EXPECT_EQ(f.nAlpha, 255);
      for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(base.e[i][0], 20);
        EXPECT_EQ(base.e[i][2], 40);
      }
    }
  }
  // After the final frame the angle is left at 90, so the next call starts a new fade rather than
  // reporting the end again.
  EXPECT_EQ(angle, 90.0);  // ready for the next fade
  EXPECT_FALSE(FadeOutFrame(angle, 10, false).bEnded);
}

TEST(Fade, FinishDrawsTheEndAtOnce) {
  double out = kFadeOutStart, in = kFadeInStart;
  // Passing true ends the fade in one call, returning the end weight and setting the angle to its
  // end value.
  cFadeFrame f = FadeOutFrame(out, 10, true);
  EXPECT_TRUE(f.bEnded);
  EXPECT_EQ(f.nWeight, 0);
  EXPECT_EQ(out, 90.0);
  f = FadeInFrame(in, 10, true);
  EXPECT_TRUE(f.bEnded);
  EXPECT_EQ(f.nWeight, 256);
  EXPECT_EQ(f.nAlpha, 0);
  EXPECT_EQ(in, 0.0);
}

TEST(Fade, FadeInGoesFromColourToPicture) {
  double angle = kFadeInStart;
  int frames = 0;
  cFadeFrame f{};
  do {
    f = FadeInFrame(angle, 30, false);
    if (frames == 0) {
      EXPECT_EQ(f.nWeight, 0);
    }
    ++frames;
  } while (!f.bEnded && frames < 100);
  // With a step of 30 the fade in ends on the fourth call, having started at weight 0.
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(f.nWeight, 256);
}

TEST(Fade, StepZeroOrNegativeNeverEnds) {
  for (double step : {0.0, -5.0}) {
    double out = kFadeOutStart, in = kFadeInStart;
    for (int i = 0; i < 500; ++i) {
      EXPECT_FALSE(FadeOutFrame(out, step, false).bEnded);
      EXPECT_FALSE(FadeInFrame(in, step, false).bEnded);
    }
    // Steps of zero or below leave the angles at 90 and 0 even after 500 calls.
    EXPECT_EQ(out, 90.0);
    EXPECT_EQ(in, 0.0);
  }
}

TEST(FadeUnPal, ThirtyTwoBitsBlendsBytesAndKeepsByteThree) {
  cTestImage src(4, 3, 32, 0x00FF8040), dst(4, 3, 32, 0xAB000000);
  // Weight 128 of 256 toward black gives 0xFF to 0x7F, 0x80 to 0x40 and 0x40 to 0x20, while byte
  // three 0xAB comes from the destination.
  ASSERT_TRUE(PixFadeUnPal(dst, 128, 0, 0, 0, src, cPixelFormat()));
  EXPECT_EQ(dst.Get(3, 2), 0xAB7F4020u);
  // Weight 0 gives the colour (1, 2, 3) in place of the picture.
  ASSERT_TRUE(PixFadeUnPal(dst, 0, 1, 2, 3, src, cPixelFormat()));
  EXPECT_EQ(dst.Get(0, 0), 0xAB010203u);
}

TEST(FadeUnPal, SixteenBitsExpandsBlendsAndPacks) {
  const cPixelFormat f = Format565();
  cTestImage src(2, 2, 16, 0xFFFF), dst(2, 2, 16, 0);
  ASSERT_TRUE(PixFadeUnPal(dst, 128, 0, 0, 0, src, f));
  // 255 -> 127 per channel: red 31 x 127 / 255 = 15, green 63 x 127 / 255 = 31.
  EXPECT_EQ(dst.Get(1, 1), (15u << 11) | (31u << 5) | 15u);
}

TEST(FadeUnPal, SmallerSourceDrawsOnlyTheAreaItCovers) {
  cTestImage src(2, 2, 32, 0x00FFFFFF), dst(5, 4, 32, 0x11111111);
  // Weight 256 copies the 2x2 source into the top-left corner only. The rest of the 5x4
  // destination and every byte three keep 0x11.
  ASSERT_TRUE(PixFadeUnPal(dst, 256, 0, 0, 0, src, cPixelFormat()));
  EXPECT_EQ(dst.Get(1, 1), 0x11FFFFFFu);
  EXPECT_EQ(dst.Get(2, 1), 0x11111111u);
  EXPECT_EQ(dst.Get(0, 3), 0x11111111u);
  cPixelBuffer none;
  // A default buffer as the destination makes the fade report failure.
  EXPECT_FALSE(PixFadeUnPal(none, 256, 0, 0, 0, src, cPixelFormat()));
}

}  // namespace
