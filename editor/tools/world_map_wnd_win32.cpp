/*
 * Hosts the world map editor window. OpenWorldMap hides and disables the other editor windows,
 * then creates the single global cWorldMapWnd. The window installs hooks so the edit code can open
 * the event dialog and palette-kind changes swap palettes. Mouse messages update the cursor and
 * call the edit functions. A right release in event kind posts a private message that opens the
 * popup, whose commands act on the remembered cell. Edits set the stage edit state's world-map
 * changed flag, which ConfirmSave checks on close. Most handled messages end by repainting the
 * canvas in layers.
 */
#include "editor/tools/world_map_wnd_win32.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdio>
#include <new>

#include "common/hook_win32.h"
#include "common/msg_box.h"
#include "common/out_of_memory.h"
#include "common/palette.h"
#include "common/platform.h"
#include "common/point.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/data/editor_globals_win32.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/main_frame_win32.h"
#include "editor/shell/resource.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/stage_edit_wnd_win32.h"
#include "editor/shell/world_edit_state.h"
#include "editor/tools/world_event_dlg_win32.h"
#include "editor/tools/world_map_edit.h"
#include "editor/tools/world_map_setting_dlg_win32.h"
#include "editor/tools/world_map_view.h"
#include "editor/tools/world_palettes_win32.h"

// The one open world map window, which the hooks forward to.
cWorldMapWnd* WorldMapWnd = nullptr;

namespace {
const DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
// Window size limits in client dots, also used for the canvas surface.
const int kMaxW = 640, kMaxH = 480, kMinW = 192, kMinH = 160;
const int kCell = 32;
const COLORREF kCursorColour = RGB(128, 0, 255);
const COLORREF kRectColour = RGB(255, 0, 128);
const COLORREF kEventFrame = RGB(255, 255, 0);
// Posted by a right release in event kind: open the popup.
const UINT kOpenPopup = WM_APP + 1;
enum { kSlotBack = kPictureSlotWorldBack, kSlotChips = 23, kSlotEvents = 24 };

// Palette entries are stored blue, green, red; out-of-range indices fall back to entry 0.
COLORREF PaletteColour(int index) {
  if (index < 0 || index > 255) index = 0;
  const uint8_t* e = ProjectPalette.m_Entries[index];
  return RGB(e[2], e[1], e[0]);
}

// The changed flag lives in the stage edit state rather than in the window, where the Editor's own
// close check can reach it.
int& Changed() { return StageEditState.m_bWorldMapChanged; }

// With no window open the dialog counts as cancelled (0). This differs from the edit code's
// default of 1 when no hook is set at all.
int RunEventDlgHook(cEdWorldEvent& event) { return WorldMapWnd ? WorldMapWnd->RunEventDlg(event) : 0; }

// Called on a palette kind change. It syncs the menu check and toolbar buttons, then opens the
// matching palette, which closes the other.
void KindChangedHook(int kind) {
  cWorldMapWnd* w = WorldMapWnd;
  if (!w || !w->m_hWnd) return;
  w->UpdateKindMenu();
  w->UpdateKindButtons();
  if (kind == kWorldKindChip)
    w->OpenChipPalette();
  else
    w->OpenEventPalette();
}
}  // namespace

void OpenWorldMap(cWnd* stage_wnd) {
  // The Editor closed while the map is open asks about it too.
  StageFileUi.m_pConfirmWorldMap = [] {
    // With no map window open, closing is allowed (1).
    return WorldMapWnd && WorldMapWnd->m_hWnd ? WorldMapWnd->ConfirmSave() : 1;
  };
  // The edit state is reset against the current map before the window is built.
  WorldEditState.Reset(WorldMapData);
  // Any earlier window is deleted first, so only one exists.
  SafeDelete(WorldMapWnd);
  WorldMapWnd = new (std::nothrow) cWorldMapWnd(stage_wnd, &WndList);
  if (!WorldMapWnd) {
    OutOfMemory();
    return;
  }
  // The other editor windows stay hidden and disabled while the map editor runs; CurEditor 1 marks
  // it as the active editor.
  WndList.ShowAll(FALSE);
  WndList.EnableAll(FALSE);
  WorldMapWnd->Create(0, 1);
  if (WorldMapWnd->m_hWnd) SetFocus(WorldMapWnd->m_hWnd);
  CurEditor = 1;
}

