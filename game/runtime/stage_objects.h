// The run-time objects of a played stage: the block grid, the heroes, the
// other characters and the items. The classes live in their own files
// (object.h, chara_base.h, hero.h, chara.h, item.h, block_cell.h).
#pragma once
#include <cstdint>
#include <list>

#include "common/containers.h"
#include "editor/data/palette_entry.h"
#include "game/runtime/block_cell.h"
#include "game/runtime/chara.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/hero.h"
#include "game/runtime/item.h"
#include "game/runtime/object.h"

// The run-time objects of the stage being played (built by SetStage).
extern cVector<cHero> Player;  // element 0: player 1
extern cVector<cBlockCell> StageBlocks;
extern std::list<cChara> CharaList;
extern std::list<cItem> ItemList;
enum { P1 = 0 };
