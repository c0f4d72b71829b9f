/*
 * Converts between the Game's 4-byte palette entries and pixel values for the DirectDraw 8, 16 and
 * 32-bit and Direct3D layouts, and back from pixels to entries or palette numbers. The conversions
 * take the layout and pixel format as arguments; only DDCurrentPixelMode and DDRGBToPixel read the
 * display.
 */
#include "game/platform/dd_palette.h"

#include <cstring>

eDDPixelMode DDCurrentPixelMode() {
  // Direct3D is tested first, so its layout wins whatever nBpp holds; depth 0 counts as 8 bits and
  // 24 as 32.
  if (DDIsD3D()) return kPixD3D;
  if (Display.nBpp <= 8) return kPixDD8;
  if (Display.nBpp == 16) return kPixDD16;
  return kPixDD32;
}

uint32_t PalEntryToPixel(uint32_t dwPalNum, const unsigned char* e, eDDPixelMode mode, const cPixelFormat& pf,
                         uint32_t dwTransparentPixel) {
  switch (mode) {
    case kPixDD8:
      return dwPalNum;
    case kPixDD16:
      // Channels are masked, not scaled: with a red maximum of 31 at shift 11, e[0] = 40 gives (40
      // & 31) << 11 = 8 << 11.
      return static_cast<uint32_t>((e[0] & pf.nRedMax) << pf.nRedShift |
                                   (e[1] & pf.nGreenMax) << pf.nGreenShift |
                                   (e[2] & pf.nBlueMax) << pf.nBlueShift);
    case kPixDD32:
      // Entries here are blue, green, red, so e[0] lands in the low byte.
      return static_cast<uint32_t>(e[2]) << 16 | static_cast<uint32_t>(e[1]) << 8 | e[0];
    case kPixD3D:
    default:
      if (dwPalNum == 0) return dwTransparentPixel;
      // Entries here are red, green, blue; alpha is forced to 0xFF.
      return 0xFF000000u | static_cast<uint32_t>(e[0]) << 16 | static_cast<uint32_t>(e[1]) << 8 | e[2];
  }
}

uint32_t PackRGB16(int nRed, int nGreen, int nBlue, const cPixelFormat& pf) {
  return PixPack16(nRed, nGreen, nBlue, pf) & 0xFFFFu;
}

uint16_t DDRGBToPixel(const unsigned char* entry) {
  if (DDIsD3D()) return 0;
  return PixelRGBToPixel16(Display.PixelFormat, entry);
}

void ReadPaletteImagePixels(unsigned char (*palette)[4], const cPixelBuffer& picture, bool bD3D,
                            const cPixelFormat& pf) {
  if (!picture.Valid() || (picture.nBpp != 16 && picture.nBpp != 32)) return;
  // Rows 8 to 23 map to entries 0 to 255; a smaller picture leaves the uncovered entries
  // unchanged.
  for (int row = 8; row < 24 && row < picture.nHeight; ++row) {
    for (int col = 0; col < 16 && col < picture.nWidth; ++col) {
      unsigned char* e = palette[16 * (row - 8) + col];
      uint32_t p = picture.Get(col, row);
      if (picture.nBpp == 16) {
        e[0] = static_cast<unsigned char>((p >> pf.nRedShift) & pf.nRedMax);
        e[1] = static_cast<unsigned char>((p >> pf.nGreenShift) & pf.nGreenMax);
        e[2] = static_cast<unsigned char>((p >> pf.nBlueShift) & pf.nBlueMax);
      } else if (bD3D) {
        e[0] = static_cast<unsigned char>(p >> 16);
        e[1] = static_cast<unsigned char>(p >> 8);
        e[2] = static_cast<unsigned char>(p);
      } else {
        e[0] = static_cast<unsigned char>(p);
        e[1] = static_cast<unsigned char>(p >> 8);
        e[2] = static_cast<unsigned char>(p >> 16);
      }
    }
  }
}

void BuildIndexImage16(unsigned char* out, const uint16_t* pixels, int nPitch, int nHeight,
                       const unsigned char (*palette)[4], const cPixelFormat& pf) {
  uint16_t colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = PixelRGBToPixel16(pf, palette[i]);
  for (int y = 0; y < nHeight; ++y) {
    for (int x = 0; x < nPitch; ++x) {
      uint16_t p = pixels[static_cast<size_t>(y) * nPitch + x];
      int index = 0;
      // A linear search: a colour shared by several entries gives the lowest number, and an
      // unmatched pixel gives 0.
      for (int i = 0; i < 256; ++i)
        if (colours[i] == p) {
          index = i;
          break;
        }
      out[static_cast<size_t>(y) * nPitch + x] = static_cast<unsigned char>(index);
    }
  }
}
