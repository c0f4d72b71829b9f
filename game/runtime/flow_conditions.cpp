// Conditions of blocks, characters, items and flows: one condition, a
// list with its judgement, and the owners' checks with the once-true latch.
// Kinds 1-3 (variables), 5 (settings), 6 (facing, standing, on screen) and
// 7 (distance to the hero) are evaluated here; kind 4 (a status) by
// CheckStatusCondition of the status operations.
#include <cmath>

#include "editor/data/condition.h"
#include "editor/data/flow.h"
#include "game/data/game_globals.h"
#include "game/runtime/compare_helpers.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/status_ops.h"
#include "game/runtime/stage_objects.h"

namespace {
// The subject of a status condition: the character or its target.
cCharaBase* Subject(const cEdCondition& c, cCharaBase* chara) {
  // Object 1 yields the target, which may itself be null and then fails the condition.
  if (!chara) return nullptr;
  return c.m_Object == 1 ? chara->m_pTarget : chara;
}

int SettingCondition(const cEdCondition& c, cCharaBase* chara) {
  int setting;
  // Object 2 reads the stage's scroll modes: status 0 is X, 1 is Y, and any other status is false.
  if (c.m_Object == 2) {
    if (c.m_Status == 0)
      setting = LoadedStage.m_nScrollModeX;
    else if (c.m_Status == 1)
      setting = LoadedStage.m_nScrollModeY;
    else
      return 0;
  } else {
    cCharaBase* s = Subject(c, chara);
    if (!s) return 0;
    const cEdChara& d = s->m_Def;
    switch (c.m_Status) {
      case 1: setting = d.m_Transparent; break;
      case 2: setting = d.m_FixedDir; break;
      case 3: setting = d.m_Flight; break;
      case 4: setting = d.m_Invincible; break;
      case 5: setting = d.m_Giant; break;
      case 6: setting = d.m_ScrollSync; break;
      default: return 0;
    }
  }
  // Settings are compared with m_VarNo, not m_Value as the variable kinds are.
  return CompareByOp(setting, c.m_VarNo, c.m_Compare);
}

int StateCondition(const cEdCondition& c, cCharaBase* chara) {
  cCharaBase* s = Subject(c, chara);
  if (!s) return 0;
  int holds;
  switch (c.m_Status) {
    // Compare 1 negates the state; any other compare value keeps it as it is.
    case 0: holds = !s->m_bRight; break;
    case 1: holds = s->m_bRight != 0; break;
    // Standing needs a non-flying character that is riding, or is neither jumping nor falling.
    case 2: holds = s->m_Def.m_Flight == 0 && (s->m_bRiding || (!s->m_bJumpAir && !s->m_bFalling)); break;
    // A character with control 1 uses its stored on-screen flag; any other control value computes
    // it now.
    case 3: holds = s->m_nCtrl == 1 ? s->m_bOnScreen : s->IsOnScreen(); break;
    default: holds = 0; break;
  }
  return c.m_Compare == 1 ? !holds : holds;
}

// Character c against the hero h, d dots, by mode.
int InRange(cCharaBase& c, const cCharaBase& h, int mode, int d) {
  // Mode 6 is the distance between centres: dx 30 and dy 40 give 50, inside d 64.
  if (mode == 6) {
    const double dx = (h.m_dX + (h.m_nW >> 1)) - (c.m_dX + (c.m_nW >> 1));
    const double dy = (h.m_dY + (h.m_nH >> 1)) - (c.m_dY + (c.m_nH >> 1));
    return std::sqrt(dx * dx + dy * dy) <= d;
  }
  if (mode < 0 || mode > 5) return 0;
  c.UpdateScreenRect();
  // Modes 0-2 test x and modes 3-5 test y; mode % 3 picks both sides, the faced side (1) or the
  // side behind (2).
  const bool vertical = mode >= 3;
  const int l = vertical ? c.m_rcScreen[1] : c.m_rcScreen[0];
  const int w = vertical ? c.m_nGfxH : c.m_nGfxW;
  const int m = l + (w >> 1), r = m + (w >> 1);
  const int e = vertical ? h.m_nGfxOffY : h.m_nGfxOffX;
  const int hl = vertical ? h.m_rcScreen[1] : h.m_rcScreen[0];
  const int hr = vertical ? h.m_rcScreen[3] : h.m_rcScreen[2];
  int b = d, f = d;
  const int sub = mode % 3;
  if (sub == 1) (c.m_bRight ? b : f) = 0;
  if (sub == 2) (c.m_bRight ? f : b) = 0;
  // Facing right with sub 1, l 100, w 32 and d 32: b is 0, so the range is 116 to 164.
  int from = b > 0 ? l - b : m - b;
  int to = f > 0 ? r + f : m + f;
  // With d 0, b and f are both 0, so both ends would sit at m; this widens the range to the
  // character's own span.
  if (sub == 0 && d == 0) from = l, to = r;
  // The hero's span is narrowed by e at each end before the overlap test.
  return hr - e >= from && hl + e <= to;
}
}  // namespace

