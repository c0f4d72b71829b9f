// Same-size blits between system-memory surfaces done by our own copy while
// a blit run is open. Each call of the API's blitter costs its locking,
// clipping and format checks, and a lock waits for the display driver's
// queue; in a run each surface is locked once and stays locked from one such
// blit to the next, until anything else touches a surface.
#include <cstring>

#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/pixel_blit.h"

namespace {
struct cHeldLock {
  IDirectDrawSurface7* lpSurface = nullptr;
  cPixelBuffer Pixels;
  DDPIXELFORMAT Format = {};
  bool bWritable = false;
  int nKey = -1;  // -1 not asked yet, 0 no single source key, 1 dwKey holds it
  uint32_t dwKey = 0;
};

enum { kMaxHeld = 16 };
cHeldLock Held[kMaxHeld];
int HeldCount = 0;
bool RunOpen = false;
// The copy a blit run's frame is shown from, and the DirectDraw that made it.
IDirectDrawSurface7* PresentCopy = nullptr;
IDirectDraw7* PresentCopyOwner = nullptr;
// Set by the tests: every blit goes through the API.
bool OwnCopyOff = false;

bool SameFormat(const DDPIXELFORMAT& a, const DDPIXELFORMAT& b) {
  return a.dwFlags == b.dwFlags && a.dwRGBBitCount == b.dwRGBBitCount && a.dwRBitMask == b.dwRBitMask &&
         a.dwGBitMask == b.dwGBitMask && a.dwBBitMask == b.dwBBitMask;
}

// The bits a source key compares: the colour channels, or the whole index.
uint32_t KeyMask(const DDPIXELFORMAT& f) {
  if (f.dwFlags & DDPF_PALETTEINDEXED8) return 0xFF;
  return f.dwRBitMask | f.dwGBitMask | f.dwBBitMask;
}

// Unlocks a held surface; the last held lock takes its place.
void Unhold(cHeldLock* h) {
  h->lpSurface->Unlock(nullptr);
  *h = Held[--HeldCount];
  Held[HeldCount] = cHeldLock();
}

// The surface's held lock, locked now if it is not (writable when asked);
// null when it cannot be locked as a plain 8, 16 or 32-bit surface.
cHeldLock* Hold(DDSURFACEDATA* sd, bool writable) {
  IDirectDrawSurface7* s = sd->lpDDS->lpSurface;
  cHeldLock* h = nullptr;
  for (int i = 0; i < HeldCount; ++i)
    if (Held[i].lpSurface == s) h = &Held[i];
  if (h && (h->bWritable || !writable)) return h;
  if (h) Unhold(h);  // held for reading only: locked again for writing
  if (HeldCount == kMaxHeld) return nullptr;
  DDSURFACEDESC2 d = {};
  d.dwSize = sizeof d;
  if (FAILED(s->Lock(nullptr, &d, DDLOCK_WAIT | (writable ? 0 : DDLOCK_READONLY), nullptr))) return nullptr;
  const int bpp = static_cast<int>(d.ddpfPixelFormat.dwRGBBitCount);
  const bool plain = (d.ddpfPixelFormat.dwFlags & (DDPF_RGB | DDPF_PALETTEINDEXED8)) &&
                     !(d.ddpfPixelFormat.dwFlags & DDPF_ALPHAPIXELS) &&
                     (bpp == 8 || bpp == 16 || bpp == 32) && d.lPitch > 0 && d.lPitch % (bpp / 8) == 0;
  if (!plain || !d.lpSurface) {
    s->Unlock(nullptr);
    return nullptr;
  }
  h = &Held[HeldCount++];
  *h = cHeldLock();
  h->lpSurface = s;
  h->bWritable = writable;
  h->Format = d.ddpfPixelFormat;
  h->Pixels.lpBits = static_cast<uint8_t*>(d.lpSurface);
  h->Pixels.nBpp = bpp;
  h->Pixels.nPitch = static_cast<int>(d.lPitch) / (bpp / 8);
  h->Pixels.nWidth = static_cast<int>(d.dwWidth);
  h->Pixels.nHeight = static_cast<int>(d.dwHeight);
  return h;
}

bool SourceKey(cHeldLock& h, uint32_t* key) {
  if (h.nKey < 0) {
    DDCOLORKEY k = {};
    h.nKey = SUCCEEDED(h.lpSurface->GetColorKey(DDCKEY_SRCBLT, &k)) &&
                     k.dwColorSpaceLowValue == k.dwColorSpaceHighValue
                 ? 1
                 : 0;
    h.dwKey = k.dwColorSpaceLowValue;
  }
  *key = h.dwKey;
  return h.nKey == 1;
}
}  // namespace

uint64_t DDOwnBlitCopies = 0;

void DDBeginBlitRun() { RunOpen = !DDIsD3D() && !OwnCopyOff; }

bool DDEndBlitRun() {
  DDReleaseBlitRunLocks();
  const bool was_open = RunOpen;
  RunOpen = false;
  return was_open;
}

bool DDOwnFill(DDSURFACEDATA* lpDest, const DDClipRect& r, uint32_t dwColor) {
  if (!RunOpen || lpDest->nMemKind != 1) return false;
  if (HeldCount > kMaxHeld - 1) DDReleaseBlitRunLocks();
  cHeldLock* dest = Hold(lpDest, true);
  if (!dest || r.left < 0 || r.top < 0 || r.right > dest->Pixels.nWidth || r.bottom > dest->Pixels.nHeight) {
    DDLetGoOf(lpDest);
    return false;
  }
  PixFillRect(dest->Pixels, r.left, r.top, r.right - r.left, r.bottom - r.top, dwColor);
  ++DDOwnBlitCopies;
  return true;
}

