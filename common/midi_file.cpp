#include "common/midi_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/log.h"
#include "common/platform.h"

namespace {

const uint32_t kMaxVarLen = 0x0FFFFFFF;
const uint32_t kDefaultTempo = 500000;  // microseconds per quarter note

uint32_t Be32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

void PutLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t GetLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Data bytes that follow the status of a channel message.
int ChannelDataLength(uint8_t status) {
  uint8_t kind = status & 0xF0;
  return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

// One event of a track: its absolute time, its status and its bytes after
// the status (for meta events the type, the length and the data), which
// stay in the file's data.
struct cTrackEvent {
  uint64_t time;
  const uint8_t* data;
  uint32_t length;
  uint8_t status;
};

// Reads the events of one track chunk (begin .. end) until its end-of-track
// event, or until the data ends or stops making sense. Running status
// carries the last channel status.
void ReadTrack(const uint8_t* p, const uint8_t* end, std::vector<cTrackEvent>& events, uint64_t& last_time) {
  uint64_t time = 0;
  uint8_t running = 0;
  while (p < end) {
    uint32_t delta;
    int n = ReadVarLen(p, end - p, delta);
    if (!n) break;
    p += n;
    if (p >= end) break;
    time += delta;
    uint8_t status;
    if (*p >= 0x80) {
      status = *p++;
    } else if (running) {
      status = running;  // the data byte is not consumed
    } else {
      break;
    }
    const uint8_t* data = p;
    size_t left = static_cast<size_t>(end - p);
    uint32_t length;
    if (status < 0xF0) {
      running = status;
      length = ChannelDataLength(status);
      if (length > left) break;
    } else if (status == 0xF0 || status == 0xF7) {
      uint32_t size;
      n = ReadVarLen(p, left, size);
      if (!n || size > left - n) break;
      length = n + size;
    } else if (status == 0xFF) {
      if (left < 2) break;
      uint32_t size;
      n = ReadVarLen(p + 1, left - 1, size);
      if (!n || size > left - 1 - n) break;
      if (p[0] == 0x2F) {
        last_time = std::max(last_time, time);
        return;  // end of track: not stored
      }
      length = 1 + n + size;
    } else {
      break;  // no such event in a file
    }
    events.push_back({time, data, length, status});
    p += length;
  }
  last_time = std::max(last_time, time);
}

}  // namespace

int ReadVarLen(const uint8_t* data, size_t size, uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    if (static_cast<size_t>(i) >= size) return 0;
    value = (value << 7) | (data[i] & 0x7F);
    if (!(data[i] & 0x80)) return i + 1;
  }
  return 0;
}

int WriteVarLen(uint8_t* out, uint32_t value) {
  int n;
  if (value < (1u << 7))
    n = 1;
  else if (value < (1u << 14))
    n = 2;
  else if (value < (1u << 21))
    n = 3;
  else if (value <= kMaxVarLen)
    n = 4;
  else
    return 0;
  for (int i = 0; i < n; ++i) {
    int shift = 7 * (n - 1 - i);
    out[i] = static_cast<uint8_t>(((value >> shift) & 0x7F) | (i < n - 1 ? 0x80 : 0));
  }
  return n;
}

cMidiFile::cMidiFile(const char* path) { Load(path); }

int cMidiFile::Load(const char* path) {
  m_strName = path ? path : "";
  m_Image.clear();
  m_Length = 0;
  FILE* fp = path ? SysOpenFile(path, "rb") : nullptr;
  std::vector<uint8_t> data;
  bool ok = fp != nullptr;
  if (ok) {
    long size = std::fseek(fp, 0, SEEK_END) == 0 ? std::ftell(fp) : -1;
    ok = size >= 0 && size <= kMidiMaxFileSize && std::fseek(fp, 0, SEEK_SET) == 0;
    if (ok) {
      data.resize(static_cast<size_t>(size));
      ok = data.empty() || std::fread(data.data(), 1, data.size(), fp) == data.size();
    }
    std::fclose(fp);
  }
  if (!ok) {
    LogBoth("Midi %s Create ファイルが開けません", m_strName.c_str());
    return 0;
  }
  return Parse(data.data(), data.size());
}

