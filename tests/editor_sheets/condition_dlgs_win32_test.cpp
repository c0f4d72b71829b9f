// The condition chooser, the condition dialogs, the key condition dialog
// and the command chooser driven by messages: each dialog, when it opens,
// runs the next step of a script (set controls, read them, OK or cancel).
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "editor/data/command_catalogue.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/chara_flow_page_win32.h"
#include "editor/sheets/command_chooser_table.h"
#include "editor/sheets/command_dlg_win32.h"
#include "editor/sheets/data_sheets_resource.h"
#include "editor/sheets/data_sheets_win32.h"
#include "editor/controls/request_dialog_win32.h"
#include "editor/shell/editor_shell_win32.h"
#include "tests/support/dialog_messages_win32.h"
#include "tests/support/driven_requests_win32.h"
#include "editor/sheets/condition_dlgs_win32.h"
#include "editor/sheets/condition_text.h"
#include "editor/sheets/item_command_win32.h"
#include "editor/sheets/key_cond_dlg_win32.h"
#include "editor/shell/stage_edit_state.h"

namespace {

using tStep = std::function<void(cDlg*)>;
// Steps are taken from the front, one per dialog opening. This holds across nested dialogs, so a
// chooser's step is queued before the step for the dialog it opens.
std::deque<tStep> g_Script;
std::vector<int> g_Opened;  // the templates that showed, in order

// The hook that the dialog classes call on opening. It records the template id and runs the next
// step; when the script is empty it posts WM_CLOSE, so an unscripted dialog cannot hold the modal
// loop.
void RunStep(cDlg* dlg) {
  g_Opened.push_back(dlg->m_ResId);
  if (g_Script.empty()) {
    PostMessageA(dlg->m_hWnd, WM_CLOSE, 0, 0);
    return;
  }
  // The step is copied out before it is popped, so it stays alive while it runs and may queue
  // further steps.
  tStep step = g_Script.front();
  g_Script.pop_front();
  step(dlg);
}
// Adapts the key-condition hook's signature to RunStep, so key dialogs take steps from the same
// script.
void KeyStep(cKeyCondDlg* dlg) { RunStep(dlg); }

using namespace dialog_messages;

class CondDlgTest : public ::testing::Test {
 protected:
  // Every hook is pointed at the script, and all 256 common values are named "g0" to "g255" so
  // that lists show known names. The 255 stage values are left unnamed. The chara sheet and
  // palette kind 1 are set because tests below show that both decide which chooser buttons are
  // enabled.
  void SetUp() override {
    InitCommonControls();
    g_Script.clear();
    g_Opened.clear();
    CondDialogOpened = RunStep;
    KeyCondDialogOpened = KeyStep;
    CommandDialogOpened = RunStep;
    GValInfoList.assign(256, cEdValInfo());
    for (int i = 0; i < 256; ++i) GValInfoList[i].m_strName = "g" + std::to_string(i);
    EditStage.m_vValInfo.assign(255, cEdValInfo());
    OpenDataSheet = kOpenSheetChara;
    StageEditState.m_nPaletteKind = 1;
  }
  // The hooks are cleared so that dialogs in later tests open without reading a stale script.
  void TearDown() override {
    CondDialogOpened = nullptr;
    KeyCondDialogOpened = nullptr;
    CommandDialogOpened = nullptr;
    OpenDataSheet = kOpenSheetNone;
  }
  // Opens the condition chooser with no parent on the record. Run gives 1 for OK and 0 for cancel,
  // closing or Escape, as the tests expect.
  int EditCond(cEdCondition& c, int is_new, int flow = 0) {
    cEditRequest r;
    r.m_pData = &c;
    r.m_bNew = is_new;
    r.m_bFlow = flow;
    return MakeCondChooser(nullptr, nullptr)->Run(r, cItemAnchor());
  }
};

// Kind, new or existing, OK or cancel: what shows and what the record holds.
TEST_F(CondDlgTest, ChooserPathsByKindNewAndAnswer) {
  struct Case {
    int kind;     // the stored kind (existing) or the chosen one (new)
    int is_new;
    int ok;
    std::vector<int> shown;
    int result;
    int stored_kind;
  } cases[] = {
      {1, 1, 1, {170, 196}, 1, 1},  {4, 1, 0, {170, 269}, 0, 4},  // the kind stays set after a cancel
      {7, 1, 1, {170, 219}, 1, 7},  {3, 0, 1, {218}, 1, 3},       // an existing record never sees the chooser
      {6, 0, 0, {275}, 0, 6},       {5, 0, 1, {274}, 1, 5},  {2, 0, 1, {197}, 1, 2},
  };
  for (const Case& c : cases) {
    g_Opened.clear();
    cEdCondition cond;
    // A new record starts at kind 0 and takes its kind from the chooser button in the first step;
    // an existing record keeps the kind it already has.
    cond.m_Kind = static_cast<int8_t>(c.is_new ? 0 : c.kind);
    cond.m_Value = 33;
    if (c.is_new)
      g_Script.push_back([&](cDlg* d) { Post(d->m_hWnd, CondChooserRow(c.kind).m_ButtonId); });
    // The dialog step: 1000 is OK and 1001 is cancel, here and throughout. Kind 7 types 25 into
    // 1183 before OK so the stored value can be checked.
    g_Script.push_back([&](cDlg* d) {
      if (c.ok && c.kind == 7) Type(d->m_hWnd, 1183, "25");
      Post(d->m_hWnd, c.ok ? 1000 : 1001);
    });
    EXPECT_EQ(EditCond(cond, c.is_new), c.result) << c.kind;
    EXPECT_EQ(g_Opened, c.shown) << c.kind << " new " << c.is_new;
    EXPECT_EQ(cond.m_Kind, c.stored_kind);
    // Cancel leaves the fields; OK of a new record stores its defaults.
    const int value = !c.ok ? 33 : c.kind == 7 ? 25 : cond.m_Value;
    EXPECT_EQ(cond.m_Value, value) << c.kind;
    // Only a new kind-1 record confirmed with OK must end with variable 1; the other cases compare
    // the field with itself.
    EXPECT_EQ(cond.m_VarNo, c.ok && c.is_new && c.kind == 1 ? 1 : cond.m_VarNo) << c.kind;
  }
  // An existing record of kind 0 shows the chooser; closing it gives 0.
  g_Opened.clear();
  // The empty script makes RunStep close the chooser, which gives 0.
  cEdCondition none;
  EXPECT_EQ(EditCond(none, 0), 0);
  EXPECT_EQ(g_Opened, std::vector<int>{170});
  // Without an open sheet a choice sets the kind and opens nothing.
  OpenDataSheet = kOpenSheetNone;
  g_Opened.clear();
  // The chooser's button 1268 gives kind 2. With no sheet open, no condition dialog follows and
  // the result is still 1.
  g_Script.push_back([](cDlg* d) { Post(d->m_hWnd, 1268); });
  EXPECT_EQ(EditCond(none, 1), 1);
  EXPECT_EQ(none.m_Kind, 2);
  EXPECT_EQ(g_Opened, std::vector<int>{170});
}

// Button 1273 carries the kind-7 name. The cases show it enabled in any flow, but outside flows
// only for palette kind 1.
TEST_F(CondDlgTest, DistanceButtonByFlowAndPalette) {
  struct Case {
    int flow, palette;
    bool on;
  } cases[] = {{0, 0, false}, {0, 1, true}, {0, 2, false}, {1, 0, true}, {1, 2, true}};
  for (const Case& c : cases) {
    StageEditState.m_nPaletteKind = c.palette;
    bool seen = false;
    g_Script.push_back([&](cDlg* d) {
      seen = On(d->m_hWnd, 1273);
      EXPECT_EQ(Text(d->m_hWnd, 1273), CondKindNames[7]);
      // Closing the chooser without a choice makes EditCond return 0.
      PostMessageA(d->m_hWnd, WM_CLOSE, 0, 0);
    });
    cEdCondition cond;
    EXPECT_EQ(EditCond(cond, 1, c.flow), 0);
    EXPECT_EQ(seen, c.on) << c.flow << "/" << c.palette;
  }
}

// The defaults a new record shows. Kind 1 shows common value 1 named by SetUp, "001 g1". Kind 2
// shows stage value 1 with an empty name, "001 ". Kind 7 shows the distance 10.
TEST_F(CondDlgTest, NewRecordDefaultsShowInTheControls) {
  struct Case {
    int kind, id;
    std::string text;
  } cases[] = {{1, 1045, "001 g1"}, {2, 1049, "001 "}, {3, 1429, "1 キャラ変数-1"}, {5, 1173, "透明"},
               {7, 1183, "10"}};
  for (const Case& c : cases) {
    std::string shown;
    g_Script.push_back([&](cDlg* d) { Post(d->m_hWnd, CondChooserRow(c.kind).m_ButtonId); });
    g_Script.push_back([&](cDlg* d) {
      shown = Text(d->m_hWnd, c.id);
      Post(d->m_hWnd, 1001);
    });
    cEdCondition cond;
    EditCond(cond, 1);
    EXPECT_EQ(shown, c.text) << c.kind;
  }
}

// 269: left side, object and value, right side -> enabled controls and the
// ranges of the right side's edits (the system rows for the system).
TEST_F(CondDlgTest, StatusDialogSettings) {
  struct Case {
    const char* what;
    int left, object, value, right;
    std::vector<int> on, off;
    std::pair<int, int> range;
    int values_listed;
  } cases[] = {
      {"hero HP", 0, 0, 1, 0, {1400, 1401, 1403, 1175}, {11176, 1402, 1405, 1048, 1054}, {-999999, 999999}, 15},
      {"hero chara var", 0, 0, 0, 1, {1402, 1048, 1054}, {1405, 1175, 1403}, {-999999, 999999}, 15},
      {"system time", 0, 2, 0, 0, {1403}, {1402, 1405, 1175}, {-999, 999}, 5},
      {"system scroll", 0, 2, 1, 1, {1048, 1054}, {1175, 1403}, {-480, 480}, 5},
      {"variable", 1, 0, 0, 3, {11176, 1402, 1405, 11179, 1051, 1052}, {1400, 1401, 1403}, {-999999, 999999}, 15},
  };
  for (const Case& c : cases) {
    cEdCondition cond;
    cond.m_Kind = kCondStatus;
    // The record starts with the percent flag set so that a dialog clearing it can be seen.
    cond.m_Percent = 1;
    cond.m_VarNo = 1;
    cond.m_RightVarNo = 1;
    g_Script.push_back([&](cDlg* d) {
      HWND h = d->m_hWnd;
      Select(h, 11175, c.left);
      Select(h, 1400, c.object);
      Select(h, 1401, c.value);
      Select(h, 11177, c.right);
      for (int id : c.on) EXPECT_TRUE(On(h, id)) << c.what << " " << id;
      for (int id : c.off) EXPECT_FALSE(On(h, id)) << c.what << " " << id;
      // Both right-side spins share one range: ±999999 for characters and variables, and for the
      // system ±999 for time or ±480 for scroll.
      EXPECT_EQ(SpinRange(h, 1404), c.range) << c.what;
      EXPECT_EQ(SpinRange(h, 1053), c.range) << c.what;
      // The value list holds 15 rows for a character object and 5 for the system.
      EXPECT_EQ(Count(h, 1401), c.values_listed) << c.what;
      // The percent box is checked only when it is enabled, so m_Percent may stay 1 only in cases
      // where 1175 is listed as on.
      if (On(h, 1175)) {
        SendDlgItemMessageA(h, 1175, BM_SETCHECK, BST_CHECKED, 0);
        Command(h, 1175);
      }
      Post(h, 1000);
    });
    EXPECT_EQ(EditCond(cond, 0), 1) << c.what;
    EXPECT_EQ(cond.m_Object, c.object) << c.what;
    // ％で指定 is kept only where the value allows it (the record starts
    // with it set: the others clear it).
    EXPECT_EQ(cond.m_Percent, c.on.end() != std::find(c.on.begin(), c.on.end(), 1175) ? 1 : 0) << c.what;
  }
}

// 269 as it opens, before any change: the rules have run on the record.
// A new condition compares the hero's キャラ変数 with a constant.
TEST_F(CondDlgTest, StatusDialogOpensWithItsRules) {
  struct Case {
    const char* what;
    int is_new, left, value, right;
    std::vector<int> on, off;
  } cases[] = {
      {"new",
       1,
       0,
       0,
       0,
       {1400, 1401, 1402, 1403},
       {11176, 1405, 1048, 1054, 11178, 1176, 11179, 1051, 1052, 1175}},
      {"hero HP, random",
       0,
       0,
       1,
       1,
       {1400, 1401, 1175, 1048, 1054},
       {11176, 1402, 1405, 1403, 11178, 1176, 11179, 1051, 1052}},
      {"variable, status",
       0,
       1,
       0,
       2,
       {11176, 1402, 1405, 11178, 1176, 1051},
       {1400, 1401, 1403, 1048, 1054, 11179, 1052, 1175}},
      {"hero SP, variable",
       0,
       0,
       2,
       3,
       {1400, 1401, 1175, 11179, 1051, 1052},
       {11176, 1402, 1405, 1403, 1048, 1054, 11178, 1176}},
  };
  for (const Case& c : cases) {
    cEdCondition cond;
    // A new record is given kind 0 and reaches the status dialog through the chooser button for
    // kCondStatus.
    cond.m_Kind = static_cast<int8_t>(c.is_new ? 0 : kCondStatus);
    cond.m_LeftType = static_cast<int8_t>(c.left);
    cond.m_Status = static_cast<int8_t>(c.value);
    cond.m_RightType = static_cast<int8_t>(c.right);
    cond.m_VarNo = cond.m_RightVarNo = 1;
    if (c.is_new)
      g_Script.push_back([](cDlg* d) { Post(d->m_hWnd, CondChooserRow(kCondStatus).m_ButtonId); });
    g_Script.push_back([&](cDlg* d) {
      for (int id : c.on) EXPECT_TRUE(On(d->m_hWnd, id)) << c.what << " " << id;
      for (int id : c.off) EXPECT_FALSE(On(d->m_hWnd, id)) << c.what << " " << id;
      // Cancel is used because only the state at opening is checked here.
      Post(d->m_hWnd, 1001);
    });
    EditCond(cond, c.is_new);
  }
}

// Enabled and shown flags of every control of a dialog, with the rows of
// its drop-down lists: what a user sees of its state.
std::vector<std::vector<int>> ControlStates(HWND h) {
  // One row per child window in z order: id, enabled, the WS_VISIBLE style bit, and the row count
  // for combo boxes or -1 otherwise. The style bit is read rather than IsWindowVisible, which also
  // depends on the parents being shown.
  std::vector<std::vector<int>> out;
  for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    char cls[32] = {};
    // GetClassNameA truncates to the buffer, and lstrcmpiA compares without regard to case.
    GetClassNameA(c, cls, sizeof cls);
    const bool combo = lstrcmpiA(cls, "ComboBox") == 0;
    out.push_back({GetDlgCtrlID(c), IsWindowEnabled(c) ? 1 : 0,
                   (GetWindowLongA(c, GWL_STYLE) & WS_VISIBLE) ? 1 : 0,
                   combo ? static_cast<int>(SendMessageA(c, CB_GETCOUNT, 0, 0)) : -1});
  }
  return out;
}

