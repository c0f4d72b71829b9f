// Every drop-down list of the command, condition and key condition dialogs
// shows its longest entry whole: each dialog is opened through its chooser
// as the data sheets open it, its lists filled by its own code, and every
// entry measured in the dialog's font (tests/support/combo_fit_win32.h).
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/msg_box.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/common_palette.h"
#include "editor/data/database.h"
#include "editor/data/editor_globals.h"
#include "editor/data/stage.h"
#include "editor/sheets/command_chooser_table.h"
#include "editor/sheets/command_dlg_win32.h"
#include "editor/sheets/condition_dlgs_win32.h"
#include "editor/sheets/condition_rules.h"
#include "editor/sheets/data_sheets_win32.h"
#include "editor/sheets/key_cond_dlg_win32.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/stage_edit_state.h"
#include "tests/support/combo_fit_win32.h"
#include "tests/support/dialog_messages_win32.h"
#include "tests/support/dialog_script_win32.h"
#include "tests/support/driven_requests_win32.h"
#include "tests/support/recorded_boxes_win32.h"

namespace {

using dialog_messages::Post;
std::deque<dialog_script::tStep>& g_Script = dialog_script::Steps();

void KeyStep(cKeyCondDlg* dlg) { dialog_script::RunStep(dlg); }

class DialogComboFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitCommonControls();
    g_Script.clear();
    dialog_script::Opened().clear();
    RecordedBoxes().clear();
    CommandDialogOpened = dialog_script::RunStep;
    CondDialogOpened = dialog_script::RunStep;
    KeyCondDialogOpened = KeyStep;
    MsgBoxDisplayHook = RecordBox;
    OpenDataSheet = kOpenSheetChara;
    StageEditState.m_nEditMode = 1;
    StageEditState.m_nPaletteKind = 1;
    GValInfoList.assign(256, cEdValInfo());
    EditStage.m_vValInfo.assign(255, cEdValInfo());
    CommonPalette.m_vBlockPal.assign(4, cEdBlock());
    CommonPalette.m_vCharaPal.assign(3, cEdChara());
    CommonPalette.m_vItemPal.assign(2, cEdItem());
    EditStage.m_vBlockPal.assign(2, cEdBlock());
    EditStage.m_vCharaPal.assign(6, cEdChara());
    EditStage.m_vItemPal.assign(5, cEdItem());
  }
  void TearDown() override {
    CommandDialogOpened = nullptr;
    CondDialogOpened = nullptr;
    KeyCondDialogOpened = nullptr;
    MsgBoxDisplayHook = nullptr;
    OpenDataSheet = kOpenSheetNone;
    StageEditState.m_nEditMode = 0;
  }
  // The step that measures a dialog's lists and cancels it.
  dialog_script::tStep Measure() {
    return [this](HWND h) {
      ++m_nMeasured;
      for (const std::string& cut : combo_fit::CutEntries(h, dialog_script::Opened().back()))
        m_Cut.insert(cut);
      PostMessageA(h, WM_CLOSE, 0, 0);
    };
  }
  int m_nMeasured = 0;
  std::set<std::string> m_Cut;
};

TEST_F(DialogComboFitTest, EveryListShowsItsLongestEntry) {
  int measured = 0;
  // Each command kind's dialog, a new command chosen in the chooser.
  for (int kind = 1; kind < kCmdChooserFirstSpare; ++kind) {
    const cCmdEntry& row = CommandChooserRow(kind);
    if (!row.m_nCtrlId || !row.m_nDlgId) continue;
    g_Script.push_back([&row](HWND h) { Post(h, row.m_nCtrlId); });
    g_Script.push_back(Measure());
    cEdCommand cmd;
    cEditRequest r;
    r.m_pData = &cmd;
    r.m_bNew = 1;
    MakeCommandChooser(nullptr, nullptr)->Run(r, cItemAnchor());
    ++measured;
  }
  // Each condition kind's dialog.
  for (int kind = 1; kind <= 7; ++kind) {
    const cCondChooserRow& row = CondChooserRow(kind);
    g_Script.push_back([&row](HWND h) { Post(h, row.m_ButtonId); });
    g_Script.push_back(Measure());
    cEdCondition cond;
    cEditRequest r;
    r.m_pData = &cond;
    r.m_bNew = 1;
    r.m_bFlow = 1;
    MakeCondChooser(nullptr, nullptr)->Run(r, cItemAnchor());
    ++measured;
  }
  // The key condition dialog.
  g_Script.push_back(Measure());
  cEdKeyCondition key;
  cEditRequest r;
  r.m_pData = &key;
  MakeKeyCondDialog(nullptr, nullptr)->Run(r, cItemAnchor());
  ++measured;

  EXPECT_EQ(m_nMeasured, measured);
  for (const std::string& cut : m_Cut) ADD_FAILURE() << cut;
}

}  // namespace
