/*
 * Runs the six palette windows as modeless dialogs, one per side (common or stage) and kind
 * (block, chara, item), each found through its slot in PaletteWnds. Each slot has its own dialog
 * procedure from a template, which binds the handle to the slot's object on WM_INITDIALOG and
 * forwards messages to OnMessage. Clicks become a selection in StageEditState plus a brush, while
 * popup and menu commands go to the entry operations in m_lpOps. After a list change,
 * AfterListChange re-checks references, resets the scroll bar and repaints the map and the window.
 * The free functions at the end create, show, hide, paint and destroy all six for the stage
 * editor.
 */
#include "editor/shell/palette_wnd_win32.h"

#include <windowsx.h>

#include <algorithm>
#include <new>
#include <string>

#include "common/log.h"
#include "common/out_of_memory.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/shell/data_move_dlg_win32.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/input_dialogs_win32.h"
#include "editor/shell/palette_draw_win32.h"
#include "editor/shell/palette_view.h"
#include "editor/shell/resource.h"
#include "editor/shell/stage_edit_wnd_win32.h"

// Indexed [side][kind]. The constructor fills a slot, and the destructor clears it only while it
// still holds that window.
cPaletteWnd* PaletteWnds[2][3] = {};

namespace {

const DWORD kStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
// The width is fixed: the constructor passes kWidth as the initial, minimum and maximum width.
const int kWidth = kPaletteColumns * kPaletteCell;  // 256
// 960 / 32 = 30 rows. The canvas bitmap, the drawing loop and the largest window height are all
// bounded by this.
const int kMaxCanvasH = 960;                         // 30 rows
const int kMinCanvasH = 32;
const COLORREF kFrameColour = RGB(255, 255, 255);

// One set of entry operations per side and kind, reached through Get in the constructor.
cPaletteOpsSet PaletteOps;

const char* const kTitles[2][3] = {
    {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット"},
    {"[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット"}};

// Maps side and kind to the EditConfig record holding that window's place, size and shown flag.
// Any nonzero stage counts as the stage side, and kind must be 0..2.
cEdWindowPos& Placement(int stage, int kind) {
  cEditConfig& c = EditConfig;
  cEdWindowPos* const pos[2][3] = {{&c.m_ComBlockPalPos, &c.m_ComCharaPalPos, &c.m_ComItemPalPos},
                                   {&c.m_StgBlockPalPos, &c.m_StgCharaPalPos, &c.m_StgItemPalPos}};
  return *pos[stage ? 1 : 0][kind];
}

// One procedure and slot per window.
template <int S, int K>
INT_PTR CALLBACK PaletteDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The slot is read on every message. With no object there (before construction or after
  // destruction), the message falls to default handling.
  cPaletteWnd* self = PaletteWnds[S][K];
  if (!self) return FALSE;
  // The handle is bound to the object once, on the first WM_INITDIALOG. Messages for a handle
  // bound to another object are not forwarded.
  if (message == WM_INITDIALOG && !cDlg::FromWindow(hwnd)) SetPropA(hwnd, DLG_CLASS, self);
  if (cDlg::FromWindow(hwnd) != self) return FALSE;
  return self->OnMessage(hwnd, message, wparam, lparam);
}
// Same [side][kind] order as PaletteWnds, so the constructor picks its own procedure by index.
const DLGPROC kProcs[2][3] = {{PaletteDlgProc<0, 0>, PaletteDlgProc<0, 1>, PaletteDlgProc<0, 2>},
                              {PaletteDlgProc<1, 0>, PaletteDlgProc<1, 1>, PaletteDlgProc<1, 2>}};

// Toolbar order matches pen modes 0..4, which CheckPenButton uses as an index.
const int kPenIds[5] = {ID_PEN_PENCIL, ID_PEN_LINE, ID_PEN_RECT, ID_PEN_FILL, ID_PEN_EDIT};
const int kRClickIds[2] = {ID_RCLICK_SHEET, ID_RCLICK_MENU};

// Null when no stage editor window is open; every forward of keys and commands checks for it.
HWND StageWnd() { return CurStageEditWnd ? CurStageEditWnd->m_hWnd : nullptr; }

void RepaintMap() {
  if (CurStageEditWnd) CurStageEditWnd->OnPaint();
}

template <class Entry>
void DrawEntries(cDib& dib, const cVector<Entry>& list, int top_row,
                 void (*draw)(cDib&, int, int, const Entry&, int)) {
  // Draws at most the 30 rows the canvas holds, starting at top_row, and returns at the first
  // index past the list. Example: top_row 2 with 20 entries draws indices 16..19 in canvas row 0
  // only.
  const int count = list.Size();
  for (int r = 0; r < kMaxCanvasH / kPaletteCell; ++r)
    for (int c = 0; c < kPaletteColumns; ++c) {
      const int i = (top_row + r) * kPaletteColumns + c;
      if (i >= count) return;
      // Each entry is drawn at full size (half 0) at its cell's top-left corner in canvas
      // coordinates.
      draw(dib, c * kPaletteCell, r * kPaletteCell, list[i], 0);
    }
}

// Idle repaint figures, written to the trace log (TraceLogf) when the windows go.
struct cPaintTiming {
  // Tick count, summed paint time and largest paint time in microseconds, gathered by
  // PaintAllPaletteWindows.
  int64_t m_nTicks = 0, m_nTotalUs = 0, m_nMaxUs = 0;
} PaintTiming;

void LogPaintTiming() {
  // Nothing is logged when no idle repaint ran, which also keeps the mean from dividing by zero.
  // The figures reset after each log, so a later call logs only new ticks.
  if (PaintTiming.m_nTicks <= 0) return;
  TraceLogf("palette repaint: %d ticks, mean %d us, max %d us", static_cast<int>(PaintTiming.m_nTicks),
      static_cast<int>(PaintTiming.m_nTotalUs / PaintTiming.m_nTicks), static_cast<int>(PaintTiming.m_nMaxUs));
  PaintTiming = cPaintTiming();
}

}  // namespace

void InitTbButton(cToolbarButton& record, int bitmap, int command, int state, int style, const char* tip) {
  // The record is reset first, so every field not set here starts at zero.
  record = cToolbarButton{};
  record.m_Button.iBitmap = bitmap;
  record.m_Button.idCommand = command;
  record.m_Button.fsState = static_cast<BYTE>(state);
  record.m_Button.fsStyle = static_cast<BYTE>(style);
  record.m_lpTip = tip;
}

void OpenEntrySheet(int kind, int index) {
  // The entry operations set the edit mode and pointer before this.
  if (StageEditUiHooks.m_pOpenEntrySheet)
    StageEditUiHooks.m_pOpenEntrySheet(kind, StageEditState.m_nEditMode, index);
}

// ---- Set-up -------------------------------------------------------------------------

cPaletteWnd::cPaletteWnd(cWnd* parent, cWndList* list, int stage, int kind)
    : cDlg(IDD_PALETTE, parent, kWndDialog, list), m_bStage(stage ? 1 : 0), m_nKind(kind) {
  // The slot is filled before the dialog exists, so the template procedure can find this object at
  // WM_INITDIALOG.
  PaletteWnds[m_bStage][m_nKind] = this;
  m_lpDlgProc = kProcs[m_bStage][m_nKind];
  m_lpOps = &PaletteOps.Get(m_bStage, m_nKind);
  m_lpPlacement = &Placement(m_bStage, m_nKind);
  // The height starts at the full 30-row canvas, and a valid stored height is clamped to 32..960.
  // Example: a stored 1200 gives 960, a stored 10 gives 32.
  int h = kMaxCanvasH;
  if (m_lpPlacement->m_bValid && m_lpPlacement->m_nH > 0)
    h = std::max(kMinCanvasH, std::min(m_lpPlacement->m_nH, kMaxCanvasH));
  SetSizeInfo(kWidth, h, kWidth, kMinCanvasH, kWidth, kMaxCanvasH, kStyle, 1, 1, 1, 0, 2);
  m_Canvas.m_Param.Set(IDC_CANVAS, kWidth, kMaxCanvasH);
}

void cPaletteWnd::StorePlacement(HWND hwnd) {
  RECT rc;
  // Without a window or its rectangle nothing is stored, and the last saved placement stays.
  if (!hwnd || !::GetWindowRect(hwnd, &rc)) return;
  // The position is the outer window's, but the size is the content size of the size model.
  m_lpPlacement->Set(rc.left, rc.top, m_ContentSize.cx, m_ContentSize.cy);
  // Every store also writes the config file.
  SaveEditConfig(EditConfig, PathEditConfig.c_str());
}

cPaletteWnd::~cPaletteWnd() {
  // The placement is stored before the window goes: hiding it can take
  // seconds on some window systems.
  StorePlacement(m_hWnd);
  // Destroy runs only after the placement was read from the live window; the move dialog and the
  // loaded popup menu are freed after it.
  Destroy();
  SafeDelete(m_lpMoveDlg);
  if (m_hPopupMenu) DestroyMenu(m_hPopupMenu);
  if (PaletteWnds[m_bStage][m_nKind] == this) PaletteWnds[m_bStage][m_nKind] = nullptr;
}

void cPaletteWnd::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  // The base runs first and sizes the window; the menu bar added below changes the client height
  // again.
  cDlg::OnInitDialog(wparam, lparam);
  SetWindowTextA(m_hWnd, kTitles[m_bStage][m_nKind]);
  m_hStatus = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, "DLG_PLT", m_hWnd, IDC_STATUS_BAR);
  // Simple mode gives the bar a single text part, which SetStatus writes.
  if (m_hStatus) SendMessageA(m_hStatus, SB_SIMPLE, TRUE, 0);
  m_hMenu = LoadMenuA(m_hInst, MAKEINTRESOURCEA(IDR_MENU_PALETTE));
  if (m_hMenu) {
    SetMenu(m_hWnd, m_hMenu);
    // The menu bar came after the base sized the window and took its
    // height from the client area: size it again, so the window keeps the
    // height it was given (and stores that one when it goes).
    SetClientSize(m_InitClient.cx, m_InitClient.cy);
  }
  m_hToolbar = CreateToolbarEx(m_hWnd, WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS, IDC_PALETTE_TOOLBAR,
                               0, nullptr, 0, nullptr, 0, 16, 15, 16, 15, sizeof(TBBUTTON));
  if (m_hToolbar) {
    static const char* const kPenTips[5] = {"普通", "直線", "矩形", "塗り潰し", "パラメーターの編集"};
    cToolbarButton pens[6];
    // Pens 0..4 form one check group. The sixth record is a separator before the right-click pair,
    // which forms its own group.
    for (int i = 0; i < 5; ++i) InitTbButton(pens[i], i, kPenIds[i], TBSTATE_ENABLED, TBSTYLE_CHECKGROUP, kPenTips[i]);
    InitTbButton(pens[5], 0, 0, TBSTATE_ENABLED, TBSTYLE_SEP, nullptr);
    cToolbarButton rclick[2];
    InitTbButton(rclick[0], 0, ID_RCLICK_SHEET, TBSTATE_ENABLED, TBSTYLE_CHECKGROUP,
                 "右クリックでパレットデータの編集");
    InitTbButton(rclick[1], 1, ID_RCLICK_MENU, TBSTATE_ENABLED, TBSTYLE_CHECKGROUP, "右クリックでメニュー");
    AddToolbarBitmap(pens, 6, "e_bmp\\ToolBar_Pen.bmp");
    AddToolbarBitmap(rclick, 2, "e_bmp\\ToolBar_PltEdit.bmp");
    // Buttons start checked from the shared modes, so both windows of a kind agree when they open.
    CheckPenButton(StageEditState.m_nPenMode);
    CheckRClickButton(StageEditState.m_nRClickMode);
  }
  RegisterCtrlGroup(m_Canvas);
  // UpdateScroll comes before OnSize because it sets m_MaxClient, which OnSize's top-row clamp
  // reads.
  UpdateScroll();
  OnSize();
  AddAccelerators(m_hWnd, IDR_ACCEL_STAGE);
  DataToCtrls();
  // The popup menu is loaded whole and its first sub-menu is tracked; the destructor frees the
  // loaded menu.
  m_hPopupMenu = LoadMenuA(m_hInst, MAKEINTRESOURCEA(IDR_MENU_PALETTE_POPUP));
  m_hPopup = m_hPopupMenu ? GetSubMenu(m_hPopupMenu, 0) : nullptr;

  // First placement: beside the stage editor window, a stage window
  // directly below the common window of its kind.
  int x = 0, y = 0;
  // A stored placement wins. Otherwise, with a stage editor open, the window goes 8 dots right of
  // that window's client width and 8 below its top. Example: a stage editor at top 100 puts a
  // common window at y 108, and the stage window of that kind goes at 100 plus the common window's
  // height plus 8.
  if (m_lpPlacement->m_bValid) {
    x = m_lpPlacement->m_nX;
    y = m_lpPlacement->m_nY;
  } else if (HWND stage = StageWnd()) {
    RECT wr = {}, cr = {};
    ::GetWindowRect(stage, &wr);
    ::GetClientRect(stage, &cr);
    x = wr.left + cr.right + 8;
    y = wr.top + 8;
    const cPaletteWnd* common = PaletteWnds[0][m_nKind];
    RECT common_rect;
    if (m_bStage && common && common->m_hWnd && GetWindowRect(common->m_hWnd, &common_rect))
      y = wr.top + (common_rect.bottom - common_rect.top) + 8;
  }
  // With neither a placement nor a stage editor window, the point passed is (0, 0).
  MoveInsideWorkArea(m_hWnd, x, y);
  // OnPaint refuses to draw until here, so size messages during creation draw nothing.
  m_bInitDone = 1;
  SetStatus();
}

