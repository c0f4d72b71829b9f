// Initial window placement: over the owner or parent, at a stored position,
// always inside the desktop work area.
#include "common/window_placement.h"

#include <gtest/gtest.h>

namespace {

// A window of w by h with an 8-pixel frame and a 30-pixel caption, on a 1024 by 738 work area at
// the origin.
cPlaceInput Window(int w, int h) {
  cPlaceInput in;
  in.m_ClientW = w - 8;
  in.m_ClientH = h - 30;
  in.m_WindowW = w;
  in.m_WindowH = h;
  in.m_WorkArea = {0, 0, 1024, 738};
  return in;
}

TEST(WindowPlacementTest, StoredPositionIsClampedIntoTheWorkArea) {
  struct Case {
    const char* what;
    int w, h, x, y;
    int want_x, want_y;
  } cases[] = {
      {"900 wide at x 200 on 1024", 900, 300, 200, 10, 124, 10},
      {"inside stays", 300, 200, 100, 100, 100, 100},
      {"exactly at the right edge stays", 300, 200, 724, 0, 724, 0},
      {"negative becomes 0", 300, 200, -50, -7, 0, 0},
      {"past the bottom", 300, 200, 10, 700, 10, 538},
      {"wider than the area keeps its caption reachable", 1500, 900, 200, 200, 0, 0},
  };
  // x is held to at most the work area's right minus the width, e.g. 900 wide at 200 becomes 1024
  // - 900 = 124; y 700 with height 200 becomes 738 - 200 = 538; a window wider or taller than the
  // area goes to 0 so its caption stays reachable.
  for (const Case& c : cases) {
    cPlaceInput in = Window(c.w, c.h);
    in.m_StoredX = c.x;
    in.m_StoredY = c.y;
    int x = -1, y = -1;
    ASSERT_EQ(PlaceInitialPos(in, &x, &y), 1) << c.what;
    EXPECT_EQ(x, c.want_x) << c.what;
    EXPECT_EQ(y, c.want_y) << c.what;
  }
}

// Both stored coordinates are needed; with either one kNoStoredPos the call returns 0 and leaves x
// and y as they were.
TEST(WindowPlacementTest, NoReferenceAndNoStoredPositionKeepsTheSystemsPlace) {
  for (int sx : {static_cast<int>(kNoStoredPos), 10}) {
    cPlaceInput in = Window(300, 200);
    in.m_StoredX = sx;
    in.m_StoredY = sx == 10 ? kNoStoredPos : 10;
    int x = 7, y = 7;
    EXPECT_EQ(PlaceInitialPos(in, &x, &y), 0);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
  }
}

TEST(WindowPlacementTest, OwnerPlacesAtItsCornerOrCentresByClientSizes) {
  cPlaceInput in = Window(208, 130);  // client 200 x 100
  in.m_bHasRef = 1;
  in.m_RefX = 100;
  in.m_RefY = 50;
  in.m_RefClientW = 600;
  in.m_RefClientH = 400;
  in.m_StoredX = 900;  // the reference wins over a stored position
  in.m_StoredY = 900;
  int x, y;
  ASSERT_EQ(PlaceInitialPos(in, &x, &y), 1);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
  in.m_bCentre = 1;
  ASSERT_EQ(PlaceInitialPos(in, &x, &y), 1);
  // Centring uses client sizes: 100 + 600 / 2 - 200 / 2 = 300 and 50 + 400 / 2 - 100 / 2 = 200.
  EXPECT_EQ(x, 100 + 300 - 100);
  EXPECT_EQ(y, 50 + 200 - 50);
  // Centred over an owner near the corner, then clamped.
  in.m_RefX = -400;
  in.m_RefY = 600;
  // Centred gives x -200 and y 750, which clamp to 0 and 738 - 130 = 608.
  ASSERT_EQ(PlaceInitialPos(in, &x, &y), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 738 - 130);
}

// A remembered place where the window is seen whole wins over the owner;
// one partly off the work area gives way to the owner, or without one is
// pulled inside.
TEST(WindowPlacementTest, RememberedPlaceSeenWholeWinsOverTheOwner) {
  struct Case {
    const char* what;
    int has_ref, stored_x, stored_y;
    int want_x, want_y;
  } cases[] = {
      {"whole: the remembered place", 1, 500, 300, 500, 300},
      {"whole at the very corner", 1, 1024 - 208, 738 - 130, 1024 - 208, 738 - 130},
      {"one dot past the bottom: at the owner", 1, 500, 738 - 129, 100, 50},
      {"left of the area: at the owner", 1, -1, 300, 100, 50},
      {"no remembered place: at the owner", 1, kNoStoredPos, kNoStoredPos, 100, 50},
      {"no owner, past the bottom: pulled in", 0, 500, 700, 500, 738 - 130},
  };
  // Whole means both x to x + 208 and y to y + 130 lie inside, so y = 738 - 129 reaches 739, one
  // row too far.
  for (const Case& c : cases) {
    cPlaceInput in = Window(208, 130);
    in.m_bHasRef = c.has_ref;
    in.m_RefX = 100;
    in.m_RefY = 50;
    in.m_StoredX = c.stored_x;
    in.m_StoredY = c.stored_y;
    int x = -1, y = -1;
    ASSERT_EQ(PlaceInitialPos(in, &x, &y), 1) << c.what;
    EXPECT_EQ(x, c.want_x) << c.what;
    EXPECT_EQ(y, c.want_y) << c.what;
  }
}

TEST(WindowPlacementTest, WorkAreaNeedNotStartAtZero) {
  cPlaceRect work = {100, 40, 1124, 768};
  int x = 0, y = 0;
  // Clamping starts from the area's left and top, 100 and 40; on the far side 1000 + 200 passes
  // 1124, giving 924, and 700 + 100 passes 768, giving 668.
  ClampToWorkArea(work, 200, 100, &x, &y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 40);
  x = 1000;
  y = 700;
  ClampToWorkArea(work, 200, 100, &x, &y);
  EXPECT_EQ(x, 924);
  EXPECT_EQ(y, 668);
}

}  // namespace
