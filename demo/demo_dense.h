// The demo project's stage data\vesk\Dense (demo_dense.cpp).
#pragma once
#include <string>

// Writes the stage Dense into the project folder root (after the Looks
// stage, whose layer pictures it shows): a 20 x 15 view of blocks, three
// layers, 200 floating characters of whom 100 fire, the status window and
// a looping wave over the screen. 1 when written.
int WriteDenseStage(const std::string& root);
