// Path helpers and the newest-version search.
#include "common/paths.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/platform.h"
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

// A name whose first character ends in the byte of "\" ("ソ" 83 5C): its
// folder is the one before it, and the versions listed there are the
// name's. Natively a folder may be named by the lone first byte; it holds
// a name like a version of the rest of the name and must not be listed.
TEST_F(PathsTest, NewestVersionOfANameEndingInTheByteOfABackslash) {
  MakeFolders("data\\vesk");
  for (const char* name : {"ソード.vesk_005", "ソード.vesk_010", "ソ.vesk_900", "ード.vesk_950"})
    WriteFileBytes(std::string("data\\vesk\\") + name, {});
#ifndef _WIN32
  // Spelled for the host: in a project path, 83 and a "\" read as "ソ".
  ASSERT_TRUE(SysMakeFolder("data\\vesk\\\x83"));
  FILE* decoy = std::fopen("data/vesk/\x83/ード.vesk_005", "wb");
  ASSERT_NE(decoy, nullptr);
  std::fclose(decoy);
#endif
  char out[kPathBufferSize];
  ASSERT_EQ(FindNewestVersion(out, "data\\vesk\\ソード.vesk_400", "vesk"), 1);
  EXPECT_STREQ(out, "data\\vesk\\ソード.vesk_010");
  ASSERT_EQ(FindNewestVersion(out, "data/vesk/ソード.vesk", "vesk"), 1);
  EXPECT_STREQ(out, "data/vesk/ソード.vesk_010");
}

// A name whose versioned form would not fit a path is refused, never probed
// under a cut or empty base (which would find "_421" in the current folder).
TEST_F(PathsTest, NewestVersionRefusesABaseThatDoesNotFit) {
  WriteFileBytes("_421", {});
  const std::string stem(kPathBufferSize - 8, 'n');
  struct Case {
    const char* what;
    std::string path;
  } cases[] = {
      {"the new extension does not fit", stem + std::string(5, 'n') + ".x"},
      {"the version suffix does not fit", stem + ".ves"},
  };
  for (const Case& c : cases) {
    ASSERT_LT(c.path.size(), size_t(kPathBufferSize)) << c.what;
    char out[kPathBufferSize] = "unchanged";
    EXPECT_EQ(FindNewestVersion(out, c.path.c_str(), "vesk"), 0) << c.what;
    EXPECT_STREQ(out, "unchanged") << c.what;
  }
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

// Spellings of one file compare equal as the system resolves them; another
// file, even of the same name, does not. Japanese names keep their trail
// bytes: "ア" (83 41) and "ヂ" (83 61) differ only by a trail byte that
// looks like a letter, "ソ" (83 5C) ends in one that looks like "\".
TEST_F(PathsTest, CompareKeysResolveSpellings) {
  std::string cwd;
  ASSERT_TRUE(SysGetCurrentDir(cwd));
  const std::string root = cwd.size() > 1 && cwd[1] == ':' ? cwd.substr(0, 2) : "";
  const std::string file = "bmp\\convert\\Sunset.bmp";
  std::string up;  // more ".." than the current directory has folders
  for (int i = 0; i < 40; ++i) up += "..\\";
  const struct {
    std::string a, b;
    bool same;
  } cases[] = {
      {file, "BMP\\Convert\\SUNSET.BMP", true},
      {file, "bmp/convert/Sunset.bmp", true},
      {file, file + "\\", true},
      {file, "bmp\\\\convert\\Sunset.bmp", true},
      {file, cwd + "\\" + file, true},
      {file, cwd + "/bmp/CONVERT/Sunset.bmp", true},
      {file, ".\\bmp\\.\\convert\\Sunset.bmp", true},
      {file, "bmp\\picture\\..\\convert\\Sunset.bmp", true},
      {file, "bmp\\convert\\Sunset.bmp.", true},  // the system drops trailing dots
      {file, "bmp\\Sunset.bmp", false},           // the same name in another folder
      {file, "bmp\\convert\\Sunset2.bmp", false},
      {file, "..\\" + file, false},
      {root + "\\x.bmp", up + "x.bmp", true},  // ".." never leaves the root
      {"bmp\\ア.bmp", "bmp\\ヂ.bmp", false},
      {"bmp\\ア.bmp", "BMP\\ア.BMP", true},
      {"bmp\\ソ..\\a.bmp", "bmp\\a.bmp", false},  // "ソ.." is the folder "ソ", not ".."
      {"bmp\\ソ..\\a.bmp", "bmp\\ソ\\a.bmp", true},
      // Full-width, Greek and Cyrillic letters fold as ASCII ones do, in
      // folders too; a full-width letter is never its ASCII look-alike.
      {"bmp\\ａ.bmp", "bmp\\Ａ.bmp", true},
      {"ｚ\\ｂｍｐ\\x.bmp", "Ｚ\\ＢＭＰ\\X.BMP", true},
      {"bmp\\Ａ.bmp", "bmp\\A.bmp", false},
      {"bmp\\ａ.bmp", "bmp\\a.bmp", false},
      {"bmp\\αω.bmp", "bmp\\ΑΩ.bmp", true},
      {"bmp\\анёо.bmp", "bmp\\АНЁО.bmp", true},  // both sides of the gap at 84 7F
      {"bmp\\я.bmp", "bmp\\Я.bmp", true},
      {"bmp\\н.bmp", "bmp\\О.bmp", false},
      {"bmp\\メ.bmp", "bmp\\チ.bmp", false},  // 83 81 / 83 60: trail bytes of ａ / Ａ
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PathSameFile(c.a, c.b), c.same ? 1 : 0) << c.a << " / " << c.b;
    EXPECT_EQ(PathSameFile(c.b, c.a), c.same ? 1 : 0) << c.b << " / " << c.a;
  }

  // A path whose full form does not fit has no key: it is never the same
  // as anything, itself included, and callers treat it as unknown.
  const std::string deep = std::string(255, 'd') + ".bmp";
  std::string key = "unchanged";
  EXPECT_EQ(PathCompareKey(deep, key), 0);
  EXPECT_EQ(key, "unchanged");
  EXPECT_EQ(PathSameFile(deep, deep), 0);
  EXPECT_EQ(PathCompareKey("", key), 0);
  // One that fits has a key of at most 259 bytes.
  ASSERT_EQ(PathCompareKey(file, key), 1);
  EXPECT_LT(key.size(), size_t(kPathBufferSize));
}

