// Direct3D surfaces: render-target textures with a system-memory copy and a
// vertex buffer each, loaded with D3DX, mirrored cell by cell by drawing.
#include <cstdio>
#include <cstring>

#include "common/log.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"

namespace {
void ReportTextureFailure(HRESULT hr) {
  if (hr == D3DERR_OUTOFVIDEOMEMORY) {
    EcLog("テクスチャの生成に失敗！VRAMが不足しています…");
    if (Display.hWnd) PostMessageA(DDWindow(), WM_CLOSE, 0, 0);
  }
}

void ClearSurface(IDirect3DSurface9* s, D3DCOLOR colour) {
  if (!s) return;
  Display.lpDevice->SetRenderTarget(0, s);
  Display.lpDevice->Clear(0, nullptr, D3DCLEAR_TARGET, colour, 1.0f, 0);
  DDRestoreTarget();
}

void CopyName(char* dst, const char* src) {
  if (dst == src) return;
  std::snprintf(dst, kSurfacePathSize, "%s", src ? src : "");
}
}  // namespace

bool DDCreateOffScreenD3D(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind,
                          int bSizeOnly, int bRecreate) {
  DDSTATE* st = Display.lpState;
  DDAllocSurfaceData(lpSD);
  DDTEXDATA* dt = lpSD->lpDT;
  if (!bRecreate) {
    std::strcpy(lpSD->szSurfaceType, "OffScreen");
    std::strcpy(lpSD->szFileName, "E");
    dt->lpSurface = dt->lpSystemSurface = nullptr;
    dt->lpTexture = nullptr;
    dt->bColorKey = bColorKey == 1;
    if (!bSizeOnly) {
      dt->nSerial = st->nSurfaceSerial++;
      if (!dt->lpVB && !DDCreateVertexBuffer(dt)) return false;
    }
  }
  dt->bRenderTarget = 1;
  if (bSizeOnly) {
    lpSD->nWidth = nWidth;
    lpSD->nHeight = nHeight;
    lpSD->nMemKind = nMemKind;
    return true;
  }
  HRESULT hr = D3DXCreateTexture(Display.lpDevice, nWidth, nHeight, 1, D3DUSAGE_RENDERTARGET, st->fmtTexture,
                                 D3DPOOL_DEFAULT, &dt->lpTexture);
  if (FAILED(hr)) {
    dt->lpTexture = nullptr;
    EcLogf("D3DXCreateTexture Err hr = %x", static_cast<unsigned>(hr));
    ReportTextureFailure(hr);
    return false;
  }
  hr = dt->lpTexture->GetSurfaceLevel(0, &dt->lpSurface);
  if (FAILED(hr)) {
    dt->lpSurface = nullptr;
    EcLogf("GetSurfaceLevel Err hr = %x", static_cast<unsigned>(hr));
    return false;
  }
  dt->lpSurface->GetDesc(&dt->desc);
  if (!bRecreate || !dt->lpSystemSurface) {
    hr = Display.lpDevice->CreateOffscreenPlainSurface(dt->desc.Width, dt->desc.Height, dt->desc.Format,
                                                       D3DPOOL_SYSTEMMEM, &dt->lpSystemSurface, nullptr);
    if (FAILED(hr)) {
      dt->lpSystemSurface = nullptr;
      EcLogf("CreateOffscreenPlainSurface Err hr = %x", static_cast<unsigned>(hr));
      return false;
    }
  }
  lpSD->nWidth = static_cast<int>(dt->desc.Width);
  lpSD->nHeight = static_cast<int>(dt->desc.Height);
  lpSD->nMemKind = nMemKind;
  ClearSurface(dt->lpSurface, st->dwKeyColor);
  if (!bRecreate) DDRestoreList().push_back(lpSD);
  return true;
}

