/*
 * Implements the stage editor's main window. It builds the window's menu and toolbar, sends menu,
 * accelerator and toolbar commands to the stage file, undo, palette-kind, clear and test-play
 * operations, and draws the map canvas. On dialog start it fills the shared hook tables (file
 * dialogs, busy box, history, pen, close notices), so other modules reach the window through
 * CurStageEditWnd via Wnd(). Most of the state it reads and changes is global: StageEditState,
 * EditStage, EditConfig and CursorStack. After a change, UpdateStates refreshes the menu and
 * toolbar states and OnPaint redraws the canvas. Mouse input becomes a cell on the top record of
 * the cursor stack and goes to MapMouse, while OnTick carries on drags once the pointer leaves the
 * view.
 */
#include "editor/shell/stage_edit_wnd_win32.h"

#include <windowsx.h>

#include <algorithm>
#include <new>
#include <string>

#include "common/file_dialogs_win32.h"
#include "common/log.h"
#include "common/msg_box.h"
#include "common/platform.h"
#include "common/out_of_memory.h"
#include "common/platform_win32.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/data/replaced_files.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/input_dialogs_win32.h"
#include "editor/shell/main_frame_win32.h"
#include "editor/shell/map_edit.h"
#include "editor/shell/new_stage_dlg_win32.h"
#include "editor/shell/palette_draw_win32.h"
#include "editor/shell/palette_wnd_win32.h"
#include "editor/shell/resource.h"
#include "editor/shell/stage_edit_menu.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/stage_option_dlg_win32.h"
#include "editor/shell/stage_setting_sheet_win32.h"
#include "editor/shell/test_play.h"
#include "editor/shell/tool_window_hooks_win32.h"

// Called by ID_WORLD_MAP with this window; while it is null that command does nothing.
void (*OpenWorldMapHook)(cWnd* stage_wnd) = nullptr;

namespace {
// A popup with caption, system menu, minimise box and sizing frame, and no maximise box.
const DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME;
const int kDefaultX = 50, kDefaultY = 50;
// Bounds passed to SetSizeInfo; a remembered size is clamped into them, so 640x480 is both the
// default and the largest size.
const int kMaxW = 640, kMaxH = 480, kMinW = 384, kMinH = 160;
// Pixels per map cell; the scroll positions count cells, so pixel = (cell - scroll) * kCell.
const int kCell = 32;
const COLORREF kGridColour = RGB(255, 255, 255);
const COLORREF kCentreColour = RGB(255, 64, 32);
const COLORREF kLimitColour = RGB(32, 255, 64);
const COLORREF kRangeColour = RGB(255, 0, 128);
const COLORREF kCursorColour = RGB(128, 0, 255);

// May be null (before creation or after destruction); every hook below checks it before use.
cStageEditWnd* Wnd() { return CurStageEditWnd; }

// ---- The file dialogs and the busy box of the stage file commands ----

std::string Filter(const cFileChoice& c) {
  // Builds the name, NUL, pattern, NUL form that the Windows file dialogs take; the string's own
  // terminator supplies the final NUL that ends the list.
  std::string f = c.m_strFilterName;
  f.push_back('\0');
  f += c.m_strPattern;
  f.push_back('\0');
  return f;
}

// Dialogs are owned by the stage window when one exists, otherwise they have no owner.
HWND Owner() { return Wnd() ? Wnd()->m_hWnd : nullptr; }

// The dialog's start folder as a full path, as the system dialog takes it
// best.
std::string StartFolder(const cFileChoice& c) {
  std::string full;
  // If SysFullPath fails, the stored folder is passed as it is.
  return SysFullPath(c.m_strFolder.c_str(), full) ? full : c.m_strFolder;
}

// Returns 1 with the chosen path in out, or 0 with out untouched when the dialog is cancelled or
// fails.
int OpenFileUi(const cFileChoice& c, std::string& out) {
  char buffer[MAX_PATH];
  const std::string filter = Filter(c), folder = StartFolder(c);
  if (!OpenFileDialog(Owner(), buffer, sizeof buffer, folder.c_str(), c.m_lpTitle, filter.c_str(),
                      c.m_strDefExt.c_str(), 0, nullptr))
    return 0;
  out = buffer;
  return 1;
}

int SaveFileUi(const cFileChoice& c, const std::string& name, std::string& out) {
  char buffer[MAX_PATH] = {};
  // The name is copied only when it fits with room for a terminator; the zero-filled buffer
  // supplies the NUL. A longer name gives an empty field.
  if (name.size() < sizeof buffer) std::copy(name.begin(), name.end(), buffer);
  const std::string filter = Filter(c), folder = StartFolder(c);
  // The last argument is 1 only when a name was pre-filled.
  if (!SaveFileDialog(Owner(), buffer, folder.c_str(), c.m_lpTitle, filter.c_str(), c.m_strDefExt.c_str(),
                      buffer[0] ? 1 : 0))
    return 0;
  out = buffer;
  return 1;
}

// Non-null text shows the busy box over this window; null hides it and puts the arrow cursor back.
void BusyUi(const char* text, const char* caption) {
  if (text) {
    ShowBusy(Wnd(), &WndList, text, caption, 1);
  } else {
    HideBusy();
    SetArrowCursor();
  }
}

void HistoryChanged() {
  if (Wnd()) Wnd()->UpdateStates();
}

// Called from OnInitDialog with the new handle. Each lambda goes through Wnd(), so a hook fired
// after the window is gone does nothing.
void ConnectUi(HWND hwnd) {
  StageFileUi.m_pOpenFile = OpenFileUi;
  StageFileUi.m_pSaveFile = SaveFileUi;
  StageFileUi.m_pBusy = BusyUi;
  StageFileUi.m_pHistoryChanged = HistoryChanged;
  StageFileUi.m_pOwner = hwnd;
  TestPlayHooks.m_pHistoryChanged = HistoryChanged;
  StageEditUiHooks.m_pKindChanged = [](int) {
    if (!Wnd()) return;
    Wnd()->UpdateStates();
    Wnd()->ShowPalettes();
  };
  StageEditUiHooks.m_pRedrawPalettes = [] {
    if (Wnd()) Wnd()->RedrawPalettes();
  };
  StageEditUiHooks.m_pPenChanged = [](int kind, int mode) {
    // Only kinds 0 to 2 exist; both palette rows of that kind get the pen button checked, and
    // missing windows are skipped.
    if (kind < 0 || kind > 2) return;
    for (cPaletteWnd* w : {PaletteWnds[0][kind], PaletteWnds[1][kind]})
      if (w) w->CheckPenButton(mode);
  };
  StageEditUiHooks.m_pBusyCursor = [](int busy) { busy ? SetWaitCursor() : SetArrowCursor(); };
  ToolWindowHooks.m_pPrjOptionClosed = [] {
    if (Wnd()) Wnd()->OnPrjOptionClosed();
  };
  ToolWindowHooks.m_pSystemClosed = [] {
    if (Wnd()) Wnd()->OnSystemSheetClosed();
  };
  ToolWindowHooks.m_pDatabaseClosed = [] {
    if (Wnd()) Wnd()->OnDatabaseClosed();
  };
  // The data sheets set their opener at start-up; without one the sheet
  // closes as soon as it opens, which switches a borrowed kind back.
  if (!StageEditUiHooks.m_pOpenCellSheet)
    StageEditUiHooks.m_pOpenCellSheet = [](int kind) {
      if (!Wnd()) return;
      if (kind == kEntryBlock) Wnd()->OnBlockSheetClosed();
      if (kind == kEntryChara) Wnd()->OnCharaSheetClosed();
      if (kind == kEntryItem) Wnd()->OnItemSheetClosed();
    };
}

// Resets each cell whose m_GraphicNo is nonzero to EmptyCell and leaves empty cells as they are;
// it always returns 1.
template <class Entry>
int EmptyLayer(cVector<Entry>& layer) {
  for (Entry& cell : layer)
    if (cell.m_GraphicNo != 0) CopyCell(cell, EmptyCell<Entry>());
  return 1;
}

// Assumes lo <= hi; for example Clamp(700, 384, 640) gives 640 and Clamp(100, 160, 480) gives 160.
int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

// ---- Set-up ---------------------------------------------------------------------

cStageEditWnd::cStageEditWnd(cWnd* parent, cWndList* list) : cDlg(IDD_STAGE_EDIT, parent, kWndDialog, list) {
  const cEdWindowPos& pos = EditConfig.m_StageWndPos;
  int w = kMaxW, h = kMaxH;
  m_InitPos = {kDefaultX, kDefaultY};
  // The remembered size is used only when it is marked valid and positive; a saved 800x100 becomes
  // 640x160. The position is taken unchecked here and is pulled on screen in OnInitDialog.
  if (pos.m_bValid && pos.m_nW > 0 && pos.m_nH > 0) {
    w = Clamp(pos.m_nW, kMinW, kMaxW);
    h = Clamp(pos.m_nH, kMinH, kMaxH);
    m_InitPos = {pos.m_nX, pos.m_nY};
  }
  SetSizeInfo(w, h, kMinW, kMinH, kMaxW, kMaxH, kStyle, 1, 1, 1, 0, 3);
  // The canvas is as large as the largest view.
  m_Canvas.m_Param.Set(IDC_CANVAS, kMaxW, kMaxH);
  // The map cursor is the top record of the cursor stack.
  if (!CursorStack.Top()) CursorStack.Reset();
  CurEditor = 0;
}

// Clears the global pointers that still name this window, so that later hooks and owner lookups
// stop using it.
cStageEditWnd::~cStageEditWnd() {
  SafeDelete(m_lpNewStageDlg);
  DestroyPaletteWindows();
  if (CurStageEditWnd == this) CurStageEditWnd = nullptr;
  if (StageFileUi.m_pOwner == m_hWnd) StageFileUi.m_pOwner = nullptr;
}

void cStageEditWnd::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  // Loads a 16x16 icon; if loading fails the window keeps its default icon.
  HICON icon = static_cast<HICON>(LoadImageA(m_hInst, MAKEINTRESOURCEA(IDI_EDITOR), IMAGE_ICON, 16, 16, 0));
  if (icon) SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  // The hooks are installed before the title, bars and states are set up, because those calls and
  // later notices go through them.
  ConnectUi(m_hWnd);
  UpdateTitle();
  // The bars must exist before UpdateStates, which skips a missing menu or toolbar.
  CreateBars();
  UpdateStates();
  RegisterCtrlGroup(m_Canvas);

