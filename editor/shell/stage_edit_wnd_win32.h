// cStageEditWnd: the stage editor window (modeless dialog 104), the hub of
// the Editor: menu 128, toolbar 124, status bar 1, and the map view on the
// canvas 1006 between the scroll bars 1008 and 1009. It dispatches the
// menu, toolbar and accelerator commands, the keys and the mouse, keeps
// menu and toolbar in step with the stage edit state, and draws the three
// placement layers with grid, centre marks, scroll limits and cursor.
//
// Sections of stage_edit_wnd_win32.cpp: set-up, states, commands,
// messages and keys, mouse and scrolling, painting.
#pragma once
#include <windows.h>

#include "common/dlg_win32.h"
#include "editor/shell/stage_files.h"

class cNewStageDlg;

class cStageEditWnd : public cDlg {
 public:
  // Dialog 104 owned by parent (the frame), listed in list; sets the
  // geometry (the placement remembered in EditConfig when valid, else a
  // 640 x 480 client area at (50, 50)), the canvas and CurEditor = 0.
  cStageEditWnd(cWnd* parent, cWndList* list);
  ~cStageEditWnd() override;

  void OnTick() override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;

  // Re-creates the windows the stage editor owns and brings menus and
  // title up to date.
  void Refresh();
  // Shows this window and the palette windows the settings ask for.
  void ShowPalettes();
  // Repaints the palette windows of the current kind.
  void RedrawPalettes();
  // Hides this window and every palette window (minimising).
  void HideAll();
  // "Kelvane  <stage path>", or "Kelvane" without a stage path.
  void UpdateTitle();
  // Ends the Editor after the questions every way of closing it asks
  // (ConfirmEditorClose; ask_exit 1 first asks "終了しますか？"): the
  // palette windows, this window and the frame go. 0, and the Editor runs
  // on, on a refusal or Cancel.
  int CloseEditor(int ask_exit);
  // Runs test play: whole_game 0 this stage (only with a stage open), 1
  // the whole game.
  void TestPlay(int whole_game);

  // History steps: the layers of flags (1 blocks, 2 charas, 4 items); the
  // current kind's layer; all three while Shift is held, else the kind's.
  void PushUndo(int flags);
  void PushUndoForKind();
  void PushUndoForPen();
  // Empties the history.
  void ClearUndo();
  // Menu items and toolbar buttons from the stage edit state.
  void UpdateStates();

  // The close notifications of the windows this window opens; each
  // enables the windows of the list again.
  void OnBlockSheetClosed();
  void OnCharaSheetClosed();
  void OnItemSheetClosed();
  void OnStageSettingClosed();
  void OnWorldMapClosed();
  void OnDatabaseClosed();
  void OnSystemSheetClosed();
  void OnPrjOptionClosed();

  // The Shift key is held.
  static int IsShiftDown();

  int m_bMinimized = 0;
  int m_nScrollX = 0, m_nScrollY = 0;
  cNewStageDlg* m_lpNewStageDlg = nullptr;

 private:
  void CreateBars();
  void OnSize();
  void OnKey(WPARAM key);
  void OnMouse(UINT message, WPARAM wparam, LPARAM lparam);
  void OnWheel(int delta);
  void ReadScroll();
  // Rebuilds the history for the stage, updates the states and asks the
  // frame for a new stage editor window.
  void Recreate();
  void SheetClosed(int kind);  // kEntryBlock, kEntryChara or kEntryItem
  void ClearLayers(int flags, const char* question);
  void ToggleView(int which);
  void DrawCursor(cDib& dib);
  void DrawBrushCell(cDib& dib, int x, int y, int index);
};

// The world map editor that command 40064 opens (the Editor program sets
// it; without it the command does nothing).
extern void (*OpenWorldMapHook)(cWnd* stage_wnd);
