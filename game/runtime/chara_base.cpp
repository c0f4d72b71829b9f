// The character base: reset, placement, gravity, landing, knock-back,
// impacts, HP and SP, jump figures and the removal of a character.
#include "game/runtime/chara_base.h"

#include <algorithm>
#include <cmath>

#include "game/data/game_globals.h"
#include "game/runtime/block_cell.h"
#include "game/runtime/command_state.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/shot.h"
#include "game/runtime/stage_objects.h"

// Only the current values change; the scale-1 values stay, so scaling again does not compound. For
// example, a base offset of 3 at scale 2 gives 6, and a later scale of 3 gives 9, not 18.
void cHitBox::Scale(int scale) {
  m_nOffX = scale * m_nBaseOffX;
  m_nOffY = scale * m_nBaseOffY;
  m_nW = scale * m_nBaseW;
  m_nH = scale * m_nBaseH;
}

// Both the current and the scale-1 values are written, so a later Scale starts from these numbers.
void cHitBox::Set(int off_x, int off_y, int w, int h) {
  m_nOffX = m_nBaseOffX = off_x;
  m_nOffY = m_nBaseOffY = off_y;
  m_nW = m_nBaseW = w;
  m_nH = m_nBaseH = h;
}

void cCharaBase::SetCenter(int x, int y) {
  SetCenterX(x);
  SetCenterY(y);
}

void cCharaBase::SetCenterAndStop(int x, int y, cCommandState* state) {
  SetCenter(x, y);
  if (state) state->m_dStepX = state->m_dStepY = 0;
}

// c is the centre of the last screen rectangle, so m_dX moves by the difference in screen dots.
// For example, a left of 100 and a width of 32 give c = 116, and x = 120 moves the body 4 dots
// right before the clamp.
void cCharaBase::SetCenterX(int x) {
  const int c = m_rcScreen[0] + (m_nGfxW >> 1);
  m_dX += x - c;
  AfterMoveX();
}

void cCharaBase::SetCenterXAndStop(int x, cCommandState* state) {
  SetCenterX(x);
  if (state) state->m_dStepX = 0;
}

void cCharaBase::SetCenterY(int y) {
  const int c = m_rcScreen[1] + (m_nGfxH >> 1);
  m_dY += y - c;
  AfterMoveY();
}

void cCharaBase::SetCenterYAndStop(int y, cCommandState* state) {
  SetCenterY(y);
  if (state) state->m_dStepY = 0;
}

// d counts the scale steps. By default the top moves up by d x (base graphic height − base graphic
// offset y). For example, going from 1 to 3 with a height of 32 and an offset of 0 raises it 64
// dots.
void cCharaBase::AdjustYForScale(int scale, int old_scale) {
  if (scale == old_scale) return;
  const int d = scale - old_scale;
  if (SystemData.m_bOldGiantFlyPos)
    m_dY -= d * m_nBaseH;
  else
    m_dY -= d * (m_nBaseGfxH - m_nBaseGfxOffY);
  AfterMoveY();
}

// The copied flow states still point into the source's flow list, so they are re-pointed at this
// copy's list.
void cCharaBase::CopyChara(const cCharaBase& source) {
  if (this != &source) {
    cCharaBase::operator=(source);
    RelinkFlows();
  }
}

