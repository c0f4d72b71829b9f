// The shot and sword commands the demo adds to the Editor's demo stage, as
// the Editor reads them back: one placed character whose flow holds a
// ショット in 落雷 formation and a ソード, beside what the stage held.
#include <gtest/gtest.h>

#include <filesystem>

#include "demo/demo_commands_shot.h"
#include "demo/demo_sheets.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/common_palette.h"
#include "editor/data/data_paths.h"
#include "editor/data/stage.h"

namespace {

TEST(DemoShotCommands, TheCharacterHoldsAShotAndASword) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "kv_demo_commands_shot";
  std::filesystem::remove_all(root);
  for (const char* f : {"data/vesk", "data/wyle", "bmp"}) std::filesystem::create_directories(root / f);
  // Without the stage there is nothing to add to.
  EXPECT_EQ(WriteShotCommandDemo(root.string()), 0);
  ASSERT_EQ(WriteSheetDemoStage(root.string()), 1);
  cEdCommonPalette common;
  ASSERT_TRUE(common.Load((root.string() + "\\" + PathCommonPalette).c_str()));
  const std::string path = root.string() + "\\data\\vesk\\Stage04." + ExtStage + "_" + DATA_VERSION_TEXT;
  auto load = [&](cEdStage& stage) {
    cStagePaletteScope scope(stage);
    PaletteLists.m_pCommonBlocks = &common.m_vBlockPal;
    PaletteLists.m_pCommonCharas = &common.m_vCharaPal;
    PaletteLists.m_pCommonItems = &common.m_vItemPal;
    return stage.Load(path.c_str());
  };
  cEdStage before, stage;
  ASSERT_EQ(load(before), 1);
  ASSERT_EQ(WriteShotCommandDemo(root.string()), 1);
  ASSERT_EQ(load(stage), 1);
  ASSERT_EQ(stage.m_vCharaPal.Size(), before.m_vCharaPal.Size() + 1);
  for (int i = 1; i < before.m_vCharaPal.Size(); ++i) EXPECT_EQ(stage.m_vCharaPal[i].m_Name, before.m_vCharaPal[i].m_Name);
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
