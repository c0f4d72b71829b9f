#include "game/platform/pixel_blit_effects.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace {

const double kDegToRad = 0.017453292519943295;

// Coordinates are worked out in 64 bits and handed on saturated, so extreme
// arguments give far-off rectangles that clipping drops, never an overflow.
int Sat(int64_t v) { return v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : static_cast<int>(v)); }
int Sat(double v) {
  if (!(v == v)) return 0;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(v);  // toward zero
}
int64_t L(int v) { return static_cast<int64_t>(v); }

}  // namespace

void EffFrameRect(cBlitSink& sink, int x, int y, int w, int h, int t, int colour) {
  sink.FillRect(x, y, w, t, colour);
  sink.FillRect(x, Sat(L(y) + h - t), w, t, colour);
  sink.FillRect(x, y, t, h, colour);
  sink.FillRect(Sat(L(x) + w - t), y, t, h, colour);
}

void EffBltFramed(cBlitSink& sink, int x, int y, int w, int h, int t, int colour) {
  sink.BltFast(x, y, w, h, 0, 0, 0, 0);
  EffFrameRect(sink, Sat(L(x) - t), Sat(L(y) - t), Sat(L(w) + 2 * L(t)), Sat(L(h) + 2 * L(t)), t, colour);
}

void EffDrawNumber(cBlitSink& sink, int x, int y, int cell_w, int cell_h, int strip_x, int strip_y, int flags,
                   int value, int min_digits, bool centre) {
  if (value < 0) value = 0;
  int digits[10];
  int n = 0;
  do {
    digits[n++] = value % 10;
    value /= 10;
  } while (value != 0 && n < 10);
  int64_t offset = 0;
  if (n < min_digits) {
    offset = (L(min_digits) - n) * cell_w;
    if (centre) offset /= 2;
  }
  int64_t left = L(x) + offset;
  for (int k = n - 1; k >= 0; --k) {
    sink.BltFast(Sat(left), y, cell_w, cell_h, 0, Sat(L(strip_x) + L(cell_w) * digits[k]), strip_y, flags);
    left += cell_w;
  }
}

void EffWave(cBlitSink& sink, int x, int y, int w, int h, int cycles, double amplitude, int phase, int sx,
             int sy, int flags, bool vertical) {
  const int n = vertical ? w : h;
  if (n <= 0) return;
  const double k = cycles * kDegToRad;
  const double step = 360.0 / n;
  double s = 0;
  for (int i = 0; i < n; ++i) {
    s += step;
    const int64_t offset = Sat(amplitude * std::sin(k * (phase + s)));
    if (vertical)
      sink.BltFast(Sat(L(x) + i), Sat(L(y) + offset), 1, h, 0, Sat(L(sx) + i), sy, flags);
    else
      sink.BltFast(Sat(L(x) + offset), Sat(L(y) + i), w, 1, 0, sx, Sat(L(sy) + i), flags);
  }
}

void EffSplit(cBlitSink& sink, int x, int y, int w, int h, int s, int d, int sx, int sy, int flags,
              bool vertical) {
  if (s == 0) {
    sink.BltFast(x, y, w, h, 0, sx, sy, flags);
    return;
  }
  if (s < 0) return;
  const int c = (vertical ? w : h) / s;
  // Odd strips first (up or left), then even strips (down or right).
  for (int pass = 0; pass < 2; ++pass) {
    const int first = pass == 0 ? 1 : 0;
    if (pass == 0 ? c <= 1 : c <= 0) continue;
    const int64_t shift = pass == 0 ? -L(d) : L(d);
    for (int k = first; k < c; k += 2) {
      const int64_t edge = L(k) * s;
      if (vertical)
        sink.BltFast(Sat(L(x) + edge), Sat(L(y) + shift), s, h, 0, Sat(L(sx) + edge), sy, flags);
      else
        sink.BltFast(Sat(L(x) + shift), Sat(L(y) + edge), w, s, 0, sx, Sat(L(sy) + edge), flags);
    }
  }
}

void EffRotateDepth(cBlitSink& sink, int x, int y, int w, int h, int fx, int fy, int bx, int by, int sw,
                    int sh, int flags, int phase, int axis) {
  if (axis != 0 && axis != 1) return;
  const int64_t size = axis == 0 ? w : h;
  if (size < 2) return;
  const int64_t u = size >> 1;
  int64_t p = phase;
  if (p < 0) {
    // Both the squeeze (period 2u) and the side (period 2 x size) repeat
    // after their least common multiple.
    const int64_t period = size % 2 == 0 ? 2 * size : u * (2 * size);
    p %= period;
    if (p < 0) p += period;
  }
  const int64_t v = (p / u) % 2 == 0 ? p % u : u - (p % u) - 1;
  const bool back = ((p + u) / size) % 2 == 1;
  const int src = back ? 1 : 0;
  const int ssx = back ? bx : fx, ssy = back ? by : fy;
  if (axis == 0)
    sink.Blt(Sat(L(x) + v), y, Sat(L(w) - 2 * v), h, src, ssx, ssy, sw, sh, flags);
  else
    sink.Blt(x, Sat(L(y) + v), w, Sat(L(h) - 2 * v), src, ssx, ssy, sw, sh, flags);
}