// ---- Size and scrolling ------------------------------------------------------------

void cPaletteWnd::UpdateMaxHeight() {
  // The canvas holds 30 rows: the window never grows past them.
  const int rows_h = std::min(PaletteRows(GetCount()) * kPaletteCell, kMaxCanvasH);
  // The full-height formula is kept, but its rows part is replaced by the capped rows_h. Example:
  // 50 entries give 7 rows, 224 dots; 300 entries give 38 rows, capped to 960.
  m_MaxClient.cy = PaletteMaxHeight(GetCount(), ToolbarRowHeight, StatusBarHeight) -
                   PaletteRows(GetCount()) * kPaletteCell + rows_h;
}

void cPaletteWnd::UpdateScroll() {
  UpdateMaxHeight();
  if (m_hWnd) {
    RECT cr;
    ::GetClientRect(m_hWnd, &cr);
    // A window taller than the new maximum, for example after entries were removed, shrinks to it.
    if (cr.bottom > m_MaxClient.cy) SetClientSize(cr.right, m_MaxClient.cy);
  }
  cCtrlScroll& bar = m_VScroll.m_Ctrl;
  if (bar.m_hWnd) {
    bar.SetRange(0, PaletteScrollMax(GetCount()));
    bar.SetPage(PaletteScrollPage(m_ContentSize.cy));
    // The top row is clamped to the new range before the bar takes it, then read back so it
    // matches the position the bar accepted.
    m_nTopRow = std::min(m_nTopRow, PaletteScrollMax(GetCount()));
    bar.SetPos(m_nTopRow);
    m_nTopRow = bar.GetPos();
  }
}

