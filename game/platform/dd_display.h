// Display initialisation, the frame and the device seams of the Game.
// One display per process (Display, dd_surface.h); created and destroyed on
// the main thread, drawn on the game thread.
#pragma once
#include "game/platform/dd_surface.h"

// Starts the display in Direct3D 9 (bUseD3D) or DirectDraw 7 mode; true when
// ready. On a failed Direct3D start the caller runs DDUnInit and calls again
// with DirectDraw at 32 bits per pixel (DDInitWithFallback does both).
bool DDInit(int bUseD3D, HWND__* hWnd, int nWidth, int nHeight, int nBpp, int bVSync, int nWindowMode,
            int nBackBufferMode, int nRefreshRate, int bUseRefreshRate, DDSURFACEDATA* lpSDTable,
            DDSURFACEDESCRIPTOR* lpDescTable, int nSurfaces);
// DDInit, and when Direct3D was asked for and failed: DDUnInit, DirectDraw at
// 32 bits. *lpbUseD3D and *lpnBpp receive what was started. Logs
// "DDInit成功" or "DDInit失敗" to the error log.
bool DDInitWithFallback(int* lpbUseD3D, HWND__* hWnd, int nWidth, int nHeight, int* lpnBpp, int bVSync,
                        int nWindowMode, DDSURFACEDATA* lpSDTable, DDSURFACEDESCRIPTOR* lpDescTable,
                        int nSurfaces);
int DDInitD3D(HWND__* hWnd, int nWidth, int nHeight, int nBpp, int nBackBufferMode);
void DDSetDefaultStates();
int DDInitFullScreen(HWND__* hWnd, int nWidth, int nHeight, int nBpp, int nBackBufferMode);
int DDInitWindow(HWND__* hWnd);
// 1 when code is not an init error; otherwise logs its name and returns 0.
bool DDCheckInitError(int code);
// The error-log name of an init error code, or null when it is none.
const char* DDInitErrorName(int code);
// Releases everything; harmless when nothing is there.
void DDUnInit();
void DDExit();

void DDUseVirBackBuffer(int bUse);
void DDCopyVirBackBuffer(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc);
void DDBeginScene();
void DDEndScene();
// Ends a Direct3D frame: 1 presented, 0 the device is lost. DirectDraw: 1.
int DDFlip();
// Where the last DDFlip's time went, for the benchmarks' frame trace
// (milliseconds): finishing the scene (the virtual back buffer's copy, the
// queued quads, the end of the scene), waiting for the previous frame (in
// polls of the device), and the present call itself.
struct cFlipTimes {
  double finish_ms = 0, wait_ms = 0, present_ms = 0;
  int polls = 0;
};
extern cFlipTimes DDLastFlip;
// Direct3D: draws the queued quads and waits, sleeping, until the device
// has done everything asked of it (at most 100 ms); for the benchmarks,
// which time the device's share of a step with it. Nothing in DirectDraw.
void DDWaitForDevice();
// Presents the DirectDraw back buffer: window mode copies it onto the client
// rectangle, full screen flips (bCopy: copies with DDBltFast instead).
// bWaitVBlank waits for the retrace first (window mode). Nothing in Direct3D.
long DDPresentDirectDraw(int bWaitVBlank, int bCopy);
bool DDShowGDI(int bShow);
// A message box over the display (the GDI surface shown for its lifetime):
// the button pressed, or 0 when the display could not leave its exclusive
// mode (no box shown). DDInit makes every MsgBox of the program go through it
// while the display is full screen (MsgBoxDisplayHook); DDUnInit undoes that.
int DDMessageBox(const char* szText, const char* szCaption, unsigned uStyle);
// The display lines of the report log (the DirectX diagnostics follow
// later: StartDxDiagReport).
bool LogDisplayReport();

// The two halves of a lost Direct3D device's recovery, each called from one
// place only: DDReleaseDeviceObjects before the device is reset (textures of
// the restore list, the fonts' device objects, the back buffer surface),
// DDCreateDeviceObjects after a successful reset (default states, back
// buffer, every listed surface re-created, fonts reset).
void DDReleaseDeviceObjects();
void DDCreateDeviceObjects();

// Fills the pixel format record from the primary surface (DirectDraw above 8 bits).
void DDGetPixelFormat(cPixelFormat* lpFormat);
