// Action commands: shots, sword swings, summons, flow operations, the game
// wait, warps, targets and the two status operations. Repeating commands
// act on their first pass and then once every tenth of a second.
#include "game/runtime/action_commands.h"

#include <cmath>

#include "editor/data/command.h"
#include "editor/data/flow.h"
#include "game/data/game_globals.h"
#include "game/runtime/aiming.h"
#include "game/runtime/chara.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/command_state.h"
#include "game/runtime/hero.h"
#include "game/runtime/movement_ops.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/shot.h"
#include "game/runtime/shot_patterns.h"
#include "game/runtime/stage_objects.h"
#include "game/runtime/status_ops.h"


namespace {
// An m_nHitSteps of 0 or less counts as 1.
int Passes() { return LoadedStage.m_nHitSteps > 0 ? LoadedStage.m_nHitSteps : 1; }

// A repeating command acts on its first pass and every 6 x N passes after.
bool ActsNow(const cCommandState& state) { return state.m_nPassCount % (6 * Passes()) == 0; }

// The sound plays unless m_OnScreenSound is set, the character is off screen and m_nCtrl is
// non-zero.
void PlaySound(const cCharaBase& chara, const cEdCommand& c) {
  if (!c.m_OnScreenSound || chara.m_bOnScreen || chara.m_nCtrl == 0) RequestDbSe(c.m_Sound);
}

cEdShot* ShotBlock(const cCommandState& state) {
  return state.m_pDef ? const_cast<cEdShot*>(state.m_pDef->m_Shot.get()) : nullptr;
}

int ExecShot(cCharaBase& chara, cCommandState& state) {
  cEdShot* p = ShotBlock(state);
  // PlayScene is required because the shot goes into its list.
  if (!p || !PlayScene || !ActsNow(state)) return 0;
  PlaySound(chara, *state.m_pDef);
  FireShot(PlayScene->m_lstShot, chara, *p, CurrentStartDirection());
  return 0;
}

int ExecSword(cCharaBase& chara, cCommandState& state) {
  // A swing acts only on the first pass and does not repeat.
  if (state.m_nPassCount != 0 || !state.m_pDef) return 0;
  SwingSword(chara, *state.m_pDef);
  return 0;
}

int ExecSummon(cCharaBase& chara, cCommandState& state) {
  cEdShot* p = ShotBlock(state);
  if (!p || !ActsNow(state)) return 0;
  PlaySound(chara, *state.m_pDef);
  FireSummon(state.m_pDef->m_Kind, chara, *p, CurrentStartDirection());
  return 0;
}

int ExecFlowOp(cCharaBase& chara, cCommandState& state) {
  if (state.m_pDef) OperateFlows(chara, state.m_pDef->m_Params);
  return 0;
}

int ExecGameWait(cCharaBase&, cCommandState& state) {
  // The first parameter is the wait length; it is 0 when absent.
  if (state.m_pDef && PlayScene) PlayScene->GameWait(state.m_pDef->m_Params.InRange(0) ? state.m_pDef->m_Params[0] : 0);
  return 0;
}

int ExecWarp(cCharaBase& chara, cCommandState& state) {
  if (state.m_pDef) Warp(chara, *state.m_pDef);
  return 0;
}

int ExecSetTarget(cCharaBase& chara, cCommandState& state) {
  if (state.m_pDef) SetTarget(chara, state.m_pDef->m_Params);
  return 0;
}

int ExecStatusOp(cCharaBase& chara, cCommandState& state) {
  if (state.m_pDef) OperateStatus(chara, state.m_pDef->m_Params);
  return 0;
}

int ExecStatusOp2(cCharaBase& chara, cCommandState& state) {
  if (state.m_pDef) OperateStatus2(chara, state.m_pDef->m_Params);
  return 0;
}

// Moves by d dots in direction code dir (d / sqrt 2 on both axes diagonally).
void Shift(int dir, double d, double* dx, double* dy) {
  const double k = d / std::sqrt(2.0);
  switch (dir) {
    case 2: *dx = -d, *dy = 0; break;
    case 3: *dx = d, *dy = 0; break;
    case 6: *dx = 0, *dy = -d; break;
    case 7: *dx = 0, *dy = d; break;
    case 8: *dx = -k, *dy = -k; break;
    case 9: *dx = -k, *dy = k; break;
    case 10: *dx = k, *dy = -k; break;
    case 11: *dx = k, *dy = k; break;
    default: *dx = *dy = 0; break;
  }
}
}  // namespace

