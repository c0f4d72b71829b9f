// The world map editor's two palettes (one open at a time): the map chip
// palette (dialog 154), which picks the chip a left click paints, and the
// event palette (dialog 158) with the template list, which picks the event
// a left click places and carries the three placing options of EditConfig.
#pragma once
#include <windows.h>

#include <memory>

#include "common/ctrl_win32.h"
#include "common/dlg_win32.h"
#include "editor/controls/ctrl_check_win32.h"
#include "editor/controls/ctrl_list_win32.h"
#include "editor/tools/event_palette_list.h"

class cWorldMapWnd;
class cEventDlg;

// Selects the row of list under the screen point (x, y) and opens the
// list's popup menu there; its commands go to owner.
template <class T>
void TrackListPopup(cCtrlList<T>& list, cWnd* owner, int x, int y) {
  list.SelectAt(POINT{x, y});
  if (!list.m_hMenu || !owner->m_hWnd) return;
  ::TrackPopupMenu(list.m_hMenu, TPM_RIGHTBUTTON, x, y, 0, owner->m_hWnd, nullptr);
  PostMessageA(owner->m_hWnd, WM_NULL, 0, 0);
}

class cMapChipPaletteWnd : public cDlg {
 public:
  // Placed where EditConfig remembers it, else right of the world map
  // window and 10 dots below its top; a 160 x 64 view.
  cMapChipPaletteWnd(cWorldMapWnd* world, cWndList* list);
  ~cMapChipPaletteWnd() override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override;
  // The scroll range after the chip list or the view changed.
  void OnSize();

  int m_nTopRow = 0;  // first chip row shown

 private:
  void OnClick(int x, int y);
  cWorldMapWnd* m_lpWorld;
};

class cEventPaletteWnd : public cDlg {
 public:
  cEventPaletteWnd(cWorldMapWnd* world, cWndList* list);
  ~cEventPaletteWnd() override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override {}
  // The list selection into the world map edit state: the template to
  // place and its footprint. Choosing a template is no edit of the map.
  void SyncSelection();
  // Refills the list from the templates.
  void Refill();

  cCtrlList<cEdWorldEvent>& List() { return m_List[0].m_Ctrl; }

 private:
  cWorldMapWnd* m_lpWorld;
  cEventPaletteList m_Logic;
  std::unique_ptr<cRequestDialogOf<cEventDlg, cEventEditRequest>> m_lpDialog;
  cVector<cCtrlGroup<cCtrlList<cEdWorldEvent>>> m_List;
  cVector<cCtrlGroup<cCtrlCheck<int32_t>>> m_Checks;
  cVector<cCtrlGroup<cCtrlPlain>> m_Buttons;
};
