#include "game/platform/ds_wave.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "common/platform.h"

namespace {

uint32_t Le32At(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }
uint16_t Le16At(const uint8_t* p) { return (uint16_t)(p[0] | p[1] << 8); }

// The chunk with that id among the chunks in [begin, end): its body offset
// and size (the size bounded by what is there), or false. Chunk bodies are
// padded to even sizes, as the RIFF walkers of the system skip them.
bool FindChunk(const uint8_t* bytes, size_t begin, size_t end, const char* id, size_t* body, size_t* size) {
  size_t at = begin;
  while (at <= end && end - at >= 8) {
    uint32_t length = Le32At(bytes + at + 4);
    size_t left = end - at - 8;
    if (std::memcmp(bytes + at, id, 4) == 0) {
      *body = at + 8;
      *size = length;
      return length <= left;
    }
    if (length > left) return false;
    size_t step = 8 + (size_t)length + (length & 1);
    if (step > end - at) return false;
    at += step;
  }
  return false;
}

}  // namespace

bool DS_ParseWave(const uint8_t* bytes, size_t size, DSWAVEDATA* data) {
  std::memset(data, 0, sizeof *data);
  if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return false;
  // The form's own size may claim more than the file holds (a cut file):
  // the chunks are looked for within what is there.
  size_t end = size;
  uint32_t form = Le32At(bytes + 4);
  if ((size_t)form + 8 < end) end = (size_t)form + 8;
  if (end < 12) return false;
  size_t fmt = 0, fmt_size = 0;
  if (!FindChunk(bytes, 12, end, "fmt ", &fmt, &fmt_size)) return false;
  // At most the size of the format record is taken; a 16-byte chunk
  // leaves the extra size 0.
  uint8_t record[18] = {};
  std::memcpy(record, bytes + fmt, fmt_size < sizeof record ? fmt_size : sizeof record);
  if (fmt_size < 16) return false;
  DSWAVEFORMAT f;
  f.wFormatTag = Le16At(record);
  f.nChannels = Le16At(record + 2);
  f.nSamplesPerSec = Le32At(record + 4);
  f.nAvgBytesPerSec = Le32At(record + 8);
  f.nBlockAlign = Le16At(record + 12);
  f.wBitsPerSample = Le16At(record + 14);
  f.cbSize = Le16At(record + 16);
  if (f.wFormatTag != 1) return false;  // PCM only
  if (f.nChannels == 0 || f.wBitsPerSample == 0 || f.nBlockAlign == 0 || f.nSamplesPerSec == 0) return false;
  size_t body = 0, body_size = 0;
  if (!FindChunk(bytes, 12, end, "data", &body, &body_size)) return false;
  uint8_t* samples = new (std::nothrow) uint8_t[body_size ? body_size : 1];
  if (!samples) return false;
  if (body_size) std::memcpy(samples, bytes + body, body_size);
  data->Format = f;
  data->lpData = samples;
  data->dwSize = (uint32_t)body_size;
  return true;
}

bool DS_ReadWave(const char* file, DSWAVEDATA* data) {
  std::memset(data, 0, sizeof *data);
  FILE* fp = SysOpenFile(file, "rb");
  if (!fp) return false;
  std::vector<uint8_t> bytes;
  uint8_t block[65536];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, fp)) > 0) {
    // Sound effects are small; a file beyond 256 MB is no sound effect.
    if (bytes.size() + got > ((size_t)256 << 20)) {
      std::fclose(fp);
      return false;
    }
    bytes.insert(bytes.end(), block, block + got);
  }
  std::fclose(fp);
  return DS_ParseWave(bytes.data(), bytes.size(), data);
}

void DS_FreeWave(DSWAVEDATA* data) {
  delete[] data->lpData;
  std::memset(data, 0, sizeof *data);
}
