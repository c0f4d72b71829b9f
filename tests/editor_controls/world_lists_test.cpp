// The record lists of the world map editor, the stage settings and the
// conversion tool over the fake list box: their set-ups, rows, the string
// operations of the file list and what a drop adds; also the small helpers
// of the data sheets' dialogs (16-bit row numbers, the command table match,
// the request anchor).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/controls/ctrl_handler.h"
#include "editor/controls/edit_request.h"
#include "editor/controls/file_list_drop.h"
#include "editor/controls/row_number_format.h"
#include "editor/controls/world_list_setups.h"
#include "tests/editor_controls/fake_list_box.h"
#include "tests/support/test_support.h"

namespace {

const std::string kSeparator(64, '-');

TEST(WorldListsTest, SetUpsOfTheFourLists) {
  struct cRow {
    int id, multi, number, min, max, separator, table, menu, explicit_ids;
  };
  const auto row = [](const auto& s) {
    return cRow{s.m_Id,         s.m_bMulti,     s.m_bNumber, s.m_nMin,        s.m_nMax,
                s.m_bSeparator, s.m_AccelTable, s.m_Menu,    s.m_bExplicitIds};
  };
  const cRow expected[] = {
      {1241, 1, 1, 1, 99, 1, 108, 115, 1},
      {1254, 1, 1, 1, 99, 1, 108, 115, 0},
      {1222, 1, 1, 0, 8, 1, 108, 115, 0},
      {1328, 0, 0, 0, 1000, 1, 0, 0, 0},
  };
  const cRow got[] = {row(EventTemplateListSetup()), row(EventPageListSetup()), row(BackgroundListSetup()),
                      row(ConvertFileListSetup())};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(got[i].id, expected[i].id);
    EXPECT_EQ(got[i].multi, expected[i].multi) << got[i].id;
    EXPECT_EQ(got[i].number, expected[i].number) << got[i].id;
    EXPECT_EQ(got[i].min, expected[i].min) << got[i].id;
    EXPECT_EQ(got[i].max, expected[i].max) << got[i].id;
    EXPECT_EQ(got[i].separator, expected[i].separator) << got[i].id;
    EXPECT_EQ(got[i].table, expected[i].table) << got[i].id;
    EXPECT_EQ(got[i].menu, expected[i].menu) << got[i].id;
    EXPECT_EQ(got[i].explicit_ids, expected[i].explicit_ids) << got[i].id;
  }
  // The template list: cut, copy, paste and delete only; inserting is the
  // palette's.
  const cListSetup<cEdWorldEvent> t = EventTemplateListSetup();
  EXPECT_EQ(std::vector<int>(t.m_AccelIds, t.m_AccelIds + 7),
            (std::vector<int>{40009, 40001, 40007, 0, 0, 0, 40032}));
  EXPECT_EQ(std::vector<int>(t.m_MenuIds, t.m_MenuIds + 7),
            (std::vector<int>{40038, 40039, 40040, 0, 0, 0, 40043}));
  EXPECT_EQ(t.m_PageInsertAccel, 40033);
  EXPECT_EQ(t.m_PageInsertMenu, 40042);
  // The page and background lists take the family's type 1, style 1.
  cListCore<cEdBackground> layers;
  cVector<cEdBackground> work;
  cFakeListBox box(true);
  BindListSetup(layers, &box, BackgroundListSetup(), nullptr, &work, nullptr);
  EXPECT_EQ(layers.m_wAccelId[kListSlotInsert], 40033);
  EXPECT_EQ(layers.m_wMenuId[kListSlotDelete], 40043);
}

