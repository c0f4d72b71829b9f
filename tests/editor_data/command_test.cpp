// Flows and commands: stored bytes, the upgrades of older files, validation
// against the catalogue and the database, palette-reference repair, the
// parameter-block holders and the Game's test-play filter.
#include "editor/data/command.h"

#include <gtest/gtest.h>

#include "editor/data/command_catalogue.h"
#include "editor/data/database.h"
#include "editor/data/flow.h"
#include "editor/data/palette_entry.h"
#include "tests/editor_data/entry_test_support.h"

namespace {

// Helpers for building and reading command records. CommandBytes writes the raw bytes an older
// file would hold, LoadCommand reads them back at a chosen version, and MakeCommand builds a
// command in memory. Only the item flag, kind, parameters and shot block vary; everything else
// stays at its default.
class CommandTest : public cEntryTest {
 protected:
  // A command as a file of any version stores it: the fields (kind and
  // item flag set, the other fields at their defaults), no text, no move
  // block, the given shot block bytes (none when empty), no sub-flow, params.
  static std::vector<uint8_t> CommandBytes(int is_item, int kind, const std::vector<int32_t>& params,
                                           const std::vector<uint8_t>& shot = {}) {
    // The first two of the twelve field bytes are the item flag and the kind. Byte 9 is 1, the
    // default on-screen sound, so the bytes match DefaultCommandBytes when kind, flag and
    // parameters are zero.
    std::vector<uint8_t> b = Cat({Le32(8),
                                  {uint8_t(is_item), uint8_t(kind)},
                                  Zeros(5),
                                  Le16(0),
                                  {1},
                                  Le16(0),
                                  Le32(1),
                                  Le32(1),
                                  Le32(0)});
    // A shot block is written as a presence word of 1 followed by its bytes, or as a single 0 word
    // when there is none. Then come a zero sub-flow count, the parameter count and each parameter
    // as a little-endian 32-bit word.
    b = Cat({b, shot.empty() ? Le32(0) : Cat({Le32(1), shot}), Le32(0), Le32(uint32_t(params.size()))});
    for (int32_t v : params) b = Cat({b, Le32(uint32_t(v))});
    return b;
  }
  // A shot block as a program of that version wrote it.
  static std::vector<uint8_t> ShotBytes(int version, int graphic_no) {
    // Only the graphic number is set, so any change a load makes to the block shows up in that one
    // field.
    cEdShot shot;
    shot.m_GraphicNo = int16_t(graphic_no);
    SaveAtVersion(shot, version, "shot.dat");
    // The first four bytes are dropped because a saved file starts with its version word (421 in
    // DefaultCommandBytes), and a block embedded in a command record carries no version word of
    // its own.
    std::vector<uint8_t> bytes = ReadFileBytes("shot.dat");
    return std::vector<uint8_t>(bytes.begin() + 4, bytes.end());
  }
  static cEdCommand LoadCommand(int version, const std::vector<uint8_t>& record) {
    // The version word is prefixed here, so the same record bytes can be read under any version's
    // upgrade rules. Each helper call also checks that Load reports success.
    WriteFileBytes("cmd.dat", Cat({Le32(uint32_t(version)), record}));
    cEdCommand c;
    EXPECT_EQ(c.Load("cmd.dat"), 1);
    return c;
  }
  // Every field except the item flag, kind and parameters keeps its default, and no move or shot
  // block is created.
  static cEdCommand MakeCommand(int kind, std::vector<int32_t> params, int is_item = 0) {
    cEdCommand c;
    c.m_IsItemCommand = uint8_t(is_item);
    c.m_Kind = uint8_t(kind);
    c.m_Params.assign(params.begin(), params.end());
    return c;
  }
};

TEST_F(CommandTest, DefaultCommandBytes) {
  cEdCommand c;
  ASSERT_EQ(c.Save("c.dat"), 1);
  // The leading 421 is the version written on save. In the twelve field bytes only byte 9, the
  // on-screen sound, is 1 by default, which Reset also restores.
  EXPECT_EQ(ReadFileBytes("c.dat"), Cat({Le32(421),
                                         Le32(8),
                                         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
                                         Le32(1),
                                         Le32(1),
                                         Le32(0),
                                         Le32(0),
                                         Le32(0),
                                         Le32(0)}));
}

TEST_F(CommandTest, DefaultFlowBytes) {
  cEdFlow f;
  ASSERT_EQ(f.Save("f.dat"), 1);
  // In the eight flow field bytes only byte 6 is non-zero (3). It is followed by four empty
  // counts.
  EXPECT_EQ(ReadFileBytes("f.dat"),
            Cat({Le32(421), Le32(8), {0, 0, 0, 0, 0, 0, 3, 0}, Le32(0), Le32(0), Le32(0), Le32(0)}));
}

TEST_F(CommandTest, CommandFieldsAndExtrasInOrder) {
  cEdCommand c = MakeCommand(kCmdMessage, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  c.m_Text = "abc";
  c.m_Time = 0x0102, c.m_CloneTime = -1, c.m_Parallel = 1, c.m_Sound = 1, c.m_OnScreenSound = 0,
  c.m_Anime = 1;
  ASSERT_EQ(c.Save("c.dat"), 1);
  // The time 0x0102 is stored little-endian as 2, 1, and the clone time -1 as FF FF. The text
  // "abc" takes a length of 4, which includes its terminating zero. The kind byte 19 is
  // kCmdMessage.
  std::vector<uint8_t> want = Cat({Le32(421),
                                   Le32(8),
                                   {0, 19, 2, 1, 0xFF, 0xFF, 1, 1, 0, 0, 1, 0},
                                   Le32(1),
                                   Le32(4),
                                   {'a', 'b', 'c', 0},
                                   Le32(0),
                                   Le32(0),
                                   Le32(0),
                                   Le32(10)});
  for (int v = 1; v <= 10; ++v) want = Cat({want, Le32(v)});
  EXPECT_EQ(ReadFileBytes("c.dat"), want);
}

TEST_F(CommandTest, FlowUpgrades) {
  struct Case {
    int version, trigger, group, want_trigger, want_group;
  } cases[] = {
      {131, 11, 0, 14, 0}, {131, 4, 0, 4, 0}, {131, 5, 0, 7, 0}, {131, 10, 0, 12, 0}, {162, 3, 2, 3, 0},
      {162, 0, 2, 0, 2},   {163, 3, 2, 3, 2}, {163, 5, 0, 7, 0}, {164, 5, 0, 5, 0},   {420, 19, 26, 19, 26},
  };
  for (const Case& t : cases) {
    // The flow group sits at field byte 1 and the trigger at field byte 5. The other bytes copy
    // the default flow.
    WriteFileBytes("f.dat", Cat({Le32(uint32_t(t.version)),
                                 Le32(8),
                                 {0, uint8_t(t.group), 0, 0, 0, uint8_t(t.trigger), 3, 0},
                                 Le32(0),
                                 Le32(0),
                                 Le32(0),
                                 Le32(0)}));
    cEdFlow f;
    ASSERT_EQ(f.Load("f.dat"), 1);
    EXPECT_EQ(f.m_Trigger, t.want_trigger) << t.version << " " << t.trigger;
    EXPECT_EQ(f.m_FlowGroup, t.want_group) << t.version << " " << t.trigger;
  }
}

TEST_F(CommandTest, CommandUpgrades) {
  std::vector<int32_t> status_op(18, 0);
  // A status operation holds 18 values. Index 4 and index 13 start at 10, and the upgrade for 167
  // turns both into 12. Setting indices 3 and 12 to 2 marks the system variant, which the upgrade
  // leaves unchanged.
  status_op[4] = 10, status_op[6] = 2, status_op[12] = 1, status_op[13] = 10;
  std::vector<int32_t> status_op_up = status_op;
  status_op_up[4] = 12, status_op_up[13] = 12;
  std::vector<int32_t> status_op_system = status_op;
  status_op_system[3] = 2, status_op_system[12] = 2;
  struct Case {
    const char* name;
    int version, is_item, kind;
    std::vector<int32_t> params, want;
  } cases[] = {
      {"stage clear gets five values", 144, 0, 17, {7}, {7, 0, 0, 0, 0}},
      {"music loops", 165, 0, 35, {1}, {1, 1}},
      {"item music loops", 165, 1, 20, {1}, {1, 1}},
      {"music at 166", 166, 0, 35, {1, 0}, {1, 0}},
      {"status items at 10 and 5", 167, 0, 22, status_op, status_op_up},
      {"system status unchanged", 167, 0, 22, status_op_system, status_op_system},
      {"target gets the all-factions flag",
       188,
       0,
       21,
       {1, 2, 3, 4, 5, 6, 7, 8, 9},
       {1, 2, 0, 3, 4, 5, 6, 7, 8, 9}},
      {"item picture gets the front flag",
       190,
       1,
       16,
       {1, 11, 12, 13, 14, 15, 16, 17, 18, 19},
       {1, 11, 12, 13, 14, 15, 1, 16, 17, 18, 19}},
      {"chara effect gets a run mode", 194, 0, 29, {1, 1}, {1, 0, 1}},
      {"item screen effect gets a run mode", 194, 1, 15, {1, 1}, {1, 0, 1}},
      {"state inserted at 6", 209, 0, 23, {0, 6, 1}, {0, 7, 1}},
      {"system state unchanged", 209, 0, 23, {2, 6, 1}, {2, 6, 1}},
      {"shot sheet graphic", 218, 0, 25, {3, 50, 0}, {3, 51, 0}},
      {"shot sheet graphic limit", 218, 0, 25, {3, 119, 0}, {3, 119, 0}},
      {"chara sheet graphic", 218, 0, 25, {1, 50, 0}, {1, 50, 0}},
      {"graphic at 219", 219, 0, 25, {3, 50, 0}, {3, 50, 0}},
      {"short status operation",
       150,
       0,
       22,
       {0, 0, 0, 0, 10},
       {0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& t : cases) {
    // The record carries no shot block, so only the parameter upgrades act on it.
    cEdCommand c = LoadCommand(t.version, CommandBytes(t.is_item, t.kind, t.params));
    EXPECT_EQ(std::vector<int32_t>(c.m_Params.begin(), c.m_Params.end()), t.want) << t.name;
  }
}

TEST_F(CommandTest, ShotGraphicMovesUpBefore220) {
  // Before version 220 a shot command's block graphic moves up by one, but not at the 119 limit. A
  // sword command's block is left as it is.
  EXPECT_EQ(LoadCommand(219, CommandBytes(0, kCmdShot, {}, ShotBytes(219, 50))).m_Shot->m_GraphicNo, 51);
  EXPECT_EQ(LoadCommand(219, CommandBytes(0, kCmdShot, {}, ShotBytes(219, 119))).m_Shot->m_GraphicNo, 119);
  EXPECT_EQ(LoadCommand(220, CommandBytes(0, kCmdShot, {}, ShotBytes(220, 50))).m_Shot->m_GraphicNo, 50);
  EXPECT_EQ(LoadCommand(219, CommandBytes(0, kCmdSword, {}, ShotBytes(219, 50))).m_Shot->m_GraphicNo, 50);
  // A damaged file without the block: nothing to move, nothing created.
  EXPECT_FALSE(LoadCommand(219, CommandBytes(0, kCmdShot, {})).m_Shot);
}

TEST_F(CommandTest, ValidateSizesParametersByTheCatalogue) {
  for (int is_item = 0; is_item <= 1; ++is_item) {
    const cVector<cCommandKind>& catalogue = is_item ? ItemCommandCatalog : CommandCatalog;
    for (int kind = 0; kind < catalogue.Size(); ++kind) {
      // Starting from 25 parameters shows that Validate trims every kind of both catalogues down
      // to the catalogue's parameter count.
      cEdCommand c = MakeCommand(kind, std::vector<int32_t>(25, 0), is_item);
      c.Validate();
      EXPECT_EQ(c.m_Params.Size(), catalogue[kind].m_ParamCount) << is_item << " " << kind;
    }
  }
  EXPECT_EQ(CommandCatalog.size(), 37u);
  EXPECT_EQ(ItemCommandCatalog.size(), 22u);
  // Item kind 16 and flow kind 31 share a catalogue name.
  EXPECT_EQ(ItemCommandCatalog[16].m_Name, CommandCatalog[31].m_Name);
  EXPECT_EQ(ItemCommandCatalog[1].m_ParamCount, 2);

  // Saving and loading a turn command with three parameters leaves only the first, since its
  // catalogue entry takes one.
  cEdCommand longer = MakeCommand(kCmdTurn, {5, 6, 7});
  ASSERT_EQ(longer.Save("c.dat"), 1);
  cEdCommand back;
  ASSERT_EQ(back.Load("c.dat"), 1);
  EXPECT_EQ(back.m_Params, cVector<int32_t>({5}));
}

TEST_F(CommandTest, KindsOutsideTheCatalogueBecomeEmptyCommands) {
  // Kind 37 lies one past the 37-entry flow catalogue, and kind 22 lies one past the 22-entry item
  // catalogue. Both load as kind 0 with no parameters.
  cEdCommand flow = LoadCommand(421, CommandBytes(0, 37, {1, 2, 3}));
  EXPECT_EQ(flow.m_Kind, 0);
  EXPECT_TRUE(flow.m_Params.empty());
  cEdCommand item = LoadCommand(421, CommandBytes(1, 22, {1}));
  EXPECT_EQ(item.m_Kind, 0);
  EXPECT_TRUE(item.m_Params.empty());
  // An item command of kind 21 is the code command, of 30 none at all.
  cEdCommand code = LoadCommand(421, CommandBytes(1, 21, {}));
  EXPECT_EQ(code.m_Kind, 21);
  // FlowKind maps the item command of kind 21 onto the flow command kCmdRunCode.
  EXPECT_EQ(code.FlowKind(), kCmdRunCode);
  // Old upgrades on an unknown kind do nothing.
  cEdCommand old = LoadCommand(150, CommandBytes(1, 200, {1, 2}));
  EXPECT_EQ(old.m_Kind, 0);
}

TEST_F(CommandTest, DatabaseReferences) {
  // The default database: one AnimeSet, two entries in the other lists.
  struct Case {
    int kind;
    int param, want;
  } cases[] = {
      {kCmdRunAnime, 5, 1},  {kCmdRunAnime, 1, 1},       {kCmdRunAnime, -1, 1},    {kCmdChangeAnimeSet, 3, 0},
      {kCmdRunEffect, 2, 1}, {kCmdRunCharaEffect, 9, 1}, {kCmdRunScrEffect, 9, 1}, {kCmdShowPicture, 9, 1},
      {kCmdPlaySound, 0, 0}, {kCmdPlaySound, 2, 1},      {kCmdPlayBgm, 99, 1},     {kCmdGameWait, 99, 99},
  };
  for (const Case& t : cases) {
    cEdCommand c = MakeCommand(t.kind, {t.param});
    c.Validate();
    EXPECT_EQ(c.m_Params[0], t.want) << c.m_Kind << " " << t.param;
  }
  // A list with only entry 0 cannot give entry 1.
  Database.m_vBgm.resize(1);
  cEdCommand bgm = MakeCommand(kCmdPlayBgm, {4, 1});
  bgm.Validate();
  EXPECT_EQ(bgm.m_Params[0], 0);

  cEdCommand c;
  // The anime and sound fields are checked as well. The out-of-range values 2 and -3 become 0,
  // while 1 is kept.
  c.m_Anime = 2, c.m_Sound = -3;
  c.Validate();
  EXPECT_EQ(c.m_Anime, 0);
  EXPECT_EQ(c.m_Sound, 0);
  c.m_Anime = 1, c.m_Sound = 1;
  c.Validate();
  EXPECT_EQ(c.m_Anime, 1);
  EXPECT_EQ(c.m_Sound, 1);
}

TEST_F(CommandTest, SwordTimeComesFromTheSwordType) {
  cEdSwordType sword;
  sword.m_vPos.resize(3);
  sword.m_vPos[0].m_nTime = 5000, sword.m_vPos[1].m_nTime = 4000, sword.m_vPos[2].m_nTime = 3000;
  // The default database already holds entry 0, so this sword type becomes entry 1, the one chosen
  // by move type 1.
  Database.m_vSwordType.push_back(sword);  // entry 1
  cEdCommand c = MakeCommand(kCmdSword, {});
  c.m_Shot.Create().m_MoveType = 1;
  c.m_Time = 5;
  c.Validate();
  // The time is the sum of the sword type's position times, capped: 5000 + 4000 + 3000 = 12000 is
  // stored as 9999. The command's own time of 5 is overwritten.
  EXPECT_EQ(c.m_Time, 9999);
  Database.m_vSwordType[1].m_vPos.resize(2);
  c.Validate();
  // With two positions the sum is 9000, which is below the cap.
  EXPECT_EQ(c.m_Time, 9000);
  c.m_Shot->m_MoveType = 7;  // outside the list: entry 0, one position of time 1
  c.Validate();
  EXPECT_EQ(c.m_Shot->m_MoveType, 0);
  EXPECT_EQ(c.m_Time, 1);
  // A damaged sword command without its block keeps its time.
  cEdCommand bare = MakeCommand(kCmdSword, {});
  bare.m_Time = 33;
  bare.Validate();
  // Without a shot block there is no sword type to read, so the stored time stays.
  EXPECT_EQ(bare.m_Time, 33);
}

TEST_F(CommandTest, HoldersCloneTheirBlocks) {
  cEdCommand a = MakeCommand(kCmdMoveLine, {});
  cEdCommand b = a;
  a.m_Move.Create().m_Speed = 25;
  // The commands compare unequal because one has a move block and the other has none.
  EXPECT_NE(a, b) << "a move block against none";
  b = a;
  EXPECT_EQ(a, b);
  ASSERT_TRUE(b.m_Move);
  // After assignment the contents compare equal, but each holder owns a separate block, so writing
  // through one copy leaves the other alone.
  EXPECT_NE(a.m_Move.get(), b.m_Move.get());
  b.m_Move->m_Speed = 3;
  EXPECT_EQ(a.m_Move->m_Speed, 25);
  cEdCommand c(a);
  c.m_Move->m_Speed = 4;
  EXPECT_EQ(a.m_Move->m_Speed, 25);
  cEdCommand empty;
  cEdCommand copy(empty);
  EXPECT_FALSE(copy.m_Move);
  EXPECT_FALSE(copy.m_Shot);
  // Reset drops the move block and brings the on-screen sound back to its default of 1.
  a.Reset();
  EXPECT_FALSE(a.m_Move);
  EXPECT_EQ(a.m_OnScreenSound, 1);
}

TEST_F(CommandTest, PaletteReferences) {
  cVector<cEdBlock> blocks(3);
  cVector<cEdChara> charas(1);
  cVector<cEdItem> common_items(4), stage_items(2);
  // The palette sizes are 3 common blocks, 1 stage chara, 4 common items and 2 stage items. The
  // stage block pointer is not set.
  PaletteLists.m_pCommonBlocks = &blocks;
  PaletteLists.m_pStageCharas = &charas;
  PaletteLists.m_pCommonItems = &common_items;
  PaletteLists.m_pStageItems = &stage_items;

  auto summon = [](int kind, int palette, int number) {
    cEdCommand c = MakeCommand(kind, {});
    c.m_Shot.Create();
    c.m_Shot->m_SummonPalette = int8_t(palette);
    c.m_Shot->m_SummonNo = int16_t(number);
    c.FixPaletteRefs();
    return int(c.m_Shot->m_SummonNo);
  };
  EXPECT_EQ(summon(kCmdSummonBlock, 0, 2), 2);
  // Number 3 is past the three common blocks, so it becomes 1. Number -1 in the four common items
  // also becomes 1.
  EXPECT_EQ(summon(kCmdSummonBlock, 0, 3), 1);
  EXPECT_EQ(summon(kCmdSummonChara, 1, 5), 0) << "a single-entry palette has no entry 1";
  EXPECT_EQ(summon(kCmdSummonItem, 0, -1), 1);
  EXPECT_EQ(summon(kCmdSummonBlock, 1, 9), 9) << "the stage block palette is not known";
  EXPECT_EQ(summon(kCmdSummonBlock, 2, 9), 9) << "other palette values are left alone";

  for (int kind : {kCmdShot, kCmdSword}) {
    cEdCommand c = MakeCommand(kind, {});
    c.m_Shot.Create();
    c.m_Shot->m_ItemKind = 2, c.m_Shot->m_ItemNo = 2;
    c.FixPaletteRefs();
    // An item kind of 2 clears both the kind and the number to 0. With item kind 1, number 3 is
    // kept.
    EXPECT_EQ(c.m_Shot->m_ItemKind, 0);
    EXPECT_EQ(c.m_Shot->m_ItemNo, 0);
    c.m_Shot->m_ItemKind = 1, c.m_Shot->m_ItemNo = 3;
    c.FixPaletteRefs();
    EXPECT_EQ(c.m_Shot->m_ItemNo, 3);
  }

  cEdCommand get_item = MakeCommand(kCmdGetItem, {1, 7});
  get_item.FixPaletteRefs();
  // In the parameters of GetItem, index 0 picks the palette and index 1 the entry. Stage item 7 is
  // past the two entries and becomes 1. In item command kind 9, common item 4 is past the four
  // entries and also becomes 1.
  EXPECT_EQ(get_item.m_Params, cVector<int32_t>({1, 1}));
  cEdCommand item_get = MakeCommand(9, {0, 4}, 1);
  item_get.FixPaletteRefs();
  EXPECT_EQ(item_get.m_Params, cVector<int32_t>({0, 1}));

  // Damaged commands: no block, a short parameter list; nothing happens.
  for (int kind = kCmdShot; kind <= kCmdSummonItem; ++kind) MakeCommand(kind, {}).FixPaletteRefs();
  MakeCommand(kCmdGetItem, {0}).FixPaletteRefs();

  // Sub-flows are repaired as well.
  cEdCommand outer = MakeCommand(kCmdWait, {});
  outer.m_SubFlows.resize(1);
  outer.m_SubFlows[0].m_Commands.push_back(MakeCommand(kCmdGetItem, {0, 9}));
  outer.FixPaletteRefs();
  // The repair reaches into the commands held by sub-flows, so stage item 9 becomes 1 there as
  // well.
  EXPECT_EQ(outer.m_SubFlows[0].m_Commands[0].m_Params[1], 1);
}

// A command with every part filled: text, both blocks, sub-flows holding
// conditions, key conditions and commands, parameters.
cEdCommand FullCommand() {
  cEdCommand c;
  c.m_Kind = kCmdMessage;
  c.m_Text = "メッセージ\r\n二行目";
  c.m_Time = 12, c.m_CloneTime = -3, c.m_Parallel = 1, c.m_Sound = 1, c.m_OnScreenSound = 0, c.m_Anime = 1;
  // Create returns the new block, so its first field can be set in the same statement.
  c.m_Move.Create().m_Speed = -20;
  c.m_Move->m_TurnCorrection = 2.5;
  c.m_Shot.Create().m_Power = 1234;
  c.m_Shot->m_FormParams[2] = 7;
  for (int i = 0; i < 10; ++i) c.m_Params.push_back(i * 3 - 5);
  cEdFlow sub;
  sub.m_FlowId = 3, sub.m_Trigger = 19, sub.m_InputEase = 7;
  sub.m_Conditions.resize(1);
  sub.m_Conditions[0].m_Kind = kCondDistance;
  sub.m_KeyConditions.resize(2);
  sub.m_KeyConditions[1].m_Keys[12] = kKeyPressed;
  cEdCommand inner;
  inner.m_Kind = kCmdJump;
  inner.m_Params.assign({1, 2, 3, 4, 5});
  sub.m_Commands.push_back(inner);
  c.m_SubFlows.push_back(sub);
  return c;
}

TEST_F(CommandTest, FullCommandRoundTrips) {
  cEdCommand c = FullCommand();
  ASSERT_EQ(c.Save("c.dat"), 1);
  cEdCommand back;
  ASSERT_EQ(back.Load("c.dat"), 1);
  EXPECT_EQ(back, c);
  EXPECT_EQ(back.m_Text, c.m_Text);
  ASSERT_TRUE(back.m_Move && back.m_Shot);
  EXPECT_EQ(back.m_Move->m_TurnCorrection, 2.5);
  // Changing one key in a nested key condition breaks equality, so comparison reaches down into
  // sub-flow key tables.
  back.m_SubFlows[0].m_KeyConditions[1].m_Keys[12] = 0;
  EXPECT_NE(back, c);
}

TEST_F(CommandTest, DeeplyNestedSubFlowsAreRefused) {
  // Each loop step wraps the previous command in a new command's single sub-flow, so depth n gives
  // n levels of nesting.
  auto nest = [](int depth) {
    cEdCommand c;
    for (int i = 0; i < depth; ++i) {
      cEdCommand outer;
      outer.m_SubFlows.resize(1);
      outer.m_SubFlows[0].m_Commands.push_back(c);
      c = outer;
    }
    return c;
  };
  ASSERT_EQ(nest(kMaxSubFlowDepth).Save("ok.dat"), 1);
  cEdCommand back;
  EXPECT_EQ(back.Load("ok.dat"), 1);
  EXPECT_EQ(back, nest(kMaxSubFlowDepth));
  // Saving does not check depth; the limit applies on load only, where one level past
  // kMaxSubFlowDepth makes Load return 0.
  ASSERT_EQ(nest(kMaxSubFlowDepth + 1).Save("deep.dat"), 1);
  EXPECT_EQ(back.Load("deep.dat"), 0);
  EXPECT_EQ(back.Load("ok.dat"), 1) << "the depth count starts again with the next file";
}

TEST_F(CommandTest, TestPlayFlowsAreDroppedOnlyWhileTheFilterIsOn) {
  cEdCommand c;
  for (int marked : {1, 0, 1, 1, 0}) {
    cEdFlow f;
    f.m_TestPlayOnly = uint8_t(marked);
    f.m_FlowId = uint8_t(c.m_SubFlows.size() + 1);
    c.m_SubFlows.push_back(f);
  }
  ASSERT_EQ(c.Save("c.dat"), 1);
  cEdCommand editor;
  ASSERT_EQ(editor.Load("c.dat"), 1);
  EXPECT_EQ(editor.m_SubFlows.size(), 5u);
  // The filter is global and is read at load time, so the same file loads differently once it is
  // on. Flows marked 1, 3 and 4 are dropped, which leaves ids 2 and 5 in order.
  TestPlayFlowFilter = 1;
  cEdCommand game;
  ASSERT_EQ(game.Load("c.dat"), 1);
  ASSERT_EQ(game.m_SubFlows.size(), 2u);
  EXPECT_EQ(game.m_SubFlows[0].m_FlowId, 2);
  EXPECT_EQ(game.m_SubFlows[1].m_FlowId, 5);
}

TEST_F(CommandTest, FlowsCompareTheirLists) {
  cEdFlow a, b;
  EXPECT_EQ(a, b);
  b.m_Commands.push_back(FullCommand());
  EXPECT_NE(a, b);
  a = b;
  EXPECT_EQ(a, b);
  a.m_Commands[0].m_Shot->m_Power = 1;
  // Assignment copies the shot block deeply, so changing the copy's power makes the flows unequal.
  EXPECT_NE(a, b) << "the copy owns its own shot block";
  b.m_KeyConditions.resize(1);
  a = b;
  // Even a change to the length of a key table inside a key condition makes the flows compare
  // unequal.
  b.m_KeyConditions[0].m_Keys.resize(5);
  EXPECT_NE(a, b);
}

TEST(CommandTables, Sizes) {
  EXPECT_EQ(TriggerNames.size(), 20u);
  EXPECT_EQ(FlowIdNames.size(), 27u);
  EXPECT_EQ(FlowIdNames[26], "Z");
  EXPECT_EQ(FlowGroupNames[2], "b");
  EXPECT_EQ(ItemFlowIdNames.size(), 27u);
  EXPECT_EQ(StatusItemTable.size(), 15u);
  EXPECT_EQ(StatusItemTable[7].m_OperandMin, -121);
  EXPECT_EQ(SystemItemTable.size(), 5u);
  EXPECT_EQ(CharaStateTable.size(), 7u);
  EXPECT_EQ(CharaStateTable[5].m_ValueNames.size(), 10u);
  EXPECT_EQ(CharaStateTable[3].m_ValueNames, FlightNames);
  EXPECT_EQ(OperatorNames.size(), 7u);
  EXPECT_TRUE(CommandUsesMove(kCmdWarp));
  EXPECT_FALSE(CommandUsesMove(kCmdWait));
  EXPECT_TRUE(CommandUsesShot(kCmdSummonItem));
  // Item command kind 1 has no flow counterpart (-1), while kind 2 maps to kCmdStageClear.
  EXPECT_EQ(CommandFlowKind(1, 1), -1);
  EXPECT_EQ(CommandFlowKind(1, 2), kCmdStageClear);
}

}  // namespace
