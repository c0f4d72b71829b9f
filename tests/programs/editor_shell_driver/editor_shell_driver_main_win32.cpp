// Helper of the Editor's program tests (console program):
//   value             runs dialog 101 on 5 (1..999), prints "result value"
//   string            runs dialog 102 on "名前" (12 bytes), prints "result text"
//   busy              shows dialog 132 twice (the second replaces the first)
//                     for 3 s, prints the number of busy windows, hides it
//   copydata          sends the Editor's frame stray and malformed notices
//   game-path PATH    sets the project options to the configured Game PATH
//   activate TITLE    brings the window TITLE to the foreground (the display
//                     has no window manager to do it on a click)
//   foreground TITLE  exit code 0 when the window TITLE is the foreground
//   activate-game     the same for the Game's window (class "Kelvane",
//                     another caption than the Editor's frame)
//   key TITLE KEY     brings the window TITLE to the foreground and posts it
//                     KEY (F5, F7, Escape, Return) as the keyboard would:
//                     without a window manager, keys typed into the X
//                     display do not always reach a window the Editor or
//                     the Game has just shown
//   key-game KEY      the same for the Game's window
//   close TITLE       posts WM_CLOSE to the window TITLE, as its close box does
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/dat_file.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/shell/input_dialogs_win32.h"

namespace {
int CountBusyWindows() {
  int n = 0;
  for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, "ステージの読み込み"); w;
       w = FindWindowExA(nullptr, w, nullptr, "ステージの読み込み"))
    n += IsWindowVisible(w) ? 1 : 0;
  return n;
}

void Pump(DWORD ms) {
  const DWORD end = GetTickCount() + ms;
  while (GetTickCount() < end) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(10);
  }
}

int SendNotices() {
  HWND frame = FindWindowA("Kelvane", "Kelvane");
  if (!frame) {
    std::printf("no frame\n");
    return 1;
  }
  const int32_t one = 1, zero = 0;
  struct Notice {
    ULONG_PTR type;
    const void* data;
    DWORD size;
  } notices[] = {{0, nullptr, 4}, {0, &one, 0}, {0, &one, 3},   {0, &zero, 4},
                 {7, &one, 4},    {1, &one, 4}, {1, nullptr, 0}};
  for (const Notice& n : notices) {
    COPYDATASTRUCT cds = {n.type, n.size, const_cast<void*>(n.data)};
    SendMessageA(frame, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
  }
  // A WM_COPYDATA without a data block at all.
  SendMessageA(frame, WM_COPYDATA, 0, 0);
  std::printf("sent %d notices\n", static_cast<int>(sizeof notices / sizeof notices[0]) + 1);
  return 0;
}

// The Game's visible main window, or null.
HWND FindGameWindow() {
  for (HWND w = FindWindowExA(nullptr, nullptr, "Kelvane", nullptr); w;
       w = FindWindowExA(nullptr, w, "Kelvane", nullptr)) {
    char title[64] = "";
    GetWindowTextA(w, title, sizeof title);
    if (std::strcmp(title, "Kelvane") != 0 && IsWindowVisible(w)) return w;
  }
  return nullptr;
}

// Brings w to the foreground (the Editor translates its accelerators only
// in its active window) and posts the key's down and up messages. The
// activation reaches w's thread as a sent message, so it is served before
// the posted key. 0 when posted.
int PostKey(HWND w, const char* key) {
  static const struct {
    const char* name;
    UINT vk;
  } keys[] = {{"F5", VK_F5}, {"F7", VK_F7}, {"Escape", VK_ESCAPE}, {"Return", VK_RETURN}};
  UINT vk = 0;
  for (const auto& k : keys)
    if (std::strcmp(k.name, key) == 0) vk = k.vk;
  if (!w || !vk) return 1;
  SetForegroundWindow(w);
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)) << 16;
  const bool down = PostMessageA(w, WM_KEYDOWN, vk, scan | 1);
  const bool up = PostMessageA(w, WM_KEYUP, vk, scan | 0xC0000001);
  return down && up ? 0 : 1;
}

int SetGamePath(const char* path) {
  DatSetVersion(kDataVersion, 0);
  if (!PrjOptionData.Load(PathPrjOption.c_str())) return 1;
  PrjOptionData.m_bAutoGame = path[0] ? 0 : 1;
  PrjOptionData.m_strGamePath = path;
  return PrjOptionData.Save(PathPrjOption.c_str()) ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  InitCommonControls();
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "value") {
    int value = 5;
    const int result = InputValue(nullptr, nullptr, &value, 1, 999, "データ数");
    std::printf("%d %d\n", result, value);
    return 0;
  }
  if (mode == "string") {
    std::string text = "名前";
    const int result = InputString(nullptr, nullptr, &text, 12, 1, "変数名の入力");
    std::printf("%d %s\n", result, text.c_str());
    return 0;
  }
  if (mode == "busy") {
    ShowBusy(nullptr, nullptr, "ステージを読み込んでいます...", "ステージの読み込み", 1);
    Pump(200);
    ShowBusy(nullptr, nullptr, "ステージを読み込んでいます...", "ステージの読み込み", 1);
    Pump(3000);
    std::printf("busy windows: %d\n", CountBusyWindows());
    HideBusy();
    Pump(100);
    std::printf("after hide: %d\n", CountBusyWindows());
    return 0;
  }
  if (mode == "copydata") return SendNotices();
  if (mode == "game-path" && argc > 2) return SetGamePath(argv[2]);
  if (mode == "activate-game") {
    HWND w = FindGameWindow();
    return w && SetForegroundWindow(w) ? 0 : 1;
  }
  if (mode == "key" && argc > 3) return PostKey(FindWindowA(nullptr, argv[2]), argv[3]);
  if (mode == "key-game" && argc > 2) return PostKey(FindGameWindow(), argv[2]);
  if (mode == "close" && argc > 2) {
    HWND w = FindWindowA(nullptr, argv[2]);
    return w && PostMessageA(w, WM_CLOSE, 0, 0) ? 0 : 1;
  }
  if (mode == "foreground" && argc > 2) {
    HWND w = FindWindowA(nullptr, argv[2]);
    return w && GetForegroundWindow() == w ? 0 : 1;
  }
  if (mode == "activate" && argc > 2) {
    HWND w = FindWindowA(nullptr, argv[2]);
    return w && SetForegroundWindow(w) ? 0 : 1;
  }
  std::printf(
      "usage: editor_shell_driver value|string|busy|copydata|game-path PATH|activate TITLE|foreground TITLE|"
      "activate-game|key TITLE KEY|key-game KEY|close TITLE\n");
  return 2;
}
