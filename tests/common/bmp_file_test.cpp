// BMP reading: 8-bit and 24-bit files laid out the ways real writers lay
// them out, and malformed files that must be refused.
#include "common/bmp_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/test_support.h"

namespace {

// Values are written little-endian, low byte first, as the BMP format stores them.
void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}
// Four bytes already written at a given offset are overwritten little-endian. The refusal tests
// use this to corrupt one header field.
void Set32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(x >> (8 * i));
}

// A BMP file written byte by byte, independent of the encoder under test.
// Pixel (x, y) of the picture (y from the top) has the value Pixel(x, y, c)
// in each of its bytes c.
struct cBmpSpec {
  int width = 5, height = 3;
  int bits = 8;
  // 40 is the usual header. 124 is a larger one whose extra bytes are filler, and 12 is the old
  // header with 16-bit sizes and 3-byte colour entries.
  uint32_t info_size = 40;
  uint32_t colours_used = 0;  // 0: 256 entries (8 bits)
  uint32_t gap = 0;           // bytes between the colour table and the pixels
  // Top-down files store a negative height.
  bool top_down = false;
};

// Example: x 1, y 2, byte 0 gives 16 + 8 + 0 + 1 = 25. The values stay distinct for the sizes used
// here and never reach the fill byte 0xFD.
uint8_t Pixel(int x, int y, int c) { return static_cast<uint8_t>(x * 16 + y * 4 + c + 1); }

std::vector<uint8_t> MakeBmp(const cBmpSpec& s) {
  const uint32_t entries = s.bits == 8 ? (s.colours_used ? s.colours_used : 256) : 0;
  const uint32_t entry_size = s.info_size == 12 ? 3 : 4;
  // Each row is rounded up to a multiple of 4 bytes. Example: 8 bits at width 5 is 40 bits, so (40
  // + 31) / 32 * 4 = 8 bytes, 3 of them fill.
  const uint32_t stride = ((s.width * s.bits + 31) / 32) * 4;
  // Example: the default 8-bit file has 14 + 40 + 256 * 4 = 1078 bytes before its pixels.
  const uint32_t offset = 14 + s.info_size + entries * entry_size + s.gap;
  std::vector<uint8_t> v;
  v.push_back('B');
  v.push_back('M');
  Put32(v, offset + stride * s.height);
  Put32(v, 0);
  Put32(v, offset);
  Put32(v, s.info_size);
  if (s.info_size == 12) {
    Put16(v, s.width);
    Put16(v, s.height);
    Put16(v, 1);
    Put16(v, s.bits);
  } else {
    Put32(v, s.width);
    // The negative height is stored as its two's-complement 32-bit value.
    Put32(v, s.top_down ? static_cast<uint32_t>(-s.height) : s.height);
    Put16(v, 1);
    Put16(v, s.bits);
    Put32(v, 0);
    Put32(v, stride * s.height);
    Put32(v, 0);
    Put32(v, 0);
    Put32(v, s.colours_used);
    Put32(v, 0);
    v.resize(14 + s.info_size, 0xEE);  // the rest of a larger header
  }
  for (uint32_t i = 0; i < entries; ++i) {
    // Entry i holds bytes i, i+1 and i+2, truncated to 8 bits, so every colour can be told apart.
    v.push_back(static_cast<uint8_t>(i));
    v.push_back(static_cast<uint8_t>(i + 1));
    v.push_back(static_cast<uint8_t>(i + 2));
    if (entry_size == 4) v.push_back(0);
  }
  v.resize(v.size() + s.gap, 0xCC);
  const int bpp = s.bits / 8;
  for (int r = 0; r < s.height; ++r) {
    // Without top_down, the file's first row is the picture's bottom row.
    int y = s.top_down ? r : s.height - 1 - r;
    size_t start = v.size();
    for (int x = 0; x < s.width; ++x)
      for (int c = 0; c < bpp; ++c) v.push_back(Pixel(x, y, c));
    v.resize(start + stride, 0xFD);  // fill bytes that must never show
  }
  return v;
}

// The decoder must hand back rows top-down through Row, with no fill bytes, whatever order the
// file used.
void ExpectPixels(const cBmpImage& image, const cBmpSpec& s) {
  ASSERT_EQ(image.m_Width, s.width);
  ASSERT_EQ(image.m_Height, s.height);
  ASSERT_EQ(image.m_BitCount, s.bits);
  const int bpp = s.bits / 8;
  ASSERT_EQ(image.m_Pixels.size(), static_cast<size_t>(s.width * s.height * bpp));
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      for (int c = 0; c < bpp; ++c)
        ASSERT_EQ(image.Row(y)[x * bpp + c], Pixel(x, y, c)) << "x " << x << " y " << y << " c " << c;
}

