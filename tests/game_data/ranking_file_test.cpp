// Rankings: the file's bytes, insertion with ties, old files with another
// number of tables, damaged files, the file path and the play-time text.
#include "game/data/ranking_file.h"

#include "common/dat_file.h"
#include "editor/data/data_paths.h"
#include "tests/game_data/game_data_test_support.h"
#include "tests/support/blocked_saves.h"

namespace {

// Creates the three play-mode folders before each test. It restores the current data version
// afterward, because some tests write files in an older version's layout.
class RankingFileTest : public cGameDataTest {
 protected:
  void SetUp() override {
    cGameDataTest::SetUp();
    MakeFolders(PathStory);
    MakeFolders(PathChallenge);
    MakeFolders(PathFree);
  }
  void TearDown() override {
    DatSetVersion(kDataVersion, 0);
    cGameDataTest::TearDown();
  }
  // Marks the first rows used, names them r0, r1 and so on, and gives them the listed values in
  // the listed order. Later rows keep their defaults, so callers list values already ranked.
  static cRankTable TableOf(int descending, std::initializer_list<int> values) {
    cRankTable t;
    t.m_bDescending = descending;
    int i = 0;
    for (int v : values) {
      t.m_Entries[i].m_bUsed = 1;
      t.m_Entries[i].m_strName = "r" + std::to_string(i);
      t.m_Entries[i++].m_nValue = v;
    }
    return t;
  }
};

// 2096 bytes is a header of four 32-bit words plus five tables. Each table is a four-word header
// and 20 rows of five words, so 16 + 5 × (16 + 20 × 20) = 2096.
TEST_F(RankingFileTest, NewRankingBytes) {
  cRankingData r;
  ASSERT_EQ(r.Save("r.rkg"), 1);
  const std::vector<uint8_t> bytes = ReadFileBytes("r.rkg");
  ASSERT_EQ(bytes.size(), 2096u);
  std::vector<uint8_t> want;
  auto add = [&](uint32_t w) {
    std::vector<uint8_t> le = Le32(w);
    want.insert(want.end(), le.begin(), le.end());
  };
  for (uint32_t w : {421u, 0u, 0u, 5u}) add(w);
  // The second word of each table header carries its order flag. A new ranking's 1,1,0,1,1 agrees
  // with table 2 reading back 0 and table 3 reading back 1 in the tests below.
  for (int order : {1, 1, 0, 1, 1}) {
    for (uint32_t w : {1u, uint32_t(order), 0u, 20u}) add(w);
    for (int row = 0; row < 20; ++row)
      for (uint32_t w : {2u, 0u, 0u, 1u, 1u}) add(w);
  }
  EXPECT_EQ(bytes, want);
}

TEST_F(RankingFileTest, InsertPutsTiesBelow) {
  struct Case {
    int descending;
    std::initializer_list<int> values;
    int value, row;
  };
  // Ties go below equal values. In 500,300,300,100, ranked high first, 300 lands at row 3 after
  // both 300s, and 50 lands at row 4, the first unused row. Ranked low first, 1000 goes after an
  // existing 1000, while 999 goes before it.
  const Case cases[] = {
      {1, {500, 300, 300, 100}, 300, 3},
      {1, {500, 300, 300, 100}, 50, 4},
      {1, {500, 300, 300, 100}, 600, 0},
      {0, {1000, 2000}, 1000, 1},
      {0, {1000}, 1000, 1},
      {0, {1000, 2000}, 999, 0},
  };
  for (const Case& c : cases) {
    cRankTable t = TableOf(c.descending, c.values);
    EXPECT_EQ(t.FindInsertPos(c.value), c.row) << c.value;
    t.Insert("new", c.value);
    ASSERT_EQ(t.m_Entries.Size(), kRankEntries);
    EXPECT_EQ(t.m_Entries[c.row].m_strName, "new") << c.value;
    EXPECT_EQ(t.m_Entries[c.row].m_nValue, c.value);
    EXPECT_EQ(t.m_Entries[c.row].m_bUsed, 1);
  }
  // A full table whose worst value beats the new one stays as it was.
  cRankTable full =
      TableOf(1, {90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 80});
  const cRankTable before = full;
  // The table holds nineteen 90s and then an 80, ranked high first. A new 80 ties the last row and
  // ties go below, so its place would be row 20, past the end: FindInsertPos gives -1 and Insert
  // changes nothing.
  EXPECT_EQ(full.FindInsertPos(80), -1);
  full.Insert("low", 80);
  ASSERT_EQ(full.m_Entries.Size(), kRankEntries);
  for (int i = 0; i < kRankEntries; ++i)
    EXPECT_EQ(full.m_Entries[i].m_strName, before.m_Entries[i].m_strName);
}

TEST_F(RankingFileTest, FilledRankingRoundTrips) {
  cRankingData r;
  r.m_Tables[2].Insert("abc", 12345);
  r.m_Tables[0].Insert("xy", -5);
  // Mode 2 saves to the free folder. Only the name after the stem's last folder is kept, with rkg
  // appended after its dot.
  ASSERT_EQ(SaveRanking(r, 2, "data\\vesk\\boss."), 1);
  ASSERT_TRUE(FileExists("user_data\\free\\boss.rkg"));
  cRankingData back;
  // With the tables cleared first, the load has to rebuild all kRankTables of them.
  back.m_Tables.clear();
  ASSERT_EQ(LoadRanking(back, 2, "data\\vesk\\boss."), 1);
  ASSERT_EQ(back.m_Tables.Size(), kRankTables);
  EXPECT_EQ(back.m_Tables[2].m_Entries[0].m_strName, "abc");
  EXPECT_EQ(back.m_Tables[2].m_Entries[0].m_nValue, 12345);
  // A negative value such as -5 must survive the round trip.
  EXPECT_EQ(back.m_Tables[0].m_Entries[0].m_nValue, -5);
  EXPECT_EQ(back.m_Tables[2].m_bDescending, 0);
}

TEST_F(RankingFileTest, OldFilesGetFiveTables) {
  struct Case {
    int version, tables;
    int flags[5];
  };
  // Up to 180: tables 3 and 4 rank higher values first, whatever the file
  // said; later files keep their flags, missing tables get the defaults.
  const Case cases[] = {
      {170, 3, {0, 1, 0, 1, 1}},
      {170, 7, {0, 1, 0, 1, 1}},
      {200, 2, {0, 1, 0, 1, 1}},
      {421, 6, {0, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    cRankingData r;
    // Each file has c.tables tables: table 1 ranks high first, the others do not, table 0 has 3
    // rows and the rest have 25. The load must return exactly kRankTables tables of kRankEntries
    // rows whatever the file held.
    r.m_Tables.resize(c.tables);
    for (int i = 0; i < c.tables; ++i) {
      r.m_Tables[i].m_bDescending = i == 1 ? 1 : 0;
      r.m_Tables[i].m_Entries.resize(i == 0 ? 3 : 25);
    }
    r.m_Tables[0].Insert("old", 9);
    // The file is written in c.version's layout. The current version is restored before the load,
    // so only the file's version word tells the reader how old it is.
    DatSetVersion(c.version, 1);
    ASSERT_EQ(r.Save("old.rkg"), 1);
    DatSetVersion(kDataVersion, 1);
    cRankingData back;
    ASSERT_EQ(back.Load("old.rkg"), 1) << c.version;
    ASSERT_EQ(back.m_Tables.Size(), kRankTables) << c.version;
    for (int i = 0; i < kRankTables; ++i) {
      EXPECT_EQ(back.m_Tables[i].m_bDescending, c.flags[i]) << c.version << " table " << i;
      EXPECT_EQ(back.m_Tables[i].m_Entries.Size(), kRankEntries) << c.version << " table " << i;
    }
    EXPECT_EQ(back.m_Tables[0].m_Entries[0].m_strName, "old");
    // Table 4 stays empty even in files that had a 25-row table 4, since only table 0 got an
    // entry.
    EXPECT_EQ(back.m_Tables[4].m_Entries[0].m_bUsed, 0);
  }
}

TEST_F(RankingFileTest, MissingOrDamagedFileGivesANewRanking) {
  cRankingData r;
  r.m_Tables[0].Insert("abc", 10);
  ASSERT_EQ(SaveRanking(r, 0, "s."), 1);
  std::vector<uint8_t> bytes = ReadFileBytes("user_data\\story\\s.rkg");
  bytes.resize(bytes.size() - 3);
  WriteFileBytes("user_data\\story\\s.rkg", bytes);
  for (const char* stem : {"s.", "none."}) {
    // back starts as a copy holding abc. A failed load must replace it with a new ranking, with
    // unused rows and default order flags, rather than keep the old data.
    cRankingData back = r;
    EXPECT_EQ(LoadRanking(back, 0, stem), 0) << stem;
    EXPECT_EQ(back.m_Tables[0].m_Entries[0].m_bUsed, 0) << stem;
    EXPECT_EQ(back.m_Tables[2].m_bDescending, 0);
    EXPECT_EQ(back.m_Tables[3].m_bDescending, 1);
  }
  // The replay play mode has no ranking file.
  cRankingData replay = r;
  // Mode 3 yields no path. The load returns 0 and still resets the ranking; the save returns 0.
  EXPECT_EQ(LoadRanking(replay, 3, "s."), 0);
  EXPECT_EQ(replay.m_Tables[0].m_Entries[0].m_bUsed, 0);
  EXPECT_EQ(SaveRanking(replay, 3, "s."), 0);

  // A save that cannot replace the file leaves it as it was.
  ASSERT_EQ(SaveRanking(r, 1, "t."), 1);
  const std::vector<uint8_t> old = ReadFileBytes("user_data\\challenge\\t.rkg");
  // BlockSaves makes replacing this file fail. Saving a different ranking then returns 0, and the
  // earlier bytes stay.
  BlockSaves("user_data\\challenge\\t.rkg");
  cRankingData other;
  EXPECT_EQ(SaveRanking(other, 1, "t."), 0);
  EXPECT_EQ(ReadFileBytes("user_data\\challenge\\t.rkg"), old);
}

TEST_F(RankingFileTest, RankingPath) {
  struct Case {
    int mode;
    std::string stem, path;
  };
  // Modes 0, 1 and 2 map to the story, challenge and free folders. Modes 3 and -1 and an overlong
  // stem give 0 and an empty path, and the loop's starting "old" is overwritten in every case. A
  // forward slash also counts as a folder separator.
  const Case cases[] = {
      {1, "data\\vesk\\boss.", "user_data\\challenge\\boss.rkg"},
      {1, "data\\vesk\\c02.", "user_data\\challenge\\c02.rkg"},  // numbered stage c02-1
      {0, "data\\vesk\\a.", "user_data\\story\\a.rkg"},
      {2, "a.", "user_data\\free\\a.rkg"},
      {3, "a.", ""},
      {-1, "a.", ""},
      {0, "data\\" + std::string(250, 'x') + ".", ""},
      // ソ (83 5C), 表 (95 5C), 能 (94 5C) and 十 (8F 5C) end in the byte of
      // "\": each stage keeps its whole name, so no two share a ranking.
      {2, "data\\vesk\\ソード.", "user_data\\free\\ソード.rkg"},
      {2, "data\\vesk\\表ード.", "user_data\\free\\表ード.rkg"},
      {2, "data\\vesk\\ード.", "user_data\\free\\ード.rkg"},
      {2, "ソード.", "user_data\\free\\ソード.rkg"},
      {1, "data\\vesk\\能十.", "user_data\\challenge\\能十.rkg"},
      {0, "data\\表\\ソ.", "user_data\\story\\ソ.rkg"},  // a folder ending in 表
      {0, "data/vesk/ソード.", "user_data\\story\\ソード.rkg"},
  };
  for (const Case& c : cases) {
    std::string path = "old";
    EXPECT_EQ(RankingPath(path, c.mode, c.stem), c.path.empty() ? 0 : 1) << c.mode;
    EXPECT_EQ(path, c.path) << c.mode;
  }
}

// ソード, 表ード and ード (ソ 83 5C and 表 95 5C end in the byte of "\"): a
// registration in one stage leaves the others' rankings alone.
TEST_F(RankingFileTest, DoubleByteNamesKeepTheirOwnRanking) {
  const std::string stems[] = {"data\\vesk\\ソード.", "data\\vesk\\表ード.", "data\\vesk\\ード."};
  // Each of the three stems saves its own single entry. Reading them back after all three saves
  // shows that no file was shared or overwritten, since each holds only its own row 0.
  for (int i = 0; i < 3; ++i) {
    cRankingData r;
    r.m_Tables[0].Insert("p" + std::to_string(i), 100 + i);
    ASSERT_EQ(SaveRanking(r, 2, stems[i]), 1) << i;
  }
  for (int i = 0; i < 3; ++i) {
    cRankingData back;
    ASSERT_EQ(LoadRanking(back, 2, stems[i]), 1) << i;
    EXPECT_EQ(back.m_Tables[0].m_Entries[0].m_strName, "p" + std::to_string(i));
    EXPECT_EQ(back.m_Tables[0].m_Entries[0].m_nValue, 100 + i);
    EXPECT_EQ(back.m_Tables[0].m_Entries[1].m_bUsed, 0) << i;
  }
}

// Times are in hundredths of a second. 12345 is 123.45 seconds, shown as 02:03.45. 612000 is 6120
// seconds, or 102 minutes, so the minutes grow past two digits.
TEST_F(RankingFileTest, PlayTimeText) {
  const struct {
    int t;
    const char* text;
  } cases[] = {
      {0, "00:00.00"}, {5999, "00:59.99"}, {12345, "02:03.45"}, {612000, "102:00.00"}, {6000, "01:00.00"}};
  for (const auto& c : cases) {
    std::string out;
    FormatPlayTime(out, c.t);
    EXPECT_EQ(out, c.text) << c.t;
  }
}

}  // namespace
