/*
 * Mosaic, blur, lens and rotation: each public function maps destination pixels to source pixels
 * and limits both sides with ClipRange or explicit index ranges, so reads stay in the source and
 * writes in the destination. The order of the early checks matters: in mosaic, blur and lens a
 * non-positive cell size or radius, or an empty lens, returns true before the buffers are
 * examined; then an unusable buffer returns false; then differing depths return true with nothing
 * drawn. Decode, Encode and cPix16 turn raw 16- and 32-bit pixels into 8-bit channels for
 * averaging. Blur runs through BlurRows with running sums and rotation through RotationCopy, each
 * templated on the pixel size.
 */
#include "game/platform/pixel_distort.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// Degree-to-radian factor shared by RotationSinCos (the forward turn that sizes the box) and the
// inverse angle in PixRotation, so both directions use the same factor.
const double kRotationDegToRad = 0.017453292519943278;

namespace {

// Positions such as origin + size, r + ry or cx + G are formed in 64 bits, so int arguments near
// their limits cannot overflow before they are clamped.
int64_t Max64(int64_t a, int64_t b) { return a > b ? a : b; }
int64_t Min64(int64_t a, int64_t b) { return a < b ? a : b; }

// The half-open range of offsets k in [lo, hi) for which origin + k lies in
// [0, size).
// An empty result is [lo, lo).
void ClipRange(int64_t lo, int64_t hi, int64_t origin, int64_t size, int& out_lo, int& out_hi) {
  // k >= -origin keeps origin + k at or above 0 and k < size - origin keeps it below size; lo 0,
  // hi 10, origin -3, size 5 gives [3, 8), the offsets that land on 0 .. 4.
  const int64_t a = Max64(lo, -origin), b = Min64(hi, size - origin);
  if (b <= a) {
    // Callers test out_lo >= out_hi, and loops from out_lo to out_hi then run zero times.
    out_lo = out_hi = static_cast<int>(lo);
    return;
  }
  // Here lo <= a < b <= hi, so both values fit in int because the callers' lo and hi do.
  out_lo = static_cast<int>(a);
  out_hi = static_cast<int>(b);
}

// Red, green and blue (0-255) of a 16- or 32-bit pixel, and back.
inline void Decode(uint32_t p, int bpp, const cPix16& f, int& r, int& g, int& b) {
  // At 16 bits the channels come through the format; otherwise the pixel is taken as red in bits
  // 16-23, green 8-15 and blue 0-7. 8-bit pixels are never decoded here.
  if (bpp == 16) {
    f.Expand(p, r, g, b);
  } else {
    r = (p >> 16) & 0xFF;
    g = (p >> 8) & 0xFF;
    b = p & 0xFF;
  }
}
// Byte 3 of a 32-bit result is 0; WriteColour leaves it out so the destination keeps its own byte
// 3.
inline uint32_t Encode(int r, int g, int b, int bpp, const cPix16& f) {
  if (bpp == 16) return f.Pack(r, g, b);
  return static_cast<uint32_t>(b) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(r) << 16);
}
inline void WriteColour(const cPixelBuffer& d, int x, int y, uint32_t v) {
  if (d.nBpp == 32)
    d.PutRGB32(x, y, v);
  else
    d.Put(x, y, v);
}

// Only the depths are compared; each effect checks separately which depths it handles.
bool SameUsableDepth(const cPixelBuffer& a, const cPixelBuffer& b) { return a.nBpp == b.nBpp; }

}  // namespace