// Every condition and command dialog opens in the state its rules give:
// running the rules once more, as any change does, changes nothing shown.
TEST_F(CondDlgTest, EveryDialogOpensAsItsRulesLeaveIt) {
  // Generic over the dialog type, so one lambda serves condition and command dialogs. It snapshots
  // the controls, reapplies the rules with UpdateCtrls, compares, then cancels.
  auto same_after_rules = [](const std::string& what, auto* dlg) {
    ASSERT_NE(dlg, nullptr) << what;
    const auto opened = ControlStates(dlg->m_hWnd);
    dlg->UpdateCtrls();
    EXPECT_EQ(ControlStates(dlg->m_hWnd), opened) << what;
    Post(dlg->m_hWnd, 1001);
  };
  // Each kind queues two steps: the chooser picks the kind, then its dialog is checked.
  for (int kind = 1; kind < kCondKindCount; ++kind) {
    g_Script.push_back([kind](cDlg* d) { Post(d->m_hWnd, CondChooserRow(kind).m_ButtonId); });
    g_Script.push_back([&, kind](cDlg* d) {
      same_after_rules("condition " + std::to_string(kind), dynamic_cast<cCondDlg*>(d));
    });
    cEdCondition cond;
    EditCond(cond, 1);
  }
  // The key dialog gets its own hook here in place of KeyStep, so this check takes no step from
  // the script.
  KeyCondDialogOpened = [](cKeyCondDlg* d) {
    const auto opened = ControlStates(d->m_hWnd);
    d->UpdateCtrls();
    EXPECT_EQ(ControlStates(d->m_hWnd), opened) << "key condition";
    Post(d->m_hWnd, 1001);
  };
  cEdKeyCondition key;
  cEditRequest key_request;
  key_request.m_pData = &key;
  MakeKeyCondDialog(nullptr, nullptr)->Run(key_request, cItemAnchor());
  // Every command kind from 1 up to the first spare chooser row is opened as a new command.
  for (int kind = 1; kind < kCmdChooserFirstSpare; ++kind) {
    g_Script.push_back([kind](cDlg* d) { Post(d->m_hWnd, CommandChooserRow(kind).m_nCtrlId); });
    g_Script.push_back([&, kind](cDlg* d) {
      same_after_rules("command " + std::to_string(kind), dynamic_cast<cCommandDlg*>(d));
    });
    cEdCommand cmd;
    cEditRequest r;
    r.m_pData = &cmd;
    r.m_bNew = 1;
    MakeCommandChooser(nullptr, nullptr)->Run(r, cItemAnchor());
  }
  // The item flow-change dialog is built directly rather than through a chooser, so it uses
  // exactly one step.
  g_Script.push_back([&](cDlg* d) { same_after_rules("item flow change", dynamic_cast<cCommandDlg*>(d)); });
  cEdCommand item_cmd;
  item_cmd.m_IsItemCommand = 1;
  item_cmd.m_Kind = static_cast<uint8_t>(kItemCmdFlowChange);
  cEditRequest item_request;
  item_request.m_pData = &item_cmd;
  item_request.m_bNew = 1;
  cCommandDlg* holder = nullptr;
  RunItemDialogObject(&holder, [&] {
    return MakeCommandDlg<cItemCmdFlowDlg>(IDD_ITEM_CMD_FLOW, nullptr, item_request, nullptr);
  });
  // An empty script shows that every queued step ran, meaning every dialog above actually opened.
  EXPECT_TRUE(g_Script.empty());
}

