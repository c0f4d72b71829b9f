/*
 * Reads the 8-bit half-blend table and performs the software tint and half-transparent blit on
 * locked buffers, and builds the Direct3D tint factor and colour-change vertex colour. Both blit
 * functions first clip with Overlap and then visit only the rows and columns inside both buffers.
 * The pixel path depends on depth: a palette table lookup at 8 bits, averages of expanded channels
 * at 16 bits and byte averages at 32 bits. The tint builds its 8-bit lookup once with TintMap8 and
 * uses TintChannel for the other depths.
 */
#include "game/platform/pixel_blend.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/platform.h"

bool HalfBlendTableRead(uint8_t* table, const char* path) {
  if (!table || !path) return false;
  FILE* fp = SysOpenFile(path, "rb");
  if (!fp) return false;
  // The file is read into a scratch vector first, so a short read leaves table untouched; table is
  // written only after a full read.
  std::vector<uint8_t> bytes(kHalfBlendTableSize);
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), fp);
  std::fclose(fp);
  if (got != bytes.size()) return false;
  std::memcpy(table, bytes.data(), bytes.size());
  return true;
}

namespace {

// The tint of one channel repeated level times: each step halves the
// distance to the colour. Any 8-bit value reaches its fixed point within
// nine steps, so more than sixteen steps change nothing.
int TintChannel(int value, int colour, int level) {
  for (int i = 0; i < level && i < 16; ++i) value = (value + colour) >> 1;
  return value;
}

// map = the table lookup p -> table[p x 256 + colour] applied level times,
// built by squaring so that a large level costs no more than a small one.
void TintMap8(const uint8_t* table, int colour, int level, uint8_t* map) {
  // step holds the lookup composed 2^k times and map holds the powers collected so far; powers of
  // one map commute, so the order does not matter. For level 5 (binary 101), map becomes step,
  // step is squared twice to the fourth power, and map becomes step^4 applied after step, which is
  // five lookups.
  uint8_t step[256], next[256];
  for (int p = 0; p < 256; ++p) {
    step[p] = table[p * 256 + colour];
    map[p] = static_cast<uint8_t>(p);
  }
  while (level > 0) {
    if (level & 1)
      for (int p = 0; p < 256; ++p) map[p] = step[map[p]];
    level >>= 1;
    // The last squaring is skipped because no higher bit remains to use it.
    if (level) {
      for (int p = 0; p < 256; ++p) next[p] = step[step[p]];
      std::memcpy(step, next, 256);
    }
  }
}

// The rows and columns of a w x h rectangle whose destination (x, y) and
// source (sx, sy) positions are both inside their buffers.
struct cSpan {
  int r0, r1, c0, c1;  // half-open
};
cSpan Overlap(const cPixelBuffer& d, int x, int y, int w, int h, const cPixelBuffer& s, int sx, int sy) {
  // For each axis, lo is the first offset inside the rectangle and both buffers and hi is the
  // first offset past any of them. The work is in 64 bits so size minus position cannot overflow.
  // With w 10, x -3, destination width 100, sx 0 and source width 5, lo is 3 and hi is min(10,
  // 103, 5) = 5, so columns 3 and 4.
  auto range = [](int64_t size, int64_t dpos, int64_t dsize, int64_t spos, int64_t ssize, int& a, int& b) {
    const int64_t lo = std::max<int64_t>({0, -dpos, -spos});
    const int64_t hi = std::min<int64_t>({size, dsize - dpos, ssize - spos});
    // An empty overlap becomes 0..0, so the callers' loops run no times.
    a = b = 0;
    if (hi > lo) {
      a = static_cast<int>(lo);
      b = static_cast<int>(hi);
    }
  };
  cSpan o;
  range(h, y, d.nHeight, sy, s.nHeight, o.r0, o.r1);
  range(w, x, d.nWidth, sx, s.nWidth, o.c0, o.c1);
  return o;
}

}  // namespace

bool PixHalfBlendSimpleColor(const cPixelBuffer& destination, int x, int y, int w, int h,
                             const cPixelBuffer& source, int sx, int sy, int flag, const uint8_t* palette,
                             const uint8_t* table, uint32_t colour, int level, const cPixelFormat& fmt,
                             uint32_t transparent) {
  // This returns true before any validity check, so a level of 0 or less succeeds even with
  // unusable buffers.
  if (level <= 0) return true;
  if (!destination.Valid() || !source.Valid() || !palette) return false;
  const int bpp = destination.nBpp;
  // Mismatched depths, and below them depths other than 8, 16 and 32, draw nothing but still
  // report success.
  if (source.nBpp != bpp) return true;
  const int index = static_cast<int>(colour & 0xFF);
  const uint8_t* entry = palette + 4 * index;
  uint8_t map[256];
  int cr = 0, cg = 0, cb = 0;
  if (bpp == 8) {
    if (!table) return false;
    // The whole repeated 8-bit tint becomes one 256-entry map, so the pixel loop does a single
    // lookup per pixel.
    TintMap8(table, index, level, map);
  } else if (bpp == 16) {
    cr = PixExpand(entry[0], 0, fmt.nRedMax);
    cg = PixExpand(entry[1], 0, fmt.nGreenMax);
    cb = PixExpand(entry[2], 0, fmt.nBlueMax);
  } else if (bpp != 32) {
    return true;
  }
  const cPix16 pix(fmt, bpp == 16);
  const cSpan o = Overlap(destination, x, y, w, h, source, sx, sy);
  for (int r = o.r0; r < o.r1; ++r) {
    for (int c = o.c0; c < o.c1; ++c) {
      const uint32_t p = source.Get(sx + c, sy + r);
      // The key is compared with the raw source pixel value at every depth.
      if (flag == 1 && p == transparent) continue;
      if (bpp == 8) {
        destination.Put(x + c, y + r, map[p]);
      } else if (bpp == 16) {
        int pr, pg, pb;
        pix.Expand(p, pr, pg, pb);
        destination.Put(
            x + c, y + r,
            pix.Pack(TintChannel(pr, cr, level), TintChannel(pg, cg, level), TintChannel(pb, cb, level)));
      } else {
        const uint32_t b0 = TintChannel(p & 0xFF, entry[0], level);
        const uint32_t b1 = TintChannel((p >> 8) & 0xFF, entry[1], level);
        const uint32_t b2 = TintChannel((p >> 16) & 0xFF, entry[2], level);
        destination.PutRGB32(x + c, y + r, b0 | (b1 << 8) | (b2 << 16));
      }
    }
  }
  return true;
}

