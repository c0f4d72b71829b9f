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
}  // namespace

bool CopyWholeFile(const char* from, const char* to) {
  FILE* in = SysOpenFile(from, "rb");
  if (!in) return false;
  FILE* out = SysOpenFile(to, "wb");
  if (!out) {
    std::fclose(in);
    return false;
  }
  std::vector<char> buffer(1 << 16);
  bool ok = true;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0)
    if (std::fwrite(buffer.data(), 1, n, out) != n) {
      ok = false;
      break;
    }
  ok = ok && !std::ferror(in);
  std::fclose(in);
  ok = std::fclose(out) == 0 && ok;
  if (!ok) SysRemoveFile(to);
  return ok;
}

bool MoveFileNoReplace(const char* from, const char* to) {
  if (SysFileExists(to)) return false;
  if (SysMoveFileNoReplace(from, to)) return true;
  // The system could not rename it (another file system natively): copy,
  // then remove the source once the copy is whole. A target that appeared
  // meanwhile is left alone.
  if (SysFileExists(to) || !SysFileExists(from)) return false;
  if (!CopyWholeFile(from, to)) return false;
  if (!SysRemoveFile(from)) Log("%s was copied to %s but could not be removed", from, to);
  return true;
}

std::string FreeFileName(const std::string& path) {
  if (path.size() >= kPathBufferSize) return std::string();
  if (!SysFileExists(path.c_str())) return path;
  // The name's last "." ("." is never the second byte of a double-byte
  // character); a leading one (".hidden") is part of the stem.
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot <= PathNameStart(path)) dot = std::string::npos;
  const std::string stem = dot == std::string::npos ? path : path.substr(0, dot);
  const std::string ext = dot == std::string::npos ? std::string() : path.substr(dot);
  for (int n = 2; n <= kMaxNumber; ++n) {
    const std::string name = stem + " (" + std::to_string(n) + ")" + ext;
    if (name.size() >= kPathBufferSize) return std::string();
    if (!SysFileExists(name.c_str())) return name;
  }
  return std::string();
}
