// Fire patterns, the placement arithmetic, the aim and the movement types.
// Notation of the placements: the shooter's screen rectangle L, T, R, B and
// picture size Ws x Hs; its target's with a t prefix; the view (sx, sy);
// member size w x h; speed s; angle offset a0; offsets ox, oy.
#include "game/runtime/shot_patterns.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "editor/data/common_palette.h"
#include "game/data/game_globals.h"
#include "game/runtime/aiming.h"
#include "game/runtime/chara.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/hero.h"
#include "game/runtime/item.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scroll_axis.h"
#include "game/runtime/stage_objects.h"
#include "game/runtime/tile_collision.h"

namespace {
// Reinterprets the 64 bits as a double through memcpy, which yields exactly the stored value and
// avoids the aliasing that a pointer cast would break.
double FromBits(uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}
}  // namespace

// The shot and wave pairs of factors are kept as exact bit patterns and differ only in their last
// bits. Changing either one shifts the computed positions and velocities by those bits.
const double kShotDegToRad = FromBits(0x3F91DF46A2529D34ull);
const double kWaveDegToRad = FromBits(0x3F91DF46A2529D39ull);
const double kShotRadToDeg = 57.29577951308232;
const double kWaveRadToDeg = 57.29577951308239;
// The factor that every diagonal placement, step and velocity multiplies both components by (K
// below).
const double kShotDiagonal = FromBits(0x3FE6A09E667F3BCDull);

