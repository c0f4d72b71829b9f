// The record lists of the palette data sheets over the fake list box, with
// stand-in item dialogs answering OK or Cancel: insert through the dialog
// with roll-back, edit, delete, the paste check, the flow page's four lists
// as one unit (also as the modal "フローデータ") and the Editor's global
// clipboards.
#include "editor/sheets/palette_list_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform.h"
#include "editor/shell/stage_edit_state.h"
#include "tests/editor_controls/fake_list_box.h"
#include "tests/editor_sheets/palette_records.h"

namespace {

// Answers at once; on OK it writes 9 into the record it was handed.
template <class T>
struct cStandInDialog : iRequestItemDialog<cEditRequest> {
  // Records the request and anchor for later checks; when the answer is nonzero it sets the value
  // of the record behind m_pData to 9. The cast relies on the page passing a pointer to a T. The
  // answer is returned as the dialog result, so in the cases below 1 acts as OK and 0 as Cancel.
  int Run(const cEditRequest& request, const cItemAnchor& anchor) override {
    ++m_Runs;
    m_Last = request;
    m_Anchor = anchor;
    if (m_Answer) Val(*static_cast<T*>(request.m_pData)) = 9;
    return m_Answer;
  }
  // m_Answer starts at 1, so a harness that never sets it gets OK. m_Runs counts calls, so a case
  // can tell whether the page reached the dialog at all.
  int m_Answer = 1, m_Runs = 0;
  cEditRequest m_Last;
  cItemAnchor m_Anchor;
};

// Packs a command word the way the pages read it: the control or menu id goes in the low 16 bits
// and the notification code in the high 16. For example, Cmd(5, 1) gives 0x00010005. Buttons,
// accelerators and menu ids pass no code, so their high half is 0.
uint32_t Cmd(int id, int code = 0) { return (static_cast<uint32_t>(code) << 16) | static_cast<uint32_t>(id); }

// One page with one list (appearance conditions, item commands).
template <class T>
struct cSingleHarness {
  cSingleHarness(cItemListPage<T> page, const std::vector<int>& values) : m_Page(page), m_Box(true) {
    m_Work = Make<T>(values);
    BindListSetup(m_List, &m_Box, m_Page.m_Setup, nullptr, &m_Work, nullptr);
    m_Page.m_lpList = &m_List;
    m_Page.m_lpDialog = &m_Dialog;
  }
  int Command(uint32_t wparam) { return m_Page.OnCommand(wparam); }
  // Maps the table's op codes 0, 1 and 2 (insert, edit, delete) to the page's own button ids. Any
  // other op value yields the delete button.
  int Button(int op) const {
    return op == 0 ? m_Page.m_InsertButton : op == 1 ? m_Page.m_EditButton : m_Page.m_DeleteButton;
  }
  // Always true, because the single page works directly on m_Work. There is no second copy whose
  // agreement RunCase could check, unlike the flow harness.
  bool Stored() const { return true; }
  cItemListPage<T> m_Page;
  cFakeListBox m_Box;
  cVector<T> m_Work;
  cListCore<T> m_List;
  cStandInDialog<T> m_Dialog;
};

// The flow page: flow 0 holds the records of the sub-list under test.
struct cFlowUnit {
  cFlowUnit() : m_FlowBox(true), m_CondBox(true), m_KeyBox(true), m_CmdBox(true) {}
  void Bind(cVector<cEdFlow> flows) {
    m_Bound = flows;
    m_Unit.Bind(&m_Bound, &m_Flows, &m_FlowBox, &m_Conds, &m_CondBox, &m_Keys, &m_KeyBox, &m_Cmds, &m_CmdBox);
    m_Unit.m_lpCondDialog = &m_CondDialog;
    m_Unit.m_lpKeyDialog = &m_KeyDialog;
    m_Unit.m_lpCmdDialog = &m_CmdDialog;
  }
  // Gives the focus flag to the given box only and clears it on the other three. The unit sends
  // shared accelerator and menu ids to the focused list, so tests call this before such commands.
  void Focus(cFakeListBox* box) {
    for (cFakeListBox* b : {&m_FlowBox, &m_CondBox, &m_KeyBox, &m_CmdBox}) b->m_bFocus = b == box;
  }
  // Simulates a user click on a flow row, then the selection-change notification that makes the
  // unit show that flow's sub-lists. With two flows, row 2 is the separator row and selects no
  // flow.
  void SelectFlow(int row) {
    m_FlowBox.UserSelect({row}, row);
    m_Unit.OnCommand(Cmd(kIdFlowList, kNotifySelChange));
  }
  cVector<cEdFlow> m_Bound;
  cFlowPageLists m_Unit;
  cFakeListBox m_FlowBox, m_CondBox, m_KeyBox, m_CmdBox;
  cListCore<cEdFlow> m_Flows;
  cListCore<cEdCondition> m_Conds;
  cListCore<cEdKeyCondition> m_Keys;
  cListCore<cEdCommand> m_Cmds;
  cStandInDialog<cEdCondition> m_CondDialog;
  cStandInDialog<cEdKeyCondition> m_KeyDialog;
  cStandInDialog<cEdCommand> m_CmdDialog;
};

// Wraps cFlowUnit so that one flow sub-list of type T can run the same table cases as a single
// page. Flow 0 holds the case's records, flow 1 stays empty, and the T sub-list's box gets the
// focus.
template <class T>
struct cFlowHarness {
  // The three reference members come from Box(), ListOf() and DialogOf(), which point into m_Unit.
  // m_Unit is declared before them, so it is fully built before they are bound.
  explicit cFlowHarness(const std::vector<int>& values)
      : m_Box(*Box()), m_List(*ListOf()), m_Dialog(*DialogOf()) {
    cVector<cEdFlow> flows(2);
    SubOf(flows[0]) = Make<T>(values);
    m_Unit.Bind(flows);
    m_Unit.Focus(&m_Box);
  }
  int Command(uint32_t wparam) { return m_Unit.m_Unit.OnCommand(wparam); }
  // Condition and key-condition buttons are taken as consecutive ids starting at their insert id,
  // so op 1 and op 2 give edit and delete. Command buttons are named one by one instead.
  int Button(int op) const {
    const int first = std::is_same_v<T, cEdCondition>      ? kBtnCondInsert
                      : std::is_same_v<T, cEdKeyCondition> ? kBtnKeyInsert
                                                           : kBtnCmdInsert;
    if (std::is_same_v<T, cEdCommand>) return op == 0 ? kBtnCmdInsert : op == 1 ? kBtnCmdEdit : kBtnCmdDelete;
    return first + op;
  }
  // The flow's row in the working flows holds what the sub-list shows.
  bool Stored() { return Values(SubOf(m_Unit.m_Unit.m_vWork[0])) == Values(*m_List.m_lpWork); }
  // if constexpr picks the member by T at compile time. Any T other than the two condition types
  // falls through to the commands, as in Box, ListOf and DialogOf below.
  cVector<T>& SubOf(cEdFlow& f) {
    if constexpr (std::is_same_v<T, cEdCondition>)
      return f.m_Conditions;
    else if constexpr (std::is_same_v<T, cEdKeyCondition>)
      return f.m_KeyConditions;
    else
      return f.m_Commands;
  }
  cFakeListBox* Box() {
    if constexpr (std::is_same_v<T, cEdCondition>)
      return &m_Unit.m_CondBox;
    else if constexpr (std::is_same_v<T, cEdKeyCondition>)
      return &m_Unit.m_KeyBox;
    else
      return &m_Unit.m_CmdBox;
  }
  cListCore<T>* ListOf() {
    if constexpr (std::is_same_v<T, cEdCondition>)
      return &m_Unit.m_Conds;
    else if constexpr (std::is_same_v<T, cEdKeyCondition>)
      return &m_Unit.m_Keys;
    else
      return &m_Unit.m_Cmds;
  }
  cStandInDialog<T>* DialogOf() {
    if constexpr (std::is_same_v<T, cEdCondition>)
      return &m_Unit.m_CondDialog;
    else if constexpr (std::is_same_v<T, cEdKeyCondition>)
      return &m_Unit.m_KeyDialog;
    else
      return &m_Unit.m_CmdDialog;
  }
  cFlowUnit m_Unit;
  cFakeListBox& m_Box;
  cListCore<T>& m_List;
  cStandInDialog<T>& m_Dialog;
};

// The list a case runs against. The first three are the appearance-condition page for blocks,
// characters and items, and all three share one list setup.
enum { kBlockConds, kCharaConds, kItemConds, kItemCmds, kFlowConds, kFlowKeys, kFlowCmds };
// The first three values equal Button's op codes 0, 1 and 2. The others reach the page through
// accelerator, menu or notification ids.
enum { kOpInsert, kOpEdit, kOpDelete, kOpCtrlI, kOpMenuInsert, kOpPaste, kOpDblClk };
const int kNoCaret = -2;  // the caret stays on a row that is not selected: no current row

// One table row: the starting records, selection and caret row, the operation, the dialog answer
// and the clipboard contents. Then come the expected records, selection, new beeps and dialog
// runs.
struct cCase {
  const char* name;
  int list;
  std::vector<int> records;
  std::vector<int> sel;
  // The row the box reports as current. A value equal to the record count is the separator row
  // after the records.
  int caret;
  int op;
  int answer;
  std::vector<int> clip;
  // Expected:
  std::vector<int> records_after;
  std::vector<int> sel_after;
  int beeps, dialogs;
};

// Sets the dialog answer and clipboard, makes the selection, sends one operation, then checks the
// records, selection, beeps, dialog runs and row count. The harness type H supplies m_Box, m_List,
// m_Dialog, Command, Button and Stored.
template <class H, class T>
void RunCase(const cCase& c, H& h, const cListSetup<T>& setup) {
  // Clears the recorded message boxes so that the caller's count after the case sees only this
  // case's messages.
  SysRecordedMessages().clear();
  h.m_Dialog.m_Answer = c.answer;
  // The clipboard is loaded straight into the list core, so paste cases do not depend on an
  // earlier copy.
  h.m_List.m_vClip = Make<T>(c.clip);
  if (c.caret == kNoCaret) {
    // The user has just taken the last row out of the selection (the
    // page's redraw after the command would select a row again).
    h.m_Box.UserSelect({}, 0);
    // The list core is told directly, without a notification through the page. In both kNoCaret
    // cases the expected selection afterwards is {0}.
    h.m_List.OnSelChange();
  } else {
    h.m_Box.UserSelect(c.sel, c.caret);
    h.Command(Cmd(setup.m_Id, kNotifySelChange));
  }
  // Beeps are counted from here, so any beep caused by the selection step does not count toward
  // the case's expected number.
  const int beeps = h.m_Box.m_Beeps;
  switch (c.op) {
    case kOpInsert:
    case kOpEdit:
    case kOpDelete:
      h.Command(Cmd(h.Button(c.op)));
      break;
    case kOpCtrlI:
      h.Command(Cmd(setup.m_PageInsertAccel));
      break;
    case kOpMenuInsert:
      h.Command(Cmd(setup.m_PageInsertMenu));
      break;
    case kOpPaste:
      // Paste uses the list's own accelerator id in the paste slot.
      h.Command(Cmd(setup.m_AccelIds[kListSlotPaste]));
      break;
    case kOpDblClk:
      h.Command(Cmd(setup.m_Id, kNotifyDblClk));
      break;
  }
  EXPECT_EQ(Values(*h.m_List.m_lpWork), c.records_after) << c.name;
  EXPECT_EQ(h.m_Box.Selected(), c.sel_after) << c.name;
  EXPECT_EQ(h.m_Box.m_Beeps - beeps, c.beeps) << c.name;
  EXPECT_EQ(h.m_Dialog.m_Runs, c.dialogs) << c.name;
  EXPECT_TRUE(h.Stored()) << c.name;
  // The rows show the records and the separator.
  EXPECT_EQ(h.m_Box.GetCount(), h.m_List.m_lpWork->Size() + 1) << c.name;
}

TEST(PaletteListPagesTest, InsertEditDeleteAndPasteTable) {
  // The answer is reset to 0 at the end of the test so later tests do not inherit it.
  SysSetMessageBoxAnswer(1);  // message boxes are recorded, also on Windows
  // 99 records is the m_nMax of the appearance setup checked in SetUpsOfTheEightLists. The insert
  // at the maximum therefore beeps and never opens the dialog.
  const std::vector<int> full(99, 1);
  std::vector<int> full_sel;  // 99 records, row 0 selected
  // In the first case, row 1 of {1, 2, 3} is current. The new record goes in at index 1, and the
  // dialog writes 9 into it, giving {1, 9, 2, 3}; the selection ends on row 2. In the second case,
  // row 3 is the separator, so the record is appended and the selection ends on row 4, the
  // separator again.
  const cCase cases[] = {
      {"insert at the current row, OK",
       kBlockConds,
       {1, 2, 3},
       {1},
       1,
       kOpInsert,
       1,
       {},
       {1, 9, 2, 3},
       {2},
       0,
       1},
      {"insert on the separator row appends",
       kBlockConds,
       {1, 2, 3},
       {3},
       3,
       kOpInsert,
       1,
       {},
       {1, 2, 3, 9},
       {4},
       0,
       1},
      {"cancel with several rows selected",
       kCharaConds,
       {1, 2, 3},
       {0, 2},
       2,
       kOpInsert,
       0,
       {},
       {1, 2, 3},
       {0, 2},
       0,
       1},
      {"edit on the separator row: nothing",
       kBlockConds,
       {1, 2, 3},
       {3},
       3,
       kOpEdit,
       1,
       {},
       {1, 2, 3},
       {3},
       0,
       0},
      {"edit by double click", kItemConds, {1, 2, 3}, {1}, 1, kOpDblClk, 1, {}, {1, 9, 3}, {1}, 0, 1},
      {"delete with the separator current: the other rows",
       kBlockConds,
       {1, 2, 3},
       {0, 3},
       3,
       kOpDelete,
       1,
       {},
       {2, 3},
       {2},
       0,
       0},
      {"delete with only the separator: beep",
       kBlockConds,
       {1, 2},
       {2},
       2,
       kOpDelete,
       1,
       {},
       {1, 2},
       {2},
       1,
       0},
      {"delete to the minimum", kFlowKeys, {1, 2, 3}, {0, 1, 2}, 0, kOpDelete, 1, {}, {}, {0}, 0, 0},
      {"insert at the maximum: beep, no dialog",
       kBlockConds,
       full,
       {0},
       0,
       kOpInsert,
       1,
       {},
       full,
       {0},
       1,
       0},
      {"Ctrl+I reaches the page", kCharaConds, {1, 2}, {0}, 0, kOpCtrlI, 1, {}, {9, 1, 2}, {1}, 0, 1},
      {"新規挿入 reaches the page", kItemCmds, {1, 2}, {1}, 1, kOpMenuInsert, 0, {}, {1, 2}, {1}, 0, 1},
      {"command list without a current row: no insert",
       kItemCmds,
       {1, 2},
       {},
       kNoCaret,
       kOpInsert,
       1,
       {},
       {1, 2},
       {0},
       0,
       0},
      {"command list without a current row: no delete",
       kFlowCmds,
       {1, 2},
       {},
       kNoCaret,
       kOpDelete,
       1,
       {},
       {1, 2},
       {0},
       0,
       0},
      {"command list on the separator row: appends",
       kItemCmds,
       {1, 2},
       {2},
       2,
       kOpInsert,
       1,
       {},
       {1, 2, 9},
       {3},
       0,
       1},
      {"flow commands: insert stores the flow",
       kFlowCmds,
       {1, 2},
       {0},
       0,
       kOpInsert,
       1,
       {},
       {9, 1, 2},
       {1},
       0,
       1},
      {"flow conditions: cancel stores the flow as it was",
       kFlowConds,
       {1, 2},
       {0, 1},
       1,
       kOpInsert,
       0,
       {},
       {1, 2},
       {0, 1},
       0,
       1},
      {"flow conditions: edit", kFlowConds, {1, 2}, {1}, 1, kOpEdit, 1, {}, {1, 9}, {1}, 0, 1},
      {"key conditions: Ctrl+I", kFlowKeys, {1}, {1}, 1, kOpCtrlI, 1, {}, {1, 9}, {2}, 0, 1},
      {"block page: distance refused", kBlockConds, {1}, {0}, 0, kOpPaste, 1, {5, -7}, {1}, {0}, 0, 0},
      {"item page: distance refused", kItemConds, {1}, {0}, 0, kOpPaste, 1, {-7}, {1}, {0}, 0, 0},
      {"block page: other conditions pasted",
       kBlockConds,
       {1},
       {0},
       0,
       kOpPaste,
       1,
       {5, 6},
       {5, 6, 1},
       {0},
       0,
       0},
      {"character page: distance pasted", kCharaConds, {1}, {0}, 0, kOpPaste, 1, {-7}, {-7, 1}, {0}, 0, 0},
      {"flow conditions: distance pasted", kFlowConds, {1}, {0}, 0, kOpPaste, 1, {-7}, {-7, 1}, {0}, 0, 0},
  };
  // Each case builds a fresh harness, so only the recorded messages and the message-box answer are
  // shared between cases.
  for (const cCase& c : cases) {
    // The expected number of messages for every case that is not a refused paste.
    const size_t messages_before = 0;
    switch (c.list) {
      case kBlockConds:
      case kCharaConds:
      case kItemConds: {
        // The three appearance pages share one list setup and differ only in the page kind passed
        // to MakeAppearCondPage. In the table, the block and item pages refuse a clipboard holding
        // -7, while the character page pastes it.
        const int page = c.list == kBlockConds   ? kAppearBlockPage
                         : c.list == kCharaConds ? kAppearCharaPage
                                                 : kAppearItemPage;
        cSingleHarness<cEdCondition> h(MakeAppearCondPage(page), c.records);
        RunCase(c, h, AppearCondListSetup());
        break;
      }
      case kItemCmds: {
        cSingleHarness<cEdCommand> h(MakeItemCmdPage(), c.records);
        RunCase(c, h, ItemCmdListSetup());
        break;
      }
      case kFlowConds: {
        cFlowHarness<cEdCondition> h(c.records);
        RunCase(c, h, FlowCondListSetup());
        break;
      }
      case kFlowKeys: {
        cFlowHarness<cEdKeyCondition> h(c.records);
        RunCase(c, h, KeyCondListSetup());
        break;
      }
      case kFlowCmds: {
        cFlowHarness<cEdCommand> h(c.records);
        RunCase(c, h, FlowCmdListSetup());
        break;
      }
    }
    // Only a refused paste shows a message, and that one.
    const bool refused = c.op == kOpPaste && c.records_after == c.records;
    ASSERT_EQ(SysRecordedMessages().size(), refused ? 1u : messages_before) << c.name;
    if (refused) {
      EXPECT_EQ(SysRecordedMessages()[0].text, kNoDistancePasteText);
    }
  }
  // Restores the message-box answer set at the start of the test.
  SysSetMessageBoxAnswer(0);
}

TEST(PaletteListPagesTest, RequestsAndAnchors) {
  struct cAnchorCase {
    int list, op;
    cItemAnchor anchor;
    int flow_flag;
  } cases[] = {
      {kBlockConds, kOpInsert, {kAnchorThisList, 1}, 0}, {kBlockConds, kOpEdit, {kAnchorThisList, 1}, 0},
      {kFlowConds, kOpInsert, {kAnchorThisList, 1}, 1},  {kFlowKeys, kOpInsert, {kAnchorGiven, 1}, 0},
      {kFlowKeys, kOpEdit, {kAnchorNone, 0}, 0},         {kFlowCmds, kOpInsert, {kAnchorGiven, 0}, 0},
      {kFlowCmds, kOpEdit, {kAnchorThisList, 1}, 0},     {kItemCmds, kOpInsert, {kAnchorGiven, 1}, 0},
      {kItemCmds, kOpEdit, {kAnchorGiven, 1}, 0},
  };
  // For each list and operation, selects row 0, presses the button and checks the single dialog
  // run. The checks cover the anchor, the new flag, the flow flag and the record pointer.
  for (const cAnchorCase& c : cases) {
    auto check = [&](auto& h, const auto& setup) {
      // With row 0 current, insert places the new record at index 0 and edit opens record 0, so
      // either way the request must point at element 0.
      h.m_Box.UserSelect({0}, 0);
      h.Command(Cmd(setup.m_Id, kNotifySelChange));
      h.Command(Cmd(h.Button(c.op)));
      // The address is taken after the command, once an inserted record already occupies index 0.
      void* record = &(*h.m_List.m_lpWork)[0];
      ASSERT_EQ(h.m_Dialog.m_Runs, 1) << c.list << " " << c.op;
      EXPECT_EQ(h.m_Dialog.m_Anchor, c.anchor) << c.list << " " << c.op;
      // m_bNew is 1 for inserts only. In this table, m_bFlow is expected to be 1 only for the
      // insert on the flow-condition list.
      EXPECT_EQ(h.m_Dialog.m_Last.m_bNew, c.op == kOpInsert ? 1 : 0);
      EXPECT_EQ(h.m_Dialog.m_Last.m_bFlow, c.flow_flag);
      EXPECT_EQ(h.m_Dialog.m_Last.m_pData, record);  // the record at the current row (the new one)
    };
    if (c.list == kBlockConds) {
      cSingleHarness<cEdCondition> h(MakeAppearCondPage(kAppearBlockPage), {1, 2});
      check(h, AppearCondListSetup());
    } else if (c.list == kItemCmds) {
      cSingleHarness<cEdCommand> h(MakeItemCmdPage(), {1, 2});
      check(h, ItemCmdListSetup());
    } else if (c.list == kFlowConds) {
      cFlowHarness<cEdCondition> h({1, 2});
      check(h, FlowCondListSetup());
    } else if (c.list == kFlowKeys) {
      cFlowHarness<cEdKeyCondition> h({1, 2});
      check(h, KeyCondListSetup());
    } else {
      cFlowHarness<cEdCommand> h({1, 2});
      check(h, FlowCmdListSetup());
    }
  }
}

TEST(PaletteListPagesTest, SetUpsOfTheEightLists) {
  struct cRow {
    int id, number, min, max, table, menu;
    std::vector<int> accel, popup;
    int insert_accel, insert_menu;
  };
  // Copies one setup into a cRow. The accelerator and popup id arrays become vectors of
  // kListSlotCount entries, so each row compares as a whole.
  auto row = [](const auto& s) {
    return cRow{s.m_Id,
                s.m_bNumber,
                s.m_nMin,
                s.m_nMax,
                s.m_AccelTable,
                s.m_Menu,
                std::vector<int>(s.m_AccelIds, s.m_AccelIds + kListSlotCount),
                std::vector<int>(s.m_MenuIds, s.m_MenuIds + kListSlotCount),
                s.m_PageInsertAccel,
                s.m_PageInsertMenu};
  };
  // The order of got matches the rows of expected below: appearance conditions, flow conditions,
  // key conditions, flow commands, item commands.
  const std::vector<cRow> got = {row(AppearCondListSetup()), row(FlowCondListSetup()),
                                 row(KeyCondListSetup()), row(FlowCmdListSetup()), row(ItemCmdListSetup())};
  // clang-format off
  const std::vector<cRow> expected = {
      {1044, 0, 0, 99, 108, 115, {40009, 40001, 40007, 0, 0, 0, 40032}, {40038, 40039, 40040, 0, 0, 0, 40043}, 40033, 40042},
      {1086, 0, 0, 99, 110, 116, {40019, 40012, 40017, 0, 0, 0, 40035}, {40103, 40104, 40105, 0, 0, 0, 40107}, 40034, 40106},
      {1094, 0, 0, 99, 109, 117, {40029, 40022, 40027, 0, 0, 0, 40037}, {40108, 40109, 40110, 0, 0, 0, 40112}, 40036, 40111},
      {1095, 0, 0, 999, 112, 177, {40098, 40091, 40096, 0, 0, 0, 40102}, {40115, 40116, 40117, 0, 0, 0, 40120}, 40101, 40119},
      {1095, 0, 0, 999, 108, 115, {40009, 40001, 40007, 0, 0, 0, 40032}, {40038, 40039, 40040, 0, 0, 0, 40043}, 40033, 40042},
  };
  // clang-format on
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].id, expected[i].id) << i;
    EXPECT_EQ(got[i].number, expected[i].number) << i;
    EXPECT_EQ(got[i].min, expected[i].min) << i;
    EXPECT_EQ(got[i].max, expected[i].max) << i;
    EXPECT_EQ(got[i].table, expected[i].table) << i;
    EXPECT_EQ(got[i].menu, expected[i].menu) << i;
    EXPECT_EQ(got[i].accel, expected[i].accel) << i;
    EXPECT_EQ(got[i].popup, expected[i].popup) << i;
    EXPECT_EQ(got[i].insert_accel, expected[i].insert_accel) << i;
    EXPECT_EQ(got[i].insert_menu, expected[i].insert_menu) << i;
  }
  // The flow list: numbered, 1 to 999, the family's type 1 in style 1.
  const cListSetup<cEdFlow> flows = FlowListSetup();
  EXPECT_EQ(flows.m_Id, 1082);
  EXPECT_EQ(flows.m_bNumber, 1);
  EXPECT_EQ(flows.m_nMin, 1);
  EXPECT_EQ(flows.m_nMax, 999);
  EXPECT_EQ(flows.m_bExplicitIds, 0);
  EXPECT_EQ(flows.m_AccelTable, 108);
  EXPECT_EQ(flows.m_Menu, 115);
  EXPECT_EQ(flows.m_nStyle, 1);
  EXPECT_EQ(flows.m_nType, 1);
  // Both condition setups allow multi-selection and show a separator row, which the table cases
  // with several selected rows and separator rows rely on.
  for (const auto& s : {AppearCondListSetup(), FlowCondListSetup()}) {
    EXPECT_EQ(s.m_bMulti, 1);
    EXPECT_EQ(s.m_bSeparator, 1);
    EXPECT_EQ(s.m_bNoAutoSelect, 0);
    EXPECT_EQ(s.m_nOffset, 0);
  }
}

