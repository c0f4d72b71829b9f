// The item data sheet, the item command chooser (216) and the flow-change
// dialog (217) driven by messages on fixture palettes: new-item values,
// the graphic kind's enabling and ranges, page 2's boxes following page
// 1's source, the distance-paste refusal, OK and Cancel, the command list's
// insert and edit paths into the chooser, each kind's stored kind and
// dialog, 217's enabling and its flow page, and the command clipboard
// outliving the sheet. Each dialog, when it opens, runs the next step of a
// script.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/mci_winmm.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/editor_globals_win32.h"
#include "editor/sheets/chara_flow_page_win32.h"
#include "editor/sheets/condition_text.h"
#include "editor/sheets/data_sheets_resource.h"
#include "editor/sheets/data_sheets_win32.h"
#include "editor/sheets/item_command_win32.h"
#include "editor/shell/editor_shell_win32.h"
#include "tests/editor_sheets/data_sheet_fixture_win32.h"
#include "tests/editor_shell/shell_test_support.h"
#include "tests/support/driven_requests_win32.h"

namespace {

using tStep = std::function<void(cDlg*)>;
std::deque<tStep> g_Steps;
std::vector<int> g_Shown;  // templates that opened, in order
std::function<void(cCharaFlowPage*)> g_FlowStep;

void NextStep(cDlg* dlg) {
  g_Shown.push_back(dlg->m_ResId);
  if (g_Steps.empty()) {
    PostMessageA(dlg->m_hWnd, WM_CLOSE, 0, 0);
    return;
  }
  tStep step = g_Steps.front();
  g_Steps.pop_front();
  step(dlg);
}
void FlowStep(cCharaFlowPage* page) {
  g_Shown.push_back(IDD_CHARA_FLOW);
  if (g_FlowStep) g_FlowStep(page);
}

void Command(HWND h, int id, int code = BN_CLICKED) {
  SendMessageA(h, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(h, id)));
}
void Post(HWND h, int id) { PostMessageA(h, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
void Choose(HWND h, int id, int row) {
  SendDlgItemMessageA(h, id, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
  Command(h, id, CBN_SELCHANGE);
}
int Sel(HWND h, int id) { return static_cast<int>(SendDlgItemMessageA(h, id, CB_GETCURSEL, 0, 0)); }
int Rows(HWND h, int id) { return static_cast<int>(SendDlgItemMessageA(h, id, LB_GETCOUNT, 0, 0)); }
void Pick(HWND h, int id, int row) {
  SendDlgItemMessageA(h, id, LB_SETSEL, FALSE, -1);
  SendDlgItemMessageA(h, id, LB_SETSEL, TRUE, row);
  SendDlgItemMessageA(h, id, LB_SETCARETINDEX, row, 0);
  Command(h, id, LBN_SELCHANGE);
}
std::string Text(HWND h, int id) {
  char buf[256] = {};
  GetDlgItemTextA(h, id, buf, sizeof buf);
  return buf;
}
int On(HWND h, int id) { return IsWindowEnabled(GetDlgItem(h, id)) ? 1 : 0; }
// The control's own visibility (its dialog may not show yet).
int Shown(HWND h, int id) { return (GetWindowLongA(GetDlgItem(h, id), GWL_STYLE) & WS_VISIBLE) ? 1 : 0; }
int Checked(HWND h, int id) { return SendDlgItemMessageA(h, id, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0; }
std::pair<int, int> SpinRange(HWND h, int id) {
  int lo = 0, hi = 0;
  SendDlgItemMessageA(h, id, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
  return {lo, hi};
}

cEdCommand ItemCommand(int kind) {
  cEdCommand c;
  c.m_IsItemCommand = 1;
  c.m_Kind = static_cast<uint8_t>(kind);
  c.m_Params.assign(ItemCommandCatalog[kind].m_ParamCount, 0);
  return c;
}

class ItemSheetTest : public cDataSheetTest {
 protected:
  void SetUp() override {
    cDataSheetTest::SetUp();
    InitCommonControls();
    SysRecordedMessages().clear();
    g_Steps.clear();
    g_Shown.clear();
    g_FlowStep = nullptr;
    CommandDialogOpened = NextStep;
    FlowPageOpened = FlowStep;
    EditStage.SetSize(8, 8, 0, 0);
    StageEditState.AllocHistory(EditStage);
    for (auto* list : {&EditStage.m_vItemPal, &CommonPalette.m_vItemPal}) {
      list->assign(4, cEdItem());
      for (int i = 0; i < 4; ++i) (*list)[i].m_Name = (list == &CommonPalette.m_vItemPal ? "c" : "s") + std::to_string(i);
    }
    // Entry 2 of the stage palette holds a flow change and a message.
    EditStage.m_vItemPal[2].m_Commands = {ItemCommand(1), ItemCommand(4)};
    Database.m_vBmpCharaExc.resize(4);
    ConnectEditorGlobals();
  }
  void TearDown() override {
    CommandDialogOpened = nullptr;
    FlowPageOpened = nullptr;
    g_FlowStep = nullptr;
    for (auto& s : DataSheetSlots.m_lpItem) SafeDelete(s);
    PumpDriven(&WndList);
    WndList.EnableAll(1);
    cDataSheetTest::TearDown();
  }

  cItemDataSheet* Sheet() override { return DataSheetSlots.m_lpItem[DataSheetSlotOfMode(m_nMode)]; }
  void Open(int mode, int index) {
    m_nMode = mode;
    ASSERT_EQ(OpenPaletteEntrySheet(kEntryItem, mode, index, nullptr), 1);
    PumpDriven(&WndList);
    ASSERT_NE(Sheet(), nullptr);
  }
  // Runs the chooser on a command of its own, as the effect page's list does.
  int RunChooser(cEdCommand& cmd, int is_new) {
    cEditRequest r;
    r.m_pData = &cmd;
    r.m_bNew = is_new;
    return MakeItemCommandChooser(nullptr, nullptr)->Run(r, cItemAnchor());
  }

  int m_nMode = kEditStageEntry;
};

TEST_F(ItemSheetTest, NewItemValuesAndGraphicKindRules) {
  Open(kEditStageEntry, 1);
  HWND basic = Page(0);
  EXPECT_EQ(Sel(basic, 1254), kSheetItem);
  EXPECT_EQ(Text(basic, 1256), "6");
  EXPECT_EQ(Text(basic, 1023), "No.1");
  EXPECT_EQ(Shown(basic, 1032), 0);
  struct Case {
    int kind;
    int frame_on, picker_on;
    std::pair<int, int> cell, frame;
  } cases[] = {
      {kSheetOwnBmp, 1, 0, {1, 3}, {0, 239}},
      {kSheetChara, 1, 1, {1, 119}, {0, 39}},
      {kSheetBlock, 0, 1, {1, 119}, {0, 999}},
  };
  for (const Case& c : cases) {
    Choose(basic, 1254, c.kind);
    EXPECT_EQ(On(basic, 1038), c.frame_on) << c.kind;
    EXPECT_EQ(On(basic, 1446), c.picker_on) << c.kind;
    EXPECT_EQ(SpinRange(basic, 1037), c.cell) << c.kind;
    if (c.frame_on) {
      EXPECT_EQ(SpinRange(basic, 1039), c.frame) << c.kind;
    }
  }
  // The mark mode enables the mark number and its picker.
  EXPECT_EQ(On(basic, 11040), 0);
  Choose(basic, 1260, 2);
  EXPECT_EQ(On(basic, 11040), 1);
  EXPECT_EQ(On(basic, 1445), 1);
  HWND effect = Page(1);
  EXPECT_EQ(Sel(effect, 1266), 0);  // しない
  EXPECT_EQ(Checked(effect, 1177), 1);
  EXPECT_EQ(Sel(effect, 1131), 0);  // なし
  EXPECT_EQ(Rows(effect, 1095), 1);  // the trailing row only
}

TEST_F(ItemSheetTest, EffectPageBoxesFollowTheSourceChosenOnPageOne) {
  EditStage.m_vItemPal[1].m_Giant = 3;
  CommonPalette.m_vItemPal[2].m_Giant = 5;
  Open(kEditStageEntry, 1);
  HWND effect = Page(1);
  for (int box = 1024; box <= 1028; ++box) EXPECT_EQ(On(effect, box), 0) << box;
  HWND basic = Page(0);
  Choose(basic, 1268, kPaletteCommon);
  Choose(basic, 1269, 1);  // common entry 2
  effect = Page(1);
  for (int box = 1024; box <= 1028; ++box) EXPECT_EQ(On(effect, box), 1) << box;
  // Checking 巨大化's box takes the parent's value at once and locks it.
  SendDlgItemMessageA(effect, 1024, BM_SETCHECK, BST_CHECKED, 0);
  Command(effect, 1024);
  EXPECT_EQ(Sel(effect, 1266), 4);
  EXPECT_EQ(On(effect, 1266), 0);
  Press(PSBTN_OK);
  EXPECT_EQ(EditStage.m_vItemPal[1].m_Giant, 5);
  EXPECT_EQ(EditStage.m_vItemPal[1].m_bbInherit[8], 1);
}

// "→" on page 2 loads the next entry's commands with row 0 current;
// "継承↓" takes the parent's commands and locks the list.
TEST_F(ItemSheetTest, SteppingAndInheritingTheCommandList) {
  CommonPalette.m_vItemPal[1].m_Commands = {ItemCommand(3), ItemCommand(19), ItemCommand(21)};
  Open(kEditStageEntry, 1);
  HWND effect = Page(1);
  EXPECT_EQ(Rows(effect, 1095), 1);
  Command(effect, 1022);
  EXPECT_EQ(Text(effect, 1023), "No.2");
  EXPECT_EQ(Rows(effect, 1095), 3);
  EXPECT_EQ(SendDlgItemMessageA(effect, 1095, LB_GETSEL, 0, 0), 1);
  HWND basic = Page(0);
  Choose(basic, 1268, kPaletteCommon);
  Choose(basic, 1269, 0);  // common entry 1
  effect = Page(1);
  SendDlgItemMessageA(effect, 1028, BM_SETCHECK, BST_CHECKED, 0);
  Command(effect, 1028);
  EXPECT_EQ(Rows(effect, 1095), 4);
  for (int id : {1095, 1068, 1070, 1069}) EXPECT_EQ(On(effect, id), 0) << id;
  Press(PSBTN_OK);
  EXPECT_EQ(EditStage.m_vItemPal[1].m_Commands.Size(), 0);  // entry 1 was only stepped from
  ASSERT_EQ(EditStage.m_vItemPal[2].m_Commands.Size(), 3);
  EXPECT_EQ(EditStage.m_vItemPal[2].m_Commands[2].m_Kind, 21);
}

TEST_F(ItemSheetTest, DistancePasteIsRefusedOthersArePasted) {
  cEdCondition distance, var;
  distance.m_Kind = kCondDistance;
  var.m_Kind = kCondCommonVar;
  StageEditState.m_vCondClip = {var, distance};
  Open(kEditStageEntry, 1);
  HWND basic = Page(0);
  SetFocus(GetDlgItem(basic, 1044));
  SendMessageA(basic, WM_COMMAND, 40007, 0);
  PumpDriven(&WndList);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(SysRecordedMessages()[0].text, "「距離条件」の貼り付けはできません！");
  EXPECT_EQ(Rows(basic, 1044), 1);
  StageEditState.m_vCondClip.clear();
  Press(PSBTN_CANCEL);
  StageEditState.m_vCondClip = {var};
  Open(kEditStageEntry, 1);
  basic = Page(0);
  SetFocus(GetDlgItem(basic, 1044));
  SendMessageA(basic, WM_COMMAND, 40007, 0);
  PumpDriven(&WndList);
  EXPECT_EQ(Rows(basic, 1044), 2);
  Press(PSBTN_OK);
  EXPECT_EQ(EditStage.m_vItemPal[1].m_Conditions.Size(), 1);
}

TEST_F(ItemSheetTest, OkCommitsBothPagesCancelNothing) {
  struct Case {
    int button;
    const char* name;
    int sound;
  } cases[] = {{PSBTN_CANCEL, "s1", 0}, {PSBTN_OK, "薬", 1}};
  Database.m_vSound.resize(3);
  for (const Case& c : cases) {
    Open(kEditStageEntry, 1);
    HWND basic = Page(0);
    SetDlgItemTextA(basic, 1002, "薬");
    HWND effect = Page(1);
    Choose(effect, 1131, 1);
    Choose(effect, 1265, 2);
    Press(c.button);
    EXPECT_EQ(EditStage.m_vItemPal[1].m_Name, c.name);
    EXPECT_EQ(EditStage.m_vItemPal[1].m_Sound, c.sound);
    EXPECT_EQ(EditStage.m_vItemPal[1].m_PickupType, c.sound ? 2 : 0);
  }
}

// Choosing a 効果音 row plays it: なし plays nothing, a sound whose file
// cannot be opened says so.
TEST_F(ItemSheetTest, ChoosingASoundPlaysIt) {
  Database.m_vSound.resize(3);
  Database.m_vSound[1].m_strFile = "wave\\missing.wav";
  MciInit(&EditorMci);
  Open(kEditStageEntry, 1);
  HWND effect = Page(1);
  struct Case {
    int row;
    size_t messages;
  } cases[] = {{0, 0}, {1, 1}};
  for (const Case& c : cases) {
    SysRecordedMessages().clear();
    Choose(effect, 1131, c.row);
    ASSERT_EQ(SysRecordedMessages().size(), c.messages) << c.row;
    if (c.messages) {
      EXPECT_EQ(SysRecordedMessages()[0].text, "読み込み失敗！");
    }
  }
  MciRelease(&EditorMci);
}

// Each kind's button: the kind is stored as an item command before its
// dialog opens (217 for kind 1, the flow kind k + 15's for the others, or
// the bare stand-in where that dialog is not built).
TEST_F(ItemSheetTest, ChooserButtonsStoreTheirKindsAndOpenTheirDialogs) {
  Open(kEditStageEntry, 1);
  for (int kind = 1; kind < kItemCmdChooserUsed; ++kind) {
    g_Shown.clear();
    cEdCommand cmd;
    g_Steps.push_back([&](cDlg* d) {
      HWND h = d->m_hWnd;
      int visible = 0;
      for (int row = 1; row < kCmdChooserRows; ++row) visible += Shown(h, ItemCommandChooserRow(row).m_nCtrlId);
      EXPECT_EQ(visible, 21);
      EXPECT_EQ(Text(h, 1267), "フローの変更");
      EXPECT_EQ(Text(h, 1287), "コードの実行");
      EXPECT_EQ(Shown(h, 1288), 0);
      EXPECT_EQ(OpenDataSheet, kOpenSheetItemCommand);
      Post(h, ItemCommandChooserRow(kind).m_nCtrlId);
    });
    g_Steps.push_back([](cDlg* d) { Post(d->m_hWnd, 1001); });
    EXPECT_EQ(RunChooser(cmd, 1), 0) << kind;
    EXPECT_EQ(cmd.m_IsItemCommand, 1);
    EXPECT_EQ(cmd.m_Kind, kind);
    EXPECT_EQ(cmd.m_Params.Size(), ItemCommandCatalog[kind].m_ParamCount) << kind;
    ASSERT_EQ(g_Shown.size(), 2u) << kind;
    EXPECT_EQ(g_Shown[0], IDD_ITEM_CMD_CHOOSER);
    const int own = ItemCommandChooserRow(kind).m_nDlgId;
    EXPECT_TRUE(g_Shown[1] == own || g_Shown[1] == IDD_COMMAND_BARE) << kind << " opened " << g_Shown[1];
    if (kind == 1) {
      EXPECT_EQ(g_Shown[1], IDD_ITEM_CMD_FLOW);
    }
  }
  EXPECT_EQ(OpenDataSheet, kOpenSheetItem);
  // An existing command goes straight to its dialog; kind 0 shows the chooser.
  g_Shown.clear();
  cEdCommand status = ItemCommand(7);
  EXPECT_EQ(RunChooser(status, 0), 0);
  ASSERT_EQ(g_Shown.size(), 1u);
  EXPECT_NE(g_Shown[0], IDD_ITEM_CMD_CHOOSER);
  g_Shown.clear();
  cEdCommand none;
  EXPECT_EQ(RunChooser(none, 0), 0);
  EXPECT_EQ(g_Shown, std::vector<int>{IDD_ITEM_CMD_CHOOSER});
  // Without an item sheet the kind is stored and no dialog opens.
  Press(PSBTN_CANCEL);
  g_Shown.clear();
  cEdCommand bare;
  g_Steps.push_back([](cDlg* d) { Post(d->m_hWnd, ItemCommandChooserRow(9).m_nCtrlId); });
  EXPECT_EQ(RunChooser(bare, 1), 1);
  EXPECT_EQ(bare.m_Kind, 9);
  EXPECT_EQ(g_Shown, std::vector<int>{IDD_ITEM_CMD_CHOOSER});
}

// The list's insert and edit: by button, Ctrl+I, the popup's 新規挿入 and
// a double click; Cancel of a new command takes its row out again and
// leaves Apply as it was (a row selected changes nothing either).
TEST_F(ItemSheetTest, CommandListInsertAndEditReachTheChooser) {
  Open(kEditStageEntry, 2);
  HWND effect = Page(1);
  ASSERT_EQ(Rows(effect, 1095), 3);
  struct Case {
    const char* what;
    int id, code, focus;
    int ok;
    int rows_after;
    std::vector<int> shown;
    int apply_lit;
  } cases[] = {
      {"挿入, cancel", 1068, BN_CLICKED, 0, 0, 3, {IDD_ITEM_CMD_CHOOSER, IDD_ITEM_CMD_FLOW}, 0},
      {"Ctrl+I, OK", 40033, 1, 1, 1, 4, {IDD_ITEM_CMD_CHOOSER, IDD_ITEM_CMD_FLOW}, 1},
      {"新規挿入, OK", 40042, 0, 1, 1, 5, {IDD_ITEM_CMD_CHOOSER, IDD_ITEM_CMD_FLOW}, 1},
      {"編集 of the flow change", 1070, BN_CLICKED, 0, 0, 5, {IDD_ITEM_CMD_FLOW}, 1},
      {"double click", 1095, LBN_DBLCLK, 0, 0, 5, {IDD_ITEM_CMD_FLOW}, 1},
  };
  const HWND apply = GetDlgItem(Sheet()->m_hSheet, 0x3021);  // the sheet's 適用
  for (const Case& c : cases) {
    g_Shown.clear();
    Pick(effect, 1095, 0);
    if (c.focus) SetFocus(GetDlgItem(effect, 1095));
    if (c.shown.size() == 2) g_Steps.push_back([](cDlg* d) { Post(d->m_hWnd, 1267); });
    g_Steps.push_back([&](cDlg* d) { Post(d->m_hWnd, c.ok ? 1000 : 1001); });
    Command(effect, c.id, c.code);
    PumpDriven(&WndList);
    EXPECT_EQ(g_Shown, c.shown) << c.what;
    EXPECT_EQ(Rows(effect, 1095), c.rows_after) << c.what;
    EXPECT_EQ(IsWindowEnabled(apply) ? 1 : 0, c.apply_lit) << c.what;
  }
  Press(PSBTN_OK);
  const cVector<cEdCommand>& cmds = EditStage.m_vItemPal[2].m_Commands;
  ASSERT_EQ(cmds.Size(), 4);
  EXPECT_EQ(cmds[0].m_Kind, 1);
  EXPECT_EQ(cmds[0].m_IsItemCommand, 1);
  EXPECT_EQ(cmds[3].m_Kind, 4);
}

// 217: 操作 decides the enabling; "フローの設定" gives a command without
// flows one default flow before the flow page opens, and the flows the page
// keeps stay with the command even when 217 is cancelled.
TEST_F(ItemSheetTest, FlowChangeDialogEnablingAndItsFlowPage) {
  Open(kEditStageEntry, 1);
  cEdCommand cmd = ItemCommand(1);
  struct Case {
    int op;
    int del_on, setup_on;
  } cases[] = {{0, 0, 1}, {1, 1, 1}, {2, 1, 0}};
  g_Steps.push_back([&](cDlg* d) {
    HWND h = d->m_hWnd;
    char title[64] = {};
    GetWindowTextA(h, title, sizeof title);
    EXPECT_STREQ(title, "フローの変更");
    for (const Case& c : cases) {
      Choose(h, 1178, c.op);
      EXPECT_EQ(On(h, 1096), c.del_on) << c.op;
      EXPECT_EQ(On(h, 1179), c.setup_on) << c.op;
    }
    // 変更 with ID C: the flow page opens on one default flow whose ID it fixes.
    Choose(h, 1178, 1);
    Choose(h, 1096, 3);
    g_FlowStep = [&](cCharaFlowPage* p) {
      EXPECT_EQ(cmd.m_SubFlows.Size(), 1);
      EXPECT_EQ(StageEditState.m_lpItemFlowEdit, &cmd);
      EXPECT_EQ(Text(p->m_hWnd, 1096), "C");
      EXPECT_EQ(On(p->m_hWnd, 1096), 0);
      Post(p->m_hWnd, 1000);
    };
    Command(h, 1179);
    EXPECT_EQ(StageEditState.m_lpItemFlowEdit, nullptr);
    EXPECT_EQ(On(h, 1000), 1);
    Post(h, 1001);
  });
  EXPECT_EQ(RunChooser(cmd, 0), 0);
  EXPECT_EQ(g_Shown, (std::vector<int>{IDD_ITEM_CMD_FLOW, IDD_CHARA_FLOW}));
  ASSERT_EQ(cmd.m_SubFlows.Size(), 1);
  EXPECT_EQ(cmd.m_SubFlows[0].m_FlowId, 3);
  EXPECT_EQ(cmd.m_Params[0], 0);  // Cancel keeps 操作
  // OK takes 操作 and 削除ID, and keeps the flows.
  g_Steps.push_back([](cDlg* d) {
    Choose(d->m_hWnd, 1178, 2);
    Choose(d->m_hWnd, 1096, 26);
    Post(d->m_hWnd, 1000);
  });
  EXPECT_EQ(RunChooser(cmd, 0), 1);
  EXPECT_EQ(cmd.m_Params[0], 2);
  EXPECT_EQ(cmd.m_Params[1], 26);
  EXPECT_EQ(cmd.m_SubFlows.Size(), 1);
}

TEST_F(ItemSheetTest, CommandClipboardOutlivesTheSheet) {
  StageEditState.m_vItemCmdClip.clear();
  Open(kEditStageEntry, 2);
  HWND effect = Page(1);
  Pick(effect, 1095, 1);
  SetFocus(GetDlgItem(effect, 1095));
  SendMessageA(effect, WM_COMMAND, 40001, 0);
  PumpDriven(&WndList);
  Press(PSBTN_CANCEL);
  ASSERT_EQ(StageEditState.m_vItemCmdClip.Size(), 1);
  EXPECT_EQ(StageEditState.m_vItemCmdClip[0].m_Kind, 4);
  Open(kEditCommonEntry, 3);
  effect = Page(1);
  Pick(effect, 1095, 0);
  SetFocus(GetDlgItem(effect, 1095));
  SendMessageA(effect, WM_COMMAND, 40007, 0);
  PumpDriven(&WndList);
  EXPECT_EQ(Rows(effect, 1095), 2);
  Press(PSBTN_OK);
  ASSERT_EQ(CommonPalette.m_vItemPal[3].m_Commands.Size(), 1);
  EXPECT_EQ(CommonPalette.m_vItemPal[3].m_Commands[0].m_Kind, 4);
}

}  // namespace
