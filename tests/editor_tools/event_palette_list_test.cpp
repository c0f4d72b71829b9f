// The event palette's template list over the fake list box with a stand-in
// event dialog: insert and edit through the dialog with every other window
// disabled, the roll-back of a cancelled insertion (also of the only
// template), the saved row, the event to place and the count.
#include "editor/tools/event_palette_list.h"
#include "editor/tools/event_page_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor_controls/fake_list_box.h"

namespace {

struct cStandInEventDialog : iRequestItemDialog<cEventEditRequest> {
  void EnableOthers(int enable) override { m_Enables.push_back(enable); }
  void ShowOthers(int show) override { m_Shows.push_back(show); }
  int Run(const cEventEditRequest& request, const cItemAnchor& anchor) override {
    ++m_Runs;
    m_Last = request;
    m_Anchor = anchor;
    if (m_Answer) request.m_lpEvent->m_strName = "新";
    return m_Answer;
  }
  int m_Answer = 1, m_Runs = 0;
  cEventEditRequest m_Last;
  cItemAnchor m_Anchor;
  std::vector<int> m_Enables, m_Shows;
};

uint32_t Cmd(int id, int code = 0) { return (static_cast<uint32_t>(code) << 16) | static_cast<uint32_t>(id); }

struct cPalette {
  explicit cPalette(const std::vector<std::string>& names, int saved_row = 0) : m_Box(true) {
    m_Map.m_Templates.clear();
    for (const std::string& n : names) {
      cEdWorldEvent e;
      e.m_strName = n;
      m_Map.m_Templates.push_back(e);
    }
    m_State.m_nListRow = saved_row;
    m_Palette.m_lpState = &m_State;
    m_Palette.m_lpList = &m_List;
    m_Palette.m_lpDialog = &m_Dialog;
    m_Palette.m_fnChanged = [this] { ++m_nChanges; };
    m_Palette.Bind(&m_Box, m_Map);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const cEdWorldEvent& e : m_Map.m_Templates) out.push_back(e.m_strName);
    return out;
  }
  void Select(const std::vector<int>& rows, int caret) {
    m_Box.UserSelect(rows, caret);
    m_Palette.OnCommand(Cmd(kIdEventTemplateList, 1));
  }
  cEdWorldMap m_Map;
  cWorldEditState m_State;
  cFakeListBox m_Box;
  cListCore<cEdWorldEvent> m_List;
  cStandInEventDialog m_Dialog;
  cEventPaletteList m_Palette;
  int m_nChanges = 0;
};

TEST(EventPaletteListTest, InsertAndEditTable) {
  struct cCase {
    const char* name;
    std::vector<std::string> names;
    std::vector<int> sel;
    int caret;
    uint32_t command;
    int answer;
    std::vector<std::string> after;
    std::vector<int> sel_after;
    int runs, beeps;
    int changed;  // the map counts as edited
  } cases[] = {
      {"insert at the caret, OK: the new template stays current",
       {"a", "b", "c"},
       {1},
       1,
       Cmd(kBtnEventInsert),
       1,
       {"a", "新", "b", "c"},
       {1},
       1,
       0,
       1},
      {"rows 2 and 5 selected, caret on 5, cancelled",
       {"a", "b", "c", "d", "e", "f"},
       {1, 4},
       4,
       Cmd(40033),
       0,
       {"a", "b", "c", "d", "e", "f"},
       {1, 4},
       1,
       0,
       0},
      {"the only template, cancelled: as before",
       {"デフォルト"},
       {0},
       0,
       Cmd(40042),
       0,
       {"デフォルト"},
       {0},
       1,
       0,
       0},
      {"edit: the current template", {"a", "b"}, {1}, 1, Cmd(kBtnEventEdit), 1, {"a", "新"}, {1}, 1, 0, 1},
      {"double click on the separator row: nothing",
       {"a"},
       {1},
       1,
       Cmd(kIdEventTemplateList, 2),
       1,
       {"a"},
       {1},
       0,
       0,
       0},
      {"delete keeps the last template", {"a"}, {0}, 0, Cmd(kBtnEventDelete), 1, {"a"}, {0}, 0, 1, 0},
      {"delete the selected templates",
       {"a", "b", "c"},
       {0, 2},
       2,
       Cmd(kBtnEventDelete),
       1,
       {"b"},
       {1},
       0,
       0,
       1},
  };
  for (const cCase& c : cases) {
    cPalette p(c.names);
    p.Select(c.sel, c.caret);
    p.m_Dialog.m_Answer = c.answer;
    p.m_nChanges = 0;
    const int beeps = p.m_Box.m_Beeps;
    EXPECT_EQ(p.m_Palette.OnCommand(c.command), 1) << c.name;
    EXPECT_EQ(p.Names(), c.after) << c.name;
    EXPECT_EQ(p.m_Box.Selected(), c.sel_after) << c.name;
    EXPECT_EQ(p.m_Dialog.m_Runs, c.runs) << c.name;
    EXPECT_EQ(p.m_Box.m_Beeps - beeps, c.beeps) << c.name;
    EXPECT_EQ(p.m_nChanges, c.changed) << c.name;
    if (c.runs) {
      // Every other window is disabled while the dialog runs, and no anchor.
      EXPECT_EQ(p.m_Dialog.m_Enables, (std::vector<int>{0, 1})) << c.name;
      EXPECT_TRUE(p.m_Dialog.m_Shows.empty());
      EXPECT_EQ(p.m_Dialog.m_Anchor, (cItemAnchor{kAnchorNone, 0}));
      const bool inserted = c.command != Cmd(kBtnEventEdit);
      EXPECT_EQ(p.m_Dialog.m_Last.m_bInserted, inserted ? 1 : 0) << c.name;
    }
  }
}

