// A decoded BMP picture as 32-bit ARGB texels, with the colour key applied:
// what a Direct3D texture of the picture holds. Portable.
#pragma once
#include <cstddef>
#include <cstdint>

struct cBmpImage;

// Writes the picture's rows top-down into dst (pitch in texels between row
// starts, at least the width): each pixel opaque (alpha 255) in its
// palette or file colour, and every pixel whose colour is key_rgb
// (0x00RRGGBB) fully transparent (alpha 0) in that colour, as the D3DX
// file loader of our test system keeps it. The picture is 8-bit or 24-bit
// as BmpDecode gives it.
void BmpToArgb(const cBmpImage& image, uint32_t key_rgb, uint32_t* dst, size_t pitch);

// Mirrors every whole cell of cell_w texels of a width x height block of
// texels (pitch in texels) left to right in place, as a mirrored sheet
// holds it when drawn cell by cell onto a blank sheet: a texel of alpha 0
// (nothing drawn) and every column right of the last whole cell become
// blank. Nothing happens for a cell_w below 1.
void MirrorArgbCells(uint32_t* texels, int width, int height, size_t pitch, int cell_w, uint32_t blank);
