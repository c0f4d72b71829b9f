// The large project of the start-up benchmark: the demo project with a full
// common palette and the benchmarks' large stage.
#include "demo/demo_large.h"

#include <cstdio>

#include "bench/large_stage.h"
#include "common/dat_file.h"
#include "editor/data/common_palette.h"
#include "editor/data/data_paths.h"
#include "editor/data/stage.h"
#include "demo/demo_stages.h"

int WriteLargeProject(const std::string& root) {
  if (!WriteDemoStages(root)) return 0;
  const std::string folder = root.empty() ? std::string(".") : root;
  // The common palette takes the large stage's full palettes.
  cEdStage stage;
  bench::MakeLargeStage(stage);
  cEdCommonPalette common;
  common.m_vBlockPal = stage.m_vBlockPal;
  common.m_vCharaPal = stage.m_vCharaPal;
  common.m_vItemPal = stage.m_vItemPal;
  const std::string palette = folder + "\\data\\CommonPalette.nwyle";
  if (!common.Save(palette.c_str()) || !stage.Save(DemoStagePath(folder, "Large").c_str())) {
    std::fprintf(stderr, "cannot write the large project in %s\n", folder.c_str());
    return 0;
  }
  return 1;
}
