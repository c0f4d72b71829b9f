/*
 * Keeps the stage editor's palette kind, pen and clipboard state, plus a fixed-size undo and redo
 * history of the block, chara and item layers. AllocHistory sizes every stack to a depth that free
 * memory allows and fills every slot up front. RecordStep then pushes the named layers onto the
 * undo stack and empties redo. Undo and Redo move one step between the stacks through TakeBack,
 * reusing slots by rotation. Kind switches save and load the selection and brush size in
 * m_KindMemory and tell the windows through StageEditUiHooks.
 */
#include "editor/shell/stage_edit_state.h"

#include <algorithm>

#include "common/msg_box.h"
#include "common/system_info.h"
#include "editor/data/editor_globals.h"
#include "editor/data/project_load.h"
#include "editor/data/stage.h"

// Nonzero makes PushSnapshot return at once, so no new undo step is recorded.
int32_t TestPlayRunning = 0;

namespace {
uint64_t SystemFreeMemory() { return GetFreePhysMem(); }
}  // namespace

FreeMemoryFn FreeMemoryProvider = SystemFreeMemory;
// A null provider falls back to the system query.
uint64_t FreeMemory() { return FreeMemoryProvider ? FreeMemoryProvider() : SystemFreeMemory(); }

cStageEditUiHooks StageEditUiHooks;

// ---- Memory ---------------------------------------------------------------------

uint64_t SnapshotSize(int pitch, int height) {
  if (pitch <= 0 || height <= 0) return 0;
  // The per-cell bytes of the three layers sum to 2273. For example, pitch 256 and height 64 give
  // 16384 cells x 2273 = 37,240,832 bytes. Zero or negative geometry gives 0, which
  // HistoryDepthThatFits treats as free.
  return uint64_t(pitch) * uint64_t(height) * (459 + 1361 + 453);
}

int HistoryDepthThatFits(int depth, uint64_t snapshot_bytes, uint64_t free_bytes) {
  if (depth <= 0) return 0;
  // A zero-size snapshot costs nothing, so the requested depth is kept.
  if (snapshot_bytes == 0) return depth;
  // One working snapshot, then two per step (undo and redo); divided rather
  // than multiplied so no sum can overflow.
  if (free_bytes < snapshot_bytes) return 0;
  // Example: a 100 MB snapshot, 1000 MB free and depth 10 give (1000 - 100) / 200 = 4, so 4 steps.
  const uint64_t fits = (free_bytes - snapshot_bytes) / (2 * snapshot_bytes);
  return fits < uint64_t(depth) ? int(fits) : depth;
}

// ---- State ------------------------------------------------------------------------

cStageEditState::cStageEditState() { Reset(); }

void cStageEditState::Reset() {
  m_bStageOpen = m_bStageChanged = m_bCommonChanged = 0;
  m_nPaletteKind = m_nPrevPaletteKind = 0;
  m_nPenMode = m_nCursorKind = m_nRClickMode = 0;
  m_bSelStage = 0;
  m_nSelIndex = 0;
  m_nBrushW = m_nBrushH = 1;
  m_nRangeX = m_nRangeY = -1;
  m_bDragging = 0;
  m_lpEditBlock = nullptr;
  m_lpEditChara = nullptr;
  m_lpEditItem = nullptr;
  m_lpCurBlockSheet = nullptr;
  m_lpCurCharaSheet = nullptr;
  m_lpCurItemSheet = nullptr;
  ClearClipboard();
  // One default entry per kind, matching the 1x1 brush size set above.
  m_vBrushBlock.assign(1, cEdBlock());
  m_vBrushChara.assign(1, cEdChara());
  m_vBrushItem.assign(1, cEdItem());
  m_strStagePath.clear();
}

void cStageEditState::SetPaletteKind(int kind) {
  m_nPrevPaletteKind = kind;
  ApplyPaletteKind(kind);
}

void cStageEditState::SwitchPaletteKindTemp(int kind) {
  // Saved before ApplyPaletteKind overwrites m_nPaletteKind; saving it afterwards would make the
  // return kind the temporary one.
  m_nPrevPaletteKind = m_nPaletteKind;
  ApplyPaletteKind(kind);
}

// Any kind of 2 or above wraps to 0.
void cStageEditState::NextPaletteKind() { SetPaletteKind(m_nPaletteKind >= 2 ? 0 : m_nPaletteKind + 1); }

