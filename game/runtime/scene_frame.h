// The scene manager's frame helpers that the game, pause and ranking loops
// share (Windows).
#pragma once
#include <cstdint>

#include "common/containers.h"
#include "game/platform/input.h"

// Blocks until the frame is due at the scene manager's frame rate: sleeps
// until about 1 ms before, then polls the frame timer; no wait with
// Direct3D and vertical sync, or without a display.
void WaitForFrameTime();
// Reads input state 0 with the configured or the fixed scheme.
void PollInput(cVector<cInput>& inputs);
// 8-bit DirectDraw: the options' palette n (0-23) with its half-blend
// table; 0 after its message on failure, 1 otherwise.
int SelectPalette(int n);
// 8-bit DirectDraw: hands entries 0-254 of the base palette to the display.
void SetDisplayPalette();

// The invincible characters' colours (Direct3D): entry k for a character
// definition's invincibility effect k (1-9), an opaque colour and a blend mode.
struct cInvincibleColor {
  uint32_t dwColor = 0;
  int nBlendMode = 0;
};
enum { kInvincibleColors = 10 };
extern cInvincibleColor InvincibleColors[kInvincibleColors];
// One step of the colour animation, once per drawn frame: the invincible
// colours swing (Direct3D); palette entries 208-239 rotate in groups of
// four every sixth call (8-bit DirectDraw with the System switch on).
void CycleColorAnimation();
