// Replays: recording and playing the key log, the replay file (bytes,
// round trip, old versions, damaged files) and the proposed save name.
#include "game/data/replay_file.h"

#include "common/dat_file.h"
#include "game/data/game_globals.h"
#include "game/data/game_stage_load.h"
#include "tests/game_data/game_data_test_support.h"
#include "tests/support/blocked_saves.h"

namespace {

// Saves a 12×9 stage with one block, one character and one item, then loads it into m_Stage and
// m_Copy for the replay saves to embed.
class ReplayFileTest : public cGameDataTest {
 protected:
  void SetUp() override {
    cGameDataTest::SetUp();
    MakeFolders("data\\vesk\\");
    MakeFolders(kReplayFolder);
    SystemData.SetDefaults();
    WorldMapData = cEdWorldMap();
    cEdStage ed;
    ed.SetSize(12, 9, 0, 0);
    ed.m_strName = "replayed";
    ed.m_vBlockCells[ed.CellIndex(0, 8)] = PlacedBlock(1);
    ed.m_vCharaCells[ed.CellIndex(2, 7)] = PlacedChara(0, 2);
    ed.m_vItemCells[ed.CellIndex(5, 7)] = PlacedItem(3);
    ASSERT_EQ(ed.Save("data\\vesk\\Stage01.vesk_421"), 1);
    ASSERT_EQ(LoadStageFileInto(m_Stage, "data\\vesk\\Stage01.vesk_421", 0, &m_Copy), 1);
  }
  void TearDown() override {
    DatSetVersion(kDataVersion, 0);
    cGameDataTest::TearDown();
  }
  // The bytes a write gives without the version word.
  template <class WriteFn>
  static std::vector<uint8_t> BytesOf(WriteFn write) {
    // Writes through the same DatOpenWrite and DatClose pair the real files use. Once the leading
    // four-byte version word is dropped, the bytes are what one piece adds inside a whole file.
    FILE* fp = DatOpenWrite("part.dat");
    EXPECT_NE(fp, nullptr);
    write(fp);
    EXPECT_EQ(DatClose(fp), 1);
    std::vector<uint8_t> bytes = ReadFileBytes("part.dat");
    return std::vector<uint8_t>(bytes.begin() + 4, bytes.end());
  }

  // The second stage object LoadStageFileInto fills alongside m_Stage. It is passed with m_Stage
  // to every replay save and every stage write.
  cGameStage m_Copy;
};

TEST_F(ReplayFileTest, RecordKeepsRunsPerStream) {
  cReplay r;
  // Direction 2 is held for all 300 frames, so it forms one run. The button is off 10, on 10, off
  // 80, on 1, off 99, on 50 and off 50 frames: seven runs summing to 300.
  for (int f = 0; f < 300; ++f) {
    const bool pressed = (f >= 10 && f < 20) || (f >= 100 && f < 101) || (f >= 200 && f < 250);
    r.Record(2, pressed ? 1 : 0);
  }
  ASSERT_EQ(r.m_DirRuns.Size(), 1);
  EXPECT_EQ(r.m_DirRuns[0], 300);
  ASSERT_EQ(r.m_BtnValues.Size(), 7);
  const int32_t runs[] = {10, 10, 80, 1, 99, 50, 50};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(r.m_BtnRuns[i], runs[i]) << i;
  EXPECT_EQ(r.Frames(), 300);

  uint16_t d = 0, b = 0;
  // Each Play call gives one frame and returns 0 while frames remain. The 301st call returns 1 and
  // leaves d and b as they were.
  for (int f = 0; f < 300; ++f) {
    ASSERT_EQ(r.Play(d, b), 0) << f;
    EXPECT_EQ(d, 2);
    EXPECT_EQ(b, (f >= 10 && f < 20) || f == 100 || (f >= 200 && f < 250) ? 1 : 0) << f;
  }
  d = b = 9;
  EXPECT_EQ(r.Play(d, b), 1);
  EXPECT_EQ(d, 9);  // nothing written at the end

  // Assignment copies the log, not the play cursor.
  cReplay copy;
  copy = r;
  // r's cursor sits at the end after 300 plays, yet the copy starts at 0 with all 300 frames.
  EXPECT_EQ(copy.m_nDirPos, 0);
  EXPECT_EQ(copy.Frames(), 300);
}

TEST_F(ReplayFileTest, PlayEndsWhenEitherStreamRunsOut) {
  cReplay r;
  // The direction stream lasts 2 frames and the button stream 5. The third call returns 1 because
  // directions ran out, even with button frames left.
  r.m_DirValues = {1};
  r.m_DirRuns = {2};
  r.m_BtnValues = {0, 4};
  r.m_BtnRuns = {2, 3};
  uint16_t d = 0, b = 0;
  EXPECT_EQ(r.Play(d, b), 0);
  EXPECT_EQ(r.Play(d, b), 0);
  EXPECT_EQ(r.Play(d, b), 1);
}

TEST_F(ReplayFileTest, EmptyKeyLogFollowsTheStage) {
  cReplay r;
  r.m_nSeed = 0x1234;
  cStorySave start;
  ASSERT_EQ(r.Save("user_data\\qorn\\a.qorn_421", m_Stage, m_Copy, start), 1);
  const std::vector<uint8_t> file = ReadFileBytes("user_data\\qorn\\a.qorn_421");
  const std::vector<uint8_t> stage = BytesOf([&](FILE* fp) { m_Stage.WriteAll(fp, m_Copy); });
  const std::vector<uint8_t> play = BytesOf([&](FILE* fp) { start.Write(fp); });
  // The file is the version word 421, the stage bytes, 28 bytes of key log and the start state,
  // with nothing else.
  ASSERT_EQ(file.size(), 4 + stage.size() + 28 + play.size());
  EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 4), Le32(421));
  std::vector<uint8_t> log;
  // The 28 bytes are seven little-endian words, with the seed 0x1234 second.
  for (uint32_t w : {1u, 0x1234u, 0u, 0u, 0u, 0u, 0u}) {
    std::vector<uint8_t> le = Le32(w);
    log.insert(log.end(), le.begin(), le.end());
  }
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 4 + stage.size(), file.begin() + 4 + stage.size() + 28), log);
}

