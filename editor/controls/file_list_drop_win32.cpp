/*
 * Collects the paths of a shell file drop as strings, then releases the drop.
 */
#include "editor/controls/file_list_drop_win32.h"

#include <shellapi.h>

std::vector<std::string> DroppedFilePaths(HDROP drop) {
  std::vector<std::string> paths;
  if (!drop) return paths;
  // Index 0xFFFFFFFF asks for the file count.
  const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = DragQueryFileA(drop, i, nullptr, 0);
    // The reported length excludes the terminator.
    std::string path(length + 1, '\0');
    DragQueryFileA(drop, i, &path[0], length + 1);
    path.resize(length);
    paths.push_back(path);
  }
  DragFinish(drop);
  return paths;
}
