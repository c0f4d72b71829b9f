// Screen and picture effects on DDSURFACEDATA records, in both display modes:
//  - built from blits and fills (frames, numbers, wave, split, the turn about
//    an axis, burst, circle), working unchanged in either mode;
//  - palette and colour effects (fades, tints, half-transparent blits, the
//    colour change), as palette changes at 8 bits, pixel work on locked
//    surfaces at 16 and 32 bits, coloured or textured quads in Direct3D;
//  - pixel effects (mosaic, blur, lens, free rotation) on locked surfaces.
// The arithmetic of every effect lives in the portable pixel_*.h files; the
// functions here choose the mode's path, lock, hand the buffers over and
// unlock (source first, then destination). Everything runs on the game thread.
#pragma once
#include <cstdint>

#include "game/platform/dd_surface.h"

// ---- Built from blits and fills ----

// A frame of thickness nThick inside the rectangle, in a palette colour.
void DDFrameRect(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nThick, int nPalNum);
// The source's top-left w x h area (opaque) with a frame around it, outside.
void DDBltFramed(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                 int nThick, int nPalNum);
// A non-negative number from a digit strip of ten cells, right-aligned (or
// centred) in a field of nMinDigits cells.
void DDDrawNumber(DDSURFACEDATA* lpDest, int x, int y, int nCellW, int nCellH, DDSURFACEDATA* lpStrip, int sx,
                  int sy, int nFlags, int nValue, int nMinDigits, int bCentre);
// "波（横）" (rows, bVertical 0) and "波（縦）" (columns): lines shifted by a sine wave.
void DDWaveBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nCycles, double dAmplitude,
               int nPhase, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags, int bVertical);
// "分割（横）" and "分割（縦）": strips shifted alternately.
void DDSplitBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nStrip, int nShift,
                DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags, int bVertical);
// "回転（奥）": the picture turning about its vertical (axis 0) or horizontal
// axis, the back picture on the back half of each turn.
void DDRotateDepthBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpFront,
                      int fx, int fy, DDSURFACEDATA* lpBack, int bx, int by, int nSrcW, int nSrcH, int nFlags,
                      int nPhase, int nAxis);
// "破裂": eight triangular shards nDistance pixels away from the centre.
void DDBurstBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int sx,
                int sy, int nDistance, int nFlags);
// "円": the part of the picture inside a circle of radius r.
void DDCircleBlt(DDSURFACEDATA* lpDest, int cx, int cy, int nHalfW, int nHalfH, int r, DDSURFACEDATA* lpSrc,
                 int scx, int scy, int nFlags);

// ---- The frame as an effect's source ----

// Direct3D, while the frame is drawn into the virtual back buffer: the
// drawing goes on in the real back buffer, without the copy onto it, and
// the virtual one keeps the frame drawn so far for an effect to read. What
// the effect draws then is presented as it is, without the copy at the
// present. 1 done; 0 (nothing changed) in DirectDraw or when the frame is
// not drawn into the virtual back buffer.
int DDTakeVirBackBuffer();

// ---- Palette, fades and colours ----

// The base palette: the copy of DDPaletteBuffer that the palette effects
// change and hand to DirectDraw at 8 bits. The Game shell copies the palette
// buffer into it after loading the palette.
extern unsigned char DDBasePalette[256][4];

// The fade angles, kept between frames: one per direction and mode.
struct cFadeAngles {
  double dOutD3D = 90.0, dOutDD = 90.0, dInD3D = 0.0, dInDD = 0.0;
};
extern cFadeAngles DDFadeAngles;

// PalRotate at the current depth (8 or 16 bits only; see PalRotateAt).
void PalRotate(void* lpDest, int nFirst, int nLast, int nCount, int nDirection, const void* lpSrc);
// One frame of a fade to (r, g, b) (Direct3D: always black), called once per
// frame until it returns true; bFinish jumps to the end. 8 bits: entries
// nFirst .. nLast of the base palette blended from lpBuffer and set on the
// display's palette; 16/32 bits: the frame copied at the fade's start,
// blended into the back buffer; Direct3D: a black quad of growing alpha.
bool DDFadeOut(unsigned char (*lpBase)[4], int nFirst, int nLast, int r, int g, int b, double dStep,
               unsigned char (*lpBuffer)[4], unsigned char bFinish);
// The same from the colour to the picture.
bool DDFadeIn(unsigned char (*lpBase)[4], int nFirst, int nLast, int r, int g, int b, double dStep,
              unsigned char (*lpBuffer)[4], unsigned char bFinish);
// DirectDraw 16/32 bits: lpDest = lpSrc blended toward (r, g, b) with weight
// w (0-256). 1 done (Direct3D: logged, not supported), 0 a lock failed.
int DDFade_UnPal(DDSURFACEDATA* lpDest, int w, int r, int g, int b, DDSURFACEDATA* lpSrc);
// Reads bmp\hbt\hbtNN.dat (8-bit DirectDraw); Direct3D: true without reading.
bool DDLoadHalfBlendTable(unsigned char* lpTable, const char* szPath);
// "色変化": the source tinted level times halfway toward a palette colour.
bool DDHalfBlend_SimpleColor(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight,
                             DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag, unsigned char (*lpPalette)[4],
                             const unsigned char* lpTable, uint32_t dwColor, int nLevel);
// "半透明": the source laid half over the destination. False when a lock failed.
bool DDHalfBlendBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc,
                    int sx, int sy, int nFlag, const unsigned char* lpTable);
// "画面の色を変更" (Direct3D): the whole surface covered by a colour of
// alpha 255 - nAlpha; the rectangle is not used. DirectDraw: logged. Returns 1.
int DDChangeColor(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, int nAlpha, unsigned char bRed,
                  unsigned char bGreen, unsigned char bBlue);
// Refills the palette from the palette picture's colour cells (16/32 bits,
// Direct3D). Returns 1.
int DDReadPaletteImage(unsigned char (*lpPalette)[4], DDSURFACEDATA* lpSD);

// ---- Pixel effects (false when a lock failed) ----

// "モザイク": cells of nCell pixels in one colour.
bool DDMosaicBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int nCell,
                 DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag);
// "ぼかし" (16/32 bits): box averages of 2rx x 2ry pixels.
bool DDBlurBlt(DDSURFACEDATA* lpDest, int x, int y, int nWidth, int nHeight, int rx, int ry,
               DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag);
// "レンズ": a spherical magnifying glass of radius r and depth nDepth. Reads
// only inside the source surface.
bool DDLensBlt(DDSURFACEDATA* lpDest, int cx, int cy, int r, int nDepth, DDSURFACEDATA* lpSrc, int scx,
               int scy, int nFlags);
// "回転A", "回転B": the w x h area at (sx, sy) turned clockwise by nAngle
// degrees about (px, py), which lands on (cx, cy). Direct3D draws a rotated
// quad. Returns true.
bool DDRotationBlt(DDSURFACEDATA* lpDest, int cx, int cy, int nWidth, int nHeight, int px, int py, int nAngle,
                   DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag);
