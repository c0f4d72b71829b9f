// Damaged project files the load could not move aside: they keep their
// bytes until the author agrees to write over them. The guard itself, the
// writers of this library (the variable names, the database) and the offer
// of unsaved edits at the exit.
#include <gtest/gtest.h>

#include <functional>

#include "common/log.h"
#include "editor/data/gval_info.h"
#include "editor/data/project_load.h"
#include "editor/data/replaced_files.h"
#include "tests/editor_data/stage_test_support.h"

namespace {

const std::vector<uint8_t> kJunk = {0xA5, 1, 0, 0, 9};

class UnwrittenFilesTest : public cStageTest {
 protected:
  void SetUp() override {
    cStageTest::SetUp();
    MakeFolders("data\\database");
    ASSERT_EQ(LogOpen("report.txt"), 1);
    Messages().clear();
  }
  // The questions asked, as texts; each must be the overwrite question.
  static std::vector<std::string> Questions() {
    std::vector<std::string> texts;
    for (const cSysMessage& m : Messages()) {
      EXPECT_EQ(m.caption, "上書きの確認");
      EXPECT_EQ(m.style, unsigned(SYS_MB_YESNO | SYS_MB_ICONWARNING | SYS_MB_DEFBUTTON2))
          << "No is the default";
      texts.push_back(m.text);
    }
    return texts;
  }
  static std::string Question(const std::string& path, const char* note = "") {
    return path + " は読み込めず、名前も変えられなかったため、書き換えずに残してあります。\n" + note +
           "上書きして保存しますか？";
  }
};

// Each writer of a held file: an automatic write is refused and logged
// once, an asked save refused on No (the file keeps its bytes) and done on
// Yes, which frees the file for the rest of the run.
TEST_F(UnwrittenFilesTest, AHeldFileIsWrittenOnlyAfterYes) {
  struct Case {
    const char* name;
    std::string path;
    std::function<int()> save;
  } cases[] = {
      {"variable names", "data\\GValInfo.dat", [] { return SaveVariableNames(); }},
      {"a database file", "data\\database\\Sound.dat", [] { return Database.SaveAll(); }},
  };
  GValInfoList.assign(kCommonVariableCount, cEdValInfo());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(c.path, kJunk);
    SysRemoveFile("data\\database\\Bgm.dat");
    HoldUnkeptFiles({{"data\\System.dat", "data\\System.dat.bad"}, {c.path, ""}});
    EXPECT_TRUE(IsHeldFile(c.path));
    EXPECT_FALSE(IsHeldFile("data\\System.dat")) << "a file kept aside is free";

    const size_t log_lines = ReadLines("report.txt").size();
    EXPECT_FALSE(MayWriteProjectFile(c.path, cProjectWrite::kAutomatic));
    EXPECT_FALSE(MayWriteProjectFile(c.path, cProjectWrite::kAutomatic));
    EXPECT_EQ(ReadLines("report.txt").size(), log_lines + 1);
    EXPECT_EQ(ReadLines("report.txt").back(), c.path + " is left unwritten: it could not be read nor kept");
    EXPECT_TRUE(Messages().empty()) << "an automatic write asks nothing";
    EXPECT_TRUE(MayWriteProjectFile("data\\PrjOption.dat", cProjectWrite::kAsked)) << "not held";
    EXPECT_TRUE(Messages().empty());

    SysSetMessageBoxAnswer(SYS_IDNO);
    EXPECT_EQ(c.save(), 0);
    EXPECT_EQ(Questions(), std::vector<std::string>{Question(c.path)});
    EXPECT_EQ(ReadFileBytes(c.path), kJunk);
    EXPECT_TRUE(IsHeldFile(c.path));
    if (c.path.find("database") != std::string::npos) {
      EXPECT_TRUE(FileExists("data\\database\\Bgm.dat")) << "the other database files are saved";
    }

    Messages().clear();
    SysSetMessageBoxAnswer(SYS_IDYES);
    EXPECT_EQ(c.save(), 1);
    EXPECT_EQ(Questions().size(), 1u);
    EXPECT_NE(ReadFileBytes(c.path), kJunk);
    EXPECT_FALSE(IsHeldFile(c.path));
    Messages().clear();
    EXPECT_EQ(c.save(), 1);
    EXPECT_TRUE(Messages().empty()) << "asked once per run";
    EXPECT_TRUE(MayWriteProjectFile(c.path, cProjectWrite::kAutomatic));
  }
  // The paths as the Editor may spell them, compared as the system
  // compares paths: "ア" (83 41) and "ヂ" (83 61) differ in a second byte
  // that looks like a letter.
  HoldUnkeptFiles({{"data\\PrjOption.dat", ""}, {"data\\ア.dat", ""}});
  EXPECT_TRUE(IsHeldFile("DATA/prjoption.DAT"));
  EXPECT_TRUE(IsHeldFile(".\\data\\database\\..\\PrjOption.dat"));
  EXPECT_FALSE(IsHeldFile("data\\PrjOption.dat.bad"));
  EXPECT_TRUE(IsHeldFile("data\\ア.dat"));
  EXPECT_FALSE(IsHeldFile("data\\ヂ.dat"));
}