TEST(BmpFile, ReadsLayoutsAsTheHeaderSays) {
  struct cCase {
    const char* name;
    cBmpSpec desc;
  };
  cBmpSpec base;
  cCase cases[] = {
      {"8-bit, width 4 (no fill bytes)", base},
      {"8-bit, width 5 (3 fill bytes per row)", base},
      {"8-bit, short colour table", base},
      {"8-bit, gap before the pixels", base},
      {"8-bit, 124-byte header", base},
      {"8-bit, old 12-byte header", base},
      {"8-bit, top-down", base},
      {"24-bit, width 4 (no fill bytes)", base},
      {"24-bit, width 3 (3 fill bytes per row)", base},
      {"24-bit, width 1, top-down", base},
  };
  // Each case starts from a copy of base and changes only the fields its name describes.
  cases[0].desc.width = 4;
  cases[2].desc.colours_used = 16;
  cases[3].desc.gap = 6;
  cases[4].desc.info_size = 124;
  cases[5].desc.info_size = 12;
  cases[6].desc.top_down = true;
  cases[7].desc.bits = 24;
  cases[7].desc.width = 4;
  cases[8].desc.bits = 24;
  cases[8].desc.width = 3;
  cases[9].desc.bits = 24;
  cases[9].desc.width = 1;
  cases[9].desc.top_down = true;
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> file = MakeBmp(c.desc);
    cBmpImage image;
    ASSERT_EQ(BmpDecode(file.data(), file.size(), image), BMP_OK);
    ExpectPixels(image, c.desc);
  }
}

// Only the 3 colours the file declares are read, and the remaining 253 entries are zero.
// BmpDecodePalette must overwrite all 256 entries, which is why its buffer is pre-filled with 0x55
// before the comparison.
TEST(BmpFile, ShortColourTableLeavesTheRestZero) {
  cBmpSpec s;
  s.colours_used = 3;
  std::vector<uint8_t> file = MakeBmp(s);
  cBmpImage image;
  ASSERT_EQ(BmpDecode(file.data(), file.size(), image), BMP_OK);
  EXPECT_EQ(image.m_PaletteCount, 3);
  const uint8_t second[4] = {2, 3, 4, 0};
  EXPECT_EQ(std::memcmp(image.m_Palette[2], second, 4), 0);
  const uint8_t zero[4] = {};
  EXPECT_EQ(std::memcmp(image.m_Palette[3], zero, 4), 0);
  EXPECT_EQ(std::memcmp(image.m_Palette[255], zero, 4), 0);

  uint8_t palette[256][4];
  std::memset(palette, 0x55, sizeof palette);
  ASSERT_EQ(BmpDecodePalette(file.data(), file.size(), palette), BMP_OK);
  EXPECT_EQ(std::memcmp(palette, image.m_Palette, sizeof palette), 0);
}

TEST(BmpFile, OldHeaderColourTableHasThreeByteEntries) {
  cBmpSpec s;
  s.info_size = 12;
  std::vector<uint8_t> file = MakeBmp(s);
  uint8_t palette[256][4];
  ASSERT_EQ(BmpDecodePalette(file.data(), file.size(), palette), BMP_OK);
  // Three-byte entries are widened to four with a zero last byte.
  const uint8_t entry[4] = {200, 201, 202, 0};
  EXPECT_EQ(std::memcmp(palette[200], entry, 4), 0);
}

TEST(BmpFile, EncoderRoundTrip) {
  for (int bits : {8, 24}) {
    cBmpSpec s;
    s.bits = bits;
    s.width = 7;
    std::vector<uint8_t> file = MakeBmp(s);
    cBmpImage image;
    ASSERT_EQ(BmpDecode(file.data(), file.size(), image), BMP_OK);
    std::vector<uint8_t> again = BmpEncode(image);
    cBmpImage back;
    ASSERT_EQ(BmpDecode(again.data(), again.size(), back), BMP_OK);
    ExpectPixels(back, s);
    // Rows padded to 4 bytes, bottom-up, behind a 40-byte header.
    const size_t stride = bits == 8 ? 8 : 24;
    EXPECT_EQ(again.size(), 14u + 40u + (bits == 8 ? 1024u : 0u) + 3 * stride);
  }
}

