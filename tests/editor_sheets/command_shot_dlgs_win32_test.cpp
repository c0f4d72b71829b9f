// The ショット and ソード parameter dialogs driven by messages through the
// command chooser: each dialog, when it opens, runs the next step of a
// script (set controls, read them, OK or cancel).
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "editor/data/command_catalogue.h"
#include "editor/data/common_palette.h"
#include "editor/data/database.h"
#include "editor/data/editor_globals.h"
#include "editor/data/editor_globals_win32.h"
#include "editor/sheets/command_dlg_win32.h"
#include "editor/sheets/command_shot_bindings.h"
#include "editor/sheets/data_sheets_resource.h"
#include "editor/shell/stage_edit_state.h"
#include "tests/support/dialog_messages_win32.h"
#include "tests/support/dialog_script_win32.h"

namespace {

using namespace dialog_messages;
using namespace dialog_script;

// The next dialog's step, on its window.
void Then(const tStep& step) { Steps().push_back(step); }

// SetUp clears the step queue and the record of opened dialogs, and hands each dialog opening to
// RunStep. It also fills the database and item palettes with known sizes. TearDown puts those
// globals back and unhooks the callback, so later dialogs run no script.
class ShotDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitCommonControls();
    Steps().clear();
    Opened().clear();
    CommandDialogOpened = RunStep;
    // In stage-entry mode the item source combo has three choices; the common-entry mode has two,
    // as ItemSourcesOfACommonEntryLeaveOutTheStage checks.
    StageEditState.m_nEditMode = kEditStageEntry;
    // The whole database is copied before the assign calls, so TearDown can put back the program's
    // own tables.
    m_Database = Database;
    Database.m_vAnime.assign(3, cEdAnime());
    Database.m_vSound.assign(3, cEdSound());
    Database.m_vEffect.assign(4, cEdEffect());
    // Sword types totalling 5, 12 and 10000 (shown as 9999) tenths.
    Database.m_vSwordType.assign(3, cEdSwordType());
    // Position times per type: type 0 sums 5 + 0 + 0 = 5 and type 1 sums 4 + 8 + 0 = 12. Type 2
    // takes its times from the expression below: 11 positions of 999, the first 1000, so 1000 + 10
    // × 999 = 10990, which the sword dialog shows and stores as 9999.
    const int times[3][3] = {{5, 0, 0}, {4, 8, 0}, {999, 999, 999}};
    for (int t = 0; t < 3; ++t) {
      Database.m_vSwordType[t].m_vPos.assign(t == 2 ? 11 : 3, cEdSwordPos());
      for (int p = 0; p < Database.m_vSwordType[t].m_vPos.Size(); ++p)
        Database.m_vSwordType[t].m_vPos[p].m_nTime = t == 2 ? 999 + (p == 0) : times[t][p];
    }
    m_CommonItems = CommonPalette.m_vItemPal;
    m_StageItems = EditStage.m_vItemPal;
    // With four common and six stage items, the item entry combo lists one fewer than each, 3 and
    // 5 in CheckBoxesAndItemSourceEnableTheirControls.
    CommonPalette.m_vItemPal.assign(4, cEdItem());
    EditStage.m_vItemPal.assign(6, cEdItem());
  }
  // The palettes and the database are the program's; later tests see them
  // as they were.
  void TearDown() override {
    CommandDialogOpened = nullptr;
    StageEditState.m_nEditMode = 0;
    CommonPalette.m_vItemPal = m_CommonItems;
    EditStage.m_vItemPal = m_StageItems;
    Database = m_Database;
  }
  cVector<cEdItem> m_CommonItems, m_StageItems;
  cEdDatabase m_Database;
  // An existing command (new 0) goes straight to its dialog; a new one
  // passes the chooser, whose button the script presses first.
  int Edit(cEdCommand& cmd, int is_new) {
    // For a new command, m_Kind is set to 0 and the kind is kept. The step pushed to the front
    // runs on the chooser, which opens first, and presses that kind's row button, so queued Then
    // steps reach the parameter dialog. Run gives 1 after OK (1000) and 0 after cancel (1001).
    cEditRequest r;
    r.m_pData = &cmd;
    r.m_bNew = is_new;
    if (is_new) {
      const int kind = cmd.m_Kind;
      cmd.m_Kind = 0;
      Steps().push_front([kind](HWND h) { Post(h, CommandChooserRow(kind).m_nCtrlId); });
    }
    return MakeCommandChooser(nullptr, nullptr)->Run(r, cItemAnchor());
  }
  // A stored shot or sword with values off the defaults, in range.
  static cEdCommand Stored(int kind) {
    // Stored writes into the shot block NewCommand provides. For a sword, m_MoveType is the sword
    // type: type 1 totals 4 + 8 = 12, matching the stored time of 12, so OK has no reason to
    // change the time.
    cEdCommand cmd = NewCommand(0, kind);
    cEdShot& s = *cmd.m_Shot;
    s.m_Count = 5;
    s.m_Formation = 3;
    s.m_FormParams[0] = 7, s.m_FormParams[1] = 12, s.m_FormParams[2] = 3;
    s.m_AimTarget = 1;
    s.m_Direction = 4;
    s.m_Angle = -300;
    s.m_Spread = 45;
    s.m_OffsetX = 16, s.m_CloneOffsetY = -8;
    s.m_GraphicNo = 37;
    s.m_Z = 5;
    s.m_SameFaction = 0, s.m_Faction = 6;
    s.m_Giant = 4;
    s.m_MoveType = kind == kCmdSword ? 1 : 8;
    s.m_MoveParams[0] = 20, s.m_MoveParams[1] = 9, s.m_MoveParams[2] = 90;
    s.m_Speed = -35;
    s.m_UseRange = 1, s.m_Range = 12;
    s.m_UseLife = 1, s.m_Life = 50;
    s.m_VanishOnShot = 1, s.m_VanishValue = 4;
    s.m_Power = -1234;
    s.m_Impact = -3;
    s.m_Effect = 2;
    s.m_ItemKind = 2, s.m_ItemNo = 3;
    cmd.m_Anime = 2;
    cmd.m_Sound = 0;
    cmd.m_Parallel = kind == kCmdSword;
    cmd.m_Time = kind == kCmdSword ? 12 : 1;
    return cmd;
  }
};