void cStageEditState::ApplyPaletteKind(int kind) {
  if (kind < 0 || kind >= kPaletteKinds) {
    ClearClipboard();
    return;
  }
  // Switching to the same kind keeps the live selection and brush instead of loading the stored
  // ones. Example: going from kind 0 with selection 5 and a 2x2 brush to kind 1 stores {5, 2, 2}
  // for kind 0 and makes kind 1's stored values live.
  if (kind != m_nPaletteKind) {
    // The range check keeps the m_KindMemory index in bounds.
    if (m_nPaletteKind >= 0 && m_nPaletteKind < kPaletteKinds)
      m_KindMemory[m_nPaletteKind] = {m_nSelIndex, m_nBrushW, m_nBrushH};
    const cKindMemory& m = m_KindMemory[kind];
    m_nSelIndex = m.m_nSelIndex;
    m_nBrushW = m.m_nBrushW;
    m_nBrushH = m.m_nBrushH;
  }
  m_nPaletteKind = kind;
  if (StageEditUiHooks.m_pKindChanged) StageEditUiHooks.m_pKindChanged(kind);
  // Reapplying the current pen recomputes the cursor kind, and m_pPenChanged then updates the new
  // kind's pen buttons.
  SetPenMode(m_nPenMode);
  if (StageEditUiHooks.m_pPenChanged) StageEditUiHooks.m_pPenChanged(kind, m_nPenMode);
  // The clipboard is emptied on every call with a valid kind, even one that keeps the same kind.
  ClearClipboard();
}

void cStageEditState::SetPenMode(int mode) {
  m_nPenMode = mode;
  // Pencil, line and rect (0..2) each get their own cursor, while fill, edit and any higher mode
  // share cursor 3. A negative mode passes through unchanged.
  m_nCursorKind = mode <= kPenRect ? mode : 3;
}

void cStageEditState::SetRClickMode(int mode) {
  m_nRClickMode = mode;
  ClearClipboard();
}

void cStageEditState::ClearClipboard() {
  // m_nClipIndex and m_bClipStage keep their values.
  m_bClipValid = 0;
  m_bClipCut = 0;
  m_spClipBlock.reset();
  m_spClipChara.reset();
  m_spClipItem.reset();
}

// ---- History ----------------------------------------------------------------------

void cStageEditState::ClearHistory() {
  cVector<cVector<cEdBlock>>().swap(m_vUndoBlock);
  cVector<cVector<cEdBlock>>().swap(m_vRedoBlock);
  cVector<cVector<cEdChara>>().swap(m_vUndoChara);
  cVector<cVector<cEdChara>>().swap(m_vRedoChara);
  cVector<cVector<cEdItem>>().swap(m_vUndoItem);
  cVector<cVector<cEdItem>>().swap(m_vRedoItem);
  m_vUndoFlags.clear();
  m_vRedoFlags.clear();
  m_nUndoCount = m_nRedoCount = 0;
  m_nHistoryDepth = 0;
}

void cStageEditState::AllocHistory(int depth, int pitch, int height, int32_t* stored_depth) {
  // The old history is dropped first, even when the new depth turns out to be 0 or nothing fits.
  ClearHistory();
  if (depth <= 0) return;
  const uint64_t s = SnapshotSize(pitch, height);
  const int fits = HistoryDepthThatFits(depth, s, FreeMemory());
  // When memory holds fewer steps, the lowered depth is written back and shown by DebugBoxf. At 0
  // no slot is allocated, so RecordStep records nothing and CanUndo stays 0.
  if (fits < depth) {
    depth = fits;
    if (stored_depth) *stored_depth = depth;
    DebugBoxf("元に戻せる回数を %d回 に強制変更！", depth);
    if (depth <= 0) return;
  }
  // pitch x height cells per slot, the same count SnapshotSize charged for.
  const size_t cells = size_t(pitch) * size_t(height);
  // Copies of one default cell carry no field descriptors, so a slot costs
  // only its cells.
  const cVector<cEdBlock> blocks(cells, cEdBlock());
  const cVector<cEdChara> charas(cells, cEdChara());
  const cVector<cEdItem> items(cells, cEdItem());
  // Each of the six stacks gets depth copies of a blank layer, so a later step only overwrites
  // cells.
  m_vUndoBlock.assign(depth, blocks);
  m_vRedoBlock.assign(depth, blocks);
  m_vUndoChara.assign(depth, charas);
  m_vRedoChara.assign(depth, charas);
  m_vUndoItem.assign(depth, items);
  m_vRedoItem.assign(depth, items);
  m_vUndoFlags.assign(depth, 0);
  m_vRedoFlags.assign(depth, 0);
  m_nHistoryDepth = depth;
}

void cStageEditState::AllocHistory(cEdStage& stage) {
  // The stage's own undo depth field receives any lowered depth.
  AllocHistory(stage.m_nUndoDepth, stage.m_nPitch, stage.m_nHeight, &stage.m_nUndoDepth);
}

void cStageEditState::PushSnapshot(int flags, cVector<cVector<cEdBlock>>& blocks,
                                   cVector<cVector<cEdChara>>& charas, cVector<cVector<cEdItem>>& items,
                                   int32_t& count, cVector<int32_t>& flag_vector, const cEdStage& stage) {
  const int n = m_nHistoryDepth;
  // With no history or during a test play, the step is skipped and count stays as it was.
  if (n <= 0 || TestPlayRunning) return;
  // Every slot moves up by one; the oldest slot's storage becomes slot 0,
  // so a step never allocates.
  std::rotate(blocks.begin(), blocks.end() - 1, blocks.end());
  std::rotate(charas.begin(), charas.end() - 1, charas.end());
  std::rotate(items.begin(), items.end() - 1, items.end());
  std::rotate(flag_vector.begin(), flag_vector.end() - 1, flag_vector.end());
  // Example: at depth 3 holding A, B, C (A newest), the rotation gives C, A, B. C's storage then
  // receives the new step, so a full stack loses its oldest step.
  flag_vector[0] = flags;
  const int w = stage.m_nWidth, h = stage.m_nHeight, shift = stage.m_nPitchShift;
  // Only the named layers are copied. The other layers in slot 0 keep whatever cells the storage
  // held before, and the flags mark them as not held.
  if (flags & kLayerBlocks) RestoreLayer(blocks[0], stage.m_vBlockCells, w, h, shift);
  if (flags & kLayerCharas) RestoreLayer(charas[0], stage.m_vCharaCells, w, h, shift);
  if (flags & kLayerItems) RestoreLayer(items[0], stage.m_vItemCells, w, h, shift);
  // The count stops at depth, so on a full stack it stays n while the oldest step is overwritten.
  count = std::min(count + 1, n);
}

