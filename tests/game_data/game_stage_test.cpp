// The Game's stage: loading a stage file for play (newest version, end
// marker, hero, hand-over), the placement lists, normalising, the stage
// layout inside a replay and damaged files.
#include "game/data/game_stage.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/dat_file.h"
#include "game/data/game_stage_load.h"
#include "tests/game_data/game_data_test_support.h"

namespace {

#ifdef _WIN32
enum { kSweepStep = 7 };  // every file operation is a round trip to the Wine server
#else
enum { kSweepStep = 1 };
#endif

class GameStageTest : public cGameDataTest {
 protected:
  void SetUp() override {
    cGameDataTest::SetUp();
    MakeFolders("data\\vesk\\");
  }

  // A stage as the Editor holds it, 30 x 20 cells: blocks at (0, 0) and
  // (29, 19), a computer character at (7, 2) over an item, the hero at
  // (3, 4) and an item at (1, 1).
  static cEdStage EditorStage(const char* name, bool hero = true) {
    cEdStage ed;
    ed.SetSize(30, 20, 0, 0);
    ed.m_strName = name;
    ed.m_vBlockCells[ed.CellIndex(0, 0)] = PlacedBlock(1);
    ed.m_vBlockCells[ed.CellIndex(29, 19)] = PlacedBlock(2);
    ed.m_vCharaCells[ed.CellIndex(7, 2)] = PlacedChara(1, 5);
    if (hero) ed.m_vCharaCells[ed.CellIndex(3, 4)] = PlacedChara(0, 2);
    ed.m_vItemCells[ed.CellIndex(7, 2)] = PlacedItem(3);
    ed.m_vItemCells[ed.CellIndex(1, 1)] = PlacedItem(4);
    return ed;
  }
  // Saves a stage as a program of data version `version` writes it.
  static void SaveAs(cRecord& stage, const char* path, int version = kDataVersion) {
    DatSetVersion(version, 1);
    const int saved = stage.Save(path);
    DatSetVersion(kDataVersion, 1);
    ASSERT_EQ(saved, 1) << path;
  }
  static void SetLastWord(const char* path, uint32_t word) {
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    ASSERT_GE(bytes.size(), 8u);
    std::memcpy(&bytes[bytes.size() - 4], &word, 4);
    WriteFileBytes(path, bytes);
  }
  // Reads a stage body from a whole file with ReadStageLayout.
  static int ReadLayoutFile(const char* path, cGameStage& stage) {
    FILE* fp = DatOpenRead(path);
    if (!fp) return 0;
    const int read = ReadStageLayout(fp, stage);
    const int closed = DatClose(fp);
    return read && closed;
  }
};

TEST_F(GameStageTest, ConstructedStageHasNoSizeNoPlacementsAndNoVariableNames) {
  cGameStage stage;
  EXPECT_EQ(stage.m_nWidth, 0);
  EXPECT_EQ(stage.m_nHeight, 0);
  EXPECT_EQ(stage.m_nPitch, 0);
  EXPECT_TRUE(stage.m_vPlacedBlocks.empty());
  EXPECT_TRUE(stage.m_vPlacedCharas.empty());
  EXPECT_TRUE(stage.m_vPlacedItems.empty());
  EXPECT_TRUE(stage.m_vBlockCells.empty());
  EXPECT_TRUE(stage.m_vValInfo.empty());
  EXPECT_EQ(stage.m_vBlockPal.Size(), 1);
  EXPECT_EQ(stage.m_vCharaPal.Size(), 1);
  EXPECT_EQ(stage.m_vItemPal.Size(), 1);
  EXPECT_EQ(stage.m_nFrameRate, 60);
  EXPECT_EQ(stage.m_vRankingItems, (cVector<int32_t>{1, 1, 1, 1, 1}));
  EXPECT_EQ(stage.FindPlayer(), -1);
  // The reset keeps whatever variable names the stage has.
  stage.m_vValInfo.resize(3);
  stage.m_vPlacedCharas.push_back(PlacedChara(0));
  stage.Reset();
  EXPECT_EQ(stage.m_vValInfo.Size(), 3);
  EXPECT_TRUE(stage.m_vPlacedCharas.empty());
}

TEST_F(GameStageTest, LoadHoldsThePlacedEntriesInFileOrderAndHandsTheSettingsOver) {
  cEdStage ed = EditorStage("one");
  SaveAs(ed, "data\\vesk\\one.vesk_421");
  cGameStage copy;
  copy.m_vPlacedItems.push_back(PlacedItem(9));
  ASSERT_EQ(LoadStageFileInto(m_Stage, "data\\vesk\\one.vesk_421", 0, &copy), 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(SysRecordedCloseRequests(), 0);

  EXPECT_EQ(m_Stage.m_strName, "one");
  EXPECT_EQ(m_Stage.m_nWidth, 30);
  EXPECT_EQ(m_Stage.m_nPitch, 32);
  EXPECT_TRUE(m_Stage.m_vCharaCells.empty());
  ASSERT_EQ(m_Stage.m_vPlacedBlocks.Size(), 2);
  EXPECT_EQ(m_Stage.m_vPlacedBlocks[1].m_X, 29);
  EXPECT_EQ(m_Stage.m_vPlacedBlocks[1].m_Y, 19);
  ASSERT_EQ(m_Stage.m_vPlacedCharas.Size(), 2);
  EXPECT_EQ(m_Stage.m_vPlacedCharas[0].m_X, 7);  // cell 71 before cell 131
  EXPECT_EQ(m_Stage.m_vPlacedCharas[1].m_Y, 4);
  EXPECT_EQ(m_Stage.FindPlayer(), 1);
  EXPECT_TRUE(m_Stage.HasPlayer());
  ASSERT_EQ(m_Stage.m_vPlacedItems.Size(), 2);
  EXPECT_EQ(m_Stage.m_vPlacedItems[0].m_GraphicNo, 4);
  EXPECT_EQ(m_Stage.m_vPlacedCharas[0].m_CarryItemIndex, 1);  // the second item
  EXPECT_EQ(m_Stage.m_vValInfo.Size(), kStageVariableCount);
  EXPECT_EQ(m_Stage.m_strLoadPath, "data\\vesk\\one.vesk_421");
  EXPECT_EQ(m_Stage.m_bLoadDone, 1);

  EXPECT_EQ(copy.m_strName, "one");
  EXPECT_EQ(copy.m_nWidth, 30);
  EXPECT_EQ(copy.m_vValInfo.Size(), kStageVariableCount);
  EXPECT_TRUE(copy.m_vPlacedItems.empty());
  EXPECT_TRUE(copy.m_vBlockPal.empty());
  EXPECT_TRUE(copy.m_vCharaPal.empty());
}

TEST_F(GameStageTest, EndMarkerIsCheckedFromVersion174On) {
  const struct {
    int version;
    bool damage;
    int result;
  } cases[] = {{173, true, 1}, {173, false, 1}, {174, true, 0}, {174, false, 1}, {421, true, 0}};
  for (const auto& c : cases) {
    SysRecordedMessages().clear();
    SysRecordedCloseRequests() = 0;
    const std::string path = "data\\vesk\\m.vesk_" + std::to_string(c.version);
    cEdStage ed = EditorStage("m");
    SaveAs(ed, path.c_str(), c.version);
    if (c.damage) SetLastWord(path.c_str(), 0xDEADBEEF);
    EXPECT_EQ(CheckStageEndMarker(path.c_str()), c.result) << path;
    cGameStage stage;
    EXPECT_EQ(LoadStageFileInto(stage, path.c_str(), 0, nullptr), c.result) << path;
    if (c.result) {
      EXPECT_TRUE(Messages().empty()) << path;
      EXPECT_EQ(stage.m_vPlacedCharas.Size(), 2) << path;
    } else {
      const std::string text = "ステージファイル " + path + " が破損しています！";
      EXPECT_EQ(Messages(), (std::vector<std::string>{text, text}));
      EXPECT_EQ(SysRecordedCloseRequests(), 2);
      EXPECT_TRUE(stage.m_vPlacedCharas.empty());
    }
  }
}

TEST_F(GameStageTest, StageWithoutAHeroIsRefusedAndNotTaken) {
  cEdStage ed = EditorStage("nohero", false);
  SaveAs(ed, "data\\vesk\\nohero.vesk_421");
  m_Stage.m_strName = "before";
  cGameStage copy;
  copy.m_strName = "copy";
  EXPECT_EQ(LoadStageFileInto(m_Stage, "data\\vesk\\nohero.vesk_421", 0, &copy), 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"主人公が配置されていないのでプレイできません！"}));
  EXPECT_EQ(SysRecordedMessages()[0].caption, "エラー");
  EXPECT_EQ(SysRecordedCloseRequests(), 1);
  EXPECT_EQ(m_Stage.m_strName, "before");
  EXPECT_EQ(copy.m_strName, "copy");
}

