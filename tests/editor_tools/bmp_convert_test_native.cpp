// The conversion of one bitmap file, with the boxes it raises (recorded by
// the native build's message seam).
#include "editor/tools/bmp_convert.h"

#include <array>
#include <cstring>
#include <initializer_list>

#include "common/palette.h"
#include "common/platform.h"
#include "demo/demo_bitmap.h"
#include "editor/data/editor_globals.h"
#include "editor/data/project_load.h"
#include "tests/support/test_support.h"

namespace {

void SetEntry(uint8_t palette[256][4], int i, uint8_t b, uint8_t g, uint8_t r) {
  palette[i][0] = b, palette[i][1] = g, palette[i][2] = r, palette[i][3] = 0;
}

// A picture of one row, 8 bits, whose pixel k shows colours[k] (blue,
// green, red) from colour table entry k + 1.
cBmpImage ColourRow(std::initializer_list<std::array<uint8_t, 3>> colours) {
  cBmpImage image;
  image.m_Width = static_cast<int>(colours.size());
  image.m_Height = 1;
  image.m_BitCount = 8;
  image.m_PaletteCount = 256;
  int entry = 1;
  for (const auto& c : colours) {
    SetEntry(image.m_Palette, entry, c[0], c[1], c[2]);
    image.m_Pixels.push_back(static_cast<uint8_t>(entry++));
  }
  return image;
}

class BmpConvert : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    std::memcpy(m_SavedConv, ConvertPalette, sizeof m_SavedConv);
    std::memcpy(m_SavedPal, ProjectPalette.m_Entries, sizeof m_SavedPal);
    m_SavedConfig = EditConfig;
    // Every conversion colour far away but a few known ones.
    for (int i = 0; i < 256; ++i) SetEntry(ConvertPalette, i, 255, 0, 255);
    SetEntry(ConvertPalette, 0, 0, 0, 0);
    SetEntry(ConvertPalette, 5, 0, 0, 200);
    SetEntry(ConvertPalette, 20, 100, 100, 100);
    SetEntry(ConvertPalette, 21, 100, 100, 100);  // a tie: the lower index wins
    SetEntry(ConvertPalette, 40, 10, 200, 10);
    SetEntry(ConvertPalette, 255, 250, 250, 250);
    // The entries 0 and 255 are written as: colours near theirs.
    SetEntry(ConvertPalette, 52, 0, 0, 8);
    SetEntry(ConvertPalette, 31, 245, 245, 245);
    for (int i = 0; i < 256; ++i) SetEntry(ProjectPalette.m_Entries, i, 1, 2, 3);
    EditConfig.m_bConvTrans = 1;
    EditConfig.m_nConvTrans = 7;
    EditConfig.m_bConvLine = 1;
    EditConfig.m_nConvLineIn = 8;
    EditConfig.m_nConvLineOut = 12;
    SysRecordedMessages().clear();
  }
  void TearDown() override {
    std::memcpy(ConvertPalette, m_SavedConv, sizeof m_SavedConv);
    std::memcpy(ProjectPalette.m_Entries, m_SavedPal, sizeof m_SavedPal);
    EditConfig = m_SavedConfig;
    SysRecordedMessages().clear();
    cTempDirTest::TearDown();
  }
  // An 8-bit picture of 5 x 2 with its own colours.
  static cBmpImage Input() {
    cBmpImage in;
    in.m_Width = 5;
    in.m_Height = 2;
    in.m_BitCount = 8;
    in.m_PaletteCount = 256;
    SetEntry(in.m_Palette, 0, 0, 0, 0);        // -> 0 (as 52) -> 52
    SetEntry(in.m_Palette, 1, 101, 99, 100);   // -> 20
    SetEntry(in.m_Palette, 2, 250, 250, 251);  // -> 255 (as 31) -> 31
    SetEntry(in.m_Palette, 3, 0, 0, 190);      // 5 is reserved: -> 20
    SetEntry(in.m_Palette, 4, 12, 190, 12);    // -> 40
    SetEntry(in.m_Palette, 7, 100, 100, 100);  // transparent index
    SetEntry(in.m_Palette, 8, 100, 100, 100);  // line index
    in.m_Pixels = {0, 1, 2, 3, 4, 7, 8, 1, 0, 4};
    return in;
  }
  std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const cSysMessage& m : SysRecordedMessages()) texts.push_back(m.text);
    return texts;
  }
  uint8_t m_SavedConv[256][4];
  uint8_t m_SavedPal[256][4];
  cEditConfig m_SavedConfig;
};

