// The pause thread's wait for the waiting commands.
#include "game/runtime/pause_wait_platform.h"
#include "game/runtime/play_scene.h"

void PlayPauseWait(cPlayScene& scene) { scene.RunPauseThread(1); }
void PlaySetPauseDecide(int) {}
