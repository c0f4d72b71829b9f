// The pixel work of cDib on plain buffers, without any window or GDI call:
// copying a decoded BMP into a bitmap's rows, mirroring cell by cell and
// building transparency masks. cDib (dib_win32.h) runs it on the bits of
// its DIB sections; the tests run it on plain vectors.
#pragma once
#include <cstdint>

#include "common/bmp_file.h"
#include "common/palette.h"

// A bitmap's pixels: top-down rows m_Stride bytes apart.
struct cDibPixels {
  uint8_t* m_pBits = nullptr;
  int m_Width = 0;
  int m_Height = 0;
  int m_Stride = 0;
  int m_BytesPerPixel = 1;
  uint8_t* Row(int y) const { return m_pBits + static_cast<long long>(y) * m_Stride; }
};

// Bytes per row of a DIB (rows are padded to whole 4-byte words).
int DibStride(int width, int bits);
// The colour table of an 8-bit bitmap: the palette with entry 0 forced to
// black and entry 255 to white.
void DibColorTable(const uint8_t palette[256][4], uint8_t table[256][4]);
// Copies the image's rows into pixels of the same size and depth.
void DibCopyImage(const cBmpImage& image, const cDibPixels& pixels);
// Mirrors in place: with both cell sizes every whole cell is turned by 180
// degrees; with a cell width only every whole column of cells is mirrored
// horizontally; with a cell height only every whole row of cells vertically.
// Partial cells at the right and bottom edges are left alone.
void DibMirrorCells(const cDibPixels& pixels, int cell_width, int cell_height);
// 8-bit mask: 255 (white) where the image has the transparent index, the
// background index elsewhere.
void DibMakeMask8(const cDibPixels& image, const cDibPixels& mask, int transparent_index,
                  int background_index);
// 24-bit mask: white where the image has the transparent colour (blue,
// green, red), black elsewhere; those image pixels become black, so that
// the AND and OR of a masked blit leave the destination visible there.
void DibMakeMask24(const cDibPixels& image, const cDibPixels& mask, const uint8_t* transparent);
// The whole preparation of a loaded picture: copy, mirror, then (with a
// mask) the mask from the project palette's transparent colours.
void DibPrepareImage(const cBmpImage& image, const cDibPixels& pixels, const cDibPixels* mask, int cell_width,
                     int cell_height, const cProjectPalette& palette);