TEST_F(ReplayFileTest, WholeFileRoundTrips) {
  cReplay r;
  r.m_nSeed = 77;
  // Over 40 frames, direction 2 for 25 frames and then 1 for 15 gives two direction runs. The
  // button is pressed on every seventh frame, starting at frame 0.
  for (int f = 0; f < 40; ++f) r.Record(f < 25 ? 2 : 1, f % 7 == 0 ? 1 : 0);
  cStorySave start;
  start.m_nLives = 4;
  start.m_CommonVar[3] = 12;
  start.m_strStageStem = "data\\vesk\\Stage01.";
  ASSERT_EQ(r.Save("user_data\\qorn\\b.qorn_421", m_Stage, m_Copy, start), 1);

  cGameStage stage, copy;
  // The load fills the stage from the file but keeps the m_strLoadPath the caller set.
  stage.m_strLoadPath = "keep";
  cReplay back;
  cStorySave play;
  ASSERT_EQ(back.Load("user_data\\qorn\\b.qorn_421", stage, copy, play), 1);
  EXPECT_EQ(back.m_nSeed, 77);
  EXPECT_EQ(back.m_DirRuns, r.m_DirRuns);
  EXPECT_EQ(back.m_BtnValues, r.m_BtnValues);
  EXPECT_EQ(stage.m_nWidth, 12);
  EXPECT_EQ(stage.m_strName, "replayed");
  EXPECT_EQ(stage.m_strLoadPath, "keep");
  EXPECT_EQ(stage.FindPlayer(), 0);
  // The copy comes back 12 wide but with no placed characters, unlike the stage.
  EXPECT_EQ(copy.m_nWidth, 12);
  EXPECT_TRUE(copy.m_vPlacedCharas.empty());
  EXPECT_EQ(play.m_nLives, 4);
  EXPECT_EQ(play.m_CommonVar[3], 12);
  EXPECT_EQ(play.m_strStageStem, "data\\vesk\\Stage01.");
}

// A replay that loops takes its stage and start state from what was read
// when it was opened: the file changed or removed meanwhile ends nothing.
TEST_F(ReplayFileTest, ReloadTakesTheReplayReadAtTheStart) {
  cReplay r;
  r.m_nSeed = 5;
  for (int f = 0; f < 30; ++f) r.Record(2, 0);
  cStorySave start;
  start.m_nLives = 6;
  const char* path = "user_data\\qorn\\loop.qorn_421";
  ASSERT_EQ(r.Save(path, m_Stage, m_Copy, start), 1);
  cGameStage stage, copy;
  cReplay playing;
  cStorySave play;
  // Save once and load once. Each pass then damages or deletes the file, resets the outputs and
  // plays ten frames before calling Reload.
  ASSERT_EQ(playing.Load(path, stage, copy, play), 1);
  for (const char* change : {"damaged", "removed"}) {
    SCOPED_TRACE(change);
    if (change[0] == 'd')
      WriteFileBytes(path, {1, 2, 3});
    else
      SysRemoveFile(path);
    // What the attempt changed is given back as the file held it.
    stage = cGameStage();
    play.m_nLives = 1;
    uint16_t d = 0, b = 0;
    for (int f = 0; f < 10; ++f) playing.Play(d, b);
    // Reload works from what Load read. The stage, copy, 6 lives, seed and 30 frames come back,
    // and the play cursor rewinds to frame 0.
    ASSERT_EQ(playing.Reload(stage, copy, play), 1);
    EXPECT_EQ(stage.m_strName, "replayed");
    EXPECT_EQ(stage.FindPlayer(), 0);
    EXPECT_EQ(copy.m_nWidth, 12);
    EXPECT_EQ(play.m_nLives, 6);
    EXPECT_EQ(playing.m_nSeed, 5);
    EXPECT_EQ(playing.Frames(), 30);
    EXPECT_EQ(playing.m_nDirPos, 0);
  }
}

