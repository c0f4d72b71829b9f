// The primitives' mode dispatch, fills by palette number and pixel access.
#include "common/log.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_clip.h"
#include "game/platform/dd_display_win32.h"

// Only in Direct3D: a record with a twin is replaced by that twin, and the resulting record's
// deferred surface is made.
void DDMirrorOf(DDSURFACEDATA** lplpSD) {
  if (!DDIsD3D() || !*lplpSD) return;
  if ((*lplpSD)->lpTwin) *lplpSD = (*lplpSD)->lpTwin;
  DDMakeDeferred(*lplpSD);  // whoever resolves a record uses it next
}

uint64_t DDPixelsWritten = 0;
uint64_t DDDrawCalls = 0;
uint64_t DDQuadFlushes = 0, DDQuadRuns = 0, DDTargetReads = 0, DDTextureUploads = 0;
uint64_t DDQuadPixels = 0;

// Every call is counted, even one with an empty or negative size; only positive areas add pixels,
// multiplied in 64 bits.
void DDCountPixels(int w, int h) {
  ++DDDrawCalls;
  if (w > 0 && h > 0) DDPixelsWritten += uint64_t(w) * uint64_t(h);
}

namespace {
// A same-size blit's rectangles cut as DirectDraw's BltFast has them
// (ClipBltFast): a Direct3D quad would sample a source rectangle reaching
// past its picture's edge from the picture wrapped round, where DirectDraw
// draws nothing and leaves what was there. False when nothing is left.
bool ClipSameSize(const DDSURFACEDATA* lpDest, int& x, int& y, int& w, int& h, const DDSURFACEDATA* lpSrc,
                  int& sx, int& sy) {
  if (!lpDest || !lpSrc) return false;
  DDClipRect s;
  if (!ClipBltFast(x, y, s, w, h, sx, sy, lpSrc->nWidth, lpSrc->nHeight, lpDest->nWidth, lpDest->nHeight))
    return false;
  // The clipped source rectangle replaces sx, sy, w and h; ClipBltFast adjusts x and y through
  // their references.
  sx = s.left, sy = s.top, w = s.right - s.left, h = s.bottom - s.top;
  return true;
}
}  // namespace

// Counts the requested area before clipping. In Direct3D the rectangles are clipped here, since
// DDBltD3D does no clipping and receives a source equal in size to the destination; in DirectDraw,
// DDBltFastDD does its own clipping.
long DDBltFast(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int sx,
               int sy, int nFlags) {
  DDCountPixels(nWidth, nHeight);
  if (DDIsD3D()) {
    if (!ClipSameSize(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy)) return D3D_OK;
    return DDBltD3D(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy, nWidth, nHeight, nFlags);
  }
  return DDBltFastDD(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy, nFlags);
}

long DDBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int sx, int sy,
           int sw, int sh, int nFlags) {
  DDCountPixels(nWidth, nHeight);
  // A Direct3D stretch goes to the quad without clipping; in DirectDraw, DDBltDD clips it.
  if (DDIsD3D()) return DDBltD3D(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy, sw, sh, nFlags);
  return DDBltDD(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy, sw, sh, nFlags);
}

long DDCopyRect(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int sx,
                int sy) {
  // DirectDraw counts the pixels inside DDBltFast, so each path counts once.
  if (!DDIsD3D()) return DDBltFast(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy, 0);
  DDCountPixels(nWidth, nHeight);
  if (!ClipSameSize(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy)) return D3D_OK;
  return DDCopyRectD3D(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy);
}

// Does nothing before the display state exists. Otherwise every later Direct3D blit uses this
// value until it is reset.
void DDSetAlpha(uint32_t dwDiffuse) {
  if (Display.lpState) Display.lpState->dwDiffuse = dwDiffuse;
}
// 0xFFFFFFFF is white with full alpha, which DDBltD3D treats as untinted.
void DDResetAlpha() { DDSetAlpha(0xFFFFFFFF); }
void DDSetBlendMode(int nColorOp) {
  if (Display.lpState) Display.lpState->nColorOp = nColorOp;
}
void DDResetBlendMode() { DDSetBlendMode(D3DTOP_MODULATE); }

// lpAlpha[0] is the vertex colour and lpAlpha[1] the colour operation. Both apply to this call
// only and are then reset to the defaults, not to whatever was set before. DirectDraw ignores them
// and blits plainly.
void DDBltAlpha(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int sx,
                int sy, int sw, int sh, int nFlags, const int* lpAlpha) {
  if (!DDIsD3D()) {
    DDBlt(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy, sw, sh, nFlags);
    return;
  }
  DDSetAlpha(static_cast<uint32_t>(lpAlpha[0]));
  DDSetBlendMode(lpAlpha[1]);
  DDBlt(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy, sw, sh, nFlags);
  DDResetAlpha();
  DDResetBlendMode();
}

