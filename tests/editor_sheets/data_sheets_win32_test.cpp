// The block and chara data sheets driven by messages on fixture palettes:
// stepping, editing, OK, Apply and Cancel in the four edit modes, inherit
// boxes, the computer/player, sight, area and group rules, the action
// table, graphic kinds, the distance-paste refusal, the condition
// clipboard outliving a sheet; the graphic picker and the group window.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform.h"
#include "editor/data/editor_globals_win32.h"
#include "editor/sheets/chara_group_wnd_win32.h"
#include "editor/sheets/data_sheets_win32.h"
#include "editor/sheets/flow_page_rules.h"
#include "editor/sheets/graphic_picker_win32.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/palette_image.h"
#include "tests/editor_sheets/data_sheet_fixture_win32.h"
#include "tests/editor_shell/shell_test_support.h"
#include "tests/support/dialog_messages_win32.h"
#include "tests/support/driven_requests_win32.h"

namespace {

class DataSheetsTest : public cDataSheetTest {
 protected:
  void SetUp() override {
    cDataSheetTest::SetUp();
    SysRecordedMessages().clear();
    EditStage.SetSize(8, 8, 0, 0);
    StageEditState.AllocHistory(EditStage);
    // Five entries in each palette: entry 0 and entries 1-4 named by number.
    for (auto* list : {&EditStage.m_vBlockPal, &CommonPalette.m_vBlockPal}) {
      list->assign(5, Block());
      for (int i = 0; i < 5; ++i)
        (*list)[i].m_Name = (list == &CommonPalette.m_vBlockPal ? "c" : "s") + std::to_string(i);
    }
    for (auto* list : {&EditStage.m_vCharaPal, &CommonPalette.m_vCharaPal}) {
      list->assign(5, Chara());
      for (int i = 0; i < 5; ++i)
        (*list)[i].m_Name = (list == &CommonPalette.m_vCharaPal ? "c" : "s") + std::to_string(i);
    }
    ConnectEditorGlobals();
  }
  void TearDown() override {
    Close();
    for (auto& s : DataSheetSlots.m_lpBlock) SafeDelete(s);
    for (auto& s : DataSheetSlots.m_lpChara) SafeDelete(s);
    PumpDriven(&WndList);
    WndList.EnableAll(1);
    cDataSheetTest::TearDown();
  }

