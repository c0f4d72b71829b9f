// The demo project's data files and stages (demo_stages.cpp).
#pragma once
#include <string>

#include "demo/demo_stage_file.h"
#include "editor/data/stage.h"

// Writes the data files of a new project into the project folder root and
// the demo stages data\vesk\Stage01 (60 frames a second; the hero starts
// three cells above the ground), Stage02 (120) and Stage03 (the hero falls
// through glass its faction passes and out of the stage) beside the
// project's own Demo stage, and the Editor's settings e_data\EditConfig.dat
// naming Stage01 as the stage to open. The number of demo stages written,
// 0 on failure.
int WriteDemoStages(const std::string& root);

// Writes the large stage of the benchmarks (256 x 256 cells, full stage
// palettes, 2,000 placed characters) as data\vesk\Large into a project
// folder: a stage whose load takes a while, for the tests that act during
// a load. 1 when written.
int WriteLargeStage(const std::string& root);
// The same stage with 16,000 placed characters as data\vesk\Crowded: its
// load lasts several times as long, for the tests that close the Game
// while it reads a stage. 1 when written.
int WriteCrowdedStage(const std::string& root);
// Gives free play from the title lives number of lives in the project's
// System data instead of unlimited ones: with 1, a miss in free play is
// game over. 1 when written.
int LimitDemoFreeLives(const std::string& root, int lives);

// A solid block of the project defaults with a graphic of the block sheet.
cEdBlock DemoBlock(const cEdPrjOption& options, int graphic);
// The demo hero of the project defaults: faces right, turns where it
// walks, walks and jumps by DemoHeroFlows.
cEdChara DemoHero(const cEdPrjOption& options);
// A stage of width x 15 cells named name for play: 60 frames a second,
// hit level 4, no stage number, no READY, GAME OVER shown, no time limit.
void SetUpDemoPlayStage(cEdStage& stage, int width, const char* name);
// Ground on the two bottom rows (13 and 14) of a stage, but for the columns
// gap_first .. gap_last.
void PutDemoGround(cEdStage& stage, const cEdPrjOption& options, int gap_first, int gap_last);
// The block sheet's dark soil (column 1 of the dirt row: graphic n stands
// at column n / 15, row n % 15).
enum { kDemoDarkSoil = 16 };
// The ground's bottom row (14) in dark soil: a plain dark floor under the
// ranking prompt the stage end writes at y 456 in the small first font.
void PutDemoDarkFloor(cEdStage& stage, const cEdPrjOption& options);
