// Characters on the display: the frame's cell from the graphic source, the
// handler of the character's effect kind (CharaEffectDrawTable, 17
// handlers on the effect blits), marks and the HP and SP bars. A scaled
// character is first stretched into the work surface (68; for the
// rotations in Direct3D, 67) and the effect works from there.
#include <cmath>

#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_effect.h"
#include "game/runtime/chara.h"
#include "game/runtime/chara_draw.h"
#include "game/runtime/graphic_source.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/scene_frame.h"


namespace {
// Indices into SystemSurfaces: the work surface that scaled characters are stretched into, the
// separate one for Direct3D rotations, the two mark sheets and the HP and SP bar sheet.
enum { kWorkSurface = 68, kRotateWork = 67, kMarkSheet = 43, kMarkSheet2 = 44, kBarSheet = 49 };

// Where a handler takes the character's picture from.
struct cCharaPicture {
  // The surface the handler reads: the graphic sheet, or the work surface once a scaled character
  // has been stretched into it, in which case sx and sy stay 0.
  DDSURFACEDATA* src = nullptr;
  int sx = 0, sy = 0;
  int cw = 0, ch = 0;  // the cell's size on the sheet
  const int* alpha = nullptr;  // Direct3D colour and blend of an invincible character
};

// Draws the cell at the drawn rectangle without scaling, with the invincible colour and blend when
// alpha is set; the handlers that only show or hide the character fall back to this.
void Plain(DDSURFACEDATA* back, const cCharaEffectDraw& d, const cCharaPicture& p) {
  if (p.alpha)
    DDBltFastAlpha(back, d.x, d.y, d.w, d.h, p.src, p.sx, p.sy, 1, p.alpha);
  else
    DDBltFast(back, d.x, d.y, d.w, d.h, p.src, p.sx, p.sy, 1);
}

// One handler per effect kind; each gets the destination, the frame's layout and the picture
// source.
typedef void (*tCharaEffectHandler)(DDSURFACEDATA* back, const cCharaEffectDraw& d, const cCharaPicture& p);

void DrawPlain(DDSURFACEDATA* b, const cCharaEffectDraw& d, const cCharaPicture& p) { Plain(b, d, p); }
void DrawBurst(DDSURFACEDATA* b, const cCharaEffectDraw& d, const cCharaPicture& p) {
  DDBurstBlt(b, d.x, d.y, d.w, d.h, p.src, p.sx, p.sy, d.amount, 1);
}
// Kinds 2 and 3 share this handler; the last argument is true only for kind 3.
void DrawSplit(DDSURFACEDATA* b, const cCharaEffectDraw& d, const cCharaPicture& p) {
  DDSplitBlt(b, d.x, d.y, d.w, d.h, d.band, d.amount, p.src, p.sx, p.sy, 1, d.kind == 3);
}
// Kinds 4 and 5 share this handler; the last argument is true only for kind 5, and phase is the
// work counter the state step advances.
void DrawWave(DDSURFACEDATA* b, const cCharaEffectDraw& d, const cCharaPicture& p) {
  DDWaveBlt(b, d.x, d.y, d.w, d.h, d.waves, d.amount, d.phase, p.src, p.sx, p.sy, 1, d.kind == 5);
}
void DrawBlink(DDSURFACEDATA* b, const cCharaEffectDraw& d, const cCharaPicture& p) {
  if (d.visible) Plain(b, d, p);
}
// Kinds 7 and 8 rotate about the rectangle's centre: with x 100 and w 40 the centre is 120 and the
// pivot is 20 within the cell.
void DrawRotation(DDSURFACEDATA* b, const cCharaEffectDraw& d, const cCharaPicture& p) {
  DDRotationBlt(b, d.x + d.w / 2, d.y + d.h / 2, d.w, d.h, d.w / 2, d.h / 2, d.amount, p.src, p.sx, p.sy, 1);
}
void DrawDepth(DDSURFACEDATA* b, const cCharaEffectDraw& d, const cCharaPicture& p) {
  DDRotateDepthBlt(b, d.x, d.y, d.w, d.h, p.src, p.sx, p.sy, p.src, p.sx, p.sy, d.w, d.h, 1, d.amount, 0);
}
// The destination centre and the source point are both offset by half the rectangle, so the circle
// of radius amount is taken from the middle of the cell.
void DrawCircle(DDSURFACEDATA* b, const cCharaEffectDraw& d, const cCharaPicture& p) {
  DDCircleBlt(b, d.x + d.w / 2, d.y + d.h / 2, d.w / 2, d.h / 2, d.amount, p.src, p.sx + d.w / 2, p.sy + d.h / 2,
              1);
}
// Stretches the w×h cell by grow dots on each axis, keeping it centred: grow 10 moves the corner 5
// up and left and draws 10 wider and taller; with an odd grow of 7 the shift is 3, so the extra
// dot falls right and down.
void DrawGrow(DDSURFACEDATA* b, const cCharaEffectDraw& d, const cCharaPicture& p) {
  DDBlt(b, d.x - (d.grow >> 1), d.y - (d.grow >> 1), d.w + d.grow, d.h + d.grow, p.src, p.sx, p.sy, d.w, d.h, 1);
}
void DrawLens(DDSURFACEDATA* b, const cCharaEffectDraw& d, const cCharaPicture& p) {
  // The character (stretched when scaled) into the work surface's top
  // left corner; the lens reads it from there.
  DDSURFACEDATA* work = &SystemSurfaces[kWorkSurface];
  // Side of the square cleared for the lens: 2·g on a non-Direct3D display other than 16-bit, 4·g
  // otherwise; g 20 clears 40 or 80 dots.
  const int side = (!DDIsD3D() && Display.nBpp != 16) ? 2 * d.lens_g : 4 * d.lens_g;
  DDFillRect(work, 0, 0, side, side, 0);
  // A scaled picture is stretched from the cw×ch cell to w×h here, since the caller leaves the
  // lens kind unstretched.
  if (d.scaled)
    DDBlt(work, 0, 0, d.w, d.h, p.src, p.sx, p.sy, p.cw, p.ch, 1);
  else
    DDBltFast(work, 0, 0, d.w, d.h, p.src, p.sx, p.sy, 1);
  // The lens centre is the rectangle's centre moved by half the offsets, and it reads the work
  // surface at the offsets plus the half size: with w 32 and lens_a 10, the screen x is x+5+16 and
  // the source x is 26.
  DDLensBlt(b, d.x + (d.lens_a >> 1) + (d.w >> 1), d.y + (d.lens_b >> 1) + (d.h >> 1), d.lens_g, d.amount, work,
            d.lens_a + (d.w >> 1), d.lens_b + (d.h >> 1), 1);
}
// color indexes DDBasePalette and amount is the tint's strength.
void DrawColor(DDSURFACEDATA* b, const cCharaEffectDraw& d, const cCharaPicture& p) {
  DDHalfBlend_SimpleColor(b, d.x, d.y, d.w, d.h, p.src, p.sx, p.sy, 1, DDBasePalette, nullptr, (uint32_t)d.color,
                          d.amount);
}
void DrawHalf(DDSURFACEDATA* b, const cCharaEffectDraw& d, const cCharaPicture& p) {
  if (!d.visible) return;
  // The 8-bit display has no blend table here: plain.
  if (!DDIsD3D() && Display.nBpp == 8)
    Plain(b, d, p);
  else
    DDHalfBlendBlt(b, d.x, d.y, d.w, d.h, p.src, p.sx, p.sy, 1, nullptr);
}
void DrawMosaic(DDSURFACEDATA* b, const cCharaEffectDraw& d, const cCharaPicture& p) {
  DDMosaicBlt(b, d.x, d.y, d.w, d.h, d.amount, p.src, p.sx, p.sy, 1);
}
// On a non-Direct3D 8-bit display the blur becomes a tint toward palette entry 31 with strength
// amount; elsewhere amount is the blur on both axes.
void DrawBlur(DDSURFACEDATA* b, const cCharaEffectDraw& d, const cCharaPicture& p) {
  if (!DDIsD3D() && Display.nBpp == 8)
    DDHalfBlend_SimpleColor(b, d.x, d.y, d.w, d.h, p.src, p.sx, p.sy, 1, DDBasePalette, nullptr, 31, d.amount);
  else
    DDBlurBlt(b, d.x, d.y, d.w, d.h, d.amount, d.amount, p.src, p.sx, p.sy, 1);
}
}  // namespace

