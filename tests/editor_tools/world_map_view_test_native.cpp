// What the world map window decides without a screen: sheet cells of chips
// and event faces (nothing for indexes a hand-made file may hold), the
// place of a world number, the saves with their error boxes, and the close
// confirmation. Native only: there the error boxes are recorded, not shown.
#include "editor/tools/world_map_view.h"

#include <string>
#include <vector>

#include "common/platform.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "tests/support/blocked_saves.h"
#include "tests/support/test_support.h"

namespace {

TEST(WorldMapView, ChipSourceRefusesWhatTheSheetOrListDoesNotHold) {
  cEdWorldMap map;
  map.SetDefaults();  // ten chips, picture = index
  map.m_Chips[3].m_nGraphic = 7;
  map.m_Chips[4].m_nGraphic = -1;
  map.m_Chips[5].m_nGraphic = 10;  // row 2 of a two-row sheet
  struct {
    int chip, ok, sx, sy;
  } const cases[] = {{0, 1, 0, 0}, {3, 1, 64, 32}, {9, 1, 128, 32}, {4, 0, 0, 0},
                     {5, 0, 0, 0}, {10, 0, 0, 0},  {-1, 0, 0, 0},   {1 << 30, 0, 0, 0}};
  for (const auto& c : cases) {
    int sx = -5, sy = -5;
    const int ok = WorldChipSource(map, c.chip, 160, 64, &sx, &sy);
    EXPECT_EQ(ok, c.ok) << "chip " << c.chip;
    if (c.ok) {
      EXPECT_EQ(sx, c.sx) << "chip " << c.chip;
      EXPECT_EQ(sy, c.sy) << "chip " << c.chip;
    }
  }
}

TEST(WorldMapView, EventFaceColumnByWorldNumberRowByGraphic) {
  cEdWorldEvent e;
  int sx = 0, sy = 0;
  e.m_Pages[0].m_nGraphic = 2;
  e.m_Pages[0].m_nWorldNo = 4;
  ASSERT_TRUE(WorldEventSource(e, 64, 256, &sx, &sy));
  EXPECT_EQ(sx, 0);
  EXPECT_EQ(sy, 64);
  e.m_Pages[0].m_nWorldNo = 0;
  ASSERT_TRUE(WorldEventSource(e, 64, 256, &sx, &sy));
  EXPECT_EQ(sx, 32);
  // Rows past the sheet, negative rows, a one-column sheet and an event
  // without pages draw nothing.
  e.m_Pages[0].m_nGraphic = 8;
  EXPECT_FALSE(WorldEventSource(e, 64, 256, &sx, &sy));
  e.m_Pages[0].m_nGraphic = -1;
  EXPECT_FALSE(WorldEventSource(e, 64, 256, &sx, &sy));
  e.m_Pages[0].m_nGraphic = 0;
  EXPECT_FALSE(WorldEventSource(e, 32, 256, &sx, &sy));
  EXPECT_FALSE(WorldFaceSource(1 << 30, 1, 64, 256, &sx, &sy));
  e.m_Pages.clear();
  EXPECT_FALSE(WorldEventSource(e, 64, 256, &sx, &sy));
}

TEST(WorldMapView, WorldNumberMovesLeftWithItsDigits) {
  EXPECT_EQ(WorldNumberX(100, 7), 104);
  EXPECT_EQ(WorldNumberX(100, 42), 100);
  EXPECT_EQ(WorldNumberX(100, 999), 92);
}

TEST(WorldMapView, CloseConfirmation) {
  struct {
    int changed, answer, save_ok, closes, changed_after, saves;
  } const cases[] = {
      {0, kWorldCloseCancel, 1, 1, 0, 0},  // nothing asked
      {1, kWorldCloseCancel, 1, 0, 1, 0}, {1, kWorldCloseNo, 1, 1, 1, 0},
      {1, kWorldCloseYes, 1, 1, 0, 1},    {1, kWorldCloseYes, 0, 0, 1, 1},  // a failed save keeps the window
  };
  for (const auto& c : cases) {
    int32_t changed = c.changed;
    int asked = 0, saves = 0;
    const int closes = WorldConfirmClose(
        &changed, [&] { return ++asked, c.answer; }, [&] { return ++saves, c.save_ok; });
    EXPECT_EQ(closes, c.closes) << c.changed << " " << c.answer << " " << c.save_ok;
    EXPECT_EQ(changed, c.changed_after);
    EXPECT_EQ(saves, c.saves);
    EXPECT_EQ(asked, c.changed);
  }
}

class WorldMapSaveTest : public cTempDirTest {};

TEST_F(WorldMapSaveTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
  MakeFolders("data\\");
  cEdWorldMap map;
  map.SetDefaults();
  ASSERT_TRUE(SaveWorldMapFile(map, PathWorldMap.c_str()));
  const std::vector<uint8_t> old = ReadFileBytes(PathWorldMap.c_str());
  SysRecordedMessages().clear();
  // Folders where the temporary file would go.
  BlockSaves(PathWorldMap.c_str());
  map.SetCell(1, 1, 5);
  EXPECT_FALSE(SaveWorldMapFile(map, PathWorldMap.c_str()));
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_NE(SysRecordedMessages()[0].text.find("data\\WorldMap.dat"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(PathWorldMap.c_str()), old);
}

TEST_F(WorldMapSaveTest, VariableNamesAreWrittenOrReported) {
  MakeFolders("data\\");
  GValInfoList.assign(256, cEdValInfo());
  GValInfoList[3].m_strName = "coins";
  SysRecordedMessages().clear();
  EXPECT_TRUE(SaveVariableNames());
  EXPECT_TRUE(FileExists(PathGValInfo.c_str()));
  BlockSaves(PathGValInfo.c_str());
  EXPECT_FALSE(SaveVariableNames());
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_NE(SysRecordedMessages()[0].text.find("GValInfo.dat"), std::string::npos);
  EXPECT_EQ(GValInfoList[3].m_strName, "coins");
  GValInfoList.clear();
}

}  // namespace
