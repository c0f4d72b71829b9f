// Aiming, waves and character search.
#include "game/runtime/aiming.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "editor/data/move_shot_params.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/command_state.h"
#include "game/runtime/scroll_axis.h"

namespace {
// An axis counts as scrolling only with a nonzero speed that is not held at its limit. Drift gives
// that same speed, or 0 at the limit, and Intercept uses it as the goal's drift per pass. TurnOf
// maps a leftward x velocity to 1, a rightward one to 2 and zero to 0.
bool Moving(const cScrollAxis& a) { return a.m_dSpeed != 0 && !a.m_bAtLimit; }
double Drift(const cScrollAxis& a) { return a.m_bAtLimit ? 0 : a.m_dSpeed; }
int TurnOf(double vx) { return vx < 0 ? 1 : (vx > 0 ? 2 : 0); }

// Adds (sign 1) or takes off (sign -1) the speed of each axis that is scrolling, and leaves the
// other axis as it is.
void AddScroll(cAim* aim, double sign) {
  const cScrollAxis &ax = PlayAxisX(), &ay = PlayAxisY();
  if (Moving(ax)) aim->m_dVX += sign * ax.m_dSpeed;
  if (Moving(ay)) aim->m_dVY += sign * ay.m_dSpeed;
}

// The course of speed |v| toward a goal drifting by (q, o) per pass; false
// when the solver stops: no course (a negative or non-finite quantity under
// the root: the straight aim stays) or no meeting time (the velocity stays
// as far as it was computed).
bool Intercept(double dx, double dy, double from_x, double from_y, double to_x, double to_y, cAim* aim) {
  // The starting velocity only gives the speed squared (v2). The direction is solved afresh from
  // the gaps dx, dy and the drifts q, o.
  const double q = Drift(PlayAxisX()), o = Drift(PlayAxisY());
  const double v2 = aim->m_dVX * aim->m_dVX + aim->m_dVY * aim->m_dVY;
  const double p = dx * dx, d = dy * dy;
  const double r = p * o * o + d * q * q - 2 * dx * dy * o * q;
  const double straight_x = aim->m_dVX, straight_y = aim->m_dVY;
  double vx = straight_x, vy = straight_y;
  // The quadratic is divided by the larger squared gap. When that gap is 0 here, both gaps are 0,
  // so the goal sits on the start point and there is no course.
  if (std::fabs(dy) >= std::fabs(dx)) {
    if (d == 0) return false;
    const double w = p / d + 1, b = (2 * o * p - 2 * dx * dy * q) / d;
    const double disc = b * b - 4 * w * (r / d - v2);
    // The negated test also rejects a NaN discriminant, which fails every comparison.
    if (!(disc >= 0) || !std::isfinite(disc)) return false;
    // The larger root is taken. Example with no drift, dx 3, dy 4, |v| 5: w is 25/16, u is 4 and
    // vy is 4. Then t = -4 / (0 - 4) = 1 and vx = 3, which is the straight aim.
    const double u = (b + std::sqrt(disc)) / (2 * w);
    vy = dy < 0 ? -u : u;
    aim->m_dVY = vy;  // a later stop keeps what was computed
    if (o - vy == 0) return false;
    // The meeting time in passes is the y gap divided by the closing speed. A zero time would
    // divide the x gap by zero.
    const double t = (from_y - to_y) / (o - vy);
    if (t == 0) return false;
    vx = (dx + t * q) / t;
  } else {
    if (p == 0) return false;
    const double w = d / p + 1, b = (2 * d * q - 2 * dx * dy * o) / p;
    const double disc = b * b - 4 * w * (r / p - v2);
    if (!(disc >= 0) || !std::isfinite(disc)) return false;
    const double u = (b + std::sqrt(disc)) / (2 * w);
    vx = dx < 0 ? -u : u;
    aim->m_dVX = vx;
    if (q - vx == 0) return false;
    const double t = (from_x - to_x) / (q - vx);
    if (t == 0) return false;
    vy = (dy + o * t) / t;
  }
  // A course of infinite or NaN speed falls back to the straight aim, not to the half-computed
  // one.
  if (!std::isfinite(vx) || !std::isfinite(vy)) {
    aim->m_dVX = straight_x;
    aim->m_dVY = straight_y;
    return false;
  }
  aim->m_dVX = vx;
  aim->m_dVY = vy;
  return true;
}
}  // namespace

