#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/cursor_stack.h"
#include "common/frame_timer.h"
#include "common/platform.h"
#include "game/platform/game_common.h"

namespace {

TEST(CountTicks, EveryPeriodthCall) {
  CountTicks(0, 0);
  std::vector<int> got;
  for (int i = 0; i < 6; ++i) got.push_back(CountTicks(1, 3));
  EXPECT_EQ(got, (std::vector<int>{0, 0, 1, 0, 0, 1}));
}

TEST(CountTicks, ModeTwoAsksWhetherTheCounterIsAtZero) {
  EXPECT_EQ(CountTicks(0, 0), 0);
  EXPECT_EQ(CountTicks(2, 0), 1);
  CountTicks(1, 4);
  EXPECT_EQ(CountTicks(2, 0), 0);
  CountTicks(1, 2);  // reaches 2: back to 0
  EXPECT_EQ(CountTicks(2, 0), 1);
  // Period 0 or 1: every call counts (unsigned comparison).
  EXPECT_EQ(CountTicks(1, 0), 1);
  EXPECT_EQ(CountTicks(1, 1), 1);
}

TEST(MakeNumberedName, Cases) {
  struct Case {
    const char* name;
    int d1, d2, result;
    const char* out;
  } cases[] = {
      {"replay.dat", 0, 7, 1, "replay_07.dat"},
      {"user_data\\qorn\\play.qorn_421", 1, 2, 1, "user_data\\qorn\\play_12.qorn_421"},
      {"a.b.c", 9, 9, 1, "a.b_99.c"},
      {"noext", 0, 0, 0, "noext"},
      {"", 0, 0, 0, ""},
  };
  for (const Case& k : cases) {
    char out[260];
    EXPECT_EQ(MakeNumberedName(out, k.name, k.d1, k.d2), k.result) << k.name;
    EXPECT_STREQ(out, k.out);
  }
}

TEST(MakeNumberedName, NameThatWouldNotFitIsRefused) {
  std::string name(255, 'n');
  name += ".ext";
  char out[260];
  EXPECT_EQ(MakeNumberedName(out, name.c_str(), 1, 2), 0);
  EXPECT_LT(std::strlen(out), 260u);
}

uint32_t g_Now = 0;
uint32_t FakeClock() { return g_Now; }

TEST(TimerElapsed, MillisecondsSinceTimerStart) {
  SysSetClock(FakeClock);
  g_Now = 1000;
  TimerStart();
  g_Now = 1250;
  EXPECT_EQ(TimerElapsed(), 250u);
  g_Now = 5;  // the system clock wrapped
  EXPECT_EQ(TimerElapsed(), 5u - 1000u);
  SysSetClock(nullptr);
}

// A stack with one record at (column, row).
cCursorStack StackAt(int column, int row) {
  cCursorStack stack;
  stack.Reset();
  stack.Top()->m_X = column;
  stack.Top()->m_Y = row;
  return stack;
}

TEST(CursorStack, ResetLeavesOneZeroedRecord) {
  cCursorStack stack;
  stack.Reset();
  ASSERT_EQ(stack.Records().Size(), 1);
  stack.Top()->m_Value1 = 5;
  stack.Push(1);
  stack.Push(0);
  stack.Reset();
  EXPECT_EQ(stack.Records().Size(), 1);
  EXPECT_EQ(stack.Top(), &stack.Records()[0]);
  EXPECT_EQ(stack.Below(), nullptr);
  EXPECT_EQ(stack.Top()->m_Value1, 0);
}

TEST(CursorStack, Move2D) {
  struct Case {
    int column, row;
    unsigned keys;
    int columns, rows;
    int want_column, want_row;
  } cases[] = {
      {0, 0, 1, 4, 3, 3, 0},   // left from column 0 wraps to the last column
      {3, 0, 2, 4, 3, 0, 0},   // right from the last column wraps to 0
      {1, 2, 8, 4, 3, 1, 0},   // down from the last row wraps to row 0
      {1, 0, 4, 4, 3, 1, 2},   // up from row 0 wraps to the last row
      {1, 1, 3, 4, 3, 0, 1},   // left wins over right
      {1, 1, 12, 4, 3, 1, 0},  // up wins over down
      {2, 1, 0, -1, 3, 2, 1},  // negative size: nothing
  };
  for (const Case& k : cases) {
    cCursorStack stack = StackAt(k.column, k.row);
    stack.Move2D(k.keys, 100, 50, 32, 16, k.columns, k.rows);
    EXPECT_EQ(stack.Top()->m_X, k.want_column) << k.keys << " " << k.columns;
    EXPECT_EQ(stack.Top()->m_Y, k.want_row) << k.keys;
    if (k.columns >= 0) {
      EXPECT_EQ(stack.Top()->m_Value1, 100 + 32 * k.want_column);
      EXPECT_EQ(stack.Top()->m_Value2, 50 + 16 * k.want_row);
    }
  }
}

TEST(CursorStack, MoveList) {
  // 10 entries, 4 visible, rows (second set).
  struct Case {
    int row, first;
    unsigned keys;
    int paging;
    int want_row, want_first;
  } cases[] = {
      {9, 6, 2, 1, 9, 6},  // page forward on the last page: stays on the last row
      {2, 0, 2, 1, 5, 3},  // page forward
      {5, 3, 1, 1, 2, 0},  // page back
      {2, 0, 1, 1, 0, 0},  // page back on the first page: row 0
      {2, 0, 2, 0, 2, 0},  // no paging: left and right do nothing
      {3, 0, 8, 0, 4, 1},  // down at the bottom of the view scrolls
      {1, 1, 4, 0, 0, 0},  // up at the top of the view scrolls
      {0, 0, 4, 0, 0, 0},  // never above the first entry
      {9, 6, 8, 0, 9, 6},  // never below the last entry
      {8, 6, 2, 1, 9, 6},
  };
  for (const Case& k : cases) {
    cCursorStack stack = StackAt(77, k.row);
    int first = k.first;
    stack.MoveList(k.keys, 1, &first, 160, 32, 48, 4, 10, k.paging);
    EXPECT_EQ(stack.Top()->m_Y, k.want_row) << k.row << " " << k.keys;
    EXPECT_EQ(first, k.want_first) << k.row << " " << k.keys;
    EXPECT_EQ(stack.Top()->m_X, 77);
    EXPECT_EQ(stack.Top()->m_Value2, 160 + 32 * (k.want_row - k.want_first));
    EXPECT_EQ(stack.Top()->m_Value1, 48);
  }
}

TEST(CursorStack, MoveListOnColumnsAndShortLists) {
  cCursorStack stack = StackAt(0, 5);
  int first = 0;
  stack.MoveList(8, 0, &first, 10, 20, 99, 4, 2, 0);
  EXPECT_EQ(stack.Top()->m_X, 1);
  EXPECT_EQ(stack.Top()->m_Y, 5);
  EXPECT_EQ(stack.Top()->m_Value1, 30);
  EXPECT_EQ(stack.Top()->m_Value2, 99);
  stack.MoveList(8, 0, &first, 10, 20, 99, 4, 2, 0);
  EXPECT_EQ(stack.Top()->m_X, 1);
  EXPECT_EQ(first, 0);
  // An empty list keeps the index at 0.
  stack.MoveList(8, 0, &first, 10, 20, 99, 4, 0, 1);
  EXPECT_EQ(stack.Top()->m_X, 0);
  EXPECT_EQ(first, 0);
}

}  // namespace
