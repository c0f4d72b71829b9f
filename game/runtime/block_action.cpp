// The action of the block under the hero: a spring jump, no jumping, a
// speed change or a conveyor. An action keeps working for one frame (N
// passes) after it was last applied. And the item a block hands to the
// hero standing on it, at most once a second while it stays there.
#include "common/log.h"
#include "game/data/game_globals.h"
#include "game/data/game_palettes.h"
#include "game/runtime/item.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

int cPlayScene::ApplyBlockAction(cHero& hero) {
  if (hero.m_bFloat) return 0;
  const int n = LoadedStage.m_nHitSteps > 0 ? LoadedStage.m_nHitSteps : 1;
  cBlockCell* floor = hero.m_pFloorCell;
  if (floor && hero.m_nBlockTime == 0 && floor->Solidity(hero.m_nFaction)) {
    const int action = floor->m_Block.m_Action;
    const int x = floor->m_Block.m_ActionX;
    switch (action) {
      case 1:
        RequestSe(10);
        hero.m_dVY = hero.JumpSpeedHbl(x);
        hero.m_bJumping = hero.m_bJumpAir = 1;
        hero.m_bJumpReady = 0;
        hero.m_nJumpHold = cCharaBase::RisePasses(hero.m_dVY);
        break;
      case 2:
        hero.m_bNoJump = 1;
        break;
      case 3:
        hero.m_nBlockAction = 3;
        hero.m_dBlockValue = x * 0.01;
        hero.m_nBlockTime = n;
        break;
      case 4:
      case 5:
        hero.m_nBlockAction = action;
        hero.m_dBlockValue = x * 0.1 / n;
        hero.m_nBlockTime = n;
        break;
      default:
        break;
    }
    if (action != 2) hero.m_bNoJump = 0;
  }
  if (hero.m_nBlockTime > 0) {
    if (hero.m_nBlockAction == 3) {
      hero.m_dVX *= hero.m_dBlockValue;
    } else if (hero.m_nBlockAction == 4) {
      hero.m_dVX -= hero.m_dBlockValue;
      if (hero.m_dInertiaX > 0) hero.m_dInertiaX = 0;
    } else if (hero.m_nBlockAction == 5) {
      hero.m_dVX += hero.m_dBlockValue;
      if (hero.m_dInertiaX < 0) hero.m_dInertiaX = 0;
    }
    if (--hero.m_nBlockTime == 0 && hero.m_dVY >= 0) hero.m_dVY += 1;
  }
  return 0;
}

int cPlayScene::TouchBlockItem(cHero& hero) {
  if (hero.m_bFloat) return 0;
  const int n = LoadedStage.m_nHitSteps > 0 ? LoadedStage.m_nHitSteps : 1;
  cBlockCell* floor = hero.m_pFloorCell;
  bool taken = false;
  if (floor && hero.m_nBlockCount == 0 && floor->Solidity(hero.m_nFaction) &&
      floor->m_Block.m_ItemKind != kPaletteNone) {
    if (const cEdItem* entry = FindPaletteItem(floor->m_Block.m_ItemKind, floor->m_Block.m_ItemNo)) {
      // A scratch item: the block keeps handing out the same entry.
      cEdItem def = *entry;
      cItem item;
      item.Setup(0, def, 1);
      // A notice per item handed out (at most one a second), in the trace log.
      TraceLogf("Block item %d:%d", floor->m_Block.m_ItemKind, floor->m_Block.m_ItemNo);
      if (const int r = TakeItem(&item, hero)) return r;
      hero.m_nBlockCount = n * 60;  // one second at 60 frames a second
      taken = true;
    }
  }
  if (hero.m_nBlockCount > 0) {
    if (hero.m_bFalling) {
      hero.m_nBlockCount = 0;
    } else {
      --hero.m_nBlockCount;
      // Stepping onto another cell hands out its item at once. A hero
      // standing still has a floor cell only on the passes it lands (it
      // sinks under gravity between them), so the cell is compared with
      // the one it last stood on, not with the empty floor of the pass
      // before.
      if (floor && floor != hero.m_pItemFloorCell && !taken) {
        hero.m_nBlockCount = 0;
        if (hero.m_dVY >= 0) hero.m_dVY += 1;
      }
    }
  }
  if (floor) hero.m_pItemFloorCell = floor;
  return 0;
}
