// The ranking name dialog.
#include "game/shell/rank_name_dlg_win32.h"

#include <new>

#include "common/out_of_memory.h"
#include "game/data/game_globals_win32.h"
#include "game/platform/dd_display.h"
#include "game/runtime/play_scene.h"
#include "game/shell/game_shell_win32.h"
#include "game/shell/resource.h"

namespace {
// Side of the square mark bitmap in pixels; it sizes both the bitmap and its background fill.
enum { kMarkSize = 28 };

// The dialog's mark: a small gold medal on a ribbon, drawn here (the
// template names no picture).
HBITMAP MakeMark(HWND dlg) {
  // The screen DC is released once the memory DC and bitmap exist; if either creation failed, both
  // are cleaned up and the dialog shows no mark.
  HDC screen = GetDC(dlg);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kMarkSize, kMarkSize);
  ReleaseDC(dlg, screen);
  if (!dc || !bitmap) {
    if (dc) DeleteDC(dc);
    if (bitmap) DeleteObject(bitmap);
    return nullptr;
  }
  // Button-face background, two red ribbon strips from the top to y 12, then an 18 x 18 gold disc
  // with a darker rim at (5, 9) that covers the ribbons' ends.
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all = {0, 0, kMarkSize, kMarkSize};
  FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
  HBRUSH ribbon = CreateSolidBrush(RGB(200, 40, 40));
  RECT left = {6, 0, 12, 12}, right = {16, 0, 22, 12};
  FillRect(dc, &left, ribbon);
  FillRect(dc, &right, ribbon);
  DeleteObject(ribbon);
  HBRUSH gold = CreateSolidBrush(RGB(230, 180, 30));
  HPEN rim = CreatePen(PS_SOLID, 2, RGB(150, 100, 10));
  HGDIOBJ old_brush = SelectObject(dc, gold);
  HGDIOBJ old_pen = SelectObject(dc, rim);
  Ellipse(dc, 5, 9, 23, 27);
  // The brush and pen are deselected before they are deleted, and the bitmap is deselected before
  // DeleteDC so it can be handed to the static control.
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(gold);
  DeleteObject(rim);
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}
}  // namespace

// On the options screen the dialog edits the options' name; otherwise it edits the live play
// scene's name if there is one.
std::string* cRankNameDlg::BoundName() {
  if (SceneManager.m_nGameMode == kGameOption) return &OptionData.m_strRankName;
  if (PlayScene) return &PlayScene->m_strRankName;
  return nullptr;
}

cRankNameDlg::cRankNameDlg(cWnd* owner, cWndList* list) : cDlg(IDD_RANK_NAME, owner, kWndDialog, list) {
  SetSizeInfo(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
  // In window mode the place is offset from the Game window; otherwise it stays at (240, 220) of
  // the screen.
  if (WindowModeOn && owner) {
    const POINT at = owner->GetWindowPos();
    m_Place = {at.x + 240, at.y + 220};
  }
  SetCursorPos(m_Place.x + 80, m_Place.y + 65);
  m_lpName = BoundName();
  if (m_lpName) {
    // The name is cut before it is bound, so the edit never starts with more than the allowed
    // characters.
    LimitRankName(*m_lpName);
    m_cgText.m_Param.Set(IDC_RANK_NAME, m_lpName, kRankNameChars, 1);
  }
}

cRankNameDlg::~cRankNameDlg() {
  // An open dialog is ended before its mark is released.
  if (IsOpen()) End(0);
  if (m_hMark) DeleteObject(m_hMark);
}

void cRankNameDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  MoveInsideWorkArea(m_hWnd, m_Place.x, m_Place.y);
  m_hMark = MakeMark(m_hWnd);
  if (m_hMark) {
    // STM_SETIMAGE returns the control's previous image, which is deleted when it differs from
    // ours; m_hMark itself is deleted in the destructor.
    HGDIOBJ previous =
        (HGDIOBJ)SendDlgItemMessageA(m_hWnd, IDC_RANK_MARK, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)m_hMark);
    if (previous && previous != m_hMark) DeleteObject(previous);
  }
  // Without a bound name no control group exists, and the edit starts from the template's text.
  if (m_lpName) RegisterCtrlGroup(m_cgText);
  DataToCtrls();
  HWND edit = GetDlgItem(m_hWnd, IDC_RANK_NAME);
  SetFocus(edit);
  // The whole name is selected, so typing replaces it.
  SendMessageA(edit, EM_SETSEL, 0, -1);
  m_bInitDone = 1;
}

void cRankNameDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  switch (LOWORD(wparam)) {
    case IDC_RANK_OK:
      // CtrlsToData copies the edit's text into the bound name before it is limited.
      CtrlsToData();
      // The edit's limit counts characters; the name never keeps more than
      // three nor half a double-byte character.
      if (m_lpName) LimitRankName(*m_lpName);
      End(IDOK);
      break;
    case IDC_RANK_CANCEL:
    case IDCANCEL:  // Escape: the name stays
      End(0);
      break;
  }
}

LRESULT cRankNameDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT handled = DlgProc(hwnd, message, wparam, lparam);
  // WM_CLOSE ends the dialog with 0, as Cancel does, whatever DlgProc returned.
  if (message == WM_CLOSE) {
    End(0);
    return 1;
  }
  if (message == WM_DESTROY) return 1;
  return handled ? 1 : 0;
}

void RunRankNameDialog() {
  // GDI drawing on and the workers suspended for the modal dialog; both are undone afterwards,
  // even when the allocation failed.
  DDShowGDI(1);
  SuspendWorkers();
  cRankNameDlg* dlg = new (std::nothrow) cRankNameDlg(&GameWnd, &WndList);
  if (!dlg) {
    OutOfMemory();
  } else {
    dlg->DoModal(0);
    delete dlg;
  }
  DDShowGDI(0);
  ResumeWorkers();
}
