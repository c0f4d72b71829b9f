// The goal stages of the demo project: coins that run a code statement, a
// goal item whose commands clear the stage, and a stage in two parts.
#include "demo/demo_goal.h"

#include <cstdio>

#include "demo/demo_flows.h"
#include "demo/demo_stages.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/data_paths.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

namespace {
enum { kWidth = 30, kGoalX = 26, kGround = 12 };
enum { kItemStageClear = kCmdStageClear - kItemCommandOffset, kItemRunCode = kCmdRunCode - kItemCommandOffset };
enum { kClearNextPart = 0, kClearEnd = 2 };

cEdItem Coin(const cEdPrjOption& options) {
  cEdItem item = options.m_DefItem;
  item.m_GraphicNo = 1;
  item.m_Name = "コイン";
  cEdCommand code = NewCommand(1, kItemRunCode);
  code.m_Text = "score = score + 10";
  item.m_Commands.push_back(code);
  code.m_Text = "C1 = C1 + 1";
  item.m_Commands.push_back(code);
  return item;
}

}  // namespace

cEdItem DemoGoalItem(const cEdPrjOption& options, int next) {
  cEdItem item = options.m_DefItem;
  item.m_GraphicNo = 2;
  item.m_Giant = 2;
  item.m_Name = "ゴール";
  cEdCommand clear = NewCommand(1, kItemStageClear);
  clear.m_Params.Resize(5);
  clear.m_Params[0] = next;
  item.m_Commands.push_back(clear);
  cEdCommand code = NewCommand(1, kItemRunCode);
  code.m_Text = "score = score + 5000";
  item.m_Commands.push_back(code);
  return item;
}

namespace {
// Ground, the hero at the left, coins on the way and the goal at the right.
cEdStage GoalStage(const cEdPrjOption& options, const char* title, int next) {
  cEdStage stage;
  stage.SetSize(kWidth, 15, 0, 0);
  stage.m_strName = title;
  stage.m_nFrameRate = 60;
  stage.SetHitLevel(4);
  stage.m_bShowStageX = 0;
  stage.m_bShowReady = 0;
  stage.m_bShowClear = 1;
  stage.m_bTimeLimit = 0;
  PutDemoGround(stage, options, -1, -1);
  PutDemoDarkFloor(stage, options);
  stage.PutChara(stage.CellIndex(2, kGround), DemoHero(options));
  for (int x : {6, 9, 12}) stage.m_vItemCells[stage.CellIndex(x, kGround)] = Coin(options);
  stage.m_vItemCells[stage.CellIndex(kGoalX, kGround)] = DemoGoalItem(options, next);
  return stage;
}
}  // namespace

int WriteGoalStages(const std::string& root) {
  cDemoDefaults defaults;
  const cEdPrjOption& options = defaults.options;
  cEdStage goal = GoalStage(options, "ゴールのステージ", kClearEnd);
  // A die thrower of the hero's side on a ledge above the way.
  cEdChara dice = options.m_DefChara;
  dice.m_GraphicNo = 4;
  dice.m_Control = 1;
  dice.m_Faction = 0;
  dice.m_Flight = 1;
  dice.m_Name = "サイコロ";
  dice.m_Flows = DemoDiceFlows();
  goal.PutChara(goal.CellIndex(16, 5), dice);
  cEdStage part1 = GoalStage(options, "ふたつのパート 1", kClearNextPart);
  cEdStage part2 = GoalStage(options, "ふたつのパート 2", kClearEnd);
  const bool ok = SaveDemoStage(goal, root, "Stage06") && SaveDemoStage(part1, root, "Stage03-1") &&
                  SaveDemoStage(part2, root, "Stage03-2");
  return ok ? 1 : 0;
}
