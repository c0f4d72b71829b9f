// The System data: the exact bytes of a fresh project's data\System.dat,
// reading files of older versions through every upgrade step, the scene
// music clamp, and damaged files.
#include "editor/data/system_data.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/data/database.h"
#include "tests/editor_data/project_files_test_util.h"

namespace {

// The 28 terms of a fresh project in stored order; FreshSystemFile writes them as they stand, and
// the version-150 and tail tests compare loaded term lists entry by entry against this table.
const char* const kDefaultTerms[kSysTerms] = {"ワールド",
                                              "ステージ",
                                              "スコア",
                                              "ハイスコア",
                                              "トータルスコア",
                                              "スコア",
                                              "残り時間",
                                              "クリア時間",
                                              "残りHP",
                                              "残りSP",
                                              "ステージに挑む",
                                              "やっぱりやめる",
                                              "セーブする",
                                              "やっぱりやめる",
                                              "オートセーブＯＮ",
                                              "オートセーブＯＦＦ",
                                              "保存先が不明です！一度は「セーブ」して下さい！",
                                              "タイトルへ戻る",
                                              "やっぱりやめる",
                                              "しゅうりょう",
                                              "つづける",
                                              "リトライ",
                                              "リトライ",
                                              "マップへ戻る",
                                              "Vキーでジャンルの切り替え",
                                              "スペースキーでタイトルへ戻る",
                                              "スペースキーで終了",
                                              "F3キーでランキングへ登録"};

// The scalars of the fixed part in registration order: the first and last
// version that holds each, its size and the value the test file holds.
struct cScalar {
  // from and until are inclusive version bounds, and an until of 9999 means every later version
  // still holds the scalar; size is 1 for a single byte and 4 for a 32-bit signed value.
  int from, until, size;
  int32_t value;
};
// Fresh-project values.
const cScalar kScalars[] = {
    {185, 9999, 4, 0}, {0, 9999, 4, 100}, {0, 9999, 4, 1},   {0, 9999, 4, 0},   {205, 9999, 4, 60},
    {170, 9999, 4, 0}, {113, 9999, 4, 0}, {184, 9999, 4, 1}, {157, 9999, 4, 1}, {0, 9999, 4, 1},
    {191, 9999, 4, 1}, {191, 9999, 4, 1}, {0, 9999, 4, 40},  {0, 9999, 4, 1},   {167, 9999, 4, 1},
    {167, 9999, 4, 1}, {188, 9999, 4, 1}, {224, 9999, 4, 1}, {167, 9999, 4, 1}, {167, 9999, 4, 1},
    {188, 9999, 4, 1}, {224, 9999, 4, 1}, {188, 9999, 4, 1}, {192, 9999, 4, 0}, {187, 9999, 4, 0},
    {187, 9999, 1, 0}, {187, 9999, 1, 0}, {187, 9999, 1, 0}, {214, 9999, 4, 0}, {221, 259, 4, 0},
    {261, 9999, 4, 0}, {272, 9999, 4, 0}, {287, 9999, 4, 0}, {289, 9999, 4, 0}};

// The fixed part of a System file of version v with the given values.
void FixedPart(cBytes& b, int v, const cScalar* scalars, size_t count, const std::string& title) {
  // The count written before the values covers only the scalars whose range holds v; at 421 that
  // is 33 of the 34 (index 29 ends at 259), and at 150 it is 7 (indices 1, 2, 3, 6, 9, 12 and 13).
  uint32_t n = 0;
  for (size_t i = 0; i < count; ++i)
    if (v >= scalars[i].from && v <= scalars[i].until) ++n;
  // The count comes first, so the loop below must skip exactly the scalars the counting loop
  // skipped, or the count and the values would disagree.
  b.U32(n);
  for (size_t i = 0; i < count; ++i) {
    if (v < scalars[i].from || v > scalars[i].until) continue;
    // Only indices 25 to 27 have size 1; each of them is written as one byte, and every other
    // scalar as four bytes.
    if (scalars[i].size == 1)
      b.U8(uint8_t(scalars[i].value));
    else
      b.I32(scalars[i].value);
  }
  // After the scalars, a word of 1 and the title make the fixed part's single string.
  b.U32(1).Str(title);
}

// A menu entry is one record: a scalar count of 1 with the show flag, then a string count of 1
// with the text.
void Label(cBytes& b, int32_t show, const char* text) { b.U32(1).I32(show).U32(1).Str(text); }
// A System.ini key is one record of two scalars (kind, default number) and two strings (key name,
// default text).
void IniKey(cBytes& b, int32_t kind, const char* key, int32_t number, const char* text) {
  b.U32(2).I32(kind).I32(number).U32(2).Str(key).Str(text);
}

// A fresh project's data\System.dat, byte by byte.
std::vector<uint8_t> FreshSystemFile() {
  cBytes b;
  // The version word leads the file; FixedPart gets the same 421, so the scalars are gated by the
  // version the header states.
  b.U32(421);
  FixedPart(b, 421, kScalars, sizeof kScalars / sizeof kScalars[0], "");
  // 25 stock flags, written as a byte list with its count in front.
  const uint8_t stock[25] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0};
  b.U32(25);
  for (uint8_t s : stock) b.U8(s);
  b.U32(5);
  const char* status_text[5] = {"スコア", "スコア", "HP", "SP", "人"};
  const int32_t digits[5] = {4, 3, 0, 0, 2};
  // Each status item holds four scalars (1, 1, its digit count, 0) and one string; the digit
  // counts run 4, 3, 0, 0, 2.
  for (int i = 0; i < 5; ++i) b.U32(4).I32(1).I32(1).I32(digits[i]).I32(0).U32(1).Str(status_text[i]);
  // Lives per play mode; SetDefaults restores these same 5, 5, 5, 99.
  b.U32(4).I32(5).I32(5).I32(5).I32(99);
  b.U32(4).I32(1).I32(1).I32(1).I32(1);
  b.U32(4);
  for (int mode = 0; mode < 4; ++mode) {
    // Only the first three modes are switched on; the fourth has its switch and all five genre
    // flags at 0, which gives CountRankGenres(3) == 0 in the defaults test.
    uint8_t on = mode < 3;
    // A ranking mode record has one scalar, no strings, then a five-byte genre flag list.
    b.U32(1).I32(on).U32(0).U32(5).U8(on).U8(on).U8(on).U8(on).U8(on);
  }
  b.U32(28);
  for (const char* term : kDefaultTerms) b.Str(term);
  b.U32(17);
  for (int i = 0; i < 17; ++i) b.Str("");
  // Scene music, four entries at 0; the music test later finds this list by its count and values.
  b.U32(4).I32(0).I32(0).I32(0).I32(0);
  // Music loop flags, one byte per scene; the tail test reads them back as m_bbBgmLoop.
  b.U32(4).U8(1).U8(1).U8(1).U8(1);
  // Seven title menu entries, then four map menu and six option menu entries, all shown.
  b.U32(7);
  for (const char* t :
       {"はじめから", "つづきから", "チャレンジ", "フリー", "リプレイ", "オプション", "しゅうりょう"})
    Label(b, 1, t);
  b.U32(4);
  for (const char* t : {"セーブ", "オートセーブ", "もどる", "タイトルへ"}) Label(b, 1, t);
  b.U32(6);
  for (const char* t : {"カラー", "BGM", "SE", "ランキング登録", "ランキング登録名", "もどる"})
    Label(b, 1, t);
  b.U32(6);
  IniKey(b, 0, "Direct3D", 1, "");
  IniKey(b, 0, "WindowMode", 0, "");
  IniKey(b, 0, "Bpp", 0, "");
  IniKey(b, 0, "VSync", 2, "");
  IniKey(b, 0, "ShowFps", 1, "");
  // FreeStage is the only key of kind 1; the defaults test checks it at index 5.
  IniKey(b, 1, "FreeStage", 0, "");
  return b.m_Bytes;
}

