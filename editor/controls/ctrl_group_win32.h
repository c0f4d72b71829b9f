// Looking up a dialog's control groups by control id: find, enable, show.
// A missing id is a set-up mistake of the dialog: it is reported and the
// call does nothing; the Editor keeps running.
#pragma once
#include <windows.h>

#include "common/ctrl_win32.h"
#include "editor/controls/ctrl_group_report.h"

// The first group (in index order) whose control has the id, compared as 16
// bits; null after reporting when none has it.
template <class Groups>
auto FindCtrlGroup(Groups& groups, int id) -> decltype(&*groups.begin()) {
  const WORD wanted = static_cast<WORD>(id);
  for (auto& group : groups)
    if (group.m_Ctrl.m_Id == wanted) return &group;
  ReportMissingCtrlId(wanted);
  return nullptr;
}

// Enables or disables the group's control (an edit with its up-down, a
// slider with its edit); nothing when the id is missing.
template <class Groups>
void EnableCtrlGroup(Groups& groups, int id, BOOL enable) {
  if (auto* group = FindCtrlGroup(groups, id)) group->m_Ctrl.Enable(enable);
}

// Shows or hides the group's control window; nothing when the id is missing.
template <class Groups>
void ShowCtrlGroup(Groups& groups, int id, BOOL show) {
  if (auto* group = FindCtrlGroup(groups, id)) group->m_Ctrl.Show(show);
}
