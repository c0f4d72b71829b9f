// The large project of the start-up benchmark (demo_large.cpp).
#pragma once
#include <string>

// Writes the demo project into root, then makes it large: a common palette
// of 1,000 blocks, 1,000 characters with flows and 1,000 items, and the
// stage data\vesk\Large (256 x 256 cells, full stage palettes, 2,000 placed
// characters, the first of them the hero). 1 on success, 0 on failure.
int WriteLargeProject(const std::string& root);