int DDCreateFromFileD3D(DDSURFACEDATA* lpSD, const char* szFile, int bColorKey, int nBpp, int nMemKind,
                        int bSizeOnly, int nCellW, int nCellH, int bRecreate) {
  DDSTATE* st = Display.lpState;
  DDAllocSurfaceData(lpSD);
  DDTEXDATA* dt = lpSD->lpDT;
  if (!bRecreate) {
    std::strcpy(lpSD->szSurfaceType, "OffScreenFromFile");
    CopyName(lpSD->szFileName, szFile);
    dt->lpSurface = dt->lpSystemSurface = nullptr;
    dt->lpTexture = nullptr;
    dt->bColorKey = bColorKey;
    if (!bSizeOnly) {
      dt->nSerial = st->nSurfaceSerial++;
      if (!dt->lpVB && !DDCreateVertexBuffer(dt)) return 4;
    }
  }
  HBITMAP bmp = DDLoadBitmapFile(szFile);
  if (!bmp) {
    if (szFile && *szFile) EcLogf("LoadImage Err %s", szFile);
    return 8;
  }
  BITMAP bm = {};
  GetObjectA(bmp, sizeof bm, &bm);
  DeleteObject(bmp);
  dt->bRenderTarget = 1;
  if (bSizeOnly) {
    lpSD->nWidth = bm.bmWidth;
    lpSD->nHeight = bm.bmHeight;
  } else {
    D3DCOLOR key = D3DCOLOR_ARGB(255, st->bKeyRed, st->bKeyGreen, st->bKeyBlue);
    HRESULT hr = D3DXCreateTextureFromFileExA(
        Display.lpDevice, szFile, bm.bmWidth, bm.bmHeight, 1, D3DUSAGE_RENDERTARGET, st->fmtTexture,
        D3DPOOL_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, key, nullptr, nullptr, &dt->lpTexture);
    if (FAILED(hr)) {
      dt->lpTexture = nullptr;
      EcLogf("D3DXCreateTextureFromFileEx Err %x", static_cast<unsigned>(hr));
      ReportTextureFailure(hr);
      return hr;
    }
    dt->lpTexture->GetSurfaceLevel(0, &dt->lpSurface);
    dt->lpSurface->GetDesc(&dt->desc);
    if (!bRecreate || !dt->lpSystemSurface) {
      hr = Display.lpDevice->CreateOffscreenPlainSurface(dt->desc.Width, dt->desc.Height, dt->desc.Format,
                                                         D3DPOOL_SYSTEMMEM, &dt->lpSystemSurface, nullptr);
      if (FAILED(hr)) {
        dt->lpSystemSurface = nullptr;
        EcLogf("CreateOffscreenPlainSurface Err hr = %x", static_cast<unsigned>(hr));
        return hr;
      }
    }
    lpSD->nWidth = static_cast<int>(dt->desc.Width);
    lpSD->nHeight = static_cast<int>(dt->desc.Height);
    if (nCellW || nCellH) {
      DDSURFACEDATA tmp;
      DDCreateFromFileD3D(&tmp, szFile, bColorKey, nBpp, nMemKind, 0, 0, 0, 0);
      CreateMirrorSurface(lpSD, &tmp, nCellW, nCellH);
      DDFreeSurface(&tmp);
    }
    if (!bRecreate) DDRestoreList().push_back(lpSD);
  }
  lpSD->nCellW = nCellW;
  lpSD->nCellH = nCellH;
  lpSD->nMemKind = nMemKind;
  return 0;
}

bool CreateMirrorSurface(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int nCellW, int nCellH) {
  if (!DDIsD3D() || nCellW == 0 || !lpDest->lpDT || !lpSrc->lpDT) return true;
  ClearSurface(lpDest->lpDT->lpSurface, Display.lpState->dwTransparentPixel);
  int cells = lpSrc->nWidth / nCellW;
  for (int i = 0; i < cells; ++i)
    DDBlt(lpDest, i * nCellW, 0, nCellW, lpSrc->nHeight, lpSrc, (i + 1) * nCellW, 0, -nCellW, lpSrc->nHeight,
          1);
  return true;
}

void DDFreeSurfaceD3D(DDSURFACEDATA* lpSD) {
  DDTEXDATA* dt = lpSD->lpDT;
  if (lpSD->lpTwin) {
    delete dt;
    lpSD->lpDT = nullptr;
    return;
  }
  if (dt->lpTexture) dt->lpTexture->Release();
  if (dt->lpVB) dt->lpVB->Release();
  if (dt->lpSystemSurface) dt->lpSystemSurface->Release();
  if (dt->lpSurface) dt->lpSurface->Release();
  dt->lpTexture = nullptr;
  dt->lpVB = nullptr;
  dt->lpSystemSurface = nullptr;
  dt->lpSurface = nullptr;
  // Serial 0 (back buffer, size-only records) is never in the list.
  if (dt->nSerial != 0) {
    int serial = dt->nSerial;
    DDRestoreList().remove_if(
        [serial, lpSD](DDSURFACEDATA* p) { return p == lpSD || (p->lpDT && p->lpDT->nSerial == serial); });
  } else {
    DDRestoreList().remove(lpSD);
  }
  delete dt;
  lpSD->lpDT = nullptr;
}
