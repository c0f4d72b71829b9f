// game_editor_stub LOG [GAME.EXE [ARGUMENT]]: opens a window of class and
// caption "Kelvane", as the Editor's frame window, and appends one line to
// LOG for every WM_COPYDATA it receives ("copydata TYPE SIZE VALUE
// WPARAM-SET"). With GAME.EXE it starts the Game with the show command
// SW_SHOW (as the Editor's test play does), waits for it to end and logs
// "exit CODE"; it ends 2 s after the Game, or after 120 s.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {
const char* LogPath = nullptr;

void Append(const char* line) {
  if (FILE* fp = std::fopen(LogPath, "ab")) {
    std::fprintf(fp, "%s\n", line);
    std::fclose(fp);
  }
}

LRESULT CALLBACK StubProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COPYDATA) {
    const COPYDATASTRUCT* cds = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    int value = 0;
    if (cds && cds->lpData && cds->cbData >= 4) std::memcpy(&value, cds->lpData, 4);
    char line[128];
    std::snprintf(line, sizeof line, "copydata %d %d %d %d", cds ? (int)cds->dwData : -1,
                  cds ? (int)cds->cbData : -1, value, wparam ? 1 : 0);
    Append(line);
    return 1;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  if (__argc < 2) return 2;
  LogPath = __argv[1];
  WNDCLASSA wc = {};
  wc.lpfnWndProc = StubProc;
  wc.hInstance = instance;
  wc.lpszClassName = "Kelvane";
  if (!RegisterClassA(&wc)) return 3;
  HWND hwnd = CreateWindowExA(0, "Kelvane", "Kelvane", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                              instance, nullptr);
  if (!hwnd) return 4;
  Append("ready");
  HANDLE process = nullptr;
  if (__argc >= 3) {
    std::string command = std::string("\"") + __argv[2] + "\"";
    if (__argc >= 4) command += std::string(" ") + __argv[3];
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
      Append("start failed");
      return 5;
    }
    CloseHandle(pi.hThread);
    process = pi.hProcess;
  }
  const DWORD start = GetTickCount();
  DWORD ended = 0;
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return 0;
      DispatchMessageA(&msg);
    }
    const DWORD now = GetTickCount();
    if (now - start > 120000) {
      Append("timeout");
      break;
    }
    if (process && !ended && WaitForSingleObject(process, 0) == WAIT_OBJECT_0) {
      DWORD code = 0;
      GetExitCodeProcess(process, &code);
      char line[64];
      std::snprintf(line, sizeof line, "exit %lu", (unsigned long)code);
      Append(line);
      ended = now ? now : 1;
    }
    if (ended && now - ended > 2000) break;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  if (process) CloseHandle(process);
  DestroyWindow(hwnd);
  return 0;
}
