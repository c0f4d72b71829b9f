// The stage's looks as the portable side decides them: layer starts and
// tiling, the back and front layer passes with their auto-scroll, the block
// cells under the view with marks and conditions, the status window's
// layout and fills, the time display and its warning sound.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/data/condition.h"
#include "editor/data/system_data.h"
#include "game/data/game_globals.h"
#include "game/runtime/background_layers.h"
#include "game/runtime/hero.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/status_display.h"
#include "game/platform/game_common.h"
#include "tests/game_runtime/play_driver.h"
#include "tests/support/test_support.h"

namespace {
using Lines = std::vector<std::string>;

std::vector<cLayerTile> Tiles(int sx, int sy, int w, int h) {
  std::vector<cLayerTile> out;
  ForEachLayerTile(sx, sy, w, h, [&](const cLayerTile& t) { out.push_back(t); });
  return out;
}

TEST(LayerTiling, SourceStarts) {
  struct Case {
    double view, offset, speed;
    int auto_scroll;
    double round;
    int want;
  } cases[] = {
      {320, 0, 0.5, 0, 0.5, 0},      // the stage's left edge: the picture's own column 0
      {960, 0, 0.5, 0, 0.5, 320},    // half as far as the view
      {959.6, 0, 1.0, 0, 0.5, 640},  // x rounds the view
      {959.6, 0, 1.0, 0, 0, 639},    // y does not
      {0, 0, 2.0, 0, 0.5, -640},     // a speed above 1 near the border: negative
      {320, -10.5, 3.0, 1, 0, -10},  // auto-scroll ignores the speed here, cuts toward zero
      {400, 30, 0, 1, 0, 110},
      {1e300, 0, 1.0, 0, 0.5, 2147483647 - 320},  // no int overflow
      {0, 0, std::numeric_limits<double>::quiet_NaN(), 0, 0.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    EXPECT_EQ(c.want, LayerStart(c.view, c.offset, c.speed, c.auto_scroll, c.round));
  }
}

TEST(LayerTiling, TilesFromNonNegativeRemainders) {
  // 300 x 200 picture starting at (-50, 450): remainders 250 and 50.
  const std::vector<cLayerTile> t = Tiles(-50, 450, 300, 200);
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(0, t[0].dx);
  EXPECT_EQ(250, t[0].sx);
  EXPECT_EQ(50, t[0].w);
  EXPECT_EQ(50, t[0].sy);
  EXPECT_EQ(150, t[0].h);
  EXPECT_EQ(50, t[1].dx);
  EXPECT_EQ(0, t[1].sx);
  EXPECT_EQ(300, t[1].w);
  // Rows: 150 + 200 + 200 reach 480; columns: 50 + 300 + 300 reach 640.
  EXPECT_EQ(9u, t.size());
  int covered = 0;
  for (const cLayerTile& k : t) {
    EXPECT_GT(k.w, 0);
    EXPECT_GT(k.h, 0);
    covered += std::min(k.w, 640 - k.dx) * std::min(k.h, 480 - k.dy);
  }
  EXPECT_EQ(640 * 480, covered);  // seamless, no overlap
}

TEST(LayerTiling, LimitsAndEmptyPictures) {
  size_t n = 0;
  ForEachLayerTile(-7, 3, 1, 1, [&](const cLayerTile&) { ++n; });
  EXPECT_EQ(640u * 480u, n);
  n = 0;
  ForEachLayerTile(5, 5, 0, 480, [&](const cLayerTile&) { ++n; });
  EXPECT_EQ(0u, n);
  // A picture wider than the frame: one tile a row.
  EXPECT_EQ(1u, Tiles(100, 0, 2000, 480).size());
}

TEST(LayerTiling, AutoScrollOffsetsWrapOnce) {
  struct Case {
    double offset, speed;
    int size;
    double want;
  } cases[] = {{0, 2, 100, 98}, {99, -2, 100, 1}, {10, 3, 100, 7}, {5, 250, 100, -145}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.want, ScrollOffset(c.offset, c.speed, c.size)) << c.offset;
}

class StageLooksTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SystemData.SetDefaults();
    m_Driver.reset(new cPlayDriver());
    LookRecording(true);
  }
  void TearDown() override {
    LookRecording(false);
    m_Driver.reset();
    cTempDirTest::TearDown();
  }
  static cEdBackground Layer(int front, int shown = 1, int colour = 0) {
    cEdBackground b;
    b.m_bFront = front;
    b.m_bShowAtStart = shown;
    b.m_bUseColor = colour ? 1 : 0;
    b.m_nColor = colour;
    b.m_dScrollX = b.m_dScrollY = 0;
    return b;
  }
  void Start(const cGameStage& s) {
    m_Driver->Start(s);
    LookRecording(true);
  }
  cPlayScene& Scene() { return m_Driver->Scene(); }
  // A stage without the default background layer.
  static cGameStage Bare(int w, int h) {
    cGameStage s = test_stage::Make(w, h);
    s.m_vBackgrounds.clear();
    return s;
  }
  Lines Back(int front = 0) {
    LookRecord().clear();
    Scene().DrawBackground(front);
    return LookRecord();
  }
  std::unique_ptr<cPlayDriver> m_Driver;
};

