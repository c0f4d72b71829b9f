// The set-up of one named record list: its attach values, its command ids
// (set explicitly, or by InitCommands with a style and a type) and the
// commands that reach its page rather than the list. Hosts bind a list with
// BindListSetup (portable) or ApplyListSetup (list_setup_win32.h).
#pragma once
#include <cstdint>

#include "editor/controls/list_core.h"

template <class T>
struct cListSetup {
  using tItemText = typename cListCore<T>::tItemText;
  int m_Id = 0;  // list box control id
  int m_bMulti = 0;
  tItemText m_lpfnItemText = nullptr;
  int m_bNumber = 0;
  int m_nMin = 0, m_nMax = 0, m_nOffset = 0;
  int m_bSeparator = 0;
  int m_bNoAutoSelect = 0;
  // Accelerator table and popup menu (0: none).
  int m_AccelTable = 0, m_Menu = 0;
  // Explicit ids (cut, copy, paste, append, insert, clear, delete), or the
  // family's ids of (style, type) through InitCommands.
  int m_bExplicitIds = 0;
  uint16_t m_AccelIds[kListSlotCount] = {};
  uint16_t m_MenuIds[kListSlotCount] = {};
  int m_nStyle = 0, m_nType = 0;
  // Ctrl+I and "新規挿入": commands of the page, not of the list (0: none).
  uint16_t m_PageInsertAccel = 0, m_PageInsertMenu = 0;
};

// Takes the command ids of the set-up (no accelerator table is loaded).
template <class T>
void SetListSetupIds(cListCore<T>& list, const cListSetup<T>& s) {
  if (s.m_bExplicitIds) {
    list.SetAccelCmdIds(s.m_AccelIds);
    list.SetMenuCmdIds(s.m_MenuIds);
  } else if (s.m_AccelTable || s.m_Menu) {
    list.SetAccelIds(s.m_nStyle, s.m_nType);
    list.SetMenuIds(s.m_nStyle, s.m_nType);
  }
}

// Binds a list to its port and vectors with the set-up's values and ids.
// (The vectors and the buffer take their type from the list, so null may
// be passed for them.)
template <class T>
struct cListSetupNoDeduce {
  using type = T;
};
template <class T>
void BindListSetup(cListCore<T>& list, iListBoxPort* port, const cListSetup<T>& s,
                   typename cListSetupNoDeduce<cVector<T>>::type* bound,
                   typename cListSetupNoDeduce<cVector<T>>::type* work,
                   typename cListSetupNoDeduce<T>::type* cur) {
  list.Bind(port, bound, work, cur, s.m_bMulti, s.m_lpfnItemText, s.m_bNumber, s.m_nMin, s.m_nMax,
            s.m_nOffset, s.m_bSeparator, s.m_bNoAutoSelect);
  SetListSetupIds(list, s);
}
