// The shot and sword commands the demo adds to the Editor's demo stage, as
// the Editor reads them back: one placed character whose flow holds a
// ショット in 落雷 formation and a ソード, next to what the stage held.
#include <gtest/gtest.h>

#include <filesystem>

#include "demo/demo_commands_shot.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/data_paths.h"
#include "editor/data/stage.h"

namespace {

TEST(DemoShotCommands, TheCharacterHoldsAShotAndASword) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "kv_demo_commands_shot";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "data" / "vesk");
  const std::string path = root.string() + "\\data\\vesk\\Stage04." + ExtStage + "_" + DATA_VERSION_TEXT;
  // Without the stage there is nothing to add to.
  EXPECT_EQ(WriteShotCommandDemo(root.string()), 0);
  {
    cEdStage before;
    before.SetSize(30, 15, 0, 0);
    before.m_vCharaPal.assign(2, cEdChara());
    before.m_vCharaPal[1].m_Name = "先客";
    ASSERT_EQ(before.Save(path.c_str()), 1);
  }
  ASSERT_EQ(WriteShotCommandDemo(root.string()), 1);
  cEdStage stage;
  ASSERT_EQ(stage.Load(path.c_str()), 1);
  ASSERT_EQ(stage.m_vCharaPal.Size(), 3);
  EXPECT_EQ(stage.m_vCharaPal[1].m_Name, "先客");
  const cEdChara& placed = stage.m_vCharaCells[stage.CellIndex(kShotDemoX, kShotDemoY)];
  EXPECT_EQ(placed.m_Name, "射手と剣士");
  ASSERT_EQ(placed.m_Flows.Size(), 1);
  const cVector<cEdCommand>& cmds = placed.m_Flows[0].m_Commands;
  ASSERT_EQ(cmds.Size(), 2);
  EXPECT_EQ(cmds[0].m_Kind, kCmdShot);
  EXPECT_EQ(cmds[1].m_Kind, kCmdSword);
  ASSERT_TRUE(cmds[0].m_Shot && cmds[1].m_Shot);
  EXPECT_EQ(cmds[0].m_Shot->m_Formation, 3);
  EXPECT_EQ(cmds[0].m_Shot->m_FormParams[1], 3);
  std::filesystem::remove_all(root);
}

}  // namespace
