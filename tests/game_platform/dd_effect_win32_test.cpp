// The screen and picture effects drawn through the display in each mode and
// read back at a few points: the blit-built effects, the pixel effects, the
// tints and half blends, the colour change and the fades. Each scene leaves
// a screenshot of the back buffer under $KV_ARTIFACTS (else the folder the
// test program started in).
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/bmp_file.h"
#include "common/log.h"
#include "common/platform.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_effect.h"
#include "game/platform/dd_opacity.h"
#include "game/platform/dd_palette.h"
#include "game/platform/pixel_blend.h"
#include "game/platform/pixel_palette.h"
#include "tests/game_platform/dd_effect_test_support.h"
#include "tests/support/test_support.h"

namespace {

class EffectScene : public cEffectDisplayTest, public ::testing::WithParamInterface<cEffectMode> {
 protected:
  void SetUp() override {
    cEffectDisplayTest::SetUp();
    std::string why;
    if (!Start(GetParam(), why)) {
      m_Skip = why;
      return;
    }
    LoadPalette();
    // The source picture: red, green, blue and white quadrants of 32 pixels.
    ASSERT_TRUE(DDCreateOffScreen(&m_Src, 64, 64, 1, 1, 0, 0));
    DDFillRect(&m_Src, 0, 0, 32, 32, kRed);
    DDFillRect(&m_Src, 32, 0, 32, 32, kGreen);
    DDFillRect(&m_Src, 0, 32, 32, 32, kBlue);
    DDFillRect(&m_Src, 32, 32, 32, 32, kWhite);
    ASSERT_TRUE(DDCreateOffScreen(&m_Yellow, 64, 64, 1, 1, 0, 0));
    DDFillSurface(&m_Yellow, kYellow);
    // Left half red, right half transparent.
    ASSERT_TRUE(DDCreateOffScreen(&m_Keyed, 32, 32, 1, 1, 0, 0));
    DDFillSurface(&m_Keyed, kKey);
    DDFillRect(&m_Keyed, 0, 0, 16, 32, kRed);
    DDFillSurface(&Display.BackBuffer, kBlack);
  }
  void TearDown() override {
    for (DDSURFACEDATA* s : {&m_Src, &m_Yellow, &m_Keyed}) DDFreeSurface(s);
    cEffectDisplayTest::TearDown();
  }
  cReadback Read() {
    cReadback rb;
    EXPECT_TRUE(ReadBackBuffer(rb));
    return rb;
  }
  // Reads the back buffer, keeps a screenshot and returns it.
  cReadback Shot(const char* scene) {
    cReadback rb;
    EXPECT_TRUE(ReadBackBuffer(rb));
    SaveScreenshot(rb, (std::string("effect_") + scene + "_" + GetParam().name + ".bmp").c_str());
    return rb;
  }
  DDSURFACEDATA m_Src, m_Yellow, m_Keyed;
  std::string m_Skip;
};

#define SKIP_UNLESS_STARTED() \
  if (!m_Skip.empty()) GTEST_SKIP() << m_Skip;

TEST_P(EffectScene, BlitBuiltEffects) {
  SKIP_UNLESS_STARTED();
  DDSURFACEDATA* bb = &Display.BackBuffer;
  DDWaveBlt(bb, 100, 50, 64, 64, 1, 8.0, 0, &m_Src, 0, 0, 0, 0);
  DDSplitBlt(bb, 200, 50, 64, 64, 16, 4, &m_Src, 0, 0, 0, 1);
  DDRotateDepthBlt(bb, 300, 50, 64, 64, &m_Src, 0, 0, &m_Yellow, 0, 0, 64, 64, 0, 16, 0);
  DDRotateDepthBlt(bb, 400, 50, 64, 64, &m_Src, 0, 0, &m_Yellow, 0, 0, 64, 64, 0, 40, 0);
  DDBurstBlt(bb, 100, 200, 64, 64, &m_Src, 0, 0, 0, 0);
  DDBurstBlt(bb, 300, 220, 64, 64, &m_Src, 0, 0, 10, 0);
  DDCircleBlt(bb, 532, 232, 32, 32, 20, &m_Src, 32, 32, 0);
  DDFrameRect(bb, 100, 350, 60, 40, 3, kYellow);
  DDBltFramed(bb, 200, 350, 40, 30, &m_Src, 2, kWhite);
  DDSURFACEDATA strip;
  ASSERT_TRUE(DDCreateOffScreen(&strip, 100, 10, 1, 1, 0, 0));
  for (int d = 0; d < 10; ++d) DDFillRect(&strip, 10 * d, 0, 10, 10, 20 + 20 * d);
  DDDrawNumber(bb, 300, 350, 10, 10, &strip, 0, 0, 0, 305, 5, 0);
  DDFreeSurface(&strip);

  const cReadback rb = Shot("blit");
  const cProbe probes[] = {
      {"wave row 15 shifted by 8", 108, 65, Colour(kRed)},
      {"wave row 15 left of it", 107, 65, Colour(kBlack)},
      {"wave row 47 shifted by -8", 92, 97, Colour(kBlue)},
      {"wave row 47 left of it", 91, 97, Colour(kBlack)},
      {"split strip 0 moved down", 205, 56, Colour(kRed)},
      {"split strip 0 above it", 205, 52, Colour(kBlack)},
      {"split strip 1 moved up", 220, 109, Colour(kBlue)},
      {"split strip 1 below it", 220, 112, Colour(kBlack)},
      {"turn: narrowed front", 320, 60, Colour(kRed)},
      {"turn: front right half", 344, 60, Colour(kGreen)},
      {"turn: beside it", 310, 60, Colour(kBlack)},
      {"turn: back picture", 432, 80, Colour(kYellow)},
      {"turn: beside the back", 420, 80, Colour(kBlack)},
      {"burst 0 top left", 110, 210, Colour(kRed)},
      {"burst 0 top right", 140, 210, Colour(kGreen)},
      {"burst 0 bottom right", 150, 250, Colour(kWhite)},
      {"burst shard moved up and left", 300, 212, Colour(kRed)},
      {"burst above the shards", 300, 211, Colour(kBlack)},
      {"circle centre", 532, 232, Colour(kWhite)},
      {"circle top left", 522, 222, Colour(kRed)},
      {"circle outside", 507, 232, Colour(kBlack)},
      {"frame top bar", 120, 351, Colour(kYellow)},
      {"frame left bar", 101, 360, Colour(kYellow)},
      {"frame inside", 110, 360, Colour(kBlack)},
      {"frame right bar", 158, 370, Colour(kYellow)},
      {"framed picture", 205, 355, Colour(kRed)},
      {"frame around it", 198, 355, Colour(kWhite)},
      {"beyond the frame", 196, 355, Colour(kBlack)},
      {"number: digit 3", 325, 355, Colour(80)},
      {"number: digit 0", 335, 355, Colour(20)},
      {"number: digit 5", 345, 355, Colour(120)},
      {"number: no leading zero", 315, 355, Colour(kBlack)},
  };
  CheckProbes(rb, probes, 0);
}

// Direct3D's one-pass wave: where a line moved out, and beyond the source
// in a wider target, the target takes the fill colour, whatever it held.
TEST_P(EffectScene, OnePassWaveFillsWhereNoLineLands) {
  SKIP_UNLESS_STARTED();
  if (!DDIsD3D()) GTEST_SKIP() << "a Direct3D pass";
  int shifts[64];
  for (int y = 0; y < 64; ++y) shifts[y] = y < 32 ? 8 : -8;
  struct cCase {
    int width;  // the target's; the source is 64 x 64
    cProbe probes[5];
  };
  const cCase cases[] = {
      {64,
       {{"top rows moved right: filled", 4, 10, Colour(kWhite)},
        {"red after them", 8, 10, Colour(kRed)},
        {"bottom rows moved left: blue", 0, 40, Colour(kBlue)},
        {"white from 24", 24, 40, Colour(kWhite)},
        {"filled from 56", 56, 40, Colour(kWhite)}}},
      {96,
       {{"top rows moved right: filled", 4, 10, Colour(kWhite)},
        {"green from 40", 40, 10, Colour(kGreen)},
        {"beyond the source: filled", 80, 10, Colour(kWhite)},
        {"bottom rows: blue", 0, 40, Colour(kBlue)},
        {"beyond the source below", 90, 60, Colour(kWhite)}}},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.width);
    DDSURFACEDATA target;
    ASSERT_TRUE(DDCreateOffScreen(&target, c.width, 64, 0, 1, 0, 0));
    DDFillSurface(&target, kYellow);
    ASSERT_TRUE(DDWaveBltD3D(&target, &m_Src, shifts, 64, false, PalNumToRGB(kWhite)));
    DDFillSurface(&Display.BackBuffer, kBlack);
    DDBltFast(&Display.BackBuffer, 0, 0, c.width, 64, &target, 0, 0, 0);
    DDFreeSurface(&target);
    CheckProbes(Read(), c.probes, 0);
  }
}