// Each case opens a new command of its kind through the chooser and checks the texts and boxes as
// first shown. It then presses OK and gives the stored command to the case's own check.
TEST_F(ShotDlgTest, NewCommandDefaultsShowAndAreStored) {
  struct Case {
    int kind, dialog;
    std::vector<std::pair<int, std::string>> texts;
    std::vector<int> checked;
    std::function<void(const cEdCommand&)> stored;
  } cases[] = {
      {kCmdShot,
       IDD_CMD_SHOT,
       {{1036, "1"}, {1256, "3"}, {1118, "20"}, {1065, "1"}, {1041, "0"}},
       {1149, 1158, 1053, 1148, 1435},
       [](const cEdCommand& c) {
         EXPECT_EQ(c.m_Time, 1);
         EXPECT_EQ(c.m_Anime, 1);
         EXPECT_EQ(c.m_Sound, 1);
         EXPECT_EQ(c.m_Shot->m_Effect, 1);
         EXPECT_EQ(c.m_Shot->m_Count, 1) << "the count edit holds 1..127";
         EXPECT_EQ(c.m_Shot->m_PassBlocks, 1);
         EXPECT_EQ(c.m_Shot->m_PassCharas, 0);
         EXPECT_EQ(c.m_Shot->m_Giant, 1);
       }},
      {kCmdSword,
       IDD_CMD_SWORD,
       {{1065, "10"}, {1256, "3"}, {1113, "5"}},
       {1148, 1435},
       [](const cEdCommand& c) {
         EXPECT_EQ(c.m_Time, 5) << "the time of sword type 0";
         EXPECT_EQ(c.m_Shot->m_Power, 10);
         EXPECT_EQ(c.m_Shot->m_PassBlocks, 1);
         EXPECT_EQ(c.m_Shot->m_PassCharas, 1);
         EXPECT_EQ(c.m_Shot->m_VanishOnShot, 0);
         EXPECT_EQ(c.m_Shot->m_Effect, 1);
       }},
  };
  for (const Case& c : cases) {
    Opened().clear();
    cEdCommand cmd;
    cmd.m_Kind = static_cast<uint8_t>(c.kind);
    // c is captured by reference; the step runs inside Edit below, while c is still alive.
    Then([&](HWND h) {
      for (const auto& t : c.texts) EXPECT_EQ(Text(h, t.first), t.second) << c.kind << " " << t.first;
      for (int id : c.checked) EXPECT_TRUE(Checked(h, id)) << c.kind << " " << id;
      EXPECT_EQ(Sel(h, 1263), 1);
      EXPECT_EQ(Sel(h, 1230), 1);
      Post(h, 1000);
    });
    ASSERT_EQ(Edit(cmd, 1), 1) << c.kind;
    // Opened holds 205 first and then the kind's own dialog, so exactly the chooser and one
    // parameter dialog ran.
    EXPECT_EQ((std::vector<int>{205, c.dialog}), Opened());
    EXPECT_EQ(cmd.m_Kind, c.kind);
    ASSERT_TRUE(cmd.m_Shot);
    c.stored(cmd);
  }
}