  // The view starts on the player.
  const cEdStage& stage = EditStage;
  // Stays -1 when no stage is open or the stage is empty, which leaves the scroll at its start.
  int px = -1, py = -1;
  if (StageEditState.m_bStageOpen && stage.m_nWidth > 0 && stage.m_nHeight > 0) stage.FindPlayer(px, py);
  if (px >= 0) {
    // Puts the player about 10 columns and 7 rows into the 20x15-cell view (640x480 / 32), clamped
    // so the view stays within the stage. On a 100x50 stage, a player at (95,48) gives
    // min(85,80)=80 and min(41,35)=35; on a stage narrower than 20 cells the scroll is 0.
    m_nScrollX = std::max(0, std::min(px - 10, stage.m_nWidth - 20));
    m_nScrollY = std::max(0, std::min(py - 7, stage.m_nHeight - 15));
  }
  AddAccelerators(m_hWnd, IDR_ACCEL_STAGE);

  // The real heights of the bars lay out this window and the next start.
  RECT r;
  // The measured heights go both to the globals used for layout now and to the config used at the
  // next start.
  if (m_hStatus && GetWindowRect(m_hStatus, &r)) EditConfig.m_nStatusBarH = StatusBarHeight = r.bottom - r.top;
  if (m_hToolbar && GetWindowRect(m_hToolbar, &r)) EditConfig.m_nToolbarH = ToolbarRowHeight = r.bottom - r.top;
  {
    // The size model again with the measured heights, keeping the view.
    const cEdWindowPos& pos = EditConfig.m_StageWndPos;
    int w = kMaxW, h = kMaxH;
    // The same clamping as in the constructor, now applied with the real bar heights.
    if (pos.m_bValid && pos.m_nW > 0 && pos.m_nH > 0) w = Clamp(pos.m_nW, kMinW, kMaxW), h = Clamp(pos.m_nH, kMinH, kMaxH);
    SetSizeInfo(w, h, kMinW, kMinH, kMaxW, kMaxH, kStyle, 1, 1, 1, 0, 3);
    SetClientSize(m_InitClient.cx, m_InitClient.cy);
  }
  // Placed at its final size (with menu and bars), so that a remembered
  // place near an edge is pulled in by what the window really measures.
  MoveInsideWorkArea(m_hWnd, m_InitPos.x, m_InitPos.y);
  // OnSize fits the scroll bars to the stage, which may move the scroll, so the player scroll is
  // set on the bars afterwards and read back.
  OnSize();
  if (px >= 0) {
    m_HScroll.m_Ctrl.SetPos(m_nScrollX);
    m_VScroll.m_Ctrl.SetPos(m_nScrollY);
    ReadScroll();
  }
  // OnPaint and OnTick return early until this flag is set.
  m_bInitDone = 1;
}

