// Direct3D surfaces: render-target textures with a system-memory copy and a
// vertex buffer each, loaded with D3DX, mirrored cell by cell by drawing.
#include <cstdio>
#include <cstring>

#include "common/bmp_file.h"
#include "common/log.h"
#include "game/platform/bmp_argb.h"
#include "game/platform/bmp_prefetch.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"

int (*DDTestFailStep)(const char* step) = nullptr;

namespace {
void ReportTextureFailure(HRESULT hr) {
  if (hr == D3DERR_OUTOFVIDEOMEMORY) {
    EcLog("テクスチャの生成に失敗！VRAMが不足しています…");
    if (Display.hWnd) PostMessageA(DDWindow(), WM_CLOSE, 0, 0);
  }
}

// A step's result as the test hook may turn it: a made object is released
// and the step fails.
template <class T>
HRESULT Checked(const char* step, HRESULT hr, T** made) {
  if (SUCCEEDED(hr) && DDTestFailStep && DDTestFailStep(step)) {
    if (*made) (*made)->Release();
    *made = nullptr;
    hr = E_FAIL;
  }
  if (FAILED(hr)) *made = nullptr;
  return hr;
}

template <class T>
void ReleaseObject(T*& p) {
  if (p) p->Release();
  p = nullptr;
}

// Releases the video-memory objects of a record whose creation failed, so
// that none survives outside the restore list and blocks a later Reset.
// The system-memory copy goes too unless it outlives the texture (a
// re-creation keeps it).
void DropTexture(DDTEXDATA* dt, int bRecreate) {
  ReleaseObject(dt->lpSurface);
  ReleaseObject(dt->lpTexture);
  if (!bRecreate) ReleaseObject(dt->lpSystemSurface);
}

// Creating a record afresh while it still holds objects (a scene loading
// a row again without releasing it) first releases them, so nothing leaks
// and the record is listed once.
void ReleaseLiveRecord(DDSURFACEDATA* lpSD) {
  if (lpSD->lpDT && !lpSD->lpTwin) DDFreeSurfaceD3D(lpSD);
}

// Level 0 of the new texture, its description and (unless it survives from
// before) the system-memory copy of the same size; false after the log line.
bool TakeLevelZero(DDTEXDATA* dt, HRESULT* lphr) {
  HRESULT hr = Checked("GetSurfaceLevel", dt->lpTexture->GetSurfaceLevel(0, &dt->lpSurface), &dt->lpSurface);
  if (FAILED(hr)) {
    EcLogf("GetSurfaceLevel Err hr = %x", static_cast<unsigned>(hr));
    *lphr = hr;
    return false;
  }
  dt->lpSurface->GetDesc(&dt->desc);
  if (!dt->lpSystemSurface) {
    hr = Checked(
        "CreateOffscreenPlainSurface",
        Display.lpDevice->CreateOffscreenPlainSurface(dt->desc.Width, dt->desc.Height, dt->desc.Format,
                                                      D3DPOOL_SYSTEMMEM, &dt->lpSystemSurface, nullptr),
        &dt->lpSystemSurface);
    if (FAILED(hr)) {
      EcLogf("CreateOffscreenPlainSurface Err hr = %x", static_cast<unsigned>(hr));
      *lphr = hr;
      return false;
    }
  }
  return true;
}

void ClearSurface(IDirect3DSurface9* s, D3DCOLOR colour) {
  if (!s) return;
  DDFlushQuads();
  Display.lpDevice->SetRenderTarget(0, s);
  Display.lpDevice->Clear(0, nullptr, D3DCLEAR_TARGET, colour, 1.0f, 0);
  DDRestoreTarget();
}

// Fills level 0 of a new texture with the picture: the texels go into the
// record's system-memory copy, and from there to the texture in one
// update. False when the texture is not the picture's size and format
// (a device that rounds texture sizes: the caller loads the file the
// general way, which stretches it). With a cell width the picture's cells
// are mirrored on the way, as drawing them mirrored onto a blank sheet
// would: no second texture, no clear and no drawing for a mirrored sheet.
bool FillFromPicture(DDTEXDATA* dt, const cBmpImage& image, D3DCOLOR key, int nCellW) {
  const D3DSURFACE_DESC& d = dt->desc;
  if (int(d.Width) != image.m_Width || int(d.Height) != image.m_Height || d.Format != D3DFMT_A8R8G8B8)
    return false;
  D3DLOCKED_RECT lr;
  if (FAILED(dt->lpSystemSurface->LockRect(&lr, nullptr, 0))) return false;
  uint32_t* texels = static_cast<uint32_t*>(lr.pBits);
  BmpToArgb(image, key & 0x00FFFFFF, texels, size_t(lr.Pitch) / 4);
  MirrorArgbCells(texels, image.m_Width, image.m_Height, size_t(lr.Pitch) / 4, nCellW,
                  Display.lpState->dwTransparentPixel);
  dt->nAlphaKind = AlphaKindOfTexels(texels, image.m_Width, image.m_Height, size_t(lr.Pitch) / 4);
  // An opaque picture shows everywhere: nothing to learn.
  if (dt->nAlphaKind != kAlphaOpaque) {
    dt->visible.Learn(texels, image.m_Width, image.m_Height, size_t(lr.Pitch) / 4);
    dt->visible_at = dt->nAlphaKind.writes;
  }
  dt->lpSystemSurface->UnlockRect();
  return SUCCEEDED(Display.lpDevice->UpdateSurface(dt->lpSystemSurface, nullptr, dt->lpSurface, nullptr));
}

void CopyName(char* dst, const char* src) {
  if (dst == src) return;
  std::snprintf(dst, kSurfacePathSize, "%s", src ? src : "");
}
}  // namespace