bool PixMosaic(const cPixelBuffer& destination, int x, int y, int w, int h, int n, const cPixelBuffer& source,
               int sx, int sy, int flag, const cPixelFormat& fmt, uint32_t transparent) {
  // Checked before the buffers, so n 0 returns true even for unusable buffers.
  if (n <= 0) return true;
  if (!destination.Valid() || !source.Valid()) return false;
  const int bpp = destination.nBpp;
  // 24-bit surfaces and mismatched depths return true without drawing.
  if (!SameUsableDepth(destination, source) || (bpp != 8 && bpp != 16 && bpp != 32)) return true;
  if (w <= 0 || h <= 0) return true;
  // Writable and readable offsets within the rectangle.
  int wc0, wc1, wr0, wr1, rc0, rc1, rr0, rr1;
  // wc/wr are rectangle offsets that land inside the destination, rc/rr those that can be read
  // from the source; each cell is read through the second pair and written through the first.
  ClipRange(0, w, x, destination.nWidth, wc0, wc1);
  ClipRange(0, h, y, destination.nHeight, wr0, wr1);
  ClipRange(0, w, sx, source.nWidth, rc0, rc1);
  ClipRange(0, h, sy, source.nHeight, rr0, rr1);
  if (wc0 >= wc1 || wr0 >= wr1) return true;
  // The tables are built only at 16 bits; at 8 and 32 bits pix is not consulted.
  const cPix16 pix(fmt, bpp == 16);
  // Only the cells that reach the destination are worked out.
  for (int64_t r0 = wr0 / n * static_cast<int64_t>(n); r0 < wr1; r0 += n) {
    // The cell is cut at the rectangle's edge, which makes the last row and column of cells
    // narrower.
    const int64_t r1 = Min64(r0 + n, h);
    for (int64_t c0 = wc0 / n * static_cast<int64_t>(n); c0 < wc1; c0 += n) {
      const int64_t c1 = Min64(c0 + n, w);
      uint32_t value;
      if (bpp == 8) {
        // At 8 bits the cell takes its top-left source pixel, so a cell whose corner cannot be
        // read is skipped even if the rest of it could be.
        if (c0 < rc0 || c0 >= rc1 || r0 < rr0 || r0 >= rr1) continue;
        value = source.Get(sx + static_cast<int>(c0), sy + static_cast<int>(r0));
        if (flag == 1 && value == transparent) continue;
      } else {
        int64_t sr = 0, sg = 0, sb = 0, count = 0;
        // Only readable pixels of the cell enter the average, and with flag 1 transparent ones are
        // left out of both the sums and the count.
        for (int64_t r = Max64(r0, rr0); r < Min64(r1, rr1); ++r) {
          for (int64_t c = Max64(c0, rc0); c < Min64(c1, rc1); ++c) {
            const uint32_t p = source.Get(sx + static_cast<int>(c), sy + static_cast<int>(r));
            if (flag == 1 && p == transparent) continue;
            int pr, pg, pb;
            Decode(p, bpp, pix, pr, pg, pb);
            sr += pr;
            sg += pg;
            sb += pb;
            ++count;
          }
        }
        if (count == 0) continue;
        // Truncating integer averages: red values 10 and 13 give 11.
        value = Encode(static_cast<int>(sr / count), static_cast<int>(sg / count),
                       static_cast<int>(sb / count), bpp, pix);
        // An average can itself equal the transparent value; such a cell is skipped as well.
        if (flag == 1 && value == transparent) continue;
      }
      // Only the part of the cell inside the destination is written.
      for (int64_t r = Max64(r0, wr0); r < Min64(r1, wr1); ++r)
        for (int64_t c = Max64(c0, wc0); c < Min64(c1, wc1); ++c)
          WriteColour(destination, x + static_cast<int>(c), y + static_cast<int>(r), value);
    }
  }
  return true;
}