int cPlayScene::CheckCondition(const cEdCondition& c, cCharaBase* chara) {
  switch (c.m_Kind) {
    case 4:
      return CheckStatusCondition(c, chara);
    case 5:
      return SettingCondition(c, chara);
    case 6:
      return StateCondition(c, chara);
    case 7: {
      if (!chara || Player.Size() == 0) return 0;
      // The condition's value is multiplied by 16 to give dots; compare values other than 0 and 1
      // are false.
      const int in = InRange(*chara, Player[P1], c.m_Direction, c.m_Value * 16);
      if (c.m_Compare == 0) return in;
      if (c.m_Compare == 1) return !in;
      return 0;
    }
    case 1:
      return CompareByOp(PlayData.m_CommonVar.At(c.m_VarNo), c.m_Value, c.m_Compare);
    case 2:
      return CompareByOp(m_vStageVar.At(c.m_VarNo), c.m_Value, c.m_Compare);
    case 3:
      if (!chara) return 0;
      // Kinds 1 to 3 compare the common, stage or character variable numbered m_VarNo; kind 3
      // needs a character.
      return CompareByOp(chara->m_Vars.At(c.m_VarNo), c.m_Value, c.m_Compare);
    default:
      return 0;
  }
}

int cPlayScene::CheckConditionList(const cVector<cEdCondition>& list, int judgement, cCharaBase* chara) {
  // Judgement 0 needs every condition and is true for an empty list; 1 needs any condition; any
  // other value is false.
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
  // An empty list passes without setting the latch.
  if (list.empty()) return 1;
  if (once && *latch) return 1;
  // The latch is set on every pass, even without once, but it only short-circuits the check when
  // once is set.
  if (!CheckConditionList(list, judgement, chara)) return 0;
  *latch = 1;
  return 1;
}

int cPlayScene::CheckFlowConditions(cFlowState& flow, cCharaBase* chara) {
  const cEdFlow& d = *flow.m_pDef;
  return CheckOwnerConditions(d.m_Conditions, d.m_CondType, d.m_CondLatch, &flow.m_bCondMet, chara);
}

int cPlayScene::CheckBlockConditions(cBlockCell& cell) {
  const cEdBlock& b = cell.m_Block;
  // Blocks and items are judged against the hero, or null when no hero exists, so character
  // conditions on them then fail.
  return CheckOwnerConditions(b.m_Conditions, b.m_CondType, b.m_CondLatch, &cell.m_bLatch,
                              Player.Size() > 0 ? &Player[P1] : nullptr);
}

int cPlayScene::CheckCharaConditions(cChara& chara) {
  const cEdChara& d = chara.m_Def;
  // m_bAppeared doubles as the latch, so a once-true character stays allowed after its first pass.
  return CheckOwnerConditions(d.m_Conditions, d.m_CondType, d.m_CondLatch, &chara.m_bAppeared, &chara);
}

int cPlayScene::CheckItemConditions(cItem& item) {
  const cEdItem& d = item.m_Def;
  return CheckOwnerConditions(d.m_Conditions, d.m_CondType, d.m_CondLatch, &item.m_bAppeared,
                              Player.Size() > 0 ? &Player[P1] : nullptr);
}
