// Drawing a shot or a sword swing at its screen rectangle. A shot is the
// 16 x 16 cell of its graphic on the shot sheet (system surface 20, 21 its
// mirrored copy), stretched when enlarged; a swing is the position's cell of
// its sword type's sheet for the facing.
#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_surface.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/shot.h"

namespace {
// The shot sheet to copy from. Direct3D keeps a system-memory twin of each
// sheet 18 surfaces on (38, 39): an enlarged shot stretches from the twin,
// a plain one copies from the sheet, each falling back to the other when
// it has no picture. DirectDraw always uses the sheet.
DDSURFACEDATA* ShotSheet(int number, int stretched) {
  DDSURFACEDATA* sheet = &SystemSurfaces[number];
  if (!DDIsD3D()) return sheet;
  DDSURFACEDATA* twin = &SystemSurfaces[number + 18];
  auto has = [](const DDSURFACEDATA* s) { return s->lpDT || s->lpDDS; };
  if (stretched) return has(twin) ? twin : sheet;
  return has(sheet) ? sheet : twin;
}
}  // namespace

void PlayDrawShot(cShot& shot, int frozen) {
  if (!Display.bInitialized || shot.m_Param.m_Transparent) return;
  DDSURFACEDATA* back = &Display.BackBuffer;
  const int x = shot.m_rcScreen[0], y = shot.m_rcScreen[1];
  const int w = shot.m_nGfxW, h = shot.m_nGfxH;
  if (shot.m_bShot) {
    int f = frozen ? shot.m_Anime.GetFrame() : shot.m_Anime.Step();
    if (f < 0) f = 0;
    const int g = shot.m_nGraphicNo;
    const int sx = (f + 2 * (g / 30)) * 16, sy = (g % 30) * 16;
    const int number = 20 + (shot.m_bRight ? 1 : 0);
    if (w == 16 && h == 16)
      DDBltFast(back, x, y, 16, 16, ShotSheet(number, 0), sx, sy, 1);
    else
      DDBlt(back, x, y, w, h, ShotSheet(number, 1), sx, sy, 16, 16, 1);
    return;
  }
  cSwordDraw d;
  if (!SwordDrawPlan(shot, &d)) return;
  if (!SwordSurfaces.InRange(d.m_nSurface)) return;  // the sword sheets are not loaded
  DDBlt(back, d.m_nX, d.m_nY, d.m_nW, d.m_nH, &SwordSurfaces[d.m_nSurface], d.m_nSrcX, d.m_nSrcY, d.m_nSrcW,
        d.m_nSrcH, 1);
}
