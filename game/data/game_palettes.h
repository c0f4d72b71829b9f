// The palettes the Game's entries refer to. In the Game an entry's parent
// or item of kind 1 lies in the common palette and of kind 2 in the stage
// palettes of the stage being played (LoadedStage), whatever object the
// entry itself is read into; short palettes are filled up with plain
// default entries (the Game has no project options).
#pragma once
#include "editor/data/common_palette.h"
#include "editor/data/palette_entry.h"
#include "editor/data/stage.h"

// Points the entries' parent lists (PaletteLists) at common (kind 1) and at
// the stage palettes of stage (kind 2), and drops the project defaults
// (ProjectDefaults) so that a palette filled up to two entries gets plain
// default entries. Called once at start-up, before the common palette is
// read, with CommonPalette and LoadedStage.
void ConnectGamePalettes(cEdCommonPalette& common, cEdStage& stage);

// The item entry of palette kind (1 common, 2 stage) and number (taken as a
// signed 16-bit value), or null when the kind names no palette or the
// number no entry of it. The pointer is valid until that list changes.
const cEdItem* FindPaletteItem(int kind, int number);
