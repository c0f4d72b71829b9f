// DirectDraw 7 start-up: the exclusive full-screen flip chain and the window
// mode with its clipper, the 256-entry palette and the pixel format.
#include <cstring>

#include "common/log.h"
#include "game/platform/dd_palette.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/start_timing.h"
#include "game/platform/start_warmup.h"

namespace {
// The longest the display waits for the DirectDraw object made ahead.
const uint32_t kWarmDirectDrawWaitMs = 10000;

// Allocates the DirectDraw half of a record only when it has none, so a second call keeps the
// first; it must run before CreateSurface or GetAttachedSurface writes into lpDDS->lpSurface.
void AllocDDPart(DDSURFACEDATA& sd) {
  if (!sd.lpDDS) sd.lpDDS = new DDDRAWDATA();
}

// Entries 10-245 are the Game's own (reserved for palette animation).
HRESULT CreatePalette(bool bWindow) {
  // Full screen gives every entry PC_RESERVED with red and green equal to its index. A window does
  // that only inside the range above; the other entries are PC_EXPLICIT, whose low word (peRed i,
  // peGreen 0) names system palette index i. Example: in a window, i = 5 maps to system entry 5,
  // while i = 100 becomes a reserved entry with red and green 100.
  PALETTEENTRY pe[256];
  for (int i = 0; i < 256; ++i) {
    bool own = !bWindow || (i >= 10 && i <= 245);
    if (own) {
      pe[i].peRed = static_cast<BYTE>(i);
      pe[i].peGreen = static_cast<BYTE>(i);
      pe[i].peBlue = 0;
      pe[i].peFlags = PC_RESERVED;
    } else {
      pe[i].peRed = static_cast<BYTE>(i);
      pe[i].peGreen = 0;
      pe[i].peBlue = 0;
      pe[i].peFlags = PC_EXPLICIT;
    }
  }
  // Only in full screen does entry 0 get a blue of 255 as well.
  if (!bWindow) pe[0].peBlue = 255;
  return Display.lpDD->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, pe, &Display.lpPalette, nullptr);
}
}  // namespace

// Returns 0 when ready, otherwise the failing step: 1 DirectDraw object, 2 cooperative level, 3
// display mode, 4 primary or fade surface, 5 attached back buffer, 6 palette creation, 7
// SetPalette. Objects made before the failing step stay in Display.
int DDInitFullScreen(HWND__* hWnd, int nWidth, int nHeight, int nBpp, int nBackBufferMode) {
  Display.FadeWork.nMemKind = 1;
  for (DDSURFACEDATA* sd : {&Display.BackBuffer, &Display.Primary, &Display.FadeWork}) {
    sd->nWidth = nWidth;
    sd->nHeight = nHeight;
  }
  Display.BackBuffer.nMemKind = 0;
  Display.Primary.nMemKind = 0;

  // Waits at most the bounded time for the object made ahead, then creates its own.
  Display.lpDD = TakeWarmDirectDraw(kWarmDirectDrawWaitMs);
  if (!Display.lpDD &&
      FAILED(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&Display.lpDD), IID_IDirectDraw7, nullptr))) {
    Display.lpDD = nullptr;
    LogBoth("DirectDrawCreateEx Err");
    return 1;
  }
  if (FAILED(
          Display.lpDD->SetCooperativeLevel(hWnd, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT))) {
    LogBoth("SetCooperativeLevel Err");
    return 2;
  }
  HRESULT hr;
  cStepTimer mode_timer("Display mode set");
  // The stored refresh rate is tried first; if the mode is refused with it, the same mode is asked
  // for at the default rate (0).
  if (Display.bUseRefreshRate) {
    hr = Display.lpDD->SetDisplayMode(nWidth, nHeight, nBpp, Display.nRefreshRate, 0);
    if (FAILED(hr)) hr = Display.lpDD->SetDisplayMode(nWidth, nHeight, nBpp, 0, 0);
  } else {
    hr = Display.lpDD->SetDisplayMode(nWidth, nHeight, nBpp, 0, 0);
  }
  mode_timer.Stop();
  if (FAILED(hr)) {
    LogBoth("SetDisplayMode Err");
    return 3;
  }
  DDSURFACEDESC2 sd = {};
  sd.dwSize = sizeof sd;
  sd.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  // Mode 1 gives one back buffer in the flip chain, and any other value gives two.
  sd.dwBackBufferCount = nBackBufferMode == 1 ? 1 : 2;
  sd.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
  AllocDDPart(Display.Primary);
  if (FAILED(Display.lpDD->CreateSurface(&sd, &Display.Primary.lpDDS->lpSurface, nullptr))) {
    Display.Primary.lpDDS->lpSurface = nullptr;
    LogBoth("Primary CreateSurface Err");
    return 4;
  }
  AllocDDPart(Display.BackBuffer);
  DDSCAPS2 caps = {};
  caps.dwCaps = DDSCAPS_BACKBUFFER;
  // The back buffer record holds the surface attached to the primary's flip chain, not a
  // separately created surface.
  if (FAILED(Display.Primary.lpDDS->lpSurface->GetAttachedSurface(&caps,
                                                                  &Display.BackBuffer.lpDDS->lpSurface))) {
    Display.BackBuffer.lpDDS->lpSurface = nullptr;
    LogBoth("GetAttachedSurface Err");
    return 5;
  }
  if (!DDCreateOffScreen(&Display.FadeWork, nWidth, nHeight, 0, 1, 0, 0)) return 4;
  if (FAILED(CreatePalette(false))) {
    LogBoth("CreatePalette Err");
    return 6;
  }
  // At 8 bits or fewer the palette is attached to the primary; deeper modes read the pixel format
  // instead.
  if (nBpp <= 8) {
    if (FAILED(Display.Primary.lpDDS->lpSurface->SetPalette(Display.lpPalette))) {
      LogBoth("SetPalette Err");
      return 7;
    }
  } else {
    DDGetPixelFormat(&Display.PixelFormat);
  }
  DDShowCursorUntil(false);
  return 0;
}

