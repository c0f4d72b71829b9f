// The world map: the row pitch, a fresh map and its exact file, resizing,
// normalising, the event operations, old pages, and damaged files.
#include "editor/data/world_map.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/editor_data/project_files_test_util.h"

namespace {

// Uses cProjectFileTest unchanged; the tests below read and write WorldMap.dat by relative path
// through its file helpers.
class WorldMapTest : public cProjectFileTest {};

// CalcPitch is static, so no map is needed. Each case pairs a width with the smallest power of two
// at or above it and that power's exponent: width 20 gives 32 = 1 << 5, and width 33 gives 64 = 1
// << 6. A width that is already a power, such as 32 or 1024, keeps itself.
TEST(WorldMapPitch, SmallestPowerOfTwoNotBelowTheWidth) {
  struct {
    int width, pitch, shift;
  } cases[] = {{1, 1, 0}, {2, 2, 1}, {20, 32, 5}, {32, 32, 5}, {33, 64, 6}, {200, 256, 8}, {1024, 1024, 10}};
  for (auto c : cases) {
    // Seeding both outputs with -1 shows that CalcPitch writes each of them rather than leaving a
    // caller's value in place.
    int pitch = -1, shift = -1;
    cEdWorldMap::CalcPitch(c.width, pitch, shift);
    EXPECT_EQ(pitch, c.pitch) << "width " << c.width;
    EXPECT_EQ(shift, c.shift) << "width " << c.width;
  }
  // Widths no map can have still give a pitch without overflowing.
  for (int width : {0, -7, INT_MIN, INT_MAX}) {
    // Only bounds are checked for these widths: a pitch of at least 1 and a shift of at most 30,
    // so that 1 << shift stays inside a 32-bit int even for INT_MAX.
    int pitch, shift;
    cEdWorldMap::CalcPitch(width, pitch, shift);
    EXPECT_GE(pitch, 1);
    EXPECT_LE(shift, 30);
  }
}

// The default map is 20 x 15 with pitch 32, so its cell vector holds 32 * 15 = 480 entries, not
// 300. Each row is padded out to the pitch.
TEST_F(WorldMapTest, FreshMap) {
  cEdWorldMap map;
  EXPECT_EQ(map.m_nWidth, 20);
  EXPECT_EQ(map.m_nHeight, 15);
  EXPECT_EQ(map.m_nPitch, 32);
  EXPECT_EQ(map.m_nPitchShift, 5);
  EXPECT_EQ(map.m_Cells, cVector<int32_t>(480, 0));
  // Ten default chips use graphics 0 to 9. The first five are marked no-entry and carry the
  // matching name; the other five are passable.
  ASSERT_EQ(map.m_Chips.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(map.m_Chips[i].m_nGraphic, i);
    EXPECT_EQ(map.m_Chips[i].m_bNoEntry, i < 5 ? 1 : 0);
    EXPECT_EQ(map.m_Chips[i].m_strName, i < 5 ? "通行不可" : "通行可");
  }
  EXPECT_TRUE(map.m_Events.empty());
  ASSERT_EQ(map.m_Templates.size(), 1u);
  EXPECT_EQ(map.m_Templates[0].m_strName, "デフォルト");
  EXPECT_EQ(map.m_Templates[0].m_Pages.size(), 1u);
  EXPECT_EQ(map.m_strName, "ワールド");
  EXPECT_EQ(map.m_nStartX, 9);
  EXPECT_EQ(map.m_nStartY, 7);
  EXPECT_EQ(map.m_nBackColor, 16);
}

// The expected bytes are rebuilt field by field, so this test pins the exact layout on disk. The
// first word, 421, is the value that OneEventMap below varies as the file's version.
TEST_F(WorldMapTest, FreshMapFileBytes) {
  cEdWorldMap map;
  ASSERT_EQ(map.Save("WorldMap.dat"), 1);
  cBytes b;
  // Header order: version, 8, width, height, pitch, shift, start X, start Y, back colour, 0. These
  // are the same values that FreshMap checks.
  b.U32(421).U32(8).I32(20).I32(15).I32(32).I32(5).I32(9).I32(7).I32(16).I32(0);
  b.U32(2).Str("ワールド").Str("");
  b.U32(10);
  for (int i = 0; i < 10; ++i)
    b.U32(3).I32(0).I32(i < 5).I32(i).U32(2).Str("").Str(i < 5 ? "通行不可" : "通行可");
  // The cell block is a count followed by raw 4-byte cells: 480 * 4 = 1920 zero bytes.
  b.U32(480).Raw(std::vector<uint8_t>(480 * 4, 0));
  b.U32(0);
  // No events, then one template named デフォルト. Its page holds 11 integers in this version, against
  // 10 before 209 (see OneEventMap).
  b.U32(1).U32(2).I32(0).I32(0).U32(1).Str("デフォルト");
  b.U32(1).U32(11).Raw(std::vector<uint8_t>(44, 0)).U32(2).Str("").Str("");
  EXPECT_EQ(ReadFileBytes("WorldMap.dat"), b.m_Bytes);

  // back starts at 40 x 40 with no templates, so equality after Load shows that Load replaces the
  // size, the cells and the templates rather than merging into them.
  cEdWorldMap back;
  back.SetSize(40, 40);
  back.m_Templates.clear();
  ASSERT_EQ(back.Load("WorldMap.dat"), 1);
  EXPECT_TRUE(back == map);
}

// The values 1 + x + 100 * y make every cell distinct, so any shift of a row or column would show.
TEST_F(WorldMapTest, GrowingKeepsCellsAtTheirPlace) {
  cEdWorldMap map;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x) map.SetCell(x, y, 1 + x + 100 * y);
  // Width 33 passes the old pitch of 32, so the pitch doubles to 64 (shift 6) and the vector grows
  // to 64 * 15 = 960.
  ASSERT_EQ(map.SetSize(33, 15), 1);
  EXPECT_EQ(map.m_nPitch, 64);
  EXPECT_EQ(map.m_nPitchShift, 6);
  EXPECT_EQ(map.m_Cells.size(), 960u);
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 33; ++x) {
      int expected = x < 20 ? 1 + x + 100 * y : 0;
      // The test indexes m_Cells directly with (y << 6) + x to check the new layout itself, not
      // GetCell's view of it. Columns 20 to 32 are new and hold 0.
      EXPECT_EQ(map.m_Cells[(y << 6) + x], expected) << x << "," << y;
    }
  }
}

