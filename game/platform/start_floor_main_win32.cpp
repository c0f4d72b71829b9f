// The least a Game start-up must do before its first frame, in plain
// Win32, DirectDraw 7 or Direct3D 9 calls and nothing of the Game's own:
// a window, the display device, one cleared frame presented, one font drawn
// (the Game's digit pictures) and one 640 x 480 picture made a texture.
// Prints how long each step took and when the first frame was shown,
// counted from the process's creation as the Game's report log counts: the
// floor under the Game's own start-up on this system.
// Usage: start_floor d3d9|ddraw
#include <windows.h>
#include <d3d9.h>
#include <d3dx9.h>
#include <ddraw.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "common/system_info.h"

namespace {

// The Game's default face, in Shift-JIS.
const char kFace[] = "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e";

LARGE_INTEGER Frequency() {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return f;
}

// Prints the step's duration since the last call.
void Step(const char* what) {
  // Both statics are set on the first call. The "(start)" step therefore prints about 0 ms and
  // fixes the baseline that later steps count from.
  static const LARGE_INTEGER freq = Frequency();
  static LARGE_INTEGER last = [] {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  // Converts the counter difference to milliseconds by the counter's frequency.
  std::printf("%-28s %6.0f ms\n", what, double(now.QuadPart - last.QuadPart) * 1000.0 / double(freq.QuadPart));
  std::fflush(stdout);
  last = now;
}

HWND MakeWindow() {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "StartFloor";
  // The class uses DefWindowProcA, so the window handles no message of its own.
  RegisterClassA(&wc);
  RECT rc = {0, 0, 640, 480};
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  // Grows rc by the caption and border so that the client area is 640 x 480.
  AdjustWindowRect(&rc, style, FALSE);
  HWND hwnd = CreateWindowExA(0, "StartFloor", "start floor", style, 100, 100, rc.right - rc.left,
                              rc.bottom - rc.top, nullptr, nullptr, wc.hInstance, nullptr);
  ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

// A 640 x 480 8-bit picture in memory, as the Game's sheets are.
std::vector<unsigned char> Picture() {
  // The offset is 14 (file header) + 40 (info header) + 1024 (palette) = 1078. A 640-byte row is a
  // multiple of 4, so the rows need no padding.
  const int w = 640, h = 480, palette = 256 * 4, offset = 14 + 40 + palette;
  std::vector<unsigned char> b(offset + w * h, 0);
  auto put32 = [&b](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (unsigned char)(v >> (8 * i));
  };
  b[0] = 'B', b[1] = 'M';
  put32(2, (uint32_t)b.size());
  put32(10, offset);
  put32(14, 40);
  put32(18, w);
  // A positive height makes the rows bottom-up.
  put32(22, h);
  // One plane, 8 bits per pixel. Byte 46 then gives 256 palette colours used.
  b[26] = 1, b[28] = 8;
  put32(46, 256);
  // Palette entries are blue, green, red, reserved, so entry i has blue and green set to i and red
  // 0.
  for (int i = 0; i < 256; ++i) b[54 + 4 * i] = b[54 + 4 * i + 1] = (unsigned char)i;
  // The index wraps at 256: pixel 37 gives 259, stored as 3.
  for (int i = 0; i < w * h; ++i) b[offset + i] = (unsigned char)(i * 7);
  return b;
}

int RunD3D9(HWND hwnd) {
  IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
  Step("Direct3DCreate9");
  if (!d3d) return 1;
  D3DPRESENT_PARAMETERS pp = {};
  pp.BackBufferFormat = D3DFMT_X8R8G8B8;
  pp.BackBufferCount = 1;
  pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
  pp.Windowed = TRUE;
  pp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
  pp.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
  IDirect3DDevice9* dev = nullptr;
  // Tries hardware vertex processing first, then software, and gives up only when both fail.
  if (FAILED(d3d->CreateDevice(0, D3DDEVTYPE_HAL, hwnd, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, &dev)) &&
      FAILED(d3d->CreateDevice(0, D3DDEVTYPE_HAL, hwnd, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &pp, &dev)))
    return 1;
  Step("CreateDevice");
  // Dark blue, the same colour the DirectDraw path fills its frame with.
  dev->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_XRGB(0, 0, 64), 1.0f, 0);
  dev->BeginScene();
  dev->EndScene();
  dev->Present(nullptr, nullptr, nullptr, nullptr);
  Step("first frame presented");
  // Counted from the process's creation, not from the Step baseline.
  std::printf("%-28s %6u ms after the process began\n", "first frame shown", (unsigned)ProcessUptimeMs());
  // The system's font list is made on the first use of any font: measured
  // apart from the drawing of the digits.
  HFONT gdi_font = CreateFontA(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, kFace);
  // Measuring "0" in a memory DC makes GDI realise the font without drawing to the window.
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, gdi_font);
  SIZE size;
  GetTextExtentPoint32A(mem, "0", 1, &size);
  SelectObject(mem, old);
  DeleteDC(mem);
  DeleteObject(gdi_font);
  Step("first font used (GDI)");
  ID3DXFont* font = nullptr;
  ID3DXSprite* sprite = nullptr;
  D3DXFONT_DESCA fd = {};
  fd.Height = 16;
  fd.CharSet = SHIFTJIS_CHARSET;
  std::snprintf(fd.FaceName, sizeof fd.FaceName, "%s", kFace);
  // Results are not checked here; the drawing below is skipped when either object is missing.
  D3DXCreateFontIndirectA(dev, &fd, &font);
  D3DXCreateSprite(dev, &sprite);
  Step("font and sprite created");
  dev->BeginScene();
  if (font && sprite) {
    sprite->Begin(D3DXSPRITE_ALPHABLEND);
    // A zero-size rectangle with DT_NOCLIP draws each digit from its top-left corner, and each
    // digit moves 16 pixels right. The colour is opaque yellow in ARGB.
    RECT rc = {10, 10, 10, 10};
    for (const char* d = "0123456789"; *d; ++d, rc.left += 16) font->DrawTextA(sprite, d, 1, &rc, DT_NOCLIP, 0xFFFFFF00);
    sprite->End();
  }
  dev->EndScene();
  dev->Present(nullptr, nullptr, nullptr, nullptr);
  Step("digits drawn and presented");
  const std::vector<unsigned char> bmp = Picture();
  IDirect3DTexture9* tex = nullptr;
  // Decodes the in-memory BMP into a 640 x 480 render-target texture, with opaque magenta as the
  // colour key made transparent.
  D3DXCreateTextureFromFileInMemoryEx(dev, bmp.data(), (UINT)bmp.size(), 640, 480, 1, D3DUSAGE_RENDERTARGET,
                                      D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, 0xFFFF00FF,
                                      nullptr, nullptr, &tex);
  Step("640x480 picture by D3DX");
  IDirect3DTexture9* blank = nullptr;
  // A second upload path without D3DX: a blank render-target texture is filled from a
  // system-memory surface by UpdateSurface.
  dev->CreateTexture(640, 480, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &blank, nullptr);
  IDirect3DSurface9 *staging = nullptr, *level = nullptr;
  dev->CreateOffscreenPlainSurface(640, 480, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &staging, nullptr);
  if (blank && staging && SUCCEEDED(blank->GetSurfaceLevel(0, &level))) dev->UpdateSurface(staging, nullptr, level, nullptr);
  Step("640x480 texture uploaded");
  // Releases in roughly the reverse order of creation, the device before the Direct3D object, and
  // skips any object that was never made.
  for (IUnknown* u : {(IUnknown*)level, (IUnknown*)staging, (IUnknown*)blank, (IUnknown*)tex, (IUnknown*)sprite,
                      (IUnknown*)font, (IUnknown*)dev, (IUnknown*)d3d})
    if (u) u->Release();
  return 0;
}

int RunDDraw(HWND hwnd) {
  IDirectDraw7* dd = nullptr;
  if (FAILED(DirectDrawCreateEx(nullptr, (void**)&dd, IID_IDirectDraw7, nullptr))) return 1;
  Step("DirectDrawCreateEx");
  // Normal (windowed) cooperation: the primary surface is the whole desktop.
  dd->SetCooperativeLevel(hwnd, DDSCL_NORMAL);
  Step("SetCooperativeLevel");
  DDSURFACEDESC2 sd = {};
  sd.dwSize = sizeof sd;
  sd.dwFlags = DDSD_CAPS;
  sd.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
  IDirectDrawSurface7 *primary = nullptr, *back = nullptr;
  if (FAILED(dd->CreateSurface(&sd, &primary, nullptr))) return 1;
  IDirectDrawClipper* clipper = nullptr;
  // A clipper tied to the window keeps blits to the primary inside the window's visible area.
  dd->CreateClipper(0, &clipper, nullptr);
  if (clipper) {
    clipper->SetHWnd(0, hwnd);
    primary->SetClipper(clipper);
  }
  sd.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  sd.dwWidth = 640;
  sd.dwHeight = 480;
  // The back surface is in system memory, so each present is a copy to the primary.
  sd.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
  if (FAILED(dd->CreateSurface(&sd, &back, nullptr))) return 1;
  Step("surfaces and clipper");
  DDBLTFX fx = {};
  fx.dwSize = sizeof fx;
  // Read in the surface's own pixel format; on a 32-bit surface it is the same dark blue as the
  // Direct3D clear.
  fx.dwFillColor = 0x000040;
  back->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
  RECT rc = {0, 0, 640, 480};
  POINT tl = {0, 0};
  // The primary covers the screen, so the client rectangle is moved to screen coordinates.
  ClientToScreen(hwnd, &tl);
  OffsetRect(&rc, tl.x, tl.y);
  primary->Blt(&rc, back, nullptr, DDBLT_WAIT, nullptr);
  Step("first frame presented");
  std::printf("%-28s %6u ms after the process began\n", "first frame shown", (unsigned)ProcessUptimeMs());
  HFONT font = CreateFontA(16, 8, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, kFace);
  HDC dc = nullptr;
  // GetDC locks the surface, so ReleaseDC must come before the next Blt from it.
  if (SUCCEEDED(back->GetDC(&dc))) {
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 10, 10, "0123456789", 10);
    SelectObject(dc, old);
    back->ReleaseDC(dc);
  }
  primary->Blt(&rc, back, nullptr, DDBLT_WAIT, nullptr);
  Step("digits drawn and presented");
  DeleteObject(font);
  back->Release();
  if (clipper) clipper->Release();
  primary->Release();
  dd->Release();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::printf("%-28s %6u ms after the process began\n", "main entered", (unsigned)ProcessUptimeMs());
  Step("(start)");
  HWND hwnd = MakeWindow();
  Step("window created and shown");
  // Any argument other than "ddraw", or none, runs the Direct3D 9 path.
  const bool ddraw = argc > 1 && std::strcmp(argv[1], "ddraw") == 0;
  const int result = ddraw ? RunDDraw(hwnd) : RunD3D9(hwnd);
  // The whole floor: what a start-up showing text and a picture cannot go under.
  std::printf("%-28s %6u ms after the process began\n", "all done", (unsigned)ProcessUptimeMs());
  DestroyWindow(hwnd);
  // The message comes after the timing lines so that a failed run still prints them.
  if (result != 0) std::printf("the display could not be set up\n");
  return result;
}
