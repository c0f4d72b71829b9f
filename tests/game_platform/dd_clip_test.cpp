#include <gtest/gtest.h>

#include "game/platform/dd_clip.h"
#include "game/platform/dd_mirror.h"

namespace {

struct FastCase {
  const char* name;
  int x, y, w, h, sx, sy;  // call
  int ex, ey, l, t, r, b;  // expected destination point and source rectangle
  bool any;
};

// Source 128 x 64, destination 100 x 80.
const FastCase kFastCases[] = {
    {"inside", 10, 10, 32, 32, 0, 0, 10, 10, 0, 0, 32, 32, true},
    {"left overhang", -10, 0, 32, 32, 64, 0, 0, 0, 74, 0, 96, 32, true},
    {"right overhang", 90, 0, 32, 32, 0, 0, 90, 0, 0, 0, 10, 32, true},
    {"both horizontal edges", -10, 0, 120, 16, 0, 0, 0, 0, 10, 0, 110, 16, true},
    {"both vertical edges", 0, -5, 16, 90, 0, 0, 0, 0, 0, 5, 16, 64, true},
    {"source past its width", 0, 0, 64, 16, 100, 0, 0, 0, 100, 0, 128, 16, true},
    {"negative source corner keeps the point", 5, 5, 16, 16, -4, -4, 5, 5, 0, 0, 12, 12, true},
    {"entirely left", -40, 0, 32, 32, 0, 0, 0, 0, 40, 0, 32, 32, false},
    {"entirely right", 100, 0, 32, 32, 0, 0, 100, 0, 0, 0, 0, 32, false},
};

TEST(DisplayClip, BltFastTable) {
  for (const FastCase& c : kFastCases) {
    int x = c.x, y = c.y;
    DDClipRect s;
    bool any = ClipBltFast(x, y, s, c.w, c.h, c.sx, c.sy, 128, 64, 100, 80);
    EXPECT_EQ(any, c.any) << c.name;
    if (!c.any) continue;
    EXPECT_EQ(x, c.ex) << c.name;
    EXPECT_EQ(y, c.ey) << c.name;
    EXPECT_EQ(s.left, c.l) << c.name;
    EXPECT_EQ(s.top, c.t) << c.name;
    EXPECT_EQ(s.right, c.r) << c.name;
    EXPECT_EQ(s.bottom, c.b) << c.name;
    // The copied area always fits the destination.
    EXPECT_LE(x + s.right - s.left, 100) << c.name;
    EXPECT_LE(y + s.bottom - s.top, 80) << c.name;
  }
}

struct FillCase {
  const char* name;
  int x, y, w, h;
  int l, t, r, b;
  bool any;
};

// Surface 64 x 32.
const FillCase kFillCases[] = {
    {"inside", 1, 2, 3, 4, 1, 2, 4, 6, true},
    {"negative x", -5, 0, 20, 4, 0, 0, 15, 4, true},
    {"over both edges", -5, -5, 100, 100, 0, 0, 64, 32, true},
    {"past the right", 60, 30, 10, 10, 60, 30, 64, 32, true},
    {"zero width", 3, 3, 0, 5, 0, 0, 0, 0, false},
    {"outside", 70, 0, 5, 5, 0, 0, 0, 0, false},
};

TEST(DisplayClip, FillRectTable) {
  for (const FillCase& c : kFillCases) {
    DDClipRect r;
    bool any = ClipFillRect(r, c.x, c.y, c.w, c.h, 64, 32);
    EXPECT_EQ(any, c.any) << c.name;
    if (!c.any) continue;
    EXPECT_EQ(r.left, c.l) << c.name;
    EXPECT_EQ(r.top, c.t) << c.name;
    EXPECT_EQ(r.right, c.r) << c.name;
    EXPECT_EQ(r.bottom, c.b) << c.name;
  }
}

TEST(DisplayClip, StretchCutsTheMatchingShareOfTheSource) {
  DDClipRect d, s;
  // 2x enlargement of a 32-wide source, hanging 10 pixels over the left edge
  // and 20 over the right edge of a 100-wide destination.
  ASSERT_TRUE(ClipBltStretch(d, s, -10, 0, 128, 64, 0, 0, 64, 32, 64, 32, 100, 80));
  EXPECT_EQ(d.left, 0);
  EXPECT_EQ(d.right, 100);
  EXPECT_EQ(s.left, 5);
  EXPECT_EQ(s.right, 55);  // 64 - trunc(18 * 0.5)
  EXPECT_FALSE(ClipBltStretch(d, s, 0, 0, 0, 10, 0, 0, 10, 10, 64, 32, 100, 80));
  EXPECT_FALSE(ClipBltStretch(d, s, 0, 0, 10, -1, 0, 0, 10, 10, 64, 32, 100, 80));
}

TEST(DisplayClip, StretchSourceIsCutAtTheFarEdgesOfItsSurface) {
  // A 32 x 32 source cell from (48, 16) of a 64 x 32 sheet: narrower than the
  // sheet, yet it sticks out right and below; both are cut to the sheet.
  DDClipRect d, s;
  ASSERT_TRUE(ClipBltStretch(d, s, 0, 0, 32, 32, 48, 16, 32, 32, 64, 32, 100, 80));
  EXPECT_EQ(s.left, 48);
  EXPECT_EQ(s.right, 64);
  EXPECT_EQ(s.top, 16);
  EXPECT_EQ(s.bottom, 32);
}

TEST(DisplayMirror, CellColumns) {
  // Cells of 32: column 0 -> 31, 31 -> 0, 32 -> 63, 40 -> 55.
  const int cases[][2] = {{0, 31}, {31, 0}, {32, 63}, {40, 55}, {95, 64}};
  for (auto& c : cases) EXPECT_EQ(MirrorInCell(c[0], 32), c[1]) << c[0];
}

TEST(DisplayMirror, CopyIndexRowsFlipsBottomUpRowsAndMirrorsCells) {
  // A 5 x 2 bottom-up bitmap: stored row 0 is the picture's bottom row.
  const unsigned char src[2][8] = {{10, 11, 12, 13, 14}, {0, 1, 2, 3, 4}};
  unsigned char dst[2][6] = {};
  CopyIndexRows(&dst[0][0], 6, 5, 2, &src[0][0], 8, 5, 2, 2, 0);
  // Top row 0 1 2 3 4 in cells of 2: 1 0 3 2, and column 4 would go to 5:
  // beyond the width, so the row ends there.
  const unsigned char top[5] = {1, 0, 3, 2, 0};
  const unsigned char bottom[5] = {11, 10, 13, 12, 0};
  for (int x = 0; x < 5; ++x) {
    EXPECT_EQ(dst[0][x], top[x]) << x;
    EXPECT_EQ(dst[1][x], bottom[x]) << x;
  }
  unsigned char flipped[2][6] = {};
  CopyIndexRows(&flipped[0][0], 6, 5, 2, &src[0][0], 8, 5, 2, 0, 2);
  EXPECT_EQ(flipped[0][0], 10);  // rows reversed inside the 2-row cell
  EXPECT_EQ(flipped[1][4], 4);
  // The same picture stored top row first (a top-down bitmap) lands the
  // same way up.
  const unsigned char top_down[2][8] = {{0, 1, 2, 3, 4}, {10, 11, 12, 13, 14}};
  unsigned char upright[2][6] = {};
  CopyIndexRows(&upright[0][0], 6, 5, 2, &top_down[0][0], 8, 5, 2, 0, 0, true);
  for (int x = 0; x < 5; ++x) {
    EXPECT_EQ(upright[0][x], x) << x;
    EXPECT_EQ(upright[1][x], 10 + x) << x;
  }
}

}  // namespace