class SystemDataTest : public cProjectFileTest {};

TEST_F(SystemDataTest, FreshProjectWritesTheDocumentedFile) {
  cEdSystem system;
  // Comparing the saved bytes with a file built by hand fixes the whole layout, so any change to
  // the writer's order or sizes fails here.
  ASSERT_EQ(system.Save("System.dat"), 1);
  std::vector<uint8_t> bytes = ReadFileBytes("System.dat");
  std::vector<uint8_t> expected = FreshSystemFile();
  ASSERT_EQ(bytes.size(), expected.size());
  EXPECT_EQ(bytes, expected);
  // The fixed part holds 33 scalars and one string.
  EXPECT_EQ(Le32(33), std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 8));

  cEdSystem back;
  // Changing the title and clearing the terms first shows that Load overwrites both, not that it
  // leaves an equal object as it was.
  back.m_strTitle = "changed";
  back.m_vTerm.clear();
  ASSERT_EQ(back.Load("System.dat"), 1);
  EXPECT_TRUE(back == system);
}

TEST_F(SystemDataTest, DefaultsOfTheNamedSettings) {
  cEdSystem system;
  EXPECT_EQ(system.m_nFont, 60);
  EXPECT_EQ(FontNames[60], "ＭＳ Ｐゴシック");
  // 123 font names with an empty last entry; font 60 is the default.
  EXPECT_EQ(FontNames.size(), 123u);
  EXPECT_EQ(FontNames.back(), "");
  EXPECT_EQ(ColorDepthNames.size(), 3u);
  ASSERT_EQ(system.m_vOptionMenu.size(), 6u);
  const char* options[] = {"カラー", "BGM", "SE", "ランキング登録", "ランキング登録名", "もどる"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(system.m_vOptionMenu[i].m_strText, options[i]);
  ASSERT_EQ(system.m_vIniItem.size(), 6u);
  EXPECT_EQ(system.m_vIniItem[5].m_nType, 1);
  EXPECT_EQ(system.m_vIniItem[5].m_strKey, "FreeStage");
  EXPECT_EQ(system.m_vSoundFile.size(), 17u);
  // Mode 0 is switched on and all five of its genre flags are set, so it counts 5.
  EXPECT_EQ(system.CountRankGenres(0), 5);
  EXPECT_EQ(system.CountRankGenres(3), 0);
  system.m_Ranking[3].m_bbFlags.assign(5, 1);
  EXPECT_EQ(system.CountRankGenres(3), 0);  // the switch is off
}

TEST_F(SystemDataTest, SetDefaultsKeepsListEntriesButResetsTheirValues) {
  cEdSystem system;
  // A changed entry, an extra entry, a shortened lives list and a hidden menu entry; SetDefaults
  // must undo each of them.
  system.m_vTerm[3] = "x";
  system.m_vTerm.push_back("extra");
  system.m_nLives.assign(1, 7);
  system.m_vMapMenu[0].m_bShow = 0;
  system.SetDefaults();
  EXPECT_EQ(system.m_vTerm.size(), 28u);  // made its default length
  EXPECT_EQ(system.m_vTerm[3], "ハイスコア");
  EXPECT_EQ(system.m_nLives, (cVector<int32_t>{5, 5, 5, 99}));
  EXPECT_EQ(system.m_vMapMenu[0].m_bShow, 1);
}

// A file of version 150, as that version wrote it: fewer scalars, 22 stock
// targets, 21 terms, three world-map menu entries, five System.ini keys
// and no infinite lives, ranking or music loops.
std::vector<uint8_t> Version150File() {
  cBytes b;
  b.U32(150);
  // A copy of the table with three values changed; FixedPart writes only the 7 scalars a
  // version-150 file holds, so the other values never reach the file.
  cScalar scalars[sizeof kScalars / sizeof kScalars[0]];
  std::copy(std::begin(kScalars), std::end(kScalars), scalars);
  scalars[1].value = 250;  // score per 1UP
  scalars[6].value = 1;    // test-play flows everywhere: stored at 150, kept
  scalars[12].value = 12;  // world count
  FixedPart(b, 150, scalars, sizeof scalars / sizeof scalars[0], "Old");
  b.U32(22);
  // Values 10 to 31 make every inserted stock entry visible. Applied oldest first, 1 at 16 gives
  // ..., 25, 1, 26, ...; then 0 at 14 and 0 at 9 each shift it by one, leaving the 1 at index 18
  // of the 25 entries checked below.
  for (int i = 0; i < 22; ++i) b.U8(uint8_t(10 + i));
  b.U32(5);
  // Status items of this version have three scalars, not four; the third is i + 1, so item 4's
  // digit count of 5 shows which value lands in m_nDigits.
  for (int i = 0; i < 5; ++i) b.U32(3).I32(1).I32(0).I32(i + 1).U32(1).Str("s");
  // Stored lives 3, 4, 5, 6 are kept as they are.
  b.U32(4).I32(3).I32(4).I32(5).I32(6);
  const char* terms[21] = {"ワールド",
                           "ステージ",
                           "スコア",
                           "ハイスコア",
                           "トータルスコア",
                           "スコア",
                           "残り時間",
                           "クリア時間",
                           "ステージに挑む",
                           "やっぱりやめる",
                           "セーブする",
                           "やっぱりやめる",
                           "タイトルへ戻る",
                           "やっぱりやめる",
                           "しゅうりょう",
                           "つづける",
                           "リトライ",
                           "Vキーでジャンルの切り替え",
                           "スペースキーでタイトルへ戻る",
                           "スペースキーで終了",
                           "F3キーでランキングへ登録"};
  b.U32(21);
  for (const char* t : terms) b.Str(t);
  b.U32(17);
  // A sound file at entry 3 checks that the list is kept in place through the upgrade.
  for (int i = 0; i < 17; ++i) b.Str(i == 3 ? "wave\\err.wav" : "");
  // Scene 0 uses music 1, which is inside the database's two Bgm entries, so the clamp keeps it.
  b.U32(4).I32(1).I32(0).I32(0).I32(0);
  b.U32(7);
  for (int i = 0; i < 7; ++i) Label(b, 1, "t");
  // Three map menu entries with もどる hidden: after オートセーブ is inserted at 1, the hidden flag must
  // have moved with もどる to index 2.
  b.U32(3);
  Label(b, 1, "セーブ");
  Label(b, 0, "もどる");
  Label(b, 1, "タイトルへ");
  b.U32(6);
  for (int i = 0; i < 6; ++i) Label(b, 1, "o");
  // Five keys with no Direct3D; VSync is stored as 3, and FreeStage has the default text "stage".
  b.U32(5);
  IniKey(b, 0, "WindowMode", 0, "");
  IniKey(b, 0, "Bpp", 16, "");
  IniKey(b, 0, "VSync", 3, "");
  IniKey(b, 0, "ShowFps", 1, "");
  IniKey(b, 1, "FreeStage", 0, "stage");
  return b.m_Bytes;
}

TEST_F(SystemDataTest, Version150FileEndsInTheCurrentLayout) {
  WriteFileBytes("System.dat", Version150File());
  cEdSystem s;
  ASSERT_EQ(s.Load("System.dat"), 1);

  EXPECT_EQ(s.m_strTitle, "Old");
  EXPECT_EQ(s.m_nScorePer1Up, 250);
  EXPECT_EQ(s.m_nWorldCount, 12);
  EXPECT_EQ(s.m_bTestFlowAlways, 1);
  EXPECT_EQ(s.m_bTitleImage, 0);
  EXPECT_EQ(s.m_bStoryHiScore + s.m_bStoryTotalScore + s.m_bChalHiScore + s.m_bChalTotalScore, 4);
  EXPECT_EQ(s.m_bEvenSpacing, 0);
  EXPECT_EQ(s.m_bReplayKeys, 1);
  EXPECT_EQ(s.m_b1UpOnClear, 1);
  EXPECT_EQ(s.m_nColorDepth, 0);
  EXPECT_EQ(s.m_cTransR, 0);
  EXPECT_EQ(s.m_cTransG, 177);
  EXPECT_EQ(s.m_cTransB, 0);
  EXPECT_EQ(s.m_bStoryResetVars + s.m_bChalResetVars + s.m_bFreeResetVars + s.m_bTestResetVars, 4);
  EXPECT_EQ(s.m_bReturnToMap, 0);
  EXPECT_EQ(s.m_bShowLivesOnMap, 0);
  EXPECT_EQ(s.m_nFont, 60);
  // This file predates the old auto-scroll switch, so it reads as 1; the tail cases show files
  // from 214 on keep their stored value.
  EXPECT_EQ(s.m_bOldAutoScrollMove, 1);
  EXPECT_EQ(s.m_bStoryRetry + s.m_bChalRetry, 0);
  EXPECT_EQ(s.m_bOldGiantFlyPos, 1);
  EXPECT_EQ(s.m_bDeathEffectByCmd, 0);
  EXPECT_EQ(s.m_bInvincibleEffect, 1);
  EXPECT_EQ(s.m_bColorAnime8, 1);

  // Stock: 1 inserted at 16 (below 168), 0 at 14 (below 201), 0 at 9 (below 210).
  EXPECT_EQ(s.m_bbStock, (cVector<uint8_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 0,  19, 20, 21,
                                           22, 23, 0,  24, 25, 1,  26, 27, 28, 29, 30, 31}));
  // Terms: the auto-save texts, remaining HP and SP, retry and back to the
  // map at their places: the current default list.
  ASSERT_EQ(s.m_vTerm.size(), 28u);
  // After the four inserts (auto-save texts, remaining HP and SP, retry, back to the map) the 21
  // old terms match the 28 current defaults exactly.
  for (int i = 0; i < kSysTerms; ++i) EXPECT_EQ(s.m_vTerm[i], kDefaultTerms[i]) << "term " << i;
  ASSERT_EQ(s.m_vMapMenu.size(), 4u);
  EXPECT_EQ(s.m_vMapMenu[1].m_strText, "オートセーブ");
  EXPECT_EQ(s.m_vMapMenu[1].m_bShow, 1);
  EXPECT_EQ(s.m_vMapMenu[2].m_strText, "もどる");
  EXPECT_EQ(s.m_vMapMenu[2].m_bShow, 0);
  EXPECT_EQ(s.m_bInfiniteLives, (cVector<int32_t>{0, 0, 0, 1}));
  EXPECT_EQ(s.m_nLives, (cVector<int32_t>{3, 4, 5, 6}));
  ASSERT_EQ(s.m_Ranking.size(), 4u);
  EXPECT_EQ(s.m_Ranking[0].m_bbFlags, (cVector<uint8_t>{1, 1, 1, 0, 0}));
  EXPECT_EQ(s.m_bbBgmLoop, (cVector<uint8_t>{1, 1, 1, 1}));
  // Music 1 is kept because the database holds two Bgm entries.
  EXPECT_EQ(s.m_nBgm[0], 1);
  EXPECT_EQ(s.m_vSoundFile[3], "wave\\err.wav");
  for (const cEdSysStatusItem& item : s.m_vStatusItem) EXPECT_EQ(item.m_bNumber, 1);
  EXPECT_EQ(s.m_vStatusItem[4].m_nDigits, 5);
  // System.ini keys: "Direct3D" first; VSync 3 becomes 2.
  ASSERT_EQ(s.m_vIniItem.size(), 6u);
  const char* keys[] = {"Direct3D", "WindowMode", "Bpp", "VSync", "ShowFps", "FreeStage"};
  // Bpp 16 is kept from the file, while the inserted Direct3D key takes its default of 1.
  const int numbers[] = {1, 0, 16, 2, 1, 0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(s.m_vIniItem[i].m_strKey, keys[i]);
    EXPECT_EQ(s.m_vIniItem[i].m_nDefault, numbers[i]);
  }
  EXPECT_EQ(s.m_vIniItem[5].m_strDefault, "stage");

  // Written again, it is a current file that reads back the same.
  ASSERT_EQ(s.Save("System2.dat"), 1);
  cEdSystem again;
  ASSERT_EQ(again.Load("System2.dat"), 1);
  EXPECT_TRUE(again == s);
}