namespace {
// Maps direction codes to angles in degrees. Through VelocityAt, 0 flies left, 90 up, 180 right
// and 270 down, so code 2 is left, 3 right, 6 up, 7 down, 8 up-left, 9 down-left, 10 up-right and
// 11 down-right. Codes 0, 1, 4 and 5 give 0.
const double kAngleD[12] = {0, 0, 0, 180, 0, 0, 90, 270, 45, 315, 135, 225};
// The same table as integers, for the angle sums that stay in int.
const int kAngleI[12] = {0, 0, 0, 180, 0, 0, 90, 270, 45, 315, 135, 225};
#define K kShotDiagonal

// A stage setting of 0 or less counts as one pass, so the speed divisions below never divide by
// zero.
int Passes() { return LoadedStage.m_nHitSteps > 0 ? LoadedStage.m_nHitSteps : 1; }

// The geometry every placement reads.
struct cGeom {
  int L, T, R, B, Ws, Hs;
  double sx, sy;
  int w, h, n, p1, p2, p3, G, g, ox, oy, d;
  double s;
  cGeom(const cVolley& v, const cShotLaunch& st) {
    const cCharaBase& c = *v.m_pShooter;
    L = c.m_rcScreen[0], T = c.m_rcScreen[1], R = c.m_rcScreen[2], B = c.m_rcScreen[3];
    Ws = c.m_nGfxW, Hs = c.m_nGfxH;
    sx = PlayAxisX().m_dPos, sy = PlayAxisY().m_dPos;
    w = st.m_nWidth, h = st.m_nHeight;
    const cEdShot& p = *v.m_pParams;
    n = p.m_Count, p1 = p.m_FormParams[0], p2 = p.m_FormParams[1], p3 = p.m_FormParams[2];
    G = 16 * p1, g = 8 * p1;
    ox = st.m_nOffX, oy = st.m_nOffY, d = st.m_nDir;
    s = st.m_dSpeed;
  }
};

void SetVelocity(cShotLaunch& st, double vx, double vy) {
  st.m_dVx = vx;
  st.m_dVy = vy;
}

// Shifts the whole formation by the launch offsets. Each placement path applies it exactly once,
// at its end.
void AddOffsets(cShotLaunch& st) {
  st.m_nX0 += st.m_nOffX;
  st.m_nY0 += st.m_nOffY;
}

// Velocity of speed s at angle c (degrees).
void VelocityAt(cShotLaunch& st, double c, double s) {
  // Angle 0 gives (-s, 0) and angle 90 gives (0, -s), following the direction table.
  SetVelocity(st, -std::cos(c * kShotDegToRad) * s, -s * std::sin(c * kShotDegToRad));
}

// Puts the member's top-left on a rim around the shooter's centre, turned by c. r and t are the
// K-scaled vertical and horizontal reach: the shooter's extent beyond its centre plus half the
// member plus one. The scroll position enters here unrounded, while cDiag truncates it first.
void PlaceOnRotatedRim(cVolley& v, cShotLaunch& st, double c) {
  const cGeom q(v, st);
  const double r = K * (q.B - q.T - (q.Hs >> 1) + (q.h >> 1) + 1);
  const double t = K * (q.R - q.L - (q.Ws >> 1) + (q.w >> 1) + 1);
  const double a = (c + 225) * kShotDegToRad;
  st.m_nX0 = int(q.L + (q.Ws >> 1) + q.sx + r * std::sin(a) + t * std::cos(a) - (q.w >> 1));
  st.m_nY0 = int(q.T + (q.Hs >> 1) + q.sy + t * std::sin(a) - r * std::cos(a) - (q.h >> 1));
}

// The corner points of the diagonal placements.
struct cDiag {
  // xa and xc are the left and right x, ya and yb the top and bottom y, of a member whose centre
  // lies K times the combined half sizes from the shooter's centre, already turned into top-left
  // corners.
  int xa, xc, ya, yb;
  explicit cDiag(const cGeom& q) {
    const int isx = int(q.sx), isy = int(q.sy);
    xa = int(isx + q.L + (q.Ws >> 1) + K * (1 - (q.Ws >> 1) - (q.w >> 1)) - (q.w >> 1));
    xc = int(isx + q.L + (q.Ws >> 1) + K * (q.R - q.L - (q.Ws >> 1) + (q.w >> 1) + 1) - (q.w >> 1));
    ya = int(isy + q.T + (q.Hs >> 1) - K * ((q.Hs >> 1) + (q.h >> 1)) - (q.h >> 1));
    yb = int(isy + q.T + (q.Hs >> 1) + K * (q.B - q.T - (q.Hs >> 1) + (q.h >> 1) + 1) - (q.h >> 1));
  }
};

bool HasTarget(const cVolley& v) { return v.m_pShooter->m_pTarget != nullptr; }

// Without position-by-angle, the members keep the plain straight-line placement and only the
// velocity is turned by the aim or direction angle plus a0. With it, the members start on the rim
// at that angle and are laid in a line across the flight.
void PlaceStraightAAngled(cVolley& v, cShotLaunch& st) {
  const cEdShot& p = *v.m_pParams;
  const int a0 = st.m_nAngle;
  if (!p.m_PosByAngle) {
    PlaceStraightA(v, st);
    const cGeom q(v, st);
    const int c = p.m_AimTarget ? ShotAimAngle(st.m_nX0 + (q.w >> 1), st.m_nY0 + (q.h >> 1), *v.m_pShooter, p, st)
                                : DirectionAngleInt(q.d);
    VelocityAt(st, double(c + a0), st.m_dSpeed);
    return;
  }
  const cGeom q(v, st);
  int c = p.m_AimTarget ? ShotAimAngle(int(q.sx) + (q.Ws >> 1) + q.ox + q.L, int(q.sy) + (q.Hs >> 1) + q.oy + q.T,
                                       *v.m_pShooter, p, st) +
                              a0
                        : a0 + DirectionAngleInt(q.d);
  PlaceOnRotatedRim(v, st, c);
  // The first aim was taken from the shooter's centre. It is taken again from the rim point, so
  // the flight is measured from where the members actually start.
  if (p.m_AimTarget)
    c = ShotAimAngle(q.ox + (q.w >> 1) + st.m_nX0, q.oy + (q.h >> 1) + st.m_nY0, *v.m_pShooter, p, st) + a0;
  const double S = std::sin(c * kShotDegToRad), C = std::cos(c * kShotDegToRad);
  const int n1 = q.n - 1;
  // Either branch moves the start back (n-1) half-steps against the step, so the line is centred
  // on the rim point. The quadrant only decides which end comes first. For example, n = 3, g = 16,
  // w = 16 and S = 1 give X0 - 48 and a step of 48, so members sit at -48, 0 and +48.
  if ((S >= 0 && C >= 0) || (S < 0 && C < 0)) {
    st.m_nX0 = int(st.m_nX0 - S * (q.g + (q.w >> 1)) * n1);
    st.m_nStepX = int(S * (q.G + q.w));
    st.m_nY0 = int(C * (q.g + (q.h >> 1)) * n1 + st.m_nY0);
    st.m_nStepY = int(C * (-q.G - q.h));
  } else {
    st.m_nX0 = int(S * (q.g + (q.w >> 1)) * n1 + st.m_nX0);
    st.m_nStepX = int(S * (-q.G - q.w));
    st.m_nY0 = int(st.m_nY0 - C * (q.g + (q.h >> 1)) * n1);
    st.m_nStepY = int(C * (q.G + q.h));
  }
  AddOffsets(st);
  SetVelocity(st, -C * st.m_dSpeed, -st.m_dSpeed * S);
}

// Keeps the B placement and turns only the velocity.
void AimStraightB(cVolley& v, cShotLaunch& st) {
  const cEdShot& p = *v.m_pParams;
  PlaceStraightB(v, st);
  const cGeom q(v, st);
  const int c = p.m_AimTarget ? ShotAimAngle(st.m_nX0 + (q.w >> 1), st.m_nY0 + (q.h >> 1), *v.m_pShooter, p, st)
                              : DirectionAngleInt(q.d);
  VelocityAt(st, double(c + st.m_nAngle), st.m_dSpeed);
}

// The rim point is aimed from the shooter's centre plus the launch offsets, then shifted by the
// offsets.
void PlaceSpreadAngled(cVolley& v, cShotLaunch& st) {
  const cEdShot& p = *v.m_pParams;
  if (!p.m_PosByAngle) {
    PlaceSpread(v, st);
    return;
  }
  const cGeom q(v, st);
  int c = p.m_AimTarget ? ShotAimAngle(int(q.sx) + (q.Ws >> 1) + q.ox + q.L, int(q.sy) + (q.Hs >> 1) + q.oy + q.T,
                                       *v.m_pShooter, p, st)
                        : DirectionAngleInt(q.d);
  c += st.m_nAngle;
  PlaceOnRotatedRim(v, st, c);
  AddOffsets(st);
}

// Turns the velocity by the angle offset from the direction's angle. The target is not aimed at
// here.
void AimLightning(cVolley& v, cShotLaunch& st) {
  PlaceLightning(v, st);
  VelocityAt(st, double(st.m_nAngle + DirectionAngleInt(st.m_nDir)), st.m_dSpeed);
}

// m_nX and m_nY are the position each member is spawned at. A count of 0 or less spawns nothing.
void RunLine(cVolley& v, cShotLaunch& st) {
  st.m_nX = st.m_nX0;
  st.m_nY = st.m_nY0;
  for (int i = 0; i < v.m_pParams->m_Count; ++i) {
    SpawnVolleyMember(v, st);
    st.m_nX += st.m_nStepX;
    st.m_nY += st.m_nStepY;
  }
}

// The turning placement is used only when there is an angle offset or an aim. Otherwise the line
// flies straight along the direction's axis.
void FireStraightA(cVolley& v, cShotLaunch& st) {
  if (st.m_nAngle != 0 || v.m_pParams->m_AimTarget)
    PlaceStraightAAngled(v, st);
  else
    PlaceStraightA(v, st);
  RunLine(v, st);
}

void FireStraightB(cVolley& v, cShotLaunch& st) {
  if (st.m_nAngle != 0 || v.m_pParams->m_AimTarget)
    AimStraightB(v, st);
  else
    PlaceStraightB(v, st);
  RunLine(v, st);
}

// Every member shares one position and gets its own angle, l, l + step and so on. Callers pass the
// speed as a magnitude.
void Fan(cVolley& v, cShotLaunch& st, double l, double step, double speed) {
  for (int i = 0; i < v.m_pParams->m_Count; ++i) {
    SetVelocity(st, -speed * std::cos(l * kShotDegToRad), -speed * std::sin(l * kShotDegToRad));
    SpawnVolleyMember(v, st);
    l += step;
  }
}

void FireSpread(cVolley& v, cShotLaunch& st) {
  const double speed = std::fabs(st.m_dSpeed);
  const cEdShot& p = *v.m_pParams;
  if (st.m_nAngle != 0 || p.m_AimTarget)
    PlaceSpreadAngled(v, st);
  else
    PlaceSpread(v, st);
  const cGeom q(v, st);
  // The fan's base angle is aimed from the placed spawn point, not from the shooter's centre.
  const double b = p.m_AimTarget
                       ? double(ShotAimAngle(st.m_nX0 + (q.w >> 1), st.m_nY0 + (q.h >> 1), *v.m_pShooter, p, st))
                       : DirectionAngle(q.d);
  const int n = p.m_Count;
  // Centres the fan on b plus the offset. For n = 3 and p1 = 15 the angles are -15, 0 and +15. For
  // n = 4 they are -22.5, -7.5, +7.5 and +22.5.
  const double l = (n % 2) ? b + st.m_nAngle - double(q.p1) * (n / 2) : b + st.m_nAngle - q.p1 * (n / 2 - 0.5);
  st.m_nX = st.m_nX0;
  st.m_nY = st.m_nY0;
  Fan(v, st, l, q.p1, speed);
}

// Lightning needs the target's rectangle, so without a target nothing is fired.
void FireLightning(cVolley& v, cShotLaunch& st) {
  if (!HasTarget(v)) return;
  if (st.m_nAngle != 0)
    AimLightning(v, st);
  else
    PlaceLightning(v, st);
  st.m_nX = st.m_nX0;
  st.m_nY = st.m_nY0;
  const int cols = v.m_pParams->m_FormParams[1];
  for (int i = 0; i < v.m_pParams->m_Count; ++i) {
    // Each row walks its columns on a copy, so the column steps never accumulate into the row
    // start. A column count of 0 or less spawns nothing.
    cShotLaunch row = st;
    for (int c = 0; c < cols; ++c) {
      SpawnVolleyMember(v, row);
      row.m_nX += row.m_nColStepX;
      row.m_nY += row.m_nColStepY;
    }
    st.m_nX += st.m_nStepX;
    st.m_nY += st.m_nStepY;
  }
}

void PlaceAtShooterCentre(cVolley& v, cShotLaunch& st) {
  const cGeom q(v, st);
  st.m_nX0 = int(q.L + (q.Ws >> 1) + q.sx - (q.w >> 1));
  st.m_nY0 = int(q.T + (q.Hs >> 1) + q.sy - (q.h >> 1));
  AddOffsets(st);
}

// A ring of n members 360/n degrees apart, starting at the direction angle plus the offset. For n
// = 4 and code 2 the angles are 0, 90, 180 and 270. A count of 0 or less returns before the
// division.
void FireBurst(cVolley& v, cShotLaunch& st) {
  const double speed = std::fabs(st.m_dSpeed);
  PlaceAtShooterCentre(v, st);
  st.m_nX = st.m_nX0;
  st.m_nY = st.m_nY0;
  const int n = v.m_pParams->m_Count;
  if (n <= 0) return;
  Fan(v, st, DirectionAngle(st.m_nDir) + st.m_nAngle, 360.0 / n, speed);
}

// The members start on a circle of radius 16 x p1 around the target's centre, and each flies
// opposite to its offset, toward that centre. For l = 0 and p1 = 2, a member starts 32 dots right
// of the centre with velocity (-speed, 0).
void FireEncircle(cVolley& v, cShotLaunch& st) {
  if (!HasTarget(v)) return;
  const double speed = std::fabs(st.m_dSpeed);
  PlaceAtShooterCentre(v, st);
  const cGeom q(v, st);
  const cCharaBase& t = *v.m_pShooter->m_pTarget;
  st.m_nX0 = int(t.m_rcScreen[0] + (t.m_nGfxW >> 1) + q.sx - (q.w >> 1) + q.ox);
  st.m_nY0 = int(t.m_rcScreen[1] + (t.m_nGfxH >> 1) + q.sy - (q.h >> 1) + q.oy);
  const int n = v.m_pParams->m_Count;
  if (n <= 0) return;
  double l = DirectionAngle(st.m_nDir) + st.m_nAngle;
  for (int i = 0; i < n; ++i) {
    const double rad = l * kShotDegToRad;
    // Adds 0.5 to the circle offset before the int conversion.
    st.m_nX = int(16.0 * q.p1 * std::cos(rad) + 0.5) + st.m_nX0;
    st.m_nY = int(16.0 * q.p1 * std::sin(rad) + 0.5) + st.m_nY0;
    SetVelocity(st, -speed * std::cos(rad), -speed * std::sin(rad));
    SpawnVolleyMember(v, st);
    l += 360.0 / n;
  }
}
}  // namespace

