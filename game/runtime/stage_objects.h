// The run-time objects of a played stage: the block grid, the heroes, the
// other characters and the items. The classes live in their own files
// (object.h, chara_base.h, hero.h, block_cell.h); the other characters and
// the items are placed as stage set-up places them until their own
// behaviour grows.
#pragma once
#include <cstdint>
#include <list>

#include "common/containers.h"
#include "editor/data/palette_entry.h"
#include "game/runtime/block_cell.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/hero.h"
#include "game/runtime/object.h"

// A character other than the hero: a body that stays inside the map.
class cChara : public cCharaBase {
 public:
  int m_nItem = -1;  // serial of the carried item, -1 none

  void ScaleHitRects(int scale) override {
    m_HitChara.Scale(scale);
    m_HitShot.Scale(scale);
  }
  void UpdateHitRectX() override {
    m_HitChara.UpdateX(m_dX);
    m_HitShot.UpdateX(m_dX);
  }
  void UpdateHitRectY() override {
    m_HitChara.UpdateY(m_dY);
    m_HitShot.UpdateY(m_dY);
  }
  int AfterMoveX() override { return ClampX(kClampMap); }
  int AfterMoveY() override { return ClampY(kClampMap); }
};

class cItem : public cObject {
 public:
  cEdItem m_Def;
};

// The run-time objects of the stage being played (built by SetStage).
extern cVector<cHero> Player;  // element 0: player 1
extern cVector<cBlockCell> StageBlocks;
extern std::list<cChara> CharaList;
extern std::list<cItem> ItemList;
enum { P1 = 0 };
