// The project data the row texts read, set up small and known: variable
// names, database entries and palette entries. Each test starts from it and
// the globals get their defaults back afterwards.
#pragma once
#include <gtest/gtest.h>

#include "editor/data/editor_globals.h"
#include "editor/sheets/condition_text.h"

// Only CommonPalette and the stage item palette are saved and put back; TearDown resets Database,
// GValInfoList and the 256 stage variables to empty defaults rather than restoring them.
class cSheetDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_SavedCommon = CommonPalette;
    m_SavedStageItems = EditStage.m_vItemPal;
    // The common variables get kCommonVariableCount blank entries with names at 7 and 12, and the
    // stage variables get 256 with a name at 3.
    GValInfoList.assign(kCommonVariableCount, cEdValInfo());
    GValInfoList[7].m_strName = "A";
    GValInfoList[12].m_strName = "コイン";
    EditStage.m_vValInfo.assign(256, cEdValInfo());
    EditStage.m_vValInfo[3].m_strName = "扉";
    Database = cEdDatabase();
    Database.m_vAnime[1].m_strName = "歩き";
    // The anime frame times are 4, 5 and 6 (15 in all), and the effect's are 3 and 4 (7 in all).
    Database.m_vAnime[1].m_vFrames.assign(3, cEdAnimeFrame());
    Database.m_vAnime[1].m_vFrames[0].m_nTime = 4;
    Database.m_vAnime[1].m_vFrames[1].m_nTime = 5;
    Database.m_vAnime[1].m_vFrames[2].m_nTime = 6;
    Database.m_vAnimeSet[0].m_strName = "標準";
    Database.m_vSwordType[0].m_strName = "剣";
    Database.m_vEffect[1].m_strName = "爆発";
    Database.m_vEffect[1].m_vFrames.assign(2, cEdEffectFrame());
    Database.m_vEffect[1].m_vFrames[0].m_nTime = 3;
    Database.m_vEffect[1].m_vFrames[1].m_nTime = 4;
    Database.m_vCharaEffect[1].m_strName = "点滅";
    Database.m_vCharaEffect[1].m_nParam[0] = 12;
    Database.m_vScrEffect[1].m_strName = "揺れ";
    Database.m_vScrEffect[1].m_nParam[0] = 20;
    Database.m_vPicture[1].m_strName = "看板";
    Database.m_vSound[1].m_strName = "ジャンプ音";
    Database.m_vSound[1].m_strFile = "wave\\jump.wav";
    Database.m_vBgm[1].m_strName = "草原";
    // The palettes are resized to 3 entries (stage items to 5) and only one or two entries are
    // named, so the rest keep default names.
    CommonPalette.m_vBlockPal.resize(3);
    CommonPalette.m_vBlockPal[2].m_Name = "レンガ";
    CommonPalette.m_vCharaPal.resize(3);
    CommonPalette.m_vCharaPal[1].m_Name = "スライム";
    CommonPalette.m_vCharaPal[2].m_Name = "コウモリ";
    CommonPalette.m_vItemPal.resize(3);
    CommonPalette.m_vItemPal[1].m_Name = "コイン";
    EditStage.m_vItemPal.resize(5);
    EditStage.m_vItemPal[4].m_Name = "鍵";
    // OpenDataSheet is cleared both before and after each test, so no sheet counts as open.
    OpenDataSheet = kOpenSheetNone;
  }
  void TearDown() override {
    Database = cEdDatabase();
    GValInfoList.clear();
    EditStage.m_vValInfo.assign(256, cEdValInfo());
    CommonPalette = m_SavedCommon;
    EditStage.m_vItemPal = m_SavedStageItems;
    OpenDataSheet = kOpenSheetNone;
  }
  cEdCommonPalette m_SavedCommon;
  cVector<cEdItem> m_SavedStageItems;
};
