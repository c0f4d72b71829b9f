#include "common/damaged_file.h"

#include "common/log.h"
#include "common/platform.h"

namespace {
// Copies past this many are not made: the file stays where it is.
constexpr int kMaxCopies = 999;
}  // namespace

bool KeepDamagedFile(const char* path, std::string* kept) {
  if (kept) kept->clear();
  if (!SysFileExists(path)) return true;
  const std::string base = std::string(path) + ".bad";
  for (int n = 1; n <= kMaxCopies; ++n) {
    const std::string name = n == 1 ? base : base + "." + std::to_string(n);
    // A taken name (a file or a folder) is skipped, never replaced.
    if (SysFileExists(name.c_str())) continue;
    if (!SysMoveFileNoReplace(path, name.c_str())) break;
    LogBoth("%s could not be read and was kept as %s", path, name.c_str());
    if (kept) *kept = name;
    return true;
  }
  LogBoth("%s could not be read and could not be kept", path);
  return false;
}
