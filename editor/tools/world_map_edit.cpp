/*
 * Carries out the world map editor's edits on a cEdWorldMap and its cWorldEditState. The window
 * turns a mouse point into a cell with WorldCursor and hands each mouse message to WorldMapMouse.
 * WorldMapMouse paints chips or places events through WorldPenPlace and picks a rectangle through
 * WorldPickRect. Popup and menu commands go to the WorldPopup, clear, undo and redo functions. Map
 * changes are preceded by TakeSnapshot, except where an event dialog runs, because the dialog
 * takes its own snapshot when confirmed. The dialog is reached only through WorldMapEditHooks.
 */
#include "editor/tools/world_map_edit.h"

#include <algorithm>
#include <cstdlib>

#include "editor/data/edit_config.h"

// The null default makes RunEventDlg report every event as confirmed.
cWorldMapEditHooks WorldMapEditHooks;

namespace {

// Callers place or keep the event only on a non-zero result.
int RunEventDlg(cEdWorldEvent& event) {
  return WorldMapEditHooks.m_pRunEventDlg ? WorldMapEditHooks.m_pRunEventDlg(event) : 1;
}

// Bounds test in cells; width and height are exclusive upper limits.
bool Inside(const cEdWorldMap& m, int x, int y) {
  return x >= 0 && y >= 0 && x < m.m_nWidth && y < m.m_nHeight;
}

// A copy of event placed at (x, y), with free world numbers when asked (the
// event standing there now does not count as a user of its numbers).
void PlaceCopy(cEdWorldMap& map, const cEdWorldEvent& event, int x, int y,
               const cWorldEventOptions& options) {
  // Works on a copy, so the template or clip it came from keeps its own world numbers.
  cEdWorldEvent work = event;
  if (options.m_bAutoWorldNo) map.AssignWorldNumbers(work, map.FindEvent(x, y));
  map.PutEvent(work, x, y);
}

}  // namespace

// Callers build these options afresh for each mouse message and popup command, so a changed
// setting applies at once.
cWorldEventOptions WorldEventOptions(const cEditConfig& config) {
  cWorldEventOptions o;
  o.m_bEditPlacedEvent = config.m_bEditPlacedEvent;
  o.m_bEditBeforePlacing = config.m_bEditBeforePlacing;
  o.m_bAutoWorldNo = config.m_bAutoWorldNo;
  return o;
}

void WorldCursor(cCursor& cursor, int x, int y, int client_w, int client_h, int scroll_x, int scroll_y) {
  // Clamping to client_w - 1 keeps a point dragged outside on the last visible cell. Example:
  // client 640 x 480, point (700, 45), scroll (3, 2) gives x 639, cell (22, 3) and dot position
  // (608, 32).
  x = std::max(0, std::min(x, client_w - 1));
  y = std::max(0, std::min(y, client_h - 1));
  cursor.m_X = scroll_x + x / 32;
  cursor.m_Y = scroll_y + y / 32;
  cursor.m_Value1 = x / 32 * 32;
  cursor.m_Value2 = y / 32 * 32;
}

// A new edit makes the redo history meaningless, so it is dropped after the current cells and
// events are pushed.
void TakeSnapshot(cWorldEditState& st, cEdWorldMap& map) {
  st.PushSnapshot(st.m_vUndoChips, st.m_vUndoEvents, map.m_Cells, map.m_Events);
  st.m_vRedoChips.clear();
  st.m_vRedoEvents.clear();
}

