// The demo's half-blend tables: the palette variants the options' colour
// item selects, and tables the Game's reader takes.
#include "demo/demo_half_blend.h"
#include "game/platform/pixel_blend.h"
#include "tests/support/test_support.h"

namespace {
// Compares only red, green and blue, so any other field of cDemoColor has no effect on the result.
bool SameColour(const cDemoColor& a, const cDemoColor& b) {
  return a.m_Red == b.m_Red && a.m_Green == b.m_Green && a.m_Blue == b.m_Blue;
}

// Variant 1 rotates entries 16..207 by 16 (base 32 lands at 16, base 16 at 192), while entries
// outside that range keep the base colours.
TEST(DemoHalfBlend, PaletteVariants) {
  const std::vector<cDemoColor>& base = DemoPalette();
  const std::vector<cDemoColor> v0 = DemoPaletteVariant(0), v1 = DemoPaletteVariant(1),
                                v12 = DemoPaletteVariant(12), v23 = DemoPaletteVariant(23);
  for (int i = 0; i < 256; ++i) EXPECT_TRUE(SameColour(base[i], v0[i])) << i;
  EXPECT_TRUE(SameColour(base[32], v1[16]));
  EXPECT_TRUE(SameColour(base[16], v1[207 - 15]));
  EXPECT_TRUE(SameColour(base[208], v1[208]));
  for (int i = 16; i <= 207; ++i) {
    // Variants 12 and 23 repeat one 16-colour run over 16..207: for example, i = 40 gives (40 -
    // 16) % 16 = 8, so v12[40] is base[24].
    EXPECT_TRUE(SameColour(base[16 + (i - 16) % 16], v12[i])) << i;
    EXPECT_TRUE(SameColour(base[192 + (i - 16) % 16], v23[i])) << i;
  }
}

class DemoHalfBlendFiles : public cTempDirTest {};

TEST_F(DemoHalfBlendFiles, TablesAreSymmetricAndRead) {
  MakeFolders("bmp\\hbt\\");
  ASSERT_TRUE(WriteHalfBlendTables("."));
  const std::vector<cDemoColor> palette = DemoPaletteVariant(5);
  std::vector<uint8_t> table(kHalfBlendTableSize, 0);
  ASSERT_TRUE(HalfBlendTableRead(table.data(), "bmp\\hbt\\hbt05.dat"));
  // Each table is indexed a * 256 + b; symmetry is checked on a sparse grid of steps 7 and 11.
  for (int a = 0; a < 256; a += 7)
    for (int b = 0; b < 256; b += 11) EXPECT_EQ(table[a * 256 + b], table[b * 256 + a]);
  // A colour over itself is that colour.
  for (int a = 0; a < 256; ++a) EXPECT_TRUE(SameColour(palette[a], palette[table[a * 256 + a]])) << a;
  EXPECT_TRUE(FileExists("bmp\\hbt\\hbt23.dat"));
}
}  // namespace
