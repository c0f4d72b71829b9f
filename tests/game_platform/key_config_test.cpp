#include <gtest/gtest.h>

#include <cstring>

#include "fake_input_source.h"
#include "game/platform/key_config.h"
#include "tests/support/test_support.h"

namespace {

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

TEST_F(KeyConfigFile, ValuesOutOfRangeAreClamped) {
  struct Case {
    uint32_t count, joysticks;
    int system;
    uint32_t want_count, want_joysticks;
  } cases[] = {
      {12, 1, 16, 12, 1},          // as written
      {13, 1, 16, 12, 1},          // one binding too many
      {0xFFFFFFFF, 1, 16, 12, 1},  // huge count
      {4, 0xFFFFFFFF, 16, 4, 8},   // huge joystick count: ids 0-7 only
      {12, 9, 16, 12, 8},          // more than the device ids name
      {12, 4, 2, 12, 2},           // more than the system supports
      {12, 1, 0, 12, 0},           // no joystick support at all
      {0, 0, 16, 0, 0},
  };
  for (const Case& k : cases) {
    m_Source.m_nJoystickCount = k.system;
    WriteFileBytes("KeyConfig.dat", Bytes108(k.count, k.joysticks, 1));
    KEYCONFIG c = Zeroed();
    ASSERT_EQ(LoadKeyConfig("KeyConfig.dat", &c), 1);
    EXPECT_EQ(c.dwCount, k.want_count) << k.count;
    EXPECT_EQ(c.dwJoysticks, k.want_joysticks) << k.joysticks << " " << k.system;
  }
}
