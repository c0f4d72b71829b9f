// The hero's part of an update pass: what the pass starts from, the moves
// in x and y with the view and the blocks, and the crush tests that kill
// it ("Dead 1" .. "Dead 9", "Dead SP" in the report log), the squeeze
// between block characters ("Dead 6") among them.
#include "common/log.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

void cPlayScene::StartHeroPass(cHero& hero) {
  hero.ClearContacts();
  hero.SaveBox();
  hero.SavePrevFacing();
  hero.SavePrevFloor();
}

namespace {
bool BothSides(const cHero& hero) {
  return (hero.LRUD[kLeft] && hero.LRUD[kRight]) || (hero.LRUD[kUp] && hero.LRUD[kDown]);
}
}  // namespace

const char* cPlayScene::MoveHero(cHero& hero) {
  const char* death = nullptr;
  hero.StepX();
  KeepInViewX(hero);
  if (CollideBlocksX(hero) == 2) {
    death = "Dead 1";
  } else {
    KeepInViewX(hero);
    hero.ApplyCharaGravity();
    if (hero.StepY() == 7)
      death = "Dead 2";
    else if (KeepInViewY(hero) == 2)
      death = "Dead 3";
    else if (CollideBlocksY(hero) == 2)
      death = "Dead 4";
    else if (KeepInViewY(hero) == 2)
      death = "Dead 5";
  }
  bool restore = false;
  if (!death) {
    // Crush tests; a hero whose flying option just changed is spared.
    const bool spared = hero.m_nFlyChange != 0;
    if (BothSides(hero) && !spared) {
      death = "Dead SP";
      restore = true;
    } else if (BlockCharaPass(hero, CharaList) == 2 && !hero.m_bDying && !spared) {
      death = "Dead 6";
    } else if ((hero.LRUD[kLeft] || hero.LRUD[kRight]) && RecheckBlocksX(hero) == 2 && !hero.m_bDying &&
               !spared) {
      death = "Dead 7";
    } else if ((hero.LRUD[kUp] || hero.LRUD[kDown]) && RecheckBlocksY(hero) == 2 && !hero.m_bDying &&
               !spared) {
      death = "Dead 8";
    } else if (BothSides(hero) && !spared) {
      death = "Dead 9";
      restore = true;
    }
  }
  if (!death) {
    hero.DecayKnockX();
    hero.DecayKnockY();
    return nullptr;
  }
  if (restore) {
    Log("Player[P1].LRUD = %d,%d,%d,%d", hero.LRUD[kLeft], hero.LRUD[kRight], hero.LRUD[kUp],
        hero.LRUD[kDown]);
    hero.RestoreBox();
  }
  Log("%s", death);
  return death;
}
