/*
 * Builds the demo project's fixed 256-colour palette, draws into 8-bit indexed canvases and turns
 * them into BMP files. BuildPalette fills the table, and DemoPalette keeps the result in a
 * function-local static. DemoShade maps a ramp and shade to the slot that Ramp filled for it.
 * Every canvas drawing call ends in Set, which drops points outside the canvas, so shapes may hang
 * over any edge. BmpBytes turns the top-down pixel rows into a whole file image, which
 * DemoWriteFile stores.
 */
#include "demo/demo_bitmap.h"

#include <cstdio>
#include <cstdlib>

#include "common/platform.h"

namespace {

// Colour of shade s (0..15) on a ramp from near black to the full colour
// and on toward white.
cDemoColor Ramp(int r, int g, int b, int s) {
  // Shades 0..9 scale each channel from a quarter of v up to v itself; for example v = 200 gives
  // 50 at s = 0 and 200 at s = 9. Shades 10..15 move 15% to 90% of the way from v toward 255, so v
  // = 200 at s = 15 gives 200 + 55 * 180 / 200 = 249.
  cDemoColor c;
  auto mix = [s](int v) {
    if (s < 10) return v * (s + 3) / 12;  // dark .. a bit above full
    int w = (s - 9) * 30;                 // lighter toward white
    int full = v + (255 - v) * w / 200;
    // With s at most 15, w is at most 180 and full cannot pass 255, so the clamp only acts for
    // shades above 15.
    return full > 255 ? 255 : full;
  };
  c.m_Red = (uint8_t)mix(r);
  c.m_Green = (uint8_t)mix(g);
  c.m_Blue = (uint8_t)mix(b);
  return c;
}

// Casts straight to bytes, so callers must pass values in 0..255.
cDemoColor Rgb(int r, int g, int b) {
  cDemoColor c;
  c.m_Red = (uint8_t)r;
  c.m_Green = (uint8_t)g;
  c.m_Blue = (uint8_t)b;
  return c;
}

// One base colour per ramp, in the order DemoShade's ramp numbers use; each row is handed to Ramp
// as r, g, b.
const int kRamps[10][3] = {{200, 200, 210}, {230, 40, 40}, {240, 140, 30}, {240, 220, 40}, {60, 200, 60},
                           {40, 200, 220},  {50, 90, 230}, {160, 60, 200}, {150, 100, 50}, {240, 130, 180}};

std::vector<cDemoColor> BuildPalette() {
  // Every index is assigned below: 0..16 get named colours, 17..176 the ramps, 177..239 the cube,
  // and 240..255 the frame, text and grey colours.
  std::vector<cDemoColor> p(256);
  // The transparent colour is a near black that no picture uses (distinct
  // from black in 16-bit pixels too): the smoothed edges of texts drawn
  // onto keyed surfaces blend toward it, so light texts get a dark rim that
  // reads on any background, where magenta gave them a pink haze.
  p[kTransparent] = Rgb(0, 4, 8);
  p[kBlack] = Rgb(0, 0, 0);
  p[kDarkGrey] = Rgb(64, 64, 64);
  p[kGrey] = Rgb(128, 128, 128);
  p[kLightGrey] = Rgb(192, 192, 192);
  p[kRed] = Rgb(220, 30, 30);
  p[kGreen] = Rgb(40, 180, 40);
  p[kBlue] = Rgb(40, 70, 220);
  p[kYellow] = Rgb(250, 220, 40);
  p[kCyan] = Rgb(40, 210, 230);
  p[kOrange] = Rgb(240, 140, 30);
  p[kSkin] = Rgb(250, 200, 160);
  p[kBrown] = Rgb(140, 90, 40);
  p[kDarkGreen] = Rgb(20, 100, 30);
  p[kPurple] = Rgb(150, 60, 190);
  p[kEditorBack] = Rgb(32, 32, 64);
  p[kFrontBack] = Rgb(8, 16, 48);
  // DemoShade(9, 15) = 17 + 144 + 15 = 176, so the ten ramps fill 17..176 exactly and end just
  // before the cube.
  for (int ramp = 0; ramp < 10; ++ramp)
    for (int s = 0; s < 16; ++s)
      p[DemoShade(ramp, s)] = Ramp(kRamps[ramp][0], kRamps[ramp][1], kRamps[ramp][2], s);
  // 177..239: a 4 x 4 x 4 colour cube (without its last corner).
  for (int i = 0; i < 63; ++i) p[177 + i] = Rgb((i & 3) * 85, ((i >> 2) & 3) * 85, ((i >> 4) & 3) * 85);
  // The cube's last entry, i = 62, lands at 239, just below this slot; each cube channel takes 0,
  // 85, 170 or 255 from two bits of i.
  p[kFrame] = Rgb(255, 255, 255);
  p[kText] = Rgb(255, 255, 255);
  p[kTextYellow] = Rgb(255, 255, 0);
  p[243] = Rgb(255, 96, 96);
  p[244] = Rgb(96, 255, 96);
  p[245] = Rgb(96, 160, 255);
  // Greys over 246..254: i = 246 gives 25 and i = 254 gives 225, and 255 is set to white next.
  for (int i = 246; i < 255; ++i) p[i] = Rgb((i - 245) * 25, (i - 245) * 25, (i - 245) * 25);
  p[kWhite] = Rgb(255, 255, 255);
  return p;
}

// 5 x 7 glyphs, one row per entry, bit 4 the leftmost dot.
struct cGlyph {
  char m_Char;
  // Rows run top to bottom; Text reads only the low five bits of each.
  uint8_t m_Rows[7];
};
// FindGlyph searches this table linearly; space has no entry, so it renders as an empty cell.
const cGlyph kGlyphs[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
    {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {30, 17, 17, 17, 17, 17, 30}},
    {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
    {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},
    {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
    {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}},
    {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},
    {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},
    {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},
    {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},
    {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
    {'.', {0, 0, 0, 0, 0, 12, 12}},      {'!', {4, 4, 4, 4, 4, 0, 4}},
    {'-', {0, 0, 0, 31, 0, 0, 0}},       {':', {0, 12, 12, 0, 12, 12, 0}},
    {'/', {1, 1, 2, 4, 8, 16, 16}},      {'?', {14, 17, 1, 2, 4, 0, 4}},
    {'*', {0, 21, 14, 31, 14, 21, 0}},   {'+', {0, 4, 4, 31, 4, 4, 0}},
};

const cGlyph* FindGlyph(char c) {
  // Lower-case letters fold to upper case, the only letters the table holds; any other character
  // with no entry yields nullptr.
  if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
  for (const cGlyph& g : kGlyphs)
    if (g.m_Char == c) return &g;
  return nullptr;
}

// Appends the low byte first; bits above 16 are dropped.
void PutLe16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back((uint8_t)v);
  out.push_back((uint8_t)(v >> 8));
}
// Little-endian: low half, then high half, so 0x12345678 appends the bytes 78 56 34 12.
void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}

}  // namespace

