// The demo project's goal stages (demo_goal.cpp).
#pragma once
#include <string>

#include "editor/data/palette_entry.h"
#include "editor/data/prj_option.h"

// Writes into the project folder root:
//  - data\vesk\Stage06: the goal stage. The hero walks right over coins
//    whose code statement adds 10 to the score and 1 to common variable 1,
//    to a goal item whose commands clear the stage; the CLEAR banner shows.
//    A die thrower above adds rand(1, 6) to common variable 2 twice a second.
//  - data\vesk\Stage03-1 and Stage03-2: a stage in two parts. The goal of
//    part 1 clears it towards the next part, the goal of part 2 ends it.
// 1 when all were written.
int WriteGoalStages(const std::string& root);

// A goal item whose commands clear the stage (next 0: towards the next
// part; 2: for good) and then would add to the score: the clear stops the
// list first.
cEdItem DemoGoalItem(const cEdPrjOption& options, int next);
