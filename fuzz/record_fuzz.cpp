// Feeds arbitrary bytes to the record reader as a data file: the record of
// record_fuzz_tree.h. Any crash, leak, hang or huge allocation is a bug.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "common/platform.h"
#include "common/log.h"
#include "common/record.h"
#include "fuzz/record_fuzz_tree.h"
#include "fuzz/scratch_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string path = FuzzScratchPath("record_fuzz", ".dat");
  // The reader opens the name; its bytes come straight from the input.
  SysSetMemoryFile(path.c_str(), data, size);
  cTree tree;
  tree.Load(path.c_str());
  return 0;
}
