// Standard MIDI files for the music player. cMidiFile reads a format-0 or
// format-1 file and converts it in memory into a single-track format-0 image
// (all tracks merged by time); MidiFillStreamBuffer turns that image, piece
// by piece, into the buffers of a MIDI stream. Portable: the Win32 stream
// player (midi_stream_winmm.h) stands on it.
//
// Files are untrusted: every chunk and event is checked against the data it
// lies in, a track ends at the end of its data even without an end-of-track
// event, chunks other than tracks are skipped, and format 2 and header
// lengths other than 6 are refused.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// MIDI stream event words, as the system's stream buffers hold them.
enum : uint32_t {
  kMevtShortMsg = 0x00,
  kMevtTempo = 0x01,
  kMevtNop = 0x02,
  kMevtLongMsg = 0x80,
  kMevtCallback = 0x40000000,
};
enum {
  kMidiImageStart = 22,           // first event of a converted image
  kMidiEndMarker = 0x2FFF,        // low 24 bits of the end-of-track stream event
  kMidiStreamBufferSize = 24000,  // bytes per stream buffer
  kMidiMaxFileSize = 16 << 20,    // larger files are refused unread
};

// Reads a variable-length number of at most 4 bytes from data (size bytes
// available): the number of bytes used, or 0 when the data ends first or the
// fourth byte still has its continuation bit.
int ReadVarLen(const uint8_t* data, size_t size, uint32_t& value);
// Writes value as a variable-length number: 1 byte below 128, 2 below
// 16,384, 3 below 2,097,152, else 4; values above 268,435,455 write nothing.
// out must hold 4 bytes. The number of bytes written.
int WriteVarLen(uint8_t* out, uint32_t value);

class cMidiFile {
 public:
  cMidiFile() = default;
  // Loads path (see Load).
  explicit cMidiFile(const char* path);
  virtual ~cMidiFile() = default;

  // Keeps the name and converts the file; a file that cannot be opened or
  // used leaves no image and logs why. 1 when there is an image.
  int Load(const char* path);
  // Checks the header of a whole file in memory and converts it: 1, or 0
  // (logged) when the file is refused.
  int Parse(const uint8_t* data, size_t size);
  // Merges the tracks into the image (the header has been checked).
  int Convert(const uint8_t* data, size_t size);

  bool HasImage() const { return !m_Image.empty(); }
  const std::vector<uint8_t>& Image() const { return m_Image; }
  // Time division of the image (ticks per quarter note, or the SMPTE form).
  uint16_t Division() const;

  std::string m_strName;
  std::vector<uint8_t> m_Image;  // empty: the file was unusable
  double m_Length = 0;           // playing time in seconds
};

// Converts events of a converted image into one stream buffer, starting at
// position (which moves past the events taken; it starts at
// kMidiImageStart). Events are 12 bytes {delta, stream id 0, event}; channel
// messages become short events, system-exclusive messages long events
// (status and data padded to 4-byte words), tempo meta events tempo events,
// the end of track the callback-flagged marker kMidiEndMarker; other meta
// events are dropped and their delta time is carried (carry) to the next
// event, so the timing stays right. The last event written gets the callback
// flag. Stops when the next event does not fit or after the end marker.
// The number of bytes written.
size_t MidiFillStreamBuffer(const std::vector<uint8_t>& image, size_t& position, uint32_t& carry,
                            uint8_t* buffer, size_t capacity);
