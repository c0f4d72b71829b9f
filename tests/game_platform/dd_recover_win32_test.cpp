// Recovery of video memory: the Direct3D device reset requested by the game
// thread and run on the main thread inside the restore message, with every
// listed surface re-created (pictures reloaded, mirrored cells included,
// blank work surfaces marked) and drawing going on afterwards; the
// DirectDraw restore when nothing is lost; and each mode's refusal of the
// other mode's operation.
#include <windows.h>

#include <atomic>
#include <thread>

#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_recover.h"
#include "tests/game_platform/dd_effect_test_support.h"

namespace {

// A character sheet of two 32-pixel cells: red columns 0-7 of cell 0,
// green columns 32-39 of cell 1, the rest the transparent colour.
void WriteSheet() {
  cBmpImage img;
  img.m_Width = 64;
  img.m_Height = 32;
  img.m_BitCount = 24;
  img.m_Pixels.resize(64 * 32 * 3);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      uint8_t r, g, b;
      TestPaletteColour(x < 8 ? kRed : (x >= 32 && x < 40) ? kGreen : kKey, r, g, b);
      uint8_t* p = &img.m_Pixels[(static_cast<size_t>(y) * 64 + x) * 3];
      p[0] = b, p[1] = g, p[2] = r;
    }
  WriteFileBytes("bmp\\Character1.bmp", BmpEncode(img));
}

class Recovery : public cEffectDisplayTest {
 protected:
  bool StartMode(int bUseD3D, int nWindowMode = 1) {
    std::string why;
    const cEffectMode m = {"mode", bUseD3D, 32, nWindowMode};
    if (!Start(m, why)) {
      m_Skip = why;
      return false;
    }
    LoadPalette();
    WriteSheet();
    const int rows[] = {4, 5, 67};  // the sheet, its mirrored copy, a blank 640 x 480 surface
    EXPECT_TRUE(DDLoadSurfaces(m_Table, rows, 3));
    return !HasFailure();
  }
  // The game thread's side: sends the request and waits, while this (main)
  // thread keeps pumping the window's messages as the Game's main loop does.
  long RequestFromAnotherThread() {
    std::atomic<bool> done{false};
    long result = -1;
    std::thread game([&] {
      result = DDRequestRestore();
      done = true;
    });
    for (int i = 0; i < 5000 && !done; ++i) {
      PumpMessages();
      Sleep(1);
    }
    game.join();
    return result;
  }
  uint32_t SurfacePixel(DDSURFACEDATA* sd, int x, int y) {
    cLockSurface lock;
    if (!lock.Lock(sd, Bpp())) return 0xDEADBEEF;
    uint32_t p = lock.Pixel(x, y);
    lock.Unlock();
    return p;
  }
  // The sheet and its mirrored copy blitted with transparency, the blank
  // surface's top-left corner beside them.
  void DrawScene() {
    DDSURFACEDATA* bb = &Display.BackBuffer;
    DDFillSurface(bb, kBlue);
    DDBltFast(bb, 100, 100, 64, 32, &m_Table[4], 0, 0, 1);
    DDBltFast(bb, 100, 200, 64, 32, &m_Table[5], 0, 0, 1);
    DDBltFast(bb, 300, 100, 32, 32, &m_Table[67], 0, 0, 0);
  }
  std::string m_Skip;
};

