// The conditions demo stage as the Editor reads it back: the guard's flows
// hold every condition kind, the hero's flow its ← + Z key condition, and
// the item its flow-change command with the flow it adds.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "common/dat_file.h"
#include "demo/demo_conditions.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/data_paths.h"
#include "editor/data/stage.h"

namespace {

TEST(DemoConditionsStage, HoldsEveryConditionKindKeysAndTheItemFlow) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "kv_demo_conditions";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "data" / "vesk");
  ASSERT_EQ(WriteConditionDemoStage(root.string()), 1);
  cEdStage stage;
  const std::string path = root.string() + "\\data\\vesk\\Stage07." + ExtStage + "_" + DATA_VERSION_TEXT;
  ASSERT_EQ(stage.Load(path.c_str()), 1);
  // Like every demo stage, it lets Ctrl+Z step back as far as the options allow.
  EXPECT_EQ(stage.m_nUndoDepth, kMaxUndoDepth);
  ASSERT_EQ(stage.m_vCharaPal.Size(), 4);
  std::set<int> kinds;
  for (const cEdFlow& f : stage.m_vCharaPal[2].m_Flows)
    for (const cEdCondition& c : f.m_Conditions) kinds.insert(c.m_Kind);
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  const cEdFlow& jump = stage.m_vCharaPal[1].m_Flows[0];
  ASSERT_EQ(jump.m_KeyConditions.Size(), 1);
  EXPECT_EQ(jump.m_KeyConditions[0].m_Keys[1], kKeyPressed);   // ←
  EXPECT_EQ(jump.m_KeyConditions[0].m_Keys[11], kKeyPressed);  // Z
  EXPECT_EQ(stage.m_vCharaPal[3].m_Conditions.Size(), 1);
  ASSERT_EQ(stage.m_vItemPal.Size(), 2);
  ASSERT_EQ(stage.m_vItemPal[1].m_Commands.Size(), 1);
  const cEdCommand& change = stage.m_vItemPal[1].m_Commands[0];
  EXPECT_EQ(change.m_Kind, kItemCmdChangeFlow);
  ASSERT_EQ(change.m_SubFlows.Size(), 1);
  EXPECT_EQ(change.m_SubFlows[0].m_FlowId, 6);
  std::filesystem::remove_all(root);
}

}  // namespace
