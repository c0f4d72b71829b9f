/*
 * Builds a sample character whose single flow holds one command of each kind from kCmdFlowOp to
 * kCmdRunCode, and adds it to the sheet demo stage through ExtendSheetDemoStage. Cmd creates each
 * command with NewCommand and lays the listed parameter values over it. SampleCommands chains
 * these commands into one list. The stage callback wraps the list in a flow guarded by a condition
 * and places the character.
 */
#include "demo/demo_commands_misc.h"
#include "demo/demo_sheets.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

#include "common/dat_file.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/common_palette.h"
#include "editor/data/data_paths.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

namespace {

// A command of the kind with the parameters given as {index, value}.
cEdCommand Cmd(int kind, std::initializer_list<std::pair<int, int>> params, int parallel = 1) {
  cEdCommand c = NewCommand(0, kind);
  // A pair whose index is outside this kind's parameter range is skipped, leaving the command
  // unchanged.
  for (auto [i, v] : params)
    if (c.m_Params.InRange(i)) c.m_Params[i] = v;
  // parallel defaults to 1; the stage clear, game wait and message commands pass 0.
  c.m_Parallel = static_cast<uint8_t>(parallel);
  return c;
}

cVector<cEdCommand> SampleCommands() {
  cVector<cEdCommand> list;
  list.push_back(Cmd(kCmdFlowOp, {{0, 2}, {1, 2}, {2, 3}}));  // 一時停止 flow C
  list.push_back(Cmd(kCmdStageClear, {{0, 1}, {1, 2}, {2, 1}, {3, 4}, {4, 5}}, 0));
  list.push_back(Cmd(kCmdGameWait, {{0, 20}}, 0));
  // Parameters not listed keep the values NewCommand gives this kind.
  cEdCommand message = Cmd(kCmdMessage, {{0, 1}, {5, 1}, {6, 2}, {7, 30}, {8, 1}, {9, 1}}, 0);
  message.m_Text = "コマンドの見本です。\r\nスコア #C1. 点";
  list.push_back(message);
  // Passes no parameters; its destination is set through m_Move instead.
  cEdCommand warp = Cmd(kCmdWarp, {});
  warp.m_Move->m_DirType = 2;
  warp.m_Move->m_TargetType = 0;
  warp.m_Move->m_TargetX = 3;
  warp.m_Move->m_TargetDotY = -8;
  list.push_back(warp);
  list.push_back(Cmd(kCmdSetTarget, {{0, 2}, {1, 1}, {3, 0}, {4, 1}, {6, 1}}));
  // 自分 の HP を ＋ 10 (最大値に対する％), with the bar.
  list.push_back(Cmd(kCmdStatusOp, {{2, 1}, {4, 1}, {5, 1}, {7, 10}, {11, 1}, {15, 1}, {16, 1}}));
  list.push_back(Cmd(kCmdStatusOp2, {{0, 0}, {1, 5}, {2, 2}}));  // 巨大化 ×4
  list.push_back(Cmd(kCmdGetItem, {{0, 1}, {1, 1}}));
  list.push_back(Cmd(kCmdChangeGraphic, {{0, 1}, {1, 4}, {2, 1}}));
  list.push_back(Cmd(kCmdChangeAnimeSet, {{0, 0}}));
  list.push_back(Cmd(kCmdRunAnime, {{0, 1}}));
  list.push_back(Cmd(kCmdRunEffect, {{0, 1}, {1, 1}, {6, 100}}));
  list.push_back(Cmd(kCmdRunCharaEffect, {{0, 1}, {1, 0}}));
  list.push_back(Cmd(kCmdRunScrEffect, {{0, 1}, {1, 2}, {2, 1}}));
  list.push_back(Cmd(kCmdShowPicture, {{0, 1}, {1, 3}, {2, 2}, {3, 2}, {6, 1}, {7, 100}, {8, 2}, {9, 20}}));
  list.push_back(Cmd(kCmdScreenColor, {{0, 255}, {1, 128}, {2, 0}, {3, 50}, {5, 10}, {6, 1}, {7, 3}}));
  list.push_back(Cmd(kCmdChangeBack, {{0, 1}, {1, 2}}));
  list.push_back(Cmd(kCmdPlaySound, {{0, 1}}));
  list.push_back(Cmd(kCmdPlayBgm, {{0, 1}, {1, 1}}));
  cEdCommand code = Cmd(kCmdRunCode, {});
  code.m_Text = "C1 = C1 + 1";
  list.push_back(code);
  // Zeroes the time of every command after construction, whatever NewCommand set for its kind.
  for (cEdCommand& c : list) c.m_Time = 0;
  return list;
}

}  // namespace

int WriteMiscCommandsDemo(const std::string& root) {
  // The callback receives the stage and the project options; ExtendSheetDemoStage's result is
  // returned unchanged.
  return ExtendSheetDemoStage(root, [](cEdStage& stage, const cEdPrjOption& options) {
    cEdChara sample = options.m_DefChara;
    sample.m_Name = "コマンド見本（フロー・演出）";
    sample.m_GraphicNo = 7;
    sample.m_Control = 1;
    cEdFlow flow;
    flow.m_FlowId = 1;
    // A sample to open in the Editor: its flow waits for a common variable
    // no demo stage sets, so a test play of the stage never runs it.
    cEdCondition never;
    never.m_Kind = kCondCommonVar;
    never.m_VarNo = 255;
    never.m_Value = 987654;
    flow.m_Conditions.push_back(never);
    flow.m_Commands = SampleCommands();
    sample.m_Flows = {flow};
    // Added to the stage's character palette, and a copy with the same flow is placed at cell (5,
    // 5).
    stage.m_vCharaPal.push_back(sample);
    stage.m_vCharaCells[stage.CellIndex(5, 5)] = sample;
  });
}
