// Direct3D blits: one textured quad into the destination's render-target
// texture, queued for the batch (dd_quad_batch_d3d9.cpp); exact copies
// between render targets on the device.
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
  DDTouchSurface(lpDest);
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

  D3DCOLOR c = st->dwDiffuse;
  IDirect3DSurface9* target = DDRenderSurface(lpDest);
  if (!target) return 0;
  // A white vertex colour multiplies nothing: the stage then takes the
  // texture alone, the same texels through a shorter shader.
  int colour_op = st->nColorOp, alpha_op = st->nAlphaOp;
  if (colour_op == D3DTOP_MODULATE && (c & 0x00FFFFFF) == 0x00FFFFFF) colour_op = D3DTOP_SELECTARG1;
  if (alpha_op == D3DTOP_MODULATE && (c >> 24) == 255) alpha_op = D3DTOP_SELECTARG1;
  const int written = alpha_op == D3DTOP_SELECTARG1 || alpha_op == D3DTOP_MODULATE
                          ? QuadAlphaKind(sdt->nAlphaKind, c, alpha_op == D3DTOP_SELECTARG1)
                          : kAlphaMixed;
  int mode = kQuadBlend;
  D3DCOLOR key = 0;
  if (nFlags == 0 && sdt->bColorKey) {
    // An opaque copy of a keyed picture copies its transparent pixels too:
    // as transparent ones into a picture, in the key colour onto the back
    // buffer. Tinted or blended copies keep the clear under the quad.
    const D3DCOLOR fill = lpDest == &Display.BackBuffer ? st->dwKeyColor : st->dwTransparentPixel;
    if (c != 0xFFFFFFFF || st->nColorOp != D3DTOP_MODULATE) {
      DDFlushQuads();
      DDBeginScene();
      DDSetTargetSurface(target);
      DDNoteDeviceUse(target);
      D3DRECT rc = {x, y, x + w, y + h};
      Display.lpDevice->Clear(1, &rc, D3DCLEAR_TARGET, fill, 1.0f, 0);
      DDRestoreTarget();
      ddt->nAlphaKind = AlphaKindAfterWrite(ddt->nAlphaKind, AlphaKindOfColour(fill), false);
    } else {
      mode = kQuadOpaqueKeyed;
      key = fill;
    }
  }
  if (mode == kQuadOpaqueKeyed) {
    ddt->nAlphaKind = AlphaKindAfterWrite(ddt->nAlphaKind, written, false);
  } else {
    ddt->nAlphaKind = AlphaKindAfterBlend(ddt->nAlphaKind, written);
    if (written == kAlphaBinary) mode = kQuadAlphaTest;
  }
  // A picture with no transparent texel has nothing for the key or the
  // blend to do.
  if (written == kAlphaOpaque) mode = kQuadOpaque;
  // An opaque, untinted picture at its own size gives its texels as they
  // are: a device copy writes them without shading a pixel, which a
  // software renderer does far faster than the quad. Small pictures stay
  // in the batch, since each copy first draws what is queued.
  const int kCopyMinPixels = 128 * 128;
  if (mode == kQuadOpaque && w == sw && h == sh && w * h >= kCopyMinPixels && colour_op == D3DTOP_SELECTARG1 &&
      alpha_op == D3DTOP_SELECTARG1 &&
      DDCopyOnDevice(target, lpDest->nWidth, lpDest->nHeight, x, y, w, h, sdt->lpSurface, lpSrc->nWidth,
                     lpSrc->nHeight, sx, sy))
    return D3D_OK;
  // Keyed or blended, a texel of alpha 0 writes nothing (the blend takes
  // the source times its alpha): a quad at its own size is cut to the
  // texels that show.
  if ((mode == kQuadAlphaTest || mode == kQuadBlend) &&
      (alpha_op == D3DTOP_SELECTARG1 || alpha_op == D3DTOP_MODULATE) && w > 0 && h > 0 && w == sw && h == sh &&
      sdt->visible.Known() && sdt->visible_at == sdt->nAlphaKind.writes) {
    const cTexelRect shown = sdt->visible.Within({sx, sy, sx + sw, sy + sh});
    if (shown.Empty()) return D3D_OK;
    x += shown.x0 - sx;
    y += shown.y0 - sy;
    sx = shown.x0;
    sy = shown.y0;
    w = sw = shown.x1 - shown.x0;
    h = sh = shown.y1 - shown.y0;
  }
  const float W = static_cast<float>(lpSrc->nWidth), H = static_cast<float>(lpSrc->nHeight);
  const float x0 = x - 0.5f, y0 = y - 0.5f, x1 = x + w - 0.5f, y1 = y + h - 0.5f;
  const float u0 = sx / W, v0 = sy / H, u1 = (sx + sw) / W, v1 = (sy + sh) / H;
  const DDVERTEX quad[4] = {
      {x0, y0, 0.0f, 1.0f, c, u0, v0},
      {x0, y1, 0.0f, 1.0f, c, u0, v1},
      {x1, y0, 0.0f, 1.0f, c, u1, v0},
      {x1, y1, 0.0f, 1.0f, c, u1, v1},
  };
  DDQueueQuad(target, sdt->lpTexture, sdt->lpSurface, mode, colour_op, alpha_op, key, quad);
  return D3D_OK;
}

