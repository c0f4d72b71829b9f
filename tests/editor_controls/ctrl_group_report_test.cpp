/*
 * Checks that a missing control id is always written to the open log, shown in an error box only
 * while the error log is on, and never followed by a close request. The fixture answers boxes with
 * OK and clears the recorded boxes, close requests and error log afterwards.
 */
#include "editor/controls/ctrl_group_report.h"

#include <gtest/gtest.h>

#include "common/log.h"
#include "common/platform.h"
#include "tests/support/test_support.h"

namespace {

class CtrlGroupReportTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SysSetMessageBoxAnswer(SYS_IDOK);  // boxes are recorded, never shown
  }
  void TearDown() override {
    SysSetMessageBoxAnswer(0);
    SysRecordedMessages().clear();
    SysRecordedCloseRequests() = 0;
    EcLogInit(0, "");
    cTempDirTest::TearDown();
  }
};

TEST_F(CtrlGroupReportTest, MissingIdIsLoggedBoxedOnlyWithTheErrorLogAndClosesNothing) {
  ASSERT_EQ(LogOpen("report.txt"), 1);
  // Opening the log may leave records of its own, so they are cleared before the checks.
  SysRecordedMessages().clear();
  SysRecordedCloseRequests() = 0;
  EcLogInit(0, "ec.txt");
  ReportMissingCtrlId(1234);
  // With the error log off, only the log line is written.
  EXPECT_TRUE(SysRecordedMessages().empty());
  EcLogInit(1, "ec.txt");
  ReportMissingCtrlId(65535);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(SysRecordedMessages()[0].text, "コントロールID 【65535】 が見つかりません！");
  EXPECT_EQ(SysRecordedMessages()[0].caption, "エラー");
  EXPECT_EQ(SysRecordedCloseRequests(), 0);
  EXPECT_EQ(ReadLines("report.txt"), (std::vector<std::string>{"コントロールID 【1234】 が見つかりません！",
                                                              "コントロールID 【65535】 が見つかりません！"}));
}

}  // namespace