TEST_F(WorldMapTest, ShrinkingDropsRowsAndNormalizeMovesStartAndEvents) {
  cEdWorldMap map;
  map.SetCell(3, 9, 4);
  map.SetCell(3, 12, 5);
  cEdWorldEvent inside, below, left;
  map.PutEvent(inside, 3, 9);
  map.PutEvent(below, 3, 12);
  map.m_nStartY = 12;
  // Height 10 at pitch 32 leaves 32 * 10 = 320 cells, so row 9 survives and row 12 is gone.
  ASSERT_EQ(map.SetSize(20, 10), 1);
  EXPECT_EQ(map.m_Cells.size(), 320u);
  EXPECT_EQ(map.GetCell(3, 9), 4);
  EXPECT_EQ(map.GetCell(3, 12), 0);  // outside the map now
  // Start and events wait for the next Normalize.
  EXPECT_EQ(map.m_Events.size(), 2u);
  EXPECT_EQ(map.m_nStartY, 12);
  // Normalize drops the event at y 12, which now lies outside, and moves the start from row 12 to
  // the last row, 9.
  map.Normalize();
  ASSERT_EQ(map.m_Events.size(), 1u);
  EXPECT_EQ(map.m_Events[0].m_nY, 9);
  EXPECT_EQ(map.m_nStartY, 9);
  // Writing normalises too.
  map.m_nStartX = 25;
  map.m_Templates[0].m_nX = 50;  // template events keep their coordinates
  ASSERT_EQ(map.Save("WorldMap.dat"), 1);
  EXPECT_EQ(map.m_nStartX, 19);
  EXPECT_EQ(map.m_Templates[0].m_nX, 50);
}

