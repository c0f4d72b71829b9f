// The common variable names: exact bytes, the exact-length read, the
// Game's CR rule, and damaged files.
#include "editor/data/gval_info.h"

#include <gtest/gtest.h>

#include "tests/editor_data/project_files_test_util.h"

namespace {

// Adds nothing to the project-file fixture; every test here writes and reads GValInfo.dat through
// it.
class ValInfoTest : public cProjectFileTest {};

TEST_F(ValInfoTest, FileBytesAndRoundTrip) {
  cVector<cEdValInfo> names(2);
  names[0].m_strName = "hp";
  ASSERT_EQ(SaveValInfoList(names, "GValInfo.dat"), 1);
  cBytes b;
  // Version 421 and an entry count of 2, then each entry as a record of 0 fixed fields and 1
  // string, its name; the second entry's empty name is written too.
  b.U32(421).U32(2).U32(0).U32(1).Str("hp").U32(0).U32(1).Str("");
  EXPECT_EQ(ReadFileBytes("GValInfo.dat"), b.m_Bytes);

  cVector<cEdValInfo> all(kCommonVariableCount);
  for (int i = 0; i < kCommonVariableCount; ++i) all[i].m_strName = "v" + std::to_string(i);
  ASSERT_EQ(SaveValInfoList(all, "GValInfo.dat"), 1);
  cVector<cEdValInfo> back;
  ASSERT_EQ(LoadValInfoList(back, "GValInfo.dat"), 1);
  EXPECT_EQ(back, all);
}

TEST_F(ValInfoTest, TheListBecomesExactlyTheFileLong) {
  cVector<cEdValInfo> three(3);
  three[2].m_strName = "c";
  ASSERT_EQ(SaveValInfoList(three, "GValInfo.dat"), 1);
  // Whatever the list held before (no entries, three or 300), a successful load leaves exactly the
  // three entries of the file.
  for (size_t before : {0u, 3u, 300u}) {
    cVector<cEdValInfo> list(before);
    ASSERT_EQ(LoadValInfoList(list, "GValInfo.dat"), 1);
    EXPECT_EQ(list, three) << before;
  }
  // A failed load leaves the list as it was, here five entries long.
  cVector<cEdValInfo> untouched(5);
  EXPECT_EQ(LoadValInfoList(untouched, "missing.dat"), 0);
  EXPECT_EQ(untouched.size(), 5u);
  EXPECT_EQ(SaveValInfoList(three, ""), 0);
}

TEST_F(ValInfoTest, TheGameDropsCarriageReturns) {
  cVector<cEdValInfo> names(1);
  names[0].m_strName = "a\r\nb";
  ASSERT_EQ(SaveValInfoList(names, "GValInfo.dat"), 1);
  // With the second argument set to 1, the read that follows applies the Game's rule, so "a\r\nb"
  // comes back as "a\nb".
  DatSetVersion(kDataVersion, 1);
  cVector<cEdValInfo> back;
  ASSERT_EQ(LoadValInfoList(back, "GValInfo.dat"), 1);
  EXPECT_EQ(back[0].m_strName, "a\nb");
}

TEST_F(ValInfoTest, DamagedFilesFailWithoutHarm) {
  cVector<cEdValInfo> names(3);
  names[1].m_strName = "name";
  ASSERT_EQ(SaveValInfoList(names, "GValInfo.dat"), 1);
  std::vector<uint8_t> good = ReadFileBytes("GValInfo.dat");
  // Each attempt loads into a fresh list, so nothing read from one damaged file carries into the
  // next.
  auto load = [](const char* path) {
    cVector<cEdValInfo> list;
    return LoadValInfoList(list, path);
  };
  ExpectTruncationsFail(good, load);
  LoadWithHugeValues(good, load);
}

}  // namespace
