// The key check of key-triggered flows on scripted input histories:
// judgements, hold times, sequences with and without tolerance, the
// forward/backward swap of a character facing left, and the check on the
// current input alone.
#include "editor/data/condition.h"
#include "tests/game_runtime/runtime_fixture.h"

namespace {
// Key inputs of a key condition.
enum { kNeutral = 0, kLeftKey = 1, kRightKey = 2, kDownKey = 4, kButton1 = 11 };

class KeyCheckTest : public cRuntimeFixture {
 protected:
  void SetUp() override {
    cRuntimeFixture::SetUp();
    Player.resize(1);
    m_Input.TrimLog();
    Player[P1].m_pInput = &m_Input;
    m_pChara = &AddChara(400, 400);
  }
  // frames frames of these words.
  void Feed(uint16_t direction, uint16_t buttons, int frames) {
    for (int i = 0; i < frames; ++i) {
      m_Input.m_wDirection = direction;
      m_Input.m_wButtons = buttons;
      m_Input.RecordChanges();
    }
  }
  static cEdKeyCondition Key(int input, int state, int min = 1, int max = 10, int judgement = 0) {
    cEdKeyCondition k;
    k.m_Keys[input] = (uint8_t)state;
    k.m_TimeMin = (int16_t)min;
    k.m_TimeMax = (int16_t)max;
    k.m_KeyCondType = (uint8_t)judgement;
    return k;
  }
  int Check(const cVector<cEdKeyCondition>& list, int tolerance = 3) {
    return m_pChara->KeyCheck(list, tolerance);
  }
  cInput m_Input;
  cChara* m_pChara = nullptr;
};

TEST_F(KeyCheckTest, HoldTimes) {
  Feed(0, 0, 5);
  Feed(kDirRight, 0, 3);
  struct {
    int min, max, endless, holds;
  } cases[] = {{1, 10, 0, 1}, {3, 3, 0, 1}, {4, 10, 0, 0}, {1, 2, 0, 0}, {9, 9, 1, 1}};
  for (const auto& c : cases) {
    cEdKeyCondition k = Key(kRightKey, kKeyPressed, c.min, c.max);
    k.m_NoTimeMax = (uint8_t)c.endless;
    EXPECT_EQ(c.holds, Check({k})) << c.min << " " << c.max;
  }
  EXPECT_EQ(0, Check({Key(kLeftKey, kKeyPressed)}));
  EXPECT_EQ(1, Check({Key(kLeftKey, kKeyReleased)}));
  EXPECT_EQ(0, Check({}));
}

TEST_F(KeyCheckTest, Judgements) {
  Feed(kDirLeft, 1, 2);  // left and button 1 held
  const cEdKeyCondition left = Key(kLeftKey, kKeyPressed), right = Key(kRightKey, kKeyPressed);
  auto both = [&](int judgement, int second) {
    cEdKeyCondition k = Key(kLeftKey, kKeyPressed, 1, 10, judgement);
    k.m_Keys[second] = kKeyPressed;
    return k;
  };
  EXPECT_EQ(0, Check({both(0, kRightKey)}));  // all: right is not held
  EXPECT_EQ(1, Check({both(1, kRightKey)}));  // one or more
  EXPECT_EQ(1, Check({both(2, kRightKey)}));  // exactly one
  EXPECT_EQ(1, Check({both(0, kButton1)}));
  EXPECT_EQ(0, Check({both(2, kButton1)}));
  EXPECT_EQ(1, Check({left}));
  EXPECT_EQ(0, Check({right}));
}

TEST_F(KeyCheckTest, SequencesWithTolerance) {
  const cVector<cEdKeyCondition> down_then_right = {Key(kDownKey, kKeyPressed), Key(kRightKey, kKeyPressed)};
  struct {
    int gap, tolerance, holds;
  } cases[] = {{0, 3, 1}, {0, 0, 1}, {2, 3, 1}, {3, 3, 1}, {2, 0, 0}, {5, 3, 0}};
  for (const auto& c : cases) {
    m_Input.TrimLog();
    Feed(0, 0, 10);
    Feed(kDirDown, 0, 3);
    Feed(0, 0, c.gap);
    Feed(kDirRight, 0, 2);
    EXPECT_EQ(c.holds, Check(down_then_right, c.tolerance)) << c.gap << " " << c.tolerance;
  }
  // The newest condition must hold now; the order matters.
  m_Input.TrimLog();
  Feed(kDirRight, 0, 2);
  Feed(kDirDown, 0, 3);
  EXPECT_EQ(0, Check(down_then_right));
  // One condition with tolerance only looks at the present.
  Feed(0, 0, 1);
  EXPECT_EQ(0, Check({Key(kDownKey, kKeyPressed)}, 3));
}

TEST_F(KeyCheckTest, ForwardAndBackSwapForACharacterFacingLeft) {
  Feed(kDirLeft, 0, 2);
  cEdKeyCondition forward = Key(kRightKey, kKeyPressed);
  forward.m_FrontBack = 1;
  m_pChara->m_bRight = 1;
  EXPECT_EQ(0, Check({forward}));
  m_pChara->m_bRight = 0;
  EXPECT_EQ(1, Check({forward}));
  forward.m_FrontBack = 0;
  EXPECT_EQ(0, Check({forward}));
}

TEST_F(KeyCheckTest, ConditionOnTheCurrentInput) {
  Feed(kDirRight, 0, 40);  // held far longer than any hold time
  EXPECT_EQ(1, cCharaBase::KeyConditionNow(m_Input, Key(kRightKey, kKeyPressed, 1, 2)));
  EXPECT_EQ(1, cCharaBase::KeyConditionNow(m_Input, Key(kLeftKey, kKeyReleased)));
  EXPECT_EQ(0, cCharaBase::KeyConditionNow(m_Input, Key(kNeutral, kKeyPressed)));
  Feed(0, 0, 1);
  EXPECT_EQ(1, cCharaBase::KeyConditionNow(m_Input, Key(kNeutral, kKeyPressed)));
  EXPECT_EQ(0, cCharaBase::KeyConditionNow(m_Input, Key(kRightKey, kKeyPressed)));
}
}  // namespace