// Escape closes every modal editor of a record list as ｷｬﾝｾﾙ does: the
// result is 0 and the record is as it was; a chooser closes without a kind.
TEST_F(CondDlgTest, EscapeClosesEveryDialogWithoutApplying) {
  // Whatever PostEscape records in EscapeIgnored must still be nothing at the end of the test.
  EscapeIgnored().clear();
  auto escape = [](cDlg* d) { PostEscape(d->m_hWnd); };
  for (int kind = 1; kind < kCondKindCount; ++kind) {
    cEdCondition cond;
    cond.m_Kind = static_cast<int8_t>(kind);
    cond.m_Value = 7;
    cond.m_VarNo = 2;
    const cEdCondition before = cond;
    g_Opened.clear();
    g_Script.push_back(escape);
    EXPECT_EQ(EditCond(cond, 0), 0) << "condition " << kind;
    // Existing records skip the chooser, so only the kind's own dialog id is recorded.
    EXPECT_EQ(g_Opened, std::vector<int>{CondChooserRow(kind).m_DialogId}) << kind;
    EXPECT_TRUE(cond == before) << "condition " << kind;
  }
  KeyCondDialogOpened = [](cKeyCondDlg* d) { PostEscape(d->m_hWnd); };
  cEdKeyCondition key;
  key.m_TimeMin = 3;
  const cEdKeyCondition key_before = key;
  cEditRequest key_request;
  key_request.m_pData = &key;
  EXPECT_EQ(MakeKeyCondDialog(nullptr, nullptr)->Run(key_request, cItemAnchor()), 0);
  EXPECT_TRUE(key == key_before);
  for (int kind = 1; kind < kCmdChooserFirstSpare; ++kind) {
    cEdCommand cmd;
    cmd.m_Kind = static_cast<uint8_t>(kind);
    // FitCommandParams sizes the parameters for the kind. The first is set to 1 so that a dialog
    // writing its defaults on Escape would make the comparison fail.
    FitCommandParams(cmd);
    if (!cmd.m_Params.empty()) cmd.m_Params[0] = 1;
    const cEdCommand before = cmd;
    cEditRequest r;
    r.m_pData = &cmd;
    g_Opened.clear();
    g_Script.push_back(escape);
    EXPECT_EQ(MakeCommandChooser(nullptr, nullptr)->Run(r, cItemAnchor()), 0) << "command " << kind;
    EXPECT_EQ(g_Opened, std::vector<int>{CommandChooserRow(kind).m_nDlgId}) << kind;
    EXPECT_TRUE(cmd == before) << "command " << kind;
  }
  // The choosers of a new record.
  g_Opened.clear();
  g_Script.push_back(escape);
  cEdCondition none;
  EXPECT_EQ(EditCond(none, 1), 0);
  EXPECT_EQ(none.m_Kind, 0);
  cEdCommand fresh;
  cEditRequest r;
  r.m_pData = &fresh;
  r.m_bNew = 1;
  g_Script.push_back(escape);
  EXPECT_EQ(MakeCommandChooser(nullptr, nullptr)->Run(r, cItemAnchor()), 0);
  g_Script.push_back(escape);
  EXPECT_EQ(MakeItemCommandChooser(nullptr, nullptr)->Run(r, cItemAnchor()), 0);
  EXPECT_EQ(fresh.m_Kind, 0);
  EXPECT_EQ(g_Opened, (std::vector<int>{kIdCondChooser, kIdCommandChooser, kIdItemCmdChooser}));
  EXPECT_TRUE(g_Script.empty());
  EXPECT_EQ(EscapeIgnored(), std::vector<std::string>());
}

