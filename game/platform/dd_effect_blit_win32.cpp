// The effects built from blits and fills: the portable code decides every
// rectangle, this sink issues them as DDBltFast, DDBlt and DDFillRect, so
// each effect works unchanged in both modes and at every depth.
#include "game/platform/dd_blit.h"
#include "game/platform/dd_effect.h"
#include "game/platform/dd_effect_win32.h"
#include "game/platform/pixel_blit_effects.h"

namespace {

// Sends the blits and fills that a portable effect issues to one destination record. An effect
// source of 1 reads the back record; any other value reads the front record. The sink does not own
// the records, which are stack values that live only for the wrapper's call.
class cDisplaySink : public cBlitSink {
 public:
  // Only DDRotateDepthBlt passes a back record; every other wrapper gives a single source record
  // as the front.
  cDisplaySink(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpFront, DDSURFACEDATA* lpBack = nullptr)
      : m_lpDest(lpDest), m_lpFront(lpFront), m_lpBack(lpBack) {}
  void BltFast(int x, int y, int w, int h, int source, int sx, int sy, int flags) override {
    // The flags pass through unchanged, so colour keying and the other blit options are decided by
    // the effect.
    DDBltFast(m_lpDest, x, y, w, h, source == 1 ? m_lpBack : m_lpFront, sx, sy, flags);
  }
  void Blt(int x, int y, int w, int h, int source, int sx, int sy, int sw, int sh, int flags) override {
    DDBlt(m_lpDest, x, y, w, h, source == 1 ? m_lpBack : m_lpFront, sx, sy, sw, sh, flags);
  }
  void FillRect(int x, int y, int w, int h, int colour) override {
    DDFillRect(m_lpDest, x, y, w, h, static_cast<uint32_t>(colour));
  }

 private:
  DDSURFACEDATA *m_lpDest, *m_lpFront, *m_lpBack;
};

}  // namespace

void DDFrameRect(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nThick, int nPalNum) {
  // A null destination draws nothing, and the front record stays null because no source surface is
  // given.
  if (!lpDest) return;
  cDisplaySink sink(lpDest, nullptr);
  EffFrameRect(sink, x, y, nWidth, nHeight, nThick, nPalNum);
}

void DDBltFramed(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                 int nThick, int nPalNum) {
  if (!lpDest || !lpSrc) return;
  cDisplaySink sink(lpDest, lpSrc);
  EffBltFramed(sink, x, y, nWidth, nHeight, nThick, nPalNum);
}

void DDDrawNumber(DDSURFACEDATA* lpDest, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpStrip, int sx,
                  int sy, int nFlags, int nValue, int nMinDigits, int bCentre) {
  if (!lpDest || !lpStrip) return;
  cDisplaySink sink(lpDest, lpStrip);
  EffDrawNumber(sink, x, y, nCellW, nCellH, sx, sy, nFlags, nValue, nMinDigits, bCentre != 0);
}

void DDWaveBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nCycles, double dAmplitude,
               int nPhase, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags, int bVertical) {
  if (!lpDest || !lpSrc) return;
  cDisplaySink display(lpDest, lpSrc);
  // DirectDraw copies a run of rows with one shift as one rectangle.
  cJoiningBlitSink joined(display);
  // In Direct3D mode each rectangle goes through as the effect issues it; only DirectDraw mode
  // passes through the joiner.
  cBlitSink& sink = DDIsD3D() ? static_cast<cBlitSink&>(display) : joined;
  // Any nonzero bVertical selects the vertical wave.
  EffWave(sink, x, y, nWidth, nHeight, nCycles, dAmplitude, nPhase, sx, sy, nFlags, bVertical != 0);
}

void DDSplitBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nStrip, int nShift,
                DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags, int bVertical) {
  if (!lpDest || !lpSrc) return;
  cDisplaySink display(lpDest, lpSrc);
  cJoiningBlitSink joined(display);
  // The mode decides the sink in the same way as in DDWaveBlt.
  cBlitSink& sink = DDIsD3D() ? static_cast<cBlitSink&>(display) : joined;
  EffSplit(sink, x, y, nWidth, nHeight, nStrip, nShift, sx, sy, nFlags, bVertical != 0);
}

void DDRotateDepthBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpFront,
                      int fx, int fy, DDSURFACEDATA* lpBack, int bx, int by, int nSrcW, int nSrcH, int nFlags,
                      int nPhase, int nAxis) {
  // All three records are required because the effect can read from both the front and the back.
  if (!lpDest || !lpFront || !lpBack) return;
  cDisplaySink sink(lpDest, lpFront, lpBack);
  EffRotateDepth(sink, x, y, nWidth, nHeight, fx, fy, bx, by, nSrcW, nSrcH, nFlags, nPhase, nAxis);
}

void DDBurstBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int sx,
                int sy, int nDistance, int nFlags) {
  if (!lpDest || !lpSrc) return;
  cDisplaySink sink(lpDest, lpSrc);
  EffBurst(sink, x, y, nWidth, nHeight, sx, sy, nDistance, nFlags);
}

void DDCircleBlt(DDSURFACEDATA* lpDest, int cx, int cy, int nHalfW, int nHalfH, int r, DDSURFACEDATA* lpSrc,
                 int scx, int scy, int nFlags) {
  // A radius of zero or less draws nothing.
  if (!lpDest || !lpSrc || r <= 0) return;
  // The rows are cut at the width of the surface actually read.
  if (DDIsD3D()) {
    DDMirrorOf(&lpDest);
    // The swap comes before the sink is built, so the sink's blits and the width read below both
    // use the records that are actually drawn and read.
    DDMirrorOf(&lpSrc);
  }
  cDisplaySink sink(lpDest, lpSrc);
  EffCircle(sink, cx, cy, nHalfW, nHalfH, r, lpSrc->nWidth, scx, scy, nFlags);
}
