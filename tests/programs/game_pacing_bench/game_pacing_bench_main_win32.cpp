// game_pacing_bench OUT STAGE SECONDS RATE: in a project folder, starts the
// Game as WinMain does (main window, InitGame with STAGE, the main thread's
// message loop, the frames on thGame), plays the stage at RATE frames a
// second for SECONDS once its fade-in is over, then closes the window as a
// user would and appends to OUT one line: the rate, the frames measured,
// the mean and 99th-percentile frame period in milliseconds (end of one
// frame to the end of the next) and the CPU time per second of play of the
// whole process, of the main thread and of the game thread (the process
// also holds the system's drawing threads). OUT.play is made when the
// measured play begins.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/platform_win32.h"
#include "game/data/game_globals.h"
#include "game/data/game_globals_win32.h"
#include "game/runtime/scene.h"
#include "game/shell/game_shell_win32.h"
#include "tests/programs/game_window_win32.h"

namespace {
const char* g_Out = nullptr;
double g_Seconds = 10;

HANDLE g_MainThread = nullptr;

double Seconds(const FILETIME& t) {
  return double((unsigned long long)t.dwHighDateTime << 32 | t.dwLowDateTime) / 1e7;
}

// CPU seconds so far: the process, the main thread, the game thread.
struct cCpu {
  double process = 0, main = 0, game = 0;
};
cCpu CpuNow() {
  FILETIME created, exited, kernel, user;
  cCpu c;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  c.process = Seconds(kernel) + Seconds(user);
  GetThreadTimes(g_MainThread, &created, &exited, &kernel, &user);
  c.main = Seconds(kernel) + Seconds(user);
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  c.game = Seconds(kernel) + Seconds(user);
  return c;
}

double Now(const LARGE_INTEGER& freq) {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) * 1000.0 / double(freq.QuadPart);
}

// The game thread: GameLoop's frames, timed. The stage's frames count once
// the scene is past its fade-in.
unsigned __stdcall BenchLoop(void*) {
  LARGE_INTEGER freq;
  QueryPerformanceFrequency(&freq);
  std::vector<double> periods;
  double last = Now(freq), start = 0;
  cCpu cpu0;
  bool measuring = false;
  const DWORD limit = timeGetTime() + DWORD((g_Seconds + 30) * 1000);
  for (;;) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return 1;
      continue;
    }
    if (!SceneManager.Frame()) break;
    const double now = Now(freq);
    cScene* scene = SceneManager.Scene(SceneManager.m_nScene);
    if (scene && scene->m_nPhase >= 1) {
      if (!measuring) {
        measuring = true;
        start = now;
        cpu0 = CpuNow();
        // OUT.play tells a watching script that the measured play begins
        // (it reads the threads' CPU times from outside meanwhile).
        const std::string marker = std::string(g_Out) + ".play";
        if (FILE* fp = std::fopen(marker.c_str(), "wb")) std::fclose(fp);
      } else {
        periods.push_back(now - last);
      }
    }
    last = now;
    if ((measuring && now - start >= g_Seconds * 1000) || timeGetTime() > limit) break;
  }
  const cCpu cpu1 = CpuNow();
  const double played = measuring ? (last - start) / 1000 : 1;
  std::sort(periods.begin(), periods.end());
  const size_t n = periods.size();
  double total = 0;
  for (double p : periods) total += p;
  if (FILE* fp = std::fopen(g_Out, "ab")) {
    std::fprintf(fp, "rate %d frames %d mean %.3f p99 %.3f cpu %.3f main %.3f game %.3f\n",
                 SceneManager.m_nFrameRate, (int)n, n ? total / n : 0.0,
                 n ? periods[std::min(n - 1, n * 99 / 100)] : 0.0, (cpu1.process - cpu0.process) / played,
                 (cpu1.main - cpu0.main) / played, (cpu1.game - cpu0.game) / played);
    std::fclose(fp);
  }
  PostMessageA(hMainWnd, WM_CLOSE, 0, 0);
  // Ends on the WM_QUIT of the close.
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
  }
  return 1;
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  if (__argc < 5) return 2;
  g_Out = __argv[1];
  g_Seconds = std::atof(__argv[3]);
  const int rate = std::atoi(__argv[4]);
  HWND hwnd = CreateGameWindowForBench(instance);
  if (!hwnd) return 3;
  if (!InitGame(__argv[2], SW_SHOWNORMAL)) return 4;
  // The stage runs at the rate asked for (its set-up reads the copy).
  if (rate > 0) LoadedStage.m_nFrameRate = StageCopy.m_nFrameRate = rate;
  InitDone = 1;
  AppActive = 1;
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &g_MainThread, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  if (!thGame.Start(BenchLoop, nullptr)) return 5;
  const int result = RunMainLoop();
  UnInitGame();
  return result;
}
