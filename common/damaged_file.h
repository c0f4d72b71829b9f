// Keeping a damaged file: a file that exists but cannot be read is moved
// aside before anything is written over it, so that what the user may
// still recover from it is never lost.
#pragma once
#include <string>

// Moves path to the first free name of NAME.bad, NAME.2.bad, NAME.3.bad ...
// (an older copy is never replaced) and gives that name in kept. False,
// with kept empty, when path does not exist or could not be moved (it then
// stays where it is).
bool KeepDamagedFile(const std::string& path, std::string& kept);
