// Characters meet in a played stage, stepped frame by frame: body hits
// between factions, invincibility, immunity, defence, mutual kills, item
// pickup, kills with their score and carried item, the death sweep, and
// death flows that summon or clear the stage inside the contact pass.
#include "tests/game_runtime/combat_stage.h"

#include "game/data/game_globals.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "tests/support/test_support.h"

namespace {
using namespace combat;

enum { kSeDamage = 7, kSeEnemyDeath = 9 };

class ContactTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SystemData.SetDefaults();
    PlayRecordedRequests().clear();
    m_SavedClear = CommandExecTable[kCmdStageClear];
    m_SavedSummon = CommandExecTable[kCmdSummonChara];
    m_Driver.reset(new cPlayDriver());
  }
  void TearDown() override {
    m_Driver.reset();
    CommandExecTable[kCmdStageClear] = m_SavedClear;
    CommandExecTable[kCmdSummonChara] = m_SavedSummon;
    cTempDirTest::TearDown();
  }
  cPlayDriver& Start(const cGameStage& s) {
    m_Driver->Start(s);
    PlayRecordedRequests().clear();
    return *m_Driver;
  }
  static std::string Se(int n) { return "se " + std::to_string(n); }
  std::unique_ptr<cPlayDriver> m_Driver;
  tCommandExec m_SavedClear = nullptr, m_SavedSummon = nullptr;
};

TEST_F(ContactTest, OnlyDifferentFactionsHitEachOther) {
  struct Case {
    int hero_faction, other_faction, hit;
  } cases[] = {{0, 1, 1}, {1, 1, 0}, {3, 7, 1}, {7, 3, 1}, {5, 5, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.hero_faction * 10 + k.other_faction);
    cGameStage s = Arena();
    HeroDef(s).m_Faction = (uint8_t)k.hero_faction;
    Chara(s, 3, 13, k.other_faction).m_BodyPower = 3;
    cPlayDriver& d = Start(s);
    d.Frame();
    EXPECT_EQ(k.hit ? 7 : 10, d.Hero().m_nHp);
    EXPECT_EQ(k.hit, Requests(Se(kSeDamage)));
  }
}

TEST_F(ContactTest, InvincibleCharactersLoseNothingButStillStrike) {
  // Modes 1 and 2 both take body hits without losing HP (mode 2 only lets
  // shots through), and both deal their own body hits.
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    cGameStage s = Arena();
    HeroDef(s).m_Faction = 0;
    HeroDef(s).m_Invincible = (uint8_t)mode;
    HeroDef(s).m_BodyPower = 2;
    Chara(s, 3, 13).m_BodyPower = 4;
    cPlayDriver& d = Start(s);
    d.Frame();
    EXPECT_EQ(mode ? 10 : 6, d.Hero().m_nHp);
    EXPECT_EQ(8, CharaList.front().m_nHp);
  }
}

TEST_F(ContactTest, ThePairEntryBlocksOnlyItsAttackerWhileTheCounterBlocksAll) {
  cGameStage s = Arena();
  s.m_nHeroSameInvTime = 30;
  s.m_nHeroInvTime = 0;
  HeroDef(s).m_Faction = 0;
  Chara(s, 3, 13).m_BodyPower = 3;
  cPlayDriver& d = Start(s);
  // Hit in the first frame, then again once the 30 frames of the pair
  // entry have passed.
  d.Frame();
  EXPECT_EQ(7, d.Hero().m_nHp);
  for (int i = 0; i < 29; ++i) d.Frame();
  EXPECT_EQ(7, d.Hero().m_nHp);
  d.Frame();
  EXPECT_EQ(4, d.Hero().m_nHp);
  // The entry names one attacker; the counter refuses every one.
  cHero& hero = d.Hero();
  const int attacker = CharaList.front().m_nSerial;
  EXPECT_TRUE(hero.IsImmuneTo(attacker));
  EXPECT_FALSE(hero.IsImmuneTo(attacker + 1));
  EXPECT_FALSE(hero.IsImmune());
  LoadedStage.m_nHeroInvTime = 2;
  hero.StartImmunity();
  EXPECT_EQ(2 * 4, hero.m_nImmunity);
  EXPECT_TRUE(hero.IsImmuneTo(attacker + 1));
  for (int i = 0; i < 8; ++i) hero.StepImmunity();
  EXPECT_FALSE(hero.IsImmuneTo(attacker + 1));
  EXPECT_EQ(0, hero.m_nImmunity);
}

