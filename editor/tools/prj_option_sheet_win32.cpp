/*
 * Builds the project options sheet from two settings pages bound to PrjOptionData, and writes that
 * record when the sheet applies. The general page binds its controls in its constructor and
 * handles its own buttons. The inheritance page binds one check per inherited field group through
 * the shared ID tables, and keeps a page-local copy of the stage-to-placement combos. Apply takes
 * both pages in order and saves, restoring the record if the save fails. Closed undoes the hiding
 * that opening the sheet did, unless a hook takes over.
 */
#include "editor/tools/prj_option_sheet_win32.h"

#include <new>

#include "common/file_dialogs_win32.h"
#include "common/log.h"
#include "common/msg_box.h"
#include "common/out_of_memory.h"
#include "common/paths.h"
#include "common/platform_win32.h"
#include "common/wnd_list_win32.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/resource.h"
#include "editor/shell/tool_window_hooks_win32.h"
#include "editor/tools/settings_windows_win32.h"

namespace {
// Each name table ends with an empty string, the end marker of a combo's names; a combo's position
// is the value stored in its field.
const char* const kVerUpNames[] = {"旧バージョンのステージファイルを「old_ver」フォルダへ移動(推奨)",
                                   "旧バージョンのステージファイルをそのまま残す",
                                   "旧バージョンのステージファイルを削除", ""};
const char* const kInheritFromCommon[] = {"継承しない", "コモンパレット", ""};
// Its second entry shows as position 1 but is stored as 2 through m_nPlaceFromStage.
const char* const kInheritFromStage[] = {"継承しない", "ステージパレット", ""};
}  // namespace

// ---- Page 193 ----

cPrjGeneralPage::cPrjGeneralPage(cSettingsSheet* sheet, cWndList* list)
    : cSettingsPage(IDD_PRJ_GENERAL, sheet, list, IDC_CANVAS, kAnswerApply | kAnswerDestroy) {
  cEdPrjOption& o = PrjOptionData;
  Combo(1436, &o.m_nVerUpSave, kVerUpNames);
  Check(1373, &o.m_bAutoGame);
  Text(1372, &o.m_strGamePath, kSysPathSize);
  for (int id : {1430, 1431, 1432, 1371}) Button(id);
}

void cPrjGeneralPage::OnPageCommand(int id, int code) {
  // Only clicks matter here; other notifications of these buttons are ignored.
  if (code != BN_CLICKED) return;
  if (id >= 1430 && id <= 1432) {
    // The data sheet lights Apply when it commits the default entry.
    OpenDefaultEntrySheet(this, id - 1430);
  } else if (id == 1371) {
    char buffer[MAX_PATH];
    // A cancelled file dialog returns 0, and the path edit keeps its text.
    if (!OpenFileDialog(m_hWnd, buffer, sizeof buffer, ".\\", "ゲームプログラムの選択", "ExeFile ( *.exe )\0*.exe\0",
                        "exe", 0, nullptr))
      return;
    // Only a path that could be made relative reaches the edit; the field itself takes the text
    // later, when the page's data is taken.
    if (!PathToRelative(buffer)) return;
    if (cCtrlText* edit = TextCtrl(1372)) edit->SetText(buffer);
  }
}

// ---- Page 146 ----

cPrjInheritPage::cPrjInheritPage(cSettingsSheet* sheet, cWndList* list)
    : cSettingsPage(IDD_PRJ_INHERIT, sheet, list, 0, kAnswerApply) {
  // The table's size is checked when the program is built; a table that
  // still does not end where the flags do is reported as data damage.
  if (InheritCheckIds[kInheritCheckCount] != -1) {
    ErrorBox("継承データの数が一致しません！(バグかデータファイルが破損しているかどちらか)");
    EcLogf("継承データの数が一致しません！");
    // The mismatch ends the editor: the main window is asked to close, and this page is left with
    // no bound controls.
    if (hMainWnd) PostMessageA(hMainWnd, WM_CLOSE, 0, 0);
    return;
  }
  cEdPrjOption& o = PrjOptionData;
  // n walks InheritCheckIds in order, kind outer and group inner, so the table's rows must follow
  // the same order; for example, kind 1 in group 2 binds to m_bbDefInherit[7].
  int n = 0;
  for (int kind = 0; kind < 3; ++kind)
    for (int group = 0; group < 3; ++group) {
      cVector<uint8_t>& flags = o.m_bbDefInherit[group * 3 + kind];
      for (int i = 0; i < InheritGroupCount(kind); ++i) Check(InheritCheckIds[n++], &flags.At(i));
    }
  for (int kind = 0; kind < 3; ++kind) {
    // Entries 0 to 5 of m_nDefInheritPal are bound directly; entries 6 to 8 go through
    // m_nPlaceFromStage because their stored values are 0 and 2.
    Combo(InheritComboIds[kind], &o.m_nDefInheritPal[kind], kInheritFromCommon);
    Combo(InheritComboIds[3 + kind], &o.m_nDefInheritPal[3 + kind], kInheritFromCommon);
    Combo(InheritComboIds[6 + kind], &m_nPlaceFromStage[kind], kInheritFromStage);
  }
}

void cPrjInheritPage::PrepareData() {
  // A stored 2 shows as position 1; any other stored value, 1 included, shows as 0.
  for (int kind = 0; kind < 3; ++kind) m_nPlaceFromStage[kind] = PrjOptionData.m_nDefInheritPal[6 + kind] == 2;
}

void cPrjInheritPage::TakeData() {
  CtrlsToData();
  // A page whose window never opened skipped PrepareData, so its copies are still zero; writing
  // them back would overwrite the stored values.
  if (!IsOpen()) return;
  for (int kind = 0; kind < 3; ++kind)
    PrjOptionData.m_nDefInheritPal[6 + kind] = m_nPlaceFromStage[kind] ? 2 : 0;
}

// ---- The sheet ----

cPrjOptionSheet::cPrjOptionSheet(cWnd* owner, cWndList* list) : cSettingsSheet(owner, list) {}

int cPrjOptionSheet::CreateSheet() {
  // Pages are made without throwing; either allocation failing reports out of memory and leaves
  // the sheet unopened.
  m_lpGeneral = new (std::nothrow) cPrjGeneralPage(this, m_lpWndList);
  if (!m_lpGeneral) {
    OutOfMemory();
    return 0;
  }
  AddPage(m_lpGeneral, 1);
  m_lpInherit = new (std::nothrow) cPrjInheritPage(this, m_lpWndList);
  if (!m_lpInherit) {
    OutOfMemory();
    return 0;
  }
  AddPage(m_lpInherit, 1);
  return Open("プロジェクトオプション");
}

int cPrjOptionSheet::Apply() {
  // The record is copied first so that a refused or failed save leaves it matching the file.
  const cEdPrjOption before = PrjOptionData;
  m_lpGeneral->TakeData();
  m_lpInherit->TakeData();
  if (SaveSettingsFile(PrjOptionData, PathPrjOption.c_str())) return 1;
  PrjOptionData = before;
  return 0;
}

void cPrjOptionSheet::Closed() {
  // Default entry sheets opened from the general page are closed along with this sheet.
  CloseDefaultEntrySheets();
  if (ToolWindowHooks.m_pPrjOptionClosed) {
    ToolWindowHooks.m_pPrjOptionClosed();
  } else if (m_lpWndList) {
    m_lpWndList->ShowAll(TRUE);
    m_lpWndList->EnableAll(TRUE);
  }
}