void DDBltFastAlpha(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                    int sx, int sy, int nFlags, const int* lpAlpha) {
  if (!DDIsD3D()) {
    DDBltFast(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy, nFlags);
    return;
  }
  // Clipped here the way DDBltFast clips, because DDBltAlpha goes through DDBlt, which does not
  // clip in Direct3D.
  if (!ClipSameSize(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy)) return;
  DDBltAlpha(lpDest, x, y, nWidth, nHeight, lpSrc, sx, sy, nWidth, nHeight, nFlags, lpAlpha);
}

// Numbers above 255 are logged and give 0. Otherwise the palette entry is converted to a pixel in
// the current mode's format, using the state's transparent pixel, or 0 before a state exists.
uint32_t PalNumToRGB(uint32_t dwPalNum) {
  if (dwPalNum > 255) {
    EcLogf("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %d", static_cast<int>(dwPalNum));
    return 0;
  }
  uint32_t transparent = Display.lpState ? Display.lpState->dwTransparentPixel : 0;
  return PalEntryToPixel(dwPalNum, DDPaletteBuffer[dwPalNum], DDCurrentPixelMode(), Display.PixelFormat,
                         transparent);
}

void DDFillRect(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, uint32_t dwPalNum) {
  DDFillSurface_UnPal(lpSD, x, y, nWidth, nHeight, PalNumToRGB(dwPalNum));
}

void DDFillSurface(DDSURFACEDATA* lpSD, uint32_t dwPalNum) {
  if (lpSD) DDFillRect(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, dwPalNum);
}

