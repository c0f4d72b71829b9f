// Path helpers and the newest-version search.
#include "common/paths.h"

#include <gtest/gtest.h>

#include "common/strings.h"
#include "tests/support/test_support.h"

namespace {

class PathsTest : public cTempDirTest {};

struct cExtCase {
  const char* path;
  const char* ext;
  const char* expected;
  int result;
};

TEST(Paths, ChangeExtension) {
  const cExtCase cases[] = {
      {"data\\vesk\\a.vesk", "vesk_421", "data\\vesk\\a.vesk_421", 1},
      {"data\\a.b.c", nullptr, "data\\a.b", 1},
      {"my.folder\\file", "dat", "my.dat", 1},  // the last "." of the whole path
      {"plain", "dat", "plain", 0},
  };
  for (const cExtCase& c : cases) {
    char out[kPathBufferSize];
    EXPECT_EQ(PathChangeExt(out, c.path, c.ext), c.result) << c.path;
    EXPECT_STREQ(out, c.expected) << c.path;
  }
}

TEST(Paths, SmallHelpers) {
  char p[kPathBufferSize] = "a.b.c";
  EXPECT_EQ(PathRemoveExt(p), 1);
  EXPECT_STREQ(p, "a.b");
  char q[kPathBufferSize] = "bmp\\chara\\Hero.bmp";
  PathStripDir(q);
  EXPECT_STREQ(q, "Hero.bmp");
  EXPECT_EQ(PathHasExt(q, "bmp"), 1);
  EXPECT_EQ(PathHasExt(q, "BMP"), 0);
  std::string s = "x\\y.wav";
  PathStripDirStr(s);
  EXPECT_EQ(s, "y.wav");
  EXPECT_EQ(PathRemoveExtStr(s), 1);
  EXPECT_EQ(s, "y");
  // "表" ends in the byte of "\\" in Shift-JIS: it is part of the name.
  char r[kPathBufferSize] = "data\\vesk\\表.vesk_400";
  PathStripDir(r);
  EXPECT_STREQ(r, "表.vesk_400");
  s = "data\\表\\ソ表.vesk_400";
  PathStripDirStr(s);
  EXPECT_EQ(s, "ソ表.vesk_400");
  std::string f;
  StrFormat(f, "%s", std::string(6000, 'a').c_str());
  EXPECT_EQ(f.size(), 5119u);
}

TEST_F(PathsTest, NewestVersionTakesTheHighestSuffix) {
  char out[kPathBufferSize] = "unchanged";
  EXPECT_EQ(FindNewestVersion(out, "st.vesk", "vesk"), 0);
  EXPECT_STREQ(out, "unchanged");
  WriteFileBytes("st.vesk_000", {});
  ASSERT_EQ(FindNewestVersion(out, "st.vesk", "vesk"), 1);
  EXPECT_STREQ(out, "st.vesk_000");
  WriteFileBytes("st.vesk_005", {});
  WriteFileBytes("st.vesk_010", {});
  ASSERT_EQ(FindNewestVersion(out, "st.vesk_005", "vesk"), 1);
  EXPECT_STREQ(out, "st.vesk_010");

  // In a folder, beside names that only look alike.
  MakeFolders("data\\vesk");
  for (const char* name : {"st.vesk_421", "st.vesk_007", "st.vesk_99", "st.vesk_1000", "xst.vesk_900",
                           "st.vesk_9x9", "st.vesk_500.bak"})
    WriteFileBytes(std::string("data\\vesk\\") + name, {});
  ASSERT_EQ(FindNewestVersion(out, "data\\vesk\\st.vesk", "vesk"), 1);
  EXPECT_STREQ(out, "data\\vesk\\st.vesk_421");
  ASSERT_EQ(FindNewestVersion(out, "data\\vesk\\st.nwyle", "vesk"), 1) << "another extension asked";
  EXPECT_STREQ(out, "data\\vesk\\st.vesk_421");
  EXPECT_EQ(FindNewestVersion(out, "data\\vesk\\none.vesk", "vesk"), 0);
}

TEST_F(PathsTest, FindFilesListsMatches) {
  MakeFolders("data\\wyle");
  WriteFileBytes("data\\wyle\\a.wyle", {});
  WriteFileBytes("data\\wyle\\b.txt", {});
  cVector<std::string> list;
  EXPECT_EQ(FindFiles(list, "data\\wyle", "wyle"), 1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], "data\\wyle\\a.wyle");
  EXPECT_EQ(FindFiles(list, "data\\wyle", "zip"), 0);
}

TEST_F(PathsTest, RelativeAndAbsolute) {
  char p[kPathBufferSize] = "data\\x.dat";
  ASSERT_EQ(PathToAbsolute(p), 1);
  EXPECT_NE(std::string(p), "data\\x.dat");
  ASSERT_EQ(PathToRelative(p), 1);
  EXPECT_STREQ(p, ".\\data\\x.dat");
}

}  // namespace
