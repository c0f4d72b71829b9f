// The shared movement operations of the movement commands.
#include "game/runtime/movement_ops.h"

#include <algorithm>
#include <cmath>

#include "editor/data/move_shot_params.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/command_state.h"
#include "game/runtime/scroll_axis.h"
#include "game/runtime/tile_collision.h"

namespace {
// A diagonal step divides the speed by this on each axis so its length stays the speed: at speed 4
// each axis moves about 2.83.
const double kRoot2 = std::sqrt(2.0);
const double kPi = 3.14159265358979323846;

// A character with a fixed direction always gets kTurnKeep, whatever turn the velocity computed.
int TurnFor(const cCharaBase& chara, int turn) { return chara.m_Def.m_FixedDir ? kTurnKeep : turn; }
}  // namespace

// Converts a per-second value into a per-pass step. With 2 hit steps, 120 becomes 120 / 2 / 60 =
// 1. Zero or negative hit steps count as 1.
double SecondStep(double value) {
  const double n = LoadedStage.m_dHitSteps > 0 ? LoadedStage.m_dHitSteps : 1;
  return value / n / 60;
}

// Reads 0 when no flow is running.
int CurrentStartDirection() { return FlowRun.m_pFlow ? FlowRun.m_pFlow->m_nStartDir : 0; }

// Relative directions become absolute ones by the character's facing; any other direction passes
// through unchanged. For example, kMoveFront while facing right gives kMoveRight, and kMoveFrontY
// gives kMoveDown.
int ResolveMoveDirection(const cCharaBase& chara, int direction, int start_dir) {
  const int right = chara.m_bRight;
  switch (direction) {
    case kMoveFront:
      return right ? kMoveRight : kMoveLeft;
    case kMoveBack:
      return right ? kMoveLeft : kMoveRight;
    case kMoveFrontY:
      return right ? kMoveDown : kMoveUp;
    case kMoveBackY:
      return right ? kMoveUp : kMoveDown;
    case kMoveInput: {
      // No direction held: as "前".
      int d = InputDirToDirection(start_dir, right);
      // A character that does not float keeps only the horizontal part of a diagonal input.
      if (!chara.m_bFloat) {
        if (d == kMoveUpLeft || d == kMoveDownLeft) d = kMoveLeft;
        if (d == kMoveUpRight || d == kMoveDownRight) d = kMoveRight;
      }
      return d;
    }
    default:
      return direction;
  }
}

// Vertical speed applies only to a floating character. A walking one asked to go up or down gets
// zero velocity and the default turn.
cMoveVelocity VelocityByDirection(const cCharaBase& chara, double speed, int direction, int start_dir) {
  cMoveVelocity v;
  const bool fly = chara.m_bFloat != 0;
  const double diagonal = speed / kRoot2;
  switch (ResolveMoveDirection(chara, direction, start_dir)) {
    case kMoveLeft:
      v.m_dX = -speed;
      v.m_nTurn = kTurnLeft;
      break;
    case kMoveRight:
      v.m_dX = speed;
      v.m_nTurn = kTurnRight;
      break;
    case kMoveUp:
      if (fly) v.m_dY = -speed;
      break;
    case kMoveDown:
      if (fly) v.m_dY = speed;
      break;
    case kMoveUpLeft:
      v.m_dX -= diagonal;
      if (fly) v.m_dY -= diagonal;
      v.m_nTurn = kTurnLeft;
      break;
    case kMoveDownLeft:
      v.m_dX -= diagonal;
      if (fly) v.m_dY += diagonal;
      v.m_nTurn = kTurnLeft;
      break;
    case kMoveUpRight:
      v.m_dX += diagonal;
      if (fly) v.m_dY -= diagonal;
      v.m_nTurn = kTurnRight;
      break;
    case kMoveDownRight:
      v.m_dX += diagonal;
      if (fly) v.m_dY += diagonal;
      v.m_nTurn = kTurnRight;
      break;
    default:
      break;
  }
  v.m_nTurn = TurnFor(chara, v.m_nTurn);
  return v;
}

// Each direction picks a base angle, and x becomes -cos(angle + base) × speed.
cMoveVelocity VelocityByAngle(const cCharaBase& chara, double speed, int direction, int angle,
                              int start_dir) {
  cMoveVelocity v;
  int base = 0;
  switch (ResolveMoveDirection(chara, direction, start_dir)) {
    case kMoveLeft:
      base = 0, v.m_nTurn = kTurnLeft;
      break;
    case kMoveRight:
      base = 180, v.m_nTurn = kTurnRight;
      break;
    case kMoveUp:
      base = 90;
      break;
    case kMoveDown:
      base = 270;
      break;
    case kMoveUpLeft:
      base = 45, v.m_nTurn = kTurnLeft;
      break;
    case kMoveDownLeft:
      base = 315, v.m_nTurn = kTurnLeft;
      break;
    case kMoveUpRight:
      base = 135, v.m_nTurn = kTurnRight;
      break;
    case kMoveDownRight:
      base = 225, v.m_nTurn = kTurnRight;
      break;
    default:
      break;
  }
  // For example, kMoveRight with angle 0 gives 180°, where cos is -1, so m_dX is +speed. kMoveLeft
  // with base 0 gives -speed.
  const double a = double(angle + base) * kPi / 180;
  v.m_dX = -std::cos(a) * speed;
  if (chara.m_bFloat) v.m_dY = -std::sin(a) * speed;
  v.m_nTurn = TurnFor(chara, v.m_nTurn);
  return v;
}

