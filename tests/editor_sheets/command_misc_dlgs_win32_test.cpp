// The flow, stage, status, graphic, effect, sound and code command dialogs
// driven by messages: each dialog, when it opens, runs the next step of a
// script (set controls, read them, OK or cancel).
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "common/bgm_win32.h"
#include "common/msg_box.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/editor_globals.h"
#include "editor/data/gval_info.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/input_dialogs_win32.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/sheets/command_dlg_win32.h"
#include "editor/sheets/command_media_bindings.h"
#include "editor/sheets/command_misc_bindings.h"
#include "tests/support/dialog_messages_win32.h"
#include "tests/support/dialog_script_win32.h"
#include "tests/support/recorded_boxes_win32.h"
#include "tests/support/test_support.h"

namespace {

using dialog_script::RunStep;
using dialog_script::tStep;
// References to dialog_script's shared step queue and its record of opened dialog ids, so the
// fixture clears and reads the same objects RunStep uses.
std::deque<dialog_script::tStep>& g_Script = dialog_script::Steps();
std::vector<int>& g_Opened = dialog_script::Opened();

using namespace dialog_messages;

// Answers the variable-name box with a name once it shows.
std::string g_NewName;
// Timer callback that returns on each tick until the string input dialog has a window. It then
// kills its own timer so it acts once, types g_NewName, and posts a click on button 1000.
void CALLBACK AnswerName(HWND, UINT, UINT_PTR timer, DWORD) {
  if (!CurStringInputDlg || !CurStringInputDlg->m_hWnd) return;
  KillTimer(nullptr, timer);
  SetWindowTextA(CurStringInputDlg->m_cgText.m_Ctrl.m_hWnd, g_NewName.c_str());
  PostMessageA(CurStringInputDlg->m_hWnd, WM_COMMAND, MAKEWPARAM(1000, BN_CLICKED), 0);
}

class CommandMiscDlgTest : public cTempDirTest {
 protected:
  // Message boxes go to RecordBox and each command dialog, as it opens, to RunStep, which runs the
  // next pushed step on the dialog's handle. The 256 global names "g0" to "g255" and the database
  // lists are sized so that the combos have rows to show.
  void SetUp() override {
    cTempDirTest::SetUp();
    InitCommonControls();
    g_Script.clear();
    g_Opened.clear();
    RecordedBoxes().clear();
    MsgBoxDisplayHook = RecordBox;
    CommandDialogOpened = RunStep;
    GValInfoList.assign(256, cEdValInfo());
    for (int i = 0; i < 256; ++i) GValInfoList[i].m_strName = "g" + std::to_string(i);
    EditStage.m_vValInfo.assign(256, cEdValInfo());
    StageEditState.m_nEditMode = 1;
    Database.m_vAnimeSet.Resize(2);
    Database.m_vAnime.Resize(3);
    Database.m_vEffect.Resize(3);
    Database.m_vCharaEffect.Resize(2);
    Database.m_vScrEffect.Resize(2);
    Database.m_vPicture.Resize(3);
    Database.m_vSound.Resize(2);
    Database.m_vBgm.Resize(2);
    // BGM entry 1 names a file the temporary folder does not hold, so MusicTrial's second 再生
    // cannot load it.
    Database.m_vBgm[1].m_strFile = "bgm\\nothing.mid";
    Database.m_vBmpCharaExc.Resize(4);
  }
  void TearDown() override {
    // Both hooks are cleared so that later tests do not drive dialogs through this script.
    CommandDialogOpened = nullptr;
    MsgBoxDisplayHook = nullptr;
    cTempDirTest::TearDown();
  }
  // Runs the kind's dialog on the command (new or existing).
  int Edit(cEdCommand& cmd, int is_new) {
    // RunCommandDlg returns 1 for OK and 0 for Cancel, as the tests expect; holder receives the
    // dialog object.
    cEditRequest r;
    r.m_pData = &cmd;
    r.m_bNew = is_new;
    cCommandDlg* holder = nullptr;
    return RunCommandDlg(cmd.m_Kind, nullptr, r, nullptr, &holder);
  }
};

// Builds a non-item command of the kind, then sets only the parameters inside m_Params' range, so
// keys past a kind's list are ignored.
cEdCommand Existing(int kind, std::map<int, int> params = {}) {
  cEdCommand cmd = NewCommand(0, kind);
  for (auto [i, v] : params)
    if (cmd.m_Params.InRange(i)) cmd.m_Params[i] = v;
  return cmd;
}

// The kinds whose dialogs this file drives. Kinds up to kCmdGetItem take the misc defaults and the
// rest the media defaults (see the branch in the next test).
const int kMyKinds[] = {kCmdFlowOp,      kCmdStageClear,    kCmdGameWait,       kCmdMessage,     kCmdWarp,
                        kCmdSetTarget,   kCmdStatusOp,      kCmdStatusOp2,      kCmdGetItem,     kCmdChangeGraphic,
                        kCmdChangeAnimeSet, kCmdRunAnime,   kCmdRunEffect,      kCmdRunCharaEffect,
                        kCmdRunScrEffect, kCmdShowPicture,  kCmdScreenColor,    kCmdChangeBack,  kCmdPlaySound,
                        kCmdPlayBgm,     kCmdRunCode};

// OK on a new command stores its defaults, through its own template.
TEST_F(CommandMiscDlgTest, NewCommandsStoreTheirDefaults) {
  for (int kind : kMyKinds) {
    SCOPED_TRACE(CommandCatalog[kind].m_Name);
    cEdCommand cmd = NewCommand(0, kind);
    cmd.m_Time = 9;
    // want goes through the same defaults, view and accept steps the dialog uses, so after OK cmd
    // must match it. The 9 in m_Time must come back as 0.
    cEdCommand want = cmd;
    // The defaults as the controls show them: a picture or message shown
    // until a key shows 一時停止 ticked and waits.
    if (kind <= kCmdGetItem) {
      SetMiscCommandDefaults(want);
      MiscCommandView(want);
      AcceptMiscCommand(want);
    } else {
      SetMediaCommandDefaults(want);
      MediaCommandView(want);
      AcceptMediaCommand(want);
    }
    g_Opened.clear();
    // Capturing by reference is sound because Edit runs the dialog, and this step with it, before
    // the loop body ends.
    g_Script.push_back([&](HWND h) {
      char caption[64] = {};
      GetWindowTextA(h, caption, sizeof caption);
      EXPECT_EQ(std::string(caption), CommandCatalog[kind].m_Name);
      Post(h, 1000);
    });
    EXPECT_EQ(Edit(cmd, 1), 1);
    // Exactly one dialog opened, and its id is the one the chooser lists for this kind.
    EXPECT_EQ(g_Opened, std::vector<int>{CommandChooserRow(kind).m_nDlgId});
    // 瞬間表示回数 shows its smallest count.
    if (kind == kCmdScreenColor) want.m_Params[7] = 1;
    EXPECT_EQ(cmd.m_Params, want.m_Params);
    EXPECT_EQ(cmd.m_Time, 0);
    EXPECT_EQ(cmd.m_Parallel, want.m_Parallel);
    // Of these kinds only the warp gains a move block, and its distance is 2.
    EXPECT_EQ(static_cast<bool>(cmd.m_Move), kind == kCmdWarp);
    if (kind == kCmdWarp) {
      EXPECT_EQ(cmd.m_Move->m_Distance, 2);
    }
  }
}

// An item's command of kinds 2 to 9 opens the dialog of flow kind + 15 and
// stays an item command.
TEST_F(CommandMiscDlgTest, ItemCommandsUseTheFlowKindsDialogs) {
  // NewCommand(1, ...) makes an item command whose kind is the flow kind minus kItemCommandOffset.
  cEdCommand cmd = NewCommand(1, kCmdMessage - kItemCommandOffset);
  g_Script.push_back([](HWND h) {
    EXPECT_TRUE(Checked(h, 1231));
    Select(h, 1233, 2);
    Check(h, 1231, false);
    Type(h, 1002, "item");
    Post(h, 1000);
  });
  cEditRequest r;
  r.m_pData = &cmd;
  r.m_bNew = 1;
  cCommandDlg* holder = nullptr;
  // Dialog 239 opens and the item kind is kept. With 一時停止 (1231) unticked on row 2, the command
  // stores parallel 1.
  EXPECT_EQ(RunCommandDlg(kCmdMessage, nullptr, r, nullptr, &holder), 1);
  EXPECT_EQ(g_Opened, std::vector<int>{239});
  EXPECT_EQ(cmd.m_IsItemCommand, 1);
  EXPECT_EQ(cmd.m_Kind, kCmdMessage - kItemCommandOffset);
  EXPECT_EQ(cmd.m_Text, "item");
  EXPECT_EQ(cmd.m_Params[6], 2);
  EXPECT_EQ(cmd.m_Parallel, 1);
}

// The message takes 39 columns a line: a longer line is wrapped as typed.
TEST_F(CommandMiscDlgTest, MessageLinesWrapAt39Columns) {
  cEdCommand cmd = Existing(kCmdMessage);
  g_Script.push_back([](HWND h) {
    // 45 characters split into 39, a CRLF, and the remaining 6.
    Type(h, 1002, std::string(45, 'a').c_str());
    Post(h, 1000);
  });
  EXPECT_EQ(Edit(cmd, 0), 1);
  EXPECT_EQ(cmd.m_Text, std::string(39, 'a') + "\r\n" + std::string(6, 'a'));
}

// Changing controls and cancelling leaves an existing command as it was.
TEST_F(CommandMiscDlgTest, CancelLeavesExistingCommandsEqual) {
  for (int kind : kMyKinds) {
    SCOPED_TRACE(CommandCatalog[kind].m_Name);
    cEdCommand cmd = NewCommand(0, kind);
    // Every parameter is set to 1 and the text is filled, so a cancelled dialog that wrote
    // anything back would make cmd differ from before.
    for (int i = 0; i < cmd.m_Params.Size(); ++i) cmd.m_Params[i] = 1;
    cmd.m_Text = "hp = 1";
    const cEdCommand before = cmd;
    g_Script.push_back([](HWND h) {
      // Every combo to its last row and every box flipped.
      for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[32] = {};
        GetClassNameA(c, cls, sizeof cls);
        const int id = GetDlgCtrlID(c);
        if (std::string(cls) == "ComboBox" && Count(h, id) > 0) Select(h, id, Count(h, id) - 1);
        // The low four style bits hold the button type, and only auto check boxes are flipped.
        if (std::string(cls) == "Button" && (GetWindowLongA(c, GWL_STYLE) & 0xF) == BS_AUTOCHECKBOX)
          Check(h, id, !Checked(h, id));
      }
      Post(h, 1001);
    });
    EXPECT_EQ(Edit(cmd, 0), 0);
    EXPECT_TRUE(cmd == before);
  }
  // A warp whose block is missing gets a default one to edit; Cancel keeps
  // the command without it.
  cEdCommand bare = NewCommand(0, kCmdWarp);
  // A warp with no move block. Combo 1127 must show row 0 from the default block the dialog makes
  // for editing.
  bare.m_Move.reset();
  g_Script.push_back([](HWND h) {
    EXPECT_EQ(Sel(h, 1127), 0);
    Post(h, 1001);
  });
  EXPECT_EQ(Edit(bare, 0), 0);
  EXPECT_FALSE(bare.m_Move);
}

