// Background layers of a played stage: where a layer's picture starts for
// the view (parallax or auto-scroll) and how it is tiled over the 640 x 480
// frame. Portable; cPlayScene::ScrollBackgrounds and DrawBackground
// (background_layers.cpp) use it.
#pragma once

// The play scene has eight layer surfaces (55 to 62): later layers of a
// stage's list are neither scrolled nor drawn.
enum { kLayerSurface = 55, kLayerCount = 8, kLayerTileLimit = 1000 };

// A double cut toward zero, 0 when it is not finite and the int limit when
// it lies beyond it.
int TruncToInt(double value);

// The layer's source start on one axis: with auto-scroll
// trunc(view + offset - 320); else trunc((trunc(view + round) - 320) x speed),
// round being 0.5 on x and 0 on y.
int LayerStart(double view, double offset, double speed, int auto_scroll, double round);

// One auto-scroll step of an offset on an axis of the picture's size: the
// speed is taken off, then the offset is brought back into [0, size) once.
double ScrollOffset(double offset, double speed, int size);

// One copy of a layer's tiling: w x h from (sx, sy) of the picture to
// (dx, dy) of the frame.
struct cLayerTile {
  int dx, dy, sx, sy, w, h;
};

// Calls f(tile) for each tile of a w x h picture whose start is (start_x,
// start_y): rows down from 0 until 480, tiles right from 0 until 640, the
// first row (column) cut at the non-negative remainder of the start; at
// most kLayerTileLimit rows and tiles a row. Nothing for an empty picture.
template <class F>
void ForEachLayerTile(int start_x, int start_y, int w, int h, F f) {
  if (w <= 0 || h <= 0) return;
  int r = start_y % h;
  if (r < 0) r += h;
  int c0 = start_x % w;
  if (c0 < 0) c0 += w;
  int dy = 0;
  for (int row = 0; row < kLayerTileLimit && dy < 480; ++row) {
    const int sy = row == 0 ? r : 0, th = h - sy;
    int dx = 0;
    for (int col = 0; col < kLayerTileLimit && dx < 640; ++col) {
      const int sx = col == 0 ? c0 : 0, tw = w - sx;
      f(cLayerTile{dx, dy, sx, sy, tw, th});
      dx += tw;
    }
    dy += th;
  }
}
