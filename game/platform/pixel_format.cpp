/*
 * Fills cPixelFormat records, either the fixed 32-bit layout or from a surface's channel masks,
 * and packs a raw palette entry into a 16-bit pixel with such a record.
 */
#include "game/platform/pixel_format.h"

cPixelFormat PixelFormatD3D() {
  cPixelFormat f;
  f.nRedShift = 16;
  f.nGreenShift = 8;
  f.nBlueShift = 0;
  f.nAlphaShift = 24;
  f.nRedMax = f.nGreenMax = f.nBlueMax = f.nAlphaMax = 255;
  return f;
}

namespace {
// Counts the zero bits below the lowest set bit of mask, looking at no more
// than bit_count bits.
void ChannelFromMask(uint32_t mask, int bit_count, int& shift, int& max) {
  // The first set bit gives the shift and the mask shifted down gives the maximum: 0x07E0 gives
  // shift 5, maximum 63.
  for (int bit = 0; bit < bit_count; ++bit) {
    if (mask & (1u << bit)) {
      shift = bit;
      max = static_cast<int>(mask >> bit);
      return;
    }
  }
  shift = 0;
  max = 0;
}
}  // namespace

void PixelFormatFromMasks(cPixelFormat& fmt, uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask,
                          int bit_count) {
  // Capped so that 1u << bit never shifts by 32 or more.
  if (bit_count > 32) bit_count = 32;
  ChannelFromMask(red_mask, bit_count, fmt.nRedShift, fmt.nRedMax);
  ChannelFromMask(green_mask, bit_count, fmt.nGreenShift, fmt.nGreenMax);
  ChannelFromMask(blue_mask, bit_count, fmt.nBlueShift, fmt.nBlueMax);
}

uint16_t PixelRGBToPixel16(const cPixelFormat& f, const uint8_t* entry) {
  uint32_t v = ((entry[0] & static_cast<uint32_t>(f.nRedMax)) << (f.nRedShift & 31)) |
               ((entry[1] & static_cast<uint32_t>(f.nGreenMax)) << (f.nGreenShift & 31)) |
               ((entry[2] & static_cast<uint32_t>(f.nBlueMax)) << (f.nBlueShift & 31));
  return static_cast<uint16_t>(v);
}
