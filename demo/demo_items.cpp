#include "demo/demo_items.h"

#include "demo/demo_sheets.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

namespace {

// An item command of kind (ItemCommandCatalog) with its parameters sized.
cEdCommand ItemCommand(int kind) {
  cEdCommand c;
  c.m_IsItemCommand = 1;
  c.m_Kind = static_cast<uint8_t>(kind);
  c.m_Params.assign(ItemCommandCatalog[kind].m_ParamCount, 0);
  return c;
}
int ItemKindOf(int flow_kind) { return flow_kind - kItemCommandOffset; }

}  // namespace

int WriteItemDemoEntries(const std::string& root) {
  return ExtendSheetDemoStage(root, [](cEdStage& stage, const cEdPrjOption& options) {
    cEdItem potion = options.m_DefItem;
    potion.m_Name = "回復の薬";
    potion.m_GraphicNo = 3;
    potion.m_PickupType = 1;
    potion.m_Sound = 1;
    cEdCommand message = ItemCommand(ItemKindOf(kCmdMessage));
    message.m_Text = "体力が回復した！";
    message.m_Params[6] = 2;  // shown for a time: 3 s
    message.m_Params[7] = 30;
    cEdCommand wait = ItemCommand(ItemKindOf(kCmdGameWait));
    wait.m_Params[0] = 10;
    cEdCommand sound = ItemCommand(ItemKindOf(kCmdPlaySound));
    sound.m_Params[0] = 1;
    potion.m_Commands = {message, wait, sound};

    cEdItem gem = options.m_DefItem;
    gem.m_Name = "フローの宝石";
    gem.m_GraphicNo = 2;
    cEdCondition appear;
    appear.m_Kind = kCondCommonVar;
    appear.m_VarNo = 1;
    appear.m_Value = 1;
    appear.m_Compare = 2;  // 以上
    gem.m_Conditions.push_back(appear);
    // 操作 "変更" of flow B: the taker's flow B becomes one that jumps.
    cEdCommand change = ItemCommand(kItemCmdChangeFlow);
    change.m_Params[0] = 1;
    change.m_Params[1] = 2;
    cEdFlow jump;
    jump.m_FlowId = 2;
    cEdCommand leap;
    leap.m_Kind = kCmdJump;
    leap.m_Time = 5;
    leap.m_Params.assign(CommandCatalog[kCmdJump].m_ParamCount, 0);
    jump.m_Commands.push_back(leap);
    change.m_SubFlows.push_back(jump);
    gem.m_Commands = {change, ItemCommand(ItemKindOf(kCmdRunAnime))};

    // A palette entry only (never placed, so no play runs it): one command
    // of every item kind with its defaults, for the Editor's dialogs.
    cEdItem sampler = options.m_DefItem;
    sampler.m_Name = "アイテムコマンド見本";
    sampler.m_GraphicNo = 4;
    for (int kind = 1; kind < kItemCommandKindCount; ++kind) sampler.m_Commands.push_back(NewCommand(1, kind));

    if (stage.m_vItemPal.empty()) stage.m_vItemPal.push_back(cEdItem());
    stage.m_vItemPal.push_back(potion);
    stage.m_vItemPal.push_back(gem);
    const int first = stage.m_vItemPal.Size() - 2;
    stage.m_vItemPal.push_back(sampler);
    stage.m_vItemCells[stage.CellIndex(4, 12)] = stage.m_vItemPal[first];
    stage.m_vItemCells[stage.CellIndex(22, 12)] = stage.m_vItemPal[first + 1];
  });
}
