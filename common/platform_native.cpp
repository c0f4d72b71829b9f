// Native implementation of the seam: POSIX files, a recording message box.
#include "common/platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "common/paths.h"
#include "common/text_limiter.h"

namespace {
// Project paths are Shift-JIS: the second byte of a double-byte character
// may be the byte of "\" and stays as it is.
std::string ToHost(const char* path) { return PathWithSlashes(path ? path : ""); }
std::string FromHost(std::string s) {
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}
}  // namespace


int SysMessageBox(const char* text, const char* caption, unsigned style, void*) {
  SysRecordedMessages().push_back({text ? text : "", caption ? caption : "", style});
  if (SysMessageBoxAnswer()) return SysMessageBoxAnswer();
  // The default button: the first, or the second when the style says so.
  const bool second = (style & SYS_MB_DEFBUTTON2) != 0;
  switch (style & 0xF) {
    case SYS_MB_YESNO:
    case SYS_MB_YESNOCANCEL:
      return second ? SYS_IDNO : SYS_IDYES;
    case SYS_MB_OKCANCEL:
      return second ? SYS_IDCANCEL : SYS_IDOK;
    default: return SYS_IDOK;
  }
}

void SysRequestMainClose(bool) { ++SysRecordedCloseRequests(); }

uint32_t SysTimeMs() {
  if (SysClock()) return SysClock()();
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
void SysSleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

cSysTime SysLocalTime() {
  if (SysFixedLocalTime()) return *SysFixedLocalTime();
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm tm = {};
  localtime_r(&t, &tm);
  cSysTime out;
  out.wYear = uint16_t(tm.tm_year + 1900);
  out.wMonth = uint16_t(tm.tm_mon + 1);
  out.wDayOfWeek = uint16_t(tm.tm_wday);
  out.wDay = uint16_t(tm.tm_mday);
  out.wHour = uint16_t(tm.tm_hour);
  out.wMinute = uint16_t(tm.tm_min);
  out.wSecond = uint16_t(tm.tm_sec);
  out.wMilliseconds = uint16_t(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  return out;
}

namespace {
// The files a fuzz target reads from memory: name -> bytes (the caller's).
struct cMemoryFile {
  const void* data = nullptr;
  size_t size = 0;
};
std::map<std::string, cMemoryFile> g_MemoryFiles;
const cMemoryFile* MemoryFile(const char* path) {
  if (g_MemoryFiles.empty() || !path) return nullptr;
  auto it = g_MemoryFiles.find(path);
  return it == g_MemoryFiles.end() ? nullptr : &it->second;
}
bool IsMemoryFile(const char* path) { return MemoryFile(path) != nullptr; }

// A memory file opens as a stream of our own over the caller's bytes: no
// system call, and its state and stdio buffer come from a pool, so the
// several opens a fuzz input makes cost no allocation beyond the stream
// itself. The stream has no descriptor, so the readers keep its buffer
// (unbuffered, stdio would call the read below once per byte).
struct cMemoryStream {
  const char* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  char buffer[4096];
};
std::mutex g_MemoryStreamMutex;
std::vector<std::unique_ptr<cMemoryStream>> g_FreeMemoryStreams;

ssize_t MemoryStreamRead(void* cookie, char* out, size_t size) {
  auto* s = static_cast<cMemoryStream*>(cookie);
  const size_t n = size < s->size - s->pos ? size : s->size - s->pos;
  std::memcpy(out, s->data + s->pos, n);
  s->pos += n;
  return ssize_t(n);
}
int MemoryStreamSeek(void* cookie, off64_t* offset, int whence) {
  auto* s = static_cast<cMemoryStream*>(cookie);
  const off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off64_t(s->pos) : off64_t(s->size);
  const off64_t to = base + *offset;
  if (to < 0 || to > off64_t(s->size)) return -1;
  s->pos = size_t(to);
  *offset = to;
  return 0;
}
int MemoryStreamClose(void* cookie) {
  std::lock_guard<std::mutex> lock(g_MemoryStreamMutex);
  g_FreeMemoryStreams.emplace_back(static_cast<cMemoryStream*>(cookie));
  return 0;
}

FILE* OpenMemoryFile(const cMemoryFile& file) {
  std::unique_ptr<cMemoryStream> s;
  {
    std::lock_guard<std::mutex> lock(g_MemoryStreamMutex);
    if (!g_FreeMemoryStreams.empty()) {
      s = std::move(g_FreeMemoryStreams.back());
      g_FreeMemoryStreams.pop_back();
    }
  }
  if (!s) s.reset(new cMemoryStream);
  s->data = static_cast<const char*>(file.data);
  s->size = file.size;
  s->pos = 0;
  cookie_io_functions_t io = {MemoryStreamRead, nullptr, MemoryStreamSeek, MemoryStreamClose};
  FILE* fp = fopencookie(s.get(), "rb", io);
  if (!fp) return nullptr;
  std::setvbuf(fp, s->buffer, _IOFBF, sizeof s->buffer);
  s.release();  // the stream's close returns it to the pool
  return fp;
}
}  // namespace

void SysSetMemoryFile(const char* path, const void* data, size_t size) {
  if (!path) return;
  if (data)
    g_MemoryFiles[path] = {data, size};
  else
    g_MemoryFiles.erase(path);
}

FILE* SysOpenFile(const char* path, const char* mode) {
  if (const cMemoryFile* file = MemoryFile(path); file && mode[0] == 'r') {
    return OpenMemoryFile(*file);
  }
  // Text and binary modes are the same here; "t" is not a POSIX mode letter.
  std::string m;
  for (const char* p = mode; *p; ++p)
    if (*p != 't') m += *p;
  return std::fopen(ToHost(path).c_str(), m.c_str());
}
FILE* SysCreateNewFile(const char* path) {
  if (IsMemoryFile(path)) return nullptr;
  // O_EXCL fails where a file, a folder or a link is.
  const std::string host = ToHost(path);
  const int fd = open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  FILE* fp = fdopen(fd, "wb");
  if (!fp) {
    close(fd);
    unlink(host.c_str());
  }
  return fp;
}
bool SysFileExists(const char* path) {
  if (IsMemoryFile(path)) return true;
  struct stat st;
  return stat(ToHost(path).c_str(), &st) == 0;
}
bool SysFolderExists(const char* path) {
  struct stat st;
  return stat(ToHost(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
bool SysMakeFolder(const char* path) {
  std::string p = ToHost(path);
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return mkdir(p.c_str(), 0777) == 0 || errno == EEXIST;
}
bool SysRemoveFile(const char* path) { return std::remove(ToHost(path).c_str()) == 0; }
bool SysReplaceFile(const char* source, const char* target) {
  return std::rename(ToHost(source).c_str(), ToHost(target).c_str()) == 0;
}
bool SysMoveFileNoReplace(const char* source, const char* target) {
  // A second name first: link refuses an existing target, where rename
  // would replace it. The source name goes once the target holds the file.
  const std::string from = ToHost(source), to = ToHost(target);
  if (link(from.c_str(), to.c_str()) != 0) return false;
  if (unlink(from.c_str()) == 0) return true;
  unlink(to.c_str());
  return false;
}

std::vector<std::string> SysListFolder(const char* folder, const char* ext) {
  std::vector<std::string> names;
  DIR* d = opendir(ToHost(folder).c_str());
  if (!d) return names;
  std::string want = ext ? ext : "*";
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    if (want != "*") {
      size_t dot = n.rfind('.');
      if (dot == std::string::npos || n.compare(dot + 1, std::string::npos, want) != 0) continue;
    }
    names.push_back(n);
  }
  closedir(d);
  return names;
}

bool SysGetCurrentDir(std::string& out) {
  char buf[PATH_MAX];
  if (!getcwd(buf, sizeof buf)) return false;
  out = FromHost(buf);
  return true;
}
bool SysFullPath(const char* path, std::string& out) {
  std::string p = ToHost(path);
  if (!p.empty() && p[0] == '/') {
    out = FromHost(p);
    return true;
  }
  std::string cwd;
  if (!SysGetCurrentDir(cwd)) return false;
  out = cwd + "\\" + FromHost(p);
  return true;
}
bool SysRelativePath(const char* target, std::string& out) {
  std::string cwd;
  if (!SysGetCurrentDir(cwd)) return false;
  std::string t = FromHost(ToHost(target));
  cwd += "\\";
  if (t.compare(0, cwd.size(), cwd) != 0) return false;
  out = ".\\" + t.substr(cwd.size());
  return true;
}

std::string SysFileNameCaseKey(const std::string& name) {
  std::string out = name;
  for (size_t i = 0, n; i < out.size(); i += n) {
    n = SjisCharBytes(out, i);
    const unsigned char c = static_cast<unsigned char>(out[i]);
    if (n == 1) {
      if (c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 'a' + 'A');
      continue;
    }
    // Shift-JIS keeps each alphabet's small letters at a fixed distance
    // from its capitals: full-width Latin 82 81-9A to 82 60-79, Greek
    // 83 BF-D6 to 83 9F-B6, Cyrillic 84 70-7E to 84 40-4E and 84 80-91 to
    // 84 4F-60 (84 7F is no character).
    unsigned char t = static_cast<unsigned char>(out[i + 1]);
    if (c == 0x82 && t >= 0x81 && t <= 0x9A)
      t -= 0x21;
    else if (c == 0x83 && t >= 0xBF && t <= 0xD6)
      t -= 0x20;
    else if (c == 0x84 && t >= 0x70 && t <= 0x7E)
      t -= 0x30;
    else if (c == 0x84 && t >= 0x80 && t <= 0x91)
      t -= 0x31;
    out[i + 1] = static_cast<char>(t);
  }
  return out;
}