int SwingSword(cCharaBase& chara, const cEdCommand& c) {
  cEdShot* p = const_cast<cEdShot*>(c.m_Shot.get());
  if (!p || !PlayScene) return 0;
  PlaySound(chara, c);
  // The cast takes the low byte as signed before SwordTypeOf reads and may rewrite it.
  int index = int8_t(p->m_MoveType);
  if (!SwordTypeOf(&index)) return 0;  // no position: nothing to swing
  cShotLaunch st;
  st.m_nClone = chara.m_nCloneNo;
  std::list<cShot>& list = PlayScene->m_lstShot;
  list.emplace_back();
  cShot& s = list.back();
  // A failed launch removes the placeholder, so the list holds only launched shots and the id
  // advances only on success.
  if (!s.Launch(PlayScene->m_nNextShotId, chara, kShotKindSword, *p, st)) {
    list.pop_back();
    return 0;
  }
  ++PlayScene->m_nNextShotId;
  s.m_pTarget = nullptr;  // a swing never aims
  // std::list keeps element addresses fixed, so &s stays valid in the faction table while other
  // shots come and go. It is listed only when the table has every faction.
  if (PlayScene->m_vShotByFaction.Size() == kFactions) PlayScene->m_vShotByFaction.At(s.m_nFaction).push_back(&s);
  return 1;
}

void OperateFlows(cCharaBase& chara, const cVector<int32_t>& params) {
  // Missing parameters count as 0.
  const int op = params.InRange(0) ? params[0] : 0, target = params.InRange(1) ? params[1] : 0;
  const int id = params.InRange(2) ? params[2] : 0;
  cFlowState* running = FlowRun.m_pFlow;
  // Target 0 is the running flow only; 1 is every other flow of the character; 2 is each flow
  // whose definition has the id, and id 0 matches none.
  switch (target) {
    case 0:
      if (running) chara.FlowOperation(op, *running);
      break;
    case 1:
      for (int i = 0; i < chara.m_FlowStates.Size(); ++i)
        if (&chara.m_FlowStates[i] != running) chara.FlowOperation(op, chara.m_FlowStates[i]);
      break;
    case 2:
      if (id == 0) break;
      for (int i = 0; i < chara.m_FlowStates.Size(); ++i) {
        cFlowState& f = chara.m_FlowStates[i];
        if (f.m_pDef && f.m_pDef->m_FlowId == id) chara.FlowOperation(op, f);
      }
      break;
    default:
      break;
  }
}

int Warp(cCharaBase& chara, const cEdCommand& c) {
  const cEdMove* m = c.m_Move.get();
  if (!m || !PlayScene) return 0;
  const double x0 = chara.m_dX, y0 = chara.m_dY, r0 = chara.m_dRight, b0 = chara.m_dBottom;
  // The distance and clone distance are scaled by 16. Example: distance 2, clone 1 and clone
  // distance 1 give 48.
  const double d = (double(m->m_Distance) + double(chara.m_nCloneNo) * m->m_CloneDistance) * 16;
  const int start_dir = CurrentStartDirection();
  double dx = 0, dy = 0;
  switch (m->m_DirType) {
    case 0:
      Shift(ResolveMoveDirection(chara, m->m_Direction, start_dir), d, &dx, &dy);
      chara.m_dX += dx;
      chara.AfterMoveX();
      chara.m_dY += dy;
      chara.AfterMoveY();
      break;
    case 1: {
      cCharaBase* t = chara.m_pTarget;
      // With no target nothing has moved yet, so there is nothing to restore.
      if (!t) return 0;
      Shift(ResolveMoveDirection(*t, m->m_Direction, start_dir), d, &dx, &dy);
      // The graphic's centre on the centre of the target's graphic.
      const double tx = t->m_dX - t->m_nGfxOffX + (t->m_nGfxW >> 1);
      const double ty = t->m_dY - t->m_nGfxOffY + (t->m_nGfxH >> 1);
      // Puts the character's graphic centre on the target's graphic centre, then adds the shift,
      // undoing the graphic offsets both ways.
      chara.m_dX = tx - (chara.m_nGfxW >> 1) + chara.m_nGfxOffX + dx;
      chara.AfterMoveX();
      chara.m_dY = ty - (chara.m_nGfxH >> 1) + chara.m_nGfxOffY + dy;
      chara.AfterMoveY();
      break;
    }
    default: {
      // The offset is in units of 32 plus single dots, mirrored when the character faces right and
      // the move asks for it.
      double ox = double(m->m_TargetX) * 32 + m->m_TargetDotX, oy = double(m->m_TargetY) * 32 + m->m_TargetDotY;
      if (chara.m_bRight && m->m_FlipX) ox = -ox;
      if (chara.m_bRight && m->m_FlipY) oy = -oy;
      if (m->m_TargetType == 0) {
        chara.m_dX += ox;
        chara.AfterMoveX();
        chara.m_dY += oy;
        chara.AfterMoveY();
      } else if (m->m_TargetType == 1) {
        // Type 1 is an absolute place, offset by 320 on both axes.
        chara.m_dX = 320.0 + 32.0 * m->m_TargetX + m->m_TargetDotX;
        chara.AfterMoveX();
        chara.m_dY = 320.0 + 32.0 * m->m_TargetY + m->m_TargetDotY;
        chara.AfterMoveY();
      } else {
        // Type 2 is relative to the current scroll position.
        chara.m_dX = PlayScene->m_ScrollX.m_dPos + ox + chara.m_nGfxOffX;
        chara.AfterMoveX();
        chara.m_dY = PlayScene->m_ScrollY.m_dPos + oy + chara.m_nGfxOffY;
        chara.AfterMoveY();
      }
      break;
    }
  }
  // The screen rectangle must be fresh before the area and blocking tests read it.
  chara.UpdateScreenRect();
  if (chara.IsInsideArea(0) && !PlayScene->IsPlaceBlocked(chara)) {
    // A landed warp clears vertical speed unless the character floats.
    if (!chara.m_bFloat) chara.m_dVY = 0;
    return 1;
  }
  // m_dRight and m_dBottom are restored too, so the old box comes back exactly.
  chara.m_dX = x0, chara.m_dY = y0, chara.m_dRight = r0, chara.m_dBottom = b0;
  chara.AfterMoveX();
  chara.AfterMoveY();
  chara.UpdateScreenRect();
  return 0;
}

