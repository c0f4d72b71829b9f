// Shots meet characters and other shots in a played stage: harmless shots
// that strike every pass and stay, piercing or not, the invincible modes,
// kills, the item a shot hands to the hero, sword swings that strike once,
// and shots cancelling each other by their vanish values.
#include "editor/data/common_palette.h"
#include "game/data/game_globals.h"
#include "game/data/step_tables.h"
#include "game/runtime/action_commands.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_platform.h"
#include "tests/game_runtime/shot_stage.h"
#include "tests/support/test_support.h"

namespace {
using namespace combat;

// A command "ステータスの操作" that adds 1 to the character variable 1.
cEdCommand CountInVar1() {
  cEdCommand c = NewCommand(0, kCmdStatusOp);
  c.m_Params.Resize(18);
  c.m_Params[2] = 1;  // variable 1
  c.m_Params[5] = 1;  // "＋"
  c.m_Params[7] = 1;  // constant 1
  return c;
}

class ShotContactTest : public shots::cShotPlayTest {
 protected:
  // The arena with the hero of faction 1 and no immunity after hits.
  cGameStage Stage() {
    cGameStage s = Arena();
    HeroDef(s).m_Faction = 1;
    s.m_nEnemyInvTime = 0;
    s.m_nEnemySameInvTime = 1;
    shots::ShotSizes(s, 16, 16);
    return s;
  }
  cPlayDriver& Start(const cGameStage& s) {
    m_Driver->Start(s);
    m_Driver->Frame();
    PlayRecordedRequests().clear();
    return *m_Driver;
  }
  // A standing shot of p over the character's body.
  cShot& Put(cEdShot p, const cCharaBase& at) {
    cShotLaunch st;
    st.m_nX = int(at.m_dX);
    st.m_nY = int(at.m_dY);
    Scene().m_lstShot.emplace_back();
    cShot& shot = Scene().m_lstShot.back();
    shot.Launch(Scene().m_nNextShotId++, m_Driver->Hero(), kShotKindShot, p, st);
    shot.m_pTarget = nullptr;
    Scene().m_vShotByFaction[shot.m_nFaction].push_back(&shot);
    return shot;
  }
  int Shots() const { return int(m_Driver->Scene().m_lstShot.size()); }
};

TEST_F(ShotContactTest, HarmlessShotsStrikeEveryPassAndStay) {
  cGameStage s = Stage();
  Chara(s, 8, 13).m_Flows.push_back(shots::FlowWith(7, CountInVar1()));
  Start(s);
  cChara& c = CharaList.front();
  cEdShot p = shots::Block(0);
  p.m_Power = 0;
  Put(p, c);
  for (int f = 0; f < 3; ++f) m_Driver->Frame();
  EXPECT_EQ(1, Shots());
  EXPECT_EQ(10, c.m_nHp);
  EXPECT_GE(c.m_Vars[1], 3);  // struck again and again
  EXPECT_EQ(0, Requests("se 7"));
}

TEST_F(ShotContactTest, PiercingShotsStrikeEachCharacterOnce) {
  struct Case {
    int pierce, shots_left;
  } cases[] = {{0, 0}, {1, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pierce);
    cGameStage s = Stage();
    Chara(s, 8, 13);
    Chara(s, 8, 13);
    m_Driver.reset(new cPlayDriver());
    Start(s);
    cEdShot p = shots::Block(0);
    p.m_Power = 2;
    p.m_PassCharas = uint8_t(k.pierce);
    Put(p, CharaList.front());
    for (int f = 0; f < 3; ++f) m_Driver->Frame();
    // Both characters of the faction were hit in the same pass, once.
    for (cChara& c : CharaList) EXPECT_EQ(8, c.m_nHp);
    EXPECT_EQ(k.shots_left, Shots());
  }
}

TEST_F(ShotContactTest, InvincibleModes) {
  struct Case {
    int mode, hp, struck, shots_left;
  } cases[] = {{0, 7, 1, 0}, {1, 10, 1, 0}, {2, 10, 0, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mode);
    cGameStage s = Stage();
    cEdChara& e = Chara(s, 8, 13);
    e.m_Invincible = uint8_t(k.mode);
    e.m_Flows.push_back(shots::FlowWith(7, CountInVar1()));
    m_Driver.reset(new cPlayDriver());
    Start(s);
    cEdShot p = shots::Block(0);
    p.m_Power = 3;
    Put(p, CharaList.front());
    for (int f = 0; f < 2; ++f) m_Driver->Frame();
    EXPECT_EQ(k.hp, CharaList.front().m_nHp);
    EXPECT_EQ(k.struck, CharaList.front().m_Vars[1]);
    EXPECT_EQ(k.shots_left, Shots());
  }
}

TEST_F(ShotContactTest, AKillingShotPlaysTheEnemyDeathAndPaysTheScore) {
  cGameStage s = Stage();
  Chara(s, 8, 13).m_Score = 50;
  Start(s);
  cEdShot p = shots::Block(0);
  p.m_Power = 10;
  Put(p, CharaList.front());
  m_Driver->Frame();
  EXPECT_EQ(1, Requests("se 9"));
  EXPECT_EQ(0, Requests("se 7"));
  EXPECT_EQ(50, PlayData.m_nScore);
  EXPECT_EQ(0, Shots());
}

// A hit makes the shot's effect centred where its strike box meets the
// victim's box (up to 4 dots off per size step), at the shot's size when
// the effect may be enlarged; a shot without an effect makes none.
TEST_F(ShotContactTest, AShotHitPlacesItsEffectWhereTheBoxesMeet) {
  const cVector<cEdEffect> saved = Database.m_vEffect;
  Database.m_vEffect.resize(2);
  cEdEffect& e = Database.m_vEffect[1];
  e.m_nCellW = 32;
  e.m_nCellH = 16;
  e.m_vFrames.resize(2);
  for (cEdEffectFrame& f : e.m_vFrames) f.m_nTime = 5;
  struct Case {
    int effect, giant, allow_huge, effects, w, h;
  } cases[] = {{0, 1, 0, 0, 0, 0}, {1, 1, 0, 1, 32, 16}, {1, 2, 1, 1, 64, 32}, {1, 2, 0, 1, 32, 16}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.effect * 100 + k.giant * 10 + k.allow_huge);
    e.m_bAllowHuge = k.allow_huge;
    BuildEffectStepTables(EffectSteps);
    cGameStage s = Stage();
    Chara(s, 8, 13).m_Hp = 10;
    m_Driver.reset(new cPlayDriver());
    Start(s);
    cEdShot p = shots::Block(0);
    p.m_Effect = int16_t(k.effect);
    p.m_Giant = int8_t(k.giant);
    p.m_PassBlocks = 1;  // an enlarged shot over the character reaches the floor
    const cShot& shot = Put(p, CharaList.front());
    const cHitBox& box = CharaList.front().m_HitShot;
    const double cx = (std::max(shot.m_dStrikeLeft, box.m_dL) + std::min(shot.m_dStrikeRight, box.m_dR)) / 2;
    const double cy = (std::max(shot.m_dStrikeTop, box.m_dT) + std::min(shot.m_dStrikeBottom, box.m_dB)) / 2;
    m_Driver->Frame();
    EXPECT_EQ(9, CharaList.front().m_nHp);
    ASSERT_EQ(size_t(k.effects), Scene().m_lstEffect.size());
    if (!k.effects) continue;
    const cEffectObj& made = Scene().m_lstEffect.front();
    EXPECT_EQ(1, made.m_nIndex);
    EXPECT_EQ(k.w, made.m_nWidth);
    EXPECT_EQ(k.h, made.m_nHeight);
    const double jitter = 4.0 * (k.allow_huge ? k.giant : 1) + 1;
    EXPECT_NEAR(cx, made.m_dX + k.w / 2, jitter);
    EXPECT_NEAR(cy, made.m_dY + k.h / 2, jitter);
  }
  Database.m_vEffect = saved;
  BuildEffectStepTables(EffectSteps);
}

