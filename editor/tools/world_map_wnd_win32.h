// cWorldMapWnd: the world map editor (modeless dialog 152 "ワールドマップ")
// with menu 155, toolbar, status bar, the map view on canvas 1006 between
// the scroll bars, the popup 163 of the event kind, and the two palettes of
// which one is open at a time. The editing rules are world_map_edit.h; this
// window routes messages, commands and the idle tick to them and draws the
// map in five layers: background, chips, events, grid, cursor.
//
// Sections of world_map_wnd_win32.cpp: set-up, states, commands, popup,
// messages and mouse, painting.
#pragma once
#include <windows.h>

#include "common/dlg_win32.h"
#include "editor/data/world_map.h"

class cMapChipPaletteWnd;
class cEventPaletteWnd;
class cWorldMapSettingDlg;
class cEventDlg;

class cWorldMapWnd : public cDlg {
 public:
  // Dialog 152 owned by parent, listed in list: placed where EditConfig
  // remembers it, else at the stage editor window with a 640 x 480 view.
  cWorldMapWnd(cWnd* parent, cWndList* list);
  ~cWorldMapWnd() override;

  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnTick() override;
  void OnPaint() override;

  // Opens the palette of one kind and closes the other.
  void OpenChipPalette();
  void OpenEventPalette();
  // Menu checks and toolbar states of the palette kind, of undo and redo.
  void UpdateKindMenu();
  void UpdateKindButtons();
  void UpdateUndoButtons();
  void UpdateUndoMenu();
  // Redraws the chip palette or refills the event palette's list.
  void RefreshPalette();
  // An undo step of the whole map, the redo steps dropped.
  void TakeSnapshot();
  // Writes data\WorldMap.dat: 1 when written, else 0 after the error box.
  int Save();
  // The close confirmation: 0 keeps the window open.
  int ConfirmSave();
  // Shows (enables) or hides (disables) this window and its palette.
  void ShowAll(BOOL show);
  void EnableAll(BOOL enable);
  // Runs the event dialog on event with the other windows disabled: 1 on OK.
  int RunEventDlg(cEdWorldEvent& event);

  cMapChipPaletteWnd* m_lpChipPalette = nullptr;
  cEventPaletteWnd* m_lpEventPalette = nullptr;
  cWorldMapSettingDlg* m_lpSettingDlg = nullptr;
  cEventDlg* m_lpEventDlg = nullptr;
  int m_nScrollX = 0, m_nScrollY = 0;

 private:
  void CreateBars();
  void OnSize();
  void ReadScroll();
  void OnMouse(UINT message, WPARAM wparam, LPARAM lparam);
  void OpenPopup();
  void PopupCommand(int id);
  void Settings();
  void ClearAsked(const char* question, int events);
  void DrawCursor(cDib& dib);

  HMENU m_hPopupMenu = nullptr;
  int m_nPopupX = -1, m_nPopupY = -1;  // the cell the popup acts on
  int m_bInPopup = 0;                  // the popup menu is being tracked
};

// The one world map window, or null; the stage editor's command 40064
// replaces it (OpenWorldMap).
extern cWorldMapWnd* WorldMapWnd;
// Resets the world map edit state, hides and disables the other windows,
// creates the world map window and gives it the focus (CurEditor = 1).
void OpenWorldMap(cWnd* stage_wnd);
