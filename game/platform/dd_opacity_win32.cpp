// The opacity of pictures' cells, read from the texels in Direct3D.
#include <map>
#include <vector>

#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_opacity.h"

namespace {
// A picture read back no more often than this: one written over and over
// stays unknown.
enum { kMaxReads = 8 };

struct cCells {
  IDirect3DTexture9* texture = nullptr;  // the texture read (a reset makes another)
  unsigned writes = 0;                   // its write count when read
  int cell_w = 0, cell_h = 0, columns = 0, rows = 0;
  std::vector<unsigned char> opaque;  // 1 per opaque cell, row by row
  int reads = 0;
  bool known = false;
};
std::map<const DDSURFACEDATA*, cCells>& Cells() {
  static std::map<const DDSURFACEDATA*, cCells> cells;
  return cells;
}

// Reads the texels of dt and marks each cell_w x cell_h cell whose alpha is
// 255 throughout; false when they could not be read.
bool Read(DDTEXDATA* dt, int width, int height, cCells& c) {
  if (dt->desc.Format != D3DFMT_A8R8G8B8) return false;
  // What is queued for the picture comes first.
  DDFlushQuads();
  IDirect3DSurface9* readable = dt->lpSurface;
  if (dt->bRenderTarget) {
    if (!dt->lpSystemSurface ||
        FAILED(Display.lpDevice->GetRenderTargetData(dt->lpSurface, dt->lpSystemSurface)))
      return false;
    readable = dt->lpSystemSurface;
  }
  D3DLOCKED_RECT lr = {};
  if (FAILED(readable->LockRect(&lr, nullptr, D3DLOCK_READONLY))) return false;
  c.columns = width / c.cell_w;
  c.rows = height / c.cell_h;
  c.opaque.assign(size_t(c.columns) * size_t(c.rows), 1);
  const unsigned char* bits = static_cast<const unsigned char*>(lr.pBits);
  for (int y = 0; y < c.rows * c.cell_h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(bits + size_t(y) * size_t(lr.Pitch));
    unsigned char* line = &c.opaque[size_t(y / c.cell_h) * size_t(c.columns)];
    for (int x = 0; x < c.columns * c.cell_w; ++x)
      if ((row[x] >> 24) != 255) line[x / c.cell_w] = 0;
  }
  readable->UnlockRect();
  return true;
}
}  // namespace

int DDAreaOpaque(DDSURFACEDATA* lpSD, int x, int y, int w, int h) {
  if (!DDIsD3D() || !lpSD || w <= 0 || h <= 0) return 0;
  DDMirrorOf(&lpSD);
  DDTEXDATA* dt = lpSD->lpDT;
  DDSTATE* st = Display.lpState;
  if (!dt || !dt->lpTexture || !dt->lpSurface || !st) return 0;
  // A tinted or translucent blit does not write the texels as they are.
  if (st->dwDiffuse != 0xFFFFFFFF || st->nColorOp != D3DTOP_MODULATE) return 0;
  if (x < 0 || y < 0 || x % w != 0 || y % h != 0 || x + w > lpSD->nWidth || y + h > lpSD->nHeight) return 0;
  if (dt->nAlphaKind == kAlphaOpaque) return 1;
  cCells& c = Cells()[lpSD];
  if (c.texture != dt->lpTexture || c.cell_w != w || c.cell_h != h) {
    c = cCells();
    c.texture = dt->lpTexture;
    c.cell_w = w;
    c.cell_h = h;
  }
  if (!c.known || c.writes != dt->nAlphaKind.writes) {
    c.known = false;
    if (c.reads >= kMaxReads) return 0;
    ++c.reads;
    if (!Read(dt, lpSD->nWidth, lpSD->nHeight, c)) return 0;
    c.known = true;
    c.writes = dt->nAlphaKind.writes;
  }
  const int column = x / w, row = y / h;
  if (column >= c.columns || row >= c.rows) return 0;
  return c.opaque[size_t(row) * size_t(c.columns) + size_t(column)];
}