// The scalar tail of files around the dropped value (221..259) and the
// version thresholds of single steps.
struct cTailCase {
  int version;
  // Index 24 of the scalar table is the stored colour depth.
  int32_t color_depth;                               // as stored
  int32_t old_auto_scroll, old_giant, colour_anime;  // after the read
};
class SystemTailTest : public SystemDataTest, public ::testing::WithParamInterface<cTailCase> {};

TEST_P(SystemTailTest, ScalarsOfTheVersionAreReadAndUpgraded) {
  const cTailCase c = GetParam();
  cScalar scalars[sizeof kScalars / sizeof kScalars[0]];
  std::copy(std::begin(kScalars), std::end(kScalars), scalars);
  // The colour depth feeds the derived colour animation switch in the 288 cases.
  scalars[24].value = c.color_depth;
  scalars[28].value = 0;         // old auto-scroll stored as 0
  // Index 29 is held only from 221 to 259; its distinctive value would show up in a later field if
  // the reader failed to skip it.
  scalars[29].value = 0x5A5A5A;  // the dropped value
  scalars[30].value = 0;         // old giant flying start stored as 0
  cEdSystem fresh;
  cBytes b;
  b.U32(c.version);
  FixedPart(b, c.version, scalars, sizeof scalars / sizeof scalars[0], "abc");
  // The lists as the current writer gives them, version-gated.
  b.U32(25);
  for (uint8_t s : fresh.m_bbStock) b.U8(s);
  b.U32(5);
  for (int i = 0; i < 5; ++i) {
    // Status items gained their fourth scalar at 204, so older versions are written with three.
    b.U32(c.version >= 204 ? 4 : 3).I32(1).I32(1).I32(2);
    if (c.version >= 204) b.I32(0);
    b.U32(1).Str("x");
  }
  b.U32(4).I32(5).I32(5).I32(5).I32(99);
  b.U32(4).I32(1).I32(1).I32(1).I32(1);
  b.U32(4);
  for (int mode = 0; mode < 4; ++mode) b.U32(1).I32(1).U32(0).U32(5).U8(1).U8(1).U8(1).U8(1).U8(1);
  b.U32(28);
  for (const char* term : kDefaultTerms) b.Str(term);
  b.U32(17);
  for (int i = 0; i < 17; ++i) b.Str("");
  b.U32(4).I32(0).I32(0).I32(0).I32(0);
  b.U32(4).U8(0).U8(1).U8(0).U8(1);
  // Three empty menus, which Load fills with their default entries.
  b.U32(0).U32(0).U32(0);
  b.U32(6);
  for (int i = 0; i < 6; ++i) IniKey(b, 0, "k", 5, "");
  WriteFileBytes("System.dat", b.m_Bytes);

  cEdSystem s;
  ASSERT_EQ(s.Load("System.dat"), 1);
  EXPECT_EQ(s.m_strTitle, "abc");
  EXPECT_EQ(s.m_nColorDepth, c.color_depth);
  EXPECT_EQ(s.m_bOldAutoScrollMove, c.old_auto_scroll);
  EXPECT_EQ(s.m_bOldGiantFlyPos, c.old_giant);
  EXPECT_EQ(s.m_bColorAnime8, c.colour_anime);
  EXPECT_EQ(s.m_bbBgmLoop, (cVector<uint8_t>{0, 1, 0, 1}));
  // Empty menus are filled with the default entries.
  EXPECT_EQ(s.m_vTitleMenu.size(), 7u);
  EXPECT_EQ(s.m_vTitleMenu[6].m_strText, "しゅうりょう");
}

