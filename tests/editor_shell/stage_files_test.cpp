// The stage file commands in a project folder of their own: the save
// decisions with the files left afterwards, a write failing at each step,
// the save question, open and the stage palette files; the new stage; the
// enable rule of menu and toolbar; the window title.
#include "editor/shell/stage_files.h"

#include <algorithm>
#include <functional>
#include <set>

#include "common/msg_box.h"
#include "common/paths.h"
#include "editor/data/editor_globals.h"
#include "editor/data/replaced_files.h"
#include "editor/shell/new_stage.h"
#include "editor/shell/resource.h"
#include "editor/shell/stage_edit_menu.h"
#include "tests/editor_shell/shell_test_support.h"
#include "tests/support/test_support.h"

namespace {

// The dialogs' answers and the step of the file layer that fails.
struct cFakeUi {
  int m_bAnswer = 1;         // 0: the dialogs are cancelled
  std::string m_strChosen;   // the path the dialogs return; empty: the save
                             // dialog's Return (its folder and name)
  std::string m_strOffered;  // where the save dialog opened: folder and name
  int m_nDialogs = 0;
  std::string m_strFailStep;  // "copy", "write", "remove", "move", "common", "palette"
  int m_nHistoryUpdates = 0;
};
cFakeUi Ui;

int Failing(const char* step) { return Ui.m_strFailStep == step; }

class StageFilesTest : public cShellTest {
 protected:
  cProjectFolder m_Folder;
  cStageFileOps m_Real;

  void SetUp() override {
    cShellTest::SetUp();
    m_Folder.Enter();
    Ui = cFakeUi();
    // Every box answers at once (Yes), on Windows as natively.
    SysSetMessageBoxAnswer(SYS_IDYES);
    for (const char* f : {"data\\vesk\\old_ver\\", "data\\work\\", "data\\wyle\\", "e_data\\"}) MakeFolders(f);
    StageFileUi = cStageFileUi();
    StageFileUi.m_pOpenFile = [](const cFileChoice&, std::string& out) {
      ++Ui.m_nDialogs;
      out = Ui.m_strChosen;
      return Ui.m_bAnswer;
    };
    StageFileUi.m_pSaveFile = [](const cFileChoice& c, const std::string& name, std::string& out) {
      ++Ui.m_nDialogs;
      // The name field holds a file name alone.
      EXPECT_EQ(PathNameStart(name), 0u) << name;
      Ui.m_strOffered = c.m_strFolder + name;
      out = Ui.m_strChosen.empty() ? Ui.m_strOffered : Ui.m_strChosen;
      return Ui.m_bAnswer;
    };
    StageFileUi.m_pHistoryChanged = [] { ++Ui.m_nHistoryUpdates; };
    m_Real = cStageFileOps();
    static cStageFileOps* real = nullptr;
    real = &m_Real;
    StageFileOps.m_pWriteStage = [](cEdStage& s, const char* p) { return Failing("write") ? 0 : real->m_pWriteStage(s, p); };
    StageFileOps.m_pWriteCommon = [](const char* p) { return Failing("common") ? 0 : real->m_pWriteCommon(p); };
    StageFileOps.m_pWritePalette = [](cEdStage& s, const char* p) {
      return Failing("palette") ? 0 : real->m_pWritePalette(s, p);
    };
    StageFileOps.m_pCopy = [](const char* a, const char* b) { return Failing("copy") ? 0 : real->m_pCopy(a, b); };
    StageFileOps.m_pRemove = [](const char* p) { return Failing("remove") ? 0 : real->m_pRemove(p); };
    StageFileOps.m_pMove = [](const char* a, const char* b) { return Failing("move") ? 0 : real->m_pMove(a, b); };
    SysRecordedMessages().clear();
  }
  void TearDown() override {
    StageFileOps = cStageFileOps();
    StageFileUi = cStageFileUi();
    m_Folder.Leave();
    cShellTest::TearDown();
  }

