// Win32 side of the Game's additions: the close request of EcLogClose and
// the thread object's wait and suspend.
#include <windows.h>

#include <cstdarg>

#include "common/log.h"
#include "common/thread_win32.h"
#include "game/platform/game_common.h"

void EcLogClose(void* window, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  FormatBounded(text, sizeof text, format, args);
  va_end(args);
  EcLog(text);
  PostMessageA((HWND)window, WM_CLOSE, 0, 0);
}

void cThread::Wait() {
  if (!m_hThread) return;
  while (WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT) Sleep(1);  // a failed wait ends it too
  CloseHandle(m_hThread);
  m_hThread = nullptr;
}

int cThread::Suspend() {
  if (!m_hThread) return 1;
  return SuspendThread(m_hThread) != (DWORD)-1 ? 1 : 0;
}
