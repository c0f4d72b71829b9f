// Feeds arbitrary bytes to the Game's option file reader (user_data\Option.dat).
// Besides crashes it checks what the reader promises the screens that index
// tables with the values: every value in its range and the ranking name at
// most three characters, whatever the file held; options read whole are
// written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/dat_file.h"
#include "common/platform.h"
#include "game/data/game_globals_records.h"
#include "fuzz/scratch_path.h"

namespace {

void CheckRanges(const cOptionData& o) {
  if (o.m_nPalette < 0 || o.m_nPalette >= kOptionPalettes) std::abort();
  if (o.m_bBgm != 0 && o.m_bBgm != 1) std::abort();
  if (o.m_nSeVolume < 0 || o.m_nSeVolume >= kOptionVolumes) std::abort();
  if (o.m_nRankEntry < 0 || o.m_nRankEntry >= kRankingModes) std::abort();
  if (o.m_strRankName.size() > 2 * kRankNameChars) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = FuzzScratchPath("option_file_fuzz", ".dat");
  static const std::string out = path + ".out";
  // The reader opens the name; its bytes come straight from the input.
  SysSetMemoryFile(path.c_str(), data, size);
  DatSetVersion(kDataVersion, 1);
  cOptionData options;
  const int read = options.Load(path.c_str());
  CheckRanges(options);
  if (read && options.Save(out.c_str())) {
    cOptionData again;
    if (!again.Load(out.c_str()) || !cRecord::Equals(options, again)) std::abort();
  }
  SysRecordedMessages().clear();
  SysRecordedCloseRequests() = 0;
  return 0;
}