namespace {
// The blank texture of a record: made, cleared to the key colour, and the
// record listed for the restore unless it is there already.
bool MakeBlankTexture(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int nMemKind, int bRecreate,
                      bool listed) {
  DDSTATE* st = Display.lpState;
  DDTEXDATA* dt = lpSD->lpDT;
  HRESULT hr = Checked("D3DXCreateTexture",
                       D3DXCreateTexture(Display.lpDevice, nWidth, nHeight, 1, D3DUSAGE_RENDERTARGET,
                                         st->fmtTexture, D3DPOOL_DEFAULT, &dt->lpTexture),
                       &dt->lpTexture);
  if (FAILED(hr)) {
    EcLogf("D3DXCreateTexture Err hr = %x", static_cast<unsigned>(hr));
    ReportTextureFailure(hr);
    DropTexture(dt, bRecreate);
    return false;
  }
  if (!TakeLevelZero(dt, &hr)) {
    DropTexture(dt, bRecreate);
    return false;
  }
  lpSD->nWidth = static_cast<int>(dt->desc.Width);
  lpSD->nHeight = static_cast<int>(dt->desc.Height);
  lpSD->nMemKind = nMemKind;
  ClearSurface(dt->lpSurface, st->dwKeyColor);
  dt->nAlphaKind = AlphaKindOfColour(st->dwKeyColor);
  if (!listed) DDRestoreList().push_back(lpSD);
  return true;
}

// The record part of a blank surface: type, name, colour key, serial and
// vertex buffer; false when the vertex buffer cannot be made.
bool StartBlankRecord(DDSURFACEDATA* lpSD, int bColorKey, int bSizeOnly) {
  ++DDSurfaceEpoch;  // another picture under this record: what was drawn from it is old
  DDTEXDATA* dt = lpSD->lpDT;
  std::strcpy(lpSD->szSurfaceType, "OffScreen");
  std::strcpy(lpSD->szFileName, "E");
  dt->lpSurface = dt->lpSystemSurface = nullptr;
  dt->lpTexture = nullptr;
  dt->bDeferred = 0;
  dt->bColorKey = bColorKey == 1;
  if (bSizeOnly) return true;
  dt->nSerial = Display.lpState->nSurfaceSerial++;
  return dt->lpVB || DDCreateVertexBuffer(dt);
}

// The record part of a picture from a file: type, name, colour key, serial
// and vertex buffer; false when the vertex buffer cannot be made.
bool StartPictureRecord(DDSURFACEDATA* lpSD, const char* szFile, int bColorKey, int bSizeOnly) {
  ++DDSurfaceEpoch;  // another picture under this record: what was drawn from it is old
  DDTEXDATA* dt = lpSD->lpDT;
  std::strcpy(lpSD->szSurfaceType, "OffScreenFromFile");
  CopyName(lpSD->szFileName, szFile);
  dt->lpSurface = dt->lpSystemSurface = nullptr;
  dt->lpTexture = nullptr;
  dt->bDeferred = 0;
  dt->bColorKey = bColorKey;
  if (bSizeOnly) return true;
  dt->nSerial = Display.lpState->nSurfaceSerial++;
  return dt->lpVB || DDCreateVertexBuffer(dt);
}
}  // namespace