// Codes outside 0 to 11 give angle 0.
double DirectionAngle(int code) { return code >= 0 && code < 12 ? kAngleD[code] : 0; }
int DirectionAngleInt(int code) { return code >= 0 && code < 12 ? kAngleI[code] : 0; }

// Turns the editor's direction option into a direction code. Options 0 and 1 depend on facing:
// option 0 gives 3 when facing right and 2 when facing left. Options 6 to 11 pass through
// unchanged, option 12 takes the input direction, and anything else gives 0, which the placement
// switches skip.
int ShotDirectionCode(int option, int facing_right, int start_dir) {
  const bool r = facing_right != 0;
  switch (option) {
    case 0: return r ? 3 : 2;
    case 1: return r ? 2 : 3;
    case 2: return 2;
    case 3: return 3;
    case 4: return r ? 7 : 6;
    case 5: return r ? 6 : 7;
    case 12: return InputDirToDirection(start_dir, facing_right);
    default: return option >= 6 && option <= 11 ? option : 0;
  }
}

// Lays the line across the flight, centred on the shooter's side or corner. For direction 3 with n
// = 3, p1 = 1 and h = 16, Y0 is the shooter's centre minus 40 with a step of 32, so the member
// centres sit at -32, 0 and +32.
void PlaceStraightA(cVolley& v, cShotLaunch& st) {
  const cGeom q(v, st);
  const int isx = int(q.sx), isy = int(q.sy), n = q.n;
  const double s = q.s;
  switch (q.d) {
    case 2:
    case 3:
      st.m_nX0 = q.d == 2 ? int(q.L + q.sx + 1 - q.w) : int(q.sx + q.R + 1);
      st.m_nY0 = isy + (q.Hs >> 1) + q.T - (n - 1) * q.g - n * (q.h >> 1);
      st.m_nStepX = 0, st.m_nStepY = q.G + q.h;
      SetVelocity(st, q.d == 2 ? -s : s, 0);
      break;
    case 6:
    case 7:
      st.m_nX0 = isx + (q.Ws >> 1) + q.L - (n - 1) * q.g - n * (q.w >> 1);
      st.m_nY0 = q.d == 6 ? isy + q.T - q.h : isy + q.B + 1;
      st.m_nStepX = q.G + q.w, st.m_nStepY = 0;
      SetVelocity(st, 0, q.d == 6 ? -s : s);
      break;
    case 8:
    case 9:
    case 10:
    case 11: {
      const cDiag dg(q);
      // e and f are (n-1) half-steps along the K-scaled diagonal, which centre the line on the
      // corner point.
      const double e = K * (n - 1) * (q.g + (q.w >> 1)), f = K * (n - 1) * (q.g + (q.h >> 1));
      const int sxk = int(K * (q.w + q.G)), syk = int(K * (q.h + q.G));
      if (q.d == 8) st.m_nX0 = int(dg.xa - e), st.m_nY0 = int(dg.ya + f), st.m_nStepX = sxk, st.m_nStepY = int(-K * (q.h + q.G));
      if (q.d == 9) st.m_nX0 = int(dg.xa - e), st.m_nY0 = int(dg.yb - f), st.m_nStepX = sxk, st.m_nStepY = syk;
      if (q.d == 10) st.m_nX0 = int(dg.xc - e), st.m_nY0 = int(dg.ya - f), st.m_nStepX = sxk, st.m_nStepY = syk;
      if (q.d == 11) st.m_nX0 = int(dg.xc - e), st.m_nY0 = int(dg.yb + f), st.m_nStepX = sxk, st.m_nStepY = int(-K * (q.h + q.G));
      // Codes 8 and 9 fly left, and codes 8 and 10 fly up.
      SetVelocity(st, (q.d <= 9 ? -K : K) * s, (q.d == 8 || q.d == 10 ? -K : K) * s);
      break;
    }
    default:
      break;
  }
  AddOffsets(st);
}

