// The pause thread's wait run in the caller, for the tests: the same
// counting as the pause loop, the decide key scripted.
#include <cstdio>

#include "game/runtime/pause_wait_platform.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"

namespace {
int DecideAfter = 0;
}

void PlaySetPauseDecide(int frames) { DecideAfter = frames; }

void PlayPauseWait(cPlayScene& scene) {
  cWaitRecord& wait = scene.m_Wait;
  char text[32];
  std::snprintf(text, sizeof text, "pause-wait %d", wait.m_nFrames);
  PlayRecordedRequests().push_back(text);
  for (int frame = 0;; ++frame) {
    bool done = false;
    if (wait.m_nDelay > 0) {
      --wait.m_nDelay;
    } else if (!wait.m_bKeyWait) {
      done = --wait.m_nFrames < 0;
    } else if (frame >= DecideAfter) {
      RequestSe(1);
      scene.m_bHoldButtons = 1;
      done = true;
    }
    if (done) break;
    scene.Draw(0, 1, 0, 1);
    ++scene.m_nPauseFrames;
  }
}
