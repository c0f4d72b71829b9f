// The base of the database pages' item dialogs: a modal dialog on one
// element of the record list that opened it. OK takes every control's data
// and ends with IDOK; "ｷｬﾝｾﾙ", Escape and the close box end with 0 and
// write nothing.
#pragma once
#include <windows.h>

#include <type_traits>

#include "common/dlg_win32.h"

// The element at the current data index of the record list that opened the
// dialog (handed to the dialog as its anchor), or null when the anchor is
// not such a list or no data row is current.
template <class List>
auto* ListCurrentElement(cCtrl* anchor) {
  auto* list = dynamic_cast<List*>(anchor);
  using T = typename std::remove_reference<decltype(list->m_lpWork->At(0))>::type;
  if (!list || !list->m_lpWork) return static_cast<T*>(nullptr);
  const int index = list->GetCurDataIndex();
  return list->m_lpWork->InRange(index) ? &(*list->m_lpWork)[index] : static_cast<T*>(nullptr);
}

class cListItemDlg : public cDlg {
 public:
  using cDlg::cDlg;
  // Registers the groups and shows the element (nothing without one).
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  // OK without an element ends like Cancel.
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  virtual bool HasElement() const = 0;
  // Registers the control groups bound to the element.
  virtual void RegisterGroups() = 0;
};
