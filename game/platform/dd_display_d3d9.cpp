// Direct3D 9 start-up, render targets, the virtual back buffer and the two
// halves of a lost device's recovery.
#include <cstring>

#include "common/log.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_text.h"
#include "game/platform/start_timing.h"
#include "game/platform/start_warmup.h"

namespace {
const uint32_t kWarmDirect3DWaitMs = 10000;

// The record's surface as it is: a deferred one is not made for it.
IDirect3DSurface9* SurfaceMade(DDSURFACEDATA* lpSD) {
  return lpSD && lpSD->lpDT ? lpSD->lpDT->lpSurface : nullptr;
}

void InitFixedRecord(DDSURFACEDATA& sd) {
  if (!sd.lpDT) sd.lpDT = new DDTEXDATA();
}

// The device with hardware vertex processing, else software; false when
// neither can be made with these parameters.
bool CreateDevice(HWND__* hWnd, D3DPRESENT_PARAMETERS* lpParams) {
  const D3DPRESENT_PARAMETERS asked = *lpParams;
  if (SUCCEEDED(Display.lpD3D->CreateDevice(0, D3DDEVTYPE_HAL, hWnd, D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                            lpParams, &Display.lpDevice))) {
    LogBoth("Device HAL-HARD");
    return true;
  }
  *lpParams = asked;
  if (SUCCEEDED(Display.lpD3D->CreateDevice(0, D3DDEVTYPE_HAL, hWnd, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                            lpParams, &Display.lpDevice))) {
    LogBoth("Device HAL-SOFT");
    return true;
  }
  *lpParams = asked;
  Display.lpDevice = nullptr;
  return false;
}
}  // namespace

bool DDCreateVertexBuffer(DDTEXDATA* lpDT) {
  if (FAILED(Display.lpDevice->CreateVertexBuffer(4 * sizeof(DDVERTEX), D3DUSAGE_WRITEONLY, kDDVertexFVF,
                                                  D3DPOOL_MANAGED, &lpDT->lpVB, nullptr))) {
    lpDT->lpVB = nullptr;
    LogBoth("CreateVertexBuffer Err");
    return false;
  }
  return true;
}

