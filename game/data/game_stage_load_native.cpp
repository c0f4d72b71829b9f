// The stage load of the native build: the reader runs on a plain thread;
// there is no message queue to pump meanwhile.
#include <thread>

#include "game/data/game_stage_load.h"

int LoadStageFileInto(cGameStage& stage, const char* path, int newest, cGameStage* copy_to,
                      int refusal_closes) {
  if (!GameStageLoadPrepare(stage, path, newest, refusal_closes)) return 0;
  std::thread worker([&stage] { GameStageLoadRun(stage); });
  worker.join();
  return GameStageLoadFinish(stage, copy_to, refusal_closes);
}
