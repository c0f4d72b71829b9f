// Palette entries: stored bytes, upgrades of older files, inheritance from
// parent entries by flagged groups, validation and reference repair,
// comparison, round trips of fully populated entries and damaged files.
#include "editor/data/palette_entry.h"

#include <gtest/gtest.h>

#include <cstring>

#include "editor/data/command_catalogue.h"
#include "editor/data/database.h"
#include "tests/editor_data/entry_test_support.h"

namespace {

// A list of entries as the only content of a file (as in a palette file).
template <class Entry>
class cEntryList : public cRecord {
 public:
  // The list is the file's only content, written and read through DatWriteRecordList and
  // DatReadRecordList, as a palette file holds its entries.
  cVector<Entry> m_List;
  void Read(FILE* fp) override { DatReadRecordList(fp, m_List); }
  void Write(FILE* fp) override { DatWriteRecordList(fp, m_List); }
};

// Gives every registered field of record a non-zero pattern of its own.
void FillFields(cRecord& record) {
  // Field k is filled with the byte 0x21 + 7 × (k mod 13): field 0 gets 0x21, field 1 gets 0x28,
  // field 12 gets 0x75 and field 13 gets 0x21 again, so neighbouring fields never share a value
  // and no field is left zero.
  int k = 0;
  for (const cFieldDesc& f : record.Fields()) {
    std::memset(f.m_pAddress, 0x21 + 7 * (k++ % 13), size_t(f.m_Size) * f.m_Count);
  }
}
// Registered fields of a and b (registered at the current version) whose
// bytes differ.
int DifferentFields(cRecord& a, cRecord& b) {
  // The result of Equals is dropped: the call is made so both records are registered and their
  // field lists line up index by index, which needs a and b of the same type.
  cRecord::Equals(a, b);  // registers both at the current version
  int n = 0;
  // Counts differing fields, not bytes: a field with several differing bytes adds 1.
  for (int i = 0; i < a.Fields().Size(); ++i) {
    const cFieldDesc& x = a.Fields()[i];
    if (std::memcmp(x.m_pAddress, b.Fields()[i].m_pAddress, size_t(x.m_Size) * x.m_Count)) ++n;
  }
  return n;
}

class PaletteEntryTest : public cEntryTest {
 protected:
  // Uses EXPECT so a failed save or load is reported without leaving the calling test; the entry
  // is taken by reference because saving validates it in place.
  template <class Entry>
  static Entry SaveAndLoad(Entry& entry) {
    EXPECT_EQ(entry.Save("e.dat"), 1);
    Entry back;
    EXPECT_EQ(back.Load("e.dat"), 1);
    return back;
  }
};

// ---- Stored bytes -------------------------------------------------------------

TEST_F(PaletteEntryTest, DefaultBlockBytes) {
  cEdBlock b;
  ASSERT_EQ(b.Save("b.dat"), 1);
  // Write validates first: the empty entry (graphic 0) is not solid.
  std::vector<uint8_t> fields = {0, 0, 0, 0,   0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(fields.size(), 26u);
  // 18 fields in 26 bytes, then the string and list part: Le32(11) and 11 zero bytes are the
  // eleven inherit flags, and the last zero word closes the entry.
  EXPECT_EQ(ReadFileBytes("b.dat"),
            Cat({Le32(421), Le32(18), fields, Le32(1), Le32(1), Zeros(4), Le32(11), Zeros(11), Le32(0)}));
  cEdBlock used;
  used.m_GraphicNo = 1;
  ASSERT_EQ(used.Save("b.dat"), 1);
  // Byte 5 is the graphic number and byte 15 the solid setting that validation turns on once a
  // graphic is used.
  fields[5] = 1, fields[15] = 1;  // graphic 1, solid
  EXPECT_EQ(ReadFileBytes("b.dat"),
            Cat({Le32(421), Le32(18), fields, Le32(1), Le32(1), Zeros(4), Le32(11), Zeros(11), Le32(0)}));
}

TEST_F(PaletteEntryTest, DefaultCharaBytes) {
  cEdChara c;
  ASSERT_EQ(c.Save("c.dat"), 1);
  std::vector<uint8_t> fields = Cat({
      {0, 0, 0, 0, 0, 0, 0},  // inherit kind and number, conditions, facing, clones
      Zeros(8),
      {0, 0},                       // offsets and their flips
      {0, 0, 1, 0, 0, 0, 0, 3, 0},  // graphic number, kind, shift, anime set, Z, transparent
      {0, 0, 0, 1, 0, 0, 0},        // start effect, mode, loop; death effect, mode
      {0, 0, 0, 1, 0, 1, 0, 0, 1},  // mark, control, player, faction, ID, flight, fixed direction
      {0, 0, 0, 1, 0, 0, 0},        // invincible, its effect, block, giant, scroll sync, sight
      Le32(10),
      Le32(0),
      Le16(10),  // HP, SP, stop ease
      {0},
      Le32(0),
      {0},
      Le16(0),  // body hit range, power, impact, effect
      Le32(0),
      {0},
      Le32(0),  // defence, impact resistance, score
      {1, 0},
      Le16(0),
      {0, 0},  // carry item, group, act range and type
  });
  // 53 fields packed into 82 bytes; the list part after them carries 37 inherit flags.
  ASSERT_EQ(fields.size(), 82u);
  EXPECT_EQ(ReadFileBytes("c.dat"), Cat({Le32(421), Le32(53), fields, Le32(1), Le32(1), Zeros(4), Le32(0),
                                         Le32(37), Zeros(37), Le32(0), Le32(0)}));
}

TEST_F(PaletteEntryTest, DefaultItemBytes) {
  cEdItem i;
  ASSERT_EQ(i.Save("i.dat"), 1);
  // 17 fields in 24 bytes; 13 inherit flags follow in the list part.
  std::vector<uint8_t> fields = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 6, 0, 0, 0, 0, 1, 0, 1, 0, 0};
  EXPECT_EQ(ReadFileBytes("i.dat"), Cat({Le32(421), Le32(17), fields, Le32(1), Le32(1), Zeros(4), Le32(13),
                                         Zeros(13), Le32(0), Le32(0)}));
}

// ---- Upgrades -------------------------------------------------------------------

TEST_F(PaletteEntryTest, Version167CharaGainsThreeFollowingGroups) {
  // A version-167 character stores 34 inherit flags and the load makes 37 of them.
  for (uint8_t flag : {0, 1}) {
    cEdChara old;
    old.m_bbInherit.assign(34, flag);
    SaveAtVersion(old, 167, "c.dat");
    cEdChara c;
    ASSERT_EQ(c.Load("c.dat"), 1);
    ASSERT_EQ(c.m_bbInherit.size(), 37u);
    for (int i = 0; i < 37; ++i) {
      // The three flags inserted at 21, 25 and 29 are set whatever the old flags held, and the
      // others keep the old value; with all old flags 0, exactly those three come back as 1.
      bool want = flag || i == 21 || i == 25 || i == 29;
      EXPECT_EQ(c.m_bbInherit[i], want ? 1 : 0) << "flag " << i;
    }
  }
}

TEST_F(PaletteEntryTest, CharaFieldUpgrades) {
  struct Case {
    int version, body_hit_range, want_range, want_invincible_effect;
  } cases[] = {
      {200, 0, 0, 1},  // no hit range in the file
      {205, 2, 3, 1}, {205, 1, 1, 1}, {206, 2, 2, 1}, {284, 0, 0, 1}, {285, 0, 0, 4},
  };
  // A version-205 file reads a stored range 2 as 3 and keeps 1; from 206 the stored value stands,
  // and a version-200 file has none to read. The invincible effect 4 reads as 1 below version 285
  // and as 4 from 285; the start effect mode and defence survive every listed version.
  for (const Case& t : cases) {
    cEdChara old;
    old.m_BodyHitRange = uint8_t(t.body_hit_range);
    old.m_InvincibleEffect = 4;
    old.m_StartEffectMode = 2;
    old.m_Defence = 77;
    SaveAtVersion(old, t.version, "c.dat");
    cEdChara c;
    ASSERT_EQ(c.Load("c.dat"), 1);
    EXPECT_EQ(c.m_BodyHitRange, t.want_range) << t.version;
    EXPECT_EQ(c.m_InvincibleEffect, t.want_invincible_effect) << t.version;
    EXPECT_EQ(c.m_StartEffectMode, 2) << t.version;
    EXPECT_EQ(c.m_Defence, 77) << t.version;
  }
  // Fields an older file lacks are cleared even in an entry read over.
  cEdChara old;
  // The load of a version-150 file clears these fields even though the reader held other values
  // before it.
  SaveAtVersion(old, 150, "c.dat");
  cEdChara c;
  c.m_Defence = 5, c.m_StartEffectMode = 1, c.m_BodyHitRange = 1, c.m_ScrollSync = 1;
  ASSERT_EQ(c.Load("c.dat"), 1);
  EXPECT_EQ(c.m_Defence, 0);
  EXPECT_EQ(c.m_StartEffectMode, 0);
  EXPECT_EQ(c.m_BodyHitRange, 0);
  EXPECT_EQ(c.m_ScrollSync, 0);
}

// Before version 219, kind-3 graphic 50 reads as 51 while 119 stays; kind 2 is untouched and a
// version-219 file is read as stored. Block, item and character follow the same rule.
TEST_F(PaletteEntryTest, ShotSheetGraphicsMoveUpBefore219) {
  struct Case {
    int version, kind, number, want;
  } cases[] = {{218, 3, 119, 119}, {218, 3, 50, 51}, {218, 2, 50, 50}, {219, 3, 50, 50}};
  for (const Case& t : cases) {
    cEdBlock b;
    b.m_GraphicKind = uint8_t(t.kind), b.m_GraphicNo = int16_t(t.number);
    SaveAtVersion(b, t.version, "b.dat");
    cEdBlock block;
    ASSERT_EQ(block.Load("b.dat"), 1);
    EXPECT_EQ(block.m_GraphicNo, t.want) << t.version << " " << t.number;
    cEdItem i;
    i.m_GraphicKind = uint8_t(t.kind), i.m_GraphicNo = int16_t(t.number);
    SaveAtVersion(i, t.version, "i.dat");
    cEdItem item;
    ASSERT_EQ(item.Load("i.dat"), 1);
    EXPECT_EQ(item.m_GraphicNo, t.want);
    cEdChara c;
    c.m_GraphicKind = uint8_t(t.kind), c.m_GraphicNo = int16_t(t.number);
    SaveAtVersion(c, t.version, "c.dat");
    cEdChara chara;
    ASSERT_EQ(chara.Load("c.dat"), 1);
    EXPECT_EQ(chara.m_GraphicNo, t.want);
  }
}

// ---- Inheritance ------------------------------------------------------------------

// Each group copies exactly its own fields: with one flag set, the number
// of fields that change, and with every flag set the child equals the
// parent in every inheritable field.
template <class Entry>
void CheckGroups(const std::vector<Entry>* cEdPaletteLists::*common_list,
                 const std::vector<int>& fields_per_group, int string_group, int list_group) {
  // The parent gets a distinct byte pattern in every field, a name and two conditions, so each
  // group's copy shows up in the field count, the name or the list size.
  Entry parent;
  FillFields(parent);
  parent.m_Name = "親";
  parent.m_Conditions.resize(2);
  cVector<Entry> palette(2);
  // Slot 0 stays default and the children point at slot 1; the member pointer lets one template
  // serve the common block, character and item lists.
  palette[1] = parent;
  PaletteLists.*common_list = &palette;

  for (int g = 0; g < int(fields_per_group.size()); ++g) {
    Entry child, fresh;
    child.m_InheritKind = fresh.m_InheritKind = kPaletteCommon;
    child.m_InheritNo = fresh.m_InheritNo = 1;
    // All flags are cleared first and then only group g is set, so the child takes exactly that
    // group from the parent.
    child.m_bbInherit.assign(child.m_bbInherit.size(), 0);
    child.m_bbInherit[g] = 1;
    child.Inherit();
    // fresh carries the same reference but inherits nothing, so only the fields of group g can
    // differ from it.
    EXPECT_EQ(DifferentFields(child, fresh), fields_per_group[g]) << "group " << g;
    EXPECT_EQ(child.m_Name == "親", g == string_group) << "group " << g;
    EXPECT_EQ(child.m_Conditions.size() == 2, g == list_group) << "group " << g;
  }
  Entry all;
  all.m_InheritKind = kPaletteCommon;
  all.m_InheritNo = 1;
  all.m_bbInherit.assign(all.m_bbInherit.size(), 1);
  all.Inherit();
  // The child keeps its own reference, which differs from the parent's filled bytes; copying the
  // parent's in makes zero differing fields show that every other registered field belongs to some
  // group.
  all.m_InheritKind = parent.m_InheritKind;
  all.m_InheritNo = parent.m_InheritNo;
  EXPECT_EQ(DifferentFields(all, parent), 0);
}

TEST_F(PaletteEntryTest, BlockGroups) {
  // Eleven groups: group 0 carries the name and group 1 the conditions along with two fields.
  CheckGroups<cEdBlock>(&cEdPaletteLists::m_pCommonBlocks, {0, 2, 3, 1, 1, 2, 1, 1, 2, 2, 1}, 0, 1);
}
// 37 groups: group 0 carries the name, group 4 the conditions, and the last group copies no fixed
// field.
TEST_F(PaletteEntryTest, CharaGroups) {
  CheckGroups<cEdChara>(&cEdPaletteLists::m_pCommonCharas,
                        {0, 2, 1, 1, 2, 1, 1, 3, 3, 3, 1, 1, 1, 3, 2, 2, 1, 1, 2,
                         1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 0},
                        0, 4);
}
// 13 groups: group 0 carries the name and group 1 the conditions; group 12 copies no fixed field
// but, as the next test shows, the command list.
TEST_F(PaletteEntryTest, ItemGroups) {
  CheckGroups<cEdItem>(&cEdPaletteLists::m_pCommonItems, {0, 2, 1, 1, 3, 1, 1, 2, 1, 1, 1, 1, 0}, 0, 1);
}

// The flow group of a character and group 12 of an item each copy a whole list from a stage entry,
// compared element by element.
TEST_F(PaletteEntryTest, WholeListGroups) {
  cVector<cEdChara> charas(2);
  charas[1].m_Flows.resize(2);
  charas[1].m_Flows[1].m_Trigger = 4;
  cVector<cEdItem> items(2);
  items[1].m_Commands.push_back(cEdCommand());
  items[1].m_Commands[0].m_Kind = kCmdRunCode;
  PaletteLists.m_pStageCharas = &charas;
  PaletteLists.m_pStageItems = &items;
  cEdChara c;
  c.m_InheritKind = kPaletteStage, c.m_InheritNo = 1;
  c.m_bbInherit[kCharaFlowGroup] = 1;
  c.Inherit();
  EXPECT_EQ(c.m_Flows, charas[1].m_Flows);
  cEdItem i;
  i.m_InheritKind = kPaletteStage, i.m_InheritNo = 1;
  i.m_bbInherit[12] = 1;
  i.Inherit();
  EXPECT_EQ(i.m_Commands, items[1].m_Commands);
}

TEST_F(PaletteEntryTest, InheritanceSources) {
  cVector<cEdBlock> common(3), stage(5);
  common[1].m_Name = "共通", stage[4].m_Name = "ステージ";
  PaletteLists.m_pCommonBlocks = &common;
  PaletteLists.m_pStageBlocks = &stage;
  struct Case {
    const char* name;
    int kind, number, want_kind, want_number;
    const char* want_name;
    int want_kind_after_validate, want_number_after_validate;
  } cases[] = {
      {"number 0 is no parent", 1, 0, 1, 0, "", 1, 0},
      {"common parent", 1, 1, 1, 1, "共通", 1, 1},
      {"stage parent", 2, 4, 2, 4, "ステージ", 2, 4},
      {"number past the stage palette", 2, 5, 0, 5, "", 0, 5},
      {"negative number", 1, -1, 0, -1, "", 0, -1},
      {"kind 3 names no palette", 3, 1, 3, 1, "", 3, 1},
  };
  // Group 0 is set so the name shows whether a parent was found.
  for (const Case& t : cases) {
    cEdBlock b;
    b.m_InheritKind = uint8_t(t.kind), b.m_InheritNo = int16_t(t.number);
    b.m_bbInherit[0] = 1;
    b.Inherit();
    // Inherit sets the kind to 0 for a number outside a known palette (5 in a five-entry list, or
    // -1) but keeps the number; kind 3 is left as it is.
    EXPECT_EQ(b.m_InheritKind, t.want_kind) << t.name;
    EXPECT_EQ(b.m_InheritNo, t.want_number) << t.name;
    EXPECT_EQ(b.m_Name, t.want_name) << t.name;
    // Validate changes nothing further in these cases, whether the kind is already 0 or is 3.
    b.Validate();
    EXPECT_EQ(b.m_InheritKind, t.want_kind_after_validate) << t.name;
    EXPECT_EQ(b.m_InheritNo, t.want_number_after_validate) << t.name;
  }
  // Validate alone clears a reference that names no entry.
  cEdBlock b;
  // 9 is past the five-entry stage list, so Validate alone clears both the kind and the number.
  b.m_InheritKind = 2, b.m_InheritNo = 9;
  b.Validate();
  EXPECT_EQ(b.m_InheritKind, 0);
  EXPECT_EQ(b.m_InheritNo, 0);
  // A palette that is not known is neither followed nor repaired.
  PaletteLists.m_pStageBlocks = nullptr;
  // With the stage list pointer null, neither Inherit nor Validate touches the reference.
  b.m_InheritKind = 2, b.m_InheritNo = 9;
  b.Inherit();
  b.Validate();
  EXPECT_EQ(b.m_InheritKind, 2);
  EXPECT_EQ(b.m_InheritNo, 9);
}

TEST_F(PaletteEntryTest, FlagListsShorterOrLongerThanTheGroups) {
  cVector<cEdChara> common(2);
  common[1].m_Name = "親";
  common[1].m_FaceRight = 1;
  common[1].m_Hp = 99;
  PaletteLists.m_pCommonCharas = &common;
  cEdChara c;
  c.m_InheritKind = 1, c.m_InheritNo = 1;
  // Only groups 0 to 4 have flags: the name in group 0 is copied and later groups keep the child's
  // own values.
  c.m_bbInherit.assign(5, 1);
  c.Inherit();
  EXPECT_EQ(c.m_Name, "親");
  EXPECT_EQ(c.m_FaceRight, 0) << "group 5 has no flag";
  // Flags beyond the 37 groups are ignored, and every group is copied.
  c.m_bbInherit.assign(60, 1);
  c.Inherit();
  EXPECT_EQ(c.m_FaceRight, 1);
  EXPECT_EQ(c.m_Hp, 99);
  // The parent has no flows, and inheriting an empty flow list leaves one default flow, as the
  // next test shows.
  EXPECT_EQ(c.m_Flows.size(), 1u);
}

TEST_F(PaletteEntryTest, InheritedEmptyFlowListHoldsOneFlowUntilValidated) {
  cVector<cEdChara> common(2);
  PaletteLists.m_pCommonCharas = &common;
  cEdChara c;
  c.m_InheritKind = 1, c.m_InheritNo = 1;
  c.m_bbInherit[kCharaFlowGroup] = 1;
  c.Inherit();
  ASSERT_EQ(c.m_Flows.size(), 1u);
  EXPECT_EQ(c.m_Flows[0], cEdFlow());
  // Saving validates first, and the single flow holds nothing, so it is removed before the write.
  cEdChara back = SaveAndLoad(c);
  EXPECT_TRUE(back.m_Flows.empty());
}

TEST_F(PaletteEntryTest, AnEntryInheritingFromItselfKeepsItsValues) {
  cEntryList<cEdBlock> file;
  file.m_List.resize(3);
  file.m_List[1].m_Name = "一";
  file.m_List[2].m_Name = "二";
  file.m_List[2].m_GraphicNo = 4;
  file.m_List[2].m_InheritKind = 2, file.m_List[2].m_InheritNo = 2;
  file.m_List[2].m_bbInherit.assign(11, 1);
  ASSERT_EQ(file.Save("p.dat"), 1);
  cEntryList<cEdBlock> back;
  // The pointer is set before the load, so entry 2's stage reference to slot 2 resolves into the
  // list being filled, that is, to itself; its name and graphic come back unchanged.
  PaletteLists.m_pStageBlocks = &back.m_List;
  ASSERT_EQ(back.Load("p.dat"), 1);
  EXPECT_EQ(back.m_List[2].m_Name, "二");
  EXPECT_EQ(back.m_List[2].m_GraphicNo, 4);
}

// ---- Validation -------------------------------------------------------------------

TEST_F(PaletteEntryTest, CharaValidation) {
  struct Case {
    int giant, want;
  } giants[] = {{0, 1}, {-56, 1}, {-1, 1}, {1, 1}, {11, 11}};
  for (auto t : giants) {
    cEdChara c;
    c.m_Giant = int8_t(t.giant);
    EXPECT_EQ(SaveAndLoad(c).m_Giant, t.want) << t.giant;
    // Validation runs before the write, so byte 45 of the stored fields already holds the repaired
    // value: 0, -56 and -1 become 1, and 11 stays.
    ASSERT_EQ(ReadFileBytes("e.dat")[4 + 4 + 45], t.want) << "the stored byte";
  }
  cEdChara c;
  c.m_AnimeSet = 5;
  c.m_StartEffect = 2, c.m_DeathEffect = -1;
  c.Validate();
  EXPECT_EQ(c.m_AnimeSet, 0) << "one AnimeSet: entry 1 does not exist";
  EXPECT_EQ(c.m_StartEffect, 0);
  EXPECT_EQ(c.m_DeathEffect, 0);
  // With three anime sets, a stored 3 reads back as 1, while 2 is kept by Validate.
  Database.m_vAnimeSet.resize(3);
  c.m_AnimeSet = 3;
  c.m_StartEffect = 1;
  // SaveAndLoad validates c itself, so its start effect 1 is checked on c afterwards and is kept.
  EXPECT_EQ(SaveAndLoad(c).m_AnimeSet, 1);
  EXPECT_EQ(c.m_StartEffect, 1);
  c.m_AnimeSet = 2;
  c.Validate();
  EXPECT_EQ(c.m_AnimeSet, 2);
}

TEST_F(PaletteEntryTest, FlowsHoldingNothingAreRemoved) {
  cEdChara c;
  c.m_Flows.resize(6);
  for (int i = 0; i < 6; ++i) c.m_Flows[i].m_FlowId = uint8_t(i + 1);
  c.m_Flows[2].m_KeyConditions.resize(1);
  c.m_Flows[4].m_Commands.resize(1);
  c.m_Flows[5].m_Conditions.resize(1);
  // Flows with no key conditions, commands or conditions are removed; the rest keep their order,
  // so IDs 3, 5 and 6 remain.
  c.Validate();
  ASSERT_EQ(c.m_Flows.size(), 3u);
  EXPECT_EQ(c.m_Flows[0].m_FlowId, 3);
  EXPECT_EQ(c.m_Flows[1].m_FlowId, 5);
  EXPECT_EQ(c.m_Flows[2].m_FlowId, 6);
}

TEST_F(PaletteEntryTest, ItemAndBlockValidation) {
  cEdItem i;
  i.m_Sound = 2, i.m_Giant = 0;
  i.m_Commands.resize(1);
  i.m_Commands[0].m_IsItemCommand = 1;
  i.m_Commands[0].m_Kind = kItemCmdChangeFlow;
  // The sound 2 is cleared, the giant 0 becomes 1 and the change-flow command is given 2
  // parameters.
  i.Validate();
  EXPECT_EQ(i.m_Sound, 0);
  EXPECT_EQ(i.m_Giant, 1);
  EXPECT_EQ(i.m_Commands[0].m_Params.size(), 2u);

  cVector<cEdItem> items(3);
  PaletteLists.m_pCommonItems = &items;
  cEdBlock b;
  b.m_ItemKind = 1, b.m_ItemNo = 2;
  // Kind 1 refers to the common items: number 2 exists in the three-entry list, while 3 does not
  // and clears both the kind and the number.
  b.FixItemRef();
  EXPECT_EQ(b.m_ItemNo, 2);
  b.m_ItemNo = 3;
  b.FixItemRef();
  EXPECT_EQ(b.m_ItemKind, 0);
  EXPECT_EQ(b.m_ItemNo, 0);
  b.m_ItemKind = 2, b.m_ItemNo = 3;  // the stage items are not known
  b.FixItemRef();
  EXPECT_EQ(b.m_ItemKind, 2);
  // The block still has graphic 0, so Validate resets its type and the no-summon flag.
  b.m_BlockType = 2, b.m_NoBlockSummon = 1;
  b.Validate();
  EXPECT_EQ(b.m_BlockType, 0);
  EXPECT_EQ(b.m_NoBlockSummon, 0);
}

TEST_F(PaletteEntryTest, NormalisationRepairsEveryList) {
  cVector<cEdBlock> blocks(2);
  cVector<cEdChara> charas(2);
  cVector<cEdItem> items(1);
  PaletteLists.m_pCommonBlocks = &blocks;
  PaletteLists.m_pCommonCharas = &charas;
  PaletteLists.m_pCommonItems = &items;
  blocks[1].m_ItemKind = 1, blocks[1].m_ItemNo = 4;
  charas[1].m_Flows.resize(2);
  cEdCommand get_item;
  get_item.m_Kind = kCmdGetItem;
  get_item.m_Params.assign({0, 3, 99});
  charas[1].m_Flows[1].m_Commands.push_back(get_item);
  // Repairs all three lists: the block's item 4 is past the one-entry item list, the empty first
  // flow is dropped, and the get-item command's parameters {0, 3, 99} come back as {0, 0}.
  NormalizePaletteEntries(blocks, charas, items);
  EXPECT_EQ(blocks[1].m_ItemKind, 0);
  ASSERT_EQ(charas[1].m_Flows.size(), 1u);
  EXPECT_EQ(charas[1].m_Flows[0].m_Commands[0].m_Params, cVector<int32_t>({0, 0}));
}

// ---- Comparison and copies ------------------------------------------------------

TEST_F(PaletteEntryTest, EmptyEntriesCompareEqual) {
  cEdBlock a, b;
  // With graphic 0 both are empty entries and compare equal whatever their names; once a graphic
  // is set, names and inherit flags count, while the cell does not.
  a.m_Name = "A", b.m_Name = "B";
  EXPECT_EQ(a, b);
  b.m_GraphicNo = 1;
  EXPECT_NE(a, b);
  a.m_GraphicNo = 1;
  EXPECT_NE(a, b);
  a.m_Name = "B";
  a.m_X = 5, a.m_Y = 9;
  EXPECT_EQ(a, b) << "the cell takes no part";
  a.m_bbInherit[10] = 1;
  EXPECT_NE(a, b);
  cEdChara c, d;
  c.m_GraphicNo = d.m_GraphicNo = 1;
  // m_CarryItemIndex takes no part in the comparison, but the flow list does.
  c.m_CarryItemIndex = 4;
  EXPECT_EQ(c, d);
  d.m_Flows.resize(1);
  EXPECT_NE(c, d);
  cEdItem i, j;
  i.m_GraphicNo = j.m_GraphicNo = 1;
  j.m_Commands.resize(1);
  EXPECT_NE(i, j);
}

TEST_F(PaletteEntryTest, StartOffsets) {
  cEdChara c;
  c.m_OffsetX = 10, c.m_CloneOffsetX = 32, c.m_FlipOffsetX = 1;
  // X is 10 plus 32 × 2 clones = 74; with m_FlipOffsetX set, a second argument of 1 negates it to
  // -74 and 0 leaves 74.
  EXPECT_EQ(c.GetStartValueX(2, 1), -74.0);
  EXPECT_EQ(c.GetStartValueX(2, 0), 74.0);
  c.m_OffsetY = -5, c.m_CloneOffsetY = 3;
  // Y is -5 plus 3 × 1 clone = -2, and the second argument 1 does not negate it here.
  EXPECT_EQ(c.GetStartValueY(1, 1), -2.0);
}

TEST_F(PaletteEntryTest, GameDropsTestPlayFlowsOfCharacters) {
  cEdChara c;
  c.m_Flows.resize(3);
  for (cEdFlow& f : c.m_Flows) f.m_Commands.resize(1);
  c.m_Flows[0].m_TestPlayOnly = c.m_Flows[2].m_TestPlayOnly = 1;
  EXPECT_EQ(SaveAndLoad(c).m_Flows.size(), 3u);
  // With the filter set, both flows marked test-play-only are gone after the round trip and only
  // the middle one remains.
  TestPlayFlowFilter = 1;
  EXPECT_EQ(SaveAndLoad(c).m_Flows.size(), 1u);
}

// ---- Whole palettes on disk -----------------------------------------------------

cEdCommand Command(int is_item, int kind, std::vector<int32_t> params) {
  cEdCommand c;
  c.m_IsItemCommand = uint8_t(is_item);
  c.m_Kind = uint8_t(kind);
  c.m_Params.assign(params.begin(), params.end());
  return c;
}

// Entries with every field set, every list non-empty and every optional
// block present.
struct cFullPalette {
  cEntryList<cEdBlock> blocks;
  cEntryList<cEdChara> charas;
  cEntryList<cEdItem> items;
  // One block, one character with two flows and one item, with fields, lists and optional blocks
  // set so the round trip covers them.
  cFullPalette() {
    cEdCondition cond;
    cond.m_Kind = kCondStatus, cond.m_Value = 7, cond.m_RightType = 1, cond.m_RandMax = 9;
    cEdKeyCondition key;
    key.m_TimeMin = 2, key.m_TimeMax = 30, key.m_Keys[3] = kKeyPressed, key.m_Keys[12] = kKeyReleased;

    cEdBlock& b = blocks.m_List.emplace_back();
    b.m_Name = "ブロック", b.m_GraphicNo = 12, b.m_GraphicKind = 4, b.m_Frame = 3, b.m_Front = 1;
    b.m_MarkShow = 2, b.m_MarkNo = 119, b.m_BlockType = 2, b.m_NoHitFaction = 4, b.m_Action = 3;
    b.m_ActionX = -999, b.m_NoBlockSummon = 1, b.m_CondType = 1, b.m_CondLatch = 1, b.m_X = 3, b.m_Y = 4;
    b.m_bbInherit[7] = 1;
    b.m_Conditions.assign(2, cond);

    cEdCommand move = Command(0, kCmdMoveCircle, {});
    move.m_Move.Create().m_Radius = 7;
    cEdCommand shot = Command(0, kCmdShot, {});
    shot.m_Shot.Create().m_Speed = 8;
    shot.m_Move.Create();  // both blocks on one command
    shot.m_Text = "テキスト";
    // Ten parameters and a sub-flow holding a command, a condition and a key condition, so nested
    // flows are written and read too.
    cEdCommand message = Command(0, kCmdMessage, {0, 1, 2, 3, 4, 1, 2, 50, 1, 1});
    message.m_Text = "こんにちは #C1.";
    message.m_SubFlows.resize(1);
    message.m_SubFlows[0].m_Commands.push_back(Command(0, kCmdJump, {1, 2, 3, 4, 5}));
    message.m_SubFlows[0].m_Conditions.push_back(cond);
    message.m_SubFlows[0].m_KeyConditions.push_back(key);

    cEdChara& c = charas.m_List.emplace_back();
    c.m_Name = "キャラ", c.m_GraphicNo = 5, c.m_FaceRight = 1, c.m_CloneCount = 3, c.m_OffsetX = -640;
    c.m_CloneOffsetY = 640, c.m_StartEffect = 1, c.m_StartEffectMode = 2, c.m_DeathEffect = 1;
    c.m_InvincibleEffect = 9, c.m_Giant = 10, c.m_ScrollSync = 1, c.m_Hp = 999999, c.m_Sp = 5;
    c.m_BodyHitRange = 3, c.m_BodyImpact = -20, c.m_Defence = 123456, c.m_Score = -999999;
    c.m_HasGroup = 1, c.m_GroupNo = 59, c.m_ActRange = 3, c.m_ActCondType = 2, c.m_X = 100, c.m_Y = 200;
    c.m_CarryItemIndex = -1;
    c.m_bbInherit[36] = 1;
    c.m_Conditions.push_back(cond);
    cEdFlow& f = c.m_Flows.emplace_back();
    f.m_FlowId = 26, f.m_FlowGroup = 1, f.m_TestPlayOnly = 1, f.m_Trigger = 19, f.m_InputEase = 10;
    f.m_Conditions.push_back(cond);
    f.m_KeyConditions.push_back(key);
    f.m_Commands = {move, shot, message};
    c.m_Flows.push_back(f);
    // The second flow is a copy of the first without its message command, so the two flows differ.
    c.m_Flows[1].m_Commands.pop_back();

    cEdItem& i = items.m_List.emplace_back();
    i.m_Name = "アイテム", i.m_GraphicNo = 119, i.m_Z = 7, i.m_ShowOnPickup = 0, i.m_PickupType = 2;
    i.m_Giant = 2, i.m_Sound = 1, i.m_OffsetX = 1, i.m_OffsetY = 2, i.m_X = 1, i.m_Y = 1;
    i.m_bbInherit[12] = 1;
    i.m_Conditions.push_back(cond);
    // Kind 21 is given as a bare number; its text and shot block ride on an item command.
    i.m_Commands = {Command(1, kItemCmdChangeFlow, {2, 26}), Command(1, 21, {})};
    i.m_Commands[1].m_Text = "score = score + 1";
    i.m_Commands[1].m_Shot.Create();
  }
};

TEST_F(PaletteEntryTest, FullyPopulatedEntriesRoundTrip) {
  cFullPalette full;
  ASSERT_EQ(full.blocks.Save("b.dat"), 1);
  ASSERT_EQ(full.charas.Save("c.dat"), 1);
  ASSERT_EQ(full.items.Save("i.dat"), 1);
  cEntryList<cEdBlock> blocks;
  cEntryList<cEdChara> charas;
  cEntryList<cEdItem> items;
  ASSERT_EQ(blocks.Load("b.dat"), 1);
  ASSERT_EQ(charas.Load("c.dat"), 1);
  ASSERT_EQ(items.Load("i.dat"), 1);
  EXPECT_EQ(blocks.m_List, full.blocks.m_List);
  EXPECT_EQ(charas.m_List, full.charas.m_List);
  EXPECT_EQ(items.m_List, full.items.m_List);
  // These values take no part in the comparison, so each is checked on its own.
  EXPECT_EQ(charas.m_List[0].m_X, 100);
  EXPECT_EQ(charas.m_List[0].m_CarryItemIndex, -1);
  EXPECT_EQ(blocks.m_List[0].m_Y, 4);
  EXPECT_EQ(charas.m_List[0].m_Flows[0].m_Commands[2].m_Text, "こんにちは #C1.");
  // A copy is deep: changing it leaves the original alone.
  cEdChara copy = charas.m_List[0];
  // Changing the shot speed through the copy leaves the original's 8, so a copy duplicates the
  // shot block rather than sharing it.
  copy.m_Flows[0].m_Commands[1].m_Shot->m_Speed = 1;
  EXPECT_NE(copy, charas.m_List[0]);
  EXPECT_EQ(charas.m_List[0].m_Flows[0].m_Commands[1].m_Shot->m_Speed, 8);
}

// One character with one flow holding one command with both blocks and one
// parameter; the offsets of its count words.
class DamagedPaletteTest : public PaletteEntryTest {
 protected:
  // One character, one flow and one turn command with both blocks and one parameter: 390 bytes
  // whose count words sit at the offsets asserted below.
  std::vector<uint8_t> MakeFile() {
    cEntryList<cEdChara> file;
    cEdChara& c = file.m_List.emplace_back();
    cEdFlow& f = c.m_Flows.emplace_back();
    cEdCommand& cmd = f.m_Commands.emplace_back();
    cmd.m_Kind = kCmdTurn;
    cmd.m_Params.assign({3});
    cmd.m_Move.Create();
    cmd.m_Shot.Create();
    EXPECT_EQ(file.Save("p.dat"), 1);
    return ReadFileBytes("p.dat");
  }
};

TEST_F(DamagedPaletteTest, EveryTruncationFails) {
  std::vector<uint8_t> file = MakeFile();
  // Every prefix from 4 bytes up to one short of the 390 must fail.
  ASSERT_EQ(file.size(), 390u);
  ExpectEveryTruncationFails<cEntryList<cEdChara>>(file);
}

TEST_F(DamagedPaletteTest, BadCountsAndLengths) {
  const std::vector<uint8_t> good = MakeFile();
  // Reads the little-endian 32-bit word that starts at `at`.
  auto word = [&](size_t at) {
    return good[at] | good[at + 1] << 8 | good[at + 2] << 16 | good[at + 3] << 24;
  };
  // The layout the offsets below rely on.
  ASSERT_EQ(word(4), 1);     // characters
  ASSERT_EQ(word(8), 53);    // character fields
  ASSERT_EQ(word(110), 37);  // inherit flags
  ASSERT_EQ(word(155), 1);   // flows
  ASSERT_EQ(word(183), 1);   // commands
  ASSERT_EQ(word(211), 1);   // move block present
  ASSERT_EQ(word(275), 1);   // shot block present
  ASSERT_EQ(word(382), 1);   // parameters
  // Each case overwrites one word; every damaged count or length must fail the load, except the
  // two cases that end the table.
  struct Case {
    const char* name;
    size_t offset;
    uint32_t value;
    int loads;
  } cases[] = {
      {"huge character count", 4, 0x7FFFFFFF, 0},
      {"one character too many", 4, 2, 0},
      {"huge field count", 8, 0xFFFFFFFF, 0},
      {"huge string count", 94, 0xFFFFFFFF, 0},
      {"name length past the end", 98, 0x7FFFFFFF, 0},
      {"name length 0", 98, 0, 0},
      {"huge flag count", 110, 0x7FFFFFFF, 0},
      {"huge condition count", 151, 0x10000000, 0},
      {"huge flow count", 155, 0xFFFFFFFF, 0},
      {"huge flow field count", 159, 0xFFFFFFFF, 0},
      {"huge key condition count", 179, 0x40000000, 0},
      {"huge command count", 183, 0x7FFFFFFF, 0},
      {"text length past the end", 207, 500, 0},
      {"huge move field count", 215, 0xFFFFFFFF, 0},
      {"shot flag 0 leaves its bytes over", 275, 0, 0},
      {"huge sub-flow count", 378, 0x7FFFFFFF, 0},
      {"huge parameter count", 382, 0xFFFFFFFF, 0},
      {"move flag other than 1 reads the block", 211, 7, 1},
      {"no parameters: the catalogue count is restored", 382, 0, 1},
  };
  for (const Case& t : cases) {
    std::vector<uint8_t> bad = good;
    // The value is written low byte first into the four bytes at the offset.
    for (int k = 0; k < 4; ++k) bad[t.offset + k] = uint8_t(t.value >> (8 * k));
    WriteFileBytes("bad.dat", bad);
    cEntryList<cEdChara> list;
    EXPECT_EQ(list.Load("bad.dat"), t.loads) << t.name;
    // A move flag of 7 still reads the block, and a parameter count of 0 loads with the turn
    // command's catalogue count of one parameter restored.
    if (t.loads) {
      ASSERT_EQ(list.m_List.size(), 1u) << t.name;
      EXPECT_EQ(list.m_List[0].m_Flows.at(0).m_Commands.at(0).m_Params.size(), 1u) << t.name;
    }
  }
}

// Table sizes, and one entry of the hit-range names.
TEST(PaletteEntryTables, Sizes) {
  EXPECT_EQ(GraphicKindNames.size(), 5u);
  EXPECT_EQ(BlockActionNames.size(), 6u);
  EXPECT_EQ(SightShapeNames.size(), 5u);
  EXPECT_EQ(BodyHitRangeNames[3], "32×32");
  EXPECT_EQ(PickupTypeNames.size(), 3u);
}

}  // namespace