void cPaletteWnd::OnSize() {
  // CalcFrame refreshes m_ContentOrigin and m_ContentSize, which the canvas move, the scroll page
  // and the mouse mapping all use.
  CalcFrame();
  if (HWND canvas = m_Canvas.m_Ctrl.m_hWnd)
    MoveWindow(canvas, m_ContentOrigin.x, m_ContentOrigin.y, m_ContentSize.cx, m_ContentSize.cy, TRUE);
  RECT cr = {};
  if (m_hWnd) ::GetClientRect(m_hWnd, &cr);
  // Example: top row 5 in a 200-dot client with a 300-dot maximum. 160 + 200 is not under 300, so
  // the top row becomes (300 - 200) / 32 = 3.
  m_nTopRow = PaletteTopRowOnResize(m_nTopRow, cr.bottom, m_MaxClient.cy);
  cCtrlScroll& bar = m_VScroll.m_Ctrl;
  if (bar.m_hWnd) {
    bar.SetPage(PaletteScrollPage(m_ContentSize.cy));
    bar.SetPos(m_nTopRow);
  }
}

int cPaletteWnd::CellAtCursor() const {
  // Points left of or above the canvas, or past its 256 dots, give -1. A point below the last
  // entry still gives an index, which callers check against GetCount.
  if (m_Mouse.m_X < 0 || m_Mouse.m_Y < 0 || m_Mouse.m_X >= kWidth) return -1;
  return ::CellAtCursor(m_Mouse.m_X, m_Mouse.m_Y, m_nTopRow);
}

