#include "common/dat_file.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/platform.h"
#include "common/strings.h"

int DatVersion = kDataVersion;
int DatFileVersion = kDataVersion;
int DatStripCR = 0;

namespace {
// The file being read: its size, our position in it and whether a read
// failed. One file is read at a time (DatFileVersion is process-wide too).
// Reads are served from a block of the file read ahead, so that the many
// small field reads of a record cost a copy each, not a stdio call.
const size_t kReadAheadBytes = 64 * 1024;
struct cReadState {
  FILE* fp = nullptr;
  int64_t size = 0;
  int64_t pos = 0;
  bool failed = false;
  bool surplus_reported = false;
  // The file's bytes from pos on: ahead_len bytes of a block allocated
  // once and never cleared (filling 64 KB for every file read would cost
  // more than reading a small file).
  std::unique_ptr<unsigned char[]> ahead;
  size_t ahead_len = 0;
  size_t ahead_pos = 0;  // first unread byte in ahead
};
cReadState g_Read;

void BeginRead(FILE* fp) {
  g_Read.fp = fp;
  g_Read.failed = false;
  g_Read.surplus_reported = false;
  g_Read.ahead_len = 0;
  g_Read.ahead_pos = 0;
  long start = std::ftell(fp);
  std::fseek(fp, 0, SEEK_END);
  long end = std::ftell(fp);
  std::fseek(fp, start, SEEK_SET);
  g_Read.pos = start < 0 ? 0 : start;
  g_Read.size = end < 0 ? 0 : end;
}
cReadState& ReadState(FILE* fp) {
  if (g_Read.fp != fp) BeginRead(fp);  // a file opened by other means
  return g_Read;
}

// Copies size bytes from the read-ahead block, refilling it from the file
// as it runs out: false when the file gave fewer bytes.
bool ReadAhead(cReadState& s, unsigned char* out, size_t size) {
  while (size > 0) {
    size_t have = s.ahead_len - s.ahead_pos;
    if (have == 0) {
      if (size >= kReadAheadBytes) return std::fread(out, 1, size, s.fp) == size;
      if (!s.ahead) s.ahead.reset(new unsigned char[kReadAheadBytes]);
      s.ahead_len = std::fread(s.ahead.get(), 1, kReadAheadBytes, s.fp);
      s.ahead_pos = 0;
      have = s.ahead_len;
      if (have == 0) return false;
    }
    const size_t n = have < size ? have : size;
    std::memcpy(out, s.ahead.get() + s.ahead_pos, n);
    s.ahead_pos += n;
    out += n;
    size -= n;
  }
  return true;
}
// Files open for writing: their temporary name and their target.
std::mutex g_WriteMutex;
std::map<FILE*, std::pair<std::string, std::string>> g_Writes;
}  // namespace

void DatSetVersion(int version, int strip_cr) {
  DatVersion = version;
  DatStripCR = strip_cr;
}

FILE* DatOpenRead(const char* name) {
  if (!name || !*name) name = "err";
  if (std::strlen(name) >= kPathBufferSize) return nullptr;
  FILE* fp = SysOpenFile(name, "rb");
  if (!fp) return nullptr;
  // The read-ahead block is the only buffer: stdio's own would copy every
  // byte once more and cost an allocation per file.
  std::setvbuf(fp, nullptr, _IONBF, 0);
  BeginRead(fp);
  uint32_t version = 0;
  DatReadU32(fp, version);
  DatFileVersion = static_cast<int>(version);
  return fp;
}

FILE* DatOpenWriteRaw(const char* name) {
  if (!name || !*name) return nullptr;
  std::string target = name;
  std::string temp = target + ".tmp";
  if (temp.size() >= kPathBufferSize) return nullptr;
  FILE* fp = SysOpenFile(temp.c_str(), "wb");
  if (!fp) return nullptr;
  {
    std::lock_guard<std::mutex> lock(g_WriteMutex);
    g_Writes[fp] = {temp, target};
  }
  return fp;
}

