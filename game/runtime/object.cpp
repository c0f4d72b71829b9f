// The object base: set-up, scale, clamping and moving, screen and area tests.
#include "game/runtime/object.h"

#include "game/data/game_globals.h"
#include "game/runtime/block_cell.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
// Axes used when no play scene exists (tools and tests without a scene).
cScrollAxis StandingAxisX, StandingAxisY;
}  // namespace

// All clamps, screen tests and map-cell lookups in this file read the axes through these two
// functions, so without a play scene they use the standing axes instead of failing.
cScrollAxis& PlayAxisX() { return PlayScene ? PlayScene->m_ScrollX : StandingAxisX; }
cScrollAxis& PlayAxisY() { return PlayScene ? PlayScene->m_ScrollY : StandingAxisY; }

// Each size and offset is stored twice, current and scale-1, because SetScale rebuilds the current
// values from the scale-1 ones; the clone number is cut to 16 bits.
void cObject::InitSprite(int serial, int ctrl, int player_no, int faction, int graphic_no,
                         const int* const* patterns, int first_pattern, int gfx_off_x, int gfx_off_y, int w,
                         int h, int gfx_w, int gfx_h, int right, int move_mode, int clone_no) {
  m_nSerial = serial;
  m_nCtrl = ctrl;
  m_nPlayerNo = player_no;
  m_nFaction = faction;
  m_nGraphicNo = graphic_no;
  m_nCloneNo = (int16_t)clone_no;
  m_bRight = right;
  m_nLife = kUnlimitedLife;
  if (patterns) {
    m_Anime.LoadPatterns(patterns);
    m_Anime.Set(first_pattern, 1);
  }
  m_nGfxOffX = m_nBaseGfxOffX = gfx_off_x;
  m_nGfxOffY = m_nBaseGfxOffY = gfx_off_y;
  m_nW = m_nBaseW = w;
  m_nH = m_nBaseH = h;
  m_nGfxW = m_nBaseGfxW = gfx_w;
  m_nGfxH = m_nBaseGfxH = gfx_h;
  m_dVX = m_dVY = m_dInertiaX = m_dInertiaY = 0;
  m_bActive = m_bOnScreen = 0;
  m_bAppeared = 0;
  SetMoveMode(move_mode);
}

void cObject::SetMoveMode(int mode) {
  // Indexed by mode: 0 walks and hits blocks, 1 floats and passes, 2 floats and hits, 3 floats and
  // dies on blocks.
  static const uint8_t kFloat[4] = {0, 1, 1, 1};
  static const uint8_t kBlock[4] = {kBlockHit, kBlockPass, kBlockHit, kBlockDie};
  // An out-of-range mode returns before writing, so m_bFloat and m_cBlockMode keep whatever values
  // they already had.
  if (mode < 0 || mode > 3) return;
  m_bFloat = kFloat[mode];
  m_cBlockMode = kBlock[mode];
}

void cObject::CopyObject(const cObject& source) {
  // Copies only the cObject part of a derived object, through the base's defaulted assignment.
  if (this != &source) *this = source;
}

// The scale multiplies the scale-1 values and is not relative to old_scale: base width 24 at scale
// 2 gives 48. Sizes must be set before OnScaleChanged, because its ClampX reads m_nW.
void cObject::SetScale(int scale, int old_scale) {
  if (scale == old_scale) return;
  m_nW = scale * m_nBaseW;
  m_nH = scale * m_nBaseH;
  m_nGfxOffX = scale * m_nBaseGfxOffX;
  m_nGfxOffY = scale * m_nBaseGfxOffY;
  m_nGfxW = scale * m_nBaseGfxW;
  m_nGfxH = scale * m_nBaseGfxH;
  OnScaleChanged(scale, old_scale);
  ScaleHitRects(scale);
}

void cObject::OnScaleChanged(int scale, int old_scale) {
  if (scale == old_scale) return;
  KeepCenterX(scale, old_scale);
  AdjustYForScale(scale, old_scale);
}

void cObject::KeepCenterX(int scale, int old_scale) {
  if (scale == old_scale) return;
  // Moves left by half the growth, for example base 32 from scale 1 to 2: the box grows by 32 and
  // x moves 16 left. An odd base width rounds the half down.
  m_dX -= (scale - old_scale) * (m_nBaseW >> 1);
  ClampX(kClampMap);
}

