/*
 * Builds Stage07 in memory and saves it under the project folder: two rows of ground blocks, three
 * characters and one item, placed by palette index. The common palette is loaded first, or
 * defaulted if loading fails. Its lists are published through PaletteLists while the stage is
 * filled. Small builders make the conditions, commands and key conditions. GuardFlows gives one
 * character nine flows: eight with one condition record each, plus one run by a held key.
 */
#include "demo/demo_conditions.h"

#include <cstdio>

#include "common/dat_file.h"
#include "demo/demo_stages.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/common_palette.h"
#include "editor/data/data_paths.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

namespace {

cEdCondition Cond(int kind, int compare) {
  cEdCondition c;
  c.m_Kind = static_cast<int8_t>(kind);
  c.m_Compare = static_cast<int8_t>(compare);
  return c;
}

// Gives m_Params as many zeroed slots as CommandCatalog lists for kind, so kind must be a valid
// catalogue index.
cEdCommand Command(int kind, int time) {
  cEdCommand c;
  c.m_Kind = static_cast<uint8_t>(kind);
  c.m_Time = static_cast<int16_t>(time);
  c.m_Params.assign(CommandCatalog[kind].m_ParamCount, 0);
  return c;
}

// Marks each listed key as pressed and stores any as the no-maximum flag, so Keys({11}, 1, 1, 1)
// below leaves the window without an upper bound.
cEdKeyCondition Keys(std::initializer_list<int> pressed, int time_min, int time_max, int any) {
  cEdKeyCondition k;
  for (int key : pressed) k.m_Keys[key] = kKeyPressed;
  k.m_TimeMin = static_cast<int16_t>(time_min);
  k.m_TimeMax = static_cast<int16_t>(time_max);
  k.m_NoTimeMax = static_cast<uint8_t>(any);
  return k;
}

// One flow of each condition kind; the guard runs them all.
cVector<cEdFlow> GuardFlows() {
  cEdCondition common = Cond(kCondCommonVar, 2);  // 以上
  common.m_VarNo = 1, common.m_Value = 3;
  cEdCondition stage = Cond(kCondStageVar, 0);
  stage.m_VarNo = 2, stage.m_Value = 1;
  cEdCondition chara = Cond(kCondCharaVar, 3);
  chara.m_VarNo = 1, chara.m_Value = 10;
  cEdCondition hp = Cond(kCondStatus, 3);  // the character's HP at most 50 %
  hp.m_Status = 1, hp.m_Value = 50, hp.m_Percent = 1, hp.m_VarNo = 1, hp.m_RightVarNo = 1;
  cEdCondition time = Cond(kCondStatus, 2);  // the system's time from 60 on
  time.m_Object = kObjectSystem, time.m_Status = 0, time.m_Value = 60, time.m_VarNo = 1, time.m_RightVarNo = 1;
  cEdCondition state = Cond(kCondState, 0);  // the target is transparent
  state.m_Object = kObjectTarget, state.m_Status = 1, state.m_VarNo = 1;
  cEdCondition position = Cond(kCondPosition, 0);  // on a block
  position.m_Status = 2;
  cEdCondition distance = Cond(kCondDistance, 0);
  distance.m_Direction = 1, distance.m_Value = 6;

  cVector<cEdFlow> flows;
  const cEdCondition per_flow[] = {common, stage, chara, hp, time, state, position, distance};
  const int commands[] = {kCmdTurn, kCmdWait, kCmdJump, kCmdWait, kCmdTurn, kCmdWait, kCmdJump, kCmdMoveLine};
  // per_flow and commands both hold eight entries, matching this bound. Flow i gets ID i + 1, so
  // the IDs run 1 to 8, and flows[3] below is ID 4, the one holding the hp condition.
  for (int i = 0; i < 8; ++i) {
    cEdFlow f;
    f.m_FlowId = static_cast<uint8_t>(i + 1);
    f.m_Conditions.push_back(per_flow[i]);
    f.m_Commands.push_back(Command(commands[i], 5));
    flows.push_back(f);
  }
  // Two conditions that must both hold, latched once they did.
  flows[3].m_Conditions.push_back(time);
  flows[3].m_CondLatch = 1;
  // A flow run by the Z key held any time.
  cEdFlow held;
  held.m_FlowId = 10;
  held.m_KeyConditions.push_back(Keys({11}, 1, 1, 1));
  held.m_HoldRepeat = 1;
  held.m_Commands.push_back(Command(kCmdWait, 2));
  flows.push_back(held);
  return flows;
}

}  // namespace

