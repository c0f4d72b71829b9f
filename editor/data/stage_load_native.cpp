// The threaded stage load of the native build: the reader runs on a plain
// thread; there is no message queue to drain meanwhile.
#include <thread>

#include "editor/data/stage_load.h"

int cEdStage::LoadThreaded(const char* path, int newest, cEdStage* copy_to) {
  if (!StageLoadPrepare(*this, path, newest)) return 0;
  std::thread worker([this] { StageLoadRun(*this); });
  worker.join();
  return StageLoadFinish(*this, copy_to);
}