int cMidiFile::Parse(const uint8_t* data, size_t size) {
  m_Image.clear();
  m_Length = 0;
  const char* name = m_strName.c_str();
  if (!data || size < 14 || std::memcmp(data, "MThd", 4) != 0) {
    LogBoth("Midi %s Init 標準MIDIでない(4)", name);
    return 0;
  }
  if (Be32(data + 4) != 6) {
    LogBoth("Midi %s Init 標準MIDIでない(6)", name);
    return 0;
  }
  uint16_t format = Be16(data + 8);
  if (format == 2) {
    LogBoth("Midi %s Init 対応フォーマットが2でない", name);
    return 0;
  }
  if (format > 2) {
    LogBoth("Midi %s Init 対応フォーマットが0または1でない", name);
    return 0;
  }
  if (!Convert(data, size)) {
    LogBoth("Midi %s Init 標準MIDIでない(4)", name);  // no track to play
    return 0;
  }
  return 1;
}

int cMidiFile::Convert(const uint8_t* data, size_t size) {
  m_Image.clear();
  m_Length = 0;
  if (!data || size < 14) return 0;
  const int track_count = Be16(data + 10);
  const uint16_t division = Be16(data + 12);

  // Read the track chunks; other chunks are skipped, and a chunk whose
  // length runs past the data ends with the data.
  std::vector<cTrackEvent> events;
  uint64_t last_time = 0;
  int tracks = 0;
  size_t pos = 14;
  while (tracks < track_count && size - pos >= 8) {
    const uint8_t* chunk = data + pos;
    size_t length = std::min<size_t>(Be32(chunk + 4), size - pos - 8);
    pos += 8;
    if (std::memcmp(chunk, "MTrk", 4) == 0) {
      ReadTrack(data + pos, data + pos + length, events, last_time);
      ++tracks;
    }
    pos += length;
  }
  if (!tracks) return 0;

  // Merge by time; at equal times the earlier track (and the earlier event)
  // goes first, as the events were gathered track by track.
  std::stable_sort(events.begin(), events.end(),
                   [](const cTrackEvent& a, const cTrackEvent& b) { return a.time < b.time; });

  // Playing time, summed over the tempo changes.
  double seconds = 0;
  uint32_t tempo = kDefaultTempo;
  uint64_t tempo_time = 0;
  const double ticks_per_quarter = division ? division : 1;
  for (const cTrackEvent& e : events) {
    if (e.status == 0xFF && e.length == 5 && e.data[0] == 0x51 && e.data[1] == 3) {
      seconds += tempo * 0.000001 * static_cast<double>(e.time - tempo_time) / ticks_per_quarter;
      tempo = (static_cast<uint32_t>(e.data[2]) << 16) | (e.data[3] << 8) | e.data[4];
      tempo_time = e.time;
    }
  }
  seconds += tempo * 0.000001 * static_cast<double>(last_time - tempo_time) / ticks_per_quarter;

  // The format-0 image: every event with its status byte, then one end of
  // track at the latest time of all tracks.
  std::vector<uint8_t>& out = m_Image;
  out.reserve(kMidiImageStart + 16 + size * 2);
  out.insert(out.end(), {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1});
  out.push_back(static_cast<uint8_t>(division >> 8));
  out.push_back(static_cast<uint8_t>(division));
  out.insert(out.end(), {'M', 'T', 'r', 'k', 0, 0, 0, 0});
  uint64_t previous = 0;
  auto put_delta = [&](uint64_t time) {
    // A gap beyond the largest variable-length number is shortened to it.
    uint64_t delta = std::min<uint64_t>(time - previous, kMaxVarLen);
    previous = time;
    uint8_t bytes[4];
    int n = WriteVarLen(bytes, static_cast<uint32_t>(delta));
    out.insert(out.end(), bytes, bytes + n);
  };
  for (const cTrackEvent& e : events) {
    put_delta(e.time);
    out.push_back(e.status);
    out.insert(out.end(), e.data, e.data + e.length);
  }
  put_delta(last_time);
  out.insert(out.end(), {0xFF, 0x2F, 0x00});
  uint32_t track_length = static_cast<uint32_t>(out.size() - kMidiImageStart);
  for (int i = 0; i < 4; ++i) out[18 + i] = static_cast<uint8_t>(track_length >> (24 - 8 * i));
  m_Length = seconds;
  return 1;
}