// Heads from the character's centre toward the target at state.m_dSpeed, with the target point
// chosen by m_TargetType.
cMoveVelocity VelocityToward(const cCharaBase& chara, cCommandState& state, const cEdMove& move) {
  const double cx = chara.m_dX + chara.m_nW / 2.0, cy = chara.m_dY + chara.m_nH / 2.0;
  double tx = cx, ty = cy;
  switch (move.m_TargetType) {
    case 0:  // from where the character was placed
      tx = chara.m_dHomeX + state.m_nTargetX;
      ty = chara.m_dHomeY + state.m_nTargetY;
      break;
    case 1:  // from its own centre
      tx = cx + state.m_nTargetX;
      ty = cy + state.m_nTargetY;
      break;
    case 2:  // a point of the stage
      tx = PlayAxisX().m_nBase + state.m_nTargetX + 16;
      ty = PlayAxisY().m_nBase + state.m_nTargetY + 16;
      break;
    case 3:  // a point of the screen
      tx = PlayAxisX().m_dPos + state.m_nTargetX + 16;
      ty = PlayAxisY().m_dPos + state.m_nTargetY + 16;
      break;
    default:
      break;
  }
  const double dx = move.m_UseTargetX ? tx - cx : 0;
  const double dy = move.m_UseTargetY ? ty - cy : 0;
  const double d = std::sqrt(dx * dx + dy * dy);
  const double speed = state.m_dSpeed;
  cMoveVelocity v;
  // At zero distance, including when both target axes are switched off, the velocity stays zero
  // rather than dividing by zero.
  if (d != 0) {
    v.m_dX = move.m_NoMoveX ? 0 : dx / d * speed;
    v.m_dY = move.m_NoMoveY ? 0 : dy / d * speed;
  }
  // The 1e-8 margins leave the turn at its default when the horizontal speed is effectively zero.
  if (v.m_dX < -1e-8) v.m_nTurn = kTurnLeft;
  if (v.m_dX > 1e-8) v.m_nTurn = kTurnRight;
  v.m_nTurn = TurnFor(chara, v.m_nTurn);
  // The remaining passes are the distance over the speed, truncated and capped at the int maximum:
  // 100 dots at speed 3 gives 33.
  if (move.m_StopAtTarget && speed != 0) {
    const double passes = std::fabs(d) / std::fabs(speed);
    state.m_nRemaining = passes < 2147483647.0 ? int(passes) : 2147483647;
  }
  return v;
}

namespace {
// One axis of the inertia: grows toward the command's velocity, faster by
// the turn correction when it still runs the other way; braking stops
// while it speeds up.
void Accelerate(double* inertia, int* braking, double v, double turn, double max_speed) {
  // For example, with one hit step v = 120 steps by 2 per pass. Against an inertia of -5, a turn
  // correction of 2 adds 4, giving -1, and the braking flag is left as it was.
  if ((*inertia < 0 && v > 0) || (*inertia > 0 && v < 0)) {
    *inertia += SecondStep(v) * turn;
  } else {
    *inertia += SecondStep(v);
    *braking = 0;
  }
  *inertia = std::max(-max_speed, std::min(max_speed, *inertia));
}
}  // namespace

void ApplyMoveVelocity(cCharaBase& chara, const cCommandState& state, const cEdMove& move,
                       const cMoveVelocity& v, int force_facing) {
  // The facing changes only when the character may turn (or the caller forces it) and the move
  // does not keep its facing.
  if ((!chara.m_Def.m_FixedDir || force_facing) && !move.m_KeepFacing) {
    if (v.m_nTurn == kTurnLeft) chara.m_bRight = 0;
    if (v.m_nTurn == kTurnRight) chara.m_bRight = 1;
  }
  // Without inertia, the velocity is added onto whatever else has set this pass's velocity.
  if (!move.m_Inertia) {
    chara.m_dVX += v.m_dX;
    chara.m_dVY += v.m_dY;
  } else {
    // The absolute value makes a negative maximum clamp the same as a positive one.
    const double max_speed = std::fabs(state.m_dMaxSpeed);
    Accelerate(&chara.m_dInertiaX, &chara.m_bFrictionX, v.m_dX, move.m_TurnCorrection, max_speed);
    Accelerate(&chara.m_dInertiaY, &chara.m_bFrictionY, v.m_dY, move.m_TurnCorrection, max_speed);
  }
  if (!move.m_NoMoveAnime) {
    chara.m_bMoving = 1;
    // Animation 3 is used for a floating character and 1 for a walking one.
    chara.m_nAnime = chara.m_bFloat ? 3 : 1;
  }
}
