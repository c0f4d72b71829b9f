// The stage edit state: everything the stage editor knows besides the stage
// record itself (stage path and change flags, palette kind and pen, brush,
// drag and range data, palette clipboard, the record-list clipboards of the
// data sheets, the edit mode of an open sheet) and the undo and redo history
// of the three placement layers. One global object, StageEditState.
//
// The history is a fixed number of snapshot slots allocated up front; the
// depth is bounded by the free physical memory, which tests inject through
// FreeMemoryProvider.
#pragma once
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <string>

#include "common/containers.h"
#include "editor/data/command.h"
#include "editor/data/condition.h"
#include "editor/data/flow.h"
#include "editor/data/palette_entry.h"

class cEdStage;
class cBlockDataSheet;
class cCharaDataSheet;
class cItemDataSheet;

// 1 while a test play started by the Editor runs: no undo step is recorded.
extern int32_t TestPlayRunning;

// Free physical memory in bytes. The default asks the system
// (GetFreePhysMem); tests put their own function here.
using FreeMemoryFn = uint64_t (*)();
extern FreeMemoryFn FreeMemoryProvider;
uint64_t FreeMemory();

// Layers named by a history step.
enum { kLayerBlocks = 1, kLayerCharas = 2, kLayerItems = 4, kLayerAll = 7 };
// Pen modes and cursor kinds.
enum { kPenPencil = 0, kPenLine = 1, kPenRect = 2, kPenFill = 3, kPenEdit = 4 };
enum { kCursorRange = 5 };
// Palette kinds (the entry types of palette_entry.h).
enum { kPaletteKinds = 3 };
// Edit modes of a data sheet.
enum { kEditPlaced = 0, kEditStageEntry = 1, kEditCommonEntry = 2, kEditDefaultEntry = 3 };

// The window side of the stage editor: what the state asks of the windows
// when the kind or the pen changes. The stage editor window fills them;
// unset hooks are skipped.
struct cStageEditUiHooks {
  // Kind checks of menu and toolbar, and that kind's palette windows shown.
  void (*m_pKindChanged)(int kind) = nullptr;
  // The pen buttons of both palette windows of the kind.
  void (*m_pPenChanged)(int kind, int mode) = nullptr;
  // Repaint of the palette windows of the current kind (and the group window).
  void (*m_pRedrawPalettes)() = nullptr;
  // Hourglass (1) or arrow (0) cursor around a long pen operation.
  void (*m_pBusyCursor)(int busy) = nullptr;
  // Opens the data sheet of the current kind on the edited placed cell.
  void (*m_pOpenCellSheet)(int kind) = nullptr;
  // Opens the data sheet of kind on a palette entry in edit mode (1 stage,
  // 2 common palette); 1 when a sheet opened.
  int (*m_pOpenEntrySheet)(int kind, int mode, int index) = nullptr;
  // The character group window: shown (1) or hidden (0) with the chara
  // palettes, repainted with the palettes.
  void (*m_pShowGroupWnd)(int show) = nullptr;
  void (*m_pRedrawGroupWnd)() = nullptr;
};
extern cStageEditUiHooks StageEditUiHooks;

// Bytes of one snapshot (one block, chara and item layer) of a stage of
// pitch x height cells: 459 + 1361 + 453 bytes a cell.
uint64_t SnapshotSize(int pitch, int height);
// The largest history depth, at most depth, whose N x 2 snapshots plus one
// working snapshot fit into free_bytes (0 when not even one fits). Used by
// the history, the stage options and the stage settings.
int HistoryDepthThatFits(int depth, uint64_t snapshot_bytes, uint64_t free_bytes);

// One remembered palette kind: the selection and the brush size.
struct cKindMemory {
  int32_t m_nSelIndex = 0, m_nBrushW = 1, m_nBrushH = 1;
};