// ---- Set-up ---------------------------------------------------------------------

cWorldMapWnd::cWorldMapWnd(cWnd* parent, cWndList* list) : cDlg(IDD_WORLD_MAP, parent, kWndDialog, list) {
  const cEdWindowPos& pos = EditConfig.m_WorldMapPos;
  int w = kMaxW, h = kMaxH;
  // A stored size is used only when marked valid and positive, and is clamped to 192..640 by
  // 160..480. For example, a stored 800 x 100 becomes 640 x 160. Otherwise the window opens at 640
  // x 480 at the parent's top-left corner.
  if (pos.m_bValid && pos.m_nW > 0 && pos.m_nH > 0) {
    w = pos.m_nW;
    h = pos.m_nH;
    Clamp(&w, kMinW, kMaxW);
    Clamp(&h, kMinH, kMaxH);
    m_InitPos = {pos.m_nX, pos.m_nY};
  } else if (parent && parent->m_hWnd) {
    RECT r;
    if (GetWindowRect(parent->m_hWnd, &r)) m_InitPos = {r.left, r.top};
  }
  SetSizeInfo(w, h, kMinW, kMinH, kMaxW, kMaxH, kStyle, 1, 1, 1, 0, 3);
  m_Canvas.m_Param.Set(IDC_CANVAS, kMaxW, kMaxH);
  // The mouse and paint code dereference CursorStack.Top(), so a cursor must exist.
  if (!CursorStack.Top()) CursorStack.Reset();
  // A freshly opened window starts with the map unchanged.
  Changed() = 0;
  // Both hooks point at this window until WM_DESTROY clears them.
  WorldMapEditHooks.m_pRunEventDlg = RunEventDlgHook;
  WorldEditUiHooks.m_pKindChanged = KindChangedHook;
}

cWorldMapWnd::~cWorldMapWnd() {
  SafeDelete(m_lpChipPalette);
  SafeDelete(m_lpEventPalette);
  if (m_hPopupMenu) DestroyMenu(m_hPopupMenu);
  // The global is cleared only if it still refers to this window.
  if (WorldMapWnd == this) WorldMapWnd = nullptr;
}

void cWorldMapWnd::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  CreateBars();
  RegisterCtrlGroup(m_Canvas);
  SetClientSize(m_InitClient.cx, m_InitClient.cy);
  // Placed at its final size (with menu and bars), inside the work area.
  if (m_InitPos.x != kNoStoredPos) MoveInsideWorkArea(m_hWnd, m_InitPos.x, m_InitPos.y);
  UpdateKindMenu();
  UpdateKindButtons();
  UpdateUndoButtons();
  UpdateUndoMenu();
  // OnSize fits the scroll state to the map before the first paint.
  OnSize();
  AddAccelerators(m_hWnd, IDR_ACCEL_STAGE);
  HMENU popup = LoadMenuA(m_hInst, MAKEINTRESOURCEA(IDR_POPUP_WORLD_MAP));
  m_hPopupMenu = popup;
  // Set before a palette opens, since OnPaint and OnTick do nothing until it is set.
  m_bInitDone = 1;
  // Opens the palette for the kind the reset edit state holds.
  if (WorldEditState.m_nKind == kWorldKindEvent)
    OpenEventPalette();
  else
    OpenChipPalette();
  SetActiveWindow(m_hWnd);
}

void cWorldMapWnd::CreateBars() {
  if (!CreateEditorBars(IDC_STATUS_BAR, IDR_MENU_WORLD_MAP, IDC_TOOLBAR)) return;
  auto button = MakeToolbarButton;
  const cToolbarButton sep = button(0, 0, TBSTYLE_SEP, nullptr);
  cToolbarButton std_buttons[] = {button(STD_FILESAVE, ID_WM_SAVE, TBSTYLE_BUTTON, "上書き保存"), sep,
                                  button(STD_UNDO, ID_UNDO, TBSTYLE_BUTTON, "元に戻す"),
                                  button(STD_REDOW, ID_REDO, TBSTYLE_BUTTON, "やり直し"), sep};
  // Five entries: save, separator, undo, redo, separator.
  AddStdToolbarButtons(std_buttons, 5);
  cToolbarButton kinds[] = {button(0, ID_WM_KIND_CHIP_TOOL, TBSTYLE_CHECKGROUP, "マップチップパレット"),
                            button(1, ID_WM_KIND_EVENT_TOOL, TBSTYLE_CHECKGROUP, "イベントパレット")};
  // The two kind buttons take images 0 and 1 from the bitmap and form a check group.
  AddToolbarBitmap(kinds, 2, "e_bmp\\ToolBar_WorldPalette.bmp");
}

