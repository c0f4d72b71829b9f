// The Editor's project load: the files it writes to data\ and the messages
// it shows in an empty folder, with only default\, with a partly filled
// data\; the palettes and pictures it needs; the stage reopened at
// start-up; data\ made from default\; the data files of a new project.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "common/log.h"
#include "common/palette.h"
#include "editor/data/default_data.h"
#include "editor/data/project_load.h"
#include "tests/editor_data/stage_test_support.h"

namespace fs = std::filesystem;

namespace {

// The files the project load writes to data\ when it has to supply all.
const std::set<std::string> kDataFiles = {
    "data\\GValInfo.dat",
    "data\\System.dat",
    "data\\CommonPalette.nwyle",
    "data\\PrjOption.dat",
    "data\\WorldMap.dat",
    "data\\database\\AnimeSet.dat",
    "data\\database\\Anime.dat",
    "data\\database\\Bmp_CharaExc.dat",
    "data\\database\\SwordType.dat",
    "data\\database\\Effect.dat",
    "data\\database\\CharaEffect.dat",
    "data\\database\\ScrEffect.dat",
    "data\\database\\Picture.dat",
    "data\\database\\Sound.dat",
    "data\\database\\Bgm.dat",
};

class ProjectLoadTest : public cStageTest {
 protected:
  void SetUp() override {
    cStageTest::SetUp();
    s_SetStage.clear();
    s_History.clear();
    StageEditHooks.m_pSetStage = [](const char* path, int open) { s_SetStage.push_back({path, open}); };
    StageEditHooks.m_pAllocHistory = [](int depth, int pitch, int height) {
      s_History.push_back({depth, pitch, height});
    };
  }
  // Every file below folder, as project paths.
  static std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
      if (!e.is_regular_file()) continue;
      std::string p = e.path().generic_string();
      std::replace(p.begin(), p.end(), '/', '\\');
      files.insert(p);
    }
    return files;
  }
  static std::vector<std::pair<std::string, int>> s_SetStage;
  static std::vector<std::vector<int>> s_History;
};
std::vector<std::pair<std::string, int>> ProjectLoadTest::s_SetStage;
std::vector<std::vector<int>> ProjectLoadTest::s_History;

// ---- Where each file comes from ---------------------------------------------------------

TEST_F(ProjectLoadTest, EmptyFolderWritesTheDefaultsThenLacksThePalette) {
  GValInfoList.clear();
  EXPECT_EQ(LoadProject(), 0);
  EXPECT_EQ(FilesIn("data"), kDataFiles);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "パレットの生成に失敗！\nbmp\\plt\\Palette.bmp が見つかりません！");
  EXPECT_EQ(Messages()[0].caption, "エラー");
  EXPECT_EQ(GValInfoList.size(), 256u);
  ASSERT_EQ(CommonPalette.m_vBlockPal.size(), 2u);  // filled up with the project default
  EXPECT_EQ(CommonPalette.m_vBlockPal[1].m_GraphicNo, 1);
  // What was written reads back as it is in memory.
  cEdSystem system;
  ASSERT_EQ(system.Load("data\\System.dat"), 1);
  EXPECT_TRUE(system == SystemData);
}

TEST_F(ProjectLoadTest, OnlyDefaultFolder) {
  WriteDefaultFolder();
  WritePictures();
  EXPECT_EQ(LoadProject(), 1);
  EXPECT_TRUE(Messages().empty());
  std::set<std::string> expected = kDataFiles;
  expected.insert("data\\vesk\\Default.vesk_421");
  EXPECT_EQ(FilesIn("data"), expected);
  for (const std::string& file : expected) {
    std::string shipped = "default" + file.substr(4);
    EXPECT_EQ(ReadFileBytes(file), ReadFileBytes(shipped)) << file;
  }
  ASSERT_EQ(s_SetStage.size(), 1u);
  EXPECT_EQ(s_SetStage[0], std::make_pair(std::string(), 0));
  // The palettes were read.
  EXPECT_EQ(ProjectPalette.m_Entries[7][0], 7);
  EXPECT_EQ(ConvertPalette[9][2], 9);
}