// At 210, indices 28 and 30 are absent, so both old switches read as 1. At 250 and 260, index 28
// is stored as 0 but index 30 is still absent. At 288, index 30 is stored as 0, and colour
// animation is not stored, so it follows the depth: 1 at depth 0, 0 at depth 1. At 421, the stored
// 0 is read as it is.
INSTANTIATE_TEST_SUITE_P(Versions, SystemTailTest,
                         ::testing::Values(cTailCase{210, 1, 1, 1, 0},  // before the old auto-scroll switch
                                           cTailCase{250, 1, 0, 1, 0},  // holds the dropped value
                                           cTailCase{260, 1, 0, 1, 0},  // holds neither
                                           cTailCase{288, 0, 0, 0, 1},  // colour animation at depth 0
                                           cTailCase{288, 1, 0, 0, 0},  // none at depth 1
                                           cTailCase{421, 0, 0, 0, 0}));

// A version-285 file whose lists are empty: the Direct3D key comes first,
// a VSync of 2 stays, and every list gets its default length.
TEST_F(SystemDataTest, ShortListsAreFilledAndVSyncTwoStays) {
  cEdSystem s;
  cBytes b;
  b.U32(285);
  FixedPart(b, 285, kScalars, sizeof kScalars / sizeof kScalars[0], "");
  b.U32(25);
  for (uint8_t v : s.m_bbStock) b.U8(v);
  // Eleven zero counts, one for each list between the stock and the System.ini keys, so Load must
  // fill every one.
  b.U32(0).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
  b.U32(5);
  IniKey(b, 0, "WindowMode", 1, "");
  IniKey(b, 0, "Bpp", 32, "");
  IniKey(b, 0, "VSync", 2, "");
  IniKey(b, 0, "ShowFps", 0, "");
  IniKey(b, 1, "FreeStage", 0, "");
  WriteFileBytes("System.dat", b.m_Bytes);
  ASSERT_EQ(s.Load("System.dat"), 1);
  // The inserted Direct3D key shifts WindowMode to index 1 and VSync to index 3.
  EXPECT_EQ(s.m_vIniItem[0].m_strKey, "Direct3D");
  EXPECT_EQ(s.m_vIniItem[3].m_nDefault, 2);
  EXPECT_EQ(s.m_vIniItem[1].m_nDefault, 1);
  // Every list the file left empty or short now has its default length.
  EXPECT_EQ(s.m_vTerm.size(), 28u);
  EXPECT_EQ(s.m_vStatusItem.size(), 5u);
  EXPECT_EQ(s.m_nLives.size(), 4u);
  EXPECT_EQ(s.m_Ranking.size(), 4u);
  EXPECT_EQ(s.CountRankGenres(3), 0);
}

