// The movement commands of the other characters: "地上折り返し移動" (3),
// "円移動" (4), "突撃移動" (5), "誘導移動" (6), "画面外回避移動" (7),
// "移動の無効化" (8) and "向き変更" (9). Each hands a velocity for the pass
// to the character through the shared movement operations; the character
// moves in its own step.
#include <algorithm>
#include <climits>
#include <cmath>

#include "editor/data/command.h"
#include "editor/data/move_shot_params.h"
#include "game/data/game_globals.h"
#include "game/runtime/aiming.h"
#include "game/runtime/block_cell.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/command_state.h"
#include "game/runtime/move_commands.h"
#include "game/runtime/movement_ops.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scroll_axis.h"

namespace {
enum {
  kCmdPatrol = 3,
  kCmdCircle = 4,
  kCmdCharge = 5,
  kCmdHoming = 6,
  kCmdReturn = 7,
  kCmdHalt = 8,
};

int Passes() { return LoadedStage.m_nHitSteps > 0 ? LoadedStage.m_nHitSteps : 1; }

const cEdMove* MoveOf(const cCommandState& state) {
  return state.m_pDef && state.m_pDef->m_Move.get() ? state.m_pDef->m_Move.get() : nullptr;
}

int ClampToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= double(INT_MAX)) return INT_MAX;
  if (v <= double(INT_MIN)) return INT_MIN;
  return int(v);
}

void Apply(cCharaBase& chara, const cCommandState& state, const cEdMove& move, double vx, double vy, int turn,
           int force) {
  cMoveVelocity v;
  v.m_dX = vx;
  v.m_dY = vy;
  v.m_nTurn = turn;
  ApplyMoveVelocity(chara, state, move, v, force);
}

// Time and speed completed from the distance (setting types 1 and 2).
void StartResolved(cCommandState& state, cCharaBase& chara, int) {
  if (const cEdMove* m = MoveOf(state))
    if (m->m_SpeedType != 0) ResolveMoveSetting(state, *state.m_pDef, chara.m_nCloneNo);
}

// ---- "地上折り返し移動": walks on, turning at walls and at ledges ----

int ExecPatrol(cCharaBase& chara, cCommandState& state) {
  const cEdMove* m = MoveOf(state);
  if (!m || chara.m_bFloat) return 0;
  const double s = chara.m_bRight ? state.m_dSpeed : -state.m_dSpeed;
  double vx = s;
  int turn = kTurnKeep;
  if (chara.m_dKnockX == 0 && chara.m_dKnockY == 0) {
    if (chara.m_bWallTurn) {
      turn = chara.m_bRight ? kTurnLeft : kTurnRight;
      vx = -s;
      chara.m_bWallTurn = 0;
    } else if (PlayScene) {
      // The cells under the left and the right edge of the feet.
      const cScrollAxis& ay = PlayAxisY();
      const int row = std::min(int((chara.m_dBottom + 1.1) / 32), ay.m_nCells - 1);
      const int left = PlayScene->CellAt(int(chara.m_dX) >> 5, row).Solidity(chara.m_nFaction) != 0;
      const int right = PlayScene->CellAt(int(chara.m_dRight) >> 5, row).Solidity(chara.m_nFaction) != 0;
      if (left && !right) turn = kTurnLeft;
      if (!left && right) turn = kTurnRight;
    }
  }
  // It turns round even with fixed facing.
  Apply(chara, state, *m, vx, 0, turn, 1);
  return 0;
}

// ---- "円移動": a circle or an arc of a radius around the start ----

int ToggleSense(int sense) { return sense == 0 ? 1 : (sense == 1 ? 0 : sense); }

