#include "game/data/game_stage_load_win32.h"

#include <windows.h>

#include "common/log.h"
#include "common/platform.h"
#include "common/system_info.h"

volatile int StageLoadCloseRequested = 0;

namespace {
// LoadStageThreadProc: the reader on the stage-load thread.
unsigned __stdcall LoadStageThreadProc(void* argument) {
  GameStageLoadRun(*static_cast<cGameStage*>(argument));
  return 0;
}
}  // namespace

int LoadStageFileOn(cThread& thread, cGameStage& stage, const char* path, int newest, cGameStage* copy_to,
                    int refusal_closes) {
  const uint32_t start_ms = ProcessUptimeMs();
  if (!GameStageLoadPrepare(stage, path, newest, refusal_closes)) return 0;
  const uint32_t read_ms = ProcessUptimeMs();
  if (!thread.Start(LoadStageThreadProc, &stage)) {
    GameStageLoadAbandon(stage);
    return GameStageLoadFinish(stage, copy_to, refusal_closes);  // reports the failed load
  }
  HANDLE handle = thread.Handle();
  while (WaitForSingleObject(handle, 0) == WAIT_TIMEOUT) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        EcLog("msg.message == WM_QUIT");
        StageReadCancel = 1;
        WaitForSingleObject(handle, INFINITE);
        thread.Exit();
        GameStageLoadAbandon(stage);
        PostQuitMessage(static_cast<int>(msg.wParam));
        return 0;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      continue;
    }
    // Nothing pending: sleep until a message arrives or the reader ends.
    MsgWaitForMultipleObjects(1, &handle, FALSE, 10, QS_ALLINPUT);
  }
  thread.Exit();  // the reader has ended: this only forgets it
  if (StageLoadCloseRequested) {
    StageLoadCloseRequested = 0;
    EcLog("StageLoad closed");
    GameStageLoadAbandon(stage);
    SysRequestMainClose(false);
    return 0;
  }
  const uint32_t finish_ms = ProcessUptimeMs();
  const int ok = GameStageLoadFinish(stage, copy_to, refusal_closes);
  // Where a stage load's time goes: finding and checking the file, the
  // reader thread, and the hand-over to the stage being played.
  Log("Time : Stage load: check %u, read %u, hand-over %u ms", unsigned(read_ms - start_ms),
      unsigned(finish_ms - read_ms), unsigned(ProcessUptimeMs() - finish_ms));
  return ok;
}
