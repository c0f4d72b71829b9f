// Frame timer with an injected clock, the cursor stack and StepToward.
#include <gtest/gtest.h>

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
  } steps[] = {{0, true}, {10, false}, {17, true}, {32, false}, {40, true}, {55, false}, {56, true}};
  for (auto s : steps) {
    g_Now = s.now;
    EXPECT_EQ(WaitFrame(60), s.due) << "at " << s.now;
  }
  EXPECT_TRUE(WaitFrame(0));
}

// How long the frame loop may sleep: the time left until the next due time.
TEST_F(FrameTimerTest, FrameTimeLeftUntilTheNextDueTime) {
  EXPECT_EQ(FrameTimeLeft(), 0) << "nothing is due before the first frame";
  g_Now = 100;
  ASSERT_TRUE(WaitFrame(60));  // next due 116
  g_Now = 101;
  EXPECT_EQ(FrameTimeLeft(), 15);
  g_Now = 115;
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