// Stacks members upward from the shooter's bottom edge, each G + h higher, beside the shooter's
// left or right side. For the vertical codes, facing picks the side.
void PlaceStraightB(cVolley& v, cShotLaunch& st) {
  const cGeom q(v, st);
  const double s = q.s;
  st.m_nStepX = 0;
  st.m_nStepY = -q.G - q.h;
  st.m_nY0 = int(q.sy) + q.B - q.h + 1;
  const int left = int(q.L + q.sx + 1 - q.w), right = int(q.sx + q.R + 1);
  const bool faces_right = v.m_pShooter->m_bRight != 0;
  switch (q.d) {
    case 2: st.m_nX0 = left, SetVelocity(st, -s, 0); break;
    case 3: st.m_nX0 = right, SetVelocity(st, s, 0); break;
    case 6: st.m_nX0 = faces_right ? right : left, SetVelocity(st, 0, -s); break;
    case 7: st.m_nX0 = faces_right ? right : left, SetVelocity(st, 0, s); break;
    case 8: st.m_nX0 = left, SetVelocity(st, -K * s, -K * s); break;
    case 9: st.m_nX0 = left, SetVelocity(st, -K * s, K * s); break;
    case 10: st.m_nX0 = right, SetVelocity(st, K * s, -K * s); break;
    case 11: st.m_nX0 = right, SetVelocity(st, K * s, K * s); break;
    default: break;
  }
  AddOffsets(st);
}

// Gives the single spawn point that the spread fans out from: the side midpoint or the diagonal
// corner.
void PlaceSpread(cVolley& v, cShotLaunch& st) {
  const cGeom q(v, st);
  const int isx = int(q.sx), isy = int(q.sy);
  const cDiag dg(q);
  const int mid_y = isy + (q.Hs >> 1) + q.T - (q.h >> 1), mid_x = isx + (q.Ws >> 1) + q.L - (q.w >> 1);
  switch (q.d) {
    case 2: st.m_nX0 = isx + q.L - q.w + 1, st.m_nY0 = mid_y; break;
    case 3: st.m_nX0 = isx + q.R + 1, st.m_nY0 = mid_y; break;
    case 6: st.m_nX0 = mid_x, st.m_nY0 = isy + q.T - q.h; break;
    case 7: st.m_nX0 = mid_x, st.m_nY0 = isy + q.B + 1; break;
    case 8: st.m_nX0 = dg.xa, st.m_nY0 = dg.ya; break;
    case 9: st.m_nX0 = dg.xa, st.m_nY0 = dg.yb; break;
    case 10: st.m_nX0 = dg.xc, st.m_nY0 = dg.ya; break;
    case 11: st.m_nX0 = dg.xc, st.m_nY0 = dg.yb; break;
    default: break;
  }
  AddOffsets(st);
}

