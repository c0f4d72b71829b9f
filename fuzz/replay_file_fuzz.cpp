// Feeds arbitrary bytes to the whole replay reader (the stage, the key log
// and the start state, read whole or not at all); a replay read whole is
// played for at most a few thousand frames and written back. Any crash,
// leak, hang or huge allocation is a bug.

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/dat_file.h"
#include "common/platform.h"
#include "editor/data/common_palette.h"
#include "game/data/game_globals.h"
#include "game/data/game_palettes.h"
#include "fuzz/scratch_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string in = FuzzScratchPath("replay_file_fuzz", ".qorn_421");
  static const std::string out = in + ".out";
  static cEdCommonPalette common;
  static cGameStage stage, copy;
  FILE* fp = std::fopen(in.c_str(), "wb");
  if (!fp) return 0;
  std::fwrite(data, 1, size, fp);
  std::fclose(fp);
  DatSetVersion(kDataVersion, 1);
  ConnectGamePalettes(common, stage);
  cReplay replay;
  cStorySave play;
  if (replay.Load(in.c_str(), stage, copy, play)) {
    uint16_t d = 0, b = 0;
    for (int frame = 0; frame < 4000 && !replay.Play(d, b); ++frame) {
    }
    replay.Save(out.c_str(), stage, copy, play);
  }
  SysRecordedMessages().clear();
  SysRecordedCloseRequests() = 0;
  return 0;
}