class cStageEditState {
 public:
  std::string m_strStagePath;  // relative path of the stage file; empty when never saved
  int32_t m_bStageOpen = 0;
  int32_t m_bStageChanged = 0;
  int32_t m_bCommonChanged = 0;
  int32_t m_nPaletteKind = 0;      // kEntryBlock, kEntryChara, kEntryItem
  int32_t m_nPrevPaletteKind = 0;  // the kind to return to after a temporary switch
  int32_t m_nPenMode = 0;          // kPen...
  int32_t m_nCursorKind = 0;       // 0..2 for pens 0..2, 3 for pens 3 and 4, kCursorRange
  int32_t m_nRClickMode = 0;       // palette right click: 0 data sheet, 1 popup menu
  int32_t m_bWorldMapChanged = 0;  // the world map may differ from its file

  // The brush: m_nBrushW x m_nBrushH entries of each kind, row-major.
  cVector<cEdBlock> m_vBrushBlock;
  cVector<cEdChara> m_vBrushChara;
  cVector<cEdItem> m_vBrushItem;
  int32_t m_nBrushW = 1, m_nBrushH = 1;

  // What an open data sheet edits, and the open sheets (not owned).
  cEdBlock* m_lpEditBlock = nullptr;
  cEdChara* m_lpEditChara = nullptr;
  cEdItem* m_lpEditItem = nullptr;
  int32_t m_nEditMode = 0;  // kEdit...
  cBlockDataSheet* m_lpCurBlockSheet = nullptr;
  cCharaDataSheet* m_lpCurCharaSheet = nullptr;
  cItemDataSheet* m_lpCurItemSheet = nullptr;

  // Record-list clipboards of the data sheets; they outlive the sheets.
  cVector<cEdCondition> m_vCondClip;      // appearance conditions
  cVector<cEdFlow> m_vFlowClip;           // flows
  cVector<cEdCondition> m_vFlowCondClip;  // a flow's conditions
  cVector<cEdKeyCondition> m_vKeyCondClip;
  cVector<cEdCommand> m_vCmdClip;      // flow commands
  cVector<cEdCommand> m_vItemCmdClip;  // item commands

  // The item flow-change request of the item command dialog: the command
  // edited, the operation and the flow ID to delete.
  cEdCommand* m_lpItemFlowEdit = nullptr;
  int32_t m_nItemFlowOp = 0, m_nItemFlowDelId = 0;

  // Palette clipboard: one entry per kind and where it came from.
  std::shared_ptr<cEdBlock> m_spClipBlock;
  std::shared_ptr<cEdChara> m_spClipChara;
  std::shared_ptr<cEdItem> m_spClipItem;
  int32_t m_bClipValid = 0, m_nClipIndex = 0, m_bClipStage = 0, m_bClipCut = 0;

  // Selected palette entry: side (0 common, 1 stage) and index (-1 none).
  int32_t m_bSelStage = 0, m_nSelIndex = 0;

  // Drag data of the map view.
  int32_t m_nRangeX = -1, m_nRangeY = -1;  // range anchor
  int32_t m_bDragging = 0;
  int32_t m_nLineX = 0, m_nLineY = 0;
  int32_t m_nRectX = 0, m_nRectY = 0, m_nRectW = 0, m_nRectH = 0;

  cKindMemory m_KindMemory[kPaletteKinds];

  // History: slot i of each vector is one layer snapshot; the flags say
  // which layers a slot holds. Slot 0 is the newest step.
  cVector<cVector<cEdBlock>> m_vUndoBlock, m_vRedoBlock;
  cVector<cVector<cEdChara>> m_vUndoChara, m_vRedoChara;
  cVector<cVector<cEdItem>> m_vUndoItem, m_vRedoItem;
  cVector<int32_t> m_vUndoFlags, m_vRedoFlags;
  int32_t m_nUndoCount = 0, m_nRedoCount = 0;
  int32_t m_nHistoryDepth = 0;  // N: the slots of each stack

  // Reset.
  cStageEditState();