// Starts the line at the view edge the shot flies away from, on the line through the target's
// centre. The far edges are taken as 640 and 480 dots from the scroll position.
void PlaceLightning(cVolley& v, cShotLaunch& st) {
  const cGeom q(v, st);
  const cCharaBase* t = v.m_pShooter->m_pTarget;
  if (!t) return;
  const int tl = t->m_rcScreen[0], tt = t->m_rcScreen[1], tw = t->m_nGfxW, th = t->m_nGfxH;
  // c is the column gap, and f shifts the start back to centre the columns. With p2 = 3 and p3 = 1
  // the columns sit at -16, 0 and +16. With p2 = 2 they sit at -8 and +8.
  const int c = 16 * q.p3, e = ((q.p2 - 1) / 2) * c, f = (q.p2 % 2) ? e : e + 8 * q.p3;
  const bool cols = q.p2 >= 2;
  const double s = q.s;
  const int w = q.w, h = q.h;
  st.m_nColStepX = st.m_nColStepY = 0;
  switch (q.d) {
    case 2:
    case 3:
      st.m_nX0 = q.d == 2 ? int(q.sx + 640 - w) : int(q.sx);
      st.m_nY0 = int(q.sy) + (th >> 1) + tt - (h >> 1);
      st.m_nStepX = q.d == 2 ? -w : w, st.m_nStepY = 0;
      SetVelocity(st, q.d == 2 ? -s : s, 0);
      if (cols) st.m_nColStepX = 0, st.m_nColStepY = c, st.m_nY0 -= f;
      break;
    case 6:
    case 7:
      st.m_nX0 = int(q.sx) + (tw >> 1) + tl - (w >> 1);
      st.m_nY0 = q.d == 6 ? int(q.sy + 480 - h) : int(q.sy);
      st.m_nStepX = 0, st.m_nStepY = q.d == 6 ? -h : h;
      SetVelocity(st, 0, q.d == 6 ? -s : s);
      if (cols) st.m_nColStepX = c, st.m_nColStepY = 0, st.m_nX0 -= f;
      break;
    case 8:
    case 9:
    case 10:
    case 11: {
      // X and Y are the target's centre in view coordinates. u and vv are its distances to the two
      // edges behind the flight, and the nearer one picks the edge so the start lies on the
      // 45-degree line through the target. For code 8 with X = 600 and Y = 100, u = 40 is below vv
      // = 380, so the start is on the right edge at Y + 40.
      const int X = tl + (tw >> 1), Y = tt + (th >> 1);
      int u, vv;
      if (q.d == 8) {
        u = 640 - X, vv = 480 - Y;
        if (u < vv) st.m_nX0 = int(q.sx + 640 - w), st.m_nY0 = int(q.sy + Y + u - h);
        else st.m_nX0 = int(q.sx + X + vv - w), st.m_nY0 = int(q.sy + 480 - h);
      } else if (q.d == 9) {
        u = 640 - X, vv = Y;
        if (u < vv) st.m_nX0 = int(q.sx + 640 - w), st.m_nY0 = int(q.sy + Y - u);
        else st.m_nX0 = int(q.sx + X + vv - w), st.m_nY0 = int(q.sy);
      } else if (q.d == 10) {
        u = X, vv = 480 - Y;
        if (u < vv) st.m_nX0 = int(q.sx), st.m_nY0 = int(q.sy + Y + u - h);
        else st.m_nX0 = int(q.sx + u - vv), st.m_nY0 = int(q.sy + 480 - h);
      } else {
        u = X, vv = Y;
        if (u < vv) st.m_nX0 = int(q.sx), st.m_nY0 = int(q.sy + Y - u);
        else st.m_nX0 = int(q.sx + u - vv), st.m_nY0 = int(q.sy);
      }
      const bool left = q.d == 8 || q.d == 9, up = q.d == 8 || q.d == 10;
      st.m_nStepX = left ? int(-w * K) : int(w * K);
      st.m_nStepY = up ? int(-h * K) : int(h * K);
      SetVelocity(st, (left ? -K : K) * s, (up ? -K : K) * s);
      if (cols) {
        // 8 and 11 share one column step, 9 and 10 the other.
        const bool falling = q.d == 8 || q.d == 11;
        st.m_nColStepX = int(c * K);
        st.m_nColStepY = falling ? int(-c * K) : int(c * K);
        st.m_nX0 -= int(K * f);
        st.m_nY0 += falling ? int(K * f) : -int(K * f);
      }
      break;
    }
    default:
      break;
  }
  AddOffsets(st);
}

// Indexed by formation. Both callers replace a formation outside 0 to 5 with 0.
const tShotPattern ShotPatternTable[6] = {FireStraightA, FireStraightB, FireSpread,
                                          FireLightning, FireBurst,     FireEncircle};

// Returns the angle in the direction table's convention. The atan2 result is 0 for a target to the
// right, so adding 180 maps it there. With no target, a shooter facing right gets 180 and one
// facing left gets 0.
int ShotAimAngle(int x, int y, cCharaBase& shooter, const cEdShot& p, cShotLaunch& st) {
  const cCharaBase* t = shooter.m_pTarget;
  if (!t) return shooter.m_bRight ? 180 : 0;
  const cScrollAxis& ax = PlayAxisX();
  const cScrollAxis& ay = PlayAxisY();
  const double sx = ax.m_dPos, sy = ay.m_dPos;
  const int tx = t->m_rcScreen[0] + (t->m_nGfxW >> 1), ty = t->m_rcScreen[1] + (t->m_nGfxH >> 1);
  const bool scrolling = (ax.m_dSpeed != 0 && !ax.m_bAtLimit) || (ay.m_dSpeed != 0 && !ay.m_bAtLimit);
  // When a view axis is scrolling and not at its limit, and the target rides the scroll but the
  // shot does not, the aim is solved with lead. The solved velocity's magnitude, times the passes,
  // replaces the launch speed.
  if (scrolling && !p.m_ScrollSync && t->m_bScrollSync) {
    // The speed the shot would fly at; no trial object is made for it.
    const int n = Passes();
    // The per-pass speed the shot would get, the same sum StepSpeed computes for a live shot.
    const double u = (double(p.m_Speed) + double(st.m_nClone) * p.m_CloneSpeed) * 0.1 / n;
    cAim aim;
    AimSolve(t, x - int(sx), y - int(sy), tx, ty, u, 0, 1, 0, &aim);
    st.m_dSpeed = std::sqrt(aim.m_dVX * aim.m_dVX + aim.m_dVY * aim.m_dVY) * n;
    // Unlike the plain aim below, this angle is truncated without the 0.5 rounding.
    return int(std::atan2(aim.m_dVY, aim.m_dVX) * kShotRadToDeg + 180);
  }
  const int dx = int(sx) + tx - x, dy = int(sy) + ty - y;
  return int(std::atan2(double(dy), double(dx)) * kShotRadToDeg + 180 + 0.5);
}

