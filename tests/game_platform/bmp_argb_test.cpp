// Decoded pictures as Direct3D texels: palette and file colours opaque, the
// key colour transparent in its own colour, rows placed at the pitch.
#include "game/platform/bmp_argb.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/bmp_file.h"

namespace {

TEST(BmpToArgb, ColoursKeyAndPitch) {
  cBmpImage indexed;
  indexed.m_Width = 3;
  indexed.m_Height = 2;
  indexed.m_BitCount = 8;
  // Palette entries are stored blue, green, red: entry 0 gives 0xFF302010 (opaque, red 0x30), and
  // entry 1 equals the key 0xFF00FF, so it comes out 0x00FF00FF, alpha 0 with its colour kept.
  const uint8_t blue_green_red[3][3] = {{0x10, 0x20, 0x30}, {0xFF, 0x00, 0xFF}, {0x01, 0x02, 0x03}};
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 3; ++c) indexed.m_Palette[i][c] = blue_green_red[i][c];
  indexed.m_Pixels = {0, 1, 2, 2, 1, 0};

  cBmpImage rgb;
  rgb.m_Width = 2;
  rgb.m_Height = 2;
  rgb.m_BitCount = 24;
  // Three bytes per pixel in blue, green, red order; the last pixel, red 0xFE, misses the key by
  // one and stays opaque as 0xFFFE00FF.
  rgb.m_Pixels = {0x10, 0x20, 0x30, 0xFF, 0x00, 0xFF, 0x01, 0x02, 0x03, 0xFF, 0x00, 0xFE};

  struct Case {
    const char* what;
    const cBmpImage* image;
    size_t pitch;
    std::vector<uint32_t> want;  // pitch x height; 0xDDDDDDDD is left as it was
  };
  // Every output starts filled with k, so texels past the width inside the pitch still read k
  // afterwards.
  const uint32_t k = 0xDDDDDDDD;
  const Case cases[] = {
      {"8-bit", &indexed, 3, {0xFF302010, 0x00FF00FF, 0xFF030201, 0xFF030201, 0x00FF00FF, 0xFF302010}},
      {"8-bit, wider pitch", &indexed, 5,
       {0xFF302010, 0x00FF00FF, 0xFF030201, k, k, 0xFF030201, 0x00FF00FF, 0xFF302010, k, k}},
      {"24-bit, a near miss of the key stays opaque", &rgb, 2, {0xFF302010, 0x00FF00FF, 0xFF030201, 0xFFFE00FF}},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> out(c.pitch * c.image->m_Height, k);
    // 0xFF00FF is the key colour the cases are built around.
    BmpToArgb(*c.image, 0xFF00FF, out.data(), c.pitch);
    EXPECT_EQ(out, c.want) << c.what;
  }
}

TEST(MirrorArgbCells, MirrorsWholeCellsAndBlanksTheRest) {
  const uint32_t b = 0x12345678;  // the blank texel
  const uint32_t p = 0xEEEEEEEE;  // beyond the width, in the pitch: untouched
  struct Case {
    const char* what;
    int width, height, pitch, cell;
    std::vector<uint32_t> texels, want;
  };
  // Texels of alpha 0, such as 0x00FF00FF or 0x00000000, come out as the blank, while a zero cell
  // width leaves every texel as it was.
  const Case cases[] = {
      {"two cells of 3", 6, 1, 6, 3,
       {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006},
       {0xFF000003, 0xFF000002, 0xFF000001, 0xFF000006, 0xFF000005, 0xFF000004}},
      {"transparent texels become blank, the odd middle one too", 3, 1, 3, 3,
       {0x00FF00FF, 0x00FF00FF, 0xFF000001},
       {0xFF000001, b, b}},
      {"columns right of the last whole cell are blank", 5, 1, 5, 2,
       {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005},
       {0xFF000002, 0xFF000001, 0xFF000004, 0xFF000003, b}},
      {"a cell wider than the picture blanks it", 2, 1, 2, 4, {0xFF000001, 0xFF000002}, {b, b}},
      {"rows at the pitch", 2, 2, 3, 2,
       {0xFF000001, 0xFF000002, p, 0xFF000003, 0x00000000, p},
       {0xFF000002, 0xFF000001, p, b, 0xFF000003, p}},
      {"no cell width: nothing changes", 2, 1, 2, 0, {0xFF000001, 0x00FF00FF}, {0xFF000001, 0x00FF00FF}},
  };
  for (const Case& c : cases) {
    // The cases are const, so each mirrors a copy of its texels in place.
    std::vector<uint32_t> texels = c.texels;
    MirrorArgbCells(texels.data(), c.width, c.height, size_t(c.pitch), c.cell, b);
    EXPECT_EQ(c.want, texels) << c.what;
  }
}

}  // namespace
