// Tints and half-transparent blits on locked surfaces, the half-blend table
// of 8-bit mode and the colour values of the Direct3D tint, blend and
// colour-change quads.
#pragma once
#include <cstdint>

#include "game/platform/pixel_buffer.h"
#include "game/platform/pixel_format.h"

// The half-blend table: 256 rows of 256 palette indices; the byte at a x 256
// + b is the index that shows colour b laid half over colour a. Its file
// bmp\hbt\hbtNN.dat is the 65,536 bytes and nothing else.
enum { kHalfBlendTableSize = 65536 };

// Reads a half-blend table file into table. False, with table unchanged,
// when the file is missing or shorter than the table; bytes after the first
// 65,536 are not read.
bool HalfBlendTableRead(uint8_t* table, const char* path);

// The tint of DirectDraw mode: every source pixel of the w x h rectangle at
// (sx, sy) whose source and destination positions are both inside their
// buffers is moved level times halfway toward the palette colour `colour`
// (low byte) and written to (x, y) + its offset. With flag 1 transparent
// source pixels are skipped. 8 bits: through the half-blend table (colour
// laid over the pixel); 16 bits: channels expanded, averaged with the
// colour's (the palette holds raw channel values) and packed; 32 bits: bytes
// 2, 1, 0 averaged with the entry's bytes, byte 3 kept. Level 0 or less draws
// nothing. False when a buffer is not usable or the 8-bit table is missing.
bool PixHalfBlendSimpleColor(const cPixelBuffer& destination, int x, int y, int w, int h,
                             const cPixelBuffer& source, int sx, int sy, int flag, const uint8_t* palette,
                             const uint8_t* table, uint32_t colour, int level, const cPixelFormat& fmt,
                             uint32_t transparent);

// Lays the source half over the destination, pixel by pixel, inside both
// buffers. DirectDraw (d3d false): with flag 1 a transparent source pixel is
// skipped; a transparent destination pixel takes the source pixel (32 bits:
// bytes 0-2 only); otherwise 8 bits look up table[d x 256 + s] (index 0 is
// the transparent one here), 16 bits average expanded channels, 32 bits
// average bytes 2, 1, 0 and keep byte 3. Direct3D's pixel path (d3d true,
// 32 bits): with flag 1 a source pixel equal to transparent is skipped, else
// bytes 2, 1, 0 are averaged and byte 3 becomes 255. False when a buffer is
// not usable or the 8-bit table is missing.
bool PixHalfBlendBlt(const cPixelBuffer& destination, int x, int y, int w, int h, const cPixelBuffer& source,
                     int sx, int sy, int flag, const uint8_t* table, const cPixelFormat& fmt,
                     uint32_t transparent, bool d3d);

// Direct3D tint: the alpha of the texture factor by level (1: 128, 2: 80,
// 3: 48, 4: 16, 5 and more: 0) and the whole factor, alpha over the colour's
// palette entry (bytes 0, 1, 2 = red, green, blue in Direct3D mode).
int HalfBlendFactorAlpha(int level);
uint32_t HalfBlendTextureFactor(const uint8_t* entry, int level);

// The vertex colour of the colour-change quad: alpha 255 - alpha (modulo
// 256) over red, green, blue; alpha 255 leaves the picture as it is.
uint32_t ChangeColorDiffuse(int alpha, uint8_t red, uint8_t green, uint8_t blue);
