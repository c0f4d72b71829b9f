// Feeds arbitrary bytes to the half-blend table reader as a table file, then
// uses whatever table it accepted for the 8-bit tint and half-transparent
// blit over every palette index. Any crash, leak or read outside a buffer
// is a bug; a file shorter than the table must be refused.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/platform.h"
#include "game/platform/pixel_blend.h"
#include "fuzz/scratch_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string path = FuzzScratchPath("half_blend_fuzz", ".dat");
  // The reader opens the name; its bytes come straight from the input.
  SysSetMemoryFile(path.c_str(), data, size);

  std::vector<uint8_t> table(kHalfBlendTableSize, 0);
  const bool ok = HalfBlendTableRead(table.data(), path.c_str());
  if (ok != (size >= kHalfBlendTableSize)) std::abort();
  if (!ok) return 0;

  // A 16 x 16 picture holding every index, blended over itself.
  std::vector<uint8_t> src(256), dst(256);
  for (int i = 0; i < 256; ++i) src[i] = dst[i] = static_cast<uint8_t>(i);
  cPixelBuffer s{src.data(), 16, 16, 16, 8}, d{dst.data(), 16, 16, 16, 8};
  uint8_t palette[256][4] = {};
  const uint32_t colour = size > 0 ? data[0] : 0;
  const int level = size > 1 ? data[1] : 1;
  PixHalfBlendSimpleColor(d, 0, 0, 16, 16, s, 0, 0, 1, &palette[0][0], table.data(), colour, level,
                          cPixelFormat(), 0);
  PixHalfBlendBlt(d, -3, 2, 16, 16, s, 1, 0, size > 2 ? data[2] & 1 : 0, table.data(), cPixelFormat(), 0,
                  false);
  return 0;
}
