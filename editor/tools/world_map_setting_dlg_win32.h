// cWorldMapSettingDlg: the world map settings (modal 153 "ワールドマップの
// 設定"): size, start cell, background colour with a live preview and the
// background image. OK takes the fields, resizes the map, reloads the
// background picture from the map's own path and tells the world map
// window to recompute its scroll ranges.
#pragma once
#include <windows.h>

#include "common/ctrl_picture_win32.h"
#include "common/ctrl_text_win32.h"
#include "common/dlg_win32.h"
#include "editor/controls/ctrl_check_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"

class cWorldMapSettingDlg : public cDlg {
 public:
  cWorldMapSettingDlg(cWnd* parent, cWndList* list);
  ~cWorldMapSettingDlg() override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override;

  int32_t m_nWidth, m_nHeight;  // applied by cEdWorldMap::SetSize on OK

 private:
  void Ok();
  cVector<cCtrlGroup<cCtrlEditVal<int32_t>>> m_Ints;
  cVector<cCtrlGroup<cCtrlText>> m_Texts;
  cVector<cCtrlGroup<cCtrlCheck<int32_t>>> m_Checks;
  cVector<cCtrlGroup<cCtrlPlain>> m_Buttons;
  cCtrlGroup<cCtrlPicture> m_Preview;
};

// Loads the world map backdrop (picture slot 22) from path: the old picture
// stays, after a message, when the file cannot be read as a picture. 1 when
// replaced.
int ReloadWorldBackdrop(const std::string& path);

INT_PTR CALLBACK WorldMapSettingDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