void cStageEditWnd::CreateBars() {
  // If the base bars cannot be made, no buttons are added.
  if (!CreateEditorBars(IDC_STATUS_BAR, IDR_MENU_STAGE, IDC_TOOLBAR)) return;
  auto button = MakeToolbarButton;
  const cToolbarButton sep = button(0, 0, TBSTYLE_SEP, nullptr);
  cToolbarButton std_buttons[] = {button(STD_FILENEW, ID_STAGE_NEW, TBSTYLE_BUTTON, "新規作成"),
                                  button(STD_FILEOPEN, ID_STAGE_OPEN, TBSTYLE_BUTTON, "開く"),
                                  button(STD_FILESAVE, ID_STAGE_SAVE, TBSTYLE_BUTTON, "上書き保存"),
                                  sep,
                                  button(STD_UNDO, ID_UNDO, TBSTYLE_BUTTON, "元に戻す"),
                                  button(STD_REDOW, ID_REDO, TBSTYLE_BUTTON, "やり直し"),
                                  sep};
  // 7 is the number of entries in std_buttons, separators included.
  AddStdToolbarButtons(std_buttons, 7);
  // The first argument of each button is its image index within the palette strip; the 4 passed
  // below counts the trailing separator.
  cToolbarButton kinds[] = {button(0, ID_KIND_BLOCK_TOOL, TBSTYLE_CHECKGROUP, "ブロックパレット"),
                            button(1, ID_KIND_CHARA_TOOL, TBSTYLE_CHECKGROUP, "キャラパレット"),
                            button(2, ID_KIND_ITEM_TOOL, TBSTYLE_CHECKGROUP, "アイテムパレット"), sep};
  cToolbarButton plays[] = {button(0, ID_TEST_PLAY_TOOL, TBSTYLE_BUTTON, "テストプレイ"),
                            button(1, ID_TEST_PLAY_ALL_TOOL, TBSTYLE_BUTTON, "ゲーム全体のテストプレイ")};
  // A strip that cannot be loaded leaves its buttons out.
  auto loadable = [](const char* file) {
    // Loads the bitmap only to test that it exists and is readable, then frees it at once.
    HANDLE h = LoadImageA(nullptr, file, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    if (h) DeleteObject(h);
    return h != nullptr;
  };
  if (loadable("e_bmp\\ToolBar_Palette.bmp")) AddToolbarBitmap(kinds, 4, "e_bmp\\ToolBar_Palette.bmp");
  if (loadable("e_bmp\\ToolBar_TestPlay.bmp")) AddToolbarBitmap(plays, 2, "e_bmp\\ToolBar_TestPlay.bmp");
}

void cStageEditWnd::Refresh() {
  // The group window comes with its own window; the palette windows, the
  // title and the states follow the stage now.
  CreatePaletteWindows(this);
  UpdateTitle();
  UpdateStates();
  ShowPalettes();
}

void cStageEditWnd::ShowPalettes() {
  // Shows the stage window as well as the palettes; it is used again after being hidden by a
  // minimise.
  if (m_hWnd) ShowWindow(m_hWnd, SW_SHOW);
  ShowPaletteWindows();
  if (StageEditUiHooks.m_pShowGroupWnd)
    StageEditUiHooks.m_pShowGroupWnd(StageEditState.m_nPaletteKind == kEntryChara &&
                                     EditConfig.m_GroupWndPos.m_bShow);
}

void cStageEditWnd::RedrawPalettes() {
  RedrawPaletteWindows();
  if (StageEditUiHooks.m_pRedrawGroupWnd) StageEditUiHooks.m_pRedrawGroupWnd();
}

// The reverse of ShowPalettes; WM_SYSCOMMAND uses it to hide every editor window on minimise.
void cStageEditWnd::HideAll() {
  if (m_hWnd) ShowWindow(m_hWnd, SW_HIDE);
  HidePaletteWindows();
  if (StageEditUiHooks.m_pShowGroupWnd) StageEditUiHooks.m_pShowGroupWnd(0);
}

void cStageEditWnd::UpdateTitle() {
  if (m_hWnd) SetWindowTextA(m_hWnd, StageEditTitle(StageEditState.m_strStagePath).c_str());
}

void cStageEditWnd::TestPlay(int whole_game) {
  // Test play is given this window as its owner before it runs.
  TestPlayHooks.m_pStageWnd = m_hWnd;
  ::TestPlay(whole_game);
  // The stage and the common palette may now be saved.
  UpdateTitle();
  UpdateStates();
}

// ---- States ---------------------------------------------------------------------------

void cStageEditWnd::UpdateStates() {
  // Builds a snapshot of the editor state and lets StageMenuStates and StageToolbarStates decide
  // which commands are on, grey or checked.
  if (!m_hWnd) return;
  const cStageEditState& st = StageEditState;
  cStageMenuInput in;
  in.m_bStageOpen = st.m_bStageOpen;
  // Counts are given as zero when no step can be taken, so the menu logic greys Undo or Redo.
  in.m_nUndoCount = st.CanUndo() ? st.m_nUndoCount : 0;
  in.m_nRedoCount = st.CanRedo() ? st.m_nRedoCount : 0;
  in.m_nPaletteKind = st.m_nPaletteKind;
  in.m_bShowCommon = EditConfig.m_ComBlockPalPos.m_bShow;
  in.m_bShowStage = EditConfig.m_StgBlockPalPos.m_bShow;
  in.m_bShowGroup = EditConfig.m_GroupWndPos.m_bShow;
  if (m_hMenu) {
    for (const cCommandState& s : StageMenuStates(in)) {
      EnableMenuItem(m_hMenu, s.m_nId, MF_BYCOMMAND | (s.m_bEnabled ? MF_ENABLED : MF_GRAYED));
      CheckMenuItem(m_hMenu, s.m_nId, MF_BYCOMMAND | (s.m_bChecked ? MF_CHECKED : MF_UNCHECKED));
    }
    DrawMenuBar(m_hWnd);
  }
  if (m_hToolbar)
    for (const cCommandState& s : StageToolbarStates(in)) {
      SendMessageA(m_hToolbar, TB_ENABLEBUTTON, s.m_nId, MAKELONG(s.m_bEnabled ? TRUE : FALSE, 0));
      // Only the three kind buttons carry a check state, which relies on ID_KIND_BLOCK_TOOL to
      // ID_KIND_ITEM_TOOL being a contiguous range; the other buttons are only enabled or greyed.
      if (s.m_nId >= ID_KIND_BLOCK_TOOL && s.m_nId <= ID_KIND_ITEM_TOOL)
        SendMessageA(m_hToolbar, TB_CHECKBUTTON, s.m_nId, MAKELONG(s.m_bChecked ? TRUE : FALSE, 0));
    }
}

// Called before an edit so that the recorded step holds the layers named in flags as they were.
void cStageEditWnd::PushUndo(int flags) {
  StageEditState.RecordStep(flags, EditStage);
  UpdateStates();
}
// One bit per kind: the character kind (1) records 1 << 1 = 2.
void cStageEditWnd::PushUndoForKind() { PushUndo(1 << StageEditState.m_nPaletteKind); }
// With Shift held the pen acts on every layer, matching DrawBrushCell, so all layers are recorded.
void cStageEditWnd::PushUndoForPen() { PushUndo(IsShiftDown() ? kLayerAll : 1 << StageEditState.m_nPaletteKind); }

void cStageEditWnd::ClearUndo() {
  StageEditState.ClearHistory();
  UpdateStates();
}

// Reads the key state at the moment of the call, not when the message was posted.
int cStageEditWnd::IsShiftDown() { return (GetAsyncKeyState(VK_SHIFT) & 0x8000) ? 1 : 0; }

// ---- Commands -------------------------------------------------------------------------

void cStageEditWnd::Recreate() {
  // Rebuilds the undo history for the current EditStage, then posts WM_USER with wparam 1 to the
  // main window.
  StageEditState.AllocHistory(EditStage);
  UpdateStates();
  if (hMainWnd) PostMessageA(hMainWnd, WM_USER, 1, 0);
}

void cStageEditWnd::ClearLayers(int flags, const char* question) {
  if (!StageEditState.m_bStageOpen) return;
  // Only Yes goes on; No or closing the box leaves the stage untouched.
  if (MsgBoxOwner(m_hWnd, question, "データクリアの確認", SYS_MB_YESNO) != SYS_IDYES) return;
  // The step is recorded with the same flags before the layers are emptied, so Undo restores them.
  PushUndo(flags);
  if (flags & kLayerBlocks) EmptyLayer(EditStage.m_vBlockCells);
  if (flags & kLayerCharas) EmptyLayer(EditStage.m_vCharaCells);
  if (flags & kLayerItems) EmptyLayer(EditStage.m_vItemCells);
  // Marked changed even when every cell was already empty.
  StageEditState.m_bStageChanged = 1;
}

void cStageEditWnd::ToggleView(int which) {
  if (!StageEditState.m_bStageOpen) return;
  cEditConfig& c = EditConfig;
  if (which == ID_VIEW_COMMON_PALETTE) {
    // All three palettes of a group take the negated state of the block palette, so mixed states
    // become uniform: with the block palette shown and the character palette hidden, all three
    // become hidden.
    const int show = !c.m_ComBlockPalPos.m_bShow;
    c.m_ComBlockPalPos.m_bShow = c.m_ComCharaPalPos.m_bShow = c.m_ComItemPalPos.m_bShow = show;
  } else if (which == ID_VIEW_STAGE_PALETTE) {
    const int show = !c.m_StgBlockPalPos.m_bShow;
    c.m_StgBlockPalPos.m_bShow = c.m_StgCharaPalPos.m_bShow = c.m_StgItemPalPos.m_bShow = show;
  } else {
    c.m_GroupWndPos.m_bShow = !c.m_GroupWndPos.m_bShow;
  }
  // The new view state is written to the config file at once.
  SaveEditConfig(c, PathEditConfig.c_str());
  UpdateStates();
  ShowPalettes();
}

void cStageEditWnd::OnCommand(WPARAM wparam, LPARAM lparam) {
  // The base handler runs first, then AcceptCommand may drop the command.
  cDlg::OnCommand(wparam, lparam);
  if (!AcceptCommand(wparam)) return;
  cStageEditState& st = StageEditState;
  const int id = LOWORD(wparam);
  switch (id) {
    case ID_STAGE_NEW:
    case ID_STAGE_NEW_KEY: {
      SafeDelete(m_lpNewStageDlg);
      // Any earlier dialog is deleted first; a failed allocation reports out of memory and leaves
      // the state as it was.
      m_lpNewStageDlg = new (std::nothrow) cNewStageDlg(this, &WndList);
      if (!m_lpNewStageDlg) {
        OutOfMemory();
        return;
      }
      const INT_PTR result = m_lpNewStageDlg->DoModal(kDlgDisableOthers);
      SafeDelete(m_lpNewStageDlg);
      // A nonzero result means a stage was made: history and states are rebuilt and the new stage
      // counts as unchanged.
      if (result) {
        Recreate();
        st.m_bStageChanged = 0;
      }
      break;
    }
    case ID_STAGE_OPEN:
    case ID_STAGE_OPEN_KEY:
      // Unsaved work is asked about first; Cancel changes nothing.
      if (!ConfirmSave()) break;
      UpdateTitle();
      if (OpenStage()) {
        Recreate();
        st.m_bStageChanged = 0;
      }
      break;
    case ID_STAGE_CLOSE:
      // ConfirmSave returning 0 (Cancel, or a failed save) leaves the stage open.
      if (!st.m_bStageOpen || !ConfirmSave()) break;
      SetWaitCursor();
      st.m_bStageOpen = 0;
      st.m_strStagePath.clear();
      EditStage.Reset();
      Recreate();
      st.m_bStageChanged = 0;
      SetArrowCursor();
      break;
    case ID_STAGE_SAVE:
    case ID_STAGE_SAVE_KEY:
      // The common palette is saved first; if that fails the stage is not saved.
      if (!st.m_bStageOpen || !SaveCommonPalette()) break;
      // SaveStage takes 1 for Save and 0 for Save As.
      SaveStage(1);
      UpdateTitle();
      break;
    case ID_STAGE_SAVE_AS:
      if (!st.m_bStageOpen || !SaveCommonPalette()) break;
      SaveStage(0);
      UpdateTitle();
      break;
    case ID_COMMON_PALETTE_SAVE:
      SaveCommonPalette();
      break;
    case ID_UNDO:
    case ID_UNDO_KEY:
    case ID_REDO:
    case ID_REDO_KEY: {
      const bool undo = id == ID_UNDO || id == ID_UNDO_KEY;
      if (undo) EcLogf("Undo !!! LOWORD(wParam) = %d", id);
      if (!st.m_bStageOpen) break;
      // The changed flag is set only when a step was actually applied.
      if (undo ? st.Undo(EditStage) : st.Redo(EditStage)) st.m_bStageChanged = 1;
      UpdateStates();
      RedrawPalettes();
      break;
    }
    case ID_KIND_BLOCK:
    case ID_KIND_BLOCK_TOOL:
    case ID_KIND_CHARA:
    case ID_KIND_CHARA_TOOL:
    case ID_KIND_ITEM:
    case ID_KIND_ITEM_TOOL:
      if (st.m_bStageOpen) {
        // Menu and tool ids each run block, character, item in order; ids at or above
        // ID_KIND_BLOCK are taken as menu ids, so ID_KIND_CHARA gives 1. This relies on the tool
        // ids lying below ID_KIND_BLOCK.
        const int kind = id >= ID_KIND_BLOCK ? id - ID_KIND_BLOCK : id - ID_KIND_BLOCK_TOOL;
        st.SetPaletteKind(kind);
        SetFocus(m_hWnd);
      }
      UpdateStates();
      break;
    case ID_CLEAR_ALL:
    case ID_CLEAR_BLOCKS:
    case ID_CLEAR_CHARAS:
    case ID_CLEAR_ITEMS: {
      static const struct {
        int id, flags;
        const char* question;
      } kClears[] = {
          {ID_CLEAR_ALL, kLayerAll, "全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？"},
          {ID_CLEAR_BLOCKS, kLayerBlocks, "全てのブロックをクリアしますか？"},
          {ID_CLEAR_CHARAS, kLayerCharas, "全てのキャラをクリアしますか？"},
          {ID_CLEAR_ITEMS, kLayerItems, "全てのアイテムをクリアしますか？"}};
      // Finds the question and layer flags for the chosen clear command.
      for (const auto& c : kClears)
        if (c.id == id) ClearLayers(c.flags, c.question);
      break;
    }
    case ID_VIEW_COMMON_PALETTE:
    case ID_VIEW_STAGE_PALETTE:
    case ID_VIEW_GROUP:
      ToggleView(id);
      break;
    case ID_STAGE_PALETTE_LOAD:
      // A loaded stage palette changes the stage, so it is marked changed and the history is
      // rebuilt.
      if (st.m_bStageOpen && LoadStagePalette()) {
        Recreate();
        st.m_bStageChanged = 1;
      }
      break;
    case ID_STAGE_PALETTE_SAVE:
      if (st.m_bStageOpen) SaveStagePalette();
      break;
    case ID_TEST_PLAY:
    case ID_TEST_PLAY_KEY:
    case ID_TEST_PLAY_TOOL:
    case ID_TEST_PLAY_F5:
      if (st.m_bStageOpen) TestPlay(0);
      break;
    case ID_TEST_PLAY_ALL:
    case ID_TEST_PLAY_ALL_KEY:
    case ID_TEST_PLAY_ALL_TOOL:
      // Unlike the single-stage test, playing the whole game does not need an open stage.
      TestPlay(1);
      break;
    case ID_WORLD_MAP:
      if (OpenWorldMapHook) OpenWorldMapHook(this);
      break;
    // The project options, the system settings and the bitmap tool.
    case ID_PRJ_OPTION:
      if (ToolWindowHooks.m_pPrjOption) ToolWindowHooks.m_pPrjOption(this);
      break;
    case ID_SYSTEM:
      if (ToolWindowHooks.m_pSystem) ToolWindowHooks.m_pSystem(this);
      break;
    case ID_BMP_CONVERT:
      if (ToolWindowHooks.m_pBmpConvert) ToolWindowHooks.m_pBmpConvert(this);
      break;
    // The database window.
    case ID_DATABASE:
      if (ToolWindowHooks.m_pDatabase) ToolWindowHooks.m_pDatabase(this);
      break;
    case ID_STAGE_SETTINGS:
      if (st.m_bStageOpen) OpenStageSettings(this);
      break;
    case ID_STAGE_OPTION:
      if (st.m_bStageOpen) {
        cStageOptionDlg dlg(IDD_STAGE_OPTION, this, &WndList);
        dlg.DoModal(kDlgDisableOthers);
        // The dialog may change what the menu shows, so the states are refreshed.
        UpdateStates();
      }
      break;
    case ID_EDIT_OPTION: {
      cEditOptionDlg dlg(IDD_EDIT_OPTION, this, &WndList);
      dlg.DoModal(kDlgDisableOthers);
      break;
    }
      // The database comes with its own window.
  }
}

// ---- Close notifications --------------------------------------------------------------

void cStageEditWnd::SheetClosed(int kind) {
  cStageEditState& st = StageEditState;
  // Re-enables the windows that were disabled while the sheet was open.
  WndList.EnableAll(1);
  // If the sheet borrowed another kind, the kind in use before it opened comes back.
  if (st.m_nPrevPaletteKind != st.m_nPaletteKind) st.ApplyPaletteKind(st.m_nPrevPaletteKind);
  st.m_lpEditBlock = nullptr;
  st.m_lpEditChara = nullptr;
  st.m_lpEditItem = nullptr;
  if (st.m_nEditMode != kEditDefaultEntry) {
    // The pen places the entry as the sheet left it.
    const int side = BrushAfterSheet(st, kind);
    ShowPalettes();
    RedrawPalettes();
    // The window that opened the sheet gets the keys back (Ctrl+S, Ctrl+Z
    // on the map, the arrows on a palette); Wine activates no owner by
    // itself.
    cPaletteWnd* palette = side >= 0 ? PaletteWnds[side][kind] : nullptr;
    if (palette && palette->m_hWnd && IsWindowVisible(palette->m_hWnd))
      SetActiveWindow(palette->m_hWnd);
    else if (m_hWnd)
      SetActiveWindow(m_hWnd);
  }
}
void cStageEditWnd::OnBlockSheetClosed() { SheetClosed(kEntryBlock); }
void cStageEditWnd::OnCharaSheetClosed() { SheetClosed(kEntryChara); }
void cStageEditWnd::OnItemSheetClosed() { SheetClosed(kEntryItem); }

void cStageEditWnd::OnStageSettingClosed() {
  // The stage may have changed size, so it is normalised first. A WM_SIZE with zero arguments
  // makes OnSize fit the scroll bars, and the history is rebuilt for the new stage.
  EditStage.Normalize();
  SendMessageA(m_hWnd, WM_SIZE, 0, 0);
  UpdatePaletteScrolls();
  RedrawPalettes();
  StageEditState.AllocHistory(EditStage);
  UpdateStates();
  CurEditor = 0;
  ShowPalettes();
  WndList.EnableAll(1);
}

void cStageEditWnd::OnWorldMapClosed() {
  CurEditor = 0;
  ShowPalettes();
  WndList.EnableAll(1);
}

void cStageEditWnd::OnDatabaseClosed() {
  // The entries may have changed, so the common palette is validated before the stage is
  // normalised and everything is redrawn.
  CommonPalette.Validate();
  EditStage.Normalize();
  ShowPalettes();
  WndList.EnableAll(1);
  RedrawPalettes();
}
// The system sheet needs the same checks as the database.
void cStageEditWnd::OnSystemSheetClosed() { OnDatabaseClosed(); }

void cStageEditWnd::OnPrjOptionClosed() {
  EditStage.Normalize();
  ShowPalettes();
  WndList.EnableAll(1);
  RedrawPalettes();
}

// ---- Messages and keys ----------------------------------------------------------------

int cStageEditWnd::CloseEditor(int ask_exit) {
  // Unsaved work is asked about; a refusal, Cancel (or a failed save)
  // keeps the Editor running.
  if (!ConfirmEditorClose(ask_exit)) {
    if (m_hWnd) UpdateTitle();
    return 0;
  }
  // The palette windows go first, common ones before stage ones, each
  // storing its placement. Left to the destruction of their owner they
  // would go in Z order, each after a hide that can take seconds on
  // some window systems, so a window moved last would be stored last.
  DestroyPaletteWindows();
  // The dialog is ended before the main window is destroyed; 1 tells the caller that the Editor is
  // closing.
  End(0);
  if (hMainWnd) DestroyWindow(hMainWnd);
  return 1;
}

// FitMapView sizes the scroll bars to the stage and may move the scroll so that the view stays
// within the stage.
void cStageEditWnd::OnSize() { FitMapView(EditStage.m_nWidth, EditStage.m_nHeight, kCell, &m_nScrollX, &m_nScrollY); }

void cStageEditWnd::ReadScroll() { ReadScrollPos(&m_nScrollX, &m_nScrollY); }

void cStageEditWnd::OnKey(WPARAM key) {
  cStageEditState& st = StageEditState;
  // Range keys act on the cell under the map cursor, the top record of the cursor stack.
  const cCursor& cur = *CursorStack.Top();
  switch (key) {
    case VK_SPACE:
      // Space moves to the next palette kind; focus comes back here so later keys keep reaching
      // this window.
      if (st.m_bStageOpen) st.NextPaletteKind();
      SetFocus(m_hWnd);
      break;
    case 'D':
    case 'Q':
    case 'R':
      // Nothing changes when RunRangeKey declines the key; D also releases the mouse capture.
      if (!RunRangeKey(st, EditStage, static_cast<int>(key), cur.m_X, cur.m_Y, IsShiftDown())) break;
      if (key == 'D') ReleaseCapture();
      UpdateStates();
      break;
    case VK_F7:
      // F7 is sent as a command so it follows the same path as the menu entry.
      SendMessageA(m_hWnd, WM_COMMAND, ID_TEST_PLAY_ALL_KEY, 0);
      break;
      // F5 reaches the window as accelerator 40165 only: one press starts
      // one test play.
  }
}

LRESULT cStageEditWnd::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The dialog procedure always runs first; messages for child windows return its result, except
  // WM_DESTROY.
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  if (hwnd != m_hWnd && message != WM_DESTROY) return r;
  switch (message) {
    case WM_DESTROY: {
      RECT rc, client;
      // Stores the window's screen position and the canvas client size (its right and bottom,
      // since a client rect starts at 0,0).
      if (::GetWindowRect(hwnd, &rc) && m_Canvas.m_Ctrl.m_hWnd &&
          ::GetClientRect(m_Canvas.m_Ctrl.m_hWnd, &client))
        EditConfig.m_StageWndPos.Set(rc.left, rc.top, client.right, client.bottom);
      // A damaged options file left unwritten stays so (its edits are
      // offered at the exit).
      if (MayWriteProjectFile(PathPrjOption.c_str(), cProjectWrite::kAutomatic))
        PrjOptionData.Save(PathPrjOption.c_str());
      // Cleared here as well as in the destructor, so hooks stop reaching the window as soon as it
      // is destroyed.
      if (CurStageEditWnd == this) CurStageEditWnd = nullptr;
      return TRUE;
    }
    case WM_SIZE:
      OnSize();
      break;
    case WM_CLOSE:
      CloseEditor(0);
      return TRUE;
    case WM_KEYDOWN:
      OnKey(wparam);
      break;
    case WM_SYSCOMMAND:
      // The low four bits of a system command are masked off, as Win32 requires.
      if ((wparam & 0xfff0) == SC_MINIMIZE) {
        m_bMinimized = 1;
        HideAll();
        MainFrame.Minimise();
        // A zero result with TRUE tells the dialog manager the minimise was handled: the default
        // minimise is skipped and the window is hidden while the main frame minimises.
        SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 0);
        return TRUE;
      }
      return FALSE;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      OnMouse(message, wparam, lparam);
      break;
    case WM_MOUSEWHEEL:
      OnWheel(GET_WHEEL_DELTA_WPARAM(wparam));
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      ReadScroll();
      break;
    case WM_DRAWITEM:
      // Only the canvas draw item is handled here; other owner-drawn items keep the dialog
      // procedure's result.
      if (wparam != IDC_CANVAS) return r;
      break;
    case WM_COMMAND:
      UpdateStates();
      break;
    default:
      return r;
  }
  // Keys go to this window, never to the canvas.
  if (m_Canvas.m_Ctrl.m_hWnd && GetFocus() == m_Canvas.m_Ctrl.m_hWnd) SetFocus(m_hWnd);
  // Each message handled above ends here, so it repaints the canvas.
  OnPaint();
  return TRUE;
}

