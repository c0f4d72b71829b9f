// Scenes drawn through the display in each mode, read back and compared:
// keyed, mirrored, stretched and clipped blits, fills by palette number,
// Japanese text, symbol cells and digit strips. Each mode also leaves a
// screenshot of its back buffer under $KV_ARTIFACTS (or the current folder).
#include <windows.h>
#include <d3d9.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/bmp_file.h"
#include "common/log.h"
#include "common/platform.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display.h"
#include "game/platform/dd_text.h"
#include "tests/support/test_support.h"

namespace {

// Palette numbers of the test palette.
enum { kKey = 0, kRed = 1, kGreen = 2, kBlue = 3, kBlack = 4, kGray = 16, kWhite = 240, kYellow = 241 };

void PaletteColour(int i, uint8_t& r, uint8_t& g, uint8_t& b) {
  r = g = b = static_cast<uint8_t>(i);
  switch (i) {
    case kKey:
      r = 255, g = 0, b = 255;
      break;
    case kRed:
      r = 255, g = 0, b = 0;
      break;
    case kGreen:
      r = 0, g = 255, b = 0;
      break;
    case kBlue:
      r = 0, g = 0, b = 255;
      break;
    case kBlack:
      r = g = b = 0;
      break;
    case kWhite:
      r = g = b = 255;
      break;
    case kYellow:
      r = 255, g = 255, b = 0;
      break;
    case kGray:
      r = g = b = 132;
      break;
    default:
      break;
  }
}

void WriteBmp(const std::string& path, const cBmpImage& img) { WriteFileBytes(path, BmpEncode(img)); }

// A 24-bit picture filled cell by cell through a function of (x, y).
template <class F>
void WriteRgbBmp(const std::string& path, int w, int h, F colour) {
  cBmpImage img;
  img.m_Width = w;
  img.m_Height = h;
  img.m_BitCount = 24;
  img.m_Pixels.resize(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t r, g, b;
      PaletteColour(colour(x, y), r, g, b);
      uint8_t* p = &img.m_Pixels[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = b, p[1] = g, p[2] = r;
    }
  WriteBmp(path, img);
}

// The project files the scene needs: the palette picture (top-left pixel the
// transparent colour, the 16 x 16 colour cells at rows 8-23), a character
// sheet of two 32-pixel cells, the box picture and the symbol sheet.
void WriteAssets() {
  MakeFolders("bmp\\plt\\");
  cBmpImage pal;
  pal.m_Width = 16;
  pal.m_Height = 24;
  pal.m_BitCount = 8;
  pal.m_PaletteCount = 256;
  for (int i = 0; i < 256; ++i) {
    uint8_t r, g, b;
    PaletteColour(i, r, g, b);
    pal.m_Palette[i][0] = b, pal.m_Palette[i][1] = g, pal.m_Palette[i][2] = r;
  }
  pal.m_Pixels.assign(16 * 24, kKey);
  for (int y = 8; y < 24; ++y)
    for (int x = 0; x < 16; ++x) pal.m_Pixels[y * 16 + x] = static_cast<uint8_t>(16 * (y - 8) + x);
  WriteBmp("bmp\\plt\\Palette.bmp", pal);
  // Cell 0: red columns 0-7; cell 1: green columns 32-39; the rest transparent.
  WriteRgbBmp("bmp\\Character1.bmp", 64, 32, [](int x, int) {
    return x < 8 ? kRed : (x >= 32 && x < 40) ? kGreen : kKey;
  });
  WriteRgbBmp("bmp\\Window.bmp", 64, 64, [](int, int) { return kGray; });
  // Symbol cells of 16: cell 0 ("a") green, cell 1 ("b") blue.
  WriteRgbBmp("bmp\\Symbol.bmp", 16 * 26, 16, [](int x, int) {
    return x < 16 ? kGreen : x < 32 ? kBlue : kKey;
  });
}

LRESULT CALLBACK TestWndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

HWND MakeWindow() {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = TestWndProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "KvDisplayTest";
  RegisterClassA(&wc);
  HWND h = CreateWindowExA(0, "KvDisplayTest", "display", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                           nullptr, wc.hInstance, nullptr);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  return h;
}

int DesktopBpp() {
  HDC dc = GetDC(nullptr);
  int bpp = GetDeviceCaps(dc, BITSPIXEL);
  ReleaseDC(nullptr, dc);
  return bpp;
}

std::string ArtefactPath(const char* name) {
  const char* dir = std::getenv("KV_ARTIFACTS");
  return (dir && *dir ? std::string(dir) + "\\" : std::string()) + name;
}

struct Mode {
  const char* name;
  int bUseD3D, nBpp, nWindowMode;
};

class DisplayScene : public cTempDirTest, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    SysSetMessageBoxAnswer(SYS_IDOK);
    LogOpen("report.txt");
    EcLogInit(1, "ec.txt");
    m_Why = Unsupported();
    if (!m_Why.empty()) return;
    WriteAssets();
    m_hWnd = MakeWindow();
    InitSurfaceDescTable(m_Descs);
    InitFontSurfaceDescs(m_FontDescs);
  }
  void TearDown() override {
    for (cFont& f : m_Fonts) f.Release();
    for (DDSURFACEDATA& d : m_Digits) DDReleaseSurface(&d);
    DDUnInit();
    for (DDSURFACEDATA& d : m_Table) d = DDSURFACEDATA();
    if (m_hWnd) DestroyWindow(m_hWnd);
    SysSetMessageBoxAnswer(0);
    EcLogInit(0, "ec.txt");
    cTempDirTest::TearDown();
  }