// A hero needs a graphic: an empty character entry with control 0 is not one.
TEST_F(GameStageTest, HeroIsTheFirstPlacedPlayerCharacterWithAGraphic) {
  cGameStage stage;
  stage.m_vPlacedCharas = {PlacedChara(0, 0), PlacedChara(1), PlacedChara(0, 3), PlacedChara(0, 4)};
  EXPECT_EQ(stage.FindPlayer(), 2);
  stage.m_vPlacedCharas.EraseAt(2);
  stage.m_vPlacedCharas.EraseAt(2);
  EXPECT_EQ(stage.FindPlayer(), -1);
  EXPECT_FALSE(stage.HasPlayer());
}

TEST_F(GameStageTest, NewestVersionOfTheNameIsLoaded) {
  cEdStage older = EditorStage("old"), newer = EditorStage("new");
  SaveAs(older, "data\\vesk\\n.vesk_419", 419);
  SaveAs(newer, "data\\vesk\\n.vesk_421");
  ASSERT_EQ(LoadStageFileInto(m_Stage, "data\\vesk\\n.vesk_419", 1, nullptr), 1);
  EXPECT_EQ(m_Stage.m_strName, "new");
  EXPECT_EQ(m_Stage.m_strLoadPath, "data\\vesk\\n.vesk_421");
  EXPECT_EQ(m_Stage.m_bLoadNewest, 1);
  // Without newest the path is taken as it stands.
  ASSERT_EQ(LoadStageFileInto(m_Stage, "data\\vesk\\n.vesk_419", 0, nullptr), 1);
  EXPECT_EQ(m_Stage.m_strName, "old");
  // No file of the name: 0 without a message.
  EXPECT_EQ(LoadStageFileInto(m_Stage, "data\\vesk\\none.vesk_421", 1, nullptr), 0);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(m_Stage.m_strName, "old");
}

