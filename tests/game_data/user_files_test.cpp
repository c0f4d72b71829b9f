// The player's own files when they cannot be read or written: a damaged
// story save, challenge file, ranking, Option.dat or KeyConfig.dat is kept
// beside its place (a second one beside the first), named in the report
// log and reported once; one that cannot be moved is never written over; a
// failed save names its file.
#include <functional>

#include "common/log.h"
#include "editor/data/data_paths.h"
#include "game/data/game_globals.h"
#include "game/data/ranking_file.h"
#include "game/data/story_slots.h"
#include "game/data/user_files.h"
#include "game/platform/key_config.h"
#include "tests/game_data/game_data_test_support.h"

namespace {

class UserFilesTest : public cGameDataTest {
 protected:
  void SetUp() override {
    cGameDataTest::SetUp();
    SystemData.SetDefaults();
    WorldMapData = cEdWorldMap();
    for (cIntRecord& slot : StorySlots) slot = cIntRecord();
    MakeFolders(PathStory);
    MakeFolders(PathChallenge);
    MakeFolders(PathFree);
    ASSERT_EQ(LogOpen("Report_Game.txt"), 1);
  }
  void TearDown() override {
    SystemData.SetDefaults();
    cGameDataTest::TearDown();
  }
  // The report-log lines from line first on that name path.
  static int LogLinesNaming(const std::string& path, size_t first) {
    const std::vector<std::string> lines = ReadLines("Report_Game.txt");
    int n = 0;
    for (size_t i = first; i < lines.size(); ++i)
      if (lines[i].find(path) != std::string::npos) ++n;
    return n;
  }
};

// A file of the right version whose record ends early: every reader refuses it.
const std::vector<uint8_t> kDamaged = {0xA5, 0x01, 0x00, 0x00, 0x1C, 0x00, 0x00, 0x00, 0x01};

// A key configuration in the configured scheme whose left binding names
// device 421: a field the Game reads holds what it cannot use.
std::vector<uint8_t> DamagedKeyConfig() {
  std::vector<uint8_t> block(108, 0);
  block[0] = 0xA5;
  block[1] = 0x01;
  block[96] = 12;  // bindings in use
  block[100] = 1;  // joysticks
  block[104] = 1;  // the configured scheme
  return block;
}

struct cDamagedCase {
  const char* name;
  std::string path;
  // Meets the file as the front end does; the reader's result.
  std::function<int()> meet;
  std::vector<uint8_t> bytes = kDamaged;  // the damaged file
};

TEST_F(UserFilesTest, DamagedFileIsKeptNamedAndReportedOnce) {
  const std::string slot3 = PathStoryPrefix + "03.dat";
  const cDamagedCase cases[] = {
      {"slot list", slot3,
       [] {
         LoadSlotHeaders(StorySlots);
         return StorySlots[2].m_nValue;
       }},
      {"slot load", slot3, [] { return PlayData.LoadSlot(2); }},
      {"challenge", PathChallengeFile.c_str(), [] { return PlayData.LoadChallenge(); }},
      {"ranking", std::string(PathFree.c_str()) + "boss.rkg",
       [] { return LoadRanking(RankingData, 2, "data\\vesk\\boss."); }},
      {"options", PathOption.c_str(), [] { return LoadOptionFile(OptionData); }},
      // Named with Option.dat by the start-up's message.
      {"key configuration", PathKeyConfig.c_str(),
       [] {
         const int taken = LoadKeyConfigFile(KeyConfig);
         ShowDamagedUserFiles();
         return taken;
       },
       DamagedKeyConfig()},
  };
  for (const cDamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string first = c.path + ".bad", second = c.path + ".bad.2";
    SysRemoveFile(first.c_str());
    SysRemoveFile(second.c_str());
    OptionData = cOptionData();
    OptionData.m_nSeVolume = 3;
    // Twice in a row: each damaged file gets a copy of its own, the older
    // one is never replaced.
    for (int round = 1; round <= 2; ++round) {
      std::vector<uint8_t> bytes = c.bytes;
      bytes.push_back(uint8_t(round));
      WriteFileBytes(c.path, bytes);
      SysRecordedMessages().clear();
      const size_t log_lines = ReadLines("Report_Game.txt").size();
      EXPECT_EQ(0, c.meet());
      EXPECT_FALSE(FileExists(c.path));
      const std::string& kept = round == 1 ? first : second;
      EXPECT_EQ(bytes, ReadFileBytes(kept));
      ASSERT_EQ(1u, SysRecordedMessages().size());
      EXPECT_NE(std::string::npos, SysRecordedMessages()[0].text.find(kept));
      EXPECT_EQ(1, LogLinesNaming(kept, log_lines));
      // Met again: nothing left to report.
      SysRecordedMessages().clear();
      c.meet();
      EXPECT_TRUE(SysRecordedMessages().empty());
    }
    EXPECT_EQ(c.bytes.size() + 1, ReadFileBytes(first).size());
    EXPECT_EQ(uint8_t(1), ReadFileBytes(first).back());
    // The options in memory are not touched by a damaged file.
    EXPECT_EQ(3, OptionData.m_nSeVolume);
  }
}

TEST_F(UserFilesTest, SlotListNamesEveryDamagedSlotInOneMessage) {
  cStorySave good;
  ASSERT_EQ(1, good.SaveToSlot(0));
  WriteFileBytes(PathStoryPrefix + "02.dat", kDamaged);
  WriteFileBytes(PathStoryPrefix + "05.dat", kDamaged);
  LoadSlotHeaders(StorySlots);
  EXPECT_EQ(1, StorySlots[0].m_nValue);
  EXPECT_EQ(0, StorySlots[1].m_nValue);
  EXPECT_EQ(0, StorySlots[4].m_nValue);
  ASSERT_EQ(1u, SysRecordedMessages().size());
  const std::string& text = SysRecordedMessages()[0].text;
  EXPECT_NE(std::string::npos, text.find(PathStoryPrefix + "02.dat.bad"));
  EXPECT_NE(std::string::npos, text.find(PathStoryPrefix + "05.dat.bad"));
  // A missing file is no damage, and a good one stays where it is.
  EXPECT_TRUE(FileExists(PathStoryPrefix + "01.dat"));
  EXPECT_FALSE(FileExists(PathStoryPrefix + "01.dat.bad"));
}

#ifndef _WIN32
// A damaged file that cannot be moved aside (served from memory here) is
// reported as left where it is, once, the report log names it, and no
// save of this run writes over it: its writer answers 0 without writing.
TEST_F(UserFilesTest, AnUnmovableDamagedFileIsNeverWrittenOver) {
  const std::string ranking = std::string(PathFree.c_str()) + "boss.rkg";
  const char* const stem = "data\\vesk\\boss.";
  struct cStuckCase {
    const char* name;
    std::string path;
    std::function<int()> meet, save;
  };
  const cStuckCase cases[] = {
      {"slot list", PathStoryPrefix + "03.dat",
       [] {
         LoadSlotHeaders(StorySlots);
         return StorySlots[2].m_nValue;
       },
       [] { return PlayData.SaveToSlot(2); }},
      {"slot load", PathStoryPrefix + "04.dat", [] { return PlayData.LoadSlot(3); },
       [] { return PlayData.SaveToSlot(3); }},
      {"challenge", PathChallengeFile.c_str(), [] { return PlayData.LoadChallenge(); },
       [] { return PlayData.SaveChallenge(); }},
      {"ranking", ranking, [stem] { return LoadRanking(RankingData, 2, stem); },
       [stem] { return SaveRanking(RankingData, 2, stem); }},
      {"options", PathOption.c_str(), [] { return LoadOptionFile(OptionData); },
       [] { return SaveUserFile(OptionData, PathOption.c_str()); }},
  };
  for (const cStuckCase& c : cases) {
    SCOPED_TRACE(c.name);
    SysSetMemoryFile(c.path.c_str(), kDamaged.data(), kDamaged.size());
    SysRecordedMessages().clear();
    const size_t log_lines = ReadLines("Report_Game.txt").size();
    EXPECT_EQ(0, c.meet());
    ASSERT_EQ(1u, SysRecordedMessages().size());
    EXPECT_EQ(
        "次のファイルが壊れていて読み込めませんでした！\n"
        "別の名前にできなかったため、書き換えずにそのまま残してあります。\n"
        "ゲームを終えるまで、このファイルには保存しません。\n\n" +
            c.path,
        SysRecordedMessages()[0].text);
    EXPECT_EQ(1, LogLinesNaming(c.path + " could not be read and could not be kept", log_lines));
    // Met again: nothing more to report.
    SysRecordedMessages().clear();
    c.meet();
    EXPECT_TRUE(SysRecordedMessages().empty());
    // Saved to: refused, nothing written in its place, the log says why.
    EXPECT_EQ(0, c.save());
    EXPECT_FALSE(FileExists(c.path)) << "written over";
    EXPECT_FALSE(FileExists(c.path + ".bad"));
    EXPECT_EQ(1, LogLinesNaming(c.path + " is damaged and was not moved aside", log_lines));
    // The player is told that the damaged file is what stays there.
    SysRecordedMessages().clear();
    ReportUnsavedUserFile(c.path);
    ASSERT_EQ(1u, SysRecordedMessages().size());
    EXPECT_EQ(c.path + " に保存できませんでした！\n"
                       "壊れたファイルをそのまま残すため、このファイルには書き込んでいません。",
              SysRecordedMessages()[0].text);
    EXPECT_EQ(1, LogLinesNaming(c.path + " was not written, the damaged file there is kept", log_lines));
    // Once the player has taken the file away, the place is free again.
    SysSetMemoryFile(c.path.c_str(), nullptr, 0);
    EXPECT_EQ(1, c.save());
    EXPECT_TRUE(FileExists(c.path));
  }
}

// Damaged slots met together, one kept and one that could not be moved:
// one message, each under the heading that fits it.
TEST_F(UserFilesTest, KeptAndUnmovableFilesInOneMessage) {
  const std::string kept = PathStoryPrefix + "02.dat", stuck = PathStoryPrefix + "05.dat",
                    stuck2 = PathStoryPrefix + "06.dat";
  WriteFileBytes(kept, kDamaged);
  SysSetMemoryFile(stuck.c_str(), kDamaged.data(), kDamaged.size());
  SysSetMemoryFile(stuck2.c_str(), kDamaged.data(), kDamaged.size());
  LoadSlotHeaders(StorySlots);
  SysSetMemoryFile(stuck.c_str(), nullptr, 0);
  SysSetMemoryFile(stuck2.c_str(), nullptr, 0);
  ASSERT_EQ(1u, SysRecordedMessages().size());
  EXPECT_EQ(
      "次のファイルが壊れていて読み込めませんでした！\n"
      "壊れたファイルは別の名前で残してあります。\n\n" +
          kept + " → " + kept + ".bad\n\n" +
          "次のファイルは別の名前にできなかったため、書き換えずにそのまま残してあります。\n"
          "ゲームを終えるまで、これらのファイルには保存しません。\n\n" +
          stuck + "\n" + stuck2,
      SysRecordedMessages()[0].text);
}
#endif

// A write that failed leaves the file saved before.
TEST_F(UserFilesTest, FailedSaveNamesTheFile) {
  ReportUnsavedUserFile(PathChallengeFile.c_str());
  ASSERT_EQ(1u, SysRecordedMessages().size());
  EXPECT_EQ(std::string(PathChallengeFile.c_str()) +
                " に保存できませんでした！\n前に保存したデータはそのまま残っています。",
            SysRecordedMessages()[0].text);
  EXPECT_EQ(1, LogLinesNaming(std::string(PathChallengeFile.c_str()) + " could not be written", 0));
}

}  // namespace
