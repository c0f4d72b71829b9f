/*
 * Learn scans an ARGB picture once and keeps, for each 32 x 32 block, the tight box of its texels
 * whose top (alpha) byte is non-zero. Within then clips a rectangle to the union of the boxes it
 * overlaps. Until Learn succeeds, or after Forget, Within returns its input unchanged.
 */
#include "game/platform/pixel_visible.h"

#include <algorithm>

void cVisibleTexels::Learn(const uint32_t* texels, int width, int height, size_t pitch) {
  Forget();
  if (!texels || width <= 0 || height <= 0) return;
  m_nWidth = width;
  m_nHeight = height;
  // The count rounds up: width 70 gives 3 columns, the last only 6 texels wide.
  m_nColumns = (width + kBlock - 1) / kBlock;
  const int rows = (height + kBlock - 1) / kBlock;
  // Each box starts inverted (x0 = y0 = 32, x1 = y1 = 0) so that min and max can grow it. A block
  // that stays inverted has no visible texel.
  m_Boxes.assign(size_t(m_nColumns) * size_t(rows), cBox{kBlock, kBlock, 0, 0});
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = texels + size_t(y) * pitch;
    cBox* boxes = &m_Boxes[size_t(y / kBlock) * size_t(m_nColumns)];
    const uint8_t by = uint8_t(y % kBlock);
    for (int bx = 0; bx < m_nColumns; ++bx) {
      const int first = bx * kBlock, last = std::min(width, first + kBlock);
      int left = first;
      while (left < last && (row[left] >> 24) == 0) ++left;
      if (left == last) continue;
      int right = last;
      while ((row[right - 1] >> 24) == 0) --right;
      cBox& b = boxes[bx];
      b.x0 = std::min(b.x0, uint8_t(left - first));
      b.x1 = std::max(b.x1, uint8_t(right - first));
      b.y0 = std::min(b.y0, by);
      // Rows come in order, so the last visible row seen sets y1.
      b.y1 = uint8_t(by + 1);
    }
  }
  for (cBox& b : m_Boxes)
    if (b.x0 >= b.x1) b = cBox{0, 0, 0, 0};
  m_bKnown = true;
}

cTexelRect cVisibleTexels::Within(const cTexelRect& r) const {
  if (!m_bKnown || r.x0 < 0 || r.y0 < 0 || r.x1 > m_nWidth || r.y1 > m_nHeight) return r;
  if (r.Empty()) return cTexelRect();
  // This starts inverted so the first overlapping box sets every edge.
  cTexelRect out{r.x1, r.y1, r.x0, r.y0};  // grows from nothing
  for (int by = r.y0 / kBlock; by <= (r.y1 - 1) / kBlock; ++by) {
    for (int bx = r.x0 / kBlock; bx <= (r.x1 - 1) / kBlock; ++bx) {
      const cBox& b = m_Boxes[size_t(by) * size_t(m_nColumns) + size_t(bx)];
      if (b.x0 >= b.x1) continue;
      const int x0 = std::max(r.x0, bx * kBlock + b.x0), x1 = std::min(r.x1, bx * kBlock + b.x1);
      const int y0 = std::max(r.y0, by * kBlock + b.y0), y1 = std::min(r.y1, by * kBlock + b.y1);
      if (x0 >= x1 || y0 >= y1) continue;
      out.x0 = std::min(out.x0, x0);
      out.y0 = std::min(out.y0, y0);
      out.x1 = std::max(out.x1, x1);
      out.y1 = std::max(out.y1, y1);
    }
  }
  return out.Empty() ? cTexelRect() : out;
}
