// Message boxes through the system seam: captions, bounded formatting and
// the debug box that shows only while the error log is on.
#include "common/msg_box.h"

#include <gtest/gtest.h>

#include <string>

#include "common/log.h"
#include "common/platform.h"
#include "tests/support/test_support.h"

namespace {

// Every box is answered with OK and the record is cleared. TearDown also turns the error log off
// and removes the display hook, so no test leaves them set for the next one.
class MsgBoxTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SysSetMessageBoxAnswer(SYS_IDOK);
    SysRecordedMessages().clear();
  }
  void TearDown() override {
    SysSetMessageBoxAnswer(0);
    SysRecordedMessages().clear();
    EcLogInit(0, "");
    MsgBoxDisplayHook = nullptr;
    cTempDirTest::TearDown();
  }
};

// All three error variants use one caption; the low four bits of the style are the button set,
// which must be plain OK.
TEST_F(MsgBoxTest, ErrorBoxesHaveTheErrorCaptionAndAnOkButton) {
  ErrorBox("a");
  ErrorBoxf("%s の読み込みに失敗！", "bmp\\x.bmp");
  ErrorBoxfOwner(nullptr, "%d", 5);
  ASSERT_EQ(SysRecordedMessages().size(), 3u);
  for (const cSysMessage& m : SysRecordedMessages()) {
    EXPECT_EQ(m.caption, "エラー");
    EXPECT_EQ(m.style & 0xF, static_cast<unsigned>(SYS_MB_OK));
  }
  EXPECT_EQ(SysRecordedMessages()[1].text, "bmp\\x.bmp の読み込みに失敗！");
  EXPECT_EQ(SysRecordedMessages()[2].text, "5");
}

// 10,000 characters are formatted, and the text is cut to 1023, a 1024-byte buffer less its
// terminating zero.
TEST_F(MsgBoxTest, FormattedTextIsCutToTheBuffer) {
  std::string huge(5000, 'q');
  ErrorBoxf("%s%s", huge.c_str(), huge.c_str());
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(SysRecordedMessages()[0].text.size(), 1023u);
}

// With the error log off, DebugBoxf shows nothing and returns 0. With it on, it returns the box's
// answer.
TEST_F(MsgBoxTest, DebugBoxShowsOnlyWhileTheErrorLogIsOn) {
  EcLogInit(0, "ec.txt");
  EXPECT_EQ(DebugBoxf("x %d", 1), 0);
  EXPECT_TRUE(SysRecordedMessages().empty());
  EcLogInit(1, "ec.txt");
  EXPECT_EQ(DebugBoxf("x %d", 2), SYS_IDOK);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(SysRecordedMessages()[0].text, "x 2");
}

TEST_F(MsgBoxTest, DisplayHookTakesTheBoxesWhileSet) {
  // Static, so the capture-less lambda can still write to it. A box taken by the hook is neither
  // recorded nor shown by the system.
  static std::string seen;
  MsgBoxDisplayHook = [](void*, const char* text, const char* caption, unsigned) -> int {
    seen = std::string(caption) + ":" + text;
    return SYS_IDYES;
  };
  EXPECT_EQ(MsgBox("本当？", "確認", SYS_MB_YESNO), SYS_IDYES);
  EXPECT_EQ(seen, "確認:本当？");
  EXPECT_TRUE(SysRecordedMessages().empty());
}

}  // namespace
