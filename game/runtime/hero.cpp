// The hero: set-up, flying, its hit boxes, camera and moves.
#include "game/runtime/hero.h"

#include <algorithm>

#include "game/data/game_globals.h"
#include "game/runtime/play_scene.h"

namespace {
// The hero's box against blocks from the stage: walking or flying.
void HeroBlockRange(int flying, int* w, int* h, int* off_x, int* off_y) {
  // Sets up the hero from a character definition and keeps its block box, its three hit boxes and
  // their on-screen display in step with walking or flying. Setup resets state, sizes the sprite
  // and binds the hero to its player's input. It then applies flight and scale, builds the flows,
  // and runs at once those triggered before the stage. On each axis, a move applies knockback or
  // inertia, limits the speed and moves. It then centres the view on the hero unless that axis
  // scrolls by itself, and clamps the hero to the scroll or stage range.
  const cGameStage& s = LoadedStage;
  *w = flying ? s.m_nHeroFlyBlkW : s.m_nHeroWalkBlkW;
  *h = flying ? s.m_nHeroFlyBlkH : s.m_nHeroWalkBlkH;
  // The box is centred across the cell, and sits at the bottom when the position setting is
  // nonzero, else in the middle: w 20 and h 24 give offsets (6, 8) at the bottom or (6, 4)
  // centred.
  const int bottom = flying ? s.m_nHeroFlyBlkPos : s.m_nHeroWalkBlkPos;
  *off_x = (32 - *w) >> 1;
  *off_y = bottom ? 32 - *h : (32 - *h) >> 1;
}
}  // namespace

void cHero::Setup(int serial, const cEdChara& def, double home_x, double home_y) {
  cEdChara d = def;
  // A giant factor of 0 becomes 1 on a copy, so the given definition is unchanged.
  if (d.m_Giant == 0) d.m_Giant = 1;
  ResetState(&d, home_x, home_y, 0);
  int w, h, off_x, off_y;
  HeroBlockRange(m_Def.m_Flight != 0, &w, &h, &off_x, &off_y);
  InitSprite(serial, m_Def.m_Control, m_Def.m_PlayerNo, m_Def.m_Faction, m_Def.m_GraphicNo, nullptr, 0, off_x,
             off_y, w, h, 32, 32, 1, 0, 0);
  m_pInput = &Input.At(m_Def.m_PlayerNo);
  SetFlying(m_Def.m_Flight, 0);
  SetScale(m_Def.m_Giant, 1);
  m_bRight = m_Def.m_FaceRight ? 1 : 0;
  m_bPrevRight = m_bRight;
  m_bJumpCut = 0;
  m_bNoJump = 0;
  m_nJumpHold = 0;
  m_bJumpReady = 1;
  m_nBlockAction = 0;
  m_dBlockValue = 0;
  m_nBlockTime = 0;
  m_nBlockCount = 0;
  m_pItemFloorCell = nullptr;
  m_nPasses = 0;
  // Four divided by the stage's hit steps, or 0 when that is not positive.
  m_dSpeedUnit = LoadedStage.m_dHitSteps > 0 ? 4 / LoadedStage.m_dHitSteps : 0;
  BuildHitDisplay();
  m_Touching.clear();
  m_TouchedItems.clear();
  m_nShownItemKind = m_nShownItemNo = m_nShownItemFrame = 0;
  m_nAnime = m_bFloat ? 2 : 0;
  // The flows of the definition; those run before the stage apply now.
  m_nFlowSerial = 0;
  // Mode 0 links the states into the hero's own m_Def.m_Flows, which is the list passed here.
  SetFlows(m_Def.m_Flows, m_bRight, 0, -1);
  StartFlows(kStartBeforeStage);
}

