// Copying and moving whole files without losing one: a copy that is whole
// or absent, a move that never replaces a file, and the first free name for
// a file that must not take another's place.
#pragma once
#include <string>

// Copies a file byte for byte (the target is created or replaced); false,
// and no target left, on any failure.
bool CopyWholeFile(const char* from, const char* to);

// Moves a file to a path where no file or folder is: renamed (on Windows
// also across volumes), or copied and the source removed where the system
// cannot rename it. An existing target is never replaced: false, and both
// stay as they were; false as well when the move fails (the source stays).
bool MoveFileNoReplace(const char* from, const char* to);

// The first of path, "STEM (2).EXT", "STEM (3).EXT" ... "STEM (999).EXT"
// where no file or folder is (EXT, the text after the name's last ".",
// stays last so the file keeps matching its "*.EXT" pattern; a name without
// one gets the number at its end). "" when every one is taken or the name
// would not fit a path.
std::string FreeFileName(const std::string& path);
