// Shared by the Windows tests of the effects and the recovery: a window whose
// procedure answers the restore request, the display started in one mode
// with a small test palette, the back buffer read back, expected colours in
// the display's own pixel format, and screenshots kept as artefacts.
#pragma once
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/bmp_file.h"
#include "common/log.h"
#include "common/platform.h"
#include "game/platform/dd_display.h"
#include "game/platform/dd_effect.h"
#include "game/platform/dd_palette.h"
#include "game/platform/dd_recover.h"
#include "game/platform/pixel_blend.h"
#include "game/platform/pixel_palette.h"
#include "tests/support/test_support.h"

// Palette numbers of the test palette; the others are greys (i, i, i).
enum { kKey = 0, kRed = 1, kGreen = 2, kBlue = 3, kBlack = 4, kWhite = 5, kYellow = 6 };

inline void TestPaletteColour(int i, uint8_t& r, uint8_t& g, uint8_t& b) {
  static const uint8_t fixed[7][3] = {{255, 0, 255}, {255, 0, 0},     {0, 255, 0},  {0, 0, 255},
                                      {0, 0, 0},     {255, 255, 255}, {255, 255, 0}};
  if (i < 7) {
    r = fixed[i][0], g = fixed[i][1], b = fixed[i][2];
  } else {
    r = g = b = static_cast<uint8_t>(i);
  }
}

// bmp\plt\Palette.bmp: top-left pixel the transparent colour, the 16 x 16
// colour cells at rows 8-23.
inline void WriteTestPalette() {
  MakeFolders("bmp\\plt\\");
  cBmpImage pal;
  pal.m_Width = 16;
  pal.m_Height = 24;
  pal.m_BitCount = 8;
  pal.m_PaletteCount = 256;
  for (int i = 0; i < 256; ++i) {
    uint8_t r, g, b;
    TestPaletteColour(i, r, g, b);
    pal.m_Palette[i][0] = b, pal.m_Palette[i][1] = g, pal.m_Palette[i][2] = r;
  }
  pal.m_Pixels.assign(16 * 24, kKey);
  for (int y = 8; y < 24; ++y)
    for (int x = 0; x < 16; ++x) pal.m_Pixels[y * 16 + x] = static_cast<uint8_t>(16 * (y - 8) + x);
  WriteFileBytes("bmp\\plt\\Palette.bmp", BmpEncode(pal));
}

// A 24-bit picture file of w x h whose pixel (x, y) has the test palette's
// colour number(x, y).
template <typename NumberAt>
void WriteTestPicture(const char* name, int w, int h, NumberAt number) {
  WriteFileBytes(name, BmpEncode(BmpImage24(w, h, [&](int x, int y) {
                   uint8_t r, g, b;
                   TestPaletteColour(number(x, y), r, g, b);
                   return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
                 })));
}

// The main window's procedure as far as the display needs it: the game
// thread's restore request runs the device reset here, on the main thread.
inline LRESULT CALLBACK EffectTestWndProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_DD_RESTORE) return DDRestoreSurface();
  return DefWindowProcA(h, m, w, l);
}

inline void PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// One window for every test of the program: destroying a window costs
// seconds under Wine without a window manager, and the display only needs
// the same window again for each start.
inline HWND EffectTestWindow() {
  static HWND hWnd = [] {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = EffectTestWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "KvEffectTest";
    RegisterClassA(&wc);
    return CreateWindowExA(0, "KvEffectTest", "effects", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                           nullptr, wc.hInstance, nullptr);
  }();
  return hWnd;
}

struct cEffectMode {
  const char* name;
  int bUseD3D, nBpp, nWindowMode;
};
inline const cEffectMode kEffectModes[] = {
    {"d3d9_window", 1, 32, 1},     {"ddraw_window32", 0, 32, 1},     {"ddraw_window16", 0, 16, 1},
    {"d3d9_fullscreen", 1, 32, 0}, {"ddraw_fullscreen32", 0, 32, 0}, {"ddraw_fullscreen16", 0, 16, 0},
};