void StartCircle(cCommandState& state, cCharaBase& chara, int placed_right) {
  const cEdMove* m = MoveOf(state);
  if (!m) return;
  const int n = Passes(), clone = chara.m_nCloneNo;
  int shift = 0;
  int sense = m->m_Direction;
  if (placed_right) {
    if (m->m_FlipX) {
      sense = ToggleSense(sense);
      shift = 180;
    }
    if (m->m_FlipY) sense = ToggleSense(sense);
  }
  state.m_nRotation = sense;
  const int radius = std::max(0, std::min(20, m->m_Radius + clone * m->m_CloneRadius));
  state.m_nRadius = radius * 16 * n;
  state.m_nStartAngle = (shift + m->m_Angle + clone * m->m_CloneAngle) * n;
  state.m_nEndAngle = (shift + m->m_Distance + clone * m->m_CloneDistance) * n;
  const double span = m->m_Angle >= m->m_Distance ? double(state.m_nStartAngle) - state.m_nEndAngle
                                                  : double(state.m_nEndAngle) - state.m_nStartAngle;
  if (m->m_SpeedType == 0) {
    // No passes: the whole span in the one pass the command runs.
    state.m_dSpeed = (state.m_nTotal > 0 ? span / state.m_nTotal : span) / n;
  } else if (m->m_SpeedType == 1 && state.m_dSpeed != 0) {
    // A speed of 0 leaves the time as it was.
    state.m_nTotal = ClampToInt(span / state.m_dSpeed / n);
  }
}

int ExecCircle(cCharaBase& chara, cCommandState& state) {
  const cEdMove* m = MoveOf(state);
  if (!m || state.m_nRadius == 0) return 0;
  const int n = Passes();
  if (!state.m_bFirstRun) {
    state.m_dAngleSum1 = state.m_dAngleSum2 = state.m_nStartAngle;
    state.m_bFirstRun = 1;
  }
  int sense = state.m_nRotation;
  if (sense == 2)
    sense = chara.m_bRight ? 1 : 0;
  else if (sense == 3)
    sense = chara.m_bRight ? 0 : 1;
  const double step = state.m_dSpeed * n;
  double vx = 0, vy = 0;
  if (!m->m_NoMoveX) vx = -WaveVelocity(state.m_nRadius, 1, &state.m_dAngleSum1, step, 0) * state.m_dSpeed;
  if (chara.m_bFloat && !m->m_NoMoveY)
    vy = -WaveVelocity(state.m_nRadius, 1, &state.m_dAngleSum2, step, sense == 1 ? 90 : 270) * state.m_dSpeed;
  Apply(chara, state, *m, vx, vy, kTurnKeep, 0);
  return 0;
}

// ---- "突撃移動" and "誘導移動": toward the target ----

void StartTargeted(cCommandState& state, cCharaBase& chara, int placed_right) {
  const cEdMove* m = MoveOf(state);
  if (!m) return;
  state.m_nTargetX = m->m_TargetX * 32 + m->m_TargetDotX;
  state.m_nTargetY = m->m_TargetY * 32 + m->m_TargetDotY;
  if (placed_right && m->m_FlipX) state.m_nTargetX = -state.m_nTargetX;
  if (placed_right && m->m_FlipY) state.m_nTargetY = -state.m_nTargetY;
  ResolveMoveSetting(state, *state.m_pDef, chara.m_nCloneNo);
}

bool LiveTarget(const cCharaBase& chara) { return chara.m_pTarget && !chara.m_pTarget->m_bDying; }

// One aim at the target's point: a flyer on both axes the block allows, a
// walker horizontally. The point is the charge point, or the given one.
void AimAtTarget(cCharaBase& chara, cCommandState& state, const cEdMove& m, const int* point) {
  cCharaBase& target = *chara.m_pTarget;
  int x = 0, y = 0;
  if (point) {
    x = point[0];
    y = point[1];
  } else {
    ScreenCenter(chara, &x, &y);
    ChargePoint(state, m, target, &x, &y);
  }
  if (chara.m_bFloat)
    AimAt(chara, state, m, &target, x, y);
  else
    AimAtX(chara, state, m, &target, x, m.m_Smooth);
}

// The point a walker aims at: the target's centre x plus the offset.
void WalkerPoint(const cCommandState& state, cCharaBase& target, int* x, int* y) {
  ScreenCenter(target, x, y);
  *x += state.m_nTargetX;
}

