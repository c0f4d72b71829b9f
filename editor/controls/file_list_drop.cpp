#include "editor/controls/file_list_drop.h"

#include <cctype>

#include "common/paths.h"
#include "common/platform.h"

namespace {
// The extension is "bmp" in any letter case, as the file dialog's filter
// and the folder search match it.
bool IsBmpPath(const std::string& path) {
  char ext[260] = {};
  if (!PathGetExt(ext, path.c_str())) return false;
  const std::string e = ext;
  if (e.size() != 3) return false;
  return std::tolower(static_cast<unsigned char>(e[0])) == 'b' &&
         std::tolower(static_cast<unsigned char>(e[1])) == 'm' &&
         std::tolower(static_cast<unsigned char>(e[2])) == 'p';
}
}  // namespace

void AddDroppedPaths(cListCore<std::string>& list, const std::vector<std::string>& dropped) {
  for (std::string path : dropped) {
    PathToRelativeStr(path);
    if (SysFolderExists(path.c_str())) {
      // The folder's own bitmap files; a subfolder whose name ends in
      // ".bmp" is not a file.
      cVector<std::string> found, files;
      FindFiles(found, path.c_str(), "bmp");
      for (const std::string& file : found)
        if (!SysFolderExists(file.c_str())) files.push_back(file);
      list.AddStrings(files, 1);
    } else if (IsBmpPath(path)) {
      list.AddString(path, 1);
    }
  }
}