// Which cells hide what they are drawn over: learnt from the texels in
// Direct3D, and learnt again after each write; DirectDraw does not tell.
TEST_P(EffectScene, OpaqueCellsAndWritesIntoThem) {
  SKIP_UNLESS_STARTED();
  const int d3d = DDIsD3D() ? 1 : 0;
  struct cCase {
    const char* after;
    void (*write)(DDSURFACEDATA* s);
    int cells[4];  // the 32 x 32 cells of m_Src: top left, top right, bottom left, bottom right
  } cases[] = {
      {"the four quadrants", nullptr, {1, 1, 1, 1}},
      {"a transparent pixel in the top right",
       [](DDSURFACEDATA* s) { DDFillRect(s, 40, 10, 1, 1, kKey); },
       {1, 0, 1, 1}},
      {"the pixel painted over", [](DDSURFACEDATA* s) { DDFillRect(s, 40, 10, 1, 1, kGreen); }, {1, 1, 1, 1}},
      {"a keyed picture over the bottom left",
       [](DDSURFACEDATA* s) { DDBltFast(s, 0, 32, 32, 32, s, 32, 0, 0); },
       {1, 1, 1, 1}},
      {"a transparent row in the bottom right",
       [](DDSURFACEDATA* s) { DDFillRect(s, 32, 63, 32, 1, kKey); },
       {1, 1, 1, 0}},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.after);
    if (c.write) c.write(&m_Src);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(d3d * c.cells[i], DDAreaOpaque(&m_Src, 32 * (i % 2), 32 * (i / 2), 32, 32)) << "cell " << i;
  }
  // Half transparent; areas that are not one cell; a translucent blit.
  EXPECT_EQ(0, DDAreaOpaque(&m_Keyed, 0, 0, 32, 32));
  EXPECT_EQ(0, DDAreaOpaque(&m_Src, 16, 0, 32, 32));
  EXPECT_EQ(0, DDAreaOpaque(&m_Src, 48, 0, 32, 32));
  DDSetAlpha(0x80FFFFFF);
  EXPECT_EQ(0, DDAreaOpaque(&m_Src, 0, 0, 32, 32));
  DDResetAlpha();
  EXPECT_EQ(d3d, DDAreaOpaque(&m_Src, 0, 0, 32, 32));
}

