// Feeds arbitrary bytes to the stage file reader, the common palette reader
// and the stage-palette file reader (the first byte picks one, and whether
// the project's default entries fill up short palettes). What was read is
// written back, and a stage is resized and its hero kept. Any crash, leak,
// hang or huge allocation is a bug.

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/platform.h"
#include "editor/data/common_palette.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"
#include "fuzz/scratch_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string in = FuzzScratchPath("stage_fuzz", ".dat");
  static const std::string out = in + ".out";
  static cEdPrjOption options;
  if (size < 1) return 0;
  // The reader opens the name; its bytes come straight from the input.
  SysSetMemoryFile(in.c_str(), data + 1, size - 1);

  ProjectDefaults = (data[0] & 4) ? &options : nullptr;
  cEdCommonPalette common;
  PaletteLists.m_pCommonBlocks = &common.m_vBlockPal;
  PaletteLists.m_pCommonCharas = &common.m_vCharaPal;
  PaletteLists.m_pCommonItems = &common.m_vItemPal;
  // A stage as a new one starts, but with empty grids: building the 20 x 15
  // grids of a new stage for every input would cost more than the reading.
  static const cEdStage empty = [] {
    cEdStage s;
    s.m_vBlockCells.clear();
    s.m_vCharaCells.clear();
    s.m_vItemCells.clear();
    s.m_nWidth = s.m_nHeight = 0;
    return s;
  }();
  // One stage for every input, reset from the empty one: its grids keep
  // their storage, so an input pays for its cells, not for fresh memory.
  static cEdStage stage;
  stage = empty;
  switch (data[0] & 3) {
    case 0:
    case 3:
      if (stage.Load(in.c_str())) {
        stage.KeepOnePlayer();
        stage.SetSize(stage.m_nWidth + 1, stage.m_nHeight, data[0] >> 7, 0);
      }
      stage.Save(out.c_str());
      break;
    case 1:
      common.Load(in.c_str());
      common.Save(out.c_str());
      break;
    case 2:
      if (stage.LoadPaletteFile(in.c_str())) stage.Save(out.c_str());
      break;
  }
  PaletteLists = cEdPaletteLists();
  ProjectDefaults = nullptr;
  return 0;
}
