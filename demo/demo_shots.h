// The demo project's shot stage data\vesk\Stage08 (demo_shots.cpp).
#pragma once
#include <string>

// Writes Stage08 into the project folder root: the hero fires with X (again
// and again while it is held) and swings its sword with C, both bursting
// into the explosion (effect 1, whose sheet bmp\effect\Blast.bmp this
// writes) where they hit; a target that does not shoot stands in front of
// it and falls after three hits; further right a turret aims shots of
// twice the size at the hero every second and a summoner calls a walker
// every four seconds. 1 when written.
int WriteShotStage(const std::string& root);
