// "直線移動" and "ジャンプ": start handlers (run when the flow states are
// built) and execute handlers (run every pass the command runs).
#include "game/runtime/move_commands.h"

#include "editor/data/command.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/command_state.h"
#include "game/runtime/movement_ops.h"

namespace {
int CloneValue(const cCharaBase& chara) { return chara.m_nCloneNo; }

void StartMoveLine(cCommandState& state, cCharaBase& chara, int placed_right) {
  const cEdCommand& c = *state.m_pDef;
  if (!c.m_Move.get()) return;
  const cEdMove& m = *c.m_Move.get();
  int angle = m.m_Angle + CloneValue(chara) * m.m_CloneAngle;
  if (placed_right && m.m_AngleFlip) angle = 360 - angle;
  while (angle >= 360) angle -= 360;
  state.m_nAngle = angle;
  if (m.m_DirType == 1) {
    state.m_nTargetX = m.m_TargetX * 32 + m.m_TargetDotX;
    state.m_nTargetY = m.m_TargetY * 32 + m.m_TargetDotY;
    if (placed_right && m.m_FlipX) state.m_nTargetX = -state.m_nTargetX;
    if (placed_right && m.m_FlipY) state.m_nTargetY = -state.m_nTargetY;
  }
  if (m.m_SpeedType != 0) ResolveMoveSetting(state, c, CloneValue(chara));
}

int ExecMoveLine(cCharaBase& chara, cCommandState& state) {
  const cEdCommand& c = *state.m_pDef;
  if (!c.m_Move.get()) return 0;
  const cEdMove& m = *c.m_Move.get();
  if (!state.m_bFirstRun) {
    // The velocity is fixed on the first pass of the run.
    cMoveVelocity v;
    const int start_dir = CurrentStartDirection();
    if (m.m_DirType == 1)
      v = VelocityToward(chara, state, m);
    else if (state.m_nAngle == 0)
      v = VelocityByDirection(chara, state.m_dSpeed, m.m_Direction, start_dir);
    else
      v = VelocityByAngle(chara, state.m_dSpeed, m.m_Direction, state.m_nAngle, start_dir);
    state.m_dStepX = v.m_dX;
    state.m_dStepY = v.m_dY;
    state.m_nTurn = v.m_nTurn;
    state.m_bFirstRun = 1;
  } else {
    if (!chara.m_bFloat) state.m_dStepY = 0;
    if (m.m_TurnReverse && chara.m_Def.m_FixedDir && chara.m_bRight != state.m_bPrevRight) {
      state.m_dStepX = -state.m_dStepX;
      state.m_dStepY = -state.m_dStepY;
    }
  }
  cMoveVelocity v;
  v.m_dX = state.m_dStepX;
  v.m_dY = state.m_dStepY;
  v.m_nTurn = state.m_nTurn;
  ApplyMoveVelocity(chara, state, m, v, 0);
  state.m_bPrevRight = chara.m_bRight;
  return 0;
}

// The jump's speed and time come from its highest height (parameter 2):
// the command runs until the top of that jump.
void StartJump(cCommandState& state, cCharaBase& chara, int) {
  const cEdCommand& c = *state.m_pDef;
  const int height = c.m_Params.InRange(2) ? c.m_Params[2] : 0;
  state.m_dSpeed = chara.JumpSpeedHbl(height);
  const int tenths = chara.JumpTenths(height);
  // The definition is the character's own copy, which the time is written into.
  const_cast<cEdCommand&>(c).m_Time = int16_t(tenths);
  const int n = LoadedStage.m_nHitSteps > 0 ? LoadedStage.m_nHitSteps : 1;
  state.m_nTotal = tenths * n * 6;
}

int ExecJump(cCharaBase& chara, cCommandState& state) {
  chara.Jump(&state);
  return 0;
}
}  // namespace

void RegisterMoveCommands() {
  CommandStartTable[kCmdMove] = StartMoveLine;
  CommandExecTable[kCmdMove] = ExecMoveLine;
  CommandStartTable[kCmdJump] = StartJump;
  CommandExecTable[kCmdJump] = ExecJump;
}
