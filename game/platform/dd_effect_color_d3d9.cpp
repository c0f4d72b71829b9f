// The Direct3D halves of the fades, tints, half-transparent blits, the
// colour change and the free rotation: one quad each, drawn with the
// device's alpha blending and fixed texture-stage settings.
#include "game/platform/dd_effect_win32.h"
#include "game/platform/pixel_blend.h"

namespace {
IDirect3DDevice9* Dev() { return Display.lpDevice; }
IDirect3DTexture9* TextureOf(DDSURFACEDATA* lpSD) {
  return lpSD && lpSD->lpDT ? lpSD->lpDT->lpTexture : nullptr;
}
// Stage 0 taking colour and alpha from the vertex colour alone.
void StageDiffuseOnly() {
  Dev()->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
  Dev()->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
  Dev()->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
  Dev()->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
}
}  // namespace

void DDFadeQuadD3D(int nAlpha) {
  DDFlushQuads();
  DDSURFACEDATA* target = &Display.BackBuffer;
  DDMapBackBuffer(&target);
  cQuadVertex v[4];
  QuadCover(v, target->nWidth, target->nHeight, static_cast<uint32_t>(nAlpha & 0xFF) << 24, false);
  // The stage settings stay for the next blit to replace.
  StageDiffuseOnly();
  DDDrawEffectQuad(target, target, v, nullptr);
}

void DDTintQuadD3D(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                   const unsigned char* lpEntry, int nLevel) {
  DDFlushQuads();
  cQuadVertex v[4];
  QuadBlit(v, x, y, w, h, sx, sy, lpSrc->nWidth, lpSrc->nHeight, 0xFFFFFFFFu);
  IDirect3DDevice9* d = Dev();
  d->SetRenderState(D3DRS_TEXTUREFACTOR, HalfBlendTextureFactor(lpEntry, nLevel));
  d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_BLENDFACTORALPHA);
  d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  d->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
  d->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
  d->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
  DDDrawEffectQuad(lpDest, lpSrc, v, TextureOf(lpSrc));
}

void DDHalfQuadD3D(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy) {
  DDFlushQuads();
  cQuadVertex v[4];
  QuadBlit(v, x, y, w, h, sx, sy, lpSrc->nWidth, lpSrc->nHeight, 0x80FFFFFFu);
  IDirect3DDevice9* d = Dev();
  d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
  d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  d->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
  d->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
  d->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
  d->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
  DDDrawEffectQuad(lpDest, lpSrc, v, TextureOf(lpSrc));
  d->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
  d->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
}

void DDColorQuadD3D(DDSURFACEDATA* lpSD, uint32_t dwDiffuse) {
  DDFlushQuads();
  cQuadVertex v[4];
  QuadCover(v, lpSD->nWidth, lpSD->nHeight, dwDiffuse, true);
  // The colour alone, laid over the surface with the quad's alpha: the back
  // buffer has no texture and the virtual back buffer is the render target
  // itself, so the surface's own texture cannot take part.
  StageDiffuseOnly();
  DDDrawEffectQuad(lpSD, lpSD, v, nullptr);
}

void DDRotationQuadD3D(DDSURFACEDATA* lpDest, int cx, int cy, int w, int h, int px, int py, int nAngle,
                       DDSURFACEDATA* lpSrc, int sx, int sy) {
  DDFlushQuads();
  DDSTATE* st = Display.lpState;
  cQuadVertex v[4];
  QuadRotation(v, cx, cy, w, h, px, py, nAngle, sx, sy, lpSrc->nWidth, lpSrc->nHeight, st->dwDiffuse);
  IDirect3DDevice9* d = Dev();
  d->SetTextureStageState(0, D3DTSS_COLOROP, st->nColorOp);
  d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  d->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
  d->SetTextureStageState(0, D3DTSS_ALPHAOP, st->nAlphaOp);
  d->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
  d->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
  DDDrawEffectQuad(lpDest, lpSrc, v, TextureOf(lpSrc));
}