TEST_F(ReplayFileTest, Version172HasNoStartState) {
  cReplay r;
  r.Record(8, 0);
  cStorySave start;
  start.m_nLives = 4;
  for (int version : {172, 173}) {
    // Each file is assembled from pieces written in that version's layout: version word, stage,
    // key log and, only for 173, the start state.
    DatSetVersion(version, 1);
    std::vector<uint8_t> stage = BytesOf([&](FILE* fp) { m_Stage.WriteAll(fp, m_Copy); });
    if (version == 172) stage.resize(stage.size() - 4);  // no end marker before 173
    std::vector<uint8_t> bytes = Le32(version);
    bytes.insert(bytes.end(), stage.begin(), stage.end());
    std::vector<uint8_t> log = BytesOf([&](FILE* fp) { r.Write(fp); });
    bytes.insert(bytes.end(), log.begin(), log.end());
    if (version == 173) {
      std::vector<uint8_t> play = BytesOf([&](FILE* fp) { start.Write(fp); });
      bytes.insert(bytes.end(), play.begin(), play.end());
    }
    DatSetVersion(kDataVersion, 1);
    WriteFileBytes("user_data\\qorn\\old.qorn_421", bytes);
    cGameStage loaded, copy;
    cReplay back;
    cStorySave play;
    play.m_nLives = 9;
    ASSERT_EQ(back.Load("user_data\\qorn\\old.qorn_421", loaded, copy, play), 1) << version;
    EXPECT_EQ(back.Frames(), 1) << version;
    EXPECT_EQ(loaded.m_nWidth, 12) << version;
    // A 172 file carries no start state, so play keeps its prior 9 lives; the 173 file sets 4.
    EXPECT_EQ(play.m_nLives, version == 172 ? 9 : 4) << version;
  }
}

TEST_F(ReplayFileTest, DamagedReplayChangesNothing) {
  cReplay r;
  for (int f = 0; f < 30; ++f) r.Record(f < 10 ? 1 : 4, 0);
  cStorySave start;
  start.m_nLives = 4;
  ASSERT_EQ(r.Save("user_data\\qorn\\c.qorn_421", m_Stage, m_Copy, start), 1);
  const std::vector<uint8_t> good = ReadFileBytes("user_data\\qorn\\c.qorn_421");
  // The key log begins at this offset: the four-byte version word plus the stage bytes.
  const size_t stage_end = 4 + BytesOf([&](FILE* fp) { m_Stage.WriteAll(fp, m_Copy); }).size();
  // Cut in the stage, in the key log and in the start state.
  for (size_t cut : {size_t(30), stage_end + 10, stage_end + 60, good.size() - 1}) {
    WriteFileBytes("user_data\\qorn\\bad.qorn_421", std::vector<uint8_t>(good.begin(), good.begin() + cut));
    // Every output starts with a recognisable value: names "before", a one-frame log from
    // Record(3, 3) and 9 lives. A failed load must leave all of them untouched.
    cGameStage stage, copy;
    stage.m_strName = "before";
    copy.m_strName = "before";
    cReplay back;
    back.Record(3, 3);
    cStorySave play;
    play.m_nLives = 9;
    EXPECT_EQ(back.Load("user_data\\qorn\\bad.qorn_421", stage, copy, play), 0) << cut;
    EXPECT_EQ(stage.m_strName, "before") << cut;
    EXPECT_EQ(copy.m_strName, "before") << cut;
    EXPECT_EQ(back.Frames(), 1) << cut;
    EXPECT_EQ(play.m_nLives, 9) << cut;
  }
  cReplay none;
  cStorySave play;
  // A missing file also makes the load return 0.
  EXPECT_EQ(none.Load("user_data\\qorn\\missing.qorn_421", m_Stage, m_Copy, play), 0);
}

