// StartNewGame and StartFromStageFile.
#include "game/shell/play_start.h"

#include <string>

#include "common/paths.h"
#include "game/data/game_globals.h"
#include "game/runtime/scene.h"
#include "game/shell/front_platform.h"

namespace {
// Lives of a play mode: 999999 when unlimited, else its start lives with
// one of them in play.
void SetStartLives(int play_mode, bool unlimited) {
  const cVector<int32_t>& infinite = SystemData.m_bInfiniteLives;
  if (unlimited || (infinite.InRange(play_mode) && infinite[play_mode])) {
    PlayData.m_nStartLives = PlayData.m_nLives = kUnlimitedLives;
    return;
  }
  const cVector<int32_t>& lives = SystemData.m_nLives;
  PlayData.m_nStartLives = lives.InRange(play_mode) ? lives[play_mode] : 1;
  PlayData.m_nLives = PlayData.m_nStartLives - 1;
}
}  // namespace

void StartNewGame() {
  PlayData.Reset();
  PlayData.m_nMapX = WorldMapData.m_nStartX;
  PlayData.m_nMapY = WorldMapData.m_nStartY;
  PlayData.m_nLap = 0;
  SetStartLives(kPlayStory, false);
}

int StartFromStageFile(const char* path, int newest) {
  const std::string given = path ? path : "";
  PlayData.Reset();
  if (!FrontLoadStage(given.c_str(), newest)) return 0;
  PlayData.m_nWorld = 1;
  PlayData.m_nStageNo = 1;
  SetStartLives(kPlayFree, SingleStage != 0);
  // The stem keys the bests and names the ranking and replay files; a path
  // without a relative form (another drive) keeps its full form.
  std::string stem = LoadedStagePath.empty() ? given : LoadedStagePath;
  if (!PathToRelativeStr(stem)) stem = LoadedStagePath.empty() ? given : LoadedStagePath;
  // One stem for one file, however it was named: "data\..." and ".\data\...".
  if (stem.compare(0, 2, ".\\") == 0) stem.erase(0, 2);
  PlayData.SetStagePath(stem.c_str());
  return 1;
}