void TargetPoint(cCharaBase& chara, const cCommandState& state, const cEdMove& m, int* x, int* y) {
  if (chara.m_bFloat) {
    ScreenCenter(chara, x, y);
    ChargePoint(state, m, *chara.m_pTarget, x, y);
  } else {
    WalkerPoint(state, *chara.m_pTarget, x, y);
  }
}

int ExecCharge(cCharaBase& chara, cCommandState& state) {
  const cEdMove* m = MoveOf(state);
  if (!m) return 0;
  if (!state.m_bFirstRun) {
    state.m_bFirstRun = 1;
    state.m_dStepX = state.m_dStepY = 0;
    state.m_nTurn = kTurnKeep;
    // Without a live target the charge keeps still for its whole run.
    if (!LiveTarget(chara)) return 0;
    if (chara.m_bFloat || !m->m_NoMoveX) {
      int p[2];
      TargetPoint(chara, state, *m, &p[0], &p[1]);
      AimAtTarget(chara, state, *m, p);
    }
  } else if (!chara.m_bFloat) {
    state.m_dStepY = 0;
  }
  Apply(chara, state, *m, state.m_dStepX, state.m_dStepY, state.m_nTurn, 0);
  return 0;
}

void StartHoming(cCommandState& state, cCharaBase& chara, int placed_right) {
  StartTargeted(state, chara, placed_right);
  if (const cEdMove* m = MoveOf(state))
    state.m_nRadius = (m->m_Radius + chara.m_nCloneNo * m->m_CloneRadius) * Passes();
}

int ExecHoming(cCharaBase& chara, cCommandState& state) {
  const cEdMove* m = MoveOf(state);
  if (!m || !LiveTarget(chara)) return 0;
  if (!chara.m_bFloat && m->m_NoMoveX) return 0;
  const int interval = state.m_nRadius;
  int p[2];
  if (interval <= 0) {
    TargetPoint(chara, state, *m, &p[0], &p[1]);
    AimAtTarget(chara, state, *m, p);
  } else if (state.m_nPassCount == 0) {
    TargetPoint(chara, state, *m, &state.m_nAimX, &state.m_nAimY);
    p[0] = state.m_nAimX, p[1] = state.m_nAimY;
    AimAtTarget(chara, state, *m, p);
  } else if (state.m_nPassCount % interval == 0) {
    // Aims where the target was an interval ago, and remembers where it is.
    p[0] = state.m_nAimX, p[1] = state.m_nAimY;
    AimAtTarget(chara, state, *m, p);
    TargetPoint(chara, state, *m, &state.m_nAimX, &state.m_nAimY);
  }
  if (!chara.m_bFloat) state.m_dStepY = 0;
  Apply(chara, state, *m, state.m_dStepX, state.m_dStepY, state.m_nTurn, 0);
  return 0;
}

// ---- "画面外回避移動": back onto the screen ----

// The velocity on one axis that brings the character back: sign -1 toward
// the low edge (left, up), +1 toward the high edge. near: the rectangle's
// edge on that side; view: 640 or 480.
double ReturnSpeed(const cScrollAxis& axis, int sign, int low, int high, double speed, int view) {
  const double c = axis.m_bAuto ? axis.m_dSpeed : 0;
  if (c == 0) {
    if (sign < 0) return low > view - 32 ? -speed : 0;
    return high < 32 ? speed : 0;
  }
  const double reach = std::fabs(c + 1);
  const double pos = axis.m_dPos, last = double(axis.m_nFull) - view;
  if (sign < 0) return (low > view - 32 - reach && pos > 0 && c + pos <= last) ? c - speed : 0;
  return (high < reach + 32 && c + pos > 0 && pos < last) ? c + speed : 0;
}

