// The shared steps of the threaded stage load and the repair of a broken
// stage file from its work copy.
#include "editor/data/stage_load.h"

#include <cstring>
#include <memory>
#include <vector>

#include "common/log.h"
#include "common/msg_box.h"
#include "common/paths.h"
#include "common/platform.h"
#include "common/strings.h"
#include "editor/data/data_paths.h"

namespace {

// The stage the worker reads into; handed over only after a whole read.
// One load runs at a time (the version of the file being read is one
// process-wide value).
std::unique_ptr<cEdStage> g_LoadWork;

}  // namespace

bool CopyWholeFile(const char* from, const char* to) {
  FILE* in = SysOpenFile(from, "rb");
  if (!in) return false;
  FILE* out = SysOpenFile(to, "wb");
  if (!out) {
    std::fclose(in);
    return false;
  }
  std::vector<char> buffer(1 << 16);
  bool ok = true;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0)
    if (std::fwrite(buffer.data(), 1, n, out) != n) {
      ok = false;
      break;
    }
  ok = ok && !std::ferror(in);
  std::fclose(in);
  ok = std::fclose(out) == 0 && ok;
  if (!ok) SysRemoveFile(to);
  return ok;
}

namespace {

// Moves a file to a path where no file is (renaming, or copying and
// deleting where a rename is not possible). An existing target is never
// replaced.
bool MoveFileNoReplace(const char* from, const char* to) {
  if (SysFileExists(to)) return false;
  if (SysReplaceFile(from, to)) return true;
  if (!CopyWholeFile(from, to)) return false;
  SysRemoveFile(from);
  return true;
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

  std::string work = path;
  PathStripDirStr(work);
  work = PathWork + work;
  if (!SysFileExists(work.c_str())) {
    EcLogf("RecoverFile: %s is broken and has no work copy", path);
    return 1;  // the broken file stays as it is
  }
  if (!SysRemoveFile(path)) ErrorBox("破損ファイルの削除に失敗しました！");
  if (MoveFileNoReplace(work.c_str(), path)) {
    std::string text;
    StrFormat(text,
              "破損ファイル %s を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…",
              path);
    MsgBox(text.c_str(), "ファイルの復旧", SYS_MB_OK);
  }
  return 1;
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