TEST(EventPaletteListTest, FullListSavedRowAndEventToPlace) {
  std::vector<std::string> names(99, "t");
  names[3] = "d";
  cPalette full(names);
  full.Select({0}, 0);
  const int beeps = full.m_Box.m_Beeps;
  full.m_Palette.OnCommand(Cmd(kBtnEventInsert));
  full.m_Palette.OnCommand(Cmd(40033));
  EXPECT_EQ(full.m_Box.m_Beeps - beeps, 2);
  EXPECT_EQ(full.m_Dialog.m_Runs, 0);
  // The count: 1 to 99, opened with the number of templates.
  int offered = 0;
  full.m_Palette.m_fnInputCount = [&](int* value) {
    offered = *value;
    *value = 50;
    return 1;
  };
  full.m_Palette.OnCommand(Cmd(kBtnEventCount));
  EXPECT_EQ(offered, 99);
  EXPECT_EQ(full.m_Map.m_Templates.Size(), 50);
  EXPECT_EQ(full.m_nChanges, 1);
  full.m_Palette.OnCommand(Cmd(kBtnEventCount));  // the same count again: no edit
  EXPECT_EQ(full.m_nChanges, 1);

  // After each command: the saved row and the template to place; the
  // palette reopens on the saved row.
  full.Select({3}, 3);
  EXPECT_EQ(full.m_State.m_nListRow, 3);
  EXPECT_EQ(full.m_State.m_Template.m_strName, "d");
  full.m_Box.m_bFocus = 1;
  full.m_Palette.OnCommand(Cmd(40001));  // Ctrl+C: also the map's event clipboard
  EXPECT_EQ(full.m_State.m_bClip, 1);
  EXPECT_EQ(full.m_State.m_Clip.m_strName, "d");
  EXPECT_EQ(full.m_nChanges, 1);         // choosing and copying templates edit nothing
  full.m_Palette.OnCommand(Cmd(40007));  // Ctrl+V does
  EXPECT_EQ(full.m_nChanges, 2);
  cPalette reopened({"a", "b", "c", "d"}, 3);
  EXPECT_EQ(reopened.m_List.GetCurSel(), 3);
  EXPECT_EQ(reopened.m_Box.Selected(), std::vector<int>{3});
}

