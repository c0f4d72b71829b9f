// Feeds arbitrary bytes to the WAVE reader of the sound effects. Any crash,
// leak, out-of-range read or huge allocation is a bug.
#include <cstddef>
#include <cstdint>

#include "game/platform/ds_wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DSWAVEDATA wave;
  if (DS_ParseWave(data, size, &wave)) {
    // The samples must lie within the input.
    if (wave.dwSize > size) __builtin_trap();
    volatile uint8_t sum = 0;
    for (uint32_t i = 0; i < wave.dwSize; ++i) sum = (uint8_t)(sum + wave.lpData[i]);
    (void)sum;
  }
  DS_FreeWave(&wave);
  return 0;
}