TEST_F(CondDlgTest, StatusTwoObjectSwitchKeepsAValidEntry) {
  cEdCondition cond;
  cond.m_Kind = kCondState;
  cond.m_Status = 5;  // 巨大化, states from 1
  cond.m_VarNo = 3;
  g_Script.push_back([&](cDlg* d) {
    HWND h = d->m_hWnd;
    // A character object lists six states; the current state 5 shows 巨大化 and its value list shows
    // GiantNames[2].
    EXPECT_EQ(Count(h, 1173), 6);
    EXPECT_EQ(Text(h, 1173), "巨大化");
    EXPECT_EQ(Text(h, 1397), GiantNames[2]);
    // Switching to the system shrinks the list to two rows and moves the selection to row 1.
    // Switching back leaves a valid selection, so OK stores a status from 1 to 6.
    Select(h, 11174, 2);  // the system
    EXPECT_EQ(Count(h, 1173), 2);
    EXPECT_EQ(Sel(h, 1173), 1);
    Select(h, 11174, 0);
    EXPECT_EQ(Count(h, 1173), 6);
    EXPECT_GE(Sel(h, 1173), 0);
    Post(h, 1000);
  });
  EXPECT_EQ(EditCond(cond, 0), 1);
  EXPECT_EQ(cond.m_Object, 0);
  EXPECT_GE(cond.m_Status, 1);
  EXPECT_LE(cond.m_Status, 6);
}