namespace {

// The blur with running sums: per column the sums of the rows of the current
// vertical window, per row a sliding sum over the columns of the horizontal
// window. Gives exactly the box averages at a cost independent of the radii.
template <int BPP>
struct cBlurPixel {
  // memcpy reads the 2 or 4 bytes without assuming the pixel is aligned.
  static uint32_t Raw(const uint8_t* p) {
    if (BPP == 16) {
      uint16_t v;
      std::memcpy(&v, p, 2);
      return v;
    }
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
  }
};

// Writes each readable and writable pixel of the rectangle from two sliding windows: per-column
// sums over the rows [A, B) kept in sums, and for each destination row a running total over the
// columns [CA, CB) of those sums.
template <int BPP>
void BlurRows(const cPixelBuffer& destination, int x, int y, int w, int h, int rx, int ry,
              const cPixelBuffer& source, int sx, int sy, int flag, const cPixelFormat& fmt,
              uint32_t transparent) {
  int rc0, rc1, rr0, rr1, wc0, wc1, wr0, wr1;
  ClipRange(0, w, sx, source.nWidth, rc0, rc1);
  ClipRange(0, h, sy, source.nHeight, rr0, rr1);
  ClipRange(0, w, x, destination.nWidth, wc0, wc1);
  ClipRange(0, h, y, destination.nHeight, wr0, wr1);
  // A pixel is written only when its own source pixel can be read.
  wc0 = std::max(wc0, rc0);
  wc1 = std::min(wc1, rc1);
  wr0 = std::max(wr0, rr0);
  wr1 = std::min(wr1, rr1);
  // No pixel is both readable and writable.
  if (wc0 >= wc1 || wr0 >= wr1) return;
  // The windows are clipped to readable rows and columns, which lie inside the rectangle, so
  // larger radii change nothing.
  rx = std::min(rx, w);
  ry = std::min(ry, h);

  const cPix16 pix(fmt, BPP == 16);
  const int columns = rc1 - rc0;
  // Four ints per readable column; thread_local keeps the allocation between calls on the same
  // thread, and assign zeroes it for this call.
  thread_local std::vector<int32_t> sums;  // red, green, blue, count per readable column
  sums.assign(static_cast<size_t>(columns) * 4, 0);
  const int bytes = BPP / 8;

  // Adds (sign +1) or removes (sign -1) source row r in every readable column's sums, skipping
  // transparent pixels with flag 1 so the count holds only counted pixels.
  auto add_row = [&](int r, int sign) {
    const uint8_t* p = source.At(sx + rc0, sy + r);
    int32_t* s = sums.data();
    for (int c = rc0; c < rc1; ++c, p += bytes, s += 4) {
      const uint32_t raw = cBlurPixel<BPP>::Raw(p);
      if (flag == 1 && raw == transparent) continue;
      int pr, pg, pb;
      if (BPP == 16) {
        pix.Expand(raw, pr, pg, pb);
      } else {
        // At 32 bits bytes 2, 1, 0 are red, green, blue, matching Decode.
        pr = p[2];
        pg = p[1];
        pb = p[0];
      }
      s[0] += sign * pr;
      s[1] += sign * pg;
      s[2] += sign * pb;
      s[3] += sign;
    }
  };

  int a = 0, b = 0;  // rows now in the column sums: [a, b)
  bool started = false;
  for (int r = wr0; r < wr1; ++r) {
    // Rows [r - ry, r + ry) clipped to the readable rows: ry 2 at r 5 gives rows 3-6.
    const int A = static_cast<int>(Max64(rr0, static_cast<int64_t>(r) - ry));
    const int B = static_cast<int>(Min64(rr1, static_cast<int64_t>(r) + ry));
    // On the first row, or when the new window starts at or beyond every summed row, all old rows
    // would leave, so the sums restart empty at A instead of subtracting each one.
    if (!started || A >= b) {
      std::fill(sums.begin(), sums.end(), 0);
      a = b = A;
      started = true;
    }
    // A and B never decrease as r grows, so rows only leave at the top and enter at the bottom.
    for (; a < A; ++a) add_row(a, -1);
    for (; b < B; ++b) add_row(b, +1);

    // Running totals over the columns [ca, cb) of the column sums, rebuilt for every destination
    // row.
    int64_t tr = 0, tg = 0, tb = 0, tn = 0;
    int ca = 0, cb = 0;  // columns in the running sum: [ca, cb)
    bool row_started = false;
    // Follows the source pixel under each destination pixel, for the flag 1 test of its own
    // transparency.
    const uint8_t* centre = source.At(sx + wc0, sy + r);
    for (int c = wc0; c < wc1; ++c, centre += bytes) {
      // Columns [c - rx, c + rx) clipped to the readable columns; restarts and slides the same way
      // as the rows.
      const int CA = static_cast<int>(Max64(rc0, static_cast<int64_t>(c) - rx));
      const int CB = static_cast<int>(Min64(rc1, static_cast<int64_t>(c) + rx));
      if (!row_started || CA >= cb) {
        tr = tg = tb = tn = 0;
        ca = cb = CA;
        row_started = true;
      }
      for (; ca < CA; ++ca) {
        const int32_t* s = &sums[static_cast<size_t>(ca - rc0) * 4];
        tr -= s[0];
        tg -= s[1];
        tb -= s[2];
        tn -= s[3];
      }
      for (; cb < CB; ++cb) {
        const int32_t* s = &sums[static_cast<size_t>(cb - rc0) * 4];
        tr += s[0];
        tg += s[1];
        tb += s[2];
        tn += s[3];
      }
      // No counted pixel in the box: the destination pixel stays.
      if (tn <= 0) continue;
      if (flag == 1 && cBlurPixel<BPP>::Raw(centre) == transparent) continue;
      // Truncating averages: tr 1000 over tn 3 gives 333.
      const int ar = static_cast<int>(tr / tn), ag = static_cast<int>(tg / tn),
                ab = static_cast<int>(tb / tn);
      // 16 bits are packed through the format and written whole; 32 bits get bytes 0-2 only,
      // keeping the destination's byte 3.
      if (BPP == 16) {
        destination.Put(x + c, y + r, pix.Pack(ar, ag, ab));
      } else {
        uint8_t* d = destination.At(x + c, y + r);
        d[0] = static_cast<uint8_t>(ab);
        d[1] = static_cast<uint8_t>(ag);
        d[2] = static_cast<uint8_t>(ar);
      }
    }
  }
}

}  // namespace

