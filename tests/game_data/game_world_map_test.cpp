// The world map in the Game: the event under the player, and the load that
// takes only the data\ file, whole.
#include "game/data/game_world_map.h"

#include "game/data/game_load.h"
#include "tests/game_data/game_data_test_support.h"

namespace {

class GameWorldMapTest : public cGameDataTest {};

cEdWorldEvent Event(const char* name, int x, int y) {
  cEdWorldEvent e;
  e.m_strName = name;
  e.m_nX = x;
  e.m_nY = y;
  return e;
}

// Events a and c share cell (3,4). The lookup is expected to return a, the earlier one in
// m_Events. Cell (5,4) matches nothing, because both x and y must agree.
TEST_F(GameWorldMapTest, EventAtPosIsTheFirstPlacedOnThatCell) {
  cEdWorldMap map;
  map.m_Events = {Event("a", 3, 4), Event("b", 5, 6), Event("c", 3, 4)};
  cWorldMapPos pos;
  pos.x = 3;
  pos.y = 4;
  cEdWorldEvent* found = FindEventAtPos(map, pos);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->m_strName, "a");
  pos.x = 5;
  pos.y = 6;
  ASSERT_NE(FindEventAtPos(map, pos), nullptr);
  EXPECT_EQ(FindEventAtPos(map, pos)->m_strName, "b");
  pos.y = 4;
  EXPECT_EQ(FindEventAtPos(map, pos), nullptr);
}

TEST_F(GameWorldMapTest, OnlyTheDataFileIsReadAndOnlyWhole) {
  MakeFolders("data\\");
  MakeFolders("default\\");
  cEdWorldMap saved;
  saved.m_strName = "from default";
  ASSERT_EQ(saved.Save("default\\WorldMap.dat"), 1);
  cEdWorldMap map;
  map.m_strName = "constructed";
  EXPECT_EQ(LoadGameFile(map, "data\\WorldMap.dat"), 0);
  EXPECT_EQ(map.m_strName, "constructed");
  EXPECT_FALSE(FileExists("data\\WorldMap.dat"));  // nothing written back

  saved.m_strName = "from data";
  saved.m_Events = {Event("x", 1, 1)};
  ASSERT_EQ(saved.Save("data\\WorldMap.dat"), 1);
  std::vector<uint8_t> bytes = ReadFileBytes("data\\WorldMap.dat");
  // With the last two bytes cut off, the load returns 0 and leaves the map as it was. Writing the
  // same bytes back whole then loads the name and the one event.
  WriteFileBytes("data\\WorldMap.dat", std::vector<uint8_t>(bytes.begin(), bytes.end() - 2));
  EXPECT_EQ(LoadGameFile(map, "data\\WorldMap.dat"), 0);
  EXPECT_EQ(map.m_strName, "constructed");
  WriteFileBytes("data\\WorldMap.dat", bytes);
  ASSERT_EQ(LoadGameFile(map, "data\\WorldMap.dat"), 1);
  EXPECT_EQ(map.m_strName, "from data");
  ASSERT_EQ(map.m_Events.Size(), 1);
}

}  // namespace