// ---- States ---------------------------------------------------------------------------

void cWorldMapWnd::UpdateKindMenu() {
  CheckMenu(ID_WM_KIND_CHIP, WorldEditState.m_nKind == kWorldKindChip);
  CheckMenu(ID_WM_KIND_EVENT, WorldEditState.m_nKind == kWorldKindEvent);
}

void cWorldMapWnd::UpdateKindButtons() {
  if (!m_hToolbar) return;
  const int kind = WorldEditState.m_nKind;
  const int ids[2] = {ID_WM_KIND_CHIP_TOOL, ID_WM_KIND_EVENT_TOOL};
  // Both kind buttons stay enabled. Only the button whose position in ids equals the current kind
  // value is checked.
  for (int k = 0; k < 2; ++k) {
    SendMessageA(m_hToolbar, TB_ENABLEBUTTON, ids[k], MAKELONG(TRUE, 0));
    SendMessageA(m_hToolbar, TB_CHECKBUTTON, ids[k], MAKELONG(k == kind ? TRUE : FALSE, 0));
  }
}

void cWorldMapWnd::UpdateUndoButtons() {
  if (!m_hToolbar) return;
  SendMessageA(m_hToolbar, TB_ENABLEBUTTON, ID_UNDO, MAKELONG(WorldEditState.CanUndo() ? TRUE : FALSE, 0));
  SendMessageA(m_hToolbar, TB_ENABLEBUTTON, ID_REDO, MAKELONG(WorldEditState.CanRedo() ? TRUE : FALSE, 0));
}

void cWorldMapWnd::UpdateUndoMenu() {
  if (!m_hMenu) return;
  EnableMenuItem(m_hMenu, ID_UNDO, MF_BYCOMMAND | (WorldEditState.CanUndo() ? MF_ENABLED : MF_GRAYED));
  EnableMenuItem(m_hMenu, ID_REDO, MF_BYCOMMAND | (WorldEditState.CanRedo() ? MF_ENABLED : MF_GRAYED));
}

void cWorldMapWnd::RefreshPalette() {
  // The chip palette is repainted; the event palette rebuilds its list with Refill.
  if (m_lpChipPalette && m_lpChipPalette->m_hWnd) m_lpChipPalette->OnPaint();
  if (m_lpEventPalette && m_lpEventPalette->m_hWnd) m_lpEventPalette->Refill();
}

void cWorldMapWnd::TakeSnapshot() {
  ::TakeSnapshot(WorldEditState, WorldMapData);
  UpdateUndoButtons();
  UpdateUndoMenu();
}

int cWorldMapWnd::Save() { return SaveWorldMapFile(WorldMapData, PathWorldMap.c_str()); }

int cWorldMapWnd::ConfirmSave() {
  // Works on a local copy of the flag and writes it back afterwards, because WorldConfirmClose
  // takes an int32_t pointer.
  int32_t changed = Changed();
  const int close = WorldConfirmClose(
      &changed,
      [&] {
        const int a = MsgBoxOwner(m_hWnd, "ワールドマップが変更された可能性があります。\n保存しますか？",
                                  "保存確認", SYS_MB_YESNOCANCEL);
        // Any answer other than Yes or No counts as Cancel and keeps the window.
        return a == SYS_IDYES ? kWorldCloseYes : a == SYS_IDNO ? kWorldCloseNo : kWorldCloseCancel;
      },
      [&] { return Save(); });
  Changed() = changed;
  return close;
}

// SW_SHOWNA shows a window without activating it.
void cWorldMapWnd::ShowAll(BOOL show) {
  for (cDlg* d :
       {static_cast<cDlg*>(this), static_cast<cDlg*>(m_lpChipPalette), static_cast<cDlg*>(m_lpEventPalette)})
    if (d && d->m_hWnd) ShowWindow(d->m_hWnd, show ? SW_SHOWNA : SW_HIDE);
}

void cWorldMapWnd::EnableAll(BOOL enable) {
  for (cDlg* d :
       {static_cast<cDlg*>(this), static_cast<cDlg*>(m_lpChipPalette), static_cast<cDlg*>(m_lpEventPalette)})
    if (d && d->m_hWnd) EnableWindow(d->m_hWnd, enable);
}