  // Why this display cannot run the mode ("" when it can). The full-screen
  // modes need a 640x480 display, the window modes a desktop of their depth;
  // ctest runs each under an Xvfb display that fits.
  std::string Unsupported() const {
    const Mode& m = GetParam();
    if (m.nWindowMode == 1 && DesktopBpp() != (m.bUseD3D ? 32 : m.nBpp))
      return "desktop depth is not " + std::to_string(m.nBpp);
    if (m.nWindowMode == 0 && GetSystemMetrics(SM_CXSCREEN) != 640)
      return "full screen needs a 640x480 display";
    return "";
  }

  // Starts the mode; false (with a reason) when this display cannot run it.
  bool Start(std::string& why) {
    const Mode& m = GetParam();
    if (!m_Why.empty()) {
      why = m_Why;
      return false;
    }
    if (!DDInit(m.bUseD3D, m_hWnd, 640, 480, m.nBpp, 0, m.nWindowMode, 1, 60, 0, m_Table, m_Descs,
                kStdSurfaceCount)) {
      why = "DDInit failed:";
      for (const std::string& line : ReadLines("ec.txt")) why += " " + line;
      return false;
    }
    if (m.nWindowMode == 1 && !m.bUseD3D) Display.nBpp = Display.nDesktopBpp;
    if (DDIsD3D()) LinkSurfaceRecords();
    return true;
  }

  void LoadProject() {
    ASSERT_TRUE(DDLoadPaletteFromFile(DDPaletteBuffer, &m_Descs[0], Display.nWindowMode));
    ASSERT_TRUE(DDSetTransmit(&m_Descs[0]));
    const int rows[] = {4, 5, 45, 50};
    ASSERT_TRUE(DDLoadSurfaces(m_Table, rows, 4));
    CreateFonts(m_Fonts, FontSettings, kFontCount);
    CreateDigitSurfaces(m_Digits, m_FontDescs, kFontCount, m_Fonts, FontSettings);
  }

  int Bpp() const { return DDIsD3D() ? 32 : Display.nBpp; }
  uint32_t Mask() const { return Bpp() == 16 ? 0xFFFFu : 0xFFFFFFu; }
  uint32_t Colour(int n) const { return PalNumToRGB(n) & Mask(); }

  HWND m_hWnd = nullptr;
  std::string m_Why;
  DDSURFACEDATA m_Table[kStdSurfaceCount];
  DDSURFACEDESCRIPTOR m_Descs[kStdSurfaceCount];
  DDSURFACEDESCRIPTOR m_FontDescs[kFontCount];
  cFont m_Fonts[kFontCount];
  DDSURFACEDATA m_Digits[kFontCount];
};

// Reads the back buffer into a plain array of masked pixel values.
struct Readback {
  int w = 640, h = 480;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
  int Count(int x0, int y0, int x1, int y1, uint32_t v) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += At(x, y) == v;
    return n;
  }
  // Text pixels: exactly the text colour, or (Direct3D, whose fonts are
  // smoothed) a yellow of any brightness.
  int CountText(int x0, int y0, int x1, int y1, uint32_t yellow, bool smooth) const {
    if (!smooth) return Count(x0, y0, x1, y1, yellow);
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        uint32_t p = At(x, y);
        int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        n += r >= 0x20 && g >= 0x20 && b < r / 2 && (r > g ? r - g : g - r) < 0x30;
      }
    return n;
  }
  // How many pixels differ from expected(x, y), and where the first is
  // ("none" when all match).
  template <class Expected>
  std::string Differences(Expected expected, int& wrong) const {
    wrong = 0;
    std::string first = "none";
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (At(x, y) != expected(x, y) && wrong++ == 0) {
          std::ostringstream at;
          at << x << "," << y << std::hex << ": " << At(x, y);
          first = at.str();
        }
    return first;
  }
};

// The pixels of surface (rb.w x rb.h from its corner) under mask.
bool ReadSurface(Readback& rb, DDSURFACEDATA* surface, int bpp, uint32_t mask) {
  cLockSurface lock;
  if (!lock.Lock(surface, bpp)) return false;
  rb.px.resize(static_cast<size_t>(rb.w) * rb.h);
  for (int y = 0; y < rb.h; ++y)
    for (int x = 0; x < rb.w; ++x) rb.px[static_cast<size_t>(y) * rb.w + x] = lock.Pixel(x, y) & mask;
  lock.Unlock();
  return true;
}

bool ReadBackBuffer(Readback& rb, int bpp, uint32_t mask) { return ReadSurface(rb, &Display.BackBuffer, bpp, mask); }

void SaveScreenshot(const Readback& rb, int bpp, const char* name) {
  cBmpImage img;
  img.m_Width = rb.w;
  img.m_Height = rb.h;
  img.m_BitCount = 24;
  img.m_Pixels.resize(static_cast<size_t>(rb.w) * rb.h * 3);
  const cPixelFormat& f = Display.PixelFormat;
  for (int i = 0; i < rb.w * rb.h; ++i) {
    uint32_t p = rb.px[i];
    int r, g, b;
    if (bpp == 16) {
      PixExpand16(p, f, r, g, b);
    } else {
      r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    }
    img.m_Pixels[i * 3] = static_cast<uint8_t>(b);
    img.m_Pixels[i * 3 + 1] = static_cast<uint8_t>(g);
    img.m_Pixels[i * 3 + 2] = static_cast<uint8_t>(r);
  }
  WriteFileBytes(ArtefactPath(name), BmpEncode(img));
}

