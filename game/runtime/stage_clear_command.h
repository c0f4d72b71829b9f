// The flow command "ステージクリア" and the clear it asks of the play scene.
#pragma once
#include <cstdint>

#include "common/containers.h"

// The command's parameters (0 next part: the next one, by number or none;
// 1 the number; 2 the world-map jump on, 3 its x, 4 its y, each held
// inside the world map): the play scene's next part and its clear request.
// 1, or 0 without a play scene.
int ApplyStageClear(const cVector<int32_t>& params);
// Puts the command's handler into CommandExecTable.
void RegisterStageClearCommand();
