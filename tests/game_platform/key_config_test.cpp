#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <string>

#include "fake_input_source.h"
#include "game/platform/input.h"
#include "game/platform/key_config.h"
#include "tests/support/test_support.h"

namespace {

const int kLeft = 37;

KEYCONFIG Zeroed() {
  KEYCONFIG c;
  std::memset(&c, 0, sizeof c);
  return c;
}

std::vector<uint8_t> Bytes108(uint32_t count, uint32_t joysticks, uint32_t mode) {
  std::vector<uint8_t> b(108, 0);
  for (int i = 0; i < 12; ++i) {
    b[8 * i] = 8;  // keyboard
    b[8 * i + 4] = (uint8_t)(65 + i);
  }
  auto put = [&b](int at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = (uint8_t)(v >> (8 * k));
  };
  put(96, count);
  put(100, joysticks);
  put(104, mode);
  return b;
}

}  // namespace

TEST(KeyConfig, DefaultsHaveTheFixedBytes) {
  KEYCONFIG c = Zeroed();
  SetDefaultKeyConfig(&c);
  std::vector<uint8_t> expected;
  const uint16_t codes[12] = {37, 39, 38, 40, 90, 88, 67, 86, 65, 83, 68, 70};
  for (uint16_t code : codes) {
    auto dev = Le32(8);
    expected.insert(expected.end(), dev.begin(), dev.end());
    expected.push_back((uint8_t)code);
    expected.push_back((uint8_t)(code >> 8));
    expected.push_back(0);
    expected.push_back(0);
  }
  for (uint32_t v : {12u, 1u, 0u}) {
    auto w = Le32(v);
    expected.insert(expected.end(), w.begin(), w.end());
  }
  EXPECT_EQ(KeyConfigBytes(c), expected);
  EXPECT_EQ(KeyConfigBytes(c)[96], 12);
  EXPECT_EQ(KeyConfigBytes(c)[100], 1);
}

TEST(KeyConfig, DefaultsLeaveTheReservedWords) {
  KEYCONFIG c = Zeroed();
  c.Bind[3].wReserved = 0xBEEF;
  SetDefaultKeyConfig(&c);
  EXPECT_EQ(c.Bind[3].wReserved, 0xBEEF);
}

class KeyConfigFile : public cTempDirTest {
 protected:
  cFakeInputSource m_Source;
};

TEST_F(KeyConfigFile, MissingFileReturnsZeroAndKeepsTheConfiguration) {
  KEYCONFIG c = Zeroed();
  c.dwMode = 7;
  EXPECT_EQ(LoadKeyConfig("KeyConfig.dat", &c), 0);
  EXPECT_EQ(c.dwMode, 7u);
}

TEST_F(KeyConfigFile, WholeFileRoundTrips) {
  KEYCONFIG c = Zeroed();
  SetDefaultKeyConfig(&c);
  c.Bind[4].dwDevice = 1;
  c.Bind[4].wCode = 0x0004;
  c.dwJoysticks = 2;
  c.dwMode = 1;
  WriteFileBytes("KeyConfig.dat", KeyConfigBytes(c));
  KEYCONFIG read = Zeroed();
  ASSERT_EQ(LoadKeyConfig("KeyConfig.dat", &read), 1);
  EXPECT_EQ(KeyConfigBytes(read), KeyConfigBytes(c));
}

