/*
 * Moves an unreadable existing file aside under the first free name derived from NAME.bad, logging
 * either outcome. A missing file needs nothing and succeeds with kept empty.
 */
#include "common/damaged_file.h"

#include "common/file_move.h"
#include "common/log.h"
#include "common/platform.h"

bool KeepDamagedFile(const char* path, std::string* kept) {
  if (kept) kept->clear();
  if (!SysFileExists(path)) return true;
  // Candidate 1 is NAME.bad, and candidate n after it is NAME.bad.n.
  const std::string base = std::string(path) + ".bad";
  // A taken name (a file or a folder) is skipped, never replaced.
  const std::string name = FindFreeName(
      [&](int n) { return n == 1 ? base : base + "." + std::to_string(n); },
      [&](const std::string& free) {
        // The move never replaces, so an existing copy is never overwritten; any other failure
        // stops the search.
        return SysMoveFileNoReplace(path, free.c_str()) ? cNameTake::kDone : cNameTake::kStop;
      });
  if (name.empty()) {
    LogBoth("%s could not be read and could not be kept", path);
    return false;
  }
  LogBoth("%s could not be read and was kept as %s", path, name.c_str());
  if (kept) *kept = name;
  return true;
}
