// A named set-up (named_list_setup.h) applied to a dialog's cCtrlList: the
// group's attach parameters before the dialog registers it, its accelerator
// table, popup menu and command ids after.
#pragma once
#include "editor/controls/ctrl_list_win32.h"
#include "editor/controls/named_list_setup.h"

template <class T>
void SetListParam(cCtrlListParam<T>& p, const cListSetup<T>& s,
                  typename cListSetupNoDeduce<cVector<T>>::type* bound,
                  typename cListSetupNoDeduce<cVector<T>>::type* work,
                  typename cListSetupNoDeduce<T>::type* cur) {
  p.Set(s.m_Id, bound, work, cur, s.m_bMulti, s.m_lpfnItemText, s.m_bNumber, s.m_nMin, s.m_nMax, s.m_nOffset,
        s.m_bSeparator, s.m_bNoAutoSelect);
}

// Explicit ids through SetAccelWithIds and SetPopupMenuWithIds, the
// family's through InitCommands; a list without table and menu (the file
// list) gets neither.
template <class T>
void SetListCommands(cCtrlList<T>& list, const cListSetup<T>& s) {
  if (s.m_bExplicitIds) {
    const uint16_t* a = s.m_AccelIds;
    const uint16_t* m = s.m_MenuIds;
    list.SetAccelWithIds(s.m_AccelTable, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    list.SetPopupMenuWithIds(s.m_Menu, m[0], m[1], m[2], m[3], m[4], m[5], m[6]);
  } else if (s.m_AccelTable || s.m_Menu) {
    list.InitCommands(s.m_AccelTable, s.m_Menu, s.m_nStyle, s.m_nType);
  }
}
