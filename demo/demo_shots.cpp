// The shot stage of the demo project: the hero's shots and sword with their
// hit effect, a target that takes a few hits, a turret that aims at the hero
// and a summoner.
#include "demo/demo_shots.h"

#include <cstdio>

#include "common/platform.h"
#include "demo/demo_bitmap.h"
#include "demo/demo_flows.h"
#include "demo/demo_stages.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/data_paths.h"
#include "editor/data/database.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

namespace {
enum { kWidth = 40, kKeyFire = 12, kKeySword = 13, kEffectBlast = 1 };

// The explosion (effect 1) gets its sheet: four 32 x 32 frames of a burst
// that grows from yellow to dark red. Its name stays.
bool WriteBlastSheet(const std::string& root) {
  const std::string folder = (root.empty() ? std::string(".") : root) + "\\";
  SysMakeFolder((folder + "bmp").c_str());
  SysMakeFolder((folder + "bmp\\effect").c_str());
  cDemoCanvas c(128, 32);
  for (int f = 0; f < 4; ++f) {
    const int cx = 32 * f + 16, r = 5 + 3 * f;
    c.FillCircle(cx, 16, r, DemoShade(1, 12 - 3 * f));
    c.FillCircle(cx, 16, r / 2, DemoShade(3, 14 - 3 * f));
  }
  if (!DemoWriteFile(folder + "bmp\\effect\\Blast.bmp", c.BmpBytes(DemoPalette()))) return false;
  cVector<cEdEffect> effects;
  const std::string path = folder + PathEffect;
  if (!LoadDatabaseFile(effects, path.c_str()) || effects.Size() < 2) return false;
  effects[kEffectBlast].m_strFile = "bmp\\effect\\Blast.bmp";
  effects[kEffectBlast].m_bNameFromFile = 0;
  return SaveDatabaseFile(effects, path.c_str()) != 0;
}

cEdFlow OnKey(int key, const cEdCommand& command) {
  cEdFlow f;
  cEdKeyCondition k;
  k.m_Keys[key] = kKeyPressed;
  k.m_NoTimeMax = 1;
  k.m_TimeMin = 1;
  k.m_TimeMax = 20;
  f.m_KeyConditions.push_back(k);
  f.m_Commands.push_back(command);
  return f;
}

cEdFlow Always(std::initializer_list<cEdCommand> commands) {
  cEdFlow f;
  for (const cEdCommand& c : commands) f.m_Commands.push_back(c);
  return f;
}

cEdCommand Wait(int tenths) {
  cEdCommand c = NewCommand(0, kCmdWait);
  c.m_Time = int16_t(tenths);
  return c;
}

// A shot command of one tenth: one shot of graphic g to the front.
cEdCommand Shot(int graphic, int speed, int range_hbl, int power, int aim) {
  cEdCommand c = NewCommand(0, kCmdShot);
  c.m_Time = 1;
  cEdShot& s = *c.m_Shot.get();
  s.m_Count = 1;
  s.m_GraphicNo = int16_t(graphic);
  s.m_Speed = int16_t(speed);
  s.m_UseRange = 1;
  s.m_Range = int16_t(range_hbl);
  s.m_Power = power;
  s.m_AimTarget = uint8_t(aim);
  s.m_Z = 5;
  return c;
}
}  // namespace

int WriteShotStage(const std::string& root) {
  if (!WriteBlastSheet(root)) {
    std::fprintf(stderr, "cannot write the explosion's sheet\n");
    return 0;
  }
  cDemoDefaults defaults;
  const cEdPrjOption& options = defaults.options;
  cEdStage stage;
  SetUpDemoPlayStage(stage, kWidth, "ショットのステージ");
  stage.m_nEnemyInvTime = 10;
  PutDemoGround(stage, options, kWidth, kWidth);
  // The hero: walks and jumps as everywhere, fires with X, swings with C.
  cEdChara hero = DemoHero(options);
  hero.m_Faction = 0;
  hero.m_Hp = 20;
  // Its shots and its sword burst into the explosion effect where they hit.
  cEdCommand fire = Shot(1, 60, 16, 1, 0);
  fire.m_Shot->m_Effect = kEffectBlast;
  hero.m_Flows.push_back(OnKey(kKeyFire, fire));
  hero.m_Flows.back().m_HoldRepeat = 1;  // held, X fires again and again
  cEdCommand sword = NewCommand(0, kCmdSword);
  sword.m_Time = 4;
  sword.m_Shot->m_Power = 2;
  sword.m_Shot->m_MoveType = 0;
  sword.m_Shot->m_Effect = kEffectBlast;
  // The swing's last position points down into the ground: through blocks
  // it stays to the end of the swing instead of vanishing there.
  sword.m_Shot->m_PassBlocks = 1;
  hero.m_Flows.push_back(OnKey(kKeySword, sword));
  stage.PutChara(stage.CellIndex(3, 12), hero);
  auto chara = [&](int graphic, const char* name) {
    cEdChara c = options.m_DefChara;
    c.m_GraphicNo = int16_t(graphic);
    c.m_Control = 1;
    c.m_Faction = 1;
    c.m_Name = name;
    return c;
  };
  // A target that does not shoot: three hits of the hero's shots.
  cEdChara target = chara(4, "まと");
  target.m_Hp = 3;
  target.m_Score = 100;
  stage.PutChara(stage.CellIndex(10, 12), target);
  // The turret: aims at the hero once a second; its shots fly 12 hbl.
  cEdChara turret = chara(3, "砲台");
  turret.m_Hp = 20;
  cEdCommand aim = NewCommand(0, kCmdSetTarget);  // "主人公"
  aim.m_Time = 1;
  // Its shots are twice the size and fly through blocks.
  cEdCommand big = Shot(31, 30, 12, 1, 1);
  big.m_Shot->m_Giant = 2;
  big.m_Shot->m_PassBlocks = 1;
  turret.m_Flows = {Always({aim, big, Wait(8)})};
  stage.PutChara(stage.CellIndex(28, 12), turret);
  // The summoner calls a walker of the stage palette every four seconds.
  cEdChara walker = chara(5, "よびだされた敵");
  walker.m_Hp = 1;
  walker.m_Flows = DemoPatrolFlows(10);
  stage.m_vCharaPal.push_back(walker);
  cEdChara summoner = chara(3, "召喚士");
  summoner.m_Hp = 10;
  cEdCommand call = NewCommand(0, kCmdSummonChara);
  call.m_Time = 1;
  cEdShot& s = *call.m_Shot.get();
  s.m_Count = 1;
  s.m_SummonPalette = 1;
  s.m_SummonNo = int16_t(stage.m_vCharaPal.Size() - 1);
  s.m_UseRange = 1;
  s.m_Range = 60;  // the walker lives 6 s
  summoner.m_Flows = {Always({call, Wait(39)})};
  stage.PutChara(stage.CellIndex(35, 12), summoner);
  const bool ok = SaveDemoStage(stage, root, "Stage08");
  return ok ? 1 : 0;
}