// Each refused size must return 0 and leave the map equal to the saved copy, cells included. The
// cases cover zero, negative, one past kWorldMapMaxSize, and INT_MAX on both axes.
TEST_F(WorldMapTest, SizesTheMapCannotHaveAreRefused) {
  cEdWorldMap map;
  map.SetCell(1, 1, 3);
  const cEdWorldMap before = map;
  for (auto size :
       {std::make_pair(0, 15), std::make_pair(20, 0), std::make_pair(-1, 15), std::make_pair(20, -3),
        std::make_pair(kWorldMapMaxSize + 1, 15), std::make_pair(INT_MAX, INT_MAX)}) {
    EXPECT_EQ(map.SetSize(size.first, size.second), 0) << size.first << " x " << size.second;
    EXPECT_TRUE(map == before);
  }
}

// Writes at x -1, at x 20 and at y 15 each lie one past an edge and must change nothing. Reads
// outside the map return 0.
TEST_F(WorldMapTest, CellAccessOutsideTheMapIsHarmless) {
  cEdWorldMap map;
  map.SetCell(-1, 0, 7);
  map.SetCell(20, 0, 7);
  map.SetCell(0, 15, 7);
  EXPECT_EQ(map.m_Cells, cVector<int32_t>(480, 0));
  EXPECT_EQ(map.GetCell(-1, -1), 0);
  EXPECT_EQ(map.GetCell(100, 100), 0);
  // The last corner, 19,14, is set so that ClearCells is shown to reach the end of the grid.
  map.SetCell(19, 14, 7);
  map.ClearCells();
  EXPECT_EQ(map.GetCell(19, 14), 0);
}

TEST_F(WorldMapTest, PutEventLeavesOnlyTheNewEventOnItsCell) {
  cEdWorldMap map;
  cEdWorldEvent a, b, c;
  a.m_strName = "a";
  b.m_strName = "b";
  c.m_strName = "c";
  map.PutEvent(a, 1, 1);
  // b is pushed directly, bypassing PutEvent, so that a and b share cell 1,1.
  map.m_Events.push_back(b);
  map.m_Events.back().m_nX = map.m_Events.back().m_nY = 1;  // two events on one cell
  // c goes first to 2,2 and then to 1,1. The second PutEvent removes both a and b from 1,1 and
  // appends a copy, so two copies of c remain. It also writes the new position back into c itself
  // (m_nX 1).
  map.PutEvent(c, 2, 2);
  map.PutEvent(c, 1, 1);
  ASSERT_EQ(map.m_Events.size(), 2u);
  EXPECT_EQ(map.m_Events[0].m_strName, "c");
  EXPECT_EQ(map.m_Events[1].m_strName, "c");
  EXPECT_EQ(map.m_Events[1].m_nX, 1);
  EXPECT_EQ(c.m_nX, 1);
  EXPECT_EQ(map.FindEvent(1, 1), &map.m_Events[1]);
  EXPECT_EQ(map.HasEventAt(2, 2), 1);
  EXPECT_EQ(map.FindEvent(3, 3), nullptr);

  // Moving a placed event onto its own cell or another one works on a copy.
  map.PutEvent(map.m_Events[1], 1, 1);
  map.PutEvent(map.m_Events[0], 1, 1);
  ASSERT_EQ(map.m_Events.size(), 1u);
  EXPECT_EQ(map.m_Events[0].m_nX, 1);

  // RemoveEvent matches by address, so the caller's own c is not found and 0 is returned.
  EXPECT_EQ(map.RemoveEvent(&c), 0);  // not a placed event
  EXPECT_EQ(map.RemoveEvent(&map.m_Events[0]), 1);
  EXPECT_TRUE(map.m_Events.empty());
  map.PutEvent(a, 4, 4);
  // Nothing lies at 4,5, so the result is 0; at 4,4 the one event is removed and 1 is returned.
  EXPECT_EQ(map.RemoveEventsAt(4, 5), 0);
  EXPECT_EQ(map.RemoveEventsAt(4, 4), 1);
}

