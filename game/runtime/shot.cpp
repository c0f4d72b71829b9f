// A shot's launch, its pass (movement type, acceleration, life and
// distance), its motion, the block test and the sword swing.
#include "game/runtime/shot.h"

#include <cmath>
#include <cstdlib>

#include "editor/data/database.h"
#include "game/data/game_globals.h"
#include "game/runtime/block_cell.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scroll_axis.h"
#include "game/runtime/shot_patterns.h"
#include "game/runtime/stage_objects.h"

namespace {
// Pattern 0 shows frames 0-2 once; pattern 1 (the one shots use) loops 0, 1.
const int kShotOnce[] = {0, 7, 0, 1, 7, 0, 2, 7, 0, kAnimeEnd, 0, 0};
const int kShotLoop[] = {0, 8, 0, 1, 8, 0, kAnimeRestart, 0, 0};
// The list ends with null. Launch passes index 0 for swords and 1 for shots.
const int* const kShotPatterns[] = {kShotOnce, kShotLoop, nullptr};

// Update passes per frame, at least 1. Launch divides velocities and acceleration by it and
// multiplies life by it, so a shot covers the same ground per frame whatever the count.
int Passes() { return LoadedStage.m_nHitSteps > 0 ? LoadedStage.m_nHitSteps : 1; }
}  // namespace

// An out-of-range *index is reported and replaced by 0 in place, so the caller stores the
// corrected type. Returns null when the list is empty or the chosen type has no positions.
const cEdSwordType* SwordTypeOf(int* index) {
  cVector<cEdSwordType>& list = Database.m_vSwordType;
  if (!list.InRange(*index)) {
    // The guarded access: the line, the close request, entry 0.
    GuardedAccessFailed('V', *index, list.Size(), (int)sizeof(cEdSwordType), kGuardPostClose);
    if (list.empty()) return nullptr;
    *index = 0;
  }
  const cEdSwordType& type = list[*index];
  if (type.m_vPos.empty()) {
    GuardedAccessFailed('V', 0, 0, (int)sizeof(cEdSwordPos), kGuardPostClose);
    return nullptr;
  }
  return &type;
}

// Example: offset 10, clone 2, clone offset 4, facing 1 with the flip set gives -18.
double LaunchOffsetX(const cEdShot& p, int clone, int facing) {
  const double v = double(p.m_OffsetX) + double(clone) * p.m_CloneOffsetX;
  return facing == 1 && p.m_FlipX ? -v : v;
}

double LaunchOffsetY(const cEdShot& p, int clone, int facing) {
  const double v = double(p.m_OffsetY) + double(clone) * p.m_CloneOffsetY;
  return facing == 1 && p.m_FlipY ? -v : v;
}

// Unregisters from the target's owned list so the target keeps no pointer to a destroyed shot.
cShot::~cShot() {
  if (m_pTarget) m_pTarget->m_OwnedShots.Remove(this);
}

// Moves the registration off the old target's list and onto the new one; a null target only clears
// it.
void cShot::SetTarget(cCharaBase* target) {
  if (m_pTarget) m_pTarget->m_OwnedShots.Remove(this);
  m_pTarget = target;
  if (target) target->m_OwnedShots.push_back(this);
}

