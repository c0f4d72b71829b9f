// What the two builds of the default-data copy provide to its shared code.
#pragma once

// Removes an empty folder; false when it cannot be removed.
bool RemoveEmptyFolder(const char* path);