// Indexed by the effect kind 0-16.
const tCharaEffectHandler CharaEffectDrawTable[17] = {
    DrawPlain,    DrawBurst, DrawSplit, DrawSplit,  DrawWave,  DrawWave,  DrawBlink,  DrawRotation, DrawRotation,
    DrawDepth,    DrawCircle, DrawGrow, DrawLens,   DrawColor, DrawHalf,  DrawMosaic, DrawBlur};

// Draws character c at its screen rectangle through its effect's handler,
// with the animation frame offset e.
void DrawCharaPicture(DDSURFACEDATA* back, cCharaBase& c, int e) {
  const cEdChara& def = c.m_Def;
  // The cell index is the definition's graphic shift plus the anime set's shifts for a flying,
  // block or invincible character; an anime set index outside the database adds nothing.
  int frame = def.m_GraphicShift;
  if (Database.m_vAnimeSet.InRange(def.m_AnimeSet)) {
    const cEdAnimeSet& set = Database.m_vAnimeSet[def.m_AnimeSet];
    if (def.m_Flight) frame += set.m_nFlyShift;
    if (def.m_Block) frame += set.m_nBlockShift;
    if (def.m_Invincible) frame += set.m_nInvincibleShift;
  }
  const cGraphicSource src = GetGraphicSource(kObjectClassChara, def.m_GraphicKind, c.m_nGraphicNo, frame, &c, e);
  // Without a surface nothing is drawn, not even the mark.
  if (!src.HasSurface()) return;
  cCharaEffectDraw d = CharaEffectLayout(c, src.m_bGiant, src.m_nGiantSize);
  // Cell size multiplier: the giant size for a giant source, else 1; a 32×32 base with giant size
  // 2 reads a 64×64 cell.
  const int q = src.m_bGiant ? src.m_nGiantSize : 1;
  cCharaPicture p;
  int alpha[2] = {0, 0};
  // The invincible colour applies only under Direct3D, with the system option on and an effect
  // number below the colour table's size.
  if (def.m_Invincible && def.m_InvincibleEffect && DDIsD3D() && SystemData.m_bInvincibleEffect &&
      def.m_InvincibleEffect < kInvincibleColors) {
    alpha[0] = (int)InvincibleColors[def.m_InvincibleEffect].dwColor;
    alpha[1] = InvincibleColors[def.m_InvincibleEffect].nBlendMode;
    p.alpha = alpha;
  }
  // A scaled draw prefers the source's second surface and falls back to the first; with neither,
  // nothing is drawn.
  DDSURFACEDATA* sheet = GraphicSurface(src.m_nTable, src.m_nSurface[d.scaled ? 1 : 0]);
  if (!sheet) sheet = GraphicSurface(src.m_nTable, src.m_nSurface[0]);
  if (!sheet) return;
  p.cw = c.m_nBaseGfxW * q;
  p.ch = c.m_nBaseGfxH * q;
  if (d.scaled && d.kind != 12) {
    // Stretched into the work surface first; the effect works from there
    // (the lens stretches it itself).
    const bool rotate = DDIsD3D() && (d.kind == 7 || d.kind == 8);
    // Direct3D rotations (kinds 7, 8) use their own work surface; every other scaled kind uses the
    // one the lens also fills.
    DDSURFACEDATA* work = &SystemSurfaces[rotate ? kRotateWork : kWorkSurface];
    // Only the w×h area the stretch covers is cleared before it is drawn.
    DDFillRect(work, 0, 0, d.w, d.h, 0);
    if (p.alpha)
      DDBltAlpha(work, 0, 0, d.w, d.h, sheet, src.m_nX, src.m_nY, c.m_nBaseGfxW * q, c.m_nBaseGfxH * q, 1,
                 p.alpha);
    else
      DDBlt(work, 0, 0, d.w, d.h, sheet, src.m_nX, src.m_nY, c.m_nBaseGfxW * q, c.m_nBaseGfxH * q, 1);
    // The stretched picture starts at 0,0 and already carries the alpha, so the alpha is dropped
    // to keep the handler from applying it a second time.
    p.src = work;
    p.alpha = nullptr;
  } else {
    p.src = sheet;
    p.sx = src.m_nX;
    p.sy = src.m_nY;
  }
  CharaEffectDrawTable[d.kind](back, d, p);
  // Only an m_MarkShow of 1 draws a mark over the character.
  if (def.m_MarkShow != 1) return;
  // Marks lie in columns of 15 on a 32-dot grid: mark 17 is column 1, row 2, read at 32,64.
  const int m = def.m_MarkNo, mx = (m / 15) * 32, my = (m % 15) * 32;
  // A giant character stretches a base-size cell of the second mark sheet over its whole
  // rectangle; any other gets a 32×32 mark at its top left.
  if (def.m_Giant > 1)
    DDBlt(back, d.x, d.y, d.w, d.h, &SystemSurfaces[kMarkSheet2], mx, my, c.m_nBaseGfxW, c.m_nBaseGfxH, 1);
  else
    DDBltFast(back, d.x, d.y, 32, 32, &SystemSurfaces[kMarkSheet], mx, my, 1);
}

