// The stage of the runtime benchmarks: 80 x 15 cells, ground, walls every
// 8 cells with a platform beside each, 4 update passes a frame, no time
// limit, the hero on cell (hero_x, hero_y) and count computer characters
// spread over the stage (character i at cell (1 + 7i mod 78, 1 + 3i mod 6),
// facing right for odd i); setup(i, c) completes character i.
#pragma once
#include <cstdint>
#include <functional>

#include "game/data/game_stage.h"

namespace bench {
enum { kStageWidth = 80, kStageHeight = 15 };

inline void BuildCharaStage(cGameStage& s, int count, int hero_x, int hero_y,
                            const std::function<void(int, cEdChara&)>& setup = nullptr) {
  s = cGameStage();
  s.m_nWidth = kStageWidth;
  s.m_nHeight = kStageHeight;
  s.m_nFrameRate = 60;
  s.m_dGravity = 0.5;
  s.m_bTimeLimit = 0;
  s.SetHitLevel(4);
  auto block = [&](int x, int y) {
    cEdBlock b;
    b.m_GraphicNo = 1;
    b.m_BlockType = 1;
    b.m_X = (int16_t)x;
    b.m_Y = (int16_t)y;
    s.m_vPlacedBlocks.push_back(b);
  };
  for (int x = 0; x < kStageWidth; ++x) block(x, kStageHeight - 1);
  for (int x = 0; x < kStageWidth; x += 8) {
    block(x, kStageHeight - 2);                   // walls
    for (int k = 2; k < 5; ++k) block(x + k, 8);  // platforms
  }
  cEdChara hero;
  hero.m_GraphicNo = 1;
  hero.m_Control = 0;
  hero.m_X = (int16_t)hero_x;
  hero.m_Y = (int16_t)hero_y;
  s.m_vPlacedCharas.push_back(hero);
  for (int i = 0; i < count; ++i) {
    cEdChara c;
    c.m_GraphicNo = 3;
    c.m_Control = 1;
    c.m_FaceRight = uint8_t(i & 1);
    c.m_X = int16_t(1 + (i * 7) % (kStageWidth - 2));
    c.m_Y = int16_t(1 + (i * 3) % 6);
    if (setup) setup(i, c);
    s.m_vPlacedCharas.push_back(c);
  }
}
}  // namespace bench
