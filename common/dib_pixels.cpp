/*
 * Prepares a decoded picture inside a bitmap's own row buffer. DibPrepareImage copies the image
 * rows, mirrors the cells, then builds the mask from the pixels as they stand after mirroring, so
 * the mask lines up with what is drawn. Which mask builder runs depends on the bytes per pixel.
 * The 24-bit builder also writes into the image, so it has to run last.
 */
#include "common/dib_pixels.h"

#include <algorithm>
#include <cstring>

namespace {

void SwapPixels(uint8_t* a, uint8_t* b, int bytes) {
  for (int i = 0; i < bytes; ++i) std::swap(a[i], b[i]);
}

// Mirrors pixels x0 .. x0 + w - 1 of rows y0 .. y0 + h - 1 horizontally.
void FlipHorizontal(const cDibPixels& p, int x0, int y0, int w, int h) {
  const int bpp = p.m_BytesPerPixel;
  for (int y = y0; y < y0 + h; ++y) {
    uint8_t* row = p.Row(y);
    // Only w / 2 pairs are swapped, so with an odd width the middle pixel stays put: for w = 5 the
    // pairs are (0, 4) and (1, 3), and pixel 2 is untouched.
    for (int i = 0; i < w / 2; ++i) SwapPixels(row + (x0 + i) * bpp, row + (x0 + w - 1 - i) * bpp, bpp);
  }
}

// Mirrors the same block vertically.
void FlipVertical(const cDibPixels& p, int x0, int y0, int w, int h) {
  const int bpp = p.m_BytesPerPixel;
  // Swaps whole row segments of w * bpp bytes at a time: for h = 4 it swaps rows (0, 3) and (1,
  // 2).
  for (int i = 0; i < h / 2; ++i)
    SwapPixels(p.Row(y0 + i) + x0 * bpp, p.Row(y0 + h - 1 - i) + x0 * bpp, w * bpp);
}

}  // namespace

// Rounds the row's bits up to whole 32-bit words. Width 10 at 24 bits is 240 bits, (240 + 31) / 32
// = 8 words, so 32 bytes (30 of pixels, 2 of padding). At 8 bits it is (80 + 31) / 32 = 3 words,
// so 12 bytes.
int DibStride(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

void DibColorTable(const uint8_t palette[256][4], uint8_t table[256][4]) {
  std::memcpy(table, palette, 256 * 4);
  // Only the first three bytes of the first and last entries are overwritten. The fourth byte
  // keeps the palette's value.
  std::memset(table[0], 0, 3);
  std::memset(table[255], 255, 3);
}

void DibCopyImage(const cBmpImage& image, const cDibPixels& pixels) {
  // Copies only the overlap of the two sizes. Because bytes is the shorter of the two row lengths,
  // neither buffer's padding is read or written past.
  const int rows = std::min(image.m_Height, pixels.m_Height);
  const int bytes = std::min(image.RowBytes(), pixels.m_Width * pixels.m_BytesPerPixel);
  // When the decoded buffer holds fewer bytes than rows full rows, nothing is copied and the
  // pixels keep their earlier contents.
  if (bytes <= 0 || image.m_Pixels.size() < static_cast<size_t>(rows) * image.RowBytes()) return;
  for (int y = 0; y < rows; ++y) std::memcpy(pixels.Row(y), image.Row(y), bytes);
}

void DibMirrorCells(const cDibPixels& p, int cell_width, int cell_height) {
  if (cell_width < 0) cell_width = 0;
  if (cell_height < 0) cell_height = 0;
  // Negative sizes were clamped to 0, which means no mirroring on that axis. A horizontal flip
  // followed by a vertical flip of the same block turns it by 180 degrees. The loops stop at
  // partial cells: width 10 with cells 4 wide mirrors the cells at 0 and 4, and columns 8 and 9
  // stay as they are.
  if (cell_width && cell_height) {
    for (int y = 0; y + cell_height <= p.m_Height; y += cell_height)
      for (int x = 0; x + cell_width <= p.m_Width; x += cell_width) {
        FlipHorizontal(p, x, y, cell_width, cell_height);
        FlipVertical(p, x, y, cell_width, cell_height);
      }
  } else if (cell_width) {
    for (int x = 0; x + cell_width <= p.m_Width; x += cell_width)
      FlipHorizontal(p, x, 0, cell_width, p.m_Height);
  } else if (cell_height) {
    for (int y = 0; y + cell_height <= p.m_Height; y += cell_height)
      FlipVertical(p, 0, y, p.m_Width, cell_height);
  }
}

void DibMakeMask8(const cDibPixels& image, const cDibPixels& mask, int transparent_index,
                  int background_index) {
  for (int y = 0; y < image.m_Height; ++y) {
    const uint8_t* src = image.Row(y);
    uint8_t* dst = mask.Row(y);
    for (int x = 0; x < image.m_Width; ++x)
      dst[x] = src[x] == transparent_index ? 255 : static_cast<uint8_t>(background_index);
  }
}

void DibMakeMask24(const cDibPixels& image, const cDibPixels& mask, const uint8_t* transparent) {
  for (int y = 0; y < image.m_Height; ++y) {
    uint8_t* src = image.Row(y);
    uint8_t* dst = mask.Row(y);
    for (int x = 0; x < image.m_Width; ++x, src += 3, dst += 3) {
      bool clear = std::memcmp(src, transparent, 3) == 0;
      std::memset(dst, clear ? 255 : 0, 3);
      if (clear) std::memset(src, 0, 3);
    }
  }
}

void DibPrepareImage(const cBmpImage& image, const cDibPixels& pixels, const cDibPixels* mask, int cell_width,
                     int cell_height, const cProjectPalette& palette) {
  DibCopyImage(image, pixels);
  DibMirrorCells(pixels, cell_width, cell_height);
  // A missing mask, or one without bits, ends the work after mirroring. Depths other than 1 or 3
  // bytes get no mask.
  if (!mask || !mask->m_pBits) return;
  if (pixels.m_BytesPerPixel == 1)
    DibMakeMask8(pixels, *mask, palette.m_TransparentIndex, palette.m_BackgroundIndex);
  else if (pixels.m_BytesPerPixel == 3)
    DibMakeMask24(pixels, *mask, palette.m_Transparent24);
}
