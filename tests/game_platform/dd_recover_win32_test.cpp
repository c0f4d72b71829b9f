// Recovery of video memory: the Direct3D device reset requested by the game
// thread and run on the main thread inside the restore message, with every
// listed surface re-created (pictures reloaded, mirrored cells included,
// blank work surfaces marked) and drawing going on afterwards; the
// DirectDraw restore when nothing is lost; and each mode's refusal of the
// other mode's operation.
#include <windows.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "common/msg_box.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_recover.h"
#include "game/platform/dd_text.h"
#include "tests/game_platform/dd_effect_test_support.h"

namespace {

// A character sheet of two 32-pixel cells: red columns 0-7 of cell 0,
// green columns 32-39 of cell 1, the rest the transparent colour.
void WriteSheet() {
  WriteTestPicture("bmp\\Character1.bmp", 64, 32,
                   [](int x, int) { return x < 8 ? kRed : (x >= 32 && x < 40) ? kGreen : kKey; });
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

// The creation step that the test hook makes fail (null: none).
const char* g_FailStep = nullptr;
int FailNamedStep(const char* step) { return g_FailStep && std::strcmp(step, g_FailStep) == 0; }

// The back buffer has the pictures' format with alpha; a device that
// refuses it gets the display's own format, and the frame, the virtual back
// buffer's copy onto it and the reset work as before.
TEST_F(Recovery, BackBufferFormatAndItsFallback) {
  for (bool refuse : {false, true}) {
    SCOPED_TRACE(refuse ? "refused" : "taken");
    g_FailStep = refuse ? "A8R8G8B8 back buffer" : nullptr;
    DDTestFailStep = FailNamedStep;
    const bool started = StartMode(1);
    DDTestFailStep = nullptr;
    g_FailStep = nullptr;
    if (!started) GTEST_SKIP() << m_Skip;
    EXPECT_EQ(Display.lpState->fmtBackBuffer, refuse ? D3DFMT_X8R8G8B8 : D3DFMT_A8R8G8B8);
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass == 0 ? "started" : "after a reset");
      DDFillSurface(&m_Table[67], kGreen);
      DDUseVirBackBuffer(1);
      DrawScene();
      DDUseVirBackBuffer(0);
      cReadback rb;
      ASSERT_TRUE(ReadBackBuffer(rb));
      EXPECT_EQ(rb.At(102, 110), Colour(kRed));
      EXPECT_EQ(rb.At(120, 110), Colour(kBlue));
      EXPECT_EQ(rb.At(310, 110), Colour(kGreen));
      EXPECT_EQ(DDFlip(), 1);
      if (pass == 0) {
        EXPECT_EQ(RequestFromAnotherThread(), 1);
      }
    }
    DDUnInit();
    for (DDSURFACEDATA& d : m_Table) d = DDSURFACEDATA();
  }
}

// A surface creation that fails after its texture was made releases it: a
// texture left behind outside the restore list would make every later
// Reset fail. Each failing step is forced through the test hook (Wine does
// not fail them); a picture wider than any texture is tried for real.
TEST_F(Recovery, FailedCreationsLeaveNothingThatBlocksTheReset) {
  if (!StartMode(1)) GTEST_SKIP() << m_Skip;
  DDTestFailStep = FailNamedStep;
  const int row = 4;  // "bmp\Character1.bmp", required
  for (const char* step : {"D3DXCreateTextureFromFileEx", "GetSurfaceLevel", "CreateOffscreenPlainSurface"}) {
    g_FailStep = step;
    EXPECT_FALSE(DDLoadSurfaces(m_Table, &row, 1)) << step << ": a required row that failed fails the list";
    EXPECT_EQ(m_Table[4].lpDT, nullptr) << step << ": the failed row holds nothing";
    EXPECT_FALSE(DDCheckSurfaceError(-2005530516)) << "a Direct3D error code is a failure";
  }
  for (const char* step : {"D3DXCreateTexture", "GetSurfaceLevel", "CreateOffscreenPlainSurface"}) {
    g_FailStep = step;
    DDSURFACEDATA blank;
    EXPECT_FALSE(DDCreateOffScreen(&blank, 64, 64, 1, 0, 0, 0)) << step;
    EXPECT_TRUE(!blank.lpDT || !blank.lpDT->lpTexture) << step;
    DDFreeSurface(&blank);
  }
  g_FailStep = nullptr;
  DDTestFailStep = nullptr;
  // A record created again while it still holds its surface: released
  // first, listed once.
  DDSURFACEDATA twice;
  ASSERT_TRUE(DDCreateOffScreen(&twice, 32, 32, 1, 0, 0, 0));
  ASSERT_TRUE(DDCreateOffScreen(&twice, 48, 48, 1, 0, 0, 0));
  int listed = 0;
  for (DDSURFACEDATA* p : DDRestoreList()) listed += p == &twice;
  EXPECT_EQ(listed, 1);
  // A picture wider than a texture can be: if the driver refuses it, the
  // record holds no texture and is not drawn.
  cBmpImage wide;
  wide.m_Width = 20000;
  wide.m_Height = 2;
  wide.m_BitCount = 24;
  wide.m_Pixels.assign(size_t(20000) * 2 * 3, 0x40);
  WriteFileBytes("bmp\\Wide.bmp", BmpEncode(wide));
  DDSURFACEDATA huge;
  if (DDCreateFromFile(&huge, "bmp\\Wide.bmp", 1, 32, 0, 0, 0, 0, 0, 0) != 0) {
    EXPECT_TRUE(!huge.lpDT || !huge.lpDT->lpTexture);
  }

  EXPECT_EQ(RequestFromAnotherThread(), 1) << "the device resets after every failure";
  ASSERT_TRUE(DDLoadSurfaces(m_Table, &row, 1));
  DrawScene();
  cReadback rb;
  ASSERT_TRUE(ReadBackBuffer(rb));
  EXPECT_EQ(rb.At(102, 110), Colour(kRed));
  EXPECT_EQ(rb.At(129, 210), Colour(kRed)) << "mirrored cell";
  DDFreeSurface(&twice);
  DDFreeSurface(&huge);
}