TEST_F(StageLooksTest, BackPassFillsColour16WithoutAShownLayer) {
  cGameStage none = Bare(20, 15);
  Start(none);
  EXPECT_EQ(Lines{"fill -1 0 0 640 480 16"}, Back());
  cGameStage hidden = Bare(20, 15);
  hidden.m_vBackgrounds.push_back(Layer(0, 0));
  hidden.m_vBackgrounds.push_back(Layer(1, 0));
  Start(hidden);
  EXPECT_EQ(Lines{"fill -1 0 0 640 480 16"}, Back());
  // Only front layers shown: the back pass leaves the frame alone.
  cGameStage front = Bare(20, 15);
  front.m_vBackgrounds.push_back(Layer(1, 1, 40));
  Start(front);
  EXPECT_EQ(Lines{}, Back());
  EXPECT_EQ(Lines{"fill -1 0 0 640 480 40"}, Back(1));
}

TEST_F(StageLooksTest, FirstLayerOpaqueOthersKeyedColourLayersCover) {
  cGameStage s = Bare(20, 15);
  for (int i = 0; i < 10; ++i) s.m_vBackgrounds.push_back(Layer(0));
  s.m_vBackgrounds[2] = Layer(0, 1, 33);
  Start(s);
  for (int i = 0; i < 10; ++i) LookSetSurfaceSize(0, kLayerSurface + i, 640, 480);
  Scene().m_ScrollX.m_dPos = 320;
  Scene().m_ScrollY.m_dPos = 320;
  // Layers 8 and 9 have no surface of their own: never drawn.
  const Lines want = {"blt -1 0 0 640 480 55 0 0 0", "blt -1 0 0 640 480 56 0 0 1",
                      "fill -1 0 0 640 480 33",      "blt -1 0 0 640 480 58 0 0 1",
                      "blt -1 0 0 640 480 59 0 0 1", "blt -1 0 0 640 480 60 0 0 1",
                      "blt -1 0 0 640 480 61 0 0 1", "blt -1 0 0 640 480 62 0 0 1"};
  EXPECT_EQ(want, Back());
}

TEST_F(StageLooksTest, ParallaxAndAutoScrollKeepMovingWhilePaused) {
  cGameStage s = Bare(40, 15);
  cEdBackground parallax = Layer(0);
  parallax.m_dScrollX = 0.5;
  cEdBackground autoscroll = Layer(0);
  autoscroll.m_bAutoScrollX = 1;
  autoscroll.m_dScrollX = 4;
  s.m_vBackgrounds.push_back(parallax);
  s.m_vBackgrounds.push_back(autoscroll);
  Start(s);
  LookSetSurfaceSize(0, 55, 1000, 480);
  LookSetSurfaceSize(0, 56, 100, 480);
  Scene().m_ScrollX.m_dPos = 420;
  Scene().m_ScrollY.m_dPos = 320;
  Scene().m_nPhase = kPhasePause;
  for (int i = 0; i < 3; ++i) Scene().Draw(0, 1, 0, 0);
  // Three frozen frames moved the auto-scroll layer by 12 dots (-12 + 100 = 88).
  EXPECT_DOUBLE_EQ(88, Scene().m_dLayerOffset[1][0]);
  const Lines drawn = Back();
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ("blt -1 0 0 950 480 55 50 0 0", drawn[0]);  // (420 - 320) x 0.5, clipped by the copy
  // Auto-scroll start: 420 + 88 - 320 = 188, remainder 88 of 100.
  EXPECT_EQ("blt -1 0 0 12 480 56 88 0 1", drawn[1]);
  // A new set-up starts the offsets again.
  Scene().SetStage(1, 0);
  EXPECT_DOUBLE_EQ(0, Scene().m_dLayerOffset[1][0]);
}

