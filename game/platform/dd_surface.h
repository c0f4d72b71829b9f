// The Game's surfaces and the one display state they live in.
//
// Every picture the Game draws is a DDSURFACEDATA record. In Direct3D mode a
// record carries a DDTEXDATA part (render-target texture, system-memory copy,
// vertex buffer), in DirectDraw mode a DDDRAWDATA part (the DirectDraw surface
// and an optional index image). Both parts are defined in dd_display_win32.h;
// this header stays portable so pixel code can take records and lock objects
// without <windows.h>.
//
// The mode test is DDIsD3D(): Direct3D mode exactly while the DDSTATE exists.
#pragma once
#include <cstdint>

#include "common/containers.h"
#include "game/platform/pixel_buffer.h"
#include "game/platform/pixel_format.h"

struct DDTEXDATA;   // Direct3D part of a record
struct DDDRAWDATA;  // DirectDraw part of a record
struct DDSTATE;     // Direct3D state, present only in Direct3D mode
struct HWND__;
struct IDirectDraw7;
struct IDirect3D9;
struct IDirect3DDevice9;
struct IDirectDrawClipper;
struct IDirectDrawPalette;

enum { kSurfacePathSize = 260 };

// One surface. Constructed empty; kept in arrays, vectors and lists and copied
// as plain data (the parts are owned through the record that created them).
struct DDSURFACEDATA {
  DDTEXDATA* lpDT = nullptr;
  DDDRAWDATA* lpDDS = nullptr;
  char szSurfaceType[kSurfacePathSize] = {};  // "OffScreen", "BackBuffer", ...
  int nWidth = 0, nHeight = 0;
  char szFileName[kSurfacePathSize] = {};  // bitmap it came from; "E" = blank (Direct3D)
  int nMemKind = 0;                        // 0 video memory, 1 system memory
  int nCellW = 0, nCellH = 0;              // cell size of the mirrored load
  DDSURFACEDATA* lpTwin = nullptr;         // Direct3D: record drawn instead of this one
};

// How a standard record is filled (in memory only).
struct DDSURFACEDESCRIPTOR {
  char szName[kSurfacePathSize] = {};  // bitmap path, or "E" for a blank surface
  int bColorKey = 0;
  int nMemKind = 0;
  int bTwinOnly = 0;    // Direct3D: size only, the twin stands in
  int bIndexImage = 0;  // DirectDraw 16 bits: build the index image
  int bOptional = 0;    // a failed load is not an error
  int nCellW = 0, nCellH = 0;
  int nBlankW = 0, nBlankH = 0;
};

// Fills one descriptor: name, then the nine ints in the order of the record.
DDSURFACEDESCRIPTOR SetSurfaceDesc(const char* szName, int bColorKey, int nMemKind, int bTwinOnly,
                                   int bIndexImage, int bOptional, int nCellW, int nCellH, int nBlankW,
                                   int nBlankH);

enum { kStdSurfaceCount = 69, kFontCount = 4 };

// Grows whenever a picture loaded from a bitmap may have changed (a surface
// made, loaded, restored, released, locked or drawn into, a device reset),
// so that what was drawn from such pictures and kept can be drawn again.
extern unsigned DDSurfaceEpoch;
// Grows DDSurfaceEpoch when lpSD holds a picture loaded from a bitmap.
void DDTouchSurface(const DDSURFACEDATA* lpSD);
// Builds the 69 standard descriptors (bitmaps of the bmp folder, blank work
// surfaces); called once when the program starts.
void InitSurfaceDescTable(DDSURFACEDESCRIPTOR* table);
// The four descriptors of the digit strips: empty name, colour key.
void InitFontSurfaceDescs(DDSURFACEDESCRIPTOR* table);

// The display: one per process, zero at start, owned by DDInit / DDUnInit.
struct cDisplayState {
  IDirectDraw7* lpDD = nullptr;  // null in Direct3D mode
  int bUseD3D = 0;
  int bInitialized = 0;
  HWND__* hWnd = nullptr;
  int nWidth = 0, nHeight = 0, nBpp = 0;
  int nWindowMode = 0;      // 0 exclusive full screen, 1 window
  int nBackBufferMode = 0;  // 1 one back buffer in the flip chain, else two
  int bVSync = 0;
  uint32_t dwTransparent = 0;          // transparent colour as a pixel value (colour key)
  DDSTATE* lpState = nullptr;          // Direct3D mode only
  unsigned char* lpDDColor = nullptr;  // DirectDraw mode: blue, green, red of the key
  int nRefreshRate = 0, bUseRefreshRate = 0;
  DDSURFACEDATA* lpSDTable = nullptr;
  DDSURFACEDESCRIPTOR* lpDescTable = nullptr;
  int nSurfaces = 0;
  IDirect3DDevice9* lpDevice = nullptr;
  IDirect3D9* lpD3D = nullptr;
  unsigned char bReady = 0;
  IDirectDrawClipper* lpClipper = nullptr;
  IDirectDrawPalette* lpPalette = nullptr;
  int rcClient[4] = {};  // window mode: client rectangle on the screen (l, t, r, b)
  int nDesktopBpp = 0;
  cPixelFormat PixelFormat;  // DirectDraw above 8 bits, or the Direct3D layout

  // Fixed records of the screen size.
  DDSURFACEDATA Primary;        // DirectDraw
  DDSURFACEDATA BackBuffer;     // both modes
  DDSURFACEDATA VirBackBuffer;  // Direct3D
  DDSURFACEDATA WorkSD;         // Direct3D
  DDSURFACEDATA FadeWork;       // DirectDraw: system-memory work surface of the fades
};
extern cDisplayState Display;

