// The fixture of the editing-core tests: the Editor's global data objects
// and edit states in their start-up state, connected as the Editor connects
// them, free memory injected, no window hooks; and small stage helpers.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "common/dat_file.h"
#include "common/platform.h"
#include "editor/data/editor_globals.h"
#include "editor/data/project_load.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/world_edit_state.h"
#include "tests/support/test_support.h"

// Free memory the history sees.
inline uint64_t& InjectedFreeMemory() {
  static uint64_t bytes = 1ull << 40;
  return bytes;
}

class cShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Restore();
    ConnectEditorGlobals();
    SysSetMessageBoxAnswer(SYS_IDOK);
  }
  void TearDown() override {
    SysSetMessageBoxAnswer(0);
    Restore();
    PaletteLists = cEdPaletteLists();
    ProjectDefaults = nullptr;
  }
  static void Restore() {
    DatSetVersion(kDataVersion, 0);
    Database.SetDefaults();
    PrjOptionData.SetDefaults();
    CommonPalette.SetDefaults();
    WorldMapData.SetDefaults();
    EditStage.Reset();
    StageEditHooks = cStageEditHooks();
    StageEditUiHooks = cStageEditUiHooks();
    StageEditState.ClearHistory();
    StageEditState.Reset();
    StageEditState.m_KindMemory[0] = StageEditState.m_KindMemory[1] = StageEditState.m_KindMemory[2] =
        cKindMemory();
    WorldEditState = cWorldEditState();
    TestPlayRunning = 0;
    InjectedFreeMemory() = 1ull << 40;
    FreeMemoryProvider = [] { return InjectedFreeMemory(); };
  }

  static cEdBlock Block(int graphic = 1) {
    cEdBlock b;
    b.m_GraphicNo = static_cast<int16_t>(graphic);
    return b;
  }
  static cEdChara Chara(int graphic = 1, int control = 1) {
    cEdChara c;
    c.m_GraphicNo = static_cast<int16_t>(graphic);
    c.m_Control = static_cast<uint8_t>(control);
    return c;
  }
  static cEdItem Item(int graphic = 1) {
    cEdItem i;
    i.m_GraphicNo = static_cast<int16_t>(graphic);
    return i;
  }
  // The block layer of stage as rows of digits (the graphic number, '.'
  // for an empty cell), rows separated by '|'.
  static std::string BlockRows(const cEdStage& s) {
    std::string out;
    for (int y = 0; y < s.m_nHeight; ++y) {
      if (y) out += '|';
      for (int x = 0; x < s.m_nWidth; ++x) {
        const int g = s.m_vBlockCells[s.CellIndex(x, y)].m_GraphicNo;
        out += g == 0 ? '.' : char('0' + g % 10);
      }
    }
    return out;
  }
  static cEdBlock& BlockAt(cEdStage& s, int x, int y) { return s.m_vBlockCells[s.CellIndex(x, y)]; }
  static cEdChara& CharaAt(cEdStage& s, int x, int y) { return s.m_vCharaCells[s.CellIndex(x, y)]; }
  static cEdItem& ItemAt(cEdStage& s, int x, int y) { return s.m_vItemCells[s.CellIndex(x, y)]; }
};

// An empty project folder as the current directory for a fixture that is
// not itself a cTempDirTest: Enter in SetUp, Leave in TearDown.
struct cProjectFolder : cTempDirTest {
  void Enter() { SetUp(); }
  void Leave() { TearDown(); }
  void TestBody() override {}
};

