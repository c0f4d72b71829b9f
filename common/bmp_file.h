// Reading BMP files into a plain pixel buffer: 8-bit (with the file's colour
// table) and 24-bit uncompressed images. Portable; the Editor's bitmaps
// (cDib), the project palette and the Game's surfaces load through it.
//
// The reader trusts nothing in the file: it follows the file's own header
// (pixel data offset, information header size, number of colour table
// entries, row order, row padding) and refuses a file whose header or data
// does not fit, instead of reading it shifted or past its end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// What a read ended with.
enum {
  BMP_OK = 0,
  BMP_ERR_OPEN = 1,         // the file cannot be opened or read
  BMP_ERR_FORMAT = 2,       // not a BMP file, or a header or data that does not fit
  BMP_ERR_UNSUPPORTED = 3,  // a BMP file, but neither 8-bit nor 24-bit uncompressed
};

// The largest width or height accepted; larger images are refused before
// anything is allocated.
enum { kBmpMaxSide = 16384 };

// A decoded image. Rows are top-down (row 0 at the top) and tightly packed:
// m_Width bytes (8 bits) or 3 x m_Width bytes (24 bits, blue, green, red)
// per row, without the fill bytes of the file.
struct cBmpImage {
  int m_Width = 0;
  int m_Height = 0;
  int m_BitCount = 0;  // 8 or 24
  // 256 entries of blue, green, red, reserved as stored in the file; entries
  // the file does not hold (a short colour table) are zero.
  uint8_t m_Palette[256][4] = {};
  int m_PaletteCount = 0;  // entries the file's colour table holds
  std::vector<uint8_t> m_Pixels;

  int BytesPerPixel() const { return m_BitCount / 8; }
  int RowBytes() const { return m_Width * BytesPerPixel(); }
  const uint8_t* Row(int y) const { return m_Pixels.data() + static_cast<size_t>(y) * RowBytes(); }
};

// Decodes a whole BMP file held in memory; BMP_OK or an error code (the
// image is then left empty).
int BmpDecode(const uint8_t* data, size_t size, cBmpImage& image);
// Reads and decodes a file by its project path.
int BmpLoadFile(const char* path, cBmpImage& image);

// Reads only the colour table of an 8-bit BMP (header checks as above; the
// pixel data is not needed): 256 entries, zero past the file's own count.
int BmpDecodePalette(const uint8_t* data, size_t size, uint8_t palette[256][4]);
int BmpLoadPalette(const char* path, uint8_t palette[256][4]);

// Encodes an uncompressed 8-bit or 24-bit BMP file (bottom-up rows padded to
// 4 bytes, a 40-byte information header and, for 8 bits, a 256-entry colour
// table). Rows of pixels are top-down and packed as in cBmpImage.
std::vector<uint8_t> BmpEncode(const cBmpImage& image);

// A 24-bit image of w x h whose pixel (x, y) is rgb(x, y), as 0xRRGGBB.
template <typename RgbAt>
cBmpImage BmpImage24(int w, int h, RgbAt rgb) {
  cBmpImage img;
  img.m_Width = w;
  img.m_Height = h;
  img.m_BitCount = 24;
  img.m_Pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  uint8_t* p = img.m_Pixels.data();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x, p += 3) {
      const uint32_t c = rgb(x, y);
      p[0] = c & 255, p[1] = (c >> 8) & 255, p[2] = (c >> 16) & 255;
    }
  return img;
}