// ---- Mouse and scrolling --------------------------------------------------------------

void cStageEditWnd::OnMouse(UINT message, WPARAM wparam, LPARAM lparam) {
  cStageEditState& st = StageEditState;
  // Mouse input is ignored while no stage is open.
  if (!st.m_bStageOpen) return;
  cMapView view;
  view.m_nWidth = m_ContentSize.cx;
  view.m_nHeight = m_ContentSize.cy;
  view.m_nScrollX = m_nScrollX;
  view.m_nScrollY = m_nScrollY;
  cCursor& cur = *CursorStack.Top();
  // The pointer is made relative to the content area before MapCursor turns it into a cell of the
  // top cursor.
  MapCursor(cur, GET_X_LPARAM(lparam) - m_ContentOrigin.x, GET_Y_LPARAM(lparam) - m_ContentOrigin.y, view,
            EditStage);
  cMapMouse m;
  switch (message) {
    case WM_LBUTTONDOWN: m.m_nMsg = kMouseLDown; break;
    case WM_LBUTTONUP: m.m_nMsg = kMouseLUp; break;
    case WM_RBUTTONDOWN: m.m_nMsg = kMouseRDown; break;
    case WM_RBUTTONUP: m.m_nMsg = kMouseRUp; break;
    case WM_RBUTTONDBLCLK: m.m_nMsg = kMouseRDblClk; break;
    case WM_LBUTTONDBLCLK: m.m_nMsg = kMouseLDblClk; break;
    // Any other message here is a mouse move.
    default: m.m_nMsg = kMouseMove; break;
  }
  m.m_bLeftHeld = (wparam & MK_LBUTTON) ? 1 : 0;
  m.m_bRightHeld = (wparam & MK_RBUTTON) ? 1 : 0;
  m.m_bShift = IsShiftDown();
  MapMouse(st, EditStage, cur, m);
  if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
    SetFocus(m_hWnd);
    // A drag goes on beyond the view.
    SetCapture(m_hWnd);
  }
  // Capture is released only when no button is still held: releasing the right button while the
  // left is held keeps the capture.
  if ((message == WM_LBUTTONUP || message == WM_RBUTTONUP) && !(wparam & (MK_LBUTTON | MK_RBUTTON)))
    ReleaseCapture();
  UpdateStates();
}

