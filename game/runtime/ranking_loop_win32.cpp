// The ranking view at the stage end: the ranking thread's own frame loop
// over the stage's frame with the ranking list, the new entry marked, until
// decide; the game thread waits for it. Only one of the two threads draws
// at a time.
#include <windows.h>

#include "common/platform_win32.h"
#include "game/data/game_globals_win32.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scene.h"
#include "game/runtime/scene_frame.h"
#include "game/runtime/stage_end_platform.h"

void (*RankingListHook)(int x, int y, int genre, int marked_row) = nullptr;

unsigned __stdcall RankingLoop(void* argument) {
  cPlayScene* scene = static_cast<cPlayScene*>(argument);
  const int mode = SceneManager.m_nPlayMode;
  PlayData.StepRankGenre(mode, 0);
  cInput& in = Input.At(0);
  for (;;) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return 1;
      continue;
    }
    if (!AppActive) {
      Sleep(1);
      continue;
    }
    WaitForFrameTime();
    if (!SceneManager.RestoreSurfaces() && hMainWnd) PostMessageA(hMainWnd, WM_CLOSE, 0, 0);
    PollInput(Input);
    in.LatchButtons(15);
    in.ApplyRepeat();
    if (in.m_wButtons & 1) break;
    if ((in.m_wButtons & 8) && SystemData.CountRankGenres(mode) > 1) {
      RequestSe(6);
      PlayData.StepRankGenre(mode, 1);
    }
    scene->Draw(0, 1, 0, 1);
    const int genre = PlayData.m_nRankGenre;
    const int marked = scene->m_vRankPos.InRange(genre) ? scene->m_vRankPos[genre] : -1;
    if (RankingListHook) RankingListHook(184, 64, genre, marked);
    SceneManager.PresentFrame();
  }
  RequestSe(1);
  return 1;
}
