// Feeds arbitrary bytes to the readers of the project files: the System
// data, the world map, the Editor's settings and a window placement, the
// common variable names and the project options. Each reader gets the same
// bytes as its whole file. Any crash, leak, hang or huge allocation is a bug.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/platform.h"
#include "editor/data/edit_config.h"
#include "editor/data/gval_info.h"
#include "editor/data/prj_option.h"
#include "editor/data/system_data.h"
#include "editor/data/world_map.h"
#include "fuzz/declared_field.h"
#include "fuzz/scratch_path.h"

namespace {

// The world map reader gives a map whose cell list does not match its sizes
// (nearly every input) a grid of the declared size, up to 1024 x 1024 cells
// of 4 MB. Only the map reader passes over inputs declaring more cells than
// this; any width and any height up to the map's limit stays reachable.
constexpr int64_t kMostMapCells = 65536;

bool DeclaresLargeMap(const uint8_t* bytes, size_t size, const cEdWorldMap& fresh) {
  static cEdWorldMap probe;
  int32_t width = fresh.m_nWidth, height = fresh.m_nHeight;
  DeclaredInt32(probe, &probe.m_nWidth, bytes, size, width);
  DeclaredInt32(probe, &probe.m_nHeight, bytes, size, height);
  // The sizes the grid is rebuilt at, with the map's own row pitch.
  width = std::min(std::max(width, 1), int32_t(kWorldMapMaxSize));
  height = std::min(std::max(height, 1), int32_t(kWorldMapMaxSize));
  int pitch, shift;
  cEdWorldMap::CalcPitch(width, pitch, shift);
  return int64_t(pitch) * height > kMostMapCells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string path = FuzzScratchPath("project_files_fuzz", ".dat");
  // The reader opens the name; its bytes come straight from the input.
  SysSetMemoryFile(path.c_str(), data, size);

  // Each reader starts from a copy of a record made once: setting up the
  // defaults does not depend on the input, copying them is cheaper.
  static const cEdSystem fresh_system;
  static const cEdWorldMap fresh_map;
  static const cEditConfig fresh_config;
  static const cEdWindowPos fresh_pos;
  static const cEdPrjOption fresh_option;

  cEdSystem system(fresh_system);
  system.Load(path.c_str());
  if (!DeclaresLargeMap(data, size, fresh_map)) {
    cEdWorldMap map(fresh_map);
    map.Load(path.c_str());
    // Whatever the file held, the map obeys its own grid: its last cell is
    // addressable through the stored pitch.
    if (map.m_nWidth < 1 || map.m_nHeight < 1) __builtin_trap();
    (void)map.m_Cells.at((size_t(map.m_nHeight - 1) << map.m_nPitchShift) + size_t(map.m_nWidth - 1));
  }
  cEditConfig config(fresh_config);
  config.Load(path.c_str());
  cEdWindowPos pos(fresh_pos);
  pos.Load(path.c_str());
  cVector<cEdValInfo> names(3);
  LoadValInfoList(names, path.c_str());
  cEdPrjOption option(fresh_option);
  option.Load(path.c_str());
  for (const cVector<uint8_t>& flags : option.m_bbDefInherit)
    if (flags.Size() < 11) __builtin_trap();  // every flag list has its full length
  return 0;
}