int AimSolve(const cObject* goal, double from_x, double from_y, double to_x, double to_y, double s,
             int mover_synced, int plain, int snap, cAim* aim) {
  const double dx = to_x - from_x, dy = to_y - from_y;
  const bool old_scroll = SystemData.m_bOldAutoScrollMove != 0;
  aim->m_dVX = aim->m_dVY = 0;
  // Example of fleeing with s -2: t is about 1.414. From (100, 100) away from (50, 150) the
  // velocity is (+1.414, -1.414). An axis where the two points are equal gets the positive sign.
  if (!plain && s < 0) {
    // Fleeing: away from the point along a diagonal.
    const double t = -(s * (1 / std::sqrt(2.0)));
    aim->m_dVX = from_x >= to_x ? t : -t;
    aim->m_dVY = from_y >= to_y ? t : -t;
    aim->m_nTurn = TurnOf(aim->m_dVX);
    if (old_scroll)
      AddScroll(aim, 1);
    else if (goal && ((mover_synced != 0) != (goal->m_bScrollSync != 0)))
      AddScroll(aim, -1);
    return 0;
  }
  // Two equal points give a zero velocity instead of a division by zero.
  double e = std::sqrt(dx * dx + dy * dy);
  if (e == 0) e = 1;
  aim->m_dVX = s * dx / e;
  aim->m_dVY = s * dy / e;
  // The first case that holds wins. The old auto-scroll always adds the scroll. A goal that does
  // not move with the scroll takes it off. Only a synced goal chased by an unsynced mover during a
  // scroll gets the interception.
  if (old_scroll) {
    AddScroll(aim, 1);
  } else if (goal && !goal->m_bScrollSync) {
    AddScroll(aim, -1);
  } else if (goal && !mover_synced && (Moving(PlayAxisX()) || Moving(PlayAxisY()))) {
    // A stopped interception keeps the straight aim and the facing.
    if (!Intercept(dx, dy, from_x, from_y, to_x, to_y, aim)) return 0;
  }
  aim->m_nTurn = TurnOf(aim->m_dVX);
  // Example of the snap: s 3 with gaps (2, -1) gives 1. A gap of exactly 3 on either axis gives 0.
  return snap && std::fabs(dx) < std::fabs(s) && std::fabs(dy) < std::fabs(s) ? 1 : 0;
}

// Equal coordinates go left with turn 1. The scroll speed is added only under the old auto-scroll
// flag, for an unsynced mover chasing a synced goal.
int AimSolveX(const cObject* goal, double from_x, double to_x, double speed, int mover_synced, int snap,
              cAim* aim) {
  if (from_x >= to_x) {
    aim->m_dVX = -speed;
    aim->m_nTurn = 1;
  } else {
    aim->m_dVX = speed;
    aim->m_nTurn = 2;
  }
  const cScrollAxis& ax = PlayAxisX();
  if (!mover_synced && goal && goal->m_bScrollSync && SystemData.m_bOldAutoScrollMove && Moving(ax))
    aim->m_dVX += ax.m_dSpeed;
  aim->m_dVY = 0;
  return snap && std::fabs(speed) > std::fabs(from_x - to_x) ? 1 : 0;
}

int AimSolveY(const cObject* goal, double from_y, double to_y, double speed, int mover_synced, int snap,
              cAim* aim) {
  // The turn 0 keeps the facing, since a vertical aim asks for none.
  aim->m_dVY = from_y >= to_y ? -speed : speed;
  aim->m_nTurn = 0;
  const cScrollAxis& ay = PlayAxisY();
  if (!mover_synced && goal && goal->m_bScrollSync && SystemData.m_bOldAutoScrollMove && Moving(ay))
    aim->m_dVY += ay.m_dSpeed;
  aim->m_dVX = 0;
  return snap && std::fabs(speed) > std::fabs(from_y - to_y) ? 1 : 0;
}

