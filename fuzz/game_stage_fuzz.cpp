// Feeds arbitrary bytes to the Game's stage readers. The first byte picks
// the reader: even, a stage file for play (the end-marker check, then the
// Game's stage read with its placement lists, the hero lookup and, when
// read whole, the replay layout written back); odd, a replay's embedded
// stage read whole or not at all, followed by the replay's key log. The
// second byte picks the test-play filter. Entries inherit from a small
// common palette. Any crash, leak, hang or huge allocation is a bug.

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/dat_file.h"
#include "common/platform.h"
#include "editor/data/common_palette.h"
#include "editor/data/flow.h"
#include "game/data/game_globals_records.h"
#include "game/data/game_palettes.h"
#include "game/data/game_stage.h"
#include "game/data/game_stage_load.h"
#include "game/data/replay_key_log.h"
#include "fuzz/scratch_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string in = FuzzScratchPath("game_stage_fuzz", ".vesk_421");
  static const std::string out = in + ".out";
  static cEdCommonPalette common;
  static cGameStage played;
  if (size < 2) return 0;
  // The reader opens the name; its bytes come straight from the input.
  SysSetMemoryFile(in.c_str(), data + 2, size - 2);

  DatSetVersion(kDataVersion, 1);
  ConnectGamePalettes(common, played);
  TestPlayFlowFilter = data[1] & 1;
  if ((data[0] & 1) == 0) {
    if (CheckStageEndMarker(in.c_str())) {
      cGameStage stage(EmptyGameStage());
      if (stage.Load(in.c_str())) {
        stage.FindPlayer();
        cGameStage header(EmptyGameStage());
        header.CopySettingsFrom(stage, 1);
        FILE* w = DatOpenWrite(out.c_str());
        if (w) {
          stage.WriteAll(w, header);
          DatClose(w);
        }
      }
    }
  } else {
    FILE* r = DatOpenRead(in.c_str());
    if (r) {
      if (ReadStageLayout(r, played)) {
        cReplay log;
        log.cRecord::Read(r);
        ReadReplayRuns(r, log.m_DirValues, log.m_BtnValues, log.m_DirRuns, log.m_BtnRuns);
      }
      DatClose(r);
    }
  }
  TestPlayFlowFilter = 0;
  SysRecordedMessages().clear();
  SysRecordedCloseRequests() = 0;
  return 0;
}
