// The opening steps both programs take in WinMain before their windows.
#pragma once
#include <windows.h>

// Opens the error log ecLog and the report log report (by full path, in the
// current folder), then writes the version and the system report. False
// when the report log cannot be opened: a message box names the log and the
// folder, and the program ends.
bool OpenProgramLogs(const char* ecLog, const char* report);

// Takes the single-instance mutex name into mutex (held until exit; null
// when it could not be made). False when another copy runs: the user is
// told ("二重起動") and the program ends. Called before OpenProgramLogs and
// before anything else writes or starts, so that a refused copy leaves the
// running copy's logs whole and ends at once.
bool ClaimSingleInstance(const char* name, HANDLE& mutex);
