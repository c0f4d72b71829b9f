// The block cells under the view, behind or in front of the objects, each
// with its graphic and its mark, drawn through look_platform.h.
#include "game/data/game_globals.h"
#include "game/runtime/background_layers.h"
#include "game/runtime/block_cell.h"
#include "game/runtime/graphic_source.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
enum { kMarkSheet = 43, kBlockRows = 16, kBlockColumns = 21 };
}  // namespace

void cBlockCell::Draw(int x, int y) const {
  const cGraphicSource src =
      GetGraphicSource(0, m_Block.m_GraphicKind, m_nGraphic, m_Block.m_Frame, nullptr, 0);
  if (src.HasSurface())
    LookBltFast(kLookFrame, x, y, 32, 32, src.m_nTable, src.m_nSurface[0], src.m_nX, src.m_nY, 1);
  if (m_Block.m_MarkShow != 1) return;
  const int mark = m_Block.m_MarkNo;
  if (mark < 0) return;
  LookBltFast(kLookFrame, x, y, 32, 32, kSourceSystem, kMarkSheet, (mark / 15) * 32, (mark % 15) * 32, 1);
}

void cPlayScene::DrawBlocks(int front) {
  const int x0 = TruncToInt(m_ScrollX.m_dPos), y0 = TruncToInt(m_ScrollY.m_dPos);
  const int first_column = x0 >> 5, first_row = y0 >> 5;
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
      cell.Draw(32 * c - (x0 & 31), 32 * r - (y0 & 31));
    }
  }
}
