// LogError and EcLogClose against the recorded message boxes and close
// requests of the native platform seam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/log.h"
#include "common/platform.h"
#include "game/platform/game_common.h"
#include "tests/support/test_support.h"

namespace {

// Each test starts with no recorded message boxes and a close-request count of 0, so what it
// checks comes only from its own calls.
class GameCommonLog : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SysRecordedMessages().clear();
    SysRecordedCloseRequests() = 0;
  }
  void TearDown() override {
    // Puts the error-code log back to off with an empty name before the temporary folder is
    // removed.
    EcLogInit(0, "");
    cTempDirTest::TearDown();
  }
};

TEST_F(GameCommonLog, LogErrorWritesBothLogsAndShowsTheBox) {
  ASSERT_EQ(LogOpen("Report_Game.txt"), 1);
  EcLogInit(1, "EC_Game.txt");
  // One call must give three identical outputs: a line in each of the two logs and one recorded
  // box.
  EXPECT_EQ(LogError("%s の読み込みに失敗…", "data\\System.dat"), 1);
  std::string line = std::string("data\\System.dat") + " の読み込みに失敗…";
  EXPECT_EQ(ReadLines("Report_Game.txt"), std::vector<std::string>{line});
  EXPECT_EQ(ReadLines("EC_Game.txt"), std::vector<std::string>{line});
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(SysRecordedMessages()[0].text, line);
  EXPECT_EQ(SysRecordedMessages()[0].caption, "エラー");
}

TEST_F(GameCommonLog, LogErrorCutsLongLines) {
  ASSERT_EQ(LogOpen("Report_Game.txt"), 1);
  std::string longer(3000, 'x');
  EXPECT_EQ(LogError("%s", longer.c_str()), 1);
  // 3000 characters in come back as exactly 1023 in the report log.
  EXPECT_EQ(ReadLines("Report_Game.txt")[0].size(), 1023u);
}

TEST_F(GameCommonLog, LogErrorWithoutReportLogShowsNothing) {
  // The folder does not exist, so this open fails; the next open succeeds, and its file is then
  // removed, after which LogError returns 0 and records no box.
  ASSERT_EQ(LogOpen("gone\\Report_Game.txt"), 0);
  LogOpen("Report_Game.txt");
  SysRemoveFile("Report_Game.txt");
  EXPECT_EQ(LogError("x"), 0);
  EXPECT_TRUE(SysRecordedMessages().empty());
}

TEST_F(GameCommonLog, EcLogCloseAlwaysRequestsTheClose) {
  EcLogInit(0, "EC_Game.txt");
  // With the error-code log off, the close request is still made and no file is created.
  EcLogClose(nullptr, "err %d", 1);
  EXPECT_EQ(SysRecordedCloseRequests(), 1);
  EXPECT_FALSE(FileExists("EC_Game.txt"));
  EcLogInit(1, "EC_Game.txt");
  EcLogClose(nullptr, "err %d", 2);
  // Once the log is on, each call appends one line and adds one request: 1 + 2 = 3 in all.
  EcLogClose(nullptr, "err %d", 3);
  EXPECT_EQ(SysRecordedCloseRequests(), 3);
  EXPECT_EQ(ReadLines("EC_Game.txt"), (std::vector<std::string>{"err 2", "err 3"}));
}

}  // namespace
