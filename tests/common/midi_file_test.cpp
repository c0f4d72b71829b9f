// Standard MIDI files: variable-length numbers, the exact bytes of the
// merged format-0 image, refused and damaged files, and the stream buffers.
#include "common/midi_file.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/log.h"
#include "tests/support/test_support.h"

namespace {

typedef std::vector<uint8_t> Bytes;

// Joins the parts in the order given, so a whole file can be written as header, chunks and bodies
// side by side.
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// Big-endian, as chunk lengths and header fields are in a MIDI file: 6 gives 00 00 00 06.
Bytes Be32(uint32_t v) {
  return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
          static_cast<uint8_t>(v)};
}
// A chunk is its four-byte id, its body length in big-endian and the body; id must hold at least
// four characters.
Bytes Chunk(const char* id, const Bytes& body) {
  return Cat({Bytes(id, id + 4), Be32(static_cast<uint32_t>(body.size())), body});
}
// Writes format, track count and division big-endian; length both goes into the length field and
// sizes the body, so 7 appends a zero byte and 0 leaves no body at all, giving the malformed
// headers the refusal cases need.
Bytes Header(uint16_t format, uint16_t tracks, uint16_t division = 480, uint32_t length = 6) {
  Bytes body = {static_cast<uint8_t>(format >> 8),   static_cast<uint8_t>(format),
                static_cast<uint8_t>(tracks >> 8),   static_cast<uint8_t>(tracks),
                static_cast<uint8_t>(division >> 8), static_cast<uint8_t>(division)};
  body.resize(length, 0);
  return Cat({Bytes{'M', 'T', 'h', 'd'}, Be32(length), body});
}
// The merged image always starts with a six-byte header for format 0 and one track (00 00 00 01),
// then a single MTrk holding all events.
Bytes ImageHeader(uint16_t division, const Bytes& events) {
  return Cat({Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, static_cast<uint8_t>(division >> 8),
                    static_cast<uint8_t>(division)},
              Chunk("MTrk", events)});
}

// A format-0 song: running status, a system-exclusive message, a text meta
// event and no end-of-track gap, behind a chunk that is not a track.
const Bytes kSongTrack = {
    0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo 500,000 at 0
    0x00, 0x90, 0x3C, 0x40,                    // note on
    0x60, 0x3E, 0x40,                          // running status at 96
    0x81, 0x00, 0x80, 0x3C, 0x00,              // note off at 224 (delta 128)
    0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7,        // system exclusive
    0x10, 0xFF, 0x01, 0x02, 'h',  'i',         // text at 240
    0x00, 0xC0, 0x05,                          // program change
    0x00, 0xFF, 0x2F, 0x00,                    // end of track
};
// Byte for byte the same as kSongTrack except that the running-status note-on at 96 gets its 0x90
// written out, one byte longer.
const Bytes kSongImageEvents = {
    0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0x90, 0x3C, 0x40, 0x60, 0x90,
    0x3E, 0x40, 0x81, 0x00, 0x80, 0x3C, 0x00, 0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7,
    0x10, 0xFF, 0x01, 0x02, 'h',  'i',  0x00, 0xC0, 0x05, 0x00, 0xFF, 0x2F, 0x00,
};

// The unknown "XFIH" chunk between header and track must be skipped, not taken for a track or
// refused.
Bytes SongFile() { return Cat({Header(0, 1), Chunk("XFIH", {'a', 'b', 'c'}), Chunk("MTrk", kSongTrack)}); }

// Each test gets a fresh temporary folder with the report log open, so an empty log means the
// parse raised no complaint.
class MidiFileTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    ASSERT_EQ(LogOpen("Report_Editor.txt"), 1);
  }
  std::vector<std::string> LogLines() { return ReadLines("Report_Editor.txt"); }
};