TEST_P(EffectScene, PixelEffects) {
  SKIP_UNLESS_STARTED();
  DDSURFACEDATA* bb = &Display.BackBuffer;
  EXPECT_TRUE(DDMosaicBlt(bb, 100, 50, 64, 64, 48, &m_Src, 0, 0, 0));
  EXPECT_TRUE(DDBlurBlt(bb, 200, 50, 64, 64, 2, 2, &m_Src, 0, 0, 0));
  EXPECT_TRUE(DDLensBlt(bb, 332, 82, 20, 0, &m_Src, 32, 32, 0));
  // A lens far larger than its source: only the source's own pixels show.
  EXPECT_TRUE(DDLensBlt(bb, 500, 100, 150, 30, &m_Src, 32, 32, 0));
  EXPECT_TRUE(DDRotationBlt(bb, 132, 232, 64, 64, 32, 32, 90, &m_Src, 0, 0, 0));
  EXPECT_TRUE(DDRotationBlt(bb, 332, 232, 64, 64, 32, 32, 0, &m_Src, 0, 0, 0));
  EXPECT_TRUE(DDMosaicBlt(bb, 100, 350, 64, 64, 0, &m_Src, 0, 0, 0));  // cell 0: nothing
  EXPECT_TRUE(DDBlurBlt(bb, 100, 350, 64, 64, 0, 2, &m_Src, 0, 0, 0));

  const cReadback rb = Shot("pixel");
  const uint32_t red = Colour(kRed), green = Colour(kGreen), blue = Colour(kBlue), white = Colour(kWhite),
                 black = Colour(kBlack);
  const bool d3d = DDIsD3D();
  const cProbe probes[] = {
      {"mosaic first cell", 110, 60, Mix({{red, 1024}, {green, 512}, {blue, 512}, {white, 256}})},
      {"mosaic second cell", 155, 60, Mix({{green, 512}, {white, 256}})},
      {"blur inside red", 210, 60, red},
      {"blur across red and green", 232, 60, Mix({{red, 8}, {green, 8}})},
      {"lens centre", 332, 82, white},
      {"lens inside", 340, 90, white},
      {"lens rim", 332, 62, green},
      {"large lens centre", 500, 100, white},
      {"large lens beyond its source", 360, 100, black},
      {"rotation 90: red to the top right", 142, 222, red},
      {"rotation 90: blue to the top left", 122, 222, blue},
      {"rotation 90: green to the bottom right", 142, 242, green},
      {"rotation 90: white to the bottom left", 122, 242, white},
      {"rotation 0", 322, 222, red},
      {"rotation 0 bottom right", 342, 242, white},
      {"mosaic cell 0 draws nothing", 110, 360, black},
  };
  CheckProbes(rb, probes, 0);
  (void)d3d;
}

