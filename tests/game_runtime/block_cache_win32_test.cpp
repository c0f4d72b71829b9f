// The block cells' cache on the display, in Direct3D and in DirectDraw: the
// frame shows the same pixels through the cache as with every cell drawn
// straight, keyed or (cells that hide the view) copied as they are, and
// after a device reset too. In Direct3D a keyed or tinted quad is cut
// to the texels of its picture that show, with the same pixels.
#include <windows.h>

#include <string>
#include <vector>

#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display.h"
#include "game/platform/dd_display_win32.h"
#include "game/runtime/block_cache.h"
#include "game/runtime/graphic_source.h"
#include "game/runtime/look_platform.h"
#include "tests/game_platform/dd_effect_test_support.h"

namespace {
enum { kSheet = 50 };  // a row of the table with no mirrored twin

// A 128 x 64 block sheet: red, green with a transparent 8 x 8 hole in its
// middle, blue, and a transparent cell with a white 4 x 4 dot at (8, 20) of
// it; the second row is transparent throughout.
void WriteSheet() {
  WriteTestPicture("bmp\\Blocks.bmp", 128, 64, [](int x, int y) {
    const int cell = y < 32 ? x / 32 : -1, cx = x % 32;
    if (cell == 0) return kRed;
    if (cell == 1) return (cx >= 12 && cx < 20 && y >= 12 && y < 20) ? kKey : kGreen;
    if (cell == 2) return kBlue;
    return (cell == 3 && cx >= 8 && cx < 12 && y >= 20 && y < 24) ? kWhite : kKey;
  });
}

class BlockCacheTest : public cEffectDisplayTest, public ::testing::WithParamInterface<cEffectMode> {
 protected:
  void SetUp() override {
    cEffectDisplayTest::SetUp();
    if (!Start(GetParam(), m_Skip, SystemSurfaces)) return;
    LoadPalette();
    WriteSheet();
    ASSERT_EQ(DDCreateFromFile(&SystemSurfaces[kSheet], "bmp\\Blocks.bmp", 1, Bpp(), 0, 0, 0, 0, 0, 0), 0);
  }
  void TearDown() override {
    LookReleaseCaches();
    DDUnInit();
    for (DDSURFACEDATA& d : SystemSurfaces) d = DDSURFACEDATA();
    cEffectDisplayTest::TearDown();
  }
  // The frame after the blits drawn one by one over yellow.
  void Straight(const std::vector<cBlockBlt>& blits, int ox, int oy, cReadback& rb) {
    DDFillSurface(&Display.BackBuffer, kYellow);
    for (const cBlockBlt& b : blits)
      LookBltFast(kLookFrame, b.x + ox, b.y + oy, 32, 32, b.table, b.surface, b.sx, b.sy, 1);
    ASSERT_TRUE(ReadBackBuffer(rb));
  }
  // The frame after the blits drawn through cache over yellow; the draw
  // calls it took in *calls.
  void Cached(cBlockCache& cache, const std::vector<cBlockBlt>& blits, int ox, int oy, int opaque,
              cReadback& rb, uint64_t* calls) {
    DDFillSurface(&Display.BackBuffer, kYellow);
    const uint64_t before = DDDrawCalls;
    ASSERT_EQ(1, cache.Draw(0, blits, ox, oy, opaque));
    *calls = DDDrawCalls - before;
    ASSERT_TRUE(ReadBackBuffer(rb));
  }
  // Every pixel the same; the first that is not, named.
  void ExpectSame(const cReadback& want, const cReadback& got, const char* what) {
    for (int y = 0; y < want.h; ++y)
      for (int x = 0; x < want.w; ++x)
        if (want.At(x, y) != got.At(x, y)) {
          ADD_FAILURE() << what << ": pixel " << x << "," << y << " is " << std::hex << got.At(x, y) << ", not "
                        << want.At(x, y);
          return;
        }
  }
  std::string m_Skip;
};

// 21 x 16 cells from the first visible one; cell(column, row) picks the
// sheet's cell (0-3).
std::vector<cBlockBlt> Cells(int (*cell)(int, int)) {
  std::vector<cBlockBlt> blits;
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 21; ++c) blits.push_back({32 * c, 32 * r, kSourceSystem, kSheet, 32 * cell(c, r), 0});
  return blits;
}

