// A ranking table of each kind and the stage-end result panel drawn on the
// demo project's pictures through Direct3D and DirectDraw (window mode),
// read back and kept as screenshots (ranking_d3d.bmp, ranking_ddraw.bmp
// under $KV_ARTIFACTS).
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/bmp_file.h"
#include "common/log.h"
#include "common/platform.h"
#include "demo/demo_pictures.h"
#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display.h"
#include "game/platform/dd_effect.h"
#include "game/platform/dd_text.h"
#include "game/runtime/scene.h"
#include "game/shell/ranking_draw_win32.h"
#include "tests/support/test_support.h"

namespace {
// One instantiation of the suite: name becomes the test's suffix and part of the screenshot's file
// name, and bUseD3D picks Direct3D (1) or DirectDraw (0) in DDInit.
struct cMode {
  const char* name;
  int bUseD3D;
};

// The desktop's colour depth read from a screen DC; Start asks DDInit for this depth when running
// DirectDraw, and for 32 when running Direct3D.
int DesktopBpp() {
  HDC dc = GetDC(nullptr);
  const int bpp = GetDeviceCaps(dc, BITSPIXEL);
  ReleaseDC(nullptr, dc);
  return bpp;
}

// SetUp prepares everything that needs no display: the temporary folder, the log, the demo
// pictures, a 640 x 480 popup and fresh System data. The display itself comes up in Start, so a
// mode the machine cannot run ends in a skip rather than a failure.
class RankingDraw : public cTempDirTest, public ::testing::WithParamInterface<cMode> {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SysSetMessageBoxAnswer(SYS_IDOK);
    LogOpen("report.txt");
    // The folders are made first, so that WriteDemoPictures has them in place to write into.
    for (const char* folder : {"bmp\\plt\\", "bmp\\convert\\", "e_bmp\\"}) MakeFolders(folder);
    ASSERT_FALSE(WriteDemoPictures(".").empty());
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "KvRankingDraw";
    RegisterClassA(&wc);
    m_hWnd = CreateWindowExA(0, "KvRankingDraw", "ranking", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                             nullptr, wc.hInstance, nullptr);
    InitSurfaceDescTable(SystemSurfaceDescs);
    SystemData = cEdSystem();
  }
  // Teardown runs in the reverse order of Start: fonts first, then DirectDraw. The surface records
  // are then reset, so the next parameter's run starts from empty records, and SingleStage, which
  // the test sets, goes back to 0.
  void TearDown() override {
    for (cFont& f : Fonts) f.Release();
    DDUnInit();
    for (DDSURFACEDATA& d : SystemSurfaces) d = DDSURFACEDATA();
    if (m_hWnd) DestroyWindow(m_hWnd);
    SysSetMessageBoxAnswer(0);
    SingleStage = 0;
    cTempDirTest::TearDown();
  }
  // Returns false at the first step that fails, and the test turns false into a skip. The palette
  // is loaded into DDPaletteBuffer and copied to DDBasePalette before transparency is set and
  // surface rows 45, 49 and 50 are loaded. Fonts come last.
  bool Start() {
    const int bpp = GetParam().bUseD3D ? 32 : DesktopBpp();
    if (!DDInit(GetParam().bUseD3D, m_hWnd, 640, 480, bpp, 0, 1, 1, 60, 0, SystemSurfaces, SystemSurfaceDescs,
                kStdSurfaceCount))
      return false;
    // DirectDraw draws at the desktop's depth, and ReadBack later reads Display.nBpp to know the
    // pixel size.
    if (!GetParam().bUseD3D) Display.nBpp = Display.nDesktopBpp;
    if (DDIsD3D()) LinkSurfaceRecords();
    if (!DDLoadPaletteFromFile(DDPaletteBuffer, SystemSurfaceDescs, 1)) return false;
    std::memcpy(DDBasePalette, DDPaletteBuffer, sizeof DDBasePalette);
    if (!DDSetTransmit(SystemSurfaceDescs)) return false;
    const int rows[] = {45, 49, 50};
    if (!DDLoadSurfaces(SystemSurfaces, rows, 3)) return false;
    return CreateFonts(Fonts, FontSettings, kFontCount) != 0;
  }
  HWND m_hWnd = nullptr;
};

// The back buffer's pixels (masked to the colour bits).
std::vector<uint32_t> ReadBack(int bpp) {
  std::vector<uint32_t> px;
  cLockSurface lock;
  // A failed lock gives an empty vector, which the test rejects with ASSERT_FALSE(px.empty()).
  if (!lock.Lock(&Display.BackBuffer, bpp)) return px;
  // The unused top byte of a 32-bit pixel is dropped, so comparisons see only colour.
  const uint32_t mask = bpp == 16 ? 0xFFFFu : 0xFFFFFFu;
  px.resize(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) px[y * 640 + x] = lock.Pixel(x, y) & mask;
  lock.Unlock();
  return px;
}

// Counts the pixels of a rectangle that differ from the background. There is no bounds check, so
// the rectangle must lie inside 640 x 480; for example, (8, 8) with size 270 x 350 ends at (278,
// 358).
int CountOther(const std::vector<uint32_t>& px, int x0, int y0, int w, int h, uint32_t background) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += px[y * 640 + x] != background;
  return n;
}

