// The front end's display and requests without a window: the requests are
// recorded (PlayRecordedRequests) and answered as the tests script them.
#include <cstdio>

#include "game/data/game_globals.h"
#include "game/data/game_stage_load.h"
#include "game/runtime/play_platform.h"
#include "game/shell/front_platform.h"

namespace {
// The answers the two file requests give, set by FrontSetFileAnswers; both start at 0, so a test
// that sets none sees both requests as not chosen.
int StageAnswer = 0, ReplayAnswer = 0;
// The name RequestNameDialog writes into OptionData; left empty, the rank name keeps its value.
std::string DialogName;

// Appends "what value" to the recorded requests, for example Record("palette", 2) gives "palette
// 2"; snprintf cuts a longer text at 63 characters.
void Record(const char* what, int value) {
  char text[64];
  std::snprintf(text, sizeof text, "%s %d", what, value);
  PlayRecordedRequests().push_back(text);
}
}  // namespace

void FrontSetFileAnswers(int stage_file, int replay) {
  StageAnswer = stage_file;
  ReplayAnswer = replay;
}
void FrontSetDialogName(const std::string& name) { DialogName = name; }

int FrontLoadSurfaces(const int*, int) { return 1; }
void FrontReleaseSurfaces(const int*, int) {}
// Every row counts as loaded: kSurfGameMode answers 192 and any other row 640.
int FrontSurfaceWidth(int row) { return row == kSurfGameMode ? 192 : 640; }
int FrontIs8Bit() { return 0; }
int FrontCreateTitleMenu(const cTitleMenuBox&) { return 1; }
int FrontCreateOptionScreen(const cOptionScreen&) { return 1; }
void FrontRedrawTitleMenu(const cTitleMenuBox&) {}
void FrontRedrawOptionScreen(const cOptionScreen&) {}
void FrontReleaseMenuSurfaces() {}
void FrontDrawTitle(const cTitleMenuBox&, const cCursorMark*) {}
void FrontDrawSlots(int, int, int, int, const cCursorMark&) {}
void FrontDrawOptions(const cCursorMark*, int) {}
void FrontCursorSound(unsigned direction) {
  // Only the bits 4 and 8 (mask 12) record a sound: direction 1 records nothing, 5 records "cursor
  // 0".
  if (direction & 12) Record("cursor", 0);
}
// Records the table's value for the step, not the 0-10 step itself.
void FrontApplySeVolume(int volume) { Record("volume", SeVolumeTable[volume]); }
void FrontSelectPalette(int n) { Record("palette", n); }
void FrontRestartMusic(int on) { Record("music-player", on); }
int FrontLoadStage(const char* path, int newest) {
  if (!LoadStageFileInto(LoadedStage, path, newest, &StageCopy, 0)) return 0;
  // The loader's own path wins when it gives one (m_strLoadPath not empty); otherwise the path
  // asked for is kept.
  LoadedStagePath = LoadedStage.m_strLoadPath.empty() ? path : LoadedStage.m_strLoadPath;
  return 1;
}

int RequestOpenStageFile() {
  Record("open-stage", StageAnswer);
  return StageAnswer;
}
int FrontOpenReplay() {
  Record("open-replay", ReplayAnswer);
  return ReplayAnswer;
}
void RequestNameDialog() {
  Record("name-dialog", 0);
  // The request is recorded even when no name is scripted.
  if (!DialogName.empty()) OptionData.m_strRankName = DialogName;
}
