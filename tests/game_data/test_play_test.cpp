// The test-play flow filter in the Game: when it is in force, and what a
// character and a command keep of their flows.
#include "game/data/test_play.h"

#include <vector>

#include "editor/data/system_data.h"
#include "tests/game_data/game_data_test_support.h"

namespace {

class TestPlayTest : public cGameDataTest {
 protected:
  // The flow ids a character keeps after a write and a read.
  std::vector<int> KeptFlowIds(const cEdChara& written) {
    cEdChara c = written;
    {
      const int filter = TestPlayFlowFilter;
      TestPlayFlowFilter = 0;  // the write itself keeps everything
      EXPECT_EQ(c.Save("chara.dat"), 1);
      TestPlayFlowFilter = filter;
    }
    cEdChara read;
    EXPECT_EQ(read.Load("chara.dat"), 1);
    std::vector<int> ids;
    for (const cEdFlow& f : read.m_Flows) ids.push_back(f.m_FlowId);
    return ids;
  }
};

TEST_F(TestPlayTest, OnlyTheEditorsShowCommandIsATestPlay) {
  const struct {
    int show;
    int test_play;
  } cases[] = {{5, 1}, {1, 0}, {10, 0}, {0, 0}, {3, 0}};
  for (const auto& c : cases) {
    SetTestPlayMode(c.show);
    EXPECT_EQ(TestPlayMode, c.test_play) << "show " << c.show;
  }
}

TEST_F(TestPlayTest, FilterIsOnlyInForceInANormalPlayWithoutTheSystemOption) {
  const struct { int test_play, option, filter; } cases[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  for (const auto& c : cases) {
    TestPlayMode = c.test_play;
    cEdSystem system;
    system.m_bTestFlowAlways = c.option;
    ApplyTestPlayFilter(system);
    EXPECT_EQ(TestPlayFlowFilter, c.filter) << c.test_play << " " << c.option;
  }
}

TEST_F(TestPlayTest, CharacterKeepsTestPlayFlowsOnlyInTestPlay) {
  cEdChara c = PlacedChara(1);
  c.m_Flows = {FlowWithCommand(1, 1), FlowWithCommand(0, 2), FlowWithCommand(1, 3), FlowWithCommand(1, 4),
               FlowWithCommand(0, 5)};
  const struct {
    int test_play, option;
    std::vector<int> kept;
  } cases[] = {
      {0, 0, {2, 5}},  // two marked flows in a row both go
      {1, 0, {1, 2, 3, 4, 5}},
      {0, 1, {1, 2, 3, 4, 5}},
  };
  for (const auto& k : cases) {
    TestPlayMode = k.test_play;
    cEdSystem system;
    system.m_bTestFlowAlways = k.option;
    ApplyTestPlayFilter(system);
    EXPECT_EQ(KeptFlowIds(c), k.kept) << k.test_play << " " << k.option;
  }
}

// Flows nested in a command are filtered when the command is read, so no
// marked flow remains below a character read in normal play.
TEST_F(TestPlayTest, CommandSubFlowsAreFilteredToo) {
  cEdChara c = PlacedChara(1);
  cEdFlow outer = FlowWithCommand(0, 1);
  outer.m_Commands[0].m_SubFlows = {FlowWithCommand(1, 7), FlowWithCommand(1, 8)};
  c.m_Flows = {outer};
  ASSERT_EQ(c.Save("chara.dat"), 1);
  TestPlayFlowFilter = 1;
  cEdChara read;
  ASSERT_EQ(read.Load("chara.dat"), 1);
  ASSERT_EQ(read.m_Flows.Size(), 1);
  ASSERT_EQ(read.m_Flows[0].m_Commands.Size(), 1);
  EXPECT_TRUE(read.m_Flows[0].m_Commands[0].m_SubFlows.empty());
}

// Flows a character inherits from its parent are not filtered again: the
// parent's own flows were filtered when the parent was read.
TEST_F(TestPlayTest, InheritedFlowsAreNotFilteredAgain) {
  m_Common.m_vCharaPal.assign(2, cEdChara());
  m_Common.m_vCharaPal[1].m_Flows = {FlowWithCommand(1, 3), FlowWithCommand(0, 4)};
  cEdChara child = PlacedChara(1);
  child.m_InheritKind = kPaletteCommon;
  child.m_InheritNo = 1;
  child.m_bbInherit[kCharaFlowGroup] = 1;
  child.m_Flows = {FlowWithCommand(0, 9)};
  ASSERT_EQ(child.Save("chara.dat"), 1);
  TestPlayFlowFilter = 1;
  cEdChara read;
  ASSERT_EQ(read.Load("chara.dat"), 1);
  std::vector<int> ids;
  for (const cEdFlow& f : read.m_Flows) ids.push_back(f.m_FlowId);
  EXPECT_EQ(ids, (std::vector<int>{3, 4}));
}

}  // namespace