// Makes one member of the volley according to its kind and always returns 0. A shot is appended to
// the list, and its id advances after Launch has read it.
int SpawnVolleyMember(cVolley& v, cShotLaunch& st) {
  cPlayScene* scene = PlayScene;
  cEdShot& p = *v.m_pParams;
  cCharaBase& shooter = *v.m_pShooter;
  switch (v.m_nKind) {
    case kShotKindShot: {
      if (!v.m_pList || !scene) return 0;
      v.m_pList->emplace_back();
      cShot& shot = v.m_pList->back();
      shot.Launch(scene->m_nNextShotId, shooter, kShotKindShot, p, st);
      ++scene->m_nNextShotId;
      cCharaBase* target = shot.m_pTarget;
      // The target Launch set is taken back and given again only to movement types 3 and 6.
      // SetTarget registers the shot in the target's list, so the target's departure can clear it.
      // Every other shot ends with no target.
      shot.m_pTarget = nullptr;
      if ((shot.m_Param.m_MoveType == 3 || shot.m_Param.m_MoveType == 6) && target) shot.SetTarget(target);
      if (scene->m_vShotByFaction.Size() == kFactions)
        scene->m_vShotByFaction.At(shot.m_nFaction).push_back(&shot);
      break;
    }
    case 13:
      if (scene && v.m_pEntry) scene->SummonBlock(st.m_nX, st.m_nY, p, *static_cast<const cEdBlock*>(v.m_pEntry));
      break;
    case 14: {
      if (!scene || !v.m_pEntry) break;
      const cEdChara& entry = *static_cast<const cEdChara*>(v.m_pEntry);
      // A summon faction setting of 0 takes the entry's own faction, 1 takes the summoner's, and
      // any other value takes the parameters' faction.
      const int faction = p.m_SummonFaction == 0   ? entry.m_Faction
                          : p.m_SummonFaction == 1 ? shooter.m_Def.m_Faction
                                                   : p.m_Faction;
      const int facing = p.m_ReverseFacing ? !shooter.m_bRight : shooter.m_bRight;
      scene->SpawnChara(CharaList, st.m_nX, st.m_nY, faction, facing, p, entry, &scene->m_nNextCharaId);
      break;
    }
    case 15:
      if (scene && v.m_pEntry)
        scene->SpawnItem(ItemList, st.m_nX, st.m_nY, p, *static_cast<const cEdItem*>(v.m_pEntry),
                         &scene->m_nNextItemId);
      break;
    default:
      break;
  }
  return 0;
}

// Fires the base volley plus m_CloneCount clones, each with its angle, speed, range and life
// stepped. For Speed 30, CloneSpeed 5 and two clones, the speeds are 3.0, 3.5 and 4.0. A size of 0
// is written back to the caller's parameters as 1.
void FireShot(std::list<cShot>& list, cCharaBase& shooter, cEdShot& p, int start_dir) {
  if (p.m_Giant == 0) p.m_Giant = 1;
  const int size = p.m_Giant > 0 ? p.m_Giant : 1;
  const int facing = shooter.m_bRight;
  const int dir = ShotDirectionCode(p.m_Direction, facing, start_dir);
  // The placements read m_rcScreen, so the shooter's and the target's rectangles are refreshed
  // first for characters whose m_nCtrl is 1.
  if (shooter.m_nCtrl == 1) shooter.UpdateScreenRect();
  if (shooter.m_pTarget && shooter.m_pTarget->m_nCtrl == 1) shooter.m_pTarget->UpdateScreenRect();
  cVolley v;
  v.m_pList = &list;
  v.m_pShooter = &shooter;
  v.m_nKind = kShotKindShot;
  v.m_pParams = &p;
  const int pattern = p.m_Formation >= 0 && p.m_Formation < 6 ? p.m_Formation : 0;
  double speed = 0.1 * p.m_Speed;
  const int clones = p.m_CloneCount > 0 ? p.m_CloneCount : 0;
  for (int i = 0; i <= clones; ++i) {
    cShotLaunch st;
    st.m_nClone = i;
    int angle = p.m_Angle + p.m_CloneAngle * i;
    // With the flip set, a right-facing shooter mirrors the angle, so 30 becomes 330.
    if (p.m_AngleFlip && facing) angle = 360 - angle;
    // Adds a uniform random offset from -m_Spread to +m_Spread, drawn from PlayRand for each
    // clone.
    if (p.m_Spread > 0) angle += PlayRand() % (2 * p.m_Spread + 1) - p.m_Spread;
    st.m_nAngle = angle;
    st.m_dSpeed = speed;
    speed += 0.1 * p.m_CloneSpeed;
    st.m_nDistance = p.m_Range + i * p.m_CloneRange;
    st.m_nTime = p.m_Life + i * p.m_CloneLife;
    st.m_nOffX = int(LaunchOffsetX(p, i, facing));
    st.m_nOffY = int(LaunchOffsetY(p, i, facing));
    st.m_nWidth = st.m_nHeight = 16 * size;
    st.m_nDir = dir;
    ShotPatternTable[pattern](v, st);
  }
}

