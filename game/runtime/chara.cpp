// Computer characters: set-up, hit boxes, the moves of a pass, the run of
// their flows, the jump, the action range and the carried item's icon.
#include "game/runtime/chara.h"

#include "game/data/game_globals.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scroll_axis.h"

// Sets up computer characters and runs their work of a pass. Setup sizes the sprite and hit boxes
// from the stage's enemy settings (block characters keep a plain 32 x 32 body), copies the carried
// item and the action-range flags, then loads the flows. Each pass, RunFlows resets speeds and
// per-pass flags before the flows run, and StepX and StepY add knock-back or decaying inertia and
// move with the map clamp. UpdateActionRange marks the character's group in group_marks, and
// IsActing reads those marks, so a mark is seen only by IsActing calls made after it.
void cChara::Setup(int serial, cEdChara& def, const cItem* item, double home_x, double home_y, int clone_no) {
  if (def.m_Giant == 0) def.m_Giant = 1;
  ResetState(&def, home_x, home_y, clone_no);
  const cGameStage& s = LoadedStage;
  const int flying = def.m_Flight != 0;
  int w = 32, h = 32, off_x = 0, off_y = 0;
  if (!def.m_Block) {
    w = flying ? s.m_nEnemyFlyBlkW : s.m_nEnemyWalkBlkW;
    h = flying ? s.m_nEnemyFlyBlkH : s.m_nEnemyWalkBlkH;
    const int bottom = flying ? s.m_nEnemyFlyBlkPos : s.m_nEnemyWalkBlkPos;
    off_x = (32 - w) >> 1;
    // Bottom-aligned bodies sit on the cell's lower edge, others are centred: h 24 gives off_y 8
    // either way, h 20 gives 12 bottom-aligned or 6 centred.
    off_y = bottom ? 32 - h : (32 - h) >> 1;
  }
  InitSprite(serial, def.m_Control, def.m_PlayerNo, def.m_Faction, def.m_GraphicNo, nullptr, 0, off_x, off_y,
             w, h, 32, 32, def.m_FaceRight & 1, def.m_Flight, clone_no);
  auto centred = [&](cHitBox& box, int bw, int bh) {
    // Centres a box on the sprite's middle (16, 16), measured from the body offset: bw 20 with
    // off_x 4 gives 16 - 10 - 4 = 2.
    box.Set(16 - (bw >> 1) - off_x, 16 - (bh >> 1) - off_y, bw, bh);
  };
  if (def.m_Block) {
    m_HitChara.Set(0, 0, 0, 0);  // touches characters only as a block
    m_HitShot.Set(0, 0, 32, 32);
  } else {
    switch (def.m_BodyHitRange) {
      case 0:
        if (flying)
          SetHitCharaBox(s.m_nEnemyFlyChrPos, s.m_nEnemyFlyChrW, s.m_nEnemyFlyChrH);
        else
          SetHitCharaBox(s.m_nEnemyWalkChrPos, s.m_nEnemyWalkChrW, s.m_nEnemyWalkChrH);
        break;
      case 1:
        centred(m_HitChara, s.m_nEnemyShotW, s.m_nEnemyShotH);
        break;
      case 2:
        centred(m_HitChara, s.m_nEnemyShotChrW, s.m_nEnemyShotChrH);
        break;
      default:
        centred(m_HitChara, 32, 32);
        break;
    }
    centred(m_HitShot, s.m_nEnemyShotW, s.m_nEnemyShotH);
  }
  SetScale(m_Def.m_Giant, 1);
  m_bActing = 0;
  m_nIconBlink = 0;
  if (item) {
    m_Item = *item;
  } else {
    m_Item = cItem();
    m_Item.m_nGraphicNo = 0;
  }
  // Each row gives the ignore-X and ignore-Y flags for range 0 to 3; any larger value falls back
  // to row 0, checking both axes.
  static const uint8_t kIgnore[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  const int range = def.m_ActRange < 4 ? def.m_ActRange : 0;
  m_bIgnoreRangeX = kIgnore[range][0];
  m_bIgnoreRangeY = kIgnore[range][1];
  m_bActivated = 0;
  m_nReserved = 0;
  m_bInRange = 0;
  m_Anime.Set(m_bFloat ? 0 : 1, 1);
  m_nFlowSerial = 0;
  SetFlows(m_Def.m_Flows, m_bRight, 0, -1);
}

void cChara::ScaleHitRects(int scale) {
  if (m_Def.m_Block) {
    // Block characters' hit boxes always equal their scaled body, with no offset.
    m_HitChara.m_nOffX = m_HitChara.m_nOffY = m_HitShot.m_nOffX = m_HitShot.m_nOffY = 0;
    m_HitChara.m_nW = m_HitShot.m_nW = m_nW;
    m_HitChara.m_nH = m_HitShot.m_nH = m_nH;
    return;
  }
  m_HitChara.Scale(scale);
  m_HitShot.Scale(scale);
}

void cChara::UpdateHitRectX() {
  m_HitChara.UpdateX(m_dX);
  m_HitShot.UpdateX(m_dX);
}

void cChara::UpdateHitRectY() {
  m_HitChara.UpdateY(m_dY);
  m_HitShot.UpdateY(m_dY);
}

int cChara::StepX() {
  // Knock-back replaces the speed outright; otherwise inertia decays first and then adds to the
  // speed.
  if (m_dKnockX != 0) {
    m_dVX = m_dKnockX;
  } else if (m_dInertiaX != 0) {
    Decelerate(&m_dInertiaX, m_bFrictionX);
    m_dVX += m_dInertiaX;
  }
  // The move clamps to the map, which is all AfterMoveX would do again.
  const int r = MoveX(kClampMap);
  // Result 3 is reported as 4; other results pass through.
  return r == 3 ? 4 : r;
}

int cChara::StepY() {
  ApplyKnockY();
  if (m_dKnockY == 0 && m_bFloat && m_dInertiaY != 0) {
    Decelerate(&m_dInertiaY, m_bFrictionY);
    m_dVY += m_dInertiaY;
  }
  // The move clamps to the map, which is all AfterMoveY would do again.
  const int r = MoveY(kClampMap);
  // Floaters report 3 and 6 as 8, walkers report 5 and 6 as 7.
  if (m_bFloat) return (r == 3 || r == 6) ? 8 : r;
  return (r == 5 || r == 6) ? 7 : r;
}

namespace {
// A synced character stops when the scroll axis reaches its limit.
double AutoSpeed(const cScrollAxis& a) { return a.m_bAtLimit ? 0 : a.m_dSpeed; }
}  // namespace

int cChara::RunFlows(int death_pass) {
  if (PlayScene) PlayScene->m_bStatusChanged = 0;
  if (SystemData.m_bOldAutoScrollMove || !m_bScrollSync) {
    m_dVX = 0;
    if (m_bFloat) m_dVY = 0;
  } else {
    m_dVX = AutoSpeed(PlayAxisX());
    if (m_bFloat) m_dVY = AutoSpeed(PlayAxisY());
  }
  m_bMoveOff = 0;
  m_bFrictionX = m_bFrictionY = 1;
  m_bHidden = 0;
  m_bMoving = 0;
  if (m_nFlyChange > 0) --m_nFlyChange;
  // A nonzero result ends the pass at once, skipping the idle animation.
  if (RunCharaFlows(death_pass)) return 1;
  // The idle animation (2 floating, 0 walking) is set only when nothing moved the character and no
  // inertia remains.
  if (!m_bMoving && m_dInertiaX == 0 && m_dInertiaY == 0) {
    m_nAnime = m_bFloat ? 2 : 0;
    m_Anime.SetIfOther(m_nAnime, 0);
  }
  return 0;
}

void cChara::Jump(cCommandState* state) {
  // A jump is refused while falling, cut short, in impact, or after any airborne passes.
  if (m_bFalling || m_bJumpCut || m_bImpact || m_nAirPasses) return;
  if (state && state->m_pDef) RequestDbSe(state->m_pDef->m_Sound);
  // With no state the flags are still set, with speed 0.
  m_dVY = state ? state->m_dSpeed : 0;
  m_bJumping = m_bJumpAir = 1;
  m_bRiding = 0;
}

int cChara::UpdateActionRange(cVector<uint8_t>& group_marks) {
  m_bInRange = IsOnScreenAxes(m_bIgnoreRangeX, m_bIgnoreRangeY);
  if (m_bInRange && m_Def.m_HasGroup && group_marks.InRange(m_Def.m_GroupNo))
    group_marks[m_Def.m_GroupNo] = 1;
  return m_bInRange;
}

int cChara::IsActing(const cVector<uint8_t>& group_marks) {
  // A group counts only when its number lies inside group_marks.
  const int group = m_Def.m_HasGroup && group_marks.InRange(m_Def.m_GroupNo) && group_marks[m_Def.m_GroupNo];
  if (!m_bInRange && !group) {
    // A walker finishes on screen a jump or a fall begun there; a flyer stops.
    if (m_bFloat) return 0;
    if (!m_bJumpAir && !(m_bActivated && m_bFalling)) return 0;
  }
  m_bActivated = 1;
  // Judgement 1 latches: once acted, always acting. Judgement 2 acts as 0.
  if (m_Def.m_ActCondType == 1) m_bIgnoreRangeX = m_bIgnoreRangeY = 1;
  UpdateScreenRect();
  return 1;
}

int cChara::OverlapsBox(double left, double top, double right, double bottom) const {
  return m_dX <= right && m_dRight >= left && m_dY <= bottom && m_dBottom >= top;
}

int cChara::StepItemIcon(int frozen, int* x, int* y) {
  if (!m_Item.m_bHeld || m_Item.m_nGraphicNo == 0 || !m_bOnScreen || m_Def.m_Transparent ||
      m_Item.m_Def.m_Transparent)
    return 0;
  // The counter cycles 0 to 95 unless frozen, which holds it.
  if (!frozen && ++m_nIconBlink >= 96) m_nIconBlink = 0;
  // The icon shows for counts 64 to 95, a third of each cycle, centred-ish over the character's
  // top edge.
  if (m_nIconBlink < 64) return 0;
  *x = m_rcScreen[0] + (m_nGfxW >> 1) - (m_Item.m_nGfxW >> 2);
  *y = m_rcScreen[1] - (m_Item.m_nGfxH >> 1);
  return 1;
}
