// DirectDraw surfaces: off-screen surfaces in video or system memory with the
// transparent colour as source key, filled from bitmaps through GDI (or by
// index at 8 bits), mirrored cell by cell while loading.
#include <cstdio>
#include <cstring>

#include "common/log.h"
#include "common/out_of_memory.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_mirror.h"

bool DDCreateOffScreenDD(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind) {
  DDLetGoOf(lpSD);
  DDAllocSurfaceData(lpSD);
  lpSD->lpDDS->bDeferred = 0;  // made now: no earlier picture is loaded over it later
  // Beside a system-memory back buffer every surface goes to system memory
  // too: their blits then stay on the CPU instead of crossing to the display
  // driver and back.
  if (Display.BackBuffer.nMemKind == 1) nMemKind = 1;
  ++DDSurfaceEpoch;
  DDSURFACEDESC2 sd = {};
  sd.dwSize = sizeof sd;
  sd.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
  sd.dwWidth = nWidth;
  sd.dwHeight = nHeight;
  sd.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | (nMemKind == 1 ? DDSCAPS_SYSTEMMEMORY : 0);
  IDirectDrawSurface7*& s = lpSD->lpDDS->lpSurface;
  if (s) {
    s->Release();
    s = nullptr;
  }
  if (FAILED(Display.lpDD->CreateSurface(&sd, &s, nullptr))) {
    s = nullptr;
    // Short of video memory: the surface goes to system memory.
    if (nMemKind == 0) {
      sd.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
      nMemKind = 1;
    }
    if (FAILED(Display.lpDD->CreateSurface(&sd, &s, nullptr))) {
      s = nullptr;
      return false;
    }
  }
  if (bColorKey == 1) {
    DDCOLORKEY key = {Display.dwTransparent, Display.dwTransparent};
    if (FAILED(s->SetColorKey(DDCKEY_SRCBLT, &key))) return false;
  }
  lpSD->nWidth = nWidth;
  lpSD->nHeight = nHeight;
  lpSD->nMemKind = nMemKind;
  DDFillRect(lpSD, 0, 0, nWidth, nHeight, 0);
  return true;
}

int DDCreateFromFileDD(DDSURFACEDATA* lpSD, const char* szFile, int bColorKey, int nBpp, int nMemKind,
                       int bIndexImage, int nCellW, int nCellH) {
  int w = 0, h = 0;
  if (!DDBitmapFileSize(szFile, &w, &h)) {
    EcLog(szFile ? szFile : "");
    return 8;
  }
  char name[kSurfacePathSize];
  std::snprintf(name, sizeof name, "%s", szFile);
  if (!DDCreateOffScreenDD(lpSD, w, h, bColorKey, nMemKind)) return 4;
  if (!DDLoadBitmapToSurface(lpSD, name, nBpp, bIndexImage, nCellW, nCellH)) return 8;
  lpSD->nWidth = w;
  lpSD->nHeight = h;
  lpSD->nCellH = nCellH;
  lpSD->nCellW = nCellW;
  std::snprintf(lpSD->szFileName, sizeof lpSD->szFileName, "%s", name);
  return 0;
}

int DDCreateFromFileDeferredDD(DDSURFACEDATA* lpSD, const char* szFile, int bColorKey, int nMemKind, int nCellW,
                               int nCellH) {
  if (!lpSD || !Display.lpDD) return 4;
  char name[kSurfacePathSize];
  std::snprintf(name, sizeof name, "%s", szFile ? szFile : "");
  int w = 0, h = 0;
  // The file's headers only: a missing or unreadable picture fails now, as
  // a load made at once would.
  if (!DDBitmapFileSize(name, &w, &h)) {
    EcLog(name);
    return 8;
  }
  DDFreeSurface(lpSD);
  DDAllocSurfaceData(lpSD);
  ++DDSurfaceEpoch;  // another picture under this record
  lpSD->lpDDS->bDeferred = 1;
  lpSD->lpDDS->bColorKey = bColorKey;
  lpSD->nWidth = w;
  lpSD->nHeight = h;
  lpSD->nCellW = nCellW;
  lpSD->nCellH = nCellH;
  lpSD->nMemKind = Display.BackBuffer.nMemKind == 1 ? 1 : nMemKind;  // where DDCreateOffScreenDD puts it
  std::snprintf(lpSD->szFileName, sizeof lpSD->szFileName, "%s", name);
  return 0;
}

bool DDMakeDeferredDD(DDSURFACEDATA* lpSD) {
  if (!lpSD || !lpSD->lpDDS || !lpSD->lpDDS->bDeferred) return true;
  lpSD->lpDDS->bDeferred = 0;
  if (!Display.lpDD) return false;
  // The picture it stood for since it was asked for: what was drawn from
  // the record before (nothing) is not made old by its arrival.
  const unsigned epoch = DDSurfaceEpoch;
  char name[kSurfacePathSize];
  std::snprintf(name, sizeof name, "%s", lpSD->szFileName);
  const int code = DDCreateFromFileDD(lpSD, name, lpSD->lpDDS->bColorKey, Display.nBpp, lpSD->nMemKind, 0,
                                      lpSD->nCellW, lpSD->nCellH);
  DDSurfaceEpoch = epoch;
  if (code == 0) return true;
  EcLogf("LoadImage Err %s", name);
  // A surface that could not be filled shows nothing rather than a blank.
  if (lpSD->lpDDS->lpSurface) lpSD->lpDDS->lpSurface->Release();
  lpSD->lpDDS->lpSurface = nullptr;
  return false;
}