// Each run builds a fresh dialog on the caller's event through the request pointer. The DoModal
// result becomes the hook's confirmed flag.
int cWorldMapWnd::RunEventDlg(cEdWorldEvent& event) {
  cEventEditRequest request;
  request.m_lpEvent = &event;
  SafeDelete(m_lpEventDlg);
  m_lpEventDlg =
      new (std::nothrow) cEventDlg(IDD_WORLD_EVENT, this, kWndDialog, request, m_lpWndList, nullptr, 0);
  if (!m_lpEventDlg) {
    OutOfMemory();
    return 0;
  }
  const int result = static_cast<int>(m_lpEventDlg->DoModal(kDlgDisableOthers));
  SafeDelete(m_lpEventDlg);
  // Activation returns to the map window after the modal dialog closes.
  if (m_hWnd) SetActiveWindow(m_hWnd);
  return result;
}

// ---- Palettes -------------------------------------------------------------------------

void cWorldMapWnd::OpenChipPalette() {
  // The palettes exclude each other: opening one deletes the other. A chip palette that is already
  // open is kept as it is.
  SafeDelete(m_lpEventPalette);
  if (m_lpChipPalette && m_lpChipPalette->m_hWnd) return;
  SafeDelete(m_lpChipPalette);
  m_lpChipPalette = new (std::nothrow) cMapChipPaletteWnd(this, m_lpWndList);
  if (!m_lpChipPalette) {
    OutOfMemory();
    return;
  }
  m_lpChipPalette->Create(0, 1);
  if (m_hWnd) SetActiveWindow(m_hWnd);
}

void cWorldMapWnd::OpenEventPalette() {
  SafeDelete(m_lpChipPalette);
  if (m_lpEventPalette && m_lpEventPalette->m_hWnd) return;
  SafeDelete(m_lpEventPalette);
  m_lpEventPalette = new (std::nothrow) cEventPaletteWnd(this, m_lpWndList);
  if (!m_lpEventPalette) {
    OutOfMemory();
    return;
  }
  m_lpEventPalette->Create(0, 1);
  if (m_hWnd) SetActiveWindow(m_hWnd);
}

// ---- Commands -------------------------------------------------------------------------

void cWorldMapWnd::ClearAsked(const char* question, int events) {
  // Only Yes clears; the clear functions take the undo snapshot themselves.
  if (MsgBoxOwner(m_hWnd, question, "データクリアの確認", SYS_MB_YESNO) != SYS_IDYES) return;
  if (events)
    WorldClearEvents(WorldEditState, WorldMapData);
  else
    WorldClearChips(WorldEditState, WorldMapData);
  UpdateUndoButtons();
  UpdateUndoMenu();
  Changed() = 1;
}

void cWorldMapWnd::Settings() {
  // All editor windows are hidden and disabled while the settings dialog runs, and restored after
  // either answer.
  ShowAll(FALSE);
  EnableAll(FALSE);
  SafeDelete(m_lpSettingDlg);
  m_lpSettingDlg = new (std::nothrow) cWorldMapSettingDlg(this, m_lpWndList);
  if (!m_lpSettingDlg) {
    OutOfMemory();
    return;
  }
  // On OK the map is normalised and the view refitted. The undo history is cleared, so undo cannot
  // step back across the new size.
  if (m_lpSettingDlg->DoModal(0)) {
    WorldMapData.Normalize();
    SendMessageA(m_hWnd, WM_SIZE, 0, 0);
    RefreshPalette();
    WorldEditState.ClearHistory();
    UpdateUndoButtons();
    UpdateUndoMenu();
    Changed() = 1;
  }
  SafeDelete(m_lpSettingDlg);
  ShowAll(TRUE);
  EnableAll(TRUE);
  SetActiveWindow(m_hWnd);
}