// ---- Buttons ---------------------------------------------------------------------------

void cPaletteWnd::CheckPenButton(int mode) {
  if (m_hToolbar && mode >= 0 && mode < 5) SendMessageA(m_hToolbar, TB_CHECKBUTTON, kPenIds[mode], TRUE);
}
void cPaletteWnd::CheckRClickButton(int mode) {
  if (m_hToolbar && mode >= 0 && mode < 2) SendMessageA(m_hToolbar, TB_CHECKBUTTON, kRClickIds[mode], TRUE);
}
void cPaletteWnd::SyncPenButtons(int mode) {
  // The other side's window of this kind is reached through its slot, null when it is not open, so
  // both windows of a kind show the same mode.
  if (cPaletteWnd* other = PaletteWnds[1 - m_bStage][m_nKind]) other->CheckPenButton(mode);
}
void cPaletteWnd::SyncRClickButtons(int mode) {
  if (cPaletteWnd* other = PaletteWnds[1 - m_bStage][m_nKind]) other->CheckRClickButton(mode);
}

// ---- Painting ---------------------------------------------------------------------------

void cPaletteWnd::OnPaint() {
  if (!m_bInitDone) return;
  cCtrlPicture& canvas = m_Canvas.m_Ctrl;
  // The grid is drawn into the canvas's second DIB, which Present then shows. Without a DC nothing
  // is drawn.
  cDib& dib = canvas.m_Dib[1];
  if (!dib.GetDC()) return;
  dib.Clear(RGB(0, 0, 0));
  const int stage = m_bStage;
  // Any kind other than block or chara draws the item list.
  switch (m_nKind) {
    case kEntryBlock:
      DrawEntries(dib, stage ? EditStage.m_vBlockPal : CommonPalette.m_vBlockPal, m_nTopRow, DrawBlockImage);
      break;
    case kEntryChara:
      DrawEntries(dib, stage ? EditStage.m_vCharaPal : CommonPalette.m_vCharaPal, m_nTopRow, DrawCharaImage);
      break;
    default:
      DrawEntries(dib, stage ? EditStage.m_vItemPal : CommonPalette.m_vItemPal, m_nTopRow, DrawItemImage);
      break;
  }
  const cStageEditState& st = StageEditState;
  // Frames are placed relative to the top row; an index above it gets a negative y.
  auto frame = [&](int index) {
    dib.FrameRect((index % kPaletteColumns) * kPaletteCell, (index / kPaletteColumns - m_nTopRow) * kPaletteCell,
                  kPaletteCell, kPaletteCell);
  };
  // The selection gets a solid 2-dot frame, only in the window of the selected side. The clipboard
  // entry gets a dotted 1-dot frame when it came from this side.
  if (st.m_bSelStage == stage && st.m_nSelIndex != -1) {
    dib.SetPen(PS_SOLID, 2, kFrameColour);
    frame(st.m_nSelIndex);
    dib.ResetPen();
  }
  if (st.m_bClipValid && st.m_bClipStage == stage) {
    dib.SetPen(PS_DOT, 1, kFrameColour);
    frame(st.m_nClipIndex);
    dib.ResetPen();
  }
  canvas.Present();
  // Every repaint also refreshes the status text, so the name shown follows each selection change.
  SetStatus();
}

