// Moves that never replace a file (the system's move as well as ours), new
// files that never take a file's place, and free numbered names.
#include "common/file_move.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/platform.h"
#include "common/strings.h"
#include "tests/support/test_support.h"

namespace {

class FileMoveTest : public cTempDirTest {};

TEST_F(FileMoveTest, AMoveNeverReplacesWhatIsThere) {
  const struct {
    const char* name;
    const char* target_present;  // "": nothing, "\\": a folder, else a file's bytes
    bool moved;
  } cases[] = {
      {"free name", "", true},
      {"a file there", "old", false},
      {"a folder there", "\\", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    MakeFolders("d\\");
    WriteFileBytes("a.dat", {'n', 'e', 'w'});
    const std::string present = c.target_present;
    if (present == "\\") {
      MakeFolders("d\\a.dat\\");
    } else if (!present.empty()) {
      WriteFileBytes("d\\a.dat", std::vector<uint8_t>(present.begin(), present.end()));
    }
    EXPECT_EQ(MoveFileNoReplace("a.dat", "d\\a.dat"), c.moved);
    EXPECT_EQ(FileExists("a.dat"), !c.moved);
    if (c.moved) {
      EXPECT_EQ(ReadFileBytes("d\\a.dat"), (std::vector<uint8_t>{'n', 'e', 'w'}));
    } else {
      EXPECT_EQ(ReadFileBytes("a.dat"), (std::vector<uint8_t>{'n', 'e', 'w'}));
      if (present != "\\") {
        EXPECT_EQ(ReadFileBytes("d\\a.dat"), std::vector<uint8_t>(present.begin(), present.end()));
      }
    }
  }
  // A source that is not there moves nothing and makes nothing.
  EXPECT_FALSE(MoveFileNoReplace("none.dat", "d\\none.dat"));
  EXPECT_FALSE(FileExists("d\\none.dat"));
}

TEST_F(FileMoveTest, FreeNamesKeepTheExtensionLast) {
  const struct {
    const char* path;
    std::vector<std::string> taken;  // files present (folders end in \)
    const char* expected;
  } cases[] = {
      {"o\\S.vesk_420", {}, "o\\S.vesk_420"},
      {"o\\S.vesk_420", {"o\\S.vesk_420"}, "o\\S (2).vesk_420"},
      {"o\\S.vesk_420", {"o\\S.vesk_420", "o\\S (2).vesk_420\\"}, "o\\S (3).vesk_420"},
      {"o\\a.b.vesk_420", {"o\\a.b.vesk_420"}, "o\\a.b (2).vesk_420"},
      {"o\\plain", {"o\\plain"}, "o\\plain (2)"},
      {"o.d\\plain", {"o.d\\plain"}, "o.d\\plain (2)"},  // a "." of a folder is no extension
      {"o\\.hidden", {"o\\.hidden"}, "o\\.hidden (2)"},
      // "表" ends in the byte of "\": the "." after it is the name's.
      {"o\\表.vesk_420", {"o\\表.vesk_420"}, "o\\表 (2).vesk_420"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    TearDown();
    SetUp();
    MakeFolders("o\\");
    MakeFolders("o.d\\");
    for (const std::string& t : c.taken) {
      if (t.back() == '\\') {
        MakeFolders(t);
      } else {
        WriteFileBytes(t, {1});
      }
    }
    EXPECT_EQ(FreeFileName(c.path), c.expected);
  }
  // A name that does not fit a path, or a number past 999, is not offered.
  EXPECT_EQ(FreeFileName(std::string(kPathBufferSize, 'a')), "");
  MakeFolders("o\\");
  WriteFileBytes("o\\T.x", {1});
  for (int n = 2; n <= 999; ++n) MakeFolders("o\\T (" + std::to_string(n) + ").x\\");
  EXPECT_EQ(FreeFileName("o\\T.x"), "");
}

// The system's move and create, called directly: a file or folder at the
// target is never replaced, and both keep what they held.
TEST_F(FileMoveTest, TheSystemNeverMovesOrCreatesOverWhatIsThere) {
  const std::vector<uint8_t> source = {'s', 'r', 'c'}, old = {'o', 'l', 'd'};
  const struct {
    const char* name;
    const char* target_present;  // "": nothing, "\\": a folder, else a file's bytes
  } cases[] = {
      {"free name", ""},
      {"a file there", "old"},
      {"a folder there", "\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const std::string present = c.target_present;
    const bool free = present.empty();
    for (const char* target : {"moved.dat", "made.dat"}) {
      if (present == "\\")
        MakeFolders(std::string(target) + "\\");
      else if (!free)
        WriteFileBytes(target, old);
    }
    WriteFileBytes("a.dat", source);
    EXPECT_EQ(SysMoveFileNoReplace("a.dat", "moved.dat"), free);
    EXPECT_EQ(FileExists("a.dat"), !free);
    EXPECT_EQ(ReadFileBytes(free ? "moved.dat" : "a.dat"), source);
    if (present == "old") {
      EXPECT_EQ(ReadFileBytes("moved.dat"), old);
    }

    FILE* fp = SysCreateNewFile("made.dat");
    EXPECT_EQ(fp != nullptr, free);
    if (fp) {
      EXPECT_EQ(std::fwrite("new", 1, 3, fp), 3u);
      EXPECT_EQ(std::fclose(fp), 0);
      EXPECT_EQ(ReadFileBytes("made.dat"), (std::vector<uint8_t>{'n', 'e', 'w'}));
    }
    if (present == "old") {
      EXPECT_EQ(ReadFileBytes("made.dat"), old);
    }
  }
}

// One walk over numbered names for every naming scheme: taken names are
// skipped, and what the taker does with a free one decides the result.
TEST_F(FileMoveTest, FreeNameWalkSkipsTakenNamesAndObeysTheTaker) {
  const auto numbered = [](int n) { return "n" + std::to_string(n); };
  const struct {
    const char* name;
    std::vector<std::string> present;  // files present (folders end in \)
    std::vector<cNameTake> answers;     // the taker's answers in turn; none: no taker
    const char* expected;
    std::vector<std::string> offered;   // the names the taker was given
  } cases[] = {
      {"the first name", {}, {}, "n1", {}},
      {"a file and a folder are skipped", {"n1", "n2\\"}, {}, "n3", {}},
      {"the taker uses the first free name", {"n1"}, {cNameTake::kDone}, "n2", {"n2"}},
      {"a name taken meanwhile", {"n1"}, {cNameTake::kTaken, cNameTake::kDone}, "n3", {"n2", "n3"}},
      {"the taker stops", {}, {cNameTake::kStop}, "", {"n1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (const std::string& p : c.present) {
      if (p.back() == '\\')
        MakeFolders(p);
      else
        WriteFileBytes(p, {1});
    }
    std::vector<std::string> offered;
    size_t next = 0;
    const std::string found =
        c.answers.empty() ? FindFreeName(numbered)
                          : FindFreeName(numbered, [&](const std::string& name) {
                              offered.push_back(name);
                              return next < c.answers.size() ? c.answers[next++] : cNameTake::kStop;
                            });
    EXPECT_EQ(found, c.expected);
    EXPECT_EQ(offered, c.offered);
  }
  // A name that does not fit a path ends the walk; so does the last number.
  EXPECT_EQ(FindFreeName([](int) { return std::string(kPathBufferSize, 'a'); }), "");
  int last = 0;
  EXPECT_EQ(FindFreeName([&](int n) { return last = n, std::string("m"); },
                         [](const std::string&) { return cNameTake::kTaken; }),
            "");
  EXPECT_EQ(last, 999);
}

#ifndef _WIN32
// A move that falls back to copying and then cannot remove its source (here
// one served from memory) is undone: one file, where it was.
TEST_F(FileMoveTest, AMoveThatCannotRemoveItsSourceIsUndone) {
  const uint8_t bytes[] = {1, 2, 3};
  SysSetMemoryFile("Stuck.dat", bytes, sizeof bytes);
  EXPECT_FALSE(MoveFileNoReplace("Stuck.dat", "Moved.dat"));
  SysSetMemoryFile("Stuck.dat", nullptr, 0);
  EXPECT_FALSE(FileExists("Moved.dat"));
}
#endif

}  // namespace
