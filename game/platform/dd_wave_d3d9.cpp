// A wave's lines in one pass (Direct3D 9): one quad over the whole target
// whose pixel shader reads, for each pixel, its line's shift from a float
// texture and fetches the source pixel that far back along the line. As
// lines of quads, a wave is hundreds of thin primitives, which a software
// renderer pays for per primitive; the shader writes the same pixels.
// Where a line moved out the shader writes the fill colour itself, so the
// pass writes every pixel: no fill of the target before it, no pixel
// discarded.
#include <algorithm>
#include <cstring>

#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/pixel_alpha.h"

namespace {
// c0: the line's direction (1, 0) for rows, (0, 1) for columns; c1: the far
// edge of the source in texture units; c2: the fill colour. A pixel whose
// source coordinate lies outside 0 to the edge (the nearer distance to
// either end below 0) takes the fill colour.
const char kWaveShader[] =
    "ps_2_0\n"
    "dcl t0.xy\n"
    "dcl t1.xy\n"
    "dcl_2d s0\n"
    "dcl_2d s1\n"
    "texld r0, t1, s1\n"
    "mad r1.xy, -r0.x, c0, t0\n"
    "add r3.xy, c1, -r1\n"
    "min r3.xy, r3, r1\n"
    "min r3.x, r3.x, r3.y\n"
    "texld r2, r1, s0\n"
    "cmp r2, r3.x, r2, c2\n"
    "mov oC0, r2\n";

struct cWaveVertex {
  float x, y, z, rhw;
  float u0, v0;  // the pixel's own place in the source
  float u1, v1;  // its line in the shift texture
};
constexpr DWORD kWaveFVF = D3DFVF_XYZRHW | D3DFVF_TEX2;
constexpr int kMaxLines = 2048;

struct cWaveObjects {
  IDirect3DPixelShader9* shader = nullptr;
  IDirect3DTexture9* shifts = nullptr;
  int lines = 0;        // the shift texture's width
  bool failed = false;  // the device cannot: lines of quads from now on
};
cWaveObjects Wave;

bool MakeShader(IDirect3DDevice9* d) {
  if (Wave.shader) return true;
  D3DCAPS9 caps;
  if (FAILED(d->GetDeviceCaps(&caps)) || caps.PixelShaderVersion < D3DPS_VERSION(2, 0) ||
      !(caps.Caps2 & D3DCAPS2_DYNAMICTEXTURES))
    return false;
  ID3DXBuffer *code = nullptr, *errors = nullptr;
  const HRESULT hr =
      D3DXAssembleShader(kWaveShader, (UINT)std::strlen(kWaveShader), nullptr, nullptr, 0, &code, &errors);
  if (errors) errors->Release();
  if (FAILED(hr) || !code) return false;
  const bool made =
      SUCCEEDED(d->CreatePixelShader(static_cast<const DWORD*>(code->GetBufferPointer()), &Wave.shader));
  code->Release();
  return made && Wave.shader;
}

bool FillShifts(IDirect3DDevice9* d, const int* shifts, int n, float size) {
  if (Wave.shifts && Wave.lines != n) {
    Wave.shifts->Release();
    Wave.shifts = nullptr;
  }
  if (!Wave.shifts) {
    // Dynamic, so that each frame's shifts replace the last ones without
    // waiting for the frame that still reads them.
    if (FAILED(d->CreateTexture(n, 1, 1, D3DUSAGE_DYNAMIC, D3DFMT_R32F, D3DPOOL_DEFAULT, &Wave.shifts,
                                nullptr))) {
      Wave.shifts = nullptr;
      return false;
    }
    Wave.lines = n;
  }
  D3DLOCKED_RECT lr;
  if (FAILED(Wave.shifts->LockRect(0, &lr, nullptr, D3DLOCK_DISCARD))) return false;
  float* out = static_cast<float*>(lr.pBits);
  // A shift beyond the picture moves the whole line out; a bounded one
  // keeps the texture coordinate exact.
  for (int i = 0; i < n; ++i) out[i] = float(std::clamp(shifts[i], -8192, 8192)) / size;
  Wave.shifts->UnlockRect(0);
  return true;
}
}  // namespace

uint64_t DDWavePasses = 0;