TEST_F(ShotContactTest, AShotItemGoesToTheHero) {
  cEdItem item;
  item.m_GraphicNo = 4;
  item.m_Sound = 5;
  CommonPalette.m_vItemPal = {item};
  struct Case {
    int kind, index, taken;
  } cases[] = {{1, 0, 1}, {1, 1, 0}, {0, 0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind * 10 + k.index);
    cGameStage s = Stage();
    Chara(s, 8, 13);
    m_Driver.reset(new cPlayDriver());
    Start(s);
    cEdShot p = shots::Block(0);
    p.m_ItemKind = int8_t(k.kind);
    p.m_ItemNo = int16_t(k.index);
    Put(p, CharaList.front());
    m_Driver->Frame();
    EXPECT_EQ(k.taken, Requests("se 21"));  // database sound 5
  }
}

TEST_F(ShotContactTest, ASwordSwingStrikesOncePerSwing) {
  Database.m_vSwordType.assign(1, shots::SwordType({3, 3}, 48, 32));
  cGameStage s = Stage();
  Chara(s, 4, 13);  // right in front of the hero
  Start(s);
  cEdShot p = shots::Block(0);
  p.m_Power = 1;
  p.m_MoveType = 0;
  const cEdCommand sword = shots::Command(kCmdSword, p, 1);
  ASSERT_EQ(1, SwingSword(m_Driver->Hero(), sword));
  int frames = 0;
  while (Shots() > 0 && frames < 100) {
    m_Driver->Frame();
    ++frames;
  }
  EXPECT_EQ(9, CharaList.front().m_nHp);
  // Two positions of 3 tenths: 36 frames and the pass that ends it.
  EXPECT_GE(frames, 36);
  EXPECT_LE(frames, 37);
}

