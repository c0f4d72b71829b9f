// Conditions of blocks, characters, items and flows: one condition, a
// list with its judgement, and the owners' checks with the once-true latch.
// The variable conditions (kinds 1-3) are evaluated here; the status and
// distance kinds come with the status operations and do not hold yet.
#include "editor/data/condition.h"
#include "game/data/game_globals.h"
#include "game/runtime/compare_helpers.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

int cPlayScene::CheckCondition(const cEdCondition& c, cCharaBase* chara) {
  switch (c.m_Kind) {
    case 1:
      return CompareByOp(PlayData.m_vCommonVar.At(c.m_VarNo), c.m_Value, c.m_Compare);
    case 2:
      return CompareByOp(m_vStageVar.At(c.m_VarNo), c.m_Value, c.m_Compare);
    case 3:
      if (!chara) return 0;
      return CompareByOp(chara->m_Vars.At(c.m_VarNo), c.m_Value, c.m_Compare);
    default:
      return 0;
  }
}

int cPlayScene::CheckConditionList(const cVector<cEdCondition>& list, int judgement, cCharaBase* chara) {
  if (judgement == 0) {
    for (const cEdCondition& c : list)
      if (!CheckCondition(c, chara)) return 0;
    return 1;
  }
  if (judgement == 1) {
    for (const cEdCondition& c : list)
      if (CheckCondition(c, chara)) return 1;
    return 0;
  }
  return 0;
}

int cPlayScene::CheckOwnerConditions(const cVector<cEdCondition>& list, int judgement, int once,
                                     uint8_t* latch, cCharaBase* chara) {
  if (list.empty()) return 1;
  if (once && *latch) return 1;
  if (!CheckConditionList(list, judgement, chara)) return 0;
  *latch = 1;
  return 1;
}

int cPlayScene::CheckBlockConditions(cBlockCell& cell) {
  const cEdBlock& b = cell.m_Block;
  return CheckOwnerConditions(b.m_Conditions, b.m_CondType, b.m_CondLatch, &cell.m_bLatch,
                              Player.Size() > 0 ? &Player[P1] : nullptr);
}

int cPlayScene::CheckCharaConditions(cChara& chara) {
  const cEdChara& d = chara.m_Def;
  return CheckOwnerConditions(d.m_Conditions, d.m_CondType, d.m_CondLatch, &chara.m_bAppeared, &chara);
}

int cPlayScene::CheckItemConditions(cItem& item) {
  const cEdItem& d = item.m_Def;
  return CheckOwnerConditions(d.m_Conditions, d.m_CondType, d.m_CondLatch, &item.m_bAppeared,
                              Player.Size() > 0 ? &Player[P1] : nullptr);
}
