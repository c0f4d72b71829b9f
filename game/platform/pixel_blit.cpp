/*
 * Provides software versions of the clipped same-size copy, the stretching copy and the fill,
 * working directly on buffers that share one depth. PixBltFast clips the rectangle, then either
 * moves each row with memmove or, for keyed copies, passes the clipped rectangle to PixCopyInside,
 * which picks a typed loop by depth. PixBlt maps each destination pixel back to a source pixel and
 * checks both bounds for every pixel. PixFillRect writes one row and copies it down.
 * cBufferBlitSink forwards an effect's calls to these functions with its stored buffers and
 * transparent value.
 */
#include "game/platform/pixel_blit.h"

#include <cstring>
#include <limits>

namespace {
// Widening to 64 bits keeps sums such as sx + w from overflowing int.
int64_t L(int v) { return static_cast<int64_t>(v); }
// Every copy needs both buffers usable and of the same depth; otherwise it does nothing.
bool Usable(const cPixelBuffer& d, const cPixelBuffer& s) {
  return d.Valid() && s.Valid() && d.nBpp == s.nBpp;
}
template <typename T>
void CopyKeyedRows(const cPixelBuffer& d, int x, int y, int w, int h, const cPixelBuffer& s, int sx, int sy,
                   uint32_t key, uint32_t mask) {
  // A key wider than the pixel matches none of them.
  const bool none = (key & mask) > std::numeric_limits<T>::max();
  // The key and mask are cut to the pixel width. For example, with an 8-bit buffer, key 0x1FF and
  // a full mask, 0x1FF exceeds 255, so none is set and every pixel is copied.
  const T k = static_cast<T>(key & mask), m = static_cast<T>(mask);
  for (int r = 0; r < h; ++r) {
    T* out = reinterpret_cast<T*>(d.At(x, y + r));
    const T* in = reinterpret_cast<const T*>(s.At(sx, sy + r));
    for (int c = 0; c < w; ++c)
      if (none || static_cast<T>(in[c] & m) != k) out[c] = in[c];
  }
}
}  // namespace

void PixCopyInside(const cPixelBuffer& destination, int x, int y, int w, int h, const cPixelBuffer& source,
                   int sx, int sy, bool keyed, uint32_t key, uint32_t key_mask) {
  // No clipping is done here, so callers must pass a rectangle that lies inside both buffers.
  if (w <= 0 || h <= 0 || !Usable(destination, source)) return;
  const size_t row = static_cast<size_t>(w) * destination.BytesPerPixel();
  if (!keyed) {
    for (int r = 0; r < h; ++r) std::memcpy(destination.At(x, y + r), source.At(sx, sy + r), row);
    return;
  }
  switch (destination.nBpp) {
    case 8:
      CopyKeyedRows<uint8_t>(destination, x, y, w, h, source, sx, sy, key, key_mask);
      break;
    case 16:
      CopyKeyedRows<uint16_t>(destination, x, y, w, h, source, sx, sy, key, key_mask);
      break;
    case 32:
      CopyKeyedRows<uint32_t>(destination, x, y, w, h, source, sx, sy, key, key_mask);
      break;
    // Depths without a typed loop are handled pixel by pixel through Get and Put, using the same
    // masked comparison.
    default:
      for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
          const uint32_t p = source.Get(sx + c, sy + r);
          if ((p & key_mask) != (key & key_mask)) destination.Put(x + c, y + r, p);
        }
      break;
  }
}

void PixBltFast(const cPixelBuffer& destination, int x, int y, int w, int h, const cPixelBuffer& source,
                int sx, int sy, int flags, uint32_t transparent) {
  if (!Usable(destination, source)) return;
  // The source edges are kept as a half-open range from left/top to right/bottom, in 64 bits.
  int64_t left = sx, top = sy, right = L(sx) + w, bottom = L(sy) + h;
  int64_t dx = x, dy = y;
  // Clamping the source corner leaves the destination point where it was, so the copied area
  // shifts instead of being cut on the destination side.
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (right > source.nWidth) right = source.nWidth;
  if (bottom > source.nHeight) bottom = source.nHeight;
  // A negative destination point cuts the same number of source columns: x -4, sx 0 and w 20 give
  // left 4, dx 0 and 16 columns. The right-edge cut is made only when dx was not negative.
  if (dx < 0) {
    left -= dx;
    dx = 0;
  } else if (right - left + dx > destination.nWidth) {
    right = left + destination.nWidth - dx;
  }
  if (dy < 0) {
    top -= dy;
    dy = 0;
  } else if (bottom - top + dy > destination.nHeight) {
    bottom = top + destination.nHeight - dy;
  }
  // What the API refuses: an empty or inverted rectangle, or one that does
  // not fit either surface.
  if (right <= left || bottom <= top) return;
  // These checks apply to the clipped range, because the cuts above can still leave it outside a
  // buffer.
  if (left < 0 || top < 0 || right > source.nWidth || bottom > source.nHeight) return;
  if (dx + (right - left) > destination.nWidth || dy + (bottom - top) > destination.nHeight) return;
  // Any flags value other than 1 copies every pixel.
  if (flags != 1) {
    const int bytes = destination.BytesPerPixel();
    for (int64_t r = 0; r < bottom - top; ++r)
      std::memmove(destination.At(static_cast<int>(dx), static_cast<int>(dy + r)),
                   source.At(static_cast<int>(left), static_cast<int>(top + r)),
                   static_cast<size_t>(right - left) * bytes);
    return;
  }
  // A full mask makes the key compare the whole pixel value.
  PixCopyInside(destination, static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(right - left),
                static_cast<int>(bottom - top), source, static_cast<int>(left), static_cast<int>(top), true,
                transparent, 0xFFFFFFFFu);
}