TEST_P(EffectScene, TintsAndHalfBlends) {
  SKIP_UNLESS_STARTED();
  DDSURFACEDATA* bb = &Display.BackBuffer;
  const bool d3d = DDIsD3D();
  const int tol = d3d ? 1 : 0;  // Direct3D blends in the device, rounding its own way
  DDFillRect(bb, 0, 0, 640, 200, kBlue);
  EXPECT_TRUE(DDHalfBlendBlt(bb, 100, 50, 32, 32, &m_Src, 0, 0, 0, nullptr));
  EXPECT_TRUE(DDHalfBlendBlt(bb, 200, 50, 32, 32, &m_Keyed, 0, 0, 1, nullptr));
  EXPECT_TRUE(
      DDHalfBlend_SimpleColor(bb, 300, 50, 32, 32, &m_Src, 0, 0, 0, DDPaletteBuffer, nullptr, kBlue, 1));
  EXPECT_TRUE(
      DDHalfBlend_SimpleColor(bb, 400, 50, 32, 32, &m_Src, 0, 0, 0, DDPaletteBuffer, nullptr, kGreen, 0));
  const cReadback rb = Shot("blend");
  const uint32_t red = Colour(kRed), blue = Colour(kBlue), white = Colour(kWhite);
  const uint32_t half = HalfOf(red, blue);
  const cProbe probes[] = {
      {"half blend red over blue", 110, 60, half},
      {"half blend, keyed part", 205, 60, half},
      {"half blend, transparent part skipped", 225, 60, blue},
      {"tint red toward blue, level 1", 310, 60, TintOf(red, kBlue, 1)},
      {"tint level 0 draws nothing", 410, 60, blue},
  };
  CheckProbes(rb, probes, tol);

  // The colour change covers the whole surface, whatever the rectangle.
  DDFillSurface(bb, kWhite);
  EXPECT_EQ(DDChangeColor(bb, 0, 300, 10, 10, 128, 0, 0, 0), 1);
  const cReadback changed = Shot("change_colour");
  const cProbe change[] = {
      {"colour change", 600, 20, d3d ? Mix({{white, 128}, {Colour(kBlack), 127}}) : white}};
  CheckProbes(changed, change, tol);
  if (!d3d) {
    EXPECT_TRUE(EcLogHas("は未対応")) << "DDChangeColor is reported in DirectDraw mode";
    return;
  }
  // With the virtual back buffer on, the half blend works on the pixels of
  // the virtual back buffer, which reaches the back buffer when switched off.
  DDUseVirBackBuffer(1);
  DDFillRect(bb, 0, 0, 640, 480, kBlue);
  EXPECT_TRUE(DDHalfBlendBlt(bb, 100, 50, 32, 32, &m_Src, 0, 0, 0, nullptr));
  EXPECT_TRUE(DDHalfBlendBlt(bb, 200, 50, 32, 32, &m_Keyed, 0, 0, 1, nullptr));
  DDUseVirBackBuffer(0);
  const cReadback vir = Shot("blend_virtual");
  EXPECT_EQ(vir.At(110, 60), half);
  EXPECT_EQ(vir.At(205, 60), half);
  EXPECT_EQ(vir.At(225, 60), blue);
}

