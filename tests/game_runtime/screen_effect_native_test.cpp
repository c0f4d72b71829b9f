// The screen effects and the screen colour: the kinds' arithmetic, what
// each kind draws on a frame, the sweep's frames (the slide's lag, the
// blink's phases, the end, frozen frames), an unknown kind, and the colour
// levels frame by frame for a tint, a restore and flashes in both display
// modes. Also: a change of the hero's sight makes the sight mask again.
#include "game/runtime/screen_effect.h"

#include <string>
#include <vector>

#include "editor/data/database.h"
#include "game/data/effect_presets.h"
#include "game/data/game_globals.h"
#include "game/runtime/expression.h"
#include "game/runtime/hero.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/status_ops.h"
#include "tests/game_runtime/play_driver.h"
#include "tests/support/test_support.h"

namespace {
using Lines = std::vector<std::string>;

TEST(ScreenEffectArithmetic, SplitBandsShakeAndSlide) {
  EXPECT_EQ(32, ScrSplitBand(480, 15));
  EXPECT_EQ(69, ScrSplitBand(480, 7));
  EXPECT_EQ(32, ScrSplitBand(640, 20));
  EXPECT_EQ(480, ScrSplitBand(480, 0));  // a count below 1 counts as 1
  EXPECT_EQ(480, ScrSplitBand(480, -3));

  // Amplitude 4, 4 shakes, time 10: 64 / 60 dots a frame, from 0 right to 4,
  // back to -4 and right again.
  double offset = 0;
  int direction = 0;
  std::vector<double> seen;
  for (int k = 0; k < 12; ++k) {
    ScrShakeStep(&offset, &direction, 4, 4, 10);
    seen.push_back(offset);
  }
  const double s = 64.0 / 60.0;
  EXPECT_DOUBLE_EQ(s, seen[0]);
  EXPECT_DOUBLE_EQ(4.0, seen[3]);  // 4.27 held at the amplitude, turning back
  EXPECT_DOUBLE_EQ(4.0 - s, seen[4]);
  EXPECT_DOUBLE_EQ(-4.0, seen[11]);  // -4.53 held at the other side
  EXPECT_EQ(0, direction);
  // A time below 1 counts as 1 instead of dividing by 0.
  offset = 0, direction = 0;
  ScrShakeStep(&offset, &direction, 4, 1, 0);
  EXPECT_DOUBLE_EQ(4.0 * 4 / 6, offset);

  // The slide with the defaults: 0, 0 to 640, 0 over 10 tenths.
  struct Case {
    double value;
    int x, y;
  } slides[] = {{0, 0, 0}, {1.0 / 6, 10, 0}, {5, 320, 0}, {10, 640, 0}};
  for (const Case& c : slides) {
    int x = -1, y = -1;
    ScrMovePoint(0, 0, 640, 0, 10, c.value, &x, &y);
    EXPECT_EQ(c.x, x) << c.value;
    EXPECT_EQ(c.y, y) << c.value;
  }
  int x, y;
  ScrMovePoint(10, 20, 30, 40, 0, 1, &x, &y);  // time 0 counts as 1
  EXPECT_EQ(30, x);
  EXPECT_EQ(40, y);
}

TEST(ScreenEffectArithmetic, ZoomLensAndCircle) {
  struct Case {
    double value;
    int cx, cy, enlarge, x, y, w, h;
  } cases[] = {
      {1280, 300, 200, 1, 140, 80, 320, 240},  // s = 2: centred on the hero
      {1280, 10, 10, 1, 0, 0, 320, 240},       // kept on the screen
      {1280, 630, 470, 1, 320, 240, 320, 240},
      {960, 320, 240, 1, 106, 80, 426, 320},  // s = 1.5: centred, not where 640 / s² would put it
      {640, 100, 100, 1, 0, 0, 640, 480},
      {320, 0, 0, 0, 160, 120, 320, 240},  // s = 0.5: half size in the middle
      {0, 0, 0, 0, 320, 240, 0, 0},
  };
  for (const Case& c : cases) {
    int enlarge, x, y, w, h;
    ScrZoomRect(c.value, c.cx, c.cy, &enlarge, &x, &y, &w, &h);
    EXPECT_EQ(c.enlarge, enlarge) << c.value << " " << c.cx;
    EXPECT_EQ(c.x, x) << c.value << " " << c.cx;
    EXPECT_EQ(c.y, y) << c.value << " " << c.cy;
    EXPECT_EQ(c.w, w) << c.value;
    EXPECT_EQ(c.h, h) << c.value;
  }
  EXPECT_EQ(452, ScrLensRadius(320, 240));  // trunc(1.414 x 320)
  EXPECT_EQ(905, ScrLensRadius(0, 240));    // 640 dots to the far edge
  EXPECT_EQ(int(1.4142135623730951 * 700), ScrLensRadius(700, 240));
  int hw, hh;
  ScrCircleClip(16, 240, &hw, &hh);  // at the left edge: 640 - cx
  EXPECT_EQ(624, hw);
  EXPECT_EQ(240, hh);
  ScrCircleClip(500, 100, &hw, &hh);
  EXPECT_EQ(500, hw);
  EXPECT_EQ(380, hh);
}

class ScreenEffectTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    m_Driver.reset(new cPlayDriver());
    cGameStage s = test_stage::Make(20, 15);
    test_stage::Hero(s, 5, 5);
    m_Driver->Start(s);
    Database.m_vScrEffect.assign(2, cEdScrEffect());
    LookRecording(true);
  }
  void TearDown() override {
    LookRecording(false);
    ScrEffectTemplates.clear();
    ScrEffectTemplatesRev.clear();
    m_Driver.reset();
    cTempDirTest::TearDown();
  }
  cPlayScene& Scene() { return m_Driver->Scene(); }
  // Entry 1 of the given kind and parameters, started.
  void Start(int kind, std::vector<int> params, int exec_type = 0, int loop = 0) {
    cEdScrEffect& e = Database.m_vScrEffect[1];
    e.m_nType = kind;
    for (int i = 0; i < 5; ++i) e.m_nParam[i] = i < (int)params.size() ? params[i] : 0;
    MakeReversedEffectLists();
    BuildScrEffectTables(ScrEffectTemplates, ScrEffectTemplatesRev);
    Scene().m_ScrEffect.Start(1, exec_type, loop);
  }
  // One run of the effect: what it drew.
  Lines Frame(int frozen = 0) {
    LookRecord().clear();
    Scene().RunScreenEffect(frozen);
    return LookRecord();
  }
  // The hero's picture centre on the screen.
  void Centre(int* cx, int* cy) {
    const cHero& h = Player[P1];
    *cx = h.m_rcScreen[0] + (h.m_nGfxW >> 1);
    *cy = h.m_rcScreen[1] + (h.m_nGfxH >> 1);
  }
  std::unique_ptr<cPlayDriver> m_Driver;
};