TEST(WorldListsTest, Rows) {
  // Templates: the default one of a new world map.
  cEdWorldMap map;
  cListCore<cEdWorldEvent> templates;
  cFakeListBox tbox(true);
  BindListSetup(templates, &tbox, EventTemplateListSetup(), nullptr, &map.m_Templates, nullptr);
  ASSERT_EQ(tbox.GetCount(), 2);
  EXPECT_EQ(tbox.m_Rows[0], "1 デフォルト");
  EXPECT_EQ(tbox.m_Rows[1], kSeparator);

  // Pages: twelve pages number from 01; a changed world number shows.
  cVector<cEdWorldEventPage> pages(12), page_work;
  pages[0].m_nWorldNo = 3;
  cEdWorldEventPage page_buf;
  cListCore<cEdWorldEventPage> page_list;
  cFakeListBox pbox(true);
  BindListSetup(page_list, &pbox, EventPageListSetup(), &pages, &page_work, &page_buf);
  EXPECT_EQ(pbox.m_Rows[0], "01 ワールド番号 3");
  EXPECT_EQ(pbox.m_Rows[11], "12 ワールド番号 0");
  page_buf.m_nWorldNo = 25;
  page_list.StoreCurData();
  EXPECT_EQ(pbox.m_Rows[0], "01 ワールド番号 25");

  // Backgrounds by colour and by image; an empty list shows the separator
  // row alone, current.
  cVector<cEdBackground> layers(2);
  layers[0].m_bShowAtStart = 1;
  layers[0].m_bUseColor = 1;
  layers[0].m_nColor = 16;
  layers[1].m_bShowAtStart = 0;
  layers[1].m_bUseColor = 0;
  layers[1].m_strFile = "bmp\\Sky.bmp";
  cListCore<cEdBackground> back;
  cFakeListBox bbox(true);
  BindListSetup(back, &bbox, BackgroundListSetup(), nullptr, &layers, nullptr);
  EXPECT_EQ(bbox.m_Rows[0], "1 ○ 色番号16");
  EXPECT_EQ(bbox.m_Rows[1], "2 ‐ bmp\\Sky.bmp");
  cVector<cEdBackground> none;
  cFakeListBox ebox(true);
  BindListSetup(back, &ebox, BackgroundListSetup(), nullptr, &none, nullptr);
  EXPECT_EQ(ebox.m_Rows, std::vector<std::string>{kSeparator});
  EXPECT_EQ(back.GetCurSel(), 0);
  EXPECT_EQ(back.GetCurDataIndex(), -1);
  EXPECT_EQ(back.Delete(-1, 0), 0);
  EXPECT_EQ(ebox.m_Beeps, 1);
  // Inserting there puts the first layer (shown, by image, no file yet) at
  // row 0.
  EXPECT_EQ(back.InsertNew(), 1);
  EXPECT_EQ(none.Size(), 1);
  EXPECT_EQ(ebox.m_Rows[0], "1 ○ ");
}

struct cFileList {
  cFileList() : m_Box(false) {
    BindListSetup(m_List, &m_Box, ConvertFileListSetup(), nullptr, &m_Paths, nullptr);
  }
  std::vector<std::string> Paths() const { return std::vector<std::string>(m_Paths.begin(), m_Paths.end()); }
  cFakeListBox m_Box;
  cVector<std::string> m_Paths;
  cListCore<std::string> m_List;
};

TEST(WorldListsTest, FileListStringOperations) {
  cFileList f;
  EXPECT_EQ(f.m_Box.m_Rows, std::vector<std::string>{kSeparator});
  EXPECT_EQ(f.m_List.GetCurSel(), 0);
  // The separator row was current: the new last entry takes its row.
  f.m_List.AddString("a.bmp", 1);
  EXPECT_EQ(f.m_Box.m_Rows, (std::vector<std::string>{"a.bmp", kSeparator}));
  EXPECT_EQ(f.m_List.GetCurSel(), 0);
  // Repeated paths, in the given vector and against the list, go in once;
  // equal means the same bytes.
  cVector<std::string> more;
  for (const char* p : {"b.bmp", "a.bmp", "b.bmp", "A.bmp"}) more.push_back(p);
  f.m_List.AddStrings(more, 1);
  EXPECT_EQ(f.Paths(), (std::vector<std::string>{"a.bmp", "b.bmp", "A.bmp"}));
  EXPECT_EQ(f.m_List.GetCurSel(), 0);  // the current row keeps its index
  f.m_List.AddStrings(more, 0);        // not unique: all of them
  EXPECT_EQ(f.m_Paths.Size(), 7);
  // No limit is enforced.
  for (int i = 0; i < 1000; ++i) f.m_List.AddString("x" + std::to_string(i), 1);
  EXPECT_EQ(f.m_Paths.Size(), 1007);
  f.m_Box.SetCurSel(5);
  f.m_List.ClearStrings();
  EXPECT_TRUE(f.m_Paths.empty());
  EXPECT_EQ(f.m_Box.m_Rows, std::vector<std::string>{kSeparator});
  EXPECT_EQ(f.m_List.GetCurSel(), 0);
  // Without a working vector nothing happens.
  cListCore<std::string> unbound;
  unbound.AddString("a.bmp", 1);
  unbound.ClearStrings();
  EXPECT_EQ(unbound.m_lpWork, nullptr);
}

