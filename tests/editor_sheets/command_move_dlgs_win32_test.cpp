// The movement and summon command dialogs driven by messages through the
// command chooser: each dialog, when it opens, runs the next step of a
// script (set controls, read them, OK or cancel).
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/mci_winmm.h"
#include "common/msg_box.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/common_palette.h"
#include "editor/data/database.h"
#include "editor/data/editor_globals.h"
#include "editor/data/stage.h"
#include "editor/sheets/command_dlg_win32.h"
#include "editor/sheets/move_ratio.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/stage_edit_state.h"
#include "tests/support/dialog_messages_win32.h"
#include "tests/support/dialog_script_win32.h"
#include "tests/support/driven_requests_win32.h"
#include "tests/support/recorded_boxes_win32.h"

namespace {

using dialog_script::RunStep;
using dialog_script::tStep;
// Both references point at dialog_script's shared state; SetUp clears them so that one test's
// leftover steps or opened ids never reach the next.
std::deque<dialog_script::tStep>& g_Script = dialog_script::Steps();
// When a new row is edited, the chooser (205) appears here before the kind's dialog; an existing
// command lists only its own dialog.
std::vector<int>& g_Opened = dialog_script::Opened();

using namespace dialog_messages;

// One control action of a case: select a row, type a number, set a box.
struct cAct {
  // Only 's', 't' and 'c' act; any other letter does nothing.
  char what;  // 's' select, 't' type, 'c' check
  int id;
  int value;
  // value is the row to select for 's', the number typed as text for 't', and checked when nonzero
  // for 'c'.
  void Run(HWND h) const {
    if (what == 's') Select(h, id, value);
    if (what == 't') Type(h, id, std::to_string(value).c_str());
    if (what == 'c') Check(h, id, value != 0);
  }
};

class CommandMoveDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Dialog openings are hooked to RunStep and message boxes to RecordBox, so each dialog runs a
    // script step and no box waits for a user. The palette sizes set here are the ones the
    // palette-list test counts against.
    InitCommonControls();
    g_Script.clear();
    g_Opened.clear();
    RecordedBoxes().clear();
    CommandDialogOpened = RunStep;
    MsgBoxDisplayHook = RecordBox;
    StageEditState.m_nEditMode = 1;
    CommonPalette.m_vBlockPal.assign(4, cEdBlock());
    CommonPalette.m_vCharaPal.assign(3, cEdChara());
    CommonPalette.m_vItemPal.assign(2, cEdItem());
    EditStage.m_vBlockPal.assign(2, cEdBlock());
    EditStage.m_vCharaPal.assign(6, cEdChara());
    EditStage.m_vItemPal.assign(5, cEdItem());
  }
  void TearDown() override {
    // The hooks are unset so that later tests neither run script steps nor record boxes, and the
    // edit mode returns to 0.
    CommandDialogOpened = nullptr;
    MsgBoxDisplayHook = nullptr;
    StageEditState.m_nEditMode = 0;
  }
  // An existing command goes straight to its dialog.
  int Edit(cEdCommand& cmd) {
    cEditRequest r;
    r.m_pData = &cmd;
    // With m_bNew at 0 the chooser opens the command's dialog directly, as NoMoveKeepsTheMoveBlock
    // shows with g_Opened holding only 273. The returned result is 1 after OK (1000) and 0 after
    // cancel (1001).
    r.m_bNew = 0;
    return MakeCommandChooser(nullptr, nullptr)->Run(r, cItemAnchor());
  }
  // A new row: the chooser's button of the kind, then the dialog's step.
  int EditNew(cEdCommand& cmd, int kind, const tStep& step) {
    // The first step runs in the chooser and posts the control id of that kind's row; the second
    // step runs in the dialog that this opens.
    g_Script.push_back([kind](HWND h) { Post(h, CommandChooserRow(kind).m_nCtrlId); });
    g_Script.push_back(step);
    cEditRequest r;
    r.m_pData = &cmd;
    r.m_bNew = 1;
    return MakeCommandChooser(nullptr, nullptr)->Run(r, cItemAnchor());
  }
};