void cPaletteWnd::SetStatus() {
  if (!m_hStatus) return;
  const cStageEditState& st = StageEditState;
  std::string text;
  // The index is checked against this list's count before its name is read. Otherwise the text
  // stays empty and the bar is cleared.
  if (st.m_bSelStage == m_bStage && st.m_nSelIndex >= 0 && st.m_nSelIndex < GetCount()) {
    const int i = st.m_nSelIndex;
    const std::string* name = nullptr;
    if (m_nKind == kEntryBlock) name = &(m_bStage ? EditStage.m_vBlockPal : CommonPalette.m_vBlockPal)[i].m_Name;
    if (m_nKind == kEntryChara) name = &(m_bStage ? EditStage.m_vCharaPal : CommonPalette.m_vCharaPal)[i].m_Name;
    if (m_nKind == kEntryItem) name = &(m_bStage ? EditStage.m_vItemPal : CommonPalette.m_vItemPal)[i].m_Name;
    char buffer[160];
    // %.120s keeps the name inside the 160-byte buffer, with room for the index and separator.
    wsprintfA(buffer, "%d : %.120s", i, name ? name->c_str() : "");
    text = buffer;
  }
  SendMessageA(m_hStatus, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(text.c_str()));
}

// ---- Mouse ---------------------------------------------------------------------------

void cPaletteWnd::SelectAtCursor() {
  const int i = CellAtCursor();
  // An index outside the list leaves the selection and brush as they were.
  if (i >= 0 && i < GetCount()) {
    StageEditState.m_bSelStage = m_bStage;
    StageEditState.m_nSelIndex = i;
    // LoadBrush runs only after the new selection is stored in StageEditState.
    m_lpOps->LoadBrush();
  }
}

