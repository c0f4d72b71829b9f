/*
 * Implements the new-stage dialog. The constructor binds two path fields and the palette-source
 * combo to EditConfig and registers this object for NewStageDlgProc. OnInitDialog fills the
 * controls, and UpdateEnable ties the palette file field and its browse button to the combo. The
 * two browse buttons fill a field with a relative path from an open-file dialog. Ok asks before
 * discarding an open stage, writes the controls back to EditConfig, and runs CreateNewStage under
 * the busy box.
 */
#include "editor/shell/new_stage_dlg_win32.h"

#include <string>

#include "common/file_dialogs_win32.h"
#include "common/msg_box.h"
#include "common/platform.h"
#include "common/paths.h"
#include "editor/controls/ctrl_group_win32.h"
#include "editor/data/editor_globals.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/input_dialogs_win32.h"
#include "editor/shell/new_stage.h"
#include "editor/shell/resource.h"
#include "editor/shell/stage_edit_state.h"

namespace {
// The one live dialog that NewStageDlgProc forwards to. The destructor clears it only while it
// still points at that dialog, so a newer instance stays hooked.
cNewStageDlg* Instance = nullptr;

// Labels in the order of the kNewPalette values, so the combo's index is the source value written
// to EditConfig.m_nNewStagePalette.
const char* const kSources[] = {"上記ステージのパレットをそのまま使用", "データなし", "コモンパレットをコピー",
                                "ステージパレットファイルからコピー", ""};
}  // namespace

INT_PTR CALLBACK NewStageDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return ForwardToInstance(Instance, hwnd, message, wparam, lparam);
}

cNewStageDlg::cNewStageDlg(cWnd* parent, cWndList* list) : cOkCancelDlg(IDD_NEW_STAGE, parent, kWndDialog, list) {
  // Set before the dialog window exists, so ForwardToInstance can bind the window on
  // WM_INITDIALOG.
  Instance = this;
  m_lpDlgProc = NewStageDlgProc;
  m_Texts.resize(2);
  m_Texts[0].m_Param.Set(IDC_NEW_TEMPLATE, &EditConfig.m_strNewStageTemplate, 260, 1);
  m_Texts[1].m_Param.Set(IDC_NEW_PALETTE_FILE, &EditConfig.m_strNewStagePaletteFile, 260, 1);
  m_Combos.resize(1);
  m_Combos[0].m_Param.Set(IDC_NEW_PALETTE_SOURCE, &EditConfig.m_nNewStagePalette, kSources);
  m_Buttons.resize(2);
  m_Buttons[0].m_Param.Set(IDC_NEW_TEMPLATE_BROWSE);
  m_Buttons[1].m_Param.Set(IDC_NEW_PALETTE_BROWSE);
}

cNewStageDlg::~cNewStageDlg() {
  if (Instance == this) Instance = nullptr;
}

void cNewStageDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  RegisterCtrlGroups(m_Texts);
  RegisterCtrlGroups(m_Combos);
  RegisterCtrlGroups(m_Buttons);
  DataToCtrls();
  UpdateEnable();
  m_bInitDone = 1;
}

void cNewStageDlg::UpdateEnable() {
  // Reads the combo's current value rather than EditConfig. Enabling therefore follows the
  // selection before OK writes it back.
  const BOOL file = m_Combos[0].m_Ctrl.GetData() == kNewPaletteFile;
  EnableCtrlGroup(m_Texts, IDC_NEW_PALETTE_FILE, file);
  EnableCtrlGroup(m_Buttons, IDC_NEW_PALETTE_BROWSE, file);
}

void cNewStageDlg::Browse(int edit_id, const char* folder, const char* title, const char* filter,
                          const char* ext) {
  char buffer[MAX_PATH];
  // A cancelled file dialog leaves the field unchanged. So does a path that cannot be made
  // relative.
  if (!OpenFileDialog(m_hWnd, buffer, sizeof buffer, folder, title, filter, ext, 0, nullptr)) return;
  if (!PathToRelative(buffer)) return;
  if (cCtrlGroup<cCtrlText>* g = FindCtrlGroup(m_Texts, edit_id)) g->m_Ctrl.SetText(buffer);
}

void cNewStageDlg::Ok() {
  // Declining returns before CtrlsToData, so nothing typed in the dialog reaches EditConfig and
  // the open stage stays.
  if (StageEditState.m_bStageOpen &&
      MsgBoxOwner(m_hWnd, "現在のステージは破棄されます。\n新規作成しますか？\n", "新規作成の確認",
                  SYS_MB_YESNO) != SYS_IDYES) {
    End(0);
    return;
  }
  // Must come before CreateNewStage, which reads the template, source and palette file from
  // EditConfig.
  CtrlsToData();
  ShowBusy(m_lpParentClass, m_lpWndList, "ステージを作成しています...", "ステージの新規作成", 1);
  const int made = CreateNewStage();
  HideBusy();
  SetArrowCursor();
  // IDOK only when the stage was replaced. A failed build has already shown its message and ends
  // with 0.
  End(made ? IDOK : 0);
}

void cNewStageDlg::OnOtherCommand(WPARAM wparam) {
  const int id = LOWORD(wparam), code = HIWORD(wparam);
  // Only button clicks are handled; other notifications from the browse buttons are ignored.
  if (code != BN_CLICKED) return;
  if (id == IDC_NEW_TEMPLATE_BROWSE)
    Browse(IDC_NEW_TEMPLATE, "data\\vesk\\", "ステージの選択", "StageFile ( *.vesk_* )\0*.vesk_*\0", "vesk_*");
  if (id == IDC_NEW_PALETTE_BROWSE)
    Browse(IDC_NEW_PALETTE_FILE, "data\\wyle\\", "ステージパレットの選択", "PaletteFile ( *.wyle )\0*.wyle\0",
           "wyle");
}
