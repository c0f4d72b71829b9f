// The shot and sword commands the demo adds to the Editor's demo stage, as
// the Editor reads them back: one placed character whose flow holds a
// ショット in 落雷 formation and a ソード, beside what the stage held.
#include <gtest/gtest.h>

#include "demo/demo_commands_shot.h"
#include "editor/data/command_catalogue.h"
#include "tests/editor_sheets/sheet_demo_stage.h"

namespace {

TEST(DemoShotCommands, TheCharacterHoldsAShotAndASword) {
  cSheetDemoStage demo("kv_demo_commands_shot");
  // Without the stage there is nothing to add to.
  EXPECT_EQ(WriteShotCommandDemo(demo.Root()), 0);
  ASSERT_EQ(demo.WriteStage(), 1);
  cEdStage before, stage;
  ASSERT_EQ(demo.Load(before), 1);
  ASSERT_EQ(WriteShotCommandDemo(demo.Root()), 1);
  ASSERT_EQ(demo.Load(stage), 1);
  ASSERT_EQ(stage.m_vCharaPal.Size(), before.m_vCharaPal.Size() + 1);
  for (int i = 1; i < before.m_vCharaPal.Size(); ++i)
    EXPECT_EQ(stage.m_vCharaPal[i].m_Name, before.m_vCharaPal[i].m_Name);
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
}

}  // namespace
