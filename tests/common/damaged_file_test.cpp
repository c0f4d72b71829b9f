// Keeping damaged files aside: numbered copies, nothing older lost, and a
// file that cannot be moved is left for the caller to spare.
#include "common/damaged_file.h"

#include <gtest/gtest.h>

#include "common/log.h"
#include "common/platform.h"
#include "tests/support/test_support.h"

namespace {

class DamagedFileTest : public cTempDirTest {};

struct cKeepCase {
  const char* name;
  int runs;                           // damaged files met one after another
  std::vector<std::string> taken;     // names present beforehand (folders end in \)
  std::vector<std::string> expected;  // the copies made, in order
};

TEST_F(DamagedFileTest, EachDamagedFileIsKeptUnderAFreeName) {
  const cKeepCase cases[] = {
      {"once", 1, {}, {"d\\A.dat.bad"}},
      {"twice in a row", 2, {}, {"d\\A.dat.bad", "d\\A.dat.bad.2"}},
      {"three times", 3, {}, {"d\\A.dat.bad", "d\\A.dat.bad.2", "d\\A.dat.bad.3"}},
      {"an older copy and a folder by the next name", 1, {"d\\A.dat.bad", "d\\A.dat.bad.2\\"}, {"d\\A.dat.bad.3"}},
  };
  // The folder of the last case stays (removing files only).
  for (const cKeepCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeFolders("d\\");
    ASSERT_EQ(LogOpen("report.txt"), 1);
    for (const std::string& t : c.taken) {
      if (t.back() == '\\') {
        MakeFolders(t);
      } else {
        WriteFileBytes(t, {'o', 'l', 'd'});
      }
    }
    std::vector<std::string> lines;
    for (int run = 0; run < c.runs; ++run) {
      const uint8_t content = static_cast<uint8_t>('0' + run);
      WriteFileBytes("d\\A.dat", {content});
      std::string kept;
      ASSERT_TRUE(KeepDamagedFile("d\\A.dat", &kept));
      ASSERT_EQ(kept, c.expected[run]);
      EXPECT_FALSE(FileExists("d\\A.dat"));
      EXPECT_EQ(ReadFileBytes(kept), std::vector<uint8_t>{content});
      lines.push_back("d\\A.dat could not be read and was kept as " + kept);
    }
    for (const std::string& t : c.taken) {
      if (t.back() != '\\') {
        EXPECT_EQ(ReadFileBytes(t), std::vector<uint8_t>({'o', 'l', 'd'})) << t;
      }
    }
    EXPECT_EQ(ReadLines("report.txt"), lines);
    for (const std::string& e : c.expected) SysRemoveFile(e.c_str());
    for (const std::string& t : c.taken) SysRemoveFile(t.c_str());
  }
}

TEST_F(DamagedFileTest, NoFileLeavesThePathFreeWithoutACopy) {
  ASSERT_EQ(LogOpen("report.txt"), 1);
  std::string kept = "stale";
  EXPECT_TRUE(KeepDamagedFile("Missing.dat", &kept));
  EXPECT_TRUE(kept.empty());
  EXPECT_TRUE(KeepDamagedFile("Missing.dat"));
  EXPECT_TRUE(ReadLines("report.txt").empty());
}

#ifndef _WIN32
// A file that exists but cannot be moved (here one served from memory)
// stays, and the caller is told not to write over it.
TEST_F(DamagedFileTest, AFileThatCannotBeMovedIsLeftAndReported) {
  ASSERT_EQ(LogOpen("report.txt"), 1);
  const uint8_t bytes[] = {1, 2, 3};
  SysSetMemoryFile("Stuck.dat", bytes, sizeof bytes);
  std::string kept = "stale";
  EXPECT_FALSE(KeepDamagedFile("Stuck.dat", &kept));
  SysSetMemoryFile("Stuck.dat", nullptr, 0);
  EXPECT_TRUE(kept.empty());
  EXPECT_FALSE(FileExists("Stuck.dat.bad"));
  EXPECT_EQ(ReadLines("report.txt"),
            std::vector<std::string>{"Stuck.dat could not be read and could not be kept"});
}
#endif

}  // namespace