TEST_F(ReplayFileTest, FailedSaveKeepsTheOldReplay) {
  cReplay r;
  r.Record(1, 0);
  cStorySave start;
  ASSERT_EQ(r.Save("user_data\\qorn\\d.qorn_421", m_Stage, m_Copy, start), 1);
  const std::vector<uint8_t> old = ReadFileBytes("user_data\\qorn\\d.qorn_421");
  // BlockSaves makes replacing this file fail. The save of a longer log then returns 0, and the
  // bytes of the first save stay.
  BlockSaves("user_data\\qorn\\d.qorn_421");
  r.Record(2, 0);
  EXPECT_EQ(r.Save("user_data\\qorn\\d.qorn_421", m_Stage, m_Copy, start), 0);
  EXPECT_EQ(ReadFileBytes("user_data\\qorn\\d.qorn_421"), old);
}

TEST_F(ReplayFileTest, ProposedNameIsTheFirstFreeNumber) {
  // A one-byte file in the replay folder is enough to mark a name as taken.
  auto touch = [](const std::string& name) { WriteFileBytes(std::string(kReplayFolder) + name, {1}); };
  std::string name;
  ASSERT_EQ(ProposeReplayName(name, "data\\vesk\\boss."), 1);
  // The name is the stem's name after its folder, an underscore, a two-digit number and .qorn_421,
  // counting from 00.
  EXPECT_EQ(name, "boss_00.qorn_421");
  for (int i = 0; i <= 3; ++i) touch("boss_0" + std::to_string(i) + ".qorn_421");
  ProposeReplayName(name, "data\\vesk\\boss.");
  EXPECT_EQ(name, "boss_04.qorn_421");
  for (int i = 4; i <= 8; ++i) touch("boss_0" + std::to_string(i) + ".qorn_421");
  ProposeReplayName(name, "data\\vesk\\boss.");
  // With 00 to 08 taken the next proposal is 10, so only the digits 0 to 8 are used.
  EXPECT_EQ(name, "boss_10.qorn_421");  // never a 9
  for (int i = 1; i <= 8; ++i)
    for (int j = 0; j <= 8; ++j) touch("boss_" + std::to_string(i) + std::to_string(j) + ".qorn_421");
  ProposeReplayName(name, "data\\vesk\\boss.");
  // Every two-digit number made of digits 0 to 8 is taken, up to 88. The test expects 88 itself,
  // the last candidate.
  EXPECT_EQ(name, "boss_88.qorn_421");
  // An empty stem gives an empty name. A stem without a dot is used whole. An overlong stem
  // returns 0 and clears the name.
  ProposeReplayName(name, "");
  EXPECT_EQ(name, "");
  ProposeReplayName(name, "c02");  // a stem without a dot
  EXPECT_EQ(name, "c02_00.qorn_421");
  EXPECT_EQ(ProposeReplayName(name, "data\\" + std::string(240, 'x') + "."), 0);
  EXPECT_EQ(name, "");
}

// Stage names whose characters end in the byte of "\" (ソ 83 5C, 表 95 5C,
// 予 97 5C) propose their whole name, so two stages never share one.
TEST_F(ReplayFileTest, ProposedNameKeepsDoubleByteNames) {
  const struct {
    const char *stem, *name;
  } cases[] = {
      {"data\\vesk\\ソード.", "ソード_00.qorn_421"},  // ソ: 83 5C
      {"data\\vesk\\表ード.", "表ード_00.qorn_421"},  // 表: 95 5C
      {"data\\vesk\\ード.", "ード_00.qorn_421"},      // what both became
      {"ソード.", "ソード_00.qorn_421"},              // no folder
      {"data\\表\\予.", "予_00.qorn_421"},            // a folder ending in 表
      {"data/vesk/ソード.", "ソード_00.qorn_421"},
  };
  std::string name;
  for (const auto& c : cases) {
    ASSERT_EQ(ProposeReplayName(name, c.stem), 1) << c.name;
    EXPECT_EQ(name, c.name);
  }
  // A replay of ード does not take the number of ソード's.
  WriteFileBytes(std::string(kReplayFolder) + "ード_00.qorn_421", {1});
  // The taken ード_00 moves only ード on to 01, since each name is compared whole.
  ProposeReplayName(name, "data\\vesk\\ソード.");
  EXPECT_EQ(name, "ソード_00.qorn_421");
  ProposeReplayName(name, "data\\vesk\\ード.");
  EXPECT_EQ(name, "ード_01.qorn_421");
}

}  // namespace
