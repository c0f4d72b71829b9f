// Windows-side definitions of the display: the two mode parts of a record
// and the Direct3D state. Included only by *_win32/_d3d9/_ddraw files.
#pragma once
#include <windows.h>
#include <ddraw.h>
#include <d3d9.h>
#include <d3dx9.h>

#include "game/platform/dd_clip.h"
#include "game/platform/dd_display.h"
#include "game/platform/dd_surface.h"
#include "game/platform/pixel_alpha.h"
#include "game/platform/pixel_visible.h"

enum { kDeferredBlank = 1, kDeferredPicture = 2 };

// Direct3D part of a record.
struct DDTEXDATA {
  int nSerial = 0;                               // 0 for the back buffer and size-only records
  IDirect3DSurface9* lpSurface = nullptr;        // level 0 of the texture, or the back buffer
  IDirect3DSurface9* lpSystemSurface = nullptr;  // system-memory copy for pixel access
  IDirect3DVertexBuffer9* lpVB = nullptr;        // this source's four vertices
  IDirect3DTexture9* lpTexture = nullptr;
  D3DSURFACE_DESC desc = {};
  int bColorKey = 0;
  int bRecreated = 0;  // re-created blank by a device reset; the owner redraws it
  int bRenderTarget = 0;
  // A surface whose texture is not made yet: kDeferredBlank
  // (DDCreateOffScreenDeferred) or kDeferredPicture (DDCreateFromFileDeferred).
  int bDeferred = 0;
  // What the texture's alpha holds (eAlphaKind of pixel_alpha.h), kept by
  // every write into it: decides how a quad from it is drawn. Being set by
  // every write, it also counts them: what was learnt from the texels
  // (dd_opacity.h) holds while the count stays.
  struct cAlphaKind {
    int kind = kAlphaMixed;
    unsigned writes = 0;
    operator int() const { return kind; }
    cAlphaKind& operator=(int k) {
      kind = k;
      ++writes;
      return *this;
    }
  } nAlphaKind;
  // Where the texels show, learnt when a picture was loaded; it holds while
  // nAlphaKind.writes stays visible_at.
  cVisibleTexels visible;
  unsigned visible_at = 0;
};

// DirectDraw part of a record.
struct DDDRAWDATA {
  IDirectDrawSurface7* lpSurface = nullptr;
  unsigned char* lpIndexImage = nullptr;  // 16 bits: one palette number per pixel
  // A picture not loaded yet (DDCreateFromFileDeferred): the record holds its
  // file, size, cells and memory kind, and this its colour key.
  int bDeferred = 0;
  int bColorKey = 0;
};

// Direct3D state; its presence is Direct3D mode.
struct DDSTATE {
  D3DFORMAT fmtBackBuffer = D3DFMT_X8R8G8B8;
  D3DFORMAT fmtTexture = D3DFMT_A8R8G8B8;
  D3DPRESENT_PARAMETERS d3dpp = {};
  int bDeviceReady = 0;
  int bUseVirBackBuffer = 0;
  DDSURFACEDATA* lpTarget = nullptr;  // whose surface is the resting render target
  int bCopyingVir = 0;
  BYTE bKeyBlue = 0, bKeyGreen = 0, bKeyRed = 0, bSpare = 0;
  DWORD dwTransparentPixel = 0;
  D3DCOLOR dwKeyColor = 0xFF000000;
  int bSceneBegun = 0;
  DWORD dwDiffuse = 0xFFFFFFFF;
  int nColorOp = D3DTOP_MODULATE;
  int nAlphaOp = D3DTOP_SELECTARG1;
  int nSurfaceSerial = 1;
  int nFontSerial = 0;
};

inline HWND DDWindow() { return reinterpret_cast<HWND>(Display.hWnd); }
inline IDirect3DDevice9* DDDevice() { return Display.lpDevice; }

// One quad vertex (FVF XYZRHW | DIFFUSE | TEX1).
struct DDVERTEX {
  float x, y, z, rhw;
  D3DCOLOR color;
  float u, v;
};
enum : DWORD { kDDVertexFVF = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1 };