IDirectDrawSurface7* DDEndBlitRunForPresent() {
  IDirectDrawSurface7* back = Display.BackBuffer.lpDDS ? Display.BackBuffer.lpDDS->lpSurface : nullptr;
  if (!RunOpen || !back || Display.BackBuffer.nMemKind != 1) {
    DDEndBlitRun();
    return back;
  }
  RunOpen = false;
  // Every held surface stays held: the next run need not lock them again.
  if (HeldCount > kMaxHeld - 1) DDReleaseBlitRunLocks();
  if (PresentCopyOwner != Display.lpDD) DDReleasePresentCopy();
  cHeldLock* from = Hold(&Display.BackBuffer, true);
  if (!from) return back;
  if (!PresentCopy) {
    DDSURFACEDESC2 c = {};
    c.dwSize = sizeof c;
    c.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
    c.dwWidth = static_cast<DWORD>(from->Pixels.nWidth);
    c.dwHeight = static_cast<DWORD>(from->Pixels.nHeight);
    c.ddpfPixelFormat = from->Format;
    c.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    if (!Display.lpDD || FAILED(Display.lpDD->CreateSurface(&c, &PresentCopy, nullptr))) {
      PresentCopy = nullptr;
      DDReleaseBlitRunLocks();
      return back;
    }
    PresentCopyOwner = Display.lpDD;
  }
  DDSURFACEDESC2 to = {};
  to.dwSize = sizeof to;
  if (FAILED(PresentCopy->Lock(nullptr, &to, DDLOCK_WAIT | DDLOCK_WRITEONLY, nullptr))) {
    DDReleaseBlitRunLocks();
    return back;
  }
  cPixelBuffer copy = from->Pixels;
  copy.lpBits = static_cast<uint8_t*>(to.lpSurface);
  copy.nPitch = static_cast<int>(to.lPitch) / (copy.nBpp / 8);
  const bool same = static_cast<int>(to.dwWidth) == copy.nWidth &&
                    static_cast<int>(to.dwHeight) == copy.nHeight &&
                    SameFormat(to.ddpfPixelFormat, from->Format);
  if (same) PixCopyInside(copy, 0, 0, copy.nWidth, copy.nHeight, from->Pixels, 0, 0, false, 0, 0);
  PresentCopy->Unlock(nullptr);
  if (!same) {
    DDReleaseBlitRunLocks();
    return back;
  }
  return PresentCopy;
}

void DDReleasePresentCopy() {
  // A copy made by an earlier DirectDraw went with it.
  if (PresentCopy && PresentCopyOwner == Display.lpDD) PresentCopy->Release();
  PresentCopy = nullptr;
  PresentCopyOwner = nullptr;
}

void DDReleaseBlitRunLocks() {
  for (int i = 0; i < HeldCount; ++i) {
    Held[i].lpSurface->Unlock(nullptr);
    Held[i] = cHeldLock();
  }
  HeldCount = 0;
}

void DDLetGoOf(const DDSURFACEDATA* lpSD) {
  const IDirectDrawSurface7* s = lpSD && lpSD->lpDDS ? lpSD->lpDDS->lpSurface : nullptr;
  if (!s) return;
  for (int i = 0; i < HeldCount; ++i)
    if (Held[i].lpSurface == s) return Unhold(&Held[i]);
}

void DDSetOwnBlitCopy(int bOn) {
  OwnCopyOff = !bOn;
  if (OwnCopyOff) DDEndBlitRun();
}

bool DDOwnBlitCopy(DDSURFACEDATA* lpDest, int x, int y, DDSURFACEDATA* lpSrc, const DDClipRect& s,
                   bool keyed) {
  if (!RunOpen) return false;
  if (lpDest->nMemKind != 1 || lpSrc->nMemKind != 1 || lpDest->lpDDS->lpSurface == lpSrc->lpDDS->lpSurface)
    return false;
  // Room for both, so that neither lock moves while the other is taken.
  if (HeldCount > kMaxHeld - 2) DDReleaseBlitRunLocks();
  cHeldLock* dest = Hold(lpDest, true);
  cHeldLock* src = dest ? Hold(lpSrc, false) : nullptr;
  uint32_t key = 0;
  if (!dest || !src || !SameFormat(dest->Format, src->Format) || (keyed && !SourceKey(*src, &key))) {
    DDLetGoOf(lpDest), DDLetGoOf(lpSrc);
    return false;
  }
  const int w = s.right - s.left, h = s.bottom - s.top;
  // The clip already keeps both rectangles inside; a surface smaller than
  // its record says is left to the API.
  if (x < 0 || y < 0 || x + w > dest->Pixels.nWidth || y + h > dest->Pixels.nHeight || s.left < 0 ||
      s.top < 0 || s.right > src->Pixels.nWidth || s.bottom > src->Pixels.nHeight) {
    DDLetGoOf(lpDest), DDLetGoOf(lpSrc);
    return false;
  }
  PixCopyInside(dest->Pixels, x, y, w, h, src->Pixels, s.left, s.top, keyed, key, KeyMask(src->Format));
  ++DDOwnBlitCopies;
  return true;
}