TEST_F(BmpConvert, RemapsToTheProjectColours) {
  WriteFileBytes("in.bmp", BmpEncode(Input()));
  ASSERT_EQ(ConvertBitmap("out.bmp", "in.bmp"), 1);
  EXPECT_TRUE(Boxes().empty());
  cBmpImage out;
  ASSERT_EQ(BmpLoadFile("out.bmp", out), BMP_OK);
  EXPECT_EQ(out.m_BitCount, 8);
  EXPECT_EQ(out.m_Width, 5);
  EXPECT_EQ(out.m_Height, 2);
  EXPECT_EQ(out.m_Pixels, (std::vector<uint8_t>{52, 20, 31, 20, 40, 0, 12, 20, 52, 40}));
  // The output palette: conversion colours, line colours and 208..239 from
  // the project palette.
  EXPECT_EQ(std::memcmp(out.m_Palette[20], ConvertPalette[20], 4), 0);
  EXPECT_EQ(std::memcmp(out.m_Palette[9], ConvertPalette[9], 4), 0);
  for (int i : {10, 15, 208, 239})
    EXPECT_EQ(std::memcmp(out.m_Palette[i], ProjectPalette.m_Entries[i], 4), 0) << i;
  EXPECT_EQ(std::memcmp(out.m_Palette[240], ConvertPalette[240], 4), 0);
  EXPECT_FALSE(FileExists("out.bmp.tmp"));
}

TEST_F(BmpConvert, TransparentRuleBeforeLineRuleAndOptionsOff) {
  cBmpImage in = Input();
  EditConfig.m_nConvLineIn = 7;  // both rules name index 7
  WriteFileBytes("in.bmp", BmpEncode(in));
  ASSERT_EQ(ConvertBitmap("out.bmp", "in.bmp"), 1);
  cBmpImage out;
  ASSERT_EQ(BmpLoadFile("out.bmp", out), BMP_OK);
  EXPECT_EQ(out.m_Pixels[5], 0);
  // Both options off: 7 and 8 take their nearest colours (the tie at 20).
  EditConfig.m_bConvTrans = 0;
  EditConfig.m_bConvLine = 0;
  ASSERT_EQ(ConvertBitmap("in.bmp", "in.bmp"), 1);  // over its input
  ASSERT_EQ(BmpLoadFile("in.bmp", out), BMP_OK);
  EXPECT_EQ(out.m_Pixels[5], 20);
  EXPECT_EQ(out.m_Pixels[6], 20);
}

TEST_F(BmpConvert, RefusedInputsWriteNothing) {
  cBmpImage rgb;
  rgb.m_Width = 2;
  rgb.m_Height = 2;
  rgb.m_BitCount = 24;
  rgb.m_Pixels.assign(12, 9);
  WriteFileBytes("rgb.bmp", BmpEncode(rgb));
  std::vector<uint8_t> damaged = BmpEncode(Input());
  damaged.resize(damaged.size() - 6);
  WriteFileBytes("damaged.bmp", damaged);
  WriteFileBytes("in.bmp", BmpEncode(Input()));
  struct {
    const char* output;
    const char* input;
    const char* message;
  } cases[] = {
      {"a.bmp", "rgb.bmp", "rgb.bmp は256色ではありません！"},
      {"b.bmp", "damaged.bmp", "damaged.bmp のロードに失敗！"},
      {"c.bmp", "missing.bmp", "missing.bmp のロードに失敗！"},
      {"nofolder\\d.bmp", "in.bmp", "nofolder\\d.bmp のオープンに失敗！"},
  };
  for (auto& c : cases) {
    SysRecordedMessages().clear();
    EXPECT_EQ(ConvertBitmap(c.output, c.input), 0) << c.input;
    EXPECT_EQ(Boxes(), std::vector<std::string>{c.message});
    EXPECT_FALSE(FileExists(c.output)) << c.output;
  }
}

TEST(BmpConvertColours, NearestAndReserved) {
  uint8_t pal[256][4] = {};
  for (int i = 0; i < 256; ++i) SetEntry(pal, i, 200, 200, 200);
  SetEntry(pal, 30, 10, 10, 10);
  SetEntry(pal, 90, 10, 10, 10);
  EXPECT_EQ(NearestConvertEntry(pal, 12, 9, 10), 30);
  EXPECT_EQ(NearestConvertEntry(pal, 199, 199, 199), 0);
  struct {
    int in, out;
  } remap[] = {{0, 52}, {1, 16}, {15, 16}, {16, 16}, {100, 100}, {207, 207}, {208, 16}, {254, 16}, {255, 31}};
  for (auto& r : remap) EXPECT_EQ(RemapConvertIndex(r.in), r.out) << r.in;
}