// A new command of each kind shows its defaults and stores them on OK.
TEST_F(CommandMoveDlgTest, NewCommandDefaultsPerKind) {
  // Each case lists the texts and checked boxes the new dialog must show, and a predicate over the
  // command stored after OK.
  struct Case {
    int kind, dialog;
    std::vector<std::pair<int, std::string>> texts;
    std::vector<int> checked;
    std::function<bool(const cEdCommand&)> stored;
  } cases[] = {
      {kCmdWait, 207, {{1113, "1"}}, {}, [](const cEdCommand& c) { return c.m_Time == 1 && !c.m_Move; }},
      {kCmdMoveLine, 208, {{1113, "1"}, {1139, "200"}, {1118, "10"}, {1141, "1.0"}}, {1150, 1397, 1146},
       [](const cEdCommand& c) { return c.m_Move && c.m_Move->m_MaxSpeed == 200; }},
      {kCmdMoveCircle, 260, {{1118, "20"}, {1124, "360"}, {1183, "6"}, {1382, "0"}}, {},
       [](const cEdCommand& c) { return c.m_Move->m_SpeedType == 1 && c.m_Move->m_Radius == 6; }},
      {kCmdMoveHoming, 214, {{1169, "0"}, {1139, "200"}}, {},
       [](const cEdCommand& c) { return c.m_Move->m_Radius == 0 && c.m_Move->m_MaxSpeed == 200; }},
      {kCmdMoveDisable, 273, {{1113, "1"}}, {},
       [](const cEdCommand& c) { return c.m_Move && c.m_Move->m_MaxSpeed == 200; }},
      {kCmdTurn, 263, {}, {}, [](const cEdCommand& c) { return c.m_Params[0] == 5; }},
      {kCmdJump, 243, {{1309, "100"}, {1305, "7"}, {1311, "0"}, {1307, "4"}}, {},
       [](const cEdCommand& c) { return c.m_Parallel == 1 && c.m_Params[4] == 4 && !c.m_Move; }},
      {kCmdSummonBlock, 258, {{1113, "1"}}, {1057, 1053},
       [](const cEdCommand& c) { return c.m_Shot && c.m_Shot->m_SummonNo == 1 && c.m_Shot->m_FailIfPlayer == 0; }},
      {kCmdSummonChara, 256, {{1394, "100"}}, {1381, 1393},
       [](const cEdCommand& c) { return c.m_Shot->m_Range == 100 && c.m_Shot->m_ZeroScore == 1; }},
      {kCmdSummonItem, 257, {{1394, "100"}}, {1393, 1053},
       [](const cEdCommand& c) { return c.m_Shot->m_UseRange == 1 && c.m_Shot->m_FlipX == 1; }},
  };
  for (const Case& c : cases) {
    g_Opened.clear();
    // The command starts default-constructed, so its kind has to come from the chooser row.
    cEdCommand cmd;
    std::vector<std::pair<int, std::string>> seen;
    std::vector<int> seen_checked;
    const int result = EditNew(cmd, c.kind, [&](HWND h) {
      for (const auto& t : c.texts) seen.push_back({t.first, Text(h, t.first)});
      for (int id : c.checked)
        if (Checked(h, id)) seen_checked.push_back(id);
      // Posting 1000 accepts the dialog, which is why the result must be 1 and the defaults end up
      // stored.
      Post(h, 1000);
    });
    EXPECT_EQ(result, 1) << c.kind;
    EXPECT_EQ(g_Opened, (std::vector<int>{205, c.dialog})) << c.kind;
    EXPECT_EQ(seen, c.texts) << c.kind;
    EXPECT_EQ(seen_checked, c.checked) << c.kind;
    EXPECT_EQ(cmd.m_Kind, c.kind);
    EXPECT_TRUE(c.stored(cmd)) << c.kind;
  }
}