// Each boundary of a seven-bit group is tested from both sides. 128 is one group of 1 with the
// continuation bit (0x81) followed by 0x00. 268435456 is 2^28, one more than four groups hold, so
// nothing is written and the length is 0.
TEST(MidiVarLen, WritesTheShortestForm) {
  struct cCase {
    uint32_t value;
    Bytes bytes;
  };
  const cCase cases[] = {
      {0, {0x00}},
      {127, {0x7F}},
      {128, {0x81, 0x00}},
      {16383, {0xFF, 0x7F}},
      {16384, {0x81, 0x80, 0x00}},
      {2097151, {0xFF, 0xFF, 0x7F}},
      {2097152, {0x81, 0x80, 0x80, 0x00}},
      {268435455, {0xFF, 0xFF, 0xFF, 0x7F}},
      {268435456, {}},
      {0xFFFFFFFF, {}},
  };
  for (const cCase& c : cases) {
    uint8_t out[4] = {};
    int n = WriteVarLen(out, c.value);
    EXPECT_EQ(Bytes(out, out + n), c.bytes) << c.value;
    // Only values that were written are read back. Dropping the last byte leaves a continuation
    // byte with nothing after it, which must read as 0, not as a shorter value.
    if (n) {
      uint32_t back = 0;
      EXPECT_EQ(ReadVarLen(out, n, back), n);
      EXPECT_EQ(back, c.value);
      EXPECT_EQ(ReadVarLen(out, n - 1, back), 0) << "cut short";
    }
  }
  // Four bytes all carry the continuation bit here, so even with a fifth byte present the reader
  // gives up instead of reading on.
  const uint8_t five[] = {0x81, 0x80, 0x80, 0x80, 0x00};
  uint32_t value;
  EXPECT_EQ(ReadVarLen(five, sizeof five, value), 0) << "the fourth byte may not continue";
}

// Deltas 0, 0, 96, 128, 0, 16 put the text event at 240 ticks; the end-of-track gap is 0, so the
// length is 240/480 quarters at 0.5 s each.
TEST_F(MidiFileTest, FormatZeroImageIsExact) {
  cMidiFile midi;
  ASSERT_EQ(midi.Parse(SongFile().data(), SongFile().size()), 1);
  EXPECT_EQ(midi.Image(), ImageHeader(480, kSongImageEvents));
  EXPECT_EQ(midi.Division(), 480);
  EXPECT_NEAR(midi.m_Length, 0.25, 1e-9);  // 240 ticks at 480 per quarter, 0.5 s per quarter
  EXPECT_TRUE(LogLines().empty());
}

// Deltas: t0 ends at 0x87 0x40 = 960, notes go off at 0x83 0x60 = 480. Events at one time keep
// track order (tempo, t1 on, t2 on, t1 off, t2 off). The per-track ends are not copied; one end of
// track follows at 960, delta 480 after the note-offs.
TEST_F(MidiFileTest, FormatOneTracksMergeInTrackOrder) {
  const Bytes t0 = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x87, 0x40, 0xFF, 0x2F, 0x00};
  const Bytes t1 = {0x00, 0x90, 0x40, 0x40, 0x83, 0x60, 0x80, 0x40, 0x00, 0x00, 0xFF, 0x2F, 0x00};
  const Bytes t2 = {0x00, 0x91, 0x43, 0x40, 0x83, 0x60, 0x81, 0x43, 0x00};  // no end of track
  Bytes file = Cat({Header(1, 3), Chunk("MTrk", t0), Chunk("MTrk", t1), Chunk("MTrk", t2)});
  cMidiFile midi;
  ASSERT_EQ(midi.Parse(file.data(), file.size()), 1);
  const Bytes events = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0x90, 0x40,
                        0x40, 0x00, 0x91, 0x43, 0x40, 0x83, 0x60, 0x80, 0x40, 0x00,
                        0x00, 0x81, 0x43, 0x00, 0x83, 0x60, 0xFF, 0x2F, 0x00};  // the end at the latest time
                                                                                // (960)
  EXPECT_EQ(midi.Image(), ImageHeader(480, events));
  // 960 ticks is two quarters of 480 at 0.5 s each.
  EXPECT_NEAR(midi.m_Length, 1.0, 1e-9);
}

