// The demo project's stock stages (demo_stock.cpp).
#pragma once
#include <string>

// Writes into the project folder root a stage in two parts,
// data\vesk\Stage09-1 and Stage09-2:
//  - in part 1 the hero walks right over a block that hands it the item
//    "薬草" (its code statement takes 1 HP and adds 100 to the score, and
//    it starts the looping character effect "波（横）" on the hero; call
//    it after the messages stage, which adds that effect), again after a
//    second on the block; the goal clears towards part 2, and the stage
//    keeps the hero's status in the stock;
//  - part 2 starts the hero with the stocked HP, SP and character effect.
// System data carries the character effect, HP and SP in the stock.
// 1 when all were written.
int WriteStockStages(const std::string& root);
