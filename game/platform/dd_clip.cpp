#include "game/platform/dd_clip.h"

#include <algorithm>

bool ClipBltFast(int& x, int& y, DDClipRect& src, int w, int h, int sx, int sy, int nSrcW, int nSrcH,
                 int nDstW, int nDstH) {
  src.left = sx;
  src.top = sy;
  src.right = sx + w;
  src.bottom = sy + h;
  if (src.left < 0) src.left = 0;
  if (src.top < 0) src.top = 0;
  src.right = std::min(src.right, nSrcW);
  src.bottom = std::min(src.bottom, nSrcH);
  // Each edge is cut on its own: a rectangle hanging over both the left and
  // the right edge loses both overhangs.
  if (x < 0) {
    src.left -= x;
    x = 0;
  }
  if (src.right - src.left + x > nDstW) src.right = src.left + nDstW - x;
  if (y < 0) {
    src.top -= y;
    y = 0;
  }
  if (src.bottom - src.top + y > nDstH) src.bottom = src.top + nDstH - y;
  return !src.Empty();
}

bool ClipBltStretch(DDClipRect& dst, DDClipRect& src, int x, int y, int w, int h, int sx, int sy, int sw,
                    int sh, int nSrcW, int nSrcH, int nDstW, int nDstH) {
  if (w <= 0 || h <= 0) return false;
  dst = {x, y, x + w, y + h};
  src = {sx, sy, sx + sw, sy + sh};
  double rx = static_cast<double>(sw) / w;
  double ry = static_cast<double>(sh) / h;
  if (src.left < 0) src.left = 0;
  if (src.top < 0) src.top = 0;
  // The source is cut at its surface's far edges too, not only when it is
  // wider than the surface: DirectDraw refuses a rectangle that sticks out.
  src.right = std::min(src.right, nSrcW);
  src.bottom = std::min(src.bottom, nSrcH);
  if (x < 0) {
    src.left -= static_cast<int>(x * rx);
    dst.left = 0;
  }
  if (dst.right > nDstW) {
    src.right -= static_cast<int>((dst.right - nDstW) * rx);
    dst.right = nDstW;
  }
  if (y < 0) {
    src.top -= static_cast<int>(y * ry);
    dst.top = 0;
  }
  if (dst.bottom > nDstH) {
    src.bottom -= static_cast<int>((dst.bottom - nDstH) * ry);
    dst.bottom = nDstH;
  }
  return !dst.Empty() && !src.Empty();
}

bool ClipFillRect(DDClipRect& r, int x, int y, int w, int h, int nW, int nH) {
  r = {x, y, x + w, y + h};
  // Both edges of each axis are cut, so a fill larger than the surface on
  // both sides covers exactly the surface.
  r.left = std::max(r.left, 0);
  r.right = std::min(r.right, nW);
  r.top = std::max(r.top, 0);
  r.bottom = std::min(r.bottom, nH);
  return !r.Empty();
}