void cStageEditState::RecordStep(int flags, const cEdStage& stage) {
  PushSnapshot(flags, m_vUndoBlock, m_vUndoChara, m_vUndoItem, m_nUndoCount, m_vUndoFlags, stage);
  // A new step drops every redo step, but their slots stay allocated for reuse.
  m_nRedoCount = 0;
}

namespace {

template <class Entry>
void InheritInUse(cVector<Entry>& layer) {
  // Only cells with a graphic call Inherit; empty cells are left as they are.
  for (Entry& e : layer)
    if (e.m_GraphicNo != 0) e.Inherit();
}

template <class Slots>
void DropFirst(Slots& slots, int count) {
  // Rotating the first count slots left moves the applied slot 0 behind the remaining steps, so
  // the next step becomes slot 0. Example: count 3 holding A, B, C becomes B, C, A, and the count
  // then drops to 2.
  if (count > 1) std::rotate(slots.begin(), slots.begin() + 1, slots.begin() + count);
}

}  // namespace

int cStageEditState::TakeBack(cEdStage& stage, cVector<cVector<cEdBlock>>& from_blocks,
                              cVector<cVector<cEdChara>>& from_charas, cVector<cVector<cEdItem>>& from_items,
                              int32_t& from_count, cVector<int32_t>& from_flags,
                              cVector<cVector<cEdBlock>>& to_blocks, cVector<cVector<cEdChara>>& to_charas,
                              cVector<cVector<cEdItem>>& to_items, int32_t& to_count,
                              cVector<int32_t>& to_flags) {
  // Nothing to take back: returns 0 with both stacks unchanged.
  if (m_nHistoryDepth <= 0 || from_count <= 0) return 0;
  const int flags = from_flags[0];
  // The current layers named by the step go into the opposite stack before the restore overwrites
  // them, so the move can be reversed. During a test play this push is skipped, but the step below
  // is still applied.
  PushSnapshot(flags, to_blocks, to_charas, to_items, to_count, to_flags, stage);
  const int w = stage.m_nWidth, h = stage.m_nHeight, shift = stage.m_nPitchShift;
  // Inherited fields follow the palettes as they are now.
  cStagePaletteScope scope(stage);
  if (flags & kLayerBlocks) {
    RestoreLayer(stage.m_vBlockCells, from_blocks[0], w, h, shift);
    InheritInUse(stage.m_vBlockCells);
  }
  if (flags & kLayerCharas) {
    RestoreLayer(stage.m_vCharaCells, from_charas[0], w, h, shift);
    InheritInUse(stage.m_vCharaCells);
  }
  if (flags & kLayerItems) {
    RestoreLayer(stage.m_vItemCells, from_items[0], w, h, shift);
    InheritInUse(stage.m_vItemCells);
  }
  DropFirst(from_blocks, from_count);
  DropFirst(from_charas, from_count);
  DropFirst(from_items, from_count);
  DropFirst(from_flags, from_count);
  --from_count;
  return 1;
}

int cStageEditState::Undo(cEdStage& stage) {
  return TakeBack(stage, m_vUndoBlock, m_vUndoChara, m_vUndoItem, m_nUndoCount, m_vUndoFlags, m_vRedoBlock,
                  m_vRedoChara, m_vRedoItem, m_nRedoCount, m_vRedoFlags);
}

int cStageEditState::Redo(cEdStage& stage) {
  return TakeBack(stage, m_vRedoBlock, m_vRedoChara, m_vRedoItem, m_nRedoCount, m_vRedoFlags, m_vUndoBlock,
                  m_vUndoChara, m_vUndoItem, m_nUndoCount, m_vUndoFlags);
}

// ---- Start-up ---------------------------------------------------------------------

void ConnectStageEditHooks() {
  // A null path is stored as an empty path.
  StageEditHooks.m_pSetStage = [](const char* path, int open) {
    StageEditState.m_strStagePath = path ? path : "";
    StageEditState.m_bStageOpen = open;
  };
  StageEditHooks.m_pAllocHistory = [](int depth, int pitch, int height) {
    // Any lowered depth is written into EditStage.m_nUndoDepth.
    StageEditState.AllocHistory(depth, pitch, height, &EditStage.m_nUndoDepth);
  };
}