// Stored values come back unchanged through OK; Cancel after changes leaves
// the command equal to what it was; a command without its block gets one.
TEST_F(ShotDlgTest, OkKeepsStoredValuesAndCancelLeavesTheCommand) {
  // First pass: OK with no changes must give a command equal to Stored. Second pass: a check, a
  // typed number and two combo changes, then cancel (1001), must leave it equal, and Edit returns
  // 0.
  for (int kind : {kCmdShot, kCmdSword}) {
    const cEdCommand before = Stored(kind);
    cEdCommand cmd = before;
    Then([](HWND h) { Post(h, 1000); });
    EXPECT_EQ(Edit(cmd, 0), 1);
    EXPECT_TRUE(cmd == before) << kind << ": OK without changes";

    Then([kind](HWND h) {
      Check(h, 1148, true);
      Type(h, 1065, "77");
      Select(h, kIdItemSource, 1);
      Select(h, kind == kCmdShot ? kIdShotFormation : kIdSwordType, 0);
      Post(h, 1001);
    });
    EXPECT_EQ(Edit(cmd, 0), 0);
    EXPECT_TRUE(cmd == before) << kind << ": cancel";
  }
  // A shot-kind command with no shot block opens as an existing command and has a block after OK.
  cEdCommand bare;
  bare.m_Kind = kCmdShot;
  Then([](HWND h) { Post(h, 1000); });
  EXPECT_EQ(Edit(bare, 0), 1);
  EXPECT_TRUE(bare.m_Shot) << "a shot without its block is given one";
}

TEST_F(ShotDlgTest, CheckBoxesAndItemSourceEnableTheirControls) {
  struct Case {
    int kind;
    std::function<void(HWND)> act;
    std::vector<int> on, off;
    int item_entries;
  } cases[] = {
      {kCmdShot, [](HWND) {}, {1149}, {1261, 1126, 1129, 1122, 11240, 1157, 1394, 11241, 1124, kIdItemEntry}, 0},
      {kCmdShot,
       [](HWND h) {
         Check(h, 1148, false);
         Check(h, 1177, true);
         Check(h, 1176, true);
         Check(h, 1393, true);
         Check(h, 1146, true);
         Select(h, kIdItemSource, 1);
       },
       {1261, 1126, 1129, 1122, 11240, 1157, 1394, 11241, 1124, kIdItemEntry},
       {},
       3},
      {kCmdShot, [](HWND h) { Select(h, kIdItemSource, 2); }, {kIdItemEntry}, {1261}, 5},
      {kCmdSword, [](HWND h) { Select(h, kIdItemSource, 2); }, {kIdItemEntry}, {1261, 1113}, 5},
      {kCmdSword, [](HWND h) { Check(h, 1148, false); }, {1261}, {kIdItemEntry, 1113}, 0},
  };
  for (const Case& c : cases) {
    cEdCommand cmd;
    cmd.m_Kind = static_cast<uint8_t>(c.kind);
    Then([&](HWND h) {
      c.act(h);
      for (int id : c.on) EXPECT_TRUE(On(h, id)) << c.kind << " " << id;
      for (int id : c.off) EXPECT_FALSE(On(h, id)) << c.kind << " " << id;
      EXPECT_EQ(Count(h, kIdItemEntry), c.item_entries) << c.kind;
      Post(h, 1001);
    });
    // Every step cancels, so nothing is read back from the command; only the checks made on the
    // window count.
    Edit(cmd, 1);
  }
}