bool DDLoadBitmapToSurface(DDSURFACEDATA* lpSD, const char* szFile, int nBpp, int bIndexImage, int nCellW,
                           int nCellH) {
  if (DDIsD3D() || !szFile || !*szFile) return true;
  if (!lpSD->lpDDS || !lpSD->lpDDS->lpSurface) return false;
  DDLetGoOf(lpSD);
  ++DDSurfaceEpoch;
  HBITMAP bmp = DDLoadBitmapFile(szFile);
  if (!bmp) return false;
  DIBSECTION ds = {};
  GetObjectA(bmp, sizeof ds, &ds);
  int w = ds.dsBm.bmWidth, h = ds.dsBm.bmHeight;
  IDirectDrawSurface7* surface = lpSD->lpDDS->lpSurface;
  if (nBpp == 8) {
    DDSURFACEDESC2 sd = {};
    void* bits = nullptr;
    if (ds.dsBm.bmBitsPixel == 8 && ds.dsBm.bmBits && DDLock(lpSD, &sd, &bits, 8)) {
      CopyIndexRows(static_cast<unsigned char*>(bits), sd.lPitch, static_cast<int>(sd.dwWidth),
                    static_cast<int>(sd.dwHeight), static_cast<const unsigned char*>(ds.dsBm.bmBits),
                    ds.dsBm.bmWidthBytes, w, h, nCellW, nCellH, ds.dsBmih.biHeight < 0);
      surface->Unlock(nullptr);
    }
  } else {
    HDC src = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(src, bmp);
    HDC dst = nullptr;
    if (SUCCEEDED(surface->GetDC(&dst))) {
      if (!nCellW && !nCellH) {
        BitBlt(dst, 0, 0, w, h, src, 0, 0, SRCCOPY);
      } else if (nCellW && !nCellH) {
        for (int c = 0; c < w / nCellW; ++c)
          StretchBlt(dst, c * nCellW + nCellW - 1, 0, -nCellW, h, src, c * nCellW, 0, nCellW, h, SRCCOPY);
      } else if (!nCellW && nCellH) {
        for (int r = 0; r < h / nCellH; ++r)
          StretchBlt(dst, 0, r * nCellH + nCellH - 1, w, -nCellH, src, 0, r * nCellH, w, nCellH, SRCCOPY);
      } else {
        for (int r = 0; r < h / nCellH; ++r)
          for (int c = 0; c < w / nCellW; ++c)
            StretchBlt(dst, c * nCellW + nCellW - 1, r * nCellH + nCellH - 1, -nCellW, -nCellH, src,
                       c * nCellW, r * nCellH, nCellW, nCellH, SRCCOPY);
      }
      surface->ReleaseDC(dst);
    }
    SelectObject(src, old);
    DeleteDC(src);
  }
  DeleteObject(bmp);
  lpSD->nHeight = h;
  lpSD->nCellH = nCellH;
  lpSD->nWidth = w;
  lpSD->nCellW = nCellW;
  if (lpSD->szFileName != szFile) std::snprintf(lpSD->szFileName, sizeof lpSD->szFileName, "%s", szFile);

  DDDRAWDATA* part = lpSD->lpDDS;
  if (!bIndexImage || nBpp == 8) {
    delete[] part->lpIndexImage;
    part->lpIndexImage = nullptr;
    return true;
  }
  DDSURFACEDESC2 sd = {};
  void* bits = nullptr;
  if (!DDLock(lpSD, &sd, &bits, nBpp)) {
    OutOfMemory();
    return false;
  }
  delete[] part->lpIndexImage;
  part->lpIndexImage = nullptr;
  int pitch = static_cast<int>(sd.lPitch) / (nBpp / 8);
  if (nBpp == 16) {
    part->lpIndexImage = new unsigned char[static_cast<size_t>(sd.dwHeight) * pitch];
    BuildIndexImage16(part->lpIndexImage, static_cast<const uint16_t*>(bits), pitch,
                      static_cast<int>(sd.dwHeight), DDPaletteBuffer, Display.PixelFormat);
  }
  surface->Unlock(nullptr);
  return true;
}

void DDFreeSurfaceDD(DDSURFACEDATA* lpSD) {
  DDLetGoOf(lpSD);
  ++DDSurfaceEpoch;
  DDDRAWDATA* part = lpSD->lpDDS;
  if (part->lpSurface) part->lpSurface->Release();
  delete[] part->lpIndexImage;
  delete part;
  lpSD->lpDDS = nullptr;
}