// The halves are cut by the shift. For non-negative sizes a width of 33 gives 16.
void ScreenCenter(cObject& object, int* x, int* y) {
  object.UpdateScreenRect();
  *x = object.m_rcScreen[0] + (object.m_nGfxW >> 1);
  *y = object.m_rcScreen[1] + (object.m_nGfxH >> 1);
}

namespace {
// The aim starts from the state, so the facing the state already had survives an interception that
// stops. AimSolve zeroes only the velocity.
cAim StateAim(const cCommandState& state) {
  cAim aim;
  aim.m_dVX = state.m_dStepX;
  aim.m_dVY = state.m_dStepY;
  aim.m_nTurn = state.m_nTurn;
  return aim;
}
void StoreAim(cCommandState& state, const cAim& aim) {
  state.m_dStepX = aim.m_dVX;
  state.m_dStepY = aim.m_dVY;
  state.m_nTurn = aim.m_nTurn;
}
}  // namespace

void AimAt2D(cCharaBase& mover, cCommandState& state, const cEdMove& move, const cObject* goal, int x, int y,
             int snap) {
  int cx, cy;
  ScreenCenter(mover, &cx, &cy);
  cAim aim = StateAim(state);
  // plain is 0, so a negative state speed makes the character flee.
  const int r = AimSolve(goal, cx, cy, x, y, state.m_dSpeed, mover.m_bScrollSync, 0, snap, &aim);
  StoreAim(state, aim);
  if (r && move.m_Smooth) mover.SetCenterAndStop(x, y, &state);
}

void AimAtX(cCharaBase& mover, cCommandState& state, const cEdMove& move, const cObject* goal, int x,
            int snap) {
  int cx, cy;
  ScreenCenter(mover, &cx, &cy);
  cAim aim = StateAim(state);
  const int r = AimSolveX(goal, cx, x, state.m_dSpeed, mover.m_bScrollSync, snap, &aim);
  StoreAim(state, aim);
  if (r && move.m_Smooth) mover.SetCenterXAndStop(x, &state);
}

void AimAtY(cCharaBase& mover, cCommandState& state, const cEdMove& move, const cObject* goal, int y,
            int snap) {
  int cx, cy;
  ScreenCenter(mover, &cx, &cy);
  cAim aim = StateAim(state);
  const int r = AimSolveY(goal, cy, y, state.m_dSpeed, mover.m_bScrollSync, snap, &aim);
  StoreAim(state, aim);
  if (r && move.m_Smooth) mover.SetCenterYAndStop(y, &state);
}

void AimAt(cCharaBase& mover, cCommandState& state, const cEdMove& move, const cObject* goal, int x, int y) {
  // With both axis switches set, the last branch still aims horizontally.
  if (!move.m_NoMoveX && !move.m_NoMoveY)
    AimAt2D(mover, state, move, goal, x, y, move.m_Smooth);
  else if (move.m_NoMoveX && !move.m_NoMoveY)
    AimAtY(mover, state, move, goal, y, move.m_Smooth);
  else
    AimAtX(mover, state, move, goal, x, move.m_Smooth);
}

void ChargePoint(const cCommandState& state, const cEdMove& move, cObject& target, int* x, int* y) {
  int cx, cy;
  ScreenCenter(target, &cx, &cy);
  // With both axis switches set, only *x is written, as in AimAt.
  if (!move.m_NoMoveX && !move.m_NoMoveY) {
    *x = cx + state.m_nTargetX;
    *y = cy + state.m_nTargetY;
  } else if (move.m_NoMoveX && !move.m_NoMoveY) {
    *y = cy + state.m_nTargetY;
  } else {
    *x = cx + state.m_nTargetX;
  }
}

