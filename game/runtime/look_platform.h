// The drawing seam of the stage's looks (background layers, block cells,
// the status window, the time, the shot work sheets): portable code decides
// every copy and fill and hands it here by surface number. The Windows part
// (look_platform_win32.cpp) draws on the display; the native part
// (look_platform_native.cpp) records the calls for the tests.
#pragma once
#include <string>
#include <vector>

// Target of a call: the frame surface, or a system surface number >= 0.
// kLookTakenFrame names, as a source, the frame LookTakeFrame handed over.
enum { kLookFrame = -1, kLookTakenFrame = -2 };
// The colour a screen effect clears the frame to before drawing it back.
enum { kLookClearColour = 16 };

// Copies the w x h rectangle at (sx, sy) of surface number `surface` of
// table (kSourceSystem or kSourceCharaBitmaps) to (x, y) of target; keyed 1
// leaves the transparent colour out. Nothing when either surface is empty.
void LookBltFast(int target, int x, int y, int w, int h, int table, int surface, int sx, int sy, int keyed);
// Fills a rectangle of target with palette colour (0 is the transparent one).
void LookFillRect(int target, int x, int y, int w, int h, int colour);
// 1 with the picture's size when that surface holds a picture, else 0.
int LookSurfaceSize(int table, int surface, int* w, int* h);
// A text of font slot at (x, y) of the frame.
void LookText(int font, int x, int y, const char* text);
// The decimal digits of value in a field of `digits` cells of cw x ch from
// (sx, sy) of a system surface, with the transparent colour; a shorter
// value moves right by the missing cells (by half of them when centred).
void LookNumber(int x, int y, int cw, int ch, int surface, int sx, int sy, int value, int digits, int centre);

// 1 when the 32 x 32 cell at (sx, sy) of surface number `surface` of table,
// drawn keyed onto the frame, covers its place whole (no transparent
// pixel); 0 when it does not or the display cannot tell.
int LookCellOpaque(int table, int surface, int sx, int sy);
// Natively: the surfaces whose cells LookCellOpaque reports opaque (none
// after LookRecording).
void LookSetOpaqueSurface(int table, int surface, int opaque);

// ---- Surfaces the play scene makes (the sight mask) ----
// Releases system surface number `surface` and creates it blank at w x h,
// colour-keyed, in system memory; 0 when it could not be created.
int LookCreateSurface(int surface, int w, int h);
void LookReleaseSurface(int surface);
// Copies, opaque, the disc of radius r around (scx, scy) of system surface
// source to (cx, cy) of target.
void LookCircleBlt(int target, int cx, int cy, int r, int source, int scx, int scy);
// Natively: LookCreateSurface fails for that surface number.
void LookFailCreate(int surface);

// ---- The block cells' cache (block_cache.cpp) ----
// 1 when the platform keeps a w x h surface for side `side` (0 behind, 1 in
// front) between frames (both display modes do, making it blank on first use),
// with in *epoch a number that changes whenever that surface or the
// pictures drawn into it may have changed (made again, loaded, restored);
// 0 when the blocks are drawn straight to the frame.
int LookCacheReady(int side, int w, int h, unsigned* epoch);
// Fills the cache of side with the transparent colour.
void LookCacheClear(int side);
// As LookBltFast, keyed, into the cache of side.
void LookCacheBlt(int side, int x, int y, int w, int h, int table, int surface, int sx, int sy);
// The whole cache of side, keyed, onto the frame at (x, y). opaque 1: what
// of it lands on the frame is opaque cells alone, and the 640 x 480 part
// under the frame is copied as it is (in Direct3D a copy on the device,
// which needs no pixel shading).
void LookCacheDraw(int side, int x, int y, int opaque);
// Releases the caches' surfaces (with the play scene's surfaces).
void LookReleaseCaches();
// Natively: whether LookCacheReady offers caches (off after LookRecording)
// and the epoch it reports.
void LookSetCache(int on, unsigned epoch);