void cCharaBase::ResetState(const cEdChara* def, double home_x, double home_y, int clone_no) {
  m_nCloneNo = (int16_t)clone_no;
  m_TargetedBy.clear();
  m_OwnedShots.clear();
  // The target is the first player whenever there is one. The find guard keeps a second reset from
  // listing this character twice in the hero's m_TargetedBy, and DropTargets on the hero relies on
  // that list to clear this pointer.
  m_pTarget = Player.Size() > 0 ? &Player[P1] : nullptr;
  if (m_pTarget && std::find(m_pTarget->m_TargetedBy.begin(), m_pTarget->m_TargetedBy.end(), this) ==
                       m_pTarget->m_TargetedBy.end())
    m_pTarget->m_TargetedBy.push_back(this);
  m_bPurgeGroups = m_bPurgeFlows = 0;
  m_dHomeX = home_x;
  m_dHomeY = home_y;
  m_dKnockX = m_dKnockY = m_dPrevKnockY = 0;
  m_bImpact = 0;
  m_bMoveOff = 0;
  m_bJumping = m_bJumpAir = m_bJumpCut = 0;
  m_nAirPasses = 0;
  m_pFloorCell = m_pLastFloorCell = m_pPrevFloorCell = nullptr;
  m_nFlyChange = 0;
  m_bDying = 0;
  ClearContacts();
  m_bOnChara = m_bRiding = 0;
  m_nRideSerial = 0;
  m_dRideX = m_dRideY = m_dRideRight = m_dRideBottom = 0;
  m_nImmunity = 0;
  m_PairImmunity.clear();
  m_Effect = cCharaEffectRun();
  m_nDyingFrames = 0;
  m_nWallSide = -1;
  m_bWallTurn = 0;
  m_bFalling = 1;
  m_nHp = m_nSp = 0;
  m_HpGauge = cGauge();
  m_SpGauge = cGauge();
  m_Vars.assign(9, 0);
  // With no definition, the current m_Def stays and HP and SP remain 0. A def that already is
  // m_Def skips the self-copy.
  if (def) {
    if (def != &m_Def) m_Def = *def;
    m_nHp = m_Def.m_Hp;
    m_nSp = m_Def.m_Sp;
  }
  m_bScrollSync = m_Def.m_ScrollSync;
  m_bVanished = 0;
  m_bHidden = 0;
  // Sight is the signed-byte range x 16 dots, so a range of 5 gives 80.
  m_nSight = SightDots(m_Def.m_SightRange);
  m_dFriction = FrictionFromStop(m_Def.m_StopEase);
  // The initial character effect, then the animations of the set.
  m_Effect = cCharaEffectRun();
  if (m_Def.m_StartEffect) m_Effect.Start(m_Def.m_StartEffect, m_Def.m_StartEffectMode, m_Def.m_StartEffectLoop);
  m_Anims.clear();
  SetAnimeSet(m_Def.m_AnimeSet, 1);
}

// The offsets centre the box horizontally on a 32-dot cell. For example, an offset of 0 and w = 20
// give off_x = 6. With bottom set, the box's last row is the cell's row 31, since off_y + h − 1 =
// 31.
void cCharaBase::SetHitCharaBox(int bottom, int w, int h) {
  const int off_x = 16 - m_nBaseGfxOffX - (w >> 1);
  const int off_y = bottom ? 32 - m_nBaseGfxOffY - h : 16 - m_nBaseGfxOffY - (h >> 1);
  m_HitChara.Set(off_x, off_y, w, h);
}

void cCharaBase::PlaceAtCell(int column, int row) {
  PlaceAtColumn(column);
  PlaceAtRow(row);
}

void cCharaBase::PlaceAtColumn(int column) {
  // Cells of the border are counted before the column. For example, a border of 2 and column 3 put
  // the left at 160 plus the graphic offset, plus 0.5.
  m_dX = (PlayAxisX().m_nBorder + column) * 32 + m_nBaseGfxOffX + 0.5;
  KeepCenterX(m_Def.m_Giant, 1);
  AfterMoveX();
}

void cCharaBase::PlaceAtRow(int row) {
  m_dY = (PlayAxisY().m_nBorder + row) * 32 + m_nBaseGfxOffY;
  // The top is raised for the giant scale relative to scale 1, because the cell position was
  // computed for scale 1.
  AdjustYForScale(m_Def.m_Giant, 1);
  AfterMoveY();
}

void cCharaBase::SaveBox() {
  m_dOldX = m_dX;
  m_dOldY = m_dY;
  m_dOldRight = m_dRight;
  m_dOldBottom = m_dBottom;
}