TEST_F(GameStageTest, FileThatCannotBeReadIsReportedWithoutClosing) {
  EXPECT_EQ(LoadStageFileInto(m_Stage, "data\\vesk\\gone.vesk_421", 0, nullptr), 0);
  EXPECT_EQ(
      Messages(),
      (std::vector<std::string>{"ステージファイル data\\vesk\\gone.vesk_421 の読み込みに失敗しました！"}));
  EXPECT_EQ(SysRecordedCloseRequests(), 0);
}

// The Game's writer stores every cell index as 0; its reader places
// entries by their own cells, whatever the index says.
TEST_F(GameStageTest, ReplayLayoutWithCellIndexZeroLoadsEveryEntryAtItsCell) {
  cEdStage ed = EditorStage("r");
  SaveAs(ed, "data\\vesk\\r.vesk_421");
  cGameStage copy;
  ASSERT_EQ(LoadStageFileInto(m_Stage, "data\\vesk\\r.vesk_421", 0, &copy), 1);
  copy.m_strName = "header";
  FILE* fp = DatOpenWrite("replay.qorn_421");
  ASSERT_NE(fp, nullptr);
  m_Stage.WriteAll(fp, copy);
  DatWriteU32(fp, 0xABCD);  // what follows the stage in a replay
  ASSERT_EQ(DatClose(fp), 1);

  cGameStage read;
  fp = DatOpenRead("replay.qorn_421");
  ASSERT_EQ(ReadStageLayout(fp, read), 1);
  uint32_t after = 0;
  EXPECT_EQ(DatReadU32(fp, after), 1);
  EXPECT_EQ(after, 0xABCDu);
  EXPECT_EQ(DatClose(fp), 1);
  EXPECT_EQ(read.m_strName, "header");
  ASSERT_EQ(read.m_vPlacedBlocks.Size(), 2);
  EXPECT_EQ(read.m_vPlacedBlocks[1].m_X, 29);
  EXPECT_EQ(read.m_vPlacedCharas[1].m_X, 3);
  EXPECT_EQ(read.m_vPlacedCharas[1].m_Y, 4);
  EXPECT_EQ(read.FindPlayer(), 1);
  EXPECT_EQ(read.m_vPlacedCharas[0].m_CarryItemIndex, 1);
}