TEST_F(KeyConfigFile, ShortFileLeavesTheRest) {
  // Every cut of a whole file: the bytes present are taken, the rest of
  // the configuration keeps what it held before.
  std::vector<uint8_t> whole = Bytes108(12, 1, 1);
  KEYCONFIG before = Zeroed();
  SetDefaultKeyConfig(&before);
  before.dwMode = 5;
  std::vector<uint8_t> before_bytes = KeyConfigBytes(before);
  for (size_t cut = 0; cut <= whole.size(); ++cut) {
    WriteFileBytes("KeyConfig.dat", std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
    KEYCONFIG c = before;
    ASSERT_EQ(LoadKeyConfig("KeyConfig.dat", &c), 1) << cut;
    std::vector<uint8_t> expected = before_bytes;
    std::copy(whole.begin(), whole.begin() + cut, expected.begin());
    EXPECT_EQ(KeyConfigBytes(c), expected) << cut;
  }
}

TEST_F(KeyConfigFile, LongerFileReadsOnlyTheBlock) {
  std::vector<uint8_t> bytes = Bytes108(12, 1, 1);
  bytes.resize(4096, 0xFF);
  WriteFileBytes("KeyConfig.dat", bytes);
  KEYCONFIG c = Zeroed();
  ASSERT_EQ(LoadKeyConfig("KeyConfig.dat", &c), 1);
  EXPECT_EQ(c.dwCount, 12u);
  EXPECT_EQ(c.dwMode, 1u);
}

TEST_F(KeyConfigFile, JoysticksBeyondTheSystemAreClamped) {
  struct Case {
    uint32_t count, joysticks;
    int system;
    uint32_t want_count, want_joysticks;
  } cases[] = {
      {12, 1, 16, 12, 1},  // as written
      {12, 8, 16, 12, 8},  // every id a binding can name
      {12, 4, 2, 12, 2},   // more than the system supports
      {12, 1, 0, 12, 0},   // no joystick support at all
      {0, 0, 16, 0, 0},
  };
  for (const Case& k : cases) {
    m_Source.m_nJoystickCount = k.system;
    WriteFileBytes("KeyConfig.dat", Bytes108(k.count, k.joysticks, 1));
    KEYCONFIG c = Zeroed();
    ASSERT_EQ(LoadKeyConfig("KeyConfig.dat", &c), kKeyConfigRead);
    EXPECT_EQ(c.dwCount, k.want_count) << k.count;
    EXPECT_EQ(c.dwJoysticks, k.want_joysticks) << k.joysticks << " " << k.system;
  }
}

// Blocks as the Game meets them at start-up (a zero configuration, the
// defaults when the file is not taken), then one frame polled as the shell
// polls: each block leaves the player the keys it binds, and a damaged one
// the default keys instead of none. Only what the Game reads can make a
// block damaged.
TEST_F(KeyConfigFile, EveryBlockLeavesThePlayerKeys) {
  KEYCONFIG defaults = Zeroed();
  SetDefaultKeyConfig(&defaults);
  // A tool's keyboard block: P Q for left and button 1, the rest on A .. L.
  std::vector<uint8_t> keyboard = Bytes108(12, 0, 1);
  keyboard[4] = 'P';
  keyboard[8 * 4 + 4] = 'Q';
  // A joystick block: the directions on joystick 1's axes, the buttons on
  // its buttons, two joysticks polled.
  KEYCONFIG joy = Zeroed();
  const uint16_t axes[4] = {kJoyAxisLeft, kJoyAxisRight, kJoyAxisUp, kJoyAxisDown};
  for (int i = 0; i < kKeyBindings; ++i) joy.Bind[i] = {1, uint16_t(i < 4 ? axes[i] : 1 << (i - 4)), 0};
  joy.dwCount = 12;
  joy.dwJoysticks = 2;
  joy.dwMode = 1;
  const std::vector<uint8_t> shortened(keyboard.begin(), keyboard.begin() + 40);
  std::vector<uint8_t> random(108);
  std::mt19937 rng(69);
  for (uint8_t& b : random) b = uint8_t(rng());
  std::string text;
  while (text.size() < 400) text += "[keys]\r\nleft=Left\r\nright=Right\r\nbutton1=Z\r\n";
  text.resize(400);
  // Fields the Game does not read may hold anything: "none" (all bits set)
  // in the bindings past the count, or in every binding of the fixed scheme.
  auto none = [](std::vector<uint8_t>& bytes, int from, int to) {
    std::fill(bytes.begin() + 8 * from, bytes.begin() + 8 * to, 0xFF);
  };
  std::vector<uint8_t> eight_in_use = keyboard;
  eight_in_use[96] = 8;
  none(eight_in_use, 8, 12);
  std::vector<uint8_t> fixed_none = KeyConfigBytes(defaults);
  none(fixed_none, 0, 12);
  std::vector<uint8_t> fixed_odd = KeyConfigBytes(defaults);
  fixed_odd[8 * 7] = 9;
  fixed_odd[96] = 13;
  std::vector<uint8_t> past_count = eight_in_use;
  past_count[8 * 9] = 9;
  // Button 2 on joystick 3 of one polled: kept, it never answers.
  std::vector<uint8_t> absent_joystick = keyboard;
  absent_joystick[100] = 1;
  absent_joystick[8 * 5] = 3;
  KEYCONFIG joy16 = joy;
  joy16.dwJoysticks = 16;
  std::vector<uint8_t> device9 = keyboard, count13 = keyboard, configured_defaults = KeyConfigBytes(defaults);
  device9[8 * 7] = 9;
  count13[96] = 13;
  configured_defaults[8 * 7] = 9;
  configured_defaults[104] = 1;  // the same block in the configured scheme

  const int kP = 'P', kQ = 'Q', kZ = 'Z';
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int result;
    bool taken;          // the block's bytes (zero beyond a short file); else the defaults
    std::set<int> keys;  // held for left and button 1
    bool joystick;       // joystick 1 pushed left with its first button held
    uint32_t joysticks = 0, count = 0;  // the counts once lowered; 0: as written
  } cases[] = {
      {"defaults", KeyConfigBytes(defaults), kKeyConfigRead, true, {kLeft, kZ}, false},
      {"short: the fixed scheme", shortened, kKeyConfigRead, true, {kLeft, kZ}, false},
      {"empty", {}, kKeyConfigRead, true, {kLeft, kZ}, false},
      {"a tool's keyboard block", keyboard, kKeyConfigRead, true, {kP, kQ}, false},
      {"a joystick block", KeyConfigBytes(joy), kKeyConfigRead, true, {}, true},
      {"8 in use, bindings 8-11 none", eight_in_use, kKeyConfigRead, true, {kP, kQ}, false},
      {"fixed scheme, every binding none", fixed_none, kKeyConfigRead, true, {kLeft, kZ}, false},
      {"fixed scheme, device 9 and 13 bindings", fixed_odd, kKeyConfigRead, true, {kLeft, kZ}, false, 0, 12},
      {"device 9 past the count", past_count, kKeyConfigRead, true, {kP, kQ}, false},
      {"a button on an absent joystick", absent_joystick, kKeyConfigRead, true, {kP, kQ}, false},
      {"16 joysticks", KeyConfigBytes(joy16), kKeyConfigRead, true, {}, true, kMaxJoysticks},
      {"device 9 in use", device9, kKeyConfigDamaged, false, {kLeft, kZ}, false},
      {"defaults configured, device 9", configured_defaults, kKeyConfigDamaged, false, {kLeft, kZ}, false},
      {"13 bindings", count13, kKeyConfigDamaged, false, {kLeft, kZ}, false},
      {"random bytes", random, kKeyConfigDamaged, false, {kLeft, kZ}, false},
      {"text", std::vector<uint8_t>(text.begin(), text.end()), kKeyConfigDamaged, false, {kLeft, kZ}, false},
  };
  const KEYCONFIG saved = KeyConfig;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes("KeyConfig.dat", c.bytes);
    KEYCONFIG config = Zeroed();
    const int result = LoadKeyConfig("KeyConfig.dat", &config);
    EXPECT_EQ(result, c.result);
    if (result != kKeyConfigRead) SetDefaultKeyConfig(&config);
    std::vector<uint8_t> want = KeyConfigBytes(defaults);
    if (c.taken) {
      want.assign(108, 0);
      std::copy(c.bytes.begin(), c.bytes.begin() + std::min<size_t>(c.bytes.size(), 108), want.begin());
      if (c.joysticks) want[100] = (uint8_t)c.joysticks;
      if (c.count) want[96] = (uint8_t)c.count;
    }
    EXPECT_EQ(KeyConfigBytes(config), want);

    KeyConfig = config;
    m_Source.m_Keys = c.keys;
    m_Source.m_Joys.clear();
    if (c.joystick) {
      m_Source.Joy(0);  // at rest: a joystick that does not answer holds off the next one's poll
      m_Source.Joy(1).m_X = 0;
      m_Source.Joy(1).m_Buttons = 1;
    }
    cInput input;
    input.InitButtonMasks();
    if (KeyConfig.dwMode)
      input.PollConfigured(1, 60);
    else
      input.PollDefault(0, 3, 60);
    EXPECT_EQ(input.m_wDirection, 1);
    EXPECT_EQ(input.m_wButtons, 1);
  }
  KeyConfig = saved;
}
