// The screen effects and the screen colour on the display, in Direct3D and
// in DirectDraw: a known scene (red left half, blue right half, a white
// square in the middle) is drawn, one kind runs at a fixed value on it, and
// the frame is read back at chosen points; a screenshot per kind is kept
// (screen_effect_<mode>_<kind>.bmp under $KV_ARTIFACTS). The tint covers
// the frame in Direct3D, does nothing in DirectDraw at 32 bits and blends
// the palette at 8 bits (full screen).
#include <windows.h>

#include <memory>
#include <string>

#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/pixel_blit.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/screen_effect.h"
#include "tests/game_platform/dd_effect_test_support.h"

namespace {
enum { kGrey16 = 16 };

class ScreenEffectsTest : public cEffectDisplayTest, public ::testing::WithParamInterface<cEffectMode> {
 protected:
  void SetUp() override {
    cEffectDisplayTest::SetUp();
    if (!Start(GetParam(), m_Skip, SystemSurfaces)) return;
    LoadPalette();
    ASSERT_TRUE(DDCreateOffScreen(&SystemSurfaces[kScrWorkSurface], 640, 480, 1, 0, 0, 0));
    ASSERT_TRUE(DDCreateOffScreen(&SystemSurfaces[kScrWorkSurface2], 640, 480, 1, 1, 0, 0));
    m_pScene.reset(new cPlayScene());
  }
  void TearDown() override {
    m_pScene.reset();
    DDUnInit();
    for (DDSURFACEDATA& d : SystemSurfaces) d = DDSURFACEDATA();
    cEffectDisplayTest::TearDown();
  }
  void DrawScene(bool swapped = false) {
    DDSURFACEDATA* bb = &Display.BackBuffer;
    DDFillRect(bb, 0, 0, 320, 480, swapped ? kBlue : kRed);
    DDFillRect(bb, 320, 0, 320, 480, swapped ? kRed : kBlue);
    DDFillRect(bb, 300, 220, 40, 40, kWhite);
  }
  // The entry of kind with its parameters, running at value.
  void Prepare(int kind, std::initializer_list<int> params, double value) {
    m_Entry = cEdScrEffect();
    m_Entry.m_nType = kind;
    int i = 0;
    for (int p : params) m_Entry.m_nParam[i++] = p;
    cScrEffectRun& r = m_pScene->m_ScrEffect;
    r = cScrEffectRun();
    r.m_nIndex = 1;
    r.m_pEntry = &m_Entry;
    r.m_dValue = value;
  }
  // The scene under kind at value (the shake's offset and the slide's
  // position in work), read back after a frozen frame of the effect.
  void Run(int kind, std::initializer_list<int> params, double value, int work, cReadback& rb) {
    Prepare(kind, params, value);
    cScrEffectRun& r = m_pScene->m_ScrEffect;
    r.m_dWork = work;
    r.m_nWork = work;
    LookUseVirtualFrame(1);
    DrawScene();
    m_pScene->RunScreenEffect(1);
    LookUseVirtualFrame(0);
    ASSERT_TRUE(ReadBackBuffer(rb));
    SaveScreenshot(
        rb, ("screen_effect_" + std::string(GetParam().name) + "_" + std::to_string(kind) + ".bmp").c_str());
  }
  std::string m_Skip;
  std::unique_ptr<cPlayScene> m_pScene;
  cEdScrEffect m_Entry;
};

// A kind started with its parameters and value, and the copies that draw
// its frame exactly from the scene (onto colour 16).
struct cExactCase {
  int kind;
  std::initializer_list<int> params;
  double value;
  void (*expect)(cBlitSink& sink);
};

TEST_P(ScreenEffectsTest, EachKindOverAKnownScene) {
  if (!m_Skip.empty()) GTEST_SKIP() << m_Skip;
  const uint32_t red = Colour(kRed), blue = Colour(kBlue), white = Colour(kWhite), grey = Colour(kGrey16);
  struct cCase {
    int kind;
    std::initializer_list<int> params;
    double value;
    int work;
    cProbe probes[3];
  } cases[] = {
      // The slide at x 100: colour 16 where it uncovers the screen.
      {1,
       {10, 0, 0, 640, 0},
       0,
       100,
       {{"uncovered", 50, 240, grey}, {"red", 150, 100, red}, {"blue", 500, 100, blue}}},
      // The shake 8 dots to the right.
      {2, {10, 8, 4}, 0, 8, {{"uncovered", 3, 100, grey}, {"red", 12, 100, red}, {"white", 320, 240, white}}},
      {3, {10, 8, 4}, 0, 8, {{"uncovered", 100, 3, grey}, {"red", 100, 12, red}, {"white", 320, 240, white}}},
      // The blink's hidden phase: the (missing) layers over everything.
      {8,
       {10, 10},
       0,
       0,
       {{"hidden", 100, 100, grey}, {"hidden", 500, 100, grey}, {"hidden", 320, 240, grey}}},
      // Half a turn about the centre.
      {9,
       {10, 0, 360},
       180,
       0,
       {{"blue", 100, 240, blue}, {"red", 540, 240, red}, {"white", 320, 240, white}}},
      // The disc of 50 dots around the centre (no hero: the screen's).
      {10,
       {10, 640, 0},
       50,
       0,
       {{"inside", 320, 240, white}, {"inside", 290, 240, red}, {"outside", 100, 100, grey}}},
      // Twice the size: the window (160, 120, 320, 240).
      {11,
       {10, 640, 1280},
       1280,
       0,
       {{"red", 20, 240, red}, {"blue", 620, 240, blue}, {"white", 320, 240, white}}},
      // Half the size in the middle, colour 16 around it.
      {11,
       {10, 320, 640},
       320,
       0,
       {{"around", 10, 10, grey}, {"red", 200, 200, red}, {"white", 320, 240, white}}},
      // Cells of 8 keep plain areas.
      {13, {10, 8, 60}, 8, 0, {{"red", 100, 100, red}, {"blue", 500, 100, blue}, {"white", 320, 240, white}}},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.kind);
    cReadback rb;
    Run(c.kind, c.params, c.value, c.work, rb);
    if (HasFatalFailure()) return;
    CheckProbes(rb, c.probes, 8);
  }
  // The bands, waves and lens move the picture but keep its colours: the
  // frame is neither the scene nor colour 16 alone.
  cReadback plain;
  LookUseVirtualFrame(0);
  DrawScene();
  ASSERT_TRUE(ReadBackBuffer(plain));
  struct cMoved {
    int kind;
    std::initializer_list<int> params;
    double value;
  } moved[] = {{4, {10, 0, 640, 15}, 40},
               {5, {10, 0, 480, 20}, 40},
               {6, {10, 0, 640, 4}, 30},
               {7, {10, 0, 480, 4}, 30},
               {12, {10, 1500, 5, 0, 0}, 200}};
  for (const cMoved& m : moved) {
    SCOPED_TRACE(m.kind);
    cReadback rb;
    Run(m.kind, m.params, m.value, 0, rb);
    if (HasFatalFailure()) return;
    int changed = 0, greys = 0;
    for (size_t i = 0; i < rb.px.size(); ++i) {
      changed += rb.px[i] != plain.px[i];
      greys += rb.px[i] == grey;
    }
    EXPECT_GT(changed, 1000);
    EXPECT_LT(greys, (int)rb.px.size() / 2);
  }
  // The bands and waves exactly: every row or column of the scene where the
  // arithmetic puts it, colour 16 where none lands.
  const int split_x = ScrSplitBand(480, 15), split_y = ScrSplitBand(640, 20);
  const cExactCase exact[] = {
      {4, {10, 0, 640, 15}, 40, nullptr},
      {5, {10, 0, 480, 20}, 40, nullptr},
      {6, {10, 0, 640, 4}, 30, [](cBlitSink& k) { EffWave(k, 0, 0, 640, 480, 4, 30, 0, 0, 0, 0, false); }},
      {7, {10, 0, 480, 4}, 30, [](cBlitSink& k) { EffWave(k, 0, 0, 640, 480, 4, 30, 0, 0, 0, 0, true); }},
  };
  for (const cExactCase& e : exact) {
    SCOPED_TRACE(e.kind);
    cReadback rb, want;
    Run(e.kind, e.params, e.value, 0, rb);
    if (HasFatalFailure()) return;
    want.px.assign(plain.px.size(), grey);
    cPixelBuffer to{reinterpret_cast<uint8_t*>(want.px.data()), 640, 640, 480, 32};
    cPixelBuffer from{reinterpret_cast<uint8_t*>(plain.px.data()), 640, 640, 480, 32};
    cBufferBlitSink sink(to, from, from, 0);
    if (e.expect)
      e.expect(sink);
    else
      EffSplit(sink, 0, 0, 640, 480, e.kind == 4 ? split_x : split_y, 40, 0, 0, 0, e.kind == 5);
    int wrong = 0, first = -1;
    for (size_t i = 0; i < rb.px.size(); ++i)
      if (rb.px[i] != want.px[i] && wrong++ == 0) first = (int)i;
    EXPECT_EQ(wrong, 0) << "first at " << first % 640 << "," << first / 640;
  }
}