TEST_F(ProjectLoadTest, PartlyFilledDataFolder) {
  WriteDefaultFolder();
  WritePictures();
  MakeFolders("data\\vesk");
  cEdSystem system;
  system.m_strTitle = "my game";
  ASSERT_EQ(system.Save("data\\System.dat"), 1);
  const std::vector<uint8_t> ours = ReadFileBytes("data\\System.dat");
  cEdStage old_template;
  ASSERT_EQ(old_template.Save("data\\vesk\\Default.vesk_419"), 1);
  cVector<cEdValInfo> names(3);
  names[2].m_strName = "shipped name";
  ASSERT_EQ(SaveValInfoList(names, "default\\GValInfo.dat"), 1);

  EXPECT_EQ(LoadProject(), 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(SystemData.m_strTitle, "my game");
  EXPECT_EQ(ReadFileBytes("data\\System.dat"), ours);  // a complete file is not rewritten
  ASSERT_EQ(GValInfoList.size(), 3u);                  // from default\ and written to data\ .
  EXPECT_EQ(GValInfoList[2].m_strName, "shipped name");
  EXPECT_EQ(ReadFileBytes("data\\GValInfo.dat"), ReadFileBytes("default\\GValInfo.dat"));
  // A template of any version in data\ is kept; none is copied.
  EXPECT_FALSE(FileExists("data\\vesk\\Default.vesk_421"));
  EXPECT_TRUE(FileExists("data\\vesk\\Default.vesk_419"));
}

TEST_F(ProjectLoadTest, DamagedDataFileIsKeptAsideBeforeItIsReplaced) {
  WriteDefaultFolder();
  WritePictures();
  MakeFolders("data");
  WriteFileBytes("data\\WorldMap.dat", {0xA5, 1, 0, 0, 9});
  EXPECT_EQ(LoadProject(), 1);
  EXPECT_EQ(ReadFileBytes("data\\WorldMap.dat.bad"), std::vector<uint8_t>({0xA5, 1, 0, 0, 9}));
  EXPECT_EQ(ReadFileBytes("data\\WorldMap.dat"), ReadFileBytes("default\\WorldMap.dat"));
}

// Every project file, damaged at two starts in a row: each start keeps it
// under a new name (the first copy survives the second start), names it in
// the report log, writes the shipped file in its place and shows one box
// listing it.
TEST_F(ProjectLoadTest, EachDamagedFileIsKeptAtEveryStartAndReportedOnce) {
  WriteDefaultFolder();
  WritePictures();
  MakeFolders("data\\database");
  ASSERT_EQ(LogOpen("report.txt"), 1);
  for (const std::string& file : kDataFiles) {
    SCOPED_TRACE(file);
    for (const char* copy : {".bad", ".bad.2"}) {
      const std::vector<uint8_t> damaged = {0xA5, 1, 0, 0, static_cast<uint8_t>(copy[4])};
      WriteFileBytes(file, damaged);
      Messages().clear();
      const size_t log_lines = ReadLines("report.txt").size();
      EXPECT_EQ(LoadProject(), 1);
      const std::string kept = file + copy;
      EXPECT_EQ(ReadFileBytes(kept), damaged);
      EXPECT_EQ(ReadFileBytes(file), ReadFileBytes("default" + file.substr(4)));
      const std::vector<std::string> log = ReadLines("report.txt");
      ASSERT_EQ(log.size(), log_lines + 1);
      EXPECT_EQ(log.back(), file + " could not be read and was kept as " + kept);
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(Messages()[0].text,
                "読み込めないファイルを初期データに置き換えました。\n"
                "元のファイルは → の先の名前で残してあります。\n\n  " + file + "\n    → " + kept);
      EXPECT_EQ(Messages()[0].caption, "ファイルの破損");
      EXPECT_EQ(Messages()[0].style, unsigned(SYS_MB_OK | SYS_MB_ICONWARNING));
    }
    SysRemoveFile((file + ".bad").c_str());
    SysRemoveFile((file + ".bad.2").c_str());
  }
  // A sound start after all that: no box.
  Messages().clear();
  EXPECT_EQ(LoadProject(), 1);
  EXPECT_TRUE(Messages().empty());
}

#ifndef _WIN32
// Damaged files that cannot be moved aside (served from memory here) are
// not written over; the box lists them apart from the ones kept, all in one.
TEST_F(ProjectLoadTest, ADamagedFileThatCannotBeKeptIsNotWrittenOver) {
  WriteDefaultFolder();
  WritePictures();
  MakeFolders("data\\database");
  const uint8_t damaged[] = {0xA5, 1, 0, 0, 9};
  const std::vector<std::string> stuck = {"data\\System.dat", "data\\database\\Sound.dat"};
  for (const std::string& file : stuck) SysSetMemoryFile(file.c_str(), damaged, sizeof damaged);
  WriteFileBytes("data\\WorldMap.dat", {0xA5, 1, 0, 0, 9});
  const int result = LoadProject();
  for (const std::string& file : stuck) SysSetMemoryFile(file.c_str(), nullptr, 0);
  EXPECT_EQ(result, 1);
  for (const std::string& file : stuck) {
    EXPECT_FALSE(FileExists(file)) << file << " was written";
    EXPECT_FALSE(FileExists(file + ".bad")) << file;
  }
  cEdSystem shipped;
  ASSERT_EQ(shipped.Load("default\\System.dat"), 1);
  EXPECT_TRUE(SystemData == shipped) << "the Editor goes on with the shipped data";
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text,
            "読み込めないファイルを初期データに置き換えました。\n"
            "元のファイルは → の先の名前で残してあります。\n\n"
            "  data\\WorldMap.dat\n    → data\\WorldMap.dat.bad\n\n"
            "次のファイルは読み込めず、名前も変えられなかったため、書き換えずに残してあります。\n"
            "内容は初期データで開いています。\n\n"
            "  data\\database\\Sound.dat\n"
            "  data\\System.dat");
}
#endif

