// The demo project's stage data\vesk\Looks (demo_looks.cpp).
#pragma once
#include <string>

#include "editor/data/database.h"

// Writes the stage Looks and its layer pictures bmp\back\Looks*.bmp into
// the project folder root: four background layers (a colour layer, a
// parallax layer at half speed, a layer that scrolls by itself and a front
// layer of grass at one and a half times the view), blocks with marks (one
// with a mark shown only in the Editor), a block shown because its
// condition holds and one hidden because its condition fails, a time limit
// of 120 s whose warning starts at 115 s, and a hero whose sight is a disc of 512 dots around it.
// The status window shows its five items by the project's defaults.
// 1 when written.
int WriteLooksStage(const std::string& root);
// Appends entries to the project's screen effect list (the list as saved is
// left in list, for saving a stage against it): the index of the first, or
// -1 when the list could not be read or written.
int AppendDemoScrEffects(const std::string& root, const cVector<cEdScrEffect>& entries,
                         cVector<cEdScrEffect>& list);
