// A stage for the play tests: width x 15 cells with a floor of blocks on
// its bottom row and the hero standing on it at cell (2, 13).
#pragma once
#include <cstdint>

#include "game/data/game_globals.h"

// Fills s anew and returns the hero's record for further settings (valid
// until the next character is placed).
inline cEdChara& SetFloorStageWithHero(cGameStage& s, int width) {
  s = cGameStage();
  s.m_nWidth = width;
  s.m_nHeight = 15;
  for (int x = 0; x < width; ++x) {
    cEdBlock b;
    b.m_GraphicNo = 3;
    b.m_BlockType = 1;
    b.m_X = (int16_t)x;
    b.m_Y = 14;
    s.m_vPlacedBlocks.push_back(b);
  }
  cEdChara hero;
  hero.m_GraphicNo = 1;
  hero.m_Control = 0;
  hero.m_X = 2;
  hero.m_Y = 13;
  s.m_vPlacedCharas.push_back(hero);
  return s.m_vPlacedCharas.back();
}
