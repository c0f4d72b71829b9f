// Helpers of the stage, palette-file and project-load tests: a fixture that
// gives each test the Editor's global data objects in their start-up state,
// connected as the Editor connects them, and little stage builders.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "common/dat_file.h"
#include "common/platform.h"
#include "editor/data/default_data.h"
#include "editor/data/editor_globals.h"
#include "editor/data/project_load.h"
#include "editor/data/replaced_files.h"
#include "tests/editor_data/entry_test_support.h"
#include "tests/editor_data/project_files_test_util.h"

// ---- Project folders -------------------------------------------------------------------

// An uncompressed 8-bit BMP of w x h pixels of colour index 1, with a
// 256-entry colour table (entry i = i, i, i).
inline std::vector<uint8_t> Bmp8(int w, int h) {
  const int stride = (w + 3) & ~3;
  const uint32_t offset = 14 + 40 + 1024, size = offset + stride * h;
  cBytes b;
  b.U8('B').U8('M').U32(size).U32(0).U32(offset);
  b.U32(40).I32(w).I32(h).I16(1).I16(8).U32(0).U32(stride * h).U32(2835).U32(2835).U32(256).U32(0);
  for (int i = 0; i < 256; ++i) b.U8(uint8_t(i)).U8(uint8_t(i)).U8(uint8_t(i)).U8(0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < stride; ++x) b.U8(x < w ? 1 : 0);
  return b.m_Bytes;
}

inline const char* const kPictures[] = {
    "bmp\\plt\\Palette.bmp", "bmp\\plt\\Palette2.bmp", "bmp\\Block.bmp",      "bmp\\Character1.bmp",
    "bmp\\Character2.bmp",   "bmp\\Character3.bmp",    "bmp\\Character4.bmp", "bmp\\Character5.bmp",
    "bmp\\Character6.bmp",   "bmp\\Character7.bmp",    "bmp\\Character8.bmp", "bmp\\Item.bmp",
    "bmp\\Item_Mini.bmp",    "bmp\\Shot.bmp",          "bmp\\Mark.bmp",       "bmp\\WorldMapChip.bmp",
    "bmp\\WorldEvent.bmp",   "bmp\\Symbol.bmp",        "bmp\\Accessory.bmp",
};

// Every picture the project load needs, 64 x 32 each.
inline void WritePictures() {
  MakeFolders("bmp\\plt");
  for (const char* name : kPictures) WriteFileBytes(name, Bmp8(64, 32));
}
// default\ as a new project ships it.
inline void WriteDefaultFolder() {
  ASSERT_EQ(WriteDefaultProject("src"), 1);
  std::filesystem::copy("src/default", "default", std::filesystem::copy_options::recursive);
  std::filesystem::remove_all("src");
}

// ---- The fixture ---------------------------------------------------------------------------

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
    HoldUnkeptFiles({});  // no file held by an earlier test's load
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
