// DirectDraw blits: BltFast for same-size copies, Blt for stretching, both
// clipped before the call.
#include "game/platform/dd_blit.h"
#include "game/platform/dd_clip.h"
#include "game/platform/dd_display_win32.h"

namespace {
IDirectDrawSurface7* SurfaceOf(DDSURFACEDATA* sd) { return sd && sd->lpDDS ? sd->lpDDS->lpSurface : nullptr; }
}  // namespace

long DDBltFastDD(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                 int nFlags) {
  IDirectDrawSurface7* dst = SurfaceOf(lpDest);
  IDirectDrawSurface7* src = SurfaceOf(lpSrc);
  if (!dst || !src) return DDERR_INVALIDPARAMS;
  DDTouchSurface(lpDest);
  DDClipRect s;
  if (!ClipBltFast(x, y, s, w, h, sx, sy, lpSrc->nWidth, lpSrc->nHeight, lpDest->nWidth, lpDest->nHeight))
    return DD_OK;
  RECT rc = {s.left, s.top, s.right, s.bottom};
  return dst->BltFast(x, y, src, &rc, static_cast<DWORD>(nFlags) | DDBLTFAST_WAIT);
}

long DDBltDD(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
             int sh, int nFlags) {
  IDirectDrawSurface7* dst = SurfaceOf(lpDest);
  IDirectDrawSurface7* src = SurfaceOf(lpSrc);
  if (!dst || !src) return DDERR_INVALIDPARAMS;
  DDTouchSurface(lpDest);
  DDClipRect d, s;
  if (!ClipBltStretch(d, s, x, y, w, h, sx, sy, sw, sh, lpSrc->nWidth, lpSrc->nHeight, lpDest->nWidth,
                      lpDest->nHeight))
    return DD_OK;
  RECT rd = {d.left, d.top, d.right, d.bottom};
  RECT rs = {s.left, s.top, s.right, s.bottom};
  DWORD flags = nFlags == 1 ? DDBLT_KEYSRC : static_cast<DWORD>(nFlags);
  return dst->Blt(&rd, src, &rs, flags | DDBLT_WAIT, nullptr);
}
