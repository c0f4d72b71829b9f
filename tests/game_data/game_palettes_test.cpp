// The Game's palettes: the common palette filled up without the project's
// defaults, item lookups, and inheritance in the order entries are read.
#include "game/data/game_palettes.h"

#include "common/dat_file.h"
#include "editor/data/prj_option.h"
#include "game/data/game_load.h"
#include "tests/game_data/game_data_test_support.h"

namespace {

class GamePalettesTest : public cGameDataTest {
 protected:
  // A common-palette file holding exactly the lists given (the writer of
  // the record itself would fill short lists up).
  void WriteCommonPalette(const char* path, cVector<cEdBlock>& blocks, cVector<cEdChara>& charas,
                          cVector<cEdItem>& items) {
    cDetachedPalettes detached(m_Common, m_Stage);
    FILE* fp = DatOpenWrite(path);
    ASSERT_NE(fp, nullptr);
    DatWriteU32(fp, 0);  // no fields
    DatWriteU32(fp, 0);  // no strings
    DatWriteRecordList(fp, blocks);
    DatWriteRecordList(fp, charas);
    DatWriteRecordList(fp, items);
    ASSERT_EQ(DatClose(fp), 1);
  }
};

TEST_F(GamePalettesTest, CommonPaletteIsFilledUpWithPlainDefaultEntries) {
  cEdPrjOption options;
  options.m_DefItem.m_GraphicNo = 9;
  options.m_DefBlock.m_GraphicNo = 9;
  ProjectDefaults = &options;
  ConnectGamePalettes(m_Common, m_Stage);  // the Game has no project defaults
  EXPECT_EQ(ProjectDefaults, nullptr);

  cVector<cEdBlock> blocks(3);
  blocks[2].m_GraphicNo = 4;
  cVector<cEdChara> charas;  // empty
  cVector<cEdItem> items(1);
  WriteCommonPalette("CommonPalette.nwyle", blocks, charas, items);
  ASSERT_EQ(LoadGameFile(m_Common, "CommonPalette.nwyle"), 1);
  ASSERT_EQ(m_Common.m_vBlockPal.Size(), 3);
  EXPECT_EQ(m_Common.m_vBlockPal[2].m_GraphicNo, 4);
  ASSERT_EQ(m_Common.m_vCharaPal.Size(), 2);
  ASSERT_EQ(m_Common.m_vItemPal.Size(), 2);
  EXPECT_TRUE(m_Common.m_vItemPal[1] == cEdItem());
  EXPECT_EQ(m_Common.m_vItemPal[1].m_GraphicNo, 0);
  EXPECT_EQ(m_Common.m_vCharaPal[1].m_GraphicNo, 0);
}

TEST_F(GamePalettesTest, DamagedCommonPaletteIsNotTakenHalfRead) {
  cVector<cEdBlock> blocks(3);
  cVector<cEdChara> charas(2);
  cVector<cEdItem> items(2);
  WriteCommonPalette("CommonPalette.nwyle", blocks, charas, items);
  std::vector<uint8_t> bytes = ReadFileBytes("CommonPalette.nwyle");
  bytes.resize(bytes.size() - 3);
  WriteFileBytes("CommonPalette.nwyle", bytes);
  m_Common.m_vBlockPal.assign(5, PlacedBlock(7));
  EXPECT_EQ(LoadGameFile(m_Common, "CommonPalette.nwyle"), 0);
  EXPECT_EQ(m_Common.m_vBlockPal.Size(), 5);
  EXPECT_EQ(m_Common.m_vBlockPal[1].m_GraphicNo, 7);
  EXPECT_EQ(LoadGameFile(m_Common, "missing.nwyle"), 0);
}

// A stage-palette reference of a common-palette entry is tested against the
// stage palettes as they stand when the common palette is read.
TEST_F(GamePalettesTest, CommonItemWithAStageParentBeyondTheStagePaletteLosesItsKind) {
  cVector<cEdBlock> blocks(2);
  cVector<cEdChara> charas(2);
  cVector<cEdItem> items(2);
  items[1].m_InheritKind = kPaletteStage;
  items[1].m_InheritNo = 3;
  items[1].m_Sound = 99;
  WriteCommonPalette("CommonPalette.nwyle", blocks, charas, items);
  ASSERT_EQ(LoadGameFile(m_Common, "CommonPalette.nwyle"), 1);
  EXPECT_EQ(m_Common.m_vItemPal[1].m_InheritKind, kPaletteNone);
  EXPECT_EQ(m_Common.m_vItemPal[1].m_InheritNo, 3);
  EXPECT_EQ(m_Common.m_vItemPal[1].m_Sound, 0);  // beyond the Sound list
}

TEST_F(GamePalettesTest, FindPaletteItemNamesOnlyExistingEntries) {
  m_Common.m_vItemPal.assign(3, PlacedItem(1));
  m_Common.m_vItemPal[2].m_GraphicNo = 22;
  m_Stage.m_vItemPal.assign(2, PlacedItem(1));
  m_Stage.m_vItemPal[1].m_GraphicNo = 31;
  const struct {
    int kind, number, graphic;  // graphic -1: no entry
  } cases[] = {
      {1, 2, 22}, {2, 1, 31}, {1, 3, -1},      {2, 2, -1},       {1, -1, -1},
      {0, 1, -1}, {3, 1, -1}, {1, 0xFFFF, -1}, {1, 0x10002, 22},
  };
  for (const auto& c : cases) {
    const cEdItem* item = FindPaletteItem(c.kind, c.number);
    if (c.graphic < 0) {
      EXPECT_EQ(item, nullptr) << c.kind << " " << c.number;
    } else {
      ASSERT_NE(item, nullptr) << c.kind << " " << c.number;
      EXPECT_EQ(item->m_GraphicNo, c.graphic);
    }
  }
}

// Entries of one list inherit from the entries before them as already
// read, from default entries after them, and from themselves (no change).
TEST_F(GamePalettesTest, StagePaletteEntriesInheritInReadOrder) {
  cVector<cEdBlock> list(4);
  for (int i = 1; i < 4; ++i) {
    list[i].m_GraphicNo = static_cast<int16_t>(i);
    list[i].m_Name = "own" + std::to_string(i);
    list[i].m_InheritKind = kPaletteStage;
    list[i].m_bbInherit[0] = 1;  // the name follows the parent
  }
  list[1].m_InheritNo = 3;  // later entry: still a default entry when 1 is read
  list[2].m_InheritNo = 2;  // itself
  list[3].m_InheritNo = 2;  // earlier entry, as read
  {
    cDetachedPalettes detached(m_Common, m_Stage);
    FILE* fp = DatOpenWrite("blocks.dat");
    ASSERT_NE(fp, nullptr);
    DatWriteRecordList(fp, list);
    ASSERT_EQ(DatClose(fp), 1);
  }

  FILE* fp = DatOpenRead("blocks.dat");
  ASSERT_NE(fp, nullptr);
  ReadBlockList(fp, m_Stage.m_vBlockPal);
  ASSERT_EQ(DatClose(fp), 1);
  ASSERT_EQ(m_Stage.m_vBlockPal.Size(), 4);
  EXPECT_EQ(m_Stage.m_vBlockPal[1].m_Name, "");
  EXPECT_EQ(m_Stage.m_vBlockPal[2].m_Name, "own2");
  EXPECT_EQ(m_Stage.m_vBlockPal[3].m_Name, "own2");
  EXPECT_EQ(m_Stage.m_vBlockPal[3].m_GraphicNo, 3);  // a group it does not follow
}

}  // namespace
