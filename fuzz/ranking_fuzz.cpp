// Feeds arbitrary bytes to the ranking reader (with its upgrades); a ranking read whole gets a result
// inserted into every table and is written back. Any crash, leak, hang or huge allocation is a bug.

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/dat_file.h"
#include "common/platform.h"
#include "game/data/ranking_file.h"
#include "fuzz/scratch_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = FuzzScratchPath("ranking_fuzz", ".rkg");
  // The reader opens the name; its bytes come straight from the input.
  SysSetMemoryFile(path.c_str(), data, size);
  DatSetVersion(kDataVersion, 1);
  cRankingData ranking;
  if (ranking.Load(path.c_str())) {
    for (cRankTable& table : ranking.m_Tables) table.Insert("zz", int(size));
    ranking.Save((path + ".out").c_str());
  }
  SysRecordedMessages().clear();
  SysRecordedCloseRequests() = 0;
  return 0;
}
