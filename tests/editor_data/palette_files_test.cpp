// The common palette file and the stage-palette file: bytes, round trips,
// fill-up of short lists, cleared inherit flags, the inheritance of placed
// cells after a palette file load, damaged files.
#include <gtest/gtest.h>

#include "editor/data/common_palette.h"
#include "editor/data/stage.h"
#include "tests/editor_data/stage_test_support.h"

namespace {

// Fixture with two palette sources: a hand-written file, so a test can store lists that Save would
// not produce, and a palette built in code for round trips.
class PaletteFilesTest : public cStageTest {
 protected:
  // A common palette file written by hand with the given lists.
  static void WriteCommonFile(const char* path, cVector<cEdBlock> blocks, cVector<cEdChara> charas,
                              cVector<cEdItem> items) {
    FILE* fp = DatOpenWrite(path);
    ASSERT_NE(fp, nullptr);
    // These two zero words match the pair that follows the version word in a saved file (see the
    // byte check below), so the block list starts at the same offset as in a saved file.
    DatWriteU32(fp, 0);
    DatWriteU32(fp, 0);
    WriteBlockList(fp, blocks);
    WriteCharaList(fp, charas);
    WriteItemList(fp, items);
    ASSERT_EQ(DatClose(fp), 1);
  }
  static cEdCommonPalette SamplePalette() {
    cEdCommonPalette p;
    // Three blocks, two characters and four items give each list a different count, so a mix-up
    // between lists shows in the sizes that are read back.
    p.m_vBlockPal.assign(3, Block(2));
    p.m_vBlockPal[2].m_Name = "wall";
    p.m_vCharaPal.assign(2, Chara(1, "enemy"));
    p.m_vCharaPal[1].m_Flows.resize(2);
    for (cEdFlow& f : p.m_vCharaPal[1].m_Flows) {
      f.m_Commands.resize(1);
      f.m_Commands[0].m_Kind = 1;
    }
    p.m_vItemPal.assign(4, Item(3));
    p.m_vItemPal[3].m_Commands.resize(1);
    p.m_vBlockPal[0] = cEdBlock();  // entry 0 stands for no entry
    p.m_vCharaPal[0] = cEdChara();
    p.m_vItemPal[0] = cEdItem();
    return p;
  }
};

// ---- Common palette ----------------------------------------------------------------

TEST_F(PaletteFilesTest, CommonPaletteBytesAndRoundTrip) {
  cEdCommonPalette p = SamplePalette();
  ASSERT_EQ(p.Save("c.nwyle"), 1);
  const std::vector<uint8_t> b = ReadFileBytes("c.nwyle");
  // The first 16 bytes are version 421, two zero words, then the block count 3 of the sample's
  // three blocks.
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 16), Cat({Le32(421), Le32(0), Le32(0), Le32(3)}));
  cEdCommonPalette back;
  ASSERT_EQ(back.Load("c.nwyle"), 1);
  ASSERT_EQ(back.m_vBlockPal.size(), 3u);
  EXPECT_EQ(back.m_vBlockPal[0].m_GraphicNo, 0);  // entry 0 is the empty entry
  EXPECT_EQ(back.m_vBlockPal[2].m_Name, "wall");
  ASSERT_EQ(back.m_vCharaPal.size(), 2u);
  EXPECT_EQ(back.m_vCharaPal[1].m_Flows.size(), 2u);
  ASSERT_EQ(back.m_vItemPal.size(), 4u);
  EXPECT_EQ(back.m_vItemPal[3].m_Commands.size(), 1u);
  // Saving the loaded palette again must give the same bytes, so load and save lose nothing
  // between them.
  ASSERT_EQ(back.Save("d.nwyle"), 1);
  EXPECT_EQ(ReadFileBytes("d.nwyle"), ReadFileBytes("c.nwyle"));
}