#ifndef _WIN32
// The variable names and the project options are saved only by automatic
// writes (the exit, the stage window closing). Loaded held (served from
// memory, so they cannot be moved), they are offered at the exit only when
// edited, and written on Yes.
TEST_F(UnwrittenFilesTest, EditsOfHeldFilesAreOfferedAtTheExit) {
  WriteDefaultFolder();
  WritePictures();
  struct Case {
    std::string path;
    std::function<void()> edit;
    std::function<bool()> saved;
  } cases[] = {
      {"data\\GValInfo.dat", [] { GValInfoList[5].m_strName = "鍵"; },
       [] {
         cVector<cEdValInfo> names;
         return LoadValInfoList(names, "data\\GValInfo.dat") && names.size() > 5 &&
                names[5].m_strName == "鍵";
       }},
      {"data\\PrjOption.dat", [] { PrjOptionData.m_DefBlock.m_GraphicNo = 7; },
       [] {
         cEdPrjOption options;
         return options.Load("data\\PrjOption.dat") && options.m_DefBlock.m_GraphicNo == 7;
       }},
  };
  for (const Case& c : cases) SysSetMemoryFile(c.path.c_str(), kJunk.data(), kJunk.size());
  const int loaded = LoadProject();
  for (const Case& c : cases) SysSetMemoryFile(c.path.c_str(), nullptr, 0);
  ASSERT_EQ(loaded, 1);
  // The damaged bytes as they would lie on disk.
  for (const Case& c : cases) {
    EXPECT_TRUE(IsHeldFile(c.path)) << c.path;
    WriteFileBytes(c.path, kJunk);
  }
  Messages().clear();
  OfferHeldChanges();
  EXPECT_TRUE(Messages().empty()) << "nothing edited, nothing asked";

  for (const Case& c : cases) c.edit();
  for (int answer : {SYS_IDNO, SYS_IDYES}) {
    SysSetMessageBoxAnswer(answer);
    Messages().clear();
    OfferHeldChanges();
    std::vector<std::string> expected;
    for (const Case& c : cases)
      expected.push_back(Question(c.path, "変更した内容は、上書きしないと失われます。\n"));
    EXPECT_EQ(Questions(), expected);
    for (const Case& c : cases) {
      EXPECT_EQ(c.saved(), answer == SYS_IDYES) << c.path;
      EXPECT_EQ(IsHeldFile(c.path), answer == SYS_IDNO) << c.path;
    }
  }
  Messages().clear();
  OfferHeldChanges();
  EXPECT_TRUE(Messages().empty()) << "written files are free";
}
#endif

}  // namespace