void cCharaBase::RestoreBox() {
  m_dX = m_dOldX;
  m_dY = m_dOldY;
  m_dRight = m_dOldRight;
  m_dBottom = m_dOldBottom;
}

void cCharaBase::ApplyCharaGravity() {
  // An upward knock-back (negative m_dKnockY) suspends gravity until it decays.
  if (m_bFloat || m_bRiding || m_bMoveOff || m_dKnockY < 0) return;
  m_dVY += LoadedStage.m_dGravityStep;
}

int cCharaBase::IsStanding() {
  // Riding counts as standing without any floor cell. A cell only counts when it is solid for this
  // character's faction.
  if (m_bRiding) return 1;
  return m_pFloorCell && m_pFloorCell->Solidity(m_nFaction) ? 1 : 0;
}

void cCharaBase::Land() {
  m_dVY = 0;
  m_dInertiaY = 0;
  LRUD[kDown] = 1;
  m_nAirPasses = 0;
  m_bFalling = 0;
  m_bJumping = m_bJumpAir = 0;
  m_bImpact = 0;
  // Only a character with m_nCtrl of 1 has its jump cut cleared on landing.
  if (m_nCtrl == 1) m_bJumpCut = 0;
  // This lifts the body so its bottom sits on the last row of the cell above the floor. For
  // example, a bottom of 70 gives 70 % 32 = 6, and moving up 7 leaves the bottom at 63. The flows
  // start only after the position is fixed.
  m_dY -= (int(m_dBottom) % 32) + 1;
  AfterMoveY();
  StartFlows(kStartBlockHit);
  StartFlows(kStartBlockUpDown);
  StartFlows(kStartBlockBelow);
}

void cCharaBase::BumpCeiling() {
  m_bJumping = m_bJumpAir = 1;
  LRUD[kUp] = 1;
  m_bJumpCut = 1;
  m_dVY = 0;
  m_dInertiaY = 0;
  // This moves the top down to the next cell boundary: y = 70 becomes 96. A top already on a
  // boundary moves a full 32 (64 becomes 96).
  m_dY += 32 - (int(m_dY) % 32);
  AfterMoveY();
  StartFlows(kStartBlockHit);
  StartFlows(kStartBlockUpDown);
  StartFlows(kStartBlockAbove);
}

void cCharaBase::StopRiding(int mark) {
  m_bRiding = 0;
  // A running knock-back keeps the vertical speed it gave.
  if (m_dKnockY == 0) m_dVY = 0;
  if (mark) m_bOnChara = 1;
}

void cCharaBase::ApplyKnockY() {
  // A flying character adds the knock every pass. A downward knock on a standing character is
  // dropped. Otherwise last pass's knock in m_dVY is swapped for this pass's: VY 3, previous 2,
  // now 1.5 gives 2.5.
  if (m_dKnockY != 0) {
    if (m_bFloat)
      m_dVY += m_dKnockY;
    else if (m_dKnockY > 0 && IsStanding())
      m_dKnockY = 0;
    else
      m_dVY = m_dVY - m_dPrevKnockY + m_dKnockY;
  }
  m_dPrevKnockY = m_dKnockY;
}

namespace {
// The knock moves toward 0 by 1/N per pass without crossing it. With N = 4, 0.6 becomes 0.35, then
// 0.1, then 0. N ≤ 0 leaves it unchanged.
void DecayToZero(double* knock) {
  const double n = LoadedStage.m_dHitSteps;
  if (*knock == 0 || n <= 0) return;
  const double step = 1.0 / n;
  if (*knock > 0)
    *knock = *knock > step ? *knock - step : 0;
  else
    *knock = *knock < -step ? *knock + step : 0;
}

// Adds a to *value within 0 and max (a positive a is cut to what is
// missing); 1 when the value ended at 0 or below.
int ChangeGaugeValue(int* value, int max, int a, int show, cGauge* gauge) {
  // A gain is cut to the headroom so the gauge shows the real change: 90 of 100 plus 30 becomes
  // +10. The 64-bit sum keeps large changes from overflowing. Reaching 0 returns 1 without
  // starting a gauge.
  if (a > 0 && a > max - *value) a = max - *value;
  long long v = (long long)*value + a;
  if (v > max) v = max;
  if (v < 0) v = 0;
  *value = (int)v;
  if (*value <= 0) {
    *value = 0;
    return 1;
  }
  if (show) StartGauge(*gauge, *value, max, a);
  return 0;
}
}  // namespace