void cHero::SetFlying(int mode, int rescale) {
  const cGameStage& s = LoadedStage;
  m_Def.m_Flight = (uint8_t)mode;
  const int was_floating = m_bFloat;
  SetMoveMode(mode);
  // A change between floating and walking sets m_nFlyChange to 2, and landing clears all velocity
  // and inertia.
  if (m_bFloat != was_floating) m_nFlyChange = 2;
  if (was_floating && !m_bFloat) m_dVX = m_dVY = m_dInertiaX = m_dInertiaY = 0;
  int w, h, off_x, off_y;
  HeroBlockRange(m_bFloat, &w, &h, &off_x, &off_y);
  m_nW = m_nBaseW = w;
  m_nH = m_nBaseH = h;
  m_nGfxOffX = m_nBaseGfxOffX = off_x;
  m_nGfxOffY = m_nBaseGfxOffY = off_y;
  m_nGfxW = m_nBaseGfxW = 32;
  m_nGfxH = m_nBaseGfxH = 32;
  auto centred = [&](cHitBox& box, int bw, int bh) {
    // Centres a box on the 32 x 32 cell, relative to the block box offset: width 16 with off_x 6
    // gives x 16 - 8 - 6 = 2.
    box.Set(16 - (bw >> 1) - off_x, 16 - (bh >> 1) - off_y, bw, bh);
  };
  switch (m_Def.m_BodyHitRange) {
    case 0:
      if (m_bFloat)
        SetHitCharaBox(s.m_nHeroFlyChrPos, s.m_nHeroFlyChrW, s.m_nHeroFlyChrH);
      else
        SetHitCharaBox(s.m_nHeroWalkChrPos, s.m_nHeroWalkChrW, s.m_nHeroWalkChrH);
      break;
    case 1:
      centred(m_HitChara, s.m_nHeroShotW, s.m_nHeroShotH);
      break;
    case 2:
      centred(m_HitChara, s.m_nHeroShotChrW, s.m_nHeroShotChrH);
      break;
    default:
      centred(m_HitChara, 32, 32);
      break;
  }
  centred(m_HitShot, s.m_nHeroShotW, s.m_nHeroShotH);
  centred(m_HitItem, s.m_nHeroItemW, s.m_nHeroItemH);
  // Only the working sizes are multiplied by the giant factor; the base fields keep the unscaled
  // values.
  if (rescale) {
    const int k = m_Def.m_Giant;
    m_nW *= k;
    m_nH *= k;
    m_nGfxOffX *= k;
    m_nGfxOffY *= k;
    m_nGfxW *= k;
    m_nGfxH *= k;
    ScaleHitRects(k);
  }
  BuildHitDisplay();
}

void cHero::BuildHitDisplay() {
  const cGameStage& s = LoadedStage;
  m_HitDisplay.clear();
  auto add = [&](int kind, int mode, int colour, int w, int h) {
    cHitDisplayEntry e;
    e.m_nKind = kind;
    e.m_nMode = mode;
    // Colour 3 gives 220; only the low three bits count, so 9 gives 212.
    e.m_nColor = 208 + 4 * (colour & 7);
    e.m_nW = w;
    e.m_nH = h;
    m_HitDisplay.push_back(e);
  };
  add(0, s.m_nHeroBlkShow, s.m_nHeroBlkColor, m_nW, m_nH);
  add(2, s.m_nHeroItemShow, s.m_nHeroItemColor, m_HitItem.m_nW, m_HitItem.m_nH);
  add(1, s.m_nHeroChrShow, s.m_nHeroChrColor, m_HitChara.m_nW, m_HitChara.m_nH);
  add(3, s.m_nHeroShotShow, s.m_nHeroShotColor, m_HitShot.m_nW, m_HitShot.m_nH);
  // Larger boxes come first; the stable sort keeps equal areas in the order block, item,
  // character, shot.
  std::stable_sort(
      m_HitDisplay.begin(), m_HitDisplay.end(),
      [](const cHitDisplayEntry& a, const cHitDisplayEntry& b) { return a.m_nW * a.m_nH > b.m_nW * b.m_nH; });
}

int cHero::IsNotTouching(const cChara* chara) const {
  for (const cChara* c : m_Touching)
    if (c == chara) return 0;
  return 1;
}

void cHero::RemoveTouching(const cChara* chara) { m_Touching.remove(const_cast<cChara*>(chara)); }

void cHero::ScaleHitRects(int scale) {
  m_HitChara.Scale(scale);
  m_HitShot.Scale(scale);
  m_HitItem.Scale(scale);
}