TEST_P(EffectScene, FadeOutAndIn) {
  SKIP_UNLESS_STARTED();
  DDSURFACEDATA* bb = &Display.BackBuffer;
  const bool d3d = DDIsD3D();
  const int tol = d3d ? 1 : 0;
  const uint32_t white = Colour(kWhite), black = Colour(kBlack);
  for (int frame = 1; frame <= 10; ++frame) {
    // The scene draws its frame, then the fade lays itself over it. In
    // DirectDraw mode the fade shows the frame copied at its start, so the
    // red drawn later must not show.
    DDFillSurface(bb, frame == 1 || d3d ? kWhite : kRed);
    const bool ended = DDFadeOut(DDBasePalette, 0, 255, 0, 0, 0, 10, DDPaletteBuffer, 0);
    EXPECT_EQ(ended, frame == 10) << "frame " << frame;
    if (frame == 5 || frame == 10) {
      const cReadback rb = frame == 5 ? Shot("fadeout5") : Read();
      // Frame 5 is drawn at 50 degrees: weight sin 50 x 256 = 196.
      const cProbe probes[] = {{"fade", 320, 240, frame == 5 ? FadeOf(white, 196) : black}};
      CheckProbes(rb, probes, tol);
    }
  }
  // A finished fade starts again; finish draws the end state at once.
  DDFillSurface(bb, kWhite);
  EXPECT_TRUE(DDFadeOut(DDBasePalette, 0, 255, 0, 0, 0, 10, DDPaletteBuffer, 1));
  cReadback rb = Read();
  EXPECT_EQ(rb.At(10, 10), black);

  int frames = 0;
  bool ended = false;
  while (!ended && frames < 20) {
    DDFillSurface(bb, kWhite);
    ended = DDFadeIn(DDBasePalette, 0, 255, 0, 0, 0, 30, DDPaletteBuffer, 0);
    ++frames;
    if (frames == 1) {
      rb = Read();
      EXPECT_EQ(rb.At(100, 100), black) << "a fade-in starts from the colour";
    }
  }
  EXPECT_EQ(frames, 4);
  rb = Read();
  EXPECT_EQ(rb.At(100, 100), white);
  if (d3d) {
    EXPECT_EQ(DDFade_UnPal(bb, 128, 0, 0, 0, &m_Src), 1);
    EXPECT_TRUE(EcLogHas("D3DではDDFade_UnPalは未対応"));
  }
}