TEST_F(PaletteFilesTest, ShortCommonListsAreFilledUp) {
  // These project defaults are what the loader copies in when a stored list has fewer than two
  // entries.
  PrjOptionData.m_DefBlock.m_Name = "project block";
  PrjOptionData.m_DefItem.m_Name = "project item";
  cVector<cEdBlock> one_block(1, Block(9));
  cVector<cEdChara> three_charas(3, Chara());
  // The block list is one entry short, the character list is long enough, and the item list is
  // empty.
  WriteCommonFile("c.nwyle", one_block, three_charas, {});
  cEdCommonPalette p;
  ASSERT_EQ(p.Load("c.nwyle"), 1);
  // The one stored Block(9) does not survive: slot 0 is reset to the empty entry and slot 1 comes
  // from the project's default block.
  ASSERT_EQ(p.m_vBlockPal.size(), 2u);
  EXPECT_EQ(p.m_vBlockPal[0].m_GraphicNo, 0);  // reset
  EXPECT_EQ(p.m_vBlockPal[1].m_Name, "project block");
  EXPECT_EQ(p.m_vCharaPal.size(), 3u);  // nothing copied into a long enough list
  // Entries of a list that is long enough keep their stored content, here graphic number 1.
  EXPECT_EQ(p.m_vCharaPal[1].m_GraphicNo, 1);
  // A list stored empty reads as the default entry and the project's one.
  ASSERT_EQ(p.m_vItemPal.size(), 2u);
  EXPECT_EQ(p.m_vItemPal[0].m_GraphicNo, 0);
  EXPECT_EQ(p.m_vItemPal[1].m_Name, "project item");
  // Filling up a list is silent and raises no message.
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PaletteFilesTest, CommonEntriesNeverInherit) {
  cVector<cEdBlock> blocks(3, Block());
  // Every inherit flag is stored as 1, and the load must clear each of them in every list.
  for (auto& b : blocks) b.m_bbInherit.assign(kBlockInheritGroups, 1);
  cVector<cEdChara> charas(2, Chara());
  charas[1].m_bbInherit.assign(kCharaInheritGroups, 1);
  cVector<cEdItem> items(2, Item());
  items[1].m_bbInherit.assign(kItemInheritGroups, 1);
  WriteCommonFile("c.nwyle", blocks, charas, items);
  cEdCommonPalette p;
  ASSERT_EQ(p.Load("c.nwyle"), 1);
  for (const auto& b : p.m_vBlockPal)
    for (uint8_t f : b.m_bbInherit) EXPECT_EQ(f, 0);
  for (uint8_t f : p.m_vCharaPal[1].m_bbInherit) EXPECT_EQ(f, 0);
  for (uint8_t f : p.m_vItemPal[1].m_bbInherit) EXPECT_EQ(f, 0);
}

TEST_F(PaletteFilesTest, TheGameFillsUpWithPlainEntries) {
  // With no project options the fill-up falls back to plain entries, so item 1 gets graphic number
  // 0 and not a project default.
  ProjectDefaults = nullptr;  // no project options
  WriteCommonFile("c.nwyle", {}, {}, cVector<cEdItem>(1, Item()));
  cEdCommonPalette p;
  ASSERT_EQ(p.Load("c.nwyle"), 1);
  ASSERT_EQ(p.m_vItemPal.size(), 2u);
  EXPECT_EQ(p.m_vItemPal[1].m_GraphicNo, 0);
  // The empty block list still grows to two entries.
  EXPECT_EQ(p.m_vBlockPal.size(), 2u);
}

TEST_F(PaletteFilesTest, DamagedCommonPaletteFiles) {
  cEdCommonPalette p = SamplePalette();
  ASSERT_EQ(p.Save("good.nwyle"), 1);
  const std::vector<uint8_t> good = ReadFileBytes("good.nwyle");
  cEdCommonPalette target;
  // Each shortened copy of the good bytes is fed to Load.
  ExpectTruncationsFail(good, [&](const char* path) { return target.Load(path); });
  // Words of the good file are replaced with 0xFFFFFFFF at a stride of 2 * kSweepStep, so counts
  // read as huge values must not break loading.
  LoadWithHugeValues(
      good, [&](const char* path) { return target.Load(path); }, {0xFFFFFFFFu}, 2 * kSweepStep);
  // Whatever was read, the lists stay usable.
  target.Validate();
  // Validate keeps at least the empty entry and one more in the block list, whatever a damaged
  // load left behind.
  EXPECT_GE(target.m_vBlockPal.size(), 2u);
}

// ---- Stage-palette files --------------------------------------------------------------

