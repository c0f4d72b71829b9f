// Where a picture's texels show: a rectangle that leaves out a visible
// texel would cut a piece off a drawn picture, one that keeps too much only
// costs time.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/platform/pixel_visible.h"

namespace {

// A 70 x 50 picture (blocks of 32: three columns, the last 6 texels wide,
// and two rows, the last 18 high) with a pitch of 72 whose padding is
// opaque and must not count.
struct cPicture {
  enum { kW = 70, kH = 50, kPitch = 72 };
  std::vector<uint32_t> texels = std::vector<uint32_t>(size_t(kPitch) * kH, 0x00FF00FFu);
  cPicture() {
    for (int y = 0; y < kH; ++y)
      for (int x = kW; x < kPitch; ++x) texels[size_t(y) * kPitch + x] = 0xFF000000u;
  }
  void Show(int x, int y, uint32_t argb = 0xFF102030u) { texels[size_t(y) * kPitch + x] = argb; }
  cVisibleTexels Learnt() const {
    cVisibleTexels v;
    v.Learn(texels.data(), kW, kH, kPitch);
    return v;
  }
};

TEST(PixelVisibleTest, RectanglesHoldWhatShows) {
  cPicture p;
  p.Show(5, 3);
  p.Show(40, 10, 0x01000000u);  // an alpha of 1 shows
  p.Show(69, 49);               // the corner of the narrow, short block
  const cVisibleTexels v = p.Learnt();
  ASSERT_TRUE(v.Known());
  const struct {
    const char* name;
    cTexelRect asked, told;
  } cases[] = {
      {"the whole picture", {0, 0, 70, 50}, {5, 3, 70, 50}},
      {"one texel alone", {0, 0, 32, 32}, {5, 3, 6, 4}},
      {"a faint texel", {33, 0, 64, 32}, {40, 10, 41, 11}},
      {"the narrow, short block", {64, 32, 70, 50}, {69, 49, 70, 50}},
      {"across blocks", {4, 2, 45, 12}, {5, 3, 41, 11}},
      {"part of a block, past its texel", {6, 0, 32, 32}, {}},
      {"nothing shows", {0, 12, 60, 50}, {}},
      {"an empty rectangle", {10, 10, 10, 20}, {}},
      {"reaching left of the picture", {-1, 0, 32, 32}, {-1, 0, 32, 32}},
      {"reaching below the picture", {0, 0, 70, 51}, {0, 0, 70, 51}},
  };
  for (const auto& c : cases) EXPECT_EQ(v.Within(c.asked), c.told) << c.name;
  // Not learnt, or forgotten: the rectangle as asked.
  cVisibleTexels unknown;
  EXPECT_EQ(unknown.Within({6, 0, 32, 32}), (cTexelRect{6, 0, 32, 32}));
  cVisibleTexels forgotten = v;
  forgotten.Forget();
  EXPECT_FALSE(forgotten.Known());
  EXPECT_EQ(forgotten.Within({6, 0, 32, 32}), (cTexelRect{6, 0, 32, 32}));
}

// Any rectangle of any picture: what it tells lies inside the rectangle and
// holds every visible texel of it.
TEST(PixelVisibleTest, NoVisibleTexelIsLeftOut) {
  std::mt19937 random(7);
  for (int picture = 0; picture < 40; ++picture) {
    cPicture p;
    const int shown = picture % 8 * 3;
    for (int i = 0; i < shown; ++i) p.Show(random() % cPicture::kW, random() % cPicture::kH);
    const cVisibleTexels v = p.Learnt();
    for (int k = 0; k < 50; ++k) {
      cTexelRect r;
      r.x0 = random() % cPicture::kW;
      r.y0 = random() % cPicture::kH;
      r.x1 = r.x0 + 1 + random() % (cPicture::kW - r.x0);
      r.y1 = r.y0 + 1 + random() % (cPicture::kH - r.y0);
      const cTexelRect t = v.Within(r);
      if (!t.Empty()) {
        EXPECT_TRUE(t.x0 >= r.x0 && t.y0 >= r.y0 && t.x1 <= r.x1 && t.y1 <= r.y1);
      }
      for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
          if ((p.texels[size_t(y) * cPicture::kPitch + x] >> 24) == 0) continue;
          ASSERT_TRUE(x >= t.x0 && x < t.x1 && y >= t.y0 && y < t.y1)
              << "picture " << picture << " texel " << x << "," << y;
        }
    }
  }
}

}  // namespace
