// The world map's debug boxes, which only the native tree can read back
// (recorded message boxes): shown while the error log is on, never else.
#include <gtest/gtest.h>

#include "common/log.h"
#include "common/platform.h"
#include "editor/data/world_map.h"
#include "tests/editor_data/project_files_test_util.h"

namespace {

class WorldMapDebugTest : public cProjectFileTest {
 protected:
  void TearDown() override {
    EcLogInit(0, "EC_Editor.txt");
    cProjectFileTest::TearDown();
  }
};

TEST_F(WorldMapDebugTest, RefusedSizesShowADebugBoxOnlyWhileTheErrorLogIsOn) {
  cEdWorldMap map;
  EcLogInit(0, "EC_Editor.txt");
  EXPECT_EQ(map.SetSize(0, 15), 0);
  EXPECT_TRUE(SysRecordedMessages().empty());

  EcLogInit(1, "EC_Editor.txt");
  EXPECT_EQ(map.SetSize(0, 15), 0);
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(SysRecordedMessages()[0].text, "SetSize()で 0 を指定しました！");
  EXPECT_EQ(map.SetSize(21, 15), 1);
  ASSERT_EQ(SysRecordedMessages().size(), 2u);
  EXPECT_EQ(SysRecordedMessages()[1].text, "nBeforeWidth = 20,nBeforePitch = 32,nBeforePitch_Shift = 5");
}

}  // namespace
