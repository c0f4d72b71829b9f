// cListCore<T>: the portable logic of the record list cCtrlList<T>. It
// shows a working vector of records in a list box, one row per record after
// `m_nOffset` hidden leading records (numbered rows, an optional separator
// row standing for "after the last record"), keeps a single or an extended
// selection and a current-record buffer, and edits the vector (append,
// insert, clear, delete, cut, copy, paste, new count) within its limits. It
// reaches the list box only through iListBoxPort, so it runs natively over
// a fake list box and on Windows over the real one.
//
// Sections: binding and display (Fill, Select, OnSelChange, Redraw, the
// queries); editing operations; commands (ids, keys, item dialogs).
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "common/containers.h"
#include "common/msg_box.h"
#include "common/number_format.h"
#include "editor/controls/list_box_port.h"
#include "editor/controls/list_command_ids.h"
#include "editor/controls/row_number_format.h"

// Resets a record to its defaults in place: its own Reset when it has one
// (records such as effects keep parts of themselves), else a new record.
template <class T>
auto ResetListRecord(T& record, int) -> decltype(record.Reset(), void()) {
  record.Reset();
}
template <class T>
void ResetListRecord(T& record, long) {
  record = T();
}
template <class T>
void ResetListRecord(T& record) {
  ResetListRecord(record, 0);
}

// What EditCurData needs of the item dialog and the other windows.
class iListItemDialogHost {
 public:
  virtual ~iListItemDialogHost() = default;
  virtual void ShowOthers(int show) = 0;      // cWndList::ShowAll
  virtual void EnableOthers(int enable) = 0;  // cWndList::EnableAll
  // Creates the item dialog, runs it modally and deletes it: its result
  // (non-zero for OK), or 0 when it could not be created.
  virtual int RunItemDialog() = 0;
};

template <class T>
class cListCore {
 public:
  using tItemText = void (*)(std::string& text, int index, const T& record);

  cListCore() {
    for (int i = 0; i < kListSlotCount; ++i) {
      m_wAccelId[i] = kListDefaultAccelIds[i];
      m_wMenuId[i] = kListDefaultMenuIds[i];
    }
  }

  // ---- Binding and display ----

  // Steps 2, 3 and 6 to 9 of attaching: takes the parameters, sizes the
  // selection flags, makes the first row current and fills the list box.
  void Bind(iListBoxPort* port, cVector<T>* bound, cVector<T>* work, T* cur, int multi, tItemText item_text,
            int number, int min, int max, int offset, int separator, int no_auto_select) {
    m_lpPort = port;
    m_lpBound = bound;
    m_lpWork = work;
    if (m_lpBound && m_lpWork) m_lpWork->AssignFrom(*m_lpBound);
    m_bMulti = multi;
    m_lpCurData = cur;
    m_lpfnItemText = item_text;
    m_bNumber = number;
    m_nMin = min;
    m_nMax = max;
    m_nOffset = offset;
    m_bSeparator = separator;
    m_bNoAutoSelect = no_auto_select;
    if (m_bMulti && m_lpWork && DataRowCount() > 0) m_vnSelect.assign(DataRowCount(), 0);
    if (m_nMin <= 0 && !m_bSeparator) m_bNoAutoSelect = 1;
    m_nCurRow = m_nLastCurRow = m_nAnchorRow = -1;
    m_nTopRow = 0;
    if (m_lpWork && !m_lpWork->empty()) Select(0, 1);
    Fill();
    Redraw();
  }

  // Rebuilds every row and puts the stored view and selection back.
  void Fill() {
    if (!m_lpPort || !m_lpWork) return;
    iListBoxPort& box = *m_lpPort;
    const int count = m_lpWork->Size();
    const int digits = m_bNumber ? DigitCount(count - m_nOffset) : 1;
    // Outside a dialog command drawing is on: a box repainted after every
    // added row takes seconds for a thousand rows, so the refill holds
    // drawing itself and draws once at the end.
    const bool own_hold = !m_bDrawingHeld;
    if (own_hold) box.SetRedraw(0);
    box.ResetContent();
    std::string text, number;
    for (int i = m_nOffset; i < count; ++i) {
      text.clear();
      if (m_lpfnItemText) m_lpfnItemText(text, i, (*m_lpWork)[i]);
      if (m_bNumber) {
        FormatRowNumber(number, i - m_nOffset + 1, digits);
        text = number + " " + text;
      }
      box.AddString(text);
    }
    if (m_bSeparator) box.AddString(m_strSeparator);
    if (m_bMulti) {
      for (int r = 0; r < m_vnSelect.Size(); ++r) box.SetSel(m_vnSelect[r], r);
      box.SetCaretIndex(m_nCurRow);
      box.SetAnchorIndex(m_nAnchorRow);
    } else {
      box.SetCurSel(m_nCurRow);
    }
    // The view last: moving the caret or the selection scrolls it into view.
    box.SetTopIndex(m_nTopRow);
    if (own_hold) box.SetRedraw(1);
  }