void cStageEditWnd::OnTick() {
  // The palette windows are painted on every tick, even while the map is idle.
  PaintAllPaletteWindows();
  cStageEditState& st = StageEditState;
  if (!m_bInitDone || !st.m_bStageOpen || !st.m_bDragging) return;
  POINT p;
  if (!GetCursorPos(&p) || !ScreenToClient(m_hWnd, &p)) return;
  const int x = p.x - m_ContentOrigin.x, y = p.y - m_ContentOrigin.y;
  const bool outside = x < 0 || y < 0 || x >= m_ContentSize.cx || y >= m_ContentSize.cy;
  // Inside the view, mouse-move messages drive the drag, so the tick acts only while the pointer
  // is outside it.
  if (!outside) return;
  cMapMouse buttons;
  // The button states are read directly, since a pointer outside the view sends no mouse messages.
  buttons.m_bLeftHeld = (GetAsyncKeyState(VK_LBUTTON) & 0x8000) ? 1 : 0;
  buttons.m_bRightHeld = (GetAsyncKeyState(VK_RBUTTON) & 0x8000) ? 1 : 0;
  buttons.m_bShift = IsShiftDown();
  // The view scrolls toward the pointer only while a button is held.
  if (buttons.m_bLeftHeld || buttons.m_bRightHeld) {
    AutoScroll(&m_nScrollX, &m_nScrollY);
    ReadScroll();
  }
  cMapView view;
  view.m_nWidth = m_ContentSize.cx;
  view.m_nHeight = m_ContentSize.cy;
  view.m_nScrollX = m_nScrollX;
  view.m_nScrollY = m_nScrollY;
  cCursor& cur = *CursorStack.Top();
  MapCursor(cur, x, y, view, EditStage);
  // Button releases arrive as messages while the window holds the mouse.
  MapDragTick(st, EditStage, cur, buttons, 0, 0);
  // If the drag tick ended the drag, the capture taken at button-down is released.
  if (!st.m_bDragging) ReleaseCapture();
  OnPaint();
}