// Builds an event with one page per number, each page's world number set. Clearing the pages first
// drops whatever pages a default event starts with.
cEdWorldEvent WorldEvent(std::initializer_list<int> numbers) {
  cEdWorldEvent e;
  e.m_Pages.clear();
  for (int n : numbers) {
    cEdWorldEventPage page;
    page.m_nWorldNo = n;
    e.m_Pages.push_back(page);
  }
  return e;
}

// Worlds 1, 2 and 4 are taken. Number 3 sits on a page of type 1, so it does not count, and the
// lowest free number is 3.
TEST_F(WorldMapTest, FreeWorldNumberSkipsNumbersOfOtherWorlds) {
  cEdWorldMap map;
  cEdWorldEvent e1 = WorldEvent({1}), e2 = WorldEvent({2}), e4 = WorldEvent({4});
  cEdWorldEvent road = WorldEvent({3});
  road.m_Pages[0].m_nType = 1;  // a road's number does not count
  map.PutEvent(e1, 0, 0);
  map.PutEvent(e2, 1, 0);
  map.PutEvent(e4, 2, 0);
  map.PutEvent(road, 3, 0);
  EXPECT_EQ(map.FreeWorldNumber(nullptr), 3);
  // Passing the event that holds 2 leaves out that event's own numbers, so 2 becomes the lowest
  // free number.
  EXPECT_EQ(map.FreeWorldNumber(map.FindEvent(1, 0)), 2);

  cEdWorldEvent fresh = WorldEvent({0, 0, 0});
  fresh.m_Pages[1].m_nType = 2;
  // Pages 0 and 2 both receive the free number 3. Page 1, of type 2, keeps 0.
  map.AssignWorldNumbers(fresh, nullptr);
  EXPECT_EQ(fresh.m_Pages[0].m_nWorldNo, 3);
  EXPECT_EQ(fresh.m_Pages[1].m_nWorldNo, 0);
  EXPECT_EQ(fresh.m_Pages[2].m_nWorldNo, 3);

  // Every number from 1 to 999 is taken, and FreeWorldNumber then returns 0.
  cEdWorldMap full;
  cEdWorldEvent all;
  all.m_Pages.resize(999);
  for (int n = 1; n <= 999; ++n) all.m_Pages[n - 1].m_nWorldNo = n;
  full.PutEvent(all, 0, 0);
  EXPECT_EQ(full.FreeWorldNumber(nullptr), 0);
}

// A one-event map file of version v, its page with total score 55 where the
// version stores it.
std::vector<uint8_t> OneEventMap(int v) {
  // A 1 x 1 map with pitch 1 and shift 0, start 0,0, back colour 16, and the name "w".
  cBytes b;
  b.U32(v).U32(8).I32(1).I32(1).I32(1).I32(0).I32(0).I32(0).I32(16).I32(0).U32(2).Str("w").Str("");
  // No chips, then one cell holding 7.
  b.U32(0).U32(1).I32(7);
  // One event named "e".
  b.U32(1).U32(2).I32(0).I32(0).U32(1).Str("e");
  // A page holds 10 integers before version 209 and 11 from 209 on, where the eleventh is the
  // total score. Index 2 holds 12, which is read back as the world number.
  b.U32(1).U32(v >= 209 ? 11 : 10);
  for (int i = 0; i < 10; ++i) b.I32(i == 2 ? 12 : 0);
  if (v >= 209) b.I32(55);
  b.U32(2).Str("World").Str("data\\vesk\\c01-1.vesk_421");
  // No templates follow.
  b.U32(0);
  return b.m_Bytes;
}