void StartGauge(cGauge& gauge, int value, int max, int change) {
  // The bar is 50 units long. For example, 30 of 60 gives a bar of 25, and a change of −15 gives
  // −12.5, spread over 60 frames of a 120-frame display.
  if (change == 0 || max <= 0) return;
  gauge.m_nFrames = 120;
  gauge.m_nBar = int((long long)value * 50 / max);
  gauge.m_dChange = change * 50.0 / max;
  gauge.m_dPerFrame = gauge.m_dChange / 60;
}

void cCharaBase::DecayKnockX() { DecayToZero(&m_dKnockX); }
void cCharaBase::DecayKnockY() { DecayToZero(&m_dKnockY); }

int cCharaBase::ChangeHp(int a, int ignore_invincible, int show) {
  // Invincibility refuses only zero or negative changes; healing always passes.
  if (!ignore_invincible && a <= 0 && m_Def.m_Invincible != 0) return 0;
  return ChangeGaugeValue(&m_nHp, m_Def.m_Hp, a, show, &m_HpGauge);
}

int cCharaBase::ChangeSp(int a, int show) {
  // Whether SP reached 0 is ignored; the result depends only on the maximum.
  ChangeGaugeValue(&m_nSp, m_Def.m_Sp, a, show, &m_SpGauge);
  return m_Def.m_Sp <= 0 ? 1 : 0;
}

void cCharaBase::ImpactVelocity(double* out_x, double* out_y, int a, double dx, double dy) {
  // a == 0 leaves the outputs untouched, and a zero direction sets both to 0. The direction is
  // divided by |dx| + |dy|. Each share c solves N v² + v = 32c; for example, N = 1 and c = 1 give
  // v ≈ 5.18.
  if (a == 0) return;
  const double m = std::fabs(dx) + std::fabs(dy);
  if (m == 0) {
    *out_x = *out_y = 0;
    return;
  }
  const double n = LoadedStage.m_dHitSteps;
  auto speed = [n](double c) {
    if (c > 0) return (std::sqrt(1 + 128 * n * c) - 1) / (2 * n);
    if (c < 0) return -(std::sqrt(1 - 128 * n * c) - 1) / (2 * n);
    return 0.0;
  };
  *out_x = n > 0 ? speed(a * dx / m) : 0;
  *out_y = n > 0 ? speed(a * dy / m) : 0;
}

void cCharaBase::ApplyImpact(int s, double dx, double dy) {
  // s is read as a signed byte, so 200 becomes −56. Resistance pulls it toward 0 and the result is
  // clamped to ±20: s = 12 with a resistance of 5 gives 7.
  s = int8_t(s);
  if (s == 0) return;
  const int resist = m_Def.m_ImpactResist;
  int v;
  if (s > 0) {
    v = s - resist;
    if (v < 0) v = 0;
    if (v > 20) v = 20;
  } else {
    v = s + resist;
    if (v > 0) v = 0;
    if (v < -20) v = -20;
  }
  ImpactVelocity(&m_dKnockX, &m_dKnockY, v, dx, dy);
  // Inertia or fall speed opposing the new knock is zeroed so it cannot cancel the knock. eps
  // ignores tiny values.
  const double eps = 1e-8;
  auto against = [eps](double a, double b) { return (a > eps && b < -eps) || (a < -eps && b > eps); };
  if (against(m_dInertiaX, m_dKnockX)) m_dInertiaX = 0;
  if (against(m_dInertiaY, m_dKnockY)) m_dInertiaY = 0;
  if (against(m_dVY, m_dKnockY)) m_dVY = 0;
  m_bImpact = 1;
}