void WorldPenPlace(cWorldEditState& st, cEdWorldMap& map, int msg, int left_held, const cCursor& cursor,
                   const cWorldEventOptions& options) {
  // Only presses and moves paint; releases and right-button messages are left to the rectangle
  // pick.
  if (msg != kWorldLDown && msg != kWorldMouseMove) return;
  const bool events = st.m_nKind == kWorldKindEvent;
  if (msg == kWorldLDown) {
    // With a dialog to come, the dialog takes the snapshot when confirmed.
    const bool dialog = options.m_bEditBeforePlacing ||
                        (options.m_bEditPlacedEvent && map.HasEventAt(cursor.m_X, cursor.m_Y));
    if (!events || !dialog) TakeSnapshot(st, map);
    // A press counts as held even if the caller's flag says otherwise, so the pressed cell is
    // always painted.
    left_held = 1;
  }
  if (!left_held) return;
  // The pen covers an m_nRectW x m_nRectH block from the cursor, cut at the map's right and bottom
  // edges. For example, a 3 x 2 pen at (19, 14) on a 20 x 15 map touches only (19, 14).
  for (int i = 0; i < st.m_nRectH && cursor.m_Y + i < map.m_nHeight; ++i)
    for (int j = 0; j < st.m_nRectW && cursor.m_X + j < map.m_nWidth; ++j) {
      const int x = cursor.m_X + j, y = cursor.m_Y + i;
      if (!Inside(map, x, y)) continue;
      if (!events) {
        // The copy buffer has fixed dimensions; pen cells beyond it are left alone.
        if (i >= kCopyBufRows || j >= kCopyBufCols) continue;
        const int chip = st.m_CopyBuf[i][j];
        // Chip numbers outside the chip list, negative ones included, are not written.
        if (chip >= 0 && chip < map.m_Chips.Size()) map.SetCell(x, y, chip);
        continue;
      }
      // With a selection index of -1 the event pen places nothing.
      if (st.m_nSelIndex == -1) continue;
      cEdWorldEvent* placed = map.FindEvent(x, y);
      // Priority: edit an existing event in place when that option is on; else open a dialog on a
      // fresh template copy and place it only if confirmed; else place a plain copy.
      if (options.m_bEditPlacedEvent && placed) {
        RunEventDlg(*placed);
      } else if (options.m_bEditBeforePlacing) {
        // A copy, so a cancelled dialog leaves the template untouched.
        cEdWorldEvent work = st.m_Template;
        if (options.m_bAutoWorldNo) map.AssignWorldNumbers(work, placed);
        if (RunEventDlg(work)) map.PutEvent(work, x, y);
      } else {
        PlaceCopy(map, st.m_Template, x, y, options);
      }
    }
}

void WorldPickRect(cWorldEditState& st, const cEdWorldMap& map, int msg, const cCursor& cursor) {
  if (msg == kWorldRDown) {
    st.m_nAnchorX = cursor.m_X;
    st.m_nAnchorY = cursor.m_Y;
    st.m_bRectMode = 1;
    st.m_nSelIndex = -1;
    st.m_bDragging = 1;
  } else if (msg == kWorldRUp && st.m_bDragging) {
    // Example: anchor (5, 8) and release at (2, 10) give left 2, top 8 and a 4 x 3 rectangle.
    const int left = std::min(st.m_nAnchorX, cursor.m_X), top = std::min(st.m_nAnchorY, cursor.m_Y);
    st.m_nRectW = std::abs(cursor.m_X - st.m_nAnchorX) + 1;
    st.m_nRectH = std::abs(cursor.m_Y - st.m_nAnchorY) + 1;
    // The copy stops at the buffer's size and at the map's edges.
    for (int i = 0; i < st.m_nRectH && i < kCopyBufRows && top + i < map.m_nHeight; ++i)
      for (int j = 0; j < st.m_nRectW && j < kCopyBufCols && left + j < map.m_nWidth; ++j)
        st.m_CopyBuf[i][j] = map.GetCell(left + j, top + i);
    st.SetPenMode(st.m_nPen);
    st.m_bDragging = 0;
  }
}

