// The pause wait without threads: the frame loop of the pause thread run
// in place, frozen, with scripted button words, so the tests see what a
// waiting command shows and when it ends.
#include <cstdio>
#include <deque>

#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"

namespace {
std::deque<unsigned> PauseButtons;
}

void PlayScriptPauseButtons(const std::vector<unsigned>& words) {
  PauseButtons.assign(words.begin(), words.end());
}

int cPlayScene::RunPauseThread(int) {
  if (m_bClosing) return 1;
  cWaitRecord& wait = m_Wait;
  unsigned prev = 0;
  int drawn = 0;
  for (;;) {
    if (wait.m_bKeyWait && wait.m_nDelay <= 0 && PauseButtons.empty()) {
      PlayRecordedRequests().push_back("pause-unanswered");
      break;
    }
    const unsigned word = PauseButtons.empty() ? 0 : PauseButtons.front();
    if (!PauseButtons.empty()) PauseButtons.pop_front();
    bool done = false;
    if (wait.m_nDelay > 0) {
      --wait.m_nDelay;
    } else if (!wait.m_bKeyWait) {
      done = --wait.m_nFrames < 0;
    } else if ((word & 1) && !(prev & 1)) {
      RequestSe(1);
      m_bHoldButtons = 1;
      done = true;
    }
    prev = word;
    if (done) break;
    Draw(0, 1, 0, 1);
    ++m_nPauseFrames;
    ++drawn;
  }
  char text[48];
  std::snprintf(text, sizeof text, "pause %d %d", wait.m_nKind, drawn);
  PlayRecordedRequests().push_back(text);
  return 1;
}