bool PixBlur(const cPixelBuffer& destination, int x, int y, int w, int h, int rx, int ry,
             const cPixelBuffer& source, int sx, int sy, int flag, const cPixelFormat& fmt,
             uint32_t transparent) {
  // Radii are checked before the buffers, so zero radii return true even for unusable buffers.
  if (rx <= 0 || ry <= 0) return true;
  if (!destination.Valid() || !source.Valid()) return false;
  if (!SameUsableDepth(destination, source) || w <= 0 || h <= 0) return true;
  // Only 16 and 32 bits are blurred; 8 and 24 fall through and return true.
  if (destination.nBpp == 16)
    BlurRows<16>(destination, x, y, w, h, rx, ry, source, sx, sy, flag, fmt, transparent);
  else if (destination.nBpp == 32)
    BlurRows<32>(destination, x, y, w, h, rx, ry, source, sx, sy, flag, fmt, transparent);
  return true;
}

bool PixLens(const cPixelBuffer& destination, int cx, int cy, int r, int o, const cPixelBuffer& source,
             int scx, int scy, uint32_t transparent) {
  // Negative sizes and an empty lens return true before the buffers are examined.
  if (r < 0 || o < 0) return true;
  const double rr = static_cast<double>(r) * r;
  // D is truncated: r 3 and o 4 give D 5.
  const int64_t D = static_cast<int64_t>(std::sqrt(rr + static_cast<double>(o) * o));
  // o >= D covers r 0, where D equals o.
  if (o >= D) return true;
  if (!destination.Valid() || !source.Valid()) return false;
  if (!SameUsableDepth(destination, source)) return true;
  const double D2 = static_cast<double>(D) * static_cast<double>(D);
  const int64_t r2 = static_cast<int64_t>(r) * r;
  // Offsets i and j are limited so cy + i and cx + j always lie inside the destination.
  const int64_t i0 = Max64(-static_cast<int64_t>(r), -static_cast<int64_t>(cy));
  const int64_t i1 = Min64(r, static_cast<int64_t>(destination.nHeight) - 1 - cy);
  const int64_t j0 = Max64(-static_cast<int64_t>(r), -static_cast<int64_t>(cx));
  const int64_t j1 = Min64(r, static_cast<int64_t>(destination.nWidth) - 1 - cx);
  for (int64_t i = i0; i <= i1; ++i) {
    for (int64_t j = j0; j <= j1; ++j) {
      // Only points of the disc i^2 + j^2 <= r^2 are drawn.
      const int64_t d2 = i * i + j * j;
      if (d2 > r2) continue;
      // With r 3, o 4 (D 5) the centre scales by o / q = 0.8; at j 2, q = sqrt(21) gives 2 x 4 /
      // 4.58 + 0.5, truncated to 2; at j 3, q 4 gives exactly 3.
      const double q = std::sqrt(D2 - static_cast<double>(d2));
      double si = static_cast<double>(i), sj = static_cast<double>(j);
      // q 0, reached when D^2 equals d2 at the rim, leaves the offset unscaled instead of dividing
      // by zero.
      if (q != 0) {
        si = std::trunc(static_cast<double>(i) * o / q + 0.5);
        sj = std::trunc(static_cast<double>(j) * o / q + 0.5);
      }
      const double px = scx + sj, py = scy + si;
      // The test is made on doubles before the int casts, so out-of-range source points are
      // skipped rather than cast.
      if (!(px >= 0 && py >= 0 && px < source.nWidth && py < source.nHeight)) continue;
      const uint32_t p = source.Get(static_cast<int>(px), static_cast<int>(py));
      // Transparent pixels are always skipped; PixLens has no flag.
      if (p == transparent) continue;
      // Put writes the whole pixel, byte 3 included at 32 bits.
      destination.Put(static_cast<int>(cx + j), static_cast<int>(cy + i), p);
    }
  }
  return true;
}