bool DDCreateOffScreenDeferred(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind) {
  if (!DDIsD3D()) return DDCreateOffScreen(lpSD, nWidth, nHeight, bColorKey, nMemKind, 0, 0);
  if (!lpSD) return false;
  ReleaseLiveRecord(lpSD);
  DDAllocSurfaceData(lpSD);
  if (!StartBlankRecord(lpSD, bColorKey, 0)) return false;
  DDTEXDATA* dt = lpSD->lpDT;
  dt->bRenderTarget = 1;
  dt->bDeferred = kDeferredBlank;
  // As the texture will be: all of it the key colour.
  dt->nAlphaKind = AlphaKindOfColour(Display.lpState->dwKeyColor);
  lpSD->nWidth = nWidth;
  lpSD->nHeight = nHeight;
  lpSD->nMemKind = nMemKind;
  DDRestoreList().push_back(lpSD);
  return true;
}

int DDCreateFromFileDeferred(DDSURFACEDATA* lpSD, const char* szFile, int bColorKey, int nMemKind, int nCellW,
                             int nCellH) {
  if (!DDIsD3D()) return DDCreateFromFileDeferredDD(lpSD, szFile, bColorKey, nMemKind, nCellW, nCellH);
  if (!lpSD) return 4;
  char file[kSurfacePathSize];
  CopyName(file, szFile);
  int w = 0, h = 0;
  // The file's headers only: a missing or unreadable picture fails now,
  // as a load made at once would.
  if (!DDBitmapFileSize(file, &w, &h)) {
    if (*file) EcLogf("LoadImage Err %s", file);
    return 8;
  }
  ReleaseLiveRecord(lpSD);
  DDAllocSurfaceData(lpSD);
  if (!StartPictureRecord(lpSD, file, bColorKey, 0)) return 4;
  DDTEXDATA* dt = lpSD->lpDT;
  dt->bRenderTarget = 1;
  dt->bDeferred = kDeferredPicture;
  lpSD->nWidth = w;
  lpSD->nHeight = h;
  lpSD->nCellW = nCellW;
  lpSD->nCellH = nCellH;
  lpSD->nMemKind = nMemKind;
  DDRestoreList().push_back(lpSD);
  return 0;
}

bool DDMakeDeferred(DDSURFACEDATA* lpSD) {
  if (!DDIsD3D()) return DDMakeDeferredDD(lpSD);
  if (!lpSD || !lpSD->lpDT || !lpSD->lpDT->bDeferred || !Display.lpDevice) return true;
  const int kind = lpSD->lpDT->bDeferred;
  lpSD->lpDT->bDeferred = 0;
  if (kind == kDeferredBlank)
    return MakeBlankTexture(lpSD, lpSD->nWidth, lpSD->nHeight, lpSD->nMemKind, 0, true);
  // Made as a reset makes a listed picture again: from its file, in place.
  const int code = DDCreateFromFileD3D(lpSD, lpSD->szFileName, lpSD->lpDT->bColorKey, 32, lpSD->nMemKind, 0,
                                       lpSD->nCellW, lpSD->nCellH, 1);
  return code == 0 && lpSD->lpDT->lpTexture;
}

bool DDCreateOffScreenD3D(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind,
                          int bSizeOnly, int bRecreate) {
  if (!bRecreate) ReleaseLiveRecord(lpSD);
  DDAllocSurfaceData(lpSD);
  DDTEXDATA* dt = lpSD->lpDT;
  // Never made yet: a reset has nothing to make again either.
  if (bRecreate && dt->bDeferred) return true;
  if (!bRecreate) {
    if (!StartBlankRecord(lpSD, bColorKey, bSizeOnly)) return false;
  } else {
    DropTexture(dt, 1);  // a re-creation never stacks a second texture
  }
  dt->bRenderTarget = 1;
  if (bSizeOnly) {
    lpSD->nWidth = nWidth;
    lpSD->nHeight = nHeight;
    lpSD->nMemKind = nMemKind;
    return true;
  }
  return MakeBlankTexture(lpSD, nWidth, nHeight, nMemKind, bRecreate, bRecreate != 0);
}

