// cBmpConvertDlg: the bitmap conversion tool (modal dialog 188
// "ビットマップ変換ツール", opened by the stage editor's command 40061). Files
// are listed by the file dialog or by dropping files and folders on the
// dialog; the options live in EditConfig and are written there at each
// change; 変換！！ converts every listed file (ConvertBitmap) into the
// output folder or over its input.
#pragma once
#include <windows.h>

#include <string>

#include "common/ctrl_text_win32.h"
#include "common/dlg_win32.h"
#include "editor/controls/ctrl_check_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"
#include "editor/controls/ctrl_list_win32.h"

class cBmpConvertDlg : public cDlg {
 public:
  cBmpConvertDlg(cWnd* parent, cWndList* list);
  ~cBmpConvertDlg() override;

  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override {}

  // Adds dropped paths to the list: files and folders as the list's drop
  // rule says; a path too long for the system is skipped, never cut.
  void AddDropped(const std::vector<std::string>& paths);
  // Converts every listed file in list order; 1 when the list was not
  // empty (and "変換完了！" was shown). Without the overwrite option, files
  // the run would replace are first asked about once ("上書きの確認", No
  // the default): on No they are skipped and left as they are. Ignored (0)
  // while a run is busy.
  int ConvertAll();

  cVector<std::string> m_vFiles;  // the listed input paths
  int m_bBusy = 0;                // a conversion run is in progress
  // The last run, for the tests: files written, skipped at the user's word,
  // failed (refused input, unwritable or too long output).
  int m_nConverted = 0, m_nSkipped = 0, m_nFailed = 0;

 private:
  cVector<cCtrlGroup<cCtrlList<std::string>>, kGuardDestroyWindow> m_List;
  cVector<cCtrlGroup<cCtrlCheck<int32_t>>> m_Checks;
  cVector<cCtrlGroup<cCtrlEditVal<int32_t>>> m_Values;
  cVector<cCtrlGroup<cCtrlText>> m_Texts;
  cVector<cCtrlGroup<cCtrlPlain>> m_Buttons;
};
