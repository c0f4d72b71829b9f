// The world map editor's edit state: palette kind, placing pen, the copy
// buffer of map chips, the event template and clipboard, the rectangle pick
// and a short undo and redo history of chip grid and placed events. One
// global object, WorldEditState.
#pragma once
#include <cstdint>

#include "common/containers.h"
#include "editor/data/world_map.h"

// The copy buffer: 150 rows of 200 chip indexes (the largest map).
enum { kCopyBufRows = 150, kCopyBufCols = 200 };
// Palette kinds of the world map editor.
enum { kWorldKindChip = 0, kWorldKindEvent = 1 };
// Snapshots each history list keeps at most.
enum { kWorldHistoryMax = 3 };

// The window side of the world map editor (menu, toolbar, palettes); the
// window fills them, unset hooks are skipped.
struct cWorldEditUiHooks {
  // Menu checks and toolbar states of the palette kind, and that kind's
  // palette opened (the other closed).
  void (*m_pKindChanged)(int kind) = nullptr;
};
extern cWorldEditUiHooks WorldEditUiHooks;

// Bytes a world snapshot is estimated at: 4 a chip cell, 76 + 16 a page an
// event.
uint64_t WorldSnapshotSize(const cVector<int32_t>& chips, const cVector<cEdWorldEvent>& events);

// One remembered palette kind.
struct cWorldKindMemory {
  int32_t m_nPen = 0, m_bRectMode = 0, m_nSelIndex = 0;
  int32_t m_nAnchorX = -1, m_nAnchorY = -1, m_nRectW = 1, m_nRectH = 1;
};

class cWorldEditState {
 public:
  int32_t m_nKind = kWorldKindChip;
  int32_t m_nPen = 0;  // only pen 0, placing
  int32_t m_bRectMode = 0;
  int32_t m_CopyBuf[kCopyBufRows][kCopyBufCols] = {};
  cEdWorldEvent m_Template;             // what a left click places in event kind
  cEdWorldEvent* m_lpTarget = nullptr;  // placed event under the popup cell
  int32_t m_bClip = 0;
  cEdWorldEvent m_Clip;
  int32_t m_nSelIndex = 0;  // chip or template index; -1 none or a picked rectangle
  int32_t m_nListRow = 0;
  int32_t m_nAnchorX = -1, m_nAnchorY = -1;
  int32_t m_nRectW = 1, m_nRectH = 1;
  int32_t m_bDragging = 0;
  cWorldKindMemory m_KindMemory[2];

  cVector<cVector<int32_t>> m_vUndoChips, m_vRedoChips;
  cVector<cVector<cEdWorldEvent>> m_vUndoEvents, m_vRedoEvents;

  // Pen, rectangle, selection and drag fields back to their start; the
  // event kind starts on template 0 when map has templates; history cleared.
  void Reset(const cEdWorldMap& map);
  // Kind 0 map chips, 1 events: saves the current kind's pen, rectangle
  // flag, selection and footprint, loads kind's, tells the window.
  void SetPaletteKind(int kind);
  void NextPaletteKind() { SetPaletteKind(m_nKind == kWorldKindChip ? kWorldKindEvent : kWorldKindChip); }
  // Mode 0 also ends a rectangle pick.
  void SetPenMode(int mode);

  // Appends copies of chips and events to the named stacks when their
  // estimate is below free memory (the oldest dropped past
  // kWorldHistoryMax); otherwise empties the whole history. 1 when pushed.
  int PushSnapshot(cVector<cVector<int32_t>>& chip_stack, cVector<cVector<cEdWorldEvent>>& event_stack,
                   const cVector<int32_t>& chips, const cVector<cEdWorldEvent>& events);
  // Takes back the last undo (redo) snapshot into chips and events, the
  // current state going onto the other list. 1 when something changed.
  int Undo(cVector<int32_t>& chips, cVector<cEdWorldEvent>& events);
  int Redo(cVector<int32_t>& chips, cVector<cEdWorldEvent>& events);
  void ClearHistory();
  int CanUndo() const { return !m_vUndoChips.empty(); }
  int CanRedo() const { return !m_vRedoChips.empty(); }
};

extern cWorldEditState WorldEditState;