// The preset score of 99 on an existing event shows that Load replaces the events: a 208 file
// lacks the field and must give 0, not 99.
TEST_F(WorldMapTest, PagesBefore209HaveTotalScoreZero) {
  for (int v : {208, 209}) {
    WriteFileBytes("WorldMap.dat", OneEventMap(v));
    cEdWorldMap map;
    map.m_Events.push_back(WorldEvent({1}));
    map.m_Events[0].m_Pages[0].m_nCondScore = 99;
    ASSERT_EQ(map.Load("WorldMap.dat"), 1) << v;
    ASSERT_EQ(map.m_Events.size(), 1u);
    const cEdWorldEventPage& page = map.m_Events[0].m_Pages.at(0);
    EXPECT_EQ(page.m_nCondScore, v >= 209 ? 55 : 0) << v;
    EXPECT_EQ(page.m_nWorldNo, 12);
    EXPECT_EQ(page.m_strStage, "data\\vesk\\c01-1.vesk_421");
    EXPECT_EQ(map.GetCell(0, 0), 7);
    EXPECT_TRUE(map.m_Templates.empty());
  }
}

// Stored geometry that does not match its cells: the grid is rebuilt at a
// size the map can have, keeping what the cell list holds.
TEST_F(WorldMapTest, InconsistentGridsAreRebuilt) {
  // Each case writes a version-421 file whose width, height, pitch, shift and cell count disagree,
  // and gives the size Load must settle on. For example, zero width becomes 1, negative height
  // becomes 1, and INT_MAX width is clamped to kWorldMapMaxSize.
  struct cCase {
    const char* what;
    int32_t width, height, pitch, shift;
    uint32_t cells;
    int32_t width_after, height_after;
  } cases[] = {
      {"too few cells", 20, 15, 32, 5, 10, 20, 15},
      {"pitch below the width", 40, 2, 32, 5, 64, 40, 2},
      {"pitch not the shift's power", 4, 2, 8, 2, 16, 4, 2},
      {"shift beyond 31", 4, 2, 4, 200, 8, 4, 2},
      {"negative shift", 4, 2, 4, -1, 8, 4, 2},
      {"zero width", 0, 2, 1, 0, 2, 1, 2},
      {"negative height", 3, -5, 4, 2, 0, 3, 1},
      {"huge width", INT_MAX, 1, 1, 0, 1, kWorldMapMaxSize, 1},
  };
  for (const cCase& c : cases) {
    cBytes b;
    b.U32(421).U32(8).I32(c.width).I32(c.height).I32(c.pitch).I32(c.shift).I32(0).I32(0).I32(16).I32(0);
    b.U32(2).Str("").Str("").U32(0).U32(c.cells);
    for (uint32_t i = 0; i < c.cells; ++i) b.I32(int32_t(i + 1));
    b.U32(0).U32(0);
    WriteFileBytes("WorldMap.dat", b.m_Bytes);
    cEdWorldMap map;
    ASSERT_EQ(map.Load("WorldMap.dat"), 1) << c.what;
    EXPECT_EQ(map.m_nWidth, c.width_after) << c.what;
    EXPECT_EQ(map.m_nHeight, c.height_after) << c.what;
    int pitch, shift;
    cEdWorldMap::CalcPitch(map.m_nWidth, pitch, shift);
    EXPECT_EQ(map.m_nPitch, pitch) << c.what;
    EXPECT_EQ(map.m_nPitchShift, shift) << c.what;
    // After the rebuild the cell count must equal pitch * height. "too few cells" keeps 20 x 15
    // and ends with 32 * 15 = 480 cells, although only 10 were stored.
    EXPECT_EQ(int64_t(map.m_Cells.size()), int64_t(pitch) * map.m_nHeight) << c.what;
  }
  // Cells inside the old list keep their place: 10 cells of a 32-pitch row.
  cBytes b;
  // The file says 20 x 15 at pitch 32 but stores only 10 cells. The rebuilt grid keeps 1 to 10 in
  // columns 0 to 9 of row 0 and fills the rest with 0.
  b.U32(421).U32(8).I32(20).I32(15).I32(32).I32(5).I32(0).I32(0).I32(16).I32(0).U32(2).Str("").Str("");
  b.U32(0).U32(10);
  for (int i = 0; i < 10; ++i) b.I32(i + 1);
  b.U32(0).U32(0);
  WriteFileBytes("WorldMap.dat", b.m_Bytes);
  cEdWorldMap map;
  ASSERT_EQ(map.Load("WorldMap.dat"), 1);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(map.GetCell(x, 0), x < 10 ? x + 1 : 0);
}