int DDInitD3D(HWND__* hWnd, int nWidth, int nHeight, int nBpp, int nBackBufferMode) {
  cStepTimer create_timer("Direct3D created");
  // Made ahead at program start where the program asked for it; a bounded
  // wait, then our own.
  Display.lpD3D = TakeWarmDirect3D(kWarmDirect3DWaitMs);
  if (!Display.lpD3D) Display.lpD3D = Direct3DCreate9(D3D_SDK_VERSION);
  create_timer.Stop();
  if (!Display.lpD3D) {
    LogBoth("Direct3DCreate9 Err");
    return 0;
  }
  DDSTATE* st = new DDSTATE();
  st->lpTarget = nullptr;
  st->bSceneBegun = 0;
  st->dwDiffuse = 0xFFFFFFFF;
  st->nColorOp = D3DTOP_MODULATE;
  st->nAlphaOp = D3DTOP_MODULATE;
  Display.lpState = st;

  bool windowed = Display.nWindowMode == 1;
  UINT bw = windowed ? 0 : nWidth, bh = windowed ? 0 : nHeight;
  // Direct3D always draws at 32 bits per pixel. The back buffer has the
  // pictures' format where the device allows it: the virtual back buffer
  // then goes onto it as a plain copy, not a conversion.
  st->fmtBackBuffer = D3DFMT_A8R8G8B8;
  st->fmtTexture = D3DFMT_A8R8G8B8;
  Display.PixelFormat = PixelFormatD3D();

  UINT refresh = windowed ? 0 : 60;
  cStepTimer mode_timer("Display frequency set");
  if (windowed && Display.bVSync) {
    DEVMODEA dm = {};
    dm.dmSize = sizeof dm;
    dm.dmFields = DM_DISPLAYFREQUENCY;
    dm.dmDisplayFrequency = 60;
    if (ChangeDisplaySettingsA(&dm, CDS_TEST) == DISP_CHANGE_SUCCESSFUL) {
      LONG r = ChangeDisplaySettingsA(&dm, CDS_FULLSCREEN);
      if (r != 0) LogBoth("ChangeDisplaySettings Err = %x", static_cast<unsigned>(r));
    }
  }
  D3DPRESENT_PARAMETERS pp = {};
  pp.BackBufferWidth = bw;
  pp.BackBufferHeight = bh;
  pp.BackBufferFormat = st->fmtBackBuffer;
  pp.BackBufferCount = 1;
  pp.MultiSampleType = D3DMULTISAMPLE_NONE;
  pp.MultiSampleQuality = 0;
  pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
  pp.hDeviceWindow = nullptr;
  pp.Windowed = windowed;
  pp.EnableAutoDepthStencil = FALSE;
  pp.AutoDepthStencilFormat = st->fmtBackBuffer;
  pp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
  pp.FullScreen_RefreshRateInHz = refresh;
  pp.PresentationInterval = Display.bVSync ? D3DPRESENT_INTERVAL_DEFAULT : D3DPRESENT_INTERVAL_IMMEDIATE;
  st->d3dpp = pp;

  mode_timer.Stop();
  cStepTimer device_timer("Direct3D device created");
  const bool refused = DDTestFailStep && DDTestFailStep("A8R8G8B8 back buffer");
  if (refused || !CreateDevice(hWnd, &pp)) {
    // The display's own format, which every device takes.
    st->fmtBackBuffer = D3DFMT_X8R8G8B8;
    st->d3dpp.BackBufferFormat = st->d3dpp.AutoDepthStencilFormat = st->fmtBackBuffer;
    pp = st->d3dpp;
    if (!CreateDevice(hWnd, &pp)) return 0;
  }
  device_timer.Stop();
  st->bDeviceReady = 1;
  cStepTimer surfaces_timer("Direct3D surfaces created");
  DDSetDefaultStates();
  DDResetAlpha();
  DDResetBlendMode();
  st->nAlphaOp = D3DTOP_SELECTARG1;

  DDSURFACEDATA& bb = Display.BackBuffer;
  InitFixedRecord(bb);
  bb.nWidth = nWidth;
  bb.nHeight = nHeight;
  bb.nMemKind = 0;
  std::strcpy(bb.szSurfaceType, "BackBuffer");
  bb.lpDT->bRenderTarget = 1;
  if (!bb.lpDT->lpVB && !DDCreateVertexBuffer(bb.lpDT)) return 0;
  Display.lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &bb.lpDT->lpSurface);
  if (bb.lpDT->lpSurface) {
    // In a window the device takes the client size, which can be smaller
    // than the screen size: the record keeps the real one, so that locks and
    // copies of the back buffer stay inside it.
    bb.lpDT->lpSurface->GetDesc(&bb.lpDT->desc);
    bb.nWidth = static_cast<int>(bb.lpDT->desc.Width);
    bb.nHeight = static_cast<int>(bb.lpDT->desc.Height);
  }
  bb.lpDT->nSerial = 0;
  st->nSurfaceSerial = 1;
  st->nFontSerial = 0;

  InitFixedRecord(Display.VirBackBuffer);
  DDUseVirBackBuffer(0);
  st->bCopyingVir = 0;
  // Screen-sized work surfaces, made on their first use: most frames never
  // touch them, and every texture made costs the first present.
  DDCreateOffScreenDeferred(&Display.VirBackBuffer, bb.nWidth, bb.nHeight, 0, 0);
  std::strcpy(Display.VirBackBuffer.szSurfaceType, "VirBackBuffer");
  DDCreateOffScreenDeferred(&Display.WorkSD, bb.nWidth, bb.nHeight, 0, 0);
  std::strcpy(Display.WorkSD.szSurfaceType, "WorkSD");
  // The resting render target exists only now.
  DDRestoreTarget();

  if (!windowed) DDShowCursorUntil(false);
  return 1;
}

