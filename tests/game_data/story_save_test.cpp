// The play state: its file layout (exact bytes of a reset record, the
// upgrades of older files), Normalize, the stem and best scores, the
// snapshot, the stock, the ranking genre, and the story slot files.
#include <cstring>

#include "common/dat_file.h"
#include "editor/data/data_paths.h"
#include "game/data/game_globals.h"
#include "game/data/story_slots.h"
#include "tests/game_data/game_data_test_support.h"
#include "tests/support/blocked_saves.h"

namespace {

// Concatenates each word as 4 little-endian bytes, the layout every word of the expected save
// bytes below uses.
std::vector<uint8_t> Words(std::initializer_list<uint32_t> words) {
  std::vector<uint8_t> bytes;
  for (uint32_t w : words) {
    std::vector<uint8_t> le = Le32(w);
    bytes.insert(bytes.end(), le.begin(), le.end());
  }
  return bytes;
}
void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

// The tests install this clock through SysSetLocalTime, so the save times written by slot saves
// and the header date text are the same on every run.
const cSysTime kSaveTime = {2026, 12, 1, 14, 9, 5, 30, 250};

class StorySaveTest : public cGameDataTest {
 protected:
  // The tests change process-wide state: SystemData, WorldMapData, SingleStage, the StorySlots
  // headers and the clock. SetUp resets each of these so no case sees another's leftovers, and
  // creates the story and challenge folders that the files are written into.
  void SetUp() override {
    cGameDataTest::SetUp();
    SystemData.SetDefaults();
    WorldMapData = cEdWorldMap();
    SingleStage = 0;
    for (cIntRecord& slot : StorySlots) slot = cIntRecord();
    SysSetLocalTime(&kSaveTime);
    MakeFolders(PathStory);
    MakeFolders(PathChallenge);
  }
  void TearDown() override {
    // Passing nullptr returns the clock to the real local time. The data version is restored as
    // well, because several tests save under an older one.
    SysSetLocalTime(nullptr);
    SystemData.SetDefaults();
    WorldMapData = cEdWorldMap();
    DatSetVersion(kDataVersion, 0);
    cGameDataTest::TearDown();
  }
  // A record with every scalar, string and list set to something.
  static cStorySave Filled() {
    cStorySave s;
    int32_t* scalars[] = {&s.m_bStockValid, &s.m_nLap,           &s.m_nWorld,        &s.m_nStageNo,
                          &s.m_nStartLives, &s.m_nLives,         &s.m_nScore,        &s.m_nPlayScore,
                          &s.m_nTotalScore, &s.m_nSumRestTime,   &s.m_nSumClearTime, &s.m_nSumRestHP,
                          &s.m_nSumRestSP,  &s.m_bNumberedStage, &s.m_nBgm,          &s.m_bBgmLoop,
                          &s.m_nMapDir,     &s.m_bBackFromMiss,  &s.m_nPrevMapX,     &s.m_nPrevMapY,
                          &s.m_bAutoSave,   &s.m_bShowRanking};
    int value = 7;
    // The values 7, 8, 9 and so on, in array order, give every scalar a distinct number. For
    // example, m_bStockValid gets 7, m_nSumRestSP gets 19, and m_bShowRanking, the 22nd, gets 28,
    // so a field read into the wrong place shows up.
    for (int32_t* p : scalars) *p = value++;
    s.m_nMapX = 3;
    s.m_nMapY = 4;
    s.m_nOpenWorlds = 5;
    s.m_nSlot = 6;
    s.m_nRankGenre = 2;
    s.m_strStageStem = "data\\vesk\\boss.";
    s.m_strRankName = "xyz";
    s.m_SaveTime = kSaveTime;
    // m_Stock already holds one element here, as the reset bytes show, and emplace_back makes it
    // two.
    s.m_Stock[0].m_Values[0] = 33;
    s.m_Stock[0].m_Chara.m_Hp = 44;
    s.m_Stock.emplace_back();
    s.m_Stock[1].m_Extra = 3;
    s.RecordStageBest("data\\vesk\\a.", 100);
    s.m_ChallengeWorld.resize(SystemData.m_nWorldCount);
    s.m_ChallengeWorld[2].m_First = 1;
    s.m_ChallengeWorld[2].m_Second = 500;
    // Indices 999 and 255 are the last of the 1000 clear flags and 256 common variables that the
    // reset bytes show, so the far end of each list travels through the file.
    s.m_WorldClear[999] = 1;
    s.m_CommonVar[255] = -8;
    return s;
  }
  static std::vector<uint8_t> SaveBytes(cStorySave& s) {
    EXPECT_EQ(s.Save("save.dat"), 1);
    return ReadFileBytes("save.dat");
  }
};

TEST_F(StorySaveTest, ResetRecordBytes) {
  cStorySave s;
  s.m_pEventPage.m_nEvent = 12;  // kept in memory only
  // The file starts with the version word 421 and a count of 28 scalar words, all 0 except the two
  // the loop sets.
  std::vector<uint8_t> want = Words({421, 28});
  for (int i = 0; i < 28; ++i) {
    const uint32_t value = i == 23 ? 1 : i == 24 ? 0xFFFFFFFF : 0;  // open worlds 1, slot -1
    Append(want, Le32(value));
  }
  Append(want, Words({2, 1, 4}));
  want.insert(want.end(), {'a', 'a', 'a', 0});
  want.insert(want.end(), 16, 0);  // save time
  // One stock entry follows, written as a default cStoryChara record without its own version word.
  Append(want, Le32(1));
  cStoryChara stock;
  ASSERT_EQ(stock.Save("stock.dat"), 1);
  const std::vector<uint8_t> stock_bytes = ReadFileBytes("stock.dat");
  want.insert(want.end(), stock_bytes.begin() + 4, stock_bytes.end());
  Append(want, Le32(0));   // stage bests
  Append(want, Le32(40));  // the 40 challenge worlds of the System data
  for (int i = 0; i < 40; ++i) Append(want, Words({2, 0, 0, 0}));
  Append(want, Le32(1000));
  Append(want, Le32(1));
  want.insert(want.end(), 999 * 4, 0);
  Append(want, Le32(256));
  want.insert(want.end(), 256 * 4, 0);
  EXPECT_EQ(SaveBytes(s), want);

  // Whatever stands in the event page's slot is ignored when read.
  std::vector<uint8_t> bytes = want;
  // Offset 20 is the 8 header bytes plus 3 words, so it lands in the fourth scalar word.
  bytes[20] = 0x55;
  WriteFileBytes("odd.dat", bytes);
  cStorySave back;
  ASSERT_EQ(back.Load("odd.dat"), 1);
  EXPECT_EQ(back.m_nEventPageSlot, 0);
  EXPECT_EQ(back.m_pEventPage.m_nEvent, -1);
}

TEST_F(StorySaveTest, FilledRecordRoundTrips) {
  cStorySave s = Filled();
  const std::vector<uint8_t> first = SaveBytes(s);
  cStorySave back;
  ASSERT_EQ(back.Load("save.dat"), 1);
  EXPECT_EQ(back.m_nSumRestSP, s.m_nSumRestSP);
  EXPECT_EQ(back.m_nMapX, 3);
  EXPECT_EQ(back.m_strRankName, "xyz");
  EXPECT_EQ(back.m_SaveTime.wSecond, 30);
  ASSERT_EQ(back.m_Stock.Size(), 2);
  EXPECT_EQ(back.m_Stock[0].m_Chara.m_Hp, 44);
  EXPECT_EQ(back.m_Stock[1].m_Extra, 3);
  EXPECT_EQ(back.GetStageBest("data\\vesk\\a."), 100);
  EXPECT_EQ(back.m_ChallengeWorld[2].m_Second, 500);
  EXPECT_EQ(back.m_WorldClear[999], 1);
  EXPECT_EQ(back.m_CommonVar[255], -8);
  // Saving the loaded record again must reproduce the first file byte for byte, so a load drops or
  // reorders no field.
  EXPECT_EQ(SaveBytes(back), first);
}

TEST_F(StorySaveTest, OlderVersionsAreUpgraded) {
  struct Case {
    int version;
    int fields;
  };
  // 165: none of the gated fields; each later version adds its own.
  const Case cases[] = {{165, 20}, {166, 21}, {169, 22}, {182, 24}, {190, 25}, {191, 27}, {194, 28}};
  for (const Case& c : cases) {
    cStorySave s = Filled();
    DatSetVersion(c.version, 1);
    ASSERT_EQ(s.Save("old.dat"), 1);
    // The version is set back before the load, so the reader must upgrade the older layout.
    DatSetVersion(kDataVersion, 1);
    std::vector<uint8_t> bytes = ReadFileBytes("old.dat");
    EXPECT_EQ(bytes[4], c.fields) << c.version;
    cStorySave back;
    ASSERT_EQ(back.Load("old.dat"), 1) << c.version;
    // Fields an older file lacks come back as defaults rather than Filled's values: the BGM loop
    // flag as 1 and the others as 0. For example, a version 181 file keeps its clear-time sum but
    // loses the rest HP and SP sums.
    EXPECT_EQ(back.m_bBgmLoop, c.version < 166 ? 1 : s.m_bBgmLoop) << c.version;
    EXPECT_EQ(back.m_bAutoSave, c.version < 169 ? 0 : s.m_bAutoSave) << c.version;
    EXPECT_EQ(back.m_nSumRestHP, c.version < 182 ? 0 : s.m_nSumRestHP) << c.version;
    EXPECT_EQ(back.m_nSumRestSP, c.version < 182 ? 0 : s.m_nSumRestSP) << c.version;
    EXPECT_EQ(back.m_bBackFromMiss, c.version < 190 ? 0 : s.m_bBackFromMiss) << c.version;
    EXPECT_EQ(back.m_nPrevMapY, c.version < 191 ? 0 : s.m_nPrevMapY) << c.version;
    EXPECT_EQ(back.m_nMapDir, c.version < 194 ? 0 : s.m_nMapDir) << c.version;
    EXPECT_EQ(back.m_nSumClearTime, s.m_nSumClearTime) << c.version;
    EXPECT_EQ(back.m_nRankGenre, 2) << c.version;
    EXPECT_EQ(back.m_strStageStem, s.m_strStageStem) << c.version;
    EXPECT_EQ(back.m_CommonVar[255], -8) << c.version;
    // Once loaded, the record saves with all 28 fields again.
    EXPECT_EQ(SaveBytes(back)[4], 28) << c.version;
  }
}

TEST_F(StorySaveTest, DamagedFilesAreRefusedWhole) {
  cStorySave s = Filled();
  const std::vector<uint8_t> good = SaveBytes(s);
  std::vector<std::vector<uint8_t>> damaged;
  damaged.emplace_back(good.begin(), good.end() - 1);  // ends early
  damaged.push_back(good);
  damaged.back()[4] = 0xFF;  // more fields than the file holds
  damaged.back()[5] = 0xFF;
  damaged.push_back(good);
  damaged.back().resize(good.size() - 1024);  // common variables cut short
  for (size_t i = 0; i < damaged.size(); ++i) {
    // Slot 2 is Story03.dat, because slot numbers start at 0 and file names at 01.
    WriteFileBytes(PathStory + "Story03.dat", damaged[i]);
    cStorySave play;
    play.m_nLives = 77;
    EXPECT_EQ(play.LoadSlot(2), 0) << i;
    // A refused load returns 0 and leaves the record as it was, lives and full-length common
    // variables included, so nothing from a damaged file is half applied.
    EXPECT_EQ(play.m_nLives, 77) << i;
    EXPECT_EQ(play.m_CommonVar.Size(), kCommonVariables) << i;
  }
}

TEST_F(StorySaveTest, NormalizeKeepsTheRecordUsable) {
  // A 10 by 8 map with its start at (2, 1). Positions at or beyond the width or height, or below
  // 0, go back to the start.
  WorldMapData.m_nWidth = 10;
  WorldMapData.m_nHeight = 8;
  WorldMapData.m_nStartX = 2;
  WorldMapData.m_nStartY = 1;
  struct Case {
    int map_x, map_y, slot, genre, open, worlds;
    int want_x, want_y, want_slot, want_genre, want_open;
  };
  const Case cases[] = {
      {9, 7, 98, 4, 3, 5, 9, 7, 98, 4, 3},     // inside: unchanged
      {10, 8, 99, 5, 6, 5, 2, 1, -1, 0, 5},    // beyond: start, none, 0, worlds
      {-1, -3, -2, -1, 0, 5, 2, 1, -1, 0, 1},  // below: start, none, 0, at least 1
      {0, 0, -1, 0, 4, 0, 0, 0, -1, 0, 1},     // no challenge worlds: 1
  };
  for (const Case& c : cases) {
    SystemData.m_nWorldCount = c.worlds;
    cStorySave s;
    s.m_nMapX = c.map_x;
    s.m_nMapY = c.map_y;
    s.m_nSlot = c.slot;
    s.m_nRankGenre = c.genre;
    s.m_nOpenWorlds = c.open;
    s.m_WorldClear.resize(3);
    s.m_CommonVar.clear();
    s.m_Stock.clear();
    s.m_ChallengeWorld.resize(9);
    // Normalize clamps the slot to -1..98, the genre to 0 when out of range, and the open worlds
    // to between 1 and the world count. It also resizes the lists (9, 3, 0 and 0 long here) to the
    // world count, the clear-flag and common-variable constants, and one stock entry.
    s.Normalize();
    EXPECT_EQ(s.m_nMapX, c.want_x) << c.map_x;
    EXPECT_EQ(s.m_nMapY, c.want_y) << c.map_y;
    EXPECT_EQ(s.m_nSlot, c.want_slot) << c.slot;
    EXPECT_EQ(s.m_nRankGenre, c.want_genre) << c.genre;
    EXPECT_EQ(s.m_nOpenWorlds, c.want_open) << c.open;
    EXPECT_EQ(s.m_ChallengeWorld.Size(), c.worlds);
    EXPECT_EQ(s.m_WorldClear.Size(), kStageClearFlags);
    EXPECT_EQ(s.m_CommonVar.Size(), kCommonVariables);
    EXPECT_EQ(s.m_Stock.Size(), 1);
  }
}

TEST_F(StorySaveTest, StagePathGivesTheStem) {
  struct Case {
    const char* path;
    const char* stem;
    int numbered;
  };
  // The stem cuts a trailing "-digits" and ends with a dot. For example, "c03-1.vesk_421" gives
  // "c03." and marks the stage numbered. Otherwise the name is kept up to its dot, or kept whole
  // if it has none. A null or empty path gives an empty stem.
  const Case cases[] = {
      {"data\\vesk\\c03-1.vesk_421", "data\\vesk\\c03.", 1},
      {"data\\vesk\\boss.vesk_421", "data\\vesk\\boss.", 0},
      {"data\\vesk\\plain", "data\\vesk\\plain", 0},
      {"data\\vesk\\w-12.vesk_421", "data\\vesk\\w.", 1},
      {"data\\vesk\\end-1", "data\\vesk\\end.", 1},
      {"data\\vesk\\end-", "data\\vesk\\end-", 0},
      {"", "", 0},
      {nullptr, "", 0},
  };
  for (const Case& c : cases) {
    cStorySave s;
    // The flag starts as the opposite of the wanted value, so each case shows that SetStagePath
    // writes it.
    s.m_bNumberedStage = 1 - c.numbered;
    s.SetStagePath(c.path);
    EXPECT_EQ(s.m_strStageStem, c.stem) << (c.path ? c.path : "null");
    EXPECT_EQ(s.m_bNumberedStage, c.numbered) << (c.path ? c.path : "null");
  }
}

TEST_F(StorySaveTest, StageBestKeepsTheTotalInStep) {
  cStorySave s;
  s.RecordStageBest("a.", 100);
  EXPECT_EQ(s.m_nTotalScore, 100);
  s.RecordStageBest("b.", 50);
  s.RecordStageBest("a.", 80);  // lower: nothing changes
  EXPECT_EQ(s.GetStageBest("a."), 100);
  EXPECT_EQ(s.m_nTotalScore, 150);
  s.RecordStageBest("a.", 130);
  EXPECT_EQ(s.GetStageBest("a."), 130);
  // m_nTotalScore follows the sum of bests. It goes to 100, then 100 + 50 = 150. An 80 below
  // "a."'s 100 changes nothing, and raising "a." to 130 adds the difference of 30, giving 180.
  EXPECT_EQ(s.m_nTotalScore, 180);
  EXPECT_EQ(s.GetStageBest("A."), 0);  // compared case-sensitively
  EXPECT_EQ(s.m_StageBest.Size(), 2);
}

TEST_F(StorySaveTest, StageStartSnapshot) {
  cStorySave s;
  s.m_CommonVar[1] = 5;
  s.m_nLives = 3;
  s.m_nPlayScore = 100;
  s.SaveStageStart();
  auto spoil = [&] {
    s.m_CommonVar[1] = 9;
    s.m_nLives = 1;
    s.m_nPlayScore = 250;
  };
  spoil();
  // RestoreStageStart returns the snapshot's play score of 100, not the spoiled 250. With a first
  // argument of 1, both the variables and the lives go back.
  EXPECT_EQ(s.RestoreStageStart(1, 0), 100);
  EXPECT_EQ(s.m_CommonVar[1], 5);
  EXPECT_EQ(s.m_nLives, 3);
  // A miss: the variables by the mode's setting, the lives stay.
  SystemData.m_bStoryResetVars = 0;
  spoil();
  EXPECT_EQ(s.RestoreStageStart(0, 0), 100);
  EXPECT_EQ(s.m_CommonVar[1], 9);
  EXPECT_EQ(s.m_nLives, 1);
  spoil();
  s.RestoreStageStart(0, 3);  // replay: always
  EXPECT_EQ(s.m_CommonVar[1], 5);
  SingleStage = 1;
  // With SingleStage set and m_bTestResetVars at 0, even the replay call leaves the spoiled 9.
  SystemData.m_bTestResetVars = 0;
  spoil();
  s.RestoreStageStart(0, 3);
  EXPECT_EQ(s.m_CommonVar[1], 9);
  // SingleStage is a global, so it is set back for later tests.
  SingleStage = 0;
}

TEST_F(StorySaveTest, StepRankGenre) {
  struct Case {
    std::vector<uint8_t> flags;
    int from, step, want;
  };
  // The flags mark which of the five genres of play mode 1 are enabled, and a step counts enabled
  // genres with wrap-around. With 0, 2 and 4 enabled, 0 stepped by 2 lands on 4, and 4 stepped by
  // 1 wraps to 0. A step of 0 from the disabled 1 moves up to 2, and 9 goes to 0. With no genre
  // enabled, the value stays put.
  const Case cases[] = {
      {{0, 0, 1, 0, 0}, 0, 1, 2},  {{0, 0, 1, 0, 0}, 4, 1, 2}, {{0, 0, 1, 0, 0}, 2, -2, 2},
      {{0, 0, 0, 0, 0}, 3, 1, 3},  {{1, 0, 1, 0, 1}, 0, 2, 4}, {{1, 0, 1, 0, 1}, 0, -2, 2},
      {{1, 0, 1, 0, 1}, 0, -1, 4}, {{1, 0, 1, 0, 1}, 1, 0, 2}, {{1, 0, 1, 0, 1}, 4, 1, 0},
      {{1, 1, 1, 1, 1}, 9, 0, 0},
  };
  for (const Case& c : cases) {
    SystemData.m_Ranking[1].m_bbFlags.assign(c.flags.begin(), c.flags.end());
    cStorySave s;
    s.m_nRankGenre = c.from;
    s.StepRankGenre(1, c.step);
    EXPECT_EQ(s.m_nRankGenre, c.want) << c.from << " step " << c.step;
  }
  cStorySave s;
  s.m_nRankGenre = 1;
  s.StepRankGenre(7, 1);  // no such play mode
  EXPECT_EQ(s.m_nRankGenre, 1);
}

TEST_F(StorySaveTest, StockCarriesTheFlaggedGroups) {
  SystemData.m_bbStock.assign(kStockGroups, 1);
  SystemData.m_bbStock[2] = 0;  // "Z座標" stays with the stage's hero
  cEdChara hero = PlacedChara(0, 0);
  hero.m_GraphicKind = 4;
  hero.m_GraphicShift = -3;
  hero.m_SightRange = 12;
  hero.m_Z = 6;
  hero.m_Hp = 40;
  hero.m_Flows.resize(2);
  cStockEffect effect;
  effect.m_nIndex = 5;
  effect.m_nMode = 2;
  effect.m_nLoop = 0;
  cStorySave s;
  // The restores below show that the arguments after the hero are HP 17, SP 4, the start effect,
  // time limit 90, lives 3 and BGM 6.
  s.SaveStock(0, hero, 17, 4, effect, 90, 3, 6);
  EXPECT_EQ(s.m_bStockValid, 1);

  cEdChara next = PlacedChara(0, 9);
  cEdStage stage;
  s.m_nLives = 1;
  // A last argument of 1 also restores the lives. Each group flagged in m_bbStock is copied onto
  // the new hero, while the Z coordinate, whose group is off, keeps the new hero's value.
  s.RestoreStock(0, next, stage, 1);
  EXPECT_EQ(next.m_GraphicNo, 1);  // a stocked graphic 0 comes back as 1
  EXPECT_EQ(next.m_GraphicKind, 4);
  EXPECT_EQ(next.m_GraphicShift, -3);
  EXPECT_EQ(next.m_SightRange, 12);
  EXPECT_EQ(next.m_Z, PlacedChara(0, 9).m_Z);
  EXPECT_EQ(next.m_Hp, 40);
  EXPECT_EQ(next.m_Flows.Size(), 2);
  EXPECT_EQ(next.m_StartEffect, 5);
  EXPECT_EQ(next.m_StartEffectMode, 2);
  EXPECT_EQ(next.m_StartEffectLoop, 0);
  EXPECT_EQ(stage.m_nTimeLimit, 90);
  EXPECT_EQ(stage.m_nBgm, 6);
  EXPECT_EQ(s.m_nLives, 3);
  // The same stage set up again after a miss: every group but the lives.
  s.m_nLives = 1;
  cEdChara again = PlacedChara(0, 9);
  stage.m_nTimeLimit = 0;
  s.RestoreStock(0, again, stage, 0);
  EXPECT_EQ(s.m_nLives, 1);
  EXPECT_EQ(again.m_GraphicKind, 4);
  EXPECT_EQ(again.m_Flows.Size(), 2);
  EXPECT_EQ(stage.m_nTimeLimit, 90);
  int hp = 0, sp = 0;
  s.RestoreStockHpSp(0, &hp, &sp);
  EXPECT_EQ(hp, 17);
  EXPECT_EQ(sp, 4);

  cStorySave empty;  // nothing stocked: nothing restored
  cEdChara untouched = PlacedChara(0, 9);
  empty.RestoreStock(0, untouched, stage, 1);
  EXPECT_EQ(untouched.m_GraphicNo, 9);
  hp = -1;
  // With nothing stocked, nothing is written through the pointers, and a null SP pointer is
  // accepted.
  empty.RestoreStockHpSp(0, &hp, nullptr);
  EXPECT_EQ(hp, -1);
}

TEST_F(StorySaveTest, NextLapClearsTheWorlds) {
  WorldMapData.m_nStartX = 4;
  cStorySave s;
  s.m_WorldClear[5] = 1;
  s.m_nMapX = 9;
  // The lap goes from 0 to 1, every clear flag resets, and the map X returns to the start X.
  s.StartNextLap();
  EXPECT_EQ(s.m_nLap, 1);
  EXPECT_EQ(s.m_WorldClear[0], 0);
  EXPECT_EQ(s.m_WorldClear[5], 0);
  EXPECT_EQ(s.m_nMapX, 4);
}

TEST_F(StorySaveTest, SlotFilesAndHeaders) {
  char path[kStoryPathSize];
  // Slots start at 0 and file names at 01, zero-padded to two digits: slot 0 is Story01.dat and
  // slot 98 is Story99.dat.
  ASSERT_EQ(StoryPath(path, 0), 1);
  EXPECT_STREQ(path, "user_data\\story\\Story01.dat");
  StoryPath(path, 98);
  EXPECT_STREQ(path, "user_data\\story\\Story99.dat");

  cStorySave s = Filled();
  // A slot save also fills that slot's header in StorySlots, with value 1 and the save time.
  ASSERT_EQ(s.SaveToSlot(4), 1);
  EXPECT_TRUE(FileExists(PathStory + "Story05.dat"));
  EXPECT_EQ(StorySlots[4].m_nValue, 1);
  EXPECT_EQ(StorySlots[4].SaveDateText(), "2026/12/14 09:05\n");
  // 99 and -1 lie outside slots 0..98, so nothing is saved.
  EXPECT_EQ(s.SaveToSlot(99), 0);
  EXPECT_EQ(s.SaveToSlot(-1), 0);

  // Story07.dat (slot 6) holds only a version word and a field count, too short to load, so its
  // header stays 0 like the slots with no file.
  WriteFileBytes(PathStory + "Story07.dat", Words({421, 3}));  // damaged
  for (cIntRecord& slot : StorySlots) slot = cIntRecord();
  LoadSlotHeaders(StorySlots);
  ASSERT_EQ(StorySlots.Size(), kStorySlots);
  for (int i = 0; i < kStorySlots; ++i) EXPECT_EQ(StorySlots[i].m_nValue, i == 4 ? 1 : 0) << i;
  EXPECT_EQ(StorySlots[4].m_SaveTime.wYear, 2026);
  EXPECT_EQ(StorySlots[0].SaveDateText(), "");

  cStorySave play;
  // Story06.dat (slot 5) was never written.
  EXPECT_EQ(play.LoadSlot(5), 0);  // no file: unchanged
  EXPECT_EQ(play.m_nLives, 0);
  ASSERT_EQ(play.LoadSlot(4), 1);
  EXPECT_EQ(play.m_nScore, s.m_nScore);
  EXPECT_EQ(play.m_nSlot, 4) << "the slot it was loaded from, not the one written inside";
}

TEST_F(StorySaveTest, SlotListRowsStopPastTheEnd) {
  // Slots 96 .. 98 and then one row past the end, which still gets its
  // separator; the frame is sized for all five rows by the caller.
  cVector<cSlotListRow> rows = SlotListRows(100, kStorySlots, 96, 5);
  ASSERT_EQ(rows.Size(), 4);
  EXPECT_EQ(rows[0].m_nSlot, 96);
  EXPECT_EQ(rows[2].m_nSlot, 98);
  EXPECT_EQ(rows[3].m_nSlot, -1);
  EXPECT_EQ(rows[3].m_bSeparator, 1);
  // Rows here are 16 apart, so the fourth row starts at 100 + 3 × 16 = 148.
  EXPECT_EQ(rows[3].m_nTop, 148);
  rows = SlotListRows(0, kStorySlots, 0, 3);
  ASSERT_EQ(rows.Size(), 3);
  EXPECT_EQ(rows[1].m_bSeparator, 1);
  EXPECT_EQ(rows[2].m_bSeparator, 0);  // none under the last row
  rows = SlotListRows(0, 0, 0, 3);     // an empty list
  ASSERT_EQ(rows.Size(), 1);
  EXPECT_EQ(rows[0].m_nSlot, -1);
}

TEST_F(StorySaveTest, FailedSlotSaveKeepsFileAndHeader) {
  cStorySave s = Filled();
  ASSERT_EQ(s.SaveToSlot(0), 1);
  const std::vector<uint8_t> old = ReadFileBytes(PathStory + "Story01.dat");
  const cSysTime later = {2027, 1, 2, 3, 4, 5, 6, 7};
  SysSetLocalTime(&later);
  // BlockSaves makes writes to this path fail. The file bytes, the header's time and the record's
  // save time all keep their earlier values, so the later clock is never taken.
  BlockSaves(PathStory + "Story01.dat");
  s.m_nScore = 999;
  EXPECT_EQ(s.SaveToSlot(0), 0);
  EXPECT_EQ(ReadFileBytes(PathStory + "Story01.dat"), old);
  EXPECT_EQ(StorySlots[0].m_SaveTime.wYear, 2026);
  EXPECT_EQ(s.m_SaveTime.wYear, 2026);
}

TEST_F(StorySaveTest, LoadedLivesFollowTheModeSettings) {
  struct Case {
    int play_mode, infinite, saved_lives, want_lives, want_start;
  };
  // A saved 999999 with infinite lives off becomes the mode's configured count (5 for story, 7 for
  // challenge), and the start lives of 2 are kept. With infinite lives on, both become 999999. A
  // saved 4 is kept.
  const Case cases[] = {
      {0, 0, 999999, 5, 2}, {0, 0, 4, 4, 2},           {0, 1, 4, 999999, 999999},
      {1, 0, 999999, 7, 2}, {1, 1, 3, 999999, 999999},
  };
  for (const Case& c : cases) {
    SystemData.m_nLives.assign(4, 0);
    SystemData.m_nLives[0] = 5;
    SystemData.m_nLives[1] = 7;
    SystemData.m_bInfiniteLives.assign(4, 0);
    SystemData.m_bInfiniteLives[c.play_mode] = c.infinite;
    cStorySave s;
    s.m_nLives = c.saved_lives;
    s.m_nStartLives = 2;
    cStorySave play;
    if (c.play_mode == 0) {
      ASSERT_EQ(s.SaveToSlot(1), 1);
      ASSERT_EQ(play.LoadSlot(1), 1);
    } else {
      ASSERT_EQ(s.SaveChallenge(), 1);
      ASSERT_EQ(play.LoadChallenge(), 1);
    }
    EXPECT_EQ(play.m_nLives, c.want_lives) << c.play_mode << " " << c.saved_lives;
    EXPECT_EQ(play.m_nStartLives, c.want_start) << c.play_mode << " " << c.saved_lives;
  }
  // With the challenge file removed, the load fails and leaves the record untouched.
  SysRemoveFile(PathChallengeFile.c_str());
  cStorySave play;
  play.m_nScore = 3;
  EXPECT_EQ(play.LoadChallenge(), 0);
  EXPECT_EQ(play.m_nScore, 3);
}

TEST_F(StorySaveTest, ChallengeWorldsFollowTheSystemData) {
  cStorySave s;
  s.m_nOpenWorlds = 30;
  SystemData.m_nWorldCount = 40;
  ASSERT_EQ(s.SaveChallenge(), 1);
  SystemData.m_nWorldCount = 12;
  cStorySave play;
  ASSERT_EQ(play.LoadChallenge(), 1);
  EXPECT_EQ(play.m_ChallengeWorld.Size(), 12);
  // The world list follows the current world count of 12, and the 30 open worlds are capped to it.
  EXPECT_EQ(play.m_nOpenWorlds, 12);
}

}  // namespace