// Launch sizes the sprite from a sword type or from the stage's shot sizes and places it. It then
// divides velocity and acceleration per pass and sets the life and distance counters. Returns 0
// only when a sword has no usable type.
int cShot::Launch(int id, cCharaBase& shooter, int kind, cEdShot& params, const cShotLaunch& state) {
  const int n = Passes();
  // 1.
  if (params.m_Giant == 0) params.m_Giant = 1;
  m_Param = params;
  // 2.
  const int facing = state.m_dVx > 0 ? 1 : state.m_dVx == 0 ? shooter.m_bRight : 0;
  // 3.
  int w = 16, h = 16, off_x = 0, off_y = 0;
  const cEdSwordType* sword = nullptr;
  if (kind == kShotKindSword) {
    int index = params.m_MoveType;
    sword = SwordTypeOf(&index);
    if (!sword) return 0;
    m_Param.m_MoveType = int8_t(index);
    w = sword->m_vPos[0].m_nWidth;
    h = sword->m_vPos[0].m_nHeight;
    m_bShot = 0;
  } else {
    const bool hero = shooter.m_nCtrl == 0;
    w = hero ? LoadedStage.m_nHeroShotShotW : LoadedStage.m_nEnemyShotShotW;
    h = hero ? LoadedStage.m_nHeroShotShotH : LoadedStage.m_nEnemyShotShotH;
    // This centres the picture on a 16 x 16 cell: a width of 24 gives an offset of -4.
    off_x = 8 - (w >> 1);
    off_y = 8 - (h >> 1);
    m_bShot = 1;
  }
  // 4, 5.
  m_nOwnerId = shooter.m_nSerial;
  InitSprite(id, shooter.m_nCtrl, shooter.m_nPlayerNo, params.m_Faction, params.m_GraphicNo, kShotPatterns,
             kind == kShotKindSword ? 0 : 1, off_x, off_y, w, h, 16, 16, facing, 1, state.m_nClone);
  // 6.
  if (params.m_SameFaction) {
    m_Param.m_Faction = int8_t(shooter.m_Def.m_Faction);
    m_nFaction = shooter.m_Def.m_Faction;
  }
  // 7.
  int sw = w, sh = h, soff_x = 0, soff_y = 0;
  if (kind != kShotKindSword) {
    const bool hero = shooter.m_nCtrl == 0;
    sw = hero ? LoadedStage.m_nHeroShotChrW : LoadedStage.m_nEnemyShotChrW;
    sh = hero ? LoadedStage.m_nHeroShotChrH : LoadedStage.m_nEnemyShotChrH;
    soff_x = 8 - (sw >> 1);
    soff_y = 8 - (sh >> 1);
  }
  // The base values are kept so ScaleHitRects can rescale from them.
  m_nStrikeOffX = m_nStrikeBaseOffX = soff_x;
  m_nStrikeOffY = m_nStrikeBaseOffY = soff_y;
  m_nStrikeW = m_nStrikeBaseW = sw;
  m_nStrikeH = m_nStrikeBaseH = sh;
  SetScale(m_Param.m_Giant, 1);
  // 8.
  m_dX = state.m_nX;
  ClampX(kClampMap);
  m_dY = state.m_nY;
  ClampY(kClampMap);
  // 9.
  m_dVx = state.m_dVx / n;
  m_dVy = state.m_dVy / n;
  // 10.
  if (m_Param.m_UseAccel) {
    m_bAccel = 1;
    // Example: accel 5, clone 1, clone accel 3, 2 passes gives (5 + 3) x 0.1 / 2 = 0.4.
    m_dAccel = (double(m_Param.m_Accel) + double(state.m_nClone) * m_Param.m_CloneAccel) * 0.1 / n;
    SplitAccel(state.m_dVx, state.m_dVy);
  } else {
    m_dAccel = m_dInertiaX = m_dInertiaY = 0;
    m_bAccel = 0;
  }
  // 11.
  m_dVX = m_dVY = 0;
  m_bScrollSync = m_Param.m_ScrollSync;
  // 12.
  if (m_Param.m_UseLife) m_nLifeLeft = state.m_nTime * n * 6;
  // 13.
  if (m_Param.m_UseRange) {
    // This is the distance in 16-dot units less the shot's width.
    double d = double(state.m_nDistance) * 16 - m_nW;
    if (d < 0) d = 0;
    const double s = std::fabs(state.m_dSpeed / n);
    if (d > 0 && s > 0) {
      // Example: d 100 at 4 dots per pass lasts 25 passes.
      m_nDistLeft = int(d / s);
    } else {
      // With no distance or speed, the shot lasts one frame's passes, or fewer when n x speed
      // exceeds its width.
      m_nDistLeft = n;
      if (int(n * s) > m_nW) m_nDistLeft = int(m_nW / s);
    }
    // When fewer than one frame's passes remain, the velocity is rescaled to cover d in exactly n
    // passes, split by the absolute components. Example: d 20, n 2, vx 3, vy 1 gives 7.5 and 2.5.
    if (m_nDistLeft < n) {
      const double sum = std::fabs(state.m_dVx) + std::fabs(state.m_dVy);
      m_dVx = sum > 0 ? (d / n) * state.m_dVx / sum : 0;
      m_dVy = sum > 0 ? (d / n) * state.m_dVy / sum : 0;
      m_nDistLeft = n;
    }
  }
  // 14.
  m_nMoveStep = m_nSwordPos = m_nTurnStep = m_nHomeEnd = m_bMoveDone = 0;
  m_pTarget = shooter.m_pTarget;  // registered by the caller when kept
  m_nLife = kUnlimitedLife;
  return 1;
}

void cShot::SplitAccel(double vx, double vy) {
  const int n = Passes();
  const double a = m_dAccel;
  // Each pass gets a / n / 60. When both components are set, the step follows the velocity's
  // direction; when only one is set, it follows that axis.
  const double step = a / n * 0.016666666666666666;
  if (vx != 0 && vy != 0) {
    const double len = std::sqrt(vx * vx + vy * vy);
    m_dInertiaX = (vx / len) * a / n * 0.016666666666666666;
    m_dInertiaY = (vy / len) * a / n * 0.016666666666666666;
  } else if (vx != 0) {
    m_dInertiaX = vx > 0 ? step : -step;
    m_dInertiaY = 0;
  } else if (vy != 0) {
    m_dInertiaX = 0;
    m_dInertiaY = vy > 0 ? step : -step;
  } else {
    m_dInertiaX = m_dInertiaY = 0;
  }
}