bool DDWaveBltD3D(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, const int* shifts, int n, bool vertical,
                  uint32_t dwFill) {
  IDirect3DDevice9* d = Display.lpDevice;
  if (!d || Wave.failed || !lpDest || !lpSrc || !shifts || n <= 0 || n > kMaxLines) return false;
  DDSURFACEDATA *dest = lpDest, *src = lpSrc;
  DDMirrorOf(&dest);
  DDMirrorOf(&src);
  DDMapBackBuffer(&dest);
  DDMapBackBuffer(&src);
  if (!dest->lpDT || !dest->lpDT->bRenderTarget || !src->lpDT || !src->lpDT->lpTexture || src == dest)
    return false;
  IDirect3DSurface9* target = DDRenderSurface(dest);
  const int w = std::min(dest->nWidth, src->nWidth), h = std::min(dest->nHeight, src->nHeight);
  if (!target || w <= 0 || h <= 0 || n != (vertical ? w : h)) return false;
  const float sw = float(src->nWidth), sh = float(src->nHeight);
  if (!MakeShader(d) || !FillShifts(d, shifts, n, vertical ? sh : sw)) {
    Wave.failed = true;
    return false;
  }
  // The quad writes every pixel of a target no larger than the source; a
  // larger one is filled first.
  const bool covers = w == dest->nWidth && h == dest->nHeight;
  if (covers)
    DDTouchSurface(lpDest);
  else
    DDFillSurface_UnPal(lpDest, 0, 0, lpDest->nWidth, lpDest->nHeight, dwFill);
  DDCountPixels(w, h);
  DDFlushQuads();
  DDBeginScene();
  DDSetTargetSurface(target);
  DDNoteDeviceUse(target);
  DDNoteDeviceUse(src->lpDT->lpTexture);
  const float direction[4] = {vertical ? 0.0f : 1.0f, vertical ? 1.0f : 0.0f, 0, 0};
  const float edge[4] = {w / sw, h / sh, 0, 0};
  const float fill[4] = {((dwFill >> 16) & 255) / 255.0f, ((dwFill >> 8) & 255) / 255.0f,
                         (dwFill & 255) / 255.0f, (dwFill >> 24) / 255.0f};
  d->SetPixelShaderConstantF(0, direction, 1);
  d->SetPixelShaderConstantF(1, edge, 1);
  d->SetPixelShaderConstantF(2, fill, 1);
  d->SetPixelShader(Wave.shader);
  d->SetTexture(0, src->lpDT->lpTexture);
  d->SetTexture(1, Wave.shifts);
  d->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
  d->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
  d->SetFVF(kWaveFVF);
  // The quad's edges lie half a pixel out, so each pixel samples the centre
  // of its texel; the line coordinate runs along the shifted axis.
  const float x0 = -0.5f, y0 = -0.5f, x1 = w - 0.5f, y1 = h - 0.5f, u1 = w / sw, v1 = h / sh;
  const cWaveVertex quad[4] = {
      {x0, y0, 0, 1, 0, 0, 0, 0.5f},
      {x1, y0, 0, 1, u1, 0, vertical ? 1.0f : 0.0f, 0.5f},
      {x0, y1, 0, 1, 0, v1, vertical ? 0.0f : 1.0f, 0.5f},
      {x1, y1, 0, 1, u1, v1, 1.0f, 0.5f},
  };
  const bool drawn = SUCCEEDED(d->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(cWaveVertex)));
  d->SetPixelShader(nullptr);
  d->SetTexture(1, nullptr);
  d->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  d->SetFVF(kDDVertexFVF);
  DDRestoreTarget();
  if (!drawn) return false;
  // The fill colour where lines moved out, the source's texels elsewhere.
  DDTEXDATA* dt = dest->lpDT;
  if (covers) dt->nAlphaKind = AlphaKindAfterWrite(dt->nAlphaKind, AlphaKindOfColour(dwFill), true);
  dt->nAlphaKind = AlphaKindAfterWrite(dt->nAlphaKind, src->lpDT->nAlphaKind, false);
  ++DDWavePasses;
  return true;
}

void DDReleaseWaveObjects() {
  if (Wave.shader) Wave.shader->Release();
  if (Wave.shifts) Wave.shifts->Release();
  Wave = cWaveObjects();
}
