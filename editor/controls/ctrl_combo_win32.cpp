/*
 * cComboBoxList sends each iComboList call to the combo box as its CB_ message. Without a window,
 * GetCurSel gives -1 (no selection) and the other calls do nothing.
 */
#include "editor/controls/ctrl_combo_win32.h"

int cComboBoxList::GetCurSel() {
  return m_hWnd ? static_cast<int>(SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0)) : -1;
}

void cComboBoxList::SetCurSel(int row) {
  if (m_hWnd) SendMessageA(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

void cComboBoxList::ResetContent() {
  if (m_hWnd) SendMessageA(m_hWnd, CB_RESETCONTENT, 0, 0);
}

void cComboBoxList::AddString(const char* text) {
  if (m_hWnd) SendMessageA(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}
