// 256-colour pictures drawn by code for the demo project: an indexed canvas
// with a few drawing primitives, a small block font, and the BMP writer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One palette colour as stored in a BMP colour table.
struct cDemoColor {
  uint8_t m_Blue = 0, m_Green = 0, m_Red = 0, m_Reserved = 0;
};

// The demo project's palette (bmp\plt\Palette.bmp). Index 0 is the
// transparent colour, 15 the Editor's background, 16 the front end's
// background, 240 the frame colour and 241/242 the text colours.
const std::vector<cDemoColor>& DemoPalette();

// Named palette numbers the drawings use.
enum : uint8_t {
  kTransparent = 0,
  kBlack = 1,
  kDarkGrey = 2,
  kGrey = 3,
  kLightGrey = 4,
  kRed = 5,
  kGreen = 6,
  kBlue = 7,
  kYellow = 8,
  kCyan = 9,
  kOrange = 10,
  kSkin = 11,
  kBrown = 12,
  kDarkGreen = 13,
  kPurple = 14,
  kEditorBack = 15,
  kFrontBack = 16,
  kFrame = 240,
  kText = 241,
  kTextYellow = 242,
  kWhite = 255,
};
// Palette number of shade 0..15 (dark to light) of ramp 0..9: grey, red,
// orange, yellow, green, cyan, blue, purple, brown, pink.
uint8_t DemoShade(int ramp, int shade);

class cDemoCanvas {
 public:
  cDemoCanvas(int width, int height, uint8_t fill = kTransparent);
  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  uint8_t Get(int x, int y) const;
  void Set(int x, int y, uint8_t colour);  // ignores points outside
  void FillRect(int x, int y, int w, int h, uint8_t colour);
  void FrameRect(int x, int y, int w, int h, uint8_t colour);
  void FillCircle(int cx, int cy, int r, uint8_t colour);
  void Line(int x1, int y1, int x2, int y2, uint8_t colour);
  // Text in the 5 x 7 block font (A-Z, 0-9 and " .!-:/?*+"), each dot
  // scale x scale pixels, 6 x scale pixels per character.
  void Text(int x, int y, const std::string& text, uint8_t colour, int scale = 1);
  static int TextWidth(const std::string& text, int scale = 1) { return 6 * scale * (int)text.size(); }
  // Copies a w x h area of another canvas; transparent pixels are skipped.
  void Paste(int x, int y, const cDemoCanvas& from, int fx, int fy, int w, int h);

  // The whole file of an uncompressed 8-bit BMP with the demo palette
  // (rows bottom-up, padded to 4 bytes).
  std::vector<uint8_t> BmpBytes(const std::vector<cDemoColor>& palette) const;

 private:
  int m_Width, m_Height;
  std::vector<uint8_t> m_Pixels;  // top-down rows
};

// Writes bytes to a file (creating nothing else); false on failure.
bool DemoWriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