// Flow 0 gets commands {1, 2} and condition {4}; flow 1 gets command {7} only. The flow tests
// start from this pair.
cVector<cEdFlow> TwoFlows() {
  cVector<cEdFlow> flows(2);
  flows[0].m_Commands = Make<cEdCommand>({1, 2});
  flows[0].m_Conditions = Make<cEdCondition>({4});
  flows[1].m_Commands = Make<cEdCommand>({7});
  return flows;
}

TEST(FlowPageListsTest, SubListChangesRewriteTheFlowAtOnce) {
  cFlowUnit u;
  u.Bind(TwoFlows());
  // Flow 0's row text starts with its number and command count, so two commands read "1 ×2".
  ASSERT_EQ(u.m_FlowBox.m_Rows[0].substr(0, 5), "1 ×2");
  // Two command rows plus the separator row.
  EXPECT_EQ(u.m_CmdBox.GetCount(), 3);
  // A command inserted in flow 1: its row counts three at once.
  u.Focus(&u.m_CmdBox);
  u.m_CmdBox.UserSelect({0}, 0);
  u.m_Unit.OnCommand(Cmd(kIdCommandList, kNotifySelChange));
  u.m_Unit.OnCommand(Cmd(kBtnCmdInsert));
  // The flow row is redrawn by the insert itself, with no flow switch needed, and now counts three
  // commands.
  EXPECT_EQ(u.m_FlowBox.m_Rows[0].substr(0, 5), "1 ×3");
  EXPECT_EQ(Values(u.m_Unit.m_vWork[0].m_Commands), (std::vector<int>{9, 1, 2}));
  // Switching flows shows the other flow's lists; switching back shows the change.
  u.SelectFlow(1);
  EXPECT_EQ(Values(u.m_Unit.m_CurFlow.m_Commands), std::vector<int>{7});
  EXPECT_EQ(u.m_CmdBox.GetCount(), 2);
  EXPECT_EQ(u.m_CondBox.GetCount(), 1);  // the separator row alone
  u.SelectFlow(0);
  EXPECT_EQ(Values(u.m_Unit.m_CurFlow.m_Commands), (std::vector<int>{9, 1, 2}));
  EXPECT_EQ(u.m_CondBox.GetCount(), 2);
  // A value control's change stores the flow.
  u.m_Unit.m_CurFlow.m_FlowGroup = 3;
  u.m_Unit.OnValueChanged();
  EXPECT_EQ(u.m_Unit.m_vWork[0].m_FlowGroup, 3);
  EXPECT_EQ(u.m_FlowBox.m_Rows[0], "1 ×3 c -");
}

