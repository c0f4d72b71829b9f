// The picture effects that compute every destination pixel from source
// pixels: mosaic, blur, spherical lens and free rotation, on locked surfaces
// of 8, 16 or 32 bits per pixel. Reads stay inside the source buffer and
// writes inside the destination buffer whatever the arguments; each returns
// false only when a buffer is not usable (the caller's lock failed).
//
// flag 1 skips transparent source pixels (the pixel value `transparent`);
// any other value draws every pixel. 32-bit averages are written to bytes
// 0-2 and keep the destination's byte 3.
#pragma once
#include <cstdint>

#include "game/platform/pixel_buffer.h"
#include "game/platform/pixel_format.h"

// Cells of n x n pixels of the w x h rectangle (the last row and column of
// cells may be narrower) filled with one colour: at 8 bits the source pixel
// at the cell's top-left corner, at 16 and 32 bits the average of the cell's
// pixels. A cell whose colour is transparent (with flag 1), or that has no
// pixel to count, stays unchanged. n 0 or less draws nothing.
bool PixMosaic(const cPixelBuffer& destination, int x, int y, int w, int h, int n, const cPixelBuffer& source,
               int sx, int sy, int flag, const cPixelFormat& fmt, uint32_t transparent);

// Every pixel of the w x h rectangle becomes the average of the 2ry x 2rx
// box of source rows r - ry .. r + ry - 1 and columns c - rx .. c + rx - 1
// (one pixel further up and left than down and right), counting only
// positions inside the rectangle and the source buffer. 8 bits and radii of
// 0 or less draw nothing. With flag 1 transparent pixels are not counted and
// a transparent pixel's own destination stays.
bool PixBlur(const cPixelBuffer& destination, int x, int y, int w, int h, int rx, int ry,
             const cPixelBuffer& source, int sx, int sy, int flag, const cPixelFormat& fmt,
             uint32_t transparent);

// A spherical magnifying glass of radius r and depth o centred on (cx, cy),
// showing the source around (scx, scy): the point at offset (j, i) shows the
// source at offset (j, i) x o / sqrt(D^2 - i^2 - j^2), D = trunc(sqrt(r^2 +
// o^2)), rounded; the rim shows its own source point. Negative r or o, or o
// not less than D (r 0 among them) draw nothing. Source points outside the
// source buffer and transparent source pixels (always) are skipped.
bool PixLens(const cPixelBuffer& destination, int cx, int cy, int r, int o, const cPixelBuffer& source,
             int scx, int scy, uint32_t transparent);

// The w x h rectangle at (sx, sy) turned clockwise by angle degrees about
// its point (px, py), which lands on (cx, cy). 10-bit fixed point; the
// destination box is the turned rectangle's bounding box widened by 2.
bool PixRotation(const cPixelBuffer& destination, int cx, int cy, int w, int h, int px, int py, int angle,
                 const cPixelBuffer& source, int sx, int sy, int flag, uint32_t transparent);

// The fixed-point sine and cosine of the rotation (x 1024, truncated), with
// the slightly small degree factor the rotation has always used.
extern const double kRotationDegToRad;
void RotationSinCos(int angle, int& s, int& c);
