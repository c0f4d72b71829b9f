// A play scene with the axes of a small stage (20 x 15 cells unless told)
// and LoadedStage's derived values, for the tests of objects, characters
// and collision. The block grid is built from the stage's placed blocks.
#pragma once
#include <gtest/gtest.h>

#include "game/data/game_globals.h"
#include "tests/game_runtime/play_driver.h"

class cRuntimeFixture : public ::testing::Test {
 protected:
  // Sets the stage up: axes, grid, derived values; no objects.
  void Build(const cGameStage& stage) {
    LoadedStage = stage;
    LoadedStage.SetHitLevel(LoadedStage.m_nHitLevel);
    cPlayScene& s = m_Scene;
    s.m_ScrollX.Setup(0, stage.m_nWidth);
    s.m_ScrollY.Setup(1, stage.m_nHeight);
    s.m_ScrollX.SetLimits(0, 0, 0, 0);
    s.m_ScrollY.SetLimits(0, 0, 0, 0);
    s.m_ScrollX.m_dPos = 320;
    s.m_ScrollY.m_dPos = 320;
    s.m_vStageVar.assign(kStageVars, 0);
    s.m_vCharaByFaction.assign(kFactions, cVector<cCharaBase*>());
    StageBlocks.assign(size_t(stage.m_nHeight + 20) * size_t(s.m_ScrollX.m_nPitch), cBlockCell());
    for (const cEdBlock& b : stage.m_vPlacedBlocks) {
      cBlockCell& cell = s.CellAt(b.m_X + 10, b.m_Y + 10);
      cell.m_Block = b;
      cell.m_nGraphic = b.m_GraphicNo;
      cell.m_nType = b.m_BlockType;
    }
  }
  void SetUp() override { Build(test_stage::Make(20, 15, 1, 0.5)); }
  void TearDown() override {
    Player.clear();
    CharaList.clear();
    StageBlocks.clear();
  }
  // A computer character with a body of w x h (picture 32 x 32) at map dots
  // (x, y), of faction and scale.
  cChara& AddChara(double x, double y, int w = 16, int h = 24, int faction = 1, int scale = 1) {
    CharaList.emplace_back();
    cChara& c = CharaList.back();
    c.m_Def.m_Giant = (int8_t)scale;
    c.ResetState(nullptr, x, y, 0);
    c.InitSprite(1, 1, 0, faction, 1, nullptr, 0, (32 - w) >> 1, 32 - h, w, h, 32, 32, 1, 0, 0);
    c.SetScale(scale, 1);
    Put(c, x, y);
    c.m_bFalling = 0;
    return c;
  }
  static void Put(cObject& o, double x, double y) {
    o.m_dX = x;
    o.m_dY = y;
    o.ClampX(kClampNone);
    o.ClampY(kClampNone);
  }
  cPlayScene m_Scene;
};