int cShot::Update() {
  if (!m_bShot) return UpdateSword();
  const cScrollAxis& ax = PlayAxisX();
  const cScrollAxis& ay = PlayAxisY();
  // 2.
  if (SystemData.m_bOldAutoScrollMove) {
    m_dVX = 0;
    if (m_bFloat) m_dVY = 0;
  } else if (m_bScrollSync) {
    m_dVX = ax.m_bAtLimit ? 0 : ax.m_dSpeed;
    if (m_bFloat) m_dVY = ay.m_bAtLimit ? 0 : ay.m_dSpeed;
  } else {
    m_dVX = 0;
    if (m_bFloat) m_dVY = 0;
  }
  // 3.
  RunShotMovement(*this);
  // 4.
  if (m_bAccel) {
    m_dVx += m_dInertiaX;
    // A shot that does not float adds vertical inertia to this pass's displacement, not to m_dVy.
    if (m_bFloat)
      m_dVy += m_dInertiaY;
    else
      m_dVY += m_dInertiaY;
  }
  // 5.
  m_dVX += m_dVx;
  if (m_bFloat) m_dVY += m_dVy;
  // 6.
  if (m_Param.m_UseLife) {
    // The counter is checked before the decrement, so a life of N passes ends on update N + 1.
    if (m_nLifeLeft <= 0) return 1;
    --m_nLifeLeft;
  }
  // 7.
  if (m_dVX != 0) m_bRight = m_dVX < 0 ? 0 : 1;
  // 8.
  if (m_Param.m_UseRange) {
    if (m_nDistLeft > 0) {
      --m_nDistLeft;
      return 0;
    }
    // At the end of its distance, a shot that doesn't vanish stops its own motion and pattern and
    // only follows the scroll.
    if (!m_Param.m_NoVanishAtEnd) return 1;
    m_dVx = m_dVy = 0;
    m_Param.m_MoveType = 0;
    if (m_bScrollSync) {
      if (!ax.m_bAtLimit) m_dVX = ax.m_dSpeed;
      if (m_bFloat && !ay.m_bAtLimit) m_dVY = ay.m_dSpeed;
    } else {
      m_dVX = m_dVY = 0;
    }
  }
  return 0;
}

void cShot::Move() {
  // The vertical axis moves before the horizontal one, and inertia is added once more here to the
  // displacement.
  ApplyGravity();
  if (m_dInertiaY != 0) m_dVY += m_dInertiaY;
  if (m_dVY != 0) MoveY(kClampMap);
  if (m_dInertiaX != 0) m_dVX += m_dInertiaX;
  if (m_dVX != 0) MoveX(kClampMap);
}

int cShot::HitsBlock() const {
  if (m_Param.m_PassBlocks == 1 || !PlayScene) return 0;
  auto solid = [this](int x, int y) { return PlayScene->CellAt(x >> 5, y >> 5).Solidity(m_nFaction) != 0; };
  // Wide shots sample every 32 dots, with the last row and column clamped to the far edge.
  // Example: width 70 samples columns 0, 32, 64 and 69.
  if (m_nW > 32) {
    const int x0 = int(m_dX), y0 = int(m_dY);
    for (int r = 0;; r += 32) {
      if (r > m_nH - 1) r = m_nH - 1;
      for (int c = 0;; c += 32) {
        if (c > m_nW - 1) c = m_nW - 1;
        if (solid(x0 + c, y0 + r)) return 1;
        if (c == m_nW - 1) break;
      }
      if (r >= m_nH - 1) break;
    }
    return 0;
  }
  // Narrower shots test the four corner cells kept in m_nCellL, m_nCellT, m_nCellR and m_nCellB.
  const int cells[4][2] = {{m_nCellL, m_nCellT}, {m_nCellL, m_nCellB}, {m_nCellR, m_nCellT}, {m_nCellR, m_nCellB}};
  for (const auto& c : cells)
    if (PlayScene->CellAt(c[0], c[1]).Solidity(m_nFaction)) return 1;
  return 0;
}

