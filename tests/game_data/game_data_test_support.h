// Helpers of the Game data-model tests: a fixture that sets the Game's
// reading rules up around each test (data version 421 with CR stripping,
// the default database, a common palette and a stage of its own as the
// parents of kind 1 and 2, no project defaults, no test-play filter), and
// message boxes answered and recorded in both build trees.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dat_file.h"
#include "common/platform.h"
#include "editor/data/common_palette.h"
#include "editor/data/database.h"
#include "editor/data/flow.h"
#include "editor/data/palette_entry.h"
#include "editor/data/stage.h"
#include "game/data/game_palettes.h"
#include "game/data/game_stage.h"
#include "game/data/test_play.h"
#include "tests/support/test_support.h"

class cGameDataTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    Restore();
    DatSetVersion(kDataVersion, 1);
    ConnectGamePalettes(m_Common, m_Stage);
    SysSetMessageBoxAnswer(SYS_IDOK);
  }
  void TearDown() override {
    Restore();
    SysSetMessageBoxAnswer(0);
    cTempDirTest::TearDown();
  }
  static void Restore() {
    DatSetVersion(kDataVersion, 0);
    Database.SetDefaults();
    PaletteLists = cEdPaletteLists();
    ProjectDefaults = nullptr;
    TestPlayFlowFilter = 0;
    TestPlayMode = 0;
    StageReadCancel = 0;
    SysRecordedMessages().clear();
    SysRecordedCloseRequests() = 0;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const cSysMessage& m : SysRecordedMessages()) texts.push_back(m.text);
    return texts;
  }

  cEdCommonPalette m_Common;  // kind 1
  cGameStage m_Stage;         // kind 2: the stage being played
};

// While it lives no palette is known, so entries are written with the
// references they hold (a write validates them first).
class cDetachedPalettes {
 public:
  cDetachedPalettes(cEdCommonPalette& common, cEdStage& stage) : m_Common(common), m_Stage(stage) {
    PaletteLists = cEdPaletteLists();
  }
  ~cDetachedPalettes() { ConnectGamePalettes(m_Common, m_Stage); }
  cDetachedPalettes(const cDetachedPalettes&) = delete;
  cDetachedPalettes& operator=(const cDetachedPalettes&) = delete;

 private:
  cEdCommonPalette& m_Common;
  cEdStage& m_Stage;
};

// A character entry shown on the map (a graphic), of the hero when control
// is 0.
inline cEdChara PlacedChara(int control, int graphic = 1) {
  cEdChara c;
  c.m_GraphicNo = static_cast<int16_t>(graphic);
  c.m_Control = static_cast<uint8_t>(control);
  return c;
}
inline cEdBlock PlacedBlock(int graphic) {
  cEdBlock b;
  b.m_GraphicNo = static_cast<int16_t>(graphic);
  return b;
}
inline cEdItem PlacedItem(int graphic) {
  cEdItem i;
  i.m_GraphicNo = static_cast<int16_t>(graphic);
  return i;
}
// A flow with one command, so validation keeps it; marked for test play
// only when test_only is set.
inline cEdFlow FlowWithCommand(int test_only, int id) {
  cEdFlow f;
  f.m_TestPlayOnly = static_cast<uint8_t>(test_only);
  f.m_FlowId = static_cast<uint8_t>(id);
  f.m_Commands.emplace_back();
  return f;
}