// ---- Palettes and pictures -----------------------------------------------------------

TEST_F(ProjectLoadTest, MissingPicturesStopTheLoad) {
  WriteDefaultFolder();
  const struct {
    const char* missing;
    const char* message;
    int closes;
  } cases[] = {
      {"bmp\\plt\\Palette2.bmp", "パレットの生成に失敗！\nbmp\\plt\\Palette2.bmp が見つかりません！", 1},
      {"bmp\\Block.bmp", "bmp\\Block.bmp が読み込めません！", 0},
      {"bmp\\Character5.bmp", "bmp\\Character5.bmp が読み込めません！", 0},
      {"bmp\\Accessory.bmp", "bmp\\Accessory.bmp が読み込めません！", 0},
  };
  for (const auto& c : cases) {
    WritePictures();
    SysRemoveFile(c.missing);
    Messages().clear();
    SysRecordedCloseRequests() = 0;
    EXPECT_EQ(LoadProject(), 0) << c.missing;
    ASSERT_EQ(Messages().size(), 1u) << c.missing;
    EXPECT_EQ(Messages()[0].text, c.message);
    EXPECT_EQ(SysRecordedCloseRequests(), c.closes) << c.missing;
  }
}

TEST_F(ProjectLoadTest, BackdropsMayBeMissing) {
  WriteDefaultFolder();
  WritePictures();
  // The stage's first layer names no picture; the world map's is missing.
  WorldMapData.m_strBackImage = "bmp\\WorldBack.bmp";
  cEdWorldMap world;
  world.m_strBackImage = "bmp\\NoSuch.bmp";
  MakeFolders("data");
  ASSERT_EQ(world.Save("data\\WorldMap.dat"), 1);
  EXPECT_EQ(LoadProject(), 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_STREQ(PictureSlotName(kPictureSlotWorldBack), "bmp\\NoSuch.bmp");
  EXPECT_STREQ(PictureSlotName(kPictureSlotStageBack), "");
  EXPECT_STREQ(PictureSlotName(3), "bmp\\Character1.bmp");
  EXPECT_EQ(PictureSlotTable[3].m_nCellW, 32);
}

TEST_F(ProjectLoadTest, CharactersOwnBitmapsMustLoad) {
  WriteDefaultFolder();
  WritePictures();
  cVector<cEdBmpCharaExc> list(2);
  list[1].m_strFile = "bmp\\chara_sp\\missing.bmp";
  MakeFolders("data\\database");
  ASSERT_EQ(SaveDatabaseFile(list, "data\\database\\Bmp_CharaExc.dat"), 1);
  EXPECT_EQ(LoadProject(), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "bmp\\chara_sp\\missing.bmp の読み込みに失敗！");
}

// ---- The stage reopened at start-up ----------------------------------------------------

TEST_F(ProjectLoadTest, ReopenLastStage) {
  MakeFolders("data\\vesk");
  cEdStage s;
  s.SetSize(25, 16, 0, 0);
  s.m_nUndoDepth = 3;
  ASSERT_EQ(s.Save("data\\vesk\\a.vesk_421"), 1);
  EXPECT_EQ(ReopenLastStage("data\\vesk\\a.vesk_421"), 1);
  EXPECT_EQ(EditStage.m_nWidth, 25);
  ASSERT_EQ(s_SetStage.size(), 1u);
  EXPECT_EQ(s_SetStage[0], std::make_pair(std::string("data\\vesk\\a.vesk_421"), 1));
  EXPECT_EQ(s_History.back(), std::vector<int>({3, 32, 16}));

  // A stage that cannot be read is reported as when it is opened by hand.
  EXPECT_EQ(ReopenLastStage("data\\vesk\\gone.vesk_421"), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "ステージファイル data\\vesk\\gone.vesk_421 の読み込みに失敗しました！");
  EXPECT_EQ(Messages()[0].caption, "エラー");
  Messages().clear();
  EXPECT_EQ(EditStage.m_nWidth, 32);
  EXPECT_EQ(EditStage.m_nHeight, 32);
  EXPECT_EQ(s_SetStage.back(), std::make_pair(std::string(), 0));
  EXPECT_EQ(s_History.back(), std::vector<int>({1, 32, 32}));

  EXPECT_EQ(ReopenLastStage(""), 0);
  EXPECT_EQ(s_History.size(), 3u);
  EXPECT_TRUE(Messages().empty());
}

// ---- data\ from default\ ----------------------------------------------------------------

TEST_F(ProjectLoadTest, CreateDefaultData) {
  EXPECT_EQ(CreateDefaultData(nullptr), 0);  // neither folder
  EXPECT_TRUE(Messages().empty());
  MakeFolders("default\\vesk");
  WriteFileBytes("default\\System.dat", {1, 2, 3});
  WriteFileBytes("default\\vesk\\Default.vesk_421", {4, 5});
  SysSetMessageBoxAnswer(SYS_IDNO);
  EXPECT_EQ(CreateDefaultData(nullptr), 0);
  EXPECT_FALSE(FileExists("data"));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "データが存在しません！デフォルトデータを作成しますか？\n");
  EXPECT_EQ(Messages()[0].caption, "デフォルトデータ作成の確認");
  EXPECT_EQ(Messages()[0].style, unsigned(SYS_MB_YESNO));
  SysSetMessageBoxAnswer(SYS_IDYES);
  EXPECT_EQ(CreateDefaultData(nullptr), 1);
  EXPECT_EQ(ReadFileBytes("data\\System.dat"), std::vector<uint8_t>({1, 2, 3}));
  EXPECT_EQ(ReadFileBytes("data\\vesk\\Default.vesk_421"), std::vector<uint8_t>({4, 5}));
  Messages().clear();
  EXPECT_EQ(CreateDefaultData(nullptr), 1);  // data\ exists: nothing asked
  EXPECT_TRUE(Messages().empty());
}