// The int casts truncate toward zero, so a product of 511.9 becomes 511.
void RotationSinCos(int angle, int& s, int& c) {
  const double a = static_cast<double>(angle) * kRotationDegToRad;
  s = static_cast<int>(std::sin(a) * 1024);
  c = static_cast<int>(std::cos(a) * 1024);
}

namespace {

// For each destination pixel of the box [g0, g1) x [r0, r1), turns its offset from the pivot back
// by the inverse angle to find a source offset, and copies the raw pixel when that offset is
// inside both the rectangle and the source.
template <int BYTES>
void RotationCopy(const cPixelBuffer& destination, int cx, int cy, int w, int h, int px, int py,
                  int64_t s_inv, int64_t c_inv, int64_t g0, int64_t g1, int64_t r0, int64_t r1,
                  const cPixelBuffer& source, int sx, int sy, int flag, uint32_t transparent) {
  // Source offsets inside both the rectangle and the source buffer.
  int col0, col1, row0, row1;
  ClipRange(0, w, sx, source.nWidth, col0, col1);
  ClipRange(0, h, sy, source.nHeight, row0, row1);
  for (int64_t S = r0; S < r1; ++S) {
    const int64_t v = S - py;
    // Destination column cx + G - px for G = g0; the box limits set by PixRotation keep every d of
    // this row inside the destination.
    uint8_t* d = destination.At(static_cast<int>(cx + (g0 - px)), static_cast<int>(cy + v));
    for (int64_t G = g0; G < g1; ++G, d += BYTES) {
      const int64_t u = G - px;
      // Inverse turn in 10-bit fixed point: the 1024-scaled sine and cosine products are shifted
      // back down by 10 bits.
      const int64_t col = px + ((c_inv * u - s_inv * v) >> 10);
      const int64_t row = py + ((s_inv * u + c_inv * v) >> 10);
      // Offsets outside the rectangle or the source leave the destination pixel unchanged, so the
      // widened box draws nothing beyond the turned rectangle.
      if (col < col0 || col >= col1 || row < row0 || row >= row1) continue;
      const uint8_t* p = source.At(sx + static_cast<int>(col), sy + static_cast<int>(row));
      if (flag == 1) {
        // value starts at 0 so that only BYTES bytes are filled and the rest stay 0 for the
        // comparison.
        uint32_t value = 0;
        std::memcpy(&value, p, BYTES);
        if (value == transparent) continue;
      }
      // The whole pixel is copied, byte 3 included at 32 bits.
      std::memcpy(d, p, BYTES);
    }
  }
}

}  // namespace

