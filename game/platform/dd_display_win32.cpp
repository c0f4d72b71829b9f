// Display start-up and shut-down for both modes, GDI over an exclusive
// display and the display report.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/log.h"
#include "common/msg_box.h"
#include "common/platform.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dxdiag_report.h"

// ShowCursor returns the new display count, and the cursor shows while that count is 0 or more.
// This loops until the count reaches exactly 0 (show) or -1 (hide). Starting from -3, showing
// takes three calls: -2, -1, 0.
void DDShowCursorUntil(bool bShow) {
  if (bShow) {
    while (ShowCursor(TRUE) < 0) {
    }
  } else {
    while (ShowCursor(FALSE) >= 0) {
    }
  }
}

namespace {
// The message boxes of the whole program while a display exists: over an
// exclusive display through DDMessageBox, which shows the GDI surface for
// the box's lifetime; in a window as they are.
int DisplayMessageBox(void* owner, const char* text, const char* caption, unsigned type) {
  // This is installed as MsgBoxDisplayHook only while a display exists. With nWindowMode 0 (both
  // Direct3D and DirectDraw), the box goes through DDMessageBox, which brings GDI forward first.
  if (Display.bInitialized && Display.nWindowMode == 0) return DDMessageBox(text, caption, type);
  return SysMessageBox(text, caption, type, owner);
}
}  // namespace

bool DDInit(int bUseD3D, HWND__* hWnd, int nWidth, int nHeight, int nBpp, int bVSync, int nWindowMode,
            int nBackBufferMode, int nRefreshRate, int bUseRefreshRate, DDSURFACEDATA* lpSDTable,
            DDSURFACEDESCRIPTOR* lpDescTable, int nSurfaces) {
  // All parameters are stored before the mode branch. On failure they stay stored, but
  // bInitialized, bReady and the hook are left untouched.
  Display.bUseD3D = bUseD3D;
  Display.hWnd = hWnd;
  Display.nWidth = nWidth;
  Display.nHeight = nHeight;
  Display.nBpp = nBpp;
  Display.bVSync = bVSync;
  Display.nWindowMode = nWindowMode;
  Display.nBackBufferMode = nBackBufferMode;
  Display.nRefreshRate = nRefreshRate;
  Display.bUseRefreshRate = bUseRefreshRate;
  Display.lpSDTable = lpSDTable;
  Display.lpDescTable = lpDescTable;
  Display.nSurfaces = nSurfaces;

  if (bUseD3D) {
    if (!DDInitD3D(hWnd, nWidth, nHeight, nBpp, nBackBufferMode)) return false;
  } else {
    // The 4 zeroed bytes are checked again after DDExit and DDUnInit below, because those free
    // lpDDColor.
    if (!Display.lpDDColor) Display.lpDDColor = static_cast<unsigned char*>(std::calloc(4, 1));
    if (nWindowMode == 0) {
      // An earlier display is torn down before the window styles change and exclusive mode is
      // entered again.
      if (Display.bReady) DDExit();
      if (!Display.lpDDColor) Display.lpDDColor = static_cast<unsigned char*>(std::calloc(4, 1));
      SetWindowLongPtrA(hWnd, GWL_EXSTYLE, WS_EX_TOPMOST);
      SetWindowLongPtrA(hWnd, GWL_STYLE, WS_POPUP);
      // DDCheckInitError treats only codes with a name as failure. Code 3 logs
      // "SETDISPLAYMODE_ERR" and fails; 0 passes.
      if (!DDCheckInitError(DDInitFullScreen(hWnd, nWidth, nHeight, nBpp, nBackBufferMode))) return false;
    } else {
      // This runs before DDUnInit because it needs the DirectDraw object that DDUnInit releases.
      // It puts back the desktop mode left by an exclusive display.
      if (Display.lpDD) Display.lpDD->RestoreDisplayMode();
      if (Display.bReady) DDUnInit();
      if (!Display.lpDDColor) Display.lpDDColor = static_cast<unsigned char*>(std::calloc(4, 1));
      if (!DDCheckInitError(DDInitWindow(hWnd))) return false;
    }
  }
  Display.bInitialized = 1;
  Display.bReady = 1;
  // The hook is set only after success. DDUnInit removes it only while it is still this one.
  MsgBoxDisplayHook = DisplayMessageBox;
  return true;
}