TEST(Paths, NameStartSkipsTrailBytes) {
  EXPECT_EQ(PathNameStart("bmp\\convert\\a.bmp"), 12u);
  EXPECT_EQ(PathNameStart("bmp/sub\\c.bmp"), 8u);
  EXPECT_EQ(PathNameStart("name.bmp"), 0u);
  EXPECT_EQ(PathNameStart("bmp\\ソ.bmp"), 4u);  // 83 5C is one character
  EXPECT_EQ(PathNameStart("bmp\\表"), 4u);      // 95 5C at the end too
  EXPECT_EQ(PathNameStart("bmp\\"), 4u);
}

// The extension of the file name only: a "." in a folder starts none, and
// a name ending in the byte of "\\" keeps its own.
TEST(Paths, ExtensionDotIsTheFileNamesLast) {
  const size_t none = std::string::npos;
  const struct {
    const char* path;
    size_t dot;
  } cases[] = {
      {"data\\vesk\\S.vesk_400", 11},
      {"a.b.vesk_400", 3},
      {"V .vesk_400", 2},
      {"V..vesk_400", 2},
      {"o.d\\plain", none},
      {"o.d/plain", none},
      {"plain", none},
      {"wave\\.wav", 5},
      {"bmp\\表.bmp", 6},  // 95 5C, then the "."
      {"表.d\\ソ", none},
      {"", none},
  };
  for (const auto& c : cases) EXPECT_EQ(PathExtDot(c.path), c.dot) << c.path;
}

}  // namespace
