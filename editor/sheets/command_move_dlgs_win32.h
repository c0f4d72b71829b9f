// The movement command dialogs: ウエイト (207), 直線移動 (208), 地上折り返し
// 移動 (259), 円移動 (260), 突撃移動 (261), 誘導移動 (214), 画面外回避移動
// (262, also run on 273 for 移動の無効化), 向き変更 (263) and ジャンプ (243).
// One class does the work from the tables and rules of
// command_move_bindings.h, chosen by the template it runs on; the named
// classes are what the opener table registers.
#pragma once
#include <windows.h>

#include <string>

#include "editor/sheets/command_dlg_win32.h"
#include "editor/sheets/sheet_rules.h"

enum { kIdAnimeList = 1263, kIdSoundList = 1131 };

// Enables or disables each listed control (an unbound one through its window).
void ApplyCtrlEnables(cBoundCommandDlg& dlg, const cEnableList& list);

// A bound command dialog with the "アニメ" list 1263 and, where 1131 is
// the "効果音" list, that list: their texts, and a new sound choice played.
class cAnimeSoundCommandDlg : public cBoundCommandDlg {
 public:
  cAnimeSoundCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                        cCtrl* anchor, int centre, const cCommandDlgTables& tables, bool sound_list);
  void OnCommand(WPARAM wparam, LPARAM lparam) override;

 protected:
  const cVector<std::string>* Names(int id) override;

 private:
  cVector<std::string> m_AnimeNames, m_SoundNames;
  bool m_bSoundList;
};

class cMoveCommandDlg : public cAnimeSoundCommandDlg {
 public:
  cMoveCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
                  int centre);
  // Enabling, the ratio line and the cleared marks for what the controls show.
  void UpdateCtrls() override;

 protected:
  void NewDefaults(cEdCommand& work) override;
  // The ratio of a movement set by speed and distance; a refusal says why.
  bool CanAccept() override;
};

class cCmdWaitDlg : public cMoveCommandDlg {
  using cMoveCommandDlg::cMoveCommandDlg;
};
class cCmdLineMoveDlg : public cMoveCommandDlg {
  using cMoveCommandDlg::cMoveCommandDlg;
};
class cCmdGroundMoveDlg : public cMoveCommandDlg {
  using cMoveCommandDlg::cMoveCommandDlg;
};
class cCmdCircleMoveDlg : public cMoveCommandDlg {
  using cMoveCommandDlg::cMoveCommandDlg;
};
class cCmdChargeMoveDlg : public cMoveCommandDlg {
  using cMoveCommandDlg::cMoveCommandDlg;
};
class cCmdHomingMoveDlg : public cMoveCommandDlg {
  using cMoveCommandDlg::cMoveCommandDlg;
};
// 画面外回避移動 and, on template 273, 移動の無効化.
class cCmdAvoidMoveDlg : public cMoveCommandDlg {
  using cMoveCommandDlg::cMoveCommandDlg;
};
class cCmdTurnDlg : public cMoveCommandDlg {
  using cMoveCommandDlg::cMoveCommandDlg;
};
class cCmdJumpDlg : public cMoveCommandDlg {
  using cMoveCommandDlg::cMoveCommandDlg;
};
