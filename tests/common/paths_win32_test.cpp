// The system's own answer to which spellings name one file.
#include <gtest/gtest.h>

#include <string>

#include "common/paths.h"
#include "common/platform.h"
#include "tests/support/test_support.h"

namespace {

class PathsSystemTest : public cTempDirTest {};

// A file made under one spelling is found under the other exactly when
// PathSameFile takes the two as one. Rows with an answer also say what the
// system must do; the others only must agree with it.
TEST_F(PathsSystemTest, SameFileAgreesWithTheFileSystem) {
  const std::string ibm_one = "\xFA\x4A";  // "Ⅰ" in the IBM extension rows
  const struct {
    std::string folder, a, b;
    int same;  // -1: whatever the system says
  } cases[] = {
      {"", "ａ", "Ａ", 1},
      {"", "ｚｚ", "ＺＺ", 1},
      {"", "Ａ", "A", 0},
      {"", "ａ", "a", 0},
      {"", "αω", "ΑΩ", 1},
      {"", "анёо", "АНЁО", 1},
      {"", "я", "Я", 1},
      {"", "н", "О", 0},
      {"", "ア", "ヂ", 0},  // 83 41 / 83 61
      {"", "メ", "チ", 0},  // 83 81 / 83 60
      {"ｆ", "ｆ\\x", "Ｆ\\X", 1},
      {"ソ", "ソ\\ａ", "ソ\\Ａ", 1},  // a folder ending in the byte of "\"
      {"", "ⅰ", "Ⅰ", -1},
      {"", ibm_one, "Ⅰ", -1},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string dir = "f" + std::to_string(n++);
    ASSERT_TRUE(SysMakeFolder(dir.c_str()));
    if (!c.folder.empty()) {
      ASSERT_TRUE(SysMakeFolder((dir + "\\" + c.folder).c_str()));
    }
    const std::string a = dir + "\\" + c.a + ".bmp", b = dir + "\\" + c.b + ".bmp";
    WriteFileBytes(a, {1});
    const bool found = SysFileExists(b.c_str());
    EXPECT_EQ(PathSameFile(a, b), found ? 1 : 0) << c.a << " / " << c.b;
    EXPECT_EQ(PathSameFile(b, a), found ? 1 : 0) << c.b << " / " << c.a;
    if (c.same >= 0) {
      EXPECT_EQ(found, c.same == 1) << c.a << " / " << c.b;
    }
  }
}

}  // namespace
