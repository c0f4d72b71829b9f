// Clipping of blits and fills against their surfaces, done before the API
// call so partly visible sprites are cut instead of rejected.
#pragma once

struct DDClipRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
};

// Same-size blit of w x h from (sx, sy) to (x, y). A negative source corner
// moves to 0 (the destination point stays); the source is limited to its
// surface; the destination cuts left and right (and top and bottom) edges
// independently, so a sprite wider than the screen is cut on both sides.
// False when nothing is left to copy.
bool ClipBltFast(int& x, int& y, DDClipRect& src, int w, int h, int sx, int sy, int nSrcW, int nSrcH,
                 int nDstW, int nDstH);

// Stretching blit of (sx, sy, sw, sh) onto (x, y, w, h): the cut on the
// destination removes the matching share of the source (ratios sw / w and
// sh / h, truncated). False when w or h is not positive or nothing is left.
bool ClipBltStretch(DDClipRect& dst, DDClipRect& src, int x, int y, int w, int h, int sx, int sy, int sw,
                    int sh, int nSrcW, int nSrcH, int nDstW, int nDstH);

// Fill rectangle cut to the surface on every edge; false when empty.
bool ClipFillRect(DDClipRect& r, int x, int y, int w, int h, int nW, int nH);
