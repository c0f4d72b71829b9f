// The demo project's data files, its stages and the Game's System.ini: the data files of a new
// project (editor/data/default_data.h), then stages for play built through
// the data model: ground and platforms of blocks, the hero, a few other
// characters and items.
#include "demo/demo_stages.h"

#include "bench/large_stage.h"

#include <cstdio>
#include <string>

#include "common/dat_file.h"
#include "common/platform.h"
#include "demo/demo_database.h"
#include "demo/demo_flows.h"
#include "editor/data/edit_config.h"
#include "editor/data/data_paths.h"
#include "editor/data/default_data.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"
#include "editor/data/system_data.h"

namespace {
// Block actions of the demo's special ground.
enum { kDemoSpring = 1, kDemoNoJump = 2, kDemoConveyorRight = 5 };

struct cDemoStageDesc {
  const char* m_pFile;  // name in data\vesk\ before the version
  const char* m_pName;
  int m_nWidth;
  int m_nFrameRate;
  int m_nHitLevel;
  int m_nHeroRow;    // the hero's start row (the ground's top row is 13)
  int m_bPassFloor;  // the ground under the hero lets the hero's faction through
  int m_bCast;       // the cast of enemies with their flows, and the coins
};

}  // namespace

cEdBlock DemoBlock(const cEdPrjOption& options, int graphic) {
  cEdBlock b = options.m_DefBlock;
  b.m_GraphicNo = (int16_t)graphic;
  b.m_BlockType = 1;
  return b;
}

cEdChara DemoHero(const cEdPrjOption& options) {
  cEdChara hero = options.m_DefChara;
  hero.m_GraphicNo = 1;
  hero.m_Control = 0;
  hero.m_FaceRight = 1;
  hero.m_Name = "主人公";
  hero.m_FixedDir = 0;  // turns to where it walks
  hero.m_Flows = DemoHeroFlows();
  return hero;
}

void SetUpDemoPlayStage(cEdStage& stage, int width, const char* name) {
  stage.SetSize(width, 15, 0, 0);
  stage.m_strName = name;
  stage.m_nFrameRate = 60;
  stage.SetHitLevel(4);
  stage.m_bShowStageX = 0;
  stage.m_bShowReady = 0;
  stage.m_bShowGameOver = 1;
  stage.m_bTimeLimit = 0;
}