  // The dialog has turned drawing off for a command (cDlg::OnCommand);
  // Redraw turns it on again.
  void HoldDrawing() { m_bDrawingHeld = 1; }

  // Makes a row current (in a multi-selection list adds it to the
  // selection); load copies its record into the buffer.
  void Select(int row, int load) {
    m_nCurRow = row;
    if (row == -1 && !m_bNoAutoSelect) m_nCurRow = 0;
    if (static_cast<unsigned>(m_nCurRow) >= static_cast<unsigned>(DataRowCount())) m_nCurRow = -1;
    if (load) LoadCurData();
    if (!m_lpPort) return;
    if (m_bMulti) {
      if (static_cast<unsigned>(m_nCurRow) < static_cast<unsigned>(m_vnSelect.Size()))
        m_vnSelect[m_nCurRow] = 1;
      else
        m_nCurRow = m_vnSelect.Size() - 1;
      m_lpPort->SetSel(1, m_nCurRow);
      m_lpPort->SetCaretIndex(m_nCurRow);
      m_nAnchorRow = m_nCurRow;
      m_lpPort->SetAnchorIndex(m_nAnchorRow);
    } else {
      m_lpPort->SetCurSel(m_nCurRow);
    }
  }

  // Makes a row the only selected, current row.
  void SetCurSel(int row, int load) {
    if (m_bMulti && m_lpPort) {
      m_nCurRow = m_nAnchorRow = -1;
      m_lpPort->SetCaretIndex(-1);
      m_lpPort->SetAnchorIndex(-1);
      ClearFlags();
      ApplyFlags();
    }
    Select(row, load);
  }

  // Selects the row under a screen point (before a popup menu opens): 1
  // when a row was hit, 0 for a point outside the rows.
  int SelectAt(int x, int y) {
    if (!m_lpPort) return 0;
    iListBoxPort& box = *m_lpPort;
    const int row = box.RowAtScreenPoint(x, y);
    m_nTopRow = box.GetTopIndex();
    const int count = box.GetCount();
    if (row < 0 || row >= count) return 0;
    if (m_bMulti) {
      box.SetAnchorIndex(row);
      box.SetCaretIndex(row);
      m_nAnchorRow = row;
      m_vnSelect.resize(count, 0);
      m_vnLastSelect.resize(count, 0);
      if (m_vnSelect[row]) {
        box.SetSel(1, row);
      } else {
        ClearFlags();
        m_vnSelect[row] = 1;
        ApplyFlags();
      }
    } else {
      box.SetCurSel(row);
    }
    m_nCurRow = row;
    box.SetFocus();
    LoadCurData();
    return 1;
  }

  // After LBN_SELCHANGE: reads the selection back; 1 when a record row is
  // current (its record is then in the buffer), 0 when none or the
  // separator row is (the buffer then holds m_Blank).
  int OnSelChange() {
    if (!m_lpPort || !m_lpWork) return 0;
    iListBoxPort& box = *m_lpPort;
    m_nTopRow = box.GetTopIndex();
    if (m_bMulti) {
      const int count = box.GetCount();
      m_vnSelect.resize(count, 0);
      m_vnLastSelect.resize(count, 0);
      for (int r = 0; r < count; ++r) m_vnSelect[r] = box.GetSel(r) > 0 ? 1 : 0;
      m_nCurRow = box.GetCaretIndex();
      m_nAnchorRow = box.GetAnchorIndex();
      if (m_lpCurData && !(m_vnSelect.InRange(m_nCurRow) && m_vnSelect[m_nCurRow])) {
        for (int r = 0; r < count; ++r)
          if (m_vnSelect[r]) {
            m_nCurRow = m_nAnchorRow = r;
            box.SetCaretIndex(r);
            box.SetAnchorIndex(r);
            break;
          }
      }
    } else {
      m_nCurRow = GetCurSel();
    }
    if (m_nCurRow == -1 || IsSeparatorRow(m_nCurRow) || !m_lpWork->InRange(m_nOffset + m_nCurRow)) {
      if (m_lpCurData) *m_lpCurData = m_Blank;
      Fill();
      return 0;
    }
    if (m_lpCurData) *m_lpCurData = m_lpWork->At(m_nOffset + m_nCurRow);
    Fill();
    return 1;
  }

