// Mosaic, blur, lens and free rotation: lock both surfaces, hand the pixels
// to the portable effect, unlock. The free rotation draws a rotated quad in
// Direct3D mode instead.
#include "common/log.h"
#include "game/platform/dd_effect.h"
#include "game/platform/dd_effect_win32.h"
#include "game/platform/pixel_distort.h"

bool DDMosaicBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nCell,
                 DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag) {
  // A cell size of zero or less draws nothing and returns true.
  if (nCell <= 0) return true;
  cEffectLock lock(lpDest, lpSrc);
  // A failed lock returns false, and so does a null record, because the lock never becomes Ok.
  if (!lock.Ok()) return false;
  return PixMosaic(lock.Dest(), x, y, nWidth, nHeight, nCell, lock.Src(), sx, sy, nFlag, Display.PixelFormat,
                   DDEffectTransparent());
}

bool DDBlurBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int rx, int ry,
               DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag) {
  // Either radius at zero or below draws nothing.
  if (rx <= 0 || ry <= 0) return true;
  cEffectLock lock(lpDest, lpSrc);
  if (!lock.Ok()) return false;
  return PixBlur(lock.Dest(), x, y, nWidth, nHeight, rx, ry, lock.Src(), sx, sy, nFlag, Display.PixelFormat,
                 DDEffectTransparent());
}

bool DDLensBlt(DDSURFACEDATA* lpDest, int cx, int cy, int r, int nDepth, DDSURFACEDATA* lpSrc, int scx,
               int scy, int nFlags) {
  // A depth of 0 is still drawn; only a negative depth is skipped.
  if (r <= 0 || nDepth < 0) return true;
  cEffectLock lock(lpDest, lpSrc);
  if (!lock.Ok()) return false;
  return PixLens(lock.Dest(), cx, cy, r, nDepth, lock.Src(), scx, scy, DDEffectTransparent());
}

bool DDRotationBlt(DDSURFACEDATA* lpDest, int cx, int cy, int nWidth, int nHeight, int px, int py, int nAngle,
                   DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag) {
  // Unlike the other effects here, null records return true.
  if (!lpDest || !lpSrc) return true;
  if (DDIsD3D()) {
    if (!lpDest->lpDT || !lpDest->lpDT->bRenderTarget) {
      EcLogf("DDRotationBlt レンダリングターゲットではないサーフェスに描画しようとしました！");
      return true;
    }
    DDEffectMap(&lpDest);
    DDEffectMap(&lpSrc);
    DDRotationQuadD3D(lpDest, cx, cy, nWidth, nHeight, px, py, nAngle, lpSrc, sx, sy);
    return true;
  }
  cEffectLock lock(lpDest, lpSrc);
  // A failed lock draws nothing, yet the call still returns true.
  if (lock.Ok())
    PixRotation(lock.Dest(), cx, cy, nWidth, nHeight, px, py, nAngle, lock.Src(), sx, sy, nFlag,
                DDEffectTransparent());
  return true;
}
