#include "vox/ogg_decoder.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

#define STB_VORBIS_HEADER_ONLY
#include "stb_vorbis.h"

namespace {

const size_t kPageHeaderBytes = 27;
const uint8_t kIdentificationType = 1, kCommentType = 3;

// A Vorbis header packet of the given type: type byte and "vorbis".
bool IsVorbisHeader(const std::vector<uint8_t>& packet, uint8_t type) {
  return packet.size() >= 7 && packet[0] == type && std::memcmp(&packet[1], "vorbis", 6) == 0;
}

// Reads the 32-bit little-endian length at at; false when the packet ends first.
bool ReadLength(const std::vector<uint8_t>& p, size_t& at, uint32_t& value) {
  if (p.size() - at < 4) return false;
  value = uint32_t(p[at]) | uint32_t(p[at + 1]) << 8 | uint32_t(p[at + 2]) << 16 | uint32_t(p[at + 3]) << 24;
  at += 4;
  return true;
}

// The comment header: vendor text, comment count, the comments, framing bit.
int CheckCommentPacket(const std::vector<uint8_t>& p) {
  size_t at = 7;
  uint32_t vendor = 0, count = 0;
  if (!ReadLength(p, at, vendor)) return kOggCutShort;
  if (vendor > p.size() - at) return kOggLengthTooLong;
  at += vendor;
  if (!ReadLength(p, at, count)) return kOggCutShort;
  // Each comment takes at least its four length bytes.
  if (count > (p.size() - at) / 4) return kOggLengthTooLong;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t length = 0;
    if (!ReadLength(p, at, length)) return kOggCutShort;
    if (length > p.size() - at) return kOggLengthTooLong;
    at += length;
  }
  return at < p.size() ? kOggHeadersFit : kOggCutShort;  // the framing byte
}

}  // namespace

int OggCheckHeaders(const uint8_t* data, size_t size) {
  std::vector<uint8_t> packets[2], packet;
  int done = 0;
  size_t at = 0;
  while (done < 2) {
    if (size - at < kPageHeaderBytes) return at == 0 ? kOggNotOgg : kOggCutShort;
    if (std::memcmp(data + at, "OggS", 4) != 0) return kOggNotOgg;
    const size_t segments = data[at + 26];
    if (size - at - kPageHeaderBytes < segments) return kOggCutShort;
    const uint8_t* lacing = data + at + kPageHeaderBytes;
    size_t body = 0;
    for (size_t s = 0; s < segments; ++s) body += lacing[s];
    const uint8_t* p = lacing + segments;
    if (size_t(data + size - p) < body) return kOggCutShort;
    for (size_t s = 0; s < segments && done < 2; ++s) {
      packet.insert(packet.end(), p, p + lacing[s]);
      p += lacing[s];
      if (lacing[s] < 255) {  // a segment shorter than 255 bytes ends its packet
        packets[done++].swap(packet);
        packet.clear();
      }
    }
    at = size_t(lacing + segments + body - data);
  }
  if (!IsVorbisHeader(packets[0], kIdentificationType) || !IsVorbisHeader(packets[1], kCommentType))
    return kOggNotOgg;
  return CheckCommentPacket(packets[1]);
}

int cOggDecoder::Open(std::vector<uint8_t> bytes) {
  Close();
  m_nLastError = 0;
  if (bytes.size() > kOggMaxFileBytes || bytes.size() > size_t(INT_MAX)) {
    m_nLastCheck = kOggTooLarge;
    return 0;
  }
  m_nLastCheck = OggCheckHeaders(bytes.data(), bytes.size());
  if (m_nLastCheck != kOggHeadersFit) return 0;
  m_File.swap(bytes);
  // The decoder takes all its memory, the stream's state too, from the
  // area; a header asking for more fails the open at once.
  for (size_t arena = kOggFirstArenaBytes; arena <= kOggMaxArenaBytes; arena *= 4) {
    m_pArena.reset(new (std::nothrow) char[arena]);
    if (!m_pArena) break;
    stb_vorbis_alloc alloc = {m_pArena.get(), static_cast<int>(arena)};
    int error = 0;
    m_pVorbis = stb_vorbis_open_memory(m_File.data(), static_cast<int>(m_File.size()), &error, &alloc);
    if (m_pVorbis) return 1;
    m_nLastError = error;
    if (error != VORBIS_outofmem) break;
  }
  Close();
  return 0;
}

int cOggDecoder::OpenFile(const char* path) {
  Close();
  m_nLastError = 0;
  m_nLastCheck = kOggNotOgg;
  FILE* fp = path && *path ? std::fopen(path, "rb") : nullptr;
  if (!fp) return 0;
  std::vector<uint8_t> bytes;
  bool ok = std::fseek(fp, 0, SEEK_END) == 0;
  const long size = ok ? std::ftell(fp) : -1;
  if (size > 0 && static_cast<unsigned long>(size) > kOggMaxFileBytes) m_nLastCheck = kOggTooLarge;
  ok = ok && size > 0 && static_cast<unsigned long>(size) <= kOggMaxFileBytes && std::fseek(fp, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(static_cast<size_t>(size));
    ok = std::fread(bytes.data(), 1, bytes.size(), fp) == bytes.size();
  }
  std::fclose(fp);
  return ok ? Open(std::move(bytes)) : 0;
}

void cOggDecoder::Close() {
  // The decoder's memory is the area: closing frees nothing of its own.
  if (m_pVorbis) stb_vorbis_close(m_pVorbis);
  m_pVorbis = nullptr;
  m_pArena.reset();
  std::vector<uint8_t>().swap(m_File);
}
