#include "common/paths.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/platform.h"
#include "common/strings.h"
#include "common/text_limiter.h"

namespace {
// Copies text into a 260-byte path buffer; false (buffer untouched) when it
// does not fit.
bool CopyPath(char* out, const std::string& text) {
  if (text.size() >= kPathBufferSize) return false;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return true;
}
bool FitsPath(const char* p) { return p && std::strlen(p) < kPathBufferSize; }
bool IsAbsolute(const char* p) {
  return (p[0] && p[1] == ':') || p[0] == '\\' || p[0] == '/';
}
}  // namespace

int PathToRelative(char* path) {
  std::string cwd, rel;
  if (!SysGetCurrentDir(cwd)) return 0;
  if (!IsAbsolute(path)) return 1;
  if (SysRelativePath(path, rel)) CopyPath(path, rel);
  return 1;
}
int PathToRelativeStr(std::string& path) {
  char buf[kPathBufferSize];
  if (!CopyPath(buf, path)) return 0;
  int r = PathToRelative(buf);
  path = buf;
  return r;
}
int PathToAbsolute(char* path) {
  std::string cwd, full;
  if (!SysGetCurrentDir(cwd)) return 0;
  if (IsAbsolute(path)) return 1;
  if (SysFullPath(path, full)) CopyPath(path, full);
  return 1;
}

namespace {
// Offset of the last "\" of a path (or "/" too, with slash), or npos. The
// second byte of a double-byte character may be the byte of "\" and is
// stepped over ("\" and "/" are never lead bytes).
size_t LastSeparator(const std::string& path, bool slash) {
  size_t last = std::string::npos;
  for (size_t i = 0; i < path.size(); i += SjisCharBytes(path, i))
    if (path[i] == '\\' || (slash && path[i] == '/')) last = i;
  return last;
}
}  // namespace

size_t PathNameStart(const std::string& path) {
  const size_t last = LastSeparator(path, true);
  return last == std::string::npos ? 0 : last + 1;
}

size_t PathExtDot(const std::string& path) {
  // "." is never the second byte of a double-byte character.
  const size_t dot = path.rfind('.');
  return dot != std::string::npos && dot >= PathNameStart(path) ? dot : std::string::npos;
}

std::string PathWithSlashes(const std::string& path) {
  std::string s = path;
  for (size_t i = 0; i < s.size(); i += SjisCharBytes(s, i))
    if (s[i] == '\\') s[i] = '/';
  return s;
}

void PathStripDir(char* path) {
  const std::string s = path;
  const size_t slash = LastSeparator(s, false);
  if (slash != std::string::npos) std::memmove(path, path + slash + 1, s.size() - slash);
}
void PathStripDirStr(std::string& path) {
  const size_t slash = LastSeparator(path, false);
  if (slash != std::string::npos) path.erase(0, slash + 1);
}

int PathChangeExt(char* out, const char* path, const char* extension) {
  std::string s = path;
  size_t dot = s.rfind('.');
  int found = dot != std::string::npos;
  if (found) {
    s.erase(extension ? dot + 1 : dot);
    if (extension) s += extension;
  }
  if (!CopyPath(out, s)) {
    out[0] = '\0';
    return 0;
  }
  return found;
}
int PathRemoveExt(char* path) {
  char* dot = std::strrchr(path, '.');
  if (!dot) return 0;
  *dot = '\0';
  return 1;
}
int PathRemoveExtStr(std::string& path) {
  size_t dot = path.rfind('.');
  if (dot == std::string::npos) return 0;
  path.erase(dot);
  return 1;
}
int PathGetExt(char* out, const char* path) {
  const char* dot = std::strrchr(path, '.');
  if (!dot) return 0;
  return CopyPath(out, dot + 1) ? 1 : 0;
}
int PathHasExt(const char* path, const char* extension) {
  char ext[kPathBufferSize];
  return PathGetExt(ext, path) && std::strcmp(ext, extension) == 0;
}

namespace {
// The parts of a path between its separators, double-byte characters kept
// whole and letters folded as the system folds them; empty parts (from
// "\\" or a trailing "\") included.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts(1);
  for (size_t i = 0, n; i < path.size(); i += n) {
    n = SjisCharBytes(path, i);
    if (n == 1 && (path[i] == '\\' || path[i] == '/'))
      parts.emplace_back();
    else
      parts.back().append(path, i, n);
  }
  for (std::string& part : parts) part = SysFileNameCaseKey(part);
  return parts;
}
}  // namespace