const std::string kCopy67 = "copyframe 67", kCopy68 = "copyframe 68", kClear = "fill -1 0 0 640 480 16";
// A kind started with its parameters, and what its first frame draws.
struct cFirstFrame {
  int kind;
  std::vector<int> params;
  Lines first;
};

TEST_F(ScreenEffectTest, EachKindDrawsItsFrame) {
  int cx, cy;
  Centre(&cx, &cy);
  int hw, hh;
  ScrCircleClip(cx, cy, &hw, &hh);
  const std::string c = std::to_string(cx) + " " + std::to_string(cy);
  const cFirstFrame cases[] = {
      {1, {10, 0, 0, 640, 0}, {kCopy67, kClear, "blt -1 0 0 640 480 67 0 0 0"}},
      {2, {10, 4, 4}, {kCopy67, kClear, "blt -1 0 0 640 480 67 0 0 0"}},
      {3, {10, 4, 4}, {kCopy67, kClear, "blt -1 0 0 640 480 67 0 0 0"}},
      {4, {10, 0, 640, 15}, {kCopy67, kClear, "split 32 0 67 0"}},
      {5, {10, 8, 480, 20}, {kCopy67, kClear, "split 32 8 67 1"}},
      {6, {10, 3, 640, 0}, {kCopy67, "wave 1 3 0 67 0"}},  // no waves count as one; the wave fills
      {7, {10, 0, 480, 20}, {kCopy67, "wave 20 0 0 67 1"}},
      {8, {10, 10}, {"fill -1 0 0 640 480 16"}},  // no layers: colour 16 covers the stage
      {9, {10, 90, 1440}, {kCopy68, kClear, "rotate 90 68"}},
      {10,
       {10, 640, 0},
       {kCopy67, kClear,
        "circleclip " + c + " " + std::to_string(hw) + " " + std::to_string(hh) + " 640 67"}},
      {11,
       {10, 1280, 640},
       {kCopy68, "stretch -1 0 0 640 480 68 " + std::to_string(cx - 160) + " " + std::to_string(cy - 120) +
                     " 320 240 1"}},
      {11, {10, 320, 640}, {kCopy68, kClear, "stretch -1 160 120 320 240 68 0 0 640 480 1"}},
      {12,
       {10, 1500, 5, 0, 0},
       {kCopy68, kClear, "lens " + c + " " + std::to_string(ScrLensRadius(cx, cy)) + " 1500 68"}},
      {13, {10, 1, 60}, {kCopy68, kClear, "mosaic 1 68"}},
  };
  for (const cFirstFrame& k : cases) {
    SCOPED_TRACE(k.kind);
    Start(k.kind, k.params);
    EXPECT_EQ(k.first, Frame());
    EXPECT_EQ(1, Scene().m_ScrEffect.Running());
  }
}