void DDCopiedAlpha(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const DDSURFACEDATA* lpSrc) {
  if (!lpDest->lpDT || !lpSrc->lpDT) return;
  const bool covers_all = x <= 0 && y <= 0 && x + w >= lpDest->nWidth && y + h >= lpDest->nHeight;
  lpDest->lpDT->nAlphaKind =
      AlphaKindAfterWrite(lpDest->lpDT->nAlphaKind, lpSrc->lpDT->nAlphaKind, covers_all);
}

bool DDCopyOnDevice(IDirect3DSurface9* dest, int dest_w, int dest_h, int x, int y, int w, int h,
                    IDirect3DSurface9* source, int source_w, int source_h, int sx, int sy) {
  if (!dest || !source || dest == source || w <= 0 || h <= 0) return false;
  // A quad samples a source rectangle reaching outside with wrapping: only
  // one inside is the same picture.
  if (sx < 0 || sy < 0 || sx > source_w - w || sy > source_h - h) return false;
  const int left = x < 0 ? -x : 0, top = y < 0 ? -y : 0;
  const int right = x > dest_w - w ? dest_w - x : w, bottom = y > dest_h - h ? dest_h - y : h;
  if (left >= right || top >= bottom) return true;  // nothing of it lands on dest
  const RECT from = {sx + left, sy + top, sx + right, sy + bottom};
  const RECT to = {x + left, y + top, x + right, y + bottom};
  // What is queued comes first.
  DDFlushQuads();
  DDNoteDeviceUse(source);
  DDNoteDeviceUse(dest);
  return SUCCEEDED(Display.lpDevice->StretchRect(source, &from, dest, &to, D3DTEXF_NONE));
}

long DDCopyRectD3D(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy) {
  if (!lpDest || !lpSrc) return 0;
  DDTouchSurface(lpDest);
  DDSURFACEDATA *dest = lpDest, *src = lpSrc;
  DDMirrorOf(&dest);
  DDMirrorOf(&src);
  DDMapBackBuffer(&dest);
  DDMapBackBuffer(&src);
  if (dest->lpDT && dest->lpDT->bRenderTarget && src->lpDT && src->lpDT->bRenderTarget &&
      src->lpDT->lpTexture &&
      DDCopyOnDevice(DDRenderSurface(dest), dest->nWidth, dest->nHeight, x, y, w, h, DDRenderSurface(src),
                     src->nWidth, src->nHeight, sx, sy)) {
    DDCopiedAlpha(dest, x, y, w, h, src);
    return D3D_OK;
  }
  return DDBltD3D(lpDest, x, y, w, h, lpSrc, sx, sy, w, h, 0);
}