// Control settings -> enabled, shown and cleared controls.
TEST_F(CommandMoveDlgTest, SettingsEnableAndClearControls) {
  // After the actions, each list is checked in turn: enabled, disabled, unchecked, shown and
  // hidden; the dialog is then cancelled, so nothing is stored.
  struct Case {
    const char* what;
    int kind;
    std::vector<cAct> acts;
    std::vector<int> on, off, unchecked, shown, hidden;
  } cases[] = {
      {"time and speed", kCmdMoveGround, {{'s', 1126, 0}}, {1113, 1118}, {1122, 11240, 1131}, {}, {}, {1440, 1441}},
      {"speed and distance", kCmdMoveCharge, {{'s', 1126, 2}}, {1118, 1122, 1131}, {1113, 1115}, {}, {1440, 1441}, {}},
      {"inertia", kCmdMoveAvoid, {{'c', 1143, 1}, {'c', 1400, 1}}, {1139, 1141, 1263}, {}, {}, {}, {}},
      {"no inertia", kCmdMoveHoming, {{'c', 1143, 0}, {'c', 1400, 0}}, {}, {1139, 1141, 1263}, {}, {}, {}},
      {"screen target", kCmdMoveLine, {{'s', 1127, 1}, {'c', 1144, 1}, {'s', 1129, 3}},
       {1129, 1397, 1135}, {1128, 1398, 1144, 1145}, {1144, 1145}, {}, {}},
      {"relative again", kCmdMoveLine, {{'s', 1127, 1}, {'s', 1129, 2}, {'s', 1129, 1}},
       {1144, 1145}, {}, {1144, 1145}, {}, {}},
      {"input direction", kCmdMoveLine, {{'s', 1127, 0}, {'s', 1128, 12}}, {1128, 1130, 1396}, {1150, 1129}, {}, {},
       {}},
      {"circle by time", kCmdMoveCircle, {{'s', 1126, 0}}, {1113, 1115}, {1118, 1120}, {}, {}, {}},
      {"jump by speed", kCmdJump, {{'s', 1178, 2}}, {1309, 1311, 1307, 1305}, {}, {}, {}, {}},
      {"jump by key", kCmdJump, {{'s', 1178, 1}}, {1305}, {1309, 1311, 1307}, {}, {}, {}},
      {"remove blocks", kCmdSummonBlock, {{'s', 1129, 1}}, {}, {1379, 1385, 1054, 1057}, {}, {}, {}},
      {"place blocks again", kCmdSummonBlock, {{'s', 1129, 1}, {'s', 1129, 0}}, {1379, 1385, 1054, 1057}, {}, {},
       {}, {}},
      {"faction by number", kCmdSummonChara, {{'s', 1129, 2}, {'c', 1393, 0}}, {1261}, {1394}, {}, {}, {}},
      {"item lifetime", kCmdSummonItem, {{'c', 1393, 1}}, {1394}, {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    cEdCommand cmd;
    EditNew(cmd, c.kind, [&](HWND h) {
      for (const cAct& a : c.acts) a.Run(h);
      // The assertions run inside the dialog step, so each message carries the case name and the
      // control id.
      for (int id : c.on) EXPECT_TRUE(On(h, id)) << c.what << " " << id;
      for (int id : c.off) EXPECT_FALSE(On(h, id)) << c.what << " " << id;
      for (int id : c.unchecked) EXPECT_FALSE(Checked(h, id)) << c.what << " " << id;
      for (int id : c.shown) EXPECT_TRUE(Shown(h, id)) << c.what << " " << id;
      for (int id : c.hidden) EXPECT_FALSE(Shown(h, id)) << c.what << " " << id;
      Post(h, 1001);
    });
  }
}

// The ratio line follows what is typed; OK takes or refuses the ratio.
TEST_F(CommandMoveDlgTest, RatioLineAndOkCheck) {
  // The 1440 line shows distance over speed to two decimals with its sign. Here 0.08 and 0.00 are
  // refused, while 0.16, 0.10 and -0.10 are accepted.
  struct Case {
    int distance, speed, unit;
    bool accepted;
    const char* line;
  } cases[] = {
      {1, 200, 0, false, "距離(dot)÷速度　＝　0.08 (※分身は無視)"},
      {2, 200, 0, true, "距離(dot)÷速度　＝　0.16 (※分身は無視)"},
      {1, 10, 1, true, "距離(dot)÷速度　＝　0.10 (※分身は無視)"},
      {1, -10, 1, true, "距離(dot)÷速度　＝　-0.10 (※分身は無視)"},
      {5, 0, 0, false, "距離(dot)÷速度　＝　0.00 (※分身は無視)"},
  };
  for (const Case& c : cases) {
    RecordedBoxes().clear();
    cEdCommand cmd = NewCommand(0, kCmdMoveLine);
    // Speed type 2 and distance 30 make the starting command differ from a new one, and "before"
    // keeps the original for comparison after a refusal.
    cmd.m_Move->m_SpeedType = 2;
    cmd.m_Move->m_Distance = 30;
    const cEdCommand before = cmd;
    bool open_after_ok = false;
    std::string line;
    g_Script.push_back([&](HWND h) {
      Type(h, 1122, std::to_string(c.distance).c_str());
      Type(h, 1118, std::to_string(c.speed).c_str());
      Select(h, 1131, c.unit);
      line = Text(h, 1440);
      Command(h, 1000);
      // One recorded box after the OK means it was refused and the dialog stayed open, so the step
      // cancels it with 1001; otherwise the OK has already closed it.
      open_after_ok = RecordedBoxes().size() == 1;
      if (open_after_ok) Post(h, 1001);
    });
    const int result = Edit(cmd);
    EXPECT_EQ(line, c.line) << c.distance << "/" << c.speed;
    EXPECT_EQ(result, c.accepted ? 1 : 0) << c.distance << "/" << c.speed;
    EXPECT_EQ(open_after_ok, !c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(RecordedBoxes()[0], kMoveRatioMessage);
      // A refused OK must leave the whole command, blocks included, equal to its copy.
      EXPECT_TRUE(cmd == before) << "a refused OK writes nothing";
    } else {
      EXPECT_EQ(cmd.m_Move->m_Speed, c.speed);
      EXPECT_EQ(cmd.m_Move->m_Distance, c.distance);
    }
  }
}

// Changing every kind's values and cancelling leaves the command as it was.
TEST_F(CommandMoveDlgTest, CancelLeavesAnExistingCommandEqual) {
  // Kind numbers 11 and 12 are not in this list.
  for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15}) {
    cEdCommand cmd = NewCommand(0, kind);
    cmd.m_Time = 33;
    // Only kinds that carry a move or shot block get those values changed, so the comparison
    // covers the blocks too.
    if (cmd.m_Move) cmd.m_Move->m_Speed = -7;
    if (cmd.m_Shot) cmd.m_Shot->m_Count = 3;
    const cEdCommand before = cmd;
    // Controls that some dialogs lack are guarded with GetDlgItem, while 1113 and 1117 are typed
    // and checked without a guard, and every dialog is then cancelled.
    g_Script.push_back([](HWND h) {
      Type(h, 1113, "99");
      Check(h, 1117, true);
      if (GetDlgItem(h, 1118)) Type(h, 1118, "55");
      if (GetDlgItem(h, 1069)) Type(h, 1069, "9");
      if (GetDlgItem(h, 1178)) Select(h, 1178, 2);
      Post(h, 1001);
    });
    EXPECT_EQ(Edit(cmd), 0) << kind;
    EXPECT_TRUE(cmd == before) << kind;
  }
}

