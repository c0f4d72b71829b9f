// The Editor's demo stage (Stage04) in a fresh project folder, read as the
// Editor reads it: with the common palette its entries inherit from. The
// tests of the command demos that extend the stage start from it.
#pragma once
#include <filesystem>
#include <string>

#include "common/dat_file.h"
#include "demo/demo_sheets.h"
#include "editor/data/common_palette.h"
#include "editor/data/data_paths.h"
#include "editor/data/stage.h"

struct cSheetDemoStage {
  // Makes the folder under the temporary directory; WriteStage writes the
  // stage and the common palette into it.
  explicit cSheetDemoStage(const char* folder) : m_Root(std::filesystem::temp_directory_path() / folder) {
    std::filesystem::remove_all(m_Root);
    for (const char* f : {"data/vesk", "data/wyle", "bmp"}) std::filesystem::create_directories(m_Root / f);
    m_Path = m_Root.string() + "\\data\\vesk\\Stage04." + ExtStage + "_" + DATA_VERSION_TEXT;
  }
  ~cSheetDemoStage() { std::filesystem::remove_all(m_Root); }
  // 1 when the stage and the common palette were written and read back.
  int WriteStage() {
    return WriteSheetDemoStage(m_Root.string()) &&
           m_Common.Load((m_Root.string() + "\\" + PathCommonPalette).c_str());
  }
  int Load(cEdStage& stage) {
    cStagePaletteScope scope(stage);
    PaletteLists.m_pCommonBlocks = &m_Common.m_vBlockPal;
    PaletteLists.m_pCommonCharas = &m_Common.m_vCharaPal;
    PaletteLists.m_pCommonItems = &m_Common.m_vItemPal;
    return stage.Load(m_Path.c_str());
  }
  std::string Root() const { return m_Root.string(); }

  std::filesystem::path m_Root;
  std::string m_Path;
  cEdCommonPalette m_Common;
};
