#include "game/data/user_files.h"

#include <vector>

#include "common/damaged_file.h"
#include "common/log.h"
#include "common/msg_box.h"
#include "common/platform.h"
#include "editor/data/data_paths.h"
#include "game/data/game_globals_records.h"

namespace {
// The files met since the last message: "path → kept" lines.
std::vector<std::string>& PendingLines() {
  static std::vector<std::string> lines;
  return lines;
}
}  // namespace

int KeepDamagedUserFile(const std::string& path) {
  if (!SysFileExists(path.c_str())) return 0;
  // KeepDamagedFile names the file and its copy in the logs.
  std::string kept;
  if (KeepDamagedFile(path.c_str(), &kept))
    PendingLines().push_back(path + " → " + kept);
  else
    PendingLines().push_back(path + "（別の名前にできませんでした）");
  return 1;
}

void ShowDamagedUserFiles() {
  std::vector<std::string>& lines = PendingLines();
  if (lines.empty()) return;
  std::string text = "次のファイルが壊れていて読み込めませんでした！\n壊れたファイルは別の名前で残してあります。\n";
  for (const std::string& line : lines) text += "\n" + line;
  lines.clear();
  ErrorBox(text.c_str());
}

void ReportUnsavedUserFile(const std::string& path) {
  LogBoth("User file : %s could not be written", path.c_str());
  ErrorBoxf("%s に保存できませんでした！\n前に保存したデータはそのまま残っています。", path.c_str());
}

int LoadOptionFile(cOptionData& options) {
  cOptionData read;
  if (read.Load(PathOption.c_str())) {
    options = read;
    return 1;
  }
  KeepDamagedUserFile(PathOption.c_str());
  ShowDamagedUserFiles();
  return 0;
}