void cPaletteWnd::OnLButtonDown(WPARAM wparam, LPARAM lparam) {
  // The click's own point (a posted click has no cursor of its own).
  m_Mouse.m_X = GET_X_LPARAM(lparam) - m_ContentOrigin.x;
  m_Mouse.m_Y = GET_Y_LPARAM(lparam) - m_ContentOrigin.y;
  // Clicks at or below the canvas bottom are ignored.
  if (m_Mouse.m_Y >= m_ContentSize.cy) return;
  SelectAtCursor();
  OnPaint();
}

void cPaletteWnd::OnRButtonDown(WPARAM wparam, LPARAM lparam) {
  m_Mouse.m_X = GET_X_LPARAM(lparam) - m_ContentOrigin.x;
  m_Mouse.m_Y = GET_Y_LPARAM(lparam) - m_ContentOrigin.y;
  if (m_Mouse.m_Y >= m_ContentSize.cy) return;
  cStageEditState& st = StageEditState;
  // In mode 0 the entry's data sheet opens. In mode 1 this only marks the side changed; the popup
  // itself comes on button-up in OnMessage.
  if (st.m_nRClickMode == 0) {
    const int i = CellAtCursor();
    // Entry 0 cannot be edited this way.
    if (i > 0 && i < GetCount() && m_lpOps->OpenEntrySheet(i)) OpenEntrySheet(m_nKind, i);
  } else {
    (m_bStage ? st.m_bStageChanged : st.m_bCommonChanged) = 1;
  }
  OnPaint();
}

void cPaletteWnd::ShowPopup() {
  // The entry under the cursor is selected and framed before the menu shows, so the frame marks
  // the entry the command acts on.
  SelectAtCursor();
  OnPaint();
  const int i = CellAtCursor();
  // No popup over empty cells or when the popup menu failed to load.
  if (!m_hPopup || i < 0 || i >= GetCount()) return;
  const cStageEditState& st = StageEditState;
  const cPalettePopup p = PalettePopupEnables(i, st.m_bClipValid, st.m_bClipCut);
  const struct {
    int id, on;
  } items[] = {{ID_PALETTE_EDIT, p.m_bEdit},
               {ID_PALETTE_CUT, p.m_bCut},
               {ID_PALETTE_COPY, p.m_bCopy},
               {ID_PALETTE_PASTE, p.m_bPaste},
               {ID_PALETTE_INSERT_COPIED, p.m_bInsertCopied},
               {ID_PALETTE_INSERT_NEW, p.m_bInsertNew},
               {ID_PALETTE_DELETE, p.m_bDelete},
               {ID_PALETTE_APPEND_COPIED, p.m_bAppendCopied},
               {ID_PALETTE_APPEND_NEW, p.m_bAppendNew}};
  // Each item is enabled or greyed by the rules of PalettePopupEnables.
  for (const auto& item : items)
    EnableMenuItem(m_hPopup, item.id, MF_BYCOMMAND | (item.on ? MF_ENABLED : MF_GRAYED));
  TrackPopupMenu(m_hPopup);
}

// ---- Commands ------------------------------------------------------------------------

void cPaletteWnd::AfterListChange(int brush) {
  // Both the stage and the common palette re-check references, whichever side changed.
  EditStage.CheckRefs(1);
  CommonPalette.CheckRefs(1);
  UpdateScroll();
  RepaintMap();
  if (brush) m_lpOps->LoadBrush();
  OnPaint();
}

void cPaletteWnd::ChangeCount() {
  // The prompt edits the count minus one, in 1..999, and ChangeCount takes it in that form.
  // Example: 20 entries show 19.
  int n = GetCount() - 1;
  // All windows are disabled while the prompt runs and are enabled again whatever its result.
  WndList.EnableAll(0);
  const POINT p = GetWindowPos();
  const int ok = InputValueAt(this, &WndList, &n, 1, 999, "データ数", p.x, p.y);
  WndList.EnableAll(1);
  if (!ok) return;
  m_lpOps->ChangeCount(n);
  AfterListChange(0);
}

void cPaletteWnd::MoveData() {
  const POINT p = GetWindowPos();
  // Any earlier move dialog is freed before a new one is made.
  SafeDelete(m_lpMoveDlg);
  m_lpMoveDlg = new (std::nothrow) cDataMoveDlg(this, &WndList, m_bStage, m_nKind, p.x, p.y);
  m_lpOps->InheritKind(true);
  if (!m_lpMoveDlg) {
    OutOfMemory();
    return;
  }
  // The dialog runs modally with the other windows disabled and is freed right after. The list
  // refresh then also reloads the brush.
  m_lpMoveDlg->DoModal(kDlgDisableOthers);
  SafeDelete(m_lpMoveDlg);
  AfterListChange(1);
}

