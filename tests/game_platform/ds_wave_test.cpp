/*
 * Tests DS_ReadWave and DS_ParseWave: which RIFF/WAVE files they accept, the WAVEFORMATEX fields
 * they fill, and their refusal of compressed, malformed, truncated or oversized input. The
 * file-reading cases go through cTempDirTest's temporary directory, while the parser cases hand
 * byte buffers straight to DS_ParseWave. After a read, DS_FreeWave is expected to leave lpData
 * null and dwSize 0.
 */
#include <gtest/gtest.h>

#include "game/platform/ds_wave.h"
#include "tests/support/test_support.h"
#include "wave_test_support.h"

namespace {

class WaveRead : public cTempDirTest {};

TEST_F(WaveRead, MonoEightBit) {
  MakeFolders("wave\\");
  WriteFileBytes("wave\\a.wav", WaveMono8(101));
  DSWAVEDATA data;
  ASSERT_TRUE(DS_ReadWave("wave\\a.wav", &data));
  EXPECT_EQ(data.Format.wFormatTag, 1);
  EXPECT_EQ(data.Format.nChannels, 1);
  EXPECT_EQ(data.Format.nSamplesPerSec, 22050u);
  EXPECT_EQ(data.Format.nAvgBytesPerSec, 22050u);
  EXPECT_EQ(data.Format.nBlockAlign, 1);
  EXPECT_EQ(data.Format.wBitsPerSample, 8);
  EXPECT_EQ(data.Format.cbSize, 0);
  ASSERT_EQ(data.dwSize, 101u);
  // WaveMono8 fills sample i with the value i, so the last of 101 samples reads 100 and shows that
  // every byte was copied.
  EXPECT_EQ(data.lpData[100], 100);
  DS_FreeWave(&data);
  EXPECT_EQ(data.lpData, nullptr);
  EXPECT_EQ(data.dwSize, 0u);
}

TEST_F(WaveRead, StereoSixteenBitWithOtherChunks) {
  std::vector<uint8_t> samples(64, 7);
  // The five-byte LIST chunk is followed by one pad byte, and the reader must skip that byte to
  // land on "fmt "; the "fact" chunk between fmt and data must also be skipped.
  auto file = WaveRiff({WaveChunk("LIST", {'I', 'N', 'F', 'O', 'x'}),  // odd size, padded
                        WaveFormat(1, 2, 44100, 16, true), WaveChunk("fact", {1, 0, 0, 0}),
                        WaveChunk("data", samples)});
  WriteFileBytes("s.wav", file);
  DSWAVEDATA data;
  ASSERT_TRUE(DS_ReadWave("s.wav", &data));
  EXPECT_EQ(data.Format.nChannels, 2);
  EXPECT_EQ(data.Format.wBitsPerSample, 16);
  // The derived fields follow from the header: a block of 2 channels × 2 bytes is 4 bytes, and
  // 44100 blocks per second make 176400 bytes per second.
  EXPECT_EQ(data.Format.nBlockAlign, 4);
  EXPECT_EQ(data.Format.nAvgBytesPerSec, 44100u * 4);
  EXPECT_EQ(data.dwSize, 64u);
  DS_FreeWave(&data);
}

TEST_F(WaveRead, RefusedFiles) {
  std::vector<uint8_t> eight(8, 0x80);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"not riff", {'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
      {"not wave", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}},
      {"no chunks", WaveRiff({})},
      {"no fmt", WaveRiff({WaveChunk("data", eight)})},
      {"no data", WaveRiff({WaveFormat(1, 1, 22050, 8)})},
      {"compressed", WaveRiff({WaveFormat(2, 1, 22050, 4), WaveChunk("data", eight)})},
      {"no channels", WaveRiff({WaveFormat(1, 0, 22050, 8), WaveChunk("data", eight)})},
      {"no bits", WaveRiff({WaveFormat(1, 1, 22050, 0), WaveChunk("data", eight)})},
      {"no rate", WaveRiff({WaveFormat(1, 1, 0, 8), WaveChunk("data", eight)})},
      {"short fmt", WaveRiff({WaveChunk("fmt ", {1, 0, 1, 0}), WaveChunk("data", eight)})},
  };
  // Each refusal must also leave lpData null, so a caller can free or test the struct without a
  // successful read.
  for (const Case& k : cases) {
    WriteFileBytes("bad.wav", k.bytes);
    DSWAVEDATA data;
    EXPECT_FALSE(DS_ReadWave("bad.wav", &data)) << k.what;
    EXPECT_EQ(data.lpData, nullptr) << k.what;
  }
  DSWAVEDATA data;
  EXPECT_FALSE(DS_ReadWave("missing.wav", &data));
}

TEST(WaveParse, HugeChunkSizesAreRefused) {
  std::vector<uint8_t> file = WaveMono8(16);
  // The data chunk's size (the last 4-byte word before the samples).
  size_t data_size_at = file.size() - 16 - 4;
  // A size of 17 claims one byte more than the file holds; the two large values catch offsets that
  // would overflow when added to the position.
  for (uint32_t size : {17u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
    std::vector<uint8_t> bad = file;
    for (int i = 0; i < 4; ++i) bad[data_size_at + i] = (uint8_t)(size >> (8 * i));
    DSWAVEDATA data;
    EXPECT_FALSE(DS_ParseWave(bad.data(), bad.size(), &data)) << size;
  }
  // A huge size on a chunk before "fmt " ends the walk.
  auto odd = WaveRiff({WaveChunk("junk", {1, 2}), WaveFormat(1, 1, 8000, 8), WaveChunk("data", {1})});
  // Bytes 16 to 19 are the size of "junk", the first chunk after the 12-byte RIFF header and its
  // own 4-byte id.
  odd[16] = 0xFF, odd[17] = 0xFF, odd[18] = 0xFF, odd[19] = 0xFF;
  DSWAVEDATA data;
  EXPECT_FALSE(DS_ParseWave(odd.data(), odd.size(), &data));
}

TEST(WaveParse, FormSizeSmallerThanItsHeader) {
  for (uint32_t form : {0u, 3u}) {
    std::vector<uint8_t> file = WaveMono8(4);
    // Bytes 4 to 7 hold the RIFF form size; 0 and 3 are smaller than the 4-byte "WAVE" id that the
    // form must contain.
    for (int i = 0; i < 4; ++i) file[4 + i] = (uint8_t)(form >> (8 * i));
    DSWAVEDATA data;
    EXPECT_FALSE(DS_ParseWave(file.data(), file.size(), &data)) << form;
  }
}

TEST(WaveParse, TruncatedAtEveryOffset) {
  std::vector<uint8_t> file = WaveMono8(9);
  for (size_t cut = 0; cut < file.size(); ++cut) {
    DSWAVEDATA data;
    // Only the padding byte after the odd-sized data may be missing.
    bool whole_data = cut >= file.size() - 1;
    EXPECT_EQ(DS_ParseWave(file.data(), cut, &data), whole_data) << cut;
    // DS_FreeWave is called after failed parses as well, so it must cope with whatever a refusal
    // leaves behind.
    DS_FreeWave(&data);
  }
}

TEST(WaveParse, EmptyDataChunkIsRead) {
  auto file = WaveRiff({WaveFormat(1, 1, 8000, 8), WaveChunk("data", {})});
  DSWAVEDATA data;
  // A zero-length data chunk is accepted here, while DS_CreateSound refuses "empty.wav" with the
  // same content.
  ASSERT_TRUE(DS_ParseWave(file.data(), file.size(), &data));
  EXPECT_EQ(data.dwSize, 0u);
  DS_FreeWave(&data);
}

}  // namespace
