// Report and error logs.
#include "common/log.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

class LogTest : public cTempDirTest {};

// LogOpen returns 1 on success and empties a file that is already there; each Log call then
// appends one line, formatted the printf way, so "%%" becomes a single "%".
TEST_F(LogTest, OpenTruncatesAndLinesAppend) {
  WriteFileBytes("report.txt", {'o', 'l', 'd', '\n'});
  ASSERT_EQ(LogOpen("report.txt"), 1);
  EXPECT_TRUE(ReadFileBytes("report.txt").empty());
  Log("App : ver %s", "421");
  Log("%d%%", 5);
  EXPECT_EQ(ReadLines("report.txt"), (std::vector<std::string>{"App : ver 421", "5%"}));
}

TEST_F(LogTest, LogBothCutsLongTextsAndFeedsTheErrorLog) {
  ASSERT_EQ(LogOpen("report.txt"), 1);
  EcLogInit(1, "ec.txt");
  std::string longText(3000, 'q');
  LogBoth("%s", longText.c_str());
  EXPECT_EQ(ReadLines("report.txt").at(0).size(), 1023u);
  EXPECT_EQ(ReadLines("ec.txt").at(0).size(), 1023u);
  // With level 0 the error log is off, so EcLog writes nothing and never makes the file.
  EcLogInit(0, "ec2.txt");
  EcLog("nothing");
  EXPECT_FALSE(FileExists("ec2.txt"));
}

// The stale "x" line is dropped by the run's first write, and each later write appends.
TEST_F(LogTest, ErrorLogTruncatesOnTheFirstWriteOfARun) {
  WriteFileBytes("ec.txt", {'x', '\n'});
  EcLogInit(1, "ec.txt");
  EcLog("one");
  EcLogf("two %d", 2);
  EXPECT_EQ(ReadLines("ec.txt"), (std::vector<std::string>{"one", "two 2"}));
  // Level 0 leaves the error log off for the tests that follow.
  EcLogInit(0, "ec.txt");
}

TEST_F(LogTest, WritesFailWithoutAReportLog) {
  // A folder that does not exist makes the open fail with 0.
  ASSERT_EQ(LogOpen("missing\\folder\\report.txt"), 0);
}

}  // namespace