  // Flags, selection (common entry 0), brush 1x1 with one default entry
  // per kind, range anchor, drag flag, edit and sheet pointers, palette
  // clipboard and stage path back to their start. History and per-kind
  // memory stay.
  void Reset();

  // Kind switching: SetPaletteKind remembers kind as the one to return to,
  // SwitchPaletteKindTemp the current kind; NextPaletteKind steps 0-1-2-0.
  void SetPaletteKind(int kind);
  void SwitchPaletteKindTemp(int kind);
  void NextPaletteKind();
  // Saves the current kind's selection and brush size, loads kind's, tells
  // the windows and empties the clipboard. Another value only empties the
  // clipboard.
  void ApplyPaletteKind(int kind);
  void SetPenMode(int mode);
  void SetRClickMode(int mode);
  void ClearClipboard();

  // Sizes the history to depth steps of pitch x height layers, lowered to
  // what free memory holds; a lowered depth is written to *stored_depth
  // (the stage's undo depth) when given.
  void AllocHistory(int depth, int pitch, int height, int32_t* stored_depth = nullptr);
  // The same for stage, its undo depth and geometry.
  void AllocHistory(cEdStage& stage);
  void ClearHistory();
  // One undo step of the layers named by flags (kLayer...) of stage; the
  // redo steps are dropped. Nothing while a test play runs or without
  // history.
  void RecordStep(int flags, const cEdStage& stage);
  // Undo or redo one step on stage's layers; 1 when a step was applied.
  int Undo(cEdStage& stage);
  int Redo(cEdStage& stage);
  int CanUndo() const { return m_nHistoryDepth > 0 && m_nUndoCount > 0; }
  int CanRedo() const { return m_nHistoryDepth > 0 && m_nRedoCount > 0; }

 private:
  void PushSnapshot(int flags, cVector<cVector<cEdBlock>>& blocks, cVector<cVector<cEdChara>>& charas,
                    cVector<cVector<cEdItem>>& items, int32_t& count, cVector<int32_t>& flag_vector,
                    const cEdStage& stage);
  int TakeBack(cEdStage& stage, cVector<cVector<cEdBlock>>& from_blocks,
               cVector<cVector<cEdChara>>& from_charas, cVector<cVector<cEdItem>>& from_items,
               int32_t& from_count, cVector<int32_t>& from_flags, cVector<cVector<cEdBlock>>& to_blocks,
               cVector<cVector<cEdChara>>& to_charas, cVector<cVector<cEdItem>>& to_items, int32_t& to_count,
               cVector<int32_t>& to_flags);
};

// Copies src into the cell dst as a fresh copy. A copied record starts
// without field descriptors and registers them only when it is first
// walked, so copying whole layers costs their data alone, not a descriptor
// list per cell (assignment registers one; on a fresh 512 x 512 layer that
// is a hundred times slower).
template <class Entry>
void CopyCell(Entry& dst, const Entry& src) {
  if (&dst == &src) return;
  Entry copy(src);  // whatever throws, throws before dst is touched
  dst.~Entry();
  new (&dst) Entry(std::move(copy));
}

// An empty cell of the kind, as copied into emptied cells.
template <class Entry>
const Entry& EmptyCell() {
  static const Entry empty;
  return empty;
}

// Copies the in-use cells of width x height (row pitch 1 << shift) from
// source into destination and empties the destination cells whose source
// is empty. Both layers hold the same geometry.
template <class Entry>
void RestoreLayer(cVector<Entry>& destination, const cVector<Entry>& source, int width, int height,
                  int shift) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int i = (y << shift) + x;
      if (i >= destination.Size() || i >= source.Size()) return;
      if (source[i].m_GraphicNo != 0)
        CopyCell(destination[i], source[i]);
      else if (destination[i].m_GraphicNo != 0)
        CopyCell(destination[i], EmptyCell<Entry>());
    }
}

extern cStageEditState StageEditState;

// Fills the project load's hooks (stage path and open flag, history) with
// this state; called once at start-up.
void ConnectStageEditHooks();
