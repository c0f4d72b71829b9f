/*
 * Tests cInput against the scripted cFakeInputSource. The fixed scheme is PollDefault with arrow
 * keys, Z X C V A S D F and joystick 0; the configured scheme is PollConfigured, driven by the
 * bindings in the global KeyConfig. The per-frame filters are covered too: key repeat, button
 * latching, run history and change logs. The fixture saves KeyConfig, resets it to defaults and
 * restores it afterwards, because the poll functions read it. m_Source is declared before m_Input,
 * so the fake is installed before m_Input is built and removed only after m_Input is gone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fake_input_source.h"
#include "game/platform/input.h"
#include "game/platform/key_config.h"

namespace {

// Each test starts from the default configuration, the start-up timing and
// a scripted input source with no key held and no joystick.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The copy is taken before the memset, so TearDown restores whatever KeyConfig the test found.
    m_Saved = KeyConfig;
    std::memset(&KeyConfig, 0, sizeof KeyConfig);
    SetDefaultKeyConfig(&KeyConfig);
    // A first repeat after 18 frames, then one every 6 frames, as RepeatPassesOnFrames0_18_24_30
    // traces.
    m_Input.SetRepeat(18, 6);
    m_Input.InitButtonMasks();
  }
  void TearDown() override { KeyConfig = m_Saved; }
  int PollFixed() { return m_Input.PollDefault(0, kPollJoystick | kPollKeyboard, 60); }
  // Configured scheme with keyboard bindings for everything and the given
  // joystick count.
  void UseBindings(uint32_t joysticks) {
    KeyConfig.dwMode = 1;
    KeyConfig.dwJoysticks = joysticks;
  }

  KEYCONFIG m_Saved;
  cFakeInputSource m_Source;
  cInput m_Input;
};

// These are the Win32 virtual-key codes of the four arrow keys.
const int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

TEST_F(InputTest, NewStateIsEmpty) {
  cInput input;
  EXPECT_EQ(input.m_wDirection, 0);
  EXPECT_EQ(input.m_wButtons, 0);
  EXPECT_EQ(input.m_DirLogs.Size(), 10);
  EXPECT_EQ(input.m_ButtonLogs.Size(), 9);
  EXPECT_EQ(input.m_nJoyCountdown, 0);
  EXPECT_TRUE(input.m_DirLogs[0].empty());
  EXPECT_EQ(input.GetHistory(0, 5), 0);
}

TEST_F(InputTest, FixedKeyboardArrowAndZ) {
  m_Source.m_Keys = {kRight, 'Z'};
  ASSERT_EQ(PollFixed(), 1);
  EXPECT_EQ(m_Input.m_wDirection, kDirRight);
  // Pad codes lay the directions on a 3×3 grid numbered 1 to 9 with 5 at rest; right alone is 6.
  EXPECT_EQ(m_Input.m_nPadCode, 6);
  EXPECT_EQ(m_Input.m_wButtons, 1);
}

TEST_F(InputTest, FixedKeyboardEveryButtonKey) {
  const int keys[8] = {'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
  for (int i = 0; i < 8; ++i) {
    m_Source.m_Keys = {keys[i]};
    PollFixed();
    EXPECT_EQ(m_Input.m_wButtons, 1 << i) << (char)keys[i];
  }
  m_Source.m_Keys = {kLeft, kRight, kUp};
  PollFixed();
  EXPECT_EQ(m_Input.m_wDirection, kDirLeft | kDirRight | kDirUp);
  // Left and right both stay in m_wDirection, yet the pad code is 2, the same as for up alone.
  EXPECT_EQ(m_Input.m_nPadCode, 2);
}

// An axis is low at 10000 or below and high at 55535 or above, with rest at 32767; 10001 and 55534
// are the nearest values that still count as neutral.
TEST_F(InputTest, FixedJoystickThresholds) {
  struct Case {
    uint32_t x, y;
    unsigned direction;
    int pad;
  } cases[] = {
      {32767, 32767, 0, 5},
      {10000, 32767, kDirLeft, 4},
      {10001, 32767, 0, 5},
      {55534, 32767, 0, 5},
      {55535, 32767, kDirRight, 6},
      {32767, 10000, kDirUp, 2},
      {32767, 55535, kDirDown, 8},
      {0, 0, kDirLeft | kDirUp, 1},
      {65535, 65535, kDirRight | kDirDown, 9},
      {0, 65535, kDirLeft | kDirDown, 7},
  };
  for (const Case& k : cases) {
    m_Source.Joy(0).m_X = k.x;
    m_Source.Joy(0).m_Y = k.y;
    PollFixed();
    EXPECT_EQ(m_Input.m_wDirection, k.direction) << k.x << "," << k.y;
    EXPECT_EQ(m_Input.m_nPadCode, k.pad) << k.x << "," << k.y;
  }
}

// A deflected joystick replaces the arrow keys rather than adding to them.
TEST_F(InputTest, FixedJoystickDirectionHidesTheArrowKeys) {
  m_Source.Joy(0).m_X = 0;
  m_Source.m_Keys = {kUp};
  PollFixed();
  EXPECT_EQ(m_Input.m_wDirection, kDirLeft);
  // A joystick at rest leaves the directions to the keyboard.
  m_Source.Joy(0).m_X = 32767;
  PollFixed();
  EXPECT_EQ(m_Input.m_wDirection, kDirUp);
}

TEST_F(InputTest, FixedJoystickButtonsHideTheButtonKeys) {
  m_Source.Joy(0).m_Buttons = 1;
  m_Source.m_Keys = {'X'};
  PollFixed();
  EXPECT_EQ(m_Input.m_wButtons, 1);
  m_Source.Joy(0).m_Buttons = 0;
  PollFixed();
  EXPECT_EQ(m_Input.m_wButtons, 2);
}

TEST_F(InputTest, FixedJoystickOnlyOrKeyboardOnly) {
  m_Source.Joy(0).m_X = 0;
  m_Source.m_Keys = {kDown, 'Z'};
  m_Input.PollDefault(0, kPollKeyboard, 60);
  EXPECT_EQ(m_Input.m_wDirection, kDirDown);
  EXPECT_EQ(m_Input.m_wButtons, 1);
  m_Input.PollDefault(0, kPollJoystick, 60);
  EXPECT_EQ(m_Input.m_wDirection, kDirLeft);
  EXPECT_EQ(m_Input.m_wButtons, 0);
}

// A failed read sets a countdown of 120, twice the 60 passed to the poll. The next 120 polls skip
// the joystick, and the poll after them reads it again.
TEST_F(InputTest, AbsentJoystickIsAskedEveryTwoRetriesPolls) {
  PollFixed();  // asked, fails
  EXPECT_EQ(m_Source.m_JoyReads[0], 1);
  EXPECT_EQ(m_Input.m_nJoyCountdown, 120);
  for (int i = 0; i < 120; ++i) PollFixed();
  EXPECT_EQ(m_Source.m_JoyReads[0], 1);
  m_Source.Joy(0);  // plugged in meanwhile
  PollFixed();
  EXPECT_EQ(m_Source.m_JoyReads[0], 2);
  EXPECT_EQ(m_Input.m_bJoyPresent, 1);
  PollFixed();
  EXPECT_EQ(m_Source.m_JoyReads[0], 3);  // present: asked every frame
}

// With dwMode 1 PollDefault returns 0, and with dwMode 0 PollConfigured does; both leave
// m_wDirection at 0.
TEST_F(InputTest, EachSchemeRefusesTheOtherMode) {
  m_Source.m_Keys = {kLeft};
  KeyConfig.dwMode = 1;
  EXPECT_EQ(PollFixed(), 0);
  EXPECT_EQ(m_Input.m_wDirection, 0);
  KeyConfig.dwMode = 0;
  EXPECT_EQ(m_Input.PollConfigured(1, 60), 0);
  EXPECT_EQ(m_Input.m_wDirection, 0);
}

// When both keys of a pair are held, the configured scheme keeps one: left over right and up over
// down.
TEST_F(InputTest, ConfiguredOppositeDirections) {
  UseBindings(0);
  m_Source.m_Keys = {kLeft, kRight, kUp, kDown};
  ASSERT_EQ(m_Input.PollConfigured(1, 60), 1);
  EXPECT_EQ(m_Input.m_wDirection, kDirLeft | kDirUp);
  EXPECT_EQ(m_Input.m_nPadCode, 1);
  m_Source.m_Keys = {kLeft, kRight};
  m_Input.PollConfigured(1, 60);
  EXPECT_EQ(m_Input.m_wDirection, kDirLeft);
  EXPECT_EQ(m_Input.m_nPadCode, 4);
}

// With the default configuration all eight button bits pass; a dwCount of 6 leaves only the first
// two.
TEST_F(InputTest, ConfiguredButtonsFollowTheCount) {
  UseBindings(0);
  m_Source.m_Keys = {'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
  m_Input.PollConfigured(1, 60);
  EXPECT_EQ(m_Input.m_wButtons, 0xFF);
  KeyConfig.dwCount = 6;
  m_Input.PollConfigured(1, 60);
  EXPECT_EQ(m_Input.m_wButtons, 0x03);
  // A count the file could carry beyond 12 still reads only 8 buttons.
  KeyConfig.dwCount = 1000;
  m_Input.PollConfigured(1, 60);
  EXPECT_EQ(m_Input.m_wButtons, 0xFF);
}

// With dwJoysticks 2 only joysticks 0 and 1 are polled. Joystick 0's Y of 60000 is high, so down
// is set; joystick 1's X of 5000 is low, so left is set. Joystick 5 is never read and its binding
// adds nothing.
TEST_F(InputTest, ConfiguredJoystickBindings) {
  UseBindings(2);
  KeyConfig.Bind[0] = {1, kJoyAxisLeft, 0};  // left: joystick 1 X low
  KeyConfig.Bind[3] = {0, kJoyAxisDown, 0};  // down: joystick 0 Y high
  KeyConfig.Bind[4] = {1, 0x0004, 0};        // button 1: joystick 1 button 3
  KeyConfig.Bind[5] = {5, 0x0001, 0};        // button 2: joystick 5, not polled
  m_Source.Joy(0).m_Y = 60000;
  m_Source.Joy(1).m_X = 5000;
  m_Source.Joy(1).m_Buttons = 0x0004;
  m_Source.Joy(5).m_Buttons = 0x0001;
  m_Input.PollConfigured(1, 60);
  EXPECT_EQ(m_Input.m_wDirection, kDirLeft | kDirDown);
  EXPECT_EQ(m_Input.m_wButtons, 1);
  EXPECT_EQ(m_Source.m_JoyReads.count(5), 0u);
}

// Joystick 0's axes stay at rest, so left can only come from button mask 256.
TEST_F(InputTest, ConfiguredAxisCodeAlsoAnswersToAButton) {
  UseBindings(1);
  KeyConfig.Bind[0] = {0, kJoyAxisLeft, 0};
  m_Source.Joy(0).m_Buttons = 256;  // joystick button 9
  m_Input.PollConfigured(1, 60);
  EXPECT_EQ(m_Input.m_wDirection, kDirLeft);
}

// An unplugged joystick's binding gives nothing and sets the same retry countdown as in the fixed
// scheme.
TEST_F(InputTest, ConfiguredAbsentJoystickIsInactive) {
  UseBindings(1);
  KeyConfig.Bind[4] = {0, 0x0001, 0};
  m_Input.PollConfigured(1, 60);
  EXPECT_EQ(m_Input.m_wButtons, 0);
  EXPECT_EQ(m_Input.m_nJoyCountdown, 120);
}

// The thresholds are the same as in the fixed scheme; codes 1 and 4096 return false even with both
// axes at 0.
TEST(InputStatic, TestJoyAxis) {
  struct Case {
    uint32_t x, y;
    int code;
    bool result;
  } cases[] = {
      {10000, 32767, kJoyAxisLeft, true},
      {10001, 32767, kJoyAxisLeft, false},
      {55535, 32767, kJoyAxisRight, true},
      {55534, 32767, kJoyAxisRight, false},
      {32767, 10000, kJoyAxisUp, true},
      {32767, 10001, kJoyAxisUp, false},
      {32767, 55535, kJoyAxisDown, true},
      {32767, 55534, kJoyAxisDown, false},
      {0, 0, 1, false},
      {0, 0, 4096, false},
  };
  for (const Case& k : cases) {
    cJoyPos pos;
    pos.m_X = k.x;
    pos.m_Y = k.y;
    EXPECT_EQ(cInput::TestJoyAxis(pos, k.code), k.result) << k.code << " " << k.x << "," << k.y;
  }
}

TEST(InputStatic, GetPadCode) {
  // Indices 1, 2, 4 and 8 give 4, 6, 2 and 8 alone; with both bits of a pair set, the table gives
  // the code of bit 1 or bit 4 alone, so 3 maps to 4 and 12 to 2.
  const int expected[16] = {5, 4, 6, 4, 2, 1, 3, 1, 8, 7, 9, 7, 2, 1, 3, 1};
  for (unsigned bits = 0; bits < 16; ++bits) EXPECT_EQ(cInput::GetPadCode(bits), expected[bits]) << bits;
}

TEST_F(InputTest, RepeatPassesOnFrames0_18_24_30) {
  std::vector<int> passed;
  for (int frame = 0; frame <= 40; ++frame) {
    m_Input.m_wDirection = kDirRight;
    m_Input.ApplyRepeat();
    if (m_Input.m_wDirection) passed.push_back(frame);
  }
  EXPECT_EQ(passed, (std::vector<int>{0, 18, 24, 30, 36}));
}

// Five frames of up put it into its repeat delay; right, newly pressed, passes while up stays
// masked. After a release frame, up passes at once.
TEST_F(InputTest, RepeatRestartsOnReleaseAndWorksPerAxis) {
  for (int frame = 0; frame < 5; ++frame) {
    m_Input.m_wDirection = kDirUp;
    m_Input.ApplyRepeat();
  }
  // Adding right while up stays held: right passes, up stays masked.
  m_Input.m_wDirection = kDirUp | kDirRight;
  m_Input.ApplyRepeat();
  EXPECT_EQ(m_Input.m_wDirection, kDirRight);
  m_Input.m_wDirection = 0;
  m_Input.ApplyRepeat();
  m_Input.m_wDirection = kDirUp;
  m_Input.ApplyRepeat();
  EXPECT_EQ(m_Input.m_wDirection, kDirUp);
}

// With an interval of 0, every frame passes once the 2-frame delay is over.
TEST_F(InputTest, RepeatIntervalZeroIsSafe) {
  m_Input.SetRepeat(2, 0);
  std::vector<int> passed;
  for (int frame = 0; frame < 5; ++frame) {
    m_Input.m_wDirection = kDirDown;
    m_Input.ApplyRepeat();
    if (m_Input.m_wDirection) passed.push_back(frame);
  }
  EXPECT_EQ(passed, (std::vector<int>{0, 2, 3, 4}));
}

// With mask 3, masked buttons pass only on the frame they are pressed and only when no masked
// button was held before. The latch opens once all of them are released.
TEST_F(InputTest, LatchButtons) {
  // Held buttons per frame, mask 3, and what passes.
  struct Frame {
    uint16_t held, passes;
  } frames[] = {
      {3, 3},                          // 1 and 2 together pass once
      {3, 0}, {1, 0}, {3, 0},          // 2 pressed while 1 is held: nothing
      {0, 0},                          // all released: the latch opens
      {2, 2}, {2, 0}, {0, 0}, {4, 4},  // unmasked buttons pass untouched
      {5, 5},                          // ... and a masked press beside them passes
      {5, 4},
  };
  int n = 0;
  for (const Frame& f : frames) {
    m_Input.m_wButtons = f.held;
    m_Input.LatchButtons(3);
    EXPECT_EQ(m_Input.m_wButtons, f.passes) << "frame " << n;
    ++n;
  }
}

// A mask of 0 acts on all eight bits, so a second frame of 0x80 is blocked.
TEST_F(InputTest, LatchMaskZeroMeansAllEight) {
  m_Input.m_wButtons = 0x80;
  m_Input.LatchButtons(0);
  EXPECT_EQ(m_Input.m_wButtons, 0x80);
  m_Input.m_wButtons = 0x80;
  m_Input.LatchButtons(0);
  EXPECT_EQ(m_Input.m_wButtons, 0);
}

TEST_F(InputTest, HistoryRuns) {
  m_Input.ClearHistory();
  auto frame = [this](uint16_t dir, uint16_t buttons) {
    m_Input.m_wDirection = dir;
    m_Input.m_wButtons = buttons;
    m_Input.RecordHistory();
  };
  for (int i = 0; i < 5; ++i) frame(0, 1);
  for (int i = 0; i < 3; ++i) frame(4, 1);
  // The second argument counts frames back: the last 3 frames held direction 4 (offsets 0 to 2),
  // and the 5 frames before them held 0.
  EXPECT_EQ(m_Input.GetHistory(0, 0), 4);
  EXPECT_EQ(m_Input.GetHistory(0, 2), 4);
  EXPECT_EQ(m_Input.GetHistory(0, 3), 0);
  EXPECT_EQ(m_Input.GetHistory(0, 7), 0);
  EXPECT_EQ(m_Input.GetHistory(1, 7), 1);
  EXPECT_EQ(m_Input.GetHistory(2, 0), 0);
  EXPECT_EQ(m_Input.GetHistory(-1, 0), 0);
  // Direction's first frame of 0 matched the cleared run, so only the change to 4 began a run.
  EXPECT_EQ(m_Input.m_nRunHead[0], 1);
  EXPECT_EQ(m_Input.m_nRunHead[1], 1);  // first frame's 1 differs from the zeroed run
}

// 40 one-frame runs alternate between 2 and 1, ending with 1; the ring holds 32 runs, so the head
// is 40 mod 32 = 8.
TEST_F(InputTest, HistoryWrapsAfter32Runs) {
  m_Input.ClearHistory();
  for (int i = 0; i < 40; ++i) {
    m_Input.m_wDirection = (uint16_t)(i % 2 ? 1 : 2);
    m_Input.RecordHistory();
  }
  EXPECT_EQ(m_Input.m_nRunHead[0], 40 % 32);
  EXPECT_EQ(m_Input.GetHistory(0, 0), 1);
  EXPECT_EQ(m_Input.GetHistory(0, 1), 2);
  EXPECT_EQ(m_Input.GetHistory(0, 31), 2);
  // Further back than 32 runs the walk comes round to the newest runs.
  EXPECT_EQ(m_Input.GetHistory(0, 32), 1);
  EXPECT_EQ(m_Input.GetHistory(0, 1000000), 1);
}

// Index 0 is the newest entry: log 0 shows 5 frames off after 2 frames on. The log reports 32
// entries although only two runs were recorded.
TEST_F(InputTest, ChangeLogs) {
  m_Input.TrimLog();
  auto frame = [this](uint16_t dir, uint16_t buttons) {
    m_Input.m_wDirection = dir;
    m_Input.m_wButtons = buttons;
    m_Input.RecordChanges();
  };
  frame(0, 0);
  frame(0, 0);
  frame(kDirUp | kDirLeft, 2);
  for (int i = 0; i < 4; ++i) frame(kDirUp | kDirLeft, 2);
  const cChangeLog& none = m_Input.m_DirLogs[0];
  ASSERT_EQ(none.Size(), 32);
  EXPECT_EQ(none[0].m_nState, 0);
  EXPECT_EQ(none[0].m_nFrames, 5);
  EXPECT_EQ(none[1].m_nState, 1);
  EXPECT_EQ(none[1].m_nFrames, 2);
  // Exactly up-left is log 5; exactly up (log 3) stays off.
  EXPECT_EQ(m_Input.m_DirLogs[5][0].m_nState, 1);
  EXPECT_EQ(m_Input.m_DirLogs[5][0].m_nFrames, 5);
  EXPECT_EQ(m_Input.m_DirLogs[3][0].m_nState, 0);
  EXPECT_EQ(m_Input.m_DirLogs[9][0].m_nState, 1);
  EXPECT_EQ(m_Input.m_ButtonLogs[0][0].m_nState, 0);
  EXPECT_EQ(m_Input.m_ButtonLogs[2][0].m_nState, 1);
  // Button bit 0 was never set, so ButtonLogs[1] counts all seven frames off in its newest entry.
  EXPECT_EQ(m_Input.m_ButtonLogs[1][0].m_nState, 0);
  EXPECT_EQ(m_Input.m_ButtonLogs[1][0].m_nFrames, 7);
}

TEST(InputStatic, LogBitKeepsThirtyTwoEntriesAndTrimsAnEmptyLog) {
  cChangeLog log;
  // 40 alternating one-frame entries are cut to 32; the newest, from i = 39, is state 1 with 1
  // frame. Another 1 extends that run to 2 frames.
  for (int i = 0; i < 40; ++i) cInput::LogBit(log, (unsigned)(i & 1), 1, true);
  EXPECT_EQ(log.Size(), 32);
  EXPECT_EQ(log[0].m_nState, 1);
  EXPECT_EQ(log[0].m_nFrames, 1);
  cInput::LogBit(log, 1, 1, true);
  EXPECT_EQ(log[0].m_nFrames, 2);
}

}  // namespace
