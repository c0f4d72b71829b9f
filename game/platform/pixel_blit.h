// Blits and fills on plain buffers with the clipping rules of the DirectDraw
// path, and a cBlitSink that draws the blit-built effects into buffers. Used
// where the effects run without a display (tests, benchmarks).
#pragma once
#include <cstdint>

#include "game/platform/pixel_blit_effects.h"
#include "game/platform/pixel_buffer.h"

// Same-size copy: a negative source corner is moved to 0 (the destination
// point stays), the source is cut to its buffer, a negative destination
// point cuts the source's left or top, a right or bottom overflow cuts its
// right or bottom; a rectangle that still does not fit copies nothing. flags
// 1 skips source pixels equal to `transparent`. The buffers must share a depth.
void PixBltFast(const cPixelBuffer& destination, int x, int y, int w, int h, const cPixelBuffer& source,
                int sx, int sy, int flags, uint32_t transparent);
// The copy of a rectangle already inside both buffers (no clipping): w x h
// pixels from (sx, sy) of source to (x, y) of destination, which share a
// depth. keyed skips the source pixels whose bits under key_mask equal
// key's (a colour key compares the colour channels only); otherwise each row
// is one memory copy. The rows of the two buffers must not overlap.
void PixCopyInside(const cPixelBuffer& destination, int x, int y, int w, int h, const cPixelBuffer& source,
                   int sx, int sy, bool keyed, uint32_t key, uint32_t key_mask);
// Stretching copy of sw x sh at (sx, sy) into w x h at (x, y), nearest pixel;
// negative source sizes read the source backwards (mirrored).
void PixBlt(const cPixelBuffer& destination, int x, int y, int w, int h, const cPixelBuffer& source, int sx,
            int sy, int sw, int sh, int flags, uint32_t transparent);
// Fill of a rectangle, cut to the buffer.
void PixFillRect(const cPixelBuffer& destination, int x, int y, int w, int h, uint32_t value);

// Draws the blit-built effects into a destination buffer from up to two
// sources; fills use the palette number itself as the pixel value.
class cBufferBlitSink : public cBlitSink {
 public:
  cBufferBlitSink(const cPixelBuffer& destination, const cPixelBuffer& front, const cPixelBuffer& back,
                  uint32_t transparent)
      : m_Dest(destination), m_Front(front), m_Back(back), m_dwTransparent(transparent) {}
  void BltFast(int x, int y, int w, int h, int source, int sx, int sy, int flags) override;
  void Blt(int x, int y, int w, int h, int source, int sx, int sy, int sw, int sh, int flags) override;
  void FillRect(int x, int y, int w, int h, int colour) override;

 private:
  cPixelBuffer m_Dest, m_Front, m_Back;
  uint32_t m_dwTransparent;
};
