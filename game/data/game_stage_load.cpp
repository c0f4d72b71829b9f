/*
 * Loads a stage in steps: Prepare picks the file, checks its end marker and records the path on
 * the target stage; Run, on the loader thread, reads into a separate work stage held at namespace
 * scope; Finish moves that work stage into the target only when the read completed and a hero is
 * placed. Abandon drops the work stage instead. The caller runs Prepare, then Run, then Finish or
 * Abandon, and only one load at a time, since the work stage and the file version are shared.
 */
#include "game/data/game_stage_load.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "common/dat_file.h"
#include "common/msg_box.h"
#include "common/paths.h"
#include "common/platform.h"
#include "editor/data/data_paths.h"

namespace {

// The stage the loader thread reads into; handed over only after a whole
// read. One load runs at a time (the version of the file being read is one
// process-wide value).
std::unique_ptr<cGameStage> g_GameLoadWork;

// Stage files from this version on end with the end marker.
enum { kFirstMarkedVersion = 174 };

}  // namespace

// The file is closed before the verdict, so every return leaves it closed. An open failure passes,
// and the load reports it. A version 173 file passes without any read; a version 174 file passes
// only when its last four bytes equal the marker.
int CheckStageEndMarker(const char* path, int refusal_closes) {
  FILE* fp = DatOpenRead(path);
  if (!fp) return 1;
  // DatFileVersion is the process-wide version of the file just opened, so it is copied before the
  // close.
  const int version = DatFileVersion;
  uint32_t last = 0;
  bool has_last = false;
  if (version >= kFirstMarkedVersion)
    has_last = std::fseek(fp, -4, SEEK_END) == 0 && std::fread(&last, 4, 1, fp) == 1;
  DatClose(fp);
  if (version < kFirstMarkedVersion) return 1;
  if (has_last && last == kStageEndMarker) return 1;
  ErrorBoxf("ステージファイル %s が破損しています！", path);
  if (refusal_closes) SysRequestMainClose(false);
  return 0;
}

int GameStageLoadPrepare(cGameStage& stage, const char* path_in, int newest, int refusal_closes) {
  // A null path becomes an empty string.
  std::string path = path_in ? path_in : "";
  stage.m_bLoadNewest = newest;
  if (newest) {
    std::string found;
    if (!FindNewestVersionStr(found, path.c_str(), ExtStage.c_str())) return 0;
    path = found;
  }
  PathToRelativeStr(path);
  if (!CheckStageEndMarker(path.c_str(), refusal_closes)) return 0;
  stage.m_strLoadPath = path;
  stage.m_bLoadDone = 0;
  // Cleared so that a cancel left over from an earlier load does not stop this read.
  StageReadCancel = 0;
  return 1;
}

void GameStageLoadRun(cGameStage& stage) {
  g_GameLoadWork.reset(new cGameStage(EmptyGameStage()));
  // The done flag is set only when Load succeeds, so a failed or cancelled read leaves it at 0
  // from Prepare.
  if (g_GameLoadWork->Load(stage.m_strLoadPath.c_str())) stage.m_bLoadDone = 1;
}

int GameStageLoadFinish(cGameStage& stage, cGameStage* copy_to, int refusal_closes) {
  StageReadCancel = 0;
  // Taking ownership empties the shared slot on every path, so a refused load frees its partial
  // stage.
  std::unique_ptr<cGameStage> work = std::move(g_GameLoadWork);
  if (!stage.m_bLoadDone || !work) {
    stage.m_bLoadDone = 0;
    ErrorBoxf("ステージファイル %s の読み込みに失敗しました！", stage.m_strLoadPath.c_str());
    return 0;
  }
  if (!work->HasPlayer()) {
    ErrorBox("主人公が配置されていないのでプレイできません！");
    if (refusal_closes) SysRequestMainClose(false);
    return 0;
  }
  // The move-assignment below replaces the whole stage, so the load path and newest flag are saved
  // first and restored after it.
  std::string path = std::move(stage.m_strLoadPath);
  const int32_t newest = stage.m_bLoadNewest;
  stage = std::move(*work);
  stage.m_strLoadPath = std::move(path);
  stage.m_bLoadNewest = newest;
  stage.m_bLoadDone = 1;
  if (copy_to && copy_to != &stage) copy_to->CopySettingsFrom(stage, 1);
  return 1;
}

void GameStageLoadAbandon(cGameStage& stage) {
  StageReadCancel = 0;
  stage.m_bLoadDone = 0;
  g_GameLoadWork.reset();
}