TEST_F(ShotContactTest, ASwordWithoutPositionsLaunchesNothing) {
  // An empty list, and a type without positions: the guarded-access line,
  // a close request, no swing, no exception.
  for (int empty_list : {1, 0}) {
    SCOPED_TRACE(empty_list);
    Database.m_vSwordType.clear();
    if (!empty_list) Database.m_vSwordType.assign(1, shots::SwordType({}));
    cGameStage s = Stage();
    m_Driver.reset(new cPlayDriver());
    Start(s);
    const cEdCommand sword = shots::Command(kCmdSword, shots::Block(0), 1);
    EXPECT_EQ(0, SwingSword(m_Driver->Hero(), sword));
    EXPECT_EQ(0, Shots());
    EXPECT_EQ(0, Scene().m_nNextShotId);
  }
}

TEST_F(ShotContactTest, ShotsCancelByVanishValues) {
  struct Case {
    int vanish_a, value_a, vanish_b, value_b, a_left, b_left;
  } cases[] = {
      {1, 3, 1, 3, 0, 0}, {1, 3, 1, 5, 0, 1}, {1, 5, 1, 3, 1, 0},
      {1, 3, 0, 1, 0, 1}, {0, 1, 1, 9, 1, 0}, {0, 1, 0, 1, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.vanish_a * 1000 + k.value_a * 100 + k.vanish_b * 10 + k.value_b);
    cGameStage s = Stage();
    m_Driver.reset(new cPlayDriver());
    Start(s);
    cEdShot a = shots::Block(0, 2), b = shots::Block(0, 5);
    a.m_Power = b.m_Power = 0;  // they pass the hero by
    a.m_VanishOnShot = uint8_t(k.vanish_a), a.m_VanishValue = int8_t(k.value_a);
    b.m_VanishOnShot = uint8_t(k.vanish_b), b.m_VanishValue = int8_t(k.value_b);
    Put(a, m_Driver->Hero());
    Put(b, m_Driver->Hero());
    m_Driver->Frame();
    EXPECT_EQ(k.a_left, Scene().m_vShotByFaction[2].Size());
    EXPECT_EQ(k.b_left, Scene().m_vShotByFaction[5].Size());
  }
}
}  // namespace
