// The flow command "ステージクリア" (type 17): the next part of the stage,
// an optional jump of the world-map position, and the clear request that
// ends the stage at the end of the pass.
#include <algorithm>

#include "editor/data/command.h"
#include "game/data/game_globals.h"
#include "game/runtime/command_state.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_clear_command.h"

namespace {
enum { kClearNextPart = 0, kClearNumbered = 1 };

int ExecStageClear(cCharaBase&, cCommandState& state) {
  if (state.m_pDef) ApplyStageClear(state.m_pDef->m_Params);
  return 1;
}
}  // namespace

int ApplyStageClear(const cVector<int32_t>& params) {
  auto param = [&](int i) { return params.InRange(i) ? int(params[i]) : 0; };
  cPlayScene* scene = PlayScene;
  if (!scene) return 0;
  switch (param(0)) {
    case kClearNextPart:
      scene->m_nNextPart = PlayData.m_nStageNo + 1;
      break;
    case kClearNumbered:
      scene->m_nNextPart = param(1);
      break;
    default:
      scene->m_nNextPart = 0;
      break;
  }
  if (param(2)) {
    const int width = std::max(int(WorldMapData.m_nWidth), 1), height = std::max(int(WorldMapData.m_nHeight), 1);
    PlayData.m_nMapX = std::max(0, std::min(param(3), width - 1));
    PlayData.m_nMapY = std::max(0, std::min(param(4), height - 1));
    PlayData.m_nMapDir = 0;
  }
  scene->m_nStageEnd = 1;
  return 1;
}

void RegisterStageClearCommand() { CommandExecTable[kCmdStageClear] = ExecStageClear; }
