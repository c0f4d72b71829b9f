// Pictures decoded ahead: a listed file serves as many loads as it was
// listed with the picture it held when decoded, missing and broken files
// give the result their own decoding gives, and anything else (an unlisted
// file, a load more, a dropped prefetch) is read when it is loaded.
#include "game/platform/bmp_prefetch.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/bmp_file.h"
#include "tests/support/test_support.h"

namespace {

std::vector<uint8_t> Picture(uint8_t shade) {
  cBmpImage img;
  img.m_Width = 3;
  img.m_Height = 2;
  img.m_BitCount = 8;
  for (int i = 0; i < 256; ++i) img.m_Palette[i][0] = img.m_Palette[i][1] = img.m_Palette[i][2] = uint8_t(i);
  img.m_Pixels.assign(6, shade);
  return BmpEncode(img);
}

bool Same(const cBmpImage& a, const cBmpImage& b) {
  return a.m_Width == b.m_Width && a.m_Height == b.m_Height && a.m_BitCount == b.m_BitCount &&
         a.m_PaletteCount == b.m_PaletteCount && a.m_Pixels == b.m_Pixels &&
         std::memcmp(a.m_Palette, b.m_Palette, sizeof a.m_Palette) == 0;
}

class BmpPrefetch : public cTempDirTest {
 protected:
  void TearDown() override {
    BmpPrefetchDrop();
    cTempDirTest::TearDown();
  }
};

TEST_F(BmpPrefetch, ServesEachListedLoadWithThePictureAsDecoded) {
  MakeFolders("bmp\\");
  WriteFileBytes("bmp\\Twice.bmp", Picture(1));
  WriteFileBytes("bmp\\Once.bmp", Picture(2));
  WriteFileBytes("bmp\\Broken.bmp", {'B', 'M', 1, 2, 3});
  BmpPrefetchStart({"bmp\\Twice.bmp", "bmp\\Once.bmp", "bmp\\Twice.bmp", "bmp\\Broken.bmp", "bmp\\Missing.bmp"},
                   2);
  BmpPrefetchWait();
  cBmpImage first;
  ASSERT_EQ(BMP_OK, BmpLoadPrefetched("bmp\\Twice.bmp", first));
  ASSERT_EQ(BMP_OK, [] {
    cBmpImage once;
    return BmpLoadPrefetched("bmp\\Once.bmp", once);
  }());
  // Changing the files shows which loads the prefetch served.
  WriteFileBytes("bmp\\Twice.bmp", Picture(7));
  WriteFileBytes("bmp\\Once.bmp", Picture(8));
  struct Case {
    const char* what;
    const char* file;
    bool ahead;       // served by the prefetch: the picture as it was
    uint8_t shade;    // of the picture served when ahead
  };
  const Case cases[] = {
      {"the second load of a file listed twice", "bmp\\Twice.bmp", true, 1},
      {"a third load", "bmp\\Twice.bmp", false, 0},
      {"a second load of a file listed once", "bmp\\Once.bmp", false, 0},
      {"a broken file", "bmp\\Broken.bmp", false, 0},
      {"a missing file", "bmp\\Missing.bmp", false, 0},
      {"an unlisted file", "bmp\\Other.bmp", false, 0},
  };
  for (const Case& c : cases) {
    cBmpImage got, want;
    const int got_result = BmpLoadPrefetched(c.file, got);
    int want_result;
    if (c.ahead) {
      want_result = BmpDecode(Picture(c.shade).data(), Picture(c.shade).size(), want);
    } else {
      want_result = BmpLoadFile(c.file, want);
    }
    EXPECT_EQ(want_result, got_result) << c.what;
    EXPECT_TRUE(Same(want, got)) << c.what;
  }
  EXPECT_TRUE(Same(first, [] {
    cBmpImage img;
    BmpDecode(Picture(1).data(), Picture(1).size(), img);
    return img;
  }()));
}

TEST_F(BmpPrefetch, ADroppedPrefetchServesNothing) {
  MakeFolders("bmp\\");
  WriteFileBytes("bmp\\A.bmp", Picture(1));
  BmpPrefetchStart({"bmp\\A.bmp"}, 1);
  BmpPrefetchDrop();
  WriteFileBytes("bmp\\A.bmp", Picture(5));
  cBmpImage got, want;
  ASSERT_EQ(BMP_OK, BmpLoadPrefetched("bmp\\A.bmp", got));
  BmpLoadFile("bmp\\A.bmp", want);
  EXPECT_TRUE(Same(want, got));
  // A prefetch started anew replaces what an earlier one held.
  BmpPrefetchStart({"bmp\\A.bmp"}, 1);
  BmpPrefetchStart({}, 1);
  WriteFileBytes("bmp\\A.bmp", Picture(6));
  ASSERT_EQ(BMP_OK, BmpLoadPrefetched("bmp\\A.bmp", got));
  EXPECT_EQ(6, got.m_Pixels.at(0));
}

// Loads that come before the workers reach their files, while the workers
// run: each gets its own file's picture, whoever decodes it.
TEST_F(BmpPrefetch, LoadsRacingTheWorkersGetTheirOwnPictures) {
  MakeFolders("bmp\\");
  std::vector<std::string> files;
  for (int i = 0; i < 40; ++i) {
    files.push_back("bmp\\P" + std::to_string(i) + ".bmp");
    WriteFileBytes(files.back(), Picture(uint8_t(i)));
  }
  BmpPrefetchStart(files, 2);
  for (int i = 39; i >= 0; --i) {
    cBmpImage got;
    ASSERT_EQ(BMP_OK, BmpLoadPrefetched(files[i].c_str(), got)) << i;
    EXPECT_EQ(i, got.m_Pixels.at(0)) << i;
  }
}

}  // namespace
