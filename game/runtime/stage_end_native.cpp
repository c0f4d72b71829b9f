// The stage end's drawing and waits without a window: recorded for the tests.
#include <cstdio>

#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_end_platform.h"

// A call with neither the hint nor positions records nothing, even with a banner; otherwise it
// records one line with the banner, the hint and 1 or 0 for whether positions were given, and the
// split is not recorded.
void PlayDrawStageEnd(int banner, int, int hint, const int* positions) {
  if (!hint && !positions) return;
  char text[48];
  std::snprintf(text, sizeof text, "stage-end %d %d %d", banner, hint, positions ? 1 : 0);
  PlayRecordedRequests().push_back(text);
}

// Records the frame count of scene.m_Wait in place of waiting it out.
void PlayExtraLifeWait(cPlayScene& scene) {
  char text[32];
  std::snprintf(text, sizeof text, "wait %d", scene.m_Wait.m_nFrames);
  PlayRecordedRequests().push_back(text);
}

namespace {
// The F3 state that tests set through PlaySetRankKey and PlayRankKeyDown returns; 0 until a test
// sets it.
int RankKey = 0;
}
int PlayRankKeyDown() { return RankKey; }
void PlaySetRankKey(int down) { RankKey = down; }

void PlayNameDialog() { PlayRecordedRequests().push_back("name-dialog"); }
void PlayRankingView(cPlayScene&) { PlayRecordedRequests().push_back("ranking-view"); }