  // Copies the current row's record into the buffer.
  void LoadCurData() {
    if (m_nCurRow == -1 || !m_lpCurData || !m_lpWork || IsSeparatorRow(m_nCurRow)) return;
    if (m_lpWork->InRange(m_nOffset + m_nCurRow)) *m_lpCurData = m_lpWork->At(m_nOffset + m_nCurRow);
  }

  // Copies the buffer into the current row's record and shows it; 0 when
  // no record row is current.
  int StoreCurData() {
    if (m_nCurRow == -1 || IsSeparatorRow(m_nCurRow) || !m_lpWork) return 0;
    if (!m_lpWork->InRange(m_nOffset + m_nCurRow)) return 0;
    if (m_lpCurData) m_lpWork->At(m_nOffset + m_nCurRow) = *m_lpCurData;
    Fill();
    Redraw();
    return 1;
  }

  // The working vector from the bound one; a current row without a record
  // gives way to the last record, whose record is loaded.
  void ShowData() {
    if (!m_lpWork) return;
    if (m_lpBound) m_lpWork->AssignFrom(*m_lpBound);
    if (m_lpCurData) {
      const int index = GetCurDataIndex();
      if (index == -1 || index >= m_lpWork->Size()) {
        const int row = m_lpWork->Size() - m_nOffset - 1;
        if (m_bMulti)
          SetCurSel(row, 1);
        else
          Select(row, 1);
        LoadCurData();
      }
    }
    Fill();
  }

  // The bound vector from the working one.
  void TakeData() {
    if (m_lpBound && m_lpWork) m_lpBound->AssignFrom(*m_lpWork);
  }

  // Reconciles the stored selection with the list box and turns drawing on.
  void Redraw() {
    if (!m_lpPort) return;
    iListBoxPort& box = *m_lpPort;
    if (m_bMulti) {
      if (!m_bNoAutoSelect) {
        const int count = box.GetCount();
        if (m_vnSelect.Size() > count) {
          m_vnSelect.resize(count);
          m_vnLastSelect.resize(count);
          if (!AnyFlag() && !m_vnSelect.empty()) {
            m_vnSelect[0] = 1;
            m_nCurRow = 0;
          }
        }
        if (!AnyFlag()) {
          if (m_vnSelect.Size() == m_vnLastSelect.Size()) {
            m_vnSelect = m_vnLastSelect;
            m_nCurRow = m_nLastCurRow;
            if (!AnyFlag() && !m_vnSelect.empty()) m_vnSelect[0] = 1;
          } else {
            if (m_vnSelect.empty()) m_vnSelect.push_back(0);
            m_vnSelect[0] = 1;
            m_nCurRow = 0;
          }
          m_nAnchorRow = m_nCurRow;
        }
      }
      ApplyFlags();
      box.SetAnchorIndex(m_nAnchorRow);
      box.SetCaretIndex(m_nCurRow);
      box.SetTopIndex(m_nTopRow);
      m_vnLastSelect = m_vnSelect;
    } else {
      if (!m_bNoAutoSelect) {
        if (m_nCurRow == -1) m_nCurRow = m_nLastCurRow == -1 ? 0 : m_nLastCurRow;
        if (m_nCurRow >= box.GetCount()) m_nCurRow = 0;
      }
      box.SetCurSel(m_nCurRow);
      box.SetTopIndex(m_nTopRow);
    }
    m_nLastCurRow = m_nCurRow;
    m_bDrawingHeld = 0;
    box.SetRedraw(1);
  }

