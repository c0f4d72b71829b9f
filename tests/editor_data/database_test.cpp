// The database: exact bytes of every record kind, the defaults, the Editor's
// load with its fallback and write-back, the Game's load, the save, upgrades
// of older files, round trips, and damaged files.
#include "editor/data/database.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/platform.h"
#include "editor/data/data_paths.h"
#include "tests/support/test_support.h"

namespace {

// Concatenates the parts in the order given.
std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
// A stored string.
std::vector<uint8_t> Str(const std::string& s) {
  // The length word counts the terminating zero, so "ab" is stored as 3,'a','b',0. An empty string
  // is stored as length 1 with no bytes after it, not even the zero.
  std::vector<uint8_t> bytes = Le32(uint32_t(s.size() + 1));
  if (!s.empty()) {
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back(0);
  }
  return bytes;
}
// Each value is written as 32 bits, little-endian; negative values go in as two's complement.
std::vector<uint8_t> Ints(std::initializer_list<int32_t> values) {
  std::vector<uint8_t> bytes;
  for (int32_t v : values) {
    std::vector<uint8_t> b = Le32(uint32_t(v));
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  return bytes;
}

// Default records as stored (without the file's version word).
const std::vector<uint8_t> kFrame = Cat({Le32(3), Ints({0, 1, 0}), Le32(0)});
// An anime record: 3 fields in 5 bytes, a string count of 1 with the name, then a frame count of 1
// and one default frame.
std::vector<uint8_t> Anime(const std::string& name) {
  return Cat({Le32(3), {0, 0, 1, 0, 0}, Le32(1), Str(name), Le32(1), kFrame});
}
// An anime set: 3 int fields, one empty name, then four named anime slots.
const std::vector<uint8_t> kAnimeSet =
    Cat({Le32(3), Ints({4, 8, 0}), Le32(1), Str(""), Le32(4), Anime("立ち"), Anime("立ち移動"), Anime("飛行"),
         Anime("飛行移動")});
const std::vector<uint8_t> kBmpCharaExc = Cat({Le32(3), Ints({0, 0, 2}), Le32(2), Str(""), Str("")});
// A sword position: 10 int fields, with the time last and no strings. The default time is 0, and
// the default sword type holds one position with time 1.
std::vector<uint8_t> SwordPos(int time) {
  return Cat({Le32(10), Ints({0, 0, 1, 0, 0, 0, 0, 0, 0, time}), Le32(0)});
}
const std::vector<uint8_t> kSwordType =
    Cat({Le32(1), Ints({0}), Le32(3), Str(""), Str(""), Str(""), Le32(1), SwordPos(1)});
const std::vector<uint8_t> kEffect = Cat({Le32(4), Ints({0, 32, 32, 0}), Le32(2), Str(""), Str(""), Le32(0)});
const std::vector<uint8_t> kEffectFrame = Cat({Le32(2), Ints({0, 1}), Le32(0)});
// Two fields: the kind, followed by a five-int array that is counted once in the field count. One
// empty string comes after them.
std::vector<uint8_t> KindEntry(int kind) {
  return Cat({Le32(2), Ints({kind, 0, 0, 0, 0, 0}), Le32(1), Str("")});
}
const std::vector<uint8_t> kFileEntry = Cat({Le32(1), Ints({0}), Le32(2), Str(""), Str("")});

// The ten database files, one for each list, used to check that every file is written or named in
// a message.
const cConstText* const kDataFiles[kDatabaseListCount] = {
    &PathAnimeSet,    &PathAnime,     &PathBmpCharaExc, &PathSwordType, &PathEffect,
    &PathCharaEffect, &PathScrEffect, &PathPicture,     &PathSound,     &PathBgm};

class DatabaseTest : public cTempDirTest {
 public:
  // The version is set to the current one with 0 as the second argument before each test. The Game
  // tests switch that argument to 1 themselves.
  void SetUp() override {
    cTempDirTest::SetUp();
    DatSetVersion(kDataVersion, 0);
    SysSetMessageBoxAnswer(SYS_IDOK);  // message boxes are recorded, not shown
  }
  // Database is global, so it is reset here; otherwise one test's loads would change what the next
  // test sees.
  void TearDown() override {
    SysSetMessageBoxAnswer(0);
    DatSetVersion(kDataVersion, 0);
    Database.SetDefaults();
    cTempDirTest::TearDown();
  }
  // Writes a list as a database file of the given version.
  template <class List>
  void SaveAt(int version, List& list, const std::string& path) {
    DatSetVersion(version, 0);
    ASSERT_EQ(SaveDatabaseFile(list, path.c_str()), 1);
    DatSetVersion(kDataVersion, 0);
  }
  // The bytes a default record of class T is stored as.
  template <class T>
  std::vector<uint8_t> DefaultBytes() {
    T record;
    EXPECT_EQ(record.Save("r.dat"), 1);
    std::vector<uint8_t> bytes = ReadFileBytes("r.dat");
    return std::vector<uint8_t>(bytes.begin() + 4, bytes.end());
  }
};

TEST_F(DatabaseTest, DefaultRecordsHaveTheDocumentedBytes) {
  EXPECT_EQ(DefaultBytes<cEdAnimeFrame>(), kFrame);
  EXPECT_EQ(DefaultBytes<cEdAnime>(), Anime(""));
  EXPECT_EQ(DefaultBytes<cEdAnimeSet>(), kAnimeSet);
  EXPECT_EQ(DefaultBytes<cEdBmpCharaExc>(), kBmpCharaExc);
  EXPECT_EQ(DefaultBytes<cEdSwordPos>(), SwordPos(0));
  EXPECT_EQ(DefaultBytes<cEdSwordType>(), kSwordType);
  EXPECT_EQ(DefaultBytes<cEdEffect>(), kEffect);
  EXPECT_EQ(DefaultBytes<cEdEffectFrame>(), kEffectFrame);
  EXPECT_EQ(DefaultBytes<cEdCharaEffect>(), KindEntry(1));
  EXPECT_EQ(DefaultBytes<cEdScrEffect>(), KindEntry(1));
  EXPECT_EQ(DefaultBytes<cEdPicture>(), kFileEntry);
  EXPECT_EQ(DefaultBytes<cEdSound>(), kFileEntry);
  EXPECT_EQ(DefaultBytes<cEdBgm>(), kFileEntry);
}

// The lists are resized, renamed, emptied and have their none entries fixed first, so that
// SetDefaults has every kind of change to undo.
TEST_F(DatabaseTest, SetDefaultsRefillsEveryList) {
  cEdDatabase db;
  db.m_vAnimeSet.resize(5);
  db.m_vAnime[0].m_strName = "x";
  db.m_vBgm.clear();
  db.FixNoneEntries();
  db.SetDefaults();
  EXPECT_EQ(db, cEdDatabase());
  EXPECT_EQ(db.m_vAnimeSet.size(), 1u);
  EXPECT_EQ(db.m_vSwordType.size(), 1u);
  EXPECT_EQ(db.m_vBgm.size(), 2u);
  EXPECT_EQ(db.m_vAnime[0].m_strName, "なし");
  EXPECT_EQ(db.m_vAnime[1].m_strName, "アクションA");
  // FixNoneEntries had set entry 0 to type 0, and SetDefaults puts back the default type 1.
  EXPECT_EQ(db.m_vCharaEffect[0].m_nType, 1) << "the none entries are fixed only by loads and saves";
  EXPECT_EQ(db.m_vScrEffect[0].m_nType, 1);
}

// With an empty data folder and no default copies, LoadAll writes all ten files from the in-memory
// defaults and still returns 1.
TEST_F(DatabaseTest, EmptyProjectGetsAllTenFilesWithTheDefaults) {
  MakeFolders("data\\database");
  cEdDatabase db;
  EXPECT_EQ(db.LoadAll(), 1);
  for (const cConstText* path : kDataFiles) EXPECT_TRUE(FileExists(*path)) << path->c_str();
  EXPECT_EQ(ReadFileBytes(PathAnimeSet), Cat({Le32(421), Le32(1), kAnimeSet}));
  EXPECT_EQ(ReadFileBytes(PathAnime), Cat({Le32(421), Le32(2), Anime("なし"), Anime("アクションA")}));
  EXPECT_EQ(ReadFileBytes(PathBmpCharaExc), Cat({Le32(421), Le32(2), kBmpCharaExc, kBmpCharaExc}));
  EXPECT_EQ(ReadFileBytes(PathSwordType), Cat({Le32(421), Le32(1), kSwordType}));
  EXPECT_EQ(ReadFileBytes(PathEffect), Cat({Le32(421), Le32(2), kEffect, kEffect}));
  // The none entries are fixed after the lists have been written.
  EXPECT_EQ(ReadFileBytes(PathCharaEffect), Cat({Le32(421), Le32(2), KindEntry(1), KindEntry(1)}));
  EXPECT_EQ(ReadFileBytes(PathScrEffect), Cat({Le32(421), Le32(2), KindEntry(1), KindEntry(1)}));
  for (const cConstText* path : {&PathPicture, &PathSound, &PathBgm})
    EXPECT_EQ(ReadFileBytes(*path), Cat({Le32(421), Le32(2), kFileEntry, kFileEntry})) << path->c_str();
  // In memory, entry 0 now has type 0, while the files just written still hold type 1. This shows
  // the fix is applied after the files are written.
  EXPECT_EQ(db.m_vCharaEffect[0].m_nType, 0);
  EXPECT_EQ(db.m_vScrEffect[0].m_nType, 0);
  EXPECT_EQ(db.m_vCharaEffect[1].m_nType, 1);
  EXPECT_TRUE(SysRecordedMessages().empty());

  // The next save writes the fixed entry 0, so the files now hold kind 0 followed by kind 1.
  EXPECT_EQ(db.SaveAll(), 1);
  EXPECT_EQ(ReadFileBytes(PathCharaEffect), Cat({Le32(421), Le32(2), KindEntry(0), KindEntry(1)}));
  EXPECT_EQ(ReadFileBytes(PathScrEffect), Cat({Le32(421), Le32(2), KindEntry(0), KindEntry(1)}));
  EXPECT_TRUE(SysRecordedMessages().empty());
}

// The effect list exists only in the default folder, stored at the old version 150 with a single
// frameless entry.
TEST_F(DatabaseTest, MissingDataFileFallsBackToTheDefaultCopy) {
  MakeFolders("data\\database");
  MakeFolders("default\\database");
  cVector<cEdEffect> effects(1);
  effects[0].m_strName = "爆発";
  effects[0].m_nCellW = 16;
  effects[0].m_vFrames.clear();
  SaveAt(150, effects, PathDefEffect);

  cEdDatabase db;
  db.LoadAll();
  ASSERT_EQ(db.m_vEffect.size(), 1u);
  EXPECT_EQ(db.m_vEffect[0], effects[0]);
  std::vector<uint8_t> written = ReadFileBytes(PathEffect);
  ASSERT_GE(written.size(), 8u);
  EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.begin() + 8), Cat({Le32(421), Le32(1)}))
      << "the default copy is written back at the current version";
  cVector<cEdEffect> back;
  EXPECT_EQ(LoadDatabaseFile(back, PathEffect.c_str()), 1);
  EXPECT_EQ(back, effects);
  // Anime has no file in either folder, so it keeps its two default entries.
  EXPECT_EQ(db.m_vAnime.size(), 2u) << "lists without any file keep their defaults";
  EXPECT_TRUE(SysRecordedMessages().empty());
}

