/*
 * Runs a modal picker over one sheet picture. Every message repaints once init is done, and each
 * paint frames the 32-pixel cell under the last mouse position and records its number in m_nCell.
 * A left click stores that number through the caller's pointer and ends the run with 1.
 * PickGraphicCell creates, runs and deletes the dialog; PickGraphicByKind first maps a data page's
 * kind to a sheet.
 */
#include "editor/sheets/graphic_picker_win32.h"

#include <windowsx.h>

#include <new>

#include "common/out_of_memory.h"
#include "editor/data/editor_globals_win32.h"
#include "editor/sheets/data_sheets_resource.h"
#include "editor/sheets/sheet_rules.h"
#include "editor/shell/editor_shell_win32.h"

namespace {
const int kSheetW = 256, kSheetH = 480, kCell = 32;
}

cGraphicPickerDlg::cGraphicPickerDlg(int16_t* cell, int sheet, cWnd* parent, HWND anchor)
    : cDlg(IDD_GRAPHIC_PICKER, parent, kWndDialog, &WndList, anchor, 1), m_lpCell(cell), m_nSheet(sheet) {
  SetSizeInfo(kSheetW, kSheetH, kSheetW, kSheetH, kSheetW, kSheetH, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
              0, 0, 0);
  m_Canvas.m_Param.Set(kIdCanvas, kSheetW, kSheetH);
}

void cGraphicPickerDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  SetClientSize(kSheetW, kSheetH);
  RegisterCtrlGroup(m_Canvas);
  m_Canvas.m_Ctrl.MoveTo(0, 0);
  DataToCtrls();
  m_bInitDone = 1;
}

LRESULT cGraphicPickerDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN)
    m_Mouse = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  // The paint runs before the click is handled, so m_nCell is the cell under the click position
  // itself.
  if (m_bInitDone) OnPaint();
  if (message == WM_LBUTTONDOWN) {
    if (m_lpCell) *m_lpCell = static_cast<int16_t>(m_nCell);
    End(1);
    return TRUE;
  }
  // The close box and Escape (the dialog manager's IDCANCEL) pick nothing.
  if (message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL)) {
    End(0);
    return TRUE;
  }
  return r;
}

void cGraphicPickerDlg::OnPaint() {
  cCtrlPicture& canvas = m_Canvas.m_Ctrl;
  if (!canvas.m_hWnd) return;
  cDib& dib = canvas.m_Dib[1];
  dib.Clear(RGB(0, 0, 0));
  // Outside 0..kPickSheetMarks the canvas stays black and m_nCell keeps its last value.
  if (m_nSheet < 0 || m_nSheet > kPickSheetMarks) return canvas.Present();
  dib.Blt(0, 0, kSheetW, kSheetH, &PictureSlots[kPickerFirstSlot + m_nSheet], 0, 0);
  m_nCell = PickCellAt(m_Mouse.x, m_Mouse.y);
  dib.SetPen(PS_SOLID, 2, RGB(255, 255, 255));
  // Cells run down in columns of 15: cell n sits at column n / 15, row n % 15, so cell 17 is
  // framed at x 32, y 64.
  dib.FrameRect(kCell * (m_nCell / 15), kCell * (m_nCell % 15), kCell, kCell);
  dib.ResetPen();
  canvas.Present();
}

int PickGraphicCell(int16_t* cell, int sheet, cWnd* parent, HWND anchor) {
  auto* dlg = new (std::nothrow) cGraphicPickerDlg(cell, sheet, parent, anchor);
  if (!dlg) {
    OutOfMemory();
    return 0;
  }
  const int r = static_cast<int>(dlg->DoModal(0));
  delete dlg;
  // Any result but 1, such as 0 from the close box, counts as no pick.
  return r == 1 ? 1 : 0;
}

int PickGraphicByKind(int16_t* cell, int kind, cWnd* parent, HWND anchor) {
  const int sheet = PickSheetOfKind(kind);
  // A negative sheet opens no dialog.
  return sheet < 0 ? 0 : PickGraphicCell(cell, sheet, parent, anchor);
}
