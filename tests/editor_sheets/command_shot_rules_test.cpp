// The shot and sword dialogs' enabling rules, item entry lists and the
// preview's cell on the shot sheet.
#include <gtest/gtest.h>

#include <functional>

#include "editor/data/common_palette.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/command_shot_bindings.h"

namespace {

// Each case starts from a default cEdShot, applies its setter and runs ShotDlgEnables into an
// empty list. Ids in want must appear with the given flag. Ids in absent must make EnabledOf
// return -1, which is what the test takes to mean the id is not in the list at all.
TEST(CommandShotRulesTest, CheckBoxesAndItemSourceEnableTheirControls) {
  struct Case {
    const char* what;
    bool sword;
    std::function<void(cEdShot&)> set;
    cEnableList want;  // {id, enabled} that must be in the result
    cVector<int> absent;
  } cases[] = {
      {"fresh shot", false, [](cEdShot&) {},
       {{1261, 0}, {1126, 0}, {1129, 0}, {1122, 0}, {11240, 0}, {1157, 0}, {1394, 0}, {11241, 0}, {1124, 0},
        {kIdItemEntry, 0}},
       {}},
      {"own faction, every box", false,
       [](cEdShot& s) {
         // Zero here, together with the check boxes set to 1 below, is what this case expects to
         // turn 1261 and every other listed control on.
         s.m_SameFaction = 0;
         s.m_UseAccel = s.m_UseRange = s.m_UseLife = s.m_VanishOnShot = 1;
         // Item source 1 enables kIdItemEntry, as does 2 in the next case; the out-of-range source
         // 7 leaves the entry disabled.
         s.m_ItemKind = 1;
       },
       {{1261, 1}, {1126, 1}, {1129, 1}, {1122, 1}, {11240, 1}, {1157, 1}, {1394, 1}, {11241, 1}, {1124, 1},
        {kIdItemEntry, 1}},
       {}},
      {"stage items", false, [](cEdShot& s) { s.m_ItemKind = 2; }, {{kIdItemEntry, 1}}, {}},
      {"damaged source", false, [](cEdShot& s) { s.m_ItemKind = 7; }, {{kIdItemEntry, 0}}, {}},
      {"sword: faction and items only", true,
       [](cEdShot& s) {
         // In sword mode only 1261 and the item entry are listed; the move, range and life
         // controls must be absent even though m_UseAccel is set.
         s.m_SameFaction = 0;
         s.m_UseAccel = 1;
         s.m_ItemKind = 2;
       },
       {{1261, 1}, {kIdItemEntry, 1}},
       {1126, 1129, 1122, 1394, 1124}},
  };
  for (const Case& c : cases) {
    cEdShot shot;
    c.set(shot);
    cEnableList got;
    ShotDlgEnables(shot, c.sword, got);
    for (const auto& w : c.want) EXPECT_EQ(EnabledOf(got, w.first), w.second) << c.what << " " << w.first;
    for (int id : c.absent) EXPECT_EQ(EnabledOf(got, id), -1) << c.what << " " << id;
  }
}

TEST(CommandShotRulesTest, ItemEntriesComeFromTheNamedPalette) {
  // The palettes are the program's; the other tests see them as they were.
  const cVector<cEdItem> common_items = CommonPalette.m_vItemPal, stage_items = EditStage.m_vItemPal;
  // Four common entries give three names: entry 0 is skipped and the rest read as a three-digit
  // index and the name, so index 1 becomes "001 鍵".
  CommonPalette.m_vItemPal.assign(4, cEdItem());
  CommonPalette.m_vItemPal[1].m_Name = "鍵";
  EditStage.m_vItemPal.assign(2, cEdItem());
  // The list starts with a stale row to show that ItemEntryNames replaces the contents rather than
  // appending to them.
  cVector<std::string> names = {"stale"};
  ItemEntryNames(names, 1);
  ASSERT_EQ(names.Size(), 3);
  EXPECT_EQ(names[0], "001 鍵");
  ItemEntryNames(names, 2);
  EXPECT_EQ(names.Size(), 1);
  // Sources other than 1 (common) and 2 (stage) must leave the list empty, including 0 and
  // negative values.
  for (int source : {0, 3, -1}) {
    ItemEntryNames(names, source);
    EXPECT_TRUE(names.empty()) << source;
  }
  CommonPalette.m_vItemPal = common_items;
  EditStage.m_vItemPal = stage_items;
}

// Cell n sits in column n / 30 and row n % 30, with 32 dots per column and 16 per row. For
// example, 119 is column 3 and row 29, giving (96, 464). 120 and negative numbers are off the
// four-column sheet.
TEST(CommandShotRulesTest, PreviewCellsRunDownColumnsOfThirty) {
  struct Case {
    int n;
    bool on_sheet;
    int x, y;
  } cases[] = {{0, true, 0, 0},      {1, true, 0, 16},       {29, true, 0, 464}, {30, true, 32, 0},
               {119, true, 96, 464}, {120, false, 0, 0}, {-1, false, 0, 0}};
  for (const Case& c : cases) {
    // The outputs start at -5, but they are checked only for cells on the sheet, so nothing is
    // asserted about them when the call returns false.
    int x = -5, y = -5;
    EXPECT_EQ(ShotPreviewCell(c.n, x, y), c.on_sheet) << c.n;
    if (c.on_sheet) {
      EXPECT_EQ(x, c.x) << c.n;
      EXPECT_EQ(y, c.y) << c.n;
    }
  }
}

}  // namespace