// With everything placed on cell 0 the Editor's cell indexes are 0 too, so
// the layout the Game writes is, byte for byte, the stage file it read.
TEST_F(GameStageTest, ReplayLayoutHasTheBytesOfTheStageFile) {
  cEdStage ed;
  ed.m_strName = "bytes";
  ed.m_vBlockCells[0] = PlacedBlock(3);
  ed.m_vCharaCells[0] = PlacedChara(0, 2);
  ed.m_vItemCells[0] = PlacedItem(5);
  SaveAs(ed, "data\\vesk\\b.vesk_421");
  ASSERT_EQ(LoadStageFileInto(m_Stage, "data\\vesk\\b.vesk_421", 0, nullptr), 1);
  SaveAs(m_Stage, "game.vesk_421");
  EXPECT_EQ(ReadFileBytes("game.vesk_421"), ReadFileBytes("data\\vesk\\b.vesk_421"));
}

TEST_F(GameStageTest, StagePaletteWithOneEntryHoldsTwoAfterLoading) {
  cEdStage ed = EditorStage("pal");
  SaveAs(ed, "data\\vesk\\pal.vesk_421");
  // Cut the stored block palette to one entry by hand: the Game's writer
  // fills palettes up, so rewrite the file from a stage whose lists are short.
  ASSERT_EQ(LoadStageFileInto(m_Stage, "data\\vesk\\pal.vesk_421", 0, nullptr), 1);
  m_Stage.m_vBlockPal[1].m_GraphicNo = 8;
  m_Stage.m_vBlockPal.resize(1);
  m_Stage.m_vItemPal.resize(1);
  FILE* fp = DatOpenWrite("data\\vesk\\short.vesk_421");
  ASSERT_NE(fp, nullptr);
  m_Stage.cRecord::Write(fp);
  DatWriteIntList(fp, m_Stage.m_vRankingItems);
  for (cEdScreenEdge& edge : m_Stage.m_ScreenEdge) edge.Write(fp);
  WriteBlockList(fp, m_Stage.m_vBlockPal);
  WriteCharaList(fp, m_Stage.m_vCharaPal);
  WriteItemList(fp, m_Stage.m_vItemPal);
  for (int list = 0; list < 3; ++list) DatWriteU32(fp, 0);  // nothing placed
  DatWriteRecordList(fp, m_Stage.m_vBackgrounds);
  DatWriteRecordList(fp, m_Stage.m_vValInfo);
  DatWriteU32(fp, kStageEndMarker);
  ASSERT_EQ(DatClose(fp), 1);

  cGameStage stage;
  fp = DatOpenRead("data\\vesk\\short.vesk_421");
  stage.Read(fp);
  EXPECT_EQ(DatClose(fp), 1);
  ASSERT_EQ(stage.m_vBlockPal.Size(), 2);
  EXPECT_EQ(stage.m_vBlockPal[1].m_GraphicNo, 0);  // a default entry
  EXPECT_EQ(stage.m_vItemPal.Size(), 2);
  EXPECT_EQ(stage.m_vCharaPal.Size(), 2);
}

// Placed entries inherit from the common palette as it stands at each load,
// so an edit of a parent reaches a stage saved before it.
TEST_F(GameStageTest, EditOfACommonParentReachesTheStageAtItsNextLoad) {
  m_Common.m_vBlockPal.assign(2, cEdBlock());
  m_Common.m_vBlockPal[1].m_Name = "before";
  cEdStage ed = EditorStage("inherit");
  cEdBlock& child = ed.m_vBlockCells[ed.CellIndex(0, 0)];
  child.m_InheritKind = kPaletteCommon;
  child.m_InheritNo = 1;
  child.m_bbInherit[0] = 1;
  SaveAs(ed, "data\\vesk\\inherit.vesk_421");
  ASSERT_EQ(LoadStageFileInto(m_Stage, "data\\vesk\\inherit.vesk_421", 0, nullptr), 1);
  EXPECT_EQ(m_Stage.m_vPlacedBlocks[0].m_Name, "before");
  m_Common.m_vBlockPal[1].m_Name = "after";
  ASSERT_EQ(LoadStageFileInto(m_Stage, "data\\vesk\\inherit.vesk_421", 0, nullptr), 1);
  EXPECT_EQ(m_Stage.m_vPlacedBlocks[0].m_Name, "after");
}