  // The current row: -1 without rows; in a multi-selection list the caret
  // row when it is selected.
  int GetCurSel() {
    if (!m_lpPort || m_lpPort->GetCount() <= 0) return -1;
    if (m_bMulti) {
      const int caret = m_lpPort->GetCaretIndex();
      return m_vnSelect.InRange(caret) && m_vnSelect[caret] ? caret : -1;
    }
    return m_lpPort->GetCurSel();
  }
  // The working-vector index of the current record, -1 without one.
  int GetCurDataIndex() {
    const int row = GetCurSel();
    if (row == -1 || IsSeparatorRow(row)) return -1;
    return row + m_nOffset;
  }
  int GetAnchorIndex() { return m_lpPort ? m_lpPort->GetAnchorIndex() : -1; }
  int GetCaretIndex() { return m_lpPort ? m_lpPort->GetCaretIndex() : -1; }
  int GetRowCount() { return m_lpPort ? m_lpPort->GetCount() : 0; }
  int IsSeparatorRow(int row) const {
    return m_bSeparator && m_lpWork && row + m_nOffset == m_lpWork->Size();
  }
  // On LBN_KILLFOCUS: keeps the current row shown in a single-selection
  // list (an extended-selection box ignores the message).
  void OnKillFocus() {
    if (m_lpPort) m_lpPort->SetCurSel(m_nCurRow);
  }

  // ---- Editing operations: a refusal beeps and gives 0 ----

  // Adds a default record after the last one and makes it current.
  int Append() {
    if (!m_lpWork || ShownCount() >= m_nMax) return Refuse();
    m_lpWork->push_back(T());
    ++m_nEdits;
    m_nCurRow = GetRowCount() - (m_bSeparator ? 1 : 0);
    LoadCurData();
    Fill();
    Redraw();
    return 1;
  }

  // Inserts a default record before the current row (at the top without
  // one, at the end on the separator row).
  int InsertNew() {
    if (!m_lpWork) return Refuse();
    m_nCurRow = GetCurSel();
    if (m_nCurRow == -1) m_nCurRow = 0;
    if (ShownCount() >= m_nMax) return Refuse();
    m_lpWork->InsertAt(m_nOffset + m_nCurRow, T());
    ++m_nEdits;
    LoadCurData();
    if (m_bMulti) {
      m_vnSelect.push_back(0);
      m_vnLastSelect.push_back(0);
    }
    Fill();
    Redraw();
    return 1;
  }

  // Resets the current record, or every selected one, to defaults. Never
  // refused.
  int ClearSelected() {
    if (!m_lpWork) return 1;
    ++m_nEdits;
    if (m_bMulti) {
      for (int r = 0; r < m_vnSelect.Size(); ++r)
        if (m_vnSelect[r] && !IsSeparatorRow(r) && m_lpWork->InRange(m_nOffset + r))
          ResetListRecord((*m_lpWork)[m_nOffset + r]);
      if (!IsSeparatorRow(m_nCurRow)) LoadCurData();
    } else {
      m_nCurRow = GetCurSel();
      if (m_nCurRow != -1 && !IsSeparatorRow(m_nCurRow) && m_lpWork->InRange(m_nOffset + m_nCurRow)) {
        ResetListRecord((*m_lpWork)[m_nOffset + m_nCurRow]);
        LoadCurData();
      }
    }
    Fill();
    Redraw();
    return 1;
  }

  // Deletes the record of the row (-1: the current row) in a
  // single-selection list; in a multi-selection list every selected record
  // (only the current one with only_current), never below the minimum.
  int Delete(int row, int only_current) {
    if (!m_lpWork) return Refuse();
    return m_bMulti ? DeleteSelected(only_current) : DeleteOne(row);
  }

  // Copies the current record, or every selected one in row order, into
  // the list's own clipboard.
  int Copy() {
    if (!m_lpWork) return Refuse();
    if (m_bMulti) {
      m_vClip.clear();
      for (int r = 0; r < m_vnSelect.Size(); ++r)
        if (m_vnSelect[r] && !IsSeparatorRow(r) && m_lpWork->InRange(m_nOffset + r))
          m_vClip.push_back((*m_lpWork)[m_nOffset + r]);
      return 1;
    }
    m_nCurRow = GetCurSel();
    if (m_nCurRow == -1 || IsSeparatorRow(m_nCurRow) || !m_lpWork->InRange(m_nOffset + m_nCurRow))
      return Refuse();
    m_vClip.assign(1, (*m_lpWork)[m_nOffset + m_nCurRow]);
    return 1;
  }

