// Corners, colours and texture coordinates of the Direct3D quads.
#include <gtest/gtest.h>

#include "game/platform/pixel_quad.h"

namespace {

// QuadCover shifts every corner back by half a pixel, so a 640 x 480 target spans (-0.5, -0.5) to
// (639.5, 479.5); the diffuse colour is copied and rhw is 1.
TEST(Quad, CoverOfTheWholeTarget) {
  cQuadVertex v[4];
  QuadCover(v, 640, 480, 0x80000000u, false);
  EXPECT_FLOAT_EQ(v[0].x, -0.5f);
  EXPECT_FLOAT_EQ(v[1].y, 479.5f);
  EXPECT_FLOAT_EQ(v[2].x, 639.5f);
  EXPECT_FLOAT_EQ(v[3].u, 0.0f);
  EXPECT_EQ(v[3].dwDiffuse, 0x80000000u);
  EXPECT_FLOAT_EQ(v[3].rhw, 1.0f);
  // With the last flag true the texture coordinates count texels, so a 64 x 32 cover ends at u 64
  // and v 32 instead of staying 0.
  QuadCover(v, 64, 32, 0, true);
  EXPECT_FLOAT_EQ(v[3].u, 64.0f);
  EXPECT_FLOAT_EQ(v[1].v, 32.0f);
}

TEST(Quad, BlitTextureCoordinatesAreFractionsOfTheTexture) {
  cQuadVertex v[4];
  // The source rectangle (64, 0) to (96, 16) of a 256 x 128 texture gives u 64/256 = 0.25 to
  // 96/256 = 0.375 and v 0 to 16/128 = 0.125, while the destination ends at 10 + 32 - 0.5 = 41.5
  // and 20 + 16 - 0.5 = 35.5.
  QuadBlit(v, 10, 20, 32, 16, 64, 0, 256, 128, 0xFFFFFFFFu);
  EXPECT_FLOAT_EQ(v[0].x, 9.5f);
  EXPECT_FLOAT_EQ(v[0].u, 0.25f);
  EXPECT_FLOAT_EQ(v[3].x, 41.5f);
  EXPECT_FLOAT_EQ(v[3].y, 35.5f);
  EXPECT_FLOAT_EQ(v[3].u, 0.375f);
  EXPECT_FLOAT_EQ(v[3].v, 0.125f);
  QuadBlit(v, 0, 0, 1, 1, 0, 0, 0, 0, 0);  // a texture without a size
  EXPECT_FLOAT_EQ(v[3].u, 0.0f);
}

TEST(Quad, RotationTurnsAboutTheCentre) {
  cQuadVertex v[4];
  // At 0 degrees the 20 x 10 quad centred on (100, 100) keeps its corners at 100 - 10 - 0.5 and
  // 100 - 5 - 0.5.
  QuadRotation(v, 100, 100, 20, 10, 10, 5, 0, 0, 0, 20, 10, 0xFFFFFFFFu);
  EXPECT_FLOAT_EQ(v[0].x, 89.5f);
  EXPECT_FLOAT_EQ(v[0].y, 94.5f);
  EXPECT_FLOAT_EQ(v[3].x, 109.5f);
  QuadRotation(v, 100, 100, 20, 10, 10, 5, 90, 0, 0, 20, 10, 0xFFFFFFFFu);
  // Top-left (-10, -5) turned clockwise lands at (5, -10).
  EXPECT_NEAR(v[0].x, 104.5f, 1e-4);
  EXPECT_NEAR(v[0].y, 89.5f, 1e-4);
  // Turning moves only the corners: the texture coordinates stay on the picture's own corners.
  EXPECT_FLOAT_EQ(v[2].u, 1.0f);
}

}  // namespace