void cStageEditWnd::OnWheel(int delta) {
  // A nonzero m_nWheelDir makes the wheel scroll vertically; otherwise it scrolls horizontally.
  cCtrlScroll& bar = EditStage.m_nWheelDir ? m_VScroll.m_Ctrl : m_HScroll.m_Ctrl;
  if (!bar.m_hWnd) return;
  bar.Step(WheelStep(delta));
  ReadScroll();
}

// ---- Painting -------------------------------------------------------------------------

void cStageEditWnd::DrawBrushCell(cDib& dib, int x, int y, int index) {
  const cStageEditState& st = StageEditState;
  const int shift = IsShiftDown();
  const int kind = st.m_nPaletteKind;
  // With Shift, all three brush layers are stacked in one cell; an index past a brush's end draws
  // nothing for that layer.
  if ((shift || kind == kEntryBlock) && index < st.m_vBrushBlock.Size())
    DrawBlockImage(dib, x, y, st.m_vBrushBlock[index], 0);
  if ((shift || kind == kEntryChara) && index < st.m_vBrushChara.Size())
    DrawCharaImage(dib, x, y, st.m_vBrushChara[index], 0);
  if ((shift || kind == kEntryItem) && index < st.m_vBrushItem.Size())
    DrawItemImage(dib, x, y, st.m_vBrushItem[index], 1);
}