// Where the display hands the frame over instead of copying it, the kinds
// drawn back by opaque copies alone read the frame handed over; the others
// still read their work surface's copy (they lock it or blend from it).
TEST_F(ScreenEffectTest, HandedOverFrameIsReadByTheCopyingKinds) {
  LookSetFrameTaken(1);
  const std::string take = "takeframe 67";
  const cFirstFrame cases[] = {
      {1, {10, 0, 0, 640, 0}, {take, kClear, "blt -1 0 0 640 480 -2 0 0 0"}},
      {2, {10, 4, 4}, {take, kClear, "blt -1 0 0 640 480 -2 0 0 0"}},
      {3, {10, 4, 4}, {take, kClear, "blt -1 0 0 640 480 -2 0 0 0"}},
      {4, {10, 0, 640, 15}, {take, kClear, "split 32 0 -2 0"}},
      {5, {10, 8, 480, 20}, {take, kClear, "split 32 8 -2 1"}},
      {6, {10, 3, 640, 4}, {take, "wave 4 3 0 -2 0"}},
      {7, {10, 0, 480, 20}, {take, "wave 20 0 0 -2 1"}},
      {9, {10, 90, 1440}, {kCopy68, kClear, "rotate 90 68"}},
      {11, {10, 320, 640}, {kCopy68, kClear, "stretch -1 160 120 320 240 68 0 0 640 480 1"}},
      {13, {10, 1, 60}, {kCopy68, kClear, "mosaic 1 68"}},
  };
  for (const cFirstFrame& k : cases) {
    SCOPED_TRACE(k.kind);
    Start(k.kind, k.params);
    // A frozen frame (a pause) draws from the frame handed over too.
    EXPECT_EQ(k.first, Frame(1));
    EXPECT_EQ(k.first, Frame());
  }
}

