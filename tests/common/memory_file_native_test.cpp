// Files read from memory (what the fuzz targets feed the readers): a data
// file opened by its name gives the caller's bytes exactly as a file on disk
// would, at every size, and each open starts at the beginning.
#include <gtest/gtest.h>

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
      if (body) EXPECT_EQ(DatReadBytes(fp, got.data(), uint32_t(body)), 1);
      EXPECT_TRUE(std::equal(got.begin(), got.end(), file.begin() + 4));
      uint8_t past = 0;
      EXPECT_EQ(DatReadBytes(fp, &past, 1), 0) << "nothing is left";
      DatClose(fp);
    }
  }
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