void cStageEditWnd::DrawCursor(cDib& dib) {
  const cStageEditState& st = StageEditState;
  const cCursor& cur = *CursorStack.Top();
  const int range = st.m_nCursorKind == kCursorRange;
  dib.SetPen(PS_SOLID, 2, range ? kRangeColour : kCursorColour);
  // Cursor cell in view pixels: cell (12,5) with scroll (10,0) gives (64,160).
  const int cx = (cur.m_X - m_nScrollX) * kCell, cy = (cur.m_Y - m_nScrollY) * kCell;
  const int left_held = (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
  // Brush sizes below 1 are treated as 1 so the frames and the modulo below stay valid.
  const int bw = std::max(1, int(st.m_nBrushW)), bh = std::max(1, int(st.m_nBrushH));
  switch (st.m_nCursorKind) {
    case 0:
      dib.FrameRect(cx, cy, bw * kCell, bh * kCell);
      break;
    case 1:
      if (st.m_bDragging && left_held) {
        int c = 0;
        for (const cPoint& p :
             LineCells(st.m_nLineX, st.m_nLineY, cur.m_X, cur.m_Y, EditStage.m_nWidth, EditStage.m_nHeight)) {
          const int x = (p.x - m_nScrollX) * kCell, y = (p.y - m_nScrollY) * kCell;
          DrawBrushCell(dib, x, y, c);
          dib.FrameRect(x, y, kCell, kCell);
          // Along the line the brush's first row repeats: with bw 3 the cells take indices
          // 0,1,2,0,1,…
          c = (c + 1) % bw;
        }
      } else {
        dib.FrameRect(cx, cy, kCell, kCell);
      }
      break;
    case 2:
      if (st.m_bDragging) {
        const int x0 = std::min(int(st.m_nRectX), cur.m_X), y0 = std::min(int(st.m_nRectY), cur.m_Y);
        // The rectangle spans the anchor and the cursor inclusively, so an anchor of (4,2) and a
        // cursor of (2,5) give x0=2, y0=2, w=3, h=4.
        const int w = std::abs(cur.m_X - st.m_nRectX) + 1, h = std::abs(cur.m_Y - st.m_nRectY) + 1;
        for (int i = 0; i < h; ++i)
          for (int j = 0; j < w; ++j)
            DrawBrushCell(dib, (x0 + j - m_nScrollX) * kCell, (y0 + i - m_nScrollY) * kCell, (i % bh) * bw + j % bw);
        dib.FrameRect((x0 - m_nScrollX) * kCell, (y0 - m_nScrollY) * kCell, w * kCell, h * kCell);
      } else {
        dib.FrameRect(cx, cy, kCell, kCell);
      }
      break;
    case 3:
      dib.FrameRect(cx, cy, kCell, kCell);
      break;
    case kCursorRange:
      // A range cursor draws a frame only while a range is being dragged.
      if (st.m_bDragging) {
        const int x0 = std::min(int(st.m_nRangeX), cur.m_X), y0 = std::min(int(st.m_nRangeY), cur.m_Y);
        const int w = std::abs(cur.m_X - st.m_nRangeX) + 1, h = std::abs(cur.m_Y - st.m_nRangeY) + 1;
        dib.FrameRect((x0 - m_nScrollX) * kCell, (y0 - m_nScrollY) * kCell, w * kCell, h * kCell);
      }
      break;
  }
  dib.ResetPen();
}

void cStageEditWnd::OnPaint() {
  if (!m_bInitDone) return;
  cCtrlPicture& canvas = m_Canvas.m_Ctrl;
  // Drawing goes into the canvas's second DIB and is shown by Present; with no DC nothing is
  // drawn.
  cDib& dib = canvas.m_Dib[1];
  if (!dib.GetDC()) return;
  dib.Clear(RGB(0, 0, 0));
  const cEdStage& stage = EditStage;
  // Without a stage the canvas stays black.
  if (!StageEditState.m_bStageOpen) {
    canvas.Present();
    return;
  }
  // One extra column and row cover a partly visible cell: 640/32 + 1 = 21 columns.
  const int cols = m_ContentSize.cx / kCell + 1, rows = m_ContentSize.cy / kCell + 1;
  // Visible cells only, layer by layer: blocks, characters, items (half size).
  for (int layer = 0; layer < 3; ++layer)
    for (int r = 0; r < rows; ++r) {
      const int y = m_nScrollY + r;
      if (y < 0 || y >= stage.m_nHeight) continue;
      for (int c = 0; c < cols; ++c) {
        const int x = m_nScrollX + c;
        if (x < 0 || x >= stage.m_nWidth) continue;
        // Rows are 1 << m_nPitchShift cells apart, which can exceed the width: with shift 8, cell
        // (3,2) is index 2*256 + 3 = 515.
        const int i = (y << stage.m_nPitchShift) + x;
        if (layer == 0 && stage.m_vBlockCells[i].m_GraphicNo)
          DrawBlockImage(dib, c * kCell, r * kCell, stage.m_vBlockCells[i], 0);
        if (layer == 1 && stage.m_vCharaCells[i].m_GraphicNo)
          DrawCharaImage(dib, c * kCell, r * kCell, stage.m_vCharaCells[i], 0);
        if (layer == 2 && stage.m_vItemCells[i].m_GraphicNo)
          DrawItemImage(dib, c * kCell, r * kCell, stage.m_vItemCells[i], 1);
      }
    }
  dib.Grid(0, 0, m_ContentSize.cx, m_ContentSize.cy, kCell, kCell, kGridColour);
  // The frame of the centre cell of a game screen.
  dib.SetPen(PS_SOLID, 1, kCentreColour);
  dib.Line(304, 0, 304, 479);
  dib.Line(336, 0, 336, 479);
  dib.Line(0, 224, 639, 224);
  dib.Line(0, 256, 639, 256);
  dib.ResetPen();
  dib.SetPen(PS_SOLID, 1, kLimitColour);
  if (stage.m_bScrollMinX) {
    // The lower limit is drawn one pixel left of its cell; with a limit of 5 and a scroll of 2 it
    // falls at 3*32 - 1 = 95.
    const int x = (stage.m_nScrollMinX - m_nScrollX) * kCell - 1;
    dib.Line(x, 0, x, 479);
  }
  if (stage.m_bScrollMaxX) {
    // The upper limit is drawn one pixel past the right edge of its cell, so both limit cells lie
    // inside the marked span.
    const int x = (stage.m_nScrollMaxX - m_nScrollX + 1) * kCell + 1;
    dib.Line(x, 0, x, 479);
  }
  if (stage.m_bScrollMinY) {
    const int y = (stage.m_nScrollMinY - m_nScrollY) * kCell - 1;
    dib.Line(0, y, 639, y);
  }
  if (stage.m_bScrollMaxY) {
    const int y = (stage.m_nScrollMaxY - m_nScrollY + 1) * kCell + 1;
    dib.Line(0, y, 639, y);
  }
  dib.ResetPen();
  DrawCursor(dib);
  canvas.Present();
  if (m_hStatus) {
    char text[64];
    const cCursor& cur = *CursorStack.Top();
    // The status bar shows the cursor cell; 64 chars hold the text with two ints.
    wsprintfA(text, "座標 (%d,%d)", cur.m_X, cur.m_Y);
    SendMessageA(m_hStatus, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(text));
  }
}
