// Feeds arbitrary bytes to the play-state readers as a story slot and as the
// challenge file: LoadSlot, LoadChallenge and the slot headers; a file read
// whole is written back. Any crash, leak, hang or huge allocation is a bug.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/dat_file.h"
#include "common/platform.h"
#include "editor/data/data_paths.h"
#include "game/data/game_globals.h"
#include "game/data/story_slots.h"
#include "fuzz/scratch_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = false;
  if (!ready) {
    // A project folder of its own: the slot paths are relative.
    const std::string dir = FuzzScratchPath("story_save_fuzz", "");
    mkdir(dir.c_str(), 0777);
    if (chdir(dir.c_str()) != 0) return 0;
    SysMakeFolder("user_data");
    SysMakeFolder("user_data\\story");
    SysMakeFolder("user_data\\challenge");
    ready = true;
  }
  DatSetVersion(kDataVersion, 1);
  // Slot 1 and the challenge file read the input's bytes straight from memory.
  static const std::string slot = PathStoryPrefix + "01.dat";
  SysSetMemoryFile(slot.c_str(), data, size);
  SysSetMemoryFile(PathChallengeFile.c_str(), data, size);
  cStorySave play;
  if (play.LoadSlot(0)) play.Save("back.dat");
  if (play.LoadChallenge()) play.SaveChallenge();
  cVector<cIntRecord> headers(2);
  LoadSlotHeaders(headers);
  // A refused input moves a file an earlier input left on disk aside as
  // NAME.bad: the copies go, so every run starts from the same folder.
  for (const char* folder : {"user_data\\story\\", "user_data\\challenge\\"})
    for (const std::string& name : SysListFolder(folder, "bad")) SysRemoveFile((folder + name).c_str());
  SysRecordedMessages().clear();
  SysRecordedCloseRequests() = 0;
  return 0;
}
