// The path table, the extensions and the shared name tables.
#include "editor/data/data_paths.h"

#include <gtest/gtest.h>

#include "common/dat_file.h"
#include "common/paths.h"
#include "common/record.h"
#include "tests/support/test_support.h"

namespace {

// DataPaths is indexed by fixed positions, so the spot-checked rows catch any insertion or
// reordering in the table.
TEST(DataPaths, FixedOrderOfTheTable) {
  const struct {
    int index;
    const char* value;
  } rows[] = {{0, "data\\"}, {4, "e_data\\EditConfig.dat"}, {11, "data\\vesk\\Default.vesk_***"},
              {19, "data\\database\\Bmp_CharaExc.dat"}, {37, "data\\vesk\\c"},
              {45, "user_data\\KeyConfig.dat"}};
  // Streaming r.index into the failure message names the row that differs.
  for (auto r : rows) EXPECT_STREQ(DataPaths[r.index]->c_str(), r.value) << r.index;
  EXPECT_EQ(ColorNames.size(), 11u);
  EXPECT_STREQ(ColorNames[9].c_str(), "4色");
  EXPECT_EQ(NewStagePaletteNames.size(), 5u);
}

class DataPathsTest : public cTempDirTest {};

TEST_F(DataPathsTest, StageTemplateIsTheNewestVersion) {
  MakeFolders("data\\vesk");
  WriteFileBytes("data\\vesk\\Default.vesk_419", {});
  WriteFileBytes("data\\vesk\\Default.vesk_421", {});
  std::string found;
  // The template ends in "***", and of the two files present, the one with the larger suffix (421
  // rather than 419) is returned.
  ASSERT_EQ(FindNewestVersionStr(found, PathDefaultStage.c_str(), ExtStage.c_str()), 1);
  EXPECT_EQ(found, "data\\vesk\\Default.vesk_421");
  // The extension joined to the current version text gives the suffix that current files are
  // written with.
  EXPECT_EQ(ExtStage + "_" + DATA_VERSION_TEXT, "vesk_421");
}

}  // namespace