// Same return codes as full screen, except that there is no 3 (the display mode is left alone),
// plus 10 to 12 for the clipper steps. The client rectangle is stored in screen coordinates.
// Example: a 640x480 client area at screen (100, 50) gives rcClient {100, 50, 740, 530} and w =
// 640, h = 480.
int DDInitWindow(HWND__* hWnd) {
  RECT rc;
  GetClientRect(hWnd, &rc);
  POINT tl = {rc.left, rc.top}, br = {rc.right, rc.bottom};
  ClientToScreen(hWnd, &tl);
  ClientToScreen(hWnd, &br);
  Display.rcClient[0] = tl.x;
  Display.rcClient[1] = tl.y;
  Display.rcClient[2] = br.x;
  Display.rcClient[3] = br.y;
  int w = br.x - tl.x, h = br.y - tl.y;
  for (DDSURFACEDATA* s : {&Display.Primary, &Display.BackBuffer, &Display.FadeWork}) {
    s->nWidth = w;
    s->nHeight = h;
  }
  Display.Primary.nMemKind = 0;
  // A window draws into a back buffer in system memory, shown by one copy a
  // frame: the frame's many small blits are cheaper there (a video-memory
  // back buffer makes each of them a round trip through the display
  // driver), and such a surface is never lost.
  Display.BackBuffer.nMemKind = 1;
  Display.FadeWork.nMemKind = 1;
  HDC dc = GetDC(hWnd);
  // The desktop's depth, read here because no mode is set, later decides between palette and pixel
  // format.
  Display.nDesktopBpp = GetDeviceCaps(dc, BITSPIXEL);
  ReleaseDC(hWnd, dc);
  cStepTimer create_timer("DirectDraw created");

  Display.lpDD = TakeWarmDirectDraw(kWarmDirectDrawWaitMs);
  if (!Display.lpDD &&
      FAILED(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&Display.lpDD), IID_IDirectDraw7, nullptr))) {
    Display.lpDD = nullptr;
    LogBoth("DirectDrawCreateEx Err");
    return 1;
  }
  create_timer.Stop();
  cStepTimer coop_timer("DirectDraw cooperative level");
  // The normal level shares the screen with other windows, so there is no display mode change and
  // no flip chain, only a plain primary.
  if (FAILED(Display.lpDD->SetCooperativeLevel(hWnd, DDSCL_NORMAL))) {
    LogBoth("SetCooperativeLevel Err");
    return 2;
  }
  DDSURFACEDESC2 sd = {};
  sd.dwSize = sizeof sd;
  sd.dwFlags = DDSD_CAPS;
  sd.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
  coop_timer.Stop();
  cStepTimer surf_timer("DirectDraw surfaces created");
  AllocDDPart(Display.Primary);
  if (FAILED(Display.lpDD->CreateSurface(&sd, &Display.Primary.lpDDS->lpSurface, nullptr))) {
    Display.Primary.lpDDS->lpSurface = nullptr;
    LogBoth("Primary CreateSurface Err");
    return 4;
  }
  // Both off-screen surfaces take the client size and the memory kind chosen above.
  if (!DDCreateOffScreen(&Display.BackBuffer, w, h, 0, Display.BackBuffer.nMemKind, 0, 0)) return 4;
  if (!DDCreateOffScreen(&Display.FadeWork, w, h, 0, Display.FadeWork.nMemKind, 0, 0)) return 4;
  if (FAILED(CreatePalette(true))) {
    LogBoth("CreatePalette Err");
    return 6;
  }
  if (Display.nDesktopBpp <= 8) {
    if (FAILED(Display.Primary.lpDDS->lpSurface->SetPalette(Display.lpPalette))) {
      LogBoth("SetPalette Err");
      return 7;
    }
  } else {
    DDGetPixelFormat(&Display.PixelFormat);
  }
  surf_timer.Stop();
  cStepTimer clip_timer("DirectDraw clipper");
  // The clipper is bound to the window and attached to the primary, so copies onto the primary
  // stay within the window's visible area.
  if (FAILED(Display.lpDD->CreateClipper(0, &Display.lpClipper, nullptr))) {
    Display.lpClipper = nullptr;
    LogBoth("CreateClipper Err");
    return 10;
  }
  if (FAILED(Display.lpClipper->SetHWnd(0, hWnd))) {
    LogBoth("SetHWnd Err");
    return 11;
  }
  if (FAILED(Display.Primary.lpDDS->lpSurface->SetClipper(Display.lpClipper))) {
    LogBoth("SetClipper Err");
    return 12;
  }
  DDShowCursorUntil(true);
  return 0;
}

// Leaves *lpFormat untouched in Direct3D mode, without a primary surface, or when GetPixelFormat
// fails. Otherwise it builds the record from the surface's channel masks and bit count.
void DDGetPixelFormat(cPixelFormat* lpFormat) {
  if (DDIsD3D() || !Display.Primary.lpDDS || !Display.Primary.lpDDS->lpSurface) return;
  DDPIXELFORMAT pf = {};
  pf.dwSize = sizeof pf;
  if (FAILED(Display.Primary.lpDDS->lpSurface->GetPixelFormat(&pf))) return;
  PixelFormatFromMasks(*lpFormat, pf.dwRBitMask, pf.dwGBitMask, pf.dwBBitMask,
                       static_cast<int>(pf.dwRGBBitCount));
}