void cCharaBase::ImpactFromBody(const cCharaBase& other) {
  const double n = LoadedStage.m_dHitSteps, g = LoadedStage.m_dGravityStep;
  // The other's vertical speed pushes only when it flies or falls at least 8·N·g; otherwise the
  // push is horizontal alone.
  const double dy = (other.m_bFloat || other.m_dVY >= 8 * n * g) ? other.m_dVY : 0;
  ApplyImpact(other.m_Def.m_BodyImpact, other.m_dVX, dy);
}

double cCharaBase::JumpSpeed(double h) const {
  const double g = LoadedStage.m_dGravityStep;
  // A height below -g / 8 (a negative jump height) would take the root of
  // a negative number; it jumps as a height of 0 instead of giving NaN.
  const double root = g * (8 * h + g);
  // This is the negative root of v² + g·v − 2g·h = 0. For example, g = 1 and h = 16 give v ≈
  // −6.18.
  double v = (-g - std::sqrt(root > 0 ? root : 0)) / 2;
  if (m_nCtrl == 0) v *= 0.99 - 0.025 * LoadedStage.m_dGravity;
  return v;
}

int cCharaBase::RisePasses(double v) {
  const double g = LoadedStage.m_dGravityStep;
  if (!(g > 0)) return 0;
  // N − v/g with a negative v counts the rising passes: N = 4, v = −6, g = 1 gives 10. A gravity
  // of 0 or less, NaN, or a count outside int range gives 0.
  const double passes = LoadedStage.m_dHitSteps - v / g;
  if (!(passes < 2147483647.0 && passes > -2147483648.0)) return 0;
  return int(passes);
}

int cCharaBase::JumpTenths(int hbl) const {
  const int n = LoadedStage.m_nHitSteps;
  if (n <= 0) return 1;
  // Integer division keeps the result at 1 or more: 30 passes with N = 2 give 15 / 6 + 1 = 3.
  return (RisePasses(JumpSpeedHbl(hbl)) / n) / 6 + 1;
}

double cCharaBase::FrictionFromStop(int stop) {
  const double n2 = LoadedStage.m_dHitSteps2;
  // stop is read as int16: 50 with N2 = 4 gives 0.125. An N2 of 0 or less gives no friction.
  return n2 > 0 ? int16_t(stop) * 0.01 / n2 : 0;
}

void cCharaBase::Detach() {
  DropTargets();
  // Without a play scene, only the target links are dropped.
  if (PlayScene)
    for (auto& list : PlayScene->m_vCharaByFaction) list.Remove(this);
}

void cCharaBase::DropTargets() {
  // A chaser's pointer is cleared only while it still points here. Clearing the lists afterwards
  // undoes each link once, and a self-target has no back entry to remove.
  for (cCharaBase* chaser : m_TargetedBy)
    if (chaser && chaser->m_pTarget == this) chaser->m_pTarget = nullptr;
  m_TargetedBy.clear();
  for (cShot* shot : m_OwnedShots)
    if (shot && shot->m_pTarget == this) shot->m_pTarget = nullptr;
  m_OwnedShots.clear();
  if (m_pTarget && m_pTarget != this) m_pTarget->m_TargetedBy.Remove(this);
  m_pTarget = nullptr;
}

std::list<cChara>::iterator cCharaBase::EraseChara(std::list<cChara>::iterator position) {
  // Detach runs before the erase so no character or shot keeps a pointer to the freed element. The
  // next position lets a loop erase as it goes.
  position->Detach();
  return CharaList.erase(position);
}