bool PixRotation(const cPixelBuffer& destination, int cx, int cy, int w, int h, int px, int py, int angle,
                 const cPixelBuffer& source, int sx, int sy, int flag, uint32_t transparent) {
  // Unlike the other effects there is no early return before the buffer check.
  if (!destination.Valid() || !source.Valid()) return false;
  if (!SameUsableDepth(destination, source)) return true;
  int s, c;
  RotationSinCos(angle, s, c);
  // The inverse angle maps destination back to source; the forward s and c only size the box.
  const double inv = -static_cast<double>(angle) * kRotationDegToRad;
  const int64_t s_inv = static_cast<int64_t>(std::sin(inv) * 1024);
  const int64_t c_inv = static_cast<int64_t>(std::cos(inv) * 1024);

  // Bounding box of the turned rectangle, in rectangle coordinates.
  int64_t xmin = INT64_MAX, xmax = INT64_MIN, ymin = INT64_MAX, ymax = INT64_MIN;
  const int64_t us[2] = {-static_cast<int64_t>(px), static_cast<int64_t>(w) - 1 - px};
  const int64_t vs[2] = {-static_cast<int64_t>(py), static_cast<int64_t>(h) - 1 - py};
  for (int64_t u : us) {
    for (int64_t v : vs) {
      // Each corner of the rectangle, taken relative to the pivot, is turned forward and moved
      // back to rectangle coordinates.
      const int64_t X = px + ((c * u - s * v) >> 10);
      const int64_t Y = py + ((s * u + c * v) >> 10);
      xmin = std::min(xmin, X);
      xmax = std::max(xmax, X);
      ymin = std::min(ymin, Y);
      ymax = std::max(ymax, Y);
    }
  }
  // Columns G and rows S of the box, limited to those that land inside the
  // destination (cx + G - px and cy + S - py).
  const int64_t g0 = Max64(xmin - 2, static_cast<int64_t>(px) - cx);
  const int64_t g1 = Min64(xmax + 2, static_cast<int64_t>(px) - cx + destination.nWidth);
  const int64_t r0 = Max64(ymin - 2, static_cast<int64_t>(py) - cy);
  const int64_t r1 = Min64(ymax + 2, static_cast<int64_t>(py) - cy + destination.nHeight);
  // The box misses the destination entirely.
  if (g0 >= g1 || r0 >= r1) return true;
  // All four pixel sizes are handled, 24 bits included, because rotation only copies raw bytes.
  switch (destination.BytesPerPixel()) {
    case 1:
      RotationCopy<1>(destination, cx, cy, w, h, px, py, s_inv, c_inv, g0, g1, r0, r1, source, sx, sy, flag,
                      transparent);
      break;
    case 2:
      RotationCopy<2>(destination, cx, cy, w, h, px, py, s_inv, c_inv, g0, g1, r0, r1, source, sx, sy, flag,
                      transparent);
      break;
    case 3:
      RotationCopy<3>(destination, cx, cy, w, h, px, py, s_inv, c_inv, g0, g1, r0, r1, source, sx, sy, flag,
                      transparent);
      break;
    default:
      RotationCopy<4>(destination, cx, cy, w, h, px, py, s_inv, c_inv, g0, g1, r0, r1, source, sx, sy, flag,
                      transparent);
      break;
  }
  return true;
}
