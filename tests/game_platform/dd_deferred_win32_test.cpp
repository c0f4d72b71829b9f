// DirectDraw pictures loaded on first use: the standard table's mirrored
// sheets and system-memory twins wait until something uses them, and the
// first use on any path (a copy from or into them, a stretch, a blit run, a
// fill, a lock, a box framed with them, text) makes them with the pixels of
// the same picture loaded at once, and draws what it would have drawn.
#include <windows.h>

#include <functional>
#include <vector>

#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_text.h"
#include "tests/game_platform/dd_effect_test_support.h"

namespace {

// A sheet of two 32-pixel cells, each different from its mirror image: red
// columns 0-7 and 16-17 of cell 0, green columns 32-39 of cell 1, blue
// rows 0-3 of cell 1's right half, the rest the transparent colour.
void WriteSheet() {
  WriteTestPicture("bmp\\Character1.bmp", 64, 32, [](int x, int y) {
    if (x < 8 || x == 16 || x == 17) return kRed;
    if (x >= 32 && x < 40) return kGreen;
    return x >= 48 && y < 4 ? kBlue : kKey;
  });
}

class DeferredPicture : public cEffectDisplayTest {
 protected:
  // DirectDraw in a window at the desktop's depth (32 or 16 bits).
  bool StartDirectDraw(std::string& why) {
    for (int bpp : {32, 16}) {
      why.clear();
      if (Start({"ddraw_window", 0, bpp, 1}, why)) {
        LoadPalette();
        WriteSheet();
        return !HasFailure();
      }
    }
    return false;
  }
  // Every pixel of a surface, row by row (empty when it cannot be locked).
  std::vector<uint32_t> Pixels(DDSURFACEDATA* sd) {
    std::vector<uint32_t> out;
    cLockSurface lock;
    if (!lock.Lock(sd, Bpp())) return out;
    for (int y = 0; y < sd->nHeight; ++y)
      for (int x = 0; x < sd->nWidth; ++x) out.push_back(lock.Pixel(x, y) & Mask());
    return out;
  }
  static bool Made(const DDSURFACEDATA& sd) { return sd.lpDDS && sd.lpDDS->lpSurface; }
};

TEST_F(DeferredPicture, TableRowsWaitForTheirFirstUse) {
  std::string why;
  if (!StartDirectDraw(why)) GTEST_SKIP() << why;
  // The plain sheet, its mirrored copy, both twins, and an optional sheet
  // whose file is missing.
  const int rows[] = {4, 5, 22, 23, 6, 7};
  ASSERT_TRUE(DDLoadSurfaces(m_Table, rows, 6));
  EXPECT_TRUE(Made(m_Table[4])) << "the plain sheet is loaded at once";
  for (int r : {5, 22, 23}) {
    ASSERT_NE(m_Table[r].lpDDS, nullptr) << r;
    EXPECT_EQ(m_Table[r].lpDDS->lpSurface, nullptr) << r;
    EXPECT_EQ(m_Table[r].nWidth, 64) << r << ": the size is known before the surface";
    EXPECT_EQ(m_Table[r].nHeight, 32) << r;
  }
  EXPECT_EQ(m_Table[6].lpDDS, nullptr) << "a missing optional sheet holds nothing";
  EXPECT_EQ(m_Table[7].lpDDS, nullptr);
  // Drawn: the mirrored cells show mirrored, the twins as their rows.
  DDSURFACEDATA* bb = &Display.BackBuffer;
  DDFillSurface(bb, kBlack);
  DDBltFast(bb, 100, 100, 64, 32, &m_Table[5], 0, 0, DDBLTFAST_SRCCOLORKEY);
  DDBltFast(bb, 100, 200, 64, 32, &m_Table[23], 0, 0, DDBLTFAST_SRCCOLORKEY);
  DDBltFast(bb, 200, 100, 64, 32, &m_Table[22], 0, 0, DDBLTFAST_SRCCOLORKEY);
  cReadback rb;
  ASSERT_TRUE(ReadBackBuffer(rb));
  SaveScreenshot(rb, "deferred_ddraw_rows.bmp");
  const cProbe probes[] = {
      {"mirrored cell 0, its red band", 100 + 31, 110, Colour(kRed)},
      {"mirrored cell 0, its second red band", 100 + 14, 110, Colour(kRed)},
      {"mirrored cell 0, keyed", 100 + 2, 110, Colour(kBlack)},
      {"mirrored cell 1, its green band", 100 + 63, 110, Colour(kGreen)},
      {"mirrored cell 1, its blue corner", 100 + 33, 101, Colour(kBlue)},
      {"mirrored twin", 100 + 31, 210, Colour(kRed)},
      {"plain twin", 200 + 2, 110, Colour(kRed)},
      {"plain twin, keyed", 200 + 31, 110, Colour(kBlack)},
  };
  CheckProbes(rb, probes, 0);
  for (int r : {5, 22, 23}) EXPECT_TRUE(Made(m_Table[r])) << r;
}

TEST_F(DeferredPicture, FirstUseOnAnyPathMakesItAsLoadedAtOnce) {
  std::string why;
  if (!StartDirectDraw(why)) GTEST_SKIP() << why;
  cFont font;
  struct Case {
    const char* what;
    std::function<void(DDSURFACEDATA* picture, DDSURFACEDATA* target)> use;
  };
  const Case cases[] = {
      {"copied from", [](DDSURFACEDATA* p, DDSURFACEDATA* t) { DDBltFast(t, 10, 10, 64, 32, p, 0, 0, 1); }},
      {"stretched from", [](DDSURFACEDATA* p, DDSURFACEDATA* t) { DDBlt(t, 0, 0, 128, 64, p, 0, 0, 64, 32, 1); }},
      {"copied from in a blit run",
       [](DDSURFACEDATA* p, DDSURFACEDATA* t) {
         DDBeginBlitRun();
         DDBltFast(t, 20, 4, 64, 32, p, 0, 0, 1);
         DDEndBlitRun();
       }},
      {"copied into", [](DDSURFACEDATA* p, DDSURFACEDATA* t) { DDBltFast(p, 8, 8, 16, 16, t, 0, 0, 0); }},
      {"filled", [](DDSURFACEDATA* p, DDSURFACEDATA*) { DDFillRect(p, 40, 2, 6, 20, kYellow); }},
      {"locked",
       [](DDSURFACEDATA* p, DDSURFACEDATA*) {
         cLockSurface lock;
         if (lock.Lock(p, DDIsD3D() ? 32 : Display.nBpp)) lock.SetPixel(3, 3, 0);
       }},
      {"framing a box",
       [&font](DDSURFACEDATA* p, DDSURFACEDATA* t) {
         font.Create("Arial", 0, 15, 16, 16, kWhite, p, 1, kYellow, nullptr);
         font.DrawFrame(t, 4, 4, 48, 24);
       }},
      {"written on",
       [&font](DDSURFACEDATA* p, DDSURFACEDATA*) {
         font.Create("Arial", 0, 15, 16, 16, kWhite, nullptr, 1, kYellow, nullptr);
         font.Draw(p, 2, 2, "AB", 1);
       }},
  };
  for (const Case& c : cases) {
    // The same use on a sheet loaded at once and on one loaded on first use,
    // each onto a target of its own that starts the same.
    DDSURFACEDATA at_once, late, target_at_once, target_late;
    ASSERT_EQ(DDCreateFromFile(&at_once, "bmp\\Character1.bmp", 1, Display.nBpp, 1, 0, 0, 32, 0, 0), 0) << c.what;
    ASSERT_EQ(DDCreateFromFileDeferred(&late, "bmp\\Character1.bmp", 1, 1, 32, 0), 0) << c.what;
    EXPECT_FALSE(Made(late)) << c.what << ": made before its first use";
    for (DDSURFACEDATA* t : {&target_at_once, &target_late}) {
      ASSERT_TRUE(DDCreateOffScreen(t, 160, 80, 1, 1, 0, 0)) << c.what;
      DDFillSurface(t, kGreen);
      DDFillRect(t, 0, 0, 8, 80, kBlue);
    }
    c.use(&at_once, &target_at_once);
    c.use(&late, &target_late);
    EXPECT_TRUE(Made(late)) << c.what << ": not made by its first use";
    EXPECT_EQ(Pixels(&late), Pixels(&at_once)) << c.what << ": the picture";
    EXPECT_EQ(Pixels(&target_late), Pixels(&target_at_once)) << c.what << ": what the use drew";
    for (DDSURFACEDATA* sd : {&at_once, &late, &target_at_once, &target_late}) DDFreeSurface(sd);
    font.Release();
  }
}

// A picture whose file is gone by its first use draws nothing and is
// logged; a file missing when it is asked for fails at once, as a load
// made at once does.
TEST_F(DeferredPicture, MissingFileFailsAtTheAskOrDrawsNothing) {
  std::string why;
  if (!StartDirectDraw(why)) GTEST_SKIP() << why;
  DDSURFACEDATA absent, removed;
  EXPECT_EQ(DDCreateFromFileDeferred(&absent, "bmp\\Absent.bmp", 1, 1, 32, 0), 8);
  ASSERT_EQ(DDCreateFromFileDeferred(&removed, "bmp\\Character1.bmp", 1, 1, 32, 0), 0);
  ASSERT_TRUE(DeleteFileA("bmp\\Character1.bmp"));
  DDSURFACEDATA* bb = &Display.BackBuffer;
  DDFillSurface(bb, kBlack);
  EXPECT_NE(DDBltFast(bb, 0, 0, 64, 32, &removed, 0, 0, 1), DD_OK);
  EXPECT_FALSE(Made(removed));
  EXPECT_TRUE(EcLogHas("Character1.bmp"));
  cReadback rb;
  ASSERT_TRUE(ReadBackBuffer(rb));
  EXPECT_EQ(rb.At(2, 2), Colour(kBlack));
  DDFreeSurface(&absent);
  DDFreeSurface(&removed);
}

}  // namespace