TEST_F(StageLooksTest, BlocksUnderTheViewWithMarksAndConditions) {
  cGameStage s = test_stage::Make(30, 20);
  cEdBlock& marked = test_stage::Block(s, 0, 0, 1, -1, 7);
  marked.m_MarkShow = 1;
  marked.m_MarkNo = 17;
  test_stage::Block(s, 1, 0, 1, -1, 8).m_MarkShow = 2;  // marks only in the Editor
  test_stage::Block(s, 2, 0, 1, -1, 9).m_Front = 1;
  test_stage::Block(s, 3, 0, 1, -1, 10).m_Transparent = 1;
  cEdBlock& latched = test_stage::Block(s, 4, 0, 1, -1, 11);
  cEdCondition c;
  c.m_Kind = 1;
  c.m_VarNo = 5;
  c.m_Value = 1;
  c.m_Compare = 0;
  latched.m_Conditions.push_back(c);
  latched.m_CondLatch = 1;
  test_stage::Hero(s, 5, 10);
  Start(s);
  // The view 8 dots right of and 4 below the stage's top-left cell.
  Scene().m_ScrollX.m_dPos = 328.9;
  Scene().m_ScrollY.m_dPos = 324;
  auto blocks = [&](int front) {
    LookRecord().clear();
    Scene().DrawBlocks(front);
    return LookRecord();
  };
  const Lines back = {"blt -1 -8 -4 32 32 2 0 224 1", "blt -1 -8 -4 32 32 43 32 64 1",
                      "blt -1 24 -4 32 32 2 0 256 1"};
  EXPECT_EQ(back, blocks(0));
  EXPECT_EQ(Lines{"blt -1 56 -4 32 32 2 0 288 1"}, blocks(1));
  PlayData.m_CommonVar[5] = 1;
  const Lines with_latched = {back[0], back[1], back[2], "blt -1 120 -4 32 32 2 0 352 1"};
  EXPECT_EQ(with_latched, blocks(0));
  EXPECT_EQ(1, StageBlocks[Scene().CellKey(320 + 4 * 32, 320)].m_bLatch);
  // Latched: it stays after the variable goes back.
  PlayData.m_CommonVar[5] = 0;
  EXPECT_EQ(with_latched, blocks(0));
}

