// Feeds arbitrary bytes to the media readers: the BMP reader (with the
// bitmap preparation on what it decodes) and the standard MIDI file
// converter (with the stream-buffer conversion of its image). Any crash,
// leak, hang or read outside the data is a bug.
#include <cstdint>
#include <vector>

#include "common/bmp_file.h"
#include "common/dib_pixels.h"
#include "common/midi_file.h"

namespace {

void FuzzBmp(const uint8_t* data, size_t size) {
  cBmpImage image;
  if (BmpDecode(data, size, image) == BMP_OK) {
    // Prepare it as a masked bitmap, mirrored by cells taken from the data.
    cDibPixels pixels, mask;
    pixels.m_Width = mask.m_Width = image.m_Width;
    pixels.m_Height = mask.m_Height = image.m_Height;
    pixels.m_BytesPerPixel = mask.m_BytesPerPixel = image.BytesPerPixel();
    pixels.m_Stride = mask.m_Stride = DibStride(image.m_Width, image.m_BitCount);
    std::vector<uint8_t> bits(static_cast<size_t>(pixels.m_Stride) * image.m_Height);
    std::vector<uint8_t> mask_bits(bits.size());
    pixels.m_pBits = bits.data();
    mask.m_pBits = mask_bits.data();
    int cell_w = size > 2 ? data[size - 1] % 40 : 0;
    int cell_h = size > 2 ? data[size - 2] % 40 : 0;
    cProjectPalette palette;
    DibPrepareImage(image, pixels, &mask, cell_w, cell_h, palette);
  }
  uint8_t table[256][4];
  BmpDecodePalette(data, size, table);
}

void FuzzMidi(const uint8_t* data, size_t size) {
  cMidiFile midi;
  if (!midi.Parse(data, size)) return;
  std::vector<uint8_t> buffer(64);
  size_t position = kMidiImageStart;
  uint32_t carry = 0;
  // Small buffers: many calls, each must make progress or stop.
  for (int calls = 0; position < midi.Image().size() && calls < 1000000; ++calls) {
    size_t before = position;
    size_t n = MidiFillStreamBuffer(midi.Image(), position, carry, buffer.data(), buffer.size());
    if (!n && position == before) __builtin_trap();  // stuck: the stream would never finish
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Copies of exactly size bytes, so the sanitizer sees any read past them.
  std::vector<uint8_t> copy(data, data + size);
  FuzzBmp(copy.data(), copy.size());
  FuzzMidi(copy.data(), copy.size());
  return 0;
}
