// The item dialog of a record list that is handed a request (the record to
// edit and flags) and placed where the caller chooses, as the data sheets
// and the event palette open it. The list sees the dialog through
// iRequestItemDialog<R>: on Windows the dialog class opened by cCtrlList
// (ctrl_list_win32.h), in tests a stand-in that answers OK or Cancel.
#pragma once
#include "editor/controls/edit_request.h"
#include "editor/controls/list_core.h"

template <class R>
class iRequestItemDialog {
 public:
  virtual ~iRequestItemDialog() = default;
  virtual void ShowOthers(int show) {}      // cWndList::ShowAll
  virtual void EnableOthers(int enable) {}  // cWndList::EnableAll
  // Creates the dialog on the request, placed by the anchor, runs it
  // modally and deletes it: non-zero when it was confirmed.
  virtual int Run(const R& request, const cItemAnchor& anchor) = 0;
};

// The request for a record of a list: the record, the new flag and, for
// conditions, the flow flag.
template <class T>
cEditRequest MakeEditRequest(T& record, int new_flag, int flow_flag, cEditRequest*) {
  cEditRequest r;
  r.m_pData = &record;
  r.m_bNew = new_flag;
  r.m_bFlow = flow_flag;
  return r;
}
template <class T>
cEventEditRequest MakeEditRequest(T& record, int new_flag, int, cEventEditRequest*) {
  cEventEditRequest r;
  r.m_lpEvent = &record;
  r.m_bInserted = new_flag;
  return r;
}

// Adapts a request dialog to the list's item-dialog host: the request names
// the record at the list's current data index when the dialog opens (after
// an insertion, the new record).
template <class T, class R>
class cRequestItemHost : public iListItemDialogHost {
 public:
  cRequestItemHost(cListCore<T>& list, iRequestItemDialog<R>& dialog, int new_flag, int flow_flag,
                   cItemAnchor anchor)
      : m_List(list), m_Dialog(dialog), m_bNew(new_flag), m_bFlow(flow_flag), m_Anchor(anchor) {}
  void ShowOthers(int show) override { m_Dialog.ShowOthers(show); }
  void EnableOthers(int enable) override { m_Dialog.EnableOthers(enable); }
  int RunItemDialog() override {
    const int index = m_List.GetCurDataIndex();
    if (index < 0 || !m_List.m_lpWork || !m_List.m_lpWork->InRange(index)) return 0;
    const R request = MakeEditRequest((*m_List.m_lpWork)[index], m_bNew, m_bFlow, static_cast<R*>(nullptr));
    return m_Dialog.Run(request, m_Anchor);
  }

 private:
  cListCore<T>& m_List;
  iRequestItemDialog<R>& m_Dialog;
  int m_bNew, m_bFlow;
  cItemAnchor m_Anchor;
};

// EditCurData with a request: the current record, edited (new flag 0).
// 0 without a current record; OK refills the list.
template <class T, class R>
int EditWithRequest(cListCore<T>& list, iRequestItemDialog<R>& dialog, int flow_flag, int hide_mode,
                    cItemAnchor anchor) {
  cRequestItemHost<T, R> host(list, dialog, 0, flow_flag, anchor);
  return list.EditCurDataWith(host, hide_mode);
}

// InsertNew, then the dialog on the new record (new flag 1); a cancelled
// dialog takes the record out again and leaves the list as it was. On OK
// the row after the new record becomes current when select_next is set.
template <class T, class R>
int InsertAndEditWithRequest(cListCore<T>& list, iRequestItemDialog<R>& dialog, int flow_flag, int hide_mode,
                             cItemAnchor anchor, int select_next) {
  cRequestItemHost<T, R> host(list, dialog, 1, flow_flag, anchor);
  return list.InsertNewAndEditWith(host, hide_mode, select_next);
}