// A row without a texture draws nothing (no quad of the diffuse colour).
TEST_F(Recovery, SourceWithoutTextureDrawsNothing) {
  if (!StartMode(1)) GTEST_SKIP() << m_Skip;
  DDFillSurface(&Display.BackBuffer, kBlue);
  DDSURFACEDATA empty;
  ASSERT_TRUE(DDCreateOffScreen(&empty, 32, 32, 0, 0, 0, 0));
  empty.lpDT->lpTexture->Release();
  empty.lpDT->lpTexture = nullptr;  // as a failed load leaves it
  DDBltFast(&Display.BackBuffer, 100, 100, 32, 32, &empty, 0, 0, 1);
  cReadback rb;
  ASSERT_TRUE(ReadBackBuffer(rb));
  EXPECT_EQ(rb.At(110, 110), Colour(kBlue));
  DDFreeSurface(&empty);
}

// The digit strips come back blank from a reset (boxes of the key colour
// when drawn); their owner draws the digits again.
TEST_F(Recovery, DigitStripsAreRedrawnAfterAReset) {
  if (!StartMode(1)) GTEST_SKIP() << m_Skip;
  cFont fonts[kFontCount];
  DDSURFACEDATA digits[kFontCount];
  DDSURFACEDESCRIPTOR descs[kFontCount];
  InitFontSurfaceDescs(descs);
  ASSERT_TRUE(CreateFonts(fonts, FontSettings, kFontCount));
  ASSERT_TRUE(CreateDigitSurfaces(digits, descs, kFontCount, fonts, FontSettings));
  auto pixels = [&](DDSURFACEDATA* sd) {
    std::vector<uint32_t> v;
    cLockSurface lock;
    if (lock.Lock(sd, 32))
      for (int y = 0; y < sd->nHeight; ++y)
        for (int x = 0; x < sd->nWidth; ++x) v.push_back(lock.Pixel(x, y));
    return v;
  };
  const std::vector<uint32_t> before = pixels(&digits[1]);
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(RequestFromAnotherThread(), 1);
  EXPECT_EQ(digits[1].lpDT->bRecreated, 1);
  RedrawRecreatedDigits(digits, fonts, kFontCount);
  EXPECT_EQ(digits[1].lpDT->bRecreated, 0);
  EXPECT_TRUE(pixels(&digits[1]) == before) << "the digits read back as they were drawn";
  for (DDSURFACEDATA& d : digits) DDFreeSurface(&d);
  for (cFont& f : fonts) f.Release();
}

// In a window Direct3D takes the client size for its back buffer; the
// record keeps that real size, so a lock of it never reaches past it.
class DisplayWindow : public Recovery {};

