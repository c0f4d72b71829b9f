// The condition chooser (170) and the seven condition dialogs (196, 197,
// 218, 269, 274, 275, 219): the chooser presses the button of an existing
// record's kind itself while it opens, so only a new record (or one of
// kind 0) ever sees it; each dialog edits a working copy bound through its
// constant table (cBoundCtrls) and writes the record on OK only. The
// rules are condition_rules.h. Every dialog is placed over the list that
// started the edit: the anchor travels from the list to the chooser and
// from the chooser to the dialog.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "common/dlg_win32.h"
#include "editor/sheets/edit_dlg_base_win32.h"
#include "editor/controls/edit_request.h"
#include "editor/controls/request_item_dialog.h"
#include "editor/sheets/bound_ctrls_win32.h"
#include "editor/sheets/condition_rules.h"

class cCondDlg : public cEditDlgBase {
 public:
  cCondDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
           int centre);
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  // Re-applies enabling and list contents from the current selections.
  virtual void UpdateCtrls() {}

  cEdCondition m_Work;  // what the controls show; the record gets it on OK
  // The control of the dialog's table with that id, or null.
  cCtrl* Ctrl(int id) { return m_Bound.Find(id); }

 protected:
  // The "_" button next to a variable combo: renames the chosen variable.
  virtual void Rename(int button_id) {}
  void RenameVariable(int combo_id, cVector<cEdValInfo>& names, int write_file);
  void FillVarNames();
  const cVector<std::string>* Names(const cCtrlBinding<cEdCondition>& b);

  cEditRequest m_Request;
  cBoundCtrls<cEdCondition> m_Bound;
  // 1 once the controls are attached: UpdateCtrls before that fills the
  // lists only; m_bInitDone follows at the end of OnInitDialog.
  int m_bAttached = 0;
  int m_nDialogId;
  cVector<std::string> m_vCommonVars, m_vStageVars, m_vObjects, m_vObjectsNoSystem;
  cVector<std::string> m_vLeftValues, m_vRightValues, m_vLeftVars, m_vRightVars, m_vEntries, m_vStates;
};

// 196 and 197: a numbered variable and its rename.
class cVarCondDlg : public cCondDlg {
 public:
  using cCondDlg::cCondDlg;

 protected:
  void Rename(int button_id) override;
};

// 269: the status condition.
class cStatusCondDlg : public cCondDlg {
 public:
  using cCondDlg::cCondDlg;
  void UpdateCtrls() override;

 protected:
  void Rename(int button_id) override;
};

// 274: a switchable state.
class cStatusCond2Dlg : public cCondDlg {
 public:
  using cCondDlg::cCondDlg;
  void UpdateCtrls() override;
};

class cCondChooserDlg : public cChooserDlgBase {
 public:
  cCondChooserDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                  cCtrl* anchor, int centre);
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;

  // The dialog running for the chosen kind (null otherwise).
  cCondDlg* m_lpDlg = nullptr;

 private:
  cEditRequest m_Request;
  cCtrl* m_lpAnchor;
};

// Runs the condition dialog of that kind on the request: the openers of the
// chooser, one per kind, as one routine over the chooser's rows.
int RunCondDialog(int kind, cDlg* parent, const cEditRequest& request, cCtrl* anchor, cCondDlg** holder);

// The item dialog of a condition list: the chooser over the list.
std::unique_ptr<iRequestItemDialog<cEditRequest>> MakeCondChooser(cDlg* page, cCtrl* list);

// Called with every condition dialog and chooser just after it opens (the
// tests drive them through it); null in the Editor.
extern void (*CondDialogOpened)(cDlg* dlg);
