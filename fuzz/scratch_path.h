// Where a fuzz target puts the files its readers open and its writers save:
// a name of its own per process, in memory-backed /dev/shm when the machine
// has it (a save there costs no disk write-back), else in /tmp.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <string>

inline std::string FuzzScratchPath(const char* name, const char* extension) {
  struct stat st;
  const char* folder = stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && access("/dev/shm", W_OK) == 0
                           ? "/dev/shm"
                           : "/tmp";
  return std::string(folder) + "/kv_" + name + "_" + std::to_string(getpid()) + extension;
}
