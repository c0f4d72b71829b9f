// The shared steps of the threaded stage load and the repair of a broken
// stage file from its work copy.
#include "editor/data/stage_load.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "common/damaged_file.h"
#include "common/file_move.h"
#include "common/log.h"
#include "common/msg_box.h"
#include "common/paths.h"
#include "common/platform.h"
#include "common/strings.h"
#include "common/text_limiter.h"
#include "editor/data/data_paths.h"

namespace {

// The stage the worker reads into; handed over only after a whole read.
// One load runs at a time (the version of the file being read is one
// process-wide value).
std::unique_ptr<cEdStage> g_LoadWork;

}  // namespace

std::string StageWorkCopyPath(const std::string& stage_path) {
  std::string path = stage_path;
  for (char& c : path)
    if (c == '/') c = '\\';
  // An absolute path inside the project names the same copy as its
  // relative form; one elsewhere (another drive) stays absolute.
  PathToRelativeStr(path);
  while (path.compare(0, 2, ".\\") == 0) path.erase(0, 2);
  std::string name;
  for (size_t i = 0, n; i < path.size(); i += n) {
    n = SjisCharBytes(path, i);
    const char c = path[i];
    // A double-byte character is copied whole: its second byte may be the
    // byte of "\" and is no separator.
    if (n == 2) {
      name.append(path, i, 2);
    } else if (c == '%') {
      name += "%25";
    } else if (c == '\\') {
      name += "%5C";
    } else if (c == ':') {
      name += "%3A";
    } else {
      name += path[i];
    }
  }
  const std::string work = std::string(PathWork) + name + ".work";
  if (work.size() >= kPathBufferSize) return std::string();
  return work;
}

namespace {

// Puts the work copy in place of the broken file at path: the broken file
// is kept beside it first (NAME.bad, NAME.bad.2 ...), so nothing is lost
// when the copy is older than the user thought. Says what was done.
void InstallWorkCopy(const char* path, const std::string& work) {
  std::string kept, text;
  if (!KeepDamagedFile(path, &kept)) {
    ErrorBoxf(
        "破損ファイル %s を別の名前で残せないため、復旧しませんでした。\n"
        "作業コピー %s はそのまま残してあります。",
        path, work.c_str());
    return;
  }
  if (!MoveFileNoReplace(work.c_str(), path)) {
    // The broken file goes back where it was, so the folder looks as before.
    const bool back = !kept.empty() && MoveFileNoReplace(kept.c_str(), path);
    LogBoth("%s could not be moved to %s", work.c_str(), path);
    if (back)
      ErrorBoxf("作業コピー %s を %s へ移せないため、復旧しませんでした。", work.c_str(), path);
    else
      ErrorBoxf(
          "作業コピー %s を %s へ移せないため、復旧しませんでした。\n"
          "壊れていたファイルは %s に残してあります。",
          work.c_str(), path, kept.c_str());
    return;
  }
  StrFormat(text,
            "破損ファイル %s を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…\n"
            "壊れていたファイルは %s に残してあります。",
            path, kept.c_str());
  MsgBox(text.c_str(), "ファイルの復旧", SYS_MB_OK);
}

}  // namespace

int cEdStage::RecoverFile(const char* path) {
  FILE* fp = SysOpenFile(path, "rb");
  if (!fp) return 1;
  uint32_t version = 0, last = 0;
  const bool has_version = std::fread(&version, 4, 1, fp) == 1;
  const bool has_last = has_version && std::fseek(fp, -4, SEEK_END) == 0 && std::ftell(fp) >= 4 &&
                        std::fread(&last, 4, 1, fp) == 1;
  std::fclose(fp);
  // Files before 174 have no marker to check. A file too short to hold its
  // version and one more word is broken as well (a save cut off at once).
  if (has_version && version < 174) return 1;
  if (has_last && last == kStageEndMarker) return 1;

  const std::string own = StageWorkCopyPath(path);
  if (!own.empty() && SysFileExists(own.c_str())) {
    InstallWorkCopy(path, own);
    return 1;
  }
  // A copy named by the file's name alone was left by an older Editor,
  // whose copies of same-named stages in different folders shared that
  // name: it may hold another stage, so it is used only when the author
  // says so.
  std::string plain = path;
  PathStripDirStr(plain);
  plain = PathWork + plain;
  if (SysFileExists(plain.c_str())) {
    std::string text;
    StrFormat(text,
              "壊れたステージファイル:\n%s\n\n"
              "作業フォルダにある同じ名前のファイル:\n%s\n\n"
              "これは別のフォルダのステージの作業コピーかもしれません。\n"
              "このファイルで復旧しますか？\n（壊れたファイルは別の名前で残します）",
              path, plain.c_str());
    if (MsgBox(text.c_str(), "ファイルの復旧", SYS_MB_YESNO | SYS_MB_ICONQUESTION | SYS_MB_DEFBUTTON2) ==
        SYS_IDYES) {
      InstallWorkCopy(path, plain);
    } else {
      LogBoth("%s is broken; %s, perhaps another stage's work copy, was left unused", path, plain.c_str());
    }
    return 1;
  }
  EcLogf("RecoverFile: %s is broken and has no work copy", path);
  return 1;  // the broken file stays as it is
}

int StageLoadPrepare(cEdStage& stage, const char* path_in, int newest) {
  std::string path = path_in ? path_in : "";
  stage.m_bLoadNewest = newest;
  if (newest) {
    std::string found;
    if (!FindNewestVersionStr(found, path.c_str(), ExtStage.c_str())) return 0;
    path = found;
  }
  PathToRelativeStr(path);
  cEdStage::RecoverFile(path.c_str());
  stage.m_strLoadPath = path;
  stage.m_bLoadDone = 0;
  StageReadCancel = 0;
  return 1;
}

void StageLoadRun(cEdStage& stage) {
  g_LoadWork.reset(new cEdStage());
  g_LoadWork->m_nWheelDir = stage.m_nWheelDir;
  if (g_LoadWork->Load(stage.m_strLoadPath.c_str())) stage.m_bLoadDone = 1;
}

int StageLoadFinish(cEdStage& stage, cEdStage* copy_to) {
  StageReadCancel = 0;
  if (!stage.m_bLoadDone || !g_LoadWork) {
    g_LoadWork.reset();
    ReportStageLoadFailure(stage.m_strLoadPath.c_str());
    return 0;
  }
  stage.TakeContent(*g_LoadWork);
  g_LoadWork.reset();
  if (copy_to) copy_to->CopySettingsFrom(stage, 1);
  return 1;
}

void ReportStageLoadFailure(const char* path) {
  ErrorBoxf("ステージファイル %s の読み込みに失敗しました！", path);
}

void StageLoadAbandon(cEdStage& stage) {
  StageReadCancel = 0;
  stage.m_bLoadDone = 0;
  g_LoadWork.reset();
}
