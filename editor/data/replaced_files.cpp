/*
 * Records the damaged project files the load replaced and keeps the ones that could not be moved
 * aside from being written over. KeepReplacedFile moves a file aside through KeepDamagedFile and
 * lists it, and ReportReplacedFiles turns that list into one warning box. HoldUnkeptFiles makes
 * the entries without a copy into a run-wide held list. MayWriteProjectFile, WatchHeldFile and
 * OfferHeldChanges all consult that list, and a Yes in AskToWriteOver removes the file from it.
 */
#include "editor/data/replaced_files.h"

#include "common/damaged_file.h"
#include "common/log.h"
#include "common/msg_box.h"
#include "common/paths.h"
#include "common/platform.h"

// An entry is listed when the path stays unwritable or a copy was made; a writable path with no
// copy adds nothing.
bool KeepReplacedFile(const std::string& path, std::vector<cReplacedFile>& replaced) {
  std::string kept;
  const bool writable = KeepDamagedFile(path.c_str(), &kept);
  if (!writable || !kept.empty()) replaced.push_back({path, kept});
  return writable;
}

void ReportReplacedFiles(const std::vector<cReplacedFile>& replaced) {
  // Each copy on a line of its own: a message box wraps long lines anywhere.
  std::string kept, stuck;
  // Entries with a copy get a second line with an arrow and the copy's name; entries without one
  // go to the left-unwritten section.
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

// ---- Files left unwritten --------------------------------------------------------------

namespace {

// m_bSkipLogged keeps the automatic-write refusal to one log line per file; m_Changed and m_Save
// stay empty until WatchHeldFile sets them.
struct cHeldFile {
  std::string m_strPath;
  bool m_bSkipLogged = false;
  std::function<bool()> m_Changed;
  std::function<int(const char*)> m_Save;
};
std::vector<cHeldFile>& HeldFiles() {
  // A function-local static, so the list is built on first use.
  static std::vector<cHeldFile> files;
  return files;
}

std::vector<cHeldFile>::iterator FindHeld(const std::string& path) {
  std::vector<cHeldFile>& files = HeldFiles();
  for (auto it = files.begin(); it != files.end(); ++it)
    // Any spelling of the file, as the system compares paths; one spelled
    // alike is the file even when the paths cannot be compared.
    if (it->m_strPath == path || PathSameFile(it->m_strPath, path)) return it;
  return files.end();
}

// The question before a held file is written over; true on Yes, which
// frees the file.
bool AskToWriteOver(std::vector<cHeldFile>::iterator held, const char* note) {
  std::string text =
      held->m_strPath + " は読み込めず、名前も変えられなかったため、書き換えずに残してあります。\n";
  text += note;
  text += "上書きして保存しますか？";
  const int answer =
      MsgBox(text.c_str(), "上書きの確認", SYS_MB_YESNO | SYS_MB_ICONWARNING | SYS_MB_DEFBUTTON2);
  // Any answer but Yes keeps the file held, so the next asked save asks again.
  if (answer != SYS_IDYES) {
    Log("%s was left unwritten at the user's choice", held->m_strPath.c_str());
    return false;
  }
  Log("%s is written over at the user's choice", held->m_strPath.c_str());
  // Erasing invalidates held and every later iterator, so callers must not touch held after true.
  HeldFiles().erase(held);
  return true;
}

}  // namespace

void HoldUnkeptFiles(const std::vector<cReplacedFile>& replaced) {
  HeldFiles().clear();
  for (const cReplacedFile& r : replaced)
    if (r.m_strKept.empty()) HeldFiles().push_back({r.m_strPath});
}

bool IsHeldFile(const std::string& path) { return FindHeld(path) != HeldFiles().end(); }

bool MayWriteProjectFile(const std::string& path, cProjectWrite how, const char* why) {
  const auto held = FindHeld(path);
  if (held == HeldFiles().end()) return true;
  if (how == cProjectWrite::kAsked) return AskToWriteOver(held, why ? why : "");
  if (!held->m_bSkipLogged) Log("%s is left unwritten: it could not be read nor kept", path.c_str());
  held->m_bSkipLogged = true;
  return false;
}

void WatchHeldFile(const std::string& path, std::function<bool()> changed,
                   std::function<int(const char*)> save) {
  const auto held = FindHeld(path);
  if (held == HeldFiles().end()) return;
  held->m_Changed = std::move(changed);
  held->m_Save = std::move(save);
}

void OfferHeldChanges() {
  // Asked in load order; a freed file leaves the list.
  for (size_t i = 0; i < HeldFiles().size();) {
    // The loop indexes instead of iterating because a Yes erases the entry; i then stays put,
    // since the next file moves into it.
    const auto held = HeldFiles().begin() + static_cast<std::ptrdiff_t>(i);
    if (!held->m_Changed || !held->m_Save || !held->m_Changed()) {
      ++i;
      continue;
    }
    // Copied because AskToWriteOver may destroy the entry.
    const std::string path = held->m_strPath;
    const std::function<int(const char*)> save = held->m_Save;
    if (!AskToWriteOver(held, "変更した内容は、上書きしないと失われます。\n")) {
      ++i;
      continue;
    }
    // The file is already freed here, so a save that checks MayWriteProjectFile is allowed
    // through.
    if (!save(path.c_str())) ErrorBoxf("%s の保存に失敗しました！", path.c_str());
  }
}