namespace {
// One gauge: background, value, change; the timer counts down.
void DrawBar(DDSURFACEDATA* back, cCharaBase& c, cGauge& g, int sp) {
  // A gauge is drawn only while its frame timer is positive.
  if (g.m_nFrames <= 0) return;
  DDSURFACEDATA* sheet = &SystemSurfaces[kBarSheet];
  // A bar sheet taller than 208 dots has rows from 208 every 2 dots with the loss row at 214; a
  // shorter one has rows from 128 every 16 with the loss row at 176.
  const bool tall = sheet->nHeight > 208;
  const int base = tall ? 208 : 128, step = tall ? 2 : 16, loss_row = tall ? 214 : 176;
  const int sx = sp ? 64 : 0;
  // The 50-dot bar is centred on the graphic, 3 dots above the top for HP and 7 for SP; the SP bar
  // reads the sheet's column at 64.
  const int x = c.m_rcScreen[0] + (c.m_nGfxW >> 1) - 25, y = c.m_rcScreen[1] - (sp ? 7 : 3);
  const int value = g.m_nBar < 0 ? 0 : g.m_nBar > 50 ? 50 : g.m_nBar;
  DDBltFast(back, x, y, 50, 2, sheet, sx, base, 1);
  // A value of 16 or less reads the second step row, a larger one the first: in the short layout,
  // 10 reads row 160 and 30 reads row 144.
  const int value_row = base + (value <= 16 ? 2 * step : step);
  if (value > 0) DDBltFast(back, x, y, value, 2, sheet, sx, value_row, 1);
  const int change = int(g.m_dChange);
  // A gain marks the last dots of the value, no more than the value itself: value 30 with change
  // 40 marks dots 0-30.
  if (change > 0) {
    const int len = change > value ? value : change;
    DDBltFast(back, x + value - len, y, len, 2, sheet, sx, base + 4 * step, 1);
  } else if (change < 0) {
    int len = -change;
    if (value + len > 50) len = 50 - value;
    if (len > 0) DDBltFast(back, x + value, y, len, 2, sheet, sx, loss_row, 1);
  }
  // The timer counts down on each draw; below 60 frames the change is dropped, otherwise it
  // shrinks by m_dPerFrame.
  if (--g.m_nFrames < 60)
    g.m_dChange = 0;
  else
    g.m_dChange -= g.m_dPerFrame;
}
}  // namespace

