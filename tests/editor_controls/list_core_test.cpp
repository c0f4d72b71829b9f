// The record list's logic over the fake list box: filling, selection and
// its reconciliation, every editing operation with its limits, the command
// ids, keys and item dialogs. Also the shared list-box sequences on the
// fake (the Windows tests run them on a real list box).
#include "editor/controls/list_core.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor_controls/fake_list_box.h"
#include "tests/editor_controls/list_box_sequences.h"

namespace {

// A record: v is its value, 0 its default; Reset keeps `kept` as the
// Editor's effect records keep their frames.
struct cRec {
  int v = 0;
  int kept = 0;
  void Reset() { v = 0; }
};

void RecText(std::string& text, int index, const cRec& rec) { text += std::to_string(rec.v); }

cVector<cRec> Recs(const std::vector<int>& values) {
  cVector<cRec> out;
  for (int v : values) out.push_back(cRec{v, 0});
  return out;
}
std::vector<int> Values(const cVector<cRec>& recs) {
  std::vector<int> out;
  for (const cRec& r : recs) out.push_back(r.v);
  return out;
}

struct cListFixture {
  cListFixture(const std::vector<int>& records, bool multi, int min, int max, int offset, bool separator,
               bool number = false, int page_rows = 8)
      : m_Box(multi, page_rows), m_Work(Recs(records)) {
    m_List.Bind(&m_Box, nullptr, &m_Work, &m_Buf, multi, RecText, number, min, max, offset, separator, 0);
  }
  // A click (or ctrl-clicks) of the user, then the dialog's selection change.
  int Click(const std::vector<int>& rows, int caret) {
    m_Box.UserSelect(rows, caret);
    return m_List.OnSelChange();
  }
  cFakeListBox m_Box;
  cVector<cRec> m_Work;
  cRec m_Buf;
  cListCore<cRec> m_List;
};

TEST(ListCoreTest, ListBoxSequencesOnTheFake) {
  for (const cLbSequence& seq : LbSequences()) {
    cFakeListBox box(seq.m_bMulti, 4);
    EXPECT_EQ(RunLbSequence(box, seq), LbExpected(seq)) << seq.m_Name;
  }
}

TEST(ListCoreTest, FillNumbersOffsetAndSeparator) {
  struct cCase {
    int records, offset;
    bool separator;
    std::vector<std::string> first_rows;
    int rows;
  } cases[] = {
      {3, 1, true, {"1 1", "2 2", std::string(64, '-')}, 3},
      {10, 0, false, {"01 0", "02 1"}, 10},
      {9, 0, false, {"1 0", "2 1"}, 9},
      {1000, 1, true, {"001 1", "002 2"}, 1000},
  };
  for (const cCase& c : cases) {
    std::vector<int> values;
    for (int i = 0; i < c.records; ++i) values.push_back(i);
    cListFixture f(values, true, 1, 999, c.offset, c.separator, true);
    ASSERT_EQ(f.m_Box.GetCount(), c.rows) << c.records;
    for (size_t i = 0; i < c.first_rows.size(); ++i)
      EXPECT_EQ(f.m_Box.m_Rows[i], c.first_rows[i]) << c.records;
    if (c.records == 10) {
      EXPECT_EQ(f.m_Box.m_Rows[9], "10 9");
    }
    if (c.records == 1000) {
      EXPECT_EQ(f.m_Box.m_Rows[998], "999 999");
    }
  }
  // Offset 1: the first record is never shown; the first row loads record 1.
  cListFixture f({5, 6, 7}, true, 1, 999, 1, true, true);
  EXPECT_EQ(f.m_Buf.v, 6);
  EXPECT_EQ(f.m_List.GetCurDataIndex(), 1);
  EXPECT_EQ(f.m_Box.Selected(), std::vector<int>{0});
}

TEST(ListCoreTest, SelectionReconciledWithTheBox) {
  cListFixture f({1, 2, 3, 4}, true, 1, 999, 0, true);
  // Rows 1 and 3 selected with the caret on 3; then 3 is deselected while
  // the caret stays: the first selected row becomes current.
  EXPECT_TRUE(f.Click({1, 3}, 3));
  EXPECT_EQ(f.m_Buf.v, 4);
  f.m_Box.SetSel(0, 3);
  EXPECT_TRUE(f.m_List.OnSelChange());
  EXPECT_EQ(f.m_List.m_nCurRow, 1);
  EXPECT_EQ(f.m_Box.GetCaretIndex(), 1);
  EXPECT_EQ(f.m_Box.GetAnchorIndex(), 1);
  EXPECT_EQ(f.m_Buf.v, 2);

  // The separator row loads the blank record; it has no data index.
  f.m_List.m_Blank.v = -9;
  EXPECT_FALSE(f.Click({4}, 4));
  EXPECT_EQ(f.m_Buf.v, -9);
  EXPECT_EQ(f.m_List.GetCurDataIndex(), -1);
  // ShowData there makes the last record current and loads it.
  f.m_List.ShowData();
  EXPECT_EQ(f.m_List.GetCurDataIndex(), 3);
  EXPECT_EQ(f.m_Buf.v, 4);
  f.m_List.Redraw();

  // Redraw with nothing selected falls back to the last selection.
  f.m_Box.SetSel(0, -1);
  f.m_List.m_vnSelect.Fill(0);
  f.m_List.Redraw();
  EXPECT_EQ(f.m_Box.Selected(), std::vector<int>{3});
  EXPECT_EQ(f.m_Box.m_bRedraw, 1);
}

TEST(ListCoreTest, SingleSelectionRedrawAndTopRow) {
  std::vector<int> values(20, 1);
  cListFixture f(values, false, 1, 999, 0, false, false, 5);
  // Scrolled: the refill keeps the first visible row.
  f.m_Box.SetTopIndex(7);
  f.Click({}, 9);
  f.m_List.Redraw();  // the end of the dialog's command
  f.m_List.Fill();
  EXPECT_EQ(f.m_Box.GetTopIndex(), 7);
  EXPECT_EQ(f.m_Box.GetCurSel(), 9);
  // A lost current row: Redraw takes the last one.
  f.m_List.m_nCurRow = -1;
  f.m_List.Redraw();
  EXPECT_EQ(f.m_Box.GetCurSel(), 9);
  // Losing the focus keeps the row shown.
  f.m_Box.SetCurSel(-1);
  f.m_List.OnKillFocus();
  EXPECT_EQ(f.m_Box.GetCurSel(), 9);
}

TEST(ListCoreTest, SelectAtPicksTheRowUnderThePoint) {
  cListFixture f({1, 2, 3, 4}, true, 1, 999, 0, true);
  f.Click({0, 2}, 2);
  // A selected row keeps the selection; an unselected one becomes the only.
  EXPECT_TRUE(f.m_List.SelectAt(5, 12 * 0 + 3));
  EXPECT_EQ(f.m_Box.Selected(), (std::vector<int>{0, 2}));
  EXPECT_EQ(f.m_Buf.v, 1);
  EXPECT_TRUE(f.m_List.SelectAt(5, 12 * 1 + 3));
  EXPECT_EQ(f.m_Box.Selected(), std::vector<int>{1});
  EXPECT_EQ(f.m_Buf.v, 2);
  // Below the last row (inside the box) nothing is picked.
  EXPECT_FALSE(f.m_List.SelectAt(5, 12 * 6 + 3));
  EXPECT_FALSE(f.m_List.SelectAt(-5, 3));
  EXPECT_EQ(f.m_Box.Selected(), std::vector<int>{1});
}

// One operation on a list set up as the case says.
struct cOpCase {
  const char* name;
  std::vector<int> records;
  bool multi;
  int min, max, offset;
  bool separator;
  std::vector<int> selected;  // rows selected by the user (caret = last)
  std::vector<int> clip;
  const char* op;
  int count;  // for "count"
  // Expected.
  int result, beeps;
  std::vector<int> after;
  int cur_row;  // GetCurSel afterwards
  int buffer;
  std::vector<int> clip_after;
};

int RunOp(cListCore<cRec>& list, const std::string& op, int count) {
  if (op == "append") return list.Append();
  if (op == "insert") return list.InsertNew();
  if (op == "clear") return list.ClearSelected();
  if (op == "delete") return list.Delete(-1, 0);
  if (op == "cut") return list.Cut();
  if (op == "copy") return list.Copy();
  if (op == "paste") return list.Paste();
  if (op == "count") return list.SetCount(count);
  ADD_FAILURE() << op;
  return -1;
}

TEST(ListCoreTest, EditingOperations) {
  // clang-format off
  const cOpCase cases[] = {
      // name, records, multi, min, max, offset, sep, selected, clip, op, count,
      // result, beeps, after, cur row, buffer, clip after
      {"delete at the minimum", {1}, false, 1, 999, 0, false, {0}, {}, "delete", 0, 0, 1, {1}, 0, 1, {}},
      {"cut at the minimum copies", {1}, false, 1, 999, 0, false, {0}, {}, "cut", 0, 0, 1, {1}, 0, 1, {1}},
      {"append at the maximum", {1, 2, 3}, false, 1, 3, 0, false, {0}, {}, "append", 0, 0, 1, {1, 2, 3}, 0, 1, {}},
      {"insert at the maximum", {1, 2, 3}, false, 1, 3, 0, false, {0}, {}, "insert", 0, 0, 1, {1, 2, 3}, 0, 1, {}},
      {"paste at the maximum", {1, 2, 3}, false, 1, 3, 0, false, {0}, {9}, "paste", 0, 0, 1, {1, 2, 3}, 0, 1, {9}},
      // Mend: a paste that would pass the maximum pastes nothing.
      {"paste past the maximum", {1, 2, 3, 4}, false, 1, 5, 0, false, {1}, {8, 9}, "paste", 0, 0, 1,
       {1, 2, 3, 4}, 1, 2, {8, 9}},
      {"paste up to the maximum", {1, 2, 3, 4}, false, 1, 6, 0, false, {1}, {8, 9}, "paste", 0, 1, 0,
       {1, 8, 9, 2, 3, 4}, 1, 8, {8, 9}},
      {"paste on the separator appends", {1, 2, 3}, true, 1, 999, 0, true, {3}, {8, 9}, "paste", 0, 1, 0,
       {1, 2, 3, 8, 9}, 3, 8, {8, 9}},
      {"paste an empty clipboard", {1, 2}, false, 1, 999, 0, false, {0}, {}, "paste", 0, 1, 0, {1, 2}, 0, 1, {}},
      {"append", {1, 2}, false, 1, 999, 0, false, {0}, {}, "append", 0, 1, 0, {1, 2, 0}, 2, 0, {}},
      // A multi-selection list keeps its selection: the caret row is the new
      // record, which is not selected.
      {"append with a separator", {1, 2}, true, 1, 999, 0, true, {0}, {}, "append", 0, 1, 0, {1, 2, 0}, -1, 0, {}},
      {"insert on the separator appends", {1, 2, 3}, true, 1, 999, 0, true, {3}, {}, "insert", 0, 1, 0,
       {1, 2, 3, 0}, 3, 0, {}},
      {"insert before the current row", {1, 2, 3}, false, 1, 999, 0, false, {1}, {}, "insert", 0, 1, 0,
       {1, 0, 2, 3}, 1, 0, {}},
      {"insert with an offset", {100, 1, 2}, true, 1, 999, 1, true, {1}, {}, "insert", 0, 1, 0, {100, 1, 0, 2}, 1,
       0, {}},
      {"clear the current record", {1, 2, 3}, false, 1, 999, 0, false, {1}, {}, "clear", 0, 1, 0, {1, 0, 3}, 1, 0,
       {}},
      {"clear the selected records", {1, 2, 3}, true, 1, 999, 0, true, {0, 2, 3}, {}, "clear", 0, 1, 0,
       {0, 2, 0}, 3, 0, {}},
      {"delete the last record (single)", {1, 2, 3}, false, 0, 999, 0, false, {2}, {}, "delete", 0, 1, 0, {1, 2},
       1, 2, {}},
      {"delete the last record (multi)", {1, 2, 3}, true, 1, 999, 0, true, {2}, {}, "delete", 0, 1, 0, {1, 2}, 2,
       0, {}},
      {"delete the selected down to the minimum", {1, 2, 3, 4}, true, 2, 999, 0, true, {0, 1, 3}, {}, "delete", 0,
       1, 0, {3, 4}, 1, 4, {}},
      {"delete only the separator", {1, 2}, true, 1, 999, 0, true, {2}, {}, "delete", 0, 0, 1, {1, 2}, 2, 0, {}},
      {"delete with an offset", {100, 1, 2}, true, 1, 999, 1, true, {0}, {}, "delete", 0, 1, 0, {100, 2}, 0, 2, {}},
      {"copy the selected in row order", {1, 2, 3, 4, 5, 6, 7, 8}, true, 1, 999, 0, true, {2, 5, 7}, {9}, "copy",
       0, 1, 0, {1, 2, 3, 4, 5, 6, 7, 8}, 7, 8, {3, 6, 8}},
      {"copy without a current row", {1, 2}, false, 0, 999, 0, false, {}, {9}, "copy", 0, 0, 1, {1, 2}, -1, 0,
       {9}},
      {"copy the separator row", {1, 2}, true, 1, 999, 0, true, {2}, {9}, "copy", 0, 1, 0, {1, 2}, 2, 0, {}},
      {"cut the selected", {1, 2, 3}, true, 1, 999, 0, true, {0, 1}, {}, "cut", 0, 1, 0, {3}, 0, 3, {1, 2}},
      {"count removes the current row", {1, 2, 3, 4}, false, 1, 999, 0, false, {3}, {}, "count", 2, 1, 0, {1, 2},
       0, 1, {}},
      {"count adds defaults", {1, 2}, false, 1, 999, 0, false, {1}, {}, "count", 4, 1, 0, {1, 2, 0, 0}, 1, 2, {}},
      {"count below the minimum", {1, 2}, false, 1, 999, 0, false, {1}, {}, "count", 0, 0, 1, {1, 2}, 1, 2, {}},
      // Mend: in a multi-selection list the first row becomes the selected,
      // current row too (the box ignores LB_SETCURSEL).
      {"count with an offset", {100, 1, 2}, true, 1, 999, 1, true, {1}, {}, "count", 1, 1, 0, {100, 1}, 0, 1, {}},
  };
  // clang-format on
  for (const cOpCase& c : cases) {
    cListFixture f(c.records, c.multi, c.min, c.max, c.offset, c.separator);
    f.m_List.m_vClip = Recs(c.clip);
    if (!c.selected.empty())
      f.Click(c.selected, c.selected.back());
    else if (!c.multi)
      f.Click({}, -1), f.m_Buf = cRec{};
    const int beeps = f.m_Box.m_Beeps, edits = f.m_List.m_nEdits;
    EXPECT_EQ(RunOp(f.m_List, c.op, c.count), c.result) << c.name;
    EXPECT_EQ(f.m_Box.m_Beeps - beeps, c.beeps) << c.name;
    EXPECT_EQ(Values(f.m_Work), c.after) << c.name;
    // An operation that changed the records counts one edit (what lights a
    // sheet's Apply); a refused one, a copy or an empty paste counts none.
    EXPECT_EQ(f.m_List.m_nEdits - edits, c.after != c.records ? 1 : 0) << c.name;
    EXPECT_EQ(f.m_List.GetCurSel(), c.cur_row) << c.name;
    EXPECT_EQ(f.m_Buf.v, c.buffer) << c.name;
    EXPECT_EQ(Values(f.m_List.m_vClip), c.clip_after) << c.name;
  }
}

TEST(ListCoreTest, FixedCountRefusesEveryChangeOfCount) {
  cListFixture f({1, 2, 3, 4}, false, 4, 4, 0, false);
  f.m_List.m_vClip = Recs({9});
  for (const char* op : {"append", "insert", "delete", "cut", "paste"})
    EXPECT_EQ(RunOp(f.m_List, op, 0), 0) << op;
  EXPECT_EQ(f.m_List.SetCount(3), 0);
  EXPECT_EQ(f.m_List.SetCount(5), 0);
  EXPECT_EQ(f.m_List.SetCount(4), 1);
  EXPECT_EQ(Values(f.m_Work), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(f.m_Box.m_Beeps, 7);
}

TEST(ListCoreTest, ClearUsesTheRecordsReset) {
  cListFixture f({1, 2}, false, 1, 999, 0, false);
  f.m_Work[0].kept = 5;
  f.m_List.ClearSelected();
  EXPECT_EQ(f.m_Work[0].v, 0);
  EXPECT_EQ(f.m_Work[0].kept, 5);
}

TEST(ListCoreTest, CommandIdsByTypeAndStyle) {
  cListCore<cRec> list;
  EXPECT_EQ(list.m_wAccelId[3], 40002);
  EXPECT_EQ(list.m_wMenuId[3], 0);
  const struct {
    int type, style;
    std::vector<int> accel, popup;
  } rows[] = {
      {1, 0, {40009, 40001, 40007, 40002, 0, 40008, 0}, {40038, 40039, 40040, 0, 0, 40041, 0}},
      {1, 1, {40009, 40001, 40007, 0, 40033, 0, 40032}, {40038, 40039, 40040, 0, 40042, 0, 40043}},
      {2, 0, {40019, 40012, 40017, 40013, 0, 40018, 0}, {40103, 40104, 40105, 0, 0, 40113, 0}},
      {2, 1, {40019, 40012, 40017, 0, 40034, 0, 40035}, {40103, 40104, 40105, 0, 40106, 0, 40107}},
      {3, 0, {40029, 40022, 40027, 40023, 0, 40028, 0}, {40108, 40109, 40110, 0, 0, 40114, 0}},
      {3, 1, {40029, 40022, 40027, 0, 40036, 0, 40037}, {40108, 40109, 40110, 0, 40111, 0, 40112}},
      {4, 0, {40098, 40091, 40096, 40092, 0, 40097, 0}, {40115, 40116, 40117, 0, 0, 40118, 0}},
      {4, 1, {40098, 40091, 40096, 0, 40101, 0, 40102}, {40115, 40116, 40117, 0, 40119, 0, 40120}},
  };
  for (const auto& row : rows) {
    EXPECT_TRUE(list.SetAccelIds(row.style, row.type));
    EXPECT_TRUE(list.SetMenuIds(row.style, row.type));
    EXPECT_EQ(std::vector<int>(list.m_wAccelId, list.m_wAccelId + 7), row.accel) << row.type << row.style;
    EXPECT_EQ(std::vector<int>(list.m_wMenuId, list.m_wMenuId + 7), row.popup) << row.type << row.style;
  }
  // A bad style or type keeps the ids of before.
  for (auto bad : {std::pair<int, int>{2, 1}, {-1, 1}, {0, 0}, {0, 5}}) {
    EXPECT_FALSE(list.SetAccelIds(bad.first, bad.second));
    EXPECT_FALSE(list.SetMenuIds(bad.first, bad.second));
    EXPECT_EQ(list.m_wAccelId[0], 40098);
    EXPECT_EQ(list.m_wMenuId[6], 40120);
  }
}

TEST(ListCoreTest, CommandsNeedTheFocusAndAnId) {
  cListFixture f({1, 2, 3}, false, 1, 999, 0, false);
  f.m_List.SetAccelIds(1, 1);
  f.m_List.SetMenuIds(1, 1);
  f.Click({}, 1);
  f.m_Box.m_bFocus = 0;
  EXPECT_FALSE(f.m_List.OnAccelCommand(40001));
  EXPECT_TRUE(f.m_List.m_vClip.empty());
  f.m_Box.m_bFocus = 1;
  EXPECT_TRUE(f.m_List.OnAccelCommand(40001 | (1u << 16)));  // the notification is not looked at
  EXPECT_EQ(Values(f.m_List.m_vClip), std::vector<int>{2});
  EXPECT_FALSE(f.m_List.OnAccelCommand(0));      // slot 3 holds 0: never a command
  EXPECT_FALSE(f.m_List.OnAccelCommand(40039));  // a popup id
  EXPECT_TRUE(f.m_List.OnMenuCommand(40042));    // insert
  EXPECT_EQ(Values(f.m_Work), (std::vector<int>{1, 0, 2, 3}));
  EXPECT_TRUE(f.m_List.OnMenuCommand(40043));   // delete
  EXPECT_TRUE(f.m_List.OnAccelCommand(40007));  // paste
  EXPECT_EQ(Values(f.m_Work), (std::vector<int>{1, 2, 2, 3}));
}

TEST(ListCoreTest, KeysBecomeCommandsByStyle) {
  struct {
    int style;
    int key, ctrl;
    std::vector<int> sent;
  } cases[] = {
      {0, 'I', 1, {40002}},
      {1, 'I', 1, {40033}},
      {0, kListKeyDelete, 0, {40008}},
      {1, kListKeyDelete, 1, {40032}},
      {1, 'X', 1, {40009}},
      {1, 'C', 1, {40001}},
      {1, 'V', 1, {40007}},
      {1, 'V', 0, {}},
      {1, 'A', 1, {}},
  };
  for (const auto& c : cases) {
    cListFixture f({1}, false, 1, 999, 0, false);
    f.m_List.SetAccelIds(c.style, 1);
    f.m_List.OnKeyDown(c.key, 0, c.ctrl);
    EXPECT_EQ(f.m_Box.m_Commands, c.sent) << c.style << " " << c.key;
  }
  // Explicit ids without append or insert: Ctrl+I does nothing.
  cListFixture f({1}, false, 1, 999, 0, false);
  const uint16_t ids[7] = {40009, 40001, 40007, 0, 0, 0, 40032};
  f.m_List.SetAccelCmdIds(ids);
  f.m_List.OnKeyDown('I', 0, 1);
  f.m_List.OnKeyDown(kListKeyDelete, 0, 0);
  EXPECT_EQ(f.m_Box.m_Commands, std::vector<int>{40032});
}

// An item dialog that sets the current record and answers OK or cancel.
class cFakeItemHost : public iListItemDialogHost {
 public:
  cFakeItemHost(cListFixture& f, int result) : m_F(f), m_Result(result) {}
  void ShowOthers(int show) override { m_Calls.push_back(show ? "show" : "hide"); }
  void EnableOthers(int enable) override { m_Calls.push_back(enable ? "enable" : "disable"); }
  int RunItemDialog() override {
    m_Calls.push_back("run");
    m_Resets = m_F.m_Box.m_Resets;
    m_F.m_Work[m_F.m_List.GetCurDataIndex()].v = 77;
    return m_Result;
  }
  cListFixture& m_F;
  int m_Result, m_Resets = 0;
  std::vector<std::string> m_Calls;
};

TEST(ListCoreTest, EditCurDataInEachHideMode) {
  const struct {
    int mode, result;
    std::vector<std::string> calls;
  } cases[] = {
      {0, 1, {"run"}},
      {1, 1, {"hide", "run", "show"}},
      {2, 1, {"disable", "run", "enable"}},
      {1, 0, {"hide", "run", "show"}},
      {2, 0, {"disable", "run", "enable"}},
  };
  for (const auto& c : cases) {
    cListFixture f({1, 2}, false, 1, 999, 0, false);
    cFakeItemHost host(f, c.result);
    EXPECT_EQ(f.m_List.EditCurDataWith(host, c.mode), c.result);
    EXPECT_EQ(host.m_Calls, c.calls);
    // OK refills the list (the row shows the edited record); cancel does not.
    EXPECT_EQ(f.m_Box.m_Resets > host.m_Resets, c.result != 0) << c.mode;
    EXPECT_EQ(f.m_Box.m_Rows[0], c.result ? "77" : "1");
  }
  // Without a current record nothing opens.
  cListFixture f({1, 2}, true, 1, 999, 0, true);
  f.Click({2}, 2);
  cFakeItemHost host(f, 1);
  EXPECT_EQ(f.m_List.EditCurDataWith(host, 1), 0);
  EXPECT_TRUE(host.m_Calls.empty());
}

// Moving the selection, showing and storing records and the item dialog's
// Cancel are no edits; its OK is one, and so is a new count.
TEST(ListCoreTest, EditCountGrowsOnlyWithEdits) {
  struct cCase {
    const char* what;
    int (*run)(cListFixture& f);
    int edits;
  } cases[] = {
      {"a click", [](cListFixture& f) { return f.Click({2}, 2); }, 0},
      {"a row made current", [](cListFixture& f) { return f.m_List.SetCurSel(1, 1), 1; }, 0},
      {"a right click on a row", [](cListFixture& f) { return f.m_List.SelectAt(5, 12 * 1 + 3); }, 0},
      {"the bound records shown", [](cListFixture& f) { return f.m_List.ShowData(), 1; }, 0},
      {"the buffer stored", [](cListFixture& f) { return f.m_Buf.v = 9, f.m_List.StoreCurData(); }, 0},
      {"the same count", [](cListFixture& f) { return f.m_List.SetCount(3); }, 0},
      {"a new count", [](cListFixture& f) { return f.m_List.SetCount(4); }, 1},
      {"the dialog's Cancel", [](cListFixture& f) { cFakeItemHost h(f, 0); return f.m_List.EditCurDataWith(h, 0); }, 0},
      {"the dialog's OK", [](cListFixture& f) { cFakeItemHost h(f, 1); return f.m_List.EditCurDataWith(h, 0); }, 1},
      {"a new record cancelled",
       [](cListFixture& f) { cFakeItemHost h(f, 0); return f.m_List.InsertNewAndEditWith(h, 0); }, 0},
  };
  for (const cCase& c : cases) {
    cListFixture f({1, 2, 3}, true, 1, 999, 0, true);
    f.Click({0}, 0);
    const int before = f.m_List.m_nEdits;
    c.run(f);
    EXPECT_EQ(f.m_List.m_nEdits - before, c.edits) << c.what;
  }
}

TEST(ListCoreTest, InsertNewAndEdit) {
  // OK: the new record stands before the one that was current, which is
  // current again.
  {
    cListFixture f({1, 2, 3}, false, 1, 999, 0, false);
    f.Click({}, 1);
    cFakeItemHost host(f, 1);
    EXPECT_TRUE(f.m_List.InsertNewAndEditWith(host, 0));
    EXPECT_EQ(Values(f.m_Work), (std::vector<int>{1, 77, 2, 3}));
    EXPECT_EQ(f.m_List.GetCurSel(), 2);
    EXPECT_EQ(f.m_Buf.v, 2);
  }
  // Mend: cancel removes the inserted record even at the minimum, and the
  // selection, current row and buffer are as before.
  for (bool multi : {false, true}) {
    cListFixture f({1, 2, 3}, multi, 3, 999, 0, multi);
    f.Click({0, 1}, 1);
    f.m_Buf.v = 42;  // an unsaved field edit in the buffer
    const auto selected = f.m_Box.Selected();
    cFakeItemHost host(f, 0);
    EXPECT_FALSE(f.m_List.InsertNewAndEditWith(host, 2));
    EXPECT_EQ(Values(f.m_Work), (std::vector<int>{1, 2, 3})) << multi;
    EXPECT_EQ(f.m_List.GetCurSel(), 1) << multi;
    EXPECT_EQ(f.m_Box.Selected(), selected) << multi;
    EXPECT_EQ(f.m_Buf.v, 42) << multi;
    EXPECT_EQ(f.m_Box.m_Rows.size(), multi ? 4u : 3u);
  }
  // Mend: a refused insert gives FALSE and opens nothing.
  cListFixture f({1, 2}, false, 1, 2, 0, false);
  cFakeItemHost host(f, 1);
  EXPECT_FALSE(f.m_List.InsertNewAndEditWith(host, 0));
  EXPECT_TRUE(host.m_Calls.empty());
  EXPECT_EQ(f.m_Box.m_Beeps, 1);
}

}  // namespace

namespace {
// Inside a dialog command drawing stays off until Redraw; a refill outside
// one holds drawing itself and turns it on again.
TEST(ListCoreTest, FillHoldsDrawingOnlyOutsideACommand) {
  cListFixture f({1, 2, 3}, false, 1, 999, 0, false);
  f.m_Box.SetRedraw(0);
  f.m_List.HoldDrawing();
  f.m_List.Fill();
  EXPECT_EQ(f.m_Box.m_bRedraw, 0);
  f.m_List.Redraw();
  EXPECT_EQ(f.m_Box.m_bRedraw, 1);
  f.m_List.Fill();
  EXPECT_EQ(f.m_Box.m_bRedraw, 1);
}
}  // namespace

namespace {
// The current row scrolled out of view: a refill keeps the first visible
// row where the user left it (the caret would scroll it back).
TEST(ListCoreTest, RefillKeepsTheViewWithTheCurrentRowOutOfIt) {
  for (bool multi : {false, true}) {
    std::vector<int> values(30, 1);
    cListFixture f(values, multi, 1, 999, 0, multi, false, 5);
    f.Click({1}, 1);
    f.m_List.Redraw();
    f.m_Box.SetTopIndex(12);
    f.m_List.m_nTopRow = 12;  // as ListWndProc records after a scroll
    f.m_List.Fill();
    EXPECT_EQ(f.m_Box.GetTopIndex(), 12) << multi;
    EXPECT_EQ(f.m_List.GetCurSel(), 1) << multi;
  }
}
}  // namespace
