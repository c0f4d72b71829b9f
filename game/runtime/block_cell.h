// One cell of the bordered block grid StageBlocks: a copy of the block
// entry placed there and the latch of its appearance conditions.
#pragma once
#include <cstdint>
#include <vector>

#include "editor/data/palette_entry.h"
#include "game/runtime/block_cache.h"

struct cBlockCell {
  cEdBlock m_Block;        // the placed block entry (graphic 0: empty)
  int16_t m_nGraphic = 0;  // run-time graphic number
  uint8_t m_nType = 0;     // run-time block type: 0 passable, 1 solid, 2 deadly to the hero
  uint8_t m_bLatch = 0;    // the conditions held once

  // How solid the cell is for a character of faction: 0 passable, 1 solid,
  // 2 solid and deadly to the hero. A block whose appearance conditions do
  // not hold (evaluated against the hero, with the once-true latch) is
  // passable; so is a block whose void faction is faction.
  int Solidity(int faction) {
    if (!m_Block.m_Conditions.empty() && !ConditionsHold()) return 0;
    if (faction == int8_t(m_Block.m_NoHitFaction)) return 0;
    return m_nType;
  }
  // The appearance conditions hold now or held once with the latch on.
  int ConditionsHold();
  // Draws the cell's graphic and, when its mark is shown, its mark with
  // the top-left corner at (x, y) of the frame (block_draw.cpp).
  void Draw(int x, int y) const;
  // Appends the copies Draw makes (graphic, then mark) to blits.
  void Collect(int x, int y, std::vector<cBlockBlt>& blits) const;
};
