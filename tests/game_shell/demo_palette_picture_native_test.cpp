// The demo's palette picture as the Game reads it above 8 bits: the pixels
// of rows 8-23 give back the colour table entry for entry.
#include <vector>

#include "common/bmp_file.h"
#include "demo/demo_pictures.h"
#include "game/platform/bmp_argb.h"
#include "game/platform/dd_palette.h"
#include "tests/support/test_support.h"

namespace {
class DemoPalettePicture : public cTempDirTest {};

TEST_F(DemoPalettePicture, PixelsGiveBackTheColourTable) {
  for (const char* folder : {"bmp\\plt\\", "bmp\\convert\\", "bmp\\back\\", "e_bmp\\"}) MakeFolders(folder);
  WriteDemoPictures(".");
  for (const char* path : {"bmp/plt/Palette.bmp", "bmp/plt/Palette2.bmp"}) {
    SCOPED_TRACE(path);
    uint8_t table[256][4] = {};
    ASSERT_EQ(BmpLoadPalette(path, table), BMP_OK);
    cBmpImage image;
    ASSERT_EQ(BmpLoadFile(path, image), BMP_OK);
    std::vector<uint32_t> texels(size_t(image.m_Width) * size_t(image.m_Height));
    BmpToArgb(image, 0xFFFFFFFFu, texels.data(), size_t(image.m_Width));
    cPixelBuffer picture;
    picture.lpBits = reinterpret_cast<uint8_t*>(texels.data());
    picture.nPitch = picture.nWidth = image.m_Width;
    picture.nHeight = image.m_Height;
    picture.nBpp = 32;
    unsigned char read[256][4] = {};
    ReadPaletteImagePixels(read, picture, true, cPixelFormat());
    // The colour table is blue, green, red; the reader gives red, green, blue.
    for (int i = 0; i < 256; ++i) {
      EXPECT_EQ(read[i][0], table[i][2]) << i;
      EXPECT_EQ(read[i][1], table[i][1]) << i;
      EXPECT_EQ(read[i][2], table[i][0]) << i;
    }
    // The top-left pixel, the transparent colour, is colour 0.
    EXPECT_EQ(texels[0] & 0xFFFFFFu, uint32_t(table[0][2]) << 16 | uint32_t(table[0][1]) << 8 | table[0][0]);
  }
}
}  // namespace
