// The stock stages of the demo project: a block that hands out an item and
// a stage in two parts whose second part takes the hero's status from the
// stock the first one kept.
#include "demo/demo_stock.h"

#include <cstdio>
#include <utility>

#include "demo/demo_goal.h"
#include "demo/demo_stage_file.h"
#include "demo/demo_stages.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/data_paths.h"
#include "editor/data/database.h"
#include "editor/data/system_data.h"

namespace {
enum { kWidth = 20, kHeroX = 2, kItemBlockX = 5, kGoalX = 11, kGround = 12 };
// The System's stock targets this demo carries over.
enum { kStockCharaEffect = 4, kStockHp = 11, kStockSp = 12 };
enum {
  kItemRunCode = kCmdRunCode - kItemCommandOffset,
  kItemCharaEffect = kCmdRunCharaEffect - kItemCommandOffset,
  kClearNextPart = 0,
  kClearEnd = 2
};

// The block's item: 1 HP less, 100 points more, and the looping character
// effect chara_effect that the stock carries into the next part.
cEdItem Herb(const cEdPrjOption& options, int chara_effect) {
  cEdItem item = options.m_DefItem;
  item.m_GraphicNo = 1;
  item.m_Name = "薬草";
  cEdCommand code = NewCommand(1, kItemRunCode);
  code.m_Text = "hp = hp - 1";
  item.m_Commands.push_back(code);
  code.m_Text = "score = score + 100";
  item.m_Commands.push_back(code);
  cEdCommand effect = NewCommand(1, kItemCharaEffect);
  effect.m_Params.Resize(3);
  effect.m_Params[0] = chara_effect;
  effect.m_Params[1] = 0;
  effect.m_Params[2] = 1;
  item.m_Commands.push_back(effect);
  return item;
}

// The index of the character effect "波（横）" in the project's list (the
// messages stage adds it); 0 when the list has none.
int WaveEffect(const cVector<cEdCharaEffect>& list) {
  for (int i = 1; i < list.Size(); ++i)
    if (list[i].m_strName == "波（横）") return i;
  return 0;
}

cEdStage StockStage(const cEdPrjOption& options, const char* title, int next) {
  cEdStage stage;
  SetUpDemoPlayStage(stage, kWidth, title);
  stage.m_bShowClear = 0;
  stage.m_bSkipClearWait = 1;
  PutDemoGround(stage, options, -1, -1);
  stage.PutChara(stage.CellIndex(kHeroX, kGround), DemoHero(options));
  stage.m_vItemCells[stage.CellIndex(kGoalX, kGround)] = DemoGoalItem(options, next);
  return stage;
}
}  // namespace

int WriteStockStages(const std::string& root) {
  const std::string folder = root.empty() ? std::string(".") : root;
  cVector<cEdCharaEffect> effects;
  const int wave =
      LoadDatabaseFile(effects, (folder + "\\" + PathCharaEffect).c_str()) ? WaveEffect(effects) : 0;
  if (wave == 0) {
    std::fprintf(stderr, "the stock stages need the wave character effect of the messages stage\n");
    return 0;
  }
  cDemoDefaults defaults;
  const cEdPrjOption& options = defaults.options;
  cEdStage first = StockStage(options, "ストックのステージ 1", kClearNextPart);
  first.m_bStockSave = 1;
  // The item lies in the stage palette; the ground block under the way
  // names it.
  if (first.m_vItemPal.empty()) first.m_vItemPal.push_back(cEdItem());
  first.m_vItemPal.push_back(Herb(options, wave));
  cEdBlock giver = first.m_vBlockCells[first.CellIndex(kItemBlockX, kGround + 1)];
  giver.m_ItemKind = kPaletteStage;
  giver.m_ItemNo = (int16_t)(first.m_vItemPal.Size() - 1);
  first.m_vBlockCells[first.CellIndex(kItemBlockX, kGround + 1)] = giver;
  cEdStage second = StockStage(options, "ストックのステージ 2", kClearEnd);
  second.m_bStockLoad = 1;
  // Saved against the list that holds the effect: a save checks each
  // command's entry against Database and would take an index past the
  // default list back to entry 1.
  std::swap(Database.m_vCharaEffect, effects);
  const bool saved = SaveDemoStage(first, root, "Stage09-1") && SaveDemoStage(second, root, "Stage09-2");
  std::swap(Database.m_vCharaEffect, effects);
  if (!saved) return 0;
  cEdSystem system;
  const std::string system_path = folder + "\\" + PathSystem;
  if (!system.Load(system_path.c_str())) return 0;
  for (int target : {kStockCharaEffect, kStockHp, kStockSp}) system.m_bbStock.At(target) = 1;
  return system.Save(system_path.c_str()) ? 1 : 0;
}
