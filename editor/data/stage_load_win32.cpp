// The threaded stage load of the Editor: the stage file is read on a worker
// thread while the interface thread removes, and drops without
// dispatching, the messages that arrive meanwhile. WM_QUIT abandons the
// load: the reader is asked to stop at its next safe point and is waited
// for (never terminated in the middle of a read), the load fails, and the
// quit message is posted again so the program still ends.
#include "editor/data/stage_load_win32.h"

#include <windows.h>

#include "common/log.h"
#include "editor/data/stage_load.h"

namespace {
unsigned __stdcall LoadProc(void* argument) {
  StageLoadRun(*static_cast<cEdStage*>(argument));
  return 0;
}
}  // namespace

int cEdStage::LoadThreaded(const char* path, int newest, cEdStage* copy_to) {
  if (!StageLoadPrepare(*this, path, newest)) return 0;
  if (!thEditStageLoad.Start(LoadProc, this)) {
    StageLoadAbandon(*this);
    return StageLoadFinish(*this, copy_to);  // reports the failed load
  }
  HANDLE thread = thEditStageLoad.Handle();
  while (WaitForSingleObject(thread, 0) == WAIT_TIMEOUT) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message != WM_QUIT) continue;  // dropped, not dispatched
      EcLog("msg.message == WM_QUIT");
      StageReadCancel = 1;
      WaitForSingleObject(thread, INFINITE);
      thEditStageLoad.Exit();
      StageLoadAbandon(*this);
      PostQuitMessage(static_cast<int>(msg.wParam));
      return 0;
    }
    // Nothing pending: sleep until a message arrives or the reader ends.
    MsgWaitForMultipleObjects(1, &thread, FALSE, 10, QS_ALLINPUT);
  }
  thEditStageLoad.Exit();
  return StageLoadFinish(*this, copy_to);
}
