/*
 * Fills the four pre-transformed vertices of a quad, always in the order top-left, bottom-left,
 * top-right, bottom-right, and each function writes exactly four entries of v. Positions are
 * shifted by -0.5 so that texel centres fall on pixel centres. QuadCover gives texture coordinates
 * in texels (up to W, H), while QuadBlit and QuadRotation divide by the texture size to give 0 to
 * 1.
 */
#include "game/platform/pixel_quad.h"

#include <cmath>

#include "game/platform/pixel_distort.h"

namespace {
void Set(cQuadVertex& q, float x, float y, uint32_t colour, float u, float v) {
  q.x = x;
  q.y = y;
  q.z = 0.0f;
  q.rhw = 1.0f;
  q.dwDiffuse = colour;
  q.u = u;
  q.v = v;
}
// Texture coordinate a / size; a texture without a size gives 0.
float Tex(int a, int size) { return size != 0 ? static_cast<float>(a) / static_cast<float>(size) : 0.0f; }
}  // namespace

void QuadCover(cQuadVertex* v, int W, int H, uint32_t colour, bool with_texture) {
  const float w = static_cast<float>(W), h = static_cast<float>(H);
  // Without a texture, tw and th are 0, so all four corners get texture coordinates (0, 0).
  const float tw = with_texture ? w : 0.0f, th = with_texture ? h : 0.0f;
  Set(v[0], -0.5f, -0.5f, colour, 0, 0);
  Set(v[1], -0.5f, h - 0.5f, colour, 0, th);
  Set(v[2], w - 0.5f, -0.5f, colour, tw, 0);
  Set(v[3], w - 0.5f, h - 0.5f, colour, tw, th);
}

void QuadBlit(cQuadVertex* v, int x, int y, int w, int h, int sx, int sy, int W, int H, uint32_t colour) {
  const float left = static_cast<float>(x) - 0.5f, top = static_cast<float>(y) - 0.5f;
  // Example: x = 10, w = 32 gives left 9.5 and right 41.5, covering pixels 10 to 41.
  const float right = static_cast<float>(x + w) - 0.5f, bottom = static_cast<float>(y + h) - 0.5f;
  Set(v[0], left, top, colour, Tex(sx, W), Tex(sy, H));
  Set(v[1], left, bottom, colour, Tex(sx, W), Tex(sy + h, H));
  Set(v[2], right, top, colour, Tex(sx + w, W), Tex(sy, H));
  Set(v[3], right, bottom, colour, Tex(sx + w, W), Tex(sy + h, H));
}

void QuadRotation(cQuadVertex* v, int cx, int cy, int w, int h, int px, int py, int angle, int sx, int sy,
                  int W, int H, uint32_t colour) {
  const double a = static_cast<double>(angle) * kRotationDegToRad;
  const float sn = static_cast<float>(std::sin(a)), cs = static_cast<float>(std::cos(a));
  // Integer halves: w = 5 gives w / 2 = 2. At angle 0 the corners land at cx - w/2 to cx + w -
  // w/2, so (cx, cy) is then the area's centre. Any turn is about the point (cx + ox, cy + oy).
  const float ox = static_cast<float>(px - w / 2), oy = static_cast<float>(py - h / 2);
  // Corner offsets from the pivot, in the same corner order as the texture coordinates below.
  const float us[4] = {static_cast<float>(-px), static_cast<float>(-px), static_cast<float>(w - px),
                       static_cast<float>(w - px)};
  const float vs[4] = {static_cast<float>(-py), static_cast<float>(h - py), static_cast<float>(-py),
                       static_cast<float>(h - py)};
  const float tu[4] = {Tex(sx, W), Tex(sx, W), Tex(sx + w, W), Tex(sx + w, W)};
  const float tv[4] = {Tex(sy, H), Tex(sy + h, H), Tex(sy, H), Tex(sy + h, H)};
  for (int k = 0; k < 4; ++k) {
    // This is a standard rotation of (u, v). Example: w = 64, px = 0, cx = 100 and angle 0 give ox
    // = -32, so the left edge is at 67.5 and the right edge at 131.5.
    const float x = static_cast<float>(cx) - 0.5f + ox + us[k] * cs - vs[k] * sn;
    const float y = static_cast<float>(cy) - 0.5f + oy + us[k] * sn + vs[k] * cs;
    Set(v[k], x, y, colour, tu[k], tv[k]);
  }
}
