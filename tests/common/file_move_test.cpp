// Moves that never replace a file, and free numbered names.
#include "common/file_move.h"

#include <gtest/gtest.h>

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

}  // namespace