struct cReadback {
  int w = 640, h = 480;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

struct cProbe {
  const char* what;
  int x, y;
  uint32_t expected;
};

class cEffectDisplayTest : public cTempDirTest {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("KV_ARTIFACTS");
    std::string here;
    SysGetCurrentDir(here);
    m_Artefacts = dir && *dir ? std::string(dir) : here;
    // A folder of the host given by the test script is reached through Z:.
    if (!m_Artefacts.empty() && m_Artefacts[0] == '/') m_Artefacts = "Z:" + m_Artefacts;
    cTempDirTest::SetUp();
    SysSetMessageBoxAnswer(SYS_IDOK);
    LogOpen("report.txt");
    EcLogInit(1, "ec.txt");
    WriteTestPalette();
    m_hWnd = EffectTestWindow();
    PumpMessages();
    InitSurfaceDescTable(m_Descs);
  }
  void TearDown() override {
    DDUnInit();
    for (DDSURFACEDATA& d : m_Table) d = DDSURFACEDATA();
    DDFadeAngles = cFadeAngles();
    SysSetMessageBoxAnswer(0);
    EcLogInit(0, "ec.txt");
    cTempDirTest::TearDown();
  }

  // Starts the mode over table (m_Table when none); false (with a reason)
  // when this display cannot run it.
  bool Start(const cEffectMode& m, std::string& why, DDSURFACEDATA* table = nullptr) {
    HDC dc = GetDC(nullptr);
    const int desktop = GetDeviceCaps(dc, BITSPIXEL);
    ReleaseDC(nullptr, dc);
    if (m.nWindowMode == 1 && desktop != m.nBpp) {
      why = "desktop depth is not " + std::to_string(m.nBpp);
      return false;
    }
    if (m.nWindowMode == 0 && GetSystemMetrics(SM_CXSCREEN) != 640) {
      why = "full screen needs a 640x480 display";
      return false;
    }
    if (!DDInit(m.bUseD3D, m_hWnd, 640, 480, m.nBpp, 0, m.nWindowMode, 1, 60, 0, table ? table : m_Table,
                m_Descs, kStdSurfaceCount)) {
      why = "DDInit failed:";
      for (const std::string& line : ReadLines("ec.txt")) why += " " + line;
      return false;
    }
    if (m.nWindowMode == 1 && !m.bUseD3D) Display.nBpp = Display.nDesktopBpp;
    if (DDIsD3D()) LinkSurfaceRecords();
    return true;
  }
  void LoadPalette() {
    ASSERT_TRUE(DDLoadPaletteFromFile(DDPaletteBuffer, &m_Descs[0], Display.nWindowMode));
    ASSERT_TRUE(DDSetTransmit(&m_Descs[0]));
    std::memcpy(DDBasePalette, DDPaletteBuffer, sizeof DDBasePalette);
  }

  int Bpp() const { return DDIsD3D() ? 32 : Display.nBpp; }
  uint32_t Mask() const { return Bpp() == 8 ? 0xFFu : Bpp() == 16 ? 0xFFFFu : 0xFFFFFFu; }
  uint32_t Colour(int n) const { return PalNumToRGB(static_cast<uint32_t>(n)) & Mask(); }