// Turns the read pixels into a 24-bit bitmap. Each pixel is written blue, green, red, with 16-bit
// pixels expanded through the display's pixel format and 32-bit pixels split as 0xRRGGBB.
void SaveShot(const std::vector<uint32_t>& px, int bpp, const std::string& name) {
  cBmpImage img;
  img.m_Width = 640;
  img.m_Height = 480;
  img.m_BitCount = 24;
  img.m_Pixels.resize(640 * 480 * 3);
  for (int i = 0; i < 640 * 480; ++i) {
    int r, g, b;
    if (bpp == 16) {
      PixExpand16(px[i], Display.PixelFormat, r, g, b);
    } else {
      r = (px[i] >> 16) & 255, g = (px[i] >> 8) & 255, b = px[i] & 255;
    }
    img.m_Pixels[i * 3] = (uint8_t)b;
    img.m_Pixels[i * 3 + 1] = (uint8_t)g;
    img.m_Pixels[i * 3 + 2] = (uint8_t)r;
  }
  // When KV_ARTIFACTS is unset or empty, the file lands in the current folder, which is the test's
  // temporary folder.
  const char* dir = std::getenv("KV_ARTIFACTS");
  WriteFileBytes((dir && *dir ? std::string(dir) + "\\" : std::string()) + name, BmpEncode(img));
}

TEST_P(RankingDraw, TablesAndResultPanel) {
  if (!Start()) GTEST_SKIP() << "this display cannot run " << GetParam().name;
  cRankingData ranking;
  const int scores[] = {98765, 5400, 5400, 120, 7};
  const char* names[] = {"abc", "\x82\xa0\x82\xa2\x82\xa4", "xyz", "aaa", "bob"};
  for (int i = 0; i < 5; ++i) {
    ranking.m_Tables[0].Insert(names[i], scores[i]);
    // Table 2 gets 1234, 2231, 3228, 4225 and 5222 (adding 997 each time).
    ranking.m_Tables[2].Insert(names[i], 1234 + 997 * i);
  }
  SceneManager.m_nPlayMode = kPlayFree;  // two or more genres: the hint shows
  SingleStage = 1;
  // Ranking items 0 to 3 are on and item 4 is off.
  LoadedStage.m_vRankingItems.assign(5, 1);
  LoadedStage.m_vRankingItems[4] = 0;
  PlayData.m_nPlayScore = 5400;
  PlayData.m_nSumRestTime = 87;
  PlayData.m_nSumClearTime = 12345;
  PlayData.m_nSumRestHP = 30;
  DDSURFACEDATA* back = &Display.BackBuffer;
  DDFillSurface(back, 16);
  // The first table, genre 0, is drawn at (8, 8) with a mark on row 2. The second, genre 2, is
  // drawn at (330, 8) with -1, meaning no mark.
  DrawRankingData(ranking, back, 8, 8, 0, 2);
  DrawRankingData(ranking, back, 330, 8, 2, -1);
  // One entry per genre: a non-negative value marks that genre's line, and -1 leaves it unmarked.
  const int positions[5] = {1, -1, 0, 4, -1};
  DrawResultPanel(back, 8, 380, positions);
  // Direct3D is read back as 32-bit whatever the desktop depth.
  const int bpp = DDIsD3D() ? 32 : Display.nBpp;
  const std::vector<uint32_t> px = ReadBack(bpp);
  ASSERT_FALSE(px.empty());
  SaveShot(px, bpp, std::string("ranking_") + GetParam().name + ".bmp");
  // The bottom-centre pixel lies outside every drawn area, so it holds the fill colour.
  const uint32_t background = px[479 * 640 + 320];
  // The frames, titles and rows of both tables.
  EXPECT_GT(CountOther(px, 8, 8, 270, 350, background), 2000);
  EXPECT_GT(CountOther(px, 330, 8, 270, 350, background), 2000);
  // The first table's mark on row 2 (at y 8 + 48), left of the rank numbers.
  EXPECT_GT(CountOther(px, 8, 56, 16, 16, background), 20);
  EXPECT_GT(CountOther(px, 8, 380, 200, 64, background), 500);
  // The panel again without marks: the marks were on the lines of genres 0,
  // 2 and 3 (the first, third and fourth lines), none on genre 1's.
  DDFillSurface(back, 16);
  const int none[5] = {-1, -1, -1, -1, -1};
  DrawResultPanel(back, 8, 380, none);
  const std::vector<uint32_t> plain = ReadBack(bpp);
  ASSERT_FALSE(plain.empty());
  auto differs = [&](int y) {
    int n = 0;
    for (int yy = y; yy < y + 16; ++yy)
      for (int x = 8; x < 24; ++x) n += px[yy * 640 + x] != plain[yy * 640 + x];
    return n;
  };
  // Result lines are 16 px apart starting at y 380, so 380, 396, 412 and 428 are genres 0 to 3.
  // Only the mark column, x 8 to 23, is compared.
  EXPECT_GT(differs(380), 10);
  EXPECT_EQ(0, differs(396));
  EXPECT_GT(differs(412), 10);
  EXPECT_GT(differs(428), 10);
}

// The lambda names each test after its mode, for example TablesAndResultPanel/d3d.
INSTANTIATE_TEST_SUITE_P(Modes, RankingDraw, ::testing::Values(cMode{"d3d", 1}, cMode{"ddraw", 0}),
                         [](const ::testing::TestParamInfo<cMode>& info) { return info.param.name; });
}  // namespace