// 移動の無効化 stores its time and keeps the move block's values.
TEST_F(CommandMoveDlgTest, NoMoveKeepsTheMoveBlock) {
  cEdCommand cmd = NewCommand(0, kCmdMoveDisable);
  cmd.m_Move->m_Speed = 123;
  cmd.m_Move->m_SpeedType = 2;
  cmd.m_Move->m_Inertia = 1;
  const cEdMove move = *cmd.m_Move;
  g_Script.push_back([](HWND h) {
    // This dialog has no 1126 control.
    EXPECT_EQ(GetDlgItem(h, 1126), nullptr);
    Type(h, 1113, "12");
    Post(h, 1000);
  });
  EXPECT_EQ(Edit(cmd), 1);
  EXPECT_EQ(g_Opened, std::vector<int>{273});
  EXPECT_EQ(cmd.m_Time, 12);
  // Only the time changes; every field of the move block must match the copy taken before opening.
  EXPECT_TRUE(*cmd.m_Move == move);
  // A damaged command without its block gets a default one.
  cEdCommand bare = NewCommand(0, kCmdMoveCharge);
  // Once its move block is reset, the charge command still gets one after OK.
  bare.m_Move.reset();
  g_Script.push_back([](HWND h) { Post(h, 1000); });
  EXPECT_EQ(Edit(bare), 1);
  EXPECT_TRUE(bare.m_Move);
}

// The formation: another one loads its labels and defaults; reopening keeps
// the stored values.
TEST_F(CommandMoveDlgTest, FormationSetUpAndReopening) {
  cEdCommand cmd;
  std::string label;
  EditNew(cmd, kCmdSummonChara, [&](HWND h) {
    Select(h, 12641, 5);  // 包囲
    label = Text(h, 1151);
    // For this formation the first form parameter shows 6 and 1042 stays disabled; the typed 9 is
    // stored as m_FormParams[0].
    EXPECT_EQ(Text(h, 1041), "6");
    EXPECT_FALSE(On(h, 1042));
    Type(h, 1041, "9");
    Post(h, 1000);
  });
  EXPECT_EQ(label, "距離(hbl)");
  EXPECT_EQ(cmd.m_Shot->m_Formation, 5);
  EXPECT_EQ(cmd.m_Shot->m_FormParams[0], 9);
  // The reopened dialog must show the stored 9 and the same label. Switching to formation 3
  // enables 1042 with 1, which OK stores as m_FormParams[1].
  g_Script.push_back([&](HWND h) {
    EXPECT_EQ(Text(h, 1041), "9");
    EXPECT_EQ(Text(h, 1151), "距離(hbl)");
    Select(h, 12641, 3);  // 落雷: 間隔, 列の数, 列の間隔
    EXPECT_TRUE(On(h, 1042));
    EXPECT_EQ(Text(h, 1042), "1");
    Post(h, 1000);
  });
  EXPECT_EQ(Edit(cmd), 1);
  EXPECT_EQ(cmd.m_Shot->m_FormParams[1], 1);
}

