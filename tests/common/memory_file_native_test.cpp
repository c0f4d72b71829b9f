// Files read from memory (what the fuzz targets feed the readers): a data
// file opened by its name gives the caller's bytes exactly as a file on disk
// would, at every size, and each open starts at the beginning.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "common/dat_file.h"
#include "common/platform.h"
#include "tests/support/test_support.h"

namespace {

class MemoryFileTest : public cTempDirTest {
 protected:
  void TearDown() override {
    SysSetMemoryFile("mem.dat", nullptr, 0);
    cTempDirTest::TearDown();
  }
};

TEST_F(MemoryFileTest, ReadsGiveTheBytesAndEndWhereTheyEnd) {
  // Empty; only the version word; a short body; bodies ending just before,
  // on and just after the readers' 64 KB read-ahead block; a large body.
  const size_t bodies[] = {0, 1, 4, 65536 - 4, 65536, 65536 + 5, 200000};
  for (size_t body_size : bodies) {
    SCOPED_TRACE(body_size);
    std::vector<uint8_t> file = Le32(kDataVersion);
    for (size_t i = 0; i < body_size; ++i) file.push_back(uint8_t(i * 13 + i / 509));
    if (body_size == 0) file.clear();
    if (body_size == 1) file.resize(4);
    SysSetMemoryFile("mem.dat", file.data(), file.size());
    EXPECT_TRUE(SysFileExists("mem.dat"));
    const size_t body = file.size() < 4 ? 0 : file.size() - 4;
    // Twice: a second open reads from the start again.
    for (int round = 0; round < 2; ++round) {
      FILE* fp = DatOpenRead("mem.dat");
      ASSERT_NE(fp, nullptr);
      EXPECT_EQ(DatFileVersion, file.empty() ? 0 : kDataVersion);
      EXPECT_EQ(DatBytesLeft(fp), int64_t(body));
      std::vector<uint8_t> got(body);
      if (body) {
        EXPECT_EQ(DatReadBytes(fp, got.data(), uint32_t(body)), 1);
      }
      EXPECT_TRUE(std::equal(got.begin(), got.end(), file.begin() + 4));
      uint8_t past = 0;
      EXPECT_EQ(DatReadBytes(fp, &past, 1), 0) << "nothing is left";
      DatClose(fp);
    }
  }
}

TEST_F(MemoryFileTest, StreamsOpenAtOnceReadOnTheirOwn) {
  // Two names and two opens of one name, read in turns, then opened again
  // after closing: no stream shares its position or its bytes.
  const std::vector<uint8_t> a = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<uint8_t> b = {9, 8, 7};
  SysSetMemoryFile("mem.dat", a.data(), a.size());
  SysSetMemoryFile("other.dat", b.data(), b.size());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    FILE* first = SysOpenFile("mem.dat", "rb");
    FILE* second = SysOpenFile("mem.dat", "rb");
    FILE* other = SysOpenFile("other.dat", "rb");
    ASSERT_TRUE(first && second && other);
    uint8_t got[8] = {};
    ASSERT_EQ(std::fread(got, 1, 3, first), 3u);
    EXPECT_EQ(got[2], 3);
    ASSERT_EQ(std::fread(got, 1, 2, second), 2u);
    EXPECT_EQ(got[0], 1);
    EXPECT_EQ(std::fread(got, 1, 8, other), 3u) << "the shorter file ends first";
    EXPECT_EQ(got[0], 9);
    ASSERT_EQ(std::fread(got, 1, 8, first), 5u);
    EXPECT_EQ(got[0], 4);
    EXPECT_EQ(got[4], 8);
    EXPECT_EQ(std::fseek(second, -1, SEEK_END), 0);
    EXPECT_EQ(std::ftell(second), 7);
    EXPECT_EQ(std::fgetc(second), 8);
    EXPECT_EQ(std::fgetc(second), EOF);
    EXPECT_NE(std::fseek(first, 1, SEEK_END), 0) << "no seek past the end";
    std::fclose(first);
    std::fclose(second);
    std::fclose(other);
  }
  SysSetMemoryFile("other.dat", nullptr, 0);
}

TEST_F(MemoryFileTest, AForgottenNameReadsTheFileOnDiskAgain) {
  WriteFileBytes("mem.dat", {7, 0, 0, 0});
  const std::vector<uint8_t> memory = Le32(9);
  SysSetMemoryFile("mem.dat", memory.data(), memory.size());
  FILE* fp = DatOpenRead("mem.dat");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(DatFileVersion, 9);
  DatClose(fp);
  SysSetMemoryFile("mem.dat", nullptr, 0);
  fp = DatOpenRead("mem.dat");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(DatFileVersion, 7);
  DatClose(fp);
}

}  // namespace
