/*
 * Checks the layout of text drawn on a fixed grid and the standard surface table. The grid tests
 * cover walking text cell by cell, keeping Shift-JIS double-byte characters whole, placing a
 * character inside its cell, measuring grid and proportional boxes, and counting line bytes and
 * characters. Walk collects each callback of WalkGridText into a list so tests can compare kinds,
 * bytes and cell positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/platform/dd_surface.h"
#include "game/platform/dd_text_layout.h"

namespace {

// One item reported by the walk, with its bytes copied out of the text.
struct Placed {
  eGridItem item;
  std::string text;
  int col, row;
};

// pitch is the column step and line the row step; symbols makes lowercase letters symbol items.
std::vector<Placed> Walk(const char* text, int pitch, int line, bool symbols) {
  std::vector<Placed> out;
  WalkGridText(text, pitch, line, symbols, [&](eGridItem item, const char* p, int n, int col, int row) {
    out.push_back({item, std::string(p, n), col, row});
  });
  return out;
}

// Each character, single or double byte, advances one pitch: "表" sits at column 16 after "A".
// After the newline, "b" starts at column 0 of row 20.
TEST(DisplayText, GridWalkKeepsDoubleByteCharactersWhole) {
  // "表" is 0x95 0x5C in Shift-JIS: its trail byte is a backslash.
  auto w = Walk("A表\nb", 16, 20, true);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[0].item, kGridSingle);
  EXPECT_EQ(w[1].item, kGridDouble);
  EXPECT_EQ(w[1].text, "表");
  EXPECT_EQ(w[1].col, 16);
  EXPECT_EQ(w[2].item, kGridNewline);
  EXPECT_EQ(w[3].item, kGridSymbol);
  EXPECT_EQ(w[3].col, 0);
  EXPECT_EQ(w[3].row, 20);
  // Without symbols a lowercase letter is text.
  EXPECT_EQ(Walk("b", 16, 20, false)[0].item, kGridSingle);
  // A lone lead byte at the end is a single byte.
  EXPECT_EQ(Walk("\x95", 16, 20, false)[0].item, kGridSingle);
}

// The newline moves "c" to the next row at column 0; "a" and "b" take columns 0 and 16.
TEST(DisplayText, SymbolCellsOfTwoRows) {
  auto w = Walk("ab\nc", 16, 16, true);
  std::vector<std::pair<int, int>> cells;
  for (auto& p : w)
    if (p.item == kGridSymbol) cells.push_back({p.col, p.row});
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 0}, {16, 0}, {0, 16}}));
}

// Cell origin (100, 50) and a 16 x 16 cell. w and h are the character's size, used only when
// centring. Uncentred, a single byte is moved right by 2 while a double byte stays at the corner.
TEST(DisplayText, GridPositions) {
  struct Case {
    const char* name;
    eGridItem item;
    bool centre;
    int w, h, ex, ey;
  } cases[] = {
      {"single byte moved in", kGridSingle, false, 0, 0, 102, 50},
      {"double byte at the corner", kGridDouble, false, 0, 0, 100, 50},
      {"centred single byte", kGridSingle, true, 8, 15, 104, 51},
      {"centred double byte", kGridDouble, true, 15, 15, 101, 51},
  };
  for (const Case& c : cases) {
    int x, y;
    GridCharPosition(c.item, c.centre, 100, 50, 0, 0, 16, 16, c.w, c.h, &x, &y);
    EXPECT_EQ(x, c.ex) << c.name;
    EXPECT_EQ(y, c.ey) << c.name;
  }
}

// Width is the widest line in characters times the pitch: "abc" gives 3 x 16 = 48, wider than the
// two characters of "表示" (32). Height is lines times line height.
TEST(DisplayText, BoxSizes) {
  int w = 0, h = 0;
  MeasureGridBox("表示\nabc", 16, 16, &w, &h);
  EXPECT_EQ(w, 48);
  EXPECT_EQ(h, 32);  // DrawBoxEx adds the margin: 8 + 48 = 56
  // A trailing newline adds no line, so "ab\n" is one line of 12.
  MeasureGridBox("ab\n", 10, 12, &w, &h);
  EXPECT_EQ(h, 12);
  MeasureGridBox("", 10, 12, &w, &h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  // A line longer than 511 bytes is measured up to 511.
  std::string longLine(600, 'x');
  MeasureGridBox(longLine.c_str(), 1, 1, &w, &h);
  EXPECT_EQ(w, 511);
  // The callback measures 7 per byte, so "abcd" is 28 wide. The empty middle line is expected to
  // add 20, not 16.
  MeasureProportionalBox(
      "ab\n\nabcd", 16, [](const char*, int n) { return n * 7; }, &w, &h);
  EXPECT_EQ(w, 28);
  EXPECT_EQ(h, 16 + 20 + 16);
}

TEST(DisplayText, LineLengthAndCharacters) {
  EXPECT_EQ(LineLength("abc\ndef"), 3);
  EXPECT_EQ(LineLength(""), 0);
  EXPECT_EQ(LineCharCount("表示a", 5), 3);
  // The limit of 3 bytes ends inside "示", whose lead byte counts as one character: 2 in all.
  EXPECT_EQ(LineCharCount("表示a", 3), 2);  // a lead byte cut by the limit counts once
}

// Each row lists the expected name, key, memory kind, twin-only and optional flags, cell width and
// blank size. Rows named "E" carry a blank width and height instead of a picture.
TEST(DisplaySurfaceTable, StandardRows) {
  static DDSURFACEDESCRIPTOR t[kStdSurfaceCount];
  InitSurfaceDescTable(t);
  struct Row {
    int row;
    const char* name;
    int key, mem, twin, opt, cw, bw, bh;
  } rows[] = {
      {0, "bmp\\plt\\Palette.bmp", 0, 1, 0, 0, 0, 0, 0},
      {3, "bmp\\Block.bmp", 1, 1, 1, 0, 0, 0, 0},
      {5, "bmp\\Character1.bmp", 1, 0, 0, 0, 32, 0, 0},
      {8, "bmp\\Character3.bmp", 1, 0, 0, 1, 0, 0, 0},
      {9, "bmp\\Character3.bmp", 1, 0, 0, 1, 32, 0, 0},
      {21, "bmp\\Shot.bmp", 1, 0, 0, 0, 16, 0, 0},
      {23, "bmp\\Character1.bmp", 1, 1, 1, 0, 32, 0, 0},
      {39, "bmp\\Shot.bmp", 1, 1, 1, 0, 16, 0, 0},
      {54, "bmp\\WorldBack.bmp", 0, 1, 0, 1, 0, 0, 0},
      {55, "背景その1.bmp", 0, 0, 0, 1, 0, 0, 0},
      {62, "背景その8.bmp", 1, 0, 0, 1, 0, 0, 0},
      {63, "E", 1, 1, 0, 0, 0, 256, 960},
      {66, "E", 0, 1, 0, 0, 0, 640, 480},
      {68, "E", 1, 1, 1, 0, 0, 640, 480},
  };
  for (const Row& r : rows) {
    const DDSURFACEDESCRIPTOR& d = t[r.row];
    EXPECT_STREQ(d.szName, r.name) << r.row;
    EXPECT_EQ(d.bColorKey, r.key) << r.row;
    EXPECT_EQ(d.nMemKind, r.mem) << r.row;
    EXPECT_EQ(d.bTwinOnly, r.twin) << r.row;
    EXPECT_EQ(d.bOptional, r.opt) << r.row;
    EXPECT_EQ(d.nCellW, r.cw) << r.row;
    EXPECT_EQ(d.nBlankW, r.bw) << r.row;
    EXPECT_EQ(d.nBlankH, r.bh) << r.row;
  }
}

}  // namespace