TEST(FlowPageListsTest, ClipboardsSurviveAFlowSwitch) {
  cFlowUnit u;
  u.Bind(TwoFlows());
  // Copy flow 1's condition by Ctrl+C, switch, paste by the popup menu.
  u.Focus(&u.m_CondBox);
  u.m_CondBox.UserSelect({0}, 0);
  u.m_Unit.OnCommand(Cmd(kIdFlowCondList, kNotifySelChange));
  // 40012 is the flow-condition list's copy accelerator. OnCommand returns 1 because the focused
  // condition list handled it.
  EXPECT_EQ(u.m_Unit.OnCommand(Cmd(40012)), 1);
  u.Focus(&u.m_FlowBox);
  u.SelectFlow(1);
  u.Focus(&u.m_CondBox);
  // 40105 is the flow-condition popup id in the same slot as the Ctrl+V accelerator 40017, so it
  // pastes into the newly shown flow 1.
  EXPECT_EQ(u.m_Unit.OnCommand(Cmd(40105)), 1);
  EXPECT_EQ(Values(u.m_Unit.m_vWork[1].m_Conditions), std::vector<int>{4});
  // Copy leaves the source intact, so flow 0 still holds its condition.
  EXPECT_EQ(Values(u.m_Unit.m_vWork[0].m_Conditions), std::vector<int>{4});
  // Commands of a list without the focus go nowhere.
  u.Focus(&u.m_FlowBox);
  // With the flow box focused, the condition list does not take the id: OnCommand returns 0 and
  // flow 1 keeps its one condition.
  EXPECT_EQ(u.m_Unit.OnCommand(Cmd(40105)), 0);
  EXPECT_EQ(u.m_Unit.m_vWork[1].m_Conditions.Size(), 1);
}

