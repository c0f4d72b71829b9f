/*
 * Turns decoded 8-bit or 24-bit BMP rows into ARGB texels with the colour key made transparent,
 * and mirrors a sheet cell by cell in place, blanking undrawn texels and any partial last cell.
 */
#include "game/platform/bmp_argb.h"

#include "common/bmp_file.h"

void BmpToArgb(const cBmpImage& image, uint32_t key_rgb, uint32_t* dst, size_t pitch) {
  // For a key of 0xFF00FF, a pixel 0xFF00FF becomes 0x00FF00FF and a pixel 0x123456 becomes
  // 0xFF123456.
  auto texel = [key_rgb](uint32_t rgb) { return rgb == key_rgb ? rgb : 0xFF000000u | rgb; };
  if (image.m_BitCount == 8) {
    // The palette is converted once, so each 8-bit pixel is a single table lookup.
    uint32_t table[256];
    for (int i = 0; i < 256; ++i) {
      const uint8_t* e = image.m_Palette[i];  // blue, green, red, reserved
      table[i] = texel(uint32_t(e[2]) << 16 | uint32_t(e[1]) << 8 | e[0]);
    }
    for (int y = 0; y < image.m_Height; ++y) {
      const uint8_t* src = image.Row(y);
      uint32_t* out = dst + size_t(y) * pitch;
      for (int x = 0; x < image.m_Width; ++x) out[x] = table[src[x]];
    }
    return;
  }
  // Any bit count other than 8 is read as 24-bit, three bytes per pixel in blue, green, red order.
  for (int y = 0; y < image.m_Height; ++y) {
    const uint8_t* src = image.Row(y);
    uint32_t* out = dst + size_t(y) * pitch;
    for (int x = 0; x < image.m_Width; ++x, src += 3)
      out[x] = texel(uint32_t(src[2]) << 16 | uint32_t(src[1]) << 8 | src[0]);
  }
}

void MirrorArgbCells(uint32_t* texels, int width, int height, size_t pitch, int cell_w, uint32_t blank) {
  if (cell_w < 1 || width < 1) return;
  // Width rounded down to whole cells: a width of 50 with 16-texel cells gives 48, and columns 48
  // and 49 are blanked below.
  const int whole = width / cell_w * cell_w;
  auto drawn = [blank](uint32_t t) { return (t >> 24) != 0 ? t : blank; };
  for (int y = 0; y < height; ++y) {
    uint32_t* row = texels + size_t(y) * pitch;
    for (int left = 0; left < whole; left += cell_w) {
      // a and b meet in the middle; in an odd-width cell the middle texel swaps with itself but
      // still passes through drawn.
      for (int a = left, b = left + cell_w - 1; a <= b; ++a, --b) {
        const uint32_t t = row[a];
        row[a] = drawn(row[b]);
        row[b] = drawn(t);
      }
    }
    for (int x = whole; x < width; ++x) row[x] = blank;
  }
}
