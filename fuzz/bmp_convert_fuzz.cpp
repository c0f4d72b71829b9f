// Feeds arbitrary bytes as a picture file to the bitmap conversion tool's
// conversion, with the options taken from the first byte. A file it refuses
// must leave no output; one it converts must read back as an 8-bit picture
// of the same size. Any crash, leak, hang or huge allocation is a bug.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/platform.h"
#include "editor/data/editor_globals.h"
#include "editor/tools/bmp_convert.h"
#include "fuzz/scratch_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string in = FuzzScratchPath("bmp_convert_fuzz", ".bmp");
  static const std::string out = in + ".out.bmp";
  if (size < 1) return 0;
  FILE* fp = std::fopen(in.c_str(), "wb");
  if (!fp) return 0;
  std::fwrite(data + 1, 1, size - 1, fp);
  std::fclose(fp);
  std::remove(out.c_str());

  EditConfig.m_bConvTrans = data[0] & 1;
  EditConfig.m_nConvTrans = data[0] >> 4;
  EditConfig.m_bConvLine = (data[0] >> 1) & 1;
  EditConfig.m_nConvLineIn = data[0] >> 3;
  int converted = ConvertBitmap(out.c_str(), in.c_str());
  SysRecordedMessages().clear();
  cBmpImage source, result;
  if (!converted) {
    if (SysFileExists(out.c_str())) std::abort();
    return 0;
  }
  if (BmpLoadFile(in.c_str(), source) != BMP_OK || BmpLoadFile(out.c_str(), result) != BMP_OK ||
      result.m_BitCount != 8 || result.m_Width != source.m_Width || result.m_Height != source.m_Height)
    std::abort();
  return 0;
}