TEST_F(CondDlgTest, RenameBeepsWithoutAVariableAndKeepsNames) {
  cEdCondition cond;
  cond.m_Kind = kCondCommonVar;
  cond.m_VarNo = 0;  // no row: the "_" button only beeps
  g_Script.push_back([&](cDlg* d) {
    // Variable 0 has no row, so nothing is selected.
    EXPECT_EQ(Sel(d->m_hWnd, 1045), -1);
    // Pressing 1050 with no selection must leave every name as SetUp set it.
    Command(d->m_hWnd, 1050);
    Post(d->m_hWnd, 1001);
  });
  EXPECT_EQ(EditCond(cond, 0), 0);
  EXPECT_EQ(GValInfoList[1].m_strName, "g1");
}

// With "any" unchecked, typing a shortest time of 50 against a longest of 10 raises the longest to
// 50, while 5 keeps 10. Checking 1111 sets m_NoTimeMax and disables both time edits, but the typed
// shortest is still stored.
TEST_F(CondDlgTest, KeyDialogTimeRule) {
  struct Case {
    const char* shortest;
    int any;
    int time_min, time_max;
    bool times_on;
  } cases[] = {{"50", 0, 50, 50, true}, {"5", 0, 5, 10, true}, {"50", 1, 50, 50, false}};
  for (const Case& c : cases) {
    cEdKeyCondition key;
    key.m_TimeMin = 1;
    key.m_TimeMax = 10;
    // Key 1 starts pressed; the expectations after OK show it is kept alongside key 11.
    key.m_Keys[1] = kKeyPressed;
    bool on = false;
    g_Script.push_back([&](cDlg* d) {
      HWND h = d->m_hWnd;
      EXPECT_EQ(Count(h, 1091), 3);
      EXPECT_EQ(Sel(h, 1091), 1);
      // The expectations after OK show that this row is key 11.
      Select(h, 1099, 1);  // Z pressed
      Type(h, 1038, c.shortest);
      if (c.any) {
        SendDlgItemMessageA(h, 1111, BM_SETCHECK, BST_CHECKED, 0);
        Command(h, 1111);
      }
      on = On(h, 1038) && On(h, 1109);
      Post(h, 1000);
    });
    cEditRequest r;
    r.m_pData = &key;
    EXPECT_EQ(MakeKeyCondDialog(nullptr, nullptr)->Run(r, cItemAnchor()), 1);
    EXPECT_EQ(key.m_TimeMin, c.time_min) << c.shortest;
    EXPECT_EQ(key.m_TimeMax, c.time_max) << c.shortest;
    EXPECT_EQ(key.m_NoTimeMax, c.any);
    EXPECT_EQ(on, c.times_on);
    EXPECT_EQ(key.m_Keys[11], kKeyPressed);
    EXPECT_EQ(key.m_Keys[1], kKeyPressed);
  }
  // Cancel keeps every field.
  cEdKeyCondition key;
  const cEdKeyCondition before = key;
  g_Script.push_back([&](cDlg* d) {
    // A list change followed by cancel must leave the whole record equal to its copy.
    Select(d->m_hWnd, 1092, 2);
    Post(d->m_hWnd, 1001);
  });
  cEditRequest r;
  r.m_pData = &key;
  EXPECT_EQ(MakeKeyCondDialog(nullptr, nullptr)->Run(r, cItemAnchor()), 0);
  EXPECT_TRUE(key == before);
}

