// A list box in plain C++ for the record list's native tests. It acts as
// the real one where the list logic depends on it (checked against a real
// list box by the shared sequences of list_box_sequences.h): an
// extended-selection box ignores LB_SETCURSEL; LB_SETSEL with -1 sets every
// row; caret and anchor are kept apart from the selection; LB_RESETCONTENT
// clears the selection and the top row; LB_SETTOPINDEX is clamped so the
// last page stays full; LB_GETSEL outside the rows gives -1; moving the
// caret (LB_SETCARETINDEX, LB_SETCURSEL) scrolls its row into view.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "editor/controls/list_box_port.h"

class cFakeListBox : public iListBoxPort {
 public:
  explicit cFakeListBox(bool multi = false, int page_rows = 8) : m_bMulti(multi), m_PageRows(page_rows) {}

  void ResetContent() override {
    ++m_Resets;
    m_Rows.clear();
    m_Sel.clear();
    m_Cur = -1;
    m_Top = 0;
    m_Caret = 0;
    m_Anchor = -1;
  }
  void AddString(const std::string& text) override {
    m_Rows.push_back(text);
    m_Sel.push_back(0);
  }
  std::string GetText(int row) override { return Valid(row) ? m_Rows[row] : ""; }
  int GetCount() override { return static_cast<int>(m_Rows.size()); }
  int GetTopIndex() override { return m_Top; }
  void SetTopIndex(int row) override {
    if (!Valid(row)) return;
    m_Top = std::max(0, std::min(row, GetCount() - m_PageRows));
  }
  int GetCurSel() override {
    if (m_Rows.empty()) return -1;
    return m_bMulti ? m_Caret : m_Cur;
  }
  void SetCurSel(int row) override {
    if (m_bMulti || row < -1 || row >= GetCount()) return;
    if (m_Cur >= 0) m_Sel[m_Cur] = 0;
    m_Cur = row;
    if (row >= 0) {
      m_Sel[row] = 1;
      m_Caret = row;
      ScrollIntoView(row);
    }
  }
  int GetSel(int row) override { return Valid(row) ? m_Sel[row] : -1; }
  void SetSel(int select, int row) override {
    if (!m_bMulti || row < -1 || row >= GetCount()) return;
    if (row == -1)
      std::fill(m_Sel.begin(), m_Sel.end(), select ? 1 : 0);
    else
      m_Sel[row] = select ? 1 : 0;
  }
  int GetCaretIndex() override { return m_Caret; }
  void SetCaretIndex(int row) override {
    if (!Valid(row)) return;
    m_Caret = row;
    ScrollIntoView(row);
  }
  int GetAnchorIndex() override { return m_Anchor; }
  void SetAnchorIndex(int row) override {
    if (row >= -1 && row < GetCount()) m_Anchor = row;
  }
  void SetRedraw(int on) override { m_bRedraw = on; }
  int RowAtScreenPoint(int x, int y) override {
    if (x < 0 || x >= m_Width || y < 0 || y >= m_PageRows * m_ItemHeight) return -1;
    const int row = m_Top + y / m_ItemHeight;
    return row < GetCount() ? row : -1;
  }
  int HasFocus() override { return m_bFocus; }
  void SetFocus() override { m_bFocus = 1; }
  void Beep() override { ++m_Beeps; }
  void SendCommand(int id) override { m_Commands.push_back(id); }

  // Test helpers: what the user's clicks leave in the box.
  void UserSelect(const std::vector<int>& rows, int caret) {
    if (m_bMulti) {
      SetSel(0, -1);
      for (int r : rows) SetSel(1, r);
      SetCaretIndex(caret);
      SetAnchorIndex(caret);
    } else {
      SetCurSel(caret);
    }
  }
  std::vector<int> Selected() const {
    std::vector<int> rows;
    for (size_t r = 0; r < m_Sel.size(); ++r)
      if (m_Sel[r]) rows.push_back(static_cast<int>(r));
    return rows;
  }

  bool m_bMulti;
  int m_PageRows;
  int m_ItemHeight = 12, m_Width = 200;
  std::vector<std::string> m_Rows;
  std::vector<int> m_Sel;
  int m_Cur = -1, m_Top = 0, m_Caret = 0, m_Anchor = -1;
  int m_bRedraw = 1, m_bFocus = 1, m_Beeps = 0, m_Resets = 0;
  std::vector<int> m_Commands;

 private:
  void ScrollIntoView(int row) {
    if (row < m_Top)
      m_Top = row;
    else if (row >= m_Top + m_PageRows)
      m_Top = row - m_PageRows + 1;
  }
  bool Valid(int row) const { return row >= 0 && row < static_cast<int>(m_Rows.size()); }
};
