// The stage end on Windows: the CLEAR banner, the ranking hint line and the
// result panel over the frame, and the extra-life wait on the pause thread.
#include <windows.h>

#include <cstring>

#include "common/platform_win32.h"
#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_effect.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_end_platform.h"

void (*ResultPanelHook)(int x, int y, const int* positions) = nullptr;

namespace {
enum { kSheetWord = 51 };
}

void PlayDrawStageEnd(int banner, int split, int hint, const int* positions) {
  DDSURFACEDATA* back = &Display.BackBuffer;
  if (banner >= 0) {
    if (split)
      DDSplitBlt(back, 256, 192, 128, 32, 4, 96 - banner, &SystemSurfaces[kSheetWord], 0, 64, 1, 0);
    else
      DDBltFast(back, 256, 192, 128, 32, &SystemSurfaces[kSheetWord], 0, 64, 1);
  }
  if (hint && SystemData.m_vTerm.InRange(27)) {
    const std::string& text = SystemData.m_vTerm[27];
    Fonts[0].Draw(back, 320 - 8 * int(text.size()), 456, text.c_str(), 0);
  }
  if (positions && ResultPanelHook) ResultPanelHook(336, 224, positions);
}

void PlayExtraLifeWait(cPlayScene& scene) { scene.RunPauseThread(1); }

int PlayRankKeyDown() { return (GetAsyncKeyState(VK_F3) & 0x8000) ? 1 : 0; }
void PlaySetRankKey(int) {}

void PlayNameDialog() {
  if (hMainWnd) SendMessageA(hMainWnd, kRequestNameDialog, 0, 0);
}

void PlayRankingView(cPlayScene& scene) {
  if (!thRanking.Start(RankingLoop, &scene)) return;
  // The thread's queue exists once a post succeeds; a thread that has
  // already ended is not waited for.
  while (!PostThreadMessageA(thRanking.Id(), WM_APP, 0, 0)) {
    if (WaitForSingleObject(thRanking.Handle(), 0) == WAIT_OBJECT_0) break;
    Sleep(0);
  }
  thRanking.Wait();
}
