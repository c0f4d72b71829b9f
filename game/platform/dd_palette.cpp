#include "game/platform/dd_palette.h"

#include <cstring>

eDDPixelMode DDCurrentPixelMode() {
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
      return static_cast<uint32_t>((e[0] & pf.nRedMax) << pf.nRedShift |
                                   (e[1] & pf.nGreenMax) << pf.nGreenShift |
                                   (e[2] & pf.nBlueMax) << pf.nBlueShift);
    case kPixDD32:
      return static_cast<uint32_t>(e[2]) << 16 | static_cast<uint32_t>(e[1]) << 8 | e[0];
    case kPixD3D:
    default:
      if (dwPalNum == 0) return dwTransparentPixel;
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

void BuildIndexImage16(unsigned char* out, const uint16_t* pixels, int nPitch, int nHeight,
                       const unsigned char (*palette)[4], const cPixelFormat& pf) {
  uint16_t colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = PixelRGBToPixel16(pf, palette[i]);
  for (int y = 0; y < nHeight; ++y) {
    for (int x = 0; x < nPitch; ++x) {
      uint16_t p = pixels[static_cast<size_t>(y) * nPitch + x];
      int index = 0;
      for (int i = 0; i < 256; ++i)
        if (colours[i] == p) {
          index = i;
          break;
        }
      out[static_cast<size_t>(y) * nPitch + x] = static_cast<unsigned char>(index);
    }
  }
}
