#include "common/damaged_file.h"

#include "common/platform.h"

namespace {
// Enough copies for any user; past this the file is left where it is.
enum { kMaxKeptCopies = 999 };

std::string KeptName(const std::string& path, int n) {
  return n == 1 ? path + ".bad" : path + "." + std::to_string(n) + ".bad";
}
}  // namespace

bool KeepDamagedFile(const std::string& path, std::string& kept) {
  kept.clear();
  if (path.empty() || SysFolderExists(path.c_str()) || !SysFileExists(path.c_str())) return false;
  for (int n = 1; n <= kMaxKeptCopies; ++n) {
    const std::string name = KeptName(path, n);
    if (SysFileExists(name.c_str())) continue;
    if (!SysReplaceFile(path.c_str(), name.c_str())) return false;
    kept = name;
    return true;
  }
  return false;
}
