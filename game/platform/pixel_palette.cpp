/*
 * Palette and fade helpers on plain data, where a palette is an array of 256 four-byte entries.
 * The fade functions keep their progress in an angle that the caller passes by reference each
 * frame; the weight they return is the w that PalBlend and PixFadeUnPal take.
 */
#include "game/platform/pixel_palette.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
const double kDegToRad = 0.017453292519943295;

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

void PalBlend(void* destination, int first, int last, int w, int r, int g, int b, const void* source) {
  if (!destination || !source) return;
  first = std::max(first, 0);
  last = std::min(last, 255);
  if (first > last) return;
  w = Clamp(w, 0, 256);
  uint8_t* d = static_cast<uint8_t*>(destination);
  const uint8_t* s = static_cast<const uint8_t*>(source);
  const int colour[3] = {r & 0xFF, g & 0xFF, b & 0xFF};
  for (int i = first; i <= last; ++i) {
    uint8_t entry[4];
    // Each entry is copied into a local array before writing, so destination and source may be the
    // same palette. With w 128, colour 0 and a byte of 200 the result is 100.
    std::memcpy(entry, s + 4 * i, 4);
    for (int k = 0; k < 3; ++k) entry[k] = static_cast<uint8_t>((colour[k] * (256 - w) + w * entry[k]) >> 8);
    entry[3] = 1;
    std::memcpy(d + 4 * i, entry, 4);
  }
}

void PalRotateAt(int bpp, void* destination, int first, int last, int n, int direction, const void* source) {
  if (bpp != 8 && bpp != 16) return;
  if (!destination || !source) return;
  uint8_t* d = static_cast<uint8_t*>(destination);
  // The whole palette is copied before the range is checked, so an empty range or an unknown
  // direction still copies it; memmove allows overlapping buffers.
  if (d != source) std::memmove(d, source, 256 * 4);
  first = std::max(first, 0);
  last = std::min(last, 255);
  if (first > last || (direction != 0 && direction != 1)) return;
  const int len = last - first + 1;
  // The C++ remainder keeps n's sign, so a negative n is moved into 0 .. len - 1: len 5 and n -7
  // give -2, then 3.
  int k = n % len;
  if (k < 0) k += len;
  if (k == 0) return;
  // Toward higher indices by k is toward lower indices by len - k.
  const int left = direction == 1 ? k : len - k;
  uint8_t tmp[256 * 4];
  // A left rotation by left places: entries ABCDE with left 2 become CDEAB.
  std::memcpy(tmp, d + 4 * first, 4 * left);
  std::memmove(d + 4 * first, d + 4 * (first + left), 4 * (len - left));
  std::memcpy(d + 4 * (first + len - left), tmp, 4 * left);
}

int FadeWeight(double angle) { return static_cast<int>(std::sin(angle * kDegToRad) * 256.0); }
int FadeAlpha(double angle) { return 255 - static_cast<int>(255 * std::sin(angle * kDegToRad)); }

cFadeFrame FadeOutFrame(double& angle, double step, bool finish) {
  // The frame is computed before the angle moves; max keeps a negative step from moving the angle
  // back up.
  if (finish) angle = 0;
  cFadeFrame f{FadeWeight(angle), FadeAlpha(angle), false};
  if (angle > 0) {
    angle -= std::max(step, 0.0);
    if (angle < 0) angle = 0;
  } else {
    angle = kFadeOutStart;
    f.bEnded = true;
  }
  return f;
}

cFadeFrame FadeInFrame(double& angle, double step, bool finish) {
  if (finish) angle = 90;
  cFadeFrame f{FadeWeight(angle), FadeAlpha(angle), false};
  if (angle < 90) {
    angle += std::max(step, 0.0);
    if (angle > 90) angle = 90;
  } else {
    angle = kFadeInStart;
    f.bEnded = true;
  }
  return f;
}

bool PixFadeUnPal(const cPixelBuffer& destination, int w, int r, int g, int b, const cPixelBuffer& source,
                  const cPixelFormat& fmt) {
  if (!destination.Valid() || !source.Valid()) return false;
  if (destination.nBpp != source.nBpp) return true;
  w = Clamp(w, 0, 256);
  r &= 0xFF;
  g &= 0xFF;
  b &= 0xFF;
  const int width = std::min(destination.nWidth, source.nWidth);
  const int height = std::min(destination.nHeight, source.nHeight);
  const int keep = 256 - w;
  if (destination.nBpp == 32) {
    // The colour part of each blend is the same for every pixel, so it is multiplied once; w +
    // keep is 256, so each result stays within 0-255.
    const int cr = r * keep, cg = g * keep, cb = b * keep;
    for (int y = 0; y < height; ++y) {
      const uint8_t* s = source.At(0, y);
      uint8_t* d = destination.At(0, y);
      for (int x = 0; x < width; ++x, s += 4, d += 4) {
        d[0] = static_cast<uint8_t>((cb + w * s[0]) >> 8);
        d[1] = static_cast<uint8_t>((cg + w * s[1]) >> 8);
        d[2] = static_cast<uint8_t>((cr + w * s[2]) >> 8);
      }
    }
  } else if (destination.nBpp == 16) {
    const cPix16 pix(fmt);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        int pr, pg, pb;
        pix.Expand(source.Get(x, y), pr, pg, pb);
        pr = (r * keep + w * pr) >> 8;
        pg = (g * keep + w * pg) >> 8;
        pb = (b * keep + w * pb) >> 8;
        destination.Put(x, y, pix.Pack(pr, pg, pb));
      }
    }
  }
  return true;
}
