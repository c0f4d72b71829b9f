// Makes a save of a data file fail while the old file stays: a folder at
// every name its temporary file may take (NAME.tmp, NAME.2.tmp ...
// NAME.999.tmp, as the data-file writer names them), so none can be made.
#pragma once
#include <filesystem>
#include <string>

#include "common/platform.h"

inline std::string SaveTemporaryName(const std::string& target, int n) {
  return target + (n == 1 ? std::string() : "." + std::to_string(n)) + ".tmp";
}

inline void BlockSaves(const std::string& target) {
  for (int n = 1; n <= 999; ++n) SysMakeFolder(SaveTemporaryName(target, n).c_str());
}

inline void UnblockSaves(const std::string& target) {
  for (int n = 1; n <= 999; ++n) {
    std::string name = SaveTemporaryName(target, n);
#ifndef _WIN32
    for (char& c : name)
      if (c == '\\') c = '/';
#endif
    std::error_code ec;
    std::filesystem::remove(name, ec);
  }
}