int WriteConditionDemoStage(const std::string& root) {
  // An empty root means the current folder; every path below is built as folder plus a backslash.
  const std::string folder = root.empty() ? std::string(".") : root;
  cDemoDefaults defaults;
  const cEdPrjOption& options = defaults.options;
  cEdCommonPalette common;
  const std::string common_path = folder + "\\" + PathCommonPalette;
  // If the common palette file can't be loaded, its defaults are used, so the stage is still built
  // and saved.
  if (!common.Load(common_path.c_str())) common.SetDefaults();

  cEdStage stage;
  stage.SetSize(30, 15, 0, 0);
  stage.m_strName = "条件とフローのステージ";
  cStagePaletteScope scope(stage);
  // These pointers refer to the local common palette, so they stay valid only until this function
  // returns.
  PaletteLists.m_pCommonBlocks = &common.m_vBlockPal;
  PaletteLists.m_pCommonCharas = &common.m_vCharaPal;
  PaletteLists.m_pCommonItems = &common.m_vItemPal;
  // Indices 1 and 2 are named only when the list has at least three entries; otherwise the names
  // are left unchanged.
  if (stage.m_vValInfo.Size() > 2) {
    stage.m_vValInfo[1].m_strName = "スイッチ";
    stage.m_vValInfo[2].m_strName = "扉";
  }

  cEdBlock ground = options.m_DefBlock;
  ground.m_Name = "地面";
  ground.m_GraphicNo = 1;
  ground.m_BlockType = 1;
  // Entry 0 is a default block and entry 1 is the ground, which fills rows 13 and 14 of every
  // column below.
  stage.m_vBlockPal = {cEdBlock(), ground};

  // The hero jumps on ← and Z pressed together within 1 to 10 frames.
  cEdChara hero = options.m_DefChara;
  hero.m_Name = "主人公";
  hero.m_GraphicNo = 1;
  hero.m_Control = 0;
  cEdFlow jump;
  jump.m_FlowId = 1;
  jump.m_KeyConditions.push_back(Keys({1, 11}, 1, 10, 0));
  jump.m_Commands.push_back(Command(kCmdJump, 5));
  hero.m_Flows = {jump};

  cEdChara guard = options.m_DefChara;
  guard.m_Name = "条件の見張り";
  guard.m_GraphicNo = 2;
  guard.m_Control = 1;
  guard.m_Flows = GuardFlows();

  // Appears while common variable 1 is 3 or more.
  cEdChara late = options.m_DefChara;
  late.m_Name = "遅れて出る敵";
  late.m_GraphicNo = 3;
  late.m_Control = 1;
  cEdCondition appear = Cond(kCondCommonVar, 2);
  appear.m_VarNo = 1, appear.m_Value = 3;
  late.m_Conditions.push_back(appear);

  // The item adds a flow (ID F) that turns its taker about.
  cEdItem gem = options.m_DefItem;
  gem.m_Name = "フローの宝石";
  gem.m_GraphicNo = 2;
  cEdCommand change;
  change.m_IsItemCommand = 1;
  change.m_Kind = kItemCmdChangeFlow;
  change.m_Params.assign(ItemCommandCatalog[kItemCmdChangeFlow].m_ParamCount, 0);
  cEdFlow added;
  added.m_FlowId = 6;
  added.m_Commands.push_back(Command(kCmdTurn, 1));
  change.m_SubFlows.push_back(added);
  gem.m_Commands.push_back(change);

  // Entry 0 stays a default record, so hero, guard and late are indices 1, 2 and 3, which is the
  // third column of charas below: the hero stands at (2, 12), the guard at (10, 12) and late at
  // (18, 12).
  stage.m_vCharaPal = {cEdChara(), hero, guard, late};
  stage.m_vItemPal = {cEdItem(), gem};
  for (int x = 0; x < stage.m_nWidth; ++x) {
    stage.m_vBlockCells[stage.CellIndex(x, 13)] = stage.m_vBlockPal[1];
    stage.m_vBlockCells[stage.CellIndex(x, 14)] = stage.m_vBlockPal[1];
  }
  const int charas[][3] = {{2, 12, 1}, {10, 12, 2}, {18, 12, 3}};
  for (const auto& c : charas) stage.m_vCharaCells[stage.CellIndex(c[0], c[1])] = stage.m_vCharaPal[c[2]];
  stage.m_vItemCells[stage.CellIndex(6, 12)] = stage.m_vItemPal[1];

  const bool ok = SaveDemoStage(stage, folder, "Stage07");
  return ok;
}