// ---- The data files of a new project -------------------------------------------------

TEST_F(ProjectLoadTest, NewProjectFilesLoad) {
  ASSERT_EQ(WriteDefaultProject(""), 1);
  WritePictures();
  EXPECT_EQ(LoadProject(), 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(GValInfoList.size(), 256u);
  cEdStage demo;
  ASSERT_EQ(demo.Load("data\\vesk\\Demo.vesk_421"), 1);
  EXPECT_TRUE(demo.HasPlayer());
  int x, y;
  demo.FindPlayer(x, y);
  EXPECT_EQ(demo.m_vBlockCells[demo.CellIndex(x, y + 1)].m_GraphicNo, 1);  // standing on the floor
  // Writing again gives the same files.
  const std::vector<uint8_t> before = ReadFileBytes("data\\CommonPalette.nwyle");
  ASSERT_EQ(WriteDefaultProject("."), 1);
  EXPECT_EQ(ReadFileBytes("data\\CommonPalette.nwyle"), before);
}

// A new project in a folder named in Japanese: "ソ" (83 5C) ends in the
// byte of "\", which separates no folder; nothing is made beside it.
TEST_F(ProjectLoadTest, NewProjectInAJapaneseFolder) {
  std::vector<std::string> before = SysListFolder(".", "*");
  ASSERT_EQ(WriteDefaultProject("ソフト\\p"), 1);
  std::vector<std::string> after = SysListFolder(".", "*");
  before.push_back("ソフト");
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);
  EXPECT_EQ(SysListFolder("ソフト", "*"), std::vector<std::string>{"p"});
  EXPECT_TRUE(SysFileExists("ソフト\\p\\data\\vesk\\Demo.vesk_421"));
}

}  // namespace
