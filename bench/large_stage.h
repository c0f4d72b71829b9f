// The large stage both benchmarks use: 256 x 256 cells, full stage
// palettes and 2,000 placed characters.
#pragma once

#include "editor/data/stage.h"

namespace bench {

const int kSize = 256, kPlaced = 2000, kPaletteEntries = 1000;

// The large stage of the stage document's benchmark: full stage palettes
// (1,000 blocks, 1,000 characters with two flows of five commands each,
// 1,000 items) and 2,000 placed characters, each on a cell of its own, that
// inherit most groups from their palette entry; the first is the hero.
// placed asks for another number of placed characters (at most a quarter
// of the cells); more than 2,000 lie on every few cells in reading order.
inline void MakeLargeStage(cEdStage& s, int placed = kPlaced) {
  s.SetSize(kSize, kSize, 0, 0);
  s.m_strName = "large";
  s.m_vBlockPal.assign(kPaletteEntries, cEdBlock());
  s.m_vCharaPal.assign(kPaletteEntries, cEdChara());
  s.m_vItemPal.assign(kPaletteEntries, cEdItem());
  for (int i = 1; i < kPaletteEntries; ++i) {
    s.m_vBlockPal[i].m_GraphicNo = int16_t(1 + i % 119);
    s.m_vItemPal[i].m_GraphicNo = int16_t(1 + i % 119);
    cEdChara& c = s.m_vCharaPal[i];
    c.m_GraphicNo = int16_t(1 + i % 119);
    c.m_Name = "キャラクター";
    c.m_Flows.resize(2);
    for (cEdFlow& f : c.m_Flows) {
      f.m_Commands.resize(5);
      for (cEdCommand& cmd : f.m_Commands) cmd.m_Kind = 1;
    }
  }
  const int stride = placed > kPlaced ? kSize * kSize / placed : 0;
  for (int n = 0; n < placed; ++n) {
    cEdChara c = s.m_vCharaPal[1 + n % (kPaletteEntries - 1)];
    c.m_InheritKind = kPaletteStage;
    c.m_InheritNo = int16_t(1 + n % (kPaletteEntries - 1));
    c.m_bbInherit.assign(kCharaInheritGroups, 1);
    c.m_bbInherit[1] = 0;  // control stays the entry's own
    c.m_Control = n == 0 ? 0 : 1;
    // Distinct cells for all 2,000 (n and n + 256 share x, so y moves on).
    int x = (n * 37) % kSize, y = (n * 11 + n / kSize) % kSize;
    if (stride) x = n * stride % kSize, y = n * stride / kSize;
    s.m_vCharaCells[s.CellIndex(x, y)] = c;
  }
}

}  // namespace bench