// The palette list by edit mode and the entry list by palette.
TEST_F(CommandMoveDlgTest, PaletteListsByModeAndPalette) {
  struct Case {
    int kind, mode, palette;
    // Each entry list holds one row fewer than its palette's size from SetUp: palette 0 follows
    // the common palette and 1 the stage's. For example, blocks give 4 - 1 = 3 rows on palette 0
    // and 2 - 1 = 1 after switching.
    int palettes, entries, entries_after_switch;
  } cases[] = {
      {kCmdSummonBlock, 1, 0, 2, 3, 1},
      {kCmdSummonChara, 1, 1, 2, 5, 2},
      {kCmdSummonItem, 1, 0, 2, 1, 4},
      {kCmdSummonChara, 2, 0, 1, 2, -1},  // a common entry summons common entries only
  };
  for (const Case& c : cases) {
    StageEditState.m_nEditMode = c.mode;
    cEdCommand cmd = NewCommand(0, c.kind);
    cmd.m_Shot->m_SummonPalette = static_cast<int8_t>(c.palette);
    cmd.m_Shot->m_SummonNo = 1;
    g_Script.push_back([&](HWND h) {
      EXPECT_EQ(Count(h, 1379), c.palettes) << c.kind;
      EXPECT_EQ(Count(h, 1385), c.entries) << c.kind;
      // SummonNo 1 selects row 0, so entry numbers start one above the rows.
      EXPECT_EQ(Sel(h, 1385), 0) << c.kind;
      if (c.entries_after_switch >= 0) {
        Select(h, 1379, 1 - c.palette);
        EXPECT_EQ(Count(h, 1385), c.entries_after_switch) << c.kind;
      }
      Post(h, 1000);
    });
    EXPECT_EQ(Edit(cmd), 1);
    if (c.entries_after_switch >= 0) {
      // The palette switched in the dialog is stored on OK.
      EXPECT_EQ(cmd.m_Shot->m_SummonPalette, 1 - c.palette);
    }
  }
}

// A new choice in a 効果音 list plays it (a file that cannot be played says
// so); "なし" plays nothing, and the movements' 1131 (the distance unit)
// plays nothing either.
TEST_F(CommandMoveDlgTest, SoundChoicePlays) {
  // The global sound table is saved and restored around the test; entry 1 points at a file that
  // fails to load, which produces the recorded box.
  const cVector<cEdSound> saved = Database.m_vSound;
  Database.m_vSound.assign(2, cEdSound());
  Database.m_vSound[1].m_strName = "ベル";
  Database.m_vSound[1].m_strFile = "wave\\missing.wav";
  // The player is set up before any choice can try to play and is released at the end.
  MciInit(&EditorMci);
  struct Case {
    int kind, row;
    size_t boxes;
  } cases[] = {{kCmdTurn, 1, 1}, {kCmdTurn, 0, 0}, {kCmdJump, 1, 1}, {kCmdSummonItem, 1, 1}, {kCmdMoveLine, 1, 0}};
  for (const Case& c : cases) {
    RecordedBoxes().clear();
    cEdCommand cmd = NewCommand(0, c.kind);
    std::string shown;
    g_Script.push_back([&](HWND h) {
      Select(h, 1131, c.row);
      shown = Text(h, 1131);
      Post(h, 1001);
    });
    Edit(cmd);
    // ASSERT keeps the [0] index below from running on an empty list.
    ASSERT_EQ(RecordedBoxes().size(), c.boxes) << c.kind << " row " << c.row;
    if (c.boxes) {
      EXPECT_EQ(RecordedBoxes()[0], "読み込み失敗！");
      // The chosen row reads "01 ベル", so the sound rows are numbered with two digits from 01.
      EXPECT_EQ(shown, "01 ベル");
    }
  }
  MciRelease(&EditorMci);
  Database.m_vSound = saved;
}

}  // namespace