// A readable file at version 300 is loaded, and its bytes, including the old version word, stay on
// disk unchanged.
TEST_F(DatabaseTest, PresentDataFilesAreReadAndNotRewritten) {
  MakeFolders("data\\database");
  cVector<cEdPicture> pictures(3);
  pictures[2].m_strName = "絵";
  SaveAt(300, pictures, PathPicture);
  std::vector<uint8_t> before = ReadFileBytes(PathPicture);
  cEdDatabase db;
  db.LoadAll();
  EXPECT_EQ(db.m_vPicture, pictures);
  EXPECT_EQ(ReadFileBytes(PathPicture), before);
}

TEST_F(DatabaseTest, DamagedDataFileIsKeptAsideAndReplaced) {
  MakeFolders("data\\database");
  MakeFolders("default\\database");
  cVector<cEdSound> sounds(3);
  sounds[1].m_strFile = "wave\\hit.wav";
  ASSERT_EQ(SaveDatabaseFile(sounds, PathSound.c_str()), 1);
  std::vector<uint8_t> good = ReadFileBytes(PathSound);
  // Cutting the last 3 bytes damages the stored sound list.
  std::vector<uint8_t> cut(good.begin(), good.end() - 3);
  WriteFileBytes(PathSound, cut);
  cVector<cEdSound> shipped(1);
  shipped[0].m_strName = "既定";
  ASSERT_EQ(SaveDatabaseFile(shipped, PathDefSound.c_str()), 1);
  // A count of zero entries is treated as damage. No default Bgm copy exists, so the in-memory Bgm
  // defaults remain.
  WriteFileBytes(PathBgm, Cat({Le32(421), Le32(0)}));  // a list without entries

  cEdDatabase db;
  db.LoadAll();
  // The damaged list is replaced by the shipped default copy, which is also written to the data
  // path.
  EXPECT_EQ(db.m_vSound, shipped);
  EXPECT_EQ(ReadFileBytes(PathSound + ".bad"), cut) << "the damaged file survives beside the new one";
  cVector<cEdSound> back;
  EXPECT_EQ(LoadDatabaseFile(back, PathSound.c_str()), 1);
  EXPECT_EQ(back, shipped);
  EXPECT_EQ(db.m_vBgm.size(), 2u) << "an empty list is refused like a damaged one";
  EXPECT_TRUE(FileExists(PathBgm + ".bad"));
}

