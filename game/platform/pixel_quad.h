// The four-vertex quads that Direct3D mode draws for blits, fades, tints and
// the free rotation, worked out on plain data so that their corners and
// texture coordinates can be checked without a device.
#pragma once
#include <cstdint>

// One vertex of FVF XYZRHW | DIFFUSE | TEX1: 28 bytes.
struct cQuadVertex {
  float x, y, z, rhw;
  uint32_t dwDiffuse;
  float u, v;
};
static_assert(sizeof(cQuadVertex) == 28, "vertex layout of the quads");

// A quad over a whole W x H target, corners top-left, bottom-left, top-right,
// bottom-right at half-pixel offsets; texture coordinates (0, 0), (0, H),
// (W, 0), (W, H) when with_texture, else all 0.
void QuadCover(cQuadVertex* v, int W, int H, uint32_t colour, bool with_texture);

// A quad drawing the w x h area at (sx, sy) of a W x H texture at (x, y).
void QuadBlit(cQuadVertex* v, int x, int y, int w, int h, int sx, int sy, int W, int H, uint32_t colour);

// The free rotation: the w x h area at (sx, sy) of a W x H texture turned by
// angle degrees about its point (px, py), which lands on (cx, cy).
void QuadRotation(cQuadVertex* v, int cx, int cy, int w, int h, int px, int py, int angle, int sx, int sy,
                  int W, int H, uint32_t colour);
