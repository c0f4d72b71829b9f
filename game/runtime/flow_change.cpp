// The item command "フローの変更".
#include "game/runtime/flow_change.h"

#include "editor/data/command.h"
#include "editor/data/flow.h"
#include "game/runtime/hero.h"
#include "game/runtime/stage_objects.h"

void ChangeFlow(cCharaBase& chara, const cEdCommand& command, int now) {
  // The change is queued on the hero whenever the flow run's character is the hero, even if chara
  // is another character.
  if (!now && FlowRun.m_pChara && Player.Size() > 0 && FlowRun.m_pChara == &Player[P1]) {
    // Flows added now would change the list the running loop walks.
    Player[P1].m_PendingFlowChanges.push_back(command);
    return;
  }
  // A missing mode becomes -1, which changes nothing, and a missing ID becomes 0.
  const int mode = command.m_Params.InRange(0) ? command.m_Params[0] : -1;
  const int id = command.m_Params.InRange(1) ? command.m_Params[1] : 0;
  const int right = chara.m_Def.m_FaceRight & 1;
  switch (mode) {
    case 0:
      chara.SetFlows(command.m_SubFlows, right, 1, -1);
      break;
    case 1: {
      // The position this returns goes to SetFlows in place of the -1 that mode 0 passes.
      const int at = chara.RemoveFlowsById(id);
      chara.SetFlows(command.m_SubFlows, right, 1, at);
      break;
    }
    case 2:
      chara.RemoveFlowsById(id);
      break;
    default:
      break;
  }
}
