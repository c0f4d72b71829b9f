// A program of the Game's data model and its global objects. This file
// names none of the objects itself: only the data model's code reaches
// them, from later on the link line, which is where a library order that
// leaves them out would fail to link. tests/CMakeLists.txt links it with
// the libraries in two orders.
#include <string>

#include "editor/data/palette_entry.h"
#include "game/data/game_globals.h"
#include "gtest/gtest.h"

namespace {

TEST(GameGlobalsLink, DataModelReachesTheGlobalsBuiltAtStart) {
  // The globals' start-up pointed the palette lists at the common palette.
  EXPECT_NE(PaletteLists.m_pCommonBlocks, nullptr);
  EXPECT_NE(PaletteLists.m_pStageItems, nullptr);
  // A menu of System texts reads the System data's default texts.
  int width = 0, height = 0;
  const std::string text = SysTextMenuText(0, 2, 0, &width, &height);
  EXPECT_GT(width, 0);
  EXPECT_EQ(height, 32);
  EXPECT_EQ(text.back(), '\n');
}

}  // namespace
