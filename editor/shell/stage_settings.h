// The figures and decisions of the stage settings window and the stage
// options: what a stage size costs in memory and in undo steps, the cells
// the scroll limits hide, whether Apply resizes, and whether a new undo
// depth is taken. Everything is computed in 64-bit signed arithmetic, so
// too little free memory gives 0 steps, never a wrapped figure.
#pragma once
#include <cstdint>
#include <string>

// Memory text of the basic page: need and limit of a w x h stage.
struct cStageMemoryInfo {
  int64_t m_nSnapshot = 0;  // one snapshot of the typed size
  int64_t m_nNeed = 0;      // two snapshots
  int64_t m_nLimit = 0;     // a snapshot of the current size plus free memory
  int64_t m_nSteps = 0;     // undo steps that fit; 0 at least
};
cStageMemoryInfo StageMemoryInfo(int new_w, int new_h, int cur_w, int cur_h, uint64_t free_bytes);
// "%9d KB\r\n%9d KB\r\n" with need and limit in KB (held within int).
std::string StageMemoryText(const cStageMemoryInfo& info);
// "※元に戻せる回数 %d → %d" when the steps fall below depth, else empty.
std::string StageUndoNote(const cStageMemoryInfo& info, int depth);

// The cells the four scroll limits hide at the left, right, top and bottom
// of a w x h stage; the limits are clamped for the display only.
struct cHiddenWidths {
  int m_nLeft = 0, m_nRight = 0, m_nTop = 0, m_nBottom = 0;
};
cHiddenWidths HiddenWidths(int w, int h, int min_x, int max_x, int min_y, int max_y);
// "隠れる幅 %d(bl)".
std::string HiddenWidthText(int cells);

// Apply of the basic page: the size the stage gets (at least 20 x 15) and
// what to do with it.
enum { kResizeNone = 0, kResizeNoMemory = 1, kResizeDo = 2 };
struct cResizeDecision {
  int m_nWidth = 0, m_nHeight = 0;
  int m_nAction = kResizeNone;
};
// Growing in either direction needs two snapshots of the new size in free
// memory; shrinking never asks.
cResizeDecision DecideResize(int new_w, int new_h, int cur_w, int cur_h, uint64_t free_bytes);

// OK of the stage options: what happens to the undo depth.
enum { kDepthSame = 0, kDepthLower = 1, kDepthRaise = 2, kDepthRefused = 3 };
// Raising needs one snapshot of pitch x height per added step, twice.
int DecideUndoDepth(int old_depth, int new_depth, int pitch, int height, uint64_t free_bytes);

// The text appended to the sixteen hit-box row labels of the second
// advanced page: " (%d,%d,%s)" with the position word, or " (%d,%d)".
enum { kHitBoxRows = 16 };
std::string HitBoxDefaultText(int row);

class cEdStage;
class cStageEditState;

// Apply's resize of the basic page, after the other settings were taken:
// the typed size raised to 20 x 15 (written back), the history emptied when
// the size changes, growth refused without two snapshots of free memory
// ("メモリ不足により、サイズの変更に失敗しました！"), then the resize by
// `resize` (the stage's SetSize unless a test gives another). A resize that
// fails or runs out of memory shows "サイズの変更に失敗しました！" and leaves
// the stage at its old size. Returns kResizeNone, kResizeNoMemory,
// kResizeDo (resized) or kResizeFailed. busy(1) / busy(0) frame the resize.
enum { kResizeFailed = 3 };
using StageResizeFn = int (*)(cEdStage& stage, int width, int height, int grow_left, int grow_up);
int ApplyStageSize(cEdStage& stage, cStageEditState& state, int& new_w, int& new_h, int dir_x, int dir_y,
                   uint64_t free_bytes, StageResizeFn resize = nullptr, void (*busy)(int on) = nullptr);
