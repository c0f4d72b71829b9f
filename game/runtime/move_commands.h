// The movement commands' handlers in the command tables: "直線移動" (2)
// and "ジャンプ" (10). The other movement types come with the other
// characters.
#pragma once

// Puts the handlers of the movement commands built so far into
// CommandStartTable and CommandExecTable.
void RegisterMoveCommands();
// The other characters' movement types 3 to 9 (chara_moves.cpp).
void RegisterCharaMoveCommands();