  cBlockDataSheet* BlockSheet(int mode) { return DataSheetSlots.m_lpBlock[DataSheetSlotOfMode(mode)]; }
  cCharaDataSheet* CharaSheet(int mode) { return DataSheetSlots.m_lpChara[DataSheetSlotOfMode(mode)]; }
  cPropSheet* Open(int kind, int mode, int index) {
    m_nKind = kind, m_nMode = mode;
    EXPECT_EQ(OpenPaletteEntrySheet(kind, mode, index, nullptr), 1);
    PumpDriven(&WndList);
    return Sheet();
  }
  cPropSheet* Sheet() override {
    return m_nKind == kEntryBlock ? static_cast<cPropSheet*>(BlockSheet(m_nMode)) : CharaSheet(m_nMode);
  }
  void Click(HWND page, int id) {
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
    PumpDriven(&WndList);
  }
  void Check(HWND page, int id, int on) {
    SendDlgItemMessageA(page, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    Click(page, id);
  }
  void Choose(HWND page, int id, int row) {
    SendDlgItemMessageA(page, id, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
    PumpDriven(&WndList);
  }
  void Type(HWND page, int id, const char* text) {
    SetDlgItemTextA(page, id, text);
    PumpDriven(&WndList);
  }
  static std::string Text(HWND page, int id) {
    char buffer[256] = {};
    GetDlgItemTextA(page, id, buffer, sizeof buffer);
    return buffer;
  }
  static int Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) ? 1 : 0; }
  static int Visible(HWND page, int id) { return IsWindowVisible(GetDlgItem(page, id)) ? 1 : 0; }
  static int Checked(HWND page, int id) {
    return SendDlgItemMessageA(page, id, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
  }
  void Close() {
    if (Sheet()) Press(PSBTN_CANCEL);
  }

  int m_nKind = kEntryBlock, m_nMode = kEditStageEntry;
};

// Mode x action: where the edits go and which flags and history change;
// what each mode shows (arrows, entry number, the inherit source).
TEST_F(DataSheetsTest, ModesAndActionsReachTheRightRecords) {
  struct Case {
    int mode, button;
    bool palette_changed, stage_flag, common_flag, undo;
    int arrows, source, sources;
  } cases[] = {
      {kEditStageEntry, PSBTN_OK, true, true, false, false, 1, 1, 2},
      {kEditStageEntry, PSBTN_CANCEL, false, false, false, false, 1, 1, 2},
      {kEditCommonEntry, PSBTN_OK, true, false, true, false, 1, 0, 1},
      {kEditCommonEntry, PSBTN_APPLYNOW, true, false, true, false, 1, 0, 1},
      {kEditDefaultEntry, PSBTN_OK, true, false, false, false, 0, 0, 1},
      {kEditPlaced, PSBTN_OK, true, true, false, true, 0, 1, 3},
      {kEditPlaced, PSBTN_CANCEL, false, false, false, false, 0, 1, 3},
  };
  for (const Case& c : cases) {
    SetUp();
    cEdBlock& cell = BlockAt(EditStage, 2, 3);
    cell = Block(5);
    StageEditState.m_lpEditBlock = &cell;
    Open(kEntryBlock, c.mode, 2);
    HWND page = Page();
    ASSERT_TRUE(page) << c.mode;
    EXPECT_EQ(Visible(page, kIdStepNext), c.arrows) << c.mode;
    EXPECT_EQ(Visible(page, kIdEntryNo), c.arrows) << c.mode;
    EXPECT_EQ(Enabled(page, kIdInheritSource), c.source) << c.mode;
    EXPECT_EQ(SendDlgItemMessageA(page, kIdInheritSource, CB_GETCOUNT, 0, 0), c.sources) << c.mode;
    Type(page, 1002, "edited");
    Press(c.button);
    const cEdBlock& target = c.mode == kEditPlaced         ? BlockAt(EditStage, 2, 3)
                             : c.mode == kEditDefaultEntry ? PrjOptionData.m_DefBlock
                             : c.mode == kEditCommonEntry  ? CommonPalette.m_vBlockPal[2]
                                                           : EditStage.m_vBlockPal[2];
    EXPECT_EQ(target.m_Name == "edited", c.palette_changed) << c.mode << " " << c.button;
    EXPECT_EQ(StageEditState.m_bStageChanged != 0, c.stage_flag) << c.mode << " " << c.button;
    EXPECT_EQ(StageEditState.m_bCommonChanged != 0, c.common_flag) << c.mode << " " << c.button;
    EXPECT_EQ(StageEditState.CanUndo() != 0, c.undo) << c.mode << " " << c.button;
    TearDown();
  }
}

TEST_F(DataSheetsTest, StepsWrapPastEntryZeroAndCancelDropsEveryStep) {
  Open(kEntryBlock, kEditStageEntry, 4);
  HWND page = Page();
  EXPECT_EQ(Text(page, kIdEntryNo), "No.4");
  Type(page, 1002, "four");
  Click(page, kIdStepNext);
  EXPECT_EQ(Text(page, kIdEntryNo), "No.1");
  EXPECT_EQ(Text(page, 1002), "s1");
  Type(page, 1002, "one");
  Click(page, kIdStepPrev);
  EXPECT_EQ(Text(page, kIdEntryNo), "No.4");
  EXPECT_EQ(Text(page, 1002), "four");  // the step kept the edit in the sheet's copy
  Press(PSBTN_CANCEL);
  EXPECT_EQ(EditStage.m_vBlockPal[4].m_Name, "s4");
  EXPECT_EQ(EditStage.m_vBlockPal[1].m_Name, "s1");
  // The same with OK: both edits together.
  Open(kEntryBlock, kEditStageEntry, 4);
  page = Page();
  Type(page, 1002, "four");
  Click(page, kIdStepNext);
  Type(page, 1002, "one");
  Press(PSBTN_OK);
  EXPECT_EQ(EditStage.m_vBlockPal[4].m_Name, "four");
  EXPECT_EQ(EditStage.m_vBlockPal[1].m_Name, "one");
  EXPECT_EQ(EditStage.m_vBlockPal[0].m_Name, "s0");
}

TEST_F(DataSheetsTest, OpeningAgainReplacesTheSheetOfTheSlot) {
  cCharaGroupWnd other(nullptr, &WndList);  // another window of the list
  other.Create(0, 0);
  Open(kEntryBlock, kEditStageEntry, 1);
  Open(kEntryBlock, kEditStageEntry, 3);
  HWND page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Text(page, 1002), "s3");
  EXPECT_EQ(Text(page, kIdEntryNo), "No.3");
  EXPECT_EQ(StageEditState.m_lpCurBlockSheet, Sheet());
  // The old sheet's closing enabled the windows; the new one disables them again.
  EXPECT_FALSE(IsWindowEnabled(other.m_hWnd));
  Close();
  EXPECT_TRUE(IsWindowEnabled(other.m_hWnd));
  other.Destroy();
}

TEST_F(DataSheetsTest, InheritBoxLoadsTheParentAndDisablesItsGroup) {
  CommonPalette.m_vBlockPal[1].m_GraphicKind = kSheetItem;
  CommonPalette.m_vBlockPal[1].m_GraphicNo = 44;
  cEdBlock& e = EditStage.m_vBlockPal[2];
  e.m_InheritKind = kPaletteCommon;
  e.m_InheritNo = 1;
  e.m_GraphicNo = 7;
  Open(kEntryBlock, kEditStageEntry, 2);
  HWND page = Page();
  EXPECT_EQ(Text(page, 1036), "7");
  Check(page, 1026, 1);
  EXPECT_EQ(Text(page, 1036), "44");
  for (int id : {1254, 1036, 1446, 1038}) EXPECT_EQ(Enabled(page, id), 0) << id;
  EXPECT_EQ(Enabled(page, 1002), 1);
  Check(page, 1026, 0);
  EXPECT_EQ(Text(page, 1036), "44");  // clearing keeps the values
  EXPECT_EQ(Enabled(page, 1036), 1);
  // "継承しない" disables every box.
  Choose(page, kIdInheritSource, 0);
  EXPECT_EQ(Enabled(page, 1026), 0);
  EXPECT_EQ(Enabled(page, kIdInheritParent), 0);
}

// The flow tab (page 3): its inherit box reaches the committed entry and
// survives a change of tab; its arrows step the entry and every tab's
// "No.%d" follows; its preview shows the character.
TEST_F(DataSheetsTest, FlowTabCommitsItsInheritBoxStepsAndDrawsThePreview) {
  cEdFlow parent_flow;
  parent_flow.m_FlowId = 3;
  parent_flow.m_Commands.resize(2);
  CommonPalette.m_vCharaPal[1].m_Flows = {parent_flow, parent_flow};
  cEdChara& e = EditStage.m_vCharaPal[2];
  e.m_InheritKind = kPaletteCommon;
  e.m_InheritNo = 1;
  e.m_Flows = {cEdFlow()};
  e.m_GraphicKind = kSheetBlock;
  e.m_GraphicNo = 1;  // cell (0, 32) of the block sheet
  cDib& blocks = PictureSlots[kPicSlotBlock];
  blocks.Create(256, 480, 32, 0);
  blocks.Clear(RGB(255, 0, 0));

  Open(kEntryChara, kEditStageEntry, 2);
  HWND flows = Page(3);
  Check(flows, kIdFlowInherit, 1);
  EXPECT_EQ(Checked(flows, kIdFlowInherit), 1);
  Page(0);
  flows = Page(3);
  EXPECT_EQ(Checked(flows, kIdFlowInherit), 1);  // the tab change kept it
  HDC dc = GetDC(GetDlgItem(flows, kIdFlowPreview));
  EXPECT_EQ(GetPixel(dc, 8, 8), RGB(255, 0, 0));
  ReleaseDC(GetDlgItem(flows, kIdFlowPreview), dc);
  Press(PSBTN_APPLYNOW);
  EXPECT_EQ(EditStage.m_vCharaPal[2].m_bbInherit[kCharaFlowGroup], 1);
  EXPECT_EQ(EditStage.m_vCharaPal[2].m_Flows.Size(), 2);

  // The arrows of the flow tab step the entry like those of the others.
  EXPECT_EQ(Text(flows, kIdEntryNo), "No.2");
  Click(flows, kIdFlowStepNext);
  EXPECT_EQ(StageEditState.m_nSelIndex, 3);
  EXPECT_EQ(Text(flows, kIdEntryNo), "No.3");
  EXPECT_EQ(Checked(flows, kIdFlowInherit), 0);
  for (int tab = 0; tab < 3; ++tab) EXPECT_EQ(Text(Page(tab), kIdEntryNo), "No.3") << tab;
  EXPECT_EQ(Text(Page(0), 1002), "s3");
  flows = Page(3);
  Click(flows, kIdFlowStepPrev);
  EXPECT_EQ(Checked(flows, kIdFlowInherit), 1);
  Press(PSBTN_OK);
  EXPECT_EQ(EditStage.m_vCharaPal[2].m_bbInherit[kCharaFlowGroup], 1);
  blocks.Release();
}

// An edit on any tab of the chara sheet survives Apply, OK and a step away
// and back, whatever tabs were shown before it and in what order: no page
// writes an older copy of the entry over it. The flow tab's own edit (its
// inherit box, ticked when the tab shows) reaches the entry beside it, and
// the condition list of tab 1 draws again after Apply and after a step.
TEST_F(DataSheetsTest, EditsOfEveryTabSurviveApplyOkAndStepsAfterAnyTabs) {
  struct Field {
    int tab, id;
    const char* text;
    std::string (*value)(const cEdChara&);
  };
  const Field fields[] = {
      {0, 1002, "edited", [](const cEdChara& c) { return c.m_Name; }},
      {1, 1256, "5", [](const cEdChara& c) { return std::to_string(c.m_Z); }},
      {2, 1061, "321", [](const cEdChara& c) { return std::to_string(c.m_Hp); }},
  };
  const std::vector<int> orders[] = {{3}, {2, 3, 0, 1}};
  enum { kApplyThenOk, kOkAlone, kStepAwayAndBack };
  auto draws = [](cSheetPage<cEdChara>* page, int id) {
    for (cCtrl* c : page->m_Ctrls)
      if (c->m_Id == id)
        if (auto* list = dynamic_cast<cCtrlList<cEdCondition>*>(c)) return list->m_bDrawingHeld ? 0 : 1;
    return -1;
  };
  for (const Field& f : fields)
    for (const std::vector<int>& order : orders)
      for (int action : {kApplyThenOk, kOkAlone, kStepAwayAndBack}) {
        SetUp();
        cEdFlow parent_flow;
        parent_flow.m_FlowId = 3;
        CommonPalette.m_vCharaPal[1].m_Flows = {parent_flow, parent_flow};
        cEdChara& e = EditStage.m_vCharaPal[2];
        e.m_InheritKind = kPaletteCommon;
        e.m_InheritNo = 1;
        e.m_Flows = {cEdFlow()};
        const std::string where = std::to_string(f.id) + " after tabs " + std::to_string(order.size()) + "/" +
                                  std::to_string(order[0]) + ", action " + std::to_string(action);
        Open(kEntryChara, kEditStageEntry, 2);
        for (int tab : order) {
          HWND shown = Page(tab);
          if (tab == 3) Check(shown, kIdFlowInherit, 1);
        }
        HWND page = Page(f.tab);
        Type(page, f.id, f.text);
        cSheetPage<cEdChara>* first = CharaSheet(kEditStageEntry)->FirstPage();
        if (action == kApplyThenOk) {
          Press(PSBTN_APPLYNOW);
          EXPECT_EQ(Text(page, f.id), f.text) << where;
          EXPECT_EQ(f.value(EditStage.m_vCharaPal[2]), f.text) << where;
          if (f.tab == 0) {
            EXPECT_EQ(draws(first, 1044), 1) << where;
          }
        } else if (action == kStepAwayAndBack) {
          Click(page, kIdStepNext);
          EXPECT_EQ(draws(first, 1044), 1) << where;
          Click(page, kIdStepPrev);
          EXPECT_EQ(Text(page, f.id), f.text) << where;
        }
        Press(PSBTN_OK);
        const cEdChara& kept = EditStage.m_vCharaPal[2];
        EXPECT_EQ(f.value(kept), f.text) << where;
        EXPECT_EQ(kept.m_bbInherit[kCharaFlowGroup], 1) << where;
        EXPECT_EQ(kept.m_Flows.Size(), 2) << where;
        TearDown();
      }
}

TEST_F(DataSheetsTest, ActionTableAndGraphicKinds) {
  cEdBlock& e = EditStage.m_vBlockPal[1];
  e.m_Action = 3;
  e.m_ActionX = 150;
  e.m_GraphicKind = kSheetChara;
  e.m_Frame = 30;
  Open(kEntryBlock, kEditStageEntry, 1);
  HWND page = Page();
  EXPECT_EQ(Text(page, 1130), "150");
  Choose(page, 1263, 4);
  EXPECT_EQ(Text(page, 1130), "30");
  Choose(page, 1263, 2);
  EXPECT_EQ(Enabled(page, 1130), 0);
  EXPECT_EQ(Text(page, 1130), "0");
  EXPECT_EQ(Enabled(page, 1038), 1);
  Choose(page, 1254, kSheetBlock);
  EXPECT_EQ(Enabled(page, 1038), 0);
  EXPECT_EQ(Text(page, 1038), "30");  // disabled, value kept
  Choose(page, 1262, 0);
  Press(PSBTN_OK);
  EXPECT_EQ(EditStage.m_vBlockPal[1].m_NoHitFaction, 255);
}

TEST_F(DataSheetsTest, DistancePasteIsRefusedAndTheClipboardOutlivesTheSheet) {
  cEdCondition distance;
  distance.m_Kind = 7;
  StageEditState.m_vCondClip = {distance};
  EditStage.m_vBlockPal[1].m_Conditions = {cEdCondition()};
  Open(kEntryBlock, kEditStageEntry, 1);
  HWND page = Page();
  SendMessageA(page, WM_COMMAND, 40007, 0);
  PumpDriven(&WndList);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_NE(SysRecordedMessages()[0].text.find("距離条件"), std::string::npos);
  EXPECT_EQ(SendDlgItemMessageA(page, 1044, LB_GETCOUNT, 0, 0), 2);  // one condition and the empty row
  Close();
  // The clipboard is kept by the edit state: the chara page pastes it.
  Open(kEntryChara, kEditStageEntry, 1);
  page = Page();
  const LRESULT before = SendDlgItemMessageA(page, 1044, LB_GETCOUNT, 0, 0);
  SetFocus(GetDlgItem(page, 1044));  // the list takes its keys while it has the focus
  SendMessageA(page, WM_COMMAND, 40007, 0);
  PumpDriven(&WndList);
  EXPECT_EQ(SendDlgItemMessageA(page, 1044, LB_GETCOUNT, 0, 0), before + 1);
}

TEST_F(DataSheetsTest, ComputerPlayerSightAreaAndGroup) {
  cEdChara& e = EditStage.m_vCharaPal[1];
  e.m_Control = 1;
  e.m_ActRange = 0;
  e.m_HasGroup = 1;
  e.m_GroupNo = 5;
  e.m_GraphicKind = kSheetChara;
  e.m_GraphicShift = 30;
  Open(kEntryChara, kEditStageEntry, 1);
  HWND basic = Page(0);
  EXPECT_EQ(Enabled(basic, 1044), 1);
  EXPECT_EQ(Enabled(basic, 1259), 1);
  HWND graphic = Page(1);
  EXPECT_EQ(Text(graphic, 1038), "19");
  EXPECT_EQ(Enabled(graphic, 1267), 0);
  EXPECT_EQ(Enabled(graphic, 1262), 1);
  HWND status = Page(2);
  EXPECT_EQ(Enabled(status, 1180), 1);
  Choose(status, 1257, 3);  // 全範囲
  EXPECT_EQ(Enabled(status, 1180), 0);
  EXPECT_EQ(Checked(status, 1180), 0);
  // Player: the computer-only controls go, sight comes.
  basic = Page(0);
  Choose(basic, 1256, 0);
  EXPECT_EQ(Enabled(basic, 1044), 0);
  EXPECT_EQ(Enabled(basic, 1259), 0);
  graphic = Page(1);
  EXPECT_EQ(Enabled(graphic, 1267), 1);
  EXPECT_EQ(Enabled(graphic, 1268), 0);
  Choose(graphic, 1267, 1);
  EXPECT_EQ(Enabled(graphic, 1268), 1);
  status = Page(2);
  for (int id : {1257, 1078, 1180, 1079, 1071, 1077}) EXPECT_EQ(Enabled(status, id), 0) << id;
  Press(PSBTN_OK);
  const cEdChara& r = EditStage.m_vCharaPal[1];
  EXPECT_EQ(r.m_Control, 0);
  EXPECT_EQ(r.m_HasGroup, 0);
  EXPECT_EQ(r.m_SightShape, 1);
  EXPECT_EQ(r.m_GraphicShift, 19);
}

TEST_F(DataSheetsTest, PlacedCharaKeepsItsControl) {
  CharaAt(EditStage, 2, 2) = Chara(4, 1);
  CharaAt(EditStage, 2, 2).m_InheritKind = kPaletteCommon;
  CharaAt(EditStage, 2, 2).m_InheritNo = 1;
  CharaAt(EditStage, 2, 2).m_Flows.clear();
  StageEditState.m_lpEditChara = &CharaAt(EditStage, 2, 2);
  Open(kEntryChara, kEditPlaced, 0);
  HWND page = Page();
  EXPECT_EQ(Enabled(page, 1256), 0);
  EXPECT_EQ(Enabled(page, 1025), 0);
  EXPECT_EQ(Enabled(page, 1024), 1);
  // Typing a number reaches the working copy before any other change.
  HWND graphic = Page(1);
  Type(graphic, 1036, "17");
  EXPECT_EQ(CharaSheet(kEditPlaced)->Page(1)->m_Work.m_GraphicNo, 17);
  Close();
  // The default flow given on opening stays after Cancel.
  EXPECT_EQ(CharaAt(EditStage, 2, 2).m_Flows.Size(), 1);
  EXPECT_EQ(CharaAt(EditStage, 2, 2).m_GraphicNo, 4);
}

// Without a remembered place the group window opens above the stage editor
// window where it is whole there, else below it; a remembered place wins
// unless the stage editor window lies over it.
TEST_F(DataSheetsTest, GroupWindowOpensBesideTheStageEditor) {
  struct Case {
    const char* what;
    int owner_y;
    int stored;
    int want_x, want_y;
  } cases[] = {
      {"room above", 300, 0, 8, 220},
      {"no room above", 50, 0, 8, 158},
      {"remembered", 300, 1, 40, 50},
      {"remembered over the stage editor window: beside it", 300, 2, 8, 220},
  };
  for (const Case& c : cases) {
    cWnd owner;
    owner.m_hWnd =
        CreateWindowA("STATIC", "", WS_POPUP, 0, c.owner_y, 200, 100, nullptr, nullptr, nullptr, nullptr);
    EditConfig.m_GroupWndPos = cEdWindowPos();
    if (c.stored) EditConfig.m_GroupWndPos.Set(40, c.stored == 1 ? 50 : 320, 10, 10);
    {
      cCharaGroupWnd wnd(&owner, &WndList);
      wnd.Create(0, 0);
      RECT r = {};
      GetWindowRect(wnd.m_hWnd, &r);
      EXPECT_EQ(r.left, c.want_x) << c.what;
      EXPECT_EQ(r.top, c.want_y) << c.what;
      if (c.stored != 1) {
        EXPECT_TRUE(r.bottom <= c.owner_y || r.top >= c.owner_y + 100) << c.what << ": over the stage editor window";
      }
    }
    DestroyWindow(owner.m_hWnd);
    owner.m_hWnd = nullptr;
  }
  EditConfig.m_GroupWndPos = cEdWindowPos();
}

// The same window object opened again (the stage editor window rebuilt
// at the same place) goes where its last window was left.
TEST_F(DataSheetsTest, GroupWindowReopensWhereItWasLeft) {
  cWnd owner;
  owner.m_hWnd = CreateWindowA("STATIC", "", WS_POPUP, 0, 300, 200, 100, nullptr, nullptr, nullptr, nullptr);
  EditConfig.m_GroupWndPos = cEdWindowPos();
  {
    cCharaGroupWnd wnd(&owner, &WndList);
    wnd.Create(0, 0);
    SetWindowPos(wnd.m_hWnd, nullptr, 200, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    DestroyWindow(wnd.m_hWnd);  // remembers the place
    wnd.Create(0, 0);
    RECT r = {};
    GetWindowRect(wnd.m_hWnd, &r);
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.top, 30);
  }
  DestroyWindow(owner.m_hWnd);
  owner.m_hWnd = nullptr;
  EditConfig.m_GroupWndPos = cEdWindowPos();
}

// The picker run modally; a timer drives it from inside its loop.
int g_PickAction = 0;  // 0 click at (70, 100), 1 close box, 2 Escape
void CALLBACK DrivePicker(HWND, UINT, UINT_PTR id, DWORD) {
  HWND picker = FindWindowA(nullptr, "グラフィック");
  if (!picker) return;
  KillTimer(nullptr, id);
  if (g_PickAction == 1) {
    PostMessageA(picker, WM_CLOSE, 0, 0);
    return;
  }
  if (g_PickAction == 2) {
    dialog_messages::PostEscape(picker);
    return;
  }
  PostMessageA(picker, WM_MOUSEMOVE, 0, MAKELPARAM(70, 100));
  PostMessageA(picker, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 100));
}

