// The parameter dialogs of the flow, stage and status commands (kinds 16 to
// 24) and the base that every table-and-rules command dialog of this
// family shares: the dialog's tables, defaults, enabling rules and OK step
// come from command_misc_bindings.h; the classes below add only what a
// dialog does beyond them (variable lists and renames, lists that follow
// another choice).
#pragma once
#include <windows.h>

#include <map>
#include <string>

#include "editor/sheets/command_dlg_win32.h"
#include "editor/sheets/command_misc_bindings.h"

// The rules of one family of dialogs.
struct cCommandRules {
  const cCommandDlgTables* (*m_pfnTables)(int flow_kind);
  void (*m_pfnDefaults)(cEdCommand&);
  cCmdDlgView (*m_pfnView)(cEdCommand&);
  void (*m_pfnAccept)(cEdCommand&);
};

// A dialog bound through its kind's tables and driven by its rules: after
// every change the working copy takes the controls, the rules decide the
// enabling and any value they clear, and the controls show the result.
class cRuledCommandDlg : public cBoundCommandDlg {
 public:
  cRuledCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                   cCtrl* anchor, int centre, const cCommandRules& rules);
  void UpdateCtrls() override;

 protected:
  void NewDefaults(cEdCommand& work) override { m_Rules.m_pfnDefaults(work); }
  void Commit() override;
  // The texts of a kNamesDialog combo: m_Names[id], kept at one address.
  const cVector<std::string>* Names(int id) override { return &m_Names[id]; }
  // Fills the dialog's lists from the working copy (before the controls
  // attach, and after every change before the controls show it).
  virtual void FillLists() {}
  void OnBound() override { FillLists(); }
  // Puts the changed texts of these combos into them and selects the data.
  void RefillCombos(std::initializer_list<int> ids);
  // Sets the data value of a table combo's first row.
  void SetComboMin(int id, int minimum);
  template <class C>
  C* CtrlAs(int id) {
    return dynamic_cast<C*>(Ctrl(id));
  }

  cCommandRules m_Rules;
  std::map<int, cVector<std::string>> m_Names;
};

// The flow, stage and status dialogs without anything of their own (225,
// 245, 244, 264, 265).
class cMiscCommandDlg : public cRuledCommandDlg {
 public:
  cMiscCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
                  int centre);
};

// The numbered common and stage variables beside a statement (メッセージ,
// コードの実行) with their "_" rename buttons; a common rename writes
// data\GValInfo.dat at once.
class cVarRenameCombos {
 public:
  explicit cVarRenameCombos(const cVarRenameIds& ids);
  void Register(cDlg& dlg);
  // Handles a click of either button; false for any other control.
  bool OnCommand(cDlg& dlg, WPARAM wparam);

  int16_t m_nCommon = 1, m_nStage = 1;  // the selected variables
  cVector<std::string> m_vCommon, m_vStage;
  cVector<cCtrlGroup<cCtrlCombo<int16_t>>, kGuardDestroyWindow> m_Combos;

 private:
  cVarRenameIds m_Ids;
};

// Renames variable `var` of the list through InputString placed at the
// anchor: a beep when no variable is chosen; 1 when the name changed.
int RenameVariableAt(cWnd* dlg, cCtrl* anchor, int var, cVector<cEdValInfo>& names);

// 239 メッセージ
class cCmdMessageDlg : public cMiscCommandDlg {
 public:
  cCmdMessageDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
                 int centre);
  void OnCommand(WPARAM wparam, LPARAM lparam) override;

  cVarRenameCombos m_Vars;

 protected:
  void OnBound() override;
};

// 215 ステータスの操作
class cCmdStatusDlg : public cMiscCommandDlg {
 public:
  using cMiscCommandDlg::cMiscCommandDlg;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  void UpdateCtrls() override;

 protected:
  void FillLists() override;
  // The value lists of the two sides (1401, 1176) and their variable lists
  // (1402, 1051): character variables, common or stage variables, or none.
  void RefreshLeftVarCombo();
  void RefreshRightVarCombo();
  // After a change of the left value (1401): the constant and random edits
  // take its range; LastLeftStatus remembers it.
  void OnStatusChanged(int id);
};

// 266 ステータスの操作2
class cCmdStatus2Dlg : public cMiscCommandDlg {
 public:
  using cMiscCommandDlg::cMiscCommandDlg;
  void UpdateCtrls() override;

 protected:
  // The flags of the object and the values of the chosen flag.
  void FillLists() override { RefreshFlagValueCombo(); }
  void RefreshFlagValueCombo();
};

// 268 アイテムの取得
class cCmdGetItemDlg : public cMiscCommandDlg {
 public:
  using cMiscCommandDlg::cMiscCommandDlg;
  void UpdateCtrls() override;

 protected:
  void FillLists() override;
  // Shows the note on flows added by an item's フローの変更 where it applies.
  void OnBound() override;
};

// The last left status chosen in ステータスの操作 during this run (-1 none).
extern int LastLeftStatus;