TEST_F(Recovery, DeviceResetOnTheMainThreadRecreatesEverySurface) {
  if (!StartMode(1)) GTEST_SKIP() << m_Skip;
  DDFillSurface(&m_Table[67], kGreen);
  DrawScene();
  cReadback before;
  ASSERT_TRUE(ReadBackBuffer(before));
  EXPECT_EQ(before.At(102, 110), Colour(kRed));
  EXPECT_EQ(before.At(310, 110), Colour(kGreen));
  EXPECT_EQ(DDFlip(), 1);

  EXPECT_EQ(RequestFromAnotherThread(), 1);
  EXPECT_TRUE(EcLogHas("lpSD->szFileName = bmp\\Character1.bmp"));
  // Pictures come back with their pixels, the mirrored cells mirrored.
  for (int r : {4, 5, 67}) {
    ASSERT_NE(m_Table[r].lpDT, nullptr) << r;
    EXPECT_NE(m_Table[r].lpDT->lpTexture, nullptr) << r;
  }
  EXPECT_EQ(SurfacePixel(&m_Table[4], 2, 2) & Mask(), Colour(kRed));
  EXPECT_EQ(SurfacePixel(&m_Table[5], 29, 2) & Mask(), Colour(kRed));
  EXPECT_EQ(SurfacePixel(&m_Table[5], 2, 2), 0u) << "transparent texel";
  // The blank surface comes back blank and says so; its owner draws it again.
  EXPECT_EQ(m_Table[67].lpDT->bRecreated, 1);
  EXPECT_EQ(m_Table[4].lpDT->bRecreated, 0);
  EXPECT_NE(SurfacePixel(&m_Table[67], 5, 5) & Mask(), Colour(kGreen));
  DDFillSurface(&m_Table[67], kYellow);

  // Drawing goes on with the restored surfaces, the effects included.
  DrawScene();
  DDMosaicBlt(&Display.BackBuffer, 400, 100, 16, 16, 4, &m_Table[4], 0, 0, 1);
  cReadback after;
  ASSERT_TRUE(ReadBackBuffer(after));
  SaveScreenshot(after, "recover_d3d9_after_reset.bmp");
  EXPECT_EQ(after.At(102, 110), Colour(kRed));
  EXPECT_EQ(after.At(120, 110), Colour(kBlue));
  EXPECT_EQ(after.At(129, 210), Colour(kRed)) << "mirrored cell";
  EXPECT_EQ(after.At(310, 110), Colour(kYellow));
  EXPECT_EQ(after.At(401, 101), Colour(kRed)) << "mosaic of the reloaded sheet";
  EXPECT_EQ(DDFlip(), 1);

  // The virtual back buffer was re-created as well.
  DDUseVirBackBuffer(1);
  DrawScene();
  DDUseVirBackBuffer(0);
  ASSERT_TRUE(ReadBackBuffer(after));
  EXPECT_EQ(after.At(102, 110), Colour(kRed));
  EXPECT_EQ(DDFlip(), 1);
  EXPECT_EQ(DDRestore(), true);
  EXPECT_TRUE(EcLogHas("D3DではDDRestoreは未対応"));
}

TEST_F(Recovery, DirectDrawRestoreWithNothingLostTouchesNothing) {
  if (!StartMode(0)) GTEST_SKIP() << m_Skip;
  DDFillSurface(&m_Table[67], kGreen);
  EXPECT_TRUE(DDRestore());
  EXPECT_EQ(SurfacePixel(&m_Table[67], 5, 5) & Mask(), Colour(kGreen));
  DrawScene();
  cReadback rb;
  ASSERT_TRUE(ReadBackBuffer(rb));
  EXPECT_EQ(rb.At(102, 110), Colour(kRed));
  EXPECT_EQ(rb.At(310, 110), Colour(kGreen));
  EXPECT_EQ(DDRestoreSurface(), 1);
  EXPECT_TRUE(EcLogHas("DDではDDRestoreSurfaceは未対応"));
}

// A real loss: in full screen the device is lost while the program is not
// the active one. The reset fails while it stays lost (the textures stay
// released) and succeeds once the program is active again.
class RecoveryFullScreen : public Recovery, public ::testing::WithParamInterface<cEffectMode> {};

TEST_P(RecoveryFullScreen, StillLostThenResetWhenActiveAgain) {
  if (!StartMode(1, 0)) GTEST_SKIP() << m_Skip;
  DrawScene();
  EXPECT_EQ(DDFlip(), 1);
  SendMessageA(m_hWnd, WM_ACTIVATEAPP, FALSE, 0);
  PumpMessages();
  DrawScene();
  if (DDFlip() != 0) GTEST_SKIP() << "this display does not lose the device when the program is inactive";
  EXPECT_EQ(RequestFromAnotherThread(), 0);
  EXPECT_EQ(m_Table[4].lpDT->lpTexture, nullptr) << "released while the device is lost";
  EXPECT_EQ(RequestFromAnotherThread(), 0) << "asking again is harmless";

  SendMessageA(m_hWnd, WM_ACTIVATEAPP, TRUE, 0);
  PumpMessages();
  EXPECT_EQ(RequestFromAnotherThread(), 1);
  EXPECT_NE(m_Table[4].lpDT->lpTexture, nullptr);
  EXPECT_EQ(m_Table[67].lpDT->bRecreated, 1);
  DrawScene();
  cReadback rb;
  ASSERT_TRUE(ReadBackBuffer(rb));
  SaveScreenshot(rb, "recover_d3d9_fullscreen_after_loss.bmp");
  EXPECT_EQ(rb.At(102, 110), Colour(kRed));
  EXPECT_EQ(rb.At(129, 210), Colour(kRed));
  EXPECT_EQ(DDFlip(), 1);
}

const cEffectMode kFullScreen[] = {{"d3d9_fullscreen", 1, 32, 0}};
INSTANTIATE_TEST_SUITE_P(Modes, RecoveryFullScreen, ::testing::ValuesIn(kFullScreen),
                         [](const ::testing::TestParamInfo<cEffectMode>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
