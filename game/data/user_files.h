// The player's own files (user_data\: story saves, the challenge file,
// rankings, Option.dat, KeyConfig.dat): what the player is told when one
// cannot be read or written.
#pragma once
#include <string>

class cOptionData;
class cRecord;
struct KEYCONFIG;

// After a read of path failed: a file that is there is kept as NAME.bad (a
// numbered name when that exists, common/damaged_file.h) before anything
// can be written over it, the report log names both, and the file waits
// for ShowDamagedUserFiles. A file that cannot be moved stays as it is, the
// report log says so, it waits for the message all the same, and no save
// writes over it until the Game ends (SaveUserFile); met again, it is not
// reported again. A missing file is no damage: nothing happens. true when
// path may be written: there was no file, or it was kept.
bool KeepDamagedUserFile(const std::string& path);
// One message box naming every file met since the last call: those kept
// under another name, and those left where they were, which will not be
// saved to (each is met once, so the player hears of it once); nothing
// when there is none.
void ShowDamagedUserFiles();

// Writes record to path as a whole file (the old one replaced only when
// the new one is complete). 0 when it could not be written, and without
// writing when path is a damaged file that could not be moved aside in
// this run. Callers report a 0 with ReportUnsavedUserFile.
int SaveUserFile(cRecord& record, const std::string& path);
// A save that could not be written: a report-log line and a message box
// naming the file and saying what is left there, the data saved before
// (a failed write leaves the old file, if any, unchanged) or, for a save
// SaveUserFile refused, the damaged file it keeps.
void ReportUnsavedUserFile(const std::string& path);

// user_data\KeyConfig.dat into config: the defaults when it is missing or
// damaged (KeyConfigDamaged); a damaged one is kept aside and waits for
// ShowDamagedUserFiles, so the start-up names it in one message with
// Option.dat. 1 when the file was taken.
int LoadKeyConfigFile(KEYCONFIG& config);
// user_data\Option.dat into options, taken whole or not at all (a missing
// file keeps what options held; a damaged one is kept aside and reported
// at once). 1 when it was read.
int LoadOptionFile(cOptionData& options);