TEST_F(MidiFileTest, TempoChangesMakeTheLength) {
  // 480 ticks at 500,000, then 960 ticks at 250,000: 0.5 s + 0.5 s.
  const Bytes track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x83, 0x60, 0xFF,
                       0x51, 0x03, 0x03, 0xD0, 0x90, 0x87, 0x40, 0xFF, 0x2F, 0x00};
  Bytes file = Cat({Header(0, 1), Chunk("MTrk", track)});
  cMidiFile midi;
  ASSERT_EQ(midi.Parse(file.data(), file.size()), 1);
  EXPECT_NEAR(midi.m_Length, 1.0, 1e-9);
}

// Each case goes through the file-name constructor, and the last log line names the refusal.
// Header lengths other than 6 share one message, format 2 has its own, and a missing track chunk
// or zero tracks share the bad-signature message.
TEST_F(MidiFileTest, RefusedFilesLogWhy) {
  struct cCase {
    const char* name;
    Bytes file;
    const char* line;
  };
  const Bytes track = Chunk("MTrk", {0x00, 0xFF, 0x2F, 0x00});
  const cCase cases[] = {
      {"not a MIDI file", Cat({Bytes{'R', 'I', 'F', 'F'}, Bytes(20, 0)}),
       "Midi x.mid Init 標準MIDIでない(4)"},
      {"shorter than a header", Bytes{'M', 'T', 'h', 'd', 0, 0}, "Midi x.mid Init 標準MIDIでない(4)"},
      {"header length 7", Cat({Header(0, 1, 480, 7), track}), "Midi x.mid Init 標準MIDIでない(6)"},
      {"header length 0", Cat({Header(0, 1, 480, 0), track}), "Midi x.mid Init 標準MIDIでない(6)"},
      {"format 2", Cat({Header(2, 1), track}), "Midi x.mid Init 対応フォーマットが2でない"},
      {"format 3", Cat({Header(3, 1), track}), "Midi x.mid Init 対応フォーマットが0または1でない"},
      {"no track chunk", Cat({Header(0, 1), Chunk("XFIH", {1, 2})}), "Midi x.mid Init 標準MIDIでない(4)"},
      {"zero tracks", Cat({Header(1, 0), track}), "Midi x.mid Init 標準MIDIでない(4)"},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes("x.mid", c.file);
    cMidiFile midi("x.mid");
    EXPECT_FALSE(midi.HasImage());
    std::vector<std::string> lines = LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.line);
  }
  // A file that cannot be opened still keeps its name, and it is logged under Create rather than
  // Init.
  cMidiFile missing("none.mid");
  EXPECT_FALSE(missing.HasImage());
  EXPECT_EQ(missing.m_strName, "none.mid");
  EXPECT_EQ(LogLines().back(), "Midi none.mid Create ファイルが開けません");
}

