// The item-command table, the run of an item's list, and the flow commands
// "アイテムの取得" and "コードの実行".
#include "game/runtime/item_commands.h"

#include "editor/data/command.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/command_state.h"
#include "game/runtime/expression.h"
#include "game/runtime/flow_change.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
int NoItemCommand(cCharaBase&, const cEdCommand&) { return 0; }

int ItemChangeFlow(cCharaBase& chara, const cEdCommand& command) {
  ChangeFlow(chara, command, 0);
  return 0;
}

// The body of flow command kind + 15, looked up when it runs: bodies that
// join the command table later are reached without a change here. An
// item command has no time: one pass of a fresh command state.
void RunFlowBody(cCharaBase& chara, const cEdCommand& command) {
  const int type = int(command.m_Kind) + kItemCommandOffset;
  if (type < 0 || type >= kCommandTypes || !CommandExecTable[type]) return;
  cCommandState state;
  state.m_pDef = &command;
  state.m_nTotal = state.m_nRemaining = 1;
  state.m_bFirstRun = 1;
  CommandExecTable[type](chara, state);
}

int ItemFlowBody(cCharaBase& chara, const cEdCommand& command) {
  RunFlowBody(chara, command);
  return 0;
}

int ItemStageClear(cCharaBase& chara, const cEdCommand& command) {
  RunFlowBody(chara, command);
  return 1;
}

// "アイテムの取得": the hero takes the palette entry's commands, whatever
// character runs this; the result becomes the scene's end request.
int ExecGetItem(cCharaBase&, cCommandState& state) {
  if (!state.m_pDef || !PlayScene || Player.Size() == 0) return 1;
  const cVector<int32_t>& params = state.m_pDef->m_Params;
  const int palette = params.InRange(0) ? params[0] : -1, index = params.InRange(1) ? params[1] : 0;
  const cVector<cEdItem>* items = nullptr;
  if (palette == 0)
    items = &CommonPalette.m_vItemPal;
  else if (palette == 1)
    items = &LoadedStage.m_vItemPal;
  if (!items || items->empty()) return 1;
  // A copy: the commands may change the palettes' users, never this list.
  const cVector<cEdCommand> commands = items->At(index).m_Commands;
  PlayScene->m_nStageEnd = RunItemCommandList(commands, Player[P1]);
  return 1;
}

int ExecRunCode(cCharaBase& chara, cCommandState& state) {
  if (!state.m_pDef) return 1;
  RunCode(state.m_pDef->m_Text, chara);
  return 1;
}
}  // namespace

tItemCommand ItemCommandTable[kItemCommandKindCount] = {
    NoItemCommand,  ItemChangeFlow, ItemStageClear, ItemFlowBody, ItemFlowBody, ItemFlowBody,
    ItemFlowBody,   ItemFlowBody,   ItemFlowBody,   ItemFlowBody, ItemFlowBody, ItemFlowBody,
    ItemFlowBody,   ItemFlowBody,   ItemFlowBody,   ItemFlowBody, ItemFlowBody, ItemFlowBody,
    ItemFlowBody,   ItemFlowBody,   ItemFlowBody,   ItemFlowBody};

namespace {
// Marks an item list as running for the messages it shows, with no message
// open yet; the mark goes when the list ends, however it ends.
struct cItemListScope {
  cPlayScene* m_pScene;
  explicit cItemListScope(cPlayScene* scene) : m_pScene(scene) {
    if (!m_pScene) return;
    ++m_pScene->m_nItemListDepth;
    m_pScene->m_bItemMessageOpen = 0;
  }
  ~cItemListScope() {
    if (m_pScene) --m_pScene->m_nItemListDepth;
  }
};

int RunList(const cVector<cEdCommand>& list, cCharaBase& chara) {
  for (const cEdCommand& command : list) {
    const int kind = command.m_Kind;
    const int r = kind < kItemCommandKindCount ? ItemCommandTable[kind](chara, command) : 0;
    if (chara.m_nHp < 1) return 2;
    if (r) return r;
  }
  return chara.m_nHp < 1 ? 2 : 0;
}
}  // namespace

int RunItemCommandList(const cVector<cEdCommand>& list, cCharaBase& chara) {
  cItemListScope scope(PlayScene);
  return RunList(list, chara);
}

int TakeMessageContinued() {
  cPlayScene* scene = PlayScene;
  if (scene && scene->m_nItemListDepth > 0) {
    const int continued = scene->m_bItemMessageOpen;
    scene->m_bItemMessageOpen = 1;
    return continued;
  }
  return FlowRun.m_pFlow ? FlowRun.m_pFlow->m_bMessageOpen : 0;
}

int RunningFlowKey() { return FlowRun.m_pFlow ? FlowRun.m_pFlow->m_nSerial : -1; }

void RegisterItemAndCodeCommands() {
  CommandExecTable[kCmdGetItem] = ExecGetItem;
  CommandExecTable[kCmdRunCode] = ExecRunCode;
}