TEST_F(DataSheetsTest, PickerClicksMapToCellsAndClosingLeavesTheValue) {
  int16_t cell = 5;
  g_PickAction = 0;
  SetTimer(nullptr, 0, 50, DrivePicker);
  EXPECT_EQ(PickGraphicCell(&cell, 0, nullptr, nullptr), 1);
  EXPECT_EQ(cell, 33);
  g_PickAction = 1;
  SetTimer(nullptr, 0, 50, DrivePicker);
  EXPECT_EQ(PickGraphicByKind(&cell, kSheetShot, nullptr, nullptr), 0);
  EXPECT_EQ(cell, 33);
  g_PickAction = 2;
  dialog_messages::EscapeIgnored().clear();
  SetTimer(nullptr, 0, 50, DrivePicker);
  EXPECT_EQ(PickGraphicCell(&cell, 0, nullptr, nullptr), 0);
  EXPECT_EQ(cell, 33);
  EXPECT_TRUE(dialog_messages::EscapeIgnored().empty());
  EXPECT_EQ(PickGraphicByKind(&cell, kSheetOwnBmp, nullptr, nullptr), 0);
}

TEST_F(DataSheetsTest, GroupWindowChecksTheUsedGroups) {
  struct Placed {
    int x, group, has;
  } placed[] = {{0, 5, 1}, {1, 5, 1}, {2, 12, 1}, {3, 7, 0}, {4, 70, 1}};
  for (const Placed& p : placed) {
    cEdChara& c = CharaAt(EditStage, p.x, 0);
    c = Chara();
    c.m_GroupNo = static_cast<int16_t>(p.group);
    c.m_HasGroup = static_cast<uint8_t>(p.has);
  }
  cCharaGroupWnd wnd(nullptr, &WndList);
  wnd.Create(0, 0);
  ASSERT_TRUE(wnd.IsOpen());
  wnd.OnPaint();
  for (int g = 0; g < kCharaGroupCount; ++g)
    EXPECT_EQ(Checked(wnd.m_hWnd, GroupBoxId(g)), g == 5 || g == 12) << g;
  Click(wnd.m_hWnd, GroupBoxId(7));  // a click changes nothing
  EXPECT_EQ(Checked(wnd.m_hWnd, GroupBoxId(7)), 0);
  SendMessageA(wnd.m_hWnd, WM_CLOSE, 0, 0);
  EXPECT_TRUE(wnd.IsOpen());  // the user cannot close it
  wnd.Destroy();
}

}  // namespace

