// Feeds arbitrary bytes to the readers of the project files: the System
// data, the world map, the Editor's settings and a window placement, the
// common variable names and the project options. Each reader gets the same
// bytes as its whole file. Any crash, leak, hang or huge allocation is a bug.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/platform.h"
#include "editor/data/edit_config.h"
#include "editor/data/gval_info.h"
#include "editor/data/prj_option.h"
#include "editor/data/system_data.h"
#include "editor/data/world_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string path = "/tmp/kv_project_files_fuzz_" + std::to_string(getpid()) + ".dat";
  // The reader opens the name; its bytes come straight from the input.
  SysSetMemoryFile(path.c_str(), data, size);

  cEdSystem system;
  system.Load(path.c_str());
  cEdWorldMap map;
  map.Load(path.c_str());
  // Whatever the file held, the map obeys its own grid: its last cell is
  // addressable through the stored pitch.
  if (map.m_nWidth < 1 || map.m_nHeight < 1) __builtin_trap();
  (void)map.m_Cells.at((size_t(map.m_nHeight - 1) << map.m_nPitchShift) + size_t(map.m_nWidth - 1));
  cEditConfig config;
  config.Load(path.c_str());
  cEdWindowPos pos;
  pos.Load(path.c_str());
  cVector<cEdValInfo> names(3);
  LoadValInfoList(names, path.c_str());
  cEdPrjOption option;
  option.Load(path.c_str());
  for (const cVector<uint8_t>& flags : option.m_bbDefInherit)
    if (flags.Size() < 11) __builtin_trap();  // every flag list has its full length
  return 0;
}