TEST_F(CondDlgTest, CommandChooserCaptionsAndParameterFitting) {
  struct Case {
    int is_new, kind, params_before, answer, result;
    std::vector<int> shown;
  } cases[] = {
      {1, kCmdStatusOp, 3, 1000, 1, {205, 215}},   // padded to 18
      {0, kCmdMessage, 14, 1001, 0, {239}},        // an existing command skips the chooser; cut to 10
      {0, 0, 2, 0, 0, {205}},                        // kind 0 shows the chooser
  };
  for (const Case& c : cases) {
    g_Opened.clear();
    cEdCommand cmd;
    cmd.m_Kind = static_cast<uint8_t>(c.is_new ? 0 : c.kind);
    // The parameters start as a given number of 4s. After the run there must be exactly the
    // catalogue's count for the kind, even after a cancel, while kind 0 keeps its original count.
    cmd.m_Params.assign(c.params_before, 4);
    if (c.is_new || c.kind == 0)
      g_Script.push_back([&](cDlg* d) {
        HWND h = d->m_hWnd;
        // Each chooser button must carry its catalogue name, and buttons 1304 and 1312 must be
        // hidden.
        for (int row = 1; row < kCmdChooserFirstSpare; ++row)
          EXPECT_EQ(Text(h, CommandChooserRow(row).m_nCtrlId), CommandCatalog[row].m_Name) << row;
        for (int id : {1304, 1312}) EXPECT_FALSE(IsWindowVisible(GetDlgItem(h, id)));
        if (c.kind)
          Post(h, CommandChooserRow(c.kind).m_nCtrlId);
        else
          PostMessageA(h, WM_CLOSE, 0, 0);
      });
    if (c.kind)
      g_Script.push_back([&](cDlg* d) {
        char caption[64] = {};
        GetWindowTextA(d->m_hWnd, caption, sizeof caption);
        // The dialog opened for a kind must take its caption from the same catalogue name.
        EXPECT_EQ(std::string(caption), CommandCatalog[c.kind].m_Name);
        Post(d->m_hWnd, c.answer);
      });
    cEditRequest r;
    r.m_pData = &cmd;
    r.m_bNew = c.is_new;
    EXPECT_EQ(MakeCommandChooser(nullptr, nullptr)->Run(r, cItemAnchor()), c.result) << c.kind;
    EXPECT_EQ(g_Opened, c.shown) << c.kind;
    EXPECT_EQ(cmd.m_Kind, c.kind);
    EXPECT_EQ(cmd.m_Params.Size(), c.kind ? CommandCatalog[c.kind].m_ParamCount : c.params_before) << c.kind;
  }
}

// ---- The flow page as "フローデータ" ----

std::function<void(cCharaFlowPage*)> g_FlowScript;
// The flow page's opening hook. It runs whatever g_FlowScript holds, if anything, and does not
// touch g_Script.
void FlowStep(cCharaFlowPage* page) {
  if (g_FlowScript) g_FlowScript(page);
}
int ListCount(HWND h, int id) { return static_cast<int>(SendDlgItemMessageA(h, id, LB_GETCOUNT, 0, 0)); }
// Clears every selection (index -1 of LB_SETSEL means all rows), then selects the row and moves
// the caret to it. LB_SETSEL does not notify the parent, so LBN_SELCHANGE is sent explicitly; a
// negative row leaves nothing selected.
void ListPick(HWND h, int id, int row) {
  SendDlgItemMessageA(h, id, LB_SETSEL, FALSE, -1);
  if (row >= 0) SendDlgItemMessageA(h, id, LB_SETSEL, TRUE, row);
  if (row >= 0) SendDlgItemMessageA(h, id, LB_SETCARETINDEX, row, 0);
  Command(h, id, LBN_SELCHANGE);
}