// Milliseconds per frame of the heaviest full-screen effects, each drawn from
// a copy of the screen into the back buffer and presented, beside an empty
// frame (fill and present) of the same run. Not part of the test run; start
// it with --gtest_also_run_disabled_tests --gtest_filter=*FrameTimes*.
TEST_P(EffectScene, DISABLED_FrameTimes) {
  SKIP_UNLESS_STARTED();
  DDSURFACEDATA* bb = &Display.BackBuffer;
  DDSURFACEDATA screen;
  ASSERT_TRUE(DDCreateOffScreen(&screen, 640, 480, 0, 1, 0, 0));
  for (int y = 0; y < 480; y += 32)
    for (int x = 0; x < 640; x += 32) DDFillRect(&screen, x, y, 32, 32, 16 + (x / 32 + y / 32 * 20) % 200);
  const int frames = 60;
  auto present = [] {
    if (DDIsD3D())
      DDFlip();
    else
      DDPresentDirectDraw(0, 0);
  };
  struct cCase {
    const char* name;
    void (*draw)(DDSURFACEDATA* bb, DDSURFACEDATA* screen, int frame);
  } cases[] = {
      {"empty frame", [](DDSURFACEDATA* bb, DDSURFACEDATA*, int) { DDFillSurface(bb, kBlack); }},
      {"copy of the screen",
       [](DDSURFACEDATA* bb, DDSURFACEDATA* s, int) { DDBltFast(bb, 0, 0, 640, 480, s, 0, 0, 0); }},
      {"blur radius 2",
       [](DDSURFACEDATA* bb, DDSURFACEDATA* s, int) { DDBlurBlt(bb, 0, 0, 640, 480, 2, 2, s, 0, 0, 0); }},
      {"lens radius 200",
       [](DDSURFACEDATA* bb, DDSURFACEDATA* s, int f) {
         DDBltFast(bb, 0, 0, 640, 480, s, 0, 0, 0);
         DDLensBlt(bb, 320, 240, 200, 40 + f % 60, s, 320, 240, 0);
       }},
      {"rotation",
       [](DDSURFACEDATA* bb, DDSURFACEDATA* s, int f) {
         DDFillSurface(bb, kBlack);
         DDRotationBlt(bb, 320, 240, 640, 480, 320, 240, 7 + f, s, 0, 0, 0);
       }},
      {"fade",
       [](DDSURFACEDATA* bb, DDSURFACEDATA* s, int) {
         DDBltFast(bb, 0, 0, 640, 480, s, 0, 0, 0);
         DDFadeOut(DDBasePalette, 0, 255, 0, 0, 0, 0.5, DDPaletteBuffer, 0);
       }},
  };
  for (const cCase& c : cases) {
    DDFadeAngles = cFadeAngles();
    std::vector<double> ms;
    LARGE_INTEGER freq, t0, t1;
    QueryPerformanceFrequency(&freq);
    for (int f = 0; f < frames; ++f) {
      QueryPerformanceCounter(&t0);
      c.draw(bb, &screen, f);
      present();
      QueryPerformanceCounter(&t1);
      ms.push_back(1000.0 * static_cast<double>(t1.QuadPart - t0.QuadPart) /
                   static_cast<double>(freq.QuadPart));
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-20s %-20s %7.2f ms/frame (median of %d)\n", GetParam().name, c.name, ms[ms.size() / 2],
                frames);
  }
  DDFreeSurface(&screen);
}

INSTANTIATE_TEST_SUITE_P(Modes, EffectScene, ::testing::ValuesIn(kEffectModes),
                         [](const ::testing::TestParamInfo<cEffectMode>& i) {
                           return std::string(i.param.name);
                         });

// 8 bits per pixel (full screen only): fades change the palette, not the
// pixels; tints and half blends go through the half-blend table.
class EightBitEffects : public cEffectDisplayTest, public ::testing::WithParamInterface<cEffectMode> {};