void EffBurst(cBlitSink& sink, int x, int y, int w, int h, int sx, int sy, int g, int flags) {
  if (h < 2) return;
  const int64_t half = w >> 1;
  const int rows = h / 2;
  static const int kAngles[8] = {210, 240, 300, 330, 150, 120, 60, 30};
  int64_t dx[8], dy[8];
  for (int k = 0; k < 8; ++k) {
    dx[k] = Sat(g * std::cos(kAngles[k] * kDegToRad));
    dy[k] = Sat(g * std::sin(kAngles[k] * kDegToRad));
  }
  for (int i = 0; i < rows; ++i) {
    // First column and width of each shard's row, in the table's order; a
    // picture taller than it is wide would give negative widths, drawn as 0.
    const int64_t col[8] = {0, i, half, 2 * half - i, 0, half - i, half, half + i};
    const int64_t width[8] = {i, half - i, half - i, i, half - i, i, i, half - i};
    for (int k = 0; k < 8; ++k) {
      const int64_t row = k < 4 ? i : half + i;
      const int64_t wk = width[k] < 0 ? 0 : width[k];
      sink.BltFast(Sat(L(x) + col[k] + dx[k]), Sat(L(y) + row + dy[k]), Sat(wk), 1, 0, Sat(L(sx) + col[k]),
                   Sat(L(sy) + row), flags);
    }
  }
}

void EffCircle(cBlitSink& sink, int cx, int cy, int half_w, int half_h, int r, int source_width, int scx,
               int scy, int flags) {
  if (r <= 0) return;
  const int64_t left = L(scx) - half_w > 0 ? L(scx) - half_w : 0;
  const int64_t right = L(scx) + half_w < source_width ? L(scx) + half_w : L(source_width);
  // Rows r down to -r + 1, only those with -half_h <= i < half_h.
  const int64_t top = L(r) < L(half_h) - 1 ? L(r) : L(half_h) - 1;
  const int64_t bottom = -L(r) + 1 > -L(half_h) ? -L(r) + 1 : -L(half_h);
  for (int64_t i = top; i >= bottom; --i) {
    int64_t c = static_cast<int64_t>(std::sqrt(static_cast<double>(r) * r - static_cast<double>(i) * i));
    if (c >= r) c = r - 1;
    int64_t src = L(scx) - c, dst = L(cx) - c, len = 2 * c;
    if (src < left) {
      dst += left - src;
      len -= left - src;
      src = left;
    }
    if (src + len > right) len = right - src;
    if (len < 0) continue;  // nothing of the row is inside the limits
    sink.BltFast(Sat(dst), Sat(L(cy) + i), Sat(len), 1, 0, Sat(src), Sat(L(scy) + i), flags);
  }
}

void cJoiningBlitSink::BltFast(int x, int y, int w, int h, int source, int sx, int sy, int flags) {
  // A negative source corner moves to 0 while the destination point stays,
  // which a joined rectangle would do otherwise than its parts: only copies
  // from within the source's first quadrant are joined.
  if (m_bPending && source == m_Source && flags == m_Flags && w > 0 && h > 0 && sx >= 0 && sy >= 0) {
    // The next rows of the same columns: shift and width alike.
    if (x == m_X && w == m_W && sx == m_SX && L(m_Y) + m_H == y && L(m_SY) + m_H == sy &&
        L(m_H) + h <= INT_MAX) {
      m_H += h;
      return;
    }
    // The next columns of the same rows.
    if (y == m_Y && h == m_H && sy == m_SY && L(m_X) + m_W == x && L(m_SX) + m_W == sx &&
        L(m_W) + w <= INT_MAX) {
      m_W += w;
      return;
    }
  }
  Flush();
  if (w <= 0 || h <= 0 || sx < 0 || sy < 0) {
    m_Next.BltFast(x, y, w, h, source, sx, sy, flags);
    return;
  }
  m_bPending = true;
  m_X = x, m_Y = y, m_W = w, m_H = h, m_Source = source, m_SX = sx, m_SY = sy, m_Flags = flags;
}

void cJoiningBlitSink::Blt(int x, int y, int w, int h, int source, int sx, int sy, int sw, int sh,
                           int flags) {
  Flush();
  m_Next.Blt(x, y, w, h, source, sx, sy, sw, sh, flags);
}

void cJoiningBlitSink::FillRect(int x, int y, int w, int h, int colour) {
  Flush();
  m_Next.FillRect(x, y, w, h, colour);
}

void cJoiningBlitSink::Flush() {
  if (!m_bPending) return;
  m_bPending = false;
  m_Next.BltFast(m_X, m_Y, m_W, m_H, m_Source, m_SX, m_SY, m_Flags);
}
