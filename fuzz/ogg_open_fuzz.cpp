// Feeds arbitrary bytes as an Ogg Vorbis file to Vox.dll's open path (the
// header check and the decoder over its bounded memory), then decodes what
// opened for a few hundred milliseconds of sound, from the start twice as a
// repeat does. Any crash, leak, hang or allocation beyond the decoder's
// memory area is a bug; a file whose header check fails must not open.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "vox/ogg_decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include "stb_vorbis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cOggDecoder ogg;
  const int check = OggCheckHeaders(data, size);
  const int opened = ogg.Open(std::vector<uint8_t>(data, data + size));
  if (opened && check != kOggHeadersFit) std::abort();
  if (!opened) return 0;
  stb_vorbis* v = ogg.Vorbis();
  const stb_vorbis_info info = stb_vorbis_get_info(v);
  if (info.channels < 1) std::abort();
  short samples[2 * 1024];
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 16; ++i)
      if (stb_vorbis_get_samples_short_interleaved(v, 2, samples, 2 * 1024) <= 0) break;
    if (!stb_vorbis_seek_start(v)) break;
  }
  return 0;
}
