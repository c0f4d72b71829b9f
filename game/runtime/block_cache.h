// The block cells of one side (behind or in front of the objects) kept
// drawn in a surface between frames, for the platforms that keep one
// (look_platform.h): the visible cells are drawn into it only when what
// they would draw changes, and the frame gets one copy of it a frame.
// Portable; cPlayScene::DrawBlocks (block_draw.cpp) uses it.
#pragma once
#include <vector>

// One 32 x 32 copy of a cell's graphic or mark: at (x, y) from the top left
// of the first visible cell, from (sx, sy) of surface `surface` of table.
struct cBlockBlt {
  int x, y, table, surface, sx, sy;
  bool operator==(const cBlockBlt& o) const {
    return x == o.x && y == o.y && table == o.table && surface == o.surface && sx == o.sx && sy == o.sy;
  }
};

// The cache's surface holds kBlockColumns x kBlockRows cells.
enum { kBlockCacheWidth = 21 * 32, kBlockCacheHeight = 16 * 32, kBlockCacheMinBlits = 48 };

class cBlockCache {
 public:
  // Draws blits, keyed, with the first cell's corner at (ox, oy) of the
  // frame: through the cache of side `side` when the platform has one and
  // there are at least kBlockCacheMinBlits of them (fewer are cheaper
  // drawn straight). opaque 1: they cover the whole frame with opaque
  // pixels, and the cache goes onto it unkeyed. 0 when the caller must
  // draw them straight.
  int Draw(int side, const std::vector<cBlockBlt>& blits, int ox, int oy, int opaque);
  // Forgets what the cache holds: the next Draw fills it again.
  void Invalidate() { m_bValid = false; }

 private:
  std::vector<cBlockBlt> m_Drawn;  // what the cache's surface holds
  unsigned m_nEpoch = 0;           // the platform's surface epoch it was drawn in
  bool m_bValid = false;
};
