// The alpha kinds that decide whether a Direct3D quad is blended,
// alpha-tested or written plainly: a kind that claims too little would
// draw a picture's soft edges hard.
#include <gtest/gtest.h>

#include <vector>

#include "game/platform/pixel_alpha.h"

namespace {

TEST(PixelAlphaTest, KindOfColour) {
  const struct {
    uint32_t argb;
    int kind;
  } cases[] = {
      {0xFF000000u, kAlphaOpaque}, {0xFFFFFFFFu, kAlphaOpaque}, {0x00FF00FFu, kAlphaBinary},
      {0x00000000u, kAlphaBinary}, {0x80FFFFFFu, kAlphaMixed},  {0x01000000u, kAlphaMixed},
      {0xFE000000u, kAlphaMixed},
  };
  for (const auto& c : cases) EXPECT_EQ(AlphaKindOfColour(c.argb), c.kind) << std::hex << c.argb;
}

TEST(PixelAlphaTest, KindOfTexelsLooksOnlyInsideThePicture) {
  // Three texels a row, pitch 4: the fourth texel of each row is padding
  // and holds a partial alpha that must not count.
  const uint32_t kPad = 0x80123456u;
  const struct {
    const char* name;
    std::vector<uint32_t> texels;
    int height;
    int kind;
  } cases[] = {
      {"all opaque",
       {0xFF000001u, 0xFFFFFFFFu, 0xFF102030u, kPad, 0xFF000000u, 0xFF000000u, 0xFF000000u, kPad},
       2,
       kAlphaOpaque},
      {"a keyed texel in the last row",
       {0xFF000001u, 0xFFFFFFFFu, 0xFF102030u, kPad, 0xFF000000u, 0xFF000000u, 0x00FF00FFu, kPad},
       2,
       kAlphaBinary},
      {"all transparent", {0u, 0u, 0u, kPad}, 1, kAlphaBinary},
      {"one partial texel after transparent ones",
       {0u, 0u, 0u, kPad, 0xFF000000u, 0x7F000000u, 0xFF000000u, kPad},
       2,
       kAlphaMixed},
      {"an alpha of 1", {0xFF000000u, 0x01000000u, 0xFF000000u, kPad}, 1, kAlphaMixed},
      {"an alpha of 254", {0xFE000000u, 0xFF000000u, 0xFF000000u, kPad}, 1, kAlphaMixed},
  };
  for (const auto& c : cases) EXPECT_EQ(AlphaKindOfTexels(c.texels.data(), 3, c.height, 4), c.kind) << c.name;
  EXPECT_EQ(AlphaKindOfTexels(nullptr, 3, 2, 4), kAlphaOpaque);
}

TEST(PixelAlphaTest, WhatAQuadWritesAndWhatItLeaves) {
  // The quad's alpha: the texture's kind unless a vertex alpha below 255
  // is multiplied in.
  EXPECT_EQ(QuadAlphaKind(kAlphaBinary, 0xFFFFFFFFu, false), kAlphaBinary);
  EXPECT_EQ(QuadAlphaKind(kAlphaOpaque, 0xFF808080u, false), kAlphaOpaque);
  EXPECT_EQ(QuadAlphaKind(kAlphaOpaque, 0x80FFFFFFu, false), kAlphaMixed);
  EXPECT_EQ(QuadAlphaKind(kAlphaBinary, 0x80FFFFFFu, true), kAlphaBinary);
  EXPECT_EQ(QuadAlphaKind(kAlphaMixed, 0xFFFFFFFFu, true), kAlphaMixed);

  const struct {
    int target, written;
    int after_blend, after_part, after_all;
  } cases[] = {
      // Blended or tested: transparent texels keep the target's alpha.
      {kAlphaOpaque, kAlphaBinary, kAlphaOpaque, kAlphaBinary, kAlphaBinary},
      {kAlphaOpaque, kAlphaOpaque, kAlphaOpaque, kAlphaOpaque, kAlphaOpaque},
      {kAlphaBinary, kAlphaOpaque, kAlphaBinary, kAlphaBinary, kAlphaOpaque},
      {kAlphaOpaque, kAlphaMixed, kAlphaMixed, kAlphaMixed, kAlphaMixed},
      {kAlphaMixed, kAlphaBinary, kAlphaMixed, kAlphaMixed, kAlphaBinary},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AlphaKindAfterBlend(c.target, c.written), c.after_blend) << c.target << " " << c.written;
    EXPECT_EQ(AlphaKindAfterWrite(c.target, c.written, false), c.after_part) << c.target << " " << c.written;
    EXPECT_EQ(AlphaKindAfterWrite(c.target, c.written, true), c.after_all) << c.target << " " << c.written;
  }
}

}  // namespace