// ---- The screen effect and the screen colour (screen_effect.cpp) ----
// Draws the frame into the display's virtual back buffer (on 1) so that a
// screen effect can read it back, or puts that buffer back onto the real
// one (0). Only Direct3D keeps such a buffer; DirectDraw reads its back
// buffer directly.
void LookUseVirtualFrame(int on);
// Copies the whole 640 x 480 frame, opaque, into system surface `surface`.
void LookCopyFrame(int surface);
// Hands the finished frame over as the source of a screen effect that then
// draws the whole frame anew with copies, fills and quads alone (no pixel
// work on locked surfaces), and returns the source number to read it from:
// in Direct3D, while the frame is drawn into the virtual back buffer, that
// buffer itself (kLookTakenFrame), the frame going on in the real back
// buffer, which is presented without a copy; otherwise system surface
// `surface`, after LookCopyFrame into it.
int LookTakeFrame(int surface);
// Stretches the sw x sh rectangle at (sx, sy) of system surface source onto
// the w x h rectangle at (x, y) of target; keyed 1 leaves the key colour out.
void LookStretchBlt(int target, int x, int y, int w, int h, int source, int sx, int sy, int sw, int sh,
                    int keyed);
// The whole 640 x 480 source onto the whole frame: bands of `band` dots with
// every other band shifted by `shift` (vertical 0: rows shifted sideways,
// 1: columns shifted up and down), opaque.
void LookSplitBlt(int band, int shift, int source, int vertical);
// The same through `waves` sine waves of the amplitude at a phase in degrees,
// over the whole frame: colour kLookClearColour where no line lands.
void LookWaveBlt(int waves, double amplitude, int phase, int source, int vertical);
// The source turned by angle degrees about (320, 240), opaque.
void LookRotationBlt(int angle, int source);
// The disc of radius r around (cx, cy) of the source onto the same place of
// the frame, opaque, kept within hw dots either side of cx and hh of cy.
void LookCircleClipBlt(int cx, int cy, int hw, int hh, int r, int source);
// A lens of radius r and strength depth centred on (cx, cy), opaque.
void LookLensBlt(int cx, int cy, int r, int depth, int source);
// The whole source in cells of `cell` dots of one colour, opaque.
void LookMosaicBlt(int cell, int source);
// Direct3D: covers the frame with the colour at opacity alpha (0-255).
void LookCoverColor(int alpha, int r, int g, int b);
// 8-bit DirectDraw: every palette entry blended from the stage palette
// toward the colour by level (255 the stage colour, 0 the colour alone) and
// set; LookResetPalette sets the stage palette unblended again.
void LookBlendPalette(int level, int r, int g, int b);
void LookResetPalette();
// Bits per pixel of the display (Direct3D reports 32).
int LookBitsPerPixel();
// Natively: the mode LookDirect3D and LookBitsPerPixel report (cleared to
// DirectDraw at 8 bits by LookRecording).
void LookSetDisplayMode(int direct3d, int bpp);
// Natively: whether LookTakeFrame hands the frame over ("takeframe N",
// kLookTakenFrame) or copies it ("copyframe N"; after LookRecording).
void LookSetFrameTaken(int on);

// ---- The bitmap lists (stage_graphics.cpp) ----
struct cBitmapSurface;
// 1 in Direct3D mode.
int LookDirect3D();
// Releases every surface of bitmap list `list` (kBitmapsChara, ...), empties
// it and its descriptors and appends count empty records and descriptors.
void LookResetBitmaps(int list, int count);
// Creates surface index of the list from its file as plan says; 0 when the
// load failed (the surface stays empty).
int LookLoadBitmap(int list, int index, const cBitmapSurface& plan);
// Makes surface partner the one that surface index stands in for.
void LookLinkBitmap(int list, int index, int partner);
// Natively: the loads whose file is named here fail.
void LookFailBitmap(const std::string& file);

// Natively: the calls in order ("blt -1 0 0 640 20 46 0 0 0": target, x, y,
// w, h, surface (a character bitmap n as 1000 + n), sx, sy, keyed; "fill",
// "text 1 40 3 ...", "number ...", "bitmaps 0 8", "load 0 3 file placement
// no-vb optional mirror", "link 0 2 0", the cache's "cache-clear 0",
// "cache-blt 0 x y w h surface sx sy" and "cache-draw 0 x y") while recording
// is on; switching it on or off empties the record.
std::vector<std::string>& LookRecord();
void LookRecording(bool on);
// Natively: the size a surface reports (0 x 0: empty). Cleared by
// LookRecording.
void LookSetSurfaceSize(int table, int surface, int w, int h);