void cWorldMapWnd::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  if (!AcceptCommand(wparam)) return;
  cWorldEditState& st = WorldEditState;
  switch (LOWORD(wparam)) {
    case ID_WM_SAVE:
    case ID_STAGE_SAVE_KEY:
      // A failed write keeps the changed flag: the work is not on disk.
      if (Save()) Changed() = 0;
      break;
    case ID_WM_EXIT:
      // Posted, so closing takes the WM_CLOSE path with its save question.
      PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
      break;
    case ID_UNDO:
    case ID_UNDO_KEY:
      // Without a step to take back nothing changes.
      if (WorldUndo(st, WorldMapData)) Changed() = 1;
      UpdateUndoButtons();
      UpdateUndoMenu();
      break;
    case ID_REDO:
    case ID_REDO_KEY:
      if (WorldRedo(st, WorldMapData)) Changed() = 1;
      UpdateUndoButtons();
      UpdateUndoMenu();
      break;
    case ID_WM_KIND_CHIP:
    case ID_WM_KIND_CHIP_TOOL:
      // Focus goes back to the map window so its keys, space among them, reach it.
      st.SetPaletteKind(kWorldKindChip);
      SetFocus(m_hWnd);
      break;
    case ID_WM_KIND_EVENT:
    case ID_WM_KIND_EVENT_TOOL:
      st.SetPaletteKind(kWorldKindEvent);
      SetFocus(m_hWnd);
      break;
    case ID_WM_CLEAR_CHIPS:
      ClearAsked("全てのマップチップをクリアしますか？", 0);
      break;
    case ID_WM_CLEAR_EVENTS:
      ClearAsked("全てのイベントをクリアしますか？", 1);
      break;
    case ID_WM_SETTINGS:
      Settings();
      break;
    case ID_WM_EVENT_EDIT:
    case ID_WM_CUT:
    case ID_WM_COPY:
    case ID_WM_PASTE:
    case ID_WM_DELETE:
    case ID_WM_NEW:
      // The popup's items arrive as commands and act on the cell remembered when the popup opened.
      PopupCommand(LOWORD(wparam));
      break;
  }
  // Any command may have changed the map or clip, so the palette is refreshed.
  RefreshPalette();
}

// ---- Popup ----------------------------------------------------------------------------

void cWorldMapWnd::OpenPopup() {
  UpdateMouse(1, 0);
  // The popup exists only in event kind and only if its menu loaded.
  if (!m_hPopupMenu || WorldEditState.m_nKind != kWorldKindEvent) return;
  const cCursor& cur = *CursorStack.Top();
  // The popup acts on this cell while the live cursor follows the mouse.
  m_nPopupX = cur.m_X;
  m_nPopupY = cur.m_Y;
  const cWorldPopup p = OpenWorldPopup(WorldEditState, WorldMapData, m_nPopupX, m_nPopupY);
  HMENU menu = GetSubMenu(m_hPopupMenu, 0);
  const struct {
    int id, on;
  } items[] = {{ID_WM_EVENT_EDIT, p.m_bEdit}, {ID_WM_CUT, p.m_bCut},       {ID_WM_COPY, p.m_bCopy},
               {ID_WM_PASTE, p.m_bPaste},     {ID_WM_DELETE, p.m_bDelete}, {ID_WM_NEW, p.m_bNew}};
  for (const auto& i : items) EnableMenuItem(menu, i.id, MF_BYCOMMAND | (i.on ? MF_ENABLED : MF_GRAYED));
  // While the menu tracks, OnMessage swallows hooked key presses through this flag.
  m_bInPopup = 1;
  TrackPopupMenu(menu);
  m_bInPopup = 0;
}

void cWorldMapWnd::PopupCommand(int id) {
  cWorldEditState& st = WorldEditState;
  cEdWorldMap& map = WorldMapData;
  const cWorldEventOptions options = WorldEventOptions(EditConfig);
  const int x = m_nPopupX, y = m_nPopupY;
  // The target is looked up again: the list may have changed since the
  // popup opened.
  st.m_lpTarget = map.FindEvent(x, y);
  switch (id) {
    case ID_WM_EVENT_EDIT:
      if (st.m_lpTarget) RunEventDlg(*st.m_lpTarget);
      break;
    case ID_WM_CUT:
      if (WorldPopupCut(st, map)) Changed() = 1;
      // A cut also replaces the event palette's clip list with this one event, so the palette
      // pastes the same event.
      if (m_lpEventPalette) m_lpEventPalette->List().m_vClip.assign(1, st.m_Clip);
      break;
    case ID_WM_COPY:
      WorldPopupCopy(st);
      if (st.m_bClip && m_lpEventPalette) m_lpEventPalette->List().m_vClip.assign(1, st.m_Clip);
      break;
    case ID_WM_PASTE:
      if (WorldPopupPaste(st, map, x, y, options)) Changed() = 1;
      break;
    case ID_WM_DELETE:
      if (WorldPopupDelete(st, map, x, y)) Changed() = 1;
      break;
    case ID_WM_NEW:
      if (WorldPopupNew(st, map, x, y, options)) Changed() = 1;
      break;
  }
  // Cleared after each command, so no stale target survives into the next.
  st.m_lpTarget = nullptr;
  UpdateUndoButtons();
  UpdateUndoMenu();
}