// The layers behind are left out only where every cell the view shows part
// of is drawn for certain and hides what it covers.
TEST_F(StageLooksTest, LayersBehindAViewFullOfOpaqueCellsAreLeftOut) {
  struct cCase {
    const char* name;
    double view_x, view_y;  // the view's top-left in dots of the bordered grid
    void (*change)(cGameStage& s);
    bool opaque_sheet;
    int hidden;
    int unkeyed;  // the cells behind alone hide the view: their cache goes on unkeyed
  } cases[] = {
      {"aligned view", 320, 320, nullptr, true, 1, 1},
      {"sheet with transparent pixels", 320, 320, nullptr, false, 0, 0},
      {"transparent cell", 320, 320,
       [](cGameStage& s) { test_stage::Block(s, 5, 5, 0, -1, 7).m_Transparent = 1; }, true, 0, 0},
      {"no block in a cell", 320, 320, [](cGameStage& s) { test_stage::Block(s, 19, 14, 0, -1, 0); }, true,
       0, 0},
      // Column 20 and row 15 show only when the view is not on a cell's edge.
      {"cell right of an aligned view", 320, 320,
       [](cGameStage& s) { test_stage::Block(s, 20, 3, 0, -1, 0); }, true, 1, 1},
      {"cell right of a shifted view", 328, 320, [](cGameStage& s) { test_stage::Block(s, 20, 3, 0, -1, 0); },
       true, 0, 0},
      {"cell below a shifted view", 320, 331, [](cGameStage& s) { test_stage::Block(s, 3, 15, 0, -1, 0); },
       true, 0, 0},
      {"front cells hide them too", 336, 320,
       [](cGameStage& s) { test_stage::Block(s, 2, 2, 0, -1, 7).m_Front = 1; }, true, 1, 0},
      {"cell shown by a condition", 320, 320,
       [](cGameStage& s) {
         cEdCondition c;
         c.m_Kind = 1;
         c.m_VarNo = 5;
         c.m_Value = 1;
         test_stage::Block(s, 4, 4, 0, -1, 7).m_Conditions.push_back(c);
       },
       true, 0, 0},
      {"view past the stage's right edge", 320 + 32 * 12, 320, nullptr, true, 0, 0},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    cGameStage s = test_stage::Make(30, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) test_stage::Block(s, x, y, 0, -1, 7);
    if (c.change) c.change(s);
    test_stage::Hero(s, 5, 10);
    Start(s);
    LookSetOpaqueSurface(0, 2, c.opaque_sheet ? 1 : 0);
    Scene().m_ScrollX.m_dPos = c.view_x;
    Scene().m_ScrollY.m_dPos = c.view_y;
    EXPECT_EQ(c.hidden, Scene().BlocksHideView());
    // The frame leaves the layers behind out, and only those.
    PlayRecordDrawing(true);
    Scene().Draw(1, 1, 0, 0);
    const Lines drawn = PlayDrawRecord();
    PlayRecordDrawing(false);
    EXPECT_EQ(c.hidden ? 0 : 1, std::count(drawn.begin(), drawn.end(), "layers 0"));
    EXPECT_EQ(1, std::count(drawn.begin(), drawn.end(), "layers 1"));
    // Through a cache, the cells behind go onto the frame unkeyed only when
    // they alone hide the view.
    LookSetCache(1, 1);
    LookRecord().clear();
    Scene().DrawBlocks(0);
    LookSetCache(0, 0);
    int ox = 0, oy = 0, unkeyed = -1;
    ASSERT_FALSE(LookRecord().empty());
    std::sscanf(LookRecord().back().c_str(), "cache-draw 0 %d %d %d", &ox, &oy, &unkeyed);
    EXPECT_EQ(c.unkeyed, unkeyed) << LookRecord().back();
  }
}

TEST_F(StageLooksTest, BlocksOfTheBorderAndOutsideTheGrid) {
  cGameStage s = test_stage::Make(20, 15);
  test_stage::Hero(s, 5, 5);
  Start(s);
  StageBlocks[0].m_nGraphic = 3;  // the grid's top-left border cell
  StageBlocks[0].m_Block.m_GraphicNo = 3;
  Scene().m_ScrollX.m_dPos = -40;  // left of the grid: its columns are skipped
  Scene().m_ScrollY.m_dPos = 0;
  LookRecord().clear();
  Scene().DrawBlocks(0);
  EXPECT_EQ(Lines{"blt -1 40 0 32 32 2 0 96 1"}, LookRecord());
}