// Frame after frame as the play scene draws them: the scene, the effect,
// what comes after it (the status window), the end of the frame. Each frame
// shows the effect of its own scene, exactly, under what was drawn after it.
TEST_P(ScreenEffectsTest, EffectFrameAfterFrame) {
  if (!m_Skip.empty()) GTEST_SKIP() << m_Skip;
  const uint32_t grey = Colour(kGrey16), white = Colour(kWhite);
  cReadback plain[2];
  for (int k = 0; k < 2; ++k) {
    LookUseVirtualFrame(0);
    DrawScene(k == 1);
    ASSERT_TRUE(ReadBackBuffer(plain[k]));
  }
  const cExactCase cases[] = {
      {6, {10, 0, 640, 4}, 30, [](cBlitSink& k) { EffWave(k, 0, 0, 640, 480, 4, 30, 0, 0, 0, 0, false); }},
      {7, {10, 0, 480, 3}, 20, [](cBlitSink& k) { EffWave(k, 0, 0, 640, 480, 3, 20, 0, 0, 0, 0, true); }},
      {4, {10, 0, 640, 15}, 40, [](cBlitSink& k) { EffSplit(k, 0, 0, 640, 480, 32, 40, 0, 0, 0, false); }},
  };
  const uint64_t wave_passes = DDWavePasses;
  for (const cExactCase& c : cases) {
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(std::to_string(c.kind) + (k ? ", second frame" : ", first frame"));
      Prepare(c.kind, c.params, c.value);
      LookUseVirtualFrame(1);
      DrawScene(k == 1);
      m_pScene->RunScreenEffect(1);
      DDFillRect(&Display.BackBuffer, 8, 8, 16, 16, kWhite);
      LookUseVirtualFrame(0);
      cReadback rb, want;
      ASSERT_TRUE(ReadBackBuffer(rb));
      want.px.assign(plain[k].px.size(), grey);
      cPixelBuffer to{reinterpret_cast<uint8_t*>(want.px.data()), 640, 640, 480, 32};
      cPixelBuffer from{reinterpret_cast<uint8_t*>(plain[k].px.data()), 640, 640, 480, 32};
      cBufferBlitSink sink(to, from, from, 0);
      c.expect(sink);
      for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x) want.px[size_t(y) * 640 + x] = white;
      int wrong = 0, first = -1;
      for (size_t i = 0; i < rb.px.size(); ++i)
        if (rb.px[i] != want.px[i] && wrong++ == 0) first = (int)i;
      EXPECT_EQ(wrong, 0) << "first at " << first % 640 << "," << first / 640;
    }
  }
  // Direct3D draws each wave above in one pass, not line by line.
  EXPECT_EQ(DDWavePasses - wave_passes, DDIsD3D() ? 4u : 0u);
}