void cHero::UpdateHitRectX() {
  m_HitChara.UpdateX(m_dX);
  m_HitShot.UpdateX(m_dX);
  m_HitItem.UpdateX(m_dX);
}

void cHero::UpdateHitRectY() {
  m_HitChara.UpdateY(m_dY);
  m_HitShot.UpdateY(m_dY);
  m_HitItem.UpdateY(m_dY);
}

namespace {
// Centres the view on a box of size length at pos, within the scroll range.
void FollowOnAxis(cScrollAxis& axis, double pos, int length) {
  if (axis.m_bAuto) return;
  const int half_view = axis.m_nView >> 1;
  // View 320, length 16 and pos 500 give 500 - (160 - 8) = 348, then clamped to the minimum, or to
  // max - view once the view's end reaches max.
  axis.m_dPos = pos - (half_view - (length >> 1));
  if (axis.m_nMin > axis.m_dPos)
    axis.m_dPos = axis.m_nMin;
  else if (axis.m_dPos + axis.m_nView >= axis.m_nMax)
    axis.m_dPos = axis.m_nMax - axis.m_nView;
}
}  // namespace

int cHero::AfterMoveX() {
  FollowOnAxis(PlayAxisX(), m_dX, m_nW);
  return ClampX(m_bFloat ? kClampScroll : kClampStage);
}

int cHero::AfterMoveY() {
  FollowOnAxis(PlayAxisY(), m_dY, m_nH);
  return ClampY(m_bFloat ? kClampScroll : kClampStage);
}

int cHero::StepX() {
  // Knockback replaces the velocity; otherwise the inertia decays and is added to it.
  if (m_dKnockX != 0) {
    m_dVX = m_dKnockX;
  } else if (m_dInertiaX != 0) {
    Decelerate(&m_dInertiaX, m_bFrictionX);
    // Block action 3 grows the inertia's magnitude when m_dBlockValue is above 1 and shrinks it
    // when below, but the inertia never crosses zero.
    if (m_nBlockTime != 0 && m_nBlockAction == 3) {
      const double n = LoadedStage.m_dHitSteps;
      const double d = n > 0 ? (m_dSpeedUnit / n / 60) * (m_dBlockValue - 1) : 0;
      if (m_dInertiaX > 0) {
        m_dInertiaX += d;
        if (m_dInertiaX < 0) m_dInertiaX = 0;
      } else {
        m_dInertiaX -= d;
        if (m_dInertiaX > 0) m_dInertiaX = 0;
      }
    }
    m_dVX += m_dInertiaX;
  }
  const double vmax = LoadedStage.m_dSpeedStep;
  if (m_dVX > vmax) m_dVX = vmax;
  if (m_dVX < -vmax) m_dVX = -vmax;
  m_dX += m_dVX;
  AfterMoveX();
  return 0;
}

int cHero::StepY() {
  ApplyKnockY();
  if (m_dKnockY == 0 && m_bFloat && m_dInertiaY != 0) {
    Decelerate(&m_dInertiaY, m_bFrictionY);
    m_dVY += m_dInertiaY;
  }
  const int r = MoveY(m_bFloat ? kClampScroll : kClampMap);
  AfterMoveY();
  // While walking, results 5 and 6 are reported as 7.
  if (!m_bFloat && (r == 5 || r == 6)) return 7;
  return r;
}

void cHero::UpdateScreenRect() {
  cObject::UpdateScreenRect();
  const cScrollAxis &ax = PlayAxisX(), &ay = PlayAxisY();
  // On an auto-scrolling axis the screen position is recomputed as the world position minus the
  // scroll; the right and bottom edges are inclusive, so a width of 32 ends at x + 31.
  if (ax.m_bAuto) m_rcScreen[0] = int(m_dX) - int(ax.m_dPos) - m_nGfxOffX;
  if (ay.m_bAuto) m_rcScreen[1] = int(m_dY) - int(ay.m_dPos) - m_nGfxOffY;
  m_rcScreen[2] = m_rcScreen[0] + m_nGfxW - 1;
  m_rcScreen[3] = m_rcScreen[1] + m_nGfxH - 1;
}
