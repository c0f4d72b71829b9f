// Feeds arbitrary bytes to the System.ini reader with a new project's key
// list. Any crash, overflow, hang or huge allocation is a bug; the settings
// read must stay within their buffers (the path always ends with a zero).
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "editor/data/system_data.h"
#include "game/shell/system_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const cEdSystem system;
  cSystemIni ini;
  SetSystemIniDefaults(ini, system.m_vIniItem);
  ParseSystemIni(reinterpret_cast<const char*>(data), size, ini, system.m_vIniItem);
  if (std::memchr(ini.FreeStage, 0, sizeof ini.FreeStage) == nullptr) std::abort();
  return 0;
}
