// Drawing primitives on DDSURFACEDATA records, each with a DirectDraw path
// and a Direct3D path (a textured quad into the destination's render target).
// Blit flag 0 copies opaquely, 1 uses the transparent colour.
#pragma once
#include "game/platform/dd_palette.h"
#include "game/platform/dd_surface.h"

// A same-size copy of (sx, sy, w, h) to (x, y), cut alike in both modes: a
// negative source corner becomes 0 (the point stays), the source ends at
// its picture's edges (what lies past them on the destination is left as it
// was) and the destination cuts its own edges.
long DDBltFast(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int sx,
               int sy, int nFlags);
// The pixels the blits and fills were asked to write since it was last set
// to 0 (their rectangles' areas, before clipping); for the benchmarks.
extern uint64_t DDPixelsWritten;
// The blits and fills asked for since it was last set to 0; for the
// benchmarks.
extern uint64_t DDDrawCalls;
// Direct3D device work a frame may hide, counted for the benchmarks' frame
// trace: flushes of the quad queue and the runs (draw calls) they made,
// render targets read back to system memory (each waits for the device to
// finish drawing into it) and system-memory copies sent to their textures.
extern uint64_t DDQuadFlushes, DDQuadRuns, DDTargetReads, DDTextureUploads;
// The pixels the Direct3D blits' queued quads cover: what the device shades.
extern uint64_t DDQuadPixels;
// Stretches (sx, sy, sw, sh) onto (x, y, w, h); a negative source width or
// height mirrors the picture (Direct3D only).
long DDBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int sx, int sy,
           int sw, int sh, int nFlags);
// An exact copy of (sx, sy, w, h) to (x, y), cut as DDBltFast cuts it:
// DDBltFast with flag 0 in DirectDraw. In Direct3D the texels go over as
// they are, alpha included, copied on the device when both are render
// targets (else a blit with flag 0 draws it): no textured pass, which
// costs a software renderer many times more.
long DDCopyRect(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int sx,
                int sy);
// As DDBlt / DDBltFast with a vertex colour and colour operation for one call.
void DDBltAlpha(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int sx,
                int sy, int sw, int sh, int nFlags, const int* lpAlpha);
void DDBltFastAlpha(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                    int sx, int sy, int nFlags, const int* lpAlpha);
void DDSetAlpha(uint32_t dwDiffuse);
void DDResetAlpha();
void DDSetBlendMode(int nColorOp);
void DDResetBlendMode();

// A blit run (DirectDraw): from DDBeginBlitRun until DDEndBlitRun (or the
// present) same-size blits, keyed or opaque, between system-memory surfaces
// of one pixel format, and fills of such surfaces, are our own copies and
// writes: each surface is locked once and held from one such call to the
// next, and in a window across the present into the next frame's run. Any
// other use of a surface (other blits, locks, text, loads, releases) first
// lets its held lock go (DDLetGoOf); everything else goes through the API as
// before, and so do all blits outside a run. Direct3D ignores runs.
void DDBeginBlitRun();
// Ends the run (true when one was open).
bool DDEndBlitRun();
void DDReleaseBlitRunLocks();
void DDLetGoOf(const DDSURFACEDATA* lpSD);
// Tests: 0 sends every blit through the API, as outside a run.
void DDSetOwnBlitCopy(int bOn);
// The blits a run copied itself since it was last set to 0; for the tests
// and benchmarks.
extern uint64_t DDOwnBlitCopies;

void DDFillRect(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, uint32_t dwPalNum);
void DDFillSurface(DDSURFACEDATA* lpSD, uint32_t dwPalNum);
int DDFillSurface_UnPal(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, uint32_t dwColor);
