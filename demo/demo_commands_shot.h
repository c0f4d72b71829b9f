// The shot and sword commands of the Editor's demo stage
// (demo_commands_shot.cpp).
#pragma once
#include <string>

// Appends to the stage palette of data\vesk\Stage04 (written before) the
// character "射手と剣士", whose one flow holds a ショット (落雷 in three
// columns, moving as a wave) and a ソード, and places it at (14, 12). 1 when
// written.
int WriteShotCommandDemo(const std::string& root);

// Where the character stands.
enum { kShotDemoX = 14, kShotDemoY = 12 };