// ---- Messages and mouse ---------------------------------------------------------------

void cWorldMapWnd::OnSize() {
  FitMapView(WorldMapData.m_nWidth, WorldMapData.m_nHeight, kCell, &m_nScrollX, &m_nScrollY);
}

void cWorldMapWnd::ReadScroll() { ReadScrollPos(&m_nScrollX, &m_nScrollY); }

void cWorldMapWnd::OnMouse(UINT message, WPARAM wparam, LPARAM lparam) {
  cWorldEditState& st = WorldEditState;
  cCursor& cur = *CursorStack.Top();
  // Coordinates are made relative to the content area before conversion to a cell.
  WorldCursor(cur, GET_X_LPARAM(lparam) - m_ContentOrigin.x, GET_Y_LPARAM(lparam) - m_ContentOrigin.y,
              m_ContentSize.cx, m_ContentSize.cy, m_nScrollX, m_nScrollY);
  // Any message not listed below, WM_MOUSEMOVE in practice, counts as a move.
  int msg = kWorldMouseMove;
  switch (message) {
    case WM_LBUTTONDOWN:
      msg = kWorldLDown;
      break;
    case WM_LBUTTONUP:
      msg = kWorldLUp;
      break;
    case WM_RBUTTONDOWN:
      msg = kWorldRDown;
      break;
    case WM_RBUTTONUP:
      msg = kWorldRUp;
      break;
  }
  // For moves, the held left button comes from the message's key flags; a press sets it in
  // WorldPenPlace anyway.
  const int left_held = (wparam & MK_LBUTTON) ? 1 : 0;
  WorldMapMouse(st, WorldMapData, msg, left_held, cur, WorldEventOptions(EditConfig), &Changed());
  if (msg == kWorldLDown || msg == kWorldRDown) {
    SetFocus(m_hWnd);
    // A right drag goes on beyond the view.
    if (msg == kWorldRDown) SetCapture(m_hWnd);
  }
  if (msg == kWorldRUp) {
    ReleaseCapture();
    // The popup opens once this message is done (the idle loop ticks only
    // after the next message, which a still mouse never sends).
    if (st.m_nKind == kWorldKindEvent) PostMessageA(m_hWnd, kOpenPopup, 0, 0);
  }
  // A press may have taken a snapshot, so the undo controls are refreshed.
  UpdateUndoButtons();
  UpdateUndoMenu();
  RefreshPalette();
}

// Runs from the idle loop. While a drag is in progress outside the content area, it auto-scrolls
// with the right button held, keeps the cursor on the edge cell and ends the pick.
void cWorldMapWnd::OnTick() {
  if (!m_bInitDone || !m_hWnd) return;
  cWorldEditState& st = WorldEditState;
  UpdateMouse(1, 0);
  POINT p;
  if (!GetCursorPos(&p) || !ScreenToClient(m_hWnd, &p)) return;
  const int x = p.x - m_ContentOrigin.x, y = p.y - m_ContentOrigin.y;
  const cPoint at = {x, y};
  // Nothing to do inside the view or without a drag.
  if (at.IsInside(0, m_ContentSize.cx, 0, m_ContentSize.cy) || !st.m_bDragging) return;
  cCursor& cur = *CursorStack.Top();
  // The right button is read asynchronously to tell a continuing drag from one released outside
  // the view.
  const int right_held = (GetAsyncKeyState(VK_RBUTTON) & 0x8000) ? 1 : 0;
  if (right_held) {
    AutoScroll(&m_nScrollX, &m_nScrollY);
    ReadScroll();
  }
  WorldCursor(cur, x, y, m_ContentSize.cx, m_ContentSize.cy, m_nScrollX, m_nScrollY);
  // Both tests need rectangle mode; a chip-kind pick is the only caller that sets it here.
  if (st.m_bRectMode && m_Mouse.m_RPush) {
    // A fresh press outside the view cancels the pick.
    st.m_bDragging = 0;
    ReleaseCapture();
  } else if (st.m_bRectMode && !right_held) {
    WorldPickRect(st, WorldMapData, kWorldRUp, cur);
    ReleaseCapture();
  }
  OnPaint();
}