namespace {
void BuildStage(cEdStage& stage, const cEdPrjOption& options, const cDemoStageDesc& desc) {
  stage.SetSize(desc.m_nWidth, 15, 0, 0);
  stage.m_strName = desc.m_pName;
  stage.m_nFrameRate = desc.m_nFrameRate;
  stage.SetHitLevel(desc.m_nHitLevel);
  stage.m_bShowStageX = 1;
  stage.m_bShowReady = 1;
  stage.m_bShowGameOver = 1;
  stage.m_bTimeLimit = 1;
  stage.m_nTimeLimit = 300;
  auto block = [&](int graphic) { return DemoBlock(options, graphic); };
  // Ground on the two bottom rows with a gap, brick and stone platforms.
  PutDemoGround(stage, options, 18, 20);
  for (int x = 8; x < 12; ++x) stage.m_vBlockCells[stage.CellIndex(x, 10)] = block(3);
  for (int x = 14; x < 17; ++x) stage.m_vBlockCells[stage.CellIndex(x, 7)] = block(4);
  for (int y = 11; y < 13; ++y) stage.m_vBlockCells[stage.CellIndex(24, y)] = block(3);
  // Beyond the gap, blocks that act on the hero standing on them: a
  // conveyor to the right, a spring and ground that forbids jumping.
  auto action = [&](int x, int graphic, int kind, int value) {
    cEdBlock b = block(graphic);
    b.m_Action = (uint8_t)kind;
    b.m_ActionX = value;
    stage.m_vBlockCells[stage.CellIndex(x, 13)] = b;
  };
  for (int x = 26; x < 28; ++x) action(x, 13, kDemoConveyorRight, 20);
  action(30, 12, kDemoSpring, 10);
  for (int x = 33; x < 35; ++x) action(x, 6, kDemoNoJump, 0);
  // The hero near the left edge, dropped onto the ground at the start.
  cEdChara hero = DemoHero(options);
  stage.PutChara(stage.CellIndex(2, desc.m_nHeroRow), hero);
  // Glass ground that the hero's faction passes: the hero falls through it
  // and out of the stage.
  if (desc.m_bPassFloor) {
    for (int x = 1; x < 4; ++x)
      for (int y = 13; y < 15; ++y) {
        cEdBlock glass = block(14);
        glass.m_NoHitFaction = hero.m_Faction;
        stage.m_vBlockCells[stage.CellIndex(x, y)] = glass;
      }
  }
  auto enemy = [&](int graphic, const char* name) {
    cEdChara e = options.m_DefChara;
    e.m_GraphicNo = (int16_t)graphic;
    e.m_Control = 1;
    e.m_Faction = 1;
    e.m_Name = name;
    return e;
  };
  auto coin = [&](int graphic) {
    cEdItem item = options.m_DefItem;
    item.m_GraphicNo = (int16_t)graphic;
    item.m_Name = "コイン";
    return item;
  };
  if (!desc.m_bCast) {
    // Three other characters, one of them standing on the item it carries.
    const int enemies[][2] = {{10, 9}, {15, 6}, {28, 12}};
    for (int i = 0; i < 3; ++i) {
      cEdChara e = enemy(3 + i, "敵");
      // The first one shows what flows can do.
      if (i == 0) {
        e.m_Name = "見本キャラ";
        e.m_Flows = DemoCharaFlows();
      }
      stage.PutChara(stage.CellIndex(enemies[i][0], enemies[i][1]), e);
    }
    // Items: coins over the platforms, one carried by the last character.
    const int items[][2] = {{9, 9}, {11, 9}, {15, 5}, {28, 12}, {32, 12}};
    for (int i = 0; i < 5; ++i) {
      cEdItem item = coin(1 + i % 3);
      if (i == 0) item.m_Commands = DemoItemCommands();
      stage.m_vItemCells[stage.CellIndex(items[i][0], items[i][1])] = item;
    }
    return;
  }
  // The cast: patrollers on both platforms (two clones on the stone one), a
  // circling flyer, a charger woken when the hero comes near, a homing
  // flyer, a guard on the pillar turning to the hero, the showcase
  // character, and one standing on the coin it carries.
  cEdChara patrol = enemy(3, "巡回");
  patrol.m_Flows = DemoPatrolFlows(10);
  stage.PutChara(stage.CellIndex(9, 9), patrol);
  cEdChara pair = enemy(4, "巡回");
  pair.m_Flows = DemoPatrolFlows(6);
  pair.m_CloneCount = 1;
  pair.m_CloneOffsetX = 24;
  stage.PutChara(stage.CellIndex(14, 6), pair);
  cEdChara circler = enemy(5, "旋回");
  circler.m_Flight = 1;
  circler.m_Flows = DemoCircleFlows(3);
  stage.PutChara(stage.CellIndex(6, 4), circler);
  cEdChara charger = enemy(6, "突撃");
  charger.m_Flows = DemoChargeFlows(8);
  stage.PutChara(stage.CellIndex(15, 12), charger);
  cEdChara homer = enemy(7, "誘導");
  homer.m_Flight = 1;
  homer.m_Flows = DemoHomingFlows(2);
  stage.PutChara(stage.CellIndex(22, 4), homer);
  cEdChara guard = enemy(8, "見張り");
  guard.m_FixedDir = 1;
  guard.m_Flows = DemoGuardFlows();
  stage.PutChara(stage.CellIndex(24, 10), guard);
  cEdChara show = enemy(3, "見本キャラ");
  show.m_Flows = DemoCharaFlows();
  stage.PutChara(stage.CellIndex(37, 12), show);
  stage.PutChara(stage.CellIndex(28, 12), enemy(5, "敵"));
  // Coins over the platforms (the first runs the item commands), a big one
  // on the ground and the one the last character carries.
  // (Those over the brick platform float above the patroller's head.)
  const int cast_items[][2] = {{9, 8}, {11, 8}, {15, 5}, {28, 12}, {32, 12}};
  for (int i = 0; i < 5; ++i) {
    cEdItem item = coin(1 + i % 3);
    if (i == 0) item.m_Commands = DemoItemCommands();
    stage.m_vItemCells[stage.CellIndex(cast_items[i][0], cast_items[i][1])] = item;
  }
  cEdItem big = coin(2);
  big.m_Giant = 2;
  stage.m_vItemCells[stage.CellIndex(6, 12)] = big;
}

}  // namespace

