// game_frame_bench OUT STAGE SECONDS: in a project folder, starts the Game
// as WinMain does (main window, InitGame with STAGE) and runs the scene
// manager's frames on this thread for SECONDS, then appends to OUT the
// stage's frame rate, the frames measured and the mean, median, shortest
// and longest frame period in milliseconds (from the end of one frame to the
// end of the next). The scene's start and fade-in are not measured.
#include <windows.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/platform_win32.h"
#include "game/data/game_globals_win32.h"
#include "game/runtime/scene.h"
#include "game/shell/game_shell_win32.h"
#include "tests/programs/game_window_win32.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  if (__argc < 4) return 2;
  const char* out = __argv[1];
  const double seconds = std::atof(__argv[3]);
  HWND hwnd = CreateGameWindowForBench(instance);
  if (!hwnd) return 3;
  if (!InitGame(__argv[2], SW_SHOWNORMAL)) return 4;
  InitDone = 1;
  AppActive = 1;
  timeBeginPeriod(1);
  LARGE_INTEGER freq, last, now;
  QueryPerformanceFrequency(&freq);
  std::vector<double> periods;
  const DWORD start = timeGetTime();
  QueryPerformanceCounter(&last);
  DWORD measuring = 0;
  while (timeGetTime() - start < DWORD((seconds + 30) * 1000)) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    if (!SceneManager.Frame()) break;
    QueryPerformanceCounter(&now);
    const double ms = double(now.QuadPart - last.QuadPart) * 1000.0 / double(freq.QuadPart);
    last = now;
    // Only the frames of the stage itself: after the scene's start and fade-in.
    cScene* scene = SceneManager.Scene(SceneManager.m_nScene);
    if (scene && scene->m_nPhase >= 1) {
      if (!measuring)
        measuring = timeGetTime();
      else
        periods.push_back(ms);
    }
    if (measuring && timeGetTime() - measuring >= DWORD(seconds * 1000)) break;
  }
  const int rate = SceneManager.m_nFrameRate;
  double total = 0;
  for (double p : periods) total += p;
  std::vector<double> sorted = periods;
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  if (FILE* fp = std::fopen(out, "ab")) {
    std::fprintf(fp, "rate %d frames %d mean %.2f median %.2f min %.2f max %.2f\n", rate, (int)n,
                 n ? total / n : 0.0, n ? sorted[n / 2] : 0.0, n ? sorted[0] : 0.0, n ? sorted[n - 1] : 0.0);
    std::fclose(fp);
  }
  UnInitGame();
  DestroyWindow(hwnd);
  timeEndPeriod(1);
  return 0;
}
