// Fades, tints, half-transparent blits and the colour change: the choice of
// path by mode and depth, and the pixel paths on locked surfaces.
#include <algorithm>

#include "common/log.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_effect.h"
#include "game/platform/dd_effect_win32.h"
#include "game/platform/dd_palette.h"
#include "game/platform/pixel_blend.h"
#include "game/platform/pixel_palette.h"

namespace {

// One frame of a fade in either direction; out selects the angles and the
// frame function.
bool FadeFrame(bool out, unsigned char (*lpBase)[4], int nFirst, int nLast, int r, int g, int b, double dStep,
               unsigned char (*lpBuffer)[4], unsigned char bFinish) {
  // In Direct3D mode a frame is one black quad whose alpha comes from the frame function; the
  // palette, the colour and the buffers are not used.
  if (DDIsD3D()) {
    // The angle is a reference into DDFadeAngles, so each direction in each mode keeps its own
    // position between frames.
    double& angle = out ? DDFadeAngles.dOutD3D : DDFadeAngles.dInD3D;
    const cFadeFrame f =
        out ? FadeOutFrame(angle, dStep, bFinish != 0) : FadeInFrame(angle, dStep, bFinish != 0);
    DDFadeQuadD3D(f.nAlpha);
    return f.bEnded;
  }
  double& angle = out ? DDFadeAngles.dOutDD : DDFadeAngles.dInDD;
  // At the start of a fade the finished frame is copied once; every frame of
  // the fade blends that copy.
  if (Display.nBpp != 8 && angle == (out ? kFadeOutStart : kFadeInStart)) {
    DDSURFACEDATA* work = &Display.FadeWork;
    DDBltFast(work, 0, 0, work->nWidth, work->nHeight, &Display.BackBuffer, 0, 0, 0);
  }
  const cFadeFrame f =
      out ? FadeOutFrame(angle, dStep, bFinish != 0) : FadeInFrame(angle, dStep, bFinish != 0);
  if (Display.nBpp == 8) {
    PalBlend(lpBase, nFirst, nLast, f.nWeight, r, g, b, lpBuffer);
    // The range is clamped to the palette; for example, nFirst -4 and nLast 300 set entries 0 to
    // 255, a count of 256, and a range left empty sets nothing.
    const int first = std::max(nFirst, 0), last = std::min(nLast, 255);
    if (first <= last) DDSetPaletteEntriesDD(first, last - first + 1, lpBase + first);
  } else {
    // The blend reads FadeWork and writes BackBuffer, so each frame starts from the saved copy and
    // not from the previous faded frame.
    DDFade_UnPal(&Display.BackBuffer, f.nWeight, r, g, b, &Display.FadeWork);
  }
  return f.bEnded;
}

}  // namespace

bool DDFadeOut(unsigned char (*lpBase)[4], int nFirst, int nLast, int r, int g, int b, double dStep,
               unsigned char (*lpBuffer)[4], unsigned char bFinish) {
  // True once the frame function reports that the fade has ended.
  return FadeFrame(true, lpBase, nFirst, nLast, r, g, b, dStep, lpBuffer, bFinish);
}

bool DDFadeIn(unsigned char (*lpBase)[4], int nFirst, int nLast, int r, int g, int b, double dStep,
              unsigned char (*lpBuffer)[4], unsigned char bFinish) {
  return FadeFrame(false, lpBase, nFirst, nLast, r, g, b, dStep, lpBuffer, bFinish);
}

int DDFade_UnPal(DDSURFACEDATA* lpDest, int w, int r, int g, int b, DDSURFACEDATA* lpSrc) {
  if (DDIsD3D()) {
    // Direct3D mode logs the call and still returns 1.
    EcLogf("D3DではDDFade_UnPalは未対応");
    return 1;
  }
  // The records are passed unmapped.
  cEffectLock lock(lpDest, lpSrc, false);
  if (!lock.Ok()) return 0;
  PixFadeUnPal(lock.Dest(), w, r, g, b, lock.Src(), Display.PixelFormat);
  return 1;
}

bool DDHalfBlend_SimpleColor(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight,
                             DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag, unsigned char (*lpPalette)[4],
                             const unsigned char* lpTable, uint32_t dwColor, int nLevel) {
  // A level of zero or less, or a missing record or palette, draws nothing and returns true.
  if (nLevel <= 0 || !lpDest || !lpSrc || !lpPalette) return true;
  if (DDIsD3D()) {
    if (!lpDest->lpDT || !lpDest->lpDT->bRenderTarget) {
      EcLogf("DDHalfBlend_SimpleColor レンダリングターゲットではないサーフェスに描画しようとしました！");
      return true;
    }
    DDEffectMap(&lpDest);
    DDEffectMap(&lpSrc);
    // The low byte of dwColor picks the palette entry; for example, 0x1234 uses entry 0x34.
    DDTintQuadD3D(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy, lpPalette[dwColor & 0xFF], nLevel);
    return true;
  }
  cEffectLock lock(lpDest, lpSrc);
  if (!lock.Ok()) return false;
  return PixHalfBlendSimpleColor(lock.Dest(), x, y, nWidth, nHeight, lock.Src(), sx, sy, nFlag,
                                 &lpPalette[0][0], lpTable, dwColor, nLevel, Display.PixelFormat,
                                 Display.dwTransparent);
}

bool DDHalfBlendBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                    int sx, int sy, int nFlag, const unsigned char* lpTable) {
  if (!lpDest || !lpSrc) return false;
  if (DDIsD3D()) {
    DDEffectMap(&lpDest);
    DDEffectMap(&lpSrc);
    // While the virtual back buffer is on, Direct3D mode also falls through to the locked-pixel
    // path; the records are already mapped, so the lock does not map them again.
    if (!Display.lpState->bUseVirBackBuffer) {
      DDHalfQuadD3D(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy);
      return true;
    }
  }
  cEffectLock lock(lpDest, lpSrc, false);
  if (!lock.Ok()) return false;
  PixHalfBlendBlt(lock.Dest(), x, y, nWidth, nHeight, lock.Src(), sx, sy, nFlag, lpTable, Display.PixelFormat,
                  DDEffectTransparent(), DDIsD3D());
  return true;
}

int DDChangeColor(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, int nAlpha, unsigned char bRed,
                  unsigned char bGreen, unsigned char bBlue) {
  if (!DDIsD3D()) {
    EcLogf(
        "DDrawでは DDChangeColor(DDSURFACEDATA *lpSD,int x,int y,int nWidth,int nHeight,int nAlpha,BYTE "
        "bRed,BYTE bGreen,BYTE bBlue) は未対応");
    // DirectDraw mode only logs the call; the colour change is drawn in Direct3D mode alone.
    return 1;
  }
  if (!lpSD) return 1;
  DDEffectMap(&lpSD);
  DDColorQuadD3D(lpSD, ChangeColorDiffuse(nAlpha, bRed, bGreen, bBlue));
  return 1;
}

int DDReadPaletteImage(unsigned char (*lpPalette)[4], DDSURFACEDATA* lpSD) {
  // Every path returns 1, including a null argument and a failed lock.
  if (!lpPalette || !lpSD) return 1;
  cLockSurface lock;
  if (!lock.Lock(lpSD, DDEffectBpp())) return 1;
  ReadPaletteImagePixels(lpPalette, DDPixelBufferOf(lock, lpSD->nWidth, lpSD->nHeight), DDIsD3D(),
                         Display.PixelFormat);
  lock.Unlock();
  return 1;
}
