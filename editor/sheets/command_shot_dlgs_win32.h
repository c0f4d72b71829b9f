// The ショット (209) and ソード (224) parameter dialogs. Both bind the
// command and its shot block through the tables of command_shot_bindings.h
// and share, besides the anime and sound lists of their base, the effect
// and item lists and the faction and item rules. The shot dialog sets up
// its formation and move-type parameters for the type shown (the type's
// defaults only when the user picks another type), picks its graphic from
// sheet 3 and previews it; the sword dialog shows the time of the chosen
// sword type.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "common/ctrl_picture_win32.h"
#include "editor/sheets/command_move_dlgs_win32.h"
#include "editor/sheets/shot_param_setup.h"

class cShotFamilyDlg : public cAnimeSoundCommandDlg {
 public:
  cShotFamilyDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
                 int centre, const cCommandDlgTables& tables, bool sword);
  // Reads the controls into the working copy, lists the entries of a
  // changed item source and enables by the check boxes and the source.
  void UpdateCtrls() override;

 protected:
  const cVector<std::string>* Names(int id) override;

  bool m_bSword;
  int m_nItemSourceShown;  // the source whose entries 12640 lists
  cVector<std::string> m_vEffectNames, m_vSwordNames, m_vItemNames;
};

class cCmdShotDlg : public cShotFamilyDlg {
 public:
  cCmdShotDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
              int centre);
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  void UpdateCtrls() override;
  void OnPaint() override;

  // The formation and move type the parameter edits were last set up for
  // (kParamTypeNone before the first set-up, so opening keeps the stored
  // values).
  uint8_t m_nFormationShown = kParamTypeNone;
  uint8_t m_nMoveTypeShown = kParamTypeNone;

 protected:
  void NewDefaults(cEdCommand& work) override;
  // The 16 x 16 preview joins the dialog's controls.
  void OnBound() override;

 private:
  void SetupFormation();
  void SetupMoveType();
  void ShowParams(const cShotParamSetup& setup, const int edits[3], int first_label, int16_t values[3]);

  cCtrlGroup<cCtrlPicture> m_Preview;
};

class cCmdSwordDlg : public cShotFamilyDlg {
 public:
  cCmdSwordDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
               int centre);
  // The shared rules, then the time of a newly shown sword type.
  void UpdateCtrls() override;

 protected:
  void NewDefaults(cEdCommand& work) override;

 private:
  int m_nSwordTypeShown = -1;  // the sword type whose time 1113 shows
};