void SetTarget(cCharaBase& chara, const cVector<int32_t>& params) {
  auto p = [&](int i) { return params.InRange(i) ? int(params[i]) : 0; };
  // Drops this character from the old target's back-list; the removal is skipped when it targeted
  // itself.
  if (chara.m_pTarget && chara.m_pTarget != &chara) chara.m_pTarget->m_TargetedBy.Remove(&chara);
  cCharaBase* found = nullptr;
  const int use_id = p(8), id = p(9), self = p(4), inv1 = p(5), inv2 = p(6), block = p(7);
  const int faction = p(1), all = p(2), range = p(3);
  // Mode 0 is the first entry of Player, 1 is the character itself, 2 is the nearest match and 3
  // is the first match.
  switch (p(0)) {
    case 0:
      found = Player.Size() > 0 ? &Player.At(P1) : nullptr;
      break;
    case 1:
      found = &chara;
      break;
    case 2:
    case 3: {
      // The search needs the full per-faction table.
      if (!PlayScene || PlayScene->m_vCharaByFaction.Size() < kFactions) break;
      int x = 0, y = 0;
      ScreenCenter(chara, &x, &y);
      const bool nearest = p(0) == 2;
      auto search = [&](const cVector<cCharaBase*>& list) {
        return nearest ? FindNearestChara(x, y, list, range, use_id, id, self, inv1, inv2, block, chara.m_nSerial)
                       : FindFirstChara(list, use_id, id, self, inv1, inv2, block, chara.m_nSerial);
      };
      if (!all) {
        found = search(PlayScene->m_vCharaByFaction.At(faction));
        break;
      }
      cVector<cCharaBase*> best;
      // In first-match mode the loop stops at the first faction with a hit. In nearest mode it
      // gathers each faction's nearest match.
      for (int f = 0; f < kFactions && !found; ++f) {
        const cVector<cCharaBase*>& list = PlayScene->m_vCharaByFaction[f];
        if (list.empty()) continue;
        cCharaBase* c = search(list);
        if (!c) continue;
        if (nearest)
          best.push_back(c);
        else
          found = c;
      }
      // A second search among the per-faction winners picks the nearest overall.
      if (nearest && !best.empty()) found = search(best);
      break;
    }
    default:
      break;
  }
  chara.m_pTarget = found;
  if (found) {
    bool listed = false;
    // Checks for an existing entry so that repeated calls do not list the character twice.
    for (cCharaBase* c : found->m_TargetedBy) listed = listed || c == &chara;
    if (!listed) found->m_TargetedBy.push_back(&chara);
  }
}

void RegisterActionCommands() {
  CommandExecTable[kCmdShot] = ExecShot;
  CommandExecTable[kCmdSword] = ExecSword;
  CommandExecTable[kCmdSummonBlock] = ExecSummon;
  // The three summon commands share ExecSummon, which passes the command's m_Kind on to
  // FireSummon.
  CommandExecTable[kCmdSummonChara] = ExecSummon;
  CommandExecTable[kCmdSummonItem] = ExecSummon;
  CommandExecTable[kCmdFlowOp] = ExecFlowOp;
  CommandExecTable[kCmdGameWait] = ExecGameWait;
  CommandExecTable[kCmdWarp] = ExecWarp;
  CommandExecTable[kCmdSetTarget] = ExecSetTarget;
  CommandExecTable[kCmdStatusOp] = ExecStatusOp;
  CommandExecTable[kCmdStatusOp2] = ExecStatusOp2;
}