TEST_F(ScreenEffectTest, SlideLagsItsValueAndEndsAfter67Frames) {
  Start(1, {10, 0, 0, 640, 0});
  std::vector<std::string> blts;
  int frames = 0;
  while (Scene().m_ScrEffect.Running() && frames < 100) {
    const Lines l = Frame();
    blts.push_back(l.at(2));
    ++frames;
  }
  EXPECT_EQ(67, frames);
  EXPECT_EQ("blt -1 0 0 640 480 67 0 0 0", blts[0]);
  EXPECT_EQ("blt -1 0 0 640 480 67 0 0 0", blts[1]);  // still at the start
  EXPECT_EQ("blt -1 10 0 640 480 67 0 0 0", blts[2]);
  EXPECT_EQ("blt -1 693 0 640 480 67 0 0 0", blts[66]);  // a little past 640 in the last frame
  // The end puts the virtual back buffer back.
  EXPECT_EQ("virtual 0", LookRecord().back());
}

TEST_F(ScreenEffectTest, BlinkHidesFramesOneToEleven) {
  Start(8, {100, 10});
  std::string phases;
  for (int k = 1; k <= 32; ++k) phases += Frame().empty() ? 'o' : 'x';
  EXPECT_EQ(std::string(11, 'x') + std::string(10, 'o') + std::string(10, 'x') + "o", phases);
}

TEST_F(ScreenEffectTest, FrozenFramesDrawButDoNotAdvance) {
  Start(2, {10, 4, 4});
  Frame();
  Frame();
  const cScrEffectRun before = Scene().m_ScrEffect;
  const Lines drawn = Frame(1);
  EXPECT_EQ(kCopy67, drawn.at(0));
  EXPECT_EQ(before.m_dValue, Scene().m_ScrEffect.m_dValue);
  EXPECT_EQ(before.m_dWork, Scene().m_ScrEffect.m_dWork);
  EXPECT_EQ(before.m_nWork, Scene().m_ScrEffect.m_nWork);
  // A frozen blink still flips its phase but does not count.
  Start(8, {100, 0});
  Frame(1);
  EXPECT_EQ(1, Scene().m_ScrEffect.m_nToggle);
  EXPECT_EQ(0, Scene().m_ScrEffect.m_nWork);
  EXPECT_EQ(0.0, Scene().m_ScrEffect.m_dValue);
}

TEST_F(ScreenEffectTest, OutAndBackAndLoops) {
  // The mosaic from 1 to 3 over 1 tenth (1/3 a frame): the value's integer
  // part passes 3 at the 9th step, and back below 1 after 7 more.
  struct Case {
    int exec_type, loop, frames;  // -1: still running after 200
  } cases[] = {{0, 0, 9}, {1, 0, 7}, {2, 0, 16}, {2, 1, -1}, {0, 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exec_type * 10 + c.loop);
    Start(13, {1, 1, 3}, c.exec_type, c.loop);
    int frames = -1;
    for (int k = 1; k <= 200; ++k) {
      Frame();
      if (!Scene().m_ScrEffect.Running()) {
        frames = k;
        break;
      }
    }
    EXPECT_EQ(c.frames, frames);
  }
}

TEST_F(ScreenEffectTest, UnknownKindEndsAtOnceAndDrawsNothing) {
  for (int kind : {0, 14, -1, 1000}) {
    SCOPED_TRACE(kind);
    Start(kind, {10, 1, 2});
    EXPECT_EQ(Lines{"virtual 0"}, Frame());
    EXPECT_EQ(0, Scene().m_ScrEffect.Running());
  }
  // Nothing running: nothing at all.
  EXPECT_EQ(Lines{}, Frame());
}

// ---- The screen colour ----

// The levels a change applies frame by frame, as "action level".
std::vector<std::string> Levels(cScreenColor& c, int frames, int direct3d, int bpp = 8) {
  std::vector<std::string> out;
  for (int k = 0; k < frames; ++k) {
    const cScreenColorFrame f = c.Frame(0, direct3d, bpp);
    out.push_back(std::to_string(f.m_nAction) + " " + std::to_string(f.m_nLevel));
  }
  return out;
}

