// The stage settings window (modeless tabbed window "ステージの設定") with
// its three pages bound to the edited stage: 基本設定 (dialog 144: name,
// size with its memory note, scrolling, time, gravity, damage times, music,
// backgrounds, stock, text images, ranking), 高度な設定 (241: frame rate,
// hit tests, automatic erasure) and 高度な設定2 (242: hit boxes), and the
// background dialog (136) on one layer of the basic page's list.
#pragma once
#include <windows.h>

#include <string>

#include "common/ctrl_text_win32.h"
#include "common/dlg_win32.h"
#include "common/prop_sheet_win32.h"
#include "editor/controls/ctrl_check_win32.h"
#include "editor/controls/ctrl_combo_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"
#include "editor/controls/ctrl_list_win32.h"
#include "editor/data/stage.h"
#include "editor/shell/ok_cancel_dlg_win32.h"

class cStageBackDlg;
class cStageSettingSheet;

// The background list edits its layers in the background dialog.
template <>
struct cListItemDialog<cEdBackground> {
  using Type = cStageBackDlg;
};

// The controls of one page, kept by kind.
struct cStagePageCtrls {
  cVector<cCtrlGroup<cCtrlEditVal<int32_t>>> m_Ints;
  cVector<cCtrlGroup<cCtrlEditVal<double>>> m_Reals;
  cVector<cCtrlGroup<cCtrlCheck<int32_t>>> m_Checks;
  cVector<cCtrlGroup<cCtrlCombo<int32_t>>> m_Combos;
  cVector<cCtrlGroup<cCtrlText>> m_Texts;
  void Register(cDlg& dlg);
  int Checked(int id);
  int ComboValue(int id);
  int TypedInt(int id);
};

class cStageBasicPage : public cDlg {
 public:
  cStageBasicPage(cStageSettingSheet* sheet, cWnd* parent, cWndList* list);
  ~cStageBasicPage() override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override {}
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;

  void Apply();
  void UpdateMemoryInfo();
  void UpdateHiddenWidths();
  void UpdateEnable();

  int32_t m_nNewWidth = 20, m_nNewHeight = 15;
  cCtrlGroup<cCtrlList<cEdBackground>> m_List;
  cVector<cEdBackground> m_vWork;  // the list's copy of the layers
  cVector<std::string> m_vBgmTexts;
  cStageBackDlg* m_lpBackDlg = nullptr;
  cStageSettingSheet* m_lpSheetOwner = nullptr;

 private:
  void PlayBgm();
  cStagePageCtrls m_Ctrls;
};

// What the two advanced pages share: controls bound straight to the
// stage, Apply taking them, the enabling rule re-applied after every
// change and on activation, and the window told of every command.
class cStageEnginePage : public cDlg {
 public:
  cStageEnginePage(WORD resource_id, cWnd* parent, cWndList* list) : cDlg(resource_id, parent, kWndPage, list) {}
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override {}
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void Apply() { CtrlsToData(); }
  virtual void UpdateEnable() = 0;

 protected:
  cStagePageCtrls m_Ctrls;
};

class cStageAdvancedPage : public cStageEnginePage {
 public:
  cStageAdvancedPage(cWnd* parent, cWndList* list);
  // Each margin box only while its side's check is ticked.
  void UpdateEnable() override;
};

class cStageAdvanced2Page : public cStageEnginePage {
 public:
  cStageAdvanced2Page(cWnd* parent, cWndList* list);
  // The default sizes after the row labels.
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  // Each colour combo only while its show combo is not "表示しない".
  void UpdateEnable() override;
};

class cStageSettingSheet : public cPropSheet {
 public:
  cStageSettingSheet(cWnd* owner, cWndList* list);
  // Builds the three pages and the window; 0 when it could not.
  int Create();
  // Every page's Apply, in page order, twice.
  void ApplyAll();

  cStageBasicPage* m_lpBasic = nullptr;
  cStageAdvancedPage* m_lpAdvanced = nullptr;
  cStageAdvanced2Page* m_lpAdvanced2 = nullptr;
};

// The background dialog on the basic page's current layer.
class cStageBackDlg : public cOkCancelDlg {
 public:
  cStageBackDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list, cCtrl* anchor, int centre);
  ~cStageBackDlg() override;
  // The preview follows every message once the dialog is up.
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  // The colour preview of the number typed in.
  void OnPaint() override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void UpdateEnable() override;

  cEdBackground* m_lpLayer = nullptr;

 protected:
  void Ok() override;
  // "参照".
  void OnOtherCommand(WPARAM wparam) override;

 private:
  void Browse();
  cStagePageCtrls m_Ctrls;
  cCtrlGroup<cCtrlPicture> m_Preview;
};

// The open stage settings window (null when closed); opening it hides and
// disables the other windows until it closes.
extern cStageSettingSheet* StageSettingSheet;
void OpenStageSettings(cWnd* owner);