bool DDInitWithFallback(int* lpbUseD3D, HWND__* hWnd, int nWidth, int nHeight, int* lpnBpp, int bVSync,
                        int nWindowMode, DDSURFACEDATA* lpSDTable, DDSURFACEDESCRIPTOR* lpDescTable,
                        int nSurfaces) {
  // The first attempt uses back buffer mode 1 and refresh 60, and applies the refresh rate only
  // when bVSync is set.
  bool ok = DDInit(*lpbUseD3D, hWnd, nWidth, nHeight, *lpnBpp, bVSync, nWindowMode, 1, 60, bVSync, lpSDTable,
                   lpDescTable, nSurfaces);
  // Only a failed Direct3D attempt is retried. The caller's flags are rewritten to DirectDraw at
  // 32 bits, so the caller sees the mode actually used. A DirectDraw failure returns false at
  // once.
  if (!ok && *lpbUseD3D) {
    DDUnInit();
    *lpbUseD3D = 0;
    *lpnBpp = 32;
    ShowWindow(hWnd, SW_SHOW);
    ok = DDInit(0, hWnd, nWidth, nHeight, 32, bVSync, nWindowMode, 1, 60, bVSync, lpSDTable, lpDescTable,
                nSurfaces);
  }
  EcLog(ok ? "DDInit成功" : "DDInit失敗");
  return ok;
}

const char* DDInitErrorName(int code) {
  switch (code) {
    case 1:
      return "CREATEEX_ERR";
    case 2:
      return "SETCOOPLEVEL_ERR";
    case 3:
      return "SETDISPLAYMODE_ERR";
    case 4:
      return "CREATESURFACE_ERR";
    case 5:
      return "GETATTACHEDSURFACE_ERR";
    case 6:
      return "CREATEPALETTE_ERR";
    case 7:
      return "SETPALETTE_ERR";
    case 10:
      return "CLIPPER_ERR";
    case 11:
      return "SETHWND_ERR";
    case 12:
      return "SETCLIPPER_ERR";
    // Codes 8, 9 and any other unlisted code, including 0, have no name.
    default:
      return nullptr;
  }
}

bool DDCheckInitError(int code) {
  const char* name = DDInitErrorName(code);
  if (!name) return true;
  EcLog(name);
  return false;
}

namespace {
void ReleaseFixedRecord(DDSURFACEDATA& sd) { DDFreeSurface(&sd); }
}  // namespace

