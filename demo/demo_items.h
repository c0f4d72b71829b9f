// The items of the Editor's demo stage (demo_items.cpp).
#pragma once
#include <string>

// Adds two items to data\vesk\Stage04 (written by WriteSheetDemoStage
// first), each in the stage palette and placed: "回復の薬", taken any number
// of times with a sound, whose commands show a message, wait and play a
// sound; and "フローの宝石", which appears while common variable 1 is 1 or
// more and whose flow change replaces its taker's flow B with one that
// jumps, then plays an animation. 1 when written.
int WriteItemDemoEntries(const std::string& root);
