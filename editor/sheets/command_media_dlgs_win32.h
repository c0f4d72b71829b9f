// The parameter dialogs of the graphic, effect, sound and code commands
// (kinds 25 to 36). They share the ruled base of command_misc_dlgs_win32.h;
// the classes below add the previews, the trackbars, the trial plays and
// the statement check.
#pragma once
#include <windows.h>

#include "editor/controls/ctrl_slider_win32.h"
#include "editor/sheets/command_media_bindings.h"
#include "editor/sheets/command_misc_dlgs_win32.h"

// The dialogs whose only own part is their database list (230, 227, 234,
// 213, 231, 233, 240).
class cMediaCommandDlg : public cRuledCommandDlg {
 public:
  cMediaCommandDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
                   int centre);

 protected:
  void FillLists() override;
};

// 232 グラフィックの変更: the 32x32 preview of the chosen cell.
class cCmdGraphicDlg : public cMediaCommandDlg {
 public:
  using cMediaCommandDlg::cMediaCommandDlg;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  void UpdateCtrls() override;
  void OnPaint() override;
};

// 238 画面の色を変更: four trackbars and the colour preview.
class cCmdScreenColorDlg : public cMediaCommandDlg {
 public:
  using cMediaCommandDlg::cMediaCommandDlg;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void UpdateCtrls() override;
  void OnPaint() override;

  cVector<cCtrlGroup<cCtrlSlider<int32_t>>, kGuardDestroyWindow> m_Sliders;

 protected:
  void OnBound() override;
};

// 228 効果音の再生: a new choice plays for trial.
class cCmdSoundDlg : public cMediaCommandDlg {
 public:
  using cMediaCommandDlg::cMediaCommandDlg;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
};

// 229 BGMの再生: 再生 plays on slot 0 of the Editor's music player; OK and
// Cancel stop it.
class cCmdBgmDlg : public cMediaCommandDlg {
 public:
  using cMediaCommandDlg::cMediaCommandDlg;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
};

// 252 コードの実行: OK only for a statement the checker takes.
class cCmdCodeDlg : public cMediaCommandDlg {
 public:
  cCmdCodeDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
              int centre);
  void OnCommand(WPARAM wparam, LPARAM lparam) override;

  cVarRenameCombos m_Vars;

 protected:
  bool CanAccept() override;
  void OnBound() override;
};
