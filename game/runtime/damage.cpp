// Damage, damage immunity and death of a character: the immunity counters
// stepped once per pass, the body hit with defence, knock-back and the
// damage and impact flows, and the kill with its death flows, score,
// carried item and death effect.
#include <algorithm>

#include "game/data/game_globals.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
enum { kStartDamaged = 1, kStartImpact = 2, kMaxDamage = 999999, kMaxScore = 999999 };

int Passes() { return LoadedStage.m_nHitSteps; }
}  // namespace

void cCharaBase::StartImmunity() {
  const int frames = m_nCtrl == 0 ? LoadedStage.m_nHeroInvTime : LoadedStage.m_nEnemyInvTime;
  m_nImmunity = frames * Passes();
}

void cCharaBase::StartImmunityFrom(int attacker) {
  StartImmunity();
  const int frames = m_nCtrl == 0 ? LoadedStage.m_nHeroSameInvTime : LoadedStage.m_nEnemySameInvTime;
  cPairImmunity pair;
  pair.m_nAttacker = attacker;
  pair.m_nPasses = frames * Passes();
  m_PairImmunity.push_back(pair);
}

void cCharaBase::StepImmunity() {
  if (m_nImmunity > 0) --m_nImmunity;
  if (m_PairImmunity.empty()) return;
  auto& v = m_PairImmunity;
  v.erase(std::remove_if(v.begin(), v.end(), [](cPairImmunity& p) { return p.m_nPasses-- <= 1; }), v.end());
}

int cCharaBase::IsImmuneTo(int attacker) const {
  if (IsImmune()) return 1;
  for (const cPairImmunity& p : m_PairImmunity)
    if (p.m_nAttacker == attacker) return 1;
  return 0;
}

int cCharaBase::TakeBodyHit(const cCharaBase& attacker) {
  const int power = attacker.m_Def.m_BodyPower;
  int a = power;
  if (a > 0) a = std::min(std::max(a - m_Def.m_Defence, 0), (int)kMaxDamage);
  const int dead = ChangeHp(-a, 0, 1);
  // The attacker's body-hit effect where the two hit boxes meet.
  if (attacker.m_Def.m_BodyEffect != 0 && PlayScene) {
    const cHitBox& x = attacker.m_HitChara;
    const double a[4] = {x.m_dL, x.m_dT, x.m_dR, x.m_dB};
    const double b[4] = {m_HitChara.m_dL, m_HitChara.m_dT, m_HitChara.m_dR, m_HitChara.m_dB};
    PlayScene->m_lstEffect.emplace_back(attacker.m_Def.m_BodyEffect, a, b, attacker.m_Def.m_Giant);
  }
  ImpactFromBody(attacker);
  if (power != 0) StartFlows(kStartDamaged);
  if (attacker.m_Def.m_BodyImpact != 0) StartFlows(kStartImpact);
  return dead;
}

int cCharaBase::Kill() {
  StartFlows(kStartDeath);
  RunFlows(1);
  long long score = (long long)PlayData.m_nScore + m_Def.m_Score;
  PlayData.m_nScore = (int32_t)std::min<long long>(std::max<long long>(score, 0), kMaxScore);
  int cleared = 0;
  cItem* held = GetHeldItem();
  if (held && held->m_nGraphicNo != 0 && PlayScene && Player.Size() > 0) {
    // Taken once: the character no longer carries it.
    cItem item = *held;
    held->m_nGraphicNo = 0;
    cleared = PlayScene->TakeItem(&item, Player.At(P1)) == 1;
  }
  if (cleared || (PlayScene && PlayScene->m_nStageEnd == 1)) return 1;
  // Nothing aims at a dying character any more, and it aims at nothing.
  DropTargets();
  m_bDying = 1;
  m_nDyingFrames = 0;
  m_Effect.Start(m_Def.m_DeathEffect, m_Def.m_DeathEffectMode, 0);
  return 0;
}