namespace {
// The stage's hit steps, with 1 taken for any value that is not positive.
double PassesPerFrame() { return LoadedStage.m_dHitSteps > 0 ? LoadedStage.m_dHitSteps : 1; }

double StepPhase(double* phase, double step) {
  // Returns the phase before the step, and wraps only once. Example with N 2, so full is 720:
  // phase 715 and step 10 store 5 and return 715.
  const double p0 = *phase, full = PassesPerFrame() * 360;
  double p = p0 + step;
  if (p >= full) p -= full;
  *phase = p;
  return p0;
}

// The sine or cosine of a wave's angle w * (p / n + offset). A phase that
// steps by whole passes only takes the n * 360 whole values below a full
// turn, so the waves of one speed, pass count and offset share a table of
// the values computed so far: the same expression, so the same doubles.
enum { kWaveSine = 0, kWaveCosine = 1, kWaveTables = 8, kWaveTableMax = 360 * 64 };
// The key is kind, speed, pass count and offset. m_Values is indexed by whole phase, and m_Known
// marks the entries already computed.
struct cWaveTable {
  int m_nKind = -1, m_nSpeed = 0;
  double m_dPasses = 0, m_dOffset = 0;
  std::vector<double> m_Values;
  std::vector<uint8_t> m_Known;
};

double WaveTrig(int kind, int wave_speed, double n, double offset, double p0) {
  auto compute = [&] {
    // Converts the wave speed from degrees to radians, as the header's "w in degrees" asks.
    const double w = wave_speed * 0.017453292519943295;
    return kind == kWaveSine ? std::sin(w * (p0 / n + offset)) : std::cos(w * (p0 / n + offset));
  };
  const double full = n * 360;
  // Only whole phases in [0, N x 360), with N x 360 no more than 360 x 64, go through a table. Any
  // other phase is computed directly.
  if (!(p0 >= 0 && p0 < full && full <= kWaveTableMax && p0 == double(int(p0)))) return compute();
  // Game thread only: shots and characters move there.
  static cWaveTable tables[kWaveTables];
  static int next = 0;
  static cWaveTable* last = nullptr;
  auto fits = [&](const cWaveTable& x) {
    return x.m_nKind == kind && x.m_nSpeed == wave_speed && x.m_dPasses == n && x.m_dOffset == offset;
  };
  // The table used last is tried first, then all eight. On a miss the slots are reused in
  // round-robin order of creation, not of use.
  cWaveTable* t = last && fits(*last) ? last : nullptr;
  for (int i = 0; !t && i < kWaveTables; ++i)
    if (fits(tables[i])) t = &tables[i];
  if (!t) {
    t = &tables[next];
    next = (next + 1) % kWaveTables;
    t->m_nKind = kind;
    t->m_nSpeed = wave_speed;
    t->m_dPasses = n;
    t->m_dOffset = offset;
    // A fractional pass count rounds the size up: N 1.5 gives 540 entries.
    t->m_Values.assign(size_t(std::ceil(full)), 0.0);
    t->m_Known.assign(t->m_Values.size(), 0);
  }
  last = t;
  const size_t i = size_t(p0);
  if (!t->m_Known[i]) {
    t->m_Values[i] = compute();
    t->m_Known[i] = 1;
  }
  return t->m_Values[i];
}
}  // namespace

double WaveVelocity(int amplitude, int wave_speed, double* phase, double step, double offset) {
  const double n = PassesPerFrame();
  const double p0 = StepPhase(phase, step);
  const double w = wave_speed * 0.017453292519943295;
  // The derivative of A sin(w (p / N + c)) with respect to p is A w cos(...) / N. Example:
  // amplitude 10, speed 90, N 1, phase 0 gives 10 x pi / 2, about 15.7.
  return w * WaveTrig(kWaveCosine, wave_speed, n, offset, p0) * amplitude / n;
}

