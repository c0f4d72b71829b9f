// System.ini: the player's own text file beside the Game that chooses how
// the Game draws (Direct3D or DirectDraw, window or full screen, colour
// depth, vertical sync, the frame-rate display) and optionally names a
// stage file to play at once. Its key names and defaults are the six
// entries of System data's key list, matched by position. Read once by
// InitGame. Portable: plain file reading, tested natively.
#pragma once
#include <cstdint>

#include "common/containers.h"
#include "editor/data/system_data.h"

enum {
  kIniDirect3D = 0,
  kIniWindowMode = 1,
  kIniBpp = 2,
  kIniVSync = 3,
  kIniShowFps = 4,
  kIniFreeStage = 5,
  kIniKeys = 6,
  kIniPathSize = 260,
  kIniBufferSize = 2048,  // key and value buffers
  kIniMaxLines = 10000,
};

struct cSystemIni {
  int32_t Direct3D = 0;
  int32_t WindowMode = 0;
  int32_t Bpp = 0;
  int32_t VSync = 0;
  int32_t ShowFps = 0;
  char FreeStage[kIniPathSize] = {};
};

// The Game's settings (set by InitGame).
extern cSystemIni SystemIni;

// Positions 0-4 take the default ints of entries 0-4, the path the default
// text of entry 5. Entries the list lacks leave their setting 0 / "".
void SetSystemIniDefaults(cSystemIni& ini, const cVector<cEdSysLabel2>& list);

// Reads file lines "key=value": keys are matched exactly (tabs, spaces and
// carriage returns removed) against the list's key texts, the first equal
// entry winning; a value ends at a space, tab, "/" or line feed.
// Values found are stored as they are read (positions 0-4 with atoi, the
// path only with 2 to 259 characters). 1 when the file ends properly (a
// line "Exit", or after 10000 lines), 0 when it is missing or ends without
// that; a NUL byte anywhere before the end is a damaged file, not an end,
// and also gives 0. Keys or values longer than their 2048-byte
// buffers are ignored whole; a value still open at the end of the file
// counts as a file without "Exit".
int ReadSystemIni(const char* path, cSystemIni& ini, const cVector<cEdSysLabel2>& list);
// The same on bytes in memory (the file's content).
int ParseSystemIni(const char* data, size_t size, cSystemIni& ini, const cVector<cEdSysLabel2>& list);