// ---- Batched blits (dd_quad_batch_d3d9.cpp) ----
// How a queued quad is drawn: blended (keyed texels leave the target as it
// is), or opaque with its keyed texels written as the run's key (the key
// colour onto the back buffer, the transparent pixel into a picture). A
// blended quad whose alpha is only 0 or 255 comes out the same
// alpha-tested, and one whose alpha is all 255 written plainly: neither
// reads the target, which a software renderer pays for on every pixel.
enum { kQuadBlend = 0, kQuadOpaqueKeyed = 1, kQuadAlphaTest = 2, kQuadOpaque = 3 };
// Queues a textured quad (four vertices in strip order) for target from
// texture (whose level 0 is source); quads that share target, texture,
// mode, operations and key are drawn in one call, and a quad may join an
// earlier such run only when nothing queued since overlaps it.
void DDQueueQuad(IDirect3DSurface9* target, IDirect3DTexture9* texture, IDirect3DSurface9* source, int mode,
                 int colour_op, int alpha_op, D3DCOLOR key, const DDVERTEX quad[4]);
// Draws what is queued. Every other use of the device (another draw, a
// fill, a lock, a state or target change, text, a present, a release)
// calls it first.
void DDFlushQuads();
// Drops the queue and releases the vertex buffer (with the device objects,
// before a reset and at the end); the buffer is made again when needed.
void DDReleaseQuadBuffer();

// Locks a DirectDraw surface whole (Direct3D: logs and returns true untouched).
bool DDLock(DDSURFACEDATA* lpSD, DDSURFACEDESC2* lpDesc, void** lplpBits, int nBpp);
// The Direct3D surface a record draws into (after twin and virtual mapping).
IDirect3DSurface9* DDRenderSurface(DDSURFACEDATA* lpSD);
// Sets the device's render target to lpSD's surface / back to lpTarget's.
// A target already set is not set again.
void DDSetTarget(DDSURFACEDATA* lpSD);
void DDSetTargetSurface(IDirect3DSurface9* lpSurface);
void DDRestoreTarget();
// Tests only: when set and it returns nonzero for a step's name
// ("GetSurfaceLevel", "CreateOffscreenPlainSurface", "D3DXCreateTexture",
// "D3DXCreateTextureFromFileEx"), that step of a Direct3D surface creation
// fails after its object was made, as a driver might; "A8R8G8B8 back
// buffer" makes the device refuse that back buffer format.
extern int (*DDTestFailStep)(const char* step);
// Puts back the device states the drawing functions expect after a
// helper that sets its own (the text sprite): the default states, samplers
// without mipmap filtering.
void DDRestoreDrawingStates();
// Frames in flight (Direct3D): DDFlip waits, sleeping (at most 100 ms), until
// the previous frame's commands are done before it presents the next, and
// marks each presented frame; the query goes with the device objects.
// The number of polls the wait took (0: nothing was in flight).
int DDWaitForPreviousFrame();
void DDMarkFrameEnd();
// Milliseconds from the performance counter: the frame trace's clock.
double DDClockMs();
void DDReleaseFrameQuery();
// Creates a record's 112-byte vertex buffer; false logs "CreateVertexBuffer Err".
bool DDCreateVertexBuffer(DDTEXDATA* lpDT);
// Direct3D / DirectDraw halves of the surface functions.
bool DDCreateOffScreenD3D(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind,
                          int bSizeOnly, int bRecreate);
bool DDCreateOffScreenDD(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind);
int DDCreateFromFileD3D(DDSURFACEDATA* lpSD, const char* szFile, int bColorKey, int nBpp, int nMemKind,
                        int bSizeOnly, int nCellW, int nCellH, int bRecreate);
int DDCreateFromFileDD(DDSURFACEDATA* lpSD, const char* szFile, int bColorKey, int nBpp, int nMemKind,
                       int bIndexImage, int nCellW, int nCellH);
void DDFreeSurfaceD3D(DDSURFACEDATA* lpSD);
void DDFreeSurfaceDD(DDSURFACEDATA* lpSD);
long DDBltD3D(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
              int sh, int nFlags);
long DDCopyRectD3D(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy);
// A wave in one pass: line i of lpSrc (row i, or column i when vertical)
// drawn into lpDest moved shifts[i] pixels along itself; pixels no line
// lands on take dwFill (a device colour, as DDFillSurface_UnPal takes). n
// is lpDest's height (width). false, with nothing drawn, when the device
// cannot (no pixel shader 2.0, dynamic or float texture): the caller fills
// and copies the lines then.
bool DDWaveBltD3D(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, const int* shifts, int n, bool vertical,
                  uint32_t dwFill);