void PixBlt(const cPixelBuffer& destination, int x, int y, int w, int h, const cPixelBuffer& source, int sx,
            int sy, int sw, int sh, int flags, uint32_t transparent) {
  if (!Usable(destination, source) || w <= 0 || h <= 0) return;
  // Destination pixel (x + i, y + j) shows the source pixel whose centre
  // maps onto it; only pixels inside both buffers are touched.
  for (int64_t j = 0; j < h; ++j) {
    const int64_t dy = L(y) + j;
    if (dy < 0 || dy >= destination.nHeight) continue;
    // The source offset is floor((2j + 1) x sh / 2h), the source pixel under the destination
    // pixel's centre. With h 4 and sh 2, j 0 to 3 give 0, 0, 1, 1. A negative sh reads backwards:
    // h 2 and sh -2 give -1 then -2.
    const int64_t num_y = (2 * j + 1) * L(sh);
    int64_t oy = num_y / (2 * L(h));
    // C++ division truncates toward zero, so a negative quotient with a remainder is lowered by
    // one to get the floor.
    if (num_y < 0 && num_y % (2 * L(h)) != 0) --oy;  // floor
    const int64_t py = L(sy) + oy;
    if (py < 0 || py >= source.nHeight) continue;
    for (int64_t i = 0; i < w; ++i) {
      const int64_t dx = L(x) + i;
      if (dx < 0 || dx >= destination.nWidth) continue;
      const int64_t num_x = (2 * i + 1) * L(sw);
      int64_t ox = num_x / (2 * L(w));
      if (num_x < 0 && num_x % (2 * L(w)) != 0) --ox;
      const int64_t px = L(sx) + ox;
      if (px < 0 || px >= source.nWidth) continue;
      const uint32_t p = source.Get(static_cast<int>(px), static_cast<int>(py));
      if (flags == 1 && p == transparent) continue;
      destination.Put(static_cast<int>(dx), static_cast<int>(dy), p);
    }
  }
}

void PixFillRect(const cPixelBuffer& destination, int x, int y, int w, int h, uint32_t value) {
  if (!destination.Valid()) return;
  // The rectangle is clamped to the buffer in 64 bits; a zero or negative width or height ends up
  // empty and returns.
  const int64_t x0 = x < 0 ? 0 : x, y0 = y < 0 ? 0 : y;
  const int64_t x1 = L(x) + w < destination.nWidth ? L(x) + w : destination.nWidth;
  const int64_t y1 = L(y) + h < destination.nHeight ? L(y) + h : destination.nHeight;
  if (x1 <= x0 || y1 <= y0) return;
  // The first row pixel by pixel, the others copied from it.
  for (int64_t c = x0; c < x1; ++c) destination.Put(static_cast<int>(c), static_cast<int>(y0), value);
  const size_t row = static_cast<size_t>(x1 - x0) * destination.BytesPerPixel();
  // Each later row is a byte copy of the finished first row, so every row holds the same value.
  const uint8_t* first = destination.At(static_cast<int>(x0), static_cast<int>(y0));
  for (int64_t r = y0 + 1; r < y1; ++r)
    std::memcpy(destination.At(static_cast<int>(x0), static_cast<int>(r)), first, row);
}

void cBufferBlitSink::BltFast(int x, int y, int w, int h, int source, int sx, int sy, int flags) {
  // source 1 reads the back buffer; any other value reads the front buffer.
  PixBltFast(m_Dest, x, y, w, h, source == 1 ? m_Back : m_Front, sx, sy, flags, m_dwTransparent);
}
void cBufferBlitSink::Blt(int x, int y, int w, int h, int source, int sx, int sy, int sw, int sh, int flags) {
  PixBlt(m_Dest, x, y, w, h, source == 1 ? m_Back : m_Front, sx, sy, sw, sh, flags, m_dwTransparent);
}
void cBufferBlitSink::FillRect(int x, int y, int w, int h, int colour) {
  // The palette number is passed straight through as the pixel value.
  PixFillRect(m_Dest, x, y, w, h, static_cast<uint32_t>(colour));
}
