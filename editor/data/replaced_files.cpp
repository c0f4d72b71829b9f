#include "editor/data/replaced_files.h"

#include "common/damaged_file.h"
#include "common/msg_box.h"
#include "common/platform.h"

bool KeepReplacedFile(const std::string& path, std::vector<cReplacedFile>& replaced) {
  std::string kept;
  const bool writable = KeepDamagedFile(path.c_str(), &kept);
  if (!writable || !kept.empty()) replaced.push_back({path, kept});
  return writable;
}

void ReportReplacedFiles(const std::vector<cReplacedFile>& replaced) {
  // Each copy on a line of its own: a message box wraps long lines anywhere.
  std::string kept, stuck;
  for (const cReplacedFile& r : replaced) {
    if (r.m_strKept.empty())
      stuck += "  " + r.m_strPath + "\n";
    else
      kept += "  " + r.m_strPath + "\n    → " + r.m_strKept + "\n";
  }
  std::string text;
  if (!kept.empty())
    text += "読み込めないファイルを初期データに置き換えました。\n"
            "元のファイルは → の先の名前で残してあります。\n\n" + kept;
  if (!stuck.empty()) {
    if (!text.empty()) text += "\n";
    text += "次のファイルは読み込めず、名前も変えられなかったため、書き換えずに残してあります。\n"
            "内容は初期データで開いています。\n\n" + stuck;
  }
  if (text.empty()) return;
  text.pop_back();  // the last line break
  MsgBox(text.c_str(), "ファイルの破損", SYS_MB_OK | SYS_MB_ICONWARNING);
}