TEST_P(ScreenEffectsTest, TintByMode) {
  if (!m_Skip.empty()) GTEST_SKIP() << m_Skip;
  cVector<int32_t> red;
  for (int v : {255, 0, 0, 100, 0, 0, 0, 0}) red.push_back(v);
  DrawScene();
  m_pScene->StartScreenColor(red);
  m_pScene->ApplyScreenColor(0);
  cReadback rb;
  ASSERT_TRUE(ReadBackBuffer(rb));
  SaveScreenshot(rb, ("screen_colour_" + std::string(GetParam().name) + ".bmp").c_str());
  if (DDIsD3D()) {
    // Strength 100 at once: the colour alone.
    const cProbe probes[] = {{"tinted blue", 500, 100, Pack(255, 0, 0)},
                             {"tinted white", 320, 240, Pack(255, 0, 0)}};
    CheckProbes(rb, probes, 8);
    EXPECT_EQ(1, m_pScene->m_ScreenColor.m_bActive);  // it keeps covering
  } else if (Display.nBpp == 8) {
    PALETTEENTRY shown[256];
    ASSERT_EQ(Display.lpPalette->GetEntries(0, 0, 256, shown), DD_OK);
    EXPECT_EQ(255, shown[kBlue].peRed);
    EXPECT_EQ(0, shown[kBlue].peBlue);
    EXPECT_EQ(255, DDBasePalette[kBlue][2]) << "the stage palette stays for the reset";
    LookResetPalette();
    ASSERT_EQ(Display.lpPalette->GetEntries(0, 0, 256, shown), DD_OK);
    EXPECT_EQ(255, shown[kBlue].peBlue);
  } else {
    // DirectDraw above 8 bits: no tint, and the change is over.
    const cProbe probes[] = {{"blue", 500, 100, Colour(kBlue)}, {"white", 320, 240, Colour(kWhite)}};
    CheckProbes(rb, probes, 0);
    EXPECT_EQ(0, m_pScene->m_ScreenColor.m_bActive);
  }
}

const cEffectMode kModes[] = {
    {"d3d9_window", 1, 32, 1}, {"ddraw_window32", 0, 32, 1}, {"ddraw_fullscreen8", 0, 8, 0}};
INSTANTIATE_TEST_SUITE_P(Modes, ScreenEffectsTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<cEffectMode>& i) {
                           return std::string(i.param.name);
                         });
}  // namespace
