// The combat stage of the demo project: factions that hurt each other by
// touch, a weak enemy that leaves its coin, coins to pick up and a moving
// platform (a block character) across a pit.
#include "demo/demo_combat.h"

#include <cstdio>

#include "demo/demo_flows.h"
#include "demo/demo_stages.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/data_paths.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

namespace {
enum { kWidth = 40, kPitFirst = 12, kPitLast = 21, kDirLeft = 2, kDirRight = 3 };

// A straight move for time tenths of a second at speed tenths of a dot a
// frame.
cEdCommand Move(int direction, int time, int speed) {
  cEdCommand c = NewCommand(0, kCmdMoveLine);
  c.m_Time = (int16_t)time;
  c.m_Move->m_Direction = (int8_t)direction;
  c.m_Move->m_Speed = (int16_t)speed;
  return c;
}

// Over the pit and back: 2 dots a frame for 1.6 s each way.
cVector<cEdFlow> ShuttleFlows() {
  cEdFlow f;
  f.m_Commands = {Move(kDirRight, 16, 20), Move(kDirLeft, 16, 20)};
  return {f};
}
}  // namespace

int WriteCombatStage(const std::string& root) {
  cDemoDefaults defaults;
  const cEdPrjOption& options = defaults.options;
  cEdStage stage;
  SetUpDemoPlayStage(stage, kWidth, "たたかいのステージ");
  PutDemoGround(stage, options, kPitFirst, kPitLast);
  // The hero drops onto the platform at the pit's edge.
  cEdChara hero = DemoHero(options);
  hero.m_Faction = 0;
  hero.m_BodyPower = 1;
  stage.PutChara(stage.CellIndex(10, 9), hero);
  auto chara = [&](int graphic, const char* name) {
    cEdChara c = options.m_DefChara;
    c.m_GraphicNo = (int16_t)graphic;
    c.m_Control = 1;
    c.m_Faction = 1;
    c.m_Name = name;
    return c;
  };
  // The platform: a brick block three cells wide, flying through the
  // blocks, harmless.
  cEdChara platform = chara(3, "リフト");
  platform.m_GraphicKind = kSheetBlock;
  platform.m_Block = 1;
  platform.m_Flight = 1;
  platform.m_Giant = 3;
  platform.m_Hp = 9999;
  platform.m_Invincible = 1;
  platform.m_Flows = ShuttleFlows();
  stage.PutChara(stage.CellIndex(11, 12), platform);
  // Beyond the pit: a patroller whose touch hurts, and a weak one that dies
  // on the hero's touch and leaves the coin it carries.
  cEdChara hurts = chara(3, "トゲ");
  hurts.m_BodyPower = 3;
  hurts.m_Flows = DemoPatrolFlows(10);
  stage.PutChara(stage.CellIndex(31, 12), hurts);
  cEdChara weak = chara(4, "よわい敵");
  weak.m_Hp = 1;
  weak.m_Score = 100;
  stage.PutChara(stage.CellIndex(25, 12), weak);
  auto coin = [&](int x, int y) {
    cEdItem item = options.m_DefItem;
    item.m_GraphicNo = 1;
    item.m_Name = "コイン";
    stage.m_vItemCells[stage.CellIndex(x, y)] = item;
  };
  coin(25, 12);                           // carried by the weak enemy
  for (int x : {14, 16, 18}) coin(x, 9);  // in the rider's way
  for (int x : {28, 29}) coin(x, 12);
  return SaveDemoStage(stage, root, "Stage05") ? 1 : 0;
}