TEST_P(BlockCacheTest, ShowsTheCellsAsDrawnStraight) {
  if (!m_Skip.empty()) GTEST_SKIP() << m_Skip;
  const int ox = -7, oy = -13;
  cReadback want, got;
  uint64_t calls = 0;
  // Keyed: cells with holes and transparent ones show the yellow under them.
  const std::vector<cBlockBlt> mixed = Cells([](int c, int r) { return (c + 2 * r) % 4; });
  Straight(mixed, ox, oy, want);
  ASSERT_EQ(want.At(0, 0), Colour(kRed));
  cBlockCache keyed;
  Cached(keyed, mixed, ox, oy, 0, got, &calls);
  ExpectSame(want, got, "first frame");
  SaveScreenshot(got, ("block_cache_" + std::string(GetParam().name) + ".bmp").c_str());
  // The same cells again: one copy of the cache.
  Cached(keyed, mixed, ox, oy, 0, got, &calls);
  EXPECT_EQ(1u, calls);
  ExpectSame(want, got, "second frame");

  // Cells that hide the view, copied unkeyed from the view's corner.
  const std::vector<cBlockBlt> solid = Cells([](int c, int r) { return (c + r) % 2 * 2; });
  Straight(solid, ox, oy, want);
  cBlockCache opaque;
  Cached(opaque, solid, ox, oy, 1, got, &calls);
  ExpectSame(want, got, "opaque cells");
  Cached(opaque, solid, -20, -3, 1, got, &calls);
  EXPECT_EQ(1u, calls);
  Straight(solid, -20, -3, want);
  ExpectSame(want, got, "opaque cells moved within a cell");

  // A device reset loses what the cache held: it is drawn again.
  if (DDIsD3D()) {
    ASSERT_EQ(1, DDRestoreSurface());
    Straight(mixed, ox, oy, want);
    Cached(keyed, mixed, ox, oy, 0, got, &calls);
    EXPECT_GT(calls, 1u);
    ExpectSame(want, got, "after a device reset");
  }
}

TEST_P(BlockCacheTest, QuadsAreCutToTheTexelsThatShow) {
  if (!m_Skip.empty()) GTEST_SKIP() << m_Skip;
  if (!DDIsD3D()) GTEST_SKIP() << "quads are Direct3D's";
  DDSURFACEDATA* bb = &Display.BackBuffer;
  DDSURFACEDATA* sheet = &SystemSurfaces[kSheet];
  DDFillSurface(bb, kBlue);
  const int darker[] = {static_cast<int>(0xFF808080u), D3DTOP_MODULATE};  // vertex colour, colour operation
  const struct {
    const char* what;
    int x, sx, sy, w;  // at (x, 100) from (sx, sy) of the sheet, w x w dots
    bool tinted;
    uint64_t shaded;  // the pixels the quad covers
  } cases[] = {
      {"the dot alone", 100, 96, 0, 32, false, 16},
      {"the dot, tinted", 150, 96, 0, 32, true, 16},
      {"a hole inside a cell", 200, 32, 0, 32, false, 1024},
      {"a transparent cell", 250, 0, 32, 32, false, 0},
      {"stretched: as it is", 300, 96, 0, 64, false, 4096},
  };
  for (const auto& c : cases) {
    const uint64_t before = DDQuadPixels;
    if (c.tinted)
      DDBltFastAlpha(bb, c.x, 100, 32, 32, sheet, c.sx, c.sy, 1, darker);
    else
      DDBlt(bb, c.x, 100, c.w, c.w, sheet, c.sx, c.sy, 32, 32, 1);
    EXPECT_EQ(c.shaded, DDQuadPixels - before) << c.what;
  }
  // Written into, the sheet's texels are no longer known: whole quads.
  DDFillRect(sheet, 0, 0, 1, 1, kRed);
  const uint64_t before = DDQuadPixels;
  DDBltFast(bb, 400, 100, 32, 32, sheet, 96, 0, 1);
  EXPECT_EQ(1024u, DDQuadPixels - before) << "after a write";
  cReadback rb;
  ASSERT_TRUE(ReadBackBuffer(rb));
  SaveScreenshot(rb, "block_cache_cut_quads.bmp");
  const uint32_t blue = Colour(kBlue), white = Colour(kWhite);
  const cProbe probes[] = {
      {"dot", 109, 121, white},          {"beside the dot", 112, 121, blue},   {"above the dot", 109, 119, blue},
      {"hole", 215, 115, blue},          {"around the hole", 205, 105, Colour(kGreen)},
      {"transparent cell", 260, 110, blue}, {"stretched dot", 317, 141, white}, {"stretched, beside", 325, 141, blue},
      {"dot after a write", 409, 121, white}, {"after a write, beside", 420, 110, blue},
  };
  for (const cProbe& p : probes) EXPECT_EQ(p.expected, rb.At(p.x, p.y)) << p.what;
  const uint32_t grey = rb.At(159, 121);
  EXPECT_TRUE(grey != blue && grey != white) << std::hex << grey << ": tinted dot";
  EXPECT_EQ(blue, rb.At(150, 100)) << "beside the tinted dot";
}

const cEffectMode kModes[] = {{"d3d9_window", 1, 32, 1}, {"ddraw_window32", 0, 32, 1}};
INSTANTIATE_TEST_SUITE_P(Modes, BlockCacheTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<cEffectMode>& i) {
                           return std::string(i.param.name);
                         });
}  // namespace