// Settings of one control enable, disable and clear others.
TEST_F(CommandMiscDlgTest, SettingsEnableAndClearControls) {
  // Each case acts on some controls, then checks which ids are enabled (on and off) and which are
  // ticked or cleared, and cancels.
  struct Case {
    const char* what;
    int kind;
    std::function<void(HWND)> act;
    std::set<int> on, off;
    std::set<int> ticked, cleared;
  } cases[] = {
      {"flow op by id", kCmdFlowOp, [](HWND h) { Select(h, 11175, 2); }, {1096}, {}, {}, {}},
      {"flow op on this flow", kCmdFlowOp, [](HWND h) { Select(h, 11175, 0); }, {}, {1096}, {}, {}},
      {"stage by number", kCmdStageClear, [](HWND h) { Select(h, 1313, 1); Check(h, 1437, false); },
       {1314}, {1316, 1318}, {}, {}},
      {"message until stage end", kCmdMessage, [](HWND h) { Select(h, 1233, 1); Select(h, 1232, 8); },
       {1206, 1210}, {1113, 1231}, {}, {1231}},
      {"message until a key", kCmdMessage, [](HWND h) { Select(h, 1233, 0); Select(h, 1232, 2); },
       {}, {1206, 1210, 1113, 1231}, {1231}, {}},
      {"warp to a screen target", kCmdWarp, [](HWND h) { Select(h, 1127, 2); Select(h, 1129, 2); },
       {1135, 1388, 1129}, {1128, 1122, 11240, 1144, 1145}, {}, {1144, 1145}},
      {"nearest chara of all factions", kCmdSetTarget,
       [](HWND h) { Select(h, 1390, 2); Check(h, 1397, true); Check(h, 1395, false); },
       {1391, 1397, 1392}, {1261, 1263}, {}, {}},
      {"the hero as target", kCmdSetTarget, [](HWND h) { Select(h, 1390, 0); }, {},
       {1391, 1261, 1397, 1395, 1263, 1392, 1393, 1396, 1394}, {}, {}},
      {"status HP", kCmdStatusOp, [](HWND h) { Select(h, 11175, 0); Select(h, 1400, 0); Select(h, 1401, 1); },
       {11180, 1398}, {1175}, {}, {}},
      {"status chara id", kCmdStatusOp, [](HWND h) { Select(h, 11175, 0); Select(h, 1400, 0); Select(h, 1401, 5); }, {},
       {1175, 11180, 1398}, {}, {}},
      {"graphic of own bitmaps", kCmdChangeGraphic, [](HWND h) { Select(h, 1254, 4); }, {1038}, {1446}, {}, {}},
      {"graphic of blocks", kCmdChangeGraphic, [](HWND h) { Select(h, 1254, 0); }, {1446}, {1038}, {}, {}},
      {"effect erased", kCmdRunEffect, [](HWND h) { Select(h, 1230, 0); }, {},
       {1232, 1206, 1210, 1040, 1048, 1208, 1231}, {}, {}},
      {"effect at screen coordinates", kCmdRunEffect, [](HWND h) { Select(h, 1230, 1); Select(h, 1232, 3); },
       {1232, 1206, 1210, 1231}, {}, {}, {}},
      {"picture erased", kCmdShowPicture, [](HWND h) { Select(h, 1234, 0); }, {},
       {1232, 1206, 1210, 1040, 1048, 1181, 1208, 1233, 1113, 1231}, {}, {}},
      {"picture until stage end", kCmdShowPicture, [](HWND h) { Select(h, 1233, 1); }, {1181, 1233},
       {1113, 1231}, {}, {1231}},
      {"colour restored", kCmdScreenColor, [](HWND h) { Check(h, 1248, true); Check(h, 1241, true); }, {},
       {1245, 1246, 1247, 1251, 1248, 1208}, {}, {1248}},
      {"colour flashing", kCmdScreenColor, [](HWND h) { Check(h, 1241, false); Check(h, 1248, true); },
       {1245, 1251, 1248, 1208}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Parameters 0, 1, 3, 8 and 10 start at 1, giving each kind a non-default starting state.
    cEdCommand cmd = Existing(c.kind, {{0, 1}, {1, 1}, {3, 1}, {8, 1}, {10, 1}});
    g_Script.push_back([&](HWND h) {
      c.act(h);
      for (int id : c.on) EXPECT_TRUE(On(h, id)) << id;
      for (int id : c.off) EXPECT_FALSE(On(h, id)) << id;
      for (int id : c.ticked) EXPECT_TRUE(Checked(h, id)) << id;
      for (int id : c.cleared) EXPECT_FALSE(Checked(h, id)) << id;
      Post(h, 1001);
    });
    // The result is not checked, since every step cancels.
    Edit(cmd, 0);
  }
}

// The constant's range follows the left status; the system's values use
// their own rows.
TEST_F(CommandMiscDlgTest, StatusOperationRanges) {
  // For each object and status row, the case gives the spin range expected on 1404. Object 0 with
  // status 10 gives -20 to 20. Object 2 offers 5 statuses, the others 15.
  struct Case {
    int object, status;
    int lo, hi;
  } cases[] = {{0, 10, -20, 20}, {0, 7, -121, 119}, {1, 0, -999999, 999999}, {2, 0, -999, 999}, {2, 4, -99, 99}};
  for (const Case& c : cases) {
    cEdCommand cmd = Existing(kCmdStatusOp, {{kOpConst, 900}});
    g_Script.push_back([&](HWND h) {
      Select(h, 1400, c.object);
      Select(h, 1401, c.status);
      EXPECT_EQ(SpinRange(h, 1404), std::make_pair(c.lo, c.hi)) << c.object << " " << c.status;
      EXPECT_EQ(Count(h, 1401), c.object == 2 ? 5 : 15);
      Post(h, 1000);
    });
    EXPECT_EQ(Edit(cmd, 0), 1);
    // The stored 900 is clipped to the row's upper bound: it stays 900 under 999999 and 999 and
    // becomes 20, 119 or 99 under the smaller bounds.
    EXPECT_EQ(cmd.m_Params[kOpConst], std::min(900, c.hi));
    EXPECT_EQ(cmd.m_Params[kOpStatus], c.status);
  }
}

// グラフィックの変更: the number's and offset's ranges follow the graphic
// kind; a number past a smaller range is brought into it.
TEST_F(CommandMiscDlgTest, GraphicRangesFollowTheKind) {
  struct Case {
    int kind;
    std::pair<int, int> number, shift;
    int stored_number;
  } cases[] = {{1, {1, 119}, {-19, 19}, 50}, {4, {1, 3}, {-239, 239}, 3}, {3, {1, 119}, {-239, 239}, 50}};
  for (const Case& c : cases) {
    cEdCommand cmd = Existing(kCmdChangeGraphic, {{0, 1}, {1, 50}});
    g_Script.push_back([&](HWND h) {
      Select(h, 1254, c.kind);
      EXPECT_EQ(SpinRange(h, 1037), c.number) << c.kind;
      if (On(h, 1038)) {
        EXPECT_EQ(SpinRange(h, 1039), c.shift) << c.kind;
      }
      Post(h, 1000);
    });
    EXPECT_EQ(Edit(cmd, 0), 1);
    EXPECT_EQ(cmd.m_Params[0], c.kind);
    EXPECT_EQ(cmd.m_Params[1], c.stored_number) << c.kind;
  }
}

// OK takes the parallel flag from 一時停止.
TEST_F(CommandMiscDlgTest, PauseDecidesParallel) {
  // A time_combo of 0 means the kind has no time combo to set.
  struct Case {
    int kind, time_combo, time_row, pause;
    int parallel;
  } cases[] = {{kCmdMessage, 1233, 2, 1, 0},     {kCmdMessage, 1233, 2, 0, 1}, {kCmdMessage, 1233, 1, 1, 1},
               {kCmdRunEffect, 0, 0, 1, 0},      {kCmdRunEffect, 0, 0, 0, 1},  {kCmdShowPicture, 1233, 2, 1, 0},
               {kCmdShowPicture, 1233, 0, 0, 0}, {kCmdShowPicture, 1233, 2, 0, 1}};
  for (const Case& c : cases) {
    cEdCommand cmd = Existing(c.kind, {{0, 1}});
    g_Script.push_back([&](HWND h) {
      if (c.time_combo) Select(h, c.time_combo, c.time_row);
      // The pause box is set only while it is enabled. Otherwise its forced state decides: row 1
      // gives parallel 1, and row 0 of the picture gives 0.
      if (On(h, 1231)) Check(h, 1231, c.pause);
      Post(h, 1000);
    });
    EXPECT_EQ(Edit(cmd, 0), 1);
    EXPECT_EQ(cmd.m_Parallel, c.parallel) << c.kind << " row " << c.time_row << " pause " << c.pause;
  }
}

TEST_F(CommandMiscDlgTest, CodeIsStoredOnlyWhenTheCheckerTakesIt) {
  struct Case {
    const char* text;
    int result;
    bool box;
  } cases[] = {{"hp = hp + 10", 1, false}, {"", 1, false}, {"   ", 1, false}, {"hp = = 3", 0, true},
               {"C5 = rand(0,5)", 1, false}};
  // Blank and whitespace-only text are taken; "hp = = 3" is refused with one box and keeps the old
  // text.
  for (const Case& c : cases) {
    RecordedBoxes().clear();
    cEdCommand cmd = Existing(kCmdRunCode);
    cmd.m_Text = "sys.time = 1";
    g_Script.push_back([&](HWND h) {
      Type(h, 1377, c.text);
      // The click is sent, not posted, so that IsWindow afterwards shows whether OK closed the
      // dialog.
      Command(h, 1000);
      // A refused statement leaves the dialog open.
      if (IsWindow(h) && !c.result) Post(h, 1001);
    });
    EXPECT_EQ(Edit(cmd, 0), c.result) << c.text;
    EXPECT_EQ(cmd.m_Text, c.result ? std::string(c.text) : "sys.time = 1");
    EXPECT_EQ(!RecordedBoxes().empty(), c.box) << c.text;
  }
}

// A common-variable rename in メッセージ or コードの実行 writes the names
// at once, and says so when the file cannot be written.
TEST_F(CommandMiscDlgTest, CommonRenamesWriteTheNamesFile) {
  // Without a data folder the names file cannot be written and one box says so; with the folder
  // the file is written and no box shows.
  struct Case {
    int kind, combo;
    bool folder;
  } cases[] = {{kCmdMessage, 1046, false}, {kCmdRunCode, 1045, true}, {kCmdMessage, 1046, true}};
  for (const Case& c : cases) {
    RecordedBoxes().clear();
    if (c.folder) MakeFolders("data\\");
    g_NewName = "score" + std::to_string(c.kind);
    cEdCommand cmd = Existing(c.kind);
    g_Script.push_back([&](HWND h) {
      Select(h, c.combo, 2);  // variable 3
      // The timer is armed before the rename button because the name box runs inside Command.
      // AnswerName fills it once it shows.
      SetTimer(nullptr, 0, 20, AnswerName);
      Command(h, 1378);
      // The combo shows the three-digit number, then a space, then the new name.
      EXPECT_EQ(Text(h, c.combo), "003 " + g_NewName);
      Post(h, 1001);
    });
    EXPECT_EQ(Edit(cmd, 0), 0);
    EXPECT_EQ(GValInfoList[3].m_strName, g_NewName) << "the rename stays after a cancel";
    if (c.folder) {
      EXPECT_TRUE(RecordedBoxes().empty());
      cVector<cEdValInfo> read;
      ASSERT_TRUE(FileExists("data\\GValInfo.dat"));
    } else {
      EXPECT_EQ(RecordedBoxes(), std::vector<std::string>{"data\\GValInfo.dat の保存に失敗しました！"});
    }
  }
  // ステータスの操作 renames in memory only: no file, no box.
  RecordedBoxes().clear();
  // With the folder removed, any write by the status dialog would show either as a file or as a
  // failure box.
  std::filesystem::remove_all("data");
  g_NewName = "lives";
  cEdCommand status = Existing(kCmdStatusOp, {{kOpLeftType, 1}, {kOpScope, 0}, {kOpVar, 4}});
  g_Script.push_back([](HWND h) {
    SetTimer(nullptr, 0, 20, AnswerName);
    Command(h, 1405);
    EXPECT_EQ(Text(h, 1402), "004 lives");
    Post(h, 1001);
  });
  EXPECT_EQ(Edit(status, 0), 0);
  EXPECT_EQ(GValInfoList[4].m_strName, "lives");
  EXPECT_TRUE(RecordedBoxes().empty());
  EXPECT_FALSE(FileExists("data\\GValInfo.dat"));
  // Nothing chosen: a beep and no box.
  RecordedBoxes().clear();
  cEdCommand code = Existing(kCmdRunCode);
  g_Script.push_back([](HWND h) {
    // A selection of -1 leaves nothing chosen, so button 1051 has nothing to rename.
    SendDlgItemMessageA(h, 1049, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    Command(h, 1051);
    Post(h, 1001);
  });
  Edit(code, 0);
  EXPECT_TRUE(RecordedBoxes().empty());
}

TEST_F(CommandMiscDlgTest, ListsFollowTheirChoices) {
  // 巨大化 offers しない to ×100 for the values 1 to 10.
  cEdCommand flag = Existing(kCmdStatusOp2);
  // Row 5 of 1173 fills 1397 with 10 rows. Row 9 is stored as 10, so row r stands for value r + 1.
  g_Script.push_back([](HWND h) {
    Select(h, 1173, 5);
    EXPECT_EQ(Count(h, 1397), 10);
    Select(h, 1397, 9);
    Post(h, 1000);
  });
  EXPECT_EQ(Edit(flag, 0), 1);
  EXPECT_EQ(flag.m_Params[1], 5);
  EXPECT_EQ(flag.m_Params[2], 10);
  // A common palette entry's sheet offers only the common palette.
  StageEditState.m_nEditMode = 2;
  // In edit mode 2, with four common palette items, 1408 offers one row and 1409 three, and the
  // note at 1450 stays hidden.
  CommonPalette.m_vItemPal.Resize(4);
  cEdCommand item = Existing(kCmdGetItem, {{0, 1}, {1, 2}});
  g_Script.push_back([](HWND h) {
    EXPECT_EQ(Count(h, 1408), 1);
    EXPECT_EQ(Count(h, 1409), 3);
    EXPECT_FALSE(GetWindowLongA(GetDlgItem(h, 1450), GWL_STYLE) & WS_VISIBLE);
    Post(h, 1000);
  });
  EXPECT_EQ(Edit(item, 0), 1);
  EXPECT_EQ(item.m_Params[0], 0);
  // In a flow that an item's フローの変更 adds, the note on such flows shows.
  cEdCommand change;
  alignas(8) char sheet_stand_in[8] = {};
  // Both pointers are set only for this Edit and reset right after, so the later cases see no item
  // flow.
  StageEditState.m_lpCurItemSheet = reinterpret_cast<cItemDataSheet*>(sheet_stand_in);
  StageEditState.m_lpItemFlowEdit = &change;
  g_Script.push_back([](HWND h) {
    EXPECT_TRUE(GetWindowLongA(GetDlgItem(h, 1450), GWL_STYLE) & WS_VISIBLE);
    Post(h, 1001);
  });
  Edit(item, 0);
  StageEditState.m_lpCurItemSheet = nullptr;
  StageEditState.m_lpItemFlowEdit = nullptr;
  // アニメの実行 never offers entry 0; 基本アニメセットの変更 offers it as 001.
  for (auto [kind, combo, count] : {std::tuple{kCmdRunAnime, 1263, 2}, {kCmdChangeAnimeSet, 1223, 2}}) {
    cEdCommand cmd = Existing(kind);
    // The values are copied into named captures because lambdas cannot capture structured bindings
    // before C++20.
    g_Script.push_back([combo = combo, count = count](HWND h) {
      EXPECT_EQ(Count(h, combo), count);
      char first[64] = {};
      SendDlgItemMessageA(h, combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
      EXPECT_EQ(std::string(first).substr(0, 3), "001");
      Post(h, 1001);
    });
    Edit(cmd, 0);
  }
}

// 再生 plays the chosen music on the Editor's player; BGMの停止 plays
// nothing, a file that cannot play says so, and OK or Cancel stop the trial.
TEST_F(CommandMiscDlgTest, MusicTrial) {
  // Static name tables for a one-slot player. Init may fail, so the load box is expected only when
  // IsInit holds.
  static char ogg[1][kBgmOggNameSize], midi[1][kBgmMidiNameSize];
  cBgmInitParam param;
  param.m_nSlots = 1;
  param.m_pOggNames = ogg;
  param.m_pMidiNames = midi;
  param.m_nTableSize = 1;
  EditorBgm.Init(param);
  for (int answer : {1000, 1001}) {
    RecordedBoxes().clear();
    cEdCommand cmd = Existing(kCmdPlayBgm, {{0, 0}});
    g_Script.push_back([answer](HWND h) {
      // The first 再生 runs on row 0 (BGMの停止) and must show no box. Row 1 then names the missing
      // file.
      Command(h, 1309);
      EXPECT_TRUE(RecordedBoxes().empty()) << "BGMの停止 plays nothing";
      Select(h, 11222, 1);
      Command(h, 1309);
      Post(h, answer);
    });
    EXPECT_EQ(Edit(cmd, 0), answer == 1000 ? 1 : 0);
    // Either answer must stop the trial, leaving the slot playing neither MIDI nor Ogg.
    EXPECT_NE(EditorBgm.SlotState(0), cBgmPlayer::kPlayingMidi);
    EXPECT_NE(EditorBgm.SlotState(0), cBgmPlayer::kPlayingOgg);
    if (EditorBgm.IsInit()) {
      EXPECT_EQ(RecordedBoxes(), std::vector<std::string>{"読み込み失敗！"});
    }
  }
  // The player is released so that no later test inherits it.
  EditorBgm.Release();
}

}  // namespace
