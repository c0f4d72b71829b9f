// The paths of a WM_DROPFILES, in the order given; the drop is finished.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

std::vector<std::string> DroppedFilePaths(HDROP drop);