TEST(FlowPageListsTest, SeparatorRowOfTheFlowList) {
  cFlowUnit u;
  u.Bind(TwoFlows());
  u.Focus(&u.m_CondBox);
  // The clipboard is filled first, so the paste's beep below cannot come from an empty clipboard.
  u.m_Conds.m_vClip = Make<cEdCondition>({5});
  u.Focus(&u.m_FlowBox);
  u.SelectFlow(2);  // the separator row: no flow
  ASSERT_TRUE(u.m_Unit.NoFlow());
  EXPECT_TRUE(u.m_Unit.m_CurFlow.IsEmpty());
  u.Focus(&u.m_CondBox);
  const int beeps = u.m_CondBox.m_Beeps;
  u.m_Unit.OnCommand(Cmd(kBtnCondInsert));  // insert button
  u.m_Unit.OnCommand(Cmd(40034));           // Ctrl+I
  u.m_Unit.OnCommand(Cmd(40017));           // Ctrl+V
  u.m_Unit.OnCommand(Cmd(40019));           // Ctrl+X
  u.m_Unit.OnCommand(Cmd(kBtnCondDelete));  // delete button
  // Each of the five editing commands beeps once while no flow is current, and none of them opens
  // the dialog.
  EXPECT_EQ(u.m_CondBox.m_Beeps - beeps, 5);
  EXPECT_EQ(u.m_CondDialog.m_Runs, 0);
  EXPECT_TRUE(u.m_Unit.m_CurFlow.IsEmpty());
  // Copy still returns 1 and adds no beep, because it changes nothing in the working flows.
  EXPECT_EQ(u.m_Unit.OnCommand(Cmd(40012)), 1);  // copy still works
  EXPECT_EQ(u.m_CondBox.m_Beeps - beeps, 5);
  // The working flows are unchanged: still two flows, with only flow 0 holding a condition.
  EXPECT_EQ(u.m_Unit.m_vWork.Size(), 2);
  EXPECT_EQ(Values(u.m_Unit.m_vWork[0].m_Conditions), std::vector<int>{4});
  EXPECT_TRUE(u.m_Unit.m_vWork[1].m_Conditions.empty());
}

