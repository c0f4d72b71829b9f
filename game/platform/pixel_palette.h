// Palette effects and screen fades on plain data: blending and rotating
// palette entries, the fade angle that every scene steps once per frame, the
// 16/32-bit fade of a copied frame. A palette is 256 entries of 4 bytes.
#pragma once
#include <cstdint>

#include "game/platform/pixel_buffer.h"
#include "game/platform/pixel_format.h"

// Entries first .. last of source are copied to destination with each of
// bytes 0, 1, 2 = (colour x (256 - w) + w x source byte) >> 8 and byte 3 = 1
// (PC_RESERVED): weight 256 keeps the source colour, 0 gives (r, g, b).
// Indices are limited to 0-255 and the weight to 0-256; first > last copies
// nothing. Destination and source may be the same palette.
void PalBlend(void* destination, int first, int last, int w, int r, int g, int b, const void* source);

// The whole source palette copied to destination (only at 8 or 16 bits per
// pixel; other depths do nothing), then entries first .. last rotated by n
// places: direction 0 toward higher indices (the last n entries of the range
// come to its front), direction 1 toward lower ones, any other direction not
// at all. n is taken modulo the range's length, so any count is safe.
void PalRotateAt(int bpp, void* destination, int first, int last, int n, int direction, const void* source);

// The progress of a fade, in degrees: the picture's weight is sin(angle),
// 1 at 90 and 0 at 0. A fade-out starts at 90, a fade-in at 0.
enum { kFadeOutStart = 90, kFadeInStart = 0 };
// What one frame of a fade draws and whether it was the last one.
struct cFadeFrame {
  int nWeight;  // palette and 16/32-bit blends: 0 (colour) .. 256 (picture)
  int nAlpha;   // Direct3D quad: 255 (colour) .. 0 (picture)
  bool bEnded;  // this frame shows the end state; the angle is back at its start
};
// One frame of a fade-out: finish jumps to the end (angle 0); the frame is
// drawn at the current angle, then the angle moves down by step (not below
// 0). The frame that finds the angle at 0 ends the fade and puts it back to
// 90. Step 10 ends on the tenth call; step 0 (or a negative step) never ends.
cFadeFrame FadeOutFrame(double& angle, double step, bool finish);
// The same for a fade-in, from 0 up to 90 (finish jumps to 90).
cFadeFrame FadeInFrame(double& angle, double step, bool finish);
// The picture weight and the quad alpha of an angle.
int FadeWeight(double angle);
int FadeAlpha(double angle);

// The 16/32-bit screen fade: every pixel of destination becomes the pixel of
// source at the same position blended toward (r, g, b) with weight w (0-256,
// as PalBlend). 16 bits: channels expanded and packed with fmt; 32 bits:
// bytes 2, 1, 0 with r, g, b, byte 3 kept; other depths: nothing. Only the
// area both buffers cover is drawn. False when a buffer is not usable.
bool PixFadeUnPal(const cPixelBuffer& destination, int w, int r, int g, int b, const cPixelBuffer& source,
                  const cPixelFormat& fmt);