  void Channels(uint32_t p, int& r, int& g, int& b) const {
    if (Bpp() == 8) {
      const unsigned char* e = DDBasePalette[p & 0xFF];
      r = e[0], g = e[1], b = e[2];
    } else if (Bpp() == 16)
      PixExpand16(p, Display.PixelFormat, r, g, b);
    else
      r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
  }
  uint32_t Pack(int r, int g, int b) const {
    if (Bpp() == 16) return PixPack16(r, g, b, Display.PixelFormat);
    return static_cast<uint32_t>(r << 16 | g << 8 | b);
  }
  // The average of pixels given with their counts, as the effects compute it.
  uint32_t Mix(std::initializer_list<std::pair<uint32_t, int>> parts) const {
    long sum[3] = {0, 0, 0}, n = 0;
    for (auto& p : parts) {
      int c[3];
      Channels(p.first, c[0], c[1], c[2]);
      for (int k = 0; k < 3; ++k) sum[k] += static_cast<long>(c[k]) * p.second;
      n += p.second;
    }
    return Pack(static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n));
  }
  uint32_t HalfOf(uint32_t a, uint32_t b) const { return Mix({{a, 1}, {b, 1}}); }
  // One pixel through the portable tint and fade in the display's format.
  uint32_t TintOf(uint32_t p, int colour, int level) const {
    if (DDIsD3D()) return HalfOf(p, Colour(colour));
    uint32_t s = p, d = 0;
    cPixelBuffer sb{reinterpret_cast<uint8_t*>(&s), 1, 1, 1, Bpp()},
        db{reinterpret_cast<uint8_t*>(&d), 1, 1, 1, Bpp()};
    PixHalfBlendSimpleColor(db, 0, 0, 1, 1, sb, 0, 0, 0, &DDPaletteBuffer[0][0], nullptr, colour, level,
                            Display.PixelFormat, 0);
    return d & Mask();
  }
  uint32_t FadeOf(uint32_t p, int w) const {
    uint32_t s = p, d = 0;
    cPixelBuffer sb{reinterpret_cast<uint8_t*>(&s), 1, 1, 1, Bpp()},
        db{reinterpret_cast<uint8_t*>(&d), 1, 1, 1, Bpp()};
    PixFadeUnPal(db, w, 0, 0, 0, sb, Display.PixelFormat);
    return d & Mask();
  }

  bool ReadBackBuffer(cReadback& rb) const {
    cLockSurface lock;
    if (!lock.Lock(&Display.BackBuffer, Bpp())) return false;
    rb.px.resize(static_cast<size_t>(rb.w) * rb.h);
    for (int y = 0; y < rb.h; ++y)
      for (int x = 0; x < rb.w; ++x) rb.px[static_cast<size_t>(y) * rb.w + x] = lock.Pixel(x, y) & Mask();
    lock.Unlock();
    return true;
  }
  void SaveScreenshot(const cReadback& rb, const char* name) const {
    const cBmpImage img = BmpImage24(rb.w, rb.h, [&](int x, int y) {
      int r, g, b;
      Channels(rb.At(x, y), r, g, b);
      return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    });
    std::string path = m_Artefacts.empty() ? name : m_Artefacts + "\\" + name;
    WriteFileBytes(path, BmpEncode(img));
  }
  // Each probe's pixel against its expected value; tol allows that much per
  // 8-bit channel (the device's own blending rounds its own way).
  template <size_t N>
  void CheckProbes(const cReadback& rb, const cProbe (&probes)[N], int tol) const {
    for (const cProbe& p : probes) {
      const uint32_t got = rb.At(p.x, p.y);
      if (tol == 0) {
        EXPECT_EQ(got, p.expected) << p.what << " at " << p.x << "," << p.y;
        continue;
      }
      int g[3], e[3];
      Channels(got, g[0], g[1], g[2]);
      Channels(p.expected, e[0], e[1], e[2]);
      for (int k = 0; k < 3; ++k)
        EXPECT_LE(std::abs(g[k] - e[k]), tol) << p.what << " at " << p.x << "," << p.y << " channel " << k
                                              << ": got " << std::hex << got << " expected " << p.expected;
    }
  }
  bool EcLogHas(const char* text) const {
    for (const std::string& line : ReadLines("ec.txt"))
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  HWND m_hWnd = nullptr;
  DDSURFACEDATA m_Table[kStdSurfaceCount];
  DDSURFACEDESCRIPTOR m_Descs[kStdSurfaceCount];
  std::string m_Artefacts;
};