TEST_F(PaletteFilesTest, StagePaletteFileBytesAndRoundTrip) {
  cEdStage s;
  s.m_vBlockPal.assign(2, Block(4));
  s.m_vCharaPal.assign(3, Chara(1, "c"));
  s.m_vItemPal.assign(1, Item());
  ASSERT_EQ(s.SavePaletteFile("p.wyle"), 1);
  const std::vector<uint8_t> b = ReadFileBytes("p.wyle");
  // The version, then directly the block count; no end marker.
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 8), Cat({Le32(421), Le32(2)}));
  // The last four bytes must not be the stage end marker, which a full stage file uses.
  EXPECT_NE(std::vector<uint8_t>(b.end() - 4, b.end()), Le32(kStageEndMarker));

  cEdStage other;
  ASSERT_EQ(other.LoadPaletteFile("p.wyle"), 1);
  EXPECT_EQ(other.m_vBlockPal.size(), 2u);
  EXPECT_EQ(other.m_vBlockPal[1].m_GraphicNo, 4);
  EXPECT_EQ(other.m_vCharaPal.size(), 3u);
  // One entry stays one until the stage is written.
  EXPECT_EQ(other.m_vItemPal.size(), 1u);
  ASSERT_EQ(other.Save("s.dat"), 1);
  // Saving the stage fills the one-entry item list up to two, so the item list is completed when
  // the stage is written, not when the palette is loaded.
  EXPECT_EQ(other.m_vItemPal.size(), 2u);
}

TEST_F(PaletteFilesTest, PlacedCellsFollowTheLoadedPalette) {
  cEdStage source;
  source.m_vCharaPal.assign(3, Chara(1, "new name"));
  ASSERT_EQ(source.SavePaletteFile("p.wyle"), 1);

  cEdStage s;
  s.m_vCharaPal.assign(3, Chara(1, "old name"));
  cEdChara placed = Chara(1, "old name");
  // This cell inherits from stage entry 2 with only group 0 following the parent, so after the
  // load its name should become the new entry 2's name.
  placed.m_InheritKind = kPaletteStage;
  placed.m_InheritNo = 2;
  placed.m_bbInherit.assign(kCharaInheritGroups, 0);
  placed.m_bbInherit[0] = 1;  // the name follows the parent
  s.m_vCharaCells[s.CellIndex(4, 4)] = placed;
  cEdChara own = placed;
  // This is the same cell but inheriting from nothing, so the load must leave its name alone.
  own.m_InheritKind = kPaletteNone;
  s.m_vCharaCells[s.CellIndex(5, 4)] = own;
  ASSERT_EQ(s.LoadPaletteFile("p.wyle"), 1);
  EXPECT_EQ(s.m_vCharaCells[s.CellIndex(4, 4)].m_Name, "new name");
  EXPECT_EQ(s.m_vCharaCells[s.CellIndex(5, 4)].m_Name, "old name");
}

TEST_F(PaletteFilesTest, StagePaletteFileThatCannotBeUsedLeavesTheStage) {
  cEdStage s;
  s.m_vBlockPal.assign(3, Block(6));
  // A missing file returns 0 and keeps the existing three blocks.
  EXPECT_EQ(s.LoadPaletteFile("missing.wyle"), 0);
  EXPECT_EQ(s.m_vBlockPal.size(), 3u);
  // A path into a folder that does not exist makes the save return 0.
  EXPECT_EQ(s.SavePaletteFile("no\\such\\folder\\p.wyle"), 0);

  cEdStage source;
  source.m_vBlockPal.assign(5, Block(1));
  ASSERT_EQ(source.SavePaletteFile("good.wyle"), 1);
  const std::vector<uint8_t> good = ReadFileBytes("good.wyle");
  // A failed load must leave the three-block palette untouched; the palette is reset after each
  // try so every truncation starts from the same three blocks.
  ExpectTruncationsFail(good, [&](const char* path) {
    const int r = s.LoadPaletteFile(path);
    if (!r) {
      EXPECT_EQ(s.m_vBlockPal.size(), 3u);
    }
    s.m_vBlockPal.assign(3, Block(6));
    return r;
  });
  LoadWithHugeValues(good, [&](const char* path) { return s.LoadPaletteFile(path); });
  // None of these failures may raise a message.
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
