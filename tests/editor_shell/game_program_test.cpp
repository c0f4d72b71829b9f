// Finding the Game program: string-table blocks, the resource section of a
// program file read as data, and the detection over a project folder.
#include "editor/shell/game_program.h"

#include <algorithm>

#include "editor/data/editor_globals.h"
#include "tests/editor_shell/program_file_builder.h"
#include "tests/support/test_support.h"

namespace {

// The block holds sixteen entries, each a 16-bit length followed by that many UTF-16 units. Entry
// 1, "GAME", has its length at byte 2 and its eight text bytes at 4 to 11. A size of 10 stops
// inside that text and fails, while 12 reaches its end. Indexes 16 and -1 lie outside the block.
TEST(StringTableEntryTest, WalksLengthPrefixedEntries) {
  const std::vector<uint8_t> block = StringBlockBytes({u"", u"GAME", u"", u"", u"エディター"});
  struct Case {
    size_t size;
    int index;
    int found;
    std::u16string text;
  } cases[] = {
      {block.size(), 1, 1, u"GAME"},
      {block.size(), 4, 1, u"エディター"},
      {block.size(), 0, 0, u""},   // empty entry
      {block.size(), 15, 0, u""},  // last entry, empty
      {block.size(), 16, 0, u""},  // no such entry
      {block.size(), -1, 0, u""},
      {2, 1, 0, u""},          // cut after the first length
      {2 + 2 + 6, 1, 0, u""},  // cut inside the text of entry 1
      {2 + 2 + 8, 1, 1, u"GAME"},
      {2 + 2 + 8 + 4, 4, 0, u""},  // the entries after the cut are missing
      {0, 0, 0, u""},
  };
  for (const Case& c : cases) {
    // Starting at "x" shows that every miss empties out rather than leaving it as it was.
    std::u16string out = u"x";
    EXPECT_EQ(StringTableEntry(block.data(), c.size, c.index, out), c.found) << c.size << " " << c.index;
    EXPECT_EQ(out, c.text) << c.size << " " << c.index;
  }
  std::u16string out;
  EXPECT_EQ(StringTableEntry(nullptr, 10, 0, out), 0);
}

// SetUp and TearDown both reset the shared PrjOptionData, so the m_bAutoGame and m_strGamePath
// values one test sets never reach the next.
class GameProgramTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    PrjOptionData.SetDefaults();
  }
  void TearDown() override {
    PrjOptionData.SetDefaults();
    cTempDirTest::TearDown();
  }
};

// Ids go sixteen to a block: id 1 is entry 1 of block 1, 16 and 17 are entries 0 and 1 of block 2,
// and 33 would need block 3, which is absent. Block 1 exists in 0x409 and in 0x411, and the
// expected "GAME" shows the 0x411 one is taken. Empty entries such as ids 0 and 18 count as not
// found.
TEST_F(GameProgramTest, ReadsStringsAcrossBlocksAndPrefersJapanese) {
  std::vector<std::u16string> second(16);
  second[0] = u"sixteen";
  second[1] = u"seventeen";
  WriteFileBytes("multi.exe", ProgramFileBytes({{1, 0x409, StringBlockBytes({u"", u"english"})},
                                                {1, 0x411, StringBlockBytes({u"", u"GAME"})},
                                                {2, 0x409, StringBlockBytes(second)}}));
  struct Case {
    int id;
    int found;
    std::u16string text;
  } cases[] = {{1, 1, u"GAME"}, {16, 1, u"sixteen"}, {17, 1, u"seventeen"}, {18, 0, u""},
               {0, 0, u""},     {33, 0, u""},        {-1, 0, u""}};
  for (const Case& c : cases) {
    std::u16string out;
    EXPECT_EQ(ReadProgramString("multi.exe", c.id, out), c.found) << c.id;
    EXPECT_EQ(out, c.text) << c.id;
  }
}

