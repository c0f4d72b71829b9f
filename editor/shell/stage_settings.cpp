/*
 * Computes what the stage settings window shows and decides about stage size and undo depth: the
 * memory a new size needs against what is free, how many undo steps fit, the notes for those
 * figures, how many cells each edge hides, and whether a resize or a deeper undo may go ahead.
 * ApplyStageSize runs a resize from DecideResize's verdict. It clears the edit history, then
 * resizes copies of the grids. A failure or bad_alloc puts the moved-aside originals back.
 */
#include "editor/shell/stage_settings.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <utility>

#include "common/msg_box.h"
#include "editor/data/stage.h"
#include "editor/shell/stage_edit_state.h"

namespace {

// Sizes beyond INT64_MAX saturate there, so the signed sums and products below cannot wrap.
int64_t Signed(uint64_t v) { return v > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(v); }

// Clamps into int range so the %d formats below print a value that fits.
int HeldInInt(int64_t v) { return int(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v))); }

}  // namespace

cStageMemoryInfo StageMemoryInfo(int new_w, int new_h, int cur_w, int cur_h, uint64_t free_bytes) {
  cStageMemoryInfo info;
  info.m_nSnapshot = Signed(SnapshotSize(new_w, new_h));
  // Needing two snapshots means both the new stage and one undo snapshot of it must fit.
  info.m_nNeed = 2 * info.m_nSnapshot;
  const int64_t current = Signed(SnapshotSize(cur_w, cur_h));
  const int64_t free_signed = Signed(free_bytes);
  // The limit counts the current stage's snapshot as reusable on top of free memory, saturating
  // rather than overflowing.
  info.m_nLimit = free_signed > INT64_MAX - current ? INT64_MAX : current + free_signed;
  // Example: snapshot 100, need 200, limit 1050 gives (1050-200)/100 = 8 steps; with a zero
  // snapshot or no surplus, m_nSteps keeps its initial value.
  if (info.m_nSnapshot > 0 && info.m_nLimit > info.m_nNeed)
    info.m_nSteps = (info.m_nLimit - info.m_nNeed) / info.m_nSnapshot;
  return info;
}

std::string StageMemoryText(const cStageMemoryInfo& info) {
  char text[64];
  std::snprintf(text, sizeof text, "%9d KB\r\n%9d KB\r\n", HeldInInt(info.m_nNeed / 1024),
                HeldInInt(info.m_nLimit / 1024));
  return text;
}

std::string StageUndoNote(const cStageMemoryInfo& info, int depth) {
  // No note while the configured depth still fits; otherwise it shows the depth falling to the
  // steps that fit.
  if (info.m_nSteps >= depth) return std::string();
  char text[64];
  std::snprintf(text, sizeof text, "※元に戻せる回数 %d → %d", depth, HeldInInt(info.m_nSteps));
  return text;
}

cHiddenWidths HiddenWidths(int w, int h, int min_x, int max_x, int min_y, int max_y) {
  // Hidden widths are capped by the size: w=30, min_x=15, max_x=40 gives left min(15,10)=10 and
  // right 30-min(40,29)-1=0.
  min_x = std::min(min_x, w - 20);
  max_x = std::min(max_x, w - 1);
  min_y = std::min(min_y, h - 15);
  max_y = std::min(max_y, h - 1);
  cHiddenWidths out;
  out.m_nLeft = min_x;
  out.m_nRight = w - max_x - 1;
  out.m_nTop = min_y;
  out.m_nBottom = h - max_y - 1;
  return out;
}

std::string HiddenWidthText(int cells) {
  char text[48];
  std::snprintf(text, sizeof text, "隠れる幅 %d(bl)", cells);
  return text;
}

cResizeDecision DecideResize(int new_w, int new_h, int cur_w, int cur_h, uint64_t free_bytes) {
  cResizeDecision d;
  // Requested sizes below 20 by 15 are raised to that minimum, and ApplyStageSize writes the
  // raised values back to the caller.
  d.m_nWidth = std::max(new_w, 20);
  d.m_nHeight = std::max(new_h, 15);
  // An unchanged size returns before any memory check, with the action left as initialised.
  if (d.m_nWidth == cur_w && d.m_nHeight == cur_h) return d;
  const int64_t need = 2 * Signed(SnapshotSize(d.m_nWidth, d.m_nHeight));
  const bool grows = d.m_nWidth > cur_w || d.m_nHeight > cur_h;
  // Only growth is checked against free memory; a shrink is always let through.
  d.m_nAction = grows && Signed(free_bytes) < need ? kResizeNoMemory : kResizeDo;
  return d;
}

