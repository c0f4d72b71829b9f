// The pause thread: its own frame loop while a waiting command or the
// extra-life message holds the game still; the game thread blocks until it
// ends. Only one of the two threads draws and touches the stage at a time.
#include <windows.h>

#include "common/platform_win32.h"
#include "game/data/game_globals_win32.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scene.h"
#include "game/runtime/scene_frame.h"

unsigned __stdcall PauseLoop(void* argument) {
  cPlayScene* scene = static_cast<cPlayScene*>(argument);
  if (scene->m_bClosing) return 0;
  cVector<cInput> input = Input;  // a private copy
  cInput& in = input.At(0);
  in.ClearHistory();
  in.TrimLog();
  in.ClearDirection();
  in.ClearButtons();
  cWaitRecord& wait = scene->m_Wait;
  DWORD closing_since = 0;
  bool closing_seen = false;
  for (;;) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) break;
      continue;
    }
    if (!AppActive) {
      Sleep(1);
      continue;
    }
    if (scene->m_bClosing) {
      // The main thread's WM_QUIT ends the loop; should it be lost, the loop
      // ends itself 2 s later.
      if (!closing_seen) {
        closing_seen = true;
        closing_since = timeGetTime();
      }
      if (timeGetTime() - closing_since >= 2000) PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 0, 0);
      Sleep(1);
      continue;
    }
    WaitForFrameTime();
    if (!SceneManager.RestoreSurfaces() && hMainWnd) PostMessageA(hMainWnd, WM_CLOSE, 0, 0);
    PollInput(input);
    in.RecordHistory();
    if (CheckReplaySaveKeys()) continue;
    bool done = false;
    if (wait.m_nDelay > 0) {
      --wait.m_nDelay;
    } else if (!wait.m_bKeyWait) {
      done = --wait.m_nFrames < 0;
    } else if ((in.GetHistory(1, 0) & 1) && !(in.GetHistory(1, 1) & 1)) {
      RequestSe(1);
      scene->m_bHoldButtons = 1;
      done = true;
    }
    if (done) break;
    scene->Draw(0, 1, 0, 1);
    ++scene->m_nPauseFrames;
    SceneManager.PresentFrame();
  }
  return 1;
}

int cPlayScene::RunPauseThread(int post_start) {
  if (!thPause.Start(PauseLoop, this)) return 0;  // nothing to wait for
  if (post_start) {
    // The thread's queue exists once a post succeeds; a thread that has
    // already ended is not waited for.
    while (!PostThreadMessageA(thPause.Id(), WM_APP, 0, 0)) {
      if (WaitForSingleObject(thPause.Handle(), 0) == WAIT_OBJECT_0) break;
      Sleep(0);
    }
  }
  thPause.Wait();
  return 1;
}
