// F1 and F2 during play: saving the attempt being played or the one before.
#include "game/data/game_globals.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/scene.h"

namespace {
// Calls left before an empty buffer may give the error sound again. Only
// the thread that drives the play frames calls CheckReplaySaveKeys.
int NoticeCooldown = 0;
}  // namespace

int CheckReplaySaveKeys() {
  if (SceneManager.m_nGameMode == kGameReplay || !SystemData.m_bReplayKeys) return 0;
  if (NoticeCooldown > 0) --NoticeCooldown;
  int which;
  if (PlayReplayKeyDown(0))
    which = 0;
  else if (PlayReplayKeyDown(1))
    which = 1;
  else
    return 0;
  const cReplay& replay = which == 0 ? ReplayData : ReplayDataPrev;
  if (replay.Frames() == 0) {
    if (NoticeCooldown <= 0) {
      RequestSe(3);
      NoticeCooldown = 60;
    }
    return 0;
  }
  RequestSe(1);
  RequestSaveReplay(which);
  return 1;
}
