// DirectDraw blits: BltFast for same-size copies, Blt for stretching, both
// clipped before the call.
#include "game/platform/dd_blit.h"
#include "game/platform/dd_clip.h"
#include "game/platform/dd_display_win32.h"

namespace {
// The record's surface, made now when it was deferred.
IDirectDrawSurface7* SurfaceOf(DDSURFACEDATA* sd) {
  // Any deferred surface is made first. A record without a DirectDraw surface gives null.
  DDMakeDeferred(sd);
  return sd && sd->lpDDS ? sd->lpDDS->lpSurface : nullptr;
}
}  // namespace

// After clipping, an open blit run copies plain or keyed blits itself. Otherwise both surfaces'
// held locks are let go before BltFast, because the API's blit needs them unlocked.
long DDBltFastDD(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                 int nFlags) {
  IDirectDrawSurface7* dst = SurfaceOf(lpDest);
  IDirectDrawSurface7* src = SurfaceOf(lpSrc);
  if (!dst || !src) return DDERR_INVALIDPARAMS;
  DDTouchSurface(lpDest);
  DDClipRect s;
  // A blit with nothing left after clipping counts as done.
  if (!ClipBltFast(x, y, s, w, h, sx, sy, lpSrc->nWidth, lpSrc->nHeight, lpDest->nWidth, lpDest->nHeight))
    return DD_OK;
  if ((nFlags == DDBLTFAST_NOCOLORKEY || nFlags == DDBLTFAST_SRCCOLORKEY) &&
      DDOwnBlitCopy(lpDest, x, y, lpSrc, s, nFlags == DDBLTFAST_SRCCOLORKEY))
    return DD_OK;
  DDLetGoOf(lpDest), DDLetGoOf(lpSrc);
  RECT rc = {s.left, s.top, s.right, s.bottom};
  return dst->BltFast(x, y, src, &rc, static_cast<DWORD>(nFlags) | DDBLTFAST_WAIT);
}

// Clips both rectangles, and uses the run's own copy only when the clipped sizes match and the
// flag is 0 or 1; everything else goes to Blt.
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
  // Unstretched: a same-size blit.
  if ((nFlags == 0 || nFlags == 1) && d.right - d.left == s.right - s.left &&
      d.bottom - d.top == s.bottom - s.top && DDOwnBlitCopy(lpDest, d.left, d.top, lpSrc, s, nFlags == 1))
    return DD_OK;
  DDLetGoOf(lpDest), DDLetGoOf(lpSrc);
  RECT rd = {d.left, d.top, d.right, d.bottom};
  RECT rs = {s.left, s.top, s.right, s.bottom};
  // Flag 1 becomes the source-key flag; any other value is passed straight through as Blt flags.
  DWORD flags = nFlags == 1 ? DDBLT_KEYSRC : static_cast<DWORD>(nFlags);
  return dst->Blt(&rd, src, &rs, flags | DDBLT_WAIT, nullptr);
}
