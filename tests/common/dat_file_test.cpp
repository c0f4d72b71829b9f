// Checked reading of data files: reads of every size, across the blocks the
// reader fetches ahead, give the file's bytes in order and stop at its end.
// Writing: the temporary file never takes a file's place.
#include "common/dat_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/platform.h"
#include "tests/support/test_support.h"

namespace {

class DatFileTest : public cTempDirTest {};

std::vector<uint8_t> Pattern(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i * 7 + i / 251);
  return bytes;
}

TEST_F(DatFileTest, ReadsOfEverySizeGiveTheFileInOrder) {
  // The version word, then 300,000 bytes: more than a few read-ahead blocks.
  std::vector<uint8_t> file = Le32(kDataVersion);
  const std::vector<uint8_t> body = Pattern(300000);
  file.insert(file.end(), body.begin(), body.end());
  WriteFileBytes("big.dat", file);
  // Small reads, a read larger than a block, reads that end exactly on a
  // block's edge and straddle the next one.
  const uint32_t sizes[] = {1, 3, 4, 255, 65536 - 263, 70000, 8, 65536, 2, 4096, 33};
  FILE* fp = DatOpenRead("big.dat");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(DatFileVersion, kDataVersion);
  size_t at = 0;
  for (int round = 0; at < body.size(); ++round) {
    uint32_t size = sizes[round % (sizeof sizes / sizeof sizes[0])];
    if (size > body.size() - at) size = uint32_t(body.size() - at);
    std::vector<uint8_t> got(size);
    ASSERT_EQ(DatReadBytes(fp, got.data(), size), 1) << "at " << at;
    ASSERT_TRUE(std::equal(got.begin(), got.end(), body.begin() + at)) << "at " << at << ", size " << size;
    at += size;
    EXPECT_EQ(DatBytesLeft(fp), int64_t(body.size() - at));
  }
  uint32_t past = 123;
  EXPECT_EQ(DatReadU32(fp, past), 0) << "nothing is left";
  EXPECT_EQ(past, 0u);
  EXPECT_EQ(DatClose(fp), 0) << "a failed read fails the file";

  // The next file starts afresh, without bytes left over from the last one.
  WriteFileBytes("small.dat", {1, 0, 0, 0, 9, 8, 7, 6});
  fp = DatOpenRead("small.dat");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(DatFileVersion, 1);
  uint32_t value = 0;
  EXPECT_EQ(DatReadU32(fp, value), 1);
  EXPECT_EQ(value, 0x06070809u);
  EXPECT_EQ(DatClose(fp), 1);
}

TEST_F(DatFileTest, SpansAndCopiesTogetherGiveTheFileInOrder) {
  std::vector<uint8_t> file = Le32(kDataVersion);
  const std::vector<uint8_t> body = Pattern(300000);
  file.insert(file.end(), body.begin(), body.end());
  WriteFileBytes("big.dat", file);
  // Spans alternate with copies; several straddle a block's edge, so the
  // unread rest must move to the block's front without losing a byte.
  struct cStep {
    bool span;
    uint32_t size;
  };
  const cStep steps[] = {{true, 4}, {false, 3}, {true, 65000}, {true, 1000}, {false, 70000},
                         {true, 65536}, {true, 7}, {false, 1}, {true, 40000}};
  FILE* fp = DatOpenRead("big.dat");
  ASSERT_NE(fp, nullptr);
  size_t at = 0;
  for (const cStep& step : steps) {
    std::vector<uint8_t> got(step.size);
    if (step.span) {
      const unsigned char* p = DatReadSpan(fp, step.size);
      ASSERT_NE(p, nullptr) << "at " << at;
      got.assign(p, p + step.size);
    } else {
      ASSERT_EQ(DatReadBytes(fp, got.data(), step.size), 1);
    }
    ASSERT_TRUE(std::equal(got.begin(), got.end(), body.begin() + at)) << "at " << at;
    at += step.size;
    ASSERT_EQ(DatBytesLeft(fp), int64_t(body.size() - at));
  }

  // Runs a span cannot serve leave the read as it was, for DatReadBytes to
  // read or fail.
  const int64_t left = DatBytesLeft(fp);
  EXPECT_EQ(DatReadSpan(fp, uint32_t(left) + 1), nullptr) << "past the end";
  EXPECT_EQ(DatReadSpan(fp, 65537), nullptr) << "longer than a block";
  EXPECT_EQ(DatReadOk(), 1);
  EXPECT_EQ(DatBytesLeft(fp), left);
  uint8_t next = 0;
  ASSERT_EQ(DatReadBytes(fp, &next, 1), 1);
  EXPECT_EQ(next, body[at]);
  std::vector<uint8_t> too_long(static_cast<size_t>(left));
  EXPECT_EQ(DatReadBytes(fp, too_long.data(), uint32_t(left)), 0);
  EXPECT_EQ(DatReadSpan(fp, 1), nullptr) << "after a failed read";
  EXPECT_EQ(DatClose(fp), 0);
}