TEST(ScreenColor, TintThenRestoreInBothModes) {
  for (int d3d : {1, 0}) {
    SCOPED_TRACE(d3d);
    cScreenColor c;
    const int32_t tint[8] = {255, 0, 0, 100, 0, 10, 0, 0};
    c.Start(tint, 8, d3d);
    std::vector<int> levels;
    for (int k = 0; k <= 61; ++k) {
      const cScreenColorFrame f = c.Frame(0, d3d, 8);
      if (k <= 60) {
        EXPECT_EQ(d3d ? kColorCover : kColorBlendPalette, f.m_nAction) << k;
      }
      levels.push_back(f.m_nLevel);
      if (k == 0) {
        EXPECT_EQ(255, f.m_nRed);
      }
    }
    // 255 falling by 4.25 a frame to 0 in 60 frames.
    EXPECT_EQ(255, levels[0]);
    EXPECT_EQ(250, levels[1]);  // trunc(250.75)
    EXPECT_EQ(127, levels[30]);
    EXPECT_EQ(0, levels[60]);
    // Direct3D keeps covering with the final tint; the palette keeps it.
    EXPECT_EQ(d3d, c.m_bActive);
    if (d3d) {
      EXPECT_EQ(kColorCover, c.Frame(0, d3d, 8).m_nAction);
    }

    // "元の色に戻す" over half a second: 0 up to 255 in 30 frames, in the
    // colour of the tint, then the change ends.
    const int32_t restore[8] = {0, 0, 255, 50, 1, 5, 0, 0};
    c.Start(restore, 8, d3d);
    EXPECT_EQ(255, c.m_Color[0]);
    std::vector<int> up;
    int frames = 0;
    while (c.m_bActive && frames < 100) {
      const cScreenColorFrame f = c.Frame(0, d3d, 8);
      EXPECT_EQ(255, f.m_nRed);
      EXPECT_EQ(0, f.m_nBlue);
      up.push_back(f.m_nLevel);
      ++frames;
    }
    EXPECT_EQ(31, frames);
    EXPECT_EQ(0, up.front());
    EXPECT_EQ(127, up[15]);
    EXPECT_EQ(255, up.back());
  }
}

TEST(ScreenColor, FlashesRampAndShowOneUntintedFrame) {
  struct Case {
    int direct3d;
    std::string after_ramp;
  } cases[] = {{1, "1 255"}, {0, "3 255"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.direct3d);
    cScreenColor c;
    const int32_t flash[8] = {255, 255, 255, 100, 0, 1, 1, 3};  // 6 frames a ramp, 3 rounds
    c.Start(flash, 8, k.direct3d);
    const std::vector<std::string> got = Levels(c, 21, k.direct3d);
    const std::string ramp = k.direct3d ? "1 " : "2 ";
    const std::vector<std::string> round = {ramp + "255", ramp + "212", ramp + "170", ramp + "127",
                                            ramp + "85",  ramp + "42",  k.after_ramp};
    std::vector<std::string> want;
    for (int r = 0; r < 3; ++r) want.insert(want.end(), round.begin(), round.end());
    EXPECT_EQ(want, got);
    EXPECT_EQ(0, c.m_bActive);
  }
}

