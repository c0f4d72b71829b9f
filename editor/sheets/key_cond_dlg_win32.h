// The key condition dialog (204): 19 key combos ("--", "押", "離"), the
// front/back switch, the press times with the longest never below the
// shortest, "1～∞" switching both times off, and the judge type. Edits a
// working copy; OK writes the record.
#pragma once
#include <windows.h>

#include <memory>

#include "common/dlg_win32.h"
#include "editor/sheets/edit_dlg_base_win32.h"
#include "editor/controls/edit_request.h"
#include "editor/controls/request_item_dialog.h"
#include "editor/sheets/bound_ctrls_win32.h"
#include "editor/sheets/key_cond_rules.h"

class cKeyCondDlg : public cEditDlgBase {
 public:
  cKeyCondDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
              int centre);
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  // The longest time's lower bound follows the shortest; "1～∞" disables both.
  virtual void UpdateCtrls();

  cEdKeyCondition m_Work;
  cCtrl* Ctrl(int id) { return m_Bound.Find(id); }

 private:
  cEditRequest m_Request;
  cBoundCtrls<cEdKeyCondition> m_Bound;
  cVector<cCtrlGroup<cCtrlCombo<uint8_t>>, kGuardDestroyWindow> m_Keys;
  int m_bUpdating = 0;
};

// The item dialog of a key condition list.
std::unique_ptr<iRequestItemDialog<cEditRequest>> MakeKeyCondDialog(cDlg* page, cCtrl* list);

// Called with the key dialog just after it opens (the tests drive it).
extern void (*KeyCondDialogOpened)(cKeyCondDlg* dlg);