TEST(EventPageListTest, RowsFollowThePageFieldsAtOnce) {
  cVector<cEdWorldEventPage> pages(1);
  cFakeListBox box(true);
  cListCore<cEdWorldEventPage> list;
  cEventPageList host;
  host.m_lpList = &list;
  int refreshes = 0;
  host.m_fnRefresh = [&] { ++refreshes; };
  host.Bind(&box, &pages);
  EXPECT_EQ(box.m_Rows[0], "1 ワールド番号 0");
  // A typed world number shows in the row at once; the event copy only
  // gets it on OK.
  host.m_Page.m_nWorldNo = 12;
  host.OnFieldChanged();
  EXPECT_EQ(box.m_Rows[0], "1 ワールド番号 12");
  EXPECT_EQ(pages[0].m_nWorldNo, 0);
  // "挿入" puts a new page at the current row and shows it; the last page
  // cannot be deleted.
  EXPECT_EQ(host.OnCommand(kBtnPageInsert), 1);
  EXPECT_EQ(box.m_Rows[0], "1 ワールド番号 0");
  EXPECT_EQ(box.m_Rows[1], "2 ワールド番号 12");
  EXPECT_EQ(refreshes, 1);
  box.UserSelect({0, 1}, 1);
  host.OnCommand((1u << 16) | kIdEventPageList);
  EXPECT_EQ(host.m_Page.m_nWorldNo, 12);
  host.OnCommand(kBtnPageDelete);
  EXPECT_EQ(host.m_vWork.Size(), 1);
  EXPECT_EQ(box.m_Beeps, 0);
  host.OnCommand(kBtnPageDelete);
  EXPECT_EQ(box.m_Beeps, 1);
  host.TakeData();
  EXPECT_EQ(pages.Size(), 1);
}

// Stands in for dialog 136: on OK it switches the current layer to colour 20.
struct cStandInLayerDialog : iListItemDialogHost {
  void ShowOthers(int) override {}
  void EnableOthers(int) override {}
  int RunItemDialog() override {
    ++m_Runs;
    if (m_Answer && m_lpHost->m_lpList->GetCurDataIndex() >= 0) {
      cEdBackground& layer = m_lpHost->m_vWork[m_lpHost->m_lpList->GetCurDataIndex()];
      layer.m_bUseColor = 1;
      layer.m_nColor = 20;
    }
    return m_Answer;
  }
  cBackgroundList* m_lpHost = nullptr;
  int m_Answer = 1, m_Runs = 0;
};

TEST(BackgroundListTest, EmptyFullInsertAndEdit) {
  cVector<cEdBackground> stage_layers;
  cFakeListBox box(true);
  cListCore<cEdBackground> list;
  cBackgroundList host;
  cStandInLayerDialog dialog;
  dialog.m_lpHost = &host;
  host.m_lpList = &list;
  host.m_lpDialog = &dialog;
  int changes = 0;
  host.m_fnChanged = [&] { ++changes; };
  host.Bind(&box, &stage_layers);
  // Empty: the separator row alone, current; nothing to edit or delete.
  EXPECT_EQ(box.m_Rows, std::vector<std::string>{std::string(64, '-')});
  host.OnCommand(kBtnBackEdit);
  host.OnCommand((2u << 16) | kIdBackgroundList);
  EXPECT_EQ(dialog.m_Runs, 0);
  host.OnCommand(kBtnBackDelete);
  EXPECT_EQ(box.m_Beeps, 1);
  // "挿入" then Cancel: empty again; then OK: the first layer by colour.
  dialog.m_Answer = 0;
  host.OnCommand(kBtnBackInsert);
  EXPECT_TRUE(host.m_vWork.empty());
  dialog.m_Answer = 1;
  host.OnCommand(kBtnBackInsert);
  ASSERT_EQ(host.m_vWork.Size(), 1);
  EXPECT_EQ(box.m_Rows[0], "1 ○ 色番号20");
  EXPECT_EQ(dialog.m_Runs, 2);
  EXPECT_EQ(changes, 5);
  // Eight layers: "挿入" beeps and opens nothing.
  host.m_vWork.Resize(8);
  list.Fill();
  const int beeps = box.m_Beeps;
  host.OnCommand(kBtnBackInsert);
  EXPECT_EQ(box.m_Beeps - beeps, 1);
  EXPECT_EQ(dialog.m_Runs, 2);
  EXPECT_EQ(host.m_vWork.Size(), 8);
}

}  // namespace
