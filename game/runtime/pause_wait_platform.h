// The wait of scene.m_Wait (game wait, and the waits of messages, effects
// and pictures): on Windows the pause thread runs it while the game thread
// blocks; natively it runs at once in the caller, each frame drawn frozen
// and counted in m_nPauseFrames, and a key wait ends on the decide key the
// test scripted.
#pragma once

class cPlayScene;

void PlayPauseWait(cPlayScene& scene);
// Natively: a key wait ends after this many frozen frames (0 at once).
void PlaySetPauseDecide(int frames);
