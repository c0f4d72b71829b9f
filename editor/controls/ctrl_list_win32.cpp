/*
 * Implements the list box port as SendMessageA calls on m_hWnd, with commands forwarded to m_hDlg,
 * plus a holder for one loaded popup menu. Most port methods are a single message, so row indices
 * and codes such as LB_ERR pass through unchanged; GetText, RowAtScreenPoint and SetRedraw add the
 * checks and steps their messages need. Load releases any earlier menu before loading, so a holder
 * keeps at most one menu.
 */
#include "editor/controls/ctrl_list_win32.h"

void cListBoxWin32::ResetContent() { SendMessageA(m_hWnd, LB_RESETCONTENT, 0, 0); }
void cListBoxWin32::AddString(const std::string& text) {
  SendMessageA(m_hWnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}
std::string cListBoxWin32::GetText(int row) {
  const LRESULT length = SendMessageA(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
  // LB_GETTEXTLEN returns LB_ERR for a row out of range; the empty string then stands for no text.
  if (length == LB_ERR || length < 0) return "";
  // One extra char for the terminating zero LB_GETTEXT writes: length 5 gives a buffer of 6, cut
  // back to 5 below.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<size_t>(length));
  return text;
}
int cListBoxWin32::GetCount() { return static_cast<int>(SendMessageA(m_hWnd, LB_GETCOUNT, 0, 0)); }
int cListBoxWin32::GetTopIndex() { return static_cast<int>(SendMessageA(m_hWnd, LB_GETTOPINDEX, 0, 0)); }
void cListBoxWin32::SetTopIndex(int row) {
  SendMessageA(m_hWnd, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
}
int cListBoxWin32::GetCurSel() { return static_cast<int>(SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0)); }
void cListBoxWin32::SetCurSel(int row) { SendMessageA(m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(row), 0); }
int cListBoxWin32::GetSel(int row) {
  return static_cast<int>(SendMessageA(m_hWnd, LB_GETSEL, static_cast<WPARAM>(row), 0));
}
void cListBoxWin32::SetSel(int select, int row) {
  SendMessageA(m_hWnd, LB_SETSEL, static_cast<WPARAM>(select), static_cast<LPARAM>(row));
}
int cListBoxWin32::GetCaretIndex() { return static_cast<int>(SendMessageA(m_hWnd, LB_GETCARETINDEX, 0, 0)); }
void cListBoxWin32::SetCaretIndex(int row) {
  SendMessageA(m_hWnd, LB_SETCARETINDEX, static_cast<WPARAM>(row), FALSE);
}
int cListBoxWin32::GetAnchorIndex() {
  return static_cast<int>(SendMessageA(m_hWnd, LB_GETANCHORINDEX, 0, 0));
}
void cListBoxWin32::SetAnchorIndex(int row) {
  SendMessageA(m_hWnd, LB_SETANCHORINDEX, static_cast<WPARAM>(row), 0);
}
void cListBoxWin32::SetRedraw(int on) {
  SendMessageA(m_hWnd, WM_SETREDRAW, on ? TRUE : FALSE, 0);
  // Turning drawing back on does not repaint what changed while it was off, so the whole client
  // area is invalidated and erased.
  if (on) InvalidateRect(m_hWnd, nullptr, TRUE);
}

// The row under the point, as the list box itself lays its rows out (any
// font or item height): LB_ITEMFROMPOINT in client coordinates, whose high
// word is set for a point past the last row.
int cListBoxWin32::RowAtScreenPoint(int x, int y) {
  if (!m_hWnd) return -1;
  POINT p = {x, y};
  ScreenToClient(m_hWnd, &p);
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  // Points outside the client area (border, scroll bar, beyond) give -1 before the box is asked.
  if (!PtInRect(&client, p)) return -1;
  const LRESULT r = SendMessageA(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(p.x, p.y));
  if (HIWORD(r)) return -1;
  const int row = LOWORD(r);
  // A row at or past the count, as in an empty box, still gives -1.
  return row < GetCount() ? row : -1;
}
// 1 only when the box exists and has the keyboard focus; 0 for a list without a window.
int cListBoxWin32::HasFocus() { return m_hWnd && GetFocus() == m_hWnd; }
void cListBoxWin32::SetFocus() { ::SetFocus(m_hWnd); }
void cListBoxWin32::Beep() { MessageBeep(MB_OK); }
void cListBoxWin32::SendCommand(int id) {
  // Sent with notification code 0 in the high word, so a command table entry of kind 1 or 5 with
  // this id matches it as a click; nothing is sent without a dialog.
  if (m_hDlg) SendMessageA(m_hDlg, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

HMENU cListPopupMenu::Load(HINSTANCE instance, int menu_id) {
  // Releasing first keeps a reload from leaking the earlier menu.
  Release();
  m_hMenu = LoadMenuA(instance, MAKEINTRESOURCEA(menu_id));
  // The whole menu stays in m_hMenu so Release can destroy it; callers get only its first submenu.
  return m_hMenu ? GetSubMenu(m_hMenu, 0) : nullptr;
}

void cListPopupMenu::Release() {
  if (m_hMenu) DestroyMenu(m_hMenu);
  // Clearing the handle makes a second Release, or the destructor after one, do nothing.
  m_hMenu = nullptr;
}