TEST_F(ShotDlgTest, ItemSourcesOfACommonEntryLeaveOutTheStage) {
  // For both kinds, the item source combo offers three choices for a placed or stage entry, and
  // two while a common entry is edited.
  for (int mode : {kEditPlaced, kEditStageEntry, kEditCommonEntry}) {
    StageEditState.m_nEditMode = mode;
    for (int kind : {kCmdShot, kCmdSword}) {
      int sources = 0;
      cEdCommand cmd;
      cmd.m_Kind = static_cast<uint8_t>(kind);
      Then([&](HWND h) {
        sources = Count(h, kIdItemSource);
        Post(h, 1001);
      });
      Edit(cmd, 1);
      EXPECT_EQ(sources, mode == kEditCommonEntry ? 2 : 3) << mode << " " << kind;
    }
  }
}

// A changed formation or move type loads its labels, ranges and defaults;
// opening keeps (and only clamps) what is stored.
TEST_F(ShotDlgTest, FormationAndMoveTypeSetUp) {
  struct Param {
    std::string label;
    std::string value;
    bool on;
  };
  // label0 is the id of the first of three consecutive labels, and edits is the matching table of
  // three edit ids. Each want row gives the label text, the edit's value and whether it is
  // enabled.
  struct Case {
    const char* what;
    int formation, move_type;     // stored
    int16_t stored_params[3];     // formation parameters stored
    std::function<void(HWND)> act;
    const int* edits;
    int label0;
    Param want[3];
    int aim;                      // 1063 checked (-1 not looked at)
    bool aim_on, by_angle_on;
  } cases[] = {
      {"直進A to 落雷", 0, 0, {0, 0, 0}, [](HWND h) { Select(h, kIdShotFormation, 3); }, kShotFormEditIds, 1151,
       {{"間隔(hbl)", "0", true}, {"列の数", "1", true}, {"列の間隔(hbl)", "0", true}}, 1, false, false},
      {"落雷 reopened", 3, 0, {7, 12, 3}, [](HWND) {}, kShotFormEditIds, 1151,
       {{"間隔(hbl)", "7", true}, {"列の数", "12", true}, {"列の間隔(hbl)", "3", true}}, 1, false, false},
      {"stored beyond the range is clamped", 3, 0, {70, 80, 3}, [](HWND) {}, kShotFormEditIds, 1151,
       {{"間隔(hbl)", "40", true}, {"列の数", "50", true}, {"列の間隔(hbl)", "3", true}}, 1, false, false},
      {"爆発", 2, 0, {30, 0, 0}, [](HWND h) { Select(h, kIdShotFormation, 4); }, kShotFormEditIds, 1151,
       {{"", "0", false}, {"", "0", false}, {"", "0", false}}, 0, false, false},
      {"拡散 keeps the aim box", 5, 0, {6, 0, 0},
       [](HWND h) {
         Select(h, kIdShotFormation, 2);
       },
       kShotFormEditIds, 1151, {{"角度", "30", true}, {"", "0", false}, {"", "0", false}}, 1, true, true},
      {"move type to ウェーブ", 0, 0, {0, 0, 0}, [](HWND h) { Select(h, kIdShotMoveType, 8); }, kShotMoveEditIds, 1154,
       {{"波の最大(hbl)", "4", true}, {"波の速度", "4", true}, {"開始角度", "0", true}}, -1, true, true},
      {"move type back and forth", 0, 5, {0, 0, 0},
       [](HWND h) {
         // 500 is typed into a move parameter, then the move type goes away and back to 5. The
         // edits show the defaults 0, 999 and 0 again, so the typed value is not kept across the
         // switch.
         Type(h, 1058, "500");
         Select(h, kIdShotMoveType, 1);
         Select(h, kIdShotMoveType, 5);
       },
       kShotMoveEditIds, 1154, {{"誘導開始(hbl)", "0", true}, {"誘導終了(hbl)", "999", true}, {"対象勢力", "0", true}}, -1,
       true, true},
  };
  // In the clamped case, stored 70 and 80 show as 40 and 50, the tops of the 0..40 and 1..50
  // ranges checked below; 3 is within range and stays.
  for (const Case& c : cases) {
    cEdCommand cmd = NewCommand(0, kCmdShot);
    cmd.m_Shot->m_Formation = static_cast<int8_t>(c.formation);
    cmd.m_Shot->m_MoveType = static_cast<int8_t>(c.move_type);
    for (int i = 0; i < 3; ++i) cmd.m_Shot->m_FormParams[i] = c.stored_params[i];
    cEdCommand shown_cmd;
    Then([&](HWND h) {
      c.act(h);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(h, c.label0 + i), c.want[i].label) << c.what << " " << i;
        EXPECT_EQ(Text(h, c.edits[i]), c.want[i].value) << c.what << " " << i;
        EXPECT_EQ(On(h, c.edits[i]), c.want[i].on) << c.what << " " << i;
      }
      if (c.aim >= 0) {
        EXPECT_EQ(Checked(h, kIdShotAimTarget), c.aim == 1) << c.what;
      }
      EXPECT_EQ(On(h, kIdShotAimTarget), c.aim_on) << c.what;
      EXPECT_EQ(On(h, kIdShotPosByAngle), c.by_angle_on) << c.what;
      Post(h, 1000);
    });
    ASSERT_EQ(Edit(cmd, 0), 1) << c.what;
    // OK stores what the edits show.
    const int16_t* stored = c.edits == kShotFormEditIds ? cmd.m_Shot->m_FormParams : cmd.m_Shot->m_MoveParams;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::to_string(stored[i]), c.want[i].value) << c.what << " " << i;
  }
  // The limits of a parameter edit follow the type.
  cEdCommand cmd = NewCommand(0, kCmdShot);
  // Spin limits change with the selection: 1051 is 0..40 under formation 0, 1052 becomes 1..50
  // after formation 3, and 1061 becomes 0..359 after move type 8.
  Then([](HWND h) {
    EXPECT_EQ(SpinRange(h, 1051), std::make_pair(0, 40));
    Select(h, kIdShotFormation, 3);
    EXPECT_EQ(SpinRange(h, 1052), std::make_pair(1, 50));
    Select(h, kIdShotMoveType, 8);
    EXPECT_EQ(SpinRange(h, 1061), std::make_pair(0, 359));
    Post(h, 1001);
  });
  Edit(cmd, 0);
}