TEST_P(EightBitEffects, PaletteFadesAndTableBlends) {
  std::string why;
  if (!Start(GetParam(), why)) GTEST_SKIP() << why;
  LoadPalette();
  if (HasFatalFailure()) return;
  // A table that lays colour b over a as index (a + b) / 2.
  MakeFolders("bmp\\hbt\\");
  std::vector<uint8_t> bytes(kHalfBlendTableSize);
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) bytes[a * 256 + b] = static_cast<uint8_t>((a + b) / 2);
  WriteFileBytes("bmp\\hbt\\hbt00.dat", bytes);
  std::vector<uint8_t> table(kHalfBlendTableSize);
  EXPECT_FALSE(DDLoadHalfBlendTable(table.data(), "bmp\\hbt\\hbt01.dat"));
  ASSERT_TRUE(DDLoadHalfBlendTable(table.data(), "bmp\\hbt\\hbt00.dat"));

  DDSURFACEDATA* bb = &Display.BackBuffer;
  DDSURFACEDATA src;
  ASSERT_TRUE(DDCreateOffScreen(&src, 32, 32, 1, 1, 0, 0));
  DDFillSurface(&src, 100);
  DDFillRect(&src, 16, 0, 16, 32, kKey);
  DDFillSurface(bb, 40);
  DDFillRect(bb, 0, 100, 64, 32, kKey);
  EXPECT_TRUE(DDHalfBlendBlt(bb, 0, 0, 32, 32, &src, 0, 0, 1, table.data()));
  EXPECT_TRUE(DDHalfBlendBlt(bb, 0, 100, 32, 32, &src, 0, 0, 1, table.data()));
  EXPECT_TRUE(
      DDHalfBlend_SimpleColor(bb, 100, 0, 32, 32, &src, 0, 0, 1, DDBasePalette, table.data(), 200, 2));
  EXPECT_TRUE(DDMosaicBlt(bb, 200, 0, 32, 32, 16, &src, 0, 0, 1));
  EXPECT_TRUE(DDBlurBlt(bb, 300, 0, 32, 32, 2, 2, &src, 0, 0, 0));
  cReadback rb;
  ASSERT_TRUE(ReadBackBuffer(rb));
  SaveScreenshot(rb, "effect_8bit.bmp");
  EXPECT_EQ(rb.At(5, 5), 70u) << "table[40 x 256 + 100]";
  EXPECT_EQ(rb.At(20, 5), 40u) << "transparent source skipped";
  EXPECT_EQ(rb.At(5, 105), 100u) << "transparent destination takes the source";
  EXPECT_EQ(rb.At(105, 5), 175u) << "two steps toward 200: 150, then 175";
  EXPECT_EQ(rb.At(120, 5), 40u);
  EXPECT_EQ(rb.At(205, 5), 100u) << "mosaic takes the top-left pixel";
  EXPECT_EQ(rb.At(220, 5), 40u) << "mosaic cell with a transparent top-left pixel stays";
  EXPECT_EQ(rb.At(305, 5), 40u) << "no blur at 8 bits";
  DDFreeSurface(&src);

  // The fade changes the palette entries only; the tenth frame ends it.
  unsigned char loaded[256][4];
  std::memcpy(loaded, DDPaletteBuffer, sizeof loaded);
  for (int frame = 1; frame <= 10; ++frame) {
    EXPECT_EQ(DDFadeOut(DDBasePalette, 0, 255, 0, 0, 0, 10, DDPaletteBuffer, 0), frame == 10) << frame;
    if (frame == 5) {
      EXPECT_EQ(DDBasePalette[kWhite][0], (255 * 196) >> 8);
      EXPECT_EQ(DDBasePalette[kWhite][3], 1);
      PALETTEENTRY shown[256];
      ASSERT_EQ(Display.lpPalette->GetEntries(0, 0, 256, shown), DD_OK);
      EXPECT_EQ(shown[kWhite].peRed, DDBasePalette[kWhite][0]);
    }
  }
  for (int i = 0; i < 256; ++i)
    ASSERT_EQ(DDBasePalette[i][0] | DDBasePalette[i][1] | DDBasePalette[i][2], 0) << i;
  EXPECT_EQ(std::memcmp(loaded, DDPaletteBuffer, sizeof loaded), 0) << "the loaded colours stay";
  ASSERT_TRUE(ReadBackBuffer(rb));
  EXPECT_EQ(rb.At(5, 5), 70u);

  // The palette rotation shifts a range at this depth.
  unsigned char rotated[256][4];
  PalRotate(rotated, 16, 207, 16, 1, DDPaletteBuffer);
  EXPECT_EQ(std::memcmp(rotated[16], DDPaletteBuffer[32], 4), 0);
  EXPECT_TRUE(DDRestore());
}

const cEffectMode kEightBit[] = {{"ddraw_fullscreen8", 0, 8, 0}};
INSTANTIATE_TEST_SUITE_P(Modes, EightBitEffects, ::testing::ValuesIn(kEightBit),
                         [](const ::testing::TestParamInfo<cEffectMode>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
