// The replay file: the stage, the key log and the start state, read whole
// or not at all; and the name a save proposes.
#include "game/data/replay_file.h"

#include <utility>

#include "common/dat_file.h"
#include "common/paths.h"
#include "common/platform.h"
#include "game/data/game_globals.h"
#include "game/data/replay_key_log.h"

const char* const kReplayFolder = "user_data\\qorn\\";

namespace {
// Files of versions up to this one hold no start state.
enum { kLastVersionWithoutPlayState = 172, kMaxPathBytes = 259 };

// What the last Load read, for Reload: the replay's stage, key log and
// start state as the file held them.
struct cHeldReplay {
  bool m_bValid = false;
  bool m_bHasStart = false;
  cGameStage m_Stage{EmptyGameStage()};
  cReplay m_Log;
  cStorySave m_Start;
};
cHeldReplay& Held() {
  static cHeldReplay held;
  return held;
}

// The hand-over of a whole read (Load and Reload alike).
void TakeReplay(cReplay& replay, cGameStage& stage, cGameStage& copy, cStorySave& play,
                const cReplay& log, bool has_start, const cStorySave& start) {
  if (&copy != &stage) copy.CopySettingsFrom(stage, 1);
  replay = log;
  replay.Rewind();
  if (has_start) play = start;
}
}  // namespace

std::string ReplayExtension() { return std::string("qorn_") + DATA_VERSION_TEXT; }

void cReplay::Read(FILE* fp) {
  cRecord::Read(fp);
  if (ReadReplayRuns(fp, m_DirValues, m_BtnValues, m_DirRuns, m_BtnRuns)) Rewind();
}

void cReplay::Write(FILE* fp) {
  cRecord::Write(fp);
  WriteReplayRuns(fp, m_DirValues, m_BtnValues, m_DirRuns, m_BtnRuns);
}

int cReplay::Save(const char* path, cGameStage& stage, cGameStage& copy, cStorySave& start) {
  FILE* fp = DatOpenWrite(path);
  if (!fp) return 0;
  stage.WriteAll(fp, copy);
  Write(fp);
  start.Write(fp);
  return DatClose(fp);
}

int cReplay::Load(const char* path, cGameStage& stage, cGameStage& copy, cStorySave& play) {
  FILE* fp = DatOpenRead(path);
  if (!fp) return 0;
  const int version = DatFileVersion;
  cGameStage stage_read(EmptyGameStage());
  cReplay log;
  cStorySave start;
  if (ReadStageLayout(fp, stage_read)) {
    log.Read(fp);
    if (version > kLastVersionWithoutPlayState) start.Read(fp);
  }
  if (!DatClose(fp)) return 0;
  // Every part was read: only now does anything change.
  const bool has_start = version > kLastVersionWithoutPlayState;
  cHeldReplay& held = Held();
  held.m_Stage = stage_read;
  held.m_Log = log;
  held.m_Start = start;
  held.m_bHasStart = has_start;
  held.m_bValid = true;
  TakeStageRead(stage, std::move(stage_read));
  TakeReplay(*this, stage, copy, play, log, has_start, start);
  return 1;
}

int cReplay::Reload(cGameStage& stage, cGameStage& copy, cStorySave& play) {
  const cHeldReplay& held = Held();
  if (!held.m_bValid) return 0;
  TakeStageRead(stage, cGameStage(held.m_Stage));
  TakeReplay(*this, stage, copy, play, held.m_Log, held.m_bHasStart, held.m_Start);
  return 1;
}

int ProposeReplayName(std::string& out, const std::string& stem) {
  out.clear();
  if (stem.empty()) return 1;
  // The stem's file name without its extension, double-byte characters
  // kept whole.
  const size_t start = PathNameStart(stem), dot = PathExtDot(stem);
  const std::string name = stem.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
  const std::string folder = kReplayFolder, extension = ReplayExtension();
  if (folder.size() + name.size() + 4 + extension.size() > kMaxPathBytes) return 0;
  std::string file;
  for (int i = 0; i <= 8; ++i) {
    for (int j = 0; j <= 8; ++j) {
      file = name + '_' + char('0' + i) + char('0' + j) + '.' + extension;
      if (!SysFileExists((folder + file).c_str())) {
        out = file;
        return 1;
      }
    }
  }
  out = file;  // every name taken: the last one tried
  return 1;
}
