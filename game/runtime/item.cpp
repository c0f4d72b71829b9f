// Items: set-up, placement on a cell, the scale rule and the animation.
#include "game/runtime/item.h"

#include "common/dat_file.h"
#include "game/data/game_globals.h"
#include "game/runtime/scroll_axis.h"

namespace {
const int kItemPattern[] = {0, 15, 1, 1, 15, 1, kAnimeRestart, 0, 0};
const int* const kItemPatterns[] = {kItemPattern, nullptr};
}  // namespace

const int* const* cItem::PatternTable() { return kItemPatterns; }

void cItem::Setup(int serial, cEdItem& def, int held) {
  // A scale of 0 is written back into the caller's def, not just into the copy made below.
  if (def.m_Giant == 0) def.m_Giant = 1;
  m_Def.RegisterFields(kDataVersion);
  m_Def = def;
  const int w = LoadedStage.m_nItemChrW, h = LoadedStage.m_nItemChrH;
  // With an item range of 20 x 12, the body offsets are 16 - 10 = 6 and 16 - 6 = 10, centring it
  // in the 32 x 32 picture.
  InitSprite(serial, 0, 0, 0, def.m_GraphicNo, kItemPatterns, 0, 16 - (w >> 1), 16 - (h >> 1), w, h, 32, 32,
             0, 1, 0);
  m_bScrollSync = 0;
  m_bHeld = held;
  if (held)
    m_bActive = 1;
  else
    SetScale(m_Def.m_Giant, 1);
}

void cItem::PlaceAtCell(int column, int row) {
  // For example, column 3 with border 2 and offset 6 gives x = 5 * 32 + 6 + 0.5 = 166.5.
  m_dX = (column + PlayAxisX().m_nBorder) * 32 + m_nBaseGfxOffX + 0.5;
  m_dY = (row + PlayAxisY().m_nBorder) * 32 + m_nBaseGfxOffY;
  // A held item keeps scale 1 whatever its definition says.
  if (!m_bHeld) OnScaleChanged(m_Def.m_Giant, 1);
  ClampX(kClampMap);
  ClampY(kClampMap);
}

void cItem::AdjustYForScale(int scale, int old_scale) {
  if (scale == old_scale) return;
  // Going from scale 1 to 2 with base height 20 and offset 10 moves the item up 30 dots.
  m_dY -= (scale - old_scale) * (m_nBaseH + m_nBaseGfxOffY);
  ClampY(kClampMap);
}

int cItem::DrawFrame(int frozen) { return frozen ? m_Anime.GetFrame() : m_Anime.Step(); }