// Every case writes its files into the same folder, and files from earlier cases stay there. Each
// case therefore overwrites the file it checks before running a fresh LoadAll.
TEST_F(DatabaseTest, OldFilesAreUpgraded) {
  struct Case {
    const char* what;
    std::function<void(DatabaseTest&)> write;
    std::function<void(const cEdDatabase&)> check;
  } cases[] = {
      {"AnimeSet 118 with two slots gets the flying slots",
       [](DatabaseTest& t) {
         cVector<cEdAnimeSet> sets(1);
         sets[0].m_vAnime.resize(2);
         sets[0].m_vAnime[0].m_strName = "A";
         sets[0].m_vAnime[1].m_strName = "B";
         sets[0].m_vAnime[1].m_vFrames.resize(3);
         sets[0].m_nFlyShift = 9;
         t.SaveAt(118, sets, PathAnimeSet);
       },
       [](const cEdDatabase& db) {
         const cEdAnimeSet& set = db.m_vAnimeSet[0];
         ASSERT_EQ(set.m_vAnime.size(), 4u);
         EXPECT_EQ(set.m_vAnime[0].m_strName, "A");
         EXPECT_EQ(set.m_vAnime[1].m_strName, "B");
         EXPECT_EQ(set.m_vAnime[1].m_vFrames.size(), 3u);
         EXPECT_EQ(set.m_vAnime[2].m_strName, "飛行");
         EXPECT_EQ(set.m_vAnime[3].m_strName, "飛行移動");
         EXPECT_EQ(set.m_vAnime[2].m_vFrames, cVector<cEdAnimeFrame>(1));
         // The two stored slots keep their contents. Slots 2 and 3 are added with their default
         // names and one default frame each. m_nFlyShift reads back as 0 even though 9 was set,
         // because version 118 does not store it.
         EXPECT_EQ(set.m_nFlyShift, 0) << "not stored before 119";
       }},
      {"AnimeSet 125 renames the flying slots",
       [](DatabaseTest& t) {
         cVector<cEdAnimeSet> sets(1);
         // Names 'w' through 'z' are given to the four slots; only slots 2 and 3 should be renamed
         // on load.
         for (int i = 0; i < 4; ++i) sets[0].m_vAnime[i].m_strName = std::string(1, char('w' + i));
         sets[0].m_nFlyShift = 9;
         t.SaveAt(125, sets, PathAnimeSet);
       },
       [](const cEdDatabase& db) {
         const cEdAnimeSet& set = db.m_vAnimeSet[0];
         ASSERT_EQ(set.m_vAnime.size(), 4u);
         EXPECT_EQ(set.m_vAnime[0].m_strName, "w");
         EXPECT_EQ(set.m_vAnime[1].m_strName, "x");
         EXPECT_EQ(set.m_vAnime[2].m_strName, "飛行");
         EXPECT_EQ(set.m_vAnime[3].m_strName, "飛行移動");
         EXPECT_EQ(set.m_nFlyShift, 9);
       }},
      {"AnimeSet 128 keeps its names and a fifth slot",
       [](DatabaseTest& t) {
         cVector<cEdAnimeSet> sets(1);
         sets[0].m_vAnime.resize(5);
         sets[0].m_vAnime[2].m_strName = "y";
         t.SaveAt(128, sets, PathAnimeSet);
       },
       [](const cEdDatabase& db) {
         ASSERT_EQ(db.m_vAnimeSet[0].m_vAnime.size(), 5u);
         EXPECT_EQ(db.m_vAnimeSet[0].m_vAnime[2].m_strName, "y");
       }},
      {"AnimeSet 421 with one slot gets the other three",
       [](DatabaseTest& t) {
         // Only the second set is short; at the current version it is still padded to four slots,
         // taking the default names for the missing ones.
         cVector<cEdAnimeSet> sets(2);
         sets[1].m_vAnime.resize(1);
         sets[1].m_vAnime[0].m_strName = "A";
         t.SaveAt(421, sets, PathAnimeSet);
       },
       [](const cEdDatabase& db) {
         const cEdAnimeSet& set = db.m_vAnimeSet.At(1);
         ASSERT_EQ(set.m_vAnime.size(), 4u);
         EXPECT_EQ(set.m_vAnime[0].m_strName, "A");
         EXPECT_EQ(set.m_vAnime[1].m_strName, "立ち移動");
         EXPECT_EQ(set.m_vAnime[3].m_strName, "飛行移動");
       }},
      {"Anime 54 holds no preview fields",
       [](DatabaseTest& t) {
         cVector<cEdAnime> anime(3);
         for (cEdAnime& a : anime) a.m_nSampleGraphic = 7, a.m_nSampleKind = 3, a.m_nSampleFrame = 2;
         anime[2].m_strName = "走る";
         // Every anime gets non-default preview values, but version 54 does not store them, so
         // they read back as 0, 1 and 0.
         t.SaveAt(54, anime, PathAnime);
       },
       [](const cEdDatabase& db) {
         ASSERT_EQ(db.m_vAnime.size(), 3u);
         for (const cEdAnime& a : db.m_vAnime) {
           EXPECT_EQ(a.m_nSampleGraphic, 0);
           EXPECT_EQ(a.m_nSampleKind, 1);
           EXPECT_EQ(a.m_nSampleFrame, 0);
         }
         // The names are read from the file, not taken from the default list, so entry 0's name is
         // empty rather than a default name.
         EXPECT_EQ(db.m_vAnime[0].m_strName, "") << "names come from the file";
         EXPECT_EQ(db.m_vAnime[2].m_strName, "走る");
       }},
      {"Sound 152 drops the name-follows-file flag",
       [](DatabaseTest& t) {
         cVector<cEdSound> sounds(2);
         sounds[1].m_bNameFromFile = 1;
         // Versions 152 and 153 bracket the point where the name flag is stored: at 152 it reads
         // back as 0, and at 153 it keeps the value 1.
         t.SaveAt(152, sounds, PathSound);
       },
       [](const cEdDatabase& db) { EXPECT_EQ(db.m_vSound[1].m_bNameFromFile, 0); }},
      {"Sound 153 keeps the flag",
       [](DatabaseTest& t) {
         cVector<cEdSound> sounds(2);
         sounds[1].m_bNameFromFile = 1;
         t.SaveAt(153, sounds, PathSound);
       },
       [](const cEdDatabase& db) { EXPECT_EQ(db.m_vSound[1].m_bNameFromFile, 1); }},
      {"Effect, SwordType and Bmp_CharaExc 152 drop the flag",
       [](DatabaseTest& t) {
         cVector<cEdEffect> effects(2);
         effects[1].m_bNameFromFile = 1;
         t.SaveAt(152, effects, PathEffect);
         cVector<cEdSwordType> swords(1);
         swords[0].m_bNameFromFile = 1;
         t.SaveAt(152, swords, PathSwordType);
         cVector<cEdBmpCharaExc> bitmaps(2);
         bitmaps[1].m_bNameFromFile = 1;
         t.SaveAt(152, bitmaps, PathBmpCharaExc);
       },
       [](const cEdDatabase& db) {
         EXPECT_EQ(db.m_vEffect[1].m_bNameFromFile, 0);
         EXPECT_EQ(db.m_vSwordType[0].m_bNameFromFile, 0);
         EXPECT_EQ(db.m_vBmpCharaExc[1].m_bNameFromFile, 0);
       }},
      {"Bmp_CharaExc 171 has no enlargement fields",
       [](DatabaseTest& t) {
         cVector<cEdBmpCharaExc> bitmaps(2);
         bitmaps[1].m_bLarge = 1;
         bitmaps[1].m_nSize = 7;
         bitmaps[1].m_bNameFromFile = 1;
         // At version 171 the enlargement fields come back as 0 and 2 whatever was set. The name
         // flag, which is stored from 153 onward, survives with its value 1.
         t.SaveAt(171, bitmaps, PathBmpCharaExc);
       },
       [](const cEdDatabase& db) {
         EXPECT_EQ(db.m_vBmpCharaExc[1].m_bLarge, 0);
         EXPECT_EQ(db.m_vBmpCharaExc[1].m_nSize, 2);
         EXPECT_EQ(db.m_vBmpCharaExc[1].m_bNameFromFile, 1);
       }},
      {"SwordPos 137 has no mirror flags",
       [](DatabaseTest& t) {
         cVector<cEdSwordType> swords(1);
         swords[0].m_vPos.resize(2);
         swords[0].m_vPos[1].m_bFlipX = 0;
         swords[0].m_vPos[1].m_bFlipY = 1;
         swords[0].m_vPos[1].m_nTime = 12;
         // The flip values 0 and 1 are set, but at version 137 they read back as 1 and 0, while
         // the time is kept.
         t.SaveAt(137, swords, PathSwordType);
       },
       [](const cEdDatabase& db) {
         const cEdSwordPos& pos = db.m_vSwordType[0].m_vPos.At(1);
         EXPECT_EQ(pos.m_bFlipX, 1);
         EXPECT_EQ(pos.m_bFlipY, 0);
         EXPECT_EQ(pos.m_nTime, 12);
       }},
      {"CharaEffect entry 0 becomes the none entry",
       [](DatabaseTest& t) {
         cVector<cEdCharaEffect> effects(3);
         // Entry 0's type 5 becomes 0 on load, while entry 2's type and its last parameter are
         // kept.
         effects[0].m_nType = 5;
         effects[2].m_nType = 7;
         effects[2].m_nParam[4] = 9999;
         t.SaveAt(421, effects, PathCharaEffect);
       },
       [](const cEdDatabase& db) {
         EXPECT_EQ(db.m_vCharaEffect[0].m_nType, 0);
         EXPECT_EQ(db.m_vCharaEffect[1].m_nType, 1);
         EXPECT_EQ(db.m_vCharaEffect[2].m_nType, 7);
         EXPECT_EQ(db.m_vCharaEffect[2].m_nParam[4], 9999);
       }},
      {"an effect without frames reads back without frames",
       [](DatabaseTest& t) {
         cVector<cEdEffect> effects(2);
         effects[1].m_vFrames.resize(2);
         effects[0].m_vFrames.clear();
         t.SaveAt(421, effects, PathEffect);
       },
       [](const cEdDatabase& db) {
         EXPECT_TRUE(db.m_vEffect[0].m_vFrames.empty());
         EXPECT_EQ(db.m_vEffect[1].m_vFrames.size(), 2u);
       }},
  };
  // SCOPED_TRACE tags each failure with the case description.
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakeFolders("data\\database");
    c.write(*this);
    cEdDatabase db;
    db.LoadAll();
    c.check(db);
  }
}

