// Keeping a damaged file before a fresh one is written in its place.
#pragma once
#include <string>

// A file at path that exists but cannot be read is moved aside, so what the
// user may still recover from it survives the fresh file written in its
// place: renamed to NAME.bad, or to NAME.bad.2, NAME.bad.3 ... when that
// name is taken; an older copy is never deleted or overwritten. The report
// log names the file and its copy (or says it could not be kept).
// Returns true when path may now be written: the file was kept (kept, when
// given, receives the copy's path) or there was no file (kept is cleared).
// Returns false when the file could not be moved and still holds the
// damaged contents: the caller must then write nothing over it.
bool KeepDamagedFile(const char* path, std::string* kept = nullptr);