TEST_F(DatFileTest, AFailureStopsReadsTheBlockCouldStillServe) {
  // The block holds the whole small file: once a reader refuses something,
  // the bytes left in it are served no more, as spans or as numbers.
  std::vector<uint8_t> small;
  for (uint32_t word : {uint32_t(kDataVersion), 1u, 2u, 3u}) {
    const std::vector<uint8_t> le = Le32(word);
    small.insert(small.end(), le.begin(), le.end());
  }
  WriteFileBytes("small.dat", small);
  FILE* fp = DatOpenRead("small.dat");
  ASSERT_NE(fp, nullptr);
  uint32_t value = 0;
  ASSERT_EQ(DatReadU32(fp, value), 1);
  EXPECT_EQ(value, 1u);
  DatFailRead();
  value = 7;
  EXPECT_EQ(DatReadU32(fp, value), 0);
  EXPECT_EQ(value, 0u);
  EXPECT_EQ(DatReadSpan(fp, 4), nullptr);
  EXPECT_EQ(DatBytesLeft(fp), 0);
  EXPECT_EQ(DatClose(fp), 0);

  // A file closed while its bytes were still in the block leaves none of
  // them to the next file read.
  WriteFileBytes("other.dat", {5, 0, 0, 0, 9, 0, 0, 0});
  fp = DatOpenRead("small.dat");
  ASSERT_NE(fp, nullptr);
  ASSERT_EQ(DatReadU32(fp, value), 1);
  EXPECT_EQ(DatClose(fp), 1);
  fp = DatOpenRead("other.dat");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(DatFileVersion, 5);
  ASSERT_EQ(DatReadU32(fp, value), 1);
  EXPECT_EQ(value, 9u);
  EXPECT_EQ(DatReadU32(fp, value), 0) << "the other file is shorter";
  EXPECT_EQ(DatClose(fp), 0);
}

// A user's file named like the temporary file of a save (NAME.tmp) keeps
// its bytes, the save still succeeds, and no temporary file is left.
TEST_F(DatFileTest, ASaveLeavesFilesNamedLikeItsTemporaryFileAlone) {
  const struct {
    const char* name;
    std::vector<std::string> present;  // in d\ beforehand (folders end in \)
  } cases[] = {
      {"nothing beside", {}},
      {"an older file", {"S.dat"}},
      {"a user's NAME.tmp", {"S.dat", "S.dat.tmp"}},
      {"a folder named NAME.tmp", {"S.dat.tmp\\"}},
      {"NAME.tmp and a folder by the next name", {"S.dat.tmp", "S.dat.2.tmp\\"}},
  };
  const std::vector<uint8_t> user = {'u', 's', 'e', 'r'};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    MakeFolders("d\\");
    std::vector<std::string> expected_names = {"S.dat"};
    for (const std::string& p : c.present) {
      if (p.back() == '\\') {
        MakeFolders("d\\" + p);
        expected_names.push_back(p.substr(0, p.size() - 1));
      } else {
        WriteFileBytes("d\\" + p, user);
        if (p != "S.dat") expected_names.push_back(p);
      }
    }
    FILE* fp = DatOpenWrite("d\\S.dat");
    ASSERT_NE(fp, nullptr);
    DatWriteU32(fp, 7);
    ASSERT_EQ(DatClose(fp), 1);
    std::vector<uint8_t> written = Le32(kDataVersion);
    for (uint8_t b : Le32(7)) written.push_back(b);
    EXPECT_EQ(ReadFileBytes("d\\S.dat"), written);
    for (const std::string& p : c.present) {
      if (p.back() != '\\' && p != "S.dat") {
        EXPECT_EQ(ReadFileBytes("d\\" + p), user) << p;
      }
    }
    std::vector<std::string> names = SysListFolder("d", "*");
    std::sort(names.begin(), names.end());
    std::sort(expected_names.begin(), expected_names.end());
    EXPECT_EQ(names, expected_names);
  }
}

}  // namespace