LRESULT cWorldMapWnd::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The arrow keys that choose a popup item must not scroll the map too.
  if (message == WM_HOOK_KEYDOWN && m_bInPopup) return TRUE;
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  if (hwnd != m_hWnd && message != WM_DESTROY) return r;
  switch (message) {
    case WM_DESTROY: {
      RECT rc, client;
      // Position and canvas client size are saved, so the next open restores them in the
      // constructor.
      if (::GetWindowRect(hwnd, &rc) && m_Canvas.m_Ctrl.m_hWnd &&
          ::GetClientRect(m_Canvas.m_Ctrl.m_hWnd, &client))
        EditConfig.m_WorldMapPos.Set(rc.left, rc.top, client.right, client.bottom);
      SafeDelete(m_lpChipPalette);
      SafeDelete(m_lpEventPalette);
      SaveEditConfig(EditConfig, PathEditConfig.c_str());
      WorldEditState.ClearHistory();
      // The hooks are cleared so neither the edit code nor a kind change reaches this window once
      // it is gone.
      WorldMapEditHooks.m_pRunEventDlg = nullptr;
      WorldEditUiHooks.m_pKindChanged = nullptr;
      // Control goes back to the stage editor, and CurEditor 0 marks it active again.
      if (CurStageEditWnd) CurStageEditWnd->OnWorldMapClosed();
      CurEditor = 0;
      return TRUE;
    }
    case WM_SIZE:
      OnSize();
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      ReadScroll();
      break;
    case WM_CLOSE:
      // One question at a time with the Editor's own close questions.
      if (AskOneAtATime([this] { return ConfirmSave(); })) End(0);
      return TRUE;
    case WM_KEYDOWN:
      // Space switches between the chip and event palettes.
      if (wparam == VK_SPACE) {
        WorldEditState.NextPaletteKind();
        SetFocus(m_hWnd);
      }
      break;
    case WM_SYSCOMMAND:
      // Minimising is refused: the command is reported as handled with result 0. Other system
      // commands return 0 for default handling.
      if ((wparam & 0xfff0) == SC_MINIMIZE) {
        SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 0);
        return 1;
      }
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      OnMouse(message, wparam, lparam);
      break;
    case WM_DRAWITEM:
      // Only the canvas's owner-draw goes on to the repaint below; other items keep the default
      // result.
      if (wparam != IDC_CANVAS) return r;
      break;
    case WM_COMMAND:
      // Undo, redo, the clearing commands and the popup's change the map:
      // the view shows it at once, as the stage editor's does.
      break;
    case kOpenPopup:
      OpenPopup();
      break;
    default:
      return r;
  }
  // Focus moves off the canvas control to the window, whose own key handling covers space.
  if (m_Canvas.m_Ctrl.m_hWnd && GetFocus() == m_Canvas.m_Ctrl.m_hWnd) SetFocus(m_hWnd);
  OnPaint();
  return TRUE;
}

// ---- Painting -------------------------------------------------------------------------

void cWorldMapWnd::DrawCursor(cDib& dib) {
  const cWorldEditState& st = WorldEditState;
  const cCursor& cur = *CursorStack.Top();
  // The rectangle colour marks a pick in progress; the cursor colour is for the normal pen.
  dib.SetPen(PS_SOLID, 2, st.m_bRectMode ? kRectColour : kCursorColour);
  if (!st.m_bRectMode) {
    // The pen frame covers the pen's whole block. Example: a 2 x 3 pen at cell (5, 4) with scroll
    // (1, 1) frames dot (128, 96), 64 x 96 dots.
    dib.FrameRect((cur.m_X - m_nScrollX) * kCell, (cur.m_Y - m_nScrollY) * kCell, st.m_nRectW * kCell,
                  st.m_nRectH * kCell);
  } else if (st.m_bDragging) {
    // The drag frame runs from the anchor to the cursor in either direction. Example: anchor (5,
    // 8), cursor (2, 10) gives cells 2..5 by 8..10.
    const int x0 = std::min(int(st.m_nAnchorX), cur.m_X), y0 = std::min(int(st.m_nAnchorY), cur.m_Y);
    const int w = std::abs(cur.m_X - st.m_nAnchorX) + 1, h = std::abs(cur.m_Y - st.m_nAnchorY) + 1;
    dib.FrameRect((x0 - m_nScrollX) * kCell, (y0 - m_nScrollY) * kCell, w * kCell, h * kCell);
  }
  dib.ResetPen();
}