const std::vector<cDemoColor>& DemoPalette() {
  // Built on the first call and shared by all later calls; C++ initialises a function-local static
  // once, even when first calls run at the same time.
  static const std::vector<cDemoColor> palette = BuildPalette();
  return palette;
}

// Ramp 0 shade 0 is 17 and ramp 1 shade 0 is 33; arguments are not range-checked, so shade 16 of
// ramp 0 gives the same number as shade 0 of ramp 1.
uint8_t DemoShade(int ramp, int shade) { return (uint8_t)(17 + ramp * 16 + shade); }

// Pixels are row-major, width times height bytes, each set to fill.
cDemoCanvas::cDemoCanvas(int width, int height, uint8_t fill)
    : m_Width(width), m_Height(height), m_Pixels((size_t)width * height, fill) {}

uint8_t cDemoCanvas::Get(int x, int y) const {
  // Reads outside the canvas return kTransparent, which Paste treats as nothing to copy.
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return kTransparent;
  return m_Pixels[(size_t)y * m_Width + x];
}

void cDemoCanvas::Set(int x, int y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
  m_Pixels[(size_t)y * m_Width + x] = colour;
}

// Clips pixel by pixel through Set; a zero or negative w or h draws nothing.
void cDemoCanvas::FillRect(int x, int y, int w, int h, uint8_t colour) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, colour);
}

// Draws four one-pixel strips, so each corner is drawn twice, and a w or h of 1 gives a solid
// line.
void cDemoCanvas::FrameRect(int x, int y, int w, int h, uint8_t colour) {
  FillRect(x, y, w, 1, colour);
  FillRect(x, y + h - 1, w, 1, colour);
  FillRect(x, y, 1, h, colour);
  FillRect(x + w - 1, y, 1, h, colour);
}

