// System.ini reading: a table of file contents and the settings they give,
// with the malformed files that must end in the defaults, never in a loop.
#include <cstring>
#include <string>

#include "editor/data/system_data.h"
#include "game/shell/system_ini.h"
#include "tests/support/test_support.h"

namespace {
// A fresh copy of a new project's key list, made anew on each call.
cVector<cEdSysLabel2> Keys() {
  cEdSystem system;  // a new project's key list
  return system.m_vIniItem;
}

// One file's text, the expected return value (1 once an Exit line is read, 0 otherwise) and the
// settings expected after parsing.
struct cIniCase {
  const char* name;
  std::string text;
  int result;
  int d3d, window, bpp, vsync, fps;
  const char* stage;
};

class SystemIniTest : public ::testing::TestWithParam<cIniCase> {};

TEST_P(SystemIniTest, ReadsTheSettings) {
  const cIniCase& c = GetParam();
  cSystemIni ini;
  // Defaults are set first, so every setting a file leaves unset must still hold its default
  // afterwards.
  SetSystemIniDefaults(ini, Keys());
  EXPECT_EQ(c.result, ParseSystemIni(c.text.data(), c.text.size(), ini, Keys())) << c.name;
  EXPECT_EQ(c.d3d, ini.Direct3D) << c.name;
  EXPECT_EQ(c.window, ini.WindowMode) << c.name;
  EXPECT_EQ(c.bpp, ini.Bpp) << c.name;
  EXPECT_EQ(c.vsync, ini.VSync) << c.name;
  EXPECT_EQ(c.fps, ini.ShowFps) << c.name;
  // Compared as strings, because FreeStage is a character buffer.
  EXPECT_STREQ(c.stage, ini.FreeStage) << c.name;
}

// kLong is 3000 characters, longer than the key and value buffers. kPath259 sits at the stage
// path's limit: 259 characters are kept, 260 are dropped.
const std::string kLong(3000, 'k');
const std::string kPath259(259, 'p');

// Defaults of a new project: Direct3D 1, WindowMode 0, Bpp 0, VSync 2, ShowFps 1, FreeStage "".
INSTANTIATE_TEST_SUITE_P(
    Files, SystemIniTest,
    ::testing::Values(
        cIniCase{"empty", "", 0, 1, 0, 0, 2, 1, ""}, cIniCase{"exit only", "Exit\n", 1, 1, 0, 0, 2, 1, ""},
        cIniCase{"all keys",
                 "Direct3D=0\nWindowMode=1\nBpp=16\nVSync=0\nShowFps=0\nFreeStage=data\\vesk\\a.vesk\nExit\n",
                 1, 0, 1, 16, 0, 0, "data\\vesk\\a.vesk"},
        cIniCase{"crlf", "WindowMode=1\r\nFreeStage=ab\r\nExit\r\n", 1, 1, 1, 0, 2, 1, "ab\r"},
        cIniCase{"blanks in the key", " Win dow\tMode =1\nExit\n", 1, 1, 1, 0, 2, 1, ""},
        cIniCase{"comment after the value", "Bpp=32 // colours\nExit\n", 1, 1, 0, 32, 2, 1, ""},
        cIniCase{"slash ends the value", "Bpp=16/32\nExit\n", 1, 1, 0, 16, 2, 1, ""},
        cIniCase{"later line wins", "Bpp=16\nBpp=32\nExit\n", 1, 1, 0, 32, 2, 1, ""},
        cIniCase{"case matters", "bpp=16\nExit\n", 1, 1, 0, 0, 2, 1, ""},
        cIniCase{"unknown key and no equals", "Foo=3\njunk line\nExit\n", 1, 1, 0, 0, 2, 1, ""},
        cIniCase{"lines after Exit", "Exit\nBpp=16\n", 1, 1, 0, 0, 2, 1, ""},
        cIniCase{"no Exit", "Bpp=16\n", 0, 1, 0, 16, 2, 1, ""},
        cIniCase{"NUL in a key is a damaged file", std::string("Bpp=16\n\0Exit\n", 13), 0, 1, 0, 16, 2, 1, ""},
        cIniCase{"NUL in a value is a damaged file", std::string("Bpp=1\0\nExit\n", 12), 0, 1, 0, 0, 2, 1, ""},
        cIniCase{"Exit without its line feed", "Exit\x20", 0, 1, 0, 0, 2, 1, ""},
        cIniCase{"value open at the end of the file", "Bpp=16", 0, 1, 0, 0, 2, 1, ""},
        cIniCase{"stage path too short", "FreeStage=a\nExit\n", 1, 1, 0, 0, 2, 1, ""},
        cIniCase{"stage path of 259", "FreeStage=" + kPath259 + "\nExit\n", 1, 1, 0, 0, 2, 1,
                 kPath259.c_str()},
        cIniCase{"stage path of 260", "FreeStage=" + kPath259 + "p\nExit\n", 1, 1, 0, 0, 2, 1, ""},
        cIniCase{"key longer than its buffer", kLong + "=1\nBpp=8\nExit\n", 1, 1, 0, 8, 2, 1, ""},
        cIniCase{"value longer than its buffer", "Bpp=" + kLong + "\nExit\n", 1, 1, 0, 0, 2, 1, ""},
        cIniCase{"space after equals", "Bpp= 16\nExit\n", 1, 1, 0, 0, 2, 1, ""}),
    [](const ::testing::TestParamInfo<cIniCase>& info) {
      // Test names allow only letters, digits and '_', so every other character becomes '_'; for
      // example, "no Exit" becomes "no_Exit".
      std::string n;
      for (const char* p = info.param.name; *p; ++p) n += isalnum((unsigned char)*p) ? *p : '_';
      return n;
    });

// After kIniMaxLines lines the parser stops and returns 1 as if it had met Exit, so the Bpp line
// that follows is never read and Bpp keeps its default of 0.
TEST(SystemIni, EndsAfterTenThousandLines) {
  std::string text;
  for (int i = 0; i < kIniMaxLines; ++i) text += "x\n";
  text += "Bpp=16\n";  // never read, and no Exit is needed
  cSystemIni ini;
  SetSystemIniDefaults(ini, Keys());
  EXPECT_EQ(1, ParseSystemIni(text.data(), text.size(), ini, Keys()));
  EXPECT_EQ(0, ini.Bpp);
}

// Keys are matched by their text in the list given, so once kIniBpp's key is renamed, only
// "Colours" sets Bpp and the old "Bpp" line is ignored.
TEST(SystemIni, RenamedKeyIsLookedFor) {
  cVector<cEdSysLabel2> keys = Keys();
  keys[kIniBpp].m_strKey = "Colours";
  cSystemIni ini;
  const std::string text = "Bpp=16\nColours=32\nExit\n";
  EXPECT_EQ(1, ParseSystemIni(text.data(), text.size(), ini, keys));
  EXPECT_EQ(32, ini.Bpp);
}

// With only two keys in the list, only those get defaults and only those are read. FreeStage keeps
// its empty default, while WindowMode, within the two, is read.
TEST(SystemIni, ShortKeyListLeavesTheRestAlone) {
  cVector<cEdSysLabel2> keys = Keys();
  keys.resize(2);
  cSystemIni ini;
  SetSystemIniDefaults(ini, keys);
  EXPECT_EQ(0, ini.Bpp);
  EXPECT_STREQ("", ini.FreeStage);
  const std::string text = "FreeStage=abc\nWindowMode=1\nExit\n";
  EXPECT_EQ(1, ParseSystemIni(text.data(), text.size(), ini, keys));
  EXPECT_EQ(1, ini.WindowMode);
  EXPECT_STREQ("", ini.FreeStage);
}

class SystemIniFileTest : public cTempDirTest {};

// A file that cannot be opened gives 0.
TEST_F(SystemIniFileTest, MissingFileIsZero) {
  cSystemIni ini;
  EXPECT_EQ(0, ReadSystemIni("System.ini", ini, Keys()));
}

// Reading through the file path gives the same result as parsing the text, line ends in CR LF
// included.
TEST_F(SystemIniFileTest, FileIsRead) {
  const std::string text = "WindowMode=1\r\nExit\r\n";
  WriteFileBytes("System.ini", std::vector<uint8_t>(text.begin(), text.end()));
  cSystemIni ini;
  SetSystemIniDefaults(ini, Keys());
  EXPECT_EQ(1, ReadSystemIni("System.ini", ini, Keys()));
  EXPECT_EQ(1, ini.WindowMode);
}
}  // namespace