TEST_F(ContactTest, PowerLessDefence) {
  struct Case {
    int power, defence, hp, hp_after;
  } cases[] = {
      {5, 10, 20, 20},   // no damage
      {12, 10, 20, 18},  // the difference
      {-3, 10, 15, 18},  // a negative power heals, not reduced
      {-30, 0, 15, 20},  // up to the maximum
      {30, 0, 20, 0},    // a kill: without a death effect it leaves in the frame's drawing
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.power);
    cGameStage s = Arena();
    HeroDef(s).m_Faction = 0;
    HeroDef(s).m_BodyPower = k.power;
    cEdChara& c = Chara(s, 3, 13);
    c.m_Defence = k.defence;
    c.m_Hp = 20;
    cPlayDriver& d = Start(s);
    CharaList.front().m_nHp = k.hp;
    d.Frame();
    if (k.hp_after == 0) {
      EXPECT_TRUE(CharaList.empty());
      EXPECT_EQ(1, Requests(Se(kSeEnemyDeath)));
    } else {
      EXPECT_EQ(k.hp_after, CharaList.front().m_nHp);
    }
  }
}

TEST_F(ContactTest, AMutualKillDealsBothHitsWithOneSound) {
  cGameStage s = Arena();
  HeroDef(s).m_X = 15;  // out of the way
  for (int faction : {2, 4}) {
    cEdChara& c = Chara(s, 6, 13, faction);
    c.m_Hp = 1;
    c.m_BodyPower = 5;
  }
  cPlayDriver& d = Start(s);
  // Both die in the contact pass and leave in the frame's drawing.
  d.Frame();
  EXPECT_TRUE(CharaList.empty());
  EXPECT_EQ(1, Requests(Se(kSeDamage)));
  EXPECT_EQ(2, Requests(Se(kSeEnemyDeath)));
}

TEST_F(ContactTest, TheThreePickupTypes) {
  struct Case {
    int pickup, first, again;  // takes on the first touch, and after leaving and coming back
  } cases[] = {{0, 1, 0}, {1, 1, 1}, {2, 0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pickup);
    cGameStage s = Arena();
    Item(s, 3, 13, k.pickup, 4);
    cPlayDriver& d = Start(s);
    const std::string sound = Se(4 + 16);
    for (int i = 0; i < 5; ++i) d.Frame();  // standing on it
    EXPECT_EQ(k.first, Requests(sound));
    EXPECT_EQ(k.pickup == 0 ? 0u : 1u, ItemList.size());
    // Away and back.
    cHero& hero = d.Hero();
    hero.m_dX += 160;
    hero.AfterMoveX();
    d.Frame();
    hero.m_dX -= 160;
    hero.AfterMoveX();
    d.Frame();
    EXPECT_EQ(k.first + k.again, Requests(sound));
  }
}

TEST_F(ContactTest, AKillPaysTheScoreAndHandsOverTheCarriedItem) {
  cGameStage s = Arena();
  HeroDef(s).m_Faction = 0;
  HeroDef(s).m_BodyPower = 5;
  cEdChara& c = Chara(s, 3, 13);
  c.m_Hp = 1;
  c.m_Score = 50;
  cPlayDriver& d = Start(s);
  cChara& enemy = CharaList.front();
  cEdItem def;
  def.m_GraphicNo = 7;
  def.m_Sound = 3;
  enemy.m_Item.Setup(99, def, 1);
  PlayData.m_nScore = 999990;
  d.Frame();
  EXPECT_TRUE(CharaList.empty());        // dead, and gone in the frame's drawing
  EXPECT_EQ(999999, PlayData.m_nScore);  // held at the top
  EXPECT_EQ(1, Requests(Se(3 + 16)));
  EXPECT_EQ(7, d.Hero().m_nShownItemNo);
  EXPECT_EQ(kPhasePlay, d.Scene().m_nPhase);
}

int ClearStage(cCharaBase&, cCommandState&) {
  PlayScene->m_nStageEnd = 1;
  return 0;
}

