// The stage document: the bytes of a new stage's file, the grid geometry,
// the derived hit values, resizing with the hero, keeping one hero, the
// writer's cell bookkeeping, upgrades of older files, palette fill-up,
// the broken-file repair, the threaded load and damaged files.
#include "editor/data/stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "common/log.h"
#include "common/platform.h"
#include "editor/data/stage_load.h"
#include "tests/editor_data/stage_test_support.h"

namespace {

int32_t I32At(const std::vector<uint8_t>& b, size_t at) {
  int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
double F64At(const std::vector<uint8_t>& b, size_t at) {
  double v;
  std::memcpy(&v, b.data() + at, 8);
  return v;
}

class StageTest : public cStageTest {
 protected:
  // Saves stage at version (the layout that version wrote), back at 421.
  static void SaveAt(cEdStage& stage, int version, const char* path) {
    DatSetVersion(version, 0);
    ASSERT_EQ(stage.Save(path), 1);
    DatSetVersion(kDataVersion, 0);
  }
  // A small stage with one entry of each kind placed, a flow on the
  // character, one variable name: the damaged-file sweeps' sample.
  static cEdStage SmallStage() {
    cEdStage s;
    s.SetSize(3, 2, 0, 0);
    s.m_strName = "small";
    s.m_vValInfo.assign(1, cEdValInfo());
    s.m_vValInfo[0].m_strName = "v";
    s.m_vBlockCells[s.CellIndex(0, 1)] = Block();
    cEdChara c = Chara(0, "hero");
    c.m_Flows.resize(1);
    c.m_Flows[0].m_Commands.resize(1);
    c.m_Flows[0].m_Commands[0].m_Kind = 1;
    s.m_vCharaCells[s.CellIndex(1, 0)] = c;
    s.m_vItemCells[s.CellIndex(2, 1)] = Item();
    return s;
  }
};

// ---- The file of a new stage --------------------------------------------------------

TEST_F(StageTest, NewStageFileBytes) {
  cEdStage s;
  ASSERT_EQ(s.Save("s.vesk_421"), 1);
  const std::vector<uint8_t> b = ReadFileBytes("s.vesk_421");
  ASSERT_GT(b.size(), 500u);
  const std::vector<uint8_t> head = {0xA5, 1, 0, 0, 0x62, 0, 0, 0, 0x14, 0, 0, 0,
                                     0x20, 0, 0, 0, 5,    0, 0, 0, 0x0F, 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 24), head);
  EXPECT_EQ(std::vector<uint8_t>(b.end() - 4, b.end()), Le32(kStageEndMarker));
  // The settings: 92 i32 and 6 doubles, 416 bytes.
  EXPECT_EQ(F64At(b, 88), 0.4);    // gravity
  EXPECT_EQ(I32At(b, 96), 10);     // hit level
  EXPECT_EQ(I32At(b, 348), 640);   // width in dots
  EXPECT_EQ(I32At(b, 352), 480);   // height in dots
  EXPECT_EQ(I32At(b, 356), 10);    // steps
  EXPECT_EQ(F64At(b, 376), 60.0);  // speed limit / 10
  EXPECT_EQ(F64At(b, 392), 6.0);   // that per step
  EXPECT_EQ(I32At(b, 400), 80);    // steps x 8
  EXPECT_EQ(I32At(b, 404), 1);     // no damage outside the screen
  EXPECT_EQ(I32At(b, 408), 30);    // hero invincible after the same character
  EXPECT_EQ(I32At(b, 420), 0);     // enemies invincible after any damage
  EXPECT_EQ(I32At(b, 424), 1);     // one string, the name ...
  EXPECT_EQ(I32At(b, 428), 1);     // ... empty
  EXPECT_EQ(I32At(b, 432), 5);     // five ranking items of 1
  for (int i = 0; i < 5; ++i) EXPECT_EQ(I32At(b, 436 + 4 * i), 1);
  // The five auto-vanish records: u32 8, eight i32, u32 0 each.
  const int edges[5][8] = {{0}, {0}, {0}, {1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 10, 10, 10, 10}};
  for (int e = 0; e < 5; ++e) {
    const size_t at = 456 + 40 * e;
    EXPECT_EQ(I32At(b, at), 8);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(I32At(b, at + 4 + 4 * k), edges[e][k]) << e << " " << k;
    EXPECT_EQ(I32At(b, at + 36), 0);
  }
  // The palettes were filled up to two entries each before the write.
  EXPECT_EQ(I32At(b, 656), 2);
  EXPECT_EQ(s.m_vBlockPal.size(), 2u);
}

TEST_F(StageTest, EmptyStageWritesThreeZeroCountsBeforeTheLayers) {
  cEdStage s;
  s.m_vValInfo.clear();
  s.m_vBackgrounds.clear();
  ASSERT_EQ(s.Save("s.dat"), 1);
  const std::vector<uint8_t> b = ReadFileBytes("s.dat");
  // ... 0 blocks, 0 characters, 0 items, 0 layers, 0 names, the marker.
  EXPECT_EQ(std::vector<uint8_t>(b.end() - 24, b.end()),
            Cat({Le32(0), Le32(0), Le32(0), Le32(0), Le32(0), Le32(kStageEndMarker)}));
}

TEST_F(StageTest, NewStageDefaults) {
  cEdStage s;
  EXPECT_EQ(s.m_nWidth, 20);
  EXPECT_EQ(s.m_nHeight, 15);
  EXPECT_EQ(s.m_vBlockCells.size(), 32u * 15);
  EXPECT_EQ(s.m_vValInfo.size(), 255u);
  ASSERT_EQ(s.m_vBackgrounds.size(), 1u);
  EXPECT_EQ(s.m_vBackgrounds[0].m_bUseColor, 1);
  EXPECT_EQ(s.m_vBackgrounds[0].m_nColor, 16);
  EXPECT_EQ(s.m_vBackgrounds[0].m_dScrollX, 0.1);
  EXPECT_EQ(s.m_vBlockPal.size(), 1u);
  EXPECT_EQ(s.m_nUndoDepth, 1);
  EXPECT_FALSE(s.HasPlayer());
}

// ---- Geometry and hit values -------------------------------------------------------

TEST_F(StageTest, RowPitchAndShift) {
  const struct {
    int width, pitch, shift;
  } cases[] = {{1, 1, 0}, {20, 32, 5}, {32, 32, 5}, {33, 64, 6}, {512, 512, 9}};
  for (const auto& c : cases) {
    cEdStage s;
    ASSERT_EQ(s.SetSize(c.width, 3, 0, 0), 1);
    EXPECT_EQ(s.m_nPitch, c.pitch) << c.width;
    EXPECT_EQ(s.m_nPitchShift, c.shift) << c.width;
    EXPECT_EQ(s.m_vCharaCells.size(), size_t(c.pitch) * 3) << c.width;
    EXPECT_EQ(s.m_nWidthDots, c.width * 32);
    EXPECT_EQ(s.CellIndex(c.width - 1, 2), (2 << c.shift) + c.width - 1);
    EXPECT_EQ(s.CellIndex(c.width, 0), -1);
  }
}

TEST_F(StageTest, SetSizeRefusesSizesNoStageHas) {
  cEdStage s;
  for (auto size :
       {std::make_pair(0, 5), std::make_pair(5, 0), std::make_pair(513, 5), std::make_pair(-1, 5)}) {
    EXPECT_EQ(s.SetSize(size.first, size.second, 0, 0), 0);
    EXPECT_EQ(s.m_nWidth, 20);
    EXPECT_EQ(s.m_nHeight, 15);
  }
}

TEST_F(StageTest, HitLevels) {
  const struct {
    int level, steps;
    double limit, per_step;
    int steps8;
  } cases[] = {
      {10, 10, 60.0, 6.0, 80}, {11, 1, 60.0, 60.0, 8}, {19, 9, 60.0, 60.0 / 9, 72}, {1, 1, 6.0, 6.0, 8}};
  for (const auto& c : cases) {
    cEdStage s;
    s.m_dGravity = 0.5;
    s.SetHitLevel(c.level);
    EXPECT_EQ(s.m_nHitLevel, c.level);
    EXPECT_EQ(s.m_nHitSteps, c.steps) << c.level;
    EXPECT_EQ(s.m_nHitSteps6, c.steps * 6);
    EXPECT_EQ(s.m_dHitSteps, c.steps);
    EXPECT_EQ(s.m_dHitSteps2, double(c.steps) * c.steps);
    EXPECT_EQ(s.m_dSpeedLimit, c.limit) << c.level;
    EXPECT_DOUBLE_EQ(s.m_dSpeedStep, c.per_step) << c.level;
    EXPECT_DOUBLE_EQ(s.m_dGravityStep, 0.5 / (double(c.steps) * c.steps));
    EXPECT_EQ(s.m_nHitSteps8, c.steps8) << c.level;
  }
}

// Levels no dialog offers: below 1 counts as 1 (no division by zero), 20
// and above run that many passes, up to the affordable bound, and a level
// above it is cut with one report-log line.
TEST_F(StageTest, HitLevelsOutsideTheDialogs) {
  const struct {
    int level, kept, steps;
    double per_step;
    bool logged;
  } cases[] = {{0, 1, 1, 6.0, false},          {1, 1, 1, 6.0, false},   {19, 19, 9, 60.0 / 9, false},
               {20, 20, 20, 6.0, false},       {25, 25, 25, 6.0, false}, {60, 60, 60, 6.0, false},
               {61, 60, 60, 6.0, true},        {2147483647, 60, 60, 6.0, true}};
  for (const auto& c : cases) {
    ASSERT_EQ(LogOpen("Report.txt"), 1);
    cEdStage s;
    s.m_dGravity = 0.5;
    s.SetHitLevel(c.level);
    EXPECT_EQ(s.m_nHitLevel, c.kept) << c.level;
    EXPECT_EQ(s.m_nHitSteps, c.steps) << c.level;
    EXPECT_EQ(s.m_nHitSteps8, c.steps * 8) << c.level;
    EXPECT_DOUBLE_EQ(s.m_dSpeedStep, c.per_step) << c.level;
    EXPECT_DOUBLE_EQ(s.m_dGravityStep, 0.5 / (double(c.steps) * c.steps)) << c.level;
    EXPECT_EQ(ReadLines("Report.txt").size(), c.logged ? 1u : 0u) << c.level;
  }
}

TEST_F(StageTest, NormalizeWorksOnItsOwnStage) {
  cEdStage s;
  s.m_nHitLevel = 12;
  s.m_nScrollMinX = 7;
  s.m_nScrollMaxX = 50;
  s.m_nBgm = 99;
  s.Normalize();
  EXPECT_EQ(s.m_nHitSteps, 2);
  EXPECT_EQ(s.m_nScrollMinX, 0);  // a 20-cell stage scrolls from 0 only
  EXPECT_EQ(s.m_nScrollMaxX, 19);
  EXPECT_EQ(s.m_nBgm, 0);
  EXPECT_EQ(EditStage.m_nHitLevel, 10);  // the current document is untouched
  EXPECT_EQ(EditStage.m_vBlockPal.size(), 1u);
  // Its palettes were filled up from the project's default entries.
  ASSERT_EQ(s.m_vBlockPal.size(), 2u);
  EXPECT_EQ(s.m_vBlockPal[1].m_GraphicNo, PrjOptionData.m_DefBlock.m_GraphicNo);
  EXPECT_EQ(s.m_vCharaPal[1].m_GraphicNo, 1);
}

// The scroll limits are only lowered into the stage, never raised.
TEST_F(StageTest, ScrollLimitsAreOnlyLowered) {
  const struct {
    int width, height, left, right, top, bottom;
    int e_left, e_right, e_top, e_bottom;
  } cases[] = {
      {10, 5, 0, 19, 0, 14, -10, 9, -10, 4},     // smaller than the screen
      {40, 30, -3, 30, -2, 20, -3, 30, -2, 20},  // negative values stay
      {40, 30, 30, 45, 20, 40, 20, 39, 15, 29},
  };
  for (const auto& c : cases) {
    cEdStage s;
    ASSERT_EQ(s.SetSize(c.width, c.height, 0, 0), 1);
    s.m_nScrollMinX = c.left, s.m_nScrollMaxX = c.right;
    s.m_nScrollMinY = c.top, s.m_nScrollMaxY = c.bottom;
    s.Normalize();
    EXPECT_EQ(s.m_nScrollMinX, c.e_left) << c.width;
    EXPECT_EQ(s.m_nScrollMaxX, c.e_right) << c.width;
    EXPECT_EQ(s.m_nScrollMinY, c.e_top) << c.width;
    EXPECT_EQ(s.m_nScrollMaxY, c.e_bottom) << c.width;
  }
}

// ---- Resizing and the hero ---------------------------------------------------------

TEST_F(StageTest, ResizingNeverLosesTheHero) {
  const struct {
    int hx, hy, width, height, left, up;
    int ex, ey;  // where the hero stands afterwards
  } cases[] = {
      {18, 3, 10, 15, 0, 0, 0, 0},   // column dropped on the right: cell (0, 0)
      {18, 3, 17, 15, 0, 0, 0, 0},   // the same, within the same row pitch
      {4, 14, 20, 10, 0, 0, 0, 0},   // row dropped at the bottom
      {1, 3, 10, 15, 1, 0, 0, 0},    // column dropped on the left
      {18, 3, 10, 15, 1, 0, 8, 3},   // survives a cut on the left, shifted
      {5, 1, 20, 10, 0, 1, 0, 0},    // row dropped at the top
      {5, 12, 20, 10, 0, 1, 5, 7},   // survives a cut at the top
      {5, 5, 30, 20, 1, 1, 15, 10},  // growing left and up moves it
      {5, 5, 30, 20, 0, 0, 5, 5},
  };
  for (const auto& c : cases) {
    cEdStage s;
    s.m_vCharaCells[s.CellIndex(c.hx, c.hy)] = Chara(0, "hero");
    s.m_vCharaCells[s.CellIndex(0, 0)] = Chara(1, "enemy");
    s.m_vBlockCells[s.CellIndex(c.hx, c.hy)] = Block(7);
    ASSERT_EQ(s.SetSize(c.width, c.height, c.left, c.up), 1);
    int x, y;
    s.FindPlayer(x, y);
    EXPECT_EQ(x, c.ex) << c.hx << "," << c.hy << " -> " << c.width << "x" << c.height;
    EXPECT_EQ(y, c.ey) << c.hx << "," << c.hy << " -> " << c.width << "x" << c.height;
    EXPECT_EQ(HeroCount(s), 1);
    EXPECT_EQ(s.m_vCharaCells[s.CellIndex(x, y)].m_Name, "hero");
  }
}

// Within one row pitch the grids are resized where they are: the columns
// and rows dropped must come back empty when the stage grows again.
TEST_F(StageTest, ResizingWithinTheRowPitchEmptiesWhatItDrops) {
  cEdStage s;
  s.m_vBlockCells[s.CellIndex(18, 3)] = Block(3);
  s.m_vItemCells[s.CellIndex(2, 14)] = Item(4);
  s.m_vBlockCells[s.CellIndex(16, 13)] = Block(5);
  ASSERT_EQ(s.SetSize(17, 14, 0, 0), 1);
  EXPECT_EQ(s.m_vBlockCells.size(), 32u * 14);
  EXPECT_EQ(s.m_vBlockCells[s.CellIndex(16, 13)].m_GraphicNo, 5);
  ASSERT_EQ(s.SetSize(20, 15, 0, 0), 1);
  EXPECT_EQ(s.m_vBlockCells[s.CellIndex(18, 3)].m_GraphicNo, 0);
  EXPECT_EQ(s.m_vItemCells[s.CellIndex(2, 14)].m_GraphicNo, 0);
  EXPECT_EQ(s.m_vBlockCells[s.CellIndex(16, 13)].m_GraphicNo, 5);
}

TEST_F(StageTest, ResizingKeepsTheSharedCells) {
  cEdStage s;
  s.m_vBlockCells[s.CellIndex(19, 14)] = Block(3);
  s.m_vItemCells[s.CellIndex(2, 2)] = Item(4);
  ASSERT_EQ(s.SetSize(40, 30, 0, 0), 1);
  EXPECT_EQ(s.m_vBlockCells[s.CellIndex(19, 14)].m_GraphicNo, 3);
  EXPECT_EQ(s.m_vItemCells[s.CellIndex(2, 2)].m_GraphicNo, 4);
  ASSERT_EQ(s.SetSize(20, 15, 1, 1), 1);  // cut 20 columns on the left, 15 rows at the top
  EXPECT_EQ(s.m_vItemCells.size(), 32u * 15);
  for (const cEdBlock& b : s.m_vBlockCells) EXPECT_EQ(b.m_GraphicNo, 0);
  for (const cEdItem& i : s.m_vItemCells) EXPECT_EQ(i.m_GraphicNo, 0);
}

// Settings copied over a stage of another width, or a width set without
// SetSize, re-lay the cells row by row: every cell keeps its (x, y).
TEST_F(StageTest, ANewWidthReLaysTheCellsByRow) {
  const struct {
    int width, height;
    bool copy;  // CopySettingsFrom (else the width set and Normalize)
  } cases[] = {{40, 15, true}, {40, 15, false}, {33, 20, true}, {7, 15, false}, {12, 4, true}};
  for (const auto& c : cases) {
    cEdStage s;
    s.m_vBlockCells[s.CellIndex(3, 2)] = Block(3);
    s.m_vItemCells[s.CellIndex(5, 3)] = Item(4);
    s.m_vCharaCells[s.CellIndex(15, 1)] = Chara(0, "hero");
    if (c.copy) {
      cEdStage other;
      ASSERT_EQ(other.SetSize(c.width, c.height, 0, 0), 1);
      s.CopySettingsFrom(other, 0);
    } else {
      s.m_nWidth = c.width;
      s.m_nHeight = c.height;
    }
    s.Normalize();
    ASSERT_EQ(s.m_nWidth, c.width);
    int pitch, shift;
    cEdStage::CalcRowPitch(c.width, pitch, shift);
    EXPECT_EQ(s.m_nPitch, pitch);
    ASSERT_EQ(s.m_vBlockCells.Size(), pitch * c.height);
    EXPECT_EQ(s.m_vBlockCells[s.CellIndex(3, 2)].m_GraphicNo, 3) << c.width;
    EXPECT_EQ(s.m_vItemCells[s.CellIndex(5, 3)].m_GraphicNo, c.height > 3 ? 4 : 0) << c.width;
    int hx, hy;
    s.FindPlayer(hx, hy);
    EXPECT_EQ(hx, c.width > 15 ? 15 : 0) << c.width;  // a dropped hero goes to cell 0
    EXPECT_EQ(hy, c.width > 15 ? 1 : 0) << c.width;
    int in_use = 0;
    for (const cEdBlock& b : s.m_vBlockCells) in_use += b.m_GraphicNo != 0;
    EXPECT_EQ(in_use, 1) << c.width;
  }
}

TEST_F(StageTest, TwoHeroesKeepTheLast) {
  cEdStage s;
  s.m_vCharaCells[s.CellIndex(5, 1)] = Chara(0, "first");
  s.m_vCharaCells[s.CellIndex(2, 4)] = Chara(0, "second");
  s.m_vCharaCells[s.CellIndex(3, 4)] = Chara(1, "enemy");
  s.KeepOnePlayer();
  EXPECT_EQ(HeroCount(s), 1);
  EXPECT_EQ(s.m_vCharaCells[s.CellIndex(2, 4)].m_Name, "second");
  EXPECT_EQ(s.m_vCharaCells[s.CellIndex(5, 1)].m_GraphicNo, 0);
  EXPECT_EQ(s.m_vCharaCells[s.CellIndex(3, 4)].m_Name, "enemy");
}

TEST_F(StageTest, PlacingCharactersKeepsOneHero) {
  cEdStage s;
  s.PutChara(s.CellIndex(0, 0), Chara(1, "a"));
  s.PutChara(s.CellIndex(4, 4), Chara(0, "hero"));
  // Another character over the hero moves the hero to the first empty cell.
  s.PutChara(s.CellIndex(4, 4), Chara(1, "b"));
  EXPECT_EQ(s.m_vCharaCells[s.CellIndex(4, 4)].m_Name, "b");
  EXPECT_EQ(s.m_vCharaCells[s.CellIndex(1, 0)].m_Name, "hero");
  // The hero placed elsewhere removes the first hero found.
  s.PutChara(s.CellIndex(7, 7), Chara(0, "hero2"));
  EXPECT_EQ(HeroCount(s), 1);
  EXPECT_EQ(s.m_vCharaCells[s.CellIndex(7, 7)].m_Name, "hero2");
  EXPECT_EQ(s.m_vCharaCells[s.CellIndex(1, 0)].m_GraphicNo, 0);
  // The placed copy keeps its own control and player number.
  EXPECT_EQ(s.m_vCharaCells[s.CellIndex(7, 7)].m_bbInherit[1], 0);
}

// A stage whose settings were copied without its cells (what a threaded
// load does to its copy) has a size but grids shorter than that size: the
// hero handling stays inside the grids.
TEST_F(StageTest, HeroHandlingStaysInsideShortGrids) {
  const struct {
    int cells;  // grid length left after the copy
    bool put;   // PutChara (else KeepOnePlayer)
  } cases[] = {{0, false}, {0, true}, {3, false}, {3, true}};
  for (const auto& c : cases) {
    cEdStage source;
    cEdStage s;
    s.CopySettingsFrom(source, 1);
    ASSERT_EQ(s.m_nWidth, 20);
    s.m_vCharaCells.resize(c.cells);
    for (int i = 0; i < c.cells; ++i) s.m_vCharaCells[i] = Chara(i == 1 ? 0 : 1, i == 1 ? "hero" : "");
    if (c.put) {
      // Another character over the hero: no free cell inside the grid, so
      // the hero goes to cell 0.
      s.PutChara(1, Chara(1, "b"));
      if (c.cells) {
        EXPECT_EQ(s.m_vCharaCells[1].m_Name, "b");
        EXPECT_EQ(s.m_vCharaCells[0].m_Name, "hero");
      }
    } else {
      s.KeepOnePlayer();
      if (c.cells) {
        EXPECT_EQ(HeroCount(s), 1);
      }
    }
    EXPECT_EQ(s.m_vCharaCells.Size(), c.cells);
  }
}

// ---- What the writer stores per cell ------------------------------------------------

TEST_F(StageTest, CarriedItemIndexAndCells) {
  cEdStage s;
  s.m_vItemCells[s.CellIndex(1, 0)] = Item();
  s.m_vItemCells[s.CellIndex(3, 0)] = Item();
  s.m_vItemCells[s.CellIndex(2, 1)] = Item();  // the third in index order
  s.m_vCharaCells[s.CellIndex(2, 1)] = Chara(1, "carrier");
  s.m_vCharaCells[s.CellIndex(5, 5)] = Chara(1, "empty-handed");
  s.m_vCharaCells[s.CellIndex(1, 0)] = Chara(0, "hero");
  ASSERT_EQ(s.Save("s.dat"), 1);
  cEdStage back;
  ASSERT_EQ(back.Load("s.dat"), 1);
  EXPECT_EQ(back.m_vCharaCells[back.CellIndex(2, 1)].m_CarryItemIndex, 2);
  EXPECT_EQ(back.m_vCharaCells[back.CellIndex(5, 5)].m_CarryItemIndex, -1);
  EXPECT_EQ(back.m_vCharaCells[back.CellIndex(1, 0)].m_CarryItemIndex, -1);  // the hero
  EXPECT_EQ(back.m_vCharaCells[back.CellIndex(5, 5)].m_X, 5);
  EXPECT_EQ(back.m_vCharaCells[back.CellIndex(5, 5)].m_Y, 5);
  EXPECT_EQ(back.m_vItemCells[back.CellIndex(3, 0)].m_GraphicNo, 1);
}

// A placed entry whose parent in the stage palette has been emptied is
// emptied by its refresh when the stage is written: the counts and the
// carried-item positions must follow, so the file loads back whole.
TEST_F(StageTest, CellsEmptiedByTheirParentAreLeftOutOfTheFile) {
  cEdStage s;
  s.Normalize();  // two entries in each stage palette
  s.m_vBlockPal[1].m_GraphicNo = 0;
  s.m_vCharaPal[1].m_GraphicNo = 0;
  s.m_vItemPal[1].m_GraphicNo = 0;
  auto inherit = [](auto& e, int graphic_group) {
    e.m_InheritKind = kPaletteStage;
    e.m_InheritNo = 1;
    std::fill(e.m_bbInherit.begin(), e.m_bbInherit.end(), 0);
    e.m_bbInherit[graphic_group] = 1;
    return e;
  };
  cEdBlock gone_block = Block(5);
  cEdChara gone_chara = Chara(1, "gone");
  cEdItem gone_item = Item(3);
  s.m_vBlockCells[s.CellIndex(0, 0)] = inherit(gone_block, 2);
  s.m_vBlockCells[s.CellIndex(1, 0)] = Block(6);
  s.m_vCharaCells[s.CellIndex(0, 0)] = inherit(gone_chara, 9);
  s.m_vCharaCells[s.CellIndex(3, 0)] = Chara(0, "hero");
  s.m_vItemCells[s.CellIndex(0, 0)] = inherit(gone_item, 4);  // before the carried item
  s.m_vItemCells[s.CellIndex(2, 1)] = Item();
  cEdChara carrier = Chara(1, "carrier");
  carrier.m_CarryItem = 1;
  s.m_vCharaCells[s.CellIndex(2, 1)] = carrier;
  ASSERT_EQ(s.Save("s.dat"), 1);
  cEdStage back;
  ASSERT_EQ(back.Load("s.dat"), 1);
  for (int i = 0; i < s.m_vBlockCells.Size(); ++i) {
    EXPECT_EQ(back.m_vBlockCells[i].m_GraphicNo, s.m_vBlockCells[i].m_GraphicNo) << i;
    EXPECT_EQ(back.m_vCharaCells[i].m_GraphicNo, s.m_vCharaCells[i].m_GraphicNo) << i;
    if (s.m_vCharaCells[i].m_GraphicNo) {
      EXPECT_EQ(back.m_vCharaCells[i].m_Name, s.m_vCharaCells[i].m_Name) << i;
    }
    EXPECT_EQ(back.m_vItemCells[i].m_GraphicNo, s.m_vItemCells[i].m_GraphicNo) << i;
  }
  EXPECT_EQ(back.m_vBlockCells[back.CellIndex(0, 0)].m_GraphicNo, 0);
  EXPECT_EQ(back.m_vBlockCells[back.CellIndex(1, 0)].m_GraphicNo, 6);
  // The emptied item is not written, so the carried item is the first.
  EXPECT_EQ(back.m_vCharaCells[back.CellIndex(2, 1)].m_CarryItemIndex, 0);
  ASSERT_EQ(back.Save("t.dat"), 1);
  EXPECT_EQ(ReadFileBytes("t.dat"), ReadFileBytes("s.dat"));
}

TEST_F(StageTest, RoundTripKeepsEverythingStored) {
  cEdStage s = SmallStage();
  s.m_nFrameRate = 90;
  s.m_dGravity = 0.7;
  s.m_bBgmKeep = 1;
  s.m_ScreenEdge[kEdgeItem].Set(1, 0, 1, 0, 3, 4, 5, 6);
  s.m_vBackgrounds[0].m_strFile = "bmp\\back\\a.bmp";
  s.m_vBackgrounds[0].m_dScrollY = -2.5;
  s.m_vRankingItems[kRankSpLeft] = 0;
  s.m_nWheelDir = 1;
  ASSERT_EQ(s.Save("s.dat"), 1);
  cEdStage back;
  back.m_nWheelDir = 1;
  ASSERT_EQ(back.Load("s.dat"), 1);
  EXPECT_EQ(cRecord::Equals(s, back), 1);
  EXPECT_TRUE(back.m_ScreenEdge[kEdgeItem] == s.m_ScreenEdge[kEdgeItem]);
  EXPECT_TRUE(back.m_vBackgrounds[0] == s.m_vBackgrounds[0]);
  EXPECT_EQ(back.m_vRankingItems, s.m_vRankingItems);
  EXPECT_EQ(back.m_vValInfo.size(), 1u);
  EXPECT_EQ(back.m_nWheelDir, 1);  // not stored: kept by the reader
  EXPECT_EQ(back.m_vCharaCells[back.CellIndex(1, 0)].m_Flows.size(), 1u);
  EXPECT_EQ(back.m_vBlockCells[back.CellIndex(0, 1)].m_GraphicNo, 1);
  // Written again, the bytes are the same.
  ASSERT_EQ(back.Save("t.dat"), 1);
  EXPECT_EQ(ReadFileBytes("t.dat"), ReadFileBytes("s.dat"));
}

// ---- Older files ------------------------------------------------------------------------

TEST_F(StageTest, OlderFilesAreUpgraded) {
  cEdStage s = SmallStage();
  s.m_nHeroWalkChrW = 20, s.m_nHeroWalkChrH = 30;
  s.m_nEnemyWalkChrW = 11, s.m_nEnemyWalkChrH = 22;
  s.m_ScreenEdge[kEdgeEnemy].Set(1, 1, 1, 1, 7, 8, 9, 10);
  SaveAt(s, 154, "old.dat");
  cEdStage back;
  back.m_nWheelDir = 1;
  ASSERT_EQ(back.Load("old.dat"), 1);
  EXPECT_EQ(back.m_nHeroFlyChrW, 20);  // flying boxes from the walking ones
  EXPECT_EQ(back.m_nHeroFlyChrH, 30);
  EXPECT_EQ(back.m_nEnemyFlyChrW, 11);
  EXPECT_EQ(back.m_nEnemyFlyChrH, 22);
  EXPECT_EQ(back.m_nHeroWalkChrPos, 0);
  EXPECT_EQ(back.m_nEnemyWalkChrPos, 0);
  EXPECT_EQ(back.m_bBgmLoop, 1);
  EXPECT_EQ(back.m_bShowStatus, 1);
  EXPECT_EQ(back.m_bShowReady, 0);
  EXPECT_EQ(back.m_nHeroBlkColor, 5);
  EXPECT_EQ(back.m_nEnemyWalkBlkH, 30);
  EXPECT_EQ(back.m_nEnemyFlyBlkPos, 1);
  EXPECT_EQ(back.m_nWheelDir, 0);
  ASSERT_EQ(back.m_vRankingItems.size(), 5u);
  EXPECT_EQ(back.m_vRankingItems[kRankHpLeft], 0);
  EXPECT_EQ(back.m_vRankingItems[kRankSpLeft], 0);
  EXPECT_EQ(back.m_vRankingItems[kRankScore], 1);
  EXPECT_TRUE(back.m_ScreenEdge[kEdgeEnemy] == s.m_ScreenEdge[kEdgeEnemy]);
  EXPECT_EQ(back.m_vCharaCells[back.CellIndex(1, 0)].m_Name, "hero");
}

TEST_F(StageTest, VeryOldAutoVanishRecordsAndLayers) {
  cEdStage s = SmallStage();
  s.m_ScreenEdge[kEdgeItem].Set(1, 1, 1, 1, 7, 8, 9, 10);
  s.m_vBackgrounds[0].m_nColor = 40;
  s.m_vBackgrounds[0].m_dScrollX = 3.0;
  SaveAt(s, 60, "v60.dat");
  const std::vector<uint8_t> b = ReadFileBytes("v60.dat");
  EXPECT_NE(std::vector<uint8_t>(b.end() - 4, b.end()), Le32(kStageEndMarker));  // no marker before 173
  cEdStage back;
  ASSERT_EQ(back.Load("v60.dat"), 1);
  // Five i32 per record: the left switch and the margins.
  EXPECT_EQ(back.m_ScreenEdge[kEdgeItem].m_bEraseL, 1);
  EXPECT_EQ(back.m_ScreenEdge[kEdgeItem].m_nEraseB, 10);
  EXPECT_EQ(back.m_vBackgrounds[0].m_nColor, 40);
  EXPECT_EQ(back.m_vBackgrounds[0].m_dScrollX, 0.1);  // not in the file: the default stays
}

TEST_F(StageTest, ShortPalettesAreFilledUpBeforeEntryZeroIsReset) {
  // A hand-made file: no block entry, one character entry, three items.
  cEdStage s;
  FILE* fp = DatOpenWrite("hand.dat");
  ASSERT_NE(fp, nullptr);
  s.cRecord::Write(fp);
  DatWriteIntList(fp, s.m_vRankingItems);
  for (cEdScreenEdge& e : s.m_ScreenEdge) e.Write(fp);
  cVector<cEdBlock> blocks;
  cVector<cEdChara> charas(1, Chara(1, "only"));
  cVector<cEdItem> items(3, Item(5));
  WriteBlockList(fp, blocks);
  WriteCharaList(fp, charas);
  WriteItemList(fp, items);
  for (int i = 0; i < 5; ++i) DatWriteU32(fp, 0);
  DatWriteU32(fp, kStageEndMarker);
  ASSERT_EQ(DatClose(fp), 1);

  PrjOptionData.m_DefBlock.m_Name = "default block";
  cEdStage back;
  ASSERT_EQ(back.Load("hand.dat"), 1);
  ASSERT_EQ(back.m_vBlockPal.size(), 2u);
  EXPECT_EQ(back.m_vBlockPal[0].m_GraphicNo, 0);
  EXPECT_EQ(back.m_vBlockPal[1].m_Name, "default block");
  ASSERT_EQ(back.m_vCharaPal.size(), 2u);
  EXPECT_EQ(back.m_vCharaPal[0].m_GraphicNo, 0);  // entry 0 is the empty entry
  EXPECT_EQ(back.m_vCharaPal[1].m_GraphicNo, PrjOptionData.m_DefChara.m_GraphicNo);
  ASSERT_EQ(back.m_vItemPal.size(), 3u);  // long enough: nothing added
  EXPECT_EQ(back.m_vItemPal[0].m_GraphicNo, 0);
  EXPECT_EQ(back.m_vItemPal[2].m_GraphicNo, 5);
  EXPECT_EQ(Messages().size(), 0u);
}

// ---- Broken files and their work copies ------------------------------------------

TEST_F(StageTest, BrokenFileIsReplacedByItsWorkCopyFromVersion174) {
  MakeFolders("data\\vesk");
  MakeFolders("data\\work");
  for (int version : {173, 174, 421}) {
    SCOPED_TRACE(version);
    Messages().clear();
    const std::string path = "data\\vesk\\a.vesk_" + std::to_string(version);
    const std::string work = StageWorkCopyPath(path);
    cEdStage s = SmallStage();
    s.m_strName = "broken";
    SaveAt(s, version, path.c_str());
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    std::memset(bytes.data() + bytes.size() - 4, 0, 4);  // the marker lost
    WriteFileBytes(path, bytes);
    s.m_strName = "work copy";
    SaveAt(s, version, work.c_str());

    EXPECT_EQ(EditStage.LoadThreaded(path.c_str(), 0, nullptr), 1);
    if (version == 173) {  // read as it is, never repaired
      EXPECT_EQ(EditStage.m_strName, "broken");
      EXPECT_TRUE(Messages().empty());
      EXPECT_TRUE(FileExists(work));
      EXPECT_FALSE(FileExists(path + ".bad"));
      continue;
    }
    EXPECT_EQ(EditStage.m_strName, "work copy");
    EXPECT_FALSE(FileExists(work));
    EXPECT_EQ(ReadFileBytes(path + ".bad"), bytes);  // the broken file kept beside
    ASSERT_EQ(Messages().size(), 1u);
    const std::string done =
        "破損ファイル " + path +
        " を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…\n";
    EXPECT_EQ(Messages()[0].text, done + "壊れていたファイルは " + path + ".bad に残してあります。");
    EXPECT_EQ(Messages()[0].caption, "ファイルの復旧");
    EXPECT_EQ(Messages()[0].style, unsigned(SYS_MB_OK));
  }
}

TEST_F(StageTest, BrokenFileWithoutWorkCopyStays) {
  MakeFolders("data\\vesk");
  cEdStage s = SmallStage();
  ASSERT_EQ(s.Save("data\\vesk\\b.vesk_421"), 1);
  std::vector<uint8_t> bytes = ReadFileBytes("data\\vesk\\b.vesk_421");
  bytes.resize(bytes.size() - 2);
  WriteFileBytes("data\\vesk\\b.vesk_421", bytes);
  EXPECT_EQ(cEdStage::RecoverFile("data\\vesk\\b.vesk_421"), 1);
  EXPECT_EQ(ReadFileBytes("data\\vesk\\b.vesk_421"), bytes);
  EXPECT_TRUE(Messages().empty());
  // An empty file (a save cut off at once) is broken too.
  MakeFolders("data\\work");
  WriteFileBytes("data\\vesk\\b.vesk_421", {});
  ASSERT_EQ(s.Save(StageWorkCopyPath("data\\vesk\\b.vesk_421").c_str()), 1);
  cEdStage::RecoverFile("data\\vesk\\b.vesk_421");
  EXPECT_EQ(ReadFileBytes("data\\vesk\\b.vesk_421").size(), bytes.size() + 2);
  EXPECT_TRUE(FileExists("data\\vesk\\b.vesk_421.bad"));  // the empty file, kept
  EXPECT_EQ(ReadFileBytes("data\\vesk\\b.vesk_421.bad").size(), 0u);
  EXPECT_EQ(Messages().size(), 1u);
}

// Each stage file has a work copy of its own; the name keeps the whole
// relative path, so stages of one name in two folders never share one.
TEST_F(StageTest, WorkCopyNamesKeepTheWholePath) {
  const struct {
    const char* stage;
    const char* work;
  } cases[] = {
      {"data\\vesk\\w1\\S.vesk_421", "data\\work\\data%5Cvesk%5Cw1%5CS.vesk_421.work"},
      // As a load gives the path:
      {".\\data\\vesk\\w1\\S.vesk_421", "data\\work\\data%5Cvesk%5Cw1%5CS.vesk_421.work"},
      {"data/vesk/w1/S.vesk_421", "data\\work\\data%5Cvesk%5Cw1%5CS.vesk_421.work"},
      {"data\\vesk\\w1%5CS.vesk_421", "data\\work\\data%5Cvesk%5Cw1%255CS.vesk_421.work"},
      {"S.vesk_421", "data\\work\\S.vesk_421.work"},  // never the plain name of an older copy
      // "表" ends in the byte of "\": it stays one character of the name.
      {"data\\vesk\\表\\表.vesk_421", "data\\work\\data%5Cvesk%5C表%5C表.vesk_421.work"},
  };
  for (const auto& c : cases) EXPECT_EQ(StageWorkCopyPath(c.stage), c.work) << c.stage;
  // A full path inside the project folder names the copy of its relative form.
  std::string cwd;
  ASSERT_TRUE(SysGetCurrentDir(cwd));
  EXPECT_EQ(StageWorkCopyPath(cwd + "\\data\\vesk\\w1\\S.vesk_421"),
            "data\\work\\data%5Cvesk%5Cw1%5CS.vesk_421.work");
  // One on another drive has no relative form and stays whole.
  const std::string drive = cwd.compare(0, 2, "Q:") == 0 || cwd.compare(0, 2, "q:") == 0 ? "R" : "Q";
  EXPECT_EQ(StageWorkCopyPath(drive + ":\\x\\S.vesk_421"), "data\\work\\" + drive + "%3A%5Cx%5CS.vesk_421.work");
  // A name that would not fit a path gives no copy.
  const std::string long_path = "data\\vesk\\" + std::string(200, 'a') + "\\" + std::string(30, 'b');
  EXPECT_EQ(StageWorkCopyPath(long_path), "");
}

TEST_F(StageTest, ABrokenFileTakesOnlyItsOwnWorkCopy) {
  const std::string path = "data\\vesk\\w2\\S.vesk_421";
  const std::string own = StageWorkCopyPath(path);
  const std::string other = StageWorkCopyPath("data\\vesk\\w1\\S.vesk_421");
  const std::string plain = "data\\work\\S.vesk_421";
  const std::string done = "破損ファイル " + path +
                           " を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…\n"
                           "壊れていたファイルは " +
                           path + ".bad に残してあります。";
  const std::string question = "壊れたステージファイル:\n" + path + "\n\n" +
                               "作業フォルダにある同じ名前のファイル:\n" + plain + "\n\n" +
                               "これは別のフォルダのステージの作業コピーかもしれません。\n" +
                               "このファイルで復旧しますか？\n（壊れたファイルは別の名前で残します）";
  const unsigned ask_style = SYS_MB_YESNO | SYS_MB_ICONQUESTION | SYS_MB_DEFBUTTON2;
  struct Case {
    const char* name;
    std::vector<std::string> copies;  // work copies present, each holding a stage named after its path
    int answer;                       // to the question about a plain copy
    const char* after;                // the stage name the file holds afterwards ("broken": its own bytes)
    const char* kept;                 // where the broken bytes went ("": nowhere, the file is as it was)
    std::vector<std::string> left;    // work copies still there
    std::vector<std::pair<std::string, unsigned>> messages;
  } cases[] = {
      {"its own copy", {own}, SYS_IDYES, "own", ".bad", {}, {{done, 0}}},
      {"another stage's copy", {other}, SYS_IDYES, "broken", "", {other}, {}},
      {"own, another's, plain", {own, other, plain}, SYS_IDYES, "own", ".bad", {other, plain}, {{done, 0}}},
      // No is the default button: a copy that may be another stage's is
      // never taken unasked.
      {"a plain copy, No", {plain}, SYS_IDNO, "broken", "", {plain}, {{question, ask_style}}},
      {"a plain copy, Yes", {plain}, SYS_IDYES, "plain", ".bad", {}, {{question, ask_style}, {done, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    MakeFolders("data\\vesk\\w2");
    MakeFolders("data\\work");
    cEdStage s = SmallStage();
    s.m_strName = "broken";
    ASSERT_EQ(s.Save(path.c_str()), 1);
    std::vector<uint8_t> broken = ReadFileBytes(path);
    broken.resize(broken.size() - 4);
    WriteFileBytes(path, broken);
    for (const std::string& copy : c.copies) {
      s.m_strName = copy == own ? "own" : copy == other ? "other" : "plain";
      ASSERT_EQ(s.Save(copy.c_str()), 1);
    }
    SysSetMessageBoxAnswer(c.answer);
    EXPECT_EQ(cEdStage::RecoverFile(path.c_str()), 1);

    if (std::string(c.after) == "broken") {
      EXPECT_EQ(ReadFileBytes(path), broken);
    } else {
      cEdStage back;
      ASSERT_EQ(back.Load(path.c_str()), 1);
      EXPECT_EQ(back.m_strName, c.after);
    }
    EXPECT_EQ(FileExists(path + ".bad"), c.kept[0] != 0);
    if (c.kept[0]) {
      EXPECT_EQ(ReadFileBytes(path + c.kept), broken);
    }
    for (const std::string& copy : c.copies) {
      const bool left = std::find(c.left.begin(), c.left.end(), copy) != c.left.end();
      EXPECT_EQ(FileExists(copy), left) << copy;
    }
    ASSERT_EQ(Messages().size(), c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(Messages()[i].text, c.messages[i].first);
      EXPECT_EQ(Messages()[i].style, c.messages[i].second);
    }
  }
}

TEST_F(StageTest, AnOlderBrokenCopyIsNeverReplaced) {
  // A broken file kept earlier as NAME.bad stays; this one becomes NAME.bad.2.
  const std::string path = "data\\vesk\\S.vesk_421";
  MakeFolders("data\\vesk");
  MakeFolders("data\\work");
  cEdStage s = SmallStage();
  ASSERT_EQ(s.Save(StageWorkCopyPath(path).c_str()), 1);
  WriteFileBytes(path, {1, 2, 3});
  WriteFileBytes(path + ".bad", {9});
  cEdStage::RecoverFile(path.c_str());
  EXPECT_EQ(ReadFileBytes(path + ".bad"), std::vector<uint8_t>{9});
  EXPECT_EQ(ReadFileBytes(path + ".bad.2"), (std::vector<uint8_t>{1, 2, 3}));
  ASSERT_EQ(Messages().size(), 1u);
  const std::string kept_line = "壊れていたファイルは " + path + ".bad.2 に残してあります。";
  EXPECT_NE(Messages()[0].text.find(kept_line), std::string::npos);
  cEdStage back;
  EXPECT_EQ(back.Load(path.c_str()), 1);
}

#ifndef _WIN32
// A broken file that cannot be moved aside (here one served from memory)
// gets nothing installed over it; the work copy stays for the author.
TEST_F(StageTest, ABrokenFileThatCannotBeKeptIsNotRepaired) {
  const std::string path = "data\\vesk\\S.vesk_421";
  MakeFolders("data\\work");
  cEdStage s = SmallStage();
  const std::string work = StageWorkCopyPath(path);
  ASSERT_EQ(s.Save(work.c_str()), 1);
  const uint8_t broken[] = {0xA5, 1, 0, 0, 7, 7};
  SysSetMemoryFile(path.c_str(), broken, sizeof broken);
  cEdStage::RecoverFile(path.c_str());
  SysSetMemoryFile(path.c_str(), nullptr, 0);
  EXPECT_FALSE(FileExists(path));
  EXPECT_TRUE(FileExists(work));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "破損ファイル " + path +
                                    " を別の名前で残せないため、復旧しませんでした。\n作業コピー " + work +
                                    " はそのまま残してあります。");
  EXPECT_EQ(Messages()[0].caption, "エラー");
}
#endif

// ---- The threaded load ---------------------------------------------------------------

TEST_F(StageTest, ThreadedLoadHandsOverOnlyAWholeStage) {
  cEdStage s = SmallStage();
  ASSERT_EQ(s.Save("s.vesk_421"), 1);
  cEdStage copy;
  EditStage.m_strName = "before";
  ASSERT_EQ(EditStage.LoadThreaded("s.vesk_421", 0, &copy), 1);
  EXPECT_EQ(EditStage.m_strName, "small");
  EXPECT_EQ(EditStage.m_nWidth, 3);
  EXPECT_EQ(EditStage.m_strLoadPath, "s.vesk_421");
  EXPECT_EQ(copy.m_strName, "small");
  EXPECT_EQ(copy.m_vValInfo.size(), 1u);
  EXPECT_TRUE(copy.m_vCharaCells.empty());
  EXPECT_TRUE(copy.m_vBlockPal.empty());
  // The entries of the loaded stage inherit from EditStage's palettes again.
  EXPECT_EQ(PaletteLists.m_pStageBlocks, &EditStage.m_vBlockPal);

  // A damaged file fails with the message and leaves the stage as it was.
  std::vector<uint8_t> bytes = ReadFileBytes("s.vesk_421");
  bytes.resize(bytes.size() / 2);
  WriteFileBytes("cut.dat", bytes);
  EXPECT_EQ(EditStage.LoadThreaded("cut.dat", 0, nullptr), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "ステージファイル cut.dat の読み込みに失敗しました！");
  EXPECT_EQ(EditStage.m_strName, "small");
  EXPECT_EQ(EditStage.m_nWidth, 3);
}

TEST_F(StageTest, ThreadedLoadOfTheNewestVersion) {
  cEdStage s;
  s.m_strName = "old";
  ASSERT_EQ(s.Save("n.vesk_419"), 1);
  s.m_strName = "new";
  ASSERT_EQ(s.Save("n.vesk_421"), 1);
  ASSERT_EQ(EditStage.LoadThreaded("n.vesk_419", 1, nullptr), 1);
  EXPECT_EQ(EditStage.m_strName, "new");
  EXPECT_EQ(EditStage.LoadThreaded("none.vesk_421", 1, nullptr), 0);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StageTest, AStoppedReadFailsAtASafePoint) {
  cEdStage s = SmallStage();
  ASSERT_EQ(s.Save("s.dat"), 1);
  cEdStage back;
  StageReadCancel = 1;
  EXPECT_EQ(back.Load("s.dat"), 0);
  StageReadCancel = 0;
  EXPECT_EQ(back.Load("s.dat"), 1);
}

// ---- Damaged files ------------------------------------------------------------------------

TEST_F(StageTest, DamagedFilesFailOrLoadWithoutHarm) {
  cEdStage s = SmallStage();
  ASSERT_EQ(s.Save("good.dat"), 1);
  const std::vector<uint8_t> good = ReadFileBytes("good.dat");
  cEdStage target;
  ExpectTruncationsFail(good, [&](const char* p) { return target.Load(p); });
  // Every other offset keeps the sweep short; 513 is one more than a stage may be wide.
  LoadWithHugeValues(
      good, [&](const char* p) { return target.Load(p); }, {0xFFFFFFFFu}, 2 * kSweepStep);
  LoadWithHugeValues(
      good, [&](const char* p) { return target.Load(p); }, {513u}, 16 * kSweepStep);
}

TEST_F(StageTest, CellOutsideTheStageMarksTheFileDamaged) {
  // A 3 x 2 stage (pitch 4) whose one placed block claims cell index bad.
  auto write = [](uint32_t bad) {
    cEdStage s = SmallStage();
    s.Normalize();
    FILE* fp = DatOpenWrite("bad.dat");
    ASSERT_NE(fp, nullptr);
    s.cRecord::Write(fp);
    DatWriteIntList(fp, s.m_vRankingItems);
    for (cEdScreenEdge& e : s.m_ScreenEdge) e.Write(fp);
    WriteBlockList(fp, s.m_vBlockPal);
    WriteCharaList(fp, s.m_vCharaPal);
    WriteItemList(fp, s.m_vItemPal);
    DatWriteU32(fp, 1);
    DatWriteU32(fp, bad);
    Block().Write(fp);
    for (int i = 0; i < 4; ++i) DatWriteU32(fp, 0);
    DatWriteU32(fp, kStageEndMarker);
    ASSERT_EQ(DatClose(fp), 1);
  };
  write(4 + 2);  // cell (2, 1): a good file
  cEdStage back;
  ASSERT_EQ(back.Load("bad.dat"), 1);
  EXPECT_EQ(back.m_vBlockCells[back.CellIndex(2, 1)].m_GraphicNo, 1);
  for (uint32_t bad : {9999u, 8u, 3u, 0xFFFFFFFFu}) {  // beyond the grid, a spare cell
    write(bad);
    EXPECT_EQ(back.Load("bad.dat"), 0) << bad;
    EXPECT_EQ(SysRecordedCloseRequests(), 0);
    EXPECT_EQ(back.m_vBlockCells.size(), size_t(back.m_nPitch) * back.m_nHeight);
  }
}

TEST_F(StageTest, ImpossibleSizeInAFileLeavesAConsistentStage) {
  cEdStage s = SmallStage();
  ASSERT_EQ(s.Save("good.dat"), 1);
  std::vector<uint8_t> bytes = ReadFileBytes("good.dat");
  std::memcpy(bytes.data() + 8, Le32(100000).data(), 4);  // the width
  WriteFileBytes("bad.dat", bytes);
  cEdStage back;
  EXPECT_EQ(back.Load("bad.dat"), 0);
  EXPECT_LE(back.m_nWidth, int(kStageMaxSize));
  EXPECT_EQ(back.m_vBlockCells.size(), size_t(back.m_nPitch) * back.m_nHeight);
  // The stage of a failed read is thrown away: it gets no grid of the size claimed.
  EXPECT_EQ(back.m_nWidth * back.m_nHeight, 1);
  EXPECT_EQ(back.Save("again.dat"), 1);  // and it can still be written
}

}  // namespace