void DDUnInit() {
  // The blit run and the present copy go first, since they may hold locks on or copies of the
  // surfaces released below.
  DDEndBlitRun();
  DDReleasePresentCopy();
  FinishDxDiagReport();
  if (Display.lpDD) {
    // The table is released only when a DirectDraw object exists. Each record is released before
    // the clipper, the palette and the object itself.
    for (int i = 0; i < Display.nSurfaces && Display.lpSDTable; ++i) DDReleaseSurface(&Display.lpSDTable[i]);
    if (Display.lpClipper) {
      Display.lpClipper->Release();
      Display.lpClipper = nullptr;
    }
    if (Display.lpPalette) {
      Display.lpPalette->Release();
      Display.lpPalette = nullptr;
    }
    // The attached back buffer of a flip chain goes with the primary; its
    // extra reference from GetAttachedSurface is dropped first.
    ReleaseFixedRecord(Display.BackBuffer);
    ReleaseFixedRecord(Display.Primary);
    ReleaseFixedRecord(Display.FadeWork);
    // Release returns the references left. Any left means something still holds the object, and
    // this is reported through SysMessageBox directly, not the hook.
    ULONG left = Display.lpDD->Release();
    if (left > 0) SysMessageBox("解放漏れがあります", "DirectDraw", MB_ICONHAND);
    Display.lpDD = nullptr;
  }
  if (Display.lpDDColor) {
    std::free(Display.lpDDColor);
    Display.lpDDColor = nullptr;
  }
  // Device objects (records, query, quad buffer, wave objects) go before the device, and the
  // device before the Direct3D object. Every pointer is nulled, so a repeated call skips these
  // releases.
  if (Display.lpD3D) {
    for (int i = 0; i < Display.nSurfaces && Display.lpSDTable; ++i) DDReleaseSurface(&Display.lpSDTable[i]);
    ReleaseFixedRecord(Display.WorkSD);
    ReleaseFixedRecord(Display.VirBackBuffer);
    ReleaseFixedRecord(Display.BackBuffer);
    DDReleaseFrameQuery();
    DDReleaseQuadBuffer();
    DDReleaseWaveObjects();
    if (Display.lpDevice) {
      Display.lpDevice->Release();
      Display.lpDevice = nullptr;
    }
    Display.lpD3D->Release();
    Display.lpD3D = nullptr;
  }
  if (Display.lpState) {
    delete Display.lpState;
    Display.lpState = nullptr;
  }
  DDRestoreList().clear();
  Display.bReady = 0;
  Display.bInitialized = 0;
  if (MsgBoxDisplayHook == DisplayMessageBox) MsgBoxDisplayHook = nullptr;
}

void DDExit() { DDUnInit(); }

bool DDShowGDI(int bShow) {
  DDEndBlitRun();
  // A windowed display already shows GDI, so there is nothing to do.
  if (Display.nWindowMode != 0) return true;
  if (DDIsD3D()) {
    if (bShow) {
      // Showing raises the cursor count once. Hiding drives the count to -1 however many shows
      // came before.
      if (FAILED(Display.lpDevice->SetDialogBoxMode(TRUE))) return false;
      ShowCursor(TRUE);
      return true;
    }
    DDShowCursorUntil(false);
    return SUCCEEDED(Display.lpDevice->SetDialogBoxMode(FALSE));
  }
  if (bShow) {
    // The GDI surface is flipped to the front so the box drawn by GDI is visible over the
    // exclusive display.
    if (!Display.lpDD || FAILED(Display.lpDD->FlipToGDISurface())) return false;
    ShowCursor(TRUE);
    return true;
  }
  DDShowCursorUntil(false);
  return true;
}

int DDMessageBox(const char* szText, const char* szCaption, unsigned uStyle) {
  // When GDI cannot be brought forward, no box is shown and 0 is returned, as a failed MessageBox
  // returns.
  if (!DDShowGDI(1)) return 0;
  const int answer = SysMessageBox(szText, szCaption, uStyle, DDWindow());
  DDShowGDI(0);
  return answer;
}



bool LogDisplayReport() {
  // Only a failure of this first Log makes the report fail; later results are ignored.
  if (!Log(Display.nWindowMode != 0 ? "Mode : Window" : "Mode : Fullscreen")) return false;
  Log("Bpp : %d", Display.nBpp);
  if (Display.lpDD) {
    DDSCAPS2 caps = {};
    caps.dwCaps = DDSCAPS_VIDEOMEMORY;
    DWORD total = 0, free_bytes = 0;
    Display.lpDD->GetAvailableVidMem(&caps, &total, &free_bytes);
    // Bytes are divided into megabytes: 268435456 logs "256.000MB". Without a DirectDraw object,
    // only the mode and depth are logged.
    Log("VRAM Total : %.3fMB", total / 1048576.0);
    Log("VRAM Free : %.3fMB", free_bytes / 1048576.0);
    DWORD rate = 0;
    Display.lpDD->GetMonitorFrequency(&rate);
    Log("RR : %u", static_cast<unsigned>(rate));
  }
  return true;
}

