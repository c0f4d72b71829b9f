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
#include "fuzz/declared_field.h"
#include "fuzz/scratch_path.h"

namespace {

// The reader builds three grids of row pitch x height cells before it reads
// a placed entry, and each cell is a full entry. A stage file declaring a
// large stage is just as small as one declaring a small stage (only placed
// cells are stored), so the fuzzer would spend most of its time building
// and freeing grids of megabytes. Inputs whose declared grid has more cells
// than this are passed over; any width and any height up to the reader's
// own limit stays reachable, only not both large at once.
constexpr uint32_t kMostGridCells = 1024;

// The grid cells of the stage file in bytes, as the reader will build
// them: 0 when the reader fails before building grids.
uint64_t DeclaredGridCells(const uint8_t* bytes, size_t size) {
  static cEdStage probe;
  int32_t width, height;
  if (!DeclaredInt32(probe, &probe.m_nWidth, bytes, size, width) ||
      !DeclaredInt32(probe, &probe.m_nHeight, bytes, size, height))
    return 0;
  if (width < 1 || height < 1 || width > kStageMaxSize || height > kStageMaxSize) return 0;
  uint64_t pitch = 1;
  while (pitch < uint64_t(width)) pitch <<= 1;
  return pitch * uint64_t(height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string in = FuzzScratchPath("stage_fuzz", ".dat");
  static const std::string out = in + ".out";
  static cEdPrjOption options;
  if (size < 1) return 0;
  const int target = data[0] & 3;
  if ((target == 0 || target == 3) && DeclaredGridCells(data + 1, size - 1) > kMostGridCells) return -1;
  // The reader opens the name; its bytes come straight from the input.
  SysSetMemoryFile(in.c_str(), data + 1, size - 1);

  ProjectDefaults = (data[0] & 4) ? &options : nullptr;
  // The common palette as a new project has it, set up once: doing it for
  // every input would cost more than reading most inputs.
  static const cEdCommonPalette fresh_common;
  static cEdCommonPalette common;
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
  // One stage for every input, reset from the empty one after each input:
  // its grids keep their storage, so an input pays for its cells, not for
  // fresh memory. Resetting at the end frees what the input made within its
  // own run; libFuzzer runs an input again under the leak checker whenever
  // it allocated more than it freed.
  static cEdStage stage = empty;
  switch (target) {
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
      common = fresh_common;
      break;
    case 2:
      if (stage.LoadPaletteFile(in.c_str())) stage.Save(out.c_str());
      break;
  }
  stage = empty;
  PaletteLists = cEdPaletteLists();
  ProjectDefaults = nullptr;
  return 0;
}