// Gives every registered field and string of a record a value of its own.
void Fill(cRecord& r, int seed) {
  // Registers the fields for the current version, writes consecutive byte values from seed over
  // every byte of every field, wrapping at 256, and gives each string a label with its own number.
  // For example, seed 1 on a 4-byte field gives the bytes 1,2,3,4.
  r.RegisterFields(DatVersion);
  int n = seed;
  for (const cFieldDesc& f : r.Fields())
    for (int i = 0; i < f.m_Size * f.m_Count; ++i) static_cast<uint8_t*>(f.m_pAddress)[i] = uint8_t(n++);
  for (const cStringDesc& s : r.Strings()) *s.m_pString = "項目" + std::to_string(n++);
}

TEST_F(DatabaseTest, PopulatedDatabaseRoundTrips) {
  MakeFolders("data\\database");
  cEdDatabase db;
  int seed = 1;
  auto fill_list = [&seed](auto& list, size_t n) {
    list.resize(n);
    for (auto& entry : list) Fill(entry, seed++);
  };
  fill_list(db.m_vAnimeSet, 3);
  for (cEdAnimeSet& set : db.m_vAnimeSet)
    for (cEdAnime& slot : set.m_vAnime) fill_list(slot.m_vFrames, 2), Fill(slot, seed++);
  fill_list(db.m_vAnime, 4);
  for (cEdAnime& a : db.m_vAnime) fill_list(a.m_vFrames, 3);
  // One anime is given no frames to check that an empty frame list round-trips.
  db.m_vAnime[3].m_vFrames.clear();
  fill_list(db.m_vBmpCharaExc, 3);
  fill_list(db.m_vSwordType, 2);
  for (cEdSwordType& s : db.m_vSwordType) fill_list(s.m_vPos, 4);
  fill_list(db.m_vEffect, 3);
  for (cEdEffect& e : db.m_vEffect) fill_list(e.m_vFrames, 2);
  fill_list(db.m_vCharaEffect, 3);
  fill_list(db.m_vScrEffect, 4);
  fill_list(db.m_vPicture, 3);
  fill_list(db.m_vSound, 5);
  fill_list(db.m_vBgm, 3);
  // The file name has a carriage return and line feed. The SetUp flag is still 0 here, so both
  // loads below keep them and compare equal to db.
  db.m_vBgm[2].m_strFile = "bgm\\曲\r\n.mid";
  ASSERT_EQ(db.SaveAll(), 1);

  cEdDatabase back;
  EXPECT_EQ(back.LoadAll(), 1);
  EXPECT_EQ(back, db);
  cEdDatabase game;
  EXPECT_EQ(game.Load(), 1);
  EXPECT_EQ(game, db);
  EXPECT_TRUE(SysRecordedMessages().empty());
}