double WaveAccel(int amplitude, int wave_speed, double* phase, double step, double offset) {
  const double n = PassesPerFrame();
  const double p0 = StepPhase(phase, step);
  const double w = wave_speed * 0.017453292519943295;
  // The second derivative, -A (w / N)^2 sin(...).
  return -(w * WaveTrig(kWaveSine, wave_speed, n, offset, p0) * (w / n) * amplitude) / n;
}

namespace {
bool Excluded(const cCharaBase& c, int use_id, int id, int exclude_serial, int exclude_inv1, int exclude_inv2,
              int exclude_block, int serial) {
  // The order of the tests only changes which reason ends the check. A character is excluded if
  // any single test holds.
  if (c.m_bDying) return true;
  if (use_id && c.m_Def.m_CharaId != id) return true;
  if (exclude_serial && c.m_nSerial == serial) return true;
  if (exclude_inv1 && c.m_Def.m_Invincible == 1) return true;
  if (exclude_inv2 && c.m_Def.m_Invincible == 2) return true;
  return exclude_block && c.m_Def.m_Block;
}
}  // namespace

cCharaBase* FindFirstChara(const cVector<cCharaBase*>& list, int use_id, int id, int exclude_serial,
                           int exclude_inv1, int exclude_inv2, int exclude_block, int serial) {
  // Takes the first match in the list's order. Unlike the nearest search, it does not test
  // m_bActive.
  for (cCharaBase* c : list)
    if (c && !Excluded(*c, use_id, id, exclude_serial, exclude_inv1, exclude_inv2, exclude_block, serial))
      return c;
  return nullptr;
}

cCharaBase* FindNearestChara(int x, int y, const cVector<cCharaBase*>& list, int range_mode, int use_id,
                             int id, int exclude_serial, int exclude_inv1, int exclude_inv2,
                             int exclude_block, int serial) {
  // An unknown range mode finds nothing, and the list is not read.
  if (range_mode < 0 || range_mode > 2) return nullptr;
  // on_screen: 1 on screen only, 0 off screen only, -1 both.
  auto nearest = [&](int on_screen) -> cCharaBase* {
    cCharaBase* best = nullptr;
    long long best_d = 0;
    for (cCharaBase* c : list) {
      if (!c || !c->m_bActive) continue;
      if (Excluded(*c, use_id, id, exclude_serial, exclude_inv1, exclude_inv2, exclude_block, serial))
        continue;
      if (on_screen >= 0 && (c->m_bOnScreen != 0) != (on_screen != 0)) continue;
      // The distance is the sum of the differences, kept in long long so that far screen
      // coordinates cannot overflow int.
      const long long cx = c->m_rcScreen[0] + (c->m_nGfxW >> 1), cy = c->m_rcScreen[1] + (c->m_nGfxH >> 1);
      const long long d = std::llabs(cx - x) + std::llabs(cy - y);
      // The strict < keeps the earlier candidate when two are equally near.
      if (!best || d < best_d) {
        best = c;
        best_d = d;
      }
    }
    return best;
  };
  if (range_mode == 2) return nearest(1);
  if (range_mode == 1) return nearest(-1);
  // Mode 0 searches on screen first. Only when that finds nothing does it search off screen only.
  cCharaBase* found = nearest(1);
  return found ? found : nearest(0);
}

cCharaBase* FindNearestCharaTo(int x, int y, const cVector<cCharaBase*>& list) {
  const int mode = LoadedStage.m_bNoOffscreenDamage ? 2 : 0;
  // Only exclude_inv2 is set, so dying characters and those of "無敵" 2 are skipped, whatever their
  // ID, serial or block flag.
  return FindNearestChara(x, y, list, mode, 0, 0, 0, 0, 1, 0, 0);
}

cCharaBase* FindNearestToSelf(cObject& self, const cVector<cCharaBase*>& list) {
  int x, y;
  // The centre is taken after self's screen rectangle is refreshed, then searched like any point.
  ScreenCenter(self, &x, &y);
  return FindNearestCharaTo(x, y, list);
}
