// Helpers of the stage, palette-file and project-load tests: a fixture that
// gives each test the Editor's global data objects in their start-up state,
// connected as the Editor connects them, and little stage builders.
#pragma once
#include <gtest/gtest.h>

#include "common/dat_file.h"
#include "common/platform.h"
#include "editor/data/editor_globals.h"
#include "editor/data/project_load.h"
#include "tests/editor_data/entry_test_support.h"
#include "tests/editor_data/project_files_test_util.h"

class cStageTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    Restore();
    ConnectEditorGlobals();
    SysSetMessageBoxAnswer(SYS_IDOK);  // message boxes are recorded, not shown
  }
  void TearDown() override {
    SysSetMessageBoxAnswer(0);
    Restore();
    // Other test files expect no palette lists and no project defaults.
    PaletteLists = cEdPaletteLists();
    ProjectDefaults = nullptr;
    cTempDirTest::TearDown();
  }
  static void Restore() {
    DatSetVersion(kDataVersion, 0);
    StageReadCancel = 0;
    TestPlayFlowFilter = 0;
    Database.SetDefaults();
    PrjOptionData.SetDefaults();
    CommonPalette.SetDefaults();
    SystemData.SetDefaults();
    WorldMapData.SetDefaults();
    GValInfoList.clear();
    EditStage.Reset();
    StageEditHooks = cStageEditHooks();
  }
  static std::vector<cSysMessage>& Messages() { return SysRecordedMessages(); }

  // A computer character (or the hero) of graphic 1.
  static cEdChara Chara(int control = 1, const char* name = "") {
    cEdChara c;
    c.m_GraphicNo = 1;
    c.m_Control = static_cast<uint8_t>(control);
    c.m_Name = name;
    return c;
  }
  static cEdBlock Block(int graphic = 1) {
    cEdBlock b;
    b.m_GraphicNo = static_cast<int16_t>(graphic);
    return b;
  }
  static cEdItem Item(int graphic = 1) {
    cEdItem i;
    i.m_GraphicNo = static_cast<int16_t>(graphic);
    return i;
  }
  static int HeroCount(const cEdStage& s) {
    int n = 0;
    for (const cEdChara& c : s.m_vCharaCells) n += c.m_GraphicNo != 0 && c.m_Control == 0;
    return n;
  }
};
