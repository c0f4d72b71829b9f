// A fingerprint of the play state after a frame: a recorded attempt played
// back must give the same value at every frame. It covers what the play
// frame changes so far: the play data, player 1's input, the scene's timers,
// counters and camera, the random generator, the heroes and characters
// (boxes, velocities, HP, SP, variables, jump state, flow and command
// states), the positions of the items and the stage's auto-scroll speeds
// (a code statement can change them); the shots have their marked place.
#pragma once
#include <cstdint>

class cPlayScene;

uint64_t PlayStateHash(const cPlayScene& scene);