// All files are saved, then the CharaEffect file is overwritten with type 5 at entry 0, a default
// copy of the sounds is written, and the sound data file is removed.
TEST_F(DatabaseTest, GameLoadStopsAtTheFirstMissingFile) {
  MakeFolders("data\\database");
  MakeFolders("default\\database");
  cEdDatabase saved;
  saved.m_vPicture[1].m_strName = "絵\r\n";
  ASSERT_EQ(saved.SaveAll(), 1);
  cVector<cEdCharaEffect> effects(2);
  effects[0].m_nType = 5;
  ASSERT_EQ(SaveDatabaseFile(effects, PathCharaEffect.c_str()), 1);
  ASSERT_EQ(SaveDatabaseFile(saved.m_vSound, PathDefSound.c_str()), 1);
  ASSERT_TRUE(SysRemoveFile(PathSound.c_str()));

  // Flag 1 is set before this load, and under it the load strips carriage returns from the strings
  // it reads.
  DatSetVersion(kDataVersion, 1);
  cEdDatabase game;
  game.m_vSound.resize(7);
  game.m_vBgm.resize(5);
  // The load stops at Sound with one message naming that file. Picture, which loads earlier, is
  // already read; Bgm, which comes later, keeps the 5 entries set above.
  EXPECT_EQ(game.Load(), 0);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(SysRecordedMessages()[0].text, "data\\database\\Sound.dat のロードに失敗！");
  EXPECT_EQ(SysRecordedMessages()[0].caption, "エラー");
  EXPECT_EQ(game.m_vPicture[1].m_strName, "絵\n") << "the Game strips carriage returns";
  EXPECT_EQ(game.m_vSound.size(), 7u) << "the default copy is not consulted";
  EXPECT_EQ(game.m_vBgm.size(), 5u);
  EXPECT_EQ(game.m_vCharaEffect[0].m_nType, 5) << "the none entries are fixed only after a full load";
  EXPECT_FALSE(FileExists(PathSound)) << "the Game writes nothing";

  // A damaged file stops it the same way.
  ASSERT_EQ(SaveDatabaseFile(saved.m_vSound, PathSound.c_str()), 1);
  // This file declares 2 entries but holds only one word after the count, so it is damaged and
  // stops the load just as a missing file does.
  WriteFileBytes(PathBgm, Cat({Le32(421), Le32(2), Le32(1)}));
  SysRecordedMessages().clear();
  EXPECT_EQ(game.Load(), 0);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(SysRecordedMessages()[0].text, "data\\database\\Bgm.dat のロードに失敗！");
  EXPECT_EQ(game.m_vBgm.size(), 5u);

  ASSERT_EQ(SaveDatabaseFile(saved.m_vBgm, PathBgm.c_str()), 1);
  SysRecordedMessages().clear();
  // With every file readable, the load returns 1 and only then sets entry 0 to the none type.
  EXPECT_EQ(game.Load(), 1);
  EXPECT_EQ(game.m_vCharaEffect[0].m_nType, 0);
  EXPECT_TRUE(SysRecordedMessages().empty());

  DatSetVersion(kDataVersion, 0);
  cEdDatabase editor;
  editor.LoadAll();
  EXPECT_EQ(editor.m_vPicture[1].m_strName, "絵\r\n") << "the Editor keeps them";
}