// In the scroll and stage kinds the box is pushed back inside. The right edge is inclusive, so
// with w 32, max 1000 and x 980 the right edge is 1011, which is at least 1000, and x becomes 968.
int cObject::ClampX(int kind) {
  const cScrollAxis& a = PlayAxisX();
  const int w = m_nW;
  int result = 0;
  const double right = m_dX + w - 1;
  switch (kind) {
    case kClampScroll:
      if (a.m_nMin > m_dX)
        m_dX = a.m_nMin;
      else if (right >= a.m_nMax)
        m_dX = a.m_nMax - w;
      break;
    case kClampStage:
      if (a.m_nBase > m_dX)
        m_dX = a.m_nBase;
      else if (right >= a.m_nFull)
        m_dX = a.m_nFull - w;
      else
        result = (m_dX < a.m_nMin || right >= a.m_nMax) ? 1 : 0;
      break;
    case kClampMap:
      if (m_dX < 0) {
        m_dX = 0;
        result = 3;
      } else if (right >= a.m_nOuter) {
        m_dX = a.m_nOuter - w;
        result = 3;
      } else if (m_dX < a.m_nBase || right >= a.m_nFull) {
        result = 2;
      } else if (m_dX < a.m_nMin || right >= a.m_nMax) {
        result = 1;
      }
      break;
    default:
      break;
  }
  // This runs for every kind, including kClampNone, so ClampX(kClampNone) only refreshes the right
  // edge, the hit box and the cells.
  m_dRight = w + m_dX - 1;
  UpdateHitRectX();
  // Cells are 32 dots wide: x 100 is in cell 3 and its right edge 131 is in cell 4.
  m_nCellL = int(m_dX) >> 5;
  m_nCellR = int(m_dRight) >> 5;
  return result;
}

// Works like ClampX, but each code tells which vertical edge was passed.
int cObject::ClampY(int kind) {
  const cScrollAxis& a = PlayAxisY();
  const int h = m_nH;
  int result = 0;
  const double bottom = m_dY + h - 1;
  switch (kind) {
    case kClampScroll:
      if (a.m_nMin > m_dY)
        m_dY = a.m_nMin;
      else if (bottom >= a.m_nMax)
        m_dY = a.m_nMax - h;
      break;
    case kClampStage:
      if (a.m_nBase > m_dY)
        m_dY = a.m_nBase;
      else if (bottom >= a.m_nFull)
        m_dY = a.m_nFull - h;
      else if (m_dY < a.m_nMin)
        result = 1;
      else if (bottom >= a.m_nMax)
        result = 4;
      break;
    case kClampMap:
      if (m_dY < 0) {
        m_dY = 0;
        result = 3;
      } else if (bottom >= a.m_nOuter) {
        m_dY = a.m_nOuter - h;
        result = 6;
      } else if (m_dY < a.m_nBase) {
        result = 2;
      } else if (bottom >= a.m_nFull) {
        result = 5;
      } else if (m_dY < a.m_nMin) {
        result = 1;
      } else if (bottom >= a.m_nMax) {
        result = 4;
      }
      break;
    default:
      break;
  }
  m_dBottom = h + m_dY - 1;
  UpdateHitRectY();
  m_nCellT = int(m_dY) >> 5;
  m_nCellB = int(m_dBottom) >> 5;
  return result;
}

int cObject::MoveX(int kind) {
  const double vmax = LoadedStage.m_dSpeedStep;
  // The limit is written back into m_dVX, so the velocity stays limited after the move as well.
  if (m_dVX > vmax) m_dVX = vmax;
  if (m_dVX < -vmax) m_dVX = -vmax;
  m_dX += m_dVX;
  return ClampX(kind);
}

int cObject::MoveY(int kind) {
  const double vmax = LoadedStage.m_dSpeedStep;
  if (m_dVY > vmax) m_dVY = vmax;
  if (m_dVY < -vmax) m_dVY = -vmax;
  m_dY += m_dVY;
  return ClampY(kind);
}

void cObject::ApplyGravity() {
  // Only the velocity grows here; MoveY limits it to the stage's speed step later.
  if (!m_bFloat) m_dVY += LoadedStage.m_dGravityStep;
}