// The mode test every drawing function makes first.
inline bool DDIsD3D() { return Display.lpState != nullptr; }

// Palette buffer: the Game's 256 colours, 4 bytes each. Byte order by mode:
// DirectDraw 8 bits red, green, blue, flags; DirectDraw 16 bits the raw
// channel values; DirectDraw 32 bits blue, green, red; Direct3D red, green, blue.
extern unsigned char DDPaletteBuffer[256][4];

// Direct access to a surface's pixels. Lock in Direct3D mode copies a render
// target into its system-memory copy first; Unlock copies it back. The lock
// is released by Unlock or by the destructor; a second Unlock does nothing.
class cLockSurface {
 public:
  cLockSurface() = default;
  ~cLockSurface() { Unlock(); }
  cLockSurface(const cLockSurface&) = delete;
  cLockSurface& operator=(const cLockSurface&) = delete;

  // Locks the whole surface of lpSD; false leaves m_lpBits null.
  bool Lock(DDSURFACEDATA* lpSD, int nBpp);
  // Result of the unlock call (0 when nothing was locked or it succeeded).
  long Unlock();

  DDSURFACEDATA* m_lpSD = nullptr;
  unsigned char* m_lpBits = nullptr;  // first byte of the pixels
  int m_nPitch = 0;                   // row length in pixels
  int m_nBpp = 0;
  int m_nBytesPerPixel = 0;

  // Pixel helpers on the locked bits (no range checks).
  uint32_t Pixel(int x, int y) const;
  void SetPixel(int x, int y, uint32_t value);

 private:
  int m_nLockKind = 0;  // what Unlock must undo: 0 none, 1 D3D copy, 2 D3D direct, 3 DirectDraw
};

// The locked pixels as a plain buffer for the pixel effects (nWidth x nHeight
// of the record; empty when nothing is locked).
inline cPixelBuffer DDPixelBufferOf(const cLockSurface& lock, int nWidth, int nHeight) {
  cPixelBuffer b;
  if (!lock.m_lpBits) return b;
  b.lpBits = lock.m_lpBits;
  b.nPitch = lock.m_nPitch;
  b.nWidth = nWidth;
  b.nHeight = nHeight;
  b.nBpp = lock.m_nBpp;
  return b;
}

// Direct3D: replaces *lplpSD by its twin when it has one; nothing in DirectDraw mode.
void DDMirrorOf(DDSURFACEDATA** lplpSD);
// Replaces a pointer to BackBuffer by VirBackBuffer while the virtual back
// buffer is on; 1 when it did.
bool DDMapBackBuffer(DDSURFACEDATA** lplpSD);

// ---- Creating, loading and releasing records (Windows builds) ----

// Allocates the part of the current mode when missing.
void DDAllocSurfaceData(DDSURFACEDATA* lpSD);
// A blank surface; new Direct3D surfaces start filled with the key colour
// (opaque), DirectDraw ones with palette number 0.
bool DDCreateOffScreen(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind,
                       int bSizeOnly, int bRecreate);
// A surface from a bitmap file: 0 ok, 4 surface not created, 8 picture not
// loaded, or a negative Direct3D error code.
int DDCreateFromFile(DDSURFACEDATA* lpSD, const char* szFile, int bColorKey, int nBpp, int nMemKind,
                     int bSizeOnly, int bIndexImage, int nCellW, int nCellH, int bRecreate);
bool DDLoadBitmapToSurface(DDSURFACEDATA* lpSD, const char* szFile, int nBpp, int bIndexImage, int nCellW,
                           int nCellH);
bool CreateMirrorSurface(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int nCellW, int nCellH);
// 0 for the load errors 4, 8 and 9 (logged by name), else 1.
bool DDCheckSurfaceError(int code);
// Releases and refills the listed rows of a record table from lpDescTable.
bool DDLoadSurfaces(DDSURFACEDATA* lpTable, const int* lpRows, int nCount);
bool DDReloadSurface(DDSURFACEDATA* lpSD, int nBpp);
void DDFreeSurface(DDSURFACEDATA* lpSD);
void DDReleaseSurface(DDSURFACEDATA* lpSD);
void DDReleaseSurfaces(cVector<DDSURFACEDATA>& list);
void DDReleaseSurfaceList(cList<DDSURFACEDATA>& list);
bool DDCreateListSurface(cVector<DDSURFACEDATA>& list, cVector<DDSURFACEDESCRIPTOR>& descs, int nWidth,
                         int nHeight, int bColorKey, int nMemKind);
bool DDCreateListedSurface(cList<DDSURFACEDATA>& list, cList<DDSURFACEDESCRIPTOR>& descs, int nWidth,
                           int nHeight, int bColorKey, int nMemKind);
bool DDRemoveListedSurface(cList<DDSURFACEDATA>& list, cList<DDSURFACEDESCRIPTOR>& descs,
                           DDSURFACEDATA* lpSD);
bool DDCheckBitmapSize(int* lpbTooLarge, const char* szFile, int nMaxWidth, int nMaxHeight);
// Twin pointers of the standard table (Direct3D mode).
void LinkSurfaceRecords();
bool DDLoadPaletteFromFile(unsigned char (*palette)[4], const DDSURFACEDESCRIPTOR* lpDesc, int nWindowMode);
// The transparent colour is the top-left pixel of the palette picture.
bool DDSetTransmit(const DDSURFACEDESCRIPTOR* lpDesc);

// Records of the restore list (Direct3D), in creation order.
cList<DDSURFACEDATA*>& DDRestoreList();