TEST_F(GameStageTest, NormalizeKeepsIndexesAndDivisorsInRange) {
  cGameStage stage;
  stage.m_nWidth = 30;
  stage.m_nHeight = 20;
  stage.m_nBgm = Database.m_vBgm.Size();
  stage.m_nFrameRate = 0;
  stage.m_nShotHitPrec = -4;
  stage.m_nHeroChrColor = 99;
  stage.m_nHitLevel = 15;
  stage.m_nScrollMaxX = 400;
  stage.m_vRankingItems.resize(2);
  stage.m_vPlacedItems.assign(2, PlacedItem(1));
  stage.m_vPlacedCharas.assign(3, PlacedChara(1));
  stage.m_vPlacedCharas[0].m_CarryItemIndex = 1;
  stage.m_vPlacedCharas[1].m_CarryItemIndex = 2;
  stage.m_vPlacedCharas[2].m_CarryItemIndex = -7;
  stage.m_vPlacedCharas[2].m_AnimeSet = 500;
  Database.m_vAnimeSet.resize(2);
  stage.Normalize();
  EXPECT_EQ(stage.m_nBgm, 0);
  EXPECT_EQ(stage.m_nFrameRate, 30);
  EXPECT_EQ(stage.m_nShotHitPrec, 0);
  EXPECT_EQ(stage.m_nHeroChrColor, 7);
  EXPECT_EQ(stage.m_nHitSteps, 5);
  EXPECT_EQ(stage.m_nScrollMaxX, 29);
  EXPECT_EQ(stage.m_vRankingItems.Size(), kRankingItemCount);
  EXPECT_EQ(stage.m_vBlockPal.Size(), 2);
  EXPECT_EQ(stage.m_vPlacedCharas[0].m_CarryItemIndex, 1);
  EXPECT_EQ(stage.m_vPlacedCharas[1].m_CarryItemIndex, -1);
  EXPECT_EQ(stage.m_vPlacedCharas[2].m_CarryItemIndex, -1);
  EXPECT_EQ(stage.m_vPlacedCharas[2].m_AnimeSet, 1);  // validated like every entry
}

// ---- Damaged files --------------------------------------------------------------

class DamagedStageTest : public GameStageTest {
 protected:
  // A small valid stage file (few variable names, so sweeps stay quick).
  std::vector<uint8_t> SmallStageFile() {
    cEdStage ed = EditorStage("small");
    ed.m_vValInfo.resize(2);
    SaveAs(ed, "data\\vesk\\small.vesk_421");
    return ReadFileBytes("data\\vesk\\small.vesk_421");
  }
  // The outcome of reading bytes as a stage body: 1 read whole, 0 refused
  // (and then the stage is untouched).
  int ReadBytes(const std::vector<uint8_t>& bytes) {
    SysRemoveFile("cut.vesk_421");
    WriteFileBytes("cut.vesk_421", bytes);
    cGameStage stage(EmptyGameStage());
    stage.m_strName = "untouched";
    const int read = ReadLayoutFile("cut.vesk_421", stage);
    if (!read) {
      EXPECT_EQ(stage.m_strName, "untouched");
    }
    return read;
  }
};

TEST_F(DamagedStageTest, EveryTruncationIsRefused) {
  const std::vector<uint8_t> file = SmallStageFile();
  ASSERT_EQ(ReadBytes(file), 1);
  for (size_t n = 0; n < file.size(); n += kSweepStep)
    EXPECT_EQ(ReadBytes(std::vector<uint8_t>(file.begin(), file.begin() + n)), 0) << "cut at " << n;
}

TEST_F(DamagedStageTest, HugeCountsAndDamagedWordsNeverReadBeyondTheFile) {
  const std::vector<uint8_t> file = SmallStageFile();
  for (uint32_t word : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x00010000u}) {
    for (size_t at = 4; at + 4 <= file.size(); at += 4 * kSweepStep) {
      std::vector<uint8_t> bytes = file;
      std::memcpy(&bytes[at], &word, 4);
      ReadBytes(bytes);  // refused or read, never past the file nor for long
    }
  }
}

