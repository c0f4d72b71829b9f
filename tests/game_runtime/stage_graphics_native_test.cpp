// The play scene's bitmap lists: which surface each database entry gets
// (indices, mirrors, system-memory twins and their links), the order of the
// loads, a log line for each failed one, empty lists, and the shot work
// sheets' layout.
#include "game/runtime/stage_graphics.h"

#include <string>
#include <vector>

#include "common/log.h"
#include "editor/data/database.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/play_scene.h"
#include "tests/support/test_support.h"

namespace {
using Lines = std::vector<std::string>;

// Each test runs against a cleared global Database with the error log and look recording on;
// TearDown turns both off and puts the saved Database back, so the tests may change the global
// lists freely.
class StageGraphicsTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    m_Saved = Database;
    Database.m_vBmpCharaExc.clear();
    Database.m_vSwordType.clear();
    Database.m_vEffect.clear();
    EcLogInit(1, "ec.txt");
    LookRecording(true);
  }
  void TearDown() override {
    LookRecording(false);
    EcLogInit(0, "ec.txt");
    Database = m_Saved;
    cTempDirTest::TearDown();
  }
  static cEdBmpCharaExc Bmp(const char* file, int large = 0, int size = 2) {
    cEdBmpCharaExc b;
    b.m_strFile = file;
    b.m_bLarge = large;
    b.m_nSize = size;
    return b;
  }
  // A run with no failed load may leave no log file, and that counts as zero error lines.
  Lines ErrorLines() { return FileExists("ec.txt") ? ReadLines("ec.txt") : Lines{}; }
  cEdDatabase m_Saved;
};

TEST_F(StageGraphicsTest, EmptyListsReserveNothing) {
  for (int list : {kBitmapsChara, kBitmapsSword, kBitmapsEffect}) {
    LookRecord().clear();
    // An empty list still records its "bitmaps <list> 0" header and returns 0.
    EXPECT_EQ(0, LoadBitmapList(list));
    EXPECT_EQ(Lines{"bitmaps " + std::to_string(list) + " 0"}, LookRecord());
  }
  // Only entry 0, which stands for no bitmap: still nothing.
  Database.m_vBmpCharaExc.push_back(Bmp("zero.bmp"));
  Database.m_vEffect.push_back(cEdEffect());
  EXPECT_TRUE(BitmapSurfacePlan(kBitmapsChara, 0).empty());
  EXPECT_TRUE(BitmapSurfacePlan(kBitmapsEffect, 0).empty());
}

// Each entry from 1 on takes four slots: plain, mirrored, the plain one's twin and the mirrored
// one's twin, so three entries give 12 surfaces and entry 3 starts at index 8.
TEST_F(StageGraphicsTest, CharacterBitmapsMirroredWithTwins) {
  Database.m_vBmpCharaExc.push_back(Bmp("none.bmp"));
  Database.m_vBmpCharaExc.push_back(Bmp("a.bmp"));
  Database.m_vBmpCharaExc.push_back(Bmp("giant.bmp", 1, 3));
  Database.m_vBmpCharaExc.push_back(Bmp("small.bmp", 0, 5));  // the size counts only when giant
  struct Case {
    int index, entry, placement, no_vb, mirror, link;
    const char* file;
  } cases[] = {
      {0, 1, 0, 0, 0, -1, "a.bmp"},      {1, 1, 0, 0, 32, -1, "a.bmp"},    {2, 1, 1, 1, 0, 0, "a.bmp"},
      {3, 1, 1, 1, 32, 1, "a.bmp"},      {4, 2, 0, 0, 0, -1, "giant.bmp"}, {5, 2, 0, 0, 96, -1, "giant.bmp"},
      {6, 2, 1, 1, 0, 4, "giant.bmp"},   {7, 2, 1, 1, 96, 5, "giant.bmp"}, {9, 3, 0, 0, 32, -1, "small.bmp"},
      {11, 3, 1, 1, 32, 9, "small.bmp"},
  };
  // With a second argument of 1, the twins (placement 1) carry m_bNoVertexBuffer and link back two
  // slots, to index - 2. The mirror width is 32 times the size only for giant entries: giant.bmp
  // with size 3 gives 96, while small.bmp with size 5 gives 32.
  const std::vector<cBitmapSurface> d3d = BitmapSurfacePlan(kBitmapsChara, 1);
  ASSERT_EQ(12u, d3d.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const cBitmapSurface& s = d3d[c.index];
    EXPECT_EQ(c.file, s.m_strFile);
    EXPECT_EQ(c.entry, s.m_nEntry);
    EXPECT_EQ(c.placement, s.m_nPlacement);
    EXPECT_EQ(c.no_vb, s.m_bNoVertexBuffer);
    EXPECT_EQ(c.mirror, s.m_nMirrorWidth);
    EXPECT_EQ(c.link, s.m_nLink);
    EXPECT_EQ(0, s.m_bOptional);
  }
  // DirectDraw: the twins are real surfaces.
  EXPECT_EQ(0, BitmapSurfacePlan(kBitmapsChara, 0)[2].m_bNoVertexBuffer);
}

