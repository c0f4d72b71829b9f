// The hero's run of its flows in an update pass: the velocity the pass
// starts from (the auto scroll carries a synchronised or flying hero), the
// flows themselves, and the jump state reset when no jump command ran.
#include <utility>

#include "game/data/game_globals.h"
#include "game/runtime/flow_change.h"
#include "game/runtime/hero.h"
#include "game/runtime/scroll_axis.h"

namespace {
double AutoSpeed(const cScrollAxis& a) { return a.m_bAuto && !a.m_bAtLimit ? a.m_dSpeed : 0; }
}  // namespace

int cHero::RunFlows(int death_pass) {
  const cScrollAxis& ax = PlayAxisX();
  const cScrollAxis& ay = PlayAxisY();
  if (SystemData.m_bOldAutoScrollMove) {
    if (m_bFloat) {
      m_dVX = AutoSpeed(ax);
      m_dVY = AutoSpeed(ay);
    } else {
      m_dVX = 0;
    }
  } else if (m_bScrollSync) {
    m_dVX = AutoSpeed(ax);
    if (m_bFloat) m_dVY = AutoSpeed(ay);
  } else {
    m_dVX = 0;
    if (m_bFloat) m_dVY = 0;
  }
  m_bMoveOff = 0;
  m_bFrictionX = m_bFrictionY = 1;
  m_bHidden = 0;
  m_bMoving = 0;
  m_bJumpRan = 0;
  if (m_nFlyChange > 0) --m_nFlyChange;
  if (RunCharaFlows(death_pass)) return 1;
  // Flow changes of items taken while the flows ran apply now, in order.
  const cVector<cEdCommand> pending = std::move(m_PendingFlowChanges);
  m_PendingFlowChanges.clear();
  for (const cEdCommand& change : pending) ChangeFlow(*this, change, 1);
  ++m_nPasses;
  // Standing still: the standing (or flying) animation.
  if (!m_bMoving && m_dInertiaX == 0 && m_dInertiaY == 0) m_nAnime = m_bFloat ? 2 : 0;
  if (!m_bJumpRan) {
    m_nJumpHold = 0;
    m_bJumpReady = 1;
    m_bJumpCut = 0;
  }
  return 0;
}
