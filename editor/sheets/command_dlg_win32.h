// The command chooser (205) and the base of every command parameter
// dialog. The chooser captions its buttons from CommandCatalog and hides
// the spare ones; a button sets the command's kind and runs that kind's
// dialog through the opener table; an existing command goes straight to
// its kind's dialog. cCommandDlg fits the parameter list to the kind when
// it is made, writes the bound controls on OK and re-applies UpdateCtrls
// after every change.
//
// The parameter dialogs are rows of the opener table (kCommandDlgRows in
// command_dlg_win32.cpp): {kind, maker}. A kind without a row opens the
// bare cCommandDlg (OK and ｷｬﾝｾﾙ on a template of its own, captioned with
// the kind's name) so every path of the chooser runs.
#pragma once
#include <windows.h>

#include <memory>

#include "common/dlg_win32.h"
#include "editor/sheets/edit_dlg_base_win32.h"
#include "editor/controls/edit_request.h"
#include "editor/controls/request_item_dialog.h"
#include "editor/data/command.h"
#include "editor/sheets/bound_ctrls_win32.h"
#include "editor/sheets/command_bindings.h"
#include "editor/sheets/command_chooser_table.h"

class cCommandDlg : public cEditDlgBase {
 public:
  cCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
              int centre);
  // Derived dialogs call it first, then attach their controls, show the
  // data, run UpdateCtrls and set m_bInitDone.
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  virtual void UpdateCtrls() {}

  cEdCommand* Command() const { return static_cast<cEdCommand*>(m_Request.m_pData); }

 protected:
  // Checks of a derived dialog before OK takes the controls; false keeps it open.
  virtual bool CanAccept() { return true; }
  // After OK has taken the controls: a dialog that edits a working copy
  // hands it to the command here.
  virtual void Commit() {}
  cEditRequest m_Request;
};

// A parameter dialog bound through its tables (command_bindings.h): it edits
// a working copy of the command, given default blocks where its tables bind
// them, and the command gets the copy on OK only, so Cancel leaves it as it
// was. A derived dialog sets a new command's defaults in NewDefaults,
// supplies the kNamesDialog combos' texts in Names, enables in UpdateCtrls
// and refuses in CanAccept (which may call CtrlsToData to read the
// controls into the copy).
class cBoundCommandDlg : public cCommandDlg {
 public:
  cBoundCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                   cCtrl* anchor, int centre, const cCommandDlgTables& tables);
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  // The bound control with that id, or null.
  cCtrl* Ctrl(int id);

  cEdCommand m_Work;  // what the controls show; the command gets it on OK

 protected:
  virtual void NewDefaults(cEdCommand& work) {}
  virtual const cVector<std::string>* Names(int id) { return nullptr; }
  // After the tables are bound and before their controls attach: a dialog
  // adjusts a group's parameters or registers control groups of its own.
  virtual void OnBound() {}
  void Commit() override;

  cCommandDlgTables m_Tables;
  std::unique_ptr<cBoundCtrls<cEdCommand>> m_BoundCommand;
  std::unique_ptr<cBoundCtrls<cEdMove>> m_BoundMove;
  std::unique_ptr<cBoundCtrls<cEdShot>> m_BoundShot;
};

// The bare dialog that stands in for a kind without its own dialog.
class cBareCommandDlg : public cCommandDlg {
 public:
  using cCommandDlg::cCommandDlg;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
};

// One row of the opener table: the dialog class of a command kind.
using tMakeCommandDlg = cCommandDlg* (*)(WORD dialog_id, cDlg* parent, const cEditRequest& request,
                                         cCtrl* anchor);
struct cCommandDlgRow {
  int m_nKind;
  tMakeCommandDlg m_pfnMake;
};
// The maker of a class, for the rows.
template <class D>
cCommandDlg* MakeCommandDlg(WORD id, cDlg* parent, const cEditRequest& request, cCtrl* anchor) {
  return new (std::nothrow) D(id, parent, kWndDialog, request, nullptr, anchor, anchor ? 1 : 0);
}

// The opener of every kind: the row's dialog on the row's template, or the
// bare dialog on its own; placed over the anchor (the list of the edit).
int RunCommandDlg(int kind, cDlg* parent, const cEditRequest& request, cCtrl* anchor, cCommandDlg** holder);

class cCommandChooserDlg : public cChooserDlgBase {
 public:
  cCommandChooserDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                     cCtrl* anchor, int centre);
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;

  cCommandDlg* m_lpDlg = nullptr;  // the parameter dialog while it runs

 private:
  cEditRequest m_Request;
  cCtrl* m_lpAnchor;
};

// The item dialog of a flow's command list.
std::unique_ptr<iRequestItemDialog<cEditRequest>> MakeCommandChooser(cDlg* page, cCtrl* list);

// Called with the chooser (when it shows) and each parameter dialog just
// after it opens (the tests drive them through it).
extern void (*CommandDialogOpened)(cDlg* dlg);
