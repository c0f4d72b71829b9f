// Copying and moving whole files without losing one: a copy that is whole
// or absent, a move that never replaces a file, and free names for a file
// that must not take another's place.
#pragma once
#include <functional>
#include <string>

// Copies a file byte for byte (the target is created or replaced); false,
// and no target left, on any failure.
bool CopyWholeFile(const char* from, const char* to);

// Moves a file to a path where no file or folder is: renamed (on Windows
// also across volumes), or, where the system cannot rename it, copied to a
// file created there and the source removed. Either the file is moved or
// nothing changes: an existing target is never replaced, and a copy whose
// source cannot be removed is removed again (the report log names both).
// false when the file was not moved.
bool MoveFileNoReplace(const char* from, const char* to);

// What a try of a free name did with it.
enum class cNameTake {
  kTaken,  // the name was taken meanwhile: the next one is tried
  kDone,   // the name was used: it is the result
  kStop,   // the name could not be used for another reason: no result
};
// Walks name(1), name(2) ... name(999), skips each name where a file or
// folder is and hands the first free one to take (null: the name is only
// wanted). The name take used, or "" when none was free, take stopped or a
// name does not fit a path.
std::string FindFreeName(const std::function<std::string(int)>& name,
                         const std::function<cNameTake(const std::string&)>& take = nullptr);

// The first of path, "STEM (2).EXT", "STEM (3).EXT" ... "STEM (999).EXT"
// where no file or folder is (EXT, the text after the name's last ".",
// stays last so the file keeps matching its "*.EXT" pattern; a name without
// one gets the number at its end). "" when every one is taken or the name
// would not fit a path.
std::string FreeFileName(const std::string& path);