TEST_F(GameProgramTest, MalformedFilesHaveNoStrings) {
  std::vector<uint8_t> good = ProgramWithString1(u"GAME");
  std::u16string out;
  WriteFileBytes("good.exe", good);
  ASSERT_EQ(ReadProgramString("good.exe", 1, out), 1);
  std::vector<std::vector<uint8_t>> bad;
  // Each cut keeps only a prefix of a working file, from nothing up to all but the last four
  // bytes, and every one must read as 0.
  for (size_t cut :
       {size_t(0), size_t(1), size_t(0x3f), size_t(0x100), size_t(0x200), size_t(0x230), good.size() - 4})
    bad.emplace_back(good.begin(), good.begin() + static_cast<long>(cut));
  std::vector<uint8_t> b = good;
  b[0] = 'X';  // no program
  bad.push_back(b);
  b = good;
  // Read little-endian, these four bytes give 0x7ffffff0.
  b[0x3c] = 0xf0, b[0x3d] = 0xff, b[0x3e] = 0xff, b[0x3f] = 0x7f;  // header far outside the file
  bad.push_back(b);
  b = good;
  b[0x58] = 0x07;  // unknown optional header
  bad.push_back(b);
  b = good;
  b[0x200 + 20] = 0xf0, b[0x200 + 23] = 0xff;  // type directory points outside
  bad.push_back(b);
  b = good;
  b[0x200 + 0x18 + 16 + 8 + 24 + 4] = 0xff, b[0x200 + 0x18 + 16 + 8 + 24 + 5] = 0xff;  // huge data size
  bad.push_back(b);
  bad.push_back(std::vector<uint8_t>(0x400, 0));
  for (size_t i = 0; i < bad.size(); ++i) {
    WriteFileBytes("bad.exe", bad[i]);
    EXPECT_EQ(ReadProgramString("bad.exe", 1, out), 0) << i;
  }
  EXPECT_EQ(ReadProgramString("missing.exe", 1, out), 0);
}

// With m_bAutoGame set the folder is searched. Each decoy misses one condition: Editor.exe's
// string 1 is "EDITOR", notes.exe is not a program, Game.txt has no .exe name, nostrings.exe has
// no strings and folder.exe is a folder. So the result is 0 and path is emptied.
TEST_F(GameProgramTest, DetectionSkipsEverythingButTheGame) {
  PrjOptionData.m_bAutoGame = 1;
  std::string path = "x";
  EXPECT_EQ(FindGameProgram(path), 0);
  EXPECT_EQ(path, "");
  WriteFileBytes("Editor.exe", ProgramWithString1(u"EDITOR"));
  WriteFileBytes("notes.exe", {'h', 'e', 'l', 'l', 'o'});
  WriteFileBytes("Game.txt", ProgramWithString1(u"GAME"));
  WriteFileBytes("nostrings.exe", ProgramFileBytes({}));
  MakeFolders("folder.exe\\");
  EXPECT_EQ(FindGameProgram(path), 0);
  EXPECT_EQ(path, "");
  WriteFileBytes("Game.exe", ProgramWithString1(u"GAME"));
  WriteFileBytes("Copy.exe", ProgramWithString1(u"GAME"));
  // Either GAME copy qualifies, so the expected one is taken from ListExeFiles' own order rather
  // than assumed.
  std::vector<std::string> names;
  ASSERT_EQ(ListExeFiles(names), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Game.txt"), 0);
  // Of two copies the first one listed.
  std::string first;
  for (const std::string& n : names)
    if (n == "Game.exe" || n == "Copy.exe") {
      first = n;
      break;
    }
  EXPECT_EQ(FindGameProgram(path), 1);
  EXPECT_EQ(path, first);
}

// With m_bAutoGame cleared only m_strGamePath is checked. It must name an existing .exe file, in
// any letter case, whose string 1 is "GAME". Game.dat fails on its name alone. On success path
// gets the configured text unchanged; otherwise it is emptied.
TEST_F(GameProgramTest, ConfiguredPathMustNameTheGame) {
  MakeFolders("bin\\");
  WriteFileBytes("bin\\Game.exe", ProgramWithString1(u"GAME"));
  WriteFileBytes("bin\\Editor.exe", ProgramWithString1(u"EDITOR"));
  WriteFileBytes("bin\\game.txt", {'G', 'A', 'M', 'E'});
  WriteFileBytes("bin\\Game.dat", ProgramWithString1(u"GAME"));
  WriteFileBytes("bin\\UPPER.EXE", ProgramWithString1(u"GAME"));
  PrjOptionData.m_bAutoGame = 0;
  struct Case {
    const char* configured;
    int found;
  } cases[] = {{"bin\\Game.exe", 1},
               {"bin\\UPPER.EXE", 1},
               {"bin\\Editor.exe", 0},
               {"bin\\game.txt", 0},
               {"bin\\Game.dat", 0},
               {"bin\\none.exe", 0},
               {"bin", 0},
               {"", 0}};
  for (const Case& c : cases) {
    PrjOptionData.m_strGamePath = c.configured;
    std::string path = "x";
    EXPECT_EQ(FindGameProgram(path), c.found) << c.configured;
    EXPECT_EQ(path, c.found ? std::string(c.configured) : std::string()) << c.configured;
  }
}

}  // namespace
