/*
 * Adds to the sheet demo stage a character whose single flow lists the movement and summon
 * commands with set values. MoveAndSummonCommands builds each command with NewCommand and then
 * overwrites its time and its m_Move, m_Shot or parameter fields. WriteMoveCommandsDemo passes
 * ExtendSheetDemoStage a callback that wraps the list in flow 1. The callback then adds the
 * character to the palette and places it at kMoveCommandsDemoX, kMoveCommandsDemoY.
 */
#include "demo/demo_commands_move.h"
#include "demo/demo_sheets.h"

#include <cstdio>

#include "common/dat_file.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/common_palette.h"
#include "editor/data/data_paths.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

namespace {

// One command of each kind with values a user would give it.
cVector<cEdCommand> MoveAndSummonCommands() {
  // The list follows the push_back order: wait, six movement kinds, the disable, turn and jump
  // commands, and then the three summon kinds.
  cVector<cEdCommand> out;
  cEdCommand wait = NewCommand(0, kCmdWait);
  wait.m_Time = 10;
  out.push_back(wait);
  cEdCommand line = NewCommand(0, kCmdMoveLine);
  line.m_Move->m_SpeedType = 2;  // speed and distance: 4 hbl at 40
  line.m_Move->m_Speed = 40;
  line.m_Move->m_Distance = 4;
  line.m_Move->m_Direction = 3;
  line.m_Move->m_Inertia = 1;
  line.m_Move->m_MaxSpeed = 200;
  out.push_back(line);
  cEdCommand ground = NewCommand(0, kCmdMoveGround);
  ground.m_Time = 20;
  ground.m_Move->m_Speed = 30;
  out.push_back(ground);
  cEdCommand circle = NewCommand(0, kCmdMoveCircle);
  circle.m_Time = 1;
  // Uses speed type 1, where the straight move uses 2; fields left unset keep NewCommand's values.
  circle.m_Move->m_SpeedType = 1;
  circle.m_Move->m_Speed = 20;
  circle.m_Move->m_Distance = 360;
  circle.m_Move->m_Radius = 6;
  out.push_back(circle);
  cEdCommand charge = NewCommand(0, kCmdMoveCharge);
  charge.m_Time = 15;
  charge.m_Move->m_Speed = 60;
  charge.m_Move->m_TargetX = 2;
  out.push_back(charge);
  cEdCommand homing = NewCommand(0, kCmdMoveHoming);
  homing.m_Time = 30;
  homing.m_Move->m_Speed = 25;
  homing.m_Move->m_Radius = 3;
  out.push_back(homing);
  cEdCommand avoid = NewCommand(0, kCmdMoveAvoid);
  avoid.m_Time = 10;
  avoid.m_Move->m_Speed = 20;
  out.push_back(avoid);
  cEdCommand still = NewCommand(0, kCmdMoveDisable);
  still.m_Time = 5;
  out.push_back(still);
  cEdCommand turn = NewCommand(0, kCmdTurn);
  turn.m_Time = 1;
  turn.m_Params[0] = 2;  // towards the target
  out.push_back(turn);
  cEdCommand jump = NewCommand(0, kCmdJump);
  jump.m_Time = 1;
  // The only command in this list that sets m_Parallel.
  jump.m_Parallel = 1;
  jump.m_Params[0] = 2;
  jump.m_Params[1] = 100;
  jump.m_Params[2] = 7;
  jump.m_Params[3] = 0;
  jump.m_Params[4] = 4;
  out.push_back(jump);
  cEdCommand block = NewCommand(0, kCmdSummonBlock);
  block.m_Time = 1;
  block.m_Shot->m_Count = 3;
  block.m_Shot->m_Formation = 1;
  block.m_Shot->m_FormParams[0] = 2;
  block.m_Shot->m_SummonPalette = 1;  // the stage's ground
  block.m_Shot->m_SummonNo = 1;
  block.m_Shot->m_OffsetY = 32;
  block.m_Shot->m_FailIfEnemy = 1;
  out.push_back(block);
  cEdCommand chara = NewCommand(0, kCmdSummonChara);
  chara.m_Time = 1;
  chara.m_Shot->m_Count = 4;
  chara.m_Shot->m_Formation = 5;  // around the user at 6 hbl
  chara.m_Shot->m_FormParams[0] = 6;
  // Summon palette 1, as in the block summon; the item summon below uses palette 0.
  chara.m_Shot->m_SummonPalette = 1;
  chara.m_Shot->m_SummonNo = 3;
  chara.m_Shot->m_UseRange = 1;
  chara.m_Shot->m_Range = 100;
  chara.m_Shot->m_ZeroScore = 1;
  out.push_back(chara);
  cEdCommand item = NewCommand(0, kCmdSummonItem);
  // Time 1, like the other summons, the turn and the jump.
  item.m_Time = 1;
  item.m_Shot->m_Count = 1;
  item.m_Shot->m_SummonPalette = 0;
  item.m_Shot->m_SummonNo = 1;
  item.m_Shot->m_UseRange = 1;
  item.m_Shot->m_Range = 100;
  item.m_Shot->m_FlipX = 1;
  out.push_back(item);
  return out;
}

}  // namespace

int WriteMoveCommandsDemo(const std::string& root) {
  // Returns ExtendSheetDemoStage's result directly.
  return ExtendSheetDemoStage(root, [](cEdStage& stage, const cEdPrjOption& options) {
    cEdChara c = options.m_DefChara;
    c.m_Name = "移動と召喚";
    c.m_GraphicNo = 2;
    c.m_Control = 1;
    cEdFlow flow;
    flow.m_FlowId = 1;
    flow.m_Commands = MoveAndSummonCommands();
    c.m_Flows.push_back(flow);
    stage.m_vCharaPal.push_back(c);
    // The palette entry and the placed copy carry the same flow; the cell is (4, 12), from the
    // header's constants.
    stage.m_vCharaCells[stage.CellIndex(kMoveCommandsDemoX, kMoveCommandsDemoY)] = c;
  });
}