class FlowPageTest : public CondDlgTest {
 protected:
  void SetUp() override {
    CondDlgTest::SetUp();
    FlowPageOpened = FlowStep;
    // The flow clipboard is emptied so the copy test can count from zero.
    StageEditState.m_vFlowClip.clear();
  }
  void TearDown() override {
    FlowPageOpened = nullptr;
    g_FlowScript = nullptr;
    CondDlgTest::TearDown();
  }
  // Runs "フローデータ" on the flows with the command's 操作 and ID.
  int Run(cVector<cEdFlow>& flows, int op, int id, const std::function<void(cCharaFlowPage*)>& script) {
    g_FlowScript = script;
    // The page edits the given flows with the command's operation and ID; RunModal gives 1 for OK
    // and 0 for cancel.
    cCharaFlowPage page(kFlowPageDialog, nullptr, &flows, op, id, nullptr);
    return page.RunModal();
  }
};

TEST_F(FlowPageTest, TimingNotesAndTheGroup) {
  struct Case {
    int timing;
    const char* note;
    bool group_on;
  } cases[] = {{0, " ", true},
               {3, "※実行時間0の並列実行コマンド（P-0）のみ実行可", false},
               {18, "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可", false},
               {5, " ", false}};
  // Only trigger 0 keeps the group control enabled and its group of 2 after OK; every other
  // trigger stores group 0.
  for (const Case& c : cases) {
    cVector<cEdFlow> flows(1);
    flows[0].m_FlowGroup = 2;
    EXPECT_EQ(Run(flows, 0, 0,
                  [&](cCharaFlowPage* p) {
                    HWND h = p->m_hWnd;
                    char title[64] = {};
                    GetWindowTextA(h, title, sizeof title);
                    EXPECT_EQ(std::string(title), "フローデータ");
                    Select(h, 1089, c.timing);
                    EXPECT_EQ(Text(h, 1417), c.note) << c.timing;
                    EXPECT_EQ(On(h, 1097), c.group_on) << c.timing;
                    Post(h, 1000);
                  }),
              1);
    EXPECT_EQ(flows[0].m_Trigger, c.timing);
    EXPECT_EQ(flows[0].m_FlowGroup, c.timing == 0 ? 2 : 0) << c.timing;
  }
}

TEST_F(FlowPageTest, OneFlowAtLeastAndEditsKeptAcrossFlowSwitches) {
  cVector<cEdFlow> flows(2);
  flows[1].m_FlowId = 2;
  const cVector<cEdFlow> before = flows;
  auto script = [&](cCharaFlowPage* p) {
    HWND h = p->m_hWnd;
    // A condition added to flow 1 through the chooser and its dialog.
    ListPick(h, 1082, 0);
    // The first flow and its condition row are picked, then 1083 adds a condition through the
    // chooser button 1269 and that dialog's OK.
    ListPick(h, 1086, 0);
    g_Script.push_back([](cDlg* d) { Post(d->m_hWnd, 1269); });
    g_Script.push_back([](cDlg* d) { Post(d->m_hWnd, 1000); });
    Command(h, 1083);
    // Lists end with an empty trailing row, so one condition gives two rows.
    EXPECT_EQ(ListCount(h, 1086), 2);  // the condition and the trailing row
    // Each flow shows its own conditions, and switching back keeps the unsaved addition.
    ListPick(h, 1082, 1);
    EXPECT_EQ(ListCount(h, 1086), 1);
    ListPick(h, 1082, 0);
    EXPECT_EQ(ListCount(h, 1086), 2);
    // A command insert with no row selected (a ctrl-click took the last
    // selection away) does nothing.
    SendDlgItemMessageA(h, 1095, LB_SETSEL, FALSE, -1);
    p->Cmds().OnSelChange();
    EXPECT_EQ(p->Cmds().GetCurSel(), -1);
    const size_t opened = g_Opened.size();
    // Insert command with no current row must open no dialog.
    Command(h, 1068);
    EXPECT_EQ(g_Opened.size(), opened);
    // Deleting every flow keeps one.
    SendDlgItemMessageA(h, 1082, LB_SELITEMRANGE, TRUE, MAKELPARAM(0, 1));
    Command(h, 1082, LBN_SELCHANGE);
    Command(h, 1067);
    EXPECT_GE(ListCount(h, 1082), 2);  // one flow and the trailing row
    Post(h, 1001);
  };
  EXPECT_EQ(Run(flows, 0, 0, script), 0);
  // Cancel leaves the caller's flows untouched: same size and no conditions.
  EXPECT_EQ(flows.Size(), before.Size());  // Cancel keeps the command's flows
  EXPECT_TRUE(flows[0].m_Conditions.empty());
  // The same edits with OK replace them.
  auto keep = [&](cCharaFlowPage* p) {
    HWND h = p->m_hWnd;
    ListPick(h, 1082, 1);
    ListPick(h, 1086, 0);
    // Button 1273 adds a distance condition. OK in its dialog stores the default value 10, which
    // the expectations after the run check on flow 2.
    g_Script.push_back([](cDlg* d) { Post(d->m_hWnd, 1273); });
    g_Script.push_back([](cDlg* d) { Post(d->m_hWnd, 1000); });
    Command(h, 1083);
    // Switching flows away and back before OK must not lose the condition.
    ListPick(h, 1082, 0);
    ListPick(h, 1082, 1);
    Post(h, 1000);
  };
  EXPECT_EQ(Run(flows, 0, 0, keep), 1);
  ASSERT_EQ(flows.Size(), 2);
  ASSERT_EQ(flows[1].m_Conditions.Size(), 1);
  EXPECT_EQ(flows[1].m_Conditions[0].m_Kind, kCondDistance);
  EXPECT_EQ(flows[1].m_Conditions[0].m_Value, 10);
}

