// A plain pixel buffer owning its bytes, sized exactly so that the address
// sanitizer catches any access outside it, for the pixel effect tests.
#pragma once
#include <cstdint>
#include <vector>

#include "game/platform/pixel_buffer.h"

struct cTestImage {
  std::vector<uint8_t> m_Bytes;
  cPixelBuffer m_Buf;

  cTestImage(int w, int h, int bpp, uint32_t fill = 0, int pitch = 0) {
    if (pitch < w) pitch = w;
    m_Bytes.assign(static_cast<size_t>(pitch) * h * (bpp / 8) + (h == 0 ? 1 : 0), 0);
    m_Buf.lpBits = m_Bytes.data();
    m_Buf.nPitch = pitch;
    m_Buf.nWidth = w;
    m_Buf.nHeight = h;
    m_Buf.nBpp = bpp;
    Fill(fill);
  }
  cTestImage(const cTestImage& o) : m_Bytes(o.m_Bytes), m_Buf(o.m_Buf) { m_Buf.lpBits = m_Bytes.data(); }
  cTestImage& operator=(const cTestImage&) = delete;

  void Fill(uint32_t v) {
    for (int y = 0; y < m_Buf.nHeight; ++y)
      for (int x = 0; x < m_Buf.nWidth; ++x) m_Buf.Put(x, y, v);
  }
  // Every pixel a different value (low bytes vary with x and y).
  void Pattern(uint32_t seed = 0) {
    for (int y = 0; y < m_Buf.nHeight; ++y)
      for (int x = 0; x < m_Buf.nWidth; ++x)
        m_Buf.Put(x, y,
                  (seed + static_cast<uint32_t>(x) * 7u + static_cast<uint32_t>(y) * 131u) * 2654435761u);
  }
  uint32_t Get(int x, int y) const { return m_Buf.Get(x, y); }
  void Put(int x, int y, uint32_t v) { m_Buf.Put(x, y, v); }
  const cPixelBuffer& Buf() const { return m_Buf; }
  operator const cPixelBuffer&() const { return m_Buf; }
};