// With no data folder, the first file in the load order is the one named in the message, and the
// database stays at its defaults.
TEST_F(DatabaseTest, GameLoadWithoutTheFolderNamesTheFirstFile) {
  cEdDatabase game;
  EXPECT_EQ(game.Load(), 0);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(SysRecordedMessages()[0].text, "data\\database\\AnimeSet.dat のロードに失敗！");
  EXPECT_EQ(game, cEdDatabase());
}

// There is no data folder, so SaveAll fails and reports a single message. That message starts with
// the fixed text and names all ten files.
TEST_F(DatabaseTest, FailedSaveIsReported) {
  cEdDatabase db;
  db.m_vSound.resize(4);
  EXPECT_EQ(db.SaveAll(), 0);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  const std::string& text = SysRecordedMessages()[0].text;
  EXPECT_EQ(text.rfind("データベースの保存に失敗しました！", 0), 0u) << text;
  for (const cConstText* path : kDataFiles) EXPECT_NE(text.find(path->c_str()), std::string::npos) << path->c_str();
  EXPECT_EQ(db.m_vSound.size(), 4u);
  // Entry 0 has type 0 even though the save failed, while a fresh database holds 1 there.
  EXPECT_EQ(db.m_vCharaEffect[0].m_nType, 0);
}

TEST_F(DatabaseTest, LoadWithoutTheFolderKeepsTheDefaults) {
  cEdDatabase db;
  // Without the folder, LoadAll still returns 1 and leaves the defaults with only the none entries
  // fixed.
  EXPECT_EQ(db.LoadAll(), 1);
  cEdDatabase expected;
  expected.FixNoneEntries();
  EXPECT_EQ(db, expected);
}

