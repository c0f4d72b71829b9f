// The object base on the axes of a 20 x 15 stage (x: stage 320..959, map
// 0..1279; y: stage 320..799, map 0..1119): clamp results per kind and
// edge, the speed limit, friction, scale, the screen-edge test, and the
// source choice of pictures and icons with the mended ranges.
#include "game/runtime/graphic_source.h"
#include "tests/game_runtime/runtime_fixture.h"

namespace {
class ObjectTest : public cRuntimeFixture {
 protected:
  void SetUp() override {
    cRuntimeFixture::SetUp();
    m_Obj.InitSprite(1, 1, 0, 0, 0, nullptr, 0, 0, 0, 32, 32, 32, 32, 1, 0, 0);
  }
  // Scroll range narrowed to 384..671 on both axes.
  void NarrowScroll() {
    m_Scene.m_ScrollX.SetLimits(2, 10, 1, 1);
    m_Scene.m_ScrollY.SetLimits(2, 10, 1, 1);
  }
  cObject m_Obj;
};

struct cClampCase {
  int kind;
  double pos;
  double end;  // position after the clamp
  int result;
};

TEST_F(ObjectTest, ClampXResultsPerKindAndEdge) {
  NarrowScroll();
  const cClampCase cases[] = {
      {0, 300, 384, 0}, {0, 660, 640, 0},   {0, 400, 400, 0},                      // scroll range
      {1, 300, 320, 0}, {1, 950, 928, 0},   {1, 350, 350, 1},   {1, 400, 400, 0},  // stage
      {2, -5, 0, 3},    {2, 1249, 1248, 3}, {2, 1248, 1248, 2}, {2, 100, 100, 2},  // map
      {2, 350, 350, 1}, {2, 400, 400, 0},   {-1, -50, -50, 0},  {7, 2000, 2000, 0},
  };
  for (const cClampCase& c : cases) {
    m_Obj.m_dX = c.pos;
    EXPECT_EQ(c.result, m_Obj.ClampX(c.kind)) << c.kind << " " << c.pos;
    EXPECT_EQ(c.end, m_Obj.m_dX) << c.kind << " " << c.pos;
    EXPECT_EQ(c.end + 31, m_Obj.m_dRight);
    EXPECT_EQ(int(c.end) >> 5, m_Obj.m_nCellL);
  }
}

TEST_F(ObjectTest, ClampXWithNegativeXGivesZeroAndThree) {
  m_Obj.m_dX = -0.25;
  EXPECT_EQ(3, m_Obj.ClampX(kClampMap));
  EXPECT_EQ(0, m_Obj.m_dX);
  EXPECT_EQ(0, m_Obj.m_nCellL);
}

TEST_F(ObjectTest, ClampYTellsTheEdge) {
  NarrowScroll();
  const cClampCase cases[] = {
      {0, 300, 384, 0}, {0, 660, 640, 0},                                        // scroll range: result 0
      {1, 300, 320, 0}, {1, 790, 768, 0}, {1, 350, 350, 1},   {1, 660, 660, 4},  // stage
      {1, 400, 400, 0}, {2, -1, 0, 3},    {2, 1100, 1088, 6}, {2, 100, 100, 2},  // map
      {2, 790, 790, 5}, {2, 350, 350, 1}, {2, 660, 660, 4},   {2, 400, 400, 0},
  };
  for (const cClampCase& c : cases) {
    m_Obj.m_dY = c.pos;
    EXPECT_EQ(c.result, m_Obj.ClampY(c.kind)) << c.kind << " " << c.pos;
    EXPECT_EQ(c.end, m_Obj.m_dY) << c.kind << " " << c.pos;
    EXPECT_EQ(c.end + 31, m_Obj.m_dBottom);
    EXPECT_EQ(int(c.end + 31) >> 5, m_Obj.m_nCellB);
  }
}

TEST_F(ObjectTest, MoveIsLimitedToTheSpeedPerPass) {
  // Hit level 1: one pass a frame, a limit of 6 dots a pass.
  m_Obj.m_dX = 400;
  m_Obj.m_dVX = 100;
  EXPECT_EQ(0, m_Obj.MoveX(kClampMap));
  EXPECT_EQ(406, m_Obj.m_dX);
  EXPECT_EQ(6, m_Obj.m_dVX);
  m_Obj.m_dY = 400;
  m_Obj.m_dVY = -100;
  m_Obj.MoveY(kClampMap);
  EXPECT_EQ(394, m_Obj.m_dY);
  // Hit level 14: four passes, 60 / 4 = 15 dots a pass.
  LoadedStage.SetHitLevel(14);
  m_Obj.m_dVX = 100;
  m_Obj.MoveX(kClampMap);
  EXPECT_EQ(421, m_Obj.m_dX);
}

TEST_F(ObjectTest, DecelerateNeverCrossesZero) {
  m_Obj.m_dFriction = 0.5;
  const double cases[][3] = {{0.3, 1, 0},     {-0.3, 1, 0}, {1.0, 1, 0.5},
                             {-1.0, 1, -0.5}, {0, 1, 0},    {0.3, 0, 0.3}};
  for (const auto& c : cases) {
    double speed = c[0];
    m_Obj.Decelerate(&speed, int(c[1]));
    EXPECT_EQ(c[2], speed) << c[0];
  }
}

TEST_F(ObjectTest, MoveModes) {
  const int cases[][3] = {{0, 0, kBlockHit}, {1, 1, kBlockPass}, {2, 1, kBlockHit}, {3, 1, kBlockDie}};
  for (const auto& c : cases) {
    m_Obj.SetMoveMode(c[0]);
    EXPECT_EQ(c[1], m_Obj.m_bFloat);
    EXPECT_EQ(c[2], m_Obj.m_cBlockMode);
  }
  m_Obj.SetMoveMode(4);  // unknown: unchanged
  EXPECT_EQ(1, m_Obj.m_bFloat);
  EXPECT_EQ(kBlockDie, m_Obj.m_cBlockMode);
}

TEST_F(ObjectTest, SetScaleKeepsTheCentre) {
  Put(m_Obj, 400, 400);
  m_Obj.SetScale(2, 1);
  EXPECT_EQ(384, m_Obj.m_dX);  // half the base width to the left
  EXPECT_EQ(64, m_Obj.m_nW);
  EXPECT_EQ(64, m_Obj.m_nGfxW);
  EXPECT_EQ(384 + 63, m_Obj.m_dRight);
  m_Obj.SetScale(1, 2);
  EXPECT_EQ(400, m_Obj.m_dX);
  // Near the map's left edge the object stays in the map.
  Put(m_Obj, 8, 400);
  m_Obj.SetScale(3, 1);
  EXPECT_EQ(0, m_Obj.m_dX);
}

TEST_F(ObjectTest, BeyondTheScreenEdge) {
  cEdScreenEdge edge;
  struct {
    int left, right, down, up;  // side flags, distance 1 cell each
    double x, y;
    int on_screen, beyond;
  } cases[] = {
      {0, 0, 0, 0, 500, 500, 0, 0},                                 // inside the map, no side on
      {0, 0, 0, 0, 0, 500, 0, 1},                                   // touches the map's left edge
      {0, 0, 0, 0, 1248, 500, 0, 1},                                // right edge at the map's last dot
      {0, 0, 0, 0, 500, 0, 0, 1},                                   // top
      {0, 0, 0, 0, 0, 500, 1, 0},                                   // on screen: never beyond
      {1, 0, 0, 0, 257, 500, 0, 1},                                 // right edge 288 <= 320 - 32
      {1, 0, 0, 0, 258, 500, 0, 0},                                 // right edge 289
      {0, 1, 0, 0, 992, 500, 0, 1},                                 // x >= 320 + 32 + 640
      {0, 1, 0, 0, 991, 500, 0, 0},  {0, 0, 1, 0, 500, 832, 0, 1},  // y >= 320 + 32 + 480
      {0, 0, 0, 1, 500, 256, 0, 1},                                 // bottom 287 <= 320 - 32
  };
  for (const auto& c : cases) {
    edge.m_bEraseL = c.left;
    edge.m_bEraseR = c.right;
    edge.m_bEraseB = c.down;
    edge.m_bEraseT = c.up;
    edge.m_nEraseL = edge.m_nEraseR = edge.m_nEraseB = edge.m_nEraseT = 1;
    Put(m_Obj, c.x, c.y);
    m_Obj.m_bOnScreen = c.on_screen;
    EXPECT_EQ(c.beyond, m_Obj.IsBeyondScreenEdge(edge)) << c.x << " " << c.y;
  }
}

TEST_F(ObjectTest, ScreenRectAndOnScreen) {
  m_Obj.InitSprite(1, 1, 0, 0, 0, nullptr, 0, 8, 8, 16, 24, 32, 32, 1, 0, 0);
  Put(m_Obj, 400.75, 330.5);
  m_Scene.m_ScrollX.m_dPos = 350.5;
  m_Obj.UpdateScreenRect();
  EXPECT_EQ(42, m_Obj.m_rcScreen[0]);  // trunc(392.75 - 350)
  EXPECT_EQ(2, m_Obj.m_rcScreen[1]);   // trunc(322.5 - 320)
  EXPECT_EQ(73, m_Obj.m_rcScreen[2]);
  EXPECT_EQ(1, m_Obj.IsOnScreen());
  Put(m_Obj, 1000, 330);
  EXPECT_EQ(0, m_Obj.IsOnScreen());
  EXPECT_EQ(1, m_Obj.IsOnScreenAxes(1, 0));
}

TEST(GraphicSource, PicturesByKind) {
  cObject right;
  right.m_bRight = 1;
  // Characters, facing: sheet pair 4 + 2 (n div 15), facing, frame + offset.
  cGraphicSource s = GetGraphicSource(kObjectClassChara, 1, 16, 2, &right, 1);
  EXPECT_EQ(7, s.m_nSurface[0]);
  EXPECT_EQ(25, s.m_nSurface[1]);
  EXPECT_EQ(6, s.m_nOpposite[0]);
  EXPECT_EQ(24, s.m_nOpposite[1]);
  EXPECT_EQ(96, s.m_nX);
  EXPECT_EQ(32, s.m_nY);
  // Other objects: frames from 20 on are on the second sheet of the pair.
  s = GetGraphicSource(kObjectClassItem, 1, 16, 21, &right, 0);
  EXPECT_EQ(7, s.m_nSurface[0]);
  EXPECT_EQ(32, s.m_nX);
  EXPECT_EQ(-1, s.m_nOpposite[0]);
  // Blocks, items (two frames a column), shots.
  s = GetGraphicSource(kObjectClassChara, 0, 16, 0, &right, 0);
  EXPECT_EQ(2, s.m_nSurface[0]);
  EXPECT_EQ(3, s.m_nSurface[1]);
  EXPECT_EQ(32, s.m_nX);
  s = GetGraphicSource(kObjectClassItem, 2, 16, 0, nullptr, 1);
  EXPECT_EQ(40, s.m_nSurface[0]);
  EXPECT_EQ(96, s.m_nX);
  s = GetGraphicSource(kObjectClassChara, 3, 31, 0, &right, 0);
  EXPECT_EQ(64, s.m_nSurface[0]);
  EXPECT_EQ(63, s.m_nOpposite[0]);
  EXPECT_EQ(64, s.m_nX);
  EXPECT_EQ(32, s.m_nY);
  // Character bitmaps: entry 1 of the default database, facing right.
  s = GetGraphicSource(kObjectClassChara, 4, 1, 17, &right, 0);
  EXPECT_EQ(kSourceCharaBitmaps, s.m_nTable);
  EXPECT_EQ(1, s.m_nSurface[0]);
  EXPECT_EQ(3, s.m_nSurface[1]);
  EXPECT_EQ(0, s.m_nOpposite[0]);
  EXPECT_EQ(32, s.m_nX);
  EXPECT_EQ(32, s.m_nY);
}

TEST(GraphicSource, GraphicsWithoutASheetGiveNoSurface) {
  cObject o;
  const int cases[][2] = {{1, 120}, {1, 500}, {1, -1}, {4, 0}, {4, 2}, {4, 9999}, {0, -3}, {5, 1}};
  for (const auto& c : cases)
    EXPECT_FALSE(GetGraphicSource(kObjectClassChara, c[0], c[1], 0, &o, 0).HasSurface())
        << c[0] << " " << c[1];
  EXPECT_TRUE(GetGraphicSource(kObjectClassChara, 1, 119, 0, &o, 0).HasSurface());
  cIconSource icon;
  EXPECT_FALSE(GraphicIconSource(1, 120, 0, &icon));
  EXPECT_FALSE(GraphicIconSource(4, 5, 0, &icon));
  EXPECT_FALSE(GraphicIconSource(9, 1, 0, &icon));
}

TEST(GraphicSource, IconsCutBlocksAtTheirOwnColumn) {
  cIconSource icon;
  ASSERT_TRUE(GraphicIconSource(0, 16, 0, &icon));
  EXPECT_EQ(3, icon.m_nSurface);
  EXPECT_EQ(32, icon.m_nX);  // (16 div 15) x 32
  EXPECT_EQ(32, icon.m_nY);
  ASSERT_TRUE(GraphicIconSource(2, 16, 0, &icon));
  EXPECT_EQ(42, icon.m_nSurface);
  EXPECT_EQ(16, icon.m_nY);
  EXPECT_EQ(0, icon.m_bStretch);
  ASSERT_TRUE(GraphicIconSource(1, 16, 3, &icon));
  EXPECT_EQ(24, icon.m_nSurface);
  EXPECT_EQ(96, icon.m_nX);
}
}  // namespace