TEST_P(DisplayScene, DrawsAndReadsBack) {
  std::string why;
  if (!Start(why)) GTEST_SKIP() << why;
  LoadProject();
  if (HasFatalFailure()) return;
  DDSURFACEDATA* bb = &Display.BackBuffer;
  DDSURFACEDATA* sheet = &m_Table[4];
  DDSURFACEDATA* mirrored = &m_Table[5];

  DDFillSurface(bb, kBlack);
  DDFillRect(bb, 10, 10, 20, 20, kGreen);                                // fill by palette number
  DDFillRect(bb, -5, 400, 700, 10, kRed);                                // hangs over both edges
  DDFillRect(bb, 0, 100, 640, 40, kBlue);                                // background of the blits
  DDBltFast(bb, 100, 100, 32, 32, sheet, 0, 0, 1);                       // keyed: red columns 100-107
  DDBltFast(bb, 200, 100, 32, 32, mirrored, 0, 0, 1);                    // mirrored cell: red 224-231
  DDBlt(bb, 300, 100, 64, 32, sheet, 0, 0, 32, 32, 1);                   // stretched: red 300-315
  DDBltFast(bb, -4, 100, 32, 32, sheet, 0, 0, 1);                        // clipped: red 0-3
  DDBltFast(bb, 600, 100, 64, 32, sheet, 0, 0, 1);                       // clipped right: green 632-639
  if (DDIsD3D()) DDBlt(bb, 400, 100, 32, 32, sheet, 32, 0, -32, 32, 1);  // mirrored by drawing: red 424-431

  DDFillRect(bb, 0, 200, 640, 100, kBlack);
  m_Fonts[1].bSymbols = 1;
  m_Fonts[1].Draw(bb, 20, 200, "テスト表示", 0);
  m_Fonts[1].Draw(bb, 20, 240, "ab", 0);                        // symbol cells
  DDBltFast(bb, 300, 200, 16, 16, &m_Digits[1], 7 * 16, 0, 1);  // digit 7
  DDBltFast(bb, 320, 200, 16, 16, &m_Digits[1], 1 * 16, 0, 1);  // digit 1
  m_Fonts[1].DrawBoxEx(bb, 400, 240, 0, 0, "箱", 8);

  Readback rb;
  ASSERT_TRUE(ReadBackBuffer(rb, Bpp(), Mask()));
  std::string shot = std::string("display_") + GetParam().name + ".bmp";
  SaveScreenshot(rb, Bpp(), shot.c_str());

  const uint32_t red = Colour(kRed), green = Colour(kGreen), blue = Colour(kBlue), black = Colour(kBlack),
                 yellow = Colour(kYellow), gray = Colour(kGray), white = Colour(kWhite);
  struct Probe {
    const char* what;
    int x, y;
    uint32_t expected;
  } probes[] = {
      {"fill", 15, 15, green},
      {"fill outside", 35, 15, black},
      {"wide fill left edge", 0, 405, red},
      {"wide fill right edge", 639, 405, red},
      {"keyed blit", 103, 110, red},
      {"keyed blit transparent", 120, 110, blue},
      {"mirrored cell", 228, 110, red},
      {"mirrored cell transparent", 203, 110, blue},
      {"stretched", 312, 110, red},
      {"stretched end", 317, 110, blue},
      {"clipped left", 2, 110, red},
      {"clipped left transparent", 5, 110, blue},
      {"clipped right", 635, 110, green},
      {"symbol a", 28, 248, green},
      {"symbol b", 44, 248, blue},
      {"box inside", 402, 252, gray},
      {"box frame", 399, 245, white},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(rb.At(p.x, p.y), p.expected) << p.what << " at " << p.x << "," << p.y;
  if (DDIsD3D()) {
    EXPECT_EQ(rb.At(428, 110), red) << "mirrored by a negative source width";
    EXPECT_EQ(rb.At(405, 110), blue);
  }
  // Japanese text: five characters of yellow pixels in the first cells, none
  // beyond them.
  const bool smooth = DDIsD3D() != 0;
  int text = rb.CountText(20, 196, 100, 218, yellow, smooth);
  EXPECT_GT(text, 60) << "text pixels";
  EXPECT_EQ(rb.CountText(110, 196, 200, 218, yellow, smooth), 0);
  for (int c = 0; c < 5; ++c)
    EXPECT_GT(rb.CountText(20 + 16 * c, 196, 36 + 16 * c, 218, yellow, smooth), 5) << "character " << c;
  // Digits: both cells carry yellow pixels and differ.
  int seven = rb.CountText(300, 200, 316, 216, yellow, smooth),
      one = rb.CountText(320, 200, 336, 216, yellow, smooth);
  EXPECT_GT(seven, 5);
  EXPECT_GT(one, 3);
  bool differ = false;
  for (int y = 200; y < 216; ++y)
    for (int x = 0; x < 16; ++x) differ |= rb.At(300 + x, y) != rb.At(320 + x, y);
  EXPECT_TRUE(differ);

  if (DDIsD3D())
    EXPECT_EQ(DDFlip(), 1);
  else
    EXPECT_EQ(DDPresentDirectDraw(0, 0), 0);
}

TEST_P(DisplayScene, OpaqueCopyOfAKeyedPicture) {
  std::string why;
  if (!Start(why)) GTEST_SKIP() << why;
  LoadProject();
  if (HasFatalFailure()) return;
  const size_t listed = DDRestoreList().size();
  DDSURFACEDATA work;
  ASSERT_TRUE(DDCreateOffScreen(&work, 64, 32, 1, 0, 0, 0));
  DDFillSurface(&work, kBlue);
  DDBltFast(&work, 0, 0, 32, 32, &m_Table[4], 0, 0, 0);  // opaque: transparent pixels are copied too
  cLockSurface lock;
  ASSERT_TRUE(lock.Lock(&work, Bpp()));
  EXPECT_EQ(lock.Pixel(2, 2) & Mask(), Colour(kRed));
  // Direct3D: a transparent texel; DirectDraw: the key colour's pixel.
  if (DDIsD3D())
    EXPECT_EQ(lock.Pixel(20, 2), 0u);
  else
    EXPECT_EQ(lock.Pixel(20, 2) & Mask(), Display.dwTransparent & Mask());
  EXPECT_EQ(lock.Pixel(40, 2) & Mask(), Colour(kBlue));
  lock.Unlock();
  DDFreeSurface(&work);
  EXPECT_EQ(DDRestoreList().size(), listed);
}

// Text sets device states of its own while it draws: blits after it come
// out exactly as the same blits with no text before them (no smoothing of
// a stretched picture, the key, the opaque copy and the vertex alpha as
// they were).
TEST_P(DisplayScene, BlitsAfterTextDrawAsWithoutIt) {
  std::string why;
  if (!Start(why)) GTEST_SKIP() << why;
  LoadProject();
  if (HasFatalFailure()) return;
  DDSURFACEDATA* bb = &Display.BackBuffer;
  DDSURFACEDATA* sheet = &m_Table[4];
  auto blits = [&] {
    DDFillRect(bb, 0, 100, 640, 100, kBlue);
    DDBltFast(bb, 100, 100, 32, 32, sheet, 0, 0, 1);      // keyed
    DDBlt(bb, 200, 100, 96, 64, sheet, 0, 0, 32, 32, 1);  // stretched
    DDBltFast(bb, 340, 100, 32, 32, sheet, 0, 0, 0);      // opaque
    DDSetAlpha(0x80FFFFFF);
    DDBltFast(bb, 400, 100, 32, 32, sheet, 0, 0, 1);  // half transparent
    DDResetAlpha();
  };
  Readback plain, after_text;
  DDFillSurface(bb, kBlack);
  blits();
  ASSERT_TRUE(ReadBackBuffer(plain, Bpp(), Mask()));
  DDFillSurface(bb, kBlack);
  m_Fonts[1].Draw(bb, 20, 300, "テスト表示", 0);
  blits();
  ASSERT_TRUE(ReadBackBuffer(after_text, Bpp(), Mask()));
  int wrong = 0, first_x = -1, first_y = -1;
  for (int y = 100; y < 200; ++y)
    for (int x = 0; x < 640; ++x)
      if (plain.At(x, y) != after_text.At(x, y) && wrong++ == 0) first_x = x, first_y = y;
  EXPECT_EQ(wrong, 0) << "first at " << first_x << "," << first_y;
  EXPECT_GT(after_text.CountText(20, 300, 200, 340, Colour(kYellow), DDIsD3D()), 0) << "the text was drawn";
}

// The fonts cost a start-up nothing until a text needs them: CreateFonts
// makes no font object, the first text drawn with a font makes that font's
// alone and shows it as a font made at once did, and a font no text used
// still draws when it is first asked to (DirectDraw: measures too).
TEST_P(DisplayScene, FontsMadeOnFirstText) {
  std::string why;
  if (!Start(why)) GTEST_SKIP() << why;
  ASSERT_TRUE(DDLoadPaletteFromFile(DDPaletteBuffer, &m_Descs[0], Display.nWindowMode));
  CreateFonts(m_Fonts, FontSettings, kFontCount);
  auto made = [](const cFont& f) { return f.lpD3DXFont != nullptr || f.hFont != nullptr; };
  for (const cFont& f : m_Fonts) EXPECT_FALSE(made(f)) << "made before any text";
  DDSURFACEDATA* bb = &Display.BackBuffer;
  DDFillSurface(bb, kBlack);
  m_Fonts[1].Draw(bb, 20, 300, "テスト表示", 0);
  EXPECT_TRUE(made(m_Fonts[1]));
  for (int i : {0, 2, 3}) EXPECT_FALSE(made(m_Fonts[i])) << "font " << i << " untouched";
  if (!DDIsD3D()) {
    int w = 0, h = 0;
    m_Fonts[3].MeasureBox(bb, "箱箱", 4, &w, &h);
    EXPECT_EQ(w, 4 + 2 * FontSettings[3].nPitch);
    EXPECT_NE(m_Fonts[3].GdiFont(), nullptr);
  }
  m_Fonts[2].Draw(bb, 20, 400, "テスト", 0);
  EXPECT_TRUE(made(m_Fonts[2]));
  Readback rb;
  ASSERT_TRUE(ReadBackBuffer(rb, Bpp(), Mask()));
  EXPECT_GT(rb.CountText(20, 300, 200, 340, Colour(kYellow), DDIsD3D()), 0) << "font 1's text";
  int lit = 0;
  for (int y = 400; y < 440; ++y)
    for (int x = 20; x < 200; ++x) lit += rb.At(x, y) != Colour(kBlack);
  EXPECT_GT(lit, 0) << "font 2's text";
}

// The small fonts draw whole dots of their colour in every mode, as GDI's
// unsmoothed text does: most dots a glyph lights carry the text colour
// itself, not a faint blend of it with the background (a 9-dot kana line
// on a floor must stay readable), and a glyph's dots stay inside its line.
TEST_P(DisplayScene, SmallTextInWholeDots) {
  std::string why;
  if (!Start(why)) GTEST_SKIP() << why;
  LoadProject();
  if (HasFatalFailure()) return;
  DDSURFACEDATA* bb = &Display.BackBuffer;
  const uint32_t black = Colour(kBlack), yellow = Colour(kYellow);
  struct Line {
    int font, y;
  } lines[] = {{0, 100}, {1, 200}};
  DDFillSurface(bb, kBlack);
  for (const Line& l : lines) m_Fonts[l.font].Draw(bb, 20, l.y, "ランキングへ登録", 0);
  Readback rb;
  ASSERT_TRUE(ReadBackBuffer(rb, Bpp(), Mask()));
  for (const Line& l : lines) {
    const int height = FontSettings[l.font].nLineHeight;
    int lit = 0, whole = 0;
    for (int y = l.y - 8; y < l.y + height + 8; ++y)
      for (int x = 0; x < 320; ++x) {
        const uint32_t p = rb.At(x, y);
        if (p == black) continue;
        ++lit;
        whole += p == yellow;
        EXPECT_TRUE(y >= l.y - 1 && y <= l.y + height)
            << "font " << l.font << " dot outside its line at " << y;
      }
    EXPECT_GT(whole, 8 * 8) << "font " << l.font << ": whole dots of " << lit << " lit";
    EXPECT_GE(whole * 3, lit * 2) << "font " << l.font << ": whole dots of " << lit << " lit";
  }
}

// DDCopyRect puts every pixel of the source rectangle where it belongs, the
// transparent ones too, clipped to the destination, into the back buffer
// and (Direct3D) into the virtual back buffer that is then shown; a source
// rectangle reaching outside its picture is drawn as the opaque blit draws
// it.
TEST_P(DisplayScene, ExactCopies) {
  std::string why;
  if (!Start(why)) GTEST_SKIP() << why;
  LoadProject();
  if (HasFatalFailure()) return;
  DDSURFACEDATA src;
  ASSERT_TRUE(DDCreateOffScreen(&src, 640, 480, 0, 0, 0, 0));
  DDFillSurface(&src, kRed);
  for (int x = 0; x < 640; x += 64) DDFillRect(&src, x, 0, 32, 480, kGreen);
  for (int y = 0; y < 480; y += 48) DDFillRect(&src, 0, y, 640, 16, kBlue);
  DDFillRect(&src, 500, 300, 20, 30, kWhite);
  DDFillRect(&src, 100, 100, 50, 50, kKey);  // the transparent colour
  Readback pattern;
  ASSERT_TRUE(ReadSurface(pattern, &src, Bpp(), Mask()));
  DDSURFACEDATA* bb = &Display.BackBuffer;
  const uint32_t black = Colour(kBlack);
  struct Case {
    const char* what;
    int x, y, w, h, sx, sy;
    bool virtual_frame;
  } cases[] = {
      {"whole", 0, 0, 640, 480, 0, 0, false},
      {"hanging off left and top", -37, -21, 640, 480, 0, 0, false},
      {"hanging off right and bottom", 600, 450, 100, 60, 10, 20, false},
      {"one row", 5, 7, 100, 1, 3, 200, false},
      {"outside", 700, 0, 10, 10, 0, 0, false},
      {"a shifted row into the virtual frame", -13, 30, 640, 1, 0, 30, true},
      {"whole into the virtual frame", 0, 0, 640, 480, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.virtual_frame) DDUseVirBackBuffer(1);
    DDFillSurface(bb, kBlack);
    DDCopyRect(bb, c.x, c.y, c.w, c.h, &src, c.sx, c.sy);
    if (c.virtual_frame) DDUseVirBackBuffer(0);
    Readback rb;
    ASSERT_TRUE(ReadBackBuffer(rb, Bpp(), Mask()));
    int wrong;
    const std::string first = rb.Differences(
        [&](int x, int y) {
          const bool inside = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
          return inside ? pattern.At(x - c.x + c.sx, y - c.y + c.sy) : black;
        },
        wrong);
    EXPECT_EQ(wrong, 0) << "first at " << first;
  }
  // Reaching past the source's right edge: as DDBltFast with flag 0.
  Readback blitted, copied;
  DDFillSurface(bb, kBlack);
  DDBltFast(bb, 40, 40, 200, 100, &src, 500, 0, 0);
  ASSERT_TRUE(ReadBackBuffer(blitted, Bpp(), Mask()));
  DDFillSurface(bb, kBlack);
  DDCopyRect(bb, 40, 40, 200, 100, &src, 500, 0);
  ASSERT_TRUE(ReadBackBuffer(copied, Bpp(), Mask()));
  EXPECT_TRUE(blitted.px == copied.px);
  DDFreeSurface(&src);
}

// A same-size copy whose source rectangle reaches past its picture draws
// only the picture's part, in both modes alike, whichever primitive makes
// it: what lies past the picture's right or bottom edge on the screen keeps
// what was there; a negative source corner becomes 0 with the destination
// point kept; a cut source then hangs off the screen's edges as any other.
TEST_P(DisplayScene, SourcePastItsPictureLeavesTheRest) {
  std::string why;
  if (!Start(why)) GTEST_SKIP() << why;
  LoadProject();
  if (HasFatalFailure()) return;
  // 160 x 128 (large enough for Direct3D's device copy), in 8 x 8 blocks
  // of colours that differ from their neighbours' at 16 bits too.
  DDSURFACEDATA src;
  ASSERT_TRUE(DDCreateOffScreen(&src, 160, 128, 1, DDIsD3D() ? 0 : 1, 0, 0));
  for (int by = 0; by < 16; ++by)
    for (int bx = 0; bx < 20; ++bx) DDFillRect(&src, 8 * bx, 8 * by, 8, 8, 20 + (11 * bx + 37 * by) % 220);
  Readback pattern;
  pattern.w = 160;
  pattern.h = 128;
  ASSERT_TRUE(ReadSurface(pattern, &src, Bpp(), Mask()));
  DDSURFACEDATA* bb = &Display.BackBuffer;
  const uint32_t gray = Colour(kGray);
  struct Case {
    const char* what;
    int x, y, w, h, sx, sy;      // the call
    int dx, dy, dw, dh, ox, oy;  // the rectangle drawn and the source pixel at its corner
  } cases[] = {
      {"past the right edge", 40, 20, 100, 30, 100, 10, 40, 20, 60, 30, 100, 10},
      {"past the bottom edge", 200, 20, 30, 100, 10, 90, 200, 20, 30, 38, 10, 90},
      {"past both edges", 300, 20, 100, 100, 120, 100, 300, 20, 40, 28, 120, 100},
      {"larger than the picture", 20, 200, 300, 200, 0, 0, 20, 200, 160, 128, 0, 0},
      {"a negative source corner", 400, 200, 40, 40, -12, -6, 400, 200, 28, 34, 0, 0},
      {"cut, then off the screen's left", -20, 360, 100, 40, 100, 0, 0, 360, 40, 40, 120, 0},
      {"cut, then off the screen's corner", 600, 450, 120, 60, 100, 100, 600, 450, 40, 28, 100, 100},
      {"wholly past the picture", 500, 20, 30, 30, 160, 0, 0, 0, 0, 0, 0, 0},
  };
  const int white[2] = {static_cast<int>(0xFFFFFFFFu), D3DTOP_MODULATE};
  const char* const kWays[] = {"DDBltFast opaque", "DDBltFast keyed", "DDCopyRect", "DDBltFastAlpha"};
  for (const Case& c : cases)
    for (int way = 0; way < 4; ++way) {
      SCOPED_TRACE(std::string(c.what) + ", " + kWays[way]);
      DDFillSurface(bb, kGray);
      if (way == 0) DDBltFast(bb, c.x, c.y, c.w, c.h, &src, c.sx, c.sy, 0);
      if (way == 1) DDBltFast(bb, c.x, c.y, c.w, c.h, &src, c.sx, c.sy, 1);
      if (way == 2) DDCopyRect(bb, c.x, c.y, c.w, c.h, &src, c.sx, c.sy);
      if (way == 3) DDBltFastAlpha(bb, c.x, c.y, c.w, c.h, &src, c.sx, c.sy, 0, white);
      Readback rb;
      ASSERT_TRUE(ReadBackBuffer(rb, Bpp(), Mask()));
      if (way == 0 && &c == &cases[3])
        SaveScreenshot(rb, Bpp(), (std::string("past_source_") + GetParam().name + ".bmp").c_str());
      int wrong;
      const std::string first = rb.Differences(
          [&](int x, int y) {
            const bool drawn = x >= c.dx && x < c.dx + c.dw && y >= c.dy && y < c.dy + c.dh;
            return drawn ? pattern.At(c.ox + x - c.dx, c.oy + y - c.dy) : gray;
          },
          wrong);
      EXPECT_EQ(wrong, 0) << "first at " << first;
    }
  DDFreeSurface(&src);
}

// A blit run draws what the API draws, pixel for pixel: keyed and opaque
// sprites hanging off each edge, a same-size stretch, a source pixel with
// the key's colour but other unused bits, fills, and between them a real
// stretch and text, which take the API's path in the middle of the run. In
// a window the run copies the same-size blits and fills itself.
TEST_P(DisplayScene, BlitRunDrawsAsTheApi) {
  std::string why;
  if (!Start(why)) GTEST_SKIP() << why;
  LoadProject();
  if (HasFatalFailure()) return;
  DDSURFACEDATA sprite;
  ASSERT_TRUE(DDCreateOffScreen(&sprite, 48, 40, 1, DDIsD3D() ? 0 : 1, 0, 0));
  DDFillSurface(&sprite, kKey);
  DDFillRect(&sprite, 0, 0, 20, 40, kRed);
  DDFillRect(&sprite, 8, 8, 24, 8, kGreen);
  DDFillRect(&sprite, 30, 20, 18, 20, kBlue);
  DDFillRect(&sprite, 12, 24, 6, 6, kKey);
  if (Bpp() == 32 && !DDIsD3D()) {
    cLockSurface lock;
    ASSERT_TRUE(lock.Lock(&sprite, 32));
    for (int x = 40; x < 44; ++x) lock.SetPixel(x, 4, Display.dwTransparent | 0xFF000000u);
  }
  DDSURFACEDATA* bb = &Display.BackBuffer;
  // In a window every bit of the system-memory back buffer is compared; a
  // full-screen flip chain's unused top byte is whatever the device reads
  // back, so there only the colour bits count.
  const uint32_t all = GetParam().nWindowMode == 1 && Bpp() == 32 ? 0xFFFFFFFFu : Mask();
  auto draw = [&] {
    DDFillSurface(bb, kGray);
    DDFillRect(bb, 0, 200, 640, 80, kWhite);
    DDBltFast(bb, -17, -9, 48, 40, &sprite, 0, 0, 1);
    DDBltFast(bb, 620, 460, 48, 40, &sprite, 0, 0, 1);
    DDBltFast(bb, 100, 210, 48, 40, &sprite, 0, 0, 0);
    DDBltFast(bb, 200, 210, 30, 30, &sprite, 10, 5, 1);
    DDBlt(bb, 300, 210, 48, 40, &sprite, 0, 0, 48, 40, 1);
    DDBlt(bb, 360, 210, 96, 20, &sprite, 0, 0, 48, 40, 1);
    DDFillRect(bb, 250, 250, 10, 10, kYellow);
    DDBltFast(bb, 240, 240, 48, 40, &sprite, 0, 0, 1);
    m_Fonts[0].Draw(bb, 20, 300, "AB", 0);
    DDBltFast(bb, 16, 296, 48, 40, &sprite, 0, 0, 1);
    DDBltFast(bb, 500, -30, 48, 40, &m_Table[4], 0, 0, 1);
    DDBltFast(bb, 590, 100, 64, 32, &m_Table[4], 0, 0, 1);
  };
  DDSetOwnBlitCopy(0);
  DDBeginBlitRun();
  draw();
  DDEndBlitRun();
  Readback api, own;
  ASSERT_TRUE(ReadBackBuffer(api, Bpp(), all));
  // Two frames: in a window the present keeps the back buffer held for the
  // next frame's run.
  DDSetOwnBlitCopy(1);
  DDOwnBlitCopies = 0;
  DDBeginBlitRun();
  draw();
  if (GetParam().nWindowMode == 1) {
    DDPresentDirectDraw(0, 0);
    DDBeginBlitRun();
    draw();
  }
  DDEndBlitRun();
  ASSERT_TRUE(ReadBackBuffer(own, Bpp(), all));
  int wrong = 0, first = -1;
  for (size_t i = 0; i < api.px.size(); ++i)
    if (api.px[i] != own.px[i] && wrong++ == 0) first = static_cast<int>(i);
  EXPECT_EQ(wrong, 0) << "first at " << first % 640 << "," << first / 640 << ": " << std::hex
                      << (first >= 0 ? api.px[first] : 0) << " by the API, "
                      << (first >= 0 ? own.px[first] : 0);
  const bool window_ddraw = !DDIsD3D() && Display.BackBuffer.nMemKind == 1;
  EXPECT_EQ(DDOwnBlitCopies > 0, window_ddraw);
  // The sprites were drawn at all: the first one's red at (1, 11).
  EXPECT_EQ(own.At(1, 11) & Mask(), Colour(kRed));
  if (GetParam().nWindowMode == 1)
    SaveScreenshot(own, Bpp(), (std::string("blit_run_") + GetParam().name + ".bmp").c_str());
  DDFreeSurface(&sprite);
}

TEST_P(DisplayScene, MissingPicturesAndListedSurfaces) {
  std::string why;
  if (!Start(why)) GTEST_SKIP() << why;
  LoadProject();
  if (HasFatalFailure()) return;
  const int optional[] = {8, 9};  // Character3.bmp is missing and optional
  EXPECT_TRUE(DDLoadSurfaces(m_Table, optional, 2));
  EXPECT_TRUE(SysRecordedMessages().empty());
  const int required[] = {2};  // Block.bmp is missing and required
  EXPECT_FALSE(DDLoadSurfaces(m_Table, required, 1));
  ASSERT_EQ(SysRecordedMessages().size(), 1u);
  EXPECT_EQ(SysRecordedMessages()[0].text, "bmp\\Block.bmp の読み込みに失敗！");
  const int blank[] = {63};
  EXPECT_TRUE(DDLoadSurfaces(m_Table, blank, 1));
  EXPECT_EQ(m_Table[63].nWidth, 256);
  EXPECT_EQ(m_Table[63].nHeight, 960);

  // Records in a growing vector stay reachable from the restore list.
  cVector<DDSURFACEDATA> list;
  cVector<DDSURFACEDESCRIPTOR> descs;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(DDCreateListSurface(list, descs, 16, 16, 1, 1));
  if (DDIsD3D())
    for (int i = 0; i < list.Size(); ++i) {
      bool found = false;
      for (DDSURFACEDATA* p : DDRestoreList()) found |= p == &list[i];
      EXPECT_TRUE(found) << i;
    }
  DDReleaseSurfaces(list);

  cList<DDSURFACEDATA> listed;
  cList<DDSURFACEDESCRIPTOR> listedDescs;
  ASSERT_TRUE(DDCreateListedSurface(listed, listedDescs, 8, 8, 0, 1));
  DDSURFACEDATA stranger;
  EXPECT_FALSE(DDRemoveListedSurface(listed, listedDescs, &stranger));
  EXPECT_TRUE(DDRemoveListedSurface(listed, listedDescs, &listed.front()));
  EXPECT_TRUE(listed.empty());
  EXPECT_TRUE(listedDescs.empty());
  for (int r : {8, 9, 63}) DDReleaseSurface(&m_Table[r]);
}

// Direct3D draws a picture blended, alpha-tested or plainly by what its
// alpha holds, which every write into it keeps up to date: texels of
// partial alpha, written by a lock or brought into another picture by a
// draw, are blended over the scene; texels of only 0 and 255 come out as
// the key has them, also under a vertex colour that darkens them; a large
// opaque picture lands texel for texel, also across the screen's edge.
TEST_P(DisplayScene, PicturesDrawnAsTheirAlphaAsks) {
  std::string why;
  if (!Start(why)) GTEST_SKIP() << why;
  if (!DDIsD3D()) GTEST_SKIP() << "DirectDraw pictures carry no alpha";
  LoadProject();
  if (HasFatalFailure()) return;
  DDSURFACEDATA soft, holder, plain;
  ASSERT_TRUE(DDCreateOffScreen(&soft, 32, 32, 1, 0, 0, 0));
  ASSERT_TRUE(DDCreateOffScreen(&holder, 32, 32, 1, 0, 0, 0));
  ASSERT_TRUE(DDCreateOffScreen(&plain, 32, 32, 1, 0, 0, 0));
  // soft: the left half red at the given alpha, the right half transparent.
  auto paint = [&](uint32_t left_alpha) {
    cLockSurface lock;
    ASSERT_TRUE(lock.Lock(&soft, 32));
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) lock.SetPixel(x, y, x < 16 ? (left_alpha << 24) | 0xFF0000u : 0x00FF00FFu);
    lock.Unlock();
  };
  paint(0x80);
  if (HasFatalFailure()) return;
  DDFillSurface(&holder, kGreen);
  DDBltFast(&holder, 0, 0, 32, 32, &soft, 0, 0, 1);  // its left half now of partial alpha
  DDFillSurface(&plain, kWhite);
  // big: opaque and large enough to go by a device copy, each texel telling
  // where it came from.
  DDSURFACEDATA big;
  ASSERT_TRUE(DDCreateOffScreen(&big, 160, 128, 1, 0, 0, 0));
  {
    cLockSurface lock;
    ASSERT_TRUE(lock.Lock(&big, 32));
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 160; ++x) lock.SetPixel(x, y, 0xFF000040u | uint32_t(x) << 16 | uint32_t(y) << 8);
    lock.Unlock();
  }

  DDSURFACEDATA* bb = &Display.BackBuffer;
  DDFillSurface(bb, kBlue);
  DDBltFast(bb, 0, 0, 32, 32, &soft, 0, 0, 1);
  DDBltFast(bb, 40, 0, 32, 32, &holder, 0, 0, 1);
  DDBltFast(bb, 80, 0, 32, 32, &plain, 0, 0, 1);
  paint(0xFF);  // now only 0 and 255
  if (HasFatalFailure()) return;
  DDBltFast(bb, 120, 0, 32, 32, &soft, 0, 0, 1);
  const int darker[2] = {static_cast<int>(0xFF808080u), D3DTOP_MODULATE};
  DDBltFastAlpha(bb, 160, 0, 32, 32, &soft, 0, 0, 1, darker);
  DDBltFast(bb, -20, 40, 150, 120, &big, 10, 8, 1);  // off the left edge, from inside the picture

  Readback rb;
  ASSERT_TRUE(ReadBackBuffer(rb, 32, 0xFFFFFFu));
  SaveScreenshot(rb, 32, "display_alpha_kinds.bmp");
  // Blended: both the picture's red and the scene's blue show through.
  auto mixed = [](uint32_t p) { return (p >> 16 & 255) >= 0x20 && (p & 255) >= 0x20 && (p & 255) < 0xF0; };
  const uint32_t red = Colour(kRed), blue = Colour(kBlue), green = Colour(kGreen), white = Colour(kWhite);
  EXPECT_TRUE(mixed(rb.At(5, 5))) << std::hex << rb.At(5, 5) << ": partial alpha written by a lock";
  EXPECT_EQ(rb.At(25, 5), blue) << "transparent texels";
  EXPECT_TRUE(mixed(rb.At(45, 5))) << std::hex << rb.At(45, 5) << ": partial alpha drawn into a picture";
  EXPECT_EQ(rb.At(65, 5), green) << "its opaque half";
  EXPECT_EQ(rb.At(85, 5), white) << "an opaque picture";
  EXPECT_EQ(rb.At(125, 5), red) << "alpha 255 after a second lock";
  EXPECT_EQ(rb.At(145, 5), blue) << "alpha 0 after a second lock";
  const uint32_t dark = rb.At(165, 5);
  EXPECT_TRUE(dark >= 0x7F0000u && dark <= 0x810000u && (dark & 0xFFFF) == 0)
      << std::hex << dark << ": darkened";
  EXPECT_EQ(rb.At(185, 5), blue) << "transparent under a vertex colour";
  // The large opaque picture: texel (30 + x, 8 + y) at (x, 40 + y), nothing past its width.
  for (int x : {0, 64, 129})
    for (int y : {0, 119})
      EXPECT_EQ(rb.At(x, 40 + y), 0x000040u | uint32_t(30 + x) << 16 | uint32_t(8 + y) << 8)
          << "large opaque picture at " << x << "," << y;
  EXPECT_EQ(rb.At(130, 60), blue) << "right of the large picture";
  EXPECT_EQ(rb.At(10, 160), blue) << "below the large picture";
  DDFreeSurface(&big);
  DDFreeSurface(&soft);
  DDFreeSurface(&holder);
  DDFreeSurface(&plain);
}

const Mode kModes[] = {
    {"d3d9_window", 1, 32, 1},        {"ddraw_window32", 0, 32, 1},     {"ddraw_window16", 0, 16, 1},
    {"ddraw_fullscreen16", 0, 16, 0}, {"ddraw_fullscreen32", 0, 32, 0},
};
INSTANTIATE_TEST_SUITE_P(Modes, DisplayScene, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<Mode>& i) { return std::string(i.param.name); });

}  // namespace
