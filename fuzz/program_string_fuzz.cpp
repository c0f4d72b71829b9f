// Feeds arbitrary bytes as a program file to the Editor's program-file
// string reader, which runs on every .exe the Editor inspects when looking
// for the Game: the first byte picks the string id (the Editor asks for 1),
// the rest is the file. A string it finds must have come from the file's
// bytes. Any crash, read outside the file, hang or huge allocation is a bug.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/platform.h"
#include "editor/shell/game_program.h"
#include "fuzz/scratch_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = FuzzScratchPath("program_string_fuzz", ".exe");
  if (size < 1) return 0;
  SysSetMemoryFile(path.c_str(), data + 1, size - 1);
  std::u16string text;
  const int id = data[0] < 0xf0 ? 1 : data[0];
  if (ReadProgramString(path.c_str(), id, text)) {
    // Two bytes a unit, after at least the 64-byte start of a program file.
    if (text.empty() || 2 * text.size() > size - 1 - 64) std::abort();
  } else if (!text.empty()) {
    std::abort();
  }
  // A block of the string table on its own, as the reader walks it.
  for (int index = 0; index < 16; index += 5) StringTableEntry(data + 1, size - 1, index, text);
  return 0;
}