// For example speed 0.3 with friction 0.5 gives -0.2, and that is set to 0, so the speed stops
// rather than reversing.
void cObject::Decelerate(double* speed, int enabled) const {
  if (!enabled || *speed == 0) return;
  if (*speed > 0) {
    *speed -= m_dFriction;
    if (*speed < 0) *speed = 0;
  } else {
    *speed += m_dFriction;
    if (*speed > 0) *speed = 0;
  }
}

void cObject::UpdateScreenRect() {
  // The view position is truncated before it is subtracted: x 400, offset 8 and view 100.7 give a
  // left edge of 292.
  m_rcScreen[0] = int((m_dX - m_nGfxOffX) - double(int(PlayAxisX().m_dPos)));
  m_rcScreen[1] = int((m_dY - m_nGfxOffY) - double(int(PlayAxisY().m_dPos)));
  m_rcScreen[2] = m_rcScreen[0] + m_nGfxW - 1;
  m_rcScreen[3] = m_rcScreen[1] + m_nGfxH - 1;
}

int cObject::IsOnScreen() const { return IsOnScreenAxes(0, 0); }

int cObject::IsOnScreenAxes(int ignore_x, int ignore_y) const {
  const double vx = PlayAxisX().m_dPos, vy = PlayAxisY().m_dPos;
  // The view is a fixed 640 by 480 dots; an axis that is ignored always passes.
  if (!ignore_x && !(m_dRight >= vx && vx + 640 > m_dX)) return 0;
  if (!ignore_y && !(m_dBottom >= vy && vy + 480 > m_dY)) return 0;
  return 1;
}

int cObject::IsInsideArea(int whole) const {
  const cScrollAxis &ax = PlayAxisX(), &ay = PlayAxisY();
  // whole tests 0 up to the outer edge; otherwise the test runs from the stage base up to the
  // stage's full extent.
  if (whole) return m_dX >= 0 && m_dRight < ax.m_nOuter && m_dY >= 0 && m_dBottom < ay.m_nOuter;
  return m_dX >= ax.m_nBase && m_dRight < ax.m_nFull && m_dY >= ay.m_nBase && m_dBottom < ay.m_nFull;
}

int cObject::IsBeyondScreenEdge(const cEdScreenEdge& edge) const {
  // An object marked on screen is never removed here.
  if (m_bOnScreen) return 0;
  const cScrollAxis &ax = PlayAxisX(), &ay = PlayAxisY();
  const double vx = ax.m_dPos, vy = ay.m_dPos;
  // Margins are counted in 32-dot cells beyond the view: with the view at 640 and two cells on the
  // left, a right edge at 576 or less removes the object.
  if (edge.m_bEraseL && int(vx - 32 * edge.m_nEraseL) >= m_dRight) return 1;
  if (edge.m_bEraseR && int(vx + 32 * edge.m_nEraseR + 640) <= m_dX) return 1;
  if (edge.m_bEraseB && int(vy + 32 * edge.m_nEraseB + 480) <= m_dY) return 1;
  if (edge.m_bEraseT && int(vy - 32 * edge.m_nEraseT) >= m_dBottom) return 1;
  // Whatever the flags, an object at or beyond the map's edge is also removed.
  return m_dX <= 0 || ax.m_nOuter - 1 <= m_dRight || m_dY <= 0 || ay.m_nOuter - 1 <= m_dBottom;
}

// Only the four corner cells are read, so a solid cell that touches the box only between corners
// is not found.
int cObject::TouchesSolidCell() const {
  if (!PlayScene) return 0;
  const int cells[4][2] = {
      {m_nCellL, m_nCellT}, {m_nCellL, m_nCellB}, {m_nCellR, m_nCellT}, {m_nCellR, m_nCellB}};
  for (const auto& c : cells)
    if (PlayScene->CellAt(c[0], c[1]).Solidity(m_nFaction)) return 1;
  return 0;
}

int cObject::TouchesSolidMapCell() const {
  const int shift = PlayAxisX().m_nShift;
  const int cells[4][2] = {
      {m_nCellL, m_nCellT}, {m_nCellL, m_nCellB}, {m_nCellR, m_nCellT}, {m_nCellR, m_nCellB}};
  for (const auto& c : cells)
    if (StageBlocks.At(c[0] + c[1] * (1 << shift)).Solidity(m_nFaction)) return 1;
  return 0;
}
