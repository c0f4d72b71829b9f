// The smallest stage clear: nothing is tallied yet. The clear tally, the
// result values and the ranking positions replace this file with the stage
// end.
#include "game/runtime/play_scene.h"

void cPlayScene::OnStageClear() {}
