// The demo project's data files and stages (demo_stages.cpp).
#pragma once
#include <string>

// Writes the data files of a new project into the project folder root and
// the demo stages data\vesk\Stage01 (60 frames a second) and Stage02 (120)
// beside the project's own Demo stage, and the Editor's settings
// e_data\EditConfig.dat naming Stage01 as the stage to open. The number of demo stages written,
// 0 on failure.
int WriteDemoStages(const std::string& root);