int DDCreateFromFileD3D(DDSURFACEDATA* lpSD, const char* szFile, int bColorKey, int nBpp, int nMemKind,
                        int bSizeOnly, int nCellW, int nCellH, int bRecreate) {
  DDSTATE* st = Display.lpState;
  // The name may be the record's own: kept before the record is released.
  char file[kSurfacePathSize];
  CopyName(file, szFile);
  szFile = file;
  if (!bRecreate) ReleaseLiveRecord(lpSD);
  DDAllocSurfaceData(lpSD);
  DDTEXDATA* dt = lpSD->lpDT;
  if (bRecreate && dt->bDeferred) return 0;  // never made: nothing to make again
  if (!bRecreate) {
    if (!StartPictureRecord(lpSD, szFile, bColorKey, bSizeOnly)) return 4;
  } else {
    DropTexture(dt, 1);
  }
  // 8-bit and 24-bit uncompressed pictures (all the Game's own) are read
  // and converted here in one pass; D3DX takes the rest. Its general path
  // decodes the file several times over, and took most of the start-up.
  cBmpImage image;
  const bool decoded = !bSizeOnly && BmpLoadPrefetched(szFile, image) == BMP_OK;
  int file_w = image.m_Width, file_h = image.m_Height;
  if (!decoded && !DDBitmapFileSize(szFile, &file_w, &file_h)) {
    if (*szFile) EcLogf("LoadImage Err %s", szFile);
    return 8;
  }
  dt->bRenderTarget = 1;
  if (bSizeOnly) {
    lpSD->nWidth = file_w;
    lpSD->nHeight = file_h;
  } else {
    D3DCOLOR key = D3DCOLOR_ARGB(255, st->bKeyRed, st->bKeyGreen, st->bKeyBlue);
    HRESULT hr = E_FAIL;
    bool filled = false;
    if (decoded) {
      hr = Checked("D3DXCreateTextureFromFileEx",
                   D3DXCreateTexture(Display.lpDevice, file_w, file_h, 1, D3DUSAGE_RENDERTARGET,
                                     st->fmtTexture, D3DPOOL_DEFAULT, &dt->lpTexture),
                   &dt->lpTexture);
      if (SUCCEEDED(hr)) {
        if (!TakeLevelZero(dt, &hr)) {
          DropTexture(dt, bRecreate);
          return hr;
        }
        // Cells with a height as well are drawn mirrored below.
        filled = FillFromPicture(dt, image, key, nCellH ? 0 : nCellW);
        if (!filled) DropTexture(dt, 1);  // the general way below, into a texture of its own
      }
    }
    if (!filled) {
      if (!decoded || SUCCEEDED(hr))
        hr = Checked("D3DXCreateTextureFromFileEx",
                     D3DXCreateTextureFromFileExA(
                         Display.lpDevice, szFile, file_w, file_h, 1, D3DUSAGE_RENDERTARGET, st->fmtTexture,
                         D3DPOOL_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, key, nullptr, nullptr, &dt->lpTexture),
                     &dt->lpTexture);
      if (FAILED(hr)) {
        EcLogf("D3DXCreateTextureFromFileEx Err %x", static_cast<unsigned>(hr));
        ReportTextureFailure(hr);
        DropTexture(dt, bRecreate);
        return hr;
      }
      if (!TakeLevelZero(dt, &hr)) {
        DropTexture(dt, bRecreate);
        return hr;
      }
      dt->nAlphaKind = kAlphaMixed;  // the file's own alpha, not looked at
    }
    lpSD->nWidth = static_cast<int>(dt->desc.Width);
    lpSD->nHeight = static_cast<int>(dt->desc.Height);
    const bool mirrored = filled && !nCellH;  // by the fill above
    if ((nCellW || nCellH) && !mirrored) {
      // The mirror's source is this texture as the file filled it, copied
      // on the device: reading and converting the file again costs far more.
      DDSURFACEDATA tmp;
      DDFlushQuads();
      const bool copied =
          DDCreateOffScreenD3D(&tmp, lpSD->nWidth, lpSD->nHeight, bColorKey, nMemKind, 0, 0) &&
          tmp.nWidth == lpSD->nWidth && tmp.nHeight == lpSD->nHeight &&
          SUCCEEDED(Display.lpDevice->StretchRect(dt->lpSurface, nullptr, tmp.lpDT->lpSurface, nullptr,
                                                  D3DTEXF_NONE));
      if (copied) tmp.lpDT->nAlphaKind = dt->nAlphaKind;
      if (copied || DDCreateFromFileD3D(&tmp, szFile, bColorKey, nBpp, nMemKind, 0, 0, 0, 0) == 0)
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
  lpDest->lpDT->nAlphaKind = AlphaKindOfColour(Display.lpState->dwTransparentPixel);
  int cells = lpSrc->nWidth / nCellW;
  for (int i = 0; i < cells; ++i)
    DDBlt(lpDest, i * nCellW, 0, nCellW, lpSrc->nHeight, lpSrc, (i + 1) * nCellW, 0, -nCellW, lpSrc->nHeight,
          1);
  return true;
}

void DDFreeSurfaceD3D(DDSURFACEDATA* lpSD) {
  // Queued quads may still draw from or into it.
  DDFlushQuads();
  ++DDSurfaceEpoch;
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