// A platform that keeps the block cells in a surface (DirectDraw) must show
// the same picture as the cells drawn straight, and draw them again into it
// only when they change.
TEST_F(StageLooksTest, BlockCacheShowsTheCellsDrawnStraightAndRedrawsOnlyOnChange) {
  cGameStage s = test_stage::Make(30, 20);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 25; ++x) {
      cEdBlock& b = test_stage::Block(s, x, y, 0, -1, 1 + (3 * x + y) % 5);
      if ((x + y) % 7 == 0) {
        b.m_MarkShow = 1;
        b.m_MarkNo = x % 15;
      }
    }
  test_stage::Hero(s, 5, 14);
  Start(s);
  auto draw = [&](double x, double y) {
    Scene().m_ScrollX.m_dPos = x;
    Scene().m_ScrollY.m_dPos = y;
    LookRecord().clear();
    Scene().DrawBlocks(0);
    return LookRecord();
  };
  // The cache's copies as the straight blits they stand for, at the place
  // of its last "cache-draw".
  auto shown = [](const Lines& kept, const Lines& drawn) {
    int ox = 0, oy = 0;
    for (const std::string& l : drawn) std::sscanf(l.c_str(), "cache-draw 0 %d %d", &ox, &oy);
    Lines out;
    for (const std::string& l : kept) {
      int x, y, w, h, surface, sx, sy;
      if (std::sscanf(l.c_str(), "cache-blt 0 %d %d %d %d %d %d %d", &x, &y, &w, &h, &surface, &sx, &sy) == 7)
        out.push_back("blt -1 " + std::to_string(x + ox) + " " + std::to_string(y + oy) + " " +
                      std::to_string(w) + " " + std::to_string(h) + " " + std::to_string(surface) + " " +
                      std::to_string(sx) + " " + std::to_string(sy) + " 1");
    }
    return out;
  };
  struct Step {
    const char* what;
    double x, y;
    unsigned epoch;
    int mark;     // a mark shown on the first visible cell from this step (-1: none)
    bool refill;  // the cache is drawn again
  } steps[] = {
      {"first frame", 328.9, 324, 1, -1, true},           // an empty cache
      {"same view", 328.9, 324, 1, -1, false},            // one copy
      {"moved within a cell", 333.2, 330, 1, -1, false},  // the copy moves
      {"moved by a cell", 365, 330, 1, -1, true},         // other cells
      {"pictures reloaded", 365, 330, 2, -1, true},       // another epoch
      {"a cell's look changed", 365, 330, 2, 9, true},    // a mark more
      {"nothing changed since", 365, 330, 2, -1, false},
  };
  Lines kept;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.mark >= 0) {
      cEdBlock& b = StageBlocks[Scene().CellKey(step.x, step.y)].m_Block;
      b.m_MarkShow = 1;
      b.m_MarkNo = step.mark;
    }
    LookSetCache(0, 0);
    const Lines straight = draw(step.x, step.y);
    ASSERT_GE(straight.size(), (size_t)kBlockCacheMinBlits);
    LookSetCache(1, step.epoch);
    const Lines cached = draw(step.x, step.y);
    ASSERT_FALSE(cached.empty());
    EXPECT_EQ(step.refill, cached[0] == "cache-clear 0");
    if (step.refill) kept = cached;
    EXPECT_EQ("cache-draw", cached.back().substr(0, 10));
    EXPECT_EQ(step.refill ? straight.size() + 2 : 1u, cached.size());
    EXPECT_EQ(straight, shown(kept, cached));
  }
  // Few cells, or no cache (Direct3D): straight to the frame.
  LookSetCache(0, 0);
  const Lines straight = draw(32 * 30, 320 + 32 * 8);
  ASSERT_FALSE(straight.empty());
  ASSERT_LT(straight.size(), (size_t)kBlockCacheMinBlits);
  LookSetCache(1, 2);
  EXPECT_EQ(straight, draw(32 * 30, 320 + 32 * 8));
}