  // Copy, then Delete; 1 only when both were done.
  int Cut() {
    const int copied = Copy();
    const int deleted = Delete(-1, 0);
    return copied && deleted;
  }

  // Inserts the clipboard's records before the current row. All of them
  // fit within the maximum or none is pasted.
  int Paste() {
    if (!m_lpWork) return Refuse();
    m_nCurRow = GetCurSel();
    if (m_nCurRow == -1) return Refuse();
    if (ShownCount() >= m_nMax || ShownCount() + m_vClip.Size() > m_nMax) return Refuse();
    if (!m_vClip.empty()) {
      for (int k = 0; k < m_vClip.Size(); ++k) m_lpWork->InsertAt(m_nOffset + m_nCurRow + k, m_vClip[k]);
      ++m_nEdits;
      LoadCurData();
    }
    Fill();
    Redraw();
    return 1;
  }

  // Resizes to count shown records (new ones are defaults at the end).
  int SetCount(int count) {
    if (!m_lpWork || count < m_nMin || count > m_nMax) return Refuse();
    if (count != ShownCount()) ++m_nEdits;
    m_lpWork->Resize(count + m_nOffset);
    if (static_cast<unsigned>(m_nOffset + m_nCurRow) >= static_cast<unsigned>(m_lpWork->Size())) {
      // An extended-selection box ignores LB_SETCURSEL: there the first row
      // becomes the only selected row, as it does in a single-selection one.
      if (m_bMulti)
        SetCurSel(0, 0);
      else if (m_lpPort)
        m_lpPort->SetCurSel(0);
      m_nCurRow = 0;
      if (ShownCount() <= 0) {
        ResetBuffer();
        m_nCurRow = -1;
      } else {
        LoadCurData();
      }
    } else {
      LoadCurData();
    }
    Fill();
    Redraw();
    return 1;
  }

  // Makes the row after the current one the current (only) row.
  void SelectNext(int load) {
    if (m_bMulti) {
      ClearFlags();
      if (m_vnSelect.InRange(m_nCurRow + 1)) m_vnSelect[m_nCurRow + 1] = 1;
    }
    Select(m_nCurRow + 1, load);
  }

  // InsertNew, then the item dialog on the new record. A refused insert
  // gives 0; a cancelled or failed dialog removes the new record again and
  // puts records, buffer, current row and selection back as they were (also
  // below the minimum count: the list is as before the insertion). On OK
  // the row after the new record becomes current unless select_next is 0.
  int InsertNewAndEditWith(iListItemDialogHost& host, int hide_mode, int select_next = 1) {
    const int cur = m_nCurRow, anchor = m_nAnchorRow, last = m_nLastCurRow, edits = m_nEdits;
    const cVector<int> select = m_vnSelect, last_select = m_vnLastSelect;
    T buffer = m_lpCurData ? *m_lpCurData : T();
    if (!InsertNew()) return 0;
    const int inserted = m_nOffset + m_nCurRow;
    if (EditCurDataWith(host, hide_mode)) {
      if (select_next) SelectNext(1);
      return 1;
    }
    m_lpWork->EraseAt(inserted);
    m_nEdits = edits;  // the records are as before
    m_nCurRow = cur;
    m_nAnchorRow = anchor;
    m_nLastCurRow = last;
    m_vnSelect = select;
    m_vnLastSelect = last_select;
    if (m_lpCurData) *m_lpCurData = buffer;
    Fill();
    Redraw();
    return 0;
  }

  // ---- Commands ----

  // Stores the accelerator or popup ids of (type, style); a type or style
  // without a set shows the debug box and keeps the ids.
  int SetAccelIds(int style, int type) {
    const cListCommandSet* set = FindListCommandSet(type, style);
    if (!set) {
      DebugBoxf("アクセラレータのIDが用意されていません！");
      return 0;
    }
    SetAccelCmdIds(set->m_Accel);
    return 1;
  }
  int SetMenuIds(int style, int type) {
    const cListCommandSet* set = FindListCommandSet(type, style);
    if (!set) {
      DebugBoxf("ポップアップメニューのIDが用意されていません！");
      return 0;
    }
    SetMenuCmdIds(set->m_Popup);
    return 1;
  }
  void SetAccelCmdIds(const uint16_t ids[kListSlotCount]) {
    for (int i = 0; i < kListSlotCount; ++i) m_wAccelId[i] = ids[i];
  }
  void SetMenuCmdIds(const uint16_t ids[kListSlotCount]) {
    for (int i = 0; i < kListSlotCount; ++i) m_wMenuId[i] = ids[i];
  }