void DrawCharaBars(DDSURFACEDATA* back, cCharaBase& c) {
  // A dying character draws no bars; HP is drawn before SP.
  if (c.m_bDying) return;
  DrawBar(back, c, c.m_HpGauge, 0);
  DrawBar(back, c, c.m_SpGauge, 1);
}

void DrawHitDisplay(DDSURFACEDATA* back, cHero& hero, int frozen) {
  // Boxes are placed from the hero's screen corner plus its graphic offset.
  const int px = hero.m_rcScreen[0] + hero.m_nGfxOffX, py = hero.m_rcScreen[1] + hero.m_nGfxOffY;
  const bool indexed = !DDIsD3D() && Display.nBpp == 8;
  for (cHitDisplayEntry& e : hero.m_HitDisplay) {
    if (e.m_nMode == 0) continue;
    int x = px, y = py;
    // Kinds 1-3 add the offset of the character, item or shot hit box; any other kind draws at the
    // base point.
    const cHitBox* box = e.m_nKind == 1 ? &hero.m_HitChara : e.m_nKind == 2 ? &hero.m_HitItem
                                       : e.m_nKind == 3 ? &hero.m_HitShot : nullptr;
    if (box) x += box->m_nOffX, y += box->m_nOffY;
    // Outside the 8-bit palette cycling the colour steps through four
    // entries itself, 8 frames each.
    const int colour = indexed ? e.m_nColor : e.m_nColor + (e.m_nBlink >> 3);
    // While frozen the blink counter holds; it wraps within 0-31, so the colour step added is 0-3.
    if (!frozen) e.m_nBlink = (e.m_nBlink + 1) & 31;
    // Mode 1 fills the box; any other non-zero mode draws a 1-dot outline.
    if (e.m_nMode == 1)
      DDFillRect(back, x, y, e.m_nW, e.m_nH, (uint32_t)colour);
    else
      DDFrameRect(back, x, y, e.m_nW, e.m_nH, 1, colour);
  }
}
