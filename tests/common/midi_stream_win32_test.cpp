// MIDI streams on the system's MIDI mapper. Where the machine has no MIDI
// output (Wine without a sequencer) the stream cannot open: that must be
// logged, end the player thread and make the player report failure. Where
// it opens, songs play to their end, through several buffers, and loop.
#include "common/midi_stream_winmm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/log.h"
#include "tests/support/test_support.h"

namespace {

typedef std::vector<uint8_t> Bytes;

// A format-0 song of n notes, each 1 tick long at 960 ticks per quarter and
// a fast tempo, so it is short but its stream events fill many buffers.
Bytes Song(int notes) {
  Bytes track = {0x00, 0xFF, 0x51, 0x03, 0x00, 0x10, 0x00};  // 4,096 us per quarter
  for (int i = 0; i < notes; ++i) {
    uint8_t key = static_cast<uint8_t>(40 + i % 40);
    track.insert(track.end(), {0x00, 0x90, key, 0x40, 0x01, 0x80, key, 0x00});
  }
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  Bytes file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x03, 0xC0, 'M', 'T', 'r', 'k'};
  uint32_t n = static_cast<uint32_t>(track.size());
  file.insert(file.end(), {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                           static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)});
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

class MidiStreamTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    ASSERT_EQ(LogOpen("Report_Editor.txt"), 1);
    MakeFolders("bgm");
    WriteFileBytes("bgm\\Short.mid", Song(4));
    WriteFileBytes("bgm\\Long.mid", Song(3000));  // 6,000 events: three buffers and more
  }
  bool WaitFor(const cMidiStream& s, int ends, int limit_ms) {
    for (int waited = 0; waited < limit_ms; waited += 5) {
      if (s.EndCount() >= ends) return true;
      Sleep(5);
    }
    return false;
  }
};

TEST_F(MidiStreamTest, OpensOrReportsWhyNot) {
  cMidiStream stream("bgm\\Short.mid");
  ASSERT_TRUE(stream.HasImage());
  if (!stream.IsOpen()) {
    std::vector<std::string> lines = ReadLines("Report_Editor.txt");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("Midi bgm\\Short.mid Open ", 0), 0u) << lines.back();
    EXPECT_FALSE(stream.ThreadRunning()) << "the player thread ended with the failed open";
    EXPECT_EQ(stream.Play(0), 0);
    stream.Stop(0);
    stream.Stop(1);
    GTEST_SKIP() << "no MIDI output on this machine";
  }
  EXPECT_TRUE(stream.ThreadRunning());
  EXPECT_EQ(stream.Play(0), 1);
  EXPECT_TRUE(WaitFor(stream, 1, 5000));
  EXPECT_EQ(stream.State(), cMidiStream::kStopped);
}

TEST_F(MidiStreamTest, LongSongPlaysThroughItsBuffersAndLoops) {
  cMidiStream stream("bgm\\Long.mid");
  if (!stream.IsOpen()) GTEST_SKIP() << "no MIDI output on this machine";
  ASSERT_EQ(stream.Play(1), 1);
  EXPECT_TRUE(WaitFor(stream, 2, 20000)) << "played to the end twice";
  EXPECT_EQ(stream.State(), cMidiStream::kPlaying);
  stream.Stop(1);
  EXPECT_EQ(stream.State(), cMidiStream::kPaused);
  EXPECT_EQ(stream.Play(1), 1);
  stream.Stop(0);
  EXPECT_EQ(stream.State(), cMidiStream::kStopped);
}

TEST_F(MidiStreamTest, DeletingAPlayingStreamEndsItsThread) {
  for (int i = 0; i < 3; ++i) {
    cMidiStream* stream = new cMidiStream("bgm\\Long.mid");
    stream->Play(1);
    Sleep(20);
    delete stream;  // must neither hang nor leave a thread touching freed memory
  }
}

TEST_F(MidiStreamTest, PlayerRefusesWhatItCannotPlay) {
  cMidiPlayer player;
  player.SetSlots(2);
  WriteFileBytes("bgm\\Bad.mid", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 2, 0, 1, 0, 96});
  EXPECT_EQ(player.Play(0, "bgm\\Short.ogg", 1), 0) << "not a mid file";
  EXPECT_EQ(player.Play(0, "bgm\\Short.MID", 1), 0) << "the player takes only the extension mid";
  EXPECT_EQ(player.Play(0, "bgm\\Missing.mid", 1), 0);
  EXPECT_EQ(player.Play(0, "bgm\\Bad.mid", 1), 0);
  EXPECT_EQ(player.Play(2, "bgm\\Short.mid", 1), 0) << "no such slot";
  EXPECT_EQ(player.m_Streams[0], nullptr);
  std::vector<std::string> lines = ReadLines("Report_Editor.txt");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Midi bgm\\Bad.mid Init 対応フォーマットが2でない"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Midi bgm\\Missing.mid Create ファイルが開けません"),
            lines.end());

  int played = player.Play(1, "bgm\\Short.mid", 0);
  EXPECT_EQ(played != 0, player.m_Streams[1] != nullptr);
  player.StopAll(0);
  player.DeleteAll();
}

}  // namespace
