// Surfaces of both modes: creation, loading by descriptor rows, lists,
// release, the palette picture and the transparent colour.
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/bmp_file.h"
#include "common/log.h"
#include "common/msg_box.h"
#include "common/out_of_memory.h"
#include "common/platform.h"
#include "common/strings.h"
#include "game/platform/bmp_argb.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/start_timing.h"

cList<DDSURFACEDATA*>& DDRestoreList() {
  // Never destroyed, like the font list: records of static lifetime may be
  // released after it at exit.
  static cList<DDSURFACEDATA*>* list = new cList<DDSURFACEDATA*>();
  return *list;
}

void DDRelocateRecords(const DDSURFACEDATA* lpOld, int nCount, DDSURFACEDATA* lpNew) {
  if (lpOld == lpNew || !lpOld) return;
  for (DDSURFACEDATA*& p : DDRestoreList())
    if (p >= lpOld && p < lpOld + nCount) p = lpNew + (p - lpOld);
}

HBITMAP DDLoadBitmapFile(const char* szFile) {
  if (!szFile || !*szFile) return nullptr;
  return static_cast<HBITMAP>(
      LoadImageA(nullptr, szFile, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

bool DDBitmapFileSize(const char* szFile, int* lpWidth, int* lpHeight) {
  if (!szFile || !*szFile) return false;
  // File header (14 bytes), then the information header: its size, then
  // 32-bit width and height (16-bit in the 12-byte core header).
  uint8_t b[26] = {};
  size_t got = 0;
  if (FILE* fp = std::fopen(szFile, "rb")) {
    got = std::fread(b, 1, sizeof b, fp);
    std::fclose(fp);
  }
  auto u16 = [&b](int at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; };
  auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
  if (got == sizeof b && b[0] == 'B' && b[1] == 'M') {
    const uint32_t header = u32(14);
    int64_t w = 0, h = 0;
    if (header == 12) {
      w = u16(18), h = u16(20);
    } else if (header >= 40) {
      w = int32_t(u32(18)), h = int32_t(u32(22));
      if (h < 0) h = -h;  // top-down rows
    }
    if (w > 0 && h > 0 && w <= 0x7FFF && h <= 0x7FFF) {
      *lpWidth = int(w);
      *lpHeight = int(h);
      return true;
    }
  }
  HBITMAP bmp = DDLoadBitmapFile(szFile);
  if (!bmp) return false;
  BITMAP bm = {};
  GetObjectA(bmp, sizeof bm, &bm);
  DeleteObject(bmp);
  *lpWidth = bm.bmWidth;
  *lpHeight = bm.bmHeight;
  return true;
}

void DDAllocSurfaceData(DDSURFACEDATA* lpSD) {
  if (Display.bUseD3D) {
    if (!lpSD->lpDT) lpSD->lpDT = new DDTEXDATA();
  } else {
    if (!lpSD->lpDDS) lpSD->lpDDS = new DDDRAWDATA();
  }
}

bool DDCreateOffScreen(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind,
                       int bSizeOnly, int bRecreate) {
  if (!lpSD) return false;
  if (DDIsD3D())
    return DDCreateOffScreenD3D(lpSD, nWidth, nHeight, bColorKey, nMemKind, bSizeOnly, bRecreate);
  if (!Display.lpDD) return false;
  return DDCreateOffScreenDD(lpSD, nWidth, nHeight, bColorKey, nMemKind);
}

int DDCreateFromFile(DDSURFACEDATA* lpSD, const char* szFile, int bColorKey, int nBpp, int nMemKind,
                     int bSizeOnly, int bIndexImage, int nCellW, int nCellH, int bRecreate) {
  if (!lpSD) return 4;
  if (DDIsD3D())
    return DDCreateFromFileD3D(lpSD, szFile, bColorKey, nBpp, nMemKind, bSizeOnly, nCellW, nCellH, bRecreate);
  if (!Display.lpDD) return 4;
  return DDCreateFromFileDD(lpSD, szFile, bColorKey, nBpp, nMemKind, bIndexImage, nCellW, nCellH);
}

bool DDCheckSurfaceError(int code) {
  switch (code) {
    case 4:
      EcLog("CREATESURFACE_ERR");
      return false;
    case 8:
      EcLog("LOADIMAGE_ERR");
      return false;
    case 9:
      EcLog("SETCOLORKEY_ERR");
      return false;
    case 0:
      return true;
    default:
      // A Direct3D error code (negative, logged by the creation itself): the
      // row has no texture and counts as not loaded.
      return false;
  }
}

bool DDLoadSurfaces(DDSURFACEDATA* lpTable, const int* lpRows, int nCount) {
  for (int i = 0; i < nCount; ++i) {
    int r = lpRows[i];
    DDSURFACEDATA* sd = &lpTable[r];
    DDReleaseSurface(sd);
    const DDSURFACEDESCRIPTOR& d = Display.lpDescTable[r];
    // A picture that takes long to load is named in the report log.
    char step[kSurfacePathSize + 16];
    std::snprintf(step, sizeof step, "Bitmap %s", d.szName);
    cStepTimer timer(step, 20);
    if (std::strcmp(d.szName, "E") == 0) {
      // A blank row is a work surface: made when first used.
      const bool made = d.bTwinOnly ? DDCreateOffScreen(sd, d.nBlankW, d.nBlankH, d.bColorKey, d.nMemKind, 1, 0)
                                    : DDCreateOffScreenDeferred(sd, d.nBlankW, d.nBlankH, d.bColorKey, d.nMemKind);
      if (!made) {
        DDReleaseSurface(sd);  // a row that failed holds nothing
        if (!d.bOptional) {
          OutOfMemory();
          return false;
        }
      }
      continue;
    }
    // A sheet mirrored cell by cell is drawn only for what faces the other
    // way: made when first drawn. So is a DirectDraw system-memory twin,
    // which only a few draws use (enlarged marks, for one). Each is the file
    // of a row loaded at once, so a broken picture still fails here.
    const bool mirrored = d.nCellW && !d.nCellH;
    const bool deferred = DDIsD3D() ? mirrored && !d.bTwinOnly : !d.bIndexImage && (mirrored || d.bTwinOnly);
    int code = deferred
                   ? DDCreateFromFileDeferred(sd, d.szName, d.bColorKey, d.nMemKind, d.nCellW, d.nCellH)
                   : DDCreateFromFile(sd, d.szName, d.bColorKey, Display.nBpp, d.nMemKind, d.bTwinOnly,
                                      d.bIndexImage, d.nCellW, d.nCellH, 0);
    if (DDCheckSurfaceError(code)) continue;
    DDReleaseSurface(sd);
    if (!d.bOptional) {
      ErrorBoxf("%s の読み込みに失敗！", d.szName);  // over a full screen through the display's box
      return false;
    }
  }
  return true;
}

bool DDReloadSurface(DDSURFACEDATA* lpSD, int nBpp) {
  if (DDIsD3D()) return true;
  EcLogf("lpSD->szFileName = %s", lpSD->szFileName);
  char name[kSurfacePathSize];
  std::snprintf(name, sizeof name, "%s", lpSD->szFileName);
  return DDLoadBitmapToSurface(lpSD, name, nBpp, lpSD->lpDDS && lpSD->lpDDS->lpIndexImage, lpSD->nCellW,
                               lpSD->nCellH);
}

void DDFreeSurface(DDSURFACEDATA* lpSD) {
  if (!lpSD) return;
  if (lpSD->lpDT) DDFreeSurfaceD3D(lpSD);
  if (lpSD->lpDDS) DDFreeSurfaceDD(lpSD);
}

void DDReleaseSurface(DDSURFACEDATA* lpSD) { DDFreeSurface(lpSD); }

void DDReleaseSurfaces(cVector<DDSURFACEDATA>& list) {
  for (int i = 0; i < list.Size(); ++i) DDReleaseSurface(&list.At(i));
}

void DDReleaseSurfaceList(cList<DDSURFACEDATA>& list) {
  for (DDSURFACEDATA& sd : list) DDReleaseSurface(&sd);
}

bool DDCreateListSurface(cVector<DDSURFACEDATA>& list, cVector<DDSURFACEDESCRIPTOR>& descs, int nWidth,
                         int nHeight, int bColorKey, int nMemKind) {
  // A growing vector moves its records; the restore list follows them.
  const DDSURFACEDATA* old = list.empty() ? nullptr : list.data();
  int count = list.Size();
  list.push_back(DDSURFACEDATA());
  DDRelocateRecords(old, count, list.data());
  descs.push_back(SetSurfaceDesc("", bColorKey, nMemKind, 0, 0, 0, 0, 0, 0, 0));
  return DDCreateOffScreen(&list.back(), nWidth, nHeight, bColorKey, nMemKind, 0, 0);
}

bool DDCreateListedSurface(cList<DDSURFACEDATA>& list, cList<DDSURFACEDESCRIPTOR>& descs, int nWidth,
                           int nHeight, int bColorKey, int nMemKind) {
  list.push_back(DDSURFACEDATA());
  descs.push_back(SetSurfaceDesc("", bColorKey, nMemKind, 0, 0, 0, 0, 0, 0, 0));
  return DDCreateOffScreen(&list.back(), nWidth, nHeight, bColorKey, nMemKind, 0, 0);
}

bool DDRemoveListedSurface(cList<DDSURFACEDATA>& list, cList<DDSURFACEDESCRIPTOR>& descs,
                           DDSURFACEDATA* lpSD) {
  int i = 0;
  for (auto it = list.begin(); it != list.end(); ++it, ++i) {
    if (&*it != lpSD) continue;
    DDReleaseSurface(lpSD);
    list.erase(it);
    if (i < descs.Size()) {
      auto d = descs.begin();
      std::advance(d, i);
      descs.erase(d);
    }
    return true;
  }
  return false;
}

bool DDCheckBitmapSize(int* lpbTooLarge, const char* szFile, int nMaxWidth, int nMaxHeight) {
  if (DDIsD3D()) return true;
  int w, h;
  if (!DDBitmapFileSize(szFile, &w, &h)) {
    *lpbTooLarge = 0;
    return false;
  }
  *lpbTooLarge = (w > nMaxWidth || h > nMaxHeight) ? 1 : 0;
  return true;
}

void LinkSurfaceRecords() {
  DDSURFACEDATA* t = Display.lpSDTable;
  if (!t || Display.nSurfaces < kStdSurfaceCount) return;
  t[3].lpTwin = &t[2];
  for (int k = 22; k <= 39; ++k) t[k].lpTwin = &t[k - 18];
  t[41].lpTwin = &t[40];
  t[44].lpTwin = &t[43];
  t[68].lpTwin = &t[67];
}

namespace {
// Direct3D: the palette picture's texels as a texture of it holds them,
// read without making one (a texture and its read-back cost far more than
// the small picture). False outside Direct3D or for a file our reader does
// not take; the caller then goes through a texture.
bool PalettePictureTexels(const char* name, cBmpImage& image, std::vector<uint32_t>& texels) {
  const DDSTATE* st = Display.lpState;
  if (!DDIsD3D() || !st || BmpLoadFile(name, image) != BMP_OK) return false;
  texels.resize(size_t(image.m_Width) * size_t(image.m_Height));
  BmpToArgb(image, uint32_t(st->bKeyRed) << 16 | uint32_t(st->bKeyGreen) << 8 | st->bKeyBlue, texels.data(),
            size_t(image.m_Width));
  return !texels.empty();
}
}  // namespace

bool DDLoadPaletteFromFile(unsigned char (*palette)[4], const DDSURFACEDESCRIPTOR* lpDesc, int nWindowMode) {
  HBITMAP bmp = DDLoadBitmapFile(lpDesc->szName);
  if (!bmp) return false;
  RGBQUAD colours[256] = {};
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bmp);
  GetDIBColorTable(dc, 0, 256, colours);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bmp);
  for (int i = 0; i < 256; ++i) {
    palette[i][0] = colours[i].rgbRed;
    palette[i][1] = colours[i].rgbGreen;
    palette[i][2] = colours[i].rgbBlue;
    palette[i][3] = (i >= 10 && i <= 245) ? PC_RESERVED : PC_EXPLICIT;
  }
  if (!DDIsD3D() && Display.nBpp <= 8) {
    if (Display.lpPalette) Display.lpPalette->SetEntries(0, 0, 256, reinterpret_cast<PALETTEENTRY*>(palette));
    return true;
  }
  // Above 8 bits the colours are read back from the picture's pixels, in
  // the byte order the mode's conversions expect.
  cBmpImage image;
  std::vector<uint32_t> texels;
  if (PalettePictureTexels(lpDesc->szName, image, texels)) {
    cPixelBuffer picture;
    picture.lpBits = reinterpret_cast<uint8_t*>(texels.data());
    picture.nPitch = picture.nWidth = image.m_Width;
    picture.nHeight = image.m_Height;
    picture.nBpp = 32;
    ReadPaletteImagePixels(palette, picture, true, Display.PixelFormat);
    return true;
  }
  DDSURFACEDATA tmp;
  if (DDCreateFromFile(&tmp, lpDesc->szName, 0, Display.nBpp, 1, 0, 0, 0, 0, 0) == 0) {
    cLockSurface lock;
    if (lock.Lock(&tmp, DDIsD3D() ? 32 : Display.nBpp))
      ReadPaletteImagePixels(palette, DDPixelBufferOf(lock, tmp.nWidth, tmp.nHeight), DDIsD3D(),
                             Display.PixelFormat);
    lock.Unlock();
  }
  DDFreeSurface(&tmp);
  return true;
}

bool DDSetTransmit(const DDSURFACEDESCRIPTOR* lpDesc) {
  cBmpImage image;
  std::vector<uint32_t> texels;
  if (PalettePictureTexels(lpDesc->szName, image, texels)) {
    const uint32_t first = texels[0];
    DDSetTransmitColor((first >> 16) & 0xFF, (first >> 8) & 0xFF, first & 0xFF);
    return true;
  }
  DDSURFACEDATA tmp;
  if (DDCreateFromFile(&tmp, lpDesc->szName, 0, Display.nBpp, 1, 0, 0, 0, 0, 0) != 0) {
    EcLogf("%s 生成失敗！", lpDesc->szName);
    DDFreeSurface(&tmp);
    return false;
  }
  int bpp = DDIsD3D() ? 32 : Display.nBpp;
  cLockSurface lock;
  if (!lock.Lock(&tmp, bpp)) {
    EcLog("Lock 失敗！");
    DDFreeSurface(&tmp);
    return false;
  }
  uint32_t first = lock.Pixel(0, 0);
  lock.Unlock();
  DDFreeSurface(&tmp);
  if (DDIsD3D()) {
    DDSetTransmitColor((first >> 16) & 0xFF, (first >> 8) & 0xFF, first & 0xFF);
  } else {
    Display.dwTransparent = first;
    if (bpp == 32 && Display.lpDDColor) {
      Display.lpDDColor[2] = static_cast<unsigned char>(first >> 16);
      Display.lpDDColor[1] = static_cast<unsigned char>(first >> 8);
      Display.lpDDColor[0] = static_cast<unsigned char>(first);
    }
  }
  return true;
}

void DDSetTransmitColor(int nRed, int nGreen, int nBlue) {
  if (DDSTATE* st = Display.lpState) {
    st->bKeyRed = static_cast<BYTE>(nRed);
    st->bKeyGreen = static_cast<BYTE>(nGreen);
    st->bKeyBlue = static_cast<BYTE>(nBlue);
    st->dwTransparentPixel = 0;
    st->dwKeyColor = D3DCOLOR_ARGB(255, nRed, nGreen, nBlue);
    Display.dwTransparent = st->dwTransparentPixel;
    return;
  }
  if (Display.nBpp == 16) {
    Display.dwTransparent = PackRGB16(nRed, nGreen, nBlue, Display.PixelFormat);
  } else if (Display.nBpp == 32) {
    Display.dwTransparent = static_cast<uint32_t>(nRed) << 16 | static_cast<uint32_t>(nGreen) << 8 | nBlue;
    if (Display.lpDDColor) {
      Display.lpDDColor[2] = static_cast<unsigned char>(nRed);
      Display.lpDDColor[1] = static_cast<unsigned char>(nGreen);
      Display.lpDDColor[0] = static_cast<unsigned char>(nBlue);
    }
  }
}
