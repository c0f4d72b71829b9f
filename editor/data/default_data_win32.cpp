// The folder removal of the default-data copy (Windows build).
#include <windows.h>

#include "editor/data/default_data_internal.h"

bool RemoveEmptyFolder(const char* path) { return RemoveDirectoryA(path) != 0; }