namespace {

TEST(PlacedCellTest, ClearEmptiesACellAndToggleDirectionTurnsACharacter) {
  cEdBlock b;
  b.m_GraphicNo = 5;
  b.m_BlockType = 2;
  b.m_bbInherit.assign(kBlockInheritGroups, 1);
  // Clear returns each entry to its defaults, including the block's inherit flags as
  // kBlockInheritGroups zeros.
  b.Clear();
  EXPECT_EQ(b.m_GraphicNo, 0);
  EXPECT_EQ(b.m_BlockType, 1);  // the defaults
  EXPECT_EQ(b.m_bbInherit, cVector<uint8_t>(kBlockInheritGroups, 0));
  cEdItem i;
  i.m_GraphicNo = 3;
  i.m_Z = 1;
  i.Clear();
  EXPECT_EQ(i.m_GraphicNo, 0);
  EXPECT_EQ(i.m_Z, 6);
  cEdChara c;
  c.m_GraphicNo = 2;
  c.m_Hp = 99;
  c.Clear();
  EXPECT_EQ(c.m_GraphicNo, 0);
  EXPECT_EQ(c.m_Hp, 10);
  // ToggleDirection flips only bit 0 of m_FaceRight, so 0 becomes 1, 1 becomes 0 and 3 becomes 2.
  struct Case {
    uint8_t before, after;
  } cases[] = {{0, 1}, {1, 0}, {3, 2}};  // only bit 0 flips
  for (const Case& k : cases) {
    c.m_FaceRight = k.before;
    c.ToggleDirection();
    EXPECT_EQ(c.m_FaceRight, k.after) << int(k.before);
  }
}

}  // namespace
