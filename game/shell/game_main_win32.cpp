// Game entry point: the single instance, the logs, the main window, the
// start-up, the game thread and the main thread's message loop, then the
// shut-down.
#include <windows.h>

#include <string>

#include "common/dat_file.h"
#include "common/log.h"
#include "common/msg_box.h"
#include "common/platform.h"
#include "common/platform_win32.h"
#include "common/program_start_win32.h"
#include "common/system_info.h"
#include "game/data/game_globals_win32.h"
#include "game/data/test_play.h"
#include "game/platform/game_common.h"
#include "game/platform/start_timing.h"
#include "game/platform/start_warmup.h"
#include "game/shell/game_shell_win32.h"
#include "game/shell/system_ini.h"

namespace {
const DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// The command line as the stage path: one pair of surrounding quotes and
// the blanks around it are not part of the path.
std::string StagePathOf(const char* cmd_line) {
  std::string s = cmd_line ? cmd_line : "";
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  size_t start = 0;
  while (start < s.size() && (s[start] == ' ' || s[start] == '\t')) ++start;
  s.erase(0, start);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

// The display mode System.ini most likely asks for, read before the
// project: its key names come from the project's System data, and this
// guess knows only the default name. A wrong guess costs the overlap only.
bool ExpectDirect3D() {
  cVector<cEdSysLabel2> keys;
  keys.resize(1);
  keys[0].SetNumber("Direct3D", 1);
  cSystemIni ini;
  SetSystemIniDefaults(ini, keys);
  ReadSystemIni("System.ini", ini, keys);
  return ini.Direct3D != 0;
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmd_line, int show) {
  // What the process took before its first line here: loading and
  // initialising the libraries it imports, and the desktop's start.
  const uint32_t main_entered = ProcessUptimeMs();
  // The single instance comes first: a refused copy writes no file (the
  // running copy's report log stays whole) and starts nothing it would
  // have to wait for, so it ends as soon as the user answers.
  HANDLE mutex = nullptr;
  if (!ClaimSingleInstance("ゲーム", mutex)) return 0;
  // The display's object (Direct3D or DirectDraw) and the sound drivers are
  // made on worker threads while the logs, the window and the project take
  // the main thread.
  StartWarmUp(ExpectDirect3D());
  cWarmUpGuard warm_up(2000);
  // The start-up steps' times go to the report log (the start-up benchmark
  // reads them); the first is the log's own opening with the system report.
  cStepTimer report_timer("System report");
  if (!OpenProgramLogs("EC_Game.txt", "Report_Game.txt")) {
    if (mutex) CloseHandle(mutex);
    return 0;
  }
  report_timer.Stop();
  LogStartStep("Logs open");
  Log("Time : Main entered %u ms", (unsigned)main_entered);
  SetTestPlayMode(show);

  cStepTimer window_timer("Window created");
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = MainWndProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(101));
  wc.hIconSm = wc.hIcon;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
  wc.lpszClassName = kGameWindowClass;
  if (!RegisterClassExA(&wc)) {
    if (mutex) CloseHandle(mutex);
    return 0;
  }

  GameWnd.m_hInst = instance;
  GameWnd.SetSizeInfo(640, 480, 100, 100, 640, 480, kWindowStyle, 0, 0, 0, 0, 0);
  HWND hwnd = CreateWindowExA(0, kGameWindowClass, "", kWindowStyle, 100, 100, GameWnd.m_WindowSize.cx,
                              GameWnd.m_WindowSize.cy, nullptr, nullptr, instance, nullptr);
  if (!hwnd) {
    ErrorBox("ウインドウが生成出来ません！");
    if (mutex) CloseHandle(mutex);
    return 0;
  }
  GameWnd.m_hWnd = hwnd;
  hMainWnd = hwnd;
  GameWnd.CenterOnDesktop();
  window_timer.Stop();
  EcLogf("G");
  if (TestPlayMode) GameWnd.NotifyEditorStart(1);

  EcLogf("H");
  const std::string stage = StagePathOf(cmd_line);
  const bool started = InitGame(stage.c_str(), show);
  EcLogf("I");
  // A close during the start-up (through a load's message pump or an error
  // box's) ends the program here: nothing is started after it.
  if (!started || GameCloseAsked || !IsWindow(hwnd)) {
    UnInitGame();
    // The window goes too, so a test play's Editor hears of the end.
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
    if (mutex) CloseHandle(mutex);
    return 0;
  }
  InitDone = 1;
  if (GetForegroundWindow() == hwnd) AppActive = 1;
  if (!thGame.Start(GameLoop, nullptr)) {
    LogError("ゲームスレッドを開始できません！");
    UnInitGame();
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
    if (mutex) CloseHandle(mutex);
    return 0;
  }
  // The game thread's queue exists once a post to it succeeds; a thread
  // that has already ended has no queue and is not waited for.
  while (!PostThreadMessageA(thGame.Id(), WM_APP, 0, 0)) {
    if (WaitForSingleObject(thGame.Handle(), 0) == WAIT_OBJECT_0) break;
    Sleep(0);
  }
  EcLogf("J");

  const int result = RunMainLoop();
  UnInitGame();
  EcLogf("UnInitGame後");
  if (mutex) CloseHandle(mutex);
  EcLogf("ReleaseMutex後");
  return result;
}
