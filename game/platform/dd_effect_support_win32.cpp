#include "game/platform/dd_display.h"
#include "game/platform/dd_effect.h"
#include "game/platform/dd_effect_win32.h"

void DDEffectMap(DDSURFACEDATA** lplpSD) {
  if (!DDIsD3D() || !*lplpSD) return;
  DDMirrorOf(lplpSD);
  DDMapBackBuffer(lplpSD);
}

uint32_t DDEffectTransparent() {
  return DDIsD3D() ? Display.lpState->dwTransparentPixel : Display.dwTransparent;
}

cEffectLock::cEffectLock(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, bool map) {
  if (!lpDest || !lpSrc) return;
  if (map) {
    DDEffectMap(&lpDest);
    DDEffectMap(&lpSrc);
  }
  const int bpp = DDEffectBpp();
  if (!m_DestLock.Lock(lpDest, bpp)) return;
  m_Dest = DDPixelBufferOf(m_DestLock, lpDest->nWidth, lpDest->nHeight);
  if (lpSrc == lpDest) {
    m_Src = m_Dest;
  } else {
    if (!m_SrcLock.Lock(lpSrc, bpp)) {
      m_DestLock.Unlock();
      m_Dest = cPixelBuffer();
      return;
    }
    m_Src = DDPixelBufferOf(m_SrcLock, lpSrc->nWidth, lpSrc->nHeight);
  }
  m_bOk = true;
}

void cEffectLock::Unlock() {
  m_SrcLock.Unlock();
  m_DestLock.Unlock();
  m_Dest = m_Src = cPixelBuffer();
  m_bOk = false;
}

bool DDDrawEffectQuad(DDSURFACEDATA* lpTarget, DDSURFACEDATA* lpOwner, const cQuadVertex* v,
                      IDirect3DTexture9* lpTexture) {
  DDFlushQuads();
  DDTEXDATA* owner = lpOwner ? lpOwner->lpDT : nullptr;
  IDirect3DSurface9* target = DDRenderSurface(lpTarget);
  if (!owner || !owner->lpVB || !target) return false;
  static_assert(sizeof(DDVERTEX) == sizeof(cQuadVertex), "one vertex layout");
  IDirect3DDevice9* d = Display.lpDevice;
  DDBeginScene();
  d->SetRenderTarget(0, target);
  d->SetTexture(0, lpTexture);
  DDNoteDeviceUse(target);
  DDNoteDeviceUse(lpTexture);
  // The vertices go with the call: rewriting the record's buffer while the
  // last frame's quad still reads it would wait for the device to finish
  // everything queued before.
  d->SetFVF(kDDVertexFVF);
  d->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(DDVERTEX));
  DDRestoreTarget();
  if (lpTarget->lpDT) lpTarget->lpDT->nAlphaKind = kAlphaMixed;  // an effect's alpha is its own
  return true;
}

int DDTakeVirBackBuffer() {
  DDSTATE* st = Display.lpState;
  if (!DDIsD3D() || !st || !st->bUseVirBackBuffer || !DDRenderSurface(&Display.VirBackBuffer) ||
      !DDRenderSurface(&Display.BackBuffer))
    return 0;
  // Off as if it had never been on: the real back buffer becomes the frame
  // with nothing copied onto it.
  st->bUseVirBackBuffer = 0;
  DDUseVirBackBuffer(0);
  return 1;
}
