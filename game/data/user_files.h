// The player's own files (user_data\: story saves, the challenge file,
// rankings, Option.dat): what the player is told when one cannot be read or
// written.
#pragma once
#include <string>

class cOptionData;

// After a read of path failed: a file that is there is kept as NAME.bad (a
// numbered name when that exists, common/damaged_file.h) before anything
// can be written over it, the report log names both, and the file waits
// for ShowDamagedUserFiles. A missing file is no damage: 0 and nothing
// else. 1 when the file was there.
int KeepDamagedUserFile(const std::string& path);
// One message box naming every file kept since the last call (each file is
// moved aside when first met, so the player hears of it once); nothing when
// there is none.
void ShowDamagedUserFiles();

// A save that could not be written (the old file, if any, is unchanged):
// a report-log line and a message box naming the file.
void ReportUnsavedUserFile(const std::string& path);

// user_data\Option.dat into options, taken whole or not at all (a missing
// file keeps what options held; a damaged one is kept aside and reported
// at once). 1 when it was read.
int LoadOptionFile(cOptionData& options);