namespace {

// Screenshots of the pages, the group window and the picker for review,
// taken by the xdotool driver (tests/programs/data_sheets_shots.sh).
void CALLBACK ShootPicker(HWND, UINT, UINT_PTR id, DWORD) {
  HWND picker = FindWindowA(nullptr, "グラフィック");
  if (!picker || !IsWindowVisible(picker)) return;
  KillTimer(nullptr, id);
  SetWindowPos(picker, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
  PostMessageA(picker, WM_MOUSEMOVE, 0, MAKELPARAM(70, 100));
  PumpDriven(&WndList);
  DrivenRequest(&WndList, {"sleep 0.3", "shot IDD_276"}, true);
  PostMessageA(picker, WM_CLOSE, 0, 0);
}

TEST_F(DataSheetsTest, ScreenshotsOfEveryWindow) {
  if (DrivenFolder().empty()) GTEST_SKIP() << "run by data_sheets_shots.sh";
  auto shoot = [&](HWND window, const char* name) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    PumpDriven(&WndList);
    EXPECT_TRUE(DrivenRequest(&WndList, {"sleep 0.3", std::string("shot ") + name}, true));
  };
  EditStage.m_vBlockPal[1].m_Action = 3;
  EditStage.m_vBlockPal[1].m_ActionX = 150;
  EditStage.m_vBlockPal[1].m_Conditions = {cEdCondition()};
  Open(kEntryBlock, kEditStageEntry, 1);
  Page();
  shoot(Sheet()->m_hSheet, "IDD_137");
  Close();
  Open(kEntryChara, kEditStageEntry, 1);
  const char* names[] = {"IDD_140", "IDD_200", "IDD_143", "IDD_201"};
  for (int i = 0; i < 4; ++i) {
    Page(i);
    shoot(Sheet()->m_hSheet, names[i]);
  }
  Close();
  CharaAt(EditStage, 0, 0) = Chara();
  CharaAt(EditStage, 0, 0).m_HasGroup = 1;
  CharaAt(EditStage, 0, 0).m_GroupNo = 5;
  cCharaGroupWnd wnd(nullptr, &WndList);
  wnd.Create(0, 1);
  wnd.OnPaint();
  shoot(wnd.m_hWnd, "IDD_271");
  wnd.Destroy();
  // A block sheet of plain cells with their grid, so the frame shows on it.
  cDib& sheet = PictureSlots[kPickerFirstSlot];
  sheet.Create(256, 480, 32, 0);
  sheet.Clear(RGB(40, 90, 140));
  sheet.Grid(0, 0, 256, 480, 32, 32, RGB(200, 200, 200));
  int16_t cell = 1;
  SetTimer(nullptr, 0, 50, ShootPicker);
  PickGraphicCell(&cell, 0, nullptr, nullptr);
  sheet.Release();
}

}  // namespace
