// The movement and summon commands in the Editor's demo stage
// (demo_commands_move.cpp).
#pragma once
#include <string>

// Appends to data\vesk\Stage04 (written before) the character "移動と召喚",
// placed at (4, 12), with one flow holding one command of each movement
// kind (ウエイト .. ジャンプ) and of each summon kind, so the Editor opens
// every one of their dialogs on stored values. 1 when written.
int WriteMoveCommandsDemo(const std::string& root);
enum { kMoveCommandsDemoX = 4, kMoveCommandsDemoY = 12 };
