// The play driver's stages from the demo generator.
#include "demo/demo_combat.h"
#include "demo/demo_goal.h"
#include "demo/demo_shots.h"
#include "demo/demo_messages.h"
#include "demo/demo_dense.h"
#include "demo/demo_looks.h"
#include "demo/demo_stages.h"
#include "demo/demo_stock.h"
#include "game/data/game_globals.h"
#include "editor/data/database.h"
#include "game/data/game_stage_load.h"
#include "game/data/game_tables.h"
#include "tests/game_runtime/play_driver.h"

bool cPlayDriver::StartDemoStage(const std::string& name) {
  // Every generator writes into the current folder; if any one fails, the function returns false
  // before anything is loaded or played.
  if (!WriteDemoStages(".") || !WriteCombatStage(".") || !WriteGoalStages(".") || !WriteShotStage(".") ||
      !WriteMessagesStage(".") || !WriteStockStages(".") || !WriteLooksStage(".") || !WriteDenseStage("."))
    return false;
  ConnectGameGlobals();
  cGameStage stage, copy;
  const std::string path = "data\\vesk\\" + name + ".vesk_421";
  // The path uses backslashes, and the copy filled by the loader is not used afterwards.
  if (!LoadStageFileInto(stage, path.c_str(), 0, &copy)) return false;
  Start(stage);
  return true;
}

bool cPlayDriver::StartDemoStageOnItsDatabase(const std::string& name) {
  // Database.Load must return exactly 1; the database is loaded only after the stage has been
  // played once without it.
  if (!StartDemoStage(name) || Database.Load() != 1) return false;
  // The effect and animation tables are rebuilt from the loaded database before the stage is read
  // and started again, so the second set-up uses them.
  BuildDatabaseTables(AnimeSteps, EffectSteps, CharaEffectTemplates, CharaEffectTemplatesRev,
                      ScrEffectTemplates, ScrEffectTemplatesRev);
  cGameStage stage, copy;
  if (!LoadStageFileInto(stage, ("data\\vesk\\" + name + ".vesk_421").c_str(), 0, &copy)) return false;
  Start(stage);
  return true;
}
