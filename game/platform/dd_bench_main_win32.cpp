// Frame benchmark of the display: a 20 x 15 layer of 32-pixel blocks, 200
// keyed character sprites (half of them mirrored) and a few lines of text,
// drawn and presented in one mode; prints the median milliseconds per frame
// beside the median of an empty frame (fill and present) of the same run.
// Usage: display_bench d3d9|ddraw|ddraw-sysmem [frames]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/bmp_file.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display.h"
#include "game/platform/dd_text.h"

namespace {

// A file that cannot be opened is skipped without any report.
void WriteFile(const char* path, const std::vector<uint8_t>& bytes) {
  FILE* fp = std::fopen(path, "wb");
  if (!fp) return;
  std::fwrite(bytes.data(), 1, bytes.size(), fp);
  std::fclose(fp);
}

// A 24-bit sheet; colour(x, y) gives 0xRRGGBB.
template <class F>
void WriteSheet(const char* path, int w, int h, F colour) {
  WriteFile(path, BmpEncode(BmpImage24(w, h, colour)));
}

// Writes the pictures the benchmark loads into bmp under the current folder: one 8-bit palette
// picture and four 24-bit sheets. When a folder already exists, CreateDirectoryA fails and the
// failure is ignored.
void WriteAssets() {
  CreateDirectoryA("bmp", nullptr);
  CreateDirectoryA("bmp\\plt", nullptr);
  cBmpImage pal;
  pal.m_Width = 16;
  pal.m_Height = 24;
  pal.m_BitCount = 8;
  pal.m_PaletteCount = 256;
  // Every entry starts as grey level i; only entries 0 and 241 are changed after that.
  for (int i = 0; i < 256; ++i) pal.m_Palette[i][0] = pal.m_Palette[i][1] = pal.m_Palette[i][2] = (uint8_t)i;
  pal.m_Palette[0][0] = 255, pal.m_Palette[0][1] = 0, pal.m_Palette[0][2] = 255;  // transparent magenta
  pal.m_Palette[241][0] = 0;                                                      // yellow text
  pal.m_Pixels.assign(16 * 24, 0);
  // Rows 8 to 23 hold the 256 indices in order, 16 per row, so row 8 holds 0 to 15 and row 23
  // holds 240 to 255. Rows 0 to 7 stay at index 0.
  for (int y = 8; y < 24; ++y)
    for (int x = 0; x < 16; ++x) pal.m_Pixels[y * 16 + x] = (uint8_t)(16 * (y - 8) + x);
  WriteFile("bmp\\plt\\Palette.bmp", BmpEncode(pal));
  WriteSheet("bmp\\Block.bmp", 256, 256,
             [](int x, int y) { return (uint32_t)((x * 7) << 16 | (y * 5) << 8 | 0x40); });
  // Each 32 x 32 cell holds a disc of radius 12 around its centre, shaded by the cell's column
  // (squared distance under 144). Everything else is 0xFF00FF, the colour that palette entry 0 is
  // given above.
  WriteSheet("bmp\\Character1.bmp", 256, 64, [](int x, int y) {
    int cx = x % 32, cy = y % 32;
    bool body = (cx - 16) * (cx - 16) + (cy - 16) * (cy - 16) < 144;
    return body ? (uint32_t)(0xC02000 + cx * 4) : 0xFF00FFu;
  });
  WriteSheet("bmp\\Window.bmp", 64, 64, [](int, int) { return 0x404040u; });
  WriteSheet("bmp\\Symbol.bmp", 416, 16, [](int, int) { return 0x00FF00u; });
}

// The window handles nothing itself: every message goes to the default procedure.
LRESULT CALLBACK WndProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

// Milliseconds from the performance counter; the frequency is read once, on the first call.
double Now() {
  static LARGE_INTEGER f = {};
  if (!f.QuadPart) QueryPerformanceFrequency(&f);
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return 1000.0 * c.QuadPart / f.QuadPart;
}

// Sorts a copy of the values. With an even count it returns the upper of the two middle values
// (four values give index 2), and an empty list gives 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Presents the back buffer through the current mode's path, then drains the message queue so the
// window keeps being serviced during the timing loops.
void Present() {
  if (DDIsD3D())
    DDFlip();
  else
    DDPresentDirectDraw(0, 0);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults are d3d9 and 120 frames. Any mode other than d3d9 runs DirectDraw, and only
  // ddraw-sysmem changes the surfaces' memory kind.
  const char* mode = argc > 1 ? argv[1] : "d3d9";
  int frames = argc > 2 ? std::atoi(argv[2]) : 120;
  bool d3d = std::strcmp(mode, "d3d9") == 0;
  bool sysmem = std::strcmp(mode, "ddraw-sysmem") == 0;

  // The assets are written under the temporary folder, and that folder becomes the current one, so
  // the relative bmp paths resolve there.
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  std::strcat(folder, "kv_display_bench");
  CreateDirectoryA(folder, nullptr);
  SetCurrentDirectoryA(folder);
  WriteAssets();

  WNDCLASSA wc = {};
  wc.lpfnWndProc = WndProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "KvDisplayBench";
  RegisterClassA(&wc);
  HWND hWnd = CreateWindowExA(0, "KvDisplayBench", "bench", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                              nullptr, wc.hInstance, nullptr);

  static DDSURFACEDATA table[kStdSurfaceCount];
  static DDSURFACEDESCRIPTOR descs[kStdSurfaceCount];
  InitSurfaceDescTable(descs);
  // The same five rows that are loaded below get memory kind 1, the kind that blit runs copy
  // between themselves.
  if (sysmem)
    for (int r : {2, 4, 5, 45, 50}) descs[r].nMemKind = 1;
  if (!DDInit(d3d, hWnd, 640, 480, 32, 0, 1, 1, 60, 0, table, descs, kStdSurfaceCount)) {
    std::printf("%s: DDInit failed\n", mode);
    return 1;
  }
  if (d3d) LinkSurfaceRecords();
  DDLoadPaletteFromFile(DDPaletteBuffer, &descs[0], 1);
  DDSetTransmit(&descs[0]);
  const int rows[] = {2, 4, 5, 45, 50};
  if (!DDLoadSurfaces(table, rows, 5)) {
    std::printf("%s: loading failed\n", mode);
    return 1;
  }
  static cFont fonts[kFontCount];
  CreateFonts(fonts, FontSettings, kFontCount);

  DDSURFACEDATA* bb = &Display.BackBuffer;
  std::vector<double> empty, full;
  // Half as many empty frames as full ones (fill with palette entry 16, then present) give the
  // baseline that the full frames are compared with: 60 when frames is 120.
  for (int f = 0; f < frames / 2; ++f) {
    double t0 = Now();
    DDFillSurface(bb, 16);
    Present();
    empty.push_back(Now() - t0);
  }
  for (int f = 0; f < frames; ++f) {
    double t0 = Now();
    // 20 x 15 blocks of 32 pixels cover the 640 x 480 buffer, and each frame moves the source cell
    // one step along the sheet's 8 columns.
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 20; ++x)
        DDBltFast(bb, x * 32, y * 32, 32, 32, &table[2], ((x + y + f) % 8) * 32, (y % 8) * 32, 0);
    for (int i = 0; i < 200; ++i) {
      // Sprite positions range from -20 to 659 and from -10 to 489, so some sprites hang over the
      // edges and are clipped. Even and odd sprites alternate between rows 4 and 5, all drawn
      // keyed with flag 1.
      int sx = (i * 37 + f * 3) % 680 - 20, sy = (i * 53 + f) % 500 - 10;
      DDBltFast(bb, sx, sy, 32, 32, &table[4 + (i & 1)], (i % 8) * 32, (i % 2) * 32, 1);
    }
    fonts[1].Draw(bb, 16, 16, "スコア 12345  残り時間 300", 0);
    fonts[1].Printf(bb, 16, 40, "フレーム %d", f);
    fonts[2].DrawBoxEx(bb, 400, 400, 0, 0, "ステージ１\nクリア！", 8);
    Present();
    full.push_back(Now() - t0);
  }
  std::printf("%s: full frame %.2f ms (empty frame %.2f ms) median of %d frames; budget 16.7 ms\n", mode,
              Median(full), Median(empty), frames);
  for (cFont& font : fonts) font.Release();
  DDUnInit();
  DestroyWindow(hWnd);
  return 0;
}
