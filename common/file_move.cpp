#include "common/file_move.h"

#include <cstdio>
#include <vector>

#include "common/log.h"
#include "common/paths.h"
#include "common/platform.h"
#include "common/strings.h"

namespace {
// Numbered names past this one are not tried.
constexpr int kMaxNumber = 999;

// Copies in into out, the new file to, and closes both. false, and to
// removed, on any failure.
bool CopyStream(FILE* in, FILE* out, const char* to) {
  std::vector<char> buffer(1 << 16);
  bool ok = true;
  size_t n;
  while (ok && (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0)
    ok = std::fwrite(buffer.data(), 1, n, out) == n;
  ok = ok && !std::ferror(in);
  std::fclose(in);
  ok = std::fclose(out) == 0 && ok;
  if (!ok) SysRemoveFile(to);
  return ok;
}

// Opens from for reading and to by open_to, then copies; false when
// either cannot be opened (to is then untouched) or the copy fails.
bool CopyOpened(const char* from, const char* to, FILE* (*open_to)(const char*)) {
  FILE* in = SysOpenFile(from, "rb");
  if (!in) return false;
  FILE* out = open_to(to);
  if (!out) {
    std::fclose(in);
    return false;
  }
  return CopyStream(in, out, to);
}
}  // namespace

bool CopyWholeFile(const char* from, const char* to) {
  return CopyOpened(from, to, [](const char* path) { return SysOpenFile(path, "wb"); });
}

bool MoveFileNoReplace(const char* from, const char* to) {
  if (SysFileExists(to)) return false;
  if (SysMoveFileNoReplace(from, to)) return true;
  // The system could not rename it (another file system natively, a source
  // held open on Windows): a copy into a file made where nothing is, then
  // the source removed. A move that cannot finish is undone.
  if (!CopyOpened(from, to, SysCreateNewFile)) return false;
  if (SysRemoveFile(from)) return true;
  if (SysRemoveFile(to))
    Log("%s could not be moved to %s: it could not be removed after the copy", from, to);
  else
    Log("%s was copied to %s but neither could be removed", from, to);
  return false;
}

std::string FindFreeName(const std::function<std::string(int)>& name,
                         const std::function<cNameTake(const std::string&)>& take) {
  for (int n = 1; n <= kMaxNumber; ++n) {
    const std::string candidate = name(n);
    if (candidate.empty() || candidate.size() >= kPathBufferSize) return std::string();
    if (SysFileExists(candidate.c_str())) continue;
    const cNameTake result = take ? take(candidate) : cNameTake::kDone;
    if (result == cNameTake::kDone) return candidate;
    if (result == cNameTake::kStop) return std::string();
  }
  return std::string();
}

std::string FreeFileName(const std::string& path) {
  // The number goes before the extension; a name that is all extension
  // (".hidden") keeps it whole and takes the number after it.
  size_t dot = PathExtDot(path);
  if (dot == PathNameStart(path)) dot = std::string::npos;
  const std::string stem = dot == std::string::npos ? path : path.substr(0, dot);
  const std::string ext = dot == std::string::npos ? std::string() : path.substr(dot);
  return FindFreeName([&](int n) { return n == 1 ? path : stem + " (" + std::to_string(n) + ")" + ext; });
}
