// A locked surface as the pixel effects see it: a plain buffer of rows of 1,
// 2, 3 or 4 bytes per pixel. The DirectX side fills one from a lock; tests
// and benchmarks fill one from a std::vector.
#pragma once
#include <cstdint>
#include <cstring>

struct cPixelBuffer {
  uint8_t* lpBits = nullptr;  // first byte of row 0
  int nPitch = 0;             // row length in pixels (at least nWidth)
  int nWidth = 0, nHeight = 0;
  int nBpp = 0;  // 8, 16, 24 or 32

  int BytesPerPixel() const { return nBpp / 8; }
  // A buffer the effects may touch: bits present, sizes sane, a known depth.
  bool Valid() const {
    return lpBits && nWidth >= 0 && nHeight >= 0 && nPitch >= nWidth &&
           (nBpp == 8 || nBpp == 16 || nBpp == 24 || nBpp == 32);
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < nWidth && y < nHeight; }
  uint8_t* At(int x, int y) const {
    return lpBits + (static_cast<size_t>(y) * static_cast<size_t>(nPitch) + static_cast<size_t>(x)) *
                        static_cast<size_t>(BytesPerPixel());
  }
  // The raw pixel at (x, y), which must be inside.
  uint32_t Get(int x, int y) const {
    const uint8_t* p = At(x, y);
    switch (nBpp) {
      case 8:
        return *p;
      case 16: {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
      }
      case 24:
        return p[0] | (p[1] << 8) | (static_cast<uint32_t>(p[2]) << 16);
      default: {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
      }
    }
  }
  // Writes the whole pixel at (x, y), which must be inside.
  void Put(int x, int y, uint32_t v) const {
    uint8_t* p = At(x, y);
    switch (nBpp) {
      case 8:
        *p = static_cast<uint8_t>(v);
        break;
      case 16: {
        uint16_t w = static_cast<uint16_t>(v);
        std::memcpy(p, &w, 2);
        break;
      }
      case 24:
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
        p[2] = static_cast<uint8_t>(v >> 16);
        break;
      default:
        std::memcpy(p, &v, 4);
        break;
    }
  }
  // 32 bits per pixel: writes bytes 0-2 (blue, green, red) and keeps byte 3.
  void PutRGB32(int x, int y, uint32_t v) const {
    uint8_t* p = At(x, y);
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
  }
};
