// The Editor demo stage's command sample as the Editor reads it back: one
// command of every flow, stage, status, graphic, effect, sound and code
// kind, each already as its dialog shows it (the dialog's rules change
// nothing when it opens).
#include <gtest/gtest.h>

#include <filesystem>

#include "common/dat_file.h"
#include "demo/demo_commands_misc.h"
#include "demo/demo_sheets.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/common_palette.h"
#include "editor/data/data_paths.h"
#include "editor/data/stage.h"
#include "editor/sheets/command_media_bindings.h"
#include "editor/sheets/command_misc_bindings.h"
#include "tests/editor_sheets/sheet_demo_stage.h"

namespace {

TEST(DemoMiscCommands, TheSampleHoldsEveryKindAsItsDialogShowsIt) {
  cSheetDemoStage demo("kv_demo_commands_misc");
  ASSERT_EQ(demo.WriteStage(), 1);
  auto load = [&](cEdStage& stage) { return demo.Load(stage); };
  cEdStage before, stage;
  ASSERT_EQ(load(before), 1);
  ASSERT_EQ(WriteMiscCommandsDemo(demo.Root()), 1);
  ASSERT_EQ(load(stage), 1);
  // Appended after what was there.
  ASSERT_EQ(stage.m_vCharaPal.Size(), before.m_vCharaPal.Size() + 1);
  const cEdChara& sample = stage.m_vCharaPal.back();
  EXPECT_EQ(sample.m_Name, "コマンド見本（フロー・演出）");
  ASSERT_EQ(sample.m_Flows.Size(), 1);
  const cVector<cEdCommand>& list = sample.m_Flows[0].m_Commands;
  ASSERT_EQ(list.Size(), kCmdRunCode - kCmdFlowOp + 1);
  for (int i = 0; i < list.Size(); ++i) {
    cEdCommand shown = list[i];
    EXPECT_EQ(shown.m_Kind, kCmdFlowOp + i);
    const cCmdDlgView v = shown.m_Kind <= kCmdGetItem ? MiscCommandView(shown) : MediaCommandView(shown);
    EXPECT_TRUE(v.m_Changed.empty()) << CommandCatalog[shown.m_Kind].m_Name;
    EXPECT_TRUE(shown == list[i]) << CommandCatalog[shown.m_Kind].m_Name;
  }
  EXPECT_TRUE(list[kCmdWarp - kCmdFlowOp].m_Move);
  EXPECT_EQ(list[kCmdRunCode - kCmdFlowOp].m_Text, "C1 = C1 + 1");
}

}  // namespace