TEST_F(DatabaseTest, DamagedFilesLeaveTheListUntouched) {
  cVector<cEdAnimeSet> sets(1);
  ASSERT_EQ(SaveDatabaseFile(sets, "a.dat"), 1);
  std::vector<uint8_t> good = ReadFileBytes("a.dat");
  ASSERT_EQ(good, Cat({Le32(421), Le32(1), kAnimeSet}));

  cVector<cEdAnimeSet> marker(2);
  marker[1].m_strName = "印";
  // Every prefix shorter than the whole file, including the empty one, must be reported as
  // damaged, and the marker list must be left as it was.
  for (size_t size = 0; size < good.size(); ++size) {
    WriteFileBytes("cut.dat", std::vector<uint8_t>(good.begin(), good.begin() + size));
    cVector<cEdAnimeSet> list = marker;
    EXPECT_EQ(ReadDatabaseFile(list, "cut.dat"), kDbFileDamaged) << "cut at " << size;
    EXPECT_EQ(list, marker) << "cut at " << size;
  }

  // The common start of a one-set file: version, entry count 1, field count 3 with its three ints,
  // and a string count of 1. The cases differ in what follows it.
  std::vector<uint8_t> head = Cat({Le32(421), Le32(1), Le32(3), Ints({4, 8, 0}), Le32(1)});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"no entries", Cat({Le32(421), Le32(0)})},
      {"huge entry count", Cat({Le32(421), Le32(0xFFFFFFFF), kAnimeSet})},
      {"more entries than stored", Cat({Le32(421), Le32(2), kAnimeSet})},
      {"huge field count", Cat({Le32(421), Le32(1), Le32(0x40000000), kAnimeSet})},
      {"huge slot count", Cat({head, Str(""), Le32(0xFFFFFFF0), Anime("")})},
      {"huge frame count",
       Cat({head, Str(""), Le32(1), Le32(3), {0, 0, 1, 0, 0}, Le32(1), Str(""), Le32(0x20000000), kFrame})},
      {"huge string length", Cat({head, Le32(0x7FFFFFFF), Le32(4)})},
      {"string length 0", Cat({head, Le32(0), Le32(4)})},
      {"string without its zero", Cat({head, Le32(3), {'a', 'b', 'c'}, Le32(0)})},
      {"strings for a frame", Cat({head,
                                   Str(""),
                                   Le32(1),
                                   Le32(3),
                                   {0, 0, 1, 0, 0},
                                   Le32(1),
                                   Str(""),
                                   Le32(1),
                                   Le32(3),
                                   Ints({0, 1, 0}),
                                   Le32(1),
                                   Str("x")})},
  };
  for (auto& c : cases) {
    WriteFileBytes("bad.dat", c.bytes);
    cVector<cEdAnimeSet> list = marker;
    EXPECT_EQ(ReadDatabaseFile(list, "bad.dat"), kDbFileDamaged) << c.what;
    EXPECT_EQ(list, marker) << c.what;
  }
  cVector<cEdAnimeSet> list = marker;
  // A missing file is reported as kDbFileMissing, not as damaged. LoadDatabaseFile returns 0 on
  // the damaged file and leaves the list unchanged.
  EXPECT_EQ(ReadDatabaseFile(list, "none.dat"), kDbFileMissing);
  EXPECT_EQ(LoadDatabaseFile(list, "bad.dat"), 0);
  EXPECT_EQ(list, marker);
}

