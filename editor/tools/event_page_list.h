// The event dialog's page list (list 1254 over the pages of the dialog's
// copy of the event) and the stage settings page's background list (1222
// over the page's copy of the stage's layers): what their hosts do with
// them. The Win32 dialogs wire these to their controls.
#pragma once
#include <cstdint>
#include <functional>

#include "editor/controls/world_list_setups.h"

enum {
  kBtnPageInsert = 1066,
  kBtnPageDelete = 1067,
  kBtnBackInsert = 1219,
  kBtnBackEdit = 1220,
  kBtnBackDelete = 1221,
  kIdBackgroundDialog = 136,
};

class cEventPageList {
 public:
  // Binds the list over the event copy's pages (working vector and page
  // record owned here) and selects the first page.
  void Bind(iListBoxPort* port, cVector<cEdWorldEventPage>* event_pages);
  // The same after the Win32 dialog attached its cCtrlList.
  void Connect(cListCore<cEdWorldEventPage>* list);
  // A WM_COMMAND: 1 when it concerned the list; the page fields are shown
  // again (m_fnRefresh) when the current page or the pages changed.
  int OnCommand(uint32_t wparam);
  // A page field changed (its value already in m_Page): the page's row
  // shows it at once.
  void OnFieldChanged() { m_lpList->StoreCurData(); }
  // OK: the working pages into the event copy.
  void TakeData() { m_lpList->TakeData(); }

  cListCore<cEdWorldEventPage>* m_lpList = nullptr;
  cVector<cEdWorldEventPage> m_vWork;
  cEdWorldEventPage m_Page;           // what the page fields edit
  std::function<void()> m_fnRefresh;  // cDlg::RefreshExcept without the list
};

class cBackgroundList {
 public:
  void Bind(iListBoxPort* port, cVector<cEdBackground>* stage_layers);
  void Connect(cListCore<cEdBackground>* list);
  // A WM_COMMAND: 1 when it concerned the list; then the lists are redrawn
  // and the settings window told of the change (m_fnChanged).
  int OnCommand(uint32_t wparam);

  cListCore<cEdBackground>* m_lpList = nullptr;
  cVector<cEdBackground> m_vWork;             // the page's copy of the layers
  iListItemDialogHost* m_lpDialog = nullptr;  // dialog 136 on the current layer
  std::function<void()> m_fnChanged;          // PSM_CHANGED
};
