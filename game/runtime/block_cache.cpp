// The block cells' cache: redrawn only when the blits it would hold differ
// from what it holds or the platform's surfaces changed under it.
#include "game/runtime/block_cache.h"

#include "game/runtime/look_platform.h"

int cBlockCache::Draw(int side, const std::vector<cBlockBlt>& blits, int ox, int oy, int opaque) {
  if ((int)blits.size() < kBlockCacheMinBlits) return 0;
  unsigned epoch = 0;
  // A cache made again later comes with another epoch.
  if (!LookCacheReady(side, kBlockCacheWidth, kBlockCacheHeight, &epoch)) return 0;
  if (!m_bValid || epoch != m_nEpoch || blits != m_Drawn) {
    LookCacheClear(side);
    for (const cBlockBlt& b : blits) LookCacheBlt(side, b.x, b.y, 32, 32, b.table, b.surface, b.sx, b.sy);
    m_Drawn = blits;
    m_nEpoch = epoch;
    m_bValid = true;
  }
  LookCacheDraw(side, ox, oy, opaque);
  return 1;
}