TEST(FlowPageListsTest, FlowsAtLeastOneAndInsertedByCtrlI) {
  cFlowUnit u;
  // An empty vector is bound, and the unit adds one flow to the bound data itself.
  u.Bind(cVector<cEdFlow>());  // a character without flows gets one
  ASSERT_EQ(u.m_Bound.Size(), 1);
  u.Focus(&u.m_FlowBox);
  u.m_FlowBox.UserSelect({0}, 0);
  u.m_Unit.OnCommand(Cmd(kIdFlowList, kNotifySelChange));
  const int beeps = u.m_FlowBox.m_Beeps;
  // With only one flow, the delete button and id 40032 each beep, and the flow count stays at 1,
  // the list's m_nMin.
  u.m_Unit.OnCommand(Cmd(kBtnFlowDelete));
  u.m_Unit.OnCommand(Cmd(40032));
  EXPECT_EQ(u.m_FlowBox.m_Beeps - beeps, 2);
  EXPECT_EQ(u.m_Unit.m_vWork.Size(), 1);
  // In the modal "フローデータ" keys come through OnKeyDown of every list:
  // Ctrl+I inserts a flow from the flow list and nothing from the others.
  u.m_Flows.OnKeyDown('I', 0, 1);
  u.m_Conds.OnKeyDown('I', 0, 1);
  u.m_Keys.OnKeyDown('I', 0, 1);
  u.m_Cmds.OnKeyDown('I', 0, 1);
  EXPECT_EQ(u.m_FlowBox.m_Commands, std::vector<int>{40033});
  EXPECT_TRUE(u.m_CondBox.m_Commands.empty());
  EXPECT_TRUE(u.m_KeyBox.m_Commands.empty());
  EXPECT_TRUE(u.m_CmdBox.m_Commands.empty());
  // Sending the posted id back to the unit inserts a flow, which takes the count from 1 to 2.
  EXPECT_EQ(u.m_Unit.OnCommand(Cmd(40033)), 1);
  EXPECT_EQ(u.m_Unit.m_vWork.Size(), 2);
  // Ctrl+C in a sub-list is its own copy id; with the focus there it copies.
  u.m_Conds.OnKeyDown('C', 0, 1);
  EXPECT_EQ(u.m_CondBox.m_Commands, std::vector<int>{40012});
  // OK of the modal dialog: the flows into the item command.
  cVector<cEdFlow> command_flows;
  // Fills the given vector with the working flows, here the two flows built above.
  u.m_Unit.TakeInto(command_flows);
  EXPECT_EQ(command_flows.Size(), 2);
}

