// The summon command dialogs: ブロック召喚 (258), キャラ召喚 (256) and
// アイテム召喚 (257). One class works from the tables and rules of
// command_summon_bindings.h, chosen by its template: the palette list
// (common only while a common entry is edited), the entry list refilled
// from the palette shown, and the "召喚位置" formation edits labelled,
// ranged and enabled by the formation (its defaults only when the user
// picks another formation).
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "editor/sheets/command_move_dlgs_win32.h"

class cSummonCommandDlg : public cAnimeSoundCommandDlg {
 public:
  cSummonCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
                    int centre);
  void UpdateCtrls() override;

 protected:
  void NewDefaults(cEdCommand& work) override;
  const cVector<std::string>* Names(int id) override;

 private:
  void SetupFormation();

  cVector<std::string> m_EntryNames;
  int m_ListedPalette = -1;     // the palette whose entries 1385 lists
  uint8_t m_FormationSetUp = 255;  // the formation the edits were set up for
};

class cCmdBlockSummonDlg : public cSummonCommandDlg {
  using cSummonCommandDlg::cSummonCommandDlg;
};
class cCmdCharaSummonDlg : public cSummonCommandDlg {
  using cSummonCommandDlg::cSummonCommandDlg;
};
class cCmdItemSummonDlg : public cSummonCommandDlg {
  using cSummonCommandDlg::cSummonCommandDlg;
};