  // A stage named name with its hero at (1, 1), written to path.
  static void WriteStage(const std::string& path, const std::string& name) {
    cEdStage s;
    s.SetSize(20, 15, 0, 0);
    CharaAt(s, 1, 1) = Chara(1, 0);
    s.m_strName = name;
    ASSERT_EQ(s.Save(path.c_str()), 1);
  }
  // The name stored in a stage file, or "-" when it cannot be read.
  static std::string NameIn(const std::string& path) {
    cEdStage s;
    return s.Load(path.c_str()) ? s.m_strName : std::string("-");
  }
  // The files of the stage folders: "vesk: a b | old: c | work: d".
  static std::string Files() {
    std::string out;
    for (const char* folder : {"data\\vesk", "data\\vesk\\old_ver", "data\\work"}) {
      std::vector<std::string> names = SysListFolder(folder, "*");
      std::sort(names.begin(), names.end());
      if (!out.empty()) out += " | ";
      out += folder;
      out += ":";
      for (const std::string& n : names)
        if (n != "." && n != ".." && n != "old_ver") out += " " + n;
    }
    return out;
  }
  // The edited stage, open, changed, named "new", at path.
  static void Edit(const std::string& path) {
    EditStage.SetSize(20, 15, 0, 0);
    CharaAt(EditStage, 2, 2) = Chara(1, 0);
    EditStage.m_strName = "new";
    StageEditState.m_strStagePath = path;
    StageEditState.m_bStageOpen = 1;
    StageEditState.m_bStageChanged = 1;
  }
  static std::string LastMessage() {
    return SysRecordedMessages().empty() ? std::string() : SysRecordedMessages().back().text;
  }
};

const char kCur[] = "data\\vesk\\S.vesk_421";
const char kOld[] = "data\\vesk\\S.vesk_400";

TEST_F(StageFilesTest, SaveDecisionsLeaveTheseFiles) {
  struct Case {
    const char* name;
    const char* path;      // stage path before
    int changed;
    int overwrite;
    int ver_up;            // project's choice for the older file
    int answer;            // the save dialog: 1 OK, 0 cancel
    const char* chosen;    // the path it returns
    const char* offered;   // the dialog's folder and name ("-": no dialog)
    int result;
    const char* path_after;
    int changed_after;
    const char* files;
    const char* name_cur;  // the name read from S.vesk_421 ("-": none)
  } cases[] = {
      {"unchanged, this version", kCur, 0, 1, 0, 1, "", "-", 1, kCur, 0,
       "data\\vesk: S.vesk_421 | data\\vesk\\old_ver: | data\\work:", "old"},
      {"changed, this version", kCur, 1, 1, 0, 1, "", "-", 1, kCur, 0,
       "data\\vesk: S.vesk_421 | data\\vesk\\old_ver: | data\\work:", "new"},
      {"older version moved", kOld, 1, 1, kVerUpMoveToOldVer, 1, kCur, kCur, 1, kCur, 0,
       "data\\vesk: S.vesk_421 | data\\vesk\\old_ver: S.vesk_400 | data\\work:", "new"},
      {"older version kept", kOld, 1, 1, kVerUpKeep, 1, kCur, kCur, 1, kCur, 0,
       "data\\vesk: S.vesk_400 S.vesk_421 | data\\vesk\\old_ver: | data\\work:", "new"},
      {"older version deleted", kOld, 0, 1, kVerUpDelete, 1, kCur, kCur, 1, kCur, 0,
       "data\\vesk: S.vesk_421 | data\\vesk\\old_ver: | data\\work:", "new"},
      {"older version saved under its own name", kOld, 1, 1, kVerUpDelete, 1, kOld, kCur, 1, kOld, 0,
       "data\\vesk: S.vesk_400 | data\\vesk\\old_ver: | data\\work:", "-"},
      {"save as a new name", kOld, 1, 0, kVerUpDelete, 1, kCur, "data\\vesk\\", 1, kCur, 0,
       "data\\vesk: S.vesk_400 S.vesk_421 | data\\vesk\\old_ver: | data\\work:", "new"},
      {"never saved", "", 1, 1, kVerUpDelete, 1, kCur, "data\\vesk\\", 1, kCur, 0,
       "data\\vesk: S.vesk_421 | data\\vesk\\old_ver: | data\\work:", "new"},
      {"cancelled", kOld, 1, 1, kVerUpDelete, 0, kCur, kCur, 0, kOld, 1,
       "data\\vesk: S.vesk_400 | data\\vesk\\old_ver: | data\\work:", "-"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    if (std::string(c.path).size()) WriteStage(c.path, "old");
    Edit(c.path);
    StageEditState.m_bStageChanged = c.changed;
    PrjOptionData.m_nVerUpSave = c.ver_up;
    Ui.m_bAnswer = c.answer;
    Ui.m_strChosen = c.chosen;
    EXPECT_EQ(SaveStage(c.overwrite), c.result) << c.name;
    EXPECT_EQ(Ui.m_nDialogs, std::string(c.offered) == "-" ? 0 : 1) << c.name;
    if (std::string(c.offered) != "-") {
      EXPECT_EQ(Ui.m_strOffered, c.offered) << c.name;
    }
    EXPECT_EQ(StageEditState.m_strStagePath, c.path_after) << c.name;
    EXPECT_EQ(StageEditState.m_bStageChanged, c.changed_after) << c.name;
    EXPECT_EQ(Files(), c.files) << c.name;
    EXPECT_EQ(NameIn(kCur), c.name_cur) << c.name;
    EXPECT_TRUE(SysRecordedMessages().empty()) << c.name << ": " << LastMessage();
    // A stage saved in its own older name holds the new content there.
    if (std::string(c.chosen) == kOld) {
      EXPECT_EQ(NameIn(kOld), "new") << c.name;
    }
  }
}

TEST_F(StageFilesTest, AWriteFailingAtEachStepKeepsTheOldFileAndSays) {
  struct Case {
    const char* name;
    const char* path;
    const char* fail;
    int result;
    const char* files;
    const char* name_old;  // in the stage path's file
    const char* message;
  } cases[] = {
      {"overwrite: backup copy", kCur, "copy", 1,
       "data\\vesk: S.vesk_421 | data\\vesk\\old_ver: | data\\work:", "new", ""},
      {"overwrite: the stage", kCur, "write", 0,
       "data\\vesk: S.vesk_421 | data\\vesk\\old_ver: | data\\work: data%5Cvesk%5CS.vesk_421.work", "old",
       "data\\vesk\\S.vesk_421 の保存に失敗しました！"},
      {"overwrite: backup removal", kCur, "remove", 1,
       "data\\vesk: S.vesk_421 | data\\vesk\\old_ver: | data\\work: data%5Cvesk%5CS.vesk_421.work", "new",
       ""},
      {"version up: the stage", kOld, "write", 0,
       "data\\vesk: S.vesk_400 | data\\vesk\\old_ver: | data\\work:", "old",
       "data\\vesk\\S.vesk_421 の保存に失敗しました！"},
      {"version up: the move", kOld, "move", 1,
       "data\\vesk: S.vesk_400 S.vesk_421 | data\\vesk\\old_ver: | data\\work:", "old", ""},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    WriteStage(c.path, "old");
    const std::vector<uint8_t> before = ReadFileBytes(c.path);
    Edit(c.path);
    Ui.m_strChosen = kCur;
    Ui.m_strFailStep = c.fail;
    EXPECT_EQ(SaveStage(1), c.result) << c.name;
    EXPECT_EQ(Files(), c.files) << c.name;
    EXPECT_EQ(NameIn(c.path), c.name_old) << c.name;
    EXPECT_EQ(LastMessage(), c.message) << c.name;
    if (!c.result) {
      EXPECT_EQ(ReadFileBytes(c.path), before) << c.name;
      EXPECT_EQ(StageEditState.m_bStageChanged, 1) << c.name;
      EXPECT_EQ(StageEditState.m_strStagePath, c.path) << c.name;
    }
  }
}

// Stages of one name in several folders, each saved in this version: the
// older file of each goes to data\vesk\old_ver\ under a name of its own
// (the stage extension kept, so the open dialog still lists it); none
// replaces another's.
TEST_F(StageFilesTest, OlderVersionsOfSameNamedStagesAreAllKept) {
  PrjOptionData.m_nVerUpSave = kVerUpMoveToOldVer;
  const char* folders[] = {"w1", "w2", "w3"};
  const char* kept_as[] = {"S.vesk_420", "S (2).vesk_420", "S (3).vesk_420"};
  std::vector<std::vector<uint8_t>> older;
  for (const char* folder : folders) {
    const std::string dir = std::string("data\\vesk\\") + folder + "\\";
    MakeFolders(dir);
    WriteStage(dir + "S.vesk_420", folder);
    older.push_back(ReadFileBytes(dir + "S.vesk_420"));
    Edit(dir + "S.vesk_420");
    Ui.m_strChosen = dir + "S.vesk_421";
    EXPECT_EQ(SaveStage(1), 1) << folder;
    EXPECT_FALSE(FileExists(dir + "S.vesk_420")) << folder;
    EXPECT_EQ(NameIn(dir + "S.vesk_421"), "new") << folder;
  }
  std::vector<std::string> names = SysListFolder("data\\vesk\\old_ver", "vesk_420");
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected(std::begin(kept_as), std::end(kept_as));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  for (size_t i = 0; i < older.size(); ++i)
    EXPECT_EQ(ReadFileBytes(std::string("data\\vesk\\old_ver\\") + kept_as[i]), older[i]) << kept_as[i];
  EXPECT_TRUE(SysRecordedMessages().empty()) << LastMessage();
}

// Every file below the project folder, sorted: "a\\b c".
std::string Tree(const std::string& folder = ".") {
  std::vector<std::string> files;
  std::function<void(const std::string&, const std::string&)> walk = [&](const std::string& dir,
                                                                       const std::string& prefix) {
    for (const std::string& n : SysListFolder(dir.c_str(), "*")) {
      if (SysFolderExists((dir + "\\" + n).c_str()))
        walk(dir + "\\" + n, prefix + n + "\\");
      else
        files.push_back(prefix + n);
    }
  };
  walk(folder, "");
  std::sort(files.begin(), files.end());
  std::string out;
  for (const std::string& f : files) out += (out.empty() ? "" : " ") + f;
  return out;
}

// Ctrl+S on a stage of an older version: the dialog opens in the stage's
// own folder with its name, so Return saves beside the older file, which
// takes the project's choice. Another name (another folder or extension,
// or a Japanese name differing in a second byte only: "ア" 83 41, "ヂ"
// 83 61) leaves the older file alone; another spelling of the same stage
// does not. "ソ" (83 5C) ends in the byte of "\" and is no separator.
TEST_F(StageFilesTest, AVersionUpSavesBesideTheStageAndTouchesOnlyItsOlderFile) {
  struct Case {
    const char* name;
    const char* path;     // the stage opened, of version 400
    const char* chosen;   // the dialog's answer ("": Return)
    const char* offered;  // the dialog's folder and name
    int ver_up;
    const char* files;    // every file afterwards
  } cases[] = {
      {"subfolder, moved", "data\\vesk\\w1\\S.vesk_400", "", "data\\vesk\\w1\\S.vesk_421", kVerUpMoveToOldVer,
       "data\\vesk\\old_ver\\S.vesk_400 data\\vesk\\w1\\S.vesk_421"},
      {"subfolder, deleted", "data\\vesk\\w1\\S.vesk_400", "", "data\\vesk\\w1\\S.vesk_421", kVerUpDelete,
       "data\\vesk\\w1\\S.vesk_421"},
      {"subfolder, kept", "data\\vesk\\w1\\S.vesk_400", "", "data\\vesk\\w1\\S.vesk_421", kVerUpKeep,
       "data\\vesk\\w1\\S.vesk_400 data\\vesk\\w1\\S.vesk_421"},
      {"a second byte of \"\\\"", "data\\vesk\\ソード.vesk_400", "", "data\\vesk\\ソード.vesk_421", kVerUpMoveToOldVer,
       "data\\vesk\\old_ver\\ソード.vesk_400 data\\vesk\\ソード.vesk_421"},
      {"outside data\\vesk", "data\\S.vesk_400", "", "data\\S.vesk_421", kVerUpDelete, "data\\S.vesk_421"},
      {"in the project folder", "S.vesk_400", "", ".\\S.vesk_421", kVerUpDelete, "S.vesk_421"},
      {"another spelling of the stage", "data\\vesk\\w1\\S.vesk_400", "data/vesk/./w1/S.vesk_421",
       "data\\vesk\\w1\\S.vesk_421", kVerUpDelete, "data\\vesk\\w1\\S.vesk_421"},
      {"a name differing in a second byte", "data\\vesk\\ア.vesk_400", "data\\vesk\\ヂ.vesk_421",
       "data\\vesk\\ア.vesk_421", kVerUpDelete, "data\\vesk\\ア.vesk_400 data\\vesk\\ヂ.vesk_421"},
      {"the same name in another folder", "data\\vesk\\w1\\S.vesk_400", "data\\vesk\\w2\\S.vesk_421",
       "data\\vesk\\w1\\S.vesk_421", kVerUpMoveToOldVer,
       "data\\vesk\\w1\\S.vesk_400 data\\vesk\\w2\\S.vesk_421"},
      {"another extension", "data\\vesk\\S.vesk_400", "data\\vesk\\S.bak", "data\\vesk\\S.vesk_421", kVerUpDelete,
       "data\\vesk\\S.bak data\\vesk\\S.vesk_400"},
      // Names compare with their extension in place: a space or dot ending
      // the name is the name's, so "V .vesk_400" is no older "V.vesk_421".
      {"a space ending the name, deleted", "data\\vesk\\V .vesk_400", "data\\vesk\\V.vesk_421",
       "data\\vesk\\V .vesk_421", kVerUpDelete, "data\\vesk\\V .vesk_400 data\\vesk\\V.vesk_421"},
      {"a space ending the name, moved", "data\\vesk\\V .vesk_400", "data\\vesk\\V.vesk_421",
       "data\\vesk\\V .vesk_421", kVerUpMoveToOldVer, "data\\vesk\\V .vesk_400 data\\vesk\\V.vesk_421"},
      {"a dot ending the name, deleted", "data\\vesk\\V..vesk_400", "data\\vesk\\V.vesk_421",
       "data\\vesk\\V..vesk_421", kVerUpDelete, "data\\vesk\\V..vesk_400 data\\vesk\\V.vesk_421"},
      {"a dot ending the name, moved", "data\\vesk\\V..vesk_400", "data\\vesk\\V.vesk_421",
       "data\\vesk\\V..vesk_421", kVerUpMoveToOldVer, "data\\vesk\\V..vesk_400 data\\vesk\\V.vesk_421"},
      // An older file already in old_ver stays under its own name.
      {"opened from old_ver, moved", "data\\vesk\\old_ver\\U.vesk_400", "", "data\\vesk\\old_ver\\U.vesk_421",
       kVerUpMoveToOldVer, "data\\vesk\\old_ver\\U.vesk_400 data\\vesk\\old_ver\\U.vesk_421"},
      {"the same name", "data\\vesk\\W.vesk_400", "data\\vesk\\W.vesk_421", "data\\vesk\\W.vesk_421",
       kVerUpDelete, "data\\vesk\\W.vesk_421"},
      {"one name to the system", "data\\vesk\\ｓ.vesk_400", "data\\vesk\\Ｓ.vesk_421",
       "data\\vesk\\ｓ.vesk_421", kVerUpDelete, "data\\vesk\\Ｓ.vesk_421"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (const char* f : {"data\\vesk\\w1\\", "data\\vesk\\w2\\"}) MakeFolders(f);
    WriteStage(c.path, "old");
    Edit(c.path);
    PrjOptionData.m_nVerUpSave = c.ver_up;
    Ui.m_strChosen = c.chosen;
    EXPECT_EQ(SaveStage(1), 1);
    EXPECT_EQ(Ui.m_strOffered, c.offered);
    EXPECT_EQ(Tree(), c.files);
    // The opened file, where it stays, keeps its bytes.
    if (SysFileExists(c.path)) {
      EXPECT_EQ(NameIn(c.path), "old");
    }
    std::string saved = Ui.m_strChosen.empty() ? c.offered : c.chosen;
    if (saved.compare(0, 2, ".\\") == 0) saved.erase(0, 2);
    EXPECT_EQ(StageEditState.m_strStagePath, saved);
    EXPECT_EQ(NameIn(saved), "new");
    EXPECT_TRUE(SysRecordedMessages().empty()) << LastMessage();
  }
}

// The save dialog of an absolute stage path opens in that folder, the
// saved path made relative; one of a stage whose folder is gone opens in
// data\vesk\ with the stage's name, and Return there touches no other
// file.
TEST_F(StageFilesTest, TheSaveDialogOpensInTheStagesFolderWhileItExists) {
  PrjOptionData.m_nVerUpSave = kVerUpDelete;
  std::string cwd;
  ASSERT_TRUE(SysGetCurrentDir(cwd));
  MakeFolders("data\\vesk\\w1\\");
  WriteStage(cwd + "\\data\\vesk\\w1\\S.vesk_400", "old");
  Edit(cwd + "\\data\\vesk\\w1\\S.vesk_400");
  EXPECT_EQ(SaveStage(1), 1);
  EXPECT_EQ(Ui.m_strOffered, cwd + "\\data\\vesk\\w1\\S.vesk_421");
  EXPECT_EQ(StageEditState.m_strStagePath, "data\\vesk\\w1\\S.vesk_421");
  EXPECT_EQ(Tree(), "data\\vesk\\w1\\S.vesk_421");

  WriteStage("data\\vesk\\S.vesk_400", "other");
  Edit("data\\vesk\\gone\\S.vesk_400");
  EXPECT_EQ(SaveStage(1), 1);
  EXPECT_EQ(Ui.m_strOffered, "data\\vesk\\S.vesk_421");
  EXPECT_EQ(StageEditState.m_strStagePath, "data\\vesk\\S.vesk_421");
  EXPECT_EQ(Tree(), "data\\vesk\\S.vesk_400 data\\vesk\\S.vesk_421 data\\vesk\\w1\\S.vesk_421");
  EXPECT_EQ(NameIn("data\\vesk\\S.vesk_400"), "other");
  EXPECT_TRUE(SysRecordedMessages().empty()) << LastMessage();
}

// A save cut off leaves the work copy of its own stage only: a broken file
// of the same name in another folder is not repaired from it, and the
// stage it belongs to is, its broken bytes kept beside.
TEST_F(StageFilesTest, AWorkCopyRepairsOnlyItsOwnStage) {
  const std::string w1 = "data\\vesk\\w1\\S.vesk_421", w2 = "data\\vesk\\w2\\S.vesk_421";
  MakeFolders("data\\vesk\\w1\\");
  MakeFolders("data\\vesk\\w2\\");
  WriteStage(w1, "w1");
  WriteStage(w2, "w2");
  Edit(w1);
  Ui.m_strFailStep = "write";
  EXPECT_EQ(SaveStage(1), 0);
  Ui.m_strFailStep = "";
  // Both files broken, as by a crash during a later write.
  std::vector<uint8_t> broken1 = ReadFileBytes(w1), broken2 = ReadFileBytes(w2);
  broken1.resize(broken1.size() - 3);
  broken2.resize(broken2.size() - 3);
  WriteFileBytes(w1, broken1);
  WriteFileBytes(w2, broken2);
  SysRecordedMessages().clear();

  Ui.m_strChosen = w2;
  EXPECT_EQ(OpenStage(), 0);
  EXPECT_EQ(ReadFileBytes(w2), broken2);
  EXPECT_FALSE(FileExists(w2 + ".bad"));
  EXPECT_EQ(LastMessage(), "ステージファイル " + w2 + " の読み込みに失敗しました！");
  EXPECT_EQ(SysRecordedMessages().size(), 1u);

  SysRecordedMessages().clear();
  Ui.m_strChosen = w1;
  EXPECT_EQ(OpenStage(), 1);
  EXPECT_EQ(EditStage.m_strName, "w1");
  EXPECT_EQ(ReadFileBytes(w1 + ".bad"), broken1);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(LastMessage(),
            "破損ファイル " + w1 +
                " を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…\n"
                "壊れていたファイルは " +
                w1 + ".bad に残してあります。");
  EXPECT_EQ(Files(), "data\\vesk: w1 w2 | data\\vesk\\old_ver: | data\\work:");
}

TEST_F(StageFilesTest, SavingWarnsWithoutAHeroAndKeepsTheLastOfSeveral) {
  Edit(kCur);
  CharaAt(EditStage, 2, 2) = cEdChara();
  EXPECT_EQ(SaveStage(1), 1);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(SysRecordedMessages()[0].text, "まだプレイヤーが配置されていないので遊ぶことはできません！");
  EXPECT_EQ(SysRecordedMessages()[0].caption, "警告");
  EXPECT_EQ(NameIn(kCur), "new");  // saved all the same

  CharaAt(EditStage, 2, 2) = Chara(1, 0);
  CharaAt(EditStage, 5, 3) = Chara(2, 0);
  StageEditState.m_bStageChanged = 1;
  EXPECT_EQ(SaveStage(1), 1);
  cEdStage saved;
  ASSERT_EQ(saved.Load(kCur), 1);
  EXPECT_EQ(CharaAt(saved, 2, 2).m_GraphicNo, 0);
  EXPECT_EQ(CharaAt(saved, 5, 3).m_GraphicNo, 2);
}

TEST_F(StageFilesTest, TheSaveQuestionAsksStageThenCommonPalette) {
  struct Case {
    const char* name;
    int stage_changed, common_changed;
    int answer;
    const char* fail;
    int result;
    int questions;
    int stage_saved, common_saved;
  } cases[] = {
      {"nothing changed", 0, 0, SYS_IDYES, "", 1, 0, 0, 0},
      {"stage, yes", 1, 0, SYS_IDYES, "", 1, 1, 1, 0},
      {"stage, no", 1, 0, SYS_IDNO, "", 1, 1, 0, 0},
      {"stage, cancel", 1, 0, SYS_IDCANCEL, "", 0, 1, 0, 0},
      {"both, yes", 1, 1, SYS_IDYES, "", 1, 2, 1, 1},
      {"both, no", 1, 1, SYS_IDNO, "", 1, 2, 0, 0},
      {"both, cancel at the first", 1, 1, SYS_IDCANCEL, "", 0, 1, 0, 0},
      {"common, cancel", 0, 1, SYS_IDCANCEL, "", 0, 1, 0, 0},
      {"stage, yes, write fails", 1, 1, SYS_IDYES, "write", 0, 1, 0, 0},
      {"common, yes, write fails", 0, 1, SYS_IDYES, "common", 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    WriteStage(kCur, "old");
    Edit(kCur);
    StageEditState.m_bStageChanged = c.stage_changed;
    StageEditState.m_bCommonChanged = c.common_changed;
    Ui.m_strFailStep = c.fail;
    SysSetMessageBoxAnswer(c.answer);
    EXPECT_EQ(ConfirmSave(), c.result) << c.name;
    int questions = 0;
    for (const cSysMessage& m : SysRecordedMessages()) questions += m.caption == "保存確認";
    EXPECT_EQ(questions, c.questions) << c.name;
    if (questions) {
      EXPECT_EQ(SysRecordedMessages()[0].text,
                c.stage_changed ? "ステージが変更された可能性があります。\n保存しますか？"
                                : "コモンパレットが変更された可能性があります。\n保存しますか？")
          << c.name;
    }
    EXPECT_EQ(NameIn(kCur), c.stage_saved ? "new" : "old") << c.name;
    EXPECT_EQ(FileExists("data\\CommonPalette.nwyle"), c.common_saved == 1) << c.name;
    EXPECT_EQ(StageEditState.m_bStageChanged, c.stage_changed && !c.stage_saved) << c.name;
    EXPECT_EQ(StageEditState.m_bCommonChanged, c.common_changed && !c.common_saved) << c.name;
  }
  // Without an open stage only the common palette is asked about.
  TearDown();
  SetUp();
  StageEditState.m_bStageChanged = 1;
  StageEditState.m_bCommonChanged = 0;
  EXPECT_EQ(ConfirmSave(), 1);
  EXPECT_TRUE(SysRecordedMessages().empty());
  // A stage of an older version whose save dialog is cancelled stops.
  WriteStage(kOld, "old");
  Edit(kOld);
  Ui.m_bAnswer = 0;
  SysSetMessageBoxAnswer(SYS_IDYES);
  EXPECT_EQ(ConfirmSave(), 0);
}

// Boxes answered one by one from a script while the hook records them; a
// step may run a close request of its own while its box is open, as the
// box's message loop delivers one posted to another window of the Editor.
struct cScriptedBoxes {
  std::vector<int> m_vAnswers;
  std::vector<std::string> m_vCaptions;
  std::function<void()> m_WhileOpen;  // run inside the first box
  static cScriptedBoxes* Current;
  static int Show(void*, const char*, const char* caption, unsigned) {
    cScriptedBoxes& b = *Current;
    b.m_vCaptions.push_back(caption);
    if (b.m_WhileOpen) {
      const std::function<void()> inner = std::move(b.m_WhileOpen);
      b.m_WhileOpen = nullptr;
      inner();
    }
    const size_t i = b.m_vCaptions.size() - 1;
    return i < b.m_vAnswers.size() ? b.m_vAnswers[i] : SYS_IDCANCEL;
  }
  explicit cScriptedBoxes(std::vector<int> answers) : m_vAnswers(std::move(answers)) {
    Current = this;
    MsgBoxDisplayHook = Show;
  }
  ~cScriptedBoxes() { MsgBoxDisplayHook = nullptr; }
};
cScriptedBoxes* cScriptedBoxes::Current = nullptr;

// Every way of closing the Editor asks about unsaved work: the frame's
// close first asks "終了しますか？", the stage editor window's does not; a
// refusal or Cancel at any question keeps the Editor (and the changes).
TEST_F(StageFilesTest, EveryCloseOfTheEditorAsksAboutUnsavedWork) {
  const std::string kExit = "終了確認", kSave = "保存確認";
  struct Case {
    const char* name;
    int ask_exit;
    int stage_changed;
    std::vector<int> answers;
    int result;
    std::vector<std::string> asked;
    int saved;
  } cases[] = {
      {"frame, unchanged, yes", 1, 0, {SYS_IDYES}, 1, {kExit}, 0},
      {"frame, unchanged, no", 1, 0, {SYS_IDNO}, 0, {kExit}, 0},
      {"frame, changed, no to the exit", 1, 1, {SYS_IDNO}, 0, {kExit}, 0},
      {"frame, changed, save yes", 1, 1, {SYS_IDYES, SYS_IDYES}, 1, {kExit, kSave}, 1},
      {"frame, changed, save no", 1, 1, {SYS_IDYES, SYS_IDNO}, 1, {kExit, kSave}, 0},
      {"frame, changed, save cancel", 1, 1, {SYS_IDYES, SYS_IDCANCEL}, 0, {kExit, kSave}, 0},
      {"stage window, unchanged", 0, 0, {}, 1, {}, 0},
      {"stage window, changed, no", 0, 1, {SYS_IDNO}, 1, {kSave}, 0},
      {"stage window, changed, cancel", 0, 1, {SYS_IDCANCEL}, 0, {kSave}, 0},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    WriteStage(kCur, "old");
    Edit(kCur);
    StageEditState.m_bStageChanged = c.stage_changed;
    cScriptedBoxes boxes(c.answers);
    EXPECT_EQ(ConfirmEditorClose(c.ask_exit), c.result) << c.name;
    EXPECT_EQ(boxes.m_vCaptions, c.asked) << c.name;
    EXPECT_EQ(NameIn(kCur), c.saved ? "new" : "old") << c.name;
    EXPECT_EQ(StageEditState.m_bStageChanged, c.stage_changed && !c.saved) << c.name;
  }
  // An open world map editor asks last, one box at a time with the others;
  // its Cancel keeps the Editor.
  for (int world_answer : {0, 1}) {
    static int answer = 0;
    static std::vector<std::string>* asked = nullptr;
    answer = world_answer;
    cScriptedBoxes boxes({SYS_IDYES, SYS_IDNO});
    asked = &boxes.m_vCaptions;
    StageFileUi.m_pConfirmWorldMap = [] {
      asked->push_back("world map");
      EXPECT_EQ(ConfirmEditorClose(1), 0);  // a close request meanwhile
      return answer;
    };
    StageEditState.m_bStageChanged = 1;
    EXPECT_EQ(ConfirmEditorClose(1), world_answer);
    EXPECT_EQ(boxes.m_vCaptions, (std::vector<std::string>{kExit, kSave, "world map"}));
    StageFileUi.m_pConfirmWorldMap = nullptr;
  }
}

// A close request that arrives while a question is open (the frame's and
// the stage editor window's, both sent by one "end the program") asks
// nothing and does not end the Editor; the first question's answer decides,
// and once it is given the next request asks again.
TEST_F(StageFilesTest, ACloseRequestWhileAQuestionIsOpenAsksNothing) {
  struct Case {
    const char* name;
    int (*first)();
    int (*second)();
  } cases[] = {
      {"stage window's question, frame's close", [] { return ConfirmSave(); },
       [] { return ConfirmEditorClose(1); }},
      {"frame's question, stage window's close", [] { return ConfirmEditorClose(1); },
       [] { return ConfirmEditorClose(0); }},
      {"stage window's question, its close again", [] { return ConfirmEditorClose(0); },
       [] { return ConfirmEditorClose(0); }},
      {"frame's question, a stage command's question", [] { return ConfirmEditorClose(1); },
       [] { return ConfirmSave(); }},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    WriteStage(kCur, "old");
    Edit(kCur);
    cScriptedBoxes boxes({SYS_IDCANCEL});
    int inner = -1;
    boxes.m_WhileOpen = [&] { inner = c.second(); };
    EXPECT_EQ(c.first(), 0) << c.name;
    EXPECT_EQ(inner, 0) << c.name;
    EXPECT_EQ(boxes.m_vCaptions.size(), 1u) << c.name;
    // Answered: the next close asks again.
    boxes.m_vAnswers = {SYS_IDYES, SYS_IDNO};
    boxes.m_vCaptions.clear();
    EXPECT_EQ(ConfirmEditorClose(1), 1) << c.name;
    EXPECT_EQ(boxes.m_vCaptions, (std::vector<std::string>{"終了確認", "保存確認"})) << c.name;
  }
}

// A damaged common palette the load could not move aside: its save asks
// first (No the default) and leaves the file on No, the changed flag set;
// the close question then keeps the Editor open, so the edits survive.
TEST_F(StageFilesTest, ADamagedPaletteLeftUnwrittenIsWrittenOnlyAfterYes) {
  const std::vector<uint8_t> junk = {0xA5, 1, 0, 0, 9};
  struct Case {
    const char* name;
    int (*command)();
    int answer;
    int result;
    size_t boxes;  // the last of them asks before the file is written over
  } cases[] = {
      {"save, no", [] { return SaveCommonPalette(); }, SYS_IDNO, kCommonLeftUnwritten, 1},
      {"save, yes", [] { return SaveCommonPalette(); }, SYS_IDYES, 1, 1},
      {"close question, yes", ConfirmSave, SYS_IDYES, 1, 2},
#ifndef _WIN32
      // Yes to the save question, the default (No) to writing over.
      {"close question, yes then no", ConfirmSave, 0, 0, 2},
#endif
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    WriteFileBytes("data\\CommonPalette.nwyle", junk);
    HoldUnkeptFiles({{"data\\CommonPalette.nwyle", ""}});
    StageEditState.m_bCommonChanged = 1;
    SysSetMessageBoxAnswer(c.answer);
    EXPECT_EQ(c.command(), c.result) << c.name;
    ASSERT_EQ(SysRecordedMessages().size(), c.boxes) << c.name;
    const cSysMessage& asked = SysRecordedMessages().back();
    EXPECT_EQ(asked.caption, "上書きの確認") << c.name;
    EXPECT_NE(asked.style & SYS_MB_DEFBUTTON2, 0u) << c.name;
    const bool written = ReadFileBytes("data\\CommonPalette.nwyle") != junk;
    EXPECT_EQ(written, c.result == 1) << c.name;
    EXPECT_EQ(StageEditState.m_bCommonChanged, !written) << c.name;
    EXPECT_EQ(IsHeldFile("data\\CommonPalette.nwyle"), !written) << c.name;
  }
  HoldUnkeptFiles({});
}

TEST_F(StageFilesTest, OpenTakesAWholeFileOrChangesNothing) {
  WriteStage(kCur, "opened");
  WriteFileBytes("data\\vesk\\Bad.vesk_421", {0xa5, 0x01, 0, 0, 1, 2, 3});
  Edit("data\\vesk\\Mine.vesk_421");
  StageEditState.AllocHistory(EditStage);
  StageEditState.RecordStep(kLayerAll, EditStage);
  const int depth = StageEditState.m_nHistoryDepth;
  ASSERT_GT(depth, 0);

  Ui.m_bAnswer = 0;
  EXPECT_EQ(OpenStage(), 0);
  Ui.m_bAnswer = 1;
  Ui.m_strChosen = "data\\vesk\\Bad.vesk_421";
  EXPECT_EQ(OpenStage(), 0);
  EXPECT_EQ(LastMessage(), "ステージファイル data\\vesk\\Bad.vesk_421 の読み込みに失敗しました！");
  EXPECT_EQ(EditStage.m_strName, "new");
  EXPECT_EQ(StageEditState.m_strStagePath, "data\\vesk\\Mine.vesk_421");
  EXPECT_EQ(StageEditState.m_nHistoryDepth, depth);
  EXPECT_EQ(StageEditState.m_nUndoCount, 1);

  Ui.m_strChosen = kCur;
  EXPECT_EQ(OpenStage(), 1);
  EXPECT_EQ(EditStage.m_strName, "opened");
  EXPECT_EQ(StageEditState.m_strStagePath, kCur);
  EXPECT_EQ(StageEditState.m_bStageOpen, 1);
  EXPECT_EQ(StageEditState.m_nHistoryDepth, 0);
  EXPECT_EQ(Ui.m_nHistoryUpdates, 1);
}

TEST_F(StageFilesTest, StagePaletteFilesReadWholeOrSay) {
  Edit(kCur);
  EditStage.m_vBlockPal.assign(3, Block(7));
  Ui.m_strChosen = "data\\wyle\\P.wyle";
  Ui.m_strFailStep = "palette";
  EXPECT_EQ(SaveStagePalette(), 0);
  EXPECT_EQ(LastMessage(), "data\\wyle\\P.wyle の保存に失敗しました！");
  Ui.m_strFailStep.clear();
  EXPECT_EQ(SaveStagePalette(), 1);

  EditStage.m_vBlockPal.assign(2, Block(4));
  WriteFileBytes("data\\wyle\\Bad.wyle", {0xa5, 0x01, 0, 0, 9});
  Ui.m_strChosen = "data\\wyle\\Bad.wyle";
  EXPECT_EQ(LoadStagePalette(), 0);
  EXPECT_EQ(LastMessage(), "ステージパレットファイル data\\wyle\\Bad.wyle の読み込みに失敗しました！");
  EXPECT_EQ(EditStage.m_vBlockPal.Size(), 2);
  EXPECT_EQ(StageEditState.m_bStageChanged, 1);

  Ui.m_strChosen = "data\\wyle\\P.wyle";
  EXPECT_EQ(LoadStagePalette(), 1);
  EXPECT_EQ(EditStage.m_vBlockPal.Size(), 3);
  EXPECT_EQ(EditStage.m_vBlockPal[2].m_GraphicNo, 7);
  EXPECT_EQ(StageEditState.m_bStageChanged, 0);
}

TEST_F(StageFilesTest, ANewStageReplacesTheStageOnlyWhenComplete) {
  WriteStage("data\\vesk\\Default.vesk_420", "t420");
  WriteStage("data\\vesk\\Default.vesk_421", "t421");
  const char* const kTemplate = "data\\vesk\\Default.vesk_***";
  CommonPalette.m_vBlockPal.assign(4, Block(3));
  PrjOptionData.m_nDefInheritPal[kDefInheritStage * 3 + kEntryBlock] = 1;
  cEdStage built;
  ASSERT_EQ(BuildNewStage(built, kTemplate, kNewPaletteKeep, ""), 1);
  EXPECT_EQ(built.m_strName, "t421");
  ASSERT_EQ(BuildNewStage(built, "", kNewPaletteEmpty, ""), 1);
  EXPECT_EQ(built.m_nWidth, 20);
  EXPECT_EQ(built.m_vBlockPal.Size(), 2);
  EXPECT_EQ(built.m_vCharaPal.Size(), 2);
  ASSERT_EQ(BuildNewStage(built, kTemplate, kNewPaletteCommon, ""), 1);
  ASSERT_EQ(built.m_vBlockPal.Size(), 4);
  EXPECT_EQ(built.m_vBlockPal[0].m_GraphicNo, cEdBlock().m_GraphicNo);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(built.m_vBlockPal[i].m_InheritKind, 1) << i;
    EXPECT_EQ(built.m_vBlockPal[i].m_InheritNo, i) << i;
  }

  // Failures leave the edited stage, its path, open flag and history.
  Edit("data\\vesk\\Mine.vesk_421");
  StageEditState.AllocHistory(EditStage);
  WriteFileBytes("data\\wyle\\Bad.wyle", {0xa5, 0x01, 0, 0, 9});
  struct Case {
    const char* template_path;
    int source;
    const char* palette_file;
    const char* message;
  } cases[] = {
      {"data\\vesk\\None.vesk_***", kNewPaletteKeep, "", "ステージファイル data\\vesk\\None.vesk_*** が見つかりません！"},
      {kTemplate, kNewPaletteFile, "data\\wyle\\No.wyle",
       "ステージパレットファイル data\\wyle\\No.wyle が見つかりません！"},
      {kTemplate, kNewPaletteFile, "data\\wyle\\Bad.wyle",
       "ステージパレットファイル data\\wyle\\Bad.wyle の読み込みに失敗しました！"},
  };
  for (const Case& c : cases) {
    EditConfig.m_strNewStageTemplate = c.template_path;
    EditConfig.m_nNewStagePalette = c.source;
    EditConfig.m_strNewStagePaletteFile = c.palette_file;
    EXPECT_EQ(CreateNewStage(), 0) << c.message;
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(EditStage.m_strName, "new");
    EXPECT_EQ(StageEditState.m_strStagePath, "data\\vesk\\Mine.vesk_421");
    EXPECT_GT(StageEditState.m_nHistoryDepth, 0);
  }
  EditConfig.m_strNewStageTemplate = kTemplate;
  EditConfig.m_nNewStagePalette = kNewPaletteKeep;
  EXPECT_EQ(CreateNewStage(), 1);
  EXPECT_EQ(EditStage.m_strName, "t421");
  EXPECT_EQ(StageEditState.m_strStagePath, "");
  EXPECT_EQ(StageEditState.m_bStageOpen, 1);
  EXPECT_EQ(StageEditState.m_nHistoryDepth, 0);
  EXPECT_TRUE(FileExists("e_data\\EditConfig.dat"));
}

TEST(StageEditMenu, EnableRuleFollowsStageHistoryAndKind) {
  auto find = [](const std::vector<cCommandState>& v, int id) {
    for (const cCommandState& s : v)
      if (s.m_nId == id) return s;
    return cCommandState{-1, -1, -1};
  };
  struct Case {
    int open, undo, redo, kind;
    int id;
    int menu_enabled, menu_checked;  // -1: not in the menu
    int tool_enabled, tool_checked;  // -1: not on the toolbar
  } cases[] = {
      {0, 0, 0, 0, ID_STAGE_NEW, 1, 0, 1, 0},
      {0, 0, 0, 0, ID_STAGE_OPEN, 1, 0, 1, 0},
      {0, 0, 0, 0, ID_COMMON_PALETTE_SAVE, 1, 0, -1, -1},
      {0, 0, 0, 0, ID_TEST_PLAY_ALL, 1, 0, -1, -1},
      {0, 0, 0, 0, ID_TEST_PLAY_ALL_TOOL, -1, -1, 1, 0},
      {0, 0, 0, 0, ID_BMP_CONVERT, 1, 0, -1, -1},
      {0, 3, 3, 0, ID_STAGE_SAVE, 0, 0, 0, 0},
      {0, 3, 3, 0, ID_UNDO, 0, 0, 0, 0},
      {0, 3, 3, 0, ID_REDO, 0, 0, 0, 0},
      {0, 0, 0, 1, ID_KIND_CHARA, 0, 1, -1, -1},
      {0, 0, 0, 1, ID_KIND_CHARA_TOOL, -1, -1, 0, 0},
      {0, 0, 0, 0, ID_CLEAR_ALL, 0, 0, -1, -1},
      {0, 0, 0, 0, ID_STAGE_CLOSE, 0, 0, -1, -1},
      {0, 0, 0, 0, ID_TEST_PLAY, 0, 0, -1, -1},
      {0, 0, 0, 0, ID_TEST_PLAY_TOOL, -1, -1, 0, 0},
      {1, 0, 0, 0, ID_STAGE_SAVE, 1, 0, 1, 0},
      {1, 0, 0, 0, ID_UNDO, 0, 0, 0, 0},
      {1, 1, 0, 0, ID_UNDO, 1, 0, 1, 0},
      {1, 1, 0, 0, ID_REDO, 0, 0, 0, 0},
      {1, 0, 2, 0, ID_REDO, 1, 0, 1, 0},
      {1, 0, 0, 2, ID_KIND_ITEM, 1, 1, -1, -1},
      {1, 0, 0, 2, ID_KIND_BLOCK, 1, 0, -1, -1},
      {1, 0, 0, 2, ID_KIND_ITEM_TOOL, -1, -1, 1, 1},
      {1, 0, 0, 2, ID_KIND_BLOCK_TOOL, -1, -1, 1, 0},
      {1, 0, 0, 0, ID_CLEAR_ALL, 1, 0, -1, -1},
      {1, 0, 0, 0, ID_STAGE_PALETTE_LOAD, 1, 0, -1, -1},
      {1, 0, 0, 0, ID_TEST_PLAY_TOOL, -1, -1, 1, 0},
  };
  for (const Case& c : cases) {
    cStageMenuInput in;
    in.m_bStageOpen = c.open;
    in.m_nUndoCount = c.undo;
    in.m_nRedoCount = c.redo;
    in.m_nPaletteKind = c.kind;
    const cCommandState m = find(StageMenuStates(in), c.id), t = find(StageToolbarStates(in), c.id);
    EXPECT_EQ(m.m_bEnabled, c.menu_enabled) << c.id << " open " << c.open;
    EXPECT_EQ(m.m_bChecked, c.menu_checked) << c.id << " open " << c.open;
    EXPECT_EQ(t.m_bEnabled, c.tool_enabled) << c.id << " open " << c.open;
    EXPECT_EQ(t.m_bChecked, c.tool_checked) << c.id << " open " << c.open;
  }
  // The view items carry the shown flags.
  cStageMenuInput in;
  in.m_bShowCommon = 0;
  in.m_bShowStage = 1;
  in.m_bShowGroup = 0;
  EXPECT_EQ(find(StageMenuStates(in), ID_VIEW_COMMON_PALETTE).m_bChecked, 0);
  EXPECT_EQ(find(StageMenuStates(in), ID_VIEW_STAGE_PALETTE).m_bChecked, 1);
  EXPECT_EQ(find(StageMenuStates(in), ID_VIEW_GROUP).m_bChecked, 0);
}

TEST(StageEditTitle, NamesTheStagePathAfterTwoBlanks) {
  EXPECT_EQ(StageEditTitle(""), "Kelvane");
  EXPECT_EQ(StageEditTitle("data\\vesk\\Stage01.vesk_421"), "Kelvane  data\\vesk\\Stage01.vesk_421");
  EXPECT_EQ(StageFileExt(), "vesk_421");
}

}  // namespace
