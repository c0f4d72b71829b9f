// Placement and spawning: a placement's clones at their start offsets,
// characters and items outside the grid dropped, items on their cells at
// their size, summoned characters in walls, a summoned item's lifetime, and
// block summons that put, erase and toggle (once per volley) with their
// protection, fail flags and points outside the grid.
#include "editor/data/move_shot_params.h"
#include "tests/game_runtime/runtime_fixture.h"

namespace {
class PlacementTest : public cRuntimeFixture {
 protected:
  void SetUp() override {
    cRuntimeFixture::SetUp();
    ItemList.clear();
  }
  void TearDown() override {
    ItemList.clear();
    cRuntimeFixture::TearDown();
  }
  static cEdChara Enemy(int clones = 0) {
    cEdChara d;
    d.m_GraphicNo = 5;
    d.m_Control = 1;
    d.m_Hp = 3;
    d.m_CloneCount = uint8_t(clones);
    d.m_FaceRight = 0;
    return d;
  }
  static cEdItem Coin(int scale = 1) {
    cEdItem d;
    d.m_GraphicNo = 2;
    d.m_Giant = int8_t(scale);
    return d;
  }
  // The cell key of stage cell (x, y).
  int Key(int x, int y) const { return (x + 10) + ((y + 10) << m_Scene.m_ScrollX.m_nShift); }
  cBlockCell& Cell(int x, int y) { return StageBlocks.At(Key(x, y)); }
  static cEdBlock Wall() {
    cEdBlock b;
    b.m_GraphicNo = 7;
    b.m_BlockType = 1;
    return b;
  }
  int serial_ = 0;
};

TEST_F(PlacementTest, ClonesAtTheirStartOffsets) {
  cEdChara d = Enemy(2);
  d.m_OffsetX = 4;
  d.m_CloneOffsetX = 40;
  d.m_CloneOffsetY = -8;
  m_Scene.PlaceCharas(CharaList, 5, 10, &serial_, d, nullptr);
  ASSERT_EQ(3u, CharaList.size());
  EXPECT_EQ(3, serial_);
  const double x0 = (5 + 10) * 32 + 8 + 0.5 + 4, bottom0 = (10 + 10) * 32 + 31;
  int i = 0;
  for (const cChara& c : CharaList) {
    EXPECT_EQ(i, c.m_nSerial);
    EXPECT_EQ(i, c.m_nCloneNo);
    EXPECT_DOUBLE_EQ(x0 + 40 * i, c.m_dX);
    EXPECT_DOUBLE_EQ(bottom0 - 8 * i, c.m_dBottom);
    ++i;
  }
  // Clone count -1 places nobody.
  CharaList.clear();
  m_Scene.PlaceCharas(CharaList, 5, 10, &serial_, Enemy(255), nullptr);
  EXPECT_TRUE(CharaList.empty());
}

TEST_F(PlacementTest, OutsideTheGridIsDropped) {
  // The second clone lands 400 dots left of the stage's first cell, beyond
  // the border of 320: dropped, and its serial is not used.
  cEdChara d = Enemy(1);
  d.m_CloneOffsetX = -400;
  m_Scene.PlaceCharas(CharaList, 0, 5, &serial_, d, nullptr);
  EXPECT_EQ(1u, CharaList.size());
  EXPECT_EQ(1, serial_);
  cEdItem item = Coin();
  item.m_OffsetY = -700;
  int items = 0;
  m_Scene.PlaceItems(ItemList, 3, 0, &items, item);
  EXPECT_TRUE(ItemList.empty());
  EXPECT_EQ(0, items);
}

TEST_F(PlacementTest, ItemsOnTheirCellsAtTheirScale) {
  int items = 0;
  m_Scene.PlaceItems(ItemList, 4, 6, &items, Coin(1));
  cEdItem zero = Coin(0);
  m_Scene.PlaceItems(ItemList, 4, 6, &items, Coin(2));
  ASSERT_EQ(2u, ItemList.size());
  const cItem& small = ItemList.front();
  const cItem& big = ItemList.back();
  EXPECT_DOUBLE_EQ((4 + 10) * 32 + 2.5, small.m_dX);
  EXPECT_DOUBLE_EQ((6 + 10) * 32 + 2, small.m_dY);
  EXPECT_EQ(28, small.m_nW);
  EXPECT_EQ(56, big.m_nW);
  EXPECT_EQ(56, big.m_nH);
  EXPECT_EQ(64, big.m_nGfxW);
  EXPECT_EQ(64, big.m_nGfxH);
  EXPECT_DOUBLE_EQ(small.m_dX - 14, big.m_dX);
  EXPECT_DOUBLE_EQ(small.m_dY - 30, big.m_dY);
  // A scale of 0 is set up at 1 and written back into the definition.
  cItem item;
  item.Setup(9, zero, 0);
  EXPECT_EQ(1, zero.m_Giant);
  EXPECT_EQ(1, item.m_Def.m_Giant);
  EXPECT_EQ(28, item.m_nW);
  // A carried item is active at once and keeps scale 1.
  cEdItem big_def = Coin(3);
  cItem held;
  held.Setup(3, big_def, 1);
  EXPECT_EQ(1, held.m_bActive);
  EXPECT_EQ(1, held.m_bHeld);
  EXPECT_EQ(28, held.m_nW);
  EXPECT_EQ(32, held.m_nGfxW);
}

TEST_F(PlacementTest, ACharacterCarriesACopyOfItsItem) {
  cEdItem d = Coin();
  cItem item;
  item.Setup(4, d, 1);
  m_Scene.PlaceCharas(CharaList, 6, 6, &serial_, Enemy(1), &item);
  ASSERT_EQ(2u, CharaList.size());
  for (cChara& c : CharaList) {
    EXPECT_EQ(4, c.m_Item.m_nSerial);
    EXPECT_EQ(1, c.m_Item.m_bHeld);
    EXPECT_EQ(&c.m_Item, c.GetHeldItem());
  }
  CharaList.clear();
  m_Scene.PlaceCharas(CharaList, 6, 6, &serial_, Enemy(), nullptr);
  EXPECT_EQ(0, CharaList.front().m_Item.m_nGraphicNo);
}

TEST_F(PlacementTest, ASummonedCharacterInAWallNeitherAppearsNorTakesASerial) {
  Cell(6, 6) = cBlockCell();
  Cell(6, 6).m_Block = Wall();
  Cell(6, 6).m_nGraphic = 7;
  Cell(6, 6).m_nType = 1;
  cEdShot params;
  params.m_UseRange = 1;
  params.m_Range = 10;
  const double wall_x = (6 + 10) * 32, wall_y = (6 + 10) * 32;
  m_Scene.SpawnChara(CharaList, wall_x, wall_y, 2, 1, params, Enemy(), &serial_);
  EXPECT_TRUE(CharaList.empty());
  EXPECT_EQ(0, serial_);
  // Beside the wall it appears, facing and faction as given, with its
  // lifetime and in its faction's list.
  params.m_ZeroScore = 1;
  cEdChara scored = Enemy();
  scored.m_Score = 50;
  m_Scene.SpawnChara(CharaList, wall_x + 64, wall_y, 2, 1, params, scored, &serial_);
  ASSERT_EQ(1u, CharaList.size());
  const cChara& c = CharaList.front();
  EXPECT_EQ(1, serial_);
  EXPECT_EQ(1, c.m_bRight);
  EXPECT_EQ(2, c.m_nFaction);
  EXPECT_EQ(0, c.m_Def.m_Score);
  EXPECT_EQ(10 * LoadedStage.m_nHitSteps * 6, c.m_nLife);
  EXPECT_DOUBLE_EQ(wall_x + 64 + 8, c.m_dX);
  EXPECT_EQ(1, m_Scene.m_vCharaByFaction[2].Size());
}

TEST_F(PlacementTest, ASummonedItemLivesItsLifetime) {
  Build(test_stage::Make(20, 15, 2, 0.5));  // N = 2
  cEdShot params;
  params.m_UseRange = 1;
  params.m_Range = 10;
  int items = 0;
  m_Scene.SpawnItem(ItemList, 400, 400, params, Coin(), &items);
  ASSERT_EQ(1u, ItemList.size());
  EXPECT_EQ(1, items);
  EXPECT_EQ(120, ItemList.front().m_nLife);  // 10 tenths x 6 x N
  EXPECT_DOUBLE_EQ(402, ItemList.front().m_dX);
  // It goes on the 121st countdown after the summon.
  for (int pass = 0; pass < 120; ++pass) m_Scene.CountDownLives();
  EXPECT_EQ(1u, ItemList.size());
  m_Scene.CountDownLives();
  EXPECT_TRUE(ItemList.empty());
  // Without a lifetime it stays; outside the grid it is not made.
  params.m_UseRange = 0;
  m_Scene.SpawnItem(ItemList, 400, 400, params, Coin(), &items);
  EXPECT_EQ(kUnlimitedLife, ItemList.front().m_nLife);
  m_Scene.SpawnItem(ItemList, -100, 400, params, Coin(), &items);
  EXPECT_EQ(1u, ItemList.size());
  EXPECT_EQ(2, items);
}

TEST_F(PlacementTest, BlockSummons) {
  cEdShot put, erase, toggle;
  put.m_SummonType = 0;
  erase.m_SummonType = 1;
  toggle.m_SummonType = 2;
  const cEdBlock wall = Wall();
  // The point (x, y) names the cell holding (x + 16.5, y + 16.5).
  const double x = (3 + 10) * 32 - 16, y = (4 + 10) * 32 - 16;
  EXPECT_EQ(0, m_Scene.SummonBlock(x, y, put, wall));
  EXPECT_EQ(7, Cell(3, 4).m_nGraphic);
  EXPECT_EQ(1, Cell(3, 4).m_nType);
  EXPECT_EQ(0, m_Scene.SummonBlock(x, y, erase, wall));
  EXPECT_EQ(0, Cell(3, 4).m_nGraphic);
  // A toggle puts into an empty cell; a second member of the same volley
  // changes nothing; the next volley erases.
  m_Scene.m_vToggledCell.clear();
  m_Scene.SummonBlock(x, y, toggle, wall);
  m_Scene.SummonBlock(x + 3, y, toggle, wall);
  EXPECT_EQ(7, Cell(3, 4).m_nGraphic);
  m_Scene.m_vToggledCell.clear();
  m_Scene.SummonBlock(x, y, toggle, wall);
  EXPECT_EQ(0, Cell(3, 4).m_nGraphic);
  // A protected cell is never changed.
  Cell(5, 5).m_Block.m_NoBlockSummon = 1;
  EXPECT_NE(0, m_Scene.SummonBlock((5 + 10) * 32, (5 + 10) * 32, put, wall));
  EXPECT_EQ(0, Cell(5, 5).m_nGraphic);
}

TEST_F(PlacementTest, BlockSummonsOverBodies) {
  Player.resize(1);
  cHero& hero = Player[P1];
  cEdChara def;
  def.m_Control = 0;
  hero.Setup(0, def, 0, 0);
  hero.PlaceAtCell(3, 4);
  cChara& enemy = AddChara((6 + 10) * 32 + 8, (4 + 10) * 32 + 8);
  enemy.m_bActive = 1;
  const cEdBlock wall = Wall();
  cEdShot put;
  put.m_FailIfPlayer = 1;
  const double hx = (3 + 10) * 32, hy = (4 + 10) * 32;
  // Over the hero with its fail flag: refused, the cell as it was, but the
  // hero is spared the crush deaths.
  Cell(3, 4).m_Block.m_MarkNo = 9;
  EXPECT_NE(0, m_Scene.SummonBlock(hx, hy, put, wall));
  EXPECT_EQ(0, Cell(3, 4).m_nGraphic);
  EXPECT_EQ(9, Cell(3, 4).m_Block.m_MarkNo);
  EXPECT_EQ(2, hero.m_nFlyChange);
  // Without it the block goes in.
  put.m_FailIfPlayer = 0;
  EXPECT_EQ(0, m_Scene.SummonBlock(hx, hy, put, wall));
  EXPECT_EQ(7, Cell(3, 4).m_nGraphic);
  // Over an active enemy with the enemy flag: refused; inactive: put.
  put.m_FailIfEnemy = 1;
  const double ex = (6 + 10) * 32, ey = (4 + 10) * 32;
  EXPECT_NE(0, m_Scene.SummonBlock(ex, ey, put, wall));
  EXPECT_EQ(0, Cell(6, 4).m_nGraphic);
  enemy.m_bActive = 0;
  EXPECT_EQ(0, m_Scene.SummonBlock(ex, ey, put, wall));
  EXPECT_EQ(7, Cell(6, 4).m_nGraphic);
}

TEST_F(PlacementTest, BlockSummonsOutsideTheGridChangeNothing) {
  const std::vector<cBlockCell> before(StageBlocks.begin(), StageBlocks.end());
  cEdShot put;
  const cEdBlock wall = Wall();
  const int w = (20 + 20) * 32, h = (15 + 20) * 32;
  const double points[][2] = {{-40, 100},  {100, -40},   {double(w) - 16, 100}, {100, double(h) - 16},
                              {1e12, 100}, {100, -1e12}, {-1e300, 1e300}};
  for (const auto& p : points) {
    SCOPED_TRACE(testing::Message() << p[0] << ", " << p[1]);
    EXPECT_NE(0, m_Scene.SummonBlock(p[0], p[1], put, wall));
  }
  for (int i = 0; i < StageBlocks.Size(); ++i)
    ASSERT_EQ(before[i].m_nGraphic, StageBlocks[i].m_nGraphic) << i;
  // The last cell of the grid still takes a block.
  EXPECT_EQ(0, m_Scene.SummonBlock(double(w) - 48, double(h) - 48, put, wall));
}
}  // namespace
