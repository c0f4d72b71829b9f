// Frame timer with an injected clock, the cursor stack and StepToward.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/cursor_stack.h"
#include "common/frame_timer.h"
#include "common/platform.h"

namespace {

uint32_t g_Now = 0;
uint32_t FakeClock() { return g_Now; }

class FrameTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SysSetClock(FakeClock);
    ResetFrameTimer();
  }
  void TearDown() override { SysSetClock(nullptr); }
};

TEST_F(FrameTimerTest, WaitFrameDueTimes) {
  const struct {
    uint32_t now;
    bool due;
  } steps[] = {// 16.67 ms apart: at 17, 34, 50 (and 67) ...
               {0, true}, {10, false}, {16, false}, {17, true}, {33, false}, {34, true}, {49, false}, {50, true},
               // ... a frame 3 ms late restarts the schedule: the next is due 16.67 ms after it.
               {66, false}, {70, true}, {86, false}, {87, true}};
  for (auto s : steps) {
    g_Now = s.now;
    EXPECT_EQ(WaitFrame(60), s.due) << "at " << s.now;
  }
  EXPECT_TRUE(WaitFrame(0));
}

// The period is kept to the fraction of a millisecond: a frame loop that
// asks every millisecond gets exactly `rate` frames a second, frames 16 or
// 17 ms apart at 60 (not 16 ms, 62.5 frames a second).
TEST_F(FrameTimerTest, WaitFrameKeepsTheExactRate) {
  for (int rate : {60, 120, 50, 144}) {
    ResetFrameTimer();
    int frames = 0;
    uint32_t last = 0, shortest = 1000, longest = 0;
    for (g_Now = 1000; g_Now < 2000; ++g_Now) {
      if (!WaitFrame(rate)) continue;
      if (frames++ > 0) {
        shortest = std::min(shortest, g_Now - last);
        longest = std::max(longest, g_Now - last);
      }
      last = g_Now;
    }
    EXPECT_EQ(frames, rate) << rate << " frames a second";
    EXPECT_EQ(shortest, 1000u / rate) << rate;
    EXPECT_EQ(longest, (1000u + rate - 1) / rate) << rate;
  }
}

// How long the frame loop may sleep: the time left until the next due time.
TEST_F(FrameTimerTest, FrameTimeLeftUntilTheNextDueTime) {
  EXPECT_EQ(FrameTimeLeft(), 0) << "nothing is due before the first frame";
  g_Now = 100;
  ASSERT_TRUE(WaitFrame(60));  // next due 116.67, at the clock's 117
  g_Now = 101;
  EXPECT_EQ(FrameTimeLeft(), 16);
  g_Now = 116;
  EXPECT_EQ(FrameTimeLeft(), 1);
  g_Now = 120;
  EXPECT_EQ(FrameTimeLeft(), 0) << "late: due at once";
}

TEST_F(FrameTimerTest, FpsCountsTheLastFullWindow) {
  for (int i = 0; i < 30; ++i) {
    g_Now = i * 10;
    EXPECT_EQ(GetFps(), 0);
  }
  g_Now = 1000;
  EXPECT_EQ(GetFps(), 30);
  g_Now = 1500;
  EXPECT_EQ(GetFps(), 30);
}

TEST(CursorStack, PushAndPopModes) {
  cCursorStack s;
  s.Push(0);
  s.Top()->m_X = 4;
  s.Pop(0);  // one record: nothing happens
  EXPECT_EQ(s.Top()->m_X, 4);
  s.Push(1);
  EXPECT_EQ(s.Top()->m_X, 4);
  EXPECT_EQ(s.Below()->m_X, 4);
  s.Top()->m_Y = 9;
  s.Pop(2);
  EXPECT_EQ(s.Top()->m_Y, 9);
  s.Push(0);
  s.Pop(0);
  EXPECT_EQ(s.Top()->m_X, 0);
  EXPECT_EQ(s.Below(), nullptr);
}

TEST(StepToward, ReachesTheTargetCell) {
  double x = 0, y = 0;
  EXPECT_FALSE(StepToward(x, y, 3, 1, 1));
  EXPECT_NEAR(x, 1.0, 1e-9);
  int calls = 0;
  while (!StepToward(x, y, 3, 1, 1) && calls < 10) ++calls;
  EXPECT_LT(calls, 10);
  EXPECT_EQ(int(x), 3);
  EXPECT_EQ(int(y), 1);
}

}  // namespace
