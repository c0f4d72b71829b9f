// Lost Direct3D devices and lost DirectDraw surfaces.
#include <cstring>

#include "common/log.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display.h"
#include "game/platform/dd_effect.h"
#include "game/platform/dd_effect_win32.h"
#include "game/platform/dd_recover.h"

namespace {

// Lets go of every default-pool object the device itself still holds (the
// current render target and the bound textures), so that Reset can succeed.
void DropDeviceReferences(IDirect3DDevice9* d) {
  DDReleaseQuadBuffer();
  DDReleaseWaveObjects();
  IDirect3DSurface9* back = nullptr;
  if (SUCCEEDED(d->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back)) && back) {
    d->SetRenderTarget(0, back);
    back->Release();
  }
  for (DWORD s = 0; s < 2; ++s) d->SetTexture(s, nullptr);
  d->SetStreamSource(0, nullptr, 0, 0);
}

bool IsLost(IDirectDrawSurface7* s) { return s && s->IsLost() == DDERR_SURFACELOST; }

}  // namespace

int DDRestoreSurface() {
  if (!DDIsD3D()) {
    EcLogf("DDではDDRestoreSurfaceは未対応");
    return 1;
  }
  IDirect3DDevice9* d = Display.lpDevice;
  if (!d) return 0;
  DDEndScene();
  DropDeviceReferences(d);
  DDReleaseDeviceObjects();
  // Still lost: try again later (releasing again then is harmless). A device
  // that works already is reset as well, since its textures are now released.
  const HRESULT hr = d->TestCooperativeLevel();
  if (hr != D3DERR_DEVICENOTRESET && hr != D3D_OK) return 0;
  D3DPRESENT_PARAMETERS pp = Display.lpState->d3dpp;
  if (FAILED(d->Reset(&pp))) return 0;
  DDCreateDeviceObjects();
  if (Display.nWindowMode == 0) ShowWindow(DDWindow(), SW_SHOWNORMAL);
  return 1;
}

long DDRequestRestore() {
  if (!Display.hWnd) return 0;
  return static_cast<long>(SendMessageA(DDWindow(), WM_DD_RESTORE, 0, 0));
}

bool DDRestore() {
  if (DDIsD3D()) {
    EcLogf("D3DではDDRestoreは未対応");
    return true;
  }
  DDEndBlitRun();
  IDirectDrawSurface7* primary = Display.Primary.lpDDS ? Display.Primary.lpDDS->lpSurface : nullptr;
  if (!IsLost(primary)) return true;
  ++DDSurfaceEpoch;
  primary->Restore();
  IDirectDrawSurface7* back = Display.BackBuffer.lpDDS ? Display.BackBuffer.lpDDS->lpSurface : nullptr;
  if (IsLost(back)) back->Restore();
  for (int i = 0; Display.lpSDTable && i < Display.nSurfaces; ++i) {
    DDSURFACEDATA* sd = &Display.lpSDTable[i];
    IDirectDrawSurface7* s = sd->lpDDS ? sd->lpDDS->lpSurface : nullptr;
    if (!IsLost(s)) continue;
    s->Restore();
    if (sd->nMemKind == 0 && sd->szFileName[0] != '\0' && std::strcmp(sd->szFileName, "E") != 0)
      DDReloadSurface(sd, Display.nBpp);
  }
  if (Display.nBpp == 8) DDSetPaletteEntriesDD(0, 256, DDBasePalette);
  return true;
}