TEST(FlowPageListsTest, GlobalClipboards) {
  // The three Editor-wide clipboards are cleared at the start and again at the end, so the test
  // neither depends on nor leaves clipboard state.
  StageEditState.m_vCondClip.clear();
  StageEditState.m_vFlowCondClip.clear();
  StageEditState.m_vFlowClip.clear();
  {
    // A character's page: an appearance condition copied, then the page
    // window is destroyed.
    cSingleHarness<cEdCondition> chara(MakeAppearCondPage(kAppearCharaPage), {3, 4});
    // Each page loads the global clipboard when set up and saves it back when done. Copies
    // therefore outlive the page window.
    chara.m_Page.LoadClipboard();
    chara.m_Box.UserSelect({1}, 1);
    chara.Command(Cmd(1044, kNotifySelChange));
    // 40001 is the appearance setup's copy accelerator, and row 1 holds the condition 4.
    EXPECT_EQ(chara.Command(Cmd(40001)), 1);
    chara.m_Page.SaveClipboard();
  }
  {
    // A flow page: a flow condition and a flow copied, then destroyed.
    cFlowUnit u;
    u.Bind(TwoFlows());
    u.m_Unit.LoadClipboards();
    u.Focus(&u.m_CondBox);
    u.m_CondBox.UserSelect({0}, 0);
    u.m_Unit.OnCommand(Cmd(kIdFlowCondList, kNotifySelChange));
    u.m_Unit.OnCommand(Cmd(40012));
    u.Focus(&u.m_FlowBox);
    // 40001 also reaches the flow list, which shares accelerator table 108 with the appearance
    // setup. With the flow box focused, it copies a flow.
    u.m_Unit.OnCommand(Cmd(40001));
    u.m_Unit.SaveClipboards();
  }
  EXPECT_EQ(Values(StageEditState.m_vFlowCondClip), std::vector<int>{4});
  // The flow condition copied from flow 0 and one flow reached the global clipboards once the unit
  // was gone.
  EXPECT_EQ(StageEditState.m_vFlowClip.Size(), 1);
  // A block page opened afterwards pastes the character's condition, never
  // the flow's.
  cSingleHarness<cEdCondition> block(MakeAppearCondPage(kAppearBlockPage), {8});
  block.m_Page.LoadClipboard();
  // 40040 is the appearance popup id in the paste slot. It pastes at row 0, before the existing 8.
  EXPECT_EQ(block.Command(Cmd(40040)), 1);
  EXPECT_EQ(Values(block.m_Work), (std::vector<int>{4, 8}));
  // Another character's flow page gets the copied flow.
  cFlowUnit other;
  other.Bind(cVector<cEdFlow>(1));
  other.m_Unit.LoadClipboards();
  other.Focus(&other.m_FlowBox);
  // The other unit starts with one empty flow. Pasting adds the copied flow, recognisable by its
  // two commands like flow 0 of TwoFlows.
  EXPECT_EQ(other.m_Unit.OnCommand(Cmd(40007)), 1);
  EXPECT_EQ(other.m_Unit.m_vWork.Size(), 2);
  EXPECT_EQ(other.m_Unit.m_vWork[0].m_Commands.Size(), 2);
  StageEditState.m_vCondClip.clear();
  StageEditState.m_vFlowCondClip.clear();
  StageEditState.m_vFlowClip.clear();
}

}  // namespace