// Counts a write of w x h pixels made other than by the blits and fills
// (DDPixelsWritten, DDDrawCalls).
void DDCountPixels(int w, int h);
// The waves drawn in one pass so far.
extern uint64_t DDWavePasses;
// Releases the wave's shader and shift texture (with the device objects,
// before a reset and at the end); they are made again when needed.
void DDReleaseWaveObjects();
// A device copy of lpSrc's rectangle to (x, y, w, h) of lpDest happened:
// lpDest's alpha kind takes the source's.
void DDCopiedAlpha(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const DDSURFACEDATA* lpSrc);
// Copies (sx, sy, w, h) of source to (x, y) of dest on the device
// (StretchRect, no filtering), clipped to dest; false, with nothing done,
// when the source rectangle is not inside the source or the device refuses.
bool DDCopyOnDevice(IDirect3DSurface9* dest, int dest_w, int dest_h, int x, int y, int w, int h,
                    IDirect3DSurface9* source, int source_w, int source_h, int sx, int sy);
long DDBltDD(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
             int sh, int nFlags);
long DDBltFastDD(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                 int nFlags);
// In an open blit run: the clipped same-size blit of source rectangle s to
// (x, y) done by our own copy, true; false when it is left to the API.
bool DDOwnBlitCopy(DDSURFACEDATA* lpDest, int x, int y, DDSURFACEDATA* lpSrc, const DDClipRect& s, bool keyed);
// In an open blit run: the clipped fill r of a system-memory surface done by
// our own writes, true; false when it is left to the API.
bool DDOwnFill(DDSURFACEDATA* lpDest, const DDClipRect& r, uint32_t dwColor);
// Ends the blit run before a present and returns the surface to show: in a
// window after a run, a system-memory copy of the back buffer made now, with
// the back buffer and the run's other surfaces still held locked. The display driver does the copy to
// the window after the call returns, and a lock waits for it, so the next
// frame's blit run starts drawing at once into the held back buffer while
// the driver shows this one. Else (or when no copy can be made) the run's
// locks are let go and the back buffer itself is returned.
// DDReleasePresentCopy releases the copy (with the display).
IDirectDrawSurface7* DDEndBlitRunForPresent();
void DDReleasePresentCopy();
// Loads a bitmap file as a DIB section (null on failure).
HBITMAP DDLoadBitmapFile(const char* szFile);
// A bitmap file's width and height, from its headers when they can be read
// (no decoding), else through DDLoadBitmapFile; false when neither can.
bool DDBitmapFileSize(const char* szFile, int* lpWidth, int* lpHeight);
// Shows/hides the cursor until its display count says so.
void DDShowCursorUntil(bool bShow);
// What the device holds: the records' textures (all render targets in the
// default pool) and their system-memory copies, with how many of the
// textures were drawn from or into since the display was made, and the
// deferred blank surfaces not made yet.
struct cTextureCensus {
  int nTextures = 0, nDrawn = 0, nScreenSized = 0, nSystemCopies = 0, nDeferred = 0;
  uint64_t nTextureBytes = 0, nDrawnBytes = 0, nSystemBytes = 0;
};
cTextureCensus DDTakeTextureCensus();
// Notes a texture or surface as drawn from or into (until the census is logged).
void DDNoteDeviceUse(const void* object);
// Logs "Textures at <when>: ..." to the report log, once; use notes stop then.
void DDLogTextureCensus(const char* when);
// A blank surface (as DDCreateOffScreen, colour key, no twin) whose texture
// is made only when it is first drawn into, drawn from or locked: until then
// it holds its size and is listed for the restore, and a reset leaves it
// unmade. What it shows when made is the key colour, as a blank surface
// made at once. DirectDraw makes it at once.
bool DDCreateOffScreenDeferred(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind);
// A picture loaded as DDCreateFromFile (no twin, no index image) whose
// texture or DirectDraw surface is made from its file when it is first
// used; the file's size is read now, and a file whose size cannot be read
// fails now (8).
int DDCreateFromFileDeferred(DDSURFACEDATA* lpSD, const char* szFile, int bColorKey, int nMemKind, int nCellW,
                             int nCellH);
// Makes the texture or surface of a deferred record (nothing for any
// other); false when that fails (the record then holds none and draws
// nothing). Every path that takes a record's texture or DirectDraw surface
// calls it first.
bool DDMakeDeferred(DDSURFACEDATA* lpSD);
// DirectDraw halves of the two above.
int DDCreateFromFileDeferredDD(DDSURFACEDATA* lpSD, const char* szFile, int bColorKey, int nMemKind, int nCellW,
                               int nCellH);
bool DDMakeDeferredDD(DDSURFACEDATA* lpSD);
// Moves records that a vector reallocation moved in the restore list.
void DDRelocateRecords(const DDSURFACEDATA* lpOld, int nCount, DDSURFACEDATA* lpNew);
