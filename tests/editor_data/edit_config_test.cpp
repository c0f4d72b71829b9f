// The Editor's settings: exact bytes, old versions, the placement clamp,
// the shown switches, and damaged files (kept aside, the defaults used).
#include "editor/data/edit_config.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/platform.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/data/replaced_files.h"
#include "tests/editor_data/project_files_test_util.h"

namespace {

class EditConfigTest : public cProjectFileTest {};

void Placement(cBytes& b, int v, int32_t valid, int32_t x, int32_t y, int32_t w, int32_t h, int32_t show) {
  b.U32(4 + (v >= 72) + (v >= 122));
  if (v >= 72) b.I32(valid);
  b.I32(x).I32(y).I32(w).I32(h);
  if (v >= 122) b.I32(show);
  b.U32(0);
}

// The global settings as the program's start finds them (a first start,
// no settings file): built with the other globals, they already hold the
// defaults, the new-stage template path among them.
TEST(EditConfigGlobal, HoldsItsDefaultsFromTheStart) {
  EXPECT_EQ(EditConfig.m_strNewStageTemplate, "data\\vesk\\Default.vesk_***");
  EXPECT_EQ(EditConfig.m_strNewStageTemplate, std::string(PathDefaultStage));
  EXPECT_EQ(EditConfig.m_nNewStagePalette, 1);
  EXPECT_EQ(EditConfig.m_strConvertDir, "bmp\\convert");
  EXPECT_EQ(EditConfig.m_nStatusBarH, 20);
  EXPECT_EQ(EditConfig.m_nToolbarH, 28);
  EXPECT_EQ(EditConfig.m_StageWndPos.m_bShow, 1);
  cEditConfig fresh;
  EXPECT_EQ(cRecord::Equals(EditConfig, fresh), 1);
}

TEST_F(EditConfigTest, FreshSettingsFileBytes) {
  cEditConfig config;
  ASSERT_EQ(config.Save("EditConfig.dat"), 1);
  cBytes b;
  b.U32(421).U32(17);
  for (int32_t v : {20, 28, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 15, 0}) b.I32(v);
  b.U32(4).Str("").Str("data\\vesk\\Default.vesk_***").Str("").Str("bmp\\convert");
  for (int i = 0; i < kWndPosCount; ++i) Placement(b, 421, 0, 0, 0, 0, 0, 1);
  EXPECT_EQ(ReadFileBytes("EditConfig.dat"), b.m_Bytes);
}

TEST_F(EditConfigTest, RoundTripAndShownSwitchesFollowTheFirstPalettes) {
  cEditConfig config;
  config.m_strLastStage = "data\\vesk\\c01-1.vesk_421";
  config.m_StageWndPos.Set(10, 20, 640, 480);
  config.m_ComBlockPalPos.m_bShow = 0;
  config.m_ComItemPalPos.m_bShow = 1;
  config.m_StgBlockPalPos.m_bShow = 1;
  config.m_StgCharaPalPos.m_bShow = 0;
  config.m_nResizeDirY = 1;
  config.m_strConvertDir = "out";
  ASSERT_EQ(config.Save("EditConfig.dat"), 1);
  EXPECT_EQ(config.m_ComItemPalPos.m_bShow, 0);
  EXPECT_EQ(config.m_ComCharaPalPos.m_bShow, 0);
  EXPECT_EQ(config.m_StgCharaPalPos.m_bShow, 1);
  EXPECT_EQ(config.m_StgItemPalPos.m_bShow, 1);

  cEditConfig back;
  ASSERT_EQ(back.Load("EditConfig.dat"), 1);
  EXPECT_EQ(back.m_strLastStage, config.m_strLastStage);
  EXPECT_EQ(back.m_StageWndPos.m_bValid, 1);
  EXPECT_EQ(back.m_StageWndPos.m_nW, 640);
  EXPECT_EQ(back.m_ComCharaPalPos.m_bShow, 0);
  EXPECT_EQ(back.m_nResizeDirY, 1);
  EXPECT_EQ(back.m_strConvertDir, "out");
  EXPECT_EQ(&back.WindowPos(kWndPosEventPalette), &back.m_EventPalettePos);
}

// A settings file of version v as that version wrote it.
std::vector<uint8_t> OldSettings(int v) {
  cBytes b;
  b.U32(v);
  std::vector<int32_t> scalars;
  if (v >= 288) scalars.insert(scalars.end(), {30, 40});
  if (v >= 130) scalars.push_back(2);
  if (v >= 95) scalars.insert(scalars.end(), {1, 2, 3});
  if (v >= 198) scalars.insert(scalars.end(), {1, 1});
  scalars.insert(scalars.end(), {1, 0, 0, 0, 9});
  if (v >= 87) scalars.insert(scalars.end(), {1, 2, 3, 1});
  b.U32(uint32_t(scalars.size()));
  for (int32_t s : scalars) b.I32(s);
  int strings = (v < 129) + (v >= 73) + 2 * (v >= 130) + (v == 130) + (v >= 87);
  b.U32(strings);
  if (v < 129) b.Str("discarded");
  if (v >= 73) b.Str("last");
  if (v >= 130) b.Str("template").Str("palette");
  if (v == 130) b.Str("discarded too");
  if (v >= 87) b.Str("conv");
  if (v >= 130)
    for (int i = 0; i < kWndPosCount; ++i) Placement(b, v, 1, 5 + i, 6, 100, 200, i == 1 ? 0 : 1);
  return b.m_Bytes;
}

TEST_F(EditConfigTest, OldVersionsReadTheirOwnLayout) {
  struct cCase {
    int version;
    const char* last_stage;
    const char* template_path;
    int32_t palette_choice, resize_x, status_bar;
  } cases[] = {
      {70, "", "data\\vesk\\Default.vesk_***", 1, 0, 20},
      {86, "last", "data\\vesk\\Default.vesk_***", 1, 0, 20},
      {129, "last", "data\\vesk\\Default.vesk_***", 1, 0, 20},
      {130, "last", "template", 2, 0, 20},
      {131, "last", "template", 2, 0, 20},
      {198, "last", "template", 2, 1, 20},
      {288, "last", "template", 2, 1, 30},
      {421, "last", "template", 2, 1, 30},
  };
  for (const cCase& c : cases) {
    WriteFileBytes("EditConfig.dat", OldSettings(c.version));
    cEditConfig config;
    config.m_nResizeDirX = 1;  // older files reset it
    ASSERT_EQ(config.Load("EditConfig.dat"), 1) << c.version;
    EXPECT_EQ(config.m_strLastStage, c.last_stage) << c.version;
    EXPECT_EQ(config.m_strNewStageTemplate, c.template_path) << c.version;
    EXPECT_EQ(config.m_nNewStagePalette, c.palette_choice) << c.version;
    EXPECT_EQ(config.m_nResizeDirX, c.resize_x) << c.version;
    EXPECT_EQ(config.m_nStatusBarH, c.status_bar) << c.version;
    EXPECT_EQ(config.m_nConvTrans, 9) << c.version;
    EXPECT_EQ(config.m_strConvertDir, c.version >= 87 ? "conv" : "bmp\\convert") << c.version;
    EXPECT_EQ(config.m_StageWndPos.m_bValid, c.version >= 130 ? 1 : 0) << c.version;
    if (c.version >= 130) {
      EXPECT_EQ(config.m_EventPalettePos.m_nX, 15) << c.version;
      // Placement 1 is hidden: the common palettes follow it.
      EXPECT_EQ(config.m_ComItemPalPos.m_bShow, 0) << c.version;
    }
  }
}

TEST_F(EditConfigTest, StoredPositionsAreKeptOnTheScreen) {
  int width, height;
  WindowPosScreenSize(width, height);
  ASSERT_GT(width, 0);
  struct {
    int32_t x, y, x_after, y_after;
  } cases[] = {
      {-50, 10, 0, 10}, {10, -1, 10, 0}, {width + 500, height + 1, width, height}, {width, 0, width, 0}};
  for (auto c : cases) {
    cBytes b;
    b.U32(421);
    Placement(b, 421, 1, c.x, c.y, 300, 200, 1);
    WriteFileBytes("pos.dat", b.m_Bytes);
    cEdWindowPos pos;
    ASSERT_EQ(pos.Load("pos.dat"), 1);
    EXPECT_EQ(pos.m_nX, c.x_after);
    EXPECT_EQ(pos.m_nY, c.y_after);
    EXPECT_EQ(pos.m_nW, 300);  // the size is not touched
  }
  // Placements of version 71 have no valid switch and no shown switch.
  cBytes b;
  b.U32(71);
  Placement(b, 71, 0, 3, 4, 5, 6, 0);
  WriteFileBytes("pos.dat", b.m_Bytes);
  cEdWindowPos pos;
  ASSERT_EQ(pos.Load("pos.dat"), 1);
  EXPECT_EQ(pos.m_bValid, 0);
  EXPECT_EQ(pos.m_nH, 6);
  EXPECT_EQ(pos.m_bShow, 1);
}

TEST_F(EditConfigTest, DamagedFilesFailWithoutHarm) {
  cEditConfig good_config;
  good_config.m_strLastStage = "x";
  ASSERT_EQ(good_config.Save("EditConfig.dat"), 1);
  std::vector<uint8_t> good = ReadFileBytes("EditConfig.dat");
  cEditConfig config;
  auto load = [&config](const char* path) { return config.Load(path); };
  ExpectTruncationsFail(good, load);
  LoadWithHugeValues(good, load);
  ExpectTruncationsFail(OldSettings(130), load);
}

// The settings file at start-up: a whole file is used; a damaged one is
// kept as NAME.bad and the defaults are used, not what part of it gave, so
// the write at the exit does not bring those values back.
TEST_F(EditConfigTest, ADamagedFileIsKeptAndTheDefaultsUsed) {
  const char* path = "e_data\\EditConfig.dat";
  cEditConfig changed;
  changed.m_strLastStage = "data\\vesk\\S.vesk_421";
  changed.m_nStatusBarH = 99;
  changed.m_nNewStagePalette = 3;
  changed.m_strConvertDir = "bmp\\mine";
  changed.m_StageWndPos.Set(5, 6, 300, 200);
  ASSERT_EQ(changed.Save("whole.dat"), 1);
  const std::vector<uint8_t> whole = ReadFileBytes("whole.dat");
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;  // empty: no file
    bool read;
  } cases[] = {
      {"a whole file", whole, true},
      {"no file", {}, false},
      // The fixed part is whole; the last window placement is cut off.
      {"cut short", std::vector<uint8_t>(whole.begin(), whole.end() - 8), false},
      {"junk", {'j', 'u', 'n', 'k'}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    MakeFolders("e_data\\");
    if (!c.bytes.empty()) WriteFileBytes(path, c.bytes);
    cEditConfig config;
    std::vector<cReplacedFile> replaced;
    EXPECT_EQ(LoadEditConfig(config, path, replaced), c.read ? 1 : 0);
    cEditConfig expected = c.read ? changed : cEditConfig();
    EXPECT_EQ(cRecord::Equals(config, expected), 1);
    EXPECT_EQ(config.m_StageWndPos.m_bValid, expected.m_StageWndPos.m_bValid);
    EXPECT_EQ(config.m_StageWndPos.m_nW, expected.m_StageWndPos.m_nW);
    const bool damaged = !c.read && !c.bytes.empty();
    ASSERT_EQ(replaced.size(), damaged ? 1u : 0u);
    if (damaged) {
      EXPECT_EQ(replaced[0].m_strPath, path);
      EXPECT_EQ(replaced[0].m_strKept, std::string(path) + ".bad");
      EXPECT_EQ(ReadFileBytes(replaced[0].m_strKept), c.bytes);
      EXPECT_FALSE(FileExists(path));
    }
    // The exit's write.
    ASSERT_EQ(SaveEditConfig(config, path), 1);
    cEditConfig back;
    ASSERT_EQ(back.Load(path), 1);
    EXPECT_EQ(cRecord::Equals(back, expected), 1);
    EXPECT_EQ(back.m_StageWndPos.m_nW, expected.m_StageWndPos.m_nW);
  }
}

#ifndef _WIN32
// A damaged settings file that cannot be moved (here one served from
// memory) is listed as left unwritten, and no write of the run replaces it.
TEST_F(EditConfigTest, ADamagedFileThatCannotBeKeptIsNotWrittenOver) {
  const char* path = "EditConfig.dat";
  const uint8_t junk[] = {'j', 'u', 'n', 'k'};
  SysSetMemoryFile(path, junk, sizeof junk);
  cEditConfig config;
  std::vector<cReplacedFile> replaced;
  EXPECT_EQ(LoadEditConfig(config, path, replaced), 0);
  ASSERT_EQ(replaced.size(), 1u);
  EXPECT_EQ(replaced[0].m_strKept, "");
  HoldUnkeptFiles(replaced);
  EXPECT_EQ(SaveEditConfig(config, path), 0);
  HoldUnkeptFiles({});
  SysSetMemoryFile(path, nullptr, 0);
  EXPECT_FALSE(FileExists(path));
}
#endif

}  // namespace

