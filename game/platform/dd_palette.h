// Palette numbers and pixel values. The pure conversions take everything they
// need as arguments, so they are tested without a display; PalNumToRGB and
// DDSetTransmitColor apply them to the current display.
#pragma once
#include <cstdint>

#include "game/platform/dd_surface.h"

// Which of the four pixel layouts a conversion is for.
enum eDDPixelMode { kPixD3D = 0, kPixDD8 = 8, kPixDD16 = 16, kPixDD32 = 32 };
// The layout of the current display.
eDDPixelMode DDCurrentPixelMode();

// Pixel value of palette entry e for palette number dwPalNum (0-255) in the
// given layout; Direct3D number 0 gives dwTransparentPixel.
uint32_t PalEntryToPixel(uint32_t dwPalNum, const unsigned char* e, eDDPixelMode mode, const cPixelFormat& pf,
                         uint32_t dwTransparentPixel);
// Palette number to pixel value of the current format; above 255 logs
// "PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %d" and gives 0.
uint32_t PalNumToRGB(uint32_t dwPalNum);

// 8-bit red, green, blue scaled to the channel maxima and packed, cut to 16 bits.
uint32_t PackRGB16(int nRed, int nGreen, int nBlue, const cPixelFormat& pf);
// A palette entry holding raw channel values, masked (not scaled) and packed
// with the current pixel format; 0 in Direct3D mode.
uint16_t DDRGBToPixel(const unsigned char* entry);

// Refills the palette from the palette picture's pixels: the 16 x 16 cells at
// rows 8-23, columns 0-15 give entries 16 x (row - 8) + column. Direct3D:
// red, green, blue; DirectDraw 16 bits: raw channel values; 32 bits: the
// pixel's bytes (blue, green, red). Other depths leave the palette as it was.
void ReadPaletteImagePixels(unsigned char (*palette)[4], const cPixelBuffer& picture, bool bD3D,
                            const cPixelFormat& pf);

// DirectDraw 16 bits: per pixel the lowest palette number whose colour equals
// it (0 when none does). Rows of nPitch pixels; out holds nHeight x nPitch bytes.
void BuildIndexImage16(unsigned char* out, const uint16_t* pixels, int nPitch, int nHeight,
                       const unsigned char (*palette)[4], const cPixelFormat& pf);

// The transparent colour of the current display from red, green, blue.
void DDSetTransmitColor(int nRed, int nGreen, int nBlue);