void cPaletteWnd::OnCommand(WPARAM wparam, LPARAM lparam) {
  // The base handles the command first; every case below returns after its own work.
  cDlg::OnCommand(wparam, lparam);
  cStageEditState& st = StageEditState;
  const int id = LOWORD(wparam);
  switch (id) {
    case ID_STAGE_NEW_KEY:
    case ID_STAGE_OPEN_KEY:
    case ID_STAGE_SAVE_KEY:
    case ID_TEST_PLAY_KEY:
    case ID_REDO_KEY:
    case ID_UNDO_KEY:
    case ID_TEST_PLAY_ALL_KEY:
      // Stage file, test-play and undo or redo keys pressed in a palette go to the stage editor
      // window, so they work with either window focused.
      if (HWND stage = StageWnd()) SendMessageA(stage, WM_COMMAND, id, 0);
      return;
    case ID_PEN_PENCIL:
    case ID_PEN_LINE:
    case ID_PEN_RECT:
    case ID_PEN_FILL:
    case ID_PEN_EDIT: {
      // Pens 0..3 follow the command ids in order from ID_PEN_PENCIL; the edit pen maps to
      // kPenEdit.
      const int mode = id == ID_PEN_EDIT ? kPenEdit : id - ID_PEN_PENCIL;
      st.SetPenMode(mode);
      SyncPenButtons(mode);
      return;
    }
    case ID_RCLICK_SHEET:
    case ID_RCLICK_MENU: {
      // Right-click mode 0 is the data sheet and 1 the menu, by command id order.
      const int mode = id - ID_RCLICK_SHEET;
      st.SetRClickMode(mode);
      SyncRClickButtons(mode);
      OnPaint();
      return;
    }
    case ID_PALETTE_COUNT:
      ChangeCount();
      return;
    case ID_PALETTE_MOVE:
      MoveData();
      return;
    case ID_PALETTE_EDIT:
      // Entry 0 never opens a sheet. The reference checks, clipboard clear and repaints run even
      // when no sheet opened.
      if (st.m_nSelIndex > 0 && m_lpOps->OpenEntrySheet(st.m_nSelIndex)) OpenEntrySheet(m_nKind, st.m_nSelIndex);
      EditStage.CheckRefs(1);
      CommonPalette.CheckRefs(1);
      st.ClearClipboard();
      RepaintMap();
      OnPaint();
      return;
    case ID_PALETTE_CUT:
    case ID_PALETTE_COPY:
      m_lpOps->RunCommand(id);
      OnPaint();
      return;
    case ID_PALETTE_PASTE:
    case ID_PALETTE_INSERT_COPIED:
    case ID_PALETTE_APPEND_COPIED:
    case ID_PALETTE_INSERT_NEW:
    case ID_PALETTE_APPEND_NEW:
    case ID_PALETTE_DELETE:
      // The operation, the inheritance of this window's kind, the reference
      // checks and the brush are the core's; then the window and the map.
      m_lpOps->RunCommand(id);
      (m_bStage ? st.m_bStageChanged : st.m_bCommonChanged) = 1;
      AfterListChange(0);
      return;
  }
}

// ---- Messages --------------------------------------------------------------------------