void PutDemoGround(cEdStage& stage, const cEdPrjOption& options, int gap_first, int gap_last) {
  for (int x = 0; x < stage.m_nWidth; ++x) {
    if (x >= gap_first && x <= gap_last) continue;
    stage.m_vBlockCells[stage.CellIndex(x, 13)] = DemoBlock(options, 1);
    stage.m_vBlockCells[stage.CellIndex(x, 14)] = DemoBlock(options, 2);
  }
}

void PutDemoDarkFloor(cEdStage& stage, const cEdPrjOption& options) {
  for (int x = 0; x < stage.m_nWidth; ++x)
    stage.m_vBlockCells[stage.CellIndex(x, 14)] = DemoBlock(options, kDemoDarkSoil);
}

namespace {
const cDemoStageDesc kStages[] = {
    {"Stage01", "はじめのステージ", 40, 60, 4, 9, 0, 1},
    {"Stage02", "はやいステージ", 40, 120, 2, 12, 0, 0},
    {"Stage03", "おちるステージ", 40, 60, 4, 9, 1, 0},
};
}  // namespace

int WriteDemoStages(const std::string& root) {
  const std::string folder = root.empty() ? std::string(".") : root;
  if (!WriteDefaultProject(folder.c_str())) return 0;
  // Database entries that show the effect and sword pages' inner lists.
  if (!WriteDemoDatabase(folder)) return 0;
  // F1 and F2 save replays during play.
  {
    cEdSystem system;
    const std::string system_path = folder + "\\" + PathSystem;
    if (!system.Load(system_path.c_str())) return 0;
    system.m_bReplayKeys = 1;
    // The ranking prompt after a clear is drawn in the 9-dot first font over
    // the floor: kana only, which stay readable at that size.
    if (system.m_vTerm.InRange(27)) system.m_vTerm[27] = "F3キーでランキングへ";
    if (!system.Save(system_path.c_str())) return 0;
  }
  int written = 0;
  {
    cDemoDefaults defaults;
    for (const cDemoStageDesc& desc : kStages) {
      cEdStage stage;
      BuildStage(stage, defaults.options, desc);
      if (!SaveDemoStage(stage, folder, desc.m_pFile)) return 0;
      ++written;
    }
  }
  // The Editor opens on the first demo stage.
  cEditConfig config;
  config.m_strLastStage =
      std::string("data\\vesk\\") + kStages[0].m_pFile + "." + ExtStage + "_" + DATA_VERSION_TEXT;
  // A project folder made by the tests may lack e_data\ (the Editor makes it at start-up).
  SysMakeFolder((folder + "\\e_data").c_str());
  if (!config.Save((folder + "\\e_data\\EditConfig.dat").c_str())) {
    std::fprintf(stderr, "cannot write the Editor's settings\n");
    return 0;
  }
  // The Game's own settings: a window through Direct3D, the frame rate shown.
  const std::string ini = folder + "/System.ini";
  if (FILE* fp = std::fopen(ini.c_str(), "wb")) {
    std::fputs("Direct3D=1\r\nWindowMode=1\r\nBpp=0\r\nVSync=0\r\nShowFps=1\r\nFreeStage=\r\nExit\r\n", fp);
    std::fclose(fp);
  } else {
    return 0;
  }
  return written;
}

namespace {
int WriteLargeStageAs(const std::string& root, const char* name, int placed) {
  cDemoDefaults defaults;
  cEdStage stage;
  bench::MakeLargeStage(stage, placed);
  return SaveDemoStage(stage, root, name) ? 1 : 0;
}
}  // namespace

int WriteLargeStage(const std::string& root) { return WriteLargeStageAs(root, "Large", bench::kPlaced); }

int WriteCrowdedStage(const std::string& root) { return WriteLargeStageAs(root, "Crowded", 16000); }

int LimitDemoFreeLives(const std::string& root, int lives) {
  const std::string folder = root.empty() ? std::string(".") : root;
  // The System's lists run by play mode: story, challenge, free, replay.
  enum { kFreePlay = 2 };
  cEdSystem system;
  const std::string system_path = folder + "\\" + PathSystem;
  if (!system.Load(system_path.c_str())) return 0;
  system.m_nLives.At(kFreePlay) = lives;
  system.m_bInfiniteLives.At(kFreePlay) = 0;
  return system.Save(system_path.c_str()) ? 1 : 0;
}