void DDSetDefaultStates() {
  IDirect3DDevice9* d = Display.lpDevice;
  if (!d) return;
  DDFlushQuads();
  d->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  d->SetRenderState(D3DRS_ZENABLE, FALSE);
  d->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  d->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
  d->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
  d->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);
  d->SetRenderState(D3DRS_COLORVERTEX, TRUE);
  // Nothing per pixel beyond the one texture stage: no lighting, fog,
  // specular or dithering, and the second stage off. The alpha test,
  // switched on by the quad batch for pictures whose alpha is only 0 or
  // 255, passes the opaque texels.
  d->SetRenderState(D3DRS_LIGHTING, FALSE);
  d->SetRenderState(D3DRS_FOGENABLE, FALSE);
  d->SetRenderState(D3DRS_SPECULARENABLE, FALSE);
  d->SetRenderState(D3DRS_DITHERENABLE, FALSE);
  d->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
  d->SetRenderState(D3DRS_ALPHAREF, 0);
  d->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
  d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
  d->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
  for (DWORD s = 0; s < 2; ++s) {
    d->SetSamplerState(s, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
    d->SetSamplerState(s, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
    d->SetSamplerState(s, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    d->SetSamplerState(s, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
  }
}

void DDRestoreDrawingStates() {
  IDirect3DDevice9* d = Display.lpDevice;
  if (!d) return;
  DDSetDefaultStates();
  d->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
  d->SetTextureStageState(0, D3DTSS_COLOROP, Display.lpState->nColorOp);
  d->SetTextureStageState(0, D3DTSS_ALPHAOP, Display.lpState->nAlphaOp);
}

IDirect3DSurface9* DDRenderSurface(DDSURFACEDATA* lpSD) {
  DDMakeDeferred(lpSD);
  return SurfaceMade(lpSD);
}

// Switching render targets is costly (each switch ends the batch being
// drawn), so a call that names the device's current target changes nothing.
void DDSetTargetSurface(IDirect3DSurface9* s) {
  if (!s) return;
  // Whoever sets a target draws next: the queued quads go first.
  DDFlushQuads();
  IDirect3DSurface9* current = nullptr;
  if (SUCCEEDED(Display.lpDevice->GetRenderTarget(0, &current)) && current) {
    current->Release();
    if (current == s) return;
  }
  Display.lpDevice->SetRenderTarget(0, s);
}

void DDSetTarget(DDSURFACEDATA* lpSD) { DDSetTargetSurface(DDRenderSurface(lpSD)); }

void DDRestoreTarget() {
  // Every drawing function sets its own target before it draws, so the
  // resting target is set only when the next draw does not name it anyway:
  // here it is remembered, and set at once only outside a scene.
  DDSTATE* st = Display.lpState;
  if (!st) return;
  IDirect3DSurface9* s = SurfaceMade(st->lpTarget);
  if (!s) s = SurfaceMade(&Display.BackBuffer);
  if (!st->bSceneBegun) DDSetTargetSurface(s);
}

void DDUseVirBackBuffer(int bUse) {
  DDSTATE* st = Display.lpState;
  if (!st) return;
  if (st->bUseVirBackBuffer && !bUse && SurfaceMade(&Display.VirBackBuffer)) {
    st->bUseVirBackBuffer = 0;  // so the copy lands on the real back buffer
    DDCopyVirBackBuffer(&Display.BackBuffer, &Display.VirBackBuffer);
  }
  // The frame goes into the virtual back buffer from now on: made now.
  if (bUse) DDMakeDeferred(&Display.VirBackBuffer);
  st->bUseVirBackBuffer = bUse;
  st->lpTarget = bUse ? &Display.BackBuffer : &Display.VirBackBuffer;
  DDSetTargetSurface(SurfaceMade(st->lpTarget));
}

bool DDMapBackBuffer(DDSURFACEDATA** lplpSD) {
  DDSTATE* st = Display.lpState;
  if (st && st->bUseVirBackBuffer && *lplpSD == &Display.BackBuffer) {
    *lplpSD = &Display.VirBackBuffer;
    DDMakeDeferred(*lplpSD);
    return true;
  }
  return false;
}

void DDCopyVirBackBuffer(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc) {
  DDSTATE* st = Display.lpState;
  if (!st || !lpDest || !lpSrc) return;
  // The frame as it is, copied on the device; a textured quad only when the
  // device cannot.
  if (lpDest->lpDT && lpSrc->lpDT && lpSrc->lpDT->lpTexture &&
      DDCopyOnDevice(DDRenderSurface(lpDest), lpDest->nWidth, lpDest->nHeight, 0, 0, lpSrc->nWidth,
                     lpSrc->nHeight, DDRenderSurface(lpSrc), lpSrc->nWidth, lpSrc->nHeight, 0, 0)) {
    DDPixelsWritten += uint64_t(lpSrc->nWidth) * uint64_t(lpSrc->nHeight);
    DDCopiedAlpha(lpDest, 0, 0, lpSrc->nWidth, lpSrc->nHeight, lpSrc);
    return;
  }
  st->bCopyingVir = 1;
  DDBltFast(lpDest, 0, 0, lpSrc->nWidth, lpSrc->nHeight, lpSrc, 0, 0, 0);
  st->bCopyingVir = 0;
}

void DDReleaseDeviceObjects() {
  if (!DDIsD3D()) return;
  DDReleaseQuadBuffer();
  DDReleaseWaveObjects();
  DDReleaseFrameQuery();
  for (DDSURFACEDATA* sd : DDRestoreList()) {
    if (!sd->lpDT) continue;
    if (sd->lpDT->lpTexture) sd->lpDT->lpTexture->Release();
    if (sd->lpDT->lpSurface) sd->lpDT->lpSurface->Release();
    sd->lpDT->lpTexture = nullptr;
    sd->lpDT->lpSurface = nullptr;
  }
  for (cFont* f : DDFontList()) f->OnLostDevice();
  if (Display.BackBuffer.lpDT && Display.BackBuffer.lpDT->lpSurface) {
    Display.BackBuffer.lpDT->lpSurface->Release();
    Display.BackBuffer.lpDT->lpSurface = nullptr;
  }
}

void DDCreateDeviceObjects() {
  if (!DDIsD3D()) return;
  DDSetDefaultStates();
  DDSURFACEDATA& bb = Display.BackBuffer;
  if (bb.lpDT && SUCCEEDED(Display.lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &bb.lpDT->lpSurface)) &&
      bb.lpDT->lpSurface) {
    bb.lpDT->lpSurface->GetDesc(&bb.lpDT->desc);
    bb.nWidth = static_cast<int>(bb.lpDT->desc.Width);
    bb.nHeight = static_cast<int>(bb.lpDT->desc.Height);
  }
  int i = 0;
  for (DDSURFACEDATA* sd : DDRestoreList()) {
    EcLogf("i = %d lpSD->szSurfaceType = %s lpSD->szFileName = %s Size = (%d,%d)", i++, sd->szSurfaceType,
           sd->szFileName, sd->nWidth, sd->nHeight);
    int bSizeOnly = sd->lpTwin != nullptr;
    int bKey = sd->lpDT ? sd->lpDT->bColorKey : 0;
    if (std::strcmp(sd->szFileName, "E") == 0 || sd->szFileName[0] == '\0') {
      DDCreateOffScreen(sd, sd->nWidth, sd->nHeight, bKey, sd->nMemKind, bSizeOnly, 1);
      if (sd->lpDT) sd->lpDT->bRecreated = 1;
    } else {
      DDCreateFromFile(sd, sd->szFileName, bKey, 32, sd->nMemKind, bSizeOnly, 0, sd->nCellW, sd->nCellH, 1);
    }
  }
  for (cFont* f : DDFontList()) f->OnResetDevice();
  // Whatever was drawn from the pictures into a surface kept between
  // frames is gone with the device.
  ++DDSurfaceEpoch;
  DDRestoreTarget();
}