int DecideUndoDepth(int old_depth, int new_depth, int pitch, int height, uint64_t free_bytes) {
  if (new_depth == old_depth) return kDepthSame;
  if (new_depth < old_depth) return kDepthLower;
  // Example: snapshot 1000, depth 3 to 5 needs 1000*2*2 = 4000 bytes.
  const int64_t need = Signed(SnapshotSize(pitch, height)) * (int64_t(new_depth) - old_depth) * 2;
  return Signed(free_bytes) < need ? kDepthRefused : kDepthRaise;
}

std::string HitBoxDefaultText(int row) {
  static const struct {
    int w, h;
    const char* pos;
  } kDefaults[kHitBoxRows] = {
      {16, 24, "下"}, {16, 16, "中"}, {16, 24, "下"},    {16, 16, "中"},    {16, 16, nullptr}, {12, 8, nullptr},
      {16, 24, "下"}, {16, 16, "中"}, {12, 24, "下"},    {12, 16, "中"},    {30, 30, nullptr}, {28, 28, nullptr},
      {16, 16, nullptr}, {16, 16, nullptr}, {16, 16, nullptr}, {16, 16, nullptr}};
  // Rows outside the table give an empty text.
  if (row < 0 || row >= kHitBoxRows) return std::string();
  char text[32];
  if (kDefaults[row].pos)
    std::snprintf(text, sizeof text, " (%d,%d,%s)", kDefaults[row].w, kDefaults[row].h, kDefaults[row].pos);
  else
    std::snprintf(text, sizeof text, " (%d,%d)", kDefaults[row].w, kDefaults[row].h);
  return text;
}

// ---- Apply's resize -------------------------------------------------------------------

namespace {

int StageSetSize(cEdStage& stage, int width, int height, int grow_left, int grow_up) {
  return stage.SetSize(width, height, grow_left, grow_up);
}

// The grids and their geometry, kept while a resize runs so that a failed
// one can be undone.
struct cStageGrid {
  int32_t m_nWidth, m_nPitch, m_nPitchShift, m_nHeight, m_nWidthDots, m_nHeightDots;
  cVector<cEdBlock> m_vBlocks;
  cVector<cEdChara> m_vCharas;
  cVector<cEdItem> m_vItems;
};

}  // namespace

int ApplyStageSize(cEdStage& stage, cStageEditState& state, int& new_w, int& new_h, int dir_x, int dir_y,
                   uint64_t free_bytes, StageResizeFn resize, void (*busy)(int on)) {
  const cResizeDecision d = DecideResize(new_w, new_h, stage.m_nWidth, stage.m_nHeight, free_bytes);
  new_w = d.m_nWidth;
  new_h = d.m_nHeight;
  if (d.m_nAction == kResizeNone) return kResizeNone;
  // History is dropped even when the resize is then refused for memory.
  state.ClearHistory();
  if (d.m_nAction == kResizeNoMemory) {
    ErrorBoxf("メモリ不足により、サイズの変更に失敗しました！");
    return kResizeNoMemory;
  }
  if (!resize) resize = StageSetSize;
  if (busy) busy(1);
  // The old grids move aside (no copy); the resize works on copies of
  // them, and a failure puts them back as they were.
  cStageGrid old{stage.m_nWidth,     stage.m_nPitch,      stage.m_nPitchShift,       stage.m_nHeight,
                 stage.m_nWidthDots, stage.m_nHeightDots, std::move(stage.m_vBlockCells),
                 std::move(stage.m_vCharaCells), std::move(stage.m_vItemCells)};
  int ok = 0;
  try {
    // These copies, and the resize, may throw bad_alloc, which counts as failure.
    stage.m_vBlockCells = old.m_vBlocks;
    stage.m_vCharaCells = old.m_vCharas;
    stage.m_vItemCells = old.m_vItems;
    ok = resize(stage, d.m_nWidth, d.m_nHeight, dir_x, dir_y);
  } catch (const std::bad_alloc&) {
    ok = 0;
  }
  // Geometry and grids both return to their pre-resize state, so the stage stays consistent.
  if (!ok) {
    stage.m_nWidth = old.m_nWidth;
    stage.m_nPitch = old.m_nPitch;
    stage.m_nPitchShift = old.m_nPitchShift;
    stage.m_nHeight = old.m_nHeight;
    stage.m_nWidthDots = old.m_nWidthDots;
    stage.m_nHeightDots = old.m_nHeightDots;
    stage.m_vBlockCells = std::move(old.m_vBlocks);
    stage.m_vCharaCells = std::move(old.m_vCharas);
    stage.m_vItemCells = std::move(old.m_vItems);
  }
  // The busy indicator is turned off before any error box appears.
  if (busy) busy(0);
  if (!ok) {
    ErrorBoxf("サイズの変更に失敗しました！");
    return kResizeFailed;
  }
  return kResizeDo;
}