// Places a single summoned block, character or item with the same fire patterns. The entry comes
// from the common palette when m_SummonPalette is 0, or the stage palette otherwise. Only
// characters whose m_Control is 1 are summoned, and a bad index or kind fires nothing.
void FireSummon(int kind, cCharaBase& summoner, cEdShot& p, int start_dir) {
  if (!PlayScene) return;
  const bool common = p.m_SummonPalette == 0;
  const int index = p.m_SummonNo;
  const void* entry = nullptr;
  int size = 32;
  if (kind == 13) {
    const cVector<cEdBlock>& list = common ? CommonPalette.m_vBlockPal : LoadedStage.m_vBlockPal;
    if (!list.InRange(index)) return;
    entry = &list[index];
  } else if (kind == 14) {
    const cVector<cEdChara>& list = common ? CommonPalette.m_vCharaPal : LoadedStage.m_vCharaPal;
    if (!list.InRange(index) || list[index].m_Control != 1) return;
    entry = &list[index];
    size = 32 * (list[index].m_Giant > 0 ? list[index].m_Giant : 1);
  } else if (kind == 15) {
    const cVector<cEdItem>& list = common ? CommonPalette.m_vItemPal : LoadedStage.m_vItemPal;
    if (!list.InRange(index)) return;
    entry = &list[index];
    size = 32 * (list[index].m_Giant > 0 ? list[index].m_Giant : 1);
  } else {
    return;
  }
  const int facing = summoner.m_bRight;
  cShotLaunch st;
  st.m_nClone = 0;
  st.m_dSpeed = 1.0;
  st.m_nWidth = st.m_nHeight = size;
  st.m_nDir = ShotDirectionCode(p.m_Direction, facing, start_dir);
  summoner.UpdateScreenRect();
  st.m_nOffX = int(LaunchOffsetX(p, 0, facing));
  st.m_nOffY = int(LaunchOffsetY(p, 0, facing));
  // For block summon type 2, the scene's toggled-cell list is emptied before any member is placed.
  if (kind == 13 && p.m_SummonType == 2) PlayScene->m_vToggledCell.clear();
  cVolley v;
  v.m_pShooter = &summoner;
  v.m_nKind = kind;
  v.m_pParams = &p;
  v.m_pEntry = entry;
  const int pattern = p.m_Formation >= 0 && p.m_Formation < 6 ? p.m_Formation : 0;
  ShotPatternTable[pattern](v, st);
}

