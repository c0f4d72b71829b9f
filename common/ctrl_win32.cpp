/*
 * Holds the base control that every dialog wrapper shares. Attach looks up the item window by id
 * in the dialog and records its screen and client positions. The position, style, text and tooltip
 * helpers all act on m_hWnd and do nothing without it. InstallProc and RestoreProc let derived
 * controls subclass their item, keeping the object in a named window property and remembering
 * which window carries the procedure. The free helpers read and write item text through a bounded
 * buffer.
 */
#include "common/ctrl_win32.h"

#include <cstdarg>

#include "common/dlg_win32.h"
#include "common/log.h"
#include "common/strings.h"
#include "common/text_limiter.h"
#include "common/tooltip_win32.h"

void cCtrl::Enable(BOOL enable) {
  if (m_hWnd) EnableWindow(m_hWnd, enable);
}

void cCtrl::Attach(cDlg* dlg, int id) {
  m_lpDlg = dlg;
  m_hDlg = dlg ? dlg->m_hWnd : nullptr;
  // The id is stored as a WORD, so only its low 16 bits are kept.
  m_Id = static_cast<WORD>(id);
  m_Tip.clear();
  // Without a dialog there is no item window, and the later calls do nothing.
  m_hWnd = m_hDlg ? GetDlgItem(m_hDlg, id) : nullptr;
  UpdatePos();
}

void cCtrl::UpdatePos() {
  if (!m_hWnd) return;
  RECT r;
  GetWindowRect(m_hWnd, &r);
  // The client position is derived from the screen one; without a dialog both stay equal.
  m_ScreenPos = {r.left, r.top};
  POINT p = m_ScreenPos;
  if (m_hDlg) ScreenToClient(m_hDlg, &p);
  m_Pos = p;
}

void cCtrl::Resize(int w, int h) {
  if (!m_hWnd) return;
  // The current place is read first, so Resize keeps the window where it is.
  UpdatePos();
  SetWindowPos(m_hWnd, nullptr, m_Pos.x, m_Pos.y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

void cCtrl::MoveTo(int x, int y) {
  if (!m_hWnd) return;
  SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Read back after the move, so m_Pos matches the window even if the system adjusted it.
  UpdatePos();
}

int cCtrl::HitTest(POINT screen) const {
  if (!m_hWnd) return 0;
  RECT r;
  GetWindowRect(m_hWnd, &r);
  // The right and bottom edges count too, one pixel past the window's rectangle.
  return screen.x >= r.left && screen.x <= r.right && screen.y >= r.top && screen.y <= r.bottom;
}

void cCtrl::Show(BOOL show) {
  if (m_hWnd) ShowWindow(m_hWnd, show ? SW_SHOW : SW_HIDE);
}

void cCtrl::RemoveStyle(DWORD bits) {
  if (!m_hWnd) return;
  SetWindowLongPtrA(m_hWnd, GWL_STYLE, GetWindowLongPtrA(m_hWnd, GWL_STYLE) & ~static_cast<LONG_PTR>(bits));
}

int cCtrl::HasStyle(DWORD bits) const {
  // Every requested bit must be set, not just one of them.
  return m_hWnd && (static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_STYLE)) & bits) == bits;
}

int cCtrl::IsEnabled() const { return m_hWnd && !HasStyle(WS_DISABLED); }

void cCtrl::SetWindowText(const char* text) {
  if (m_hWnd) ::SetWindowTextA(m_hWnd, text ? text : "");
}

void cCtrl::SetText(const std::string& text) { SetWindowText(text.c_str()); }

void cCtrl::Printf(const char* format, ...) {
  char text[kMessageBufferSize];
  va_list args;
  va_start(args, format);
  FormatBounded(text, sizeof text, format, args);
  va_end(args);
  SetWindowText(text);
}

void cCtrl::GetWindowText(std::string& out) const {
  char text[kMessageBufferSize] = {};
  if (m_hWnd) ::GetWindowTextA(m_hWnd, text, sizeof text);
  // Cuts the text without splitting a double-byte character.
  out = BoundedItemText(text, kMessageBufferSize);
}

void cCtrl::SetTip(const char* text) {
  m_Tip = text ? text : "";
  if (!m_hWnd || !m_lpDlg || m_Tip.empty()) return;
  // One tooltip window per dialog, created by the first control that sets a tip and shared by the
  // rest.
  if (!m_lpDlg->m_hTip) m_lpDlg->m_hTip = TooltipCreate(m_hDlg);
  TooltipAddWindow(m_lpDlg->m_hTip, m_hDlg, m_hWnd, m_Tip.c_str());
}

void cCtrl::InstallProc(const char* prop, WNDPROC proc) {
  if (!m_hWnd) return;
  // The property is set before the procedure is swapped, so the first message to the new procedure
  // finds the object.
  SetPropA(m_hWnd, prop, this);
  m_lpPrevProc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
  // Remembered separately from m_hWnd, which a later Attach may change.
  m_hSubclassed = m_hWnd;
}

void cCtrl::RestoreProc(const char* prop) {
  if (!m_hSubclassed) return;
  // The window is only touched when it still exists and its property still names this object.
  if (IsWindow(m_hSubclassed) && GetPropA(m_hSubclassed, prop) == this) {
    SetWindowLongPtrA(m_hSubclassed, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_lpPrevProc));
    RemovePropA(m_hSubclassed, prop);
  }
  // Cleared even when the window was gone or carried another object.
  m_hSubclassed = nullptr;
  m_lpPrevProc = nullptr;
}

void GetDlgItemStr(HWND dlg, int id, std::string& out, int max_count) {
  char buffer[kTextBufferSize] = {};
  GetDlgItemTextA(dlg, id, buffer, sizeof buffer);
  out = BoundedItemText(buffer, max_count);
}

void SetDlgItemStr(HWND dlg, int id, const std::string& text) { SetDlgItemTextA(dlg, id, text.c_str()); }
