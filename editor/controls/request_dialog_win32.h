// The request item dialog on Windows: creates the dialog class D with the
// request and the placement anchor, runs it modally and deletes it. D is
// built from (resource id, parent dialog, kWndDialog, request, window
// list, anchor control or null, centre flag), as the data sheets' item
// dialogs (D over cEditRequest) and the event dialog (over
// cEventEditRequest) are.
#pragma once
#include <windows.h>

#include <new>

#include "common/dlg_win32.h"
#include "common/out_of_memory.h"
#include "common/wnd_list_win32.h"
#include "editor/controls/request_item_dialog.h"

// Creates the dialog object with make(), keeps it in *out while it runs
// modally, deletes it: its result, or 0 (after OutOfMemory) when it could
// not be created.
template <class D, class Make>
int RunItemDialogObject(D** out, Make make) {
  D* dlg = make();
  if (out) *out = dlg;
  if (!dlg) {
    OutOfMemory();
    return 0;
  }
  const int result = static_cast<int>(dlg->DoModal(0));
  delete dlg;
  if (out) *out = nullptr;
  return result;
}

template <class D, class R>
class cRequestDialogOf : public iRequestItemDialog<R> {
 public:
  // parent: the list's owning dialog; list: the list control itself (the
  // anchor kAnchorThisList); given: the caller's anchor control or null;
  // out: where the dialog object is kept while it runs (may be null).
  cRequestDialogOf(cDlg* parent, cCtrl* list, cCtrl* given, WORD resource_id, cWndList* others, D** out)
      : m_lpParent(parent),
        m_lpList(list),
        m_lpGiven(given),
        m_Id(resource_id),
        m_lpOthers(others),
        m_lpOut(out) {}
  void ShowOthers(int show) override {
    if (m_lpOthers) m_lpOthers->ShowAll(show);
  }
  void EnableOthers(int enable) override {
    if (m_lpOthers) m_lpOthers->EnableAll(enable);
  }
  int Run(const R& request, const cItemAnchor& anchor) override {
    cCtrl* at = anchor.m_nWhich == kAnchorGiven      ? m_lpGiven
                : anchor.m_nWhich == kAnchorThisList ? m_lpList
                                                     : nullptr;
    return RunItemDialogObject(m_lpOut, [&] {
      return new (std::nothrow)
          D(m_Id, m_lpParent, kWndDialog, request, m_lpOthers, at, at ? anchor.m_bCentre : 0);
    });
  }

 private:
  cDlg* m_lpParent;
  cCtrl* m_lpList;
  cCtrl* m_lpGiven;
  WORD m_Id;
  cWndList* m_lpOthers;
  D** m_lpOut;
};
