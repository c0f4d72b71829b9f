/*
 * Checks FillDbCombo, which turns a database list into combo texts, and the palette-name and
 * sound-file helpers against the shared sheet data of cSheetDataTest. Each FillDbCombo case pairs
 * one call, as a command dialog or page makes it, with the exact texts it must leave.
 */
#include "editor/sheets/db_combo.h"

#include <functional>

#include "tests/editor_sheets/sheet_test_data.h"

namespace {

class DbCombo : public cSheetDataTest {};

using cTexts = std::vector<std::string>;

// The calls the command dialogs and pages make, with their texts.
TEST_F(DbCombo, CallsOfTheDialogs) {
  // Sound entry 2 and anime set 1 are added here, so the lists run past the entries the fixture
  // gives.
  Database.m_vSound.resize(3);
  Database.m_vSound[2].m_strName = "爆発音";
  Database.m_vAnimeSet.resize(2);
  Database.m_vAnimeSet[1].m_strName = "飛行";
  // The expected lists show how the arguments shape the texts: with the anime sets, first index 0,
  // width 3 and offset 1 number the entries from "001", while width 2 gives "01".
  struct {
    const char* name;
    std::function<void(cTexts&)> fill;
    cTexts expected;
  } cases[] = {
      {"anime of a movement",
       [](cTexts& t) { FillDbCombo(t, Database.m_vAnime, "なし", 0, 2, 0); },
       {"なし", "01 歩き"}},
      {"sound of a movement",
       [](cTexts& t) { FillDbCombo(t, Database.m_vSound, "なし", 0, 2, 0); },
       {"なし", "01 ジャンプ音", "02 爆発音"}},
      {"effect of a shot",
       [](cTexts& t) { FillDbCombo(t, Database.m_vEffect, "なし", 0, 2, 0); },
       {"なし", "01 爆発"}},
      {"sword type", [](cTexts& t) { FillDbCombo(t, Database.m_vSwordType, nullptr, 0, 2, 0); }, {"00 剣"}},
      {"run anime", [](cTexts& t) { FillDbCombo(t, Database.m_vAnime, nullptr, 1, 3, 0); }, {"001 歩き"}},
      {"play sound",
       [](cTexts& t) { FillDbCombo(t, Database.m_vSound, nullptr, 1, 3, 0); },
       {"001 ジャンプ音", "002 爆発音"}},
      {"run effect",
       [](cTexts& t) { FillDbCombo(t, Database.m_vEffect, "エフェクトの消去", 0, 3, 0); },
       {"エフェクトの消去", "001 爆発"}},
      {"anime set",
       [](cTexts& t) { FillDbCombo(t, Database.m_vAnimeSet, nullptr, 0, 3, 1); },
       {"001 標準", "002 飛行"}},
      {"anime set of the graphic page",
       [](cTexts& t) { FillDbCombo(t, Database.m_vAnimeSet, nullptr, 0, 2, 1); },
       {"01 標準", "02 飛行"}},
      {"chara effect",
       [](cTexts& t) { FillDbCombo(t, Database.m_vCharaEffect, "なし", 0, 3, 0); },
       {"なし", "001 点滅"}},
      {"screen effect",
       [](cTexts& t) { FillDbCombo(t, Database.m_vScrEffect, "なし", 0, 3, 0); },
       {"なし", "001 揺れ"}},
      {"picture",
       [](cTexts& t) { FillDbCombo(t, Database.m_vPicture, "ピクチャーの消去", 0, 3, 0); },
       {"ピクチャーの消去", "001 看板"}},
      {"play bgm",
       [](cTexts& t) { FillDbCombo(t, Database.m_vBgm, "BGMの停止", 0, 3, 0); },
       {"BGMの停止", "001 草原"}},
      {"stage bgm",
       [](cTexts& t) { FillDbCombo(t, Database.m_vBgm, "なし", 0, 3, 0); },
       {"なし", "001 草原"}},
      {"list no longer than the first index",
       [](cTexts& t) { FillDbCombo(t, Database.m_vSwordType, nullptr, 1, 3, 0); },
       {}},
  };
  // Every fill starts from four "old" rows, so a call that appended rather than replaced, or left
  // stale rows, fails the comparison.
  for (auto& c : cases) {
    cTexts texts = {"old", "old", "old", "old"};
    c.fill(texts);
    EXPECT_EQ(texts, c.expected) << c.name;
  }
}

// MakeCharaPaletteNames numbers the names from "001", as the expectation requires, and an empty
// palette leaves no texts at all.
TEST_F(DbCombo, PaletteNamesAndSelectedSound) {
  cVector<std::string> texts = {"old"};
  MakeCharaPaletteNames(texts, CommonPalette.m_vCharaPal);
  EXPECT_EQ(texts, (cVector<std::string>{"001 スライム", "002 コウモリ"}));
  MakeCharaPaletteNames(texts, cVector<cEdChara>());
  EXPECT_TRUE(texts.empty());

  // Only index 1 yields a file here; indexes 0, -1 and 2 must all give null.
  EXPECT_EQ(SelectedSoundFile(0), nullptr);
  EXPECT_EQ(SelectedSoundFile(-1), nullptr);
  EXPECT_EQ(SelectedSoundFile(2), nullptr);
  ASSERT_NE(SelectedSoundFile(1), nullptr);
  EXPECT_STREQ(SelectedSoundFile(1), "wave\\jump.wav");
}

}  // namespace