uint16_t cMidiFile::Division() const { return m_Image.size() >= 14 ? Be16(m_Image.data() + 12) : 0; }

size_t MidiFillStreamBuffer(const std::vector<uint8_t>& image, size_t& position, uint32_t& carry,
                            uint8_t* buffer, size_t capacity) {
  const uint8_t* data = image.data();
  const size_t size = image.size();
  size_t written = 0;
  size_t last = 0;
  bool any = false;
  while (position < size) {
    size_t p = position;
    uint32_t delta;
    int n = ReadVarLen(data + p, size - p, delta);
    if (!n || p + n >= size) {
      position = size;  // not an image of ours: stop reading it
      break;
    }
    p += n;
    const uint8_t status = data[p++];
    const size_t left = size - p;
    uint32_t event;
    const uint8_t* long_data = nullptr;
    uint32_t long_length = 0;
    size_t next;
    bool drop = false, end = false;
    if (status >= 0x80 && status < 0xF0) {
      size_t length = ChannelDataLength(status);
      if (length > left) {
        position = size;
        break;
      }
      event = (kMevtShortMsg << 24) | status | (data[p] << 8) | (length == 2 ? data[p + 1] << 16 : 0);
      next = p + length;
    } else if (status == 0xF0 || status == 0xF7) {
      uint32_t length;
      n = ReadVarLen(data + p, left, length);
      if (!n || length > left - n) {
        position = size;
        break;
      }
      long_data = data + p + n;
      long_length = length + 1;  // the status byte goes first
      event = (kMevtLongMsg << 24) | long_length;
      next = p + n + length;
      // A message that no empty buffer could hold is dropped, not waited for.
      if (12 + ((long_length + 3) & ~3u) > capacity) drop = true;
    } else if (status == 0xFF && left >= 2) {
      uint32_t length;
      n = ReadVarLen(data + p + 1, left - 1, length);
      if (!n || length > left - 1 - n) {
        position = size;
        break;
      }
      const uint8_t type = data[p];
      const uint8_t* meta = data + p + 1 + n;
      next = p + 1 + n + length;
      if (type == 0x51 && length == 3) {
        event = (kMevtTempo << 24) | (meta[0] << 16) | (meta[1] << 8) | meta[2];
      } else if (type == 0x2F) {
        event = (kMevtNop << 24) | kMidiEndMarker;
        end = true;
      } else {
        drop = true;
        event = 0;
      }
    } else {
      position = size;
      break;
    }
    if (drop) {
      carry = static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(carry) + delta, kMaxVarLen));
      position = next;
      continue;
    }
    const size_t record = 12 + (long_data ? ((long_length + 3) & ~3u) : 0);
    if (written + record > capacity) break;
    uint8_t* r = buffer + written;
    PutLe32(r, static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(carry) + delta, kMaxVarLen)));
    PutLe32(r + 4, 0);
    PutLe32(r + 8, event);
    if (long_data) {
      std::memset(r + 12, 0, record - 12);
      r[12] = status;
      std::memcpy(r + 13, long_data, long_length - 1);
    }
    carry = 0;
    last = written;
    any = true;
    written += record;
    position = next;
    if (end) {
      position = size;
      break;
    }
  }
  if (any) PutLe32(buffer + last + 8, GetLe32(buffer + last + 8) | kMevtCallback);
  return written;
}