class FileListDrop : public cTempDirTest {};

TEST_F(FileListDrop, FolderFileAndOthers) {
  MakeFolders("pics\\sub\\");
  MakeFolders("pics\\odd.bmp\\");
  for (const char* p :
       {"pics\\a.bmp", "pics\\b.bmp", "pics\\notes.txt", "pics\\sub\\deep.bmp", "c.bmp", "d.BMP", "e.png"})
    WriteFileBytes(p, {'B', 'M'});
  cFileList f;
  const std::string root = m_Dir + "\\";
  f.m_List.AddString(".\\pics\\a.bmp", 1);  // already listed before the drop
  AddDroppedPaths(f.m_List, {root + "pics", root + "c.bmp", root + "d.BMP", root + "e.png", root + "c.bmp"});
  std::vector<std::string> got = f.Paths();
  // The folder's own bitmaps (a.bmp once, no subfolder entries), then the
  // files; the order of a folder's entries is the system's.
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0], ".\\pics\\a.bmp");
  EXPECT_EQ(got[1], ".\\pics\\b.bmp");
  EXPECT_EQ(got[2], ".\\c.bmp");
  EXPECT_EQ(got[3], ".\\d.BMP");
}

TEST(SheetHelpersTest, RowNumber16AndCommandMatch) {
  struct cCase {
    int16_t value;
    int width;
    const char* text;
  } cases[] = {{5, 3, "005"}, {-5, 3, "-005"}, {static_cast<int16_t>(40000), 1, "-25536"}, {1234, 2, "1234"}};
  for (const cCase& c : cases) {
    std::string out;
    FormatRowNumber(out, c.value, c.width);
    EXPECT_EQ(out, c.text) << c.value;
  }

  struct cMatch {
    int kind, code;
    bool matches;
  } matches[] = {{1, 0, true},     {5, 0, true},      {1, 0x300, false}, {2, 0x300, true},
                 {3, 0x300, true}, {2, 0x400, false}, {7, 1, true},      {8, 1, true},
                 {8, 2, false},    {0, 0, false},     {4, 0, false},     {9, 0x300, false}};
  for (const cMatch& m : matches) {
    cCtrlHandler h;
    h.m_nKind = m.kind;
    h.m_wId = 1044;
    EXPECT_EQ(h.Matches((static_cast<uint32_t>(m.code) << 16) | 1044), m.matches) << m.kind << " " << m.code;
    EXPECT_FALSE(h.Matches((static_cast<uint32_t>(m.code) << 16) | 1045));
  }
  int calls = 0;
  static int* counter;
  counter = &calls;
  const cCtrlHandler table[] = {{1, 1041, [](void*) { *counter += 1; }},
                                {1, 1041, [](void*) { *counter += 10; }}};
  EXPECT_TRUE(RunCtrlHandler(table, 2, 1041, nullptr));
  EXPECT_EQ(calls, 1);  // the first match only
  EXPECT_FALSE(RunCtrlHandler(table, 2, 1042, nullptr));

  EXPECT_EQ(ChooseItemAnchor(true, 0), (cItemAnchor{kAnchorGiven, 0}));
  EXPECT_EQ(ChooseItemAnchor(false, 1), (cItemAnchor{kAnchorThisList, 1}));
  EXPECT_EQ(ChooseItemAnchor(false, 0), (cItemAnchor{kAnchorNone, 0}));
}

}  // namespace