int cShot::UpdateSword() {
  // 1.
  cCharaBase* owner = nullptr;
  // The owner is found by serial, first player 1 when human-controlled and alive, then the
  // character list. A missing or dying owner ends the swing.
  if (Player.Size() > 0 && Player.At(P1).m_nSerial == m_nOwnerId && Player.At(P1).m_nCtrl == 0 &&
      !Player.At(P1).m_bDying)
    owner = &Player.At(P1);
  if (!owner)
    for (cChara& c : CharaList)
      if (c.m_nSerial == m_nOwnerId && !c.m_bDying) {
        owner = &c;
        break;
      }
  if (!owner) return 1;
  owner->UpdateScreenRect();
  // 2.
  m_bRight = owner->m_bRight;
  const cVector<cEdSwordType>& types = Database.m_vSwordType;
  if (!types.InRange(m_Param.m_MoveType)) return 1;
  const cEdSwordType& type = types[m_Param.m_MoveType];
  if (!type.m_vPos.InRange(m_nSwordPos)) return 1;  // a position outside the type ends the swing
  const cEdSwordPos& pos = type.m_vPos[m_nSwordPos];
  const int k = m_Param.m_Giant > 0 ? m_Param.m_Giant : 1;
  // 3.
  if (m_nMoveStep == 0) {
    // Size comes from the position only on its first step, scaled by the giant factor.
    m_nBaseGfxW = m_nBaseW = pos.m_nWidth;
    m_nBaseGfxH = m_nBaseH = pos.m_nHeight;
    m_nGfxW = m_nW = m_nStrikeW = k * pos.m_nWidth;
    m_nGfxH = m_nH = m_nStrikeH = k * pos.m_nHeight;
    m_nStrikeBaseW = pos.m_nWidth;
    m_nStrikeBaseH = pos.m_nHeight;
  }
  // 4.
  const double sx = PlayAxisX().m_dPos, sy = PlayAxisY().m_dPos;
  const int L = owner->m_rcScreen[0], T = owner->m_rcScreen[1], R = owner->m_rcScreen[2],
            B = owner->m_rcScreen[3];
  const int ws = owner->m_nGfxW, hs = owner->m_nGfxH, w = m_nGfxW, h = m_nGfxH;
  const bool right = owner->m_bRight != 0;
  // Dir 1 places the sword behind the owner and turns it, 2 above, 3 below, and any other value in
  // front. sx and sy turn screen positions back into map ones; example: facing right, R 300 and sx
  // 1000 give x 1301.
  switch (pos.m_nDir) {
    case 1:
      m_bRight = !m_bRight;
      m_dX = right ? sx + L - w : sx + R + 1;
      m_dY = double(T + (hs >> 1)) + sy - (h >> 1);
      break;
    case 2:
      m_dX = double(L + (ws >> 1)) + sx - (w >> 1);
      m_dY = sy + T - h;
      break;
    case 3:
      m_dX = double(L + (ws >> 1)) + sx - (w >> 1);
      m_dY = sy + B + 1;
      break;
    default:
      m_dX = right ? sx + R + 1 : sx + L - w;
      m_dY = double(T + (hs >> 1)) + sy - (h >> 1);
      break;
  }
  // 5.
  if (right) {
    m_dX += pos.m_bFlipX ? -double(k) * pos.m_nOfsX : double(k) * pos.m_nOfsX;
    m_dY += pos.m_bFlipY ? -double(k) * pos.m_nOfsY : double(k) * pos.m_nOfsY;
  } else {
    m_dX += double(k) * pos.m_nOfsX;
    m_dY += double(k) * pos.m_nOfsY;
  }
  // 6.
  ClampX(kClampMap);
  ClampY(kClampMap);
  // 7.
  ++m_nMoveStep;
  // Example: time 2 at 1 pass returns 0 through step 12 and advances on step 13. The product is
  // widened before the comparison.
  if ((long long)pos.m_nTime * Passes() * 6 >= m_nMoveStep) return 0;
  m_nMoveStep = 0;
  ++m_nSwordPos;
  // Returns 1 after the last position.
  return m_nSwordPos >= type.m_vPos.Size() ? 1 : 0;
}

void cShot::ScaleHitRects(int scale) {
  // Scaling from the base values keeps repeated calls from compounding.
  m_nStrikeOffX = scale * m_nStrikeBaseOffX;
  m_nStrikeOffY = scale * m_nStrikeBaseOffY;
  m_nStrikeW = scale * m_nStrikeBaseW;
  m_nStrikeH = scale * m_nStrikeBaseH;
}

void cShot::AdjustYForScale(int scale, int old_scale) {
  if (scale == old_scale) return;
  // This keeps the vertical centre in place. Example: base height 16 going from scale 1 to 3 moves
  // up 16 dots.
  m_dY -= double(scale - old_scale) * (m_nBaseH >> 1);
  ClampY(kClampMap);
}

void cShot::UpdateHitRectX() {
  // The position is truncated to whole dots, and the right edge is inclusive: width 16 from 100
  // ends at 115.
  m_dStrikeLeft = double(int(m_dX)) + m_nStrikeOffX;
  m_dStrikeRight = m_dStrikeLeft + m_nStrikeW - 1;
}

void cShot::UpdateHitRectY() {
  m_dStrikeTop = double(int(m_dY)) + m_nStrikeOffY;
  m_dStrikeBottom = m_dStrikeTop + m_nStrikeH - 1;
}
