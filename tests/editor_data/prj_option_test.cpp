// The project options: the default inheritance, the file layout, the flag
// upgrades of old versions, and damaged files.
#include "editor/data/prj_option.h"

#include <gtest/gtest.h>

#include <set>

#include "editor/data/database.h"
#include "tests/editor_data/project_files_test_util.h"

namespace {

class PrjOptionTest : public cProjectFileTest {
 protected:
  void SetUp() override {
    cProjectFileTest::SetUp();
    // The palette lists are reset for each test so that state from an earlier test does not reach
    // the loads.
    PaletteLists = cEdPaletteLists();
  }
  // The bytes an entry writes at version v (without the file's version word).
  static std::vector<uint8_t> EntryBytes(cRecord& entry, int v) {
    // The entry is saved under version v so its bytes match what a file of that version holds; the
    // global version is restored afterwards so later saves use kDataVersion.
    DatSetVersion(v, 0);
    EXPECT_EQ(entry.Save("entry.dat"), 1);
    DatSetVersion(kDataVersion, 0);
    std::vector<uint8_t> bytes = ReadFileBytes("entry.dat");
    // This drops the first four bytes, the version word that entry.Save writes.
    return std::vector<uint8_t>(bytes.begin() + 4, bytes.end());
  }
};

// Kinds and flag lists are laid out three per group, with the type inside the group: group 1, type
// 2 is index 5.
int Index(int group, int type) { return group * 3 + type; }

// The flags of a list that are 0.
std::set<int> Zeros(const cVector<uint8_t>& flags) {
  // Tests compare these indices as sets, so only the positions of the zeros matter, not the values
  // of the other flags.
  std::set<int> zeros;
  for (int i = 0; i < flags.Size(); ++i)
    if (!flags[i]) zeros.insert(i);
  return zeros;
}

TEST_F(PrjOptionTest, DefaultInheritance) {
  cEdPrjOption option;
  // These are the flag counts per type: 11 for blocks, 37 for characters and 13 for items.
  const int counts[3] = {11, 37, 13};
  // These are the groups the placement defaults leave at 0; every other flag is 1.
  const std::set<int> kept_by_placed[3] = {{1}, {4, 5, 33, 35}, {1}};
  for (int type = 0; type < 3; ++type) {
    EXPECT_EQ(option.m_nDefInheritPal[Index(kDefInheritStage, type)], 0);
    EXPECT_EQ(option.m_nDefInheritPal[Index(kDefInheritCommonPlace, type)], 1);
    EXPECT_EQ(option.m_nDefInheritPal[Index(kDefInheritStagePlace, type)], 2);
    const cVector<uint8_t>& stage = option.m_bbDefInherit[Index(kDefInheritStage, type)];
    const cVector<uint8_t>& common = option.m_bbDefInherit[Index(kDefInheritCommonPlace, type)];
    const cVector<uint8_t>& placed = option.m_bbDefInherit[Index(kDefInheritStagePlace, type)];
    ASSERT_EQ(stage.Size(), counts[type]);
    // By default a stage palette entry inherits nothing.
    EXPECT_EQ(stage, cVector<uint8_t>(counts[type], 0));
    ASSERT_EQ(common.Size(), counts[type]);
    EXPECT_EQ(Zeros(common), kept_by_placed[type]) << "type " << type;
    // Both placement kinds share the same default flags.
    EXPECT_EQ(placed, common);
  }
  EXPECT_EQ(option.m_bAutoGame, 1);
  EXPECT_EQ(option.m_strGamePath, "");
  EXPECT_EQ(option.m_nVerUpSave, kVerUpMoveToOldVer);
  EXPECT_EQ(option.m_DefBlock.m_GraphicNo, 1);
  EXPECT_EQ(option.m_DefChara.m_GraphicNo, 1);
  EXPECT_EQ(option.m_DefItem.m_GraphicNo, 1);
}

TEST_F(PrjOptionTest, FileLayoutAndRoundTrip) {
  cEdPrjOption option;
  option.m_strGamePath = "Game.exe";
  option.m_nVerUpSave = kVerUpDelete;
  // Two changes away from the defaults prove that these fields are really written and read back.
  option.m_nDefInheritPal[Index(kDefInheritCommonPlace, kEntryItem)] = 0;
  option.m_bbDefInherit[Index(kDefInheritStage, kEntryChara)][36] = 1;
  option.m_DefChara.m_Name = "hero";
  ASSERT_EQ(option.Save("PrjOption.dat"), 1);

  cBytes b;
  // The file starts with version 421, then the count 11 of scalar words.
  b.U32(421).U32(11);
  // Nine kinds follow (0,0,0 for stage; 1,1 and the changed 0 for common placement; 2,2,2 for
  // stage placement), then m_bAutoGame 1 and m_nVerUpSave as 2.
  for (int32_t v : {0, 0, 0, 1, 1, 0, 2, 2, 2, 1, 2}) b.I32(v);
  // A string count of one, then the game path.
  b.U32(1).Str("Game.exe");
  // The three default entries come in their own record format at the same version.
  b.Raw(EntryBytes(option.m_DefBlock, 421));
  b.Raw(EntryBytes(option.m_DefChara, 421));
  b.Raw(EntryBytes(option.m_DefItem, 421));
  // Then come the nine flag lists, each a U32 count followed by one byte per flag.
  for (const cVector<uint8_t>& flags : option.m_bbDefInherit) {
    b.U32(flags.size());
    for (uint8_t f : flags) b.U8(f);
  }
  EXPECT_EQ(ReadFileBytes("PrjOption.dat"), b.m_Bytes);

  cEdPrjOption back;
  // Clearing one list before the load shows that the load restores it from the file.
  back.m_bbDefInherit[0].clear();
  ASSERT_EQ(back.Load("PrjOption.dat"), 1);
  EXPECT_TRUE(back == option);
  EXPECT_EQ(back.m_DefChara.m_Name, "hero");
}

TEST_F(PrjOptionTest, DefaultEntriesNeverInherit) {
  cEdPrjOption option;
  // The flags are set before saving; after loading all of them must be zero.
  option.m_DefChara.m_bbInherit.Fill(1);
  option.m_DefItem.m_bbInherit[2] = 1;
  ASSERT_EQ(option.Save("PrjOption.dat"), 1);
  cEdPrjOption back;
  ASSERT_EQ(back.Load("PrjOption.dat"), 1);
  EXPECT_EQ(back.m_DefChara.m_bbInherit, cVector<uint8_t>(37, 0));
  EXPECT_EQ(back.m_DefItem.m_bbInherit, cVector<uint8_t>(13, 0));
}

// The fixed part of an options file of version v below 130.
void OldFixedPart(cBytes& b, int v, int32_t verup) {
  b.U32(v);
  std::vector<int32_t> scalars = {77};  // the discarded value
  // From version 51 the stage kinds are stored; from 70 the placed-from-common kinds sit between
  // them and the placement kinds, and a version 69 file lacks them.
  if (v >= 51) scalars.insert(scalars.end(), {2, 2, 2});
  if (v >= 70) scalars.insert(scalars.end(), {0, 0, 0});
  if (v >= 51) scalars.insert(scalars.end(), {1, 1, 1});
  scalars.push_back(0);  // find automatically
  // The version-up choice is stored only from 142; for older files the loader decides it.
  if (v >= 142) scalars.push_back(verup);
  // A count word comes first, as in the current layout, so the loader knows how many scalars
  // follow.
  b.U32(uint32_t(scalars.size()));
  for (int32_t s : scalars) b.I32(s);
  // Four strings follow, and the test expects the last one as the game path.
  b.U32(4).Str("a").Str("b").Str("c").Str("old\\Game.exe");
}

void FlagList(cBytes& b, int count, uint8_t value) {
  b.U32(count);
  for (int i = 0; i < count; ++i) b.U8(value);
}

TEST_F(PrjOptionTest, Version69HasNoPlacedFromCommonLists) {
  cBytes b;
  OldFixedPart(b, 69, 0);
  // Version 69 stores two groups of three lists, stage and placement, and no placed-from-common
  // lists.
  for (int group : {0, 2}) {
    FlagList(b, 9, 5);
    FlagList(b, 32, 5);
    FlagList(b, 10, 5);
    (void)group;
  }
  WriteFileBytes("PrjOption.dat", b.m_Bytes);
  cEdPrjOption option;
  ASSERT_EQ(option.Load("PrjOption.dat"), 1);
  EXPECT_EQ(option.m_strGamePath, "old\\Game.exe");
  // The stored 0 after the kinds turns off automatic game finding.
  EXPECT_EQ(option.m_bAutoGame, 0);
  EXPECT_EQ(option.m_nDefInheritPal[Index(kDefInheritStage, kEntryBlock)], 2);
  EXPECT_EQ(option.m_nDefInheritPal[Index(kDefInheritCommonPlace, kEntryBlock)], 1);  // default kept
  EXPECT_EQ(option.m_nDefInheritPal[Index(kDefInheritStagePlace, kEntryItem)], 1);
  // The placed-from-common lists start from their defaults and take the
  // upgrades: the character's kept groups 4, 5, 33, 35 move to 5 and 6,
  // the other two drop out at the end.
  EXPECT_EQ(Zeros(option.m_bbDefInherit[Index(kDefInheritCommonPlace, kEntryChara)]), (std::set<int>{5, 6}));
  EXPECT_EQ(Zeros(option.m_bbDefInherit[Index(kDefInheritCommonPlace, kEntryBlock)]), (std::set<int>{1}));
  EXPECT_EQ(Zeros(option.m_bbDefInherit[Index(kDefInheritCommonPlace, kEntryItem)]), (std::set<int>{1}));
  // Block lists: 9 flags, 0 inserted at 5 (1 in the placed lists), made 11.
  EXPECT_EQ(option.m_bbDefInherit[Index(kDefInheritStage, kEntryBlock)],
            (cVector<uint8_t>{5, 5, 5, 5, 5, 0, 5, 5, 5, 5, 0}));
  EXPECT_EQ(option.m_bbDefInherit[Index(kDefInheritStagePlace, kEntryBlock)],
            (cVector<uint8_t>{5, 5, 5, 5, 5, 1, 5, 5, 5, 5, 0}));
  // Every list is grown at least to the smallest current count, 11.
  for (const cVector<uint8_t>& flags : option.m_bbDefInherit) EXPECT_GE(flags.Size(), 11);
  EXPECT_EQ(option.m_bbDefInherit[Index(kDefInheritStage, kEntryItem)].Size(), 13);
}

TEST_F(PrjOptionTest, Version100SkipsTheOldPlacementsAndInsertsCharacterFlags) {
  cBytes b;
  OldFixedPart(b, 100, 0);
  // Eleven placement records that the version-100 loader has to read past: a count of 5, five ints
  // and a zero word.
  for (int i = 0; i < 11; ++i) b.U32(5).I32(1).I32(2).I32(3).I32(4).I32(5).U32(0);  // placements at 100
  for (int group = 0; group < 3; ++group) {
    FlagList(b, 11, 7);
    FlagList(b, 33, 7);
    FlagList(b, 13, 7);
  }
  WriteFileBytes("PrjOption.dat", b.m_Bytes);
  cEdPrjOption option;
  // This is set to a value other than the default to show that a file without a stored choice
  // resets it to kVerUpMoveToOldVer.
  option.m_nVerUpSave = kVerUpKeep;
  ASSERT_EQ(option.Load("PrjOption.dat"), 1);
  EXPECT_EQ(option.m_nVerUpSave, kVerUpMoveToOldVer);
  // Version 100 has the placed-from-common kinds, and this is the 0 written by OldFixedPart.
  EXPECT_EQ(option.m_nDefInheritPal[Index(kDefInheritCommonPlace, kEntryChara)], 0);
  EXPECT_EQ(option.m_bbDefInherit[Index(kDefInheritStage, kEntryBlock)], cVector<uint8_t>(11, 7));
  for (int group = 0; group < 3; ++group) {
    const cVector<uint8_t>& chara = option.m_bbDefInherit[Index(group, kEntryChara)];
    ASSERT_EQ(chara.Size(), 37);
    // Inserted character groups start at 0 in the stage lists and at 1 in both placement lists.
    const uint8_t inserted = group == 0 ? 0 : 1;
    for (int i = 0; i < 37; ++i) {
      // 33 stored flags plus four new groups make 37; the new ones land at 3, 21, 25 and 29.
      const bool new_group = i == 3 || i == 21 || i == 25 || i == 29;
      EXPECT_EQ(chara[i], new_group ? inserted : 7) << "group " << group << " flag " << i;
    }
  }
}

TEST_F(PrjOptionTest, Version160CharacterListOf30Becomes37) {
  cEdPrjOption entries;
  cBytes b;
  b.U32(160).U32(11);
  // The last two words read back as m_bAutoGame 1 and kVerUpKeep.
  for (int32_t v : {1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1}) b.I32(v);
  b.U32(1).Str("");
  b.Raw(EntryBytes(entries.m_DefBlock, 160));
  b.Raw(EntryBytes(entries.m_DefChara, 160));
  b.Raw(EntryBytes(entries.m_DefItem, 160));
  for (int group = 0; group < 3; ++group) {
    FlagList(b, 11, 1);
    // A 30-flag character list with distinct values 10 to 39 lets the test see where each flag
    // lands.
    b.U32(30);
    for (int i = 0; i < 30; ++i) b.U8(uint8_t(10 + i));
    FlagList(b, 13, 1);
  }
  WriteFileBytes("PrjOption.dat", b.m_Bytes);
  cEdPrjOption option;
  ASSERT_EQ(option.Load("PrjOption.dat"), 1);
  EXPECT_EQ(option.m_nVerUpSave, kVerUpKeep);
  EXPECT_EQ(option.m_DefChara.m_GraphicNo, 1);
  const cVector<uint8_t>& stage = option.m_bbDefInherit[Index(kDefInheritStage, kEntryChara)];
  cVector<uint8_t> expected;
  for (int i = 0; i < 21; ++i) expected.push_back(uint8_t(10 + i));
  expected.push_back(0);  // inserted at 21
  for (int i = 21; i < 24; ++i) expected.push_back(uint8_t(10 + i));
  expected.push_back(0);  // inserted at 24
  for (int i = 24; i < 27; ++i) expected.push_back(uint8_t(10 + i));
  expected.push_back(0);  // inserted at 27
  for (int i = 27; i < 30; ++i) expected.push_back(uint8_t(10 + i));
  // The three insertions make 33 flags, which are padded with zeros to 37.
  expected.Resize(37);
  EXPECT_EQ(stage, expected);
  const cVector<uint8_t>& placed = option.m_bbDefInherit[Index(kDefInheritStagePlace, kEntryChara)];
  // In the placement lists the inserted positions 21, 25 and 29 read 1.
  EXPECT_EQ(placed[21], 1);
  EXPECT_EQ(placed[25], 1);
  EXPECT_EQ(placed[29], 1);
}

TEST_F(PrjOptionTest, ShortFlagListsOfACurrentFileAreFilled) {
  cEdPrjOption option;
  // Three flags where 37 are expected, plus an empty block list; the load must pad both with
  // zeros, not with the defaults, to their full counts.
  option.m_bbDefInherit[Index(kDefInheritStagePlace, kEntryChara)].assign(3, 1);
  option.m_bbDefInherit[Index(kDefInheritStage, kEntryBlock)].clear();
  ASSERT_EQ(option.Save("PrjOption.dat"), 1);
  cEdPrjOption back;
  ASSERT_EQ(back.Load("PrjOption.dat"), 1);
  cVector<uint8_t> expected(37, 0);
  expected[0] = expected[1] = expected[2] = 1;
  EXPECT_EQ(back.m_bbDefInherit[Index(kDefInheritStagePlace, kEntryChara)], expected);
  EXPECT_EQ(back.m_bbDefInherit[Index(kDefInheritStage, kEntryBlock)], cVector<uint8_t>(11, 0));
}

TEST_F(PrjOptionTest, DamagedFilesFailWithoutHarm) {
  cEdPrjOption good_option;
  ASSERT_EQ(good_option.Save("PrjOption.dat"), 1);
  std::vector<uint8_t> good = ReadFileBytes("PrjOption.dat");
  cEdPrjOption option;
  auto load = [&option](const char* path) { return option.Load(path); };
  ExpectTruncationsFail(good, load);
  LoadWithHugeValues(good, load);
  cBytes old;
  // A version-100 file with placement records and nine flag lists makes the truncations cover the
  // older read path as well.
  OldFixedPart(old, 100, 0);
  for (int i = 0; i < 11; ++i) old.U32(5).I32(1).I32(2).I32(3).I32(4).I32(5).U32(0);
  for (int i = 0; i < 9; ++i) FlagList(old, 11, 1);
  ExpectTruncationsFail(old.m_Bytes, load);
}

}  // namespace