TEST_F(DisplayWindow, BackBufferRecordHasTheClientSize) {
  SetWindowPos(m_hWnd, nullptr, 0, 0, 320, 240, SWP_NOZORDER | SWP_NOACTIVATE);
  PumpMessages();
  const bool started = StartMode(1);
  if (started) {
    RECT rc;
    GetClientRect(m_hWnd, &rc);
    EXPECT_EQ(Display.BackBuffer.nWidth, rc.right - rc.left);
    EXPECT_EQ(Display.BackBuffer.nHeight, rc.bottom - rc.top);
    EXPECT_EQ(Display.BackBuffer.nWidth, 320);
    cLockSurface lock;
    if (lock.Lock(&Display.BackBuffer, 32)) {
      cPixelBuffer b = DDPixelBufferOf(lock, Display.BackBuffer.nWidth, Display.BackBuffer.nHeight);
      EXPECT_GE(b.nPitch, b.nWidth) << "the lock covers the record's width";
    }
  }
  DDUnInit();
  SetWindowPos(m_hWnd, nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE);
  PumpMessages();
  if (!started) GTEST_SKIP() << m_Skip;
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

// Over the exclusive display every message box of the program goes through
// the display's own box, which answers with the button pressed.
TEST_P(RecoveryFullScreen, MessageBoxesGoThroughTheDisplayAndAnswer) {
  if (!StartMode(1, 0)) GTEST_SKIP() << m_Skip;
  ASSERT_NE(MsgBoxDisplayHook, nullptr);
  SysSetMessageBoxAnswer(SYS_IDNO);
  SysRecordedMessages().clear();
  EXPECT_EQ(MsgBox("text", "caption", SYS_MB_YESNO), SYS_IDNO);
  EXPECT_EQ(DDMessageBox("text", "caption", SYS_MB_YESNO), SYS_IDNO);
  EXPECT_EQ(SysRecordedMessages().size(), 2u);
  DDUnInit();
  EXPECT_EQ(MsgBoxDisplayHook, nullptr);
}

const cEffectMode kFullScreen[] = {{"d3d9_fullscreen", 1, 32, 0}};
INSTANTIATE_TEST_SUITE_P(Modes, RecoveryFullScreen, ::testing::ValuesIn(kFullScreen),
                         [](const ::testing::TestParamInfo<cEffectMode>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace

// Work surfaces and mirrored sheets get their textures when first used:
// until then they hold none, a reset leaves them so, and when drawn they
// show what a surface made at once shows (compared texel by texel).
TEST_F(Recovery, SurfacesMadeOnFirstUseDrawAsMadeAtOnce) {
  for (bool reset_first : {false, true}) {
    SCOPED_TRACE(reset_first ? "a reset before the first use" : "first use at once");
    if (!StartMode(1)) GTEST_SKIP() << m_Skip;
    for (DDSURFACEDATA* sd : {&m_Table[5], &m_Table[67], &Display.VirBackBuffer, &Display.WorkSD}) {
      ASSERT_NE(sd->lpDT, nullptr);
      EXPECT_EQ(sd->lpDT->lpTexture, nullptr) << sd->szSurfaceType << " " << sd->szFileName;
    }
    EXPECT_EQ(m_Table[5].nWidth, 64) << "the size is known before the texture";
    EXPECT_EQ(DDTakeTextureCensus().nDeferred, 4);
    if (reset_first) {
      EXPECT_EQ(RequestFromAnotherThread(), 1);
      EXPECT_EQ(m_Table[5].lpDT->lpTexture, nullptr) << "a reset makes nothing not made yet";
      EXPECT_EQ(m_Table[67].lpDT->lpTexture, nullptr);
    }
    // The same sheet and a blank surface made at once.
    DDSURFACEDATA mirrored, blank;
    ASSERT_EQ(DDCreateFromFile(&mirrored, "bmp\\Character1.bmp", 1, 32, 0, 0, 0, 32, 0, 0), 0);
    ASSERT_TRUE(DDCreateOffScreen(&blank, 640, 480, 1, 0, 0, 0));
    // Read first (a lock makes it), then drawn from.
    {
      cLockSurface made_late, made_now;
      ASSERT_TRUE(made_late.Lock(&m_Table[5], Bpp()));
      ASSERT_TRUE(made_now.Lock(&mirrored, Bpp()));
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(made_late.Pixel(x, y), made_now.Pixel(x, y)) << x << "," << y;
    }
    EXPECT_EQ(SurfacePixel(&m_Table[67], 600, 400), SurfacePixel(&blank, 600, 400));
    DDFreeSurface(&mirrored);
    DDFreeSurface(&blank);
    // Drawn into for the first time through the virtual back buffer.
    DDUseVirBackBuffer(1);
    DrawScene();
    DDUseVirBackBuffer(0);
    EXPECT_NE(Display.VirBackBuffer.lpDT->lpTexture, nullptr);
    cReadback rb;
    ASSERT_TRUE(ReadBackBuffer(rb));
    EXPECT_EQ(rb.At(102, 110), Colour(kRed));
    EXPECT_EQ(rb.At(102, 210), Colour(kBlue)) << "transparent texel of the mirrored cell";
    EXPECT_EQ(rb.At(129, 210), Colour(kRed)) << "mirrored cell";
    EXPECT_EQ(DDFlip(), 1);
    // Made now, they come back from a reset as every other surface does.
    DDFillSurface(&m_Table[67], kGreen);
    EXPECT_EQ(RequestFromAnotherThread(), 1);
    EXPECT_NE(m_Table[5].lpDT->lpTexture, nullptr);
    EXPECT_EQ(m_Table[67].lpDT->bRecreated, 1);
    EXPECT_EQ(SurfacePixel(&m_Table[5], 29, 2) & Mask(), Colour(kRed));
    EXPECT_EQ(DDTakeTextureCensus().nDeferred, 1) << "the work surface nothing used";
    DDUnInit();
    for (DDSURFACEDATA& d : m_Table) d = DDSURFACEDATA();
  }
}