// Both paths clip to the surface first. Direct3D fills on the device and updates the picture's
// alpha kind, where a fill covering the whole surface replaces the kind outright. DirectDraw
// writes the pixels itself during an open blit run; otherwise it lets go of the held lock and uses
// a colour-fill Blt.
int DDFillSurface_UnPal(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, uint32_t dwColor) {
  if (!lpSD) return 0;
  // The requested area is counted before any render-target or surface check.
  DDCountPixels(nWidth, nHeight);
  if (DDIsD3D()) {
    if (!lpSD->lpDT || !lpSD->lpDT->bRenderTarget) {
      EcLog("DDFillSurface_UnPal レンダリングターゲットではないサーフェスに描画しようとしました！");
      return 0;
    }
    DDTouchSurface(lpSD);
    DDMirrorOf(&lpSD);
    DDMapBackBuffer(&lpSD);
    IDirect3DSurface9* s = DDRenderSurface(lpSD);
    DDClipRect r;
    if (!s || !ClipFillRect(r, x, y, nWidth, nHeight, lpSD->nWidth, lpSD->nHeight)) return 0;
    DDSetTargetSurface(s);
    RECT rc = {r.left, r.top, r.right, r.bottom};
    HRESULT hr = Display.lpDevice->ColorFill(s, &rc, dwColor);
    DDNoteDeviceUse(s);
    DDRestoreTarget();
    const bool covers_all = r.left == 0 && r.top == 0 && r.right == lpSD->nWidth && r.bottom == lpSD->nHeight;
    lpSD->lpDT->nAlphaKind =
        AlphaKindAfterWrite(lpSD->lpDT->nAlphaKind, AlphaKindOfColour(dwColor), covers_all);
    return hr;
  }
  DDMakeDeferred(lpSD);
  if (!lpSD->lpDDS || !lpSD->lpDDS->lpSurface) return 0;
  DDTouchSurface(lpSD);
  DDClipRect r;
  if (!ClipFillRect(r, x, y, nWidth, nHeight, lpSD->nWidth, lpSD->nHeight)) return 0;
  if (DDOwnFill(lpSD, r, dwColor)) return DD_OK;
  DDLetGoOf(lpSD);
  RECT rc = {r.left, r.top, r.right, r.bottom};
  DDBLTFX fx = {};
  fx.dwSize = sizeof fx;
  fx.dwFillColor = dwColor;
  return lpSD->lpDDS->lpSurface->Blt(&rc, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

// In Direct3D this only logs and returns true, leaving *lpDesc and *lplpBits untouched. In
// DirectDraw any held run lock is let go first, because the surface is locked again here.
bool DDLock(DDSURFACEDATA* lpSD, DDSURFACEDESC2* lpDesc, void** lplpBits, int nBpp) {
  if (DDIsD3D()) {
    EcLog("D3DではDDLockは未対応");
    return true;
  }
  DDMakeDeferred(lpSD);
  if (!lpSD || !lpSD->lpDDS || !lpSD->lpDDS->lpSurface) return false;
  DDLetGoOf(lpSD);
  *lpDesc = DDSURFACEDESC2();
  lpDesc->dwSize = sizeof(DDSURFACEDESC2);
  if (FAILED(lpSD->lpDDS->lpSurface->Lock(nullptr, lpDesc, DDLOCK_WAIT, nullptr))) return false;
  // For any other depth the surface stays locked, and the pointer is still available in
  // lpDesc->lpSurface.
  if (nBpp == 8 || nBpp == 16 || nBpp == 24 || nBpp == 32) *lplpBits = lpDesc->lpSurface;
  return true;
}

namespace {
void DebugBox(const char* text) {
  // Shown only where the error log would see it; the log keeps the line.
  EcLog(text);
}
}  // namespace

// Unlocks any earlier lock, then takes one of three kinds that Unlock undoes: 1 is a render target
// read back into its system-memory copy, 2 is a texture locked directly, and 3 is a DirectDraw
// surface.
bool cLockSurface::Lock(DDSURFACEDATA* lpSD, int nBpp) {
  Unlock();
  m_lpSD = lpSD;
  m_lpBits = nullptr;
  m_nBpp = nBpp;
  m_nBytesPerPixel = nBpp / 8;
  if (!lpSD || m_nBytesPerPixel <= 0) return false;
  if (DDIsD3D()) {
    DDMakeDeferred(lpSD);
    DDTEXDATA* dt = lpSD->lpDT;
    if (!dt || !dt->lpSurface) return false;
    // The pixels read must include what is still queued.
    DDFlushQuads();
    DDNoteDeviceUse(dt->lpSurface);
    D3DLOCKED_RECT lr = {};
    // The back buffer is locked directly even though it is a render target.
    if (dt->bRenderTarget && lpSD != &Display.BackBuffer) {
      // The read-back is counted even when it then fails.
      ++DDTargetReads;
      if (!dt->lpSystemSurface ||
          FAILED(Display.lpDevice->GetRenderTargetData(dt->lpSurface, dt->lpSystemSurface))) {
        DebugBox(
            "FAILED( lpDevice->GetRenderTargetData(lpSD->lpDT->lpSurface,lpSD->lpDT->lpSystemSurface) )");
        return false;
      }
      if (FAILED(dt->lpSystemSurface->LockRect(&lr, nullptr, 0))) {
        DebugBox("FAILED( lpSD->lpDT->lpSystemSurface->LockRect(&lock, NULL, 0) )");
        return false;
      }
      m_nLockKind = 1;
    } else {
      if (FAILED(dt->lpSurface->LockRect(&lr, nullptr, 0))) {
        DebugBox(
            "FAILED( lpDevice->GetRenderTargetData(lpSD->lpDT->lpSurface,lpSD->lpDT->lpSystemSurface) )");
        return false;
      }
      m_nLockKind = 2;
    }
    m_lpBits = static_cast<unsigned char*>(lr.pBits);
    // The pitch is stored in pixels: for example, 2560-byte rows at 4 bytes per pixel give 640.
    m_nPitch = lr.Pitch / m_nBytesPerPixel;
    return true;
  }
  DDSURFACEDESC2 sd;
  void* bits = nullptr;
  if (!DDLock(lpSD, &sd, &bits, nBpp)) return false;
  m_nLockKind = 3;
  m_lpBits = static_cast<unsigned char*>(bits);
  m_nPitch = static_cast<int>(sd.lPitch) / m_nBytesPerPixel;
  return true;
}

// Kind 1 rescans 32-bit texels for their alpha kind (other depths are marked mixed) and then
// uploads the system copy to the texture. Kinds 2 and 3 unlock and mark the surface touched.
long cLockSurface::Unlock() {
  long result = 0;
  DDSURFACEDATA* sd = m_lpSD;
  switch (m_nLockKind) {
    case 1:
      // Whatever was written decides how the picture is drawn from now on.
      if (m_nBytesPerPixel == 4)
        sd->lpDT->nAlphaKind =
            AlphaKindOfTexels(reinterpret_cast<const uint32_t*>(m_lpBits), int(sd->lpDT->desc.Width),
                              int(sd->lpDT->desc.Height), size_t(m_nPitch));
      else
        sd->lpDT->nAlphaKind = kAlphaMixed;
      result = sd->lpDT->lpSystemSurface->UnlockRect();
      ++DDTextureUploads;
      if (FAILED(Display.lpDevice->UpdateSurface(sd->lpDT->lpSystemSurface, nullptr, sd->lpDT->lpSurface,
                                                 nullptr))) {
        DebugBox(
            "FAILED( lpDevice->UpdateSurface(m_lpSD->lpDT->lpSystemSurface, NULL, m_lpSD->lpDT->lpSurface, "
            "NULL)");
      }
      break;
    case 2:
      sd->lpDT->nAlphaKind = kAlphaMixed;
      result = sd->lpDT->lpSurface->UnlockRect();
      DDTouchSurface(sd);
      break;
    case 3:
      result = sd->lpDDS->lpSurface->Unlock(nullptr);
      DDTouchSurface(sd);
      break;
    default:
      break;
  }
  // Clearing the kind makes a second Unlock do nothing and return 0.
  m_nLockKind = 0;
  m_lpSD = nullptr;
  m_lpBits = nullptr;
  return result;
}
