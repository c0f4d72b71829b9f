// LoadStageFileInto of the Windows build: the reader runs on thStageLoad.
#include "game/data/game_stage_load_win32.h"

int LoadStageFileInto(cGameStage& stage, const char* path, int newest, cGameStage* copy_to,
                      int refusal_closes) {
  return LoadStageFileOn(thStageLoad, stage, path, newest, copy_to, refusal_closes);
}
