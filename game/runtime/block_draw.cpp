// The block cells under the view, behind or in front of the objects, each
// with its graphic and its mark, drawn through look_platform.h.
#include "game/data/game_globals.h"
#include "game/runtime/background_layers.h"
#include "game/runtime/block_cache.h"
#include "game/runtime/block_cell.h"
#include "game/runtime/graphic_source.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
enum { kMarkSheet = 43, kBlockRows = 16, kBlockColumns = 21 };
}  // namespace

void cBlockCell::Draw(int x, int y) const {
  std::vector<cBlockBlt> blits;
  Collect(x, y, blits);
  for (const cBlockBlt& b : blits)
    LookBltFast(kLookFrame, b.x, b.y, 32, 32, b.table, b.surface, b.sx, b.sy, 1);
}

void cBlockCell::Collect(int x, int y, std::vector<cBlockBlt>& blits) const {
  const cGraphicSource src =
      GetGraphicSource(0, m_Block.m_GraphicKind, m_nGraphic, m_Block.m_Frame, nullptr, 0);
  if (src.HasSurface()) blits.push_back({x, y, src.m_nTable, src.m_nSurface[0], src.m_nX, src.m_nY});
  if (m_Block.m_MarkShow != 1) return;
  const int mark = m_Block.m_MarkNo;
  if (mark < 0) return;
  blits.push_back({x, y, kSourceSystem, kMarkSheet, (mark / 15) * 32, (mark % 15) * 32});
}

void cPlayScene::DrawBlocks(int front) {
  const int x0 = TruncToInt(m_ScrollX.m_dPos), y0 = TruncToInt(m_ScrollY.m_dPos);
  const int first_column = x0 >> 5, first_row = y0 >> 5;
  std::vector<cBlockBlt>& blits = m_vBlockBlits;
  blits.clear();
  for (int r = 0; r < kBlockRows; ++r) {
    const int row = first_row + r;
    if (row < 0 || row >= m_ScrollY.m_nCells) continue;
    for (int c = 0; c < kBlockColumns; ++c) {
      const int column = first_column + c;
      if (column < 0 || column >= m_ScrollX.m_nCells) continue;
      const int key = column + (row << m_ScrollX.m_nShift);
      if (!StageBlocks.InRange(key)) continue;
      cBlockCell& cell = StageBlocks[key];
      if (cell.m_nGraphic == 0 || (cell.m_Block.m_Front != 0) != (front != 0)) continue;
      // The conditions are checked in drawing too: a once-true one latches here.
      if (!CheckBlockConditions(cell) || cell.m_Block.m_Transparent) continue;
      cell.Collect(32 * c, 32 * r, blits);
    }
  }
  // The cells' corners are relative to the first visible cell; the frame
  // shows it cut by the view's offset within a cell.
  const int ox = -(x0 & 31), oy = -(y0 & 31);
  // Behind cells alone that hide the view go onto it unkeyed.
  const int side = front ? 1 : 0;
  if (m_BlockCache[side].Draw(side, blits, ox, oy, side == 0 && BlocksHideView(0))) return;
  for (const cBlockBlt& b : blits)
    LookBltFast(kLookFrame, b.x + ox, b.y + oy, 32, 32, b.table, b.surface, b.sx, b.sy, 1);
}

int cPlayScene::BlocksHideView(int side) {
  const int x0 = TruncToInt(m_ScrollX.m_dPos), y0 = TruncToInt(m_ScrollY.m_dPos);
  const int first_column = x0 >> 5, first_row = y0 >> 5;
  const int ox = x0 & 31, oy = y0 & 31;
  // Every cell the view shows part of, as DrawBlocks places them.
  for (int r = 0; 32 * r - oy < 480; ++r) {
    const int row = first_row + r;
    if (r >= kBlockRows || row < 0 || row >= m_ScrollY.m_nCells) return 0;
    for (int c = 0; 32 * c - ox < 640; ++c) {
      const int column = first_column + c;
      if (c >= kBlockColumns || column < 0 || column >= m_ScrollX.m_nCells) return 0;
      const int key = column + (row << m_ScrollX.m_nShift);
      if (!StageBlocks.InRange(key)) return 0;
      const cBlockCell& cell = StageBlocks[key];
      const cEdBlock& b = cell.m_Block;
      // Drawn for certain: a picture, not transparent, and no condition left
      // to check (checking here would check twice in a frame).
      if (cell.m_nGraphic == 0 || b.m_Transparent) return 0;
      if (side >= 0 && (b.m_Front != 0) != (side != 0)) return 0;
      if (!b.m_Conditions.empty() && !(b.m_CondLatch && cell.m_bLatch)) return 0;
      const cGraphicSource src = GetGraphicSource(0, b.m_GraphicKind, cell.m_nGraphic, b.m_Frame, nullptr, 0);
      if (!src.HasSurface() || !LookCellOpaque(src.m_nTable, src.m_nSurface[0], src.m_nX, src.m_nY)) return 0;
    }
  }
  return 1;
}
