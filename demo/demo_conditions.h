// The demo stage for the Editor's conditions and flows (demo_conditions.cpp).
#pragma once
#include <string>

// Writes data\vesk\Stage07 ("条件とフローのステージ"): a hero whose flow
// jumps on ← and Z pressed together, a guard whose flows use all seven
// condition kinds (and a key condition with "1～∞"), a character that
// appears only while a common variable holds, and an item whose command
// adds a flow to the character that takes it. 1 when written.
int WriteConditionDemoStage(const std::string& root);
