#include "game/data/user_files.h"

#include <algorithm>
#include <vector>

#include "common/damaged_file.h"
#include "common/log.h"
#include "common/msg_box.h"
#include "common/platform.h"
#include "common/record.h"
#include "editor/data/data_paths.h"
#include "game/data/game_globals_records.h"
#include "game/platform/key_config.h"

namespace {
// A damaged file met since the last message; kept is empty when it could
// not be moved.
struct cDamagedUserFile {
  std::string m_strPath, m_strKept;
};
std::vector<cDamagedUserFile>& PendingFiles() {
  static std::vector<cDamagedUserFile> files;
  return files;
}
// Damaged files that could not be moved aside: not written in this run
// while they are there (one the player has taken away leaves the place
// free).
std::vector<std::string>& StuckFiles() {
  static std::vector<std::string> paths;
  return paths;
}
bool IsStuck(const std::string& path) {
  std::vector<std::string>& stuck = StuckFiles();
  const auto it = std::find(stuck.begin(), stuck.end(), path);
  if (it == stuck.end()) return false;
  if (SysFileExists(path.c_str())) return true;
  stuck.erase(it);
  return false;
}
}  // namespace

bool KeepDamagedUserFile(const std::string& path) {
  // Already met and left in place: the player has been told.
  if (IsStuck(path)) return false;
  // KeepDamagedFile names the file and its copy (or its failure) in the logs.
  std::string kept;
  const bool writable = KeepDamagedFile(path.c_str(), &kept);
  if (!writable) StuckFiles().push_back(path);
  if (!writable || !kept.empty()) PendingFiles().push_back({path, kept});
  return writable;
}

void ShowDamagedUserFiles() {
  std::vector<cDamagedUserFile>& files = PendingFiles();
  if (files.empty()) return;
  std::string kept, stuck;
  int stuck_count = 0;
  for (const cDamagedUserFile& f : files) {
    if (f.m_strKept.empty()) {
      stuck += "\n" + f.m_strPath;
      ++stuck_count;
    } else {
      kept += "\n" + f.m_strPath + " → " + f.m_strKept;
    }
  }
  files.clear();
  std::string text = "次のファイルが壊れていて読み込めませんでした！\n";
  if (!kept.empty()) text += "壊れたファイルは別の名前で残してあります。\n" + kept;
  if (!stuck.empty()) {
    if (!kept.empty()) text += "\n\n次のファイルは";
    text += "別の名前にできなかったため、書き換えずにそのまま残してあります。\n";
    text += stuck_count > 1 ? "ゲームを終えるまで、これらのファイルには保存しません。\n"
                            : "ゲームを終えるまで、このファイルには保存しません。\n";
    text += stuck;
  }
  ErrorBox(text.c_str());
}

int SaveUserFile(cRecord& record, const std::string& path) {
  if (IsStuck(path)) {
    Log("User file : %s is damaged and was not moved aside, so it is not written over", path.c_str());
    return 0;
  }
  return record.Save(path.c_str());
}

void ReportUnsavedUserFile(const std::string& path) {
  // A save refused to keep a damaged file: what stays is the damaged file,
  // not the data saved before.
  if (IsStuck(path)) {
    LogBoth("User file : %s was not written, the damaged file there is kept", path.c_str());
    ErrorBoxf("%s に保存できませんでした！\n壊れたファイルをそのまま残すため、このファイルには書き込んでいません。",
              path.c_str());
    return;
  }
  LogBoth("User file : %s could not be written", path.c_str());
  ErrorBoxf("%s に保存できませんでした！\n前に保存したデータはそのまま残っています。", path.c_str());
}

int LoadKeyConfigFile(KEYCONFIG& config) {
  const int result = LoadKeyConfig(PathKeyConfig.c_str(), &config);
  if (result == kKeyConfigRead) return 1;
  SetDefaultKeyConfig(&config);
  if (result == kKeyConfigDamaged) KeepDamagedUserFile(PathKeyConfig.c_str());
  return 0;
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