TEST_F(ContactTest, ADeathFlowThatClearsTheStageCutsTheDeathShort) {
  CommandExecTable[kCmdStageClear] = ClearStage;
  cGameStage s = Arena();
  HeroDef(s).m_Faction = 0;
  HeroDef(s).m_BodyPower = 5;
  cEdChara& c = Chara(s, 3, 13);
  c.m_Hp = 1;
  c.m_Score = 30;
  c.m_DeathEffect = 1;
  c.m_Flows.push_back(FlowOf(kStartDeath, kCmdStageClear));
  cPlayDriver& d = Start(s);
  d.Frame();
  EXPECT_EQ(kPhaseStageEnd, d.Scene().m_nPhase);
  EXPECT_EQ(30, PlayData.m_nScore);          // paid
  EXPECT_EQ(0, CharaList.front().m_bDying);  // no death effect
  EXPECT_EQ(0, CharaList.front().m_Effect.m_nIndex);
}

TEST_F(ContactTest, TheDeathSweepBySystemSetting) {
  for (int effect_on : {0, 1}) {
    SCOPED_TRACE(effect_on);
    SystemData.m_bDeathEffectByCmd = effect_on;
    cGameStage s = Arena();
    Chara(s, 8, 13);
    Chara(s, 10, 13).m_Hp = 4;
    cPlayDriver& d = Start(s);
    CharaList.front().m_nHp = 0;
    EXPECT_EQ(0, d.Scene().DeathSweep());
    if (effect_on) {
      ASSERT_EQ(2u, CharaList.size());
      EXPECT_EQ(1, CharaList.front().m_bDying);
      EXPECT_EQ(1, Requests(Se(kSeEnemyDeath)));
    } else {
      ASSERT_EQ(1u, CharaList.size());
      EXPECT_EQ(4, CharaList.front().m_nHp);
      EXPECT_EQ(0, Requests(Se(kSeEnemyDeath)));
    }
    // A vanished character goes at once; a dying one is left to its
    // animation without a second death; the hero at 0 HP ends the frame.
    CharaList.back().m_bVanished = 1;
    d.Scene().DeathSweep();
    EXPECT_EQ(effect_on ? 1u : 0u, CharaList.size());
    EXPECT_EQ(effect_on, Requests(Se(kSeEnemyDeath)));
    d.Hero().m_nHp = 0;
    EXPECT_EQ(1, d.Scene().DeathSweep());
    EXPECT_EQ(1, d.Hero().m_bDying);
  }
  SystemData.m_bDeathEffectByCmd = 0;
}

// A death flow that summons a crowd into the faction lists being walked
// and takes a bystander away.
int SummonCrowd(cCharaBase& chara, cCommandState&) {
  cEdShot params;
  cEdChara entry;
  entry.m_GraphicNo = 3;
  entry.m_Control = 1;
  entry.m_BodyPower = 1;
  for (int i = 0; i < 40; ++i)
    PlayScene->SpawnChara(CharaList, chara.m_dX + (i % 4) * 8, chara.m_dY - 64, i % 2 ? 2 : 3, 1, params,
                          entry, &PlayScene->m_nNextCharaId);
  for (const cChara& c : CharaList)
    if (&c != &chara && !c.m_bDying) {
      PlayScene->RemoveCharaBySerial(c.m_nSerial);
      break;
    }
  return 0;
}

TEST_F(ContactTest, ADeathFlowThatSummonsDuringTheContactPassRunsClean) {
  CommandExecTable[kCmdSummonChara] = SummonCrowd;
  cGameStage s = Arena();
  HeroDef(s).m_Faction = 0;
  HeroDef(s).m_BodyPower = 5;
  HeroDef(s).m_Hp = 1000;
  for (int i = 0; i < 3; ++i) {
    cEdChara& c = Chara(s, 3, 13, 2 + i % 2);
    c.m_Hp = 1;
    c.m_BodyPower = 1;
    c.m_Flows.push_back(FlowOf(kStartDeath, kCmdSummonChara));
  }
  cPlayDriver& d = Start(s);
  for (int i = 0; i < 20; ++i) d.Frame();
  EXPECT_GT(CharaList.size(), 3u);
  EXPECT_EQ(0, d.Hero().m_bDying);
}
}  // namespace