TEST_F(SystemDataTest, SceneMusicOutsideTheBgmListBecomesZero) {
  cEdSystem s;
  s.m_nBgm = {2, 3, -1, 1};
  // With 3 entries, valid music numbers are 0 to 2, so 3 and -1 become 0.
  s.ClampBgm(3);
  EXPECT_EQ(s.m_nBgm, (cVector<int32_t>{2, 0, 0, 1}));

  // Reading and writing clamp against the program's database (two Bgm
  // entries by default).
  ASSERT_EQ(Database.m_vBgm.size(), 2u);
  s.m_nBgm = {1, 2, -5, 0};
  ASSERT_EQ(s.Save("System.dat"), 1);
  // Save clamps the object itself against the database's two Bgm entries, so 2 and -5 become 0 as
  // well.
  EXPECT_EQ(s.m_nBgm, (cVector<int32_t>{1, 0, 0, 0}));
  // Patch the stored music in the file and read it back.
  cEdSystem probe;
  probe.m_nBgm = {1, 0, 0, 0};
  ASSERT_EQ(probe.Save("probe.dat"), 1);
  std::vector<uint8_t> file = ReadFileBytes("probe.dat");
  // The count 4 followed by the little-endian words 1, 0, 0, 0 is the scene music list of probe;
  // the search takes its first match.
  std::vector<uint8_t> pattern = {4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  auto at = std::search(file.begin(), file.end(), pattern.begin(), pattern.end());
  ASSERT_NE(at, file.end());
  // offset skips the count to entry 0, so offset + 4 is entry 1 and offset + 8 is the low byte of
  // entry 2.
  size_t offset = (at - file.begin()) + 4;
  for (int i = 0; i < 4; ++i) file[offset + 4 + i] = 0xFF;  // entry 1 = -1
  file[offset + 8] = 7;                                     // entry 2 = 7
  WriteFileBytes("probe.dat", file);
  ASSERT_EQ(probe.Load("probe.dat"), 1);
  // Load clamps as Save does, so both -1 and 7 come back as 0.
  EXPECT_EQ(probe.m_nBgm, (cVector<int32_t>{1, 0, 0, 0}));
}

TEST_F(SystemDataTest, StringListsStripCarriageReturnsInTheGame) {
  cEdSystem s;
  s.m_vTerm[0] = "a\r\nb";
  ASSERT_EQ(s.Save("System.dat"), 1);
  cEdSystem editor;
  ASSERT_EQ(editor.Load("System.dat"), 1);
  EXPECT_EQ(editor.m_vTerm[0], "a\r\nb");
  // With the second argument at 1, Load turns CR LF into LF, while the earlier load kept the text
  // unchanged.
  DatSetVersion(kDataVersion, 1);
  cEdSystem game;
  ASSERT_EQ(game.Load("System.dat"), 1);
  EXPECT_EQ(game.m_vTerm[0], "a\nb");
}

TEST_F(SystemDataTest, DamagedFilesFailWithoutHarm) {
  std::vector<uint8_t> good = FreshSystemFile();
  cEdSystem s;
  auto load = [&s](const char* path) { return s.Load(path); };
  ExpectTruncationsFail(good, load);
  LoadWithHugeValues(good, load);
  // A term whose bytes hold no zero within its length.
  cBytes term;
  term.Str("ワールド");
  auto at = std::search(good.begin(), good.end(), term.m_Bytes.begin(), term.m_Bytes.end());
  ASSERT_NE(at, good.end());
  std::vector<uint8_t> bad = good;
  // Overwriting the last byte of the encoded term removes the zero the reader expects at the end
  // of the string, so the load must fail and return 0.
  bad[(at - good.begin()) + term.Size() - 1] = 'x';
  WriteFileBytes("bad.dat", bad);
  EXPECT_EQ(load("bad.dat"), 0);
}

}  // namespace