// Adding r / 2 to r * r rounds the outline. For r = 2 the limit is 5, so (1, 2) is filled but the
// corner (2, 2), at 8, is not. For r = 0 only the centre pixel is set.
void cDemoCanvas::FillCircle(int cx, int cy, int r, uint8_t colour) {
  for (int j = -r; j <= r; ++j)
    for (int i = -r; i <= r; ++i)
      if (i * i + j * j <= r * r + r / 2) Set(cx + i, cy + j, colour);
}

// Steps an integer error term, moving x, y or both on each step. It sets both end points and works
// in every direction. dy is kept negative, so err starts at dx + dy.
void cDemoCanvas::Line(int x1, int y1, int x2, int y2, uint8_t colour) {
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
  for (;;) {
    Set(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
}

// Character n starts at x + n * 6 * scale whether or not it has a glyph, so unknown characters
// leave a blank cell; column 0 tests bit 16.
void cDemoCanvas::Text(int x, int y, const std::string& text, uint8_t colour, int scale) {
  for (size_t n = 0; n < text.size(); ++n) {
    const cGlyph* g = FindGlyph(text[n]);
    if (!g) continue;
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (g->m_Rows[row] & (16 >> col))
          FillRect(x + (int)n * 6 * scale + col * scale, y + row * scale, scale, scale, colour);
  }
}

// Get and Set clip both areas, so the source rectangle may run outside from and the target outside
// this canvas.
void cDemoCanvas::Paste(int x, int y, const cDemoCanvas& from, int fx, int fy, int w, int h) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      uint8_t c = from.Get(fx + i, fy + j);
      if (c != kTransparent) Set(x + i, y + j, c);
    }
}

std::vector<uint8_t> cDemoCanvas::BmpBytes(const std::vector<cDemoColor>& palette) const {
  // Each stored row is padded to a multiple of 4 bytes; for example, width 5 gives 8.
  const uint32_t row = (uint32_t)(m_Width + 3) & ~3u;
  // A 14-byte file header, a 40-byte info header and a 256-entry table of 4 bytes each, so pixels
  // start at byte 1078.
  const uint32_t offset = 14 + 40 + 256 * 4;
  const uint32_t size = offset + row * (uint32_t)m_Height;
  std::vector<uint8_t> out;
  out.reserve(size);
  out.push_back('B');
  out.push_back('M');
  // Total file size, then the two reserved 16-bit fields written together as one zero.
  PutLe32(out, size);
  PutLe32(out, 0);
  PutLe32(out, offset);
  PutLe32(out, 40);
  PutLe32(out, (uint32_t)m_Width);
  PutLe32(out, (uint32_t)m_Height);  // positive: rows stored bottom-up
  PutLe16(out, 1);
  PutLe16(out, 8);
  PutLe32(out, 0);  // no compression
  PutLe32(out, row * (uint32_t)m_Height);
  PutLe32(out, 2835);  // 72 dots per inch
  PutLe32(out, 2835);
  // Colours used and colours important, both set to the full table.
  PutLe32(out, 256);
  PutLe32(out, 256);
  for (int i = 0; i < 256; ++i) {
    // A palette shorter than 256 is padded with black; entries past 255 are ignored.
    cDemoColor c = i < (int)palette.size() ? palette[i] : cDemoColor();
    out.push_back(c.m_Blue);
    out.push_back(c.m_Green);
    out.push_back(c.m_Red);
    out.push_back(0);
  }
  // Writes the last canvas row first, to match the positive height.
  for (int y = m_Height - 1; y >= 0; --y) {
    const uint8_t* p = &m_Pixels[(size_t)y * m_Width];
    out.insert(out.end(), p, p + m_Width);
    for (uint32_t pad = (uint32_t)m_Width; pad < row; ++pad) out.push_back(0);
  }
  return out;
}

bool DemoWriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // Through the project path layer: backslashes separate folders natively too.
  FILE* fp = SysOpenFile(path.c_str(), "wb");
  if (!fp) return false;
  // fclose runs even after a short write; the result is true only when both the write and the
  // close succeeded.
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
  return std::fclose(fp) == 0 && ok;
}
