// Direct3D blits: one textured quad into the destination's render-target
// texture, queued for the batch (dd_quad_batch_d3d9.cpp).
#include "common/log.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"

long DDBltD3D(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
              int sh, int nFlags) {
  DDSTATE* st = Display.lpState;
  if (!lpDest || !lpSrc) return 0;
  if (!lpDest->lpDT || !lpDest->lpDT->bRenderTarget) {
    EcLog("DDBlt レンダリングターゲットではないサーフェスに描画しようとしました！");
    return 0;
  }
  DDMirrorOf(&lpDest);
  DDMirrorOf(&lpSrc);
  if (st->bCopyingVir) {
    lpDest = &Display.BackBuffer;
    lpSrc = &Display.VirBackBuffer;
  } else {
    DDMapBackBuffer(&lpDest);
    DDMapBackBuffer(&lpSrc);
  }
  DDTEXDATA* sdt = lpSrc->lpDT;
  DDTEXDATA* ddt = lpDest->lpDT;
  // A source without a texture (a failed load, a device being reset) has
  // nothing to show: drawing it would draw the diffuse colour instead.
  if (!sdt || !sdt->lpTexture || !ddt || !ddt->lpSurface || lpSrc->nWidth <= 0 || lpSrc->nHeight <= 0)
    return 0;

  float W = static_cast<float>(lpSrc->nWidth), H = static_cast<float>(lpSrc->nHeight);
  float x0 = x - 0.5f, y0 = y - 0.5f, x1 = x + w - 0.5f, y1 = y + h - 0.5f;
  float u0 = sx / W, v0 = sy / H, u1 = (sx + sw) / W, v1 = (sy + sh) / H;
  D3DCOLOR c = st->dwDiffuse;
  const DDVERTEX quad[4] = {
      {x0, y0, 0.0f, 1.0f, c, u0, v0},
      {x0, y1, 0.0f, 1.0f, c, u0, v1},
      {x1, y0, 0.0f, 1.0f, c, u1, v0},
      {x1, y1, 0.0f, 1.0f, c, u1, v1},
  };
  IDirect3DSurface9* target = DDRenderSurface(lpDest);
  if (!target) return 0;
  int mode = kQuadBlend;
  D3DCOLOR key = 0;
  if (nFlags == 0 && sdt->bColorKey) {
    // An opaque copy of a keyed picture copies its transparent pixels too:
    // as transparent ones into a picture, in the key colour onto the back
    // buffer. Tinted or blended copies keep the clear under the quad.
    if (c != 0xFFFFFFFF || st->nColorOp != D3DTOP_MODULATE) {
      DDFlushQuads();
      DDBeginScene();
      DDSetTargetSurface(target);
      D3DRECT rc = {x, y, x + w, y + h};
      D3DCOLOR fill = lpDest == &Display.BackBuffer ? st->dwKeyColor : st->dwTransparentPixel;
      Display.lpDevice->Clear(1, &rc, D3DCLEAR_TARGET, fill, 1.0f, 0);
      DDRestoreTarget();
    } else {
      mode = kQuadOpaqueKeyed;
      key = lpDest == &Display.BackBuffer ? st->dwKeyColor : st->dwTransparentPixel;
    }
  }
  DDQueueQuad(target, sdt->lpTexture, sdt->lpSurface, mode, st->nColorOp, st->nAlphaOp, key, quad);
  return D3D_OK;
}
