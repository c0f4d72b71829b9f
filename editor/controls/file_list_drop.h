// What a drop of files adds to the conversion tool's file list: each path
// made relative to the project folder (the current directory); a folder
// adds its own "*.bmp" files (not those of its subfolders), a ".bmp" file
// adds itself, anything else nothing; paths already listed are not added
// again.
#pragma once
#include <string>
#include <vector>

#include "editor/controls/list_core.h"

void AddDroppedPaths(cListCore<std::string>& list, const std::vector<std::string>& dropped);
