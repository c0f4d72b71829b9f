// The portable parts of the window base: the mouse sampling rules, the
// drag auto-scroll and the message names of the trace.
#include <gtest/gtest.h>

#include <string>

#include "common/dlg_auto_scroll.h"
#include "common/wnd_message_names.h"
#include "common/wnd_mouse.h"

namespace {

TEST(MouseTest, PressedOnlyOnTheFirstSampleAndReleasedOnTheUpSample) {
  cMouse::ResetShared();
  cMouse m;
  struct Step {
    int left, right;
    int l_push, l_release, r_push, r_release;
  } steps[] = {
      {0, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 1, 0},
      {0, 1, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0},
  };
  int n = 0;
  for (const Step& s : steps) {
    m.UpdateFrom(7, s.left, s.right);
    EXPECT_EQ(m.m_LDown, s.left) << n;
    EXPECT_EQ(m.m_RDown, s.right) << n;
    EXPECT_EQ(m.m_LPush, s.l_push) << n;
    EXPECT_EQ(m.m_LRelease, s.l_release) << n;
    EXPECT_EQ(m.m_RPush, s.r_push) << n;
    EXPECT_EQ(m.m_RRelease, s.r_release) << n;
    ++n;
  }
}

TEST(MouseTest, PressLatchIsSharedByAllWindows) {
  cMouse::ResetShared();
  cMouse a, b;
  a.UpdateFrom(7, 1, 0);
  EXPECT_EQ(a.m_LPush, 1);
  // Another window sampling the same press does not see a new one.
  b.UpdateFrom(7, 1, 0);
  EXPECT_EQ(b.m_LPush, 0);
  // Without flag 1 the held states stay as they were.
  a.UpdateFrom(6, 0, 0);
  EXPECT_EQ(a.m_LDown, 1);
  EXPECT_EQ(a.m_LRelease, 0);
}

TEST(AutoScrollTest, FarBeyondMovesEveryCallNearEveryEighth) {
  cAutoScrollEdge low, high;
  // 40 pixels left of the canvas: every call.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(AutoScrollDelta(-40, 300, &low, &high), -1);
  // 10 pixels: every eighth call.
  std::string pattern;
  for (int i = 0; i < 16; ++i) pattern += AutoScrollDelta(-10, 300, &low, &high) ? 'x' : '.';
  EXPECT_EQ(pattern, ".......x.......x");
  // The right edge (the last pixel is 299) increases; 32 pixels beyond
  // counts as near, 33 as far.
  EXPECT_EQ(AutoScrollDelta(299 + 32, 300, &low, &high), 0);
  EXPECT_EQ(AutoScrollDelta(299 + 33, 300, &low, &high), 1);
  EXPECT_EQ(AutoScrollDelta(299 + 1, 300, &low, &high), 0);
  // Inside the canvas nothing moves.
  EXPECT_EQ(AutoScrollDelta(0, 300, &low, &high), 0);
  EXPECT_EQ(AutoScrollDelta(299, 300, &low, &high), 0);
}

TEST(MessageNameTest, StandardNamesAndNumbersOtherwise) {
  EXPECT_STREQ(GetMessageName(0x0000), "WM_NULL");
  EXPECT_STREQ(GetMessageName(0x0111), "WM_COMMAND");
  EXPECT_STREQ(GetMessageName(0x0100), "WM_KEYDOWN");  // not its alias WM_KEYFIRST
  EXPECT_STREQ(GetMessageName(0x0400), "WM_USER");
  EXPECT_STREQ(GetMessageName(2024), "2024");
  EXPECT_STREQ(GetMessageName(4), "4");
}

}  // namespace
