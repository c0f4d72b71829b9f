/*
 * Parses and writes BMP files held in memory. ParseHeader checks the file header, the information
 * header, the colour table and the pixel data bounds against the buffer size and fills a
 * cBmpHeader. BmpDecode then copies the rows into a packed top-down buffer, and BmpDecodePalette
 * copies only the colour table. The file variants first read the whole file through ReadWholeFile.
 * BmpEncode writes the reverse form: a 40-byte header, a full colour table for 8 bits and
 * bottom-up padded rows.
 */
#include "common/bmp_file.h"

#include <cstdio>
#include <cstring>

#include "common/platform.h"

namespace {

const size_t kFileHeaderSize = 14;
const uint32_t kCoreHeaderSize = 12;  // the old header with 16-bit sizes
const uint32_t kInfoHeaderSize = 40;
const uint32_t kMaxInfoHeaderSize = 1024;

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
void PutLe16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}

// What the headers say, after every check that needs no pixel data.
struct cBmpHeader {
  int width = 0, height = 0;  // height > 0
  bool top_down = false;
  int bit_count = 0;
  uint32_t pixel_offset = 0;
  uint64_t stride = 0;         // bytes per row in the file, with the fill bytes
  size_t palette_offset = 0;   // where the colour table starts
  int palette_count = 0;       // entries in the colour table (8 bits only)
  int palette_entry_size = 4;  // 3 with the old header
};

int ParseHeader(const uint8_t* data, size_t size, cBmpHeader& h) {
  // Eighteen bytes cover the file header and the information header's size field, which is read
  // just below.
  if (!data || size < kFileHeaderSize + 4) return BMP_ERR_FORMAT;
  if (data[0] != 'B' || data[1] != 'M') return BMP_ERR_FORMAT;
  h.pixel_offset = Le32(data + 10);
  uint32_t info_size = Le32(data + kFileHeaderSize);
  if (info_size != kCoreHeaderSize && (info_size < kInfoHeaderSize || info_size > kMaxInfoHeaderSize))
    return BMP_ERR_FORMAT;
  // The fields read below lie within the first 12 or 36 bytes of the information header, so this
  // check keeps every read inside the buffer.
  if (kFileHeaderSize + info_size > size) return BMP_ERR_FORMAT;
  const uint8_t* info = data + kFileHeaderSize;

  // These are 64-bit so that negating the most negative 32-bit height cannot overflow.
  int64_t width, height;
  uint32_t compression = 0, colours_used = 0;
  if (info_size == kCoreHeaderSize) {
    width = Le16(info + 4);
    height = Le16(info + 6);
    h.bit_count = Le16(info + 10);
    h.palette_entry_size = 3;
  } else {
    width = static_cast<int32_t>(Le32(info + 4));
    height = static_cast<int32_t>(Le32(info + 8));
    h.bit_count = Le16(info + 14);
    compression = Le32(info + 16);
    colours_used = Le32(info + 32);
  }
  if (h.bit_count != 8 && h.bit_count != 24) return BMP_ERR_UNSUPPORTED;
  if (compression != 0) return BMP_ERR_UNSUPPORTED;  // run-length or bit-field images
  h.top_down = height < 0;
  if (height < 0) height = -height;
  // The side limit keeps the stride and the pixel buffer small before anything is allocated.
  if (width <= 0 || height <= 0 || width > kBmpMaxSide || height > kBmpMaxSide) return BMP_ERR_FORMAT;
  h.width = static_cast<int>(width);
  h.height = static_cast<int>(height);

  h.palette_offset = kFileHeaderSize + info_size;
  if (h.bit_count == 8) {
    if (colours_used > 256) return BMP_ERR_FORMAT;
    // A count of 0 means a full table of 256 entries.
    h.palette_count = colours_used ? static_cast<int>(colours_used) : 256;
    // Example: a 40-byte information header puts the table at 54, and 256 four-byte entries end at
    // 1078.
    uint64_t palette_end = h.palette_offset + static_cast<uint64_t>(h.palette_count) * h.palette_entry_size;
    if (palette_end > size) return BMP_ERR_FORMAT;
  }

  // Rows in the file are padded to whole 4-byte words.
  h.stride = ((static_cast<uint64_t>(h.width) * h.bit_count + 31) / 32) * 4;
  // The pixels may not start inside the headers or the colour table; the second test also keeps
  // size - pixel_offset below from wrapping.
  if (h.pixel_offset < h.palette_offset || h.pixel_offset > size) return BMP_ERR_FORMAT;
  // Example: 3 pixels of 24 bits need 9 bytes, padded to a stride of 12; every row, fill bytes
  // included, must fit after the pixel offset.
  if (h.stride * static_cast<uint64_t>(h.height) > size - h.pixel_offset) return BMP_ERR_FORMAT;
  return BMP_OK;
}