TEST_F(DatabaseTest, ReadingKeepsPresentEntriesAndTrimsSurplusOnes) {
  cVector<cEdBmpCharaExc> stored(2);
  stored[1].m_strName = "勇者";
  SaveAt(151, stored, "b.dat");  // no name flag, no enlargement fields
  // The target list has three entries; after loading two stored entries it is trimmed to two.
  // Entry 0 keeps the values it had for fields the old file lacks.
  cVector<cEdBmpCharaExc> list(3);
  list[0].m_nSize = 9;
  list[0].m_bLarge = 1;
  ASSERT_EQ(LoadDatabaseFile(list, "b.dat"), 1);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].m_nSize, 9) << "a field the old file lacks keeps the entry's value";
  EXPECT_EQ(list[0].m_bLarge, 1);
  EXPECT_EQ(list[1].m_strName, "勇者");
}

TEST_F(DatabaseTest, SwordTimeSumsPositionTimes) {
  // The expected sums behave as if each time is cut to 16 bits and the running total is held
  // between -32768 and 9999 after each addition. For example, 9000+2000 is held at 9999 and then
  // -5 gives 9994; 70000 cut to 16 bits is 4464; -32768 + -32768 is held at -32768 and then +1
  // gives -32767.
  struct Case {
    std::vector<int32_t> times;
    int16_t expected;
  } cases[] = {
      {{}, 0},
      {{1, 2, 3}, 6},
      {{9000, 2000}, 9999},
      {{9000, 2000, -5}, 9994},
      {{70000}, 4464},  // taken as a 16-bit value
      {{-32768, -32768, 1}, -32767},
  };
  for (const Case& c : cases) {
    cEdSwordType sword;
    sword.m_vPos.clear();
    for (int32_t t : c.times) {
      sword.m_vPos.emplace_back();
      sword.m_vPos.back().m_nTime = t;
    }
    EXPECT_EQ(SwordTime(sword), c.expected);
  }
  cEdDatabase db;
  db.m_vSwordType[0].m_vPos[0].m_nTime = 15;
  // An index outside the sword type list gives 0, and no close request is recorded.
  EXPECT_EQ(db.SwordTypeTime(0), 15);
  EXPECT_EQ(db.SwordTypeTime(1), 0);
  EXPECT_EQ(db.SwordTypeTime(-1), 0);
  EXPECT_EQ(SysRecordedCloseRequests(), 0);
}

// The cases show this rule: a value in 0..count-1 is kept; otherwise the fallback is used if it
// lies inside the list, and 0 if not. For example, 3 in a list of 3 gives fallback 1, while 5 in a
// list of 1 gives 0 because fallback 1 is outside that list.
TEST_F(DatabaseTest, RepairedIndexesStayInsideTheirList) {
  struct Case {
    int value, count, fallback, expected;
  } cases[] = {
      {2, 3, 1, 2},  {0, 3, 1, 0}, {3, 3, 1, 1}, {-1, 3, 1, 1}, {5, 1, 1, 0},
      {-7, 1, 1, 0}, {0, 1, 1, 0}, {4, 0, 1, 0}, {9, 5, 0, 0},  {32767, 999, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DbRepairIndex(c.value, c.count, c.fallback), c.expected)
        << c.value << " in " << c.count << " fallback " << c.fallback;
}

}  // namespace