int PathCompareKey(const std::string& path, std::string& key) {
  std::string full;
  if (path.empty() || !SysFullPath(path.c_str(), full)) return 0;
  std::vector<std::string> parts = SplitPath(full);
  // The root that ".." never leaves: a drive ("c:"), a share
  // ("\\server\share") or the bare top ("").
  std::string root;
  size_t first = 1;
  if (parts.size() >= 4 && parts[0].empty() && parts[1].empty()) {
    root = "\\\\" + parts[2] + "\\" + parts[3];
    first = 4;
  } else if (parts[0].size() == 2 && parts[0][1] == ':') {
    root = parts[0];
  } else if (!parts[0].empty()) {
    return 0;  // not a full path after all
  }
  std::vector<std::string> kept;
  for (size_t i = first; i < parts.size(); ++i) {
    std::string& part = parts[i];
    if (part == "..") {
      if (!kept.empty()) kept.pop_back();
      continue;
    }
    // The system drops trailing dots and spaces ("a.bmp." is "a.bmp"); a
    // dot or a space is never a trail byte, so the end can be cut bytewise.
    while (!part.empty() && (part.back() == '.' || part.back() == ' ')) part.pop_back();
    if (!part.empty()) kept.push_back(part);
  }
  std::string out = root;
  for (const std::string& part : kept) out += "\\" + part;
  if (kept.empty()) out += "\\";
  if (out.size() >= kPathBufferSize) return 0;
  key = out;
  return 1;
}

int PathSameFile(const std::string& a, const std::string& b) {
  std::string ka, kb;
  return PathCompareKey(a, ka) && PathCompareKey(b, kb) && ka == kb ? 1 : 0;
}

int FindFiles(cVector<std::string>& list, const char* folder, const char* extension) {
  std::vector<std::string> names = SysListFolder(folder, extension);
  for (const std::string& n : names) list.push_back(std::string(folder) + "\\" + n);
  return names.empty() ? 0 : 1;
}

namespace {
// The versions the folder listing shows for "base_ddd", the name compared
// as the system compares paths: one listing instead of a thousand probes,
// each of which costs a system call. Only a hint: every version is still
// checked by name.
void ListedVersions(const std::string& base, bool (&listed)[1000], bool& any) {
  const size_t start = PathNameStart(base);
  // The folder without its last separator, but "\" or "c:\" whole.
  std::string folder = base.substr(0, start);
  if (folder.size() > 1 && folder[folder.size() - 2] != ':') folder.pop_back();
  if (folder.empty()) folder = ".";
  const size_t stem_len = base.size() - start;
  std::string base_key, key;
  if (!PathCompareKey(base, base_key)) return;
  for (const std::string& name : SysListFolder(folder.c_str(), "*")) {
    if (name.size() != stem_len + 4 || name[stem_len] != '_') continue;
    const char* d = name.c_str() + stem_len + 1;
    if (d[0] < '0' || d[0] > '9' || d[1] < '0' || d[1] > '9' || d[2] < '0' || d[2] > '9') continue;
    // The "_" must start a character of its own, not end a double-byte one.
    size_t i = 0;
    while (i < stem_len) i += SjisCharBytes(name, i);
    if (i != stem_len || !PathCompareKey(base.substr(0, start) + name.substr(0, stem_len), key) || key != base_key)
      continue;
    listed[(d[0] - '0') * 100 + (d[1] - '0') * 10 + (d[2] - '0')] = true;
    any = true;
  }
}
// "base_ddd" for version v into a path buffer; false when it does not fit.
bool VersionName(char (&name)[kPathBufferSize], const char* base, int v) {
  const int n = std::snprintf(name, sizeof name, "%s_%d%d%d", base, v / 100, v / 10 % 10, v % 10);
  return n > 0 && n < static_cast<int>(sizeof name);
}
}  // namespace

int FindNewestVersion(char* out, const char* path, const char* extension) {
  if (!FitsPath(path)) return 0;
  char base[kPathBufferSize];
  PathChangeExt(base, path, extension);
  // A base that did not fit, or whose "_ddd" would not, has no version that
  // could be returned: refused here rather than probed under a cut name.
  if (!base[0] || std::strlen(base) + 4 >= kPathBufferSize) return 0;
  bool listed[1000] = {};
  bool any = false;
  ListedVersions(base, listed, any);
  // A folder that cannot be listed, or a name the listing does not show
  // (a file held in memory, another spelling the system accepts), is
  // probed version by version as before.
  char name[kPathBufferSize];
  for (int v = 999; v >= 0; --v) {
    if (any && !listed[v]) continue;
    if (VersionName(name, base, v) && SysFileExists(name)) return CopyPath(out, name) ? 1 : 0;
  }
  if (!any) return 0;
  // Listed names that no longer exist: the full probe decides.
  for (int v = 999; v >= 0; --v)
    if (VersionName(name, base, v) && SysFileExists(name)) return CopyPath(out, name) ? 1 : 0;
  return 0;
}
int FindNewestVersionStr(std::string& out, const char* path, const char* extension) {
  char buf[kPathBufferSize];
  if (!FindNewestVersion(buf, path, extension)) return 0;
  out = buf;
  return 1;
}