// Entry 0's empty file name is never loaded. Entry 1 fills slots 0 to 3, loaded from the highest
// index down, and the two twin links come after all the loads.
TEST_F(StageGraphicsTest, LoadsLastFirstLogsFailuresAndLinks) {
  Database.m_vBmpCharaExc.push_back(Bmp(""));
  Database.m_vBmpCharaExc.push_back(Bmp("missing.bmp"));
  LookFailBitmap("missing.bmp");
  // The return value is 4, the number of surfaces in the plan, even though every load here fails.
  EXPECT_EQ(4, LoadBitmapList(kBitmapsChara));
  const Lines want = {"bitmaps 0 4",
                      "load 0 3 missing.bmp 1 0 0 32",
                      "load 0 2 missing.bmp 1 0 0 0",
                      "load 0 1 missing.bmp 0 0 0 32",
                      "load 0 0 missing.bmp 0 0 0 0",
                      "link 0 2 0",
                      "link 0 3 1"};
  EXPECT_EQ(want, LookRecord());
  const Lines errors = ErrorLines();
  // There is one log line per failed surface, so the twins' failures count too.
  ASSERT_EQ(4u, errors.size());
  for (const std::string& line : errors)
    EXPECT_NE(std::string::npos, line.find("専用bmp missing.bmp 読み込み失敗！"));
}

// Entry 0's sword gives left and right at slots 0 and 1 plus their twins at 2 and 3. Effect entry
// 0 is skipped, and burst.bmp takes two slots with no mirror.
TEST_F(StageGraphicsTest, SwordsFromEntryZeroEffectsFromEntryOne) {
  cEdSwordType sword;
  sword.m_strBmpLeft = "left.bmp";
  sword.m_strBmpRight = "right.bmp";
  Database.m_vSwordType.push_back(sword);
  cEdEffect effect;
  effect.m_strFile = "skip.bmp";
  Database.m_vEffect.push_back(effect);
  effect.m_strFile = "burst.bmp";
  Database.m_vEffect.push_back(effect);
  LookFailBitmap("right.bmp");
  LookFailBitmap("burst.bmp");
  EXPECT_EQ(2, LoadBitmapList(kBitmapsSword));
  EXPECT_EQ(2, LoadBitmapList(kBitmapsEffect));
  const Lines want = {"bitmaps 1 4",
                      "load 1 3 right.bmp 1 0 0 0",
                      "load 1 2 left.bmp 1 0 0 0",
                      "load 1 1 right.bmp 0 0 0 0",
                      "load 1 0 left.bmp 0 0 0 0",
                      "link 1 2 0",
                      "link 1 3 1",
                      "bitmaps 2 2",
                      "load 2 1 burst.bmp 1 0 0 0",
                      "load 2 0 burst.bmp 0 0 1 0",
                      "link 2 1 0"};
  EXPECT_EQ(want, LookRecord());
  const Lines errors = ErrorLines();
  ASSERT_EQ(4u, errors.size());
  EXPECT_NE(std::string::npos, errors[0].find("ソード right.bmp 読み込み失敗！"));
  EXPECT_NE(std::string::npos, errors[2].find("エフェクト burst.bmp 読み込み失敗！"));
}

// Each sheet, surfaces 63 and 64, is 256 x 960: 8 columns by 30 rows of 32-dot cells, 240 icons.
// Each 16 x 16 icon lands 8 dots into its cell. The last icon goes at 7 x 32 + 8 = 232 and 29 x 32
// + 8 = 936, taken from 7 x 16 = 112 and 29 x 16 = 464.
TEST_F(StageGraphicsTest, WorkSheetsCentreEachIconInItsCell) {
  cPlayScene scene;
  scene.BuildWorkSheets();
  const Lines& r = LookRecord();
  ASSERT_EQ(2u + 2u * 240u, r.size());
  EXPECT_EQ("fill 63 0 0 256 960 0", r[0]);
  EXPECT_EQ("fill 64 0 0 256 960 0", r[1]);
  // The blits alternate between the sheets, one icon pair at a time: sheet 63 takes from surface
  // 20 and sheet 64 from surface 21.
  EXPECT_EQ("blt 63 8 8 16 16 20 0 0 1", r[2]);
  EXPECT_EQ("blt 64 8 8 16 16 21 0 0 1", r[3]);
  // The last icon: column 7, row 29.
  EXPECT_EQ("blt 64 232 936 16 16 21 112 464 1", r.back());
}
}  // namespace
