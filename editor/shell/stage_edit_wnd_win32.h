// cStageEditWnd: the stage editor window (modeless dialog 104), the hub of
// the Editor. This first form carries its geometry and remembered
// placement, icon and title, accelerator table 105, the test-play commands
// and keys, minimising, and the close that ends the Editor; the menu,
// toolbar, status bar, map view and palette windows come with the stage
// editor.
#pragma once
#include <windows.h>

#include "common/dlg_win32.h"
#include "editor/shell/stage_files.h"

class cStageEditWnd : public cDlg {
 public:
  // Dialog 104 owned by parent (the frame), listed in list; sets the
  // geometry (the placement remembered in EditConfig when valid, else a
  // 640 x 480 client area at (50, 50)) and CurEditor = 0.
  cStageEditWnd(cWnd* parent, cWndList* list);
  ~cStageEditWnd() override;

  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;

  // Re-creates the windows the stage editor owns and brings menus and
  // title up to date.
  void Refresh();
  // Shows this window and the palette windows the settings ask for.
  void ShowPalettes();
  // Hides this window and every palette window (minimising).
  void HideAll();
  // "Kelvane  <stage path>", or "Kelvane" without a stage path.
  void UpdateTitle();
  // Runs test play: whole_game 0 this stage (only with a stage open), 1
  // the whole game.
  void TestPlay(int whole_game);

  int m_bMinimized = 0;
  int m_nScrollX = 0, m_nScrollY = 0;

 private:
  void OnSize();
};
