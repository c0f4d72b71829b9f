// The hero's sight mask: built on surfaces 65 (mask) and 66 (hole) and
// copied over the frame so that only the hole around the hero stays clear.
#include "game/runtime/sight_mask.h"

#include "common/out_of_memory.h"
#include "game/data/game_globals.h"
#include "game/runtime/graphic_source.h"
#include "game/runtime/hero.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

void SightMaskSource(int kind, int mask_w, int mask_h, int w, int h, int left, int top, int facing_right,
                     int sight, int* sx, int* sy) {
  // The window start puts the mask's centre, where the hole is, over the picture's centre. With r
  // 50 (mask 1380 wide), w 32 and left 300: x = 690 - 16 - 300 = 374, so the hole lands at screen
  // 690 - 374 = 316, the picture's centre.
  int x = (mask_w >> 1) - (w >> 1) - left;
  // Moves the hole to screen x left + sight when facing right, or left + w - sight when facing
  // left.
  if (kind == kSightDiscAhead || kind == kSightSquareAhead) x += (facing_right ? 1 : -1) * ((w >> 1) - sight);
  int y = (mask_h >> 1) - (h >> 1) - top;
  // Clamps the window so that the 640 x 480 copy stays inside the mask.
  const int max_x = mask_w - 640 > 0 ? mask_w - 640 : 0, max_y = mask_h - 480 > 0 ? mask_h - 480 : 0;
  *sx = x < 0 ? 0 : x > max_x ? max_x : x;
  *sy = y < 0 ? 0 : y > max_y ? max_y : y;
}

void cPlayScene::CreateSightMask() {
  if (Player.Size() == 0) return;
  const cHero& hero = Player[P1];
  const int kind = hero.m_Def.m_SightShape;
  const int r = hero.m_nSight > 0 ? hero.m_nSight : 0;
  // Both surfaces are freed first because the sight, and so the mask's size, may have changed.
  LookReleaseSurface(kSightMaskSurface);
  LookReleaseSurface(kSightHoleSurface);
  const int w = SightMaskWidth(r), h = SightMaskHeight(r);
  // Without its surface nothing is filled: the close is under way.
  if (!LookCreateSurface(kSightMaskSurface, w, h)) {
    OutOfMemory();
    return;
  }
  LookFillRect(kSightMaskSurface, 0, 0, w, h, 16);
  // A sight of 0 leaves the whole mask dark, with no hole.
  if (r == 0) return;
  if (kind != kSightDisc && kind != kSightDiscAhead) {
    LookFillRect(kSightMaskSurface, (w >> 1) - r, (h >> 1) - r, 2 * r, 2 * r, 0);
    return;
  }
  if (!LookCreateSurface(kSightHoleSurface, 2 * r, 2 * r)) {
    OutOfMemory();
    return;
  }
  LookFillRect(kSightHoleSurface, 0, 0, 2 * r, 2 * r, 0);
  LookCircleBlt(kSightMaskSurface, w >> 1, h >> 1, r, kSightHoleSurface, r, r);
}

void cPlayScene::OnHeroSightChanged() {
  // The whole-screen sight needs no mask, so none is built for it.
  if (Player.Size() > 0 && Player[P1].m_Def.m_SightShape != kSightAll) CreateSightMask();
}

void cHero::DrawSightMask() {
  const int kind = m_Def.m_SightShape;
  if (kind == kSightAll) return;
  int w = 0, h = 0;
  // Without a built mask, nothing is drawn.
  if (!LookSurfaceSize(kSourceSystem, kSightMaskSurface, &w, &h)) return;
  int sx, sy;
  SightMaskSource(kind, w, h, m_nGfxW, m_nGfxH, m_rcScreen[0], m_rcScreen[1], m_bRight, m_nSight, &sx, &sy);
  LookBltFast(kLookFrame, 0, 0, 640, 480, kSourceSystem, kSightMaskSurface, sx, sy, 1);
}