  // Runs the operation whose accelerator (popup) id is the command's low
  // word, only while the list box has the focus: 1 when it ran and
  // succeeded.
  int OnAccelCommand(uintptr_t wparam) { return RunCommand(wparam, m_wAccelId); }
  int OnMenuCommand(uintptr_t wparam) { return RunCommand(wparam, m_wMenuId); }

  // Modal dialogs: Ctrl+X, C, V, I and Delete become WM_COMMAND with the
  // slot's accelerator id to the owning dialog.
  void OnKeyDown(uintptr_t key, intptr_t key_data, int ctrl_held) {
    static const int kKeys[kListSlotCount] = {'X', 'C', 'V', 'I', 'I', kListKeyDelete, kListKeyDelete};
    if (!m_lpPort) return;
    for (int slot = 0; slot < kListSlotCount; ++slot) {
      if (!m_wAccelId[slot] || static_cast<int>(key) != kKeys[slot]) continue;
      if (slot < kListSlotClear && !ctrl_held) continue;
      m_lpPort->SendCommand(m_wAccelId[slot]);
    }
  }

  // Edits the current record in the item dialog: 0 without a current
  // record. Hide mode 1 hides, 2 disables the other windows while it runs;
  // OK refills the list. The other windows come back also when the dialog
  // could not be created.
  int EditCurDataWith(iListItemDialogHost& host, int hide_mode) {
    if (GetCurDataIndex() == -1) return 0;
    if (hide_mode == 1) host.ShowOthers(0);
    if (hide_mode == 2) host.EnableOthers(0);
    const int result = host.RunItemDialog();
    if (result) {
      ++m_nEdits;
      Fill();
      Redraw();
    }
    if (hide_mode == 1) host.ShowOthers(1);
    if (hide_mode == 2) host.EnableOthers(1);
    return result;
  }

  // ---- String lists (T = std::string): the file list of the conversion tool ----

  // Appends the string (with unique, only when no equal string is listed:
  // equal means the same bytes); then the rows are rebuilt and the current
  // row keeps its index. Nothing without a working vector.
  void AddString(const std::string& text, int unique) {
    if (!m_lpWork) return;
    ++m_nEdits;
    AddOneString(text, unique);
    RefillKeepingRow();
  }
  // AddString for each string in order (a string given twice is added once
  // with unique), with one refill.
  void AddStrings(const cVector<std::string>& texts, int unique) {
    if (!m_lpWork) return;
    ++m_nEdits;
    for (const std::string& text : texts) AddOneString(text, unique);
    RefillKeepingRow();
  }
  // Keeps only the hidden leading entries; the separator row is then the
  // only row and current.
  void ClearStrings() {
    if (m_lpWork) m_lpWork->Resize(m_nOffset, T());
    ++m_nEdits;
    RefillKeepingRow();
  }

  int ShownCount() const { return m_lpWork ? m_lpWork->Size() - m_nOffset : 0; }
  // Rows the data gives: shown records and the separator row.
  int DataRowCount() const { return ShownCount() + (m_bSeparator ? 1 : 0); }

  int m_nCurRow = -1;
  int m_nAnchorRow = -1;
  cVector<int> m_vnSelect;
  int m_nLastCurRow = -1;
  cVector<int> m_vnLastSelect;
  int m_nTopRow = 0;
  int m_bMulti = 0;
  cVector<T>* m_lpBound = nullptr;
  cVector<T>* m_lpWork = nullptr;
  T* m_lpCurData = nullptr;
  cVector<T> m_vClip;
  T m_Blank{};
  int m_bNumber = 0;
  int m_nMin = 0;
  int m_nMax = 0;
  int m_bNoAutoSelect = 0;
  int m_nOffset = 0;
  int m_bSeparator = 0;
  uint16_t m_wAccelId[kListSlotCount];
  uint16_t m_wMenuId[kListSlotCount];
  tItemText m_lpfnItemText = nullptr;
  std::string m_strSeparator = std::string(64, '-');
  iListBoxPort* m_lpPort = nullptr;
  int m_bDrawingHeld = 0;  // drawing is off until the next Redraw
  // Edits of the records so far (append, insert, clear, delete, paste, a
  // new count, a confirmed item dialog, the string operations); selecting,
  // copying, showing and storing the current-record buffer never count, and
  // an insertion whose dialog was cancelled is taken back. The dialogs
  // compare it before and after a command (cDlg::EditStamp).
  int m_nEdits = 0;

