// game_close_request [TRIGGER]: posts WM_CLOSE to the Game's main window
// (class "Kelvane"), as its close button does. With TRIGGER it first waits
// (up to 120 s) for that file to exist, so a test can start it early and
// close the Game at an exact moment. Exit code 0 when the close was
// posted, 1 when there was no window within 10 s of the trigger.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (__argc > 1) {
    for (int i = 0; i < 24000 && GetFileAttributesA(__argv[1]) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(5);
  }
  for (int i = 0; i < 2000; ++i) {
    if (HWND game = FindWindowA("Kelvane", nullptr)) {
      if (PostMessageA(game, WM_CLOSE, 0, 0)) return 0;
    }
    Sleep(5);
  }
  return 1;
}
