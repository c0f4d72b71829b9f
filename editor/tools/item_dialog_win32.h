// The ending of the database pages' item dialogs: OK takes every control's
// data and ends with IDOK; "ｷｬﾝｾﾙ", Escape and the close box end with 0 and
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

// OnCommand of an item dialog; has_record: the dialog edits a record (OK
// without one ends like Cancel).
void ItemDialogCommand(cDlg& dlg, WPARAM wparam, bool has_record);
// OnMessage of an item dialog: the close box ends it with 0.
LRESULT ItemDialogMessage(cDlg& dlg, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
