// The folder removal of the default-data copy (native build).
#include "common/platform.h"
#include "editor/data/default_data_internal.h"

bool RemoveEmptyFolder(const char* path) { return SysRemoveFile(path); }