TEST_F(DamagedStageTest, BadSizeOrEntryOutsideTheStageIsRefused) {
  cEdStage ed = EditorStage("bad");
  SaveAs(ed, "data\\vesk\\bad.vesk_421");
  ASSERT_EQ(LoadStageFileInto(m_Stage, "data\\vesk\\bad.vesk_421", 0, nullptr), 1);
  const struct {
    int width, height, block_x, block_y;
  } cases[] = {{0, 20, 0, 0},   {30, 513, 0, 0}, {600, 20, 0, 0},
               {30, 20, 30, 0}, {30, 20, 0, 20}, {30, 20, -1, 0}};
  for (const auto& c : cases) {
    cGameStage stage = m_Stage;
    stage.m_nWidth = c.width;
    stage.m_nHeight = c.height;
    stage.m_vPlacedBlocks[0].m_X = static_cast<int16_t>(c.block_x);
    stage.m_vPlacedBlocks[0].m_Y = static_cast<int16_t>(c.block_y);
    SaveAs(stage, "data\\vesk\\worse.vesk_421");
    SysRecordedMessages().clear();
    cGameStage target;
    EXPECT_EQ(LoadStageFileInto(target, "data\\vesk\\worse.vesk_421", 0, nullptr), 0)
        << c.width << " " << c.height << " " << c.block_x << " " << c.block_y;
    EXPECT_EQ(
        Messages(),
        (std::vector<std::string>{"ステージファイル data\\vesk\\worse.vesk_421 の読み込みに失敗しました！"}));
    EXPECT_TRUE(target.m_vPlacedBlocks.empty());
  }
}

// Lists are capped by what a stage can hold, so memory stays in proportion
// to the stage: placed entries by its cells, background layers by the
// eight drawn, variable names by 255. Both programs' readers refuse more.
TEST_F(DamagedStageTest, ListsBeyondWhatAStageHoldsAreRefused) {
  cEdStage ed = EditorStage("lists");
  SaveAs(ed, "data\\vesk\\lists.vesk_421");
  ASSERT_EQ(LoadStageFileInto(m_Stage, "data\\vesk\\lists.vesk_421", 0, nullptr), 1);
  const struct {
    const char* what;
    int names, layers, width, height;
    int loads;
  } cases[] = {
      {"most names and layers", kStageVariableCount, kStageMaxBackgrounds, 30, 20, 1},
      {"one name more", kStageVariableCount + 1, 1, 30, 20, 0},
      {"one layer more", 2, kStageMaxBackgrounds + 1, 30, 20, 0},
      {"more placed entries than cells", 2, 1, 1, 1, 0},  // two of each, one cell
  };
  for (const auto& c : cases) {
    cGameStage stage = m_Stage;
    stage.m_vValInfo.resize(c.names);
    stage.m_vBackgrounds.resize(c.layers);
    stage.m_nWidth = c.width;
    stage.m_nHeight = c.height;
    if (c.width == 1) {  // every entry on the one cell
      for (cEdBlock& e : stage.m_vPlacedBlocks) e.m_X = e.m_Y = 0;
      for (cEdChara& e : stage.m_vPlacedCharas) e.m_X = e.m_Y = 0;
      for (cEdItem& e : stage.m_vPlacedItems) e.m_X = e.m_Y = 0;
    }
    SaveAs(stage, "data\\vesk\\big.vesk_421");
    cGameStage target;
    EXPECT_EQ(LoadStageFileInto(target, "data\\vesk\\big.vesk_421", 0, nullptr), c.loads) << c.what;
    cEdStage editor;
    EXPECT_EQ(editor.Load("data\\vesk\\big.vesk_421"), c.loads) << c.what;
  }
}

// A stage inside a replay has no end-of-file to check: its marker is
// checked where the stage body ends, as in a stage file.
TEST_F(DamagedStageTest, EmbeddedStageWithoutItsMarkerIsRefusedWhole) {
  const std::vector<uint8_t> file = SmallStageFile();
  std::vector<uint8_t> replay = file;
  const uint32_t key_log = 1;
  replay.insert(replay.end(), reinterpret_cast<const uint8_t*>(&key_log),
                reinterpret_cast<const uint8_t*>(&key_log) + 4);
  EXPECT_EQ(ReadBytes(replay), 1);
  std::memset(&replay[file.size() - 4], 0, 4);
  EXPECT_EQ(ReadBytes(replay), 0);
}

}  // namespace
