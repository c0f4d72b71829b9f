// The 16 character effects drawn through the display in Direct3D and in
// DirectDraw: each kind at a fixed value, on a plain and on a scaled
// character, draws only inside its expected rectangle and differs from the
// plain drawing. A contact sheet of every kind and scale is kept per mode
// (chara_effects_<mode>.bmp under $KV_ARTIFACTS). The benchmark draws 20
// characters, each under another effect, and prints the median time of a
// frame (drawing and present) per mode.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display.h"
#include "game/runtime/chara.h"
#include "game/runtime/chara_draw.h"
#include "game/runtime/graphic_source.h"
#include "tests/game_platform/dd_effect_test_support.h"

void DrawCharaPicture(DDSURFACEDATA* back, cCharaBase& c, int e);

namespace {
const cEffectMode kModes[] = {{"d3d9_window", 1, 32, 1}, {"ddraw_window32", 0, 32, 1}};

// Each kind's fixed value and parameter 4 (band count, waves, colour, lens x).
struct cKindCase {
  int kind;
  double value;
  int p4, p5, toggle;
};
const cKindCase kKinds[] = {{0, 0, 0, 0, 0},   {1, 6, 0, 0, 0},    {2, 6, 4, 0, 0},  {3, 6, 4, 0, 0},
                            {4, 4, 2, 0, 0},   {5, 4, 2, 0, 0},    {6, 0, 0, 0, 0},  {7, 45, 0, 0, 0},
                            {8, 30, 0, 0, 0},  {9, 10, 0, 0, 0},   {10, 11, 0, 0, 0}, {11, 48, 0, 0, 0},
                            {12, 8, 4, 4, 0},  {13, 4, kBlue, 0, 0}, {14, 0, 0, 0, 0}, {15, 4, 0, 0, 0},
                            {16, 2, 0, 0, 0}};

class CharaEffectsTest : public cEffectDisplayTest, public ::testing::WithParamInterface<cEffectMode> {
 protected:
  void SetUp() override {
    cEffectDisplayTest::SetUp();
    if (!Start(GetParam(), m_Skip, SystemSurfaces)) return;
    LoadPalette();
    // The character's cell: red with a white patch and a blue stripe, on
    // the sheets the graphic source names (both surfaces), and the work
    // surfaces of scaled characters.
    m_Src = GetGraphicSource(kObjectClassChara, kSheetChara, 1, 0, nullptr, 0);
    for (int k = 0; k < 2; ++k) {
      DDSURFACEDATA* s = &SystemSurfaces[m_Src.m_nSurface[k]];
      ASSERT_TRUE(DDCreateOffScreen(s, 640, 480, 1, k, 0, 0));
      DDFillSurface(s, kKey);
      DDFillRect(s, m_Src.m_nX, m_Src.m_nY, 32, 32, kRed);
      DDFillRect(s, m_Src.m_nX + 5, m_Src.m_nY + 7, 19, 13, kWhite);
      DDFillRect(s, m_Src.m_nX + 27, m_Src.m_nY, 3, 32, kBlue);
    }
    for (int row : {67, 68}) ASSERT_TRUE(DDCreateOffScreen(&SystemSurfaces[row], 640, 480, 1, 1, 0, 0));
  }
  void TearDown() override {
    DDUnInit();
    for (DDSURFACEDATA& d : SystemSurfaces) d = DDSURFACEDATA();
    cEffectDisplayTest::TearDown();
  }
  // A character of that scale at screen (x, y) under the kind's effect.
  void Setup(cChara& c, const cKindCase& k, int scale, int x, int y, cEdCharaEffect& entry) {
    c.m_Def.m_GraphicKind = kSheetChara;
    c.m_Def.m_Giant = int8_t(scale);
    c.m_Def.m_AnimeSet = -1;
    c.m_nGraphicNo = 1;
    c.m_nBaseGfxW = c.m_nBaseGfxH = 32;
    c.m_nGfxW = c.m_nGfxH = 32 * scale;
    c.m_rcScreen[0] = x;
    c.m_rcScreen[1] = y;
    c.m_rcScreen[2] = x + 32 * scale - 1;
    c.m_rcScreen[3] = y + 32 * scale - 1;
    entry.m_nType = k.kind;
    entry.m_nParam[3] = k.p4;
    entry.m_nParam[4] = k.p5;
    c.m_Effect = cCharaEffectRun();
    if (k.kind != 0) {
      c.m_Effect.m_nIndex = 1;
      c.m_Effect.m_pEntry = &entry;
    }
    c.m_Effect.m_dValue = k.value;
    c.m_Effect.m_nToggle = k.toggle;
  }
  // How far outside the character's rectangle a kind may draw.
  static int Margin(const cCharaEffectDraw& d) {
    switch (d.kind) {
      case 1: case 2: case 3: case 4: case 5:
        return d.amount + 1;
      case 7: case 8:
        return d.w / 4 + 2;
      case 11:
        return (d.grow >> 1) + 1;
      case 12:
        return d.lens_g + std::max(std::abs(d.lens_a), std::abs(d.lens_b));
      default:
        return 0;
    }
  }
  cReadback Draw(cChara& c) {
    DDFillSurface(&Display.BackBuffer, kBlack);
    DrawCharaPicture(&Display.BackBuffer, c, 0);
    cReadback rb;
    EXPECT_TRUE(ReadBackBuffer(rb));
    return rb;
  }
  cGraphicSource m_Src;
  std::string m_Skip;
};

TEST_P(CharaEffectsTest, EachKindInItsRectangleAndUnlikePlain) {
  if (!m_Skip.empty()) GTEST_SKIP() << m_Skip;
  const uint32_t black = Colour(kBlack);
  for (int scale : {1, 2}) {
    const int x = 200, y = 160, side = 32 * scale;
    cChara plain_chara;
    cEdCharaEffect plain_entry;
    Setup(plain_chara, kKinds[0], scale, x, y, plain_entry);
    const cReadback plain = Draw(plain_chara);
    for (const cKindCase& k : kKinds) {
      SCOPED_TRACE(std::to_string(k.kind) + " at scale " + std::to_string(scale));
      cChara c;
      cEdCharaEffect entry;
      Setup(c, k, scale, x, y, entry);
      const int margin = Margin(CharaEffectLayout(c, 0, 1));
      const cReadback rb = Draw(c);
      int outside = 0, differ = 0, drawn = 0;
      for (int py = 0; py < rb.h; ++py)
        for (int px = 0; px < rb.w; ++px) {
          const uint32_t p = rb.At(px, py);
          const bool in = px >= x - margin && px < x + side + margin && py >= y - margin && py < y + side + margin;
          if (p != black) ++drawn, outside += !in;
          differ += p != plain.At(px, py);
        }
      EXPECT_EQ(0, outside);
      if (k.kind == 0) {
        EXPECT_EQ(side * side, drawn);
      } else {
        EXPECT_GT(differ, 0) << "looks like plain drawing";
        // Only the blink at its hidden phase draws nothing.
        if (k.kind != 6) {
          EXPECT_GT(drawn, side * side / 4);
        }
      }
    }
  }
  // The contact sheet: every kind in a row, plain characters above, scaled
  // ones below.
  DDFillSurface(&Display.BackBuffer, kBlack);
  for (const cKindCase& k : kKinds)
    for (int scale : {1, 2}) {
      cChara c;
      cEdCharaEffect entry;
      const int col = k.kind % 9, row = k.kind / 9;
      Setup(c, k, scale, 8 + 70 * col + (scale == 1 ? 16 : 0), 16 + 110 * (2 * row + scale - 1), entry);
      DrawCharaPicture(&Display.BackBuffer, c, 0);
    }
  cReadback sheet;
  ASSERT_TRUE(ReadBackBuffer(sheet));
  SaveScreenshot(sheet, (std::string("chara_effects_") + GetParam().name + ".bmp").c_str());
}

TEST_P(CharaEffectsTest, BenchTwentyCharactersUnderEffects) {
  if (!m_Skip.empty()) GTEST_SKIP() << m_Skip;
  std::vector<cChara> charas(20);
  std::vector<cEdCharaEffect> entries(20);
  std::vector<double> ms;
  for (int frame = 0; frame < 90; ++frame) {
    const auto t0 = std::chrono::steady_clock::now();
    DDFillSurface(&Display.BackBuffer, kBlack);
    for (int i = 0; i < 20; ++i) {
      cKindCase k = kKinds[1 + i % 16];
      k.value += frame % 4;
      Setup(charas[i], k, 1 + (i >= 16), 20 + 120 * (i % 5), 20 + 110 * (i / 5), entries[i]);
      DrawCharaPicture(&Display.BackBuffer, charas[i], 0);
    }
    DDFlip();
    if (frame >= 10) ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("bench: 20 characters under effects, %s: median %.2f ms a frame (drawing and present)\n",
              GetParam().name, ms[ms.size() / 2]);
}

INSTANTIATE_TEST_SUITE_P(Modes, CharaEffectsTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<cEffectMode>& i) { return std::string(i.param.name); });
}  // namespace
