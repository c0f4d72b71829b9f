// What the world map editor does to the world map: the clamped map cursor,
// chip painting from the copy buffer, the right-button rectangle pick,
// event placing with its three options (edit a placed event, edit before
// placing, automatic world numbers), the popup's map operations and the
// undo and redo steps. The window hands its mouse messages and commands
// on and repaints after; the event dialog comes through a hook.
#pragma once
#include "common/cursor_stack.h"
#include "editor/data/world_map.h"
#include "editor/shell/world_edit_state.h"

class cEditConfig;

// The event dialog on an event: 1 when confirmed (the dialog then takes
// the undo snapshot and writes the event itself). Without a dialog the
// event counts as confirmed unchanged.
struct cWorldMapEditHooks {
  int (*m_pRunEventDlg)(cEdWorldEvent& event) = nullptr;
};
extern cWorldMapEditHooks WorldMapEditHooks;

// Mouse messages of the map view (as the stage editor's map view).
enum { kWorldMouseMove, kWorldLDown, kWorldLUp, kWorldRDown, kWorldRUp };

// The event options of EditConfig that placing reads.
struct cWorldEventOptions {
  int m_bEditPlacedEvent = 0, m_bEditBeforePlacing = 1, m_bAutoWorldNo = 1;
};
cWorldEventOptions WorldEventOptions(const cEditConfig& config);

// Mouse point (x, y) in client dots, clamped into the client area, to the
// cursor: cell = scroll + point / 32, dot position = view cell x 32.
void WorldCursor(cCursor& cursor, int x, int y, int client_w, int client_h, int scroll_x, int scroll_y);

// An undo step of the whole map; the redo steps are dropped.
void TakeSnapshot(cWorldEditState& st, cEdWorldMap& map);

// The placing pen on a left press or a move (left_held: the left button is
// down): snapshot on the press, then the copy buffer (chip kind) or the
// event template (event kind) placed from the cursor on.
void WorldPenPlace(cWorldEditState& st, cEdWorldMap& map, int msg, int left_held, const cCursor& cursor,
                   const cWorldEventOptions& options);
// Rectangle picking in chip kind: right press anchors, right release copies
// the rectangle's cells inside the map into the copy buffer.
void WorldPickRect(cWorldEditState& st, const cEdWorldMap& map, int msg, const cCursor& cursor);
// The whole mouse handling of the map view after the cursor update; a left
// press sets *changed (a right press picks or opens the popup: no edit).
void WorldMapMouse(cWorldEditState& st, cEdWorldMap& map, int msg, int left_held, const cCursor& cursor,
                   const cWorldEventOptions& options, int32_t* changed);

// The popup, on the cell (x, y) where the right click happened.
struct cWorldPopup {
  int m_bEdit = 0, m_bCut = 0, m_bCopy = 0, m_bPaste = 0, m_bDelete = 0, m_bNew = 1;
};
// Finds the target event at (x, y) and gives the enabled items.
cWorldPopup OpenWorldPopup(cWorldEditState& st, cEdWorldMap& map, int x, int y);
// The popup's map operations; each returns 1 when the map may have changed.
int WorldPopupCut(cWorldEditState& st, cEdWorldMap& map);
int WorldPopupCopy(cWorldEditState& st);
int WorldPopupPaste(cWorldEditState& st, cEdWorldMap& map, int x, int y, const cWorldEventOptions& options);
int WorldPopupDelete(cWorldEditState& st, cEdWorldMap& map, int x, int y);
int WorldPopupNew(cWorldEditState& st, cEdWorldMap& map, int x, int y, const cWorldEventOptions& options);
// The clear commands of the edit menu, after the confirmation.
void WorldClearChips(cWorldEditState& st, cEdWorldMap& map);
void WorldClearEvents(cWorldEditState& st, cEdWorldMap& map);
// Undo and redo of the map; 1 when something changed.
int WorldUndo(cWorldEditState& st, cEdWorldMap& map);
int WorldRedo(cWorldEditState& st, cEdWorldMap& map);
