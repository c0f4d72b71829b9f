// Item command lists: where they stop, "フローの変更" now and queued during
// the hero's flows, kinds whose flow bodies are missing, and the flow
// commands "アイテムの取得" and "コードの実行".
#include <string>
#include <vector>

#include "editor/data/command.h"
#include "editor/data/flow.h"
#include "game/runtime/command_state.h"
#include "game/runtime/item_commands.h"
#include "tests/game_runtime/runtime_fixture.h"

namespace {

// Item command kinds are the flow command kinds shifted down by kItemCommandOffset, so each flow
// command has its item counterpart at that distance; only the flow change has its own constant.
enum {
  kItemChangeFlow = kItemCmdChangeFlow,
  kItemStageClear = kCmdStageClear - kItemCommandOffset,
  kItemPlaySound = kCmdPlaySound - kItemCommandOffset,
  kItemRunCode = kCmdRunCode - kItemCommandOffset,
};

// Builds an item command of the given kind; the params vector fills m_Params in order, and the
// text is used by the run-code kind.
cEdCommand ItemCommand(int kind, std::vector<int> params = {}, const std::string& text = "") {
  cEdCommand c;
  c.m_IsItemCommand = 1;
  c.m_Kind = uint8_t(kind);
  c.m_Params.AssignFrom(params);
  c.m_Text = text;
  return c;
}
cEdCommand Code(const std::string& text) { return ItemCommand(kItemRunCode, {}, text); }

// Each flow holds one wait command, and the IDs may repeat (the fixture uses 1, 2, 1), so the
// change-flow cases can show whether every flow with an ID is touched or only the first.
cEdFlow FlowWithId(int id) {
  cEdFlow f;
  f.m_FlowId = uint8_t(id);
  cEdCommand wait;
  wait.m_Kind = kCmdWait;
  f.m_Commands.push_back(wait);
  return f;
}

// Gives the scene one hero with 10 HP and the flows 1, 2, 1. SetFlows builds one flow state per
// flow before any list runs.
class ItemCommandsTest : public cRuntimeFixture {
 protected:
  void SetUp() override {
    cRuntimeFixture::SetUp();
    PlayData.Reset();
    m_Scene.m_nStageEnd = 0;
    Player.emplace_back();
    cHero& hero = Player.back();
    hero.ResetState(nullptr, 100, 100, 0);
    hero.m_Def.m_Hp = 10;
    hero.m_nHp = 10;
    hero.m_Def.m_Flows.clear();
    for (int id : {1, 2, 1}) hero.m_Def.m_Flows.push_back(FlowWithId(id));
    hero.SetFlows(hero.m_Def.m_Flows, 0, 0, 0);
  }
  void TearDown() override {
    FlowRun.Clear();
    CommonPalette.m_vItemPal.clear();
    LoadedStage.m_vItemPal.clear();
    cRuntimeFixture::TearDown();
  }
  cHero& Hero() { return Player[0]; }
  std::vector<int> FlowIds() {
    std::vector<int> ids;
    for (const cEdFlow& f : Hero().m_Def.m_Flows) ids.push_back(f.m_FlowId);
    return ids;
  }
};

// The result is 0 when the whole list ran, 1 when a stage clear stopped it, and 2 when HP fell
// below one. c1 is common variable 1 after the run.
TEST_F(ItemCommandsTest, ListsStopAtStageClearAndAtHpBelowOne) {
  struct {
    const char* what;
    cVector<cEdCommand> list;
    int result, c1, stage_end;
  } cases[] = {
      {"all run", {Code("C1 = C1 + 1"), Code("C1 = C1 + 1")}, 0, 2, 0},
      {"stage clear stops", {Code("C1 = 1"), ItemCommand(kItemStageClear, {0, 0, 0, 0, 0}), Code("C1 = 7")}, 1, 1, 1},
      {"HP 0 stops", {Code("hp = 0"), Code("C1 = 7")}, 2, 0, 0},
      {"HP 0 before the clear", {Code("hp = 0"), ItemCommand(kItemStageClear, {0, 0, 0, 0, 0})}, 2, 0, 0},
      {"a missing body does nothing", {ItemCommand(kItemPlaySound, {3}), Code("C1 = 4")}, 0, 4, 0},
      {"kind 0 does nothing", {ItemCommand(0), Code("C1 = 3")}, 0, 3, 0},
      {"empty", {}, 0, 0, 0},
  };
  // The cases share the globals, so the variables, HP and stage end are reset before each one.
  for (auto& c : cases) {
    PlayData.m_CommonVar.Fill(0);
    Hero().m_nHp = 10;
    m_Scene.m_nStageEnd = 0;
    EXPECT_EQ(RunItemCommandList(c.list, Hero()), c.result) << c.what;
    EXPECT_EQ(PlayData.m_CommonVar[1], c.c1) << c.what;
    EXPECT_EQ(m_Scene.m_nStageEnd, c.stage_end) << c.what;
  }
  // With HP already 0, even an empty list gives 2, because the HP check does not depend on any
  // command running.
  Hero().m_nHp = 0;
  EXPECT_EQ(RunItemCommandList({}, Hero()), 2);
}

// Param 0 is the mode (0 add, 1 replace, 2 delete, others nothing) and param 1 the flow ID, where
// 0 means every flow. Replacing ID 1 removes both flows with that ID and puts the new ones where
// the first stood: {1, 2, 1} becomes {7, 2}.
TEST_F(ItemCommandsTest, ChangeFlowAddsReplacesAndDeletes) {
  auto change = [](int mode, int id, std::vector<int> add_ids) {
    cEdCommand c = ItemCommand(kItemChangeFlow, {mode, id});
    for (int a : add_ids) c.m_SubFlows.push_back(FlowWithId(a));
    return c;
  };
  struct {
    const char* what;
    cEdCommand command;
    std::vector<int> ids;
  } cases[] = {
      {"add", change(0, 0, {5, 6}), {1, 2, 1, 5, 6}},
      {"replace A where the first stood", change(1, 1, {7}), {7, 2}},
      {"replace all", change(1, 0, {8, 9}), {8, 9}},
      {"replace an ID no flow has: appended", change(1, 4, {7}), {1, 2, 1, 7}},
      {"delete A", change(2, 1, {}), {2}},
      {"delete all", change(2, 0, {}), {}},
      {"other mode", change(3, 0, {7}), {1, 2, 1}},
  };
  // Each case starts again from the flows 1, 2, 1, since the previous case changed them.
  for (auto& c : cases) {
    Hero().m_Def.m_Flows.clear();
    for (int id : {1, 2, 1}) Hero().m_Def.m_Flows.push_back(FlowWithId(id));
    Hero().SetFlows(Hero().m_Def.m_Flows, 0, 0, 0);
    EXPECT_EQ(RunItemCommandList({c.command}, Hero()), 0) << c.what;
    EXPECT_EQ(FlowIds(), c.ids) << c.what;
    // The flow states must stay one per flow after each change.
    EXPECT_EQ(Hero().m_FlowStates.Size(), int(c.ids.size())) << c.what;
  }
}

// While the hero's own flows run, the change only goes into its queue. The second run appends 9 at
// once, and the queued change is still waiting.
TEST_F(ItemCommandsTest, ChangeFlowDuringTheHerosFlowsWaitsInItsQueue) {
  cEdCommand add = ItemCommand(kItemChangeFlow, {0, 0});
  add.m_SubFlows.push_back(FlowWithId(9));
  FlowRun.m_pChara = &Hero();
  EXPECT_EQ(RunItemCommandList({add}, Hero()), 0);
  EXPECT_EQ(FlowIds(), (std::vector<int>{1, 2, 1}));
  ASSERT_EQ(Hero().m_PendingFlowChanges.Size(), 1);
  // Another character's flows running: applied at once.
  cChara& other = AddChara(50, 50);
  FlowRun.m_pChara = &other;
  EXPECT_EQ(RunItemCommandList({add}, Hero()), 0);
  EXPECT_EQ(FlowIds(), (std::vector<int>{1, 2, 1, 9}));
  EXPECT_EQ(Hero().m_PendingFlowChanges.Size(), 1);
}

// Param 0 picks the palette (0 the common one, 1 the stage's) and param 1 the entry. The entry's
// commands run on the hero, so C2 = 10 + 1 = 11 and not the runner's 3 + 1.
TEST_F(ItemCommandsTest, GetItemHandsThePaletteEntryToTheHero) {
  cEdItem plain, clear;
  plain.m_Commands.push_back(Code("C2 = hp + 1"));
  clear.m_Commands.push_back(ItemCommand(kItemStageClear, {0, 0, 0, 0, 0}));
  CommonPalette.m_vItemPal = {cEdItem(), plain, clear};
  LoadedStage.m_vItemPal = {cEdItem(), clear};
  cChara& runner = AddChara(50, 50);
  runner.m_nHp = 3;
  cEdCommand get;
  get.m_Kind = kCmdGetItem;
  get.m_Params.AssignFrom(std::vector<int>{0, 1});
  cCommandState state;
  state.m_pDef = &get;
  ExecuteCommand(runner, state);
  EXPECT_EQ(PlayData.m_CommonVar[2], 11);  // run on the hero, not the runner
  EXPECT_EQ(m_Scene.m_nStageEnd, 0);
  get.m_Params[0] = 1;
  ExecuteCommand(runner, state);
  EXPECT_EQ(m_Scene.m_nStageEnd, 1);
  // A later take in the same pass replaces the end request.
  get.m_Params[0] = 0;
  ExecuteCommand(runner, state);
  EXPECT_EQ(m_Scene.m_nStageEnd, 0);
  // With the hero at 0 HP, the item's list reports 2, and that becomes the stage end request.
  Hero().m_nHp = 0;
  ExecuteCommand(runner, state);
  EXPECT_EQ(m_Scene.m_nStageEnd, 2);
}

// Outside any flow the key is -1, which can never match a flow's serial.
TEST_F(ItemCommandsTest, AnimationKeyOutsideAnyFlowIsMinusOne) {
  EXPECT_EQ(RunningFlowKey(), -1);
  cFlowState& flow = Hero().m_FlowStates[1];
  flow.m_nSerial = 0;  // serials start at 0: -1 is never a flow's
  FlowRun.m_pChara = &Hero();
  FlowRun.m_pFlow = &flow;
  EXPECT_EQ(RunningFlowKey(), 0);
  FlowRun.Clear();
  EXPECT_EQ(RunningFlowKey(), -1);
}

// Two runs on the runner: 2 + 3 + 3 = 8. This stays within its maximum of 9, and the hero's 10 HP
// is untouched.
TEST_F(ItemCommandsTest, RunCodeCommandRunsForItsCharacter) {
  cChara& runner = AddChara(50, 50);
  runner.m_Def.m_Hp = 9;
  runner.m_nHp = 2;
  cEdCommand code;
  code.m_Kind = kCmdRunCode;
  code.m_Text = "hp = hp + 3";
  cCommandState state;
  state.m_pDef = &code;
  ExecuteCommand(runner, state);
  ExecuteCommand(runner, state);
  EXPECT_EQ(runner.m_nHp, 8);
  EXPECT_EQ(Hero().m_nHp, 10);
}

}  // namespace