// Each track keeps the events read before the damage and gets an end of track at the last delta
// read. A chunk length of 256 in a six-byte file keeps the note and the delta 96. A data byte with
// no earlier status keeps nothing. A meta event that is cut off ends its track at 5, merged after
// the other track's program change at 0. A missing end of track is supplied at 0, and the
// undefined status 0xF4 ends at delta 4.
TEST_F(MidiFileTest, DamagedTracksEndWithTheirData) {
  struct cCase {
    const char* name;
    Bytes file;
    Bytes events;
  };
  const cCase cases[] = {
      {"chunk longer than the file",
       Cat({Header(0, 1), Bytes{'M', 'T', 'r', 'k', 0, 0, 1, 0, 0x00, 0x90, 0x3C, 0x40, 0x60, 0x80}}),
       {0x00, 0x90, 0x3C, 0x40, 0x60, 0xFF, 0x2F, 0x00}},
      {"running status with nothing to run",
       Cat({Header(0, 1), Chunk("MTrk", {0x00, 0x3C, 0x40, 0x00, 0x90, 0x3C, 0x40})}),
       {0x00, 0xFF, 0x2F, 0x00}},
      {"system-exclusive length past the chunk",
       Cat({Header(0, 1), Chunk("MTrk", {0x00, 0x90, 0x3C, 0x40, 0x10, 0xF0, 0x7F, 0x01})}),
       {0x00, 0x90, 0x3C, 0x40, 0x10, 0xFF, 0x2F, 0x00}},
      {"meta length past the chunk",
       Cat({Header(1, 2), Chunk("MTrk", {0x05, 0xFF, 0x01, 0x05, 'a'}), Chunk("MTrk", {0x00, 0xC0, 0x01})}),
       {0x00, 0xC0, 0x01, 0x05, 0xFF, 0x2F, 0x00}},
      {"more tracks promised than present",
       Cat({Header(1, 5), Chunk("MTrk", {0x00, 0xC0, 0x01, 0x00, 0xFF, 0x2F, 0x00})}),
       {0x00, 0xC0, 0x01, 0x00, 0xFF, 0x2F, 0x00}},
      {"fewer tracks promised than present: the rest is not read",
       Cat({Header(1, 1), Chunk("MTrk", {0x00, 0xC0, 0x01}), Chunk("MTrk", {0x00, 0xC0, 0x02})}),
       {0x00, 0xC0, 0x01, 0x00, 0xFF, 0x2F, 0x00}},
      {"a status that no file holds",
       Cat({Header(0, 1), Chunk("MTrk", {0x00, 0xC0, 0x01, 0x04, 0xF4, 0x00})}),
       {0x00, 0xC0, 0x01, 0x04, 0xFF, 0x2F, 0x00}},
  };
  // Damage is never a refusal: Parse returns 1 for every case.
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    cMidiFile midi;
    ASSERT_EQ(midi.Parse(c.file.data(), c.file.size()), 1);
    EXPECT_EQ(midi.Image(), ImageHeader(480, c.events));
  }
}

// Every prefix, from empty to whole, is parsed. Any accepted image is at least 14 header bytes, an
// 8-byte chunk header and a 4-byte end of track (delta 0, FF 2F 00), which gives the 26.
TEST_F(MidiFileTest, EveryTruncationIsSafe) {
  Bytes file = SongFile();
  for (size_t n = 0; n <= file.size(); ++n) {
    Bytes cut(file.begin(), file.begin() + n);  // exactly n bytes for the sanitizer
    cMidiFile midi;
    int ok = midi.Parse(cut.data(), cut.size());
    if (ok) {
      // Whatever was read is a well-formed image that ends with the end of track.
      ASSERT_GE(midi.Image().size(), 26u);
      const Bytes& image = midi.Image();
      ASSERT_EQ(Bytes(image.end() - 3, image.end()), (Bytes{0xFF, 0x2F, 0x00})) << n;
    }
  }
}

// Reads little-endian 32-bit words, the layout the stream buffer is filled in; a trailing group
// shorter than four bytes is ignored.
std::vector<uint32_t> Words(const uint8_t* p, size_t n) {
  std::vector<uint32_t> words;
  for (size_t i = 0; i + 4 <= n; i += 4)
    words.push_back(p[i] | (p[i + 1] << 8) | (p[i + 2] << 16) | (p[i + 3] << 24));
  return words;
}

