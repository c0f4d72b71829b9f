// The hero's jump: one pass of the jump command, steered by the jump key.
// Holding the key for the command's time gives the whole jump; releasing
// it early cuts the rising speed to 30 %; a jump starts only within the
// first frame of a press and only after the key was released once since
// the last jump.
#include <cmath>

#include "editor/data/command.h"
#include "editor/data/flow.h"
#include "game/data/game_globals.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"

namespace {
int Param(const cCommandState& s, int i) {
  return s.m_pDef && s.m_pDef->m_Params.InRange(i) ? s.m_pDef->m_Params[i] : 0;
}
}  // namespace

void cHero::Jump(cCommandState* state) {
  if (!state || m_bFloat || m_bJumpRan) return;
  cCommandState& s = *state;
  const int n = LoadedStage.m_nHitSteps > 0 ? LoadedStage.m_nHitSteps : 1;
  const int type = Param(s, 0);
  // The key: the flow's last key condition on the current input.
  const cFlowState* flow = FlowRun.m_pFlow;
  const bool has_keys = flow && !flow->m_KeyConds.empty();
  int held;
  if (type == 0)
    held = 1;
  else
    held = has_keys && m_pInput && KeyConditionNow(*m_pInput, *flow->m_KeyConds.back());
  if (m_bNoJump) held = 0;
  if (type == 2) {
    // The height follows the inertia speed between the lowest and highest jump.
    const double sx = std::fabs(m_dInertiaX);
    const double vh = Param(s, 1) / (10.0 * n), vl = Param(s, 3) / (10.0 * n);
    const int high = Param(s, 2), low = Param(s, 4);
    int height;
    if (sx >= vh)
      height = high;
    else if (sx <= vl)
      height = low;
    else
      height = int((high - low) * sx / vh + low);
    s.m_dSpeed = JumpSpeed(double(height) * 16);
  }
  bool rise_over = false;
  if (held) {
    ++m_nJumpHold;
    if (m_nJumpHold >= s.m_nTotal) {
      rise_over = true;
      if ((!m_bJumping || m_bRiding) && m_bJumpReady && !m_bJumpCut && (m_dVY < 0 || m_bRiding)) {
        m_bJumping = 1;
        m_bJumpReady = 0;
      }
    }
    if (!rise_over && !m_bFalling && m_nJumpHold <= n && !(m_bJumping && !m_bRiding) && m_bJumpReady &&
        !m_bJumpCut && !m_bImpact && !s.m_bJumpStarted) {
      m_bJumpAir = 1;
      if (!m_bRiding) {
        m_dVY = s.m_dSpeed;
        s.m_bJumpStarted = 1;
        RequestDbSe(s.m_pDef->m_Sound);
      } else if (PlayScene && PlayScene->m_nPass == n) {
        // From a ridden character only in the frame's last pass, a little faster.
        m_dVY = s.m_dSpeed * 1.02;
        m_bRiding = 0;
        s.m_bJumpStarted = 1;
        RequestDbSe(s.m_pDef->m_Sound);
      }
    }
  } else {
    if (m_nJumpHold > 0 && m_nJumpHold < s.m_nTotal && !m_bJumping && !m_bJumpCut && !m_bNoJump &&
        !m_bImpact) {
      m_bRiding = 0;
      if (m_dVY < 0) m_dVY *= 0.3;
      m_bJumping = 1;
    }
    m_nJumpHold = 0;
    m_bJumpReady = 1;
    m_bJumpCut = 0;
  }
  if (IsStanding() && m_dVY >= 0 && (!has_keys || !held)) {
    m_nJumpHold = 0;
    m_bJumpReady = 1;
    m_bJumpCut = 0;
    m_bImpact = 0;
    s.m_bJumpStarted = 0;
    if (has_keys) s.m_nRemaining = 0;
  }
  m_bJumpRan = 1;
}