// A colour held exactly by a reserved entry (the line colours 1..15, the
// entries 208..254 such as the white at 240) takes its nearest writable
// entry instead; the colours of entries 0 and 255 go to 52 and 31, which
// hold colours near theirs.
TEST(BmpConvertColours, ReservedEntriesNeverTakeAColour) {
  uint8_t conv[256][4], project[256][4] = {};
  for (int i = 0; i < 256; ++i) SetEntry(conv, i, 255, 0, 255);
  SetEntry(conv, 0, 0, 0, 0);
  SetEntry(conv, 16, 40, 0, 0);        // dark navy
  SetEntry(conv, 31, 0, 250, 0);       // written for 255
  SetEntry(conv, 52, 4, 4, 4);         // written for 0
  SetEntry(conv, 100, 240, 240, 240);  // the writable white
  SetEntry(conv, 255, 0, 255, 0);
  for (int reserved : {1, 10, 15, 208, 239, 240, 254}) {
    SetEntry(conv, reserved, 255, 255, 255);
    cBmpImage image = ColourRow({{255, 255, 255}, {0, 255, 0}, {0, 0, 0}});
    ConvertImage(image, cConvertOptions{0, 0, 0, 1, 15}, conv, project);
    EXPECT_EQ(image.m_Pixels, (std::vector<uint8_t>{100, 31, 52})) << reserved;
    SetEntry(conv, reserved, 255, 0, 255);
  }
}

// Entries 0 and 255 are written as 52 and 31, so they compete with the
// colours of 52 and 31, not with their own: white goes to the whitest entry
// that can be written, black to the darkest.
TEST(BmpConvertColours, EntriesCompeteWithTheColoursTheyAreWrittenAs) {
  uint8_t conv[256][4];
  for (int i = 0; i < 256; ++i) SetEntry(conv, i, 255, 0, 255);
  SetEntry(conv, 0, 0, 0, 0);
  SetEntry(conv, 31, 243, 241, 241);
  SetEntry(conv, 32, 250, 249, 249);
  SetEntry(conv, 52, 60, 60, 60);
  SetEntry(conv, 100, 10, 10, 10);
  SetEntry(conv, 255, 255, 255, 255);
  struct {
    uint8_t blue, green, red;
    int written;
  } cases[] = {
      {255, 255, 255, 32},  // white: 31 by 255's own colour, but 32 is nearer
      {0, 0, 0, 100},       // black: 52 is a grey
      {243, 241, 241, 31},  // 31's own colour
      {60, 60, 60, 52},     // 52's own colour, reached through 0 (the lower index)
  };
  for (const auto& c : cases)
    EXPECT_EQ(RemapConvertIndex(NearestConvertEntry(conv, c.blue, c.green, c.red)), c.written)
        << int(c.blue) << "," << int(c.green) << "," << int(c.red);
}

// The demo's conversion palette (the same colours as its project palette):
// a white pixel becomes the usable entry nearest to white.
TEST(BmpConvertColours, WhiteTakesTheDemosWhitestUsableEntry) {
  uint8_t conv[256][4], project[256][4] = {};
  const std::vector<cDemoColor>& demo = DemoPalette();
  ASSERT_EQ(demo.size(), 256u);
  for (int i = 0; i < 256; ++i) SetEntry(conv, i, demo[i].m_Blue, demo[i].m_Green, demo[i].m_Red);
  // The writable entries are 16..207; the whitest of them.
  int whitest = 16;
  long best = -1;
  for (int i = 16; i <= 207; ++i) {
    const long d = (255 - conv[i][0]) * (255 - conv[i][0]) + (255 - conv[i][1]) * (255 - conv[i][1]) +
                   (255 - conv[i][2]) * (255 - conv[i][2]);
    if (best < 0 || d < best) whitest = i, best = d;
  }
  cBmpImage image = ColourRow({{255, 255, 255}});
  ConvertImage(image, cConvertOptions{0, 0, 0, 1, 15}, conv, project);
  EXPECT_EQ(image.m_Pixels[0], whitest);
  EXPECT_NE(whitest, 31) << "31 is not the whitest: the case shows nothing";
}

}  // namespace