void DDBeginScene() {
  DDSTATE* st = Display.lpState;
  // The bSceneBegun flag makes repeated calls open the scene once.
  if (!st || st->bSceneBegun || !Display.lpDevice) return;
  Display.lpDevice->BeginScene();
  st->bSceneBegun = 1;
}

void DDEndScene() {
  DDSTATE* st = Display.lpState;
  if (!st || !Display.lpDevice) return;
  // Queued quads belong to this scene even when nothing else opened it: a
  // frame made of blits alone opens it here, so that they are drawn before
  // the present and not into the next frame.
  DDFlushQuads();
  // This check follows the flush because the flush can itself open the scene and set bSceneBegun.
  if (!st->bSceneBegun) return;
  Display.lpDevice->EndScene();
  st->bSceneBegun = 0;
}

cFlipTimes DDLastFlip;

double DDClockMs() {
  // The frequency is read once, on the first call. At 10,000,000 ticks per second this gives 10000
  // ticks per ms, so a counter of 25,000,000 returns 2500.
  static const double ticks_per_ms = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return double(f.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) / ticks_per_ms;
}

int DDFlip() {
  DDSTATE* st = Display.lpState;
  // Without Direct3D state there is nothing to present, and the flip counts as done.
  if (!st) return 1;
  const double start = DDClockMs();
  // The virtual back buffer is copied onto the real one while the scene is still open, so the copy
  // lands in this frame.
  if (st->bUseVirBackBuffer) DDCopyVirBackBuffer(&Display.BackBuffer, &Display.VirBackBuffer);
  DDEndScene();
  const double finished = DDClockMs();
  DDLastFlip.polls = DDWaitForPreviousFrame();
  const double waited = DDClockMs();
  HRESULT hr = Display.lpDevice->Present(nullptr, nullptr, nullptr, nullptr);
  const double presented = DDClockMs();
  // The three spans split the flip: the copy and scene end, the wait for the previous frame, and
  // Present.
  DDLastFlip.finish_ms = finished - start;
  DDLastFlip.wait_ms = waited - finished;
  DDLastFlip.present_ms = presented - waited;
  // Only a lost device returns 0. A lost exclusive display is minimised without taking focus, and
  // the frame end is not marked.
  if (hr == D3DERR_DEVICELOST) {
    if (Display.nWindowMode == 0) ShowWindow(DDWindow(), SW_SHOWMINNOACTIVE);
    return 0;
  }
  DDMarkFrameEnd();
  return 1;
}

long DDPresentDirectDraw(int bWaitVBlank, int bCopy) {
  // The result is an HRESULT from Blt or Flip, or 0 when no DirectDraw surfaces exist.
  if (DDIsD3D() || !Display.Primary.lpDDS || !Display.BackBuffer.lpDDS) return 0;
  IDirectDrawSurface7* primary = Display.Primary.lpDDS->lpSurface;
  IDirectDrawSurface7* back = Display.BackBuffer.lpDDS->lpSurface;
  if (!primary || !back) {
    DDEndBlitRun();
    return 0;
  }
  if (Display.nWindowMode != 0) {
    // The frame is done: a blit run's frame is shown from its copy.
    IDirectDrawSurface7* shown = DDEndBlitRunForPresent();
    if (bWaitVBlank) Display.lpDD->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN, nullptr);
    // The rcClient fields hold left, top, right and bottom in RECT order.
    RECT rc = {Display.rcClient[0], Display.rcClient[1], Display.rcClient[2], Display.rcClient[3]};
    return primary->Blt(&rc, shown, nullptr, DDBLT_WAIT, nullptr);
  }
  DDEndBlitRun();
  // Copying keeps the back buffer's contents for the next frame. Flip swaps the two surfaces
  // instead.
  if (bCopy)
    return DDBltFast(&Display.Primary, 0, 0, Display.nWidth, Display.nHeight, &Display.BackBuffer, 0, 0, 0);
  return primary->Flip(nullptr, DDFLIP_WAIT);
}
