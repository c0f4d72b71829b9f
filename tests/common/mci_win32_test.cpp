// MCI sounds: the slot table of open devices, wave files through
// "waveaudio", the MIDI rules (sequencer closes every slot, "MID" becomes
// "mid") and the error-log lines.
#include "common/mci_winmm.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/log.h"
#include "tests/support/test_support.h"

namespace {

// A short 16-bit mono wave file of silence and a tone.
std::vector<uint8_t> WaveFile(int samples) {
  std::vector<uint8_t> v;
  auto put = [&](uint32_t x, int bytes) {
    // Writes the low `bytes` bytes of x, lowest first, as the RIFF format's little-endian fields
    // need.
    for (int i = 0; i < bytes; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(t[i]));
  };
  tag("RIFF");
  // The RIFF size counts all bytes after this field: 4 for "WAVE", 24 for the fmt chunk, 8 for the
  // data header and 2 per sample, so 1600 samples give 36 + 3200 = 3236.
  put(36 + samples * 2, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  // One channel at 8000 samples a second; 16000 bytes a second and a block of 2 follow from 16-bit
  // mono.
  put(1, 2);
  put(8000, 4);
  put(16000, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(samples * 2, 4);
  // A square wave of 8 samples at +3000 and 8 at -3000; the cast stores -3000 as its 16-bit two's
  // complement.
  for (int i = 0; i < samples; ++i) put(static_cast<uint16_t>((i % 16 < 8) ? 3000 : -3000), 2);
  return v;
}

class MciTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    // Level 1 turns the error log on so the tests can read its lines.
    EcLogInit(1, "EC_Editor.txt");
    MakeFolders("wave");
    WriteFileBytes("wave\\a.wav", WaveFile(1600));
    WriteFileBytes("wave\\b.WAV", WaveFile(800));
    MciInit(&m_Player);
  }
  void TearDown() override {
    MciRelease(&m_Player);
    EcLogInit(0, "");
    cTempDirTest::TearDown();
  }
  std::vector<std::string> ErrorLog() { return ReadLines("EC_Editor.txt"); }
  // A device ID of 0 marks a slot with no open device.
  int DeviceOf(int slot) { return m_Player.m_pSlots[slot].m_Open.wDeviceID; }
  cMciPlayer m_Player;
};

TEST_F(MciTest, OpenAllLeavesFailedSlotsEmpty) {
  const char* names[] = {"wave\\a.wav", "wave\\missing.wav", "wave\\b.WAV", nullptr};
  ASSERT_TRUE(MciOpenAll(&m_Player, "waveaudio", names));
  // The missing file still takes a slot, so slots keep the positions of their names.
  ASSERT_EQ(m_Player.m_nSlots, 3);
  EXPECT_NE(DeviceOf(0), 0);
  EXPECT_EQ(DeviceOf(1), 0);
  EXPECT_NE(DeviceOf(2), 0);
  // Opening again closes the old devices first.
  const char* one[] = {"wave\\b.WAV", nullptr};
  ASSERT_TRUE(MciOpenAll(&m_Player, "waveaudio", one));
  EXPECT_EQ(m_Player.m_nSlots, 1);
  EXPECT_NE(DeviceOf(0), 0);
}

TEST_F(MciTest, PlaysWaveFilesAndLogsTheStop) {
  const char* names[] = {"wave\\a.wav", "wave\\b.WAV", nullptr};
  ASSERT_TRUE(MciOpenAll(&m_Player, "waveaudio", names));
  MciStop(&m_Player, 0);
  EXPECT_TRUE(ErrorLog().empty()) << "nothing plays: no line";

  // A writable buffer, since MciPlayFile may rewrite the name; a wave file's name stays as it was.
  char file[260] = "wave\\b.WAV";
  EXPECT_EQ(MciPlayFile(nullptr, &m_Player, 1, file, 0), 1);
  EXPECT_STREQ(file, "wave\\b.WAV");
  EXPECT_EQ(m_Player.m_nPlaying, 1);
  MciStop(&m_Player, 0);
  // -1 means nothing is playing.
  EXPECT_EQ(m_Player.m_nPlaying, -1);
  std::vector<std::string> lines = ErrorLog();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Stop成功！ mr =        0 stop =1");

  MciPlay(nullptr, &m_Player, 0, 0, 0, 0);
  EXPECT_EQ(m_Player.m_nPlaying, 0);
  // A second argument of 1 pauses rather than stops, and a pause writes no error-log line.
  MciStop(&m_Player, 1);  // pause: no line
  EXPECT_EQ(m_Player.m_nPlaying, -1);
  EXPECT_EQ(ErrorLog().size(), 1u);
}

TEST_F(MciTest, FileKindsAndFailures) {
  const char* names[] = {"wave\\a.wav", "wave\\b.WAV", nullptr};
  ASSERT_TRUE(MciOpenAll(&m_Player, "waveaudio", names));
  struct cCase {
    const char* file;
    const char* after;
    int result;
  };
  // Neither an mp3 nor a name without extension plays; both return 0 and keep the name.
  const cCase cases[] = {
      {"wave\\c.mp3", "wave\\c.mp3", 0},
      {"wave\\noext", "wave\\noext", 0},
      {"wave\\missing.wav", "wave\\missing.wav", 0},
  };
  for (const cCase& c : cases) {
    char file[260];
    std::strcpy(file, c.file);
    EXPECT_EQ(MciPlayFile(nullptr, &m_Player, 0, file, 0), c.result) << c.file;
    EXPECT_STREQ(file, c.after);
  }
  // Each failed play on slot 0 tried to change its sound, and a failed change leaves the slot with
  // no device.
  EXPECT_EQ(DeviceOf(0), 0) << "the failed change emptied the slot";
  EXPECT_NE(DeviceOf(1), 0);
  EXPECT_EQ(ErrorLog().back(), "ChangeSound失敗！ wave\\missing.wav");
  // Slot 2 is past the two slots opened.
  EXPECT_FALSE(MciChange(&m_Player, 2, "waveaudio", "wave\\a.wav")) << "no such slot";
  EXPECT_TRUE(MciChange(&m_Player, 0, "waveaudio", "wave\\a.wav"));
  EXPECT_NE(DeviceOf(0), 0);
}

TEST_F(MciTest, MidiClosesEverySlotAndTakesTheLowerCaseExtension) {
  const char* names[] = {"wave\\a.wav", "wave\\b.WAV", nullptr};
  ASSERT_TRUE(MciOpenAll(&m_Player, "waveaudio", names));
  char file[260] = "bgm\\Missing.MID";
  // The ".MID" extension is rewritten in the caller's buffer before the open, which fails because
  // the file does not exist.
  EXPECT_EQ(MciPlayFile(nullptr, &m_Player, 0, file, 0), 0);
  EXPECT_STREQ(file, "bgm\\Missing.mid");
  EXPECT_EQ(DeviceOf(0), 0);
  EXPECT_EQ(DeviceOf(1), 0) << "only one sequencer can be open: every slot was closed";
  EXPECT_EQ(ErrorLog().back(), "ChangeSound失敗！ bgm\\Missing.mid");
}

TEST_F(MciTest, UnusablePlayerDoesNothing) {
  // After MciRelease the player is marked unusable; the calls that follow report success without
  // opening or playing anything.
  MciRelease(&m_Player);
  EXPECT_EQ(m_Player.m_bUsable, 0);
  const char* names[] = {"wave\\a.wav", nullptr};
  EXPECT_TRUE(MciOpenAll(&m_Player, "waveaudio", names));
  EXPECT_EQ(m_Player.m_nSlots, 0);
  char file[260] = "wave\\a.wav";
  EXPECT_EQ(MciPlayFile(nullptr, &m_Player, 0, file, 0), 1);
  EXPECT_TRUE(MciChange(&m_Player, 0, "waveaudio", "wave\\a.wav"));
  EXPECT_EQ(m_Player.m_nPlaying, -1);
}

}  // namespace
