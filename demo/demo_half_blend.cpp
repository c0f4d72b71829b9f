// Half-blend tables of the demo palette's 24 variants.
#include "demo/demo_half_blend.h"

#include <cstdio>

// Entries 0-15 and 208-255 keep the base colours; e.g. n = 1 maps entry 16 to base 32 and entry
// 207 to base 31, wrapping within the 192 turned entries.
std::vector<cDemoColor> DemoPaletteVariant(int n) {
  const std::vector<cDemoColor>& base = DemoPalette();
  std::vector<cDemoColor> out = base;
  for (int i = 16; i <= 207; ++i) {
    if (n <= 11)
      out[i] = base[16 + (i - 16 + 16 * n) % 192];
    else
      out[i] = base[16 * (n - 11) + (i - 16) % 16];
  }
  return out;
}

std::vector<uint8_t> HalfBlendTable(const std::vector<cDemoColor>& palette) {
  // Only distinct colours are candidates (the variants repeat blocks).
  std::vector<int> candidates;
  // Keeps the first index of each colour, so equal colours collapse to their lowest entry; the
  // palette must hold at least 256 entries.
  for (int i = 0; i < 256; ++i) {
    bool seen = false;
    for (int j : candidates)
      seen = seen || (palette[j].m_Red == palette[i].m_Red && palette[j].m_Green == palette[i].m_Green &&
                      palette[j].m_Blue == palette[i].m_Blue);
    if (!seen) candidates.push_back(i);
  }
  std::vector<uint8_t> table(65536);
  for (int a = 0; a < 256; ++a) {
    // b starts at a since the mean is symmetric; the store below fills both orders.
    for (int b = a; b < 256; ++b) {
      // Integer halves round down: red 255 and 0 give 127.
      const int r = (palette[a].m_Red + palette[b].m_Red) / 2;
      const int g = (palette[a].m_Green + palette[b].m_Green) / 2;
      const int bl = (palette[a].m_Blue + palette[b].m_Blue) / 2;
      int best = 0, best_distance = 1 << 30;
      for (int c : candidates) {
        const int dr = palette[c].m_Red - r, dg = palette[c].m_Green - g, db = palette[c].m_Blue - bl;
        const int d = dr * dr + dg * dg + db * db;
        // Strict less keeps the earlier candidate on a tie.
        if (d < best_distance) {
          best_distance = d;
          best = c;
        }
      }
      table[a * 256 + b] = table[b * 256 + a] = (uint8_t)best;
    }
  }
  return table;
}

bool WriteHalfBlendTables(const std::string& root) {
  for (int n = 0; n < kDemoPaletteVariants; ++n) {
    char name[32];
    // n runs 0-23, giving hbt00.dat to hbt23.dat; the first failed write stops the rest.
    std::snprintf(name, sizeof name, "/bmp/hbt/hbt%02d.dat", n);
    if (!DemoWriteFile(root + name, HalfBlendTable(DemoPaletteVariant(n)))) return false;
  }
  return true;
}
