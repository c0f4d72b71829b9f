// The story slot files user_data\story\Story01.dat .. Story99.dat, the
// challenge file and the slot headers the slot menus show.
#include <cstdio>

#include "common/dat_file.h"
#include "editor/data/data_paths.h"
#include "game/data/game_globals.h"
#include "game/data/story_slots.h"
#include "game/data/user_files.h"

int StoryPath(char* buffer, int slot) {
  const int n = std::snprintf(buffer, kStoryPathSize, "%s%02d.dat", PathStoryPrefix.c_str(), slot + 1);
  return n > 0 && n < kStoryPathSize ? 1 : 0;
}

namespace {
// Reads a whole play-state file into a record of its own; 1 and the record
// in out only when every read succeeded. A file that is there but does not
// read whole is kept aside, or left where it is and never written over
// (user_files.h), and waits for its message.
int ReadWholeSave(const char* path, cStorySave& out) {
  cStorySave read;
  FILE* fp = DatOpenRead(path);
  if (fp) read.Read(fp);
  if (!fp || !DatClose(fp)) {
    KeepDamagedUserFile(path);
    return 0;
  }
  out = read;
  return 1;
}

// The lives of a loaded play follow the play mode's settings now in force.
void AdjustLives(cStorySave& save, int play_mode) {
  const cEdSystem& sys = SystemData;
  if (sys.m_bInfiniteLives.InRange(play_mode) && sys.m_bInfiniteLives[play_mode]) {
    save.m_nStartLives = save.m_nLives = kUnlimitedLives;
  } else if (save.m_nLives == kUnlimitedLives && sys.m_nLives.InRange(play_mode)) {
    save.m_nLives = sys.m_nLives[play_mode];
  }
}

int InSlotRange(int slot) { return slot >= 0 && slot < kStorySlots; }
}  // namespace

int cStorySave::SaveToSlot(int slot) {
  char path[kStoryPathSize];
  if (!InSlotRange(slot) || !StoryPath(path, slot)) return 0;
  const cSysTime before = m_SaveTime;
  m_SaveTime = SysLocalTime();
  if (!SaveUserFile(*this, path)) {
    m_SaveTime = before;
    return 0;
  }
  if (StorySlots.InRange(slot)) StorySlots[slot].SetFrom(*this);
  return 1;
}

int cStorySave::LoadSlot(int slot) {
  char path[kStoryPathSize];
  if (!InSlotRange(slot) || !StoryPath(path, slot)) return 0;
  cStorySave loaded;
  const int read = ReadWholeSave(path, loaded);
  ShowDamagedUserFiles();
  if (!read) return 0;
  AdjustLives(loaded, 0);
  // The play saves back into the slot it came from: the number written
  // inside names another slot when the player copied the file.
  loaded.m_nSlot = slot;
  *this = loaded;
  return 1;
}

int cStorySave::LoadChallenge() {
  cStorySave loaded;
  const int read = ReadWholeSave(PathChallengeFile.c_str(), loaded);
  ShowDamagedUserFiles();
  if (!read) return 0;
  AdjustLives(loaded, 1);
  *this = loaded;
  return 1;
}

int cStorySave::SaveChallenge() { return SaveUserFile(*this, PathChallengeFile.c_str()); }

cVector<cSlotListRow> SlotListRows(int y, int list_size, int first, int count) {
  cVector<cSlotListRow> rows;
  for (int i = 0; i < count; ++i) {
    cSlotListRow row;
    row.m_nTop = y + 16 * i;
    row.m_bSeparator = i != count - 1;
    const int slot = first + i;
    const bool past_end = list_size <= 0 || slot < 0 || slot >= list_size;
    row.m_nSlot = past_end ? -1 : slot;
    rows.push_back(row);
    if (past_end) break;
  }
  return rows;
}

void LoadSlotHeaders(cVector<cIntRecord>& list) {
  cStorySave read;
  for (int i = 0; i < list.Size(); ++i) {
    cIntRecord& header = list[i];
    header.m_nValue = 0;
    header.m_SaveTime = cSysTime();
    char path[kStoryPathSize];
    if (!StoryPath(path, i)) continue;
    // A damaged slot is kept aside (or, when it cannot be moved, never
    // written over) and shown as empty: it could not be loaded anyway.
    if (ReadWholeSave(path, read)) header.SetFrom(read);
  }
  ShowDamagedUserFiles();
}
