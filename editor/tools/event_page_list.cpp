/*
 * Routes WM_COMMAND messages for two editor lists: the event dialog's page list and the stage
 * settings page's background list. Each class is first attached with Bind (a list box port) or
 * Connect (an existing list core), and both of these select the first row. OnCommand then splits
 * wparam into control id and notification code, runs the list operation, redraws and calls back
 * the host.
 */
#include "editor/tools/event_page_list.h"

namespace {
enum { kSelChange = 1, kDblClk = 2 };
// The list's accelerator handler gets the command first, then its menu handler; the result is
// nonzero when either one took it.
int Offer(cListCore<cEdWorldEventPage>& list, uint32_t wparam) {
  return list.OnAccelCommand(wparam) || list.OnMenuCommand(wparam);
}
}  // namespace

void cEventPageList::Bind(iListBoxPort* port, cVector<cEdWorldEventPage>* event_pages) {
  BindListSetup(*m_lpList, port, EventPageListSetup(), event_pages, &m_vWork, &m_Page);
  m_lpList->Select(0, 1);
}

void cEventPageList::Connect(cListCore<cEdWorldEventPage>* list) {
  m_lpList = list;
  SetListSetupIds(*m_lpList, EventPageListSetup());
  m_lpList->Select(0, 1);
}

int cEventPageList::OnCommand(uint32_t wparam) {
  if (!m_lpList) return 0;
  cListCore<cEdWorldEventPage>& list = *m_lpList;
  // The low word is the control id and the high word the notification code, as in WM_COMMAND;
  // buttons send code 0.
  const int id = static_cast<int>(wparam & 0xFFFF), code = static_cast<int>((wparam >> 16) & 0xFFFF);
  int changed = 0;
  if (id == kIdEventPageList) {
    // Other notifications from the list box itself, such as a double click, are left to the host.
    if (code != kSelChange) return 0;
    list.OnSelChange();
    changed = 1;
  } else if (code == 0 && id == kBtnPageInsert) {
    changed = list.InsertNew();
  } else if (code == 0 && id == kBtnPageDelete) {
    changed = list.Delete(-1, 0);
  } else if (Offer(list, wparam)) {
    changed = 1;
  } else {
    return 0;
  }
  // Only a real change refreshes the page fields, but every command handled here redraws the list.
  if (changed && m_fnRefresh) m_fnRefresh();
  list.Redraw();
  return 1;
}

void cBackgroundList::Bind(iListBoxPort* port, cVector<cEdBackground>* stage_layers) {
  BindListSetup(*m_lpList, port, BackgroundListSetup(), stage_layers, &m_vWork, nullptr);
  m_lpList->Select(0, 1);
}

void cBackgroundList::Connect(cListCore<cEdBackground>* list) {
  m_lpList = list;
  SetListSetupIds(*m_lpList, BackgroundListSetup());
  m_lpList->Select(0, 1);
}

int cBackgroundList::OnCommand(uint32_t wparam) {
  if (!m_lpList) return 0;
  cListCore<cEdBackground>& list = *m_lpList;
  const int id = static_cast<int>(wparam & 0xFFFF), code = static_cast<int>((wparam >> 16) & 0xFFFF);
  if (id == kIdBackgroundList) {
    // A double click opens the layer dialog on the current layer, like the edit button.
    if (code == kSelChange)
      list.OnSelChange();
    else if (code == kDblClk && m_lpDialog)
      list.EditCurDataWith(*m_lpDialog, 0);
    else
      return 0;
  } else if (code == 0 && id == kBtnBackEdit) {
    if (m_lpDialog) list.EditCurDataWith(*m_lpDialog, 0);
  } else if (code == 0 && id == kBtnBackInsert) {
    if (m_lpDialog) list.InsertNewAndEditWith(*m_lpDialog, 0);
  } else if (code == 0 && id == kBtnBackDelete) {
    list.Delete(-1, 0);
  } else if (!(list.OnAccelCommand(wparam) || list.OnMenuCommand(wparam))) {
    return 0;
  }
  list.Redraw();
  // Unlike the page list, every handled command reports a change, even one that left the layers
  // unchanged.
  if (m_fnChanged) m_fnChanged();
  return 1;
}