FILE* DatOpenWrite(const char* name) {
  FILE* fp = DatOpenWriteRaw(name);
  if (fp) DatWriteU32(fp, static_cast<uint32_t>(DatVersion));
  return fp;
}

int DatClose(FILE* fp) {
  if (!fp) return 0;
  std::pair<std::string, std::string> names;
  bool writing = false;
  {
    std::lock_guard<std::mutex> lock(g_WriteMutex);
    auto it = g_Writes.find(fp);
    if (it != g_Writes.end()) {
      names = it->second;
      g_Writes.erase(it);
      writing = true;
    }
  }
  if (!writing) {
    int ok = g_Read.fp == fp ? !g_Read.failed : 1;
    if (g_Read.fp == fp) g_Read.fp = nullptr;
    std::fclose(fp);
    return ok;
  }
  bool ok = std::fflush(fp) == 0 && !std::ferror(fp);
  ok = std::fclose(fp) == 0 && ok;
  if (ok) ok = SysReplaceFile(names.first.c_str(), names.second.c_str());
  if (!ok) SysRemoveFile(names.first.c_str());
  return ok ? 1 : 0;
}

int DatReadBytes(FILE* fp, void* data, uint32_t size) {
  cReadState& s = ReadState(fp);
  if (s.failed || size > s.size - s.pos || !ReadAhead(s, static_cast<unsigned char*>(data), size)) {
    s.failed = true;
    std::memset(data, 0, size);
    return 0;
  }
  s.pos += size;
  return 1;
}

const unsigned char* DatReadSpan(FILE* fp, uint32_t size) {
  cReadState& s = ReadState(fp);
  if (s.failed || size > s.size - s.pos || size > kReadAheadBytes) return nullptr;
  size_t have = s.ahead_len - s.ahead_pos;
  if (have < size) {
    // The unread rest moves to the front of the block and the file fills it up.
    if (!s.ahead) s.ahead.reset(new unsigned char[kReadAheadBytes]);
    if (have) std::memmove(s.ahead.get(), s.ahead.get() + s.ahead_pos, have);
    s.ahead_pos = 0;
    s.ahead_len = have + std::fread(s.ahead.get() + have, 1, kReadAheadBytes - have, s.fp);
    if (s.ahead_len < size) return nullptr;  // the file is shorter than its size said
  }
  const unsigned char* p = s.ahead.get() + s.ahead_pos;
  s.ahead_pos += size;
  s.pos += size;
  return p;
}

int DatReadU32(FILE* fp, uint32_t& value) {
  if (const unsigned char* p = DatReadSpan(fp, 4)) {
    value = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return 1;
  }
  unsigned char b[4];
  int ok = DatReadBytes(fp, b, 4);
  value = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  return ok;
}
int DatReadI32(FILE* fp, int32_t& value) {
  uint32_t u;
  int ok = DatReadU32(fp, u);
  value = static_cast<int32_t>(u);
  return ok;
}

int DatReadCount(FILE* fp, uint32_t min_element_bytes, uint32_t& count) {
  if (!DatReadU32(fp, count)) return 0;
  if (uint64_t(count) * min_element_bytes > uint64_t(DatBytesLeft(fp))) {
    DatFailRead();
    count = 0;
    return 0;
  }
  return 1;
}

int64_t DatBytesLeft(FILE* fp) {
  cReadState& s = ReadState(fp);
  return s.failed ? 0 : s.size - s.pos;
}
void DatFailRead() { g_Read.failed = true; }
int DatReadOk() { return g_Read.failed ? 0 : 1; }
int DatFirstSurplusOfFile() {
  if (g_Read.surplus_reported) return 0;
  g_Read.surplus_reported = true;
  return 1;
}

void DatWriteBytes(FILE* fp, const void* data, uint32_t size) {
  if (size) std::fwrite(data, 1, size, fp);
}
void DatWriteU32(FILE* fp, uint32_t v) {
  unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  std::fwrite(b, 1, 4, fp);
}
void DatWriteI32(FILE* fp, int32_t v) { DatWriteU32(fp, static_cast<uint32_t>(v)); }
