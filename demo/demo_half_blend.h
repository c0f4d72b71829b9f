// The half-blend tables bmp\hbt\hbt00.dat .. hbt23.dat of the demo palette
// (docs/formats/half-blend-table.md): one per palette variant the options'
// colour item selects on 8-bit displays.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "demo/demo_bitmap.h"

enum { kDemoPaletteVariants = 24 };

// The demo palette as variant n (0-23) makes it: n <= 11 turns entries
// 16-207 by 16 x n places, n >= 12 fills them with twelve copies of the
// 16 entries from 16 x (n - 11).
std::vector<cDemoColor> DemoPaletteVariant(int n);
// The 65,536-byte table of a palette: at a x 256 + b the entry nearest to
// the mean of colours a and b (the lowest index among equals).
std::vector<uint8_t> HalfBlendTable(const std::vector<cDemoColor>& palette);
// Writes the 24 tables into root\bmp\hbt\; false when one cannot be written.
bool WriteHalfBlendTables(const std::string& root);
