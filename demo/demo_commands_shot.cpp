/*
 * Adds one character to a stage that ExtendSheetDemoStage supplies, together with the project
 * options, and returns that call's result. The character starts as a copy of the project's default
 * character. It gets one flow of two commands, built by FallingShot and Swing. It is then appended
 * to the stage's character palette and placed at (kShotDemoX, kShotDemoY) from that palette entry.
 */
#include "demo/demo_commands_shot.h"

#include "demo/demo_sheets.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

namespace {

// Three columns of falling shots, 2 hbl apart, that sway as they fly.
cEdCommand FallingShot() {
  // The 0 asks NewCommand for a flow command; the item builders in demo_flows.cpp pass 1 instead.
  cEdCommand shot = NewCommand(0, kCmdShot);
  shot.m_Time = 2;
  cEdShot& s = *shot.m_Shot;
  s.m_Count = 3;
  s.m_Formation = 3;  // 落雷
  s.m_FormParams[0] = 1, s.m_FormParams[1] = 3, s.m_FormParams[2] = 2;
  s.m_AimTarget = 1;
  s.m_GraphicNo = 31;
  s.m_Z = 3;
  s.m_MoveType = 8;  // ウェーブ
  s.m_MoveParams[0] = 4, s.m_MoveParams[1] = 6, s.m_MoveParams[2] = 90;
  s.m_Speed = 40;
  s.m_UseLife = 1, s.m_Life = 30;
  s.m_PassBlocks = 1;
  s.m_Power = 2;
  s.m_Impact = 2;
  return shot;
}

// A swing of sword type 0, enlarged once.
cEdCommand Swing() {
  cEdCommand sword = NewCommand(0, kCmdSword);
  sword.m_Shot->m_Power = 5;
  sword.m_Shot->m_Giant = 2;
  sword.m_Shot->m_Z = 3;
  sword.m_Shot->m_PassBlocks = sword.m_Shot->m_PassCharas = 1;
  return sword;
}

}  // namespace

int WriteShotCommandDemo(const std::string& root) {
  return ExtendSheetDemoStage(root, [](cEdStage& stage, const cEdPrjOption& options) {
    cEdChara c = options.m_DefChara;
    c.m_Name = "射手と剣士";
    c.m_GraphicNo = 3;
    c.m_Control = 1;
    cEdFlow flow;
    flow.m_Commands.push_back(FallingShot());
    flow.m_Commands.push_back(Swing());
    c.m_Flows.push_back(flow);
    stage.m_vCharaPal.push_back(c);
    stage.PutChara(stage.CellIndex(kShotDemoX, kShotDemoY), stage.m_vCharaPal.back());
  });
}
