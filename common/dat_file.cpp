#include "common/dat_file.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/file_move.h"
#include "common/platform.h"
#include "common/strings.h"

int DatVersion = kDataVersion;
int DatFileVersion = kDataVersion;
int DatStripCR = 0;

cDatReadWindow DatWindow;

namespace {
// The file being read: its size, the read-ahead block and whether a read
// failed. One file is read at a time (DatFileVersion is process-wide too).
// Reads are served from a block of the file read ahead, so that the many
// small field reads of a record cost a copy each, not a stdio call; the
// read position is DatWindow.m_pNext within the block.
const size_t kReadAheadBytes = 64 * 1024;
struct cReadState {
  FILE* fp = nullptr;
  int64_t size = 0;
  int64_t base = 0;  // file offset of the block's first byte
  bool failed = false;
  bool surplus_reported = false;
  // A block allocated once and never cleared (filling 64 KB for every file
  // read would cost more than reading a small file); ahead_len bytes of it
  // hold the file from base on.
  std::unique_ptr<unsigned char[]> ahead;
  size_t ahead_len = 0;
};
cReadState g_Read;

size_t Consumed(const cReadState& s) {
  return s.ahead && DatWindow.m_pNext ? size_t(DatWindow.m_pNext - s.ahead.get()) : 0;
}
int64_t Pos(const cReadState& s) { return s.base + int64_t(Consumed(s)); }
// Points the window at the unread bytes of the block from consumed on,
// never past the file's size, and at nothing once the read has failed.
void SetWindow(cReadState& s, size_t consumed) {
  DatWindow.m_pFile = s.fp;
  const unsigned char* block = s.ahead.get();
  DatWindow.m_pNext = block ? block + consumed : nullptr;
  size_t len = s.ahead_len;
  if (int64_t(len) > s.size - s.base) len = size_t(s.size > s.base ? s.size - s.base : 0);
  if (len < consumed || s.failed) len = consumed;
  DatWindow.m_pEnd = block ? block + len : nullptr;
}
void Fail(cReadState& s) {
  s.failed = true;
  if (DatWindow.m_pFile == s.fp) DatWindow.m_pEnd = DatWindow.m_pNext;
}

void BeginRead(FILE* fp) {
  g_Read.fp = fp;
  g_Read.failed = false;
  g_Read.surplus_reported = false;
  g_Read.ahead_len = 0;
  long start = std::ftell(fp);
  std::fseek(fp, 0, SEEK_END);
  long end = std::ftell(fp);
  std::fseek(fp, start, SEEK_SET);
  g_Read.base = start < 0 ? 0 : start;
  g_Read.size = end < 0 ? 0 : end;
  SetWindow(g_Read, 0);
}
cReadState& ReadState(FILE* fp) {
  if (g_Read.fp != fp) BeginRead(fp);  // a file opened by other means
  return g_Read;
}

// Moves the unread rest of the block to its front and fills the block up
// from the file.
void Refill(cReadState& s) {
  const size_t consumed = Consumed(s);
  if (!s.ahead) s.ahead.reset(new unsigned char[kReadAheadBytes]);
  const size_t have = s.ahead_len - consumed;
  if (have) std::memmove(s.ahead.get(), s.ahead.get() + consumed, have);
  s.base += int64_t(consumed);
  s.ahead_len = have + std::fread(s.ahead.get() + have, 1, kReadAheadBytes - have, s.fp);
  SetWindow(s, 0);
}

// Copies size bytes from the read-ahead block, refilling it from the file
// as it runs out: false when the file gave fewer bytes.
bool ReadAhead(cReadState& s, unsigned char* out, size_t size) {
  while (size > 0) {
    size_t have = s.ahead_len - Consumed(s);
    if (have == 0) {
      if (size >= kReadAheadBytes) {
        // A long run goes straight from the file; the empty block then
        // starts where it ends.
        const size_t got = std::fread(out, 1, size, s.fp);
        s.base += int64_t(Consumed(s) + got);
        s.ahead_len = 0;
        SetWindow(s, 0);
        return got == size;
      }
      Refill(s);
      have = s.ahead_len;
      if (have == 0) return false;
    }
    const size_t n = have < size ? have : size;
    std::memcpy(out, DatWindow.m_pNext, n);
    const size_t consumed = Consumed(s) + n;
    SetWindow(s, consumed);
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
  // byte once more and cost an allocation per file. A stream without a
  // descriptor (a file served from memory) keeps its buffer: unbuffered,
  // the library would read it one byte per call.
  if (fileno(fp) >= 0) std::setvbuf(fp, nullptr, _IONBF, 0);
  BeginRead(fp);
  uint32_t version = 0;
  DatReadU32(fp, version);
  DatFileVersion = static_cast<int>(version);
  return fp;
}

FILE* DatOpenWriteRaw(const char* name) {
  if (!name || !*name) return nullptr;
  const std::string target = name;
  // The temporary file takes a name no file has (NAME.tmp, NAME.2.tmp ...),
  // made in one step, so no file of the user's is ever written over.
  FILE* fp = nullptr;
  const std::string temp = FindFreeName(
      [&](int n) { return target + (n == 1 ? std::string() : "." + std::to_string(n)) + ".tmp"; },
      [&](const std::string& free) {
        fp = SysCreateNewFile(free.c_str());
        if (fp) return cNameTake::kDone;
        return SysFileExists(free.c_str()) ? cNameTake::kTaken : cNameTake::kStop;
      });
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
    if (DatWindow.m_pFile == fp) DatWindow = cDatReadWindow();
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
  if (s.failed || size > s.size - Pos(s) || !ReadAhead(s, static_cast<unsigned char*>(data), size)) {
    Fail(s);
    std::memset(data, 0, size);
    return 0;
  }
  return 1;
}

const unsigned char* DatReadSpanRefill(FILE* fp, uint32_t size) {
  cReadState& s = ReadState(fp);
  if (s.failed || size > s.size - Pos(s) || size > kReadAheadBytes) return nullptr;
  if (s.ahead_len - Consumed(s) < size) {
    Refill(s);
    if (s.ahead_len < size) return nullptr;  // the file is shorter than its size said
  }
  const unsigned char* p = DatWindow.m_pNext;
  SetWindow(s, Consumed(s) + size);
  return p;
}

int DatReadU32Slow(FILE* fp, uint32_t& value) {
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
  return s.failed ? 0 : s.size - Pos(s);
}
void DatFailRead() { Fail(g_Read); }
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
