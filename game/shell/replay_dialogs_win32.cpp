/*
 * Shows the Windows save and open dialogs for replay files and runs the replay save or load behind
 * them. Both build a file filter from the replay extension and turn GDI display on around each
 * dialog and message box. The save proposes a name from the stage stem and picks the replay and
 * its start state by which. The open loads into the play globals and keeps the path only when the
 * load works.
 */
#include "game/shell/replay_dialogs_win32.h"

#include <cstring>

#include "common/file_dialogs_win32.h"
#include "common/msg_box.h"
#include "common/paths.h"
#include "common/platform.h"
#include "game/data/game_globals_win32.h"
#include "game/data/replay_file.h"
#include "game/platform/dd_display.h"
#include "game/platform/ds_sound.h"

namespace {
// "ReplayFile ( *.qorn_421 )" with its pattern, for the file dialogs.
std::string ReplayFilter(const std::string& extension) {
  // Description, NUL, pattern, then two NULs; the std::string keeps the embedded NULs, and the
  // final pair ends the list for the file dialog.
  std::string filter = "ReplayFile ( *." + extension + " )";
  filter += '\0';
  filter += "*." + extension;
  filter += '\0';
  filter += '\0';
  return filter;
}

void PlayErrorSound() {
  // The error sound plays only when sound 3 exists.
  if (Sounds.InRange(3)) DS_Play(&Sounds[3], 0);
}
}  // namespace

int ChooseReplaySavePath(char* buffer, const std::string& stem) {
  const std::string extension = ReplayExtension();
  std::string name;
  ProposeReplayName(name, stem);
  // The buffer is taken to hold MAX_PATH bytes; the proposed name is copied only when it fits with
  // its terminator, else the dialog starts empty.
  std::memset(buffer, 0, MAX_PATH);
  if (name.size() < MAX_PATH) std::memcpy(buffer, name.c_str(), name.size());
  const std::string filter = ReplayFilter(extension);
  std::string folder;
  // The folder's full path when it can be had, else the relative folder name.
  if (!SysFullPath(kReplayFolder, folder)) folder = kReplayFolder;
  DDShowGDI(1);
  const int chosen = SaveFileDialog(GetActiveWindow(), buffer, folder.c_str(), "保存先のファイル選択",
                                    filter.c_str(), extension.c_str(), 1);
  DDShowGDI(0);
  return chosen;
}

int SaveReplayRequest(HWND owner, int which) {
  char path[MAX_PATH];
  if (!ChooseReplaySavePath(path, PlayData.m_strStageStem)) return 0;
  cReplay& replay = which == 1 ? ReplayDataPrev : ReplayData;
  cStorySave& start = which == 1 ? PlayDataPrevStart : PlayDataStart;
  if (replay.Save(path, LoadedStage, StageCopy, start)) return 1;
  PlayErrorSound();
  DDShowGDI(1);
  ErrorBoxf("リプレイファイル %s を保存できませんでした！", path);
  DDShowGDI(0);
  return 0;
}

int OpenReplayRequest(HWND owner) {
  const std::string extension = ReplayExtension();
  const std::string filter = ReplayFilter(extension);
  char path[MAX_PATH] = {};
  DDShowGDI(1);
  const int chosen = OpenFileDialog(owner, path, sizeof path, kReplayFolder, "リプレイファイルの選択",
                                    filter.c_str(), extension.c_str(), 0, nullptr);
  DDShowGDI(0);
  if (!chosen) return 0;
  std::string relative = path;
  // The relative form is what gets loaded and kept in LoadedStagePath.
  PathToRelativeStr(relative);
  if (!ReplayData.Load(relative.c_str(), LoadedStage, StageCopy, PlayData)) {
    DDShowGDI(1);
    ErrorBoxf("リプレイファイル %s の読み込みに失敗しました！", relative.c_str());
    DDShowGDI(0);
    return 0;
  }
  // LoadedStagePath changes only after a successful load.
  LoadedStagePath = relative;
  return 1;
}
