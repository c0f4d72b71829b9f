// Helpers of the shot tests: a shot block with the usual test values, a
// command of a kind carrying one, and the sword types of the database.
#pragma once
#include <cmath>

#include <memory>

#include "editor/data/command.h"
#include "editor/data/common_palette.h"
#include "editor/data/database.h"
#include "game/data/game_globals.h"
#include "game/runtime/hero.h"
#include "game/runtime/shot.h"
#include "tests/game_runtime/combat_stage.h"
#include "tests/support/test_support.h"

namespace shots {
// One 16 x 16 shot flying at speed tenths of a dot per frame, the pattern
// "直進A" to the front, 1 member, no clones, its own faction f.
inline cEdShot Block(int speed = 40, int faction = 0) {
  cEdShot p;
  p.m_Count = 1;
  p.m_Speed = int16_t(speed);
  p.m_SameFaction = 0;
  p.m_Faction = int8_t(faction);
  p.m_AngleFlip = 0;
  p.m_FlipX = 0;
  p.m_GraphicNo = 1;
  p.m_Power = 1;
  return p;
}
// A command of kind with the shot block and time in tenths.
inline cEdCommand Command(int kind, const cEdShot& p, int time) {
  cEdCommand c = NewCommand(0, kind);
  *c.m_Shot.get() = p;
  c.m_Time = int16_t(time);
  return c;
}
// A flow of trigger with one command.
inline cEdFlow FlowWith(int trigger, const cEdCommand& c) {
  cEdFlow f;
  f.m_Trigger = uint8_t(trigger);
  f.m_Commands.push_back(c);
  return f;
}
// Shot sizes of the stage: body (against shots) and strike (against
// characters) both w x h for the hero's and the enemies' shots.
inline void ShotSizes(cGameStage& s, int w, int h) {
  s.m_nHeroShotShotW = s.m_nEnemyShotShotW = s.m_nHeroShotChrW = s.m_nEnemyShotChrW = w;
  s.m_nHeroShotShotH = s.m_nEnemyShotShotH = s.m_nHeroShotChrH = s.m_nEnemyShotChrH = h;
}
// A sword type of positions of the given display times (tenths), each
// w x h in front of its owner.
inline cEdSwordType SwordType(std::initializer_list<int> times, int w = 32, int h = 16) {
  cEdSwordType t;
  t.m_vPos.clear();
  for (int time : times) {
    cEdSwordPos pos;
    pos.m_nDir = 0;
    pos.m_nWidth = w;
    pos.m_nHeight = h;
    pos.m_nTime = time;
    pos.m_bFlipX = 0;
    t.m_vPos.push_back(pos);
  }
  return t;
}
// The angle in degrees (0 left, 90 up) of a velocity.
inline double AngleOf(double vx, double vy) {
  double a = std::atan2(-vy, -vx) * 57.29577951308232;
  if (a < -0.0001) a += 360;
  return a;
}

// A played stage in a temporary folder: the driver, the request record
// emptied, and the database's sword types and the common palette's
// characters and items put back at the end.
class cShotPlayTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SystemData.SetDefaults();
    PlayRecordedRequests().clear();
    m_SavedSwords = Database.m_vSwordType;
    m_SavedCharas = CommonPalette.m_vCharaPal;
    m_SavedItems = CommonPalette.m_vItemPal;
    m_Driver.reset(new cPlayDriver());
  }
  void TearDown() override {
    m_Driver.reset();
    Database.m_vSwordType = m_SavedSwords;
    CommonPalette.m_vCharaPal = m_SavedCharas;
    CommonPalette.m_vItemPal = m_SavedItems;
    PlayScriptPauseButtons({});
    cTempDirTest::TearDown();
  }
  cPlayScene& Scene() { return m_Driver->Scene(); }
  cHero& Hero() { return m_Driver->Hero(); }
  std::unique_ptr<cPlayDriver> m_Driver;
  cVector<cEdSwordType> m_SavedSwords;
  cVector<cEdChara> m_SavedCharas;
  cVector<cEdItem> m_SavedItems;
};
}  // namespace shots
