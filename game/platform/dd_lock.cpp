// Pixel reads and writes through a lock object (portable: plain bytes).
#include "game/platform/dd_surface.h"

#include <cstddef>

uint32_t cLockSurface::Pixel(int x, int y) const {
  // The pitch is counted in pixels. For example, with a pitch of 640 and 4 bytes a pixel, (2, 1)
  // starts at byte (640 + 2) * 4 = 2568.
  const unsigned char* p = m_lpBits + (static_cast<size_t>(y) * m_nPitch + x) * m_nBytesPerPixel;
  switch (m_nBytesPerPixel) {
    case 1:
      return p[0];
    case 2:
      // Bytes are read lowest first.
      return static_cast<uint32_t>(p[0] | p[1] << 8);
    case 3:
      return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16);
    default:
      return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | static_cast<uint32_t>(p[3]) << 24;
  }
}

void cLockSurface::SetPixel(int x, int y, uint32_t value) {
  unsigned char* p = m_lpBits + (static_cast<size_t>(y) * m_nPitch + x) * m_nBytesPerPixel;
  // Only the low bytes of value are written, lowest first; the higher bits are dropped.
  for (int i = 0; i < m_nBytesPerPixel; ++i) p[i] = static_cast<unsigned char>(value >> (8 * i));
}