// A stored pitch of 8 for width 3 is wider than the 4 CalcPitch gives, but it is consistent (8 = 1
// << 3, and 8 * 2 = 16 cells), so Load keeps it. Cell 2,1 is then index 8 + 2 = 10, which holds
// 10.
TEST_F(WorldMapTest, AStoredPitchWiderThanNeededIsKept) {
  cBytes b;
  b.U32(421).U32(8).I32(3).I32(2).I32(8).I32(3).I32(0).I32(0).I32(16).I32(0).U32(2).Str("").Str("");
  b.U32(0).U32(16);
  for (int i = 0; i < 16; ++i) b.I32(i);
  b.U32(0).U32(0);
  WriteFileBytes("WorldMap.dat", b.m_Bytes);
  cEdWorldMap map;
  ASSERT_EQ(map.Load("WorldMap.dat"), 1);
  EXPECT_EQ(map.m_nPitch, 8);
  EXPECT_EQ(map.GetCell(2, 1), 10);
}

// PutEvent takes negative positions. Normalize drops the events at -1,3 and 3,-2 and moves the
// start from -4,-1 to 0,0.
TEST_F(WorldMapTest, NegativePositionsAreMovedOrDropped) {
  cEdWorldMap map;
  cEdWorldEvent e;
  map.PutEvent(e, -1, 3);
  map.PutEvent(e, 3, -2);
  map.PutEvent(e, 3, 3);
  map.m_nStartX = -4;
  map.m_nStartY = -1;
  map.Normalize();
  ASSERT_EQ(map.m_Events.size(), 1u);
  EXPECT_EQ(map.m_Events[0].m_nX, 3);
  EXPECT_EQ(map.m_nStartX, 0);
  EXPECT_EQ(map.m_nStartY, 0);
}

// A 2 x 2 map with two chips and a two-page event gives a short file. The shared helpers try every
// truncation of it and every field set to each huge value.
TEST_F(WorldMapTest, DamagedFilesFailWithoutHarm) {
  cEdWorldMap small;
  ASSERT_EQ(small.SetSize(2, 2), 1);
  small.m_Chips.resize(2);
  cEdWorldEvent e;
  e.m_Pages.resize(2);
  small.PutEvent(e, 1, 1);
  ASSERT_EQ(small.Save("WorldMap.dat"), 1);
  std::vector<uint8_t> good = ReadFileBytes("WorldMap.dat");
  cEdWorldMap map;
  auto load = [&map](const char* path) { return map.Load(path); };
  ExpectTruncationsFail(good, load);
  LoadWithHugeValues(good, load, {0xFFFFFFFFu, 0x7FFFFFFFu});

  // A file claiming the largest size that then fails to read gets the
  // smallest consistent grid, not one of the size claimed.
  std::vector<uint8_t> cut = good;
  // Bytes 8 and 12, after the version and the 8, are the width and the height. Each is written
  // little-endian as kWorldMapMaxSize.
  for (size_t at : {size_t(8), size_t(12)})  // the width and the height
    for (int i = 0; i < 4; ++i) cut[at + i] = uint8_t(uint32_t(kWorldMapMaxSize) >> (8 * i));
  // Dropping the last 4 bytes makes the read fail after the large size has been read.
  cut.resize(cut.size() - 4);
  WriteFileBytes("WorldMap.dat", cut);
  // Load returns 0, and the map must end 1 x 1 with cells matching pitch * height, not allocated
  // at the size the file claimed.
  EXPECT_EQ(map.Load("WorldMap.dat"), 0);
  EXPECT_EQ(map.m_nWidth * map.m_nHeight, 1);
  EXPECT_EQ(int64_t(map.m_Cells.size()), int64_t(map.m_nPitch) * map.m_nHeight);
}

}  // namespace
