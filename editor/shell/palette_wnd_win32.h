// cPaletteWnd: one of the six palette windows (modeless dialog 103): the
// entries of one palette (common or the edited stage's) of one kind as a
// grid of 32 x 32 images, 8 to a row, with the pen and right-click
// toolbar 122, menu 168 (count change, data move), the right-click popup
// 179 and a status bar naming the selected entry. The entry operations are
// the editing core's (cPaletteEntryOps); this window draws, routes the
// mouse and keys, and refreshes itself and the map after each change.
#pragma once
#include <windows.h>

#include "common/dlg_win32.h"
#include "editor/data/edit_config.h"
#include "editor/shell/palette_entry_ops.h"

class cDataMoveDlg;

class cPaletteWnd : public cDlg {
 public:
  // stage 0 common, 1 stage palette; kind 0 block, 1 chara, 2 item. Fills
  // the window's slot and places it (the stored placement when valid, else
  // beside the stage editor window).
  cPaletteWnd(cWnd* parent, cWndList* list, int stage, int kind);
  ~cPaletteWnd() override;
  // Stores the window's place and size into EditConfig and saves it.
  void StorePlacement(HWND hwnd);

  void OnTick() override {}
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  void OnLButtonDown(WPARAM wparam, LPARAM lparam) override;
  void OnRButtonDown(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;

  // Entries in the list shown.
  int GetCount() const { return m_lpOps->GetCount(); }
  // The entry index under the last mouse sample.
  int CellAtCursor() const;
  // The largest canvas height (every row) into the size model.
  void UpdateMaxHeight();
  // After the list's length changed: maximum height, frame and scroll bar.
  void UpdateScroll();
  // The checked pen (right-click) button of the other window of this kind.
  void SyncPenButtons(int mode);
  void SyncRClickButtons(int mode);
  // This window's own checked pen (right-click) button.
  void CheckPenButton(int mode);
  void CheckRClickButton(int mode);

  int m_nTopRow = 0;
  int m_bStage = 0;
  int m_nKind = 0;
  cPaletteEntryOps* m_lpOps = nullptr;
  cDataMoveDlg* m_lpMoveDlg = nullptr;
  cEdWindowPos* m_lpPlacement = nullptr;
  HMENU m_hPopupMenu = nullptr;  // menu 179 as loaded
  HMENU m_hPopup = nullptr;      // its first sub-menu

 private:
  void SelectAtCursor();
  void ShowPopup();
  void ChangeCount();
  void MoveData();
  // Reference checks, scroll bar, map repaint and (with brush) the brush.
  void AfterListChange(int brush);
  void OnSize();
  void SetStatus();
};

// The six windows by side and kind (null when not open).
extern cPaletteWnd* PaletteWnds[2][3];

// The stage editor's handling of its palette windows: (re)creation with
// the window, showing those of the current kind by the shown flags,
// repainting, hiding, the idle repaint and the destruction.
void CreatePaletteWindows(cWnd* owner);
void DestroyPaletteWindows();
void ShowPaletteWindows();
void RedrawPaletteWindows();
void HidePaletteWindows();
void PaintAllPaletteWindows();
// The scroll of all six after a stage size or palette change.
void UpdatePaletteScrolls();

// Opens the data sheet of entry index of the given kind from a palette
// window (the selection, brush and edit pointer are already set), through
// the hook the data sheets set at start-up.
void OpenEntrySheet(int kind, int index);