void WorldMapMouse(cWorldEditState& st, cEdWorldMap& map, int msg, int left_held, const cCursor& cursor,
                   const cWorldEventOptions& options, int32_t* changed) {
  // A left press paints or places; a right press only picks a rectangle or
  // opens the popup, whose commands mark their own edits.
  if (msg == kWorldLDown && changed) *changed = 1;
  WorldPenPlace(st, map, msg, left_held, cursor, options);
  // Rectangle picking happens only in chip kind. In event kind, the window opens the popup on the
  // right release.
  if (st.m_nKind == kWorldKindChip) WorldPickRect(st, map, msg, cursor);
}

// ---- Popup -----------------------------------------------------------------------------

cWorldPopup OpenWorldPopup(cWorldEditState& st, cEdWorldMap& map, int x, int y) {
  st.m_lpTarget = map.FindEvent(x, y);
  cWorldPopup p;
  // Edit, cut, copy and delete need an event under the cell, paste needs a clip, and New is always
  // offered.
  p.m_bEdit = p.m_bCut = p.m_bCopy = p.m_bDelete = st.m_lpTarget ? 1 : 0;
  p.m_bPaste = st.m_bClip ? 1 : 0;
  p.m_bNew = 1;
  return p;
}

int WorldPopupCut(cWorldEditState& st, cEdWorldMap& map) {
  st.m_bClip = 1;
  if (!st.m_lpTarget) return 0;
  TakeSnapshot(st, map);
  // The clip is taken before RemoveEvent, while m_lpTarget still refers to the event.
  st.m_Clip = *st.m_lpTarget;
  map.RemoveEvent(st.m_lpTarget);
  st.m_lpTarget = nullptr;
  return 1;
}

int WorldPopupCopy(cWorldEditState& st) {
  st.m_bClip = 1;
  if (st.m_lpTarget) st.m_Clip = *st.m_lpTarget;
  // Copy never changes the map, so it takes no snapshot and returns 0.
  return 0;
}

int WorldPopupPaste(cWorldEditState& st, cEdWorldMap& map, int x, int y, const cWorldEventOptions& options) {
  if (!st.m_bClip) return 0;
  TakeSnapshot(st, map);
  PlaceCopy(map, st.m_Clip, x, y, options);
  st.m_lpTarget = nullptr;
  return 1;
}

int WorldPopupDelete(cWorldEditState& st, cEdWorldMap& map, int x, int y) {
  if (!st.m_lpTarget) return 0;
  TakeSnapshot(st, map);
  // Deletion goes by the cell (x, y), not through the target pointer.
  map.RemoveEventsAt(x, y);
  st.m_lpTarget = nullptr;
  return 1;
}

int WorldPopupNew(cWorldEditState& st, cEdWorldMap& map, int x, int y, const cWorldEventOptions& options) {
  cEdWorldEvent work;
  // The blank event carries the cell's coordinates into the dialog.
  work.m_nX = x;
  work.m_nY = y;
  if (options.m_bAutoWorldNo) map.AssignWorldNumbers(work, map.FindEvent(x, y));
  const int placed = RunEventDlg(work);
  // Cancel leaves the map untouched; the dialog's result is passed on as the changed flag.
  if (placed) map.PutEvent(work, x, y);
  st.m_lpTarget = nullptr;
  return placed;
}

void WorldClearChips(cWorldEditState& st, cEdWorldMap& map) {
  TakeSnapshot(st, map);
  map.ClearCells();
}

void WorldClearEvents(cWorldEditState& st, cEdWorldMap& map) {
  TakeSnapshot(st, map);
  map.m_Events.clear();
  st.m_lpTarget = nullptr;
}

int WorldUndo(cWorldEditState& st, cEdWorldMap& map) {
  // The target is dropped first, because undo replaces the event list it was found in.
  st.m_lpTarget = nullptr;
  return st.Undo(map.m_Cells, map.m_Events);
}

int WorldRedo(cWorldEditState& st, cEdWorldMap& map) {
  st.m_lpTarget = nullptr;
  return st.Redo(map.m_Cells, map.m_Events);
}
