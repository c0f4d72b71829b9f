// The demo stage Dense, the drawing benchmark's stage: one view full of
// blocks behind three background layers, 200 floating characters of whom
// 100 fire a shot every tenth of a second (about 500 shots in the air), the
// status window and a wave over the whole screen for as long as it plays.
#include "demo/demo_dense.h"

#include "demo/demo_flows.h"
#include "demo/demo_looks.h"
#include "demo/demo_stages.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/data_paths.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

namespace {
enum { kWidth = 20, kHeight = 15, kCharas = 200, kShooters = 100 };

// A harmless shot to the front each tenth; it flies 5 hbl (about five of
// them in the air at once).
cEdCommand Shot(int graphic) {
  cEdCommand c = NewCommand(0, kCmdShot);
  c.m_Time = 1;
  cEdShot& s = *c.m_Shot.get();
  s.m_Count = 1;
  s.m_GraphicNo = int16_t(graphic);
  s.m_Speed = 20;
  s.m_UseRange = 1;
  s.m_Range = 5;
  s.m_Power = 0;
  s.m_Z = 5;
  return c;
}

cEdFlow Always(std::initializer_list<cEdCommand> commands) {
  cEdFlow f;
  for (const cEdCommand& c : commands) f.m_Commands.push_back(c);
  return f;
}

// The stage; wave is the index of its screen effect.
void BuildDenseStage(cEdStage& stage, const cEdPrjOption& options, int wave) {
  SetUpDemoPlayStage(stage, kWidth, "こみあったステージ");
  stage.m_bShowStatus = 1;
  stage.m_bTimeLimit = 1;
  stage.m_nTimeLimit = 999;
  // The layers of the Looks stage: hills, drifting clouds, grass in front.
  stage.m_vBackgrounds = {DemoLayer(kLooksHills, 0.5), DemoLayer(kLooksClouds, 1, 1),
                          DemoLayer(kLooksFront, 1.5, 0, 1)};
  // Every cell a block: passable ones of four graphics over a solid floor.
  PutDemoGround(stage, options, kWidth, kWidth);
  for (int y = 0; y < kHeight - 2; ++y)
    for (int x = 0; x < kWidth; ++x) {
      cEdBlock& b = stage.m_vBlockCells[stage.CellIndex(x, y)];
      b = DemoBlock(options, 1 + (x + y) % 4);
      b.m_BlockType = 0;
    }
  cEdChara hero = DemoHero(options);
  hero.m_Faction = 0;
  hero.m_Flows.push_back(
      Always({DemoCommand(kCmdRunScrEffect, {wave, 0, 1}), DemoCommand(kCmdWait, {}, 30000)}));
  stage.PutChara(stage.CellIndex(0, kHeight - 3), hero);
  // 200 floating characters on the top ten rows; every other one fires.
  for (int placed = 0; placed < kCharas; ++placed) {
    const int x = placed % kWidth, y = placed / kWidth;
    cEdChara c = options.m_DefChara;
    c.m_GraphicNo = int16_t(2 + placed % 4);
    c.m_Control = 1;
    c.m_Faction = 1;
    c.m_Flight = 1;
    c.m_BodyPower = 0;
    c.m_FaceRight = uint8_t(placed % 2);
    c.m_Name = "こみあい";
    if (placed % 2 == 0 && placed / 2 < kShooters) c.m_Flows = {Always({Shot(31)})};
    stage.PutChara(stage.CellIndex(x, y), c);
  }
}
}  // namespace

int WriteDenseStage(const std::string& root) {
  // "波（横）": 4 dots, 15 waves, run in a loop.
  return WriteDemoStageWithScrEffects(root, "Dense", {DemoScrEffect("こみあいの波", 6, {10, 4, 4, 15, 0})},
                                      BuildDenseStage);
}