bool PixHalfBlendBlt(const cPixelBuffer& destination, int x, int y, int w, int h, const cPixelBuffer& source,
                     int sx, int sy, int flag, const uint8_t* table, const cPixelFormat& fmt,
                     uint32_t transparent, bool d3d) {
  if (!destination.Valid() || !source.Valid()) return false;
  const int bpp = destination.nBpp;
  if (source.nBpp != bpp) return true;
  // The Direct3D path handles only 32 bits; any other depth returns true without drawing.
  if (d3d ? bpp != 32 : (bpp != 8 && bpp != 16 && bpp != 32)) return true;
  if (bpp == 8 && !table) return false;
  const cPix16 pix(fmt, bpp == 16);
  const cSpan o = Overlap(destination, x, y, w, h, source, sx, sy);
  for (int r = o.r0; r < o.r1; ++r) {
    for (int c = o.c0; c < o.c1; ++c) {
      const uint32_t s = source.Get(sx + c, sy + r);
      const int dx = x + c, dy = y + r;
      if (d3d) {
        if (flag == 1 && s == transparent) continue;
        const uint32_t d = destination.Get(dx, dy);
        const uint32_t b0 = ((s & 0xFF) + (d & 0xFF)) >> 1;
        const uint32_t b1 = (((s >> 8) & 0xFF) + ((d >> 8) & 0xFF)) >> 1;
        const uint32_t b2 = (((s >> 16) & 0xFF) + ((d >> 16) & 0xFF)) >> 1;
        // Unlike the DirectDraw 32-bit path, this path forces the top byte to 0xFF.
        destination.Put(dx, dy, b0 | (b1 << 8) | (b2 << 16) | 0xFF000000u);
        continue;
      }
      // At 8 bits, index 0 is the key whatever transparent holds, and both the skip test and the
      // destination test use it.
      const uint32_t key = bpp == 8 ? 0 : transparent;
      if (flag == 1 && s == key) continue;
      const uint32_t d = destination.Get(dx, dy);
      // A transparent destination pixel is replaced rather than blended, so the source shows at
      // full strength there.
      if (d == key) {
        if (bpp == 32)
          destination.PutRGB32(dx, dy, s);
        else
          destination.Put(dx, dy, s);
      } else if (bpp == 8) {
        // Row d, column s gives the source index laid half over the destination index.
        destination.Put(dx, dy, table[d * 256 + s]);
      } else if (bpp == 16) {
        int sr, sg, sb, dr, dg, db;
        pix.Expand(s, sr, sg, sb);
        pix.Expand(d, dr, dg, db);
        destination.Put(dx, dy, pix.Pack((dr + sr) >> 1, (dg + sg) >> 1, (db + sb) >> 1));
      } else {
        const uint32_t b0 = ((s & 0xFF) + (d & 0xFF)) >> 1;
        const uint32_t b1 = (((s >> 8) & 0xFF) + ((d >> 8) & 0xFF)) >> 1;
        const uint32_t b2 = (((s >> 16) & 0xFF) + ((d >> 16) & 0xFF)) >> 1;
        destination.PutRGB32(dx, dy, b0 | (b1 << 8) | (b2 << 16));
      }
    }
  }
  return true;
}

int HalfBlendFactorAlpha(int level) {
  switch (level) {
    case 1:
      return 128;
    case 2:
      return 80;
    case 3:
      return 48;
    case 4:
      return 16;
    default:
      // Levels of 5 and more give a fully transparent factor; a level of 0 or a negative level
      // gives 255.
      return level >= 5 ? 0 : 255;
  }
}

uint32_t HalfBlendTextureFactor(const uint8_t* entry, int level) {
  return (static_cast<uint32_t>(HalfBlendFactorAlpha(level)) << 24) |
         (static_cast<uint32_t>(entry[0]) << 16) | (static_cast<uint32_t>(entry[1]) << 8) | entry[2];
}

uint32_t ChangeColorDiffuse(int alpha, uint8_t red, uint8_t green, uint8_t blue) {
  // The result wraps modulo 256: alpha 0 gives 255, alpha 255 gives 0, and alpha 256 gives 255
  // again.
  const uint32_t a = (255u - static_cast<uint32_t>(alpha)) & 0xFF;
  return (a << 24) | (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue;
}
