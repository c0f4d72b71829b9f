// A new stage from the new-stage dialog's settings: the template stage
// file (its newest version; none: the built-in defaults) and one of four
// sources of the stage palettes. The stage is built apart and replaces
// EditStage only when complete, so a missing or unreadable template or
// palette file leaves the stage, its path, its open flag and its history
// as they were.
#pragma once
#include <string>

class cEdStage;

// Palette sources (EditConfig.m_nNewStagePalette).
enum {
  kNewPaletteKeep = 0,        // the template's palettes as they are
  kNewPaletteEmpty = 1,       // one fresh entry each
  kNewPaletteCommon = 2,      // copies of the common palette, with default inheritance
  kNewPaletteFile = 3,        // read from a stage palette file
  kNewPaletteSourceCount = 4
};

// Builds the stage into out. 1, or the message and 0.
int BuildNewStage(cEdStage& out, const std::string& template_path, int source, const std::string& palette_file);
// Builds the stage from EditConfig's settings and, when complete, makes it
// the edited stage: history emptied, stage open, no stage path, EditConfig
// saved. 1 when the stage was replaced.
int CreateNewStage();