TEST(BmpFile, RefusesMalformedHeaders) {
  struct cCase {
    const char* name;
    size_t at;  // offset of a 32-bit field to overwrite
    uint32_t value;
    int expected;
  };
  // The offsets follow MakeBmp's layout: pixel offset at 10, header size at 14, width at 18,
  // height at 22, compression at 30 and colours used at 46. Starting one 8-byte row past the real
  // start leaves room for only 2 of the 3 rows.
  const cCase cases[] = {
      {"pixel offset past the end", 10, 100000, BMP_ERR_FORMAT},
      {"pixel offset inside the header", 10, 20, BMP_ERR_FORMAT},
      {"pixel offset leaving too few rows", 10, 14 + 40 + 1024 + 8, BMP_ERR_FORMAT},
      {"information header past the end", 14, 5000, BMP_ERR_FORMAT},
      {"information header of an unknown size", 14, 20, BMP_ERR_FORMAT},
      {"zero width", 18, 0, BMP_ERR_FORMAT},
      {"negative width", 18, 0xFFFFFFFB, BMP_ERR_FORMAT},
      {"huge width", 18, 0x7FFFFFFF, BMP_ERR_FORMAT},
      {"zero height", 22, 0, BMP_ERR_FORMAT},
      {"huge height", 22, 0x40000000, BMP_ERR_FORMAT},
      {"most negative height", 22, 0x80000000, BMP_ERR_FORMAT},
      {"more than 256 colours", 46, 257, BMP_ERR_FORMAT},
      {"huge colour count", 46, 0xFFFFFFFF, BMP_ERR_FORMAT},
      {"run-length compression", 30, 1, BMP_ERR_UNSUPPORTED},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> file = MakeBmp(cBmpSpec());
    Set32(file, c.at, c.value);
    cBmpImage image;
    EXPECT_EQ(BmpDecode(file.data(), file.size(), image), c.expected);
    // A refused file must leave no pixels behind.
    EXPECT_TRUE(image.m_Pixels.empty());
  }
}

TEST(BmpFile, RefusesOtherDepthsAndSignatures) {
  for (int bits : {1, 4, 16, 32}) {
    std::vector<uint8_t> file = MakeBmp(cBmpSpec());
    // Byte 28 is the low byte of the bit count.
    file[28] = static_cast<uint8_t>(bits);
    cBmpImage image;
    EXPECT_EQ(BmpDecode(file.data(), file.size(), image), BMP_ERR_UNSUPPORTED) << bits;
  }
  std::vector<uint8_t> file = MakeBmp(cBmpSpec());
  file[0] = 'P';
  cBmpImage image;
  EXPECT_EQ(BmpDecode(file.data(), file.size(), image), BMP_ERR_FORMAT);
  EXPECT_EQ(BmpDecode(nullptr, 0, image), BMP_ERR_FORMAT);
}

TEST(BmpFile, RefusesEveryTruncation) {
  for (int bits : {8, 24}) {
    cBmpSpec s;
    s.bits = bits;
    std::vector<uint8_t> file = MakeBmp(s);
    // Every prefix shorter than the whole file must be refused, down to 0 bytes.
    for (size_t n = 0; n < file.size(); ++n) {
      cBmpImage image;
      // A fresh copy of exactly n bytes, so the sanitizer sees any read past it.
      std::vector<uint8_t> cut(file.begin(), file.begin() + n);
      ASSERT_NE(BmpDecode(cut.data(), cut.size(), image), BMP_OK) << bits << " bits, " << n << " bytes";
    }
  }
}

class BmpFileDisk : public cTempDirTest {};

TEST_F(BmpFileDisk, LoadsByProjectPath) {
  // Paths use backslashes and are relative to the temporary folder. A missing file gives
  // BMP_ERR_OPEN rather than a format error.
  MakeFolders("bmp\\plt");
  cBmpSpec s;
  s.colours_used = 4;
  WriteFileBytes("bmp\\plt\\Small.bmp", MakeBmp(s));
  cBmpImage image;
  ASSERT_EQ(BmpLoadFile("bmp\\plt\\Small.bmp", image), BMP_OK);
  ExpectPixels(image, s);
  uint8_t palette[256][4];
  EXPECT_EQ(BmpLoadPalette("bmp\\plt\\Small.bmp", palette), BMP_OK);
  EXPECT_EQ(BmpLoadFile("bmp\\plt\\Missing.bmp", image), BMP_ERR_OPEN);
  EXPECT_EQ(BmpLoadPalette("bmp\\plt\\Missing.bmp", palette), BMP_ERR_OPEN);
}

}  // namespace