// ---- Movement types ----
namespace {
// The speed per pass and the passes a distance of p half blocks takes.
double StepSpeed(const cShot& s) {
  // Turns the speed, in tenths of a dot per frame, into dots per pass. Speed 40 with clone 1,
  // CloneSpeed 10 and 2 passes gives (40 + 10) x 0.1 / 2 = 2.5.
  return (double(s.m_Param.m_Speed) + double(s.m_nCloneNo) * s.m_Param.m_CloneSpeed) * 0.1 / Passes();
}
// Turns p half blocks of 16 dots into whole passes at speed u. p = 3 at 2.5 gives int(48 / 2.5) =
// 19. A speed of 0 gives 0.
int PassesFor(int p, double u) { return u == 0 ? 0 : int(16.0 * p / u); }

cCharaBase* Hero() { return Player.Size() > 0 ? &Player.At(P1) : nullptr; }

cCharaBase* NearestOf(cShot& s, int faction) {
  if (!PlayScene || PlayScene->m_vCharaByFaction.Size() < kFactions) return nullptr;
  return FindNearestToSelf(s, PlayScene->m_vCharaByFaction.At(faction));
}

// A dying target counts as no target.
cCharaBase* LiveTarget(cShot& s) { return s.m_pTarget && !s.m_pTarget->m_bDying ? s.m_pTarget : nullptr; }

void AimAtGoal(cShot& s, cCharaBase& goal, cAim* aim) {
  int x, y, gx, gy;
  ScreenCenter(s, &x, &y);
  ScreenCenter(goal, &gx, &gy);
  AimSolve(&goal, x, y, gx, gy, s.m_dStepSpeed, s.m_bScrollSync, 1, 0, aim);
}

void MoveNone(cShot&) {}

// On pass 0 it fixes the speed and the turn pass. A first parameter of 0 keeps m_nTurnStep at its
// default of 0, so the turn happens at once. At the turn pass the shot aims once, and it stops
// afterwards even when no goal was found.
void AimOnce(cShot& s, cCharaBase* (*goal_of)(cShot&)) {
  if (s.m_bMoveDone) return;
  const int m = s.m_nMoveStep;
  if (m == 0) {
    s.m_dStepSpeed = StepSpeed(s);
    if (s.m_Param.m_MoveParams[0]) s.m_nTurnStep = PassesFor(s.m_Param.m_MoveParams[0], s.m_dStepSpeed);
  }
  if (m == s.m_nTurnStep) {
    if (cCharaBase* goal = goal_of(s)) {
      cAim aim;
      AimAtGoal(s, *goal, &aim);
      s.m_dVx = aim.m_dVX;
      s.m_dVy = aim.m_dVY;
      if (s.m_bAccel) s.SplitAccel(aim.m_dVX, aim.m_dVY);
    }
    s.m_bMoveDone = 1;
  }
  ++s.m_nMoveStep;
}

cCharaBase* GoalHero(cShot&) { return Hero(); }
cCharaBase* GoalNearestP2(cShot& s) { return NearestOf(s, s.m_Param.m_MoveParams[1]); }
cCharaBase* GoalNearestP3(cShot& s) { return NearestOf(s, s.m_Param.m_MoveParams[2]); }
void AimAtHeroOnce(cShot& s) { AimOnce(s, GoalHero); }
void AimAtNearestOnce(cShot& s) { AimOnce(s, GoalNearestP2); }
void AimAtTargetOnce(cShot& s) { AimOnce(s, LiveTarget); }

// Without acceleration, the velocity follows the aim on every pass. With it, the velocity is set
// only at the turn pass, and afterwards the acceleration split along the aim steers the shot.
void HomeStep(cShot& s, cCharaBase& goal, int m) {
  cAim aim;
  AimAtGoal(s, goal, &aim);
  if (!s.m_bAccel || m == s.m_nTurnStep) {
    s.m_dVx = aim.m_dVX;
    s.m_dVy = aim.m_dVY;
  }
  if (s.m_bAccel) s.SplitAccel(aim.m_dVX, aim.m_dVY);
}

// Homes on each pass from the turn pass up to, but not including, the end pass. A second parameter
// of 0 makes the end pass 0, so the move ends on pass 0 without homing. With p1 = 0, p2 = 4 and
// speed 2, it homes on passes 0 to 31.
void Home(cShot& s, cCharaBase* (*goal_of)(cShot&)) {
  if (s.m_bMoveDone) return;
  const int m = s.m_nMoveStep;
  if (m == 0) {
    s.m_dStepSpeed = StepSpeed(s);
    const int p1 = s.m_Param.m_MoveParams[0], p2 = s.m_Param.m_MoveParams[1];
    s.m_nTurnStep = p1 ? PassesFor(p1, s.m_dStepSpeed) : 0;
    s.m_nHomeEnd = p2 ? PassesFor(p2, s.m_dStepSpeed) : 0;
  }
  if (m >= s.m_nHomeEnd) {
    s.m_bMoveDone = 1;
  } else if (m >= s.m_nTurnStep) {
    if (cCharaBase* goal = goal_of(s)) HomeStep(s, *goal, m);
  }
  ++s.m_nMoveStep;
}

void HomeOnHero(cShot& s) { Home(s, GoalHero); }
void HomeOnNearest(cShot& s) { Home(s, GoalNearestP3); }
void HomeOnTarget(cShot& s) { Home(s, LiveTarget); }

// A component that crossed 0 strictly in this pass stands at 0.
void StopAtCrossing(double before, double* v) {
  // A component going from -0.3 to 0.2 becomes 0, while one that starts at 0 is left as it is.
  if ((before < 0 && *v > 0) || (before > 0 && *v < 0)) *v = 0;
}

// On the first pass it scales the amplitude p[0] by 16 in the shot's own parameter copy. This
// happens once, since m_nMoveStep then stays at 1 here. The phase starts from the start angle p[2]
// (plus 180 when facing left), integer-divided by the wave speed p[1] and multiplied by the
// passes. The wave pushes across the flight, at the heading minus 90 degrees.
void WaveMove(cShot& s) {
  int16_t* p = s.m_Param.m_MoveParams;
  const int n = Passes();
  if (s.m_nMoveStep == 0) {
    p[0] = int16_t(16 * p[0]);
    s.m_nMoveStep = 1;
    const int a = p[2] + (s.m_bRight ? 0 : 180);
    // A wave speed of 0 has no wave: the phase starts at 0.
    s.m_dWavePhase = p[1] ? double(n * (a / p[1])) : 0.0;
    const double h = WaveVelocity(p[0], p[1], &s.m_dWavePhase, 1.0, 0.0);
    double q = std::atan2(s.m_dVy, s.m_dVx);
    // atan2 can return a negative heading. A full turn is added so the heading lies in [0, 2π)
    // before the 90-degree turn.
    if (q < 0) q += 6.283185307179586;
    const double r = (q * kWaveRadToDeg - 90) * kShotDegToRad;
    s.m_dWaveCos = std::cos(r);
    s.m_dWaveSin = std::sin(r);
    s.m_dVx += h * s.m_dWaveCos;
    s.m_dVy += h * s.m_dWaveSin;
  } else {
    // Later passes add the wave acceleration along the fixed cross axis. Any velocity component
    // that this pass carries through zero is stopped at zero.
    const double g = WaveAccel(p[0], p[1], &s.m_dWavePhase, 1.0, 0.0);
    const double bx = s.m_dVx, by = s.m_dVy;
    s.m_dVx += g * s.m_dWaveCos;
    s.m_dVy += g * s.m_dWaveSin;
    StopAtCrossing(bx, &s.m_dVx);
    StopAtCrossing(by, &s.m_dVy);
  }
  if (s.m_bAccel) s.SplitAccel(s.m_dVx, s.m_dVy);
}

// At the turn pass it copies m_dVy into m_dVY, clears m_bFloat and ends the move. This happens
// once, since m_bMoveDone then returns early.
void FallMove(cShot& s) {
  if (s.m_bMoveDone) return;
  const int m = s.m_nMoveStep;
  if (m == 0) {
    s.m_dStepSpeed = StepSpeed(s);
    if (s.m_Param.m_MoveParams[0]) s.m_nTurnStep = PassesFor(s.m_Param.m_MoveParams[0], s.m_dStepSpeed);
  }
  if (m >= s.m_nTurnStep) {
    s.m_dVY = s.m_dVy;
    s.m_bFloat = 0;
    s.m_bMoveDone = 1;
  }
  ++s.m_nMoveStep;
}

typedef void (*tShotMove)(cShot&);
// Indexed by movement type. Types 3 and 6 follow the shot's own target, which matches the
// registration in SpawnVolleyMember. Type 7 shares type 5's homing on the nearest character of the
// faction in the third parameter.
const tShotMove ShotMoveTable[10] = {MoveNone,      AimAtHeroOnce, AimAtNearestOnce, AimAtTargetOnce, HomeOnHero,
                                     HomeOnNearest, HomeOnTarget,  HomeOnNearest,    WaveMove,        FallMove};
}  // namespace

// A movement type outside 0 to 9 does nothing.
void RunShotMovement(cShot& shot) {
  const int type = shot.m_Param.m_MoveType;
  if (type >= 0 && type < 10) ShotMoveTable[type](shot);
}
