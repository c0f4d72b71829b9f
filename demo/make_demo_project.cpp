// Writes the demo project that the README's run command opens: the project
// folder tree, every picture the Game's standard surface table and the
// Editor's project load name, the half-blend tables of the palette
// variants, and a few sound effects. Everything in it is
// drawn or synthesised here, nothing is copied.
// Usage: make_demo_project [--large | --large-stage | --crowded-stage | --one-life | --world-corner] FOLDER
//   --large          the large project of the start-up benchmark instead (demo_large.h)
//   --large-stage    the demo project and the large stage data\vesk\Large that the
//                    tests load while they act on the Game
//   --crowded-stage  the demo project and data\vesk\Crowded, the large stage with
//                    16,000 placed characters that the tests close the Game on
//   --one-life       the demo project with one life in free play, so that a
//                    miss there is game over
//   --world-corner   the demo project with the story starting near the world
//                    map's bottom-right corner, where the view runs past the
//                    background picture's edges
#include <cstdio>
#include <filesystem>
#include <string>

#include "demo/demo_combat.h"
#include "demo/demo_commands_misc.h"
#include "demo/demo_commands_shot.h"
#include "demo/demo_conditions.h"
#include "demo/demo_goal.h"
#include "demo/demo_stock.h"
#include "demo/demo_half_blend.h"
#include "demo/demo_large.h"
#include "demo/demo_messages.h"
#include "demo/demo_dense.h"
#include "demo/demo_looks.h"
#include "demo/demo_pictures.h"
#include "demo/demo_sheets.h"
#include "demo/demo_commands_move.h"
#include "demo/demo_items.h"
#include "demo/demo_shots.h"
#include "demo/demo_sounds.h"
#include "demo/demo_database_window.h"
#include "demo/demo_stages.h"
#include "demo/demo_world_map.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::string flag = argc == 3 ? argv[1] : "";
  const bool large = flag == "--large", largeStage = flag == "--large-stage";
  const bool crowdedStage = flag == "--crowded-stage", oneLife = flag == "--one-life";
  const bool worldCorner = flag == "--world-corner";
  if (argc != 2 && !large && !largeStage && !crowdedStage && !oneLife && !worldCorner) {
    std::fprintf(stderr,
                 "usage: make_demo_project [--large | --large-stage | --crowded-stage | --one-life | "
                 "--world-corner] FOLDER\n");
    return 2;
  }
  const fs::path root = argv[argc - 1];
  const char* folders[] = {"data",       "data/database", "data/vesk", "data/wyle",   "default",
                           "bmp",        "bmp/plt",       "bmp/hbt",   "bmp/back",    "bmp/chara_sp",
                           "bmp/effect", "bmp/picture",   "bmp/sword", "bmp/convert", "wave",
                           "bgm",        "user_data",     "e_data",    "e_bmp"};
  std::error_code error;
  for (const char* f : folders) {
    fs::create_directories(root / f, error);
    if (error) {
      std::fprintf(stderr, "cannot create %s\n", (root / f).string().c_str());
      return 1;
    }
  }
  auto pictures = WriteDemoPictures(root.string());
  if (pictures.empty()) return 1;
  if (!WriteHalfBlendTables(root.string())) return 1;
  auto sounds = WriteDemoSounds(root.string());
  if (sounds.empty()) return 1;
  if (large ? !WriteLargeProject(root.string()) : !WriteDemoStages(root.string())) return 1;
  if (!large && !WriteDemoWorldMap(root.string())) return 1;
  if (largeStage && !WriteLargeStage(root.string())) return 1;
  if (crowdedStage && !WriteCrowdedStage(root.string())) return 1;
  if (!large && !WriteSheetDemoStage(root.string())) return 1;
  if (!large && !WriteItemDemoEntries(root.string())) return 1;
  if (!large && !WriteConditionDemoStage(root.string())) return 1;
  if (!large && !WriteMoveCommandsDemo(root.string())) return 1;
  if (!large && !WriteCombatStage(root.string())) return 1;
  if (!large && !WriteDatabaseWindowDemo(root.string())) return 1;
  if (!large && !WriteGoalStages(root.string())) return 1;
  if (!large && !WriteShotStage(root.string())) return 1;
  if (!large && !WriteMessagesStage(root.string())) return 1;
  if (!large && !WriteStockStages(root.string())) return 1;
  if (!large && !WriteLooksStage(root.string())) return 1;
  if (!large && !WriteMiscCommandsDemo(root.string())) return 1;
  if (!large && !WriteDenseStage(root.string())) return 1;
  if (!large && !WriteShotCommandDemo(root.string())) return 1;
  if (oneLife && !LimitDemoFreeLives(root.string(), 1)) return 1;
  if (worldCorner && !MoveDemoWorldStartToCorner(root.string())) return 1;
  std::printf("%s project in %s: %d pictures, %d sounds\n", large ? "large" : "demo", root.string().c_str(),
              (int)pictures.size(), (int)sounds.size());
  return 0;
}