LRESULT cPaletteWnd::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Placement and timing are handled before DlgProc processes the destroy, while the window still
  // has its rectangle.
  if (message == WM_DESTROY && hwnd == m_hWnd) {
    // The windows go with the stage editor: the placement is stored, then
    // the idle repaint figures go to the report log once.
    StorePlacement(hwnd);
    LogPaintTiming();
  }
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  // Messages for child windows return the base result untouched.
  if (hwnd != m_hWnd) return r;
  switch (message) {
    case WM_CLOSE:
      // A palette window is shown and hidden by the stage editor only.
      SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 0);
      return TRUE;
    case WM_SIZE:
      OnSize();
      OnPaint();
      break;
    case WM_VSCROLL:
      // Only the window's own vertical bar moves the top row.
      if (m_VScroll.m_Ctrl.m_hWnd && reinterpret_cast<HWND>(lparam) == m_VScroll.m_Ctrl.m_hWnd) {
        m_nTopRow = m_VScroll.m_Ctrl.GetPos();
        OnPaint();
      }
      break;
    case WM_RBUTTONUP:
      // In menu mode the popup opens on button-up at the click point, converted to screen
      // coordinates for the menu.
      if (StageEditState.m_nRClickMode == 1) {
        m_Mouse.m_X = GET_X_LPARAM(lparam) - m_ContentOrigin.x;
        m_Mouse.m_Y = GET_Y_LPARAM(lparam) - m_ContentOrigin.y;
        POINT p = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        ClientToScreen(hwnd, &p);
        m_PopupPos = p;
        if (m_Mouse.m_Y < m_ContentSize.cy) ShowPopup();
      }
      break;
    case WM_KEYDOWN:
      // Space, F5 and F7 go on to the stage editor, F5 and F7 as its test-play commands.
      if (wparam == VK_SPACE) {
        if (HWND stage = StageWnd()) SendMessageA(stage, WM_KEYDOWN, VK_SPACE, 0);
      } else if (wparam == VK_F5) {
        if (HWND stage = StageWnd()) SendMessageA(stage, WM_COMMAND, ID_TEST_PLAY_KEY, 0);
      } else if (wparam == VK_F7) {
        if (HWND stage = StageWnd()) SendMessageA(stage, WM_COMMAND, ID_TEST_PLAY_ALL_KEY, 0);
      }
      break;
  }
  return r;
}

// ---- The six windows -----------------------------------------------------------------

namespace {

int Shown(int stage, int kind) {
  const cStageEditState& st = StageEditState;
  // A window shows only while a stage is open, its kind is the current palette kind and its stored
  // shown flag is set.
  return st.m_bStageOpen && kind == st.m_nPaletteKind && Placement(stage, kind).m_bShow;
}

void ForEachWindow(void (*fn)(cPaletteWnd&)) {
  for (auto& side : PaletteWnds)
    for (cPaletteWnd* w : side)
      if (w) fn(*w);
}

}  // namespace

void CreatePaletteWindows(cWnd* owner) {
  // Any existing windows go first, so calling this again replaces all six.
  DestroyPaletteWindows();
  // Common before stage for each kind, so a stage window's first placement can find the common
  // window of its kind.
  static const int kOrder[6][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}};
  for (const auto& o : kOrder) {
    cPaletteWnd* w = new (std::nothrow) cPaletteWnd(owner, &WndList, o[0], o[1]);
    if (!w) {
      OutOfMemory();
      // After a failed allocation the remaining windows are not created.
      return;
    }
    w->Create(0, Shown(o[0], o[1]));
  }
}

void DestroyPaletteWindows() {
  for (auto& side : PaletteWnds)
    for (cPaletteWnd*& w : side) {
      // The slot is cleared before the delete, so the destructor's slot check and any message
      // during destruction find it empty.
      cPaletteWnd* doomed = w;
      w = nullptr;
      delete doomed;
    }
  // The figures are logged once all six are gone; a WM_DESTROY may already have logged and reset
  // them.
  LogPaintTiming();
}

void ShowPaletteWindows() {
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < 3; ++k)
      if (cPaletteWnd* w = PaletteWnds[s][k])
        if (w->m_hWnd) ShowWindow(w->m_hWnd, Shown(s, k) ? SW_SHOWNA : SW_HIDE);
}

void RedrawPaletteWindows() {
  const int kind = StageEditState.m_nPaletteKind;
  for (int s = 0; s < 2; ++s)
    if (kind >= 0 && kind < 3 && PaletteWnds[s][kind]) PaletteWnds[s][kind]->OnPaint();
}

void HidePaletteWindows() {
  ForEachWindow([](cPaletteWnd& w) {
    if (w.m_hWnd) ShowWindow(w.m_hWnd, SW_HIDE);
  });
}

void PaintAllPaletteWindows() {
  LARGE_INTEGER f, t0, t1;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&t0);
  ForEachWindow([](cPaletteWnd& w) { w.OnPaint(); });
  QueryPerformanceCounter(&t1);
  // Counter ticks become microseconds, and a zero frequency gives 0 instead of a division by zero.
  const int64_t us = f.QuadPart ? (t1.QuadPart - t0.QuadPart) * 1000000 / f.QuadPart : 0;
  ++PaintTiming.m_nTicks;
  PaintTiming.m_nTotalUs += us;
  PaintTiming.m_nMaxUs = std::max(PaintTiming.m_nMaxUs, us);
}

void UpdatePaletteScrolls() {
  ForEachWindow([](cPaletteWnd& w) { w.UpdateScroll(); });
}
