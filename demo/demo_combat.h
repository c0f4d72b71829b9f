// The demo project's combat stage data\vesk\Stage05 (demo_combat.cpp).
#pragma once
#include <string>

// Writes Stage05 into the project folder root: the hero (faction 0, whose
// touch hurts) starts above a moving platform that carries it across a
// pit and back; beyond the pit an enemy whose touch hurts patrols, a weak
// enemy that dies on touch carries a coin, and coins hang over the pit.
// 1 when written.
int WriteCombatStage(const std::string& root);