void cWorldMapWnd::OnPaint() {
  if (!m_bInitDone) return;
  cCtrlPicture& canvas = m_Canvas.m_Ctrl;
  cDib& dib = canvas.m_Dib[1];
  if (!dib.GetDC()) return;
  const cEdWorldMap& map = WorldMapData;
  const int view_w = m_ContentSize.cx, view_h = m_ContentSize.cy;
  // 1. Background: the colour, then the picture from the scrolled dot.
  dib.Clear(PaletteColour(map.m_nBackColor));
  const cDib& back = PictureSlots[kSlotBack];
  // The picture is drawn from dot (scroll x 32, scroll y 32); scroll (2, 1) starts it at (64, 32).
  if (map.m_bBackImage && back.GetDC())
    dib.Blt(0, 0, view_w, view_h, &back, m_nScrollX * kCell, m_nScrollY * kCell, 1);
  // 2. Chips of the visible cells; a chip or picture the sheet does not
  // hold leaves the background.
  const cDib& chips = PictureSlots[kSlotChips];
  if (chips.GetDC())
    for (int r = 0; r <= view_h / kCell; ++r) {
      const int y = m_nScrollY + r;
      // Cells beyond the map keep the background.
      if (y < 0 || y >= map.m_nHeight) continue;
      for (int c = 0; c <= view_w / kCell; ++c) {
        const int x = m_nScrollX + c;
        if (x < 0 || x >= map.m_nWidth) continue;
        int sx, sy;
        if (WorldChipSource(map, map.GetCell(x, y), chips.Width(), chips.Height(), &sx, &sy))
          dib.Blt(c * kCell, r * kCell, kCell, kCell, &chips, sx, sy, 1);
      }
    }
  // 3. Events, half size in the cell's top-right quarter, framed, with the
  // world number of a world.
  const cDib& faces = PictureSlots[kSlotEvents];
  dib.SetPen(PS_SOLID, 1, kEventFrame);
  for (const cEdWorldEvent& e : map.m_Events) {
    if (e.m_Pages.empty()) continue;
    // Faces are 16 x 16 at dot offset (15, 1) in their cell. Example: an event at (4, 3) with
    // scroll (0, 0) draws at (143, 97).
    const int px = (e.m_nX - m_nScrollX) * kCell + 15, py = (e.m_nY - m_nScrollY) * kCell + 1;
    // A face partly off the left or top edge is still drawn.
    if (px < -kCell || py < -kCell || px >= view_w || py >= view_h) continue;
    int sx, sy;
    // Without a usable face cell only the yellow frame is drawn.
    if (faces.GetDC() && WorldEventSource(e, faces.Width(), faces.Height(), &sx, &sy)) {
      const RECT dest = {px, py, px + 16, py + 16}, src = {sx, sy, sx + kCell, sy + kCell};
      dib.StretchBlt(dest, &faces, src, 0);
    }
    dib.FrameRect(px, py, 16, 16);
    const cEdWorldEventPage& face = e.m_Pages[0];
    // Numbers are printed only for page 0 of type 0 with a non-zero world number.
    if (face.m_nType == 0 && face.m_nWorldNo != 0) {
      char text[16];
      std::snprintf(text, sizeof text, "%d", static_cast<int>(face.m_nWorldNo));
      dib.TextOut(WorldNumberX(px, face.m_nWorldNo), py, text, RGB(255, 255, 255), TRANSPARENT);
    }
  }
  dib.ResetPen();
  // 4. Grid, 5. cursor.
  dib.Grid(0, 0, view_w, view_h, kCell, kCell, RGB(255, 255, 255));
  DrawCursor(dib);
  canvas.Present();
  if (m_hStatus) {
    char text[64];
    const cCursor& cur = *CursorStack.Top();
    // The status bar shows the cursor's cell, which includes the scroll offset.
    std::snprintf(text, sizeof text, "座標 (%d,%d)", cur.m_X, cur.m_Y);
    SendMessageA(m_hStatus, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(text));
  }
}