int ExecReturn(cCharaBase& chara, cCommandState& state) {
  const cEdMove* m = MoveOf(state);
  if (!m) return 0;
  const int d = ResolveMoveDirection(chara, state.m_nDirection, CurrentStartDirection());
  int sx = 0, sy = 0;
  switch (d) {
    case kMoveLeft:
      sx = -1;
      break;
    case kMoveRight:
      sx = 1;
      break;
    case kMoveUp:
      sy = -1;
      break;
    case kMoveDown:
      sy = 1;
      break;
    case kMoveUpLeft:
      sx = -1, sy = -1;
      break;
    case kMoveDownLeft:
      sx = -1, sy = 1;
      break;
    case kMoveUpRight:
      sx = 1, sy = -1;
      break;
    case kMoveDownRight:
      sx = 1, sy = 1;
      break;
    default:
      break;
  }
  chara.UpdateScreenRect();
  const int* rc = chara.m_rcScreen;
  double vx = 0, vy = 0;
  if (sx) vx = ReturnSpeed(PlayAxisX(), sx, rc[0], rc[2], state.m_dSpeed, 640);
  if (sy && chara.m_bFloat) vy = ReturnSpeed(PlayAxisY(), sy, rc[1], rc[3], state.m_dSpeed, 480);
  Apply(chara, state, *m, vx, vy, kTurnKeep, 0);
  return 0;
}

// ---- "移動の無効化" ----

int ExecHalt(cCharaBase& chara, cCommandState&) {
  chara.m_dVX = chara.m_dVY = 0;
  chara.m_dInertiaX = chara.m_dInertiaY = 0;
  chara.m_dKnockX = chara.m_dKnockY = 0;
  chara.m_bMoveOff = 1;
  return 0;
}

// ---- "向き変更": every tenth of a second, a character of fixed facing ----

int ExecTurn(cCharaBase& chara, cCommandState& state) {
  if (!chara.m_Def.m_FixedDir || !state.m_pDef) return 0;
  const int cycle = 6 * Passes();
  if (state.m_nPassCount == 0) state.m_nCycle = 0;
  if (state.m_nCycle == 0) {
    const int kind = state.m_pDef->m_Params.InRange(0) ? state.m_pDef->m_Params[0] : 0;
    const cCharaBase* target = chara.m_pTarget;
    if ((kind == 2 || kind == 3) && !target) return 0;  // the count waits for a target
    if (!state.m_pDef->m_OnScreenSound || chara.m_bOnScreen || chara.m_nCtrl == 0)
      RequestDbSe(state.m_pDef->m_Sound);
    switch (kind) {
      case 0:
        chara.m_bRight = 0;
        break;
      case 1:
        chara.m_bRight = 1;
        break;
      case 2:
      case 3: {
        const double mine = chara.m_dX + chara.m_nW / 2.0;
        const double theirs = target->m_dX + target->m_nW / 2.0;
        const int right = theirs > mine ? 1 : 0;
        chara.m_bRight = kind == 2 ? right : !right;
        break;
      }
      case 4:
      case 5:
        if (chara.m_nWallSide == 0 || chara.m_nWallSide == 1)
          chara.m_bRight = (chara.m_nWallSide == 1) == (kind == 4) ? 1 : 0;
        break;
      default:
        break;
    }
  }
  state.m_nCycle = (state.m_nCycle + 1) % cycle;
  return 0;
}
}  // namespace

void RegisterCharaMoveCommands() {
  CommandStartTable[kCmdPatrol] = StartResolved;
  CommandExecTable[kCmdPatrol] = ExecPatrol;
  CommandStartTable[kCmdCircle] = StartCircle;
  CommandExecTable[kCmdCircle] = ExecCircle;
  CommandStartTable[kCmdCharge] = StartTargeted;
  CommandExecTable[kCmdCharge] = ExecCharge;
  CommandStartTable[kCmdHoming] = StartHoming;
  CommandExecTable[kCmdHoming] = ExecHoming;
  CommandStartTable[kCmdReturn] = StartResolved;
  CommandExecTable[kCmdReturn] = ExecReturn;
  CommandExecTable[kCmdHalt] = ExecHalt;
  CommandExecTable[kCmdTurn] = ExecTurn;
}
