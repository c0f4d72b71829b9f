// A record list over the vector inside another list's current record (the
// frames of an effect, the positions of a sword type, the slots of an
// animation set) and the outer list it follows: what the owning page calls
// so that the two stay in step. The inner list has no bound vector and no
// record buffer; its working vector lives in the outer list's buffer.
#pragma once
#include <cstdint>

#include "editor/controls/list_core.h"

template <class O, class I>
class cNestedRecordLists {
 public:
  cNestedRecordLists(cListCore<O>& outer, cListCore<I>& inner) : m_Outer(outer), m_Inner(inner) {}

  // LBN_SELCHANGE of the outer list: reads its selection (the buffer takes
  // the new record), then the inner list shows the buffer's records. 1 when
  // a record row is current.
  int OnOuterSelChange() {
    const int result = m_Outer.OnSelChange();
    RefillInner();
    return result;
  }

  // The inner list after the buffer's records changed under it: the
  // selection keeps the rows that still exist; a current row that no longer
  // exists gives way to row 0.
  void RefillInner() {
    const int rows = m_Inner.DataRowCount();
    m_Inner.m_vnSelect.resize(rows, 0);
    m_Inner.m_vnLastSelect.resize(rows, 0);
    m_Inner.ShowData();
    if (m_Inner.m_nCurRow < 0 || m_Inner.m_nCurRow >= rows) m_Inner.SetCurSel(0, 0);
    m_Inner.Redraw();
  }

  // Runs an operation of the inner list (op gives its result) and, when it
  // reports success, stores the outer buffer into the outer working vector;
  // both lists are redrawn as at the end of every dialog command.
  // Without an outer record current there is nothing to edit: refused with
  // the beep.
  template <class Op>
  int RunInner(Op op) {
    if (m_Outer.GetCurDataIndex() == -1) return Refuse();
    const int result = op();
    if (result) m_Outer.StoreCurData();
    RedrawBoth();
    return result;
  }

  // "挿入", "編集" (and a double click), "削除" of the page.
  int InsertNewAndEdit(iListItemDialogHost& host) {
    return RunInner([&] { return m_Inner.InsertNewAndEditWith(host, 0); });
  }
  int Edit(iListItemDialogHost& host) {
    return RunInner([&] { return m_Inner.EditCurDataWith(host, 0); });
  }
  int Delete() {
    return RunInner([&] { return m_Inner.Delete(-1, 0); });
  }

  // WM_COMMAND: the outer list's keys and menu first (the inner list then
  // shows the buffer's new records), then the inner list's (the outer
  // record is then stored). 1 when a list took the command.
  int OnCommand(uintptr_t wparam) {
    if (m_Outer.OnAccelCommand(wparam) || m_Outer.OnMenuCommand(wparam)) {
      RefillInner();
      return 1;
    }
    if (!InnerCommand(wparam)) return 0;
    return RunInner([&] { return m_Inner.OnAccelCommand(wparam) || m_Inner.OnMenuCommand(wparam); });
  }

  // A right click at a screen point: the outer list is tried first (its
  // record then loaded, the inner list refilled), then the inner one. 1 when
  // the outer list's row was hit, 2 the inner list's, 0 none (no popup).
  int SelectAt(int x, int y) {
    if (m_Outer.SelectAt(x, y)) {
      RefillInner();
      return 1;
    }
    return m_Inner.SelectAt(x, y) ? 2 : 0;
  }

  cListCore<O>& m_Outer;
  cListCore<I>& m_Inner;

 private:
  void RedrawBoth() {
    m_Outer.Redraw();
    m_Inner.Redraw();
  }
  int Refuse() {
    if (m_Inner.m_lpPort) m_Inner.m_lpPort->Beep();
    return 0;
  }
  // The command is one of the inner list's and the list has the focus.
  bool InnerCommand(uintptr_t wparam) const {
    const int id = static_cast<int>(wparam & 0xFFFF);
    if (!id || !m_Inner.m_lpPort || !m_Inner.m_lpPort->HasFocus()) return false;
    for (int slot = 0; slot < kListSlotCount; ++slot)
      if (m_Inner.m_wAccelId[slot] == id || m_Inner.m_wMenuId[slot] == id) return true;
    return false;
  }
};
