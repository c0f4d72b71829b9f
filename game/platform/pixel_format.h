// The pixel format record of the display and the conversions between palette
// colours, 8-bit channels and raw pixels. Portable: the DirectDraw side fills
// the record from the primary surface's channel masks, the effects read it.
#pragma once
#include <cstdint>

// Channel positions and sizes of one pixel format: a shift is the number of
// zero bits below the channel's mask, a maximum the mask shifted down by it
// (31 or 63 for the usual 16-bit formats, 255 at 32 bits).
struct cPixelFormat {
  int nRedShift = 0, nGreenShift = 0, nBlueShift = 0, nAlphaShift = 0;
  int nRedMax = 0, nGreenMax = 0, nBlueMax = 0, nAlphaMax = 0;
};

// The 32-bit format of Direct3D mode: shifts 16, 8, 0, 24 and maxima 255.
cPixelFormat PixelFormatD3D();

// Fills red, green and blue of fmt from channel masks of a format with
// bit_count RGB bits (the alpha entries are left as they are). A channel
// whose mask has no bit inside bit_count gets shift 0 and maximum 0, which
// the conversions below treat as a channel that is always 0.
void PixelFormatFromMasks(cPixelFormat& fmt, uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask,
                          int bit_count);

// A 16-bit pixel from a palette entry holding raw channel values (bytes 0, 1,
// 2 = red, green, blue): each byte masked by its maximum, not scaled.
uint16_t PixelRGBToPixel16(const cPixelFormat& fmt, const uint8_t* entry);

// One channel of a pixel expanded to 8 bits: raw x 255 / maximum.
inline int PixExpand(uint32_t pixel, int shift, int max) {
  if (max <= 0) return 0;
  return static_cast<int>(static_cast<int64_t>((pixel >> (shift & 31)) & static_cast<uint32_t>(max)) * 255 /
                          max);
}
// An 8-bit value (0-255) packed back into its channel position.
inline uint32_t PixPack(int value, int shift, int max) {
  if (max <= 0) return 0;
  return static_cast<uint32_t>(static_cast<int64_t>(max) * value / 255) << (shift & 31);
}
// The red, green and blue of a 16-bit pixel expanded to 8 bits each.
inline void PixExpand16(uint32_t pixel, const cPixelFormat& f, int& r, int& g, int& b) {
  r = PixExpand(pixel, f.nRedShift, f.nRedMax);
  g = PixExpand(pixel, f.nGreenShift, f.nGreenMax);
  b = PixExpand(pixel, f.nBlueShift, f.nBlueMax);
}
inline uint32_t PixPack16(int r, int g, int b, const cPixelFormat& f) {
  return PixPack(r, f.nRedShift, f.nRedMax) | PixPack(g, f.nGreenShift, f.nGreenMax) |
         PixPack(b, f.nBlueShift, f.nBlueMax);
}

// PixExpand16 and PixPack16 through small tables, for loops over many
// pixels: built once per call from the format (formats whose channels are
// wider than 8 bits fall back to the plain arithmetic). Gives exactly the
// same values as the functions above.
class cPix16 {
 public:
  // use false: the pixels are not 16-bit and the tables are not needed.
  explicit cPix16(const cPixelFormat& f, bool use = true) : m_F(f) {
    const int shifts[3] = {f.nRedShift & 31, f.nGreenShift & 31, f.nBlueShift & 31};
    const int maxes[3] = {f.nRedMax, f.nGreenMax, f.nBlueMax};
    m_bTables = use;
    for (int k = 0; k < 3; ++k) {
      if (maxes[k] > 255) m_bTables = false;
      m_Shift[k] = shifts[k];
      m_Mask[k] = maxes[k] > 0 ? static_cast<uint32_t>(maxes[k]) : 0;
    }
    if (!m_bTables) return;
    for (int k = 0; k < 3; ++k)
      for (int v = 0; v < 256; ++v) {
        m_Expand[k][v] = static_cast<uint8_t>(PixExpand(static_cast<uint32_t>(v), 0, maxes[k]));
        m_Pack[k][v] = PixPack(v, shifts[k], maxes[k]);
      }
  }
  void Expand(uint32_t p, int& r, int& g, int& b) const {
    if (!m_bTables) return PixExpand16(p, m_F, r, g, b);
    r = m_Expand[0][(p >> m_Shift[0]) & m_Mask[0]];
    g = m_Expand[1][(p >> m_Shift[1]) & m_Mask[1]];
    b = m_Expand[2][(p >> m_Shift[2]) & m_Mask[2]];
  }
  // r, g, b must be 0-255.
  uint32_t Pack(int r, int g, int b) const {
    if (!m_bTables) return PixPack16(r, g, b, m_F);
    return m_Pack[0][r] | m_Pack[1][g] | m_Pack[2][b];
  }

 private:
  const cPixelFormat& m_F;
  bool m_bTables;
  int m_Shift[3];
  uint32_t m_Mask[3];
  uint8_t m_Expand[3][256];
  uint32_t m_Pack[3][256];
};
