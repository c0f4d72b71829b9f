// Builds WAVE files chunk by chunk for the reader tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes the low `bytes` bytes of v lowest first (little-endian), so 0x1234 with 2 gives 0x34,
// 0x12.
inline void WavePut(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back((uint8_t)(v >> (8 * i)));
}

// The size field counts the body alone, while a body of odd length gets one zero pad byte after it
// to keep the next chunk on an even offset.
inline std::vector<uint8_t> WaveChunk(const std::string& id, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> out(id.begin(), id.end());
  WavePut(out, (uint32_t)body.size(), 4);
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() & 1) out.push_back(0);
  return out;
}

// Block align is channels * bits / 8, for example 2 channels of 16 bits give 4, and the byte rate
// is rate * align; with_extra appends a zero extension size, making the body 18 bytes instead of
// 16.
inline std::vector<uint8_t> WaveFormat(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                                       bool with_extra = false) {
  std::vector<uint8_t> f;
  uint16_t align = (uint16_t)(channels * bits / 8);
  WavePut(f, tag, 2);
  WavePut(f, channels, 2);
  WavePut(f, rate, 4);
  WavePut(f, rate * align, 4);
  WavePut(f, align, 2);
  WavePut(f, bits, 2);
  if (with_extra) WavePut(f, 0, 2);
  return WaveChunk("fmt ", f);
}

// The RIFF size counts "WAVE" and every chunk but not the 8-byte RIFF header itself.
inline std::vector<uint8_t> WaveRiff(const std::vector<std::vector<uint8_t>>& chunks) {
  std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
  for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
  std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
  WavePut(out, (uint32_t)body.size(), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// A plain 8-bit mono PCM file with n samples of a ramp.
inline std::vector<uint8_t> WaveMono8(int n, uint32_t rate = 22050) {
  std::vector<uint8_t> samples;
  // The ramp wraps through the byte cast, so sample 256 is 0 again.
  for (int i = 0; i < n; ++i) samples.push_back((uint8_t)i);
  // Format tag 1 is integer PCM.
  return WaveRiff({WaveFormat(1, 1, rate, 8), WaveChunk("data", samples)});
}