TEST_F(FlowPageTest, EscapeKeepsTheFlows) {
  EscapeIgnored().clear();
  cVector<cEdFlow> flows(1);
  EXPECT_EQ(Run(flows, 0, 0,
                [](cCharaFlowPage* p) {
                  ListPick(p->m_hWnd, 1082, 0);
                  Select(p->m_hWnd, 1089, 3);
                  PostEscape(p->m_hWnd);
                }),
            0);
  EXPECT_EQ(flows[0].m_Trigger, 0);
  EXPECT_TRUE(EscapeIgnored().empty());
}

TEST_F(FlowPageTest, ChangeFixesTheFlowIdAndClipboardsOutliveThePage) {
  cVector<cEdFlow> flows(1);
  // Operation 1 with ID 3 shows the fixed ID as "C" in a disabled edit and stores 3 on OK. A copy
  // through the flow list's accelerator leaves one flow on the clipboard after the page is gone.
  EXPECT_EQ(Run(flows, 1, 3,
                [&](cCharaFlowPage* p) {
                  HWND h = p->m_hWnd;
                  EXPECT_EQ(Text(h, 1096), "C");
                  EXPECT_FALSE(On(h, 1096));
                  ListPick(h, 1082, 0);
                  SetFocus(GetDlgItem(h, 1082));
                  Command(h, p->Flows().m_wAccelId[kListSlotCopy], 1);
                  Post(h, 1000);
                }),
        1);
  EXPECT_EQ(flows[0].m_FlowId, 3);
  EXPECT_EQ(StageEditState.m_vFlowClip.Size(), 1);
  // "追加" leaves the ID free.
  EXPECT_EQ(Run(flows, 0, 3,
                [&](cCharaFlowPage* p) {
                  EXPECT_TRUE(On(p->m_hWnd, 1096));
                  Post(p->m_hWnd, 1001);
                }),
        0);
}

// Tab 4 of the chara sheet: the flows of the working copy, kept across
// the other tabs and committed with OK.
TEST_F(FlowPageTest, SheetTabEditsTheEntrysFlows) {
  // Three common characters are created, and entry 1 is opened on its sheet in common-entry mode.
  CommonPalette.m_vCharaPal.assign(3, cEdChara());
  CommonPalette.m_vCharaPal[1].m_Name = "c1";
  ASSERT_EQ(OpenPaletteEntrySheet(kEntryChara, kEditCommonEntry, 1, nullptr), 1);
  PumpDriven(&WndList);
  cCharaDataSheet* sheet = DataSheetSlots.m_lpChara[DataSheetSlotOfMode(kEditCommonEntry)];
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(sheet->m_Pages.Size(), 4);
  // Page index 3 is the fourth tab. Button 1066 adds a flow, growing the list from two rows to
  // three.
  sheet->SetCurPage(3);
  PumpDriven(&WndList);
  HWND page = sheet->m_Pages[3]->m_hWnd;
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(ListCount(page, 1082), 2);  // the default flow and the trailing row
  Command(page, 1066);
  EXPECT_EQ(ListCount(page, 1082), 3);
  ListPick(page, 1082, 0);
  Select(page, 1089, 3);
  EXPECT_EQ(Text(page, 1417), "※実行時間0の並列実行コマンド（P-0）のみ実行可");
  // Leaving for tab 0 and coming back must keep the added flow.
  sheet->SetCurPage(0);
  PumpDriven(&WndList);
  sheet->SetCurPage(3);
  PumpDriven(&WndList);
  EXPECT_EQ(ListCount(page, 1082), 3);
  // OK on the property sheet commits the working copy: the entry then has two flows, the first
  // with trigger 3.
  SendMessageA(sheet->m_hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
  PumpDriven(&WndList);
  ASSERT_EQ(CommonPalette.m_vCharaPal[1].m_Flows.Size(), 2);
  EXPECT_EQ(CommonPalette.m_vCharaPal[1].m_Flows[0].m_Trigger, 3);
  // The sheets are deleted through their slots before the placed-character run opens a new one.
  for (auto& s : DataSheetSlots.m_lpChara) SafeDelete(s);
  PumpDriven(&WndList);
  // A placed character (mode 0) reaches tab 4 the same way.
  cEdChara placed;
  placed.m_Name = "placed";
  StageEditState.m_lpEditChara = &placed;
  // Mode 0 edits the character that m_lpEditChara points at, here a local.
  cCharaDataSheet* cell = OpenCharaSheet(kEditPlaced, 0, &DataSheetSlots.m_lpChara[0], nullptr);
  ASSERT_NE(cell, nullptr);
  PumpDriven(&WndList);
  SendMessageA(cell->m_hSheet, PSM_SETCURSEL, 3, 0);
  PumpDriven(&WndList);
  EXPECT_EQ(cell->GetCurPage(), 3);
  EXPECT_EQ(ListCount(cell->m_Pages[3]->m_hWnd, 1082), 2);
  for (auto& s : DataSheetSlots.m_lpChara) SafeDelete(s);
  // The pointer is cleared before the local character goes out of scope.
  StageEditState.m_lpEditChara = nullptr;
  PumpDriven(&WndList);
  WndList.EnableAll(1);
}

}  // namespace