void ReadPalette(const uint8_t* data, const cBmpHeader& h, uint8_t palette[256][4]) {
  // Zeroing first leaves the entries past a short table at zero; the old header's 3-byte entries
  // get a zero fourth byte.
  std::memset(palette, 0, 256 * 4);
  const uint8_t* p = data + h.palette_offset;
  for (int i = 0; i < h.palette_count; ++i, p += h.palette_entry_size) {
    palette[i][0] = p[0];
    palette[i][1] = p[1];
    palette[i][2] = p[2];
    palette[i][3] = h.palette_entry_size == 4 ? p[3] : 0;
  }
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes) {
  FILE* fp = path ? SysOpenFile(path, "rb") : nullptr;
  if (!fp) return false;
  bool ok = std::fseek(fp, 0, SEEK_END) == 0;
  long size = ok ? std::ftell(fp) : -1;
  // A size of -1 from ftell fails here.
  ok = ok && size >= 0 && std::fseek(fp, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(static_cast<size_t>(size));
    // An empty file reads as success with no bytes; ParseHeader then refuses it as a format error.
    ok = size == 0 || std::fread(bytes.data(), 1, bytes.size(), fp) == bytes.size();
  }
  std::fclose(fp);
  return ok;
}

}  // namespace

int BmpDecode(const uint8_t* data, size_t size, cBmpImage& image) {
  // The image is reset first, so every error return leaves it empty.
  image = cBmpImage();
  cBmpHeader h;
  int result = ParseHeader(data, size, h);
  if (result != BMP_OK) return result;

  image.m_Width = h.width;
  image.m_Height = h.height;
  image.m_BitCount = h.bit_count;
  if (h.bit_count == 8) {
    ReadPalette(data, h, image.m_Palette);
    image.m_PaletteCount = h.palette_count;
  }
  const size_t row_bytes = static_cast<size_t>(image.RowBytes());
  image.m_Pixels.resize(row_bytes * static_cast<size_t>(h.height));
  for (int y = 0; y < h.height; ++y) {
    // Bottom-up files store the top row last: with a height of 4, y = 0 reads file row 3.
    int file_row = h.top_down ? y : h.height - 1 - y;
    const uint8_t* src = data + h.pixel_offset + static_cast<size_t>(file_row) * h.stride;
    // Only the packed bytes are copied, which drops each row's fill bytes.
    std::memcpy(image.m_Pixels.data() + static_cast<size_t>(y) * row_bytes, src, row_bytes);
  }
  return BMP_OK;
}

int BmpLoadFile(const char* path, cBmpImage& image) {
  image = cBmpImage();
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return BMP_ERR_OPEN;
  return BmpDecode(bytes.data(), bytes.size(), image);
}

int BmpDecodePalette(const uint8_t* data, size_t size, uint8_t palette[256][4]) {
  cBmpHeader h;
  int result = ParseHeader(data, size, h);
  if (result != BMP_OK) return result;
  if (h.bit_count != 8) return BMP_ERR_UNSUPPORTED;
  ReadPalette(data, h, palette);
  return BMP_OK;
}

int BmpLoadPalette(const char* path, uint8_t palette[256][4]) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return BMP_ERR_OPEN;
  return BmpDecodePalette(bytes.data(), bytes.size(), palette);
}

std::vector<uint8_t> BmpEncode(const cBmpImage& image) {
  std::vector<uint8_t> out;
  const bool indexed = image.m_BitCount == 8;
  const uint32_t stride = ((static_cast<uint32_t>(image.m_Width) * image.m_BitCount + 31) / 32) * 4;
  const uint32_t palette_bytes = indexed ? 1024 : 0;
  // Example: an 8-bit image 3 wide and 2 high gets an offset of 14 + 40 + 1024 = 1078, a stride of
  // 4 and a file of 1086 bytes.
  const uint32_t offset = static_cast<uint32_t>(kFileHeaderSize) + kInfoHeaderSize + palette_bytes;
  const uint32_t data_bytes = stride * static_cast<uint32_t>(image.m_Height);
  out.reserve(offset + data_bytes);
  out.push_back('B');
  out.push_back('M');
  PutLe32(out, offset + data_bytes);
  PutLe32(out, 0);
  PutLe32(out, offset);
  PutLe32(out, kInfoHeaderSize);
  PutLe32(out, static_cast<uint32_t>(image.m_Width));
  // A positive height marks the rows as bottom-up, the order written below.
  PutLe32(out, static_cast<uint32_t>(image.m_Height));
  PutLe16(out, 1);
  PutLe16(out, static_cast<uint32_t>(image.m_BitCount));
  PutLe32(out, 0);  // uncompressed
  PutLe32(out, data_bytes);
  PutLe32(out, 2835);  // 72 dots per inch
  PutLe32(out, 2835);
  // All 256 entries are written, whatever m_PaletteCount holds.
  PutLe32(out, indexed ? 256 : 0);
  PutLe32(out, 0);
  if (indexed)
    for (int i = 0; i < 256; ++i) out.insert(out.end(), image.m_Palette[i], image.m_Palette[i] + 4);
  const size_t row_bytes = static_cast<size_t>(image.RowBytes());
  for (int y = image.m_Height - 1; y >= 0; --y) {
    size_t start = out.size();
    // A row missing from m_Pixels is written as zeros, and the resize then pads each row with
    // zeros to the stride.
    if (row_bytes && image.m_Pixels.size() >= (static_cast<size_t>(y) + 1) * row_bytes)
      out.insert(out.end(), image.Row(y), image.Row(y) + row_bytes);
    out.resize(start + stride, 0);
  }
  return out;
}