// Each stream event is three words: delta, a zero stream id and the event. Short messages are
// packed status first from the low byte (0x00403C90 is 90 3C 40). The system-exclusive message is
// flagged as long, with 4 data bytes (F0 7E 7F F7) in the next word. The text event emits nothing,
// but its delta of 16 moves onto the program change.
TEST_F(MidiFileTest, StreamBufferEvents) {
  cMidiFile midi;
  ASSERT_EQ(midi.Parse(SongFile().data(), SongFile().size()), 1);
  uint8_t buffer[kMidiStreamBufferSize];
  size_t position = kMidiImageStart;
  uint32_t carry = 0;
  // position advances through the image; carry is passed back in on each call so that a delta can
  // outlast the call that read it.
  size_t n = MidiFillStreamBuffer(midi.Image(), position, carry, buffer, sizeof buffer);
  const std::vector<uint32_t> expected = {
      0,          0, 0x0107A120,  // tempo
      0,          0, 0x00403C90,  // note on
      96,         0, 0x00403E90,  // running status written out
      128,        0, 0x00003C80,  // note off
      0,          0, 0x80000004,
      0xF77F7EF0,                                                // system exclusive: status and data
      16,         0, 0x000005C0,                                 // the text's delta is kept
      0,          0, kMevtCallback | (kMevtNop << 24) | 0x2FFF,  // end marker
  };
  EXPECT_EQ(Words(buffer, n), expected);
  EXPECT_EQ(position, midi.Image().size());
  // Once position reaches the end of the image, the next fill returns 0 bytes.
  EXPECT_EQ(MidiFillStreamBuffer(midi.Image(), position, carry, buffer, sizeof buffer), 0u) << "used up";

  // Small buffers: the same events in pieces, each piece's last event flagged.
  position = kMidiImageStart;
  carry = 0;
  std::vector<uint32_t> all;
  int buffers = 0;
  // A 30-byte buffer holds only whole events: two short ones (24 bytes), or one system-exclusive
  // event (16 bytes). Ten buffers is a loop guard against a fill that stops making progress.
  while (position < midi.Image().size()) {
    n = MidiFillStreamBuffer(midi.Image(), position, carry, buffer, 30);
    ASSERT_GT(n, 0u);
    ASSERT_LE(n, 30u);
    std::vector<uint32_t> words = Words(buffer, n);
    // Walk the events: {delta, id, event} and, for long messages, their data.
    std::vector<size_t> event_words;
    // Masking the type byte with 0xBF removes the callback bit, so a flagged long message is still
    // found. Its data length is rounded up to whole words: 4 bytes gives one extra word.
    for (size_t i = 0; i + 2 < words.size();) {
      event_words.push_back(i + 2);
      uint32_t e = words[i + 2];
      i += 3 + (((e >> 24) & 0xBF) == kMevtLongMsg ? ((e & 0xFFFFFF) + 3) / 4 : 0);
    }
    ASSERT_FALSE(event_words.empty());
    // Only the last event of each buffer carries the callback flag. It is cleared before joining
    // so that the pieces can equal the single-buffer result.
    for (size_t k = 0; k + 1 < event_words.size(); ++k) EXPECT_FALSE(words[event_words[k]] & kMevtCallback);
    EXPECT_TRUE(words[event_words.back()] & kMevtCallback);
    words[event_words.back()] &= ~kMevtCallback;
    all.insert(all.end(), words.begin(), words.end());
    ASSERT_LT(++buffers, 10);
  }
  // The loop clears the last flag of every piece, including the end marker's, so the expected list
  // loses that flag too.
  std::vector<uint32_t> plain = expected;
  plain.back() &= ~kMevtCallback;
  EXPECT_EQ(all, plain);
}

// F0 plus 100 data bytes needs 12 + 104 bytes, more than the 48-byte buffer can ever hold. The
// message is dropped, its delta of 0 is added to the program change's 5, and the end marker
// follows.
TEST_F(MidiFileTest, OversizedSystemExclusiveIsDropped) {
  Bytes big(100, 0x11);
  Bytes track = {0x00, 0xF0, 100};
  track.insert(track.end(), big.begin(), big.end());
  track.insert(track.end(), {0x05, 0xC0, 0x01, 0x00, 0xFF, 0x2F, 0x00});
  Bytes file = Cat({Header(0, 1), Chunk("MTrk", track)});
  cMidiFile midi;
  ASSERT_EQ(midi.Parse(file.data(), file.size()), 1);
  uint8_t buffer[48];
  size_t position = kMidiImageStart;
  uint32_t carry = 0;
  size_t n = MidiFillStreamBuffer(midi.Image(), position, carry, buffer, sizeof buffer);
  const std::vector<uint32_t> expected = {5, 0, 0x000001C0, 0, 0, kMevtCallback | (kMevtNop << 24) | 0x2FFF};
  EXPECT_EQ(Words(buffer, n), expected);
}

}  // namespace