TEST_F(ShotDlgTest, GraphicTakesTheSheetsCellsOnly) {
  struct Case {
    const char* typed;
    int stored;
  } cases[] = {{"0", 0}, {"119", 119}, {"120", 119}, {"-4", 0}};
  for (const Case& c : cases) {
    cEdCommand cmd = NewCommand(0, kCmdShot);
    Then([&](HWND h) {
      EXPECT_EQ(SpinRange(h, 1037), std::make_pair(0, static_cast<int>(kShotGraphicMax)));
      Type(h, kIdShotGraphic, c.typed);
      Post(h, 1000);
    });
    ASSERT_EQ(Edit(cmd, 0), 1);
    EXPECT_EQ(cmd.m_Shot->m_GraphicNo, c.stored) << c.typed;
  }
}

// "一覧" runs the picker; a click on its sheet puts the cell under the
// mouse (32 x 32 cells down columns of 15) into the graphic edit.
HWND g_ShotDlg = nullptr;
// g_PickTicks counts timer ticks; g_PickerSeen records that the picker window was found at least
// once.
int g_PickTicks = 0;
bool g_PickerSeen = false;
// A thread timer fires every 60 ms while the modal dialogs pump messages. While the titled picker
// exists, each tick posts a left click to it. Once it has gone, or after 40 ticks (about 2.4 s)
// without it, the timer stops and OK is pressed on the shot dialog.
void CALLBACK PickerTick(HWND, UINT, UINT_PTR id, DWORD) {
  ++g_PickTicks;
  if (HWND picker = FindWindowA(nullptr, "グラフィック")) {
    g_PickerSeen = true;
    // With 32-pixel cells, x 40 is column 40 / 32 = 1 and y 70 is row 70 / 32 = 2, so with columns
    // of 15 the cell is 1 × 15 + 2 = 17.
    PostMessageA(picker, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 70));  // column 1, row 2: cell 17
    return;
  }
  if (g_PickerSeen || g_PickTicks > 40) {  // the picker came and went, or never came
    KillTimer(nullptr, id);
    Post(g_ShotDlg, 1000);
  }
}

