// The stage settings window's and stage options' figures: memory and undo
// notes for a typed size, the hidden widths of the scroll limits, the
// resize on Apply and the undo depth decisions, with free memory given.
#include "editor/shell/stage_settings.h"

#include <gtest/gtest.h>

#include <new>

#include "common/platform.h"
#include "editor/data/stage.h"

#include "editor/shell/stage_edit_state.h"

namespace {

const int64_t kCell = 459 + 1361 + 453;
const int64_t kS = 20 * 15 * kCell;  // one snapshot of a 20 x 15 stage

TEST(StageSettingsTest, MemoryAndUndoNotes) {
  struct Case {
    const char* what;
    int new_w, new_h, cur_w, cur_h;
    uint64_t free_bytes;
    int depth;
    int64_t steps;
    const char* note;
  } cases[] = {
      {"less free memory than one snapshot", 20, 15, 20, 15, 1000, 3, 0, "※元に戻せる回数 3 → 0"},
      {"no free memory at all", 20, 15, 20, 15, 0, 1, 0, "※元に戻せる回数 1 → 0"},
      {"exactly enough for the depth", 20, 15, 20, 15, uint64_t(4 * kS), 3, 3, ""},
      {"one byte short of the depth", 20, 15, 20, 15, uint64_t(4 * kS - 1), 3, 2, "※元に戻せる回数 3 → 2"},
      {"growing to four times the cells", 40, 30, 20, 15, uint64_t(10 * kS), 3, 0, "※元に戻せる回数 3 → 0"},
      {"shrinking with no free memory", 20, 15, 40, 30, 0, 3, 2, "※元に戻せる回数 3 → 2"},
      {"depth 0 never shows a note", 20, 15, 20, 15, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    const cStageMemoryInfo info = StageMemoryInfo(c.new_w, c.new_h, c.cur_w, c.cur_h, c.free_bytes);
    EXPECT_EQ(info.m_nNeed, 2 * int64_t(SnapshotSize(c.new_w, c.new_h))) << c.what;
    EXPECT_EQ(info.m_nSteps, c.steps) << c.what;
    EXPECT_EQ(StageUndoNote(info, c.depth), c.note) << c.what;
  }
}

TEST(StageSettingsTest, LargestStageGivesUnwrappedFigures) {
  // 512 x 512 with the most free memory the system reports (just under
  // 4 GB): sums past 2^31 and 2^32 stay exact.
  const cStageMemoryInfo info = StageMemoryInfo(512, 512, 512, 512, 0xFFFFFFFFull);
  const int64_t s = 512 * 512 * kCell;
  EXPECT_EQ(info.m_nSnapshot, s);
  EXPECT_EQ(info.m_nNeed, 2 * s);
  EXPECT_EQ(info.m_nLimit, s + 0xFFFFFFFFll);
  EXPECT_EQ(info.m_nSteps, 6);
  EXPECT_EQ(StageMemoryText(info), "  1163776 KB\r\n  4776191 KB\r\n");
  EXPECT_EQ(StageUndoNote(info, 9), "※元に戻せる回数 9 → 6");
  // Growing from 20 x 15 with 1 GB free: no steps, and growth is refused.
  const cStageMemoryInfo grow = StageMemoryInfo(512, 512, 20, 15, 1ull << 30);
  EXPECT_EQ(grow.m_nSteps, 0);
  EXPECT_EQ(DecideResize(512, 512, 20, 15, 1ull << 30).m_nAction, kResizeNoMemory);
}

TEST(StageSettingsTest, HiddenWidthsClampForTheDisplayOnly) {
  struct Case {
    int w, h, min_x, max_x, min_y, max_y;
    cHiddenWidths expected;
  } cases[] = {
      {100, 50, 90, 99, 0, 49, {80, 0, 0, 0}},   // left limit past width - 20
      {100, 50, 10, 79, 5, 40, {10, 20, 5, 9}},  // plain limits
      {20, 15, 0, 511, 497, 511, {0, 0, 0, 0}},  // everything past the stage
      {40, 30, 0, 19, 0, 14, {0, 20, 0, 15}},    // the lowest maximums
  };
  for (const Case& c : cases) {
    const cHiddenWidths got = HiddenWidths(c.w, c.h, c.min_x, c.max_x, c.min_y, c.max_y);
    EXPECT_EQ(got.m_nLeft, c.expected.m_nLeft) << c.w << "x" << c.h;
    EXPECT_EQ(got.m_nRight, c.expected.m_nRight) << c.w << "x" << c.h;
    EXPECT_EQ(got.m_nTop, c.expected.m_nTop) << c.w << "x" << c.h;
    EXPECT_EQ(got.m_nBottom, c.expected.m_nBottom) << c.w << "x" << c.h;
  }
  EXPECT_EQ(HiddenWidthText(80), "隠れる幅 80(bl)");
}

TEST(StageSettingsTest, ApplyRaisesSmallSizesAndChecksMemoryOnlyForGrowth) {
  struct Case {
    int new_w, new_h, cur_w, cur_h;
    uint64_t free_bytes;
    int w, h, action;
  } cases[] = {
      {5, 10, 20, 15, 0, 20, 15, kResizeNone},                             // raised to the current size
      {5, 10, 40, 30, 0, 20, 15, kResizeDo},                               // shrinking asks for nothing
      {40, 15, 20, 15, uint64_t(2 * 40 * 15 * kCell) - 1, 40, 15, kResizeNoMemory},
      {40, 15, 20, 15, uint64_t(2 * 40 * 15 * kCell), 40, 15, kResizeDo},  // exactly enough
      {30, 10, 20, 30, 0, 30, 15, kResizeNoMemory},                        // wider and lower still grows
  };
  for (const Case& c : cases) {
    const cResizeDecision d = DecideResize(c.new_w, c.new_h, c.cur_w, c.cur_h, c.free_bytes);
    EXPECT_EQ(d.m_nWidth, c.w) << c.new_w << "x" << c.new_h;
    EXPECT_EQ(d.m_nHeight, c.h) << c.new_w << "x" << c.new_h;
    EXPECT_EQ(d.m_nAction, c.action) << c.new_w << "x" << c.new_h;
  }
}

TEST(StageSettingsTest, UndoDepthRaisesOnlyWithRoomAndLowersAtOnce) {
  const uint64_t s = SnapshotSize(512, 512);
  struct Case {
    int old_depth, new_depth;
    uint64_t free_bytes;
    int expected;
  } cases[] = {
      {3, 3, 0, kDepthSame},
      {5, 2, 0, kDepthLower},                    // lowering never asks for memory
      {3, 5, 4 * s, kDepthRaise},                // exactly two snapshots per added step
      {3, 5, 4 * s - 1, kDepthRefused},          // one byte short
      {0, 9, 0xFFFFFFFFull, kDepthRefused},      // 18 snapshots of 512 x 512 past 4 GB
      {0, 1, 0xFFFFFFFFull, kDepthRaise},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecideUndoDepth(c.old_depth, c.new_depth, 512, 512, c.free_bytes), c.expected)
        << c.old_depth << "->" << c.new_depth;
}

TEST(StageSettingsTest, HitBoxRowsCarryTheirDefaults) {
  EXPECT_EQ(HitBoxDefaultText(0), " (16,24,下)");
  EXPECT_EQ(HitBoxDefaultText(5), " (12,8)");
  EXPECT_EQ(HitBoxDefaultText(9), " (12,16,中)");
  EXPECT_EQ(HitBoxDefaultText(11), " (28,28)");
  EXPECT_EQ(HitBoxDefaultText(16), "");
}

}  // namespace

// ---- Apply's resize on a stage of its own ----

namespace {

int FailingResize(cEdStage& stage, int, int, int, int) {
  // Fails after touching the geometry, as a resize cut short would.
  stage.m_nWidth = 1;
  stage.m_vBlockCells.clear();
  return 0;
}
int ThrowingResize(cEdStage& stage, int, int, int, int) {
  stage.m_nHeight = 1;
  stage.m_vCharaCells.clear();
  throw std::bad_alloc();
}

TEST(StageSettingsTest, ApplyResizesOrKeepsTheOldStage) {
  struct Case {
    const char* what;
    int typed_w, typed_h;
    uint64_t free_bytes;
    StageResizeFn resize;
    int result, w, h;
    const char* message;
  } cases[] = {
      {"a width under 20 becomes 20", 5, 30, 1ull << 32, nullptr, kResizeDo, 20, 30, nullptr},
      {"the same size does nothing", 30, 15, 0, nullptr, kResizeNone, 30, 15, nullptr},
      {"growth without memory is refused", 60, 15, 1000, nullptr, kResizeNoMemory, 30, 15,
       "メモリ不足により、サイズの変更に失敗しました！"},
      {"a failed resize keeps the old stage", 40, 20, 1ull << 32, FailingResize, kResizeFailed, 30, 15,
       "サイズの変更に失敗しました！"},
      {"a resize out of memory keeps the old stage", 40, 20, 1ull << 32, ThrowingResize, kResizeFailed, 30, 15,
       "サイズの変更に失敗しました！"},
  };
  SysSetMessageBoxAnswer(SYS_IDOK);  // the boxes are recorded, never shown
  for (const Case& c : cases) {
    cEdStage stage;
    ASSERT_TRUE(stage.SetSize(30, 15, 0, 0));
    cEdBlock marked;
    marked.m_GraphicNo = 7;
    stage.m_vBlockCells[stage.CellIndex(29, 14)] = marked;
    cStageEditState state;
    SysRecordedMessages().clear();
    int w = c.typed_w, h = c.typed_h, busy = 0;
    static int* busy_count;
    busy_count = &busy;
    const int result = ApplyStageSize(stage, state, w, h, 0, 0, c.free_bytes, c.resize,
                                      [](int on) { *busy_count += on; });
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(stage.m_nWidth, c.w) << c.what;
    EXPECT_EQ(stage.m_nHeight, c.h) << c.what;
    EXPECT_EQ(stage.m_vBlockCells.Size(), stage.m_nPitch * stage.m_nHeight) << c.what;
    EXPECT_EQ(stage.m_vCharaCells.Size(), stage.m_nPitch * stage.m_nHeight) << c.what;
    if (c.w >= 30 && c.h >= 15) {
      EXPECT_EQ(stage.m_vBlockCells[stage.CellIndex(29, 14)].m_GraphicNo, 7) << c.what;
    }
    EXPECT_EQ(busy, c.result == kResizeDo || c.result == kResizeFailed ? 1 : 0) << c.what;
    if (c.message) {
      ASSERT_FALSE(SysRecordedMessages().empty()) << c.what;
      EXPECT_EQ(SysRecordedMessages().back().text, c.message) << c.what;
    } else {
      EXPECT_TRUE(SysRecordedMessages().empty()) << c.what;
    }
  }
  SysSetMessageBoxAnswer(0);
}

}  // namespace
