// The main thread's message loop (shared by WinMain and the Game's
// benchmarks) and the stop of a worker thread at the close.
#include <windows.h>

#include "common/log.h"

#include "game/data/game_globals_win32.h"
#include "game/shell/game_shell_win32.h"

int RunMainLoop() {
  // The frames run on the game thread: this thread only answers messages
  // (the workers' requests among them), so it waits for them, active or not.
  MSG msg = {};
  for (;;) {
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) break;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    } else {
      WaitMessage();
    }
  }
  return (int)msg.wParam;
}

void StopWorker(cThread& thread) {
  if (!thread.Running()) return;
  thread.Resume();
  const DWORD id = thread.Id();
  HANDLE handle = thread.Handle();
  PostThreadMessageA(id, WM_QUIT, 0, 0);
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < kStopWorkerMs) {
    const DWORD r = MsgWaitForMultipleObjects(1, &handle, FALSE, 10, QS_SENDMESSAGE);
    if (r != WAIT_TIMEOUT && r != WAIT_OBJECT_0 + 1) break;  // ended, or the wait failed
    // A request the worker sent meanwhile is answered (without work while
    // closing) so that it can see its WM_QUIT.
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    PostThreadMessageA(id, WM_QUIT, 0, 0);
  }
  thread.Exit();  // closes the handle; ends the thread by force only if it never stopped
}