 private:
  int Refuse() {
    if (m_lpPort) m_lpPort->Beep();
    return 0;
  }
  void AddOneString(const std::string& text, int unique) {
    if (unique)
      for (const std::string& listed : *m_lpWork)
        if (listed == text) return;
    m_lpWork->push_back(text);
  }
  void RefillKeepingRow() {
    OnSelChange();
    Fill();
    Redraw();
  }
  void ResetBuffer() {
    if (m_lpCurData) ResetListRecord(*m_lpCurData);
  }
  bool AnyFlag() const {
    for (int f : m_vnSelect)
      if (f) return true;
    return false;
  }
  void ClearFlags() {
    for (int& f : m_vnSelect) f = 0;
  }
  void ApplyFlags() {
    for (int r = 0; r < m_vnSelect.Size(); ++r) m_lpPort->SetSel(m_vnSelect[r], r);
  }

  int RunCommand(uintptr_t wparam, const uint16_t ids[kListSlotCount]) {
    const int id = static_cast<int>(wparam & 0xFFFF);
    if (!m_lpPort || !id || !m_lpPort->HasFocus()) return 0;
    for (int slot = 0; slot < kListSlotCount; ++slot) {
      if (ids[slot] != id) continue;
      switch (slot) {
        case kListSlotCut:
          return Cut();
        case kListSlotCopy:
          return Copy();
        case kListSlotPaste:
          return Paste();
        case kListSlotAppend:
          return Append();
        case kListSlotInsert:
          return InsertNew();
        case kListSlotClear:
          return ClearSelected();
        default:
          return Delete(-1, 0);
      }
    }
    return 0;
  }

  int DeleteOne(int row) {
    m_nCurRow = row == -1 ? GetCurSel() : row;
    if (m_nCurRow != -1 && !IsSeparatorRow(m_nCurRow) && m_lpWork->InRange(m_nOffset + m_nCurRow)) {
      if (ShownCount() <= m_nMin) return Refuse();
      m_lpWork->EraseAt(m_nOffset + m_nCurRow);
      ++m_nEdits;
      if (m_lpWork->InRange(m_nOffset + m_nCurRow)) {
        LoadCurData();
      } else {
        --m_nCurRow;
        m_lpPort->SetCurSel(m_nCurRow);
        if (ShownCount() <= 0) {
          ResetBuffer();
          m_nCurRow = -1;
        } else {
          LoadCurData();
        }
      }
    }
    Fill();
    Redraw();
    return 1;
  }

  int DeleteSelected(int only_current) {
    if (ShownCount() <= m_nMin) return Refuse();
    int erased = 0;
    int r = only_current ? m_nCurRow : 0;
    while (r >= 0 && r < m_vnSelect.Size()) {
      if (ShownCount() <= m_nMin) break;
      if (!m_vnSelect[r] || IsSeparatorRow(r) || !m_lpWork->InRange(m_nOffset + r)) {
        if (only_current) break;
        ++r;
        continue;
      }
      if (r < m_nCurRow) --m_nCurRow;
      m_lpWork->EraseAt(m_nOffset + r);
      m_vnSelect.EraseAt(r);
      ++erased;
      if (only_current) break;
    }
    if (!erased) return Refuse();
    ++m_nEdits;
    ClearFlags();
    if (m_vnSelect.InRange(m_nCurRow)) m_vnSelect[m_nCurRow] = 1;
    if (m_nCurRow >= 0 && m_lpWork->InRange(m_nOffset + m_nCurRow)) {
      LoadCurData();
    } else if (ShownCount() <= 0) {
      ResetBuffer();
      m_nCurRow = -1;
    } else if (IsSeparatorRow(m_nCurRow)) {
      ResetBuffer();
    }
    Fill();
    Redraw();
    return 1;
  }
};