TEST_F(ShotDlgTest, PickerCellGoesIntoTheGraphic) {
  // The graphic starts at 5. OK comes only from PickerTick, so a stored 17 can only have come from
  // the picker click.
  cEdCommand cmd = NewCommand(0, kCmdShot);
  cmd.m_Shot->m_GraphicNo = 5;
  g_PickTicks = 0;
  g_PickerSeen = false;
  Then([](HWND h) {
    g_ShotDlg = h;
    Post(h, kIdShotPick);
    SetTimer(nullptr, 0, 60, PickerTick);
  });
  ASSERT_EQ(Edit(cmd, 0), 1);
  EXPECT_EQ(cmd.m_Shot->m_GraphicNo, 17);
}

// The preview shows the cell of the number the graphic edit holds, on
// opening and after each typed number:
// cell 31 of the sheet (column 1, row 1) is painted red, cell 119 (the
// last) blue, the rest white; 120 is held to 119.
std::vector<COLORREF> g_PreviewSeen;
const char* const kPreviewTyped[] = {"31", "30", "120"};
// The timer is killed on its first tick so this runs once. It reads the pixel at (8, 8) of the
// preview control before typing and after each typed number, then cancels the dialog.
void CALLBACK PreviewTick(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  HWND picture = GetDlgItem(g_ShotDlg, kIdShotPreview);
  // As opened, before any typing: the stored cell 119.
  HDC first = GetDC(picture);
  g_PreviewSeen.push_back(GetPixel(first, 8, 8));
  ReleaseDC(picture, first);
  for (const char* typed : kPreviewTyped) {
    Type(g_ShotDlg, kIdShotGraphic, typed);
    HDC dc = GetDC(picture);
    g_PreviewSeen.push_back(GetPixel(dc, 8, 8));
    ReleaseDC(picture, dc);
  }
  Post(g_ShotDlg, 1001);
}

TEST_F(ShotDlgTest, PreviewFollowsTheTypedNumber) {
  // Slot 20 gets a fresh 128 × 480 sheet with only two rectangles painted, so only the stored and
  // typed cells 31 and 119 appear as red or blue; the slot is released after Edit.
  cDib& sheet = PictureSlots[20];
  sheet.Release();
  ASSERT_TRUE(sheet.Create(128, 480, 32, 0));
  const struct {
    RECT cell;
    COLORREF colour;
  } painted[] = {{{32, 16, 48, 32}, RGB(255, 0, 0)}, {{96, 464, 112, 480}, RGB(0, 0, 255)}};
  for (const auto& p : painted) {
    HBRUSH brush = CreateSolidBrush(p.colour);
    FillRect(sheet.GetDC(), &p.cell, brush);
    DeleteObject(brush);
  }
  g_PreviewSeen.clear();
  cEdCommand cmd = NewCommand(0, kCmdShot);
  cmd.m_Shot->m_GraphicNo = 119;
  Then([](HWND h) {
    g_ShotDlg = h;
    SetTimer(nullptr, 0, 100, PreviewTick);
  });
  Edit(cmd, 0);
  sheet.Release();
  EXPECT_EQ(g_PreviewSeen, (std::vector<COLORREF>{RGB(0, 0, 255), RGB(255, 0, 0), RGB(255, 255, 255),
                                                   RGB(0, 0, 255)}));
}

TEST_F(ShotDlgTest, SwordTimeFollowsTheType) {
  // Each case picks a sword type in the dialog. The disabled time edit shows that type's total. OK
  // stores the total in m_Time and the type in m_MoveType, with type 2's 10990 held to 9999.
  struct Case {
    int type;
    const char* shown;
    int stored;
  } cases[] = {{1, "12", 12}, {2, "9999", 9999}, {0, "5", 5}};
  for (const Case& c : cases) {
    cEdCommand cmd = NewCommand(0, kCmdSword);
    // The stored type differs from the case's, 1 for type 0 and 0 otherwise, so Select always
    // changes it and the time shown must come from that change.
    cmd.m_Shot->m_MoveType = static_cast<int8_t>(c.type == 0 ? 1 : 0);
    Then([&](HWND h) {
      Select(h, kIdSwordType, c.type);
      EXPECT_EQ(Text(h, kIdCmdTime), c.shown);
      EXPECT_FALSE(On(h, kIdCmdTime));
      Post(h, 1000);
    });
    ASSERT_EQ(Edit(cmd, 0), 1);
    EXPECT_EQ(cmd.m_Time, c.stored);
    EXPECT_EQ(cmd.m_Shot->m_MoveType, c.type);
  }
}

}  // namespace