TEST(HudLayout, WidthsAndGaps) {
  auto items = [](std::initializer_list<std::tuple<int, int, int, const char*>> list) {
    cVector<cEdSysStatusItem> v;
    v.Resize(kHudItems);
    int i = 0;
    for (const auto& t : list) {
      v[i].m_bShow = std::get<0>(t);
      v[i].m_bSymbol = std::get<1>(t);
      v[i].m_nDigits = std::get<2>(t);
      v[i].m_strText = std::get<3>(t);
      ++i;
    }
    return v;
  };
  struct Case {
    cVector<cEdSysStatusItem> items;
    std::vector<int> widths;
    int gap;
    std::vector<int> xs;
  } cases[] = {
      {items({{0, 0, 0, ""}, {0, 0, 0, ""}, {1, 1, 0, ""}, {0, 0, 0, ""}, {0, 0, 0, ""}}),
       {0, 0, 66, 0, 0},
       286,
       {0, 0, 286, 0, 0}},
      {items({{1, 1, 7, ""}, {1, 1, 7, ""}, {1, 1, 0, ""}, {1, 1, 0, ""}, {1, 1, 2, ""}}),
       {128, 128, 66, 66, 48},
       33,
       {33, 194, 355, 454, 553}},
      // Labels: a double-byte character counts once.
      {items({{1, 0, 3, "スコア"}, {0, 0, 0, ""}, {1, 0, 0, "HP"}, {0, 0, 0, ""}, {0, 0, 0, ""}}),
       {96, 0, 82, 0, 0},
       153,
       {153, 0, 402, 0, 0}},
      // Too wide: a negative gap, cut toward zero.
      {items({{1, 0, 9, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
              {1, 0, 9, "x"},
              {0, 0, 0, ""},
              {0, 0, 0, ""},
              {0, 0, 0, ""}}),
       {624, 160, 0, 0, 0},
       -48,
       {-48, 528, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const cHudLayout l = HudLayout(c.items);
    EXPECT_EQ(c.gap, l.m_nGap);
    for (int i = 0; i < kHudItems; ++i) {
      EXPECT_EQ(c.widths[i], l.m_nWidth[i]) << i;
      EXPECT_EQ(c.xs[i], l.m_nX[i]) << i;
    }
  }
  cVector<cEdSysStatusItem> none;
  EXPECT_EQ(0, HudLayout(none).m_nShown);
}

TEST(HudLayout, BarFills) {
  struct Case {
    int value, maximum, want;
  } cases[] = {{10, 30, 16}, {11, 30, 18}, {30, 30, 50}, {0, 30, 0},
               {5, 0, 0},    {-3, 10, 0},  {99, 10, 50}, {2000000000, 2000000000, 50}};
  for (const Case& c : cases)
    EXPECT_EQ(c.want, HudBarFill(c.value, c.maximum)) << c.value << "/" << c.maximum;
}

TEST_F(StageLooksTest, StatusWindowDrawsItemsAndBars) {
  cGameStage s = test_stage::Make(20, 15);
  s.m_bShowStatus = 1;
  test_stage::Hero(s, 5, 5).m_Hp = 30;
  Start(s);
  cVector<cEdSysStatusItem>& items = SystemData.m_vStatusItem;
  for (int i = 0; i < kHudItems; ++i) items[i].m_bShow = 0;
  items[2].m_bShow = 1;
  items[2].m_bSymbol = 1;
  items[2].m_bNumber = 1;
  items[4].m_bShow = 1;
  items[4].m_bSymbol = 0;
  items[4].m_strText = "残";
  items[4].m_nDigits = 2;
  Player[P1].m_nHp = 11;
  PlayData.m_nLives = kHudUnlimitedLives;
  LookRecord().clear();
  Scene().DrawHud();
  // Widths 66 and 48: gap (638 - 114) / 3 = 174; the bar from row 144.
  const Lines want = {"blt -1 0 0 640 20 46 0 0 0",
                      "blt -1 174 3 16 16 49 32 32 1",
                      "blt -1 190 3 50 16 49 0 128 1",
                      "blt -1 190 3 18 16 49 0 144 1",
                      "text 0 190 6 11",
                      "text 1 414 3 残∞"};
  EXPECT_EQ(want, LookRecord());
  // HP 10 of 30 fills 16 dots from row 160; none for a maximum of 0.
  Player[P1].m_nHp = 10;
  LookRecord().clear();
  Scene().DrawHud();
  EXPECT_EQ("blt -1 190 3 16 16 49 0 160 1", LookRecord().at(3));
  Player[P1].m_Def.m_Hp = 0;
  LookRecord().clear();
  Scene().DrawHud();
  EXPECT_EQ("text 0 190 6 10", LookRecord().at(3));
  // The stage's switch off: nothing of the window.
  LoadedStage.m_bShowStatus = 0;
  LookRecord().clear();
  Scene().DrawHud();
  EXPECT_EQ(Lines{}, LookRecord());
}

TEST_F(StageLooksTest, TimerDigitsAndWarning) {
  cGameStage s = test_stage::Make(20, 15);
  s.m_bTimeLimit = 1;
  s.m_nTimeLimit = 120;
  s.m_nWarnTime = 10;
  Start(s);
  struct Case {
    int time, warning_flag, ticks_at_zero;
    bool sound;
  } cases[] = {{10, 1, 1, true},  {1, 1, 1, true},  {0, 1, 1, false},
               {11, 1, 1, false}, {5, 0, 1, false}, {5, 1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    Scene().m_nTimeLeft = c.time;
    CountTicks(0, 0);
    if (!c.ticks_at_zero) CountTicks(1, 60);
    PlayRecordedRequests().clear();
    LookRecord().clear();
    Scene().DrawTimer(c.warning_flag);
    EXPECT_EQ(Lines{"number 272 24 32 32 51 0 160 " + std::to_string(c.time) + " 3 1"}, LookRecord());
    EXPECT_EQ(c.sound ? Lines{"se 13"} : Lines{}, PlayRecordedRequests());
  }
  Scene().m_bNoTimeLimit = 1;
  LookRecord().clear();
  Scene().DrawTimer(1);
  EXPECT_EQ(Lines{}, LookRecord());
}
}  // namespace
