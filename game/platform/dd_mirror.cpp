/*
 * Copies 8-bit palette indices row by row, mirroring them inside cells and clipping them at the
 * destination's edges.
 */
#include "game/platform/dd_mirror.h"

void CopyIndexRows(unsigned char* dst, int nDstPitch, int nDstW, int nDstH, const unsigned char* src,
                   int nSrcStride, int nSrcW, int nSrcH, int nCellW, int nCellH, bool bTopDown) {
  for (int y = 0; y < nSrcH; ++y) {
    // With nCellH 4, row 0 goes to 3 and row 5 goes to 6.
    int ty = nCellH ? MirrorInCell(y, nCellH) : y;
    if (ty >= nDstH) return;
    const int row = bTopDown ? y : nSrcH - 1 - y;  // picture row y as stored
    const unsigned char* s = src + static_cast<long>(row) * nSrcStride;
    unsigned char* d = dst + static_cast<long>(ty) * nDstPitch;
    for (int x = 0; x < nSrcW; ++x) {
      int tx = nCellW ? MirrorInCell(x, nCellW) : x;
      // Later columns can still land inside the width.
      if (tx >= nDstW) break;
      d[tx] = s[x];
    }
  }
}