TEST(ScreenColor, ModeRulesAndFrozenFrames) {
  const int32_t tint[8] = {0, 0, 0, 50, 0, 10, 0, 0};
  // DirectDraw above 8 bits: the change ends at once without effect.
  for (int bpp : {16, 32}) {
    cScreenColor c;
    c.Start(tint, 8, 0);
    EXPECT_EQ(kColorNothing, c.Frame(0, 0, bpp).m_nAction);
    EXPECT_EQ(0, c.m_bActive);
  }
  // Frozen: Direct3D still covers without stepping; DirectDraw does nothing.
  cScreenColor d3d;
  d3d.Start(tint, 8, 1);
  d3d.Frame(0, 1, 32);
  const cScreenColorFrame f = d3d.Frame(1, 1, 32);
  EXPECT_EQ(kColorCover, f.m_nAction);
  EXPECT_EQ(1, d3d.m_nCounter);
  cScreenColor dd;
  dd.Start(tint, 8, 0);
  EXPECT_EQ(kColorNothing, dd.Frame(1, 0, 8).m_nAction);
  EXPECT_EQ(0, dd.m_nCounter);
  // Direct3D ignores a restore while nothing runs; DirectDraw takes it.
  const int32_t restore[8] = {0, 0, 0, 0, 1, 5, 0, 0};
  cScreenColor idle;
  idle.Start(restore, 8, 1);
  EXPECT_EQ(0, idle.m_bActive);
  idle.Start(restore, 8, 0);
  EXPECT_EQ(1, idle.m_bActive);
  // A tint of strength 0 ends in Direct3D once its ramp is done; time 0
  // applies the whole strength at once.
  const int32_t none[8] = {9, 9, 9, 0, 0, 0, 0, 0};
  cScreenColor zero;
  zero.Start(none, 8, 1);
  EXPECT_EQ(255, zero.Frame(0, 1, 32).m_nLevel);
  EXPECT_EQ(0, zero.m_bActive);
  const int32_t at_once[8] = {9, 9, 9, 40, 0, 0, 0, 0};
  zero.Start(at_once, 8, 1);
  EXPECT_EQ(153, zero.Frame(0, 1, 32).m_nLevel);
  // Strengths beyond 100 % stay within the levels; short parameter lists
  // count as 0.
  const int32_t strong[8] = {0, 0, 0, 900, 0, 0, 0, 0};
  zero.Start(strong, 8, 1);
  EXPECT_EQ(0, zero.Frame(0, 1, 32).m_nLevel);
  zero.Start(strong, 2, 1);
  EXPECT_EQ(255, zero.Frame(0, 1, 32).m_nLevel);
}

TEST_F(ScreenEffectTest, ApplyScreenColorReachesTheDisplay) {
  cVector<int32_t> params;
  for (int v : {255, 128, 0, 100, 0, 0, 0, 0}) params.push_back(v);
  LookSetDisplayMode(1, 32);
  Scene().StartScreenColor(params);
  LookRecord().clear();
  Scene().ApplyScreenColor(0);
  EXPECT_EQ(Lines{"cover 255 255 128 0"}, LookRecord());
  LookSetDisplayMode(0, 8);
  Scene().StartScreenColor(params);
  LookRecord().clear();
  Scene().ApplyScreenColor(0);
  EXPECT_EQ(Lines{"palette 0 255 128 0"}, LookRecord());
}

TEST_F(ScreenEffectTest, SightChangesMakeTheMaskAgain) {
  cHero& hero = Player[P1];
  hero.m_Def.m_SightShape = 1;
  cVector<int32_t> op(18, 0);
  op[4] = 8;  // the sight
  op[7] = 3;
  LookRecord().clear();
  OperateStatus(hero, op);
  EXPECT_EQ(48, hero.m_nSight);
  EXPECT_EQ("create 65 1376 1056", LookRecord().at(2));
  LookRecord().clear();
  EXPECT_EQ(1, RunCode("my.sight = 2", hero));
  EXPECT_EQ(32, hero.m_nSight);
  EXPECT_EQ("create 65 1344 1024", LookRecord().at(2));
  // Without a limited sight no mask is made.
  hero.m_Def.m_SightShape = 0;
  LookRecord().clear();
  OperateStatus(hero, op);
  EXPECT_EQ(Lines{}, LookRecord());
}
}  // namespace
