// The Game's global objects and own records right after construction, and
// the menus of System texts.
#include "game/data/game_globals.h"
#include "tests/support/test_support.h"

namespace {
TEST(GameRecords, OptionDefaultsAndRegistration) {
  cOptionData o;
  EXPECT_EQ(0, o.m_nPalette);
  EXPECT_EQ(1, o.m_bBgm);
  EXPECT_EQ(7, o.m_nSeVolume);
  EXPECT_EQ(0, o.m_nRankEntry);
  EXPECT_EQ("aaa", o.m_strRankName);
  for (int version : {100, 421}) {
    // Registering again with another version leaves the same four numeric fields, palette first
    // and rank entry last, plus one string, rather than adding to them.
    o.RegisterFields(version);
    ASSERT_EQ(4, o.Fields().Size());
    EXPECT_EQ(&o.m_nPalette, o.Fields()[0].m_pAddress);
    EXPECT_EQ(&o.m_nRankEntry, o.Fields()[3].m_pAddress);
    ASSERT_EQ(1, o.Strings().Size());
  }
}

TEST(GameRecords, RankingDefaults) {
  cRankingData r;
  ASSERT_EQ(kRankTables, r.m_Tables.Size());
  // Of the five tables only the third ranks ascending.
  const int order[] = {1, 1, 0, 1, 1};
  for (int i = 0; i < kRankTables; ++i) {
    EXPECT_EQ(order[i], r.m_Tables[i].m_bDescending);
    ASSERT_EQ(20, r.m_Tables[i].m_Entries.Size());
    for (const cRankEntry& e : r.m_Tables[i].m_Entries) {
      EXPECT_EQ(0, e.m_bUsed);
      EXPECT_EQ("", e.m_strName);
      EXPECT_EQ(0, e.m_nValue);
    }
  }
}

TEST(GameRecords, RankInsertPosition) {
  cRankTable t;
  t.m_bDescending = 1;
  t.m_Entries[0] = cRankEntry();
  t.m_Entries[0].m_bUsed = 1;
  t.m_Entries[0].m_nValue = 50;
  // With a single used entry of 50, a descending table puts 60 before it and 40 after; ascending
  // reverses both.
  EXPECT_EQ(0, t.FindInsertPos(60));
  EXPECT_EQ(1, t.FindInsertPos(40));
  t.m_bDescending = 0;
  EXPECT_EQ(0, t.FindInsertPos(40));
  EXPECT_EQ(1, t.FindInsertPos(60));
  t.m_Entries.resize(25);
  // ResetTable trims an oversized table back to 20 entries.
  t.ResetTable();
  EXPECT_EQ(20, t.m_Entries.Size());
  for (cRankEntry& e : t.m_Entries) {
    e.m_bUsed = 1;
    e.m_nValue = 0;
  }
  // In a full descending table of zeros, 0 finds no place: an equal value does not displace an
  // entry.
  EXPECT_EQ(-1, t.FindInsertPos(0));
}

TEST(GameRecords, ReplayAndStoryDefaults) {
  cReplay r;
  EXPECT_EQ(0, r.m_nSeed);
  EXPECT_EQ(0, r.Frames());
  EXPECT_EQ(1, r.Fields().Size());
  r.Record(1, 0);
  r.Record(1, 0);
  r.Record(2, 8);
  uint16_t d = 0, b = 0;
  // Play returns 0 while recorded frames remain and fills d and b from them; the fourth call, past
  // the three recorded frames, returns 1.
  EXPECT_EQ(0, r.Play(d, b));
  EXPECT_EQ(1, d);
  EXPECT_EQ(0, r.Play(d, b));
  EXPECT_EQ(0, r.Play(d, b));
  EXPECT_EQ(2, d);
  EXPECT_EQ(8, b);
  EXPECT_EQ(1, r.Play(d, b));
  r.m_nSeed = 5;
  r.Clear();
  EXPECT_EQ(0, r.m_nSeed);
  EXPECT_EQ(0, r.Frames());

  // A fresh story save has only the first world cleared and open, and no slot chosen.
  cStorySave s;
  ASSERT_EQ(kStageClearFlags, s.m_WorldClear.Size());
  EXPECT_EQ(1, s.m_WorldClear[0]);
  EXPECT_EQ(0, s.m_WorldClear[1]);
  EXPECT_EQ(kCommonVariables, s.m_CommonVar.Size());
  EXPECT_EQ(1, s.m_nOpenWorlds);
  EXPECT_EQ(-1, s.m_nSlot);
  EXPECT_EQ("aaa", s.m_strRankName);
}

TEST(GameGlobals, StateAfterConstruction) {
  EXPECT_EQ(1, Input.Size());
  ASSERT_EQ(kStorySlots, StorySlots.Size());
  for (const cIntRecord& slot : StorySlots) EXPECT_EQ(0, slot.m_nValue);
  EXPECT_EQ("自動登録（登録名固定）", RankingModeName(3));
  // Indexes outside the names give an empty string on both sides.
  EXPECT_EQ("", RankingModeName(4));
  EXPECT_EQ("", RankingModeName(-1));
}

TEST(GameGlobals, FontFaceIsRangeChecked) {
  EXPECT_STREQ("System", FontFaceName(0));
  EXPECT_STREQ("ＭＳ Ｐゴシック", FontFaceName(60));
  // Index 122 and above, or below 0, yield an empty name.
  EXPECT_STREQ("", FontFaceName(122));
  EXPECT_STREQ("", FontFaceName(123));
  EXPECT_STREQ("", FontFaceName(-1));
  EXPECT_EQ(kFontNameRows, FontNames.Size());
}

TEST(SysTextMenu, WidthFromTheLongestText) {
  cEdSystem saved = SystemData;
  SystemData.m_vTerm[22] = "ああ";
  SystemData.m_vTerm[23] = "いいい";
  EXPECT_EQ(288, CalcSysTextMenuX(320, 22, 2, 1));
  // The longer term has 3 characters at 8 dots each, so 320 − 24 = 296; a last argument of 1 takes
  // a further 8, giving 288.
  EXPECT_EQ(296, CalcSysTextMenuX(320, 22, 2, 0));
  int w = 0, h = 0;
  EXPECT_EQ(" ああ\n いいい\n", SysTextMenuText(22, 2, 1, &w, &h));
  EXPECT_EQ(64, w);
  EXPECT_EQ(32, h);
  EXPECT_EQ(320, CalcSysTextMenuX(320, 22, 0, 0));
  EXPECT_EQ(312, CalcSysTextMenuX(320, 22, 0, 1));
  SystemData.m_vTerm[22] = "a\nb%d";  // line feed not counted; half-width counts one
  // The line feed is skipped and the other four characters count 8 dots each, so the menu starts
  // 32 dots left of 320.
  EXPECT_EQ(320 - 8 * 4, CalcSysTextMenuX(320, 22, 1, 0));
  SystemData = saved;
}
}  // namespace
