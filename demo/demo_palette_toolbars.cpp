#include "demo/demo_palette_toolbars.h"

namespace {

// A pencil from (x, y) at its tip, pointing down-left, length n.
void Pencil(cDemoCanvas& c, int x, int y, int n) {
  for (int i = 0; i < n; ++i) {
    const uint8_t body = i < 2 ? uint8_t(kBlack) : i < n - 2 ? uint8_t(kYellow) : uint8_t(kRed);
    c.Set(x + i, y - i, body);
    c.Set(x + i + 1, y - i, i < 2 ? uint8_t(kBlack) : body);
    c.Set(x + i, y - i - 1, i < 2 ? uint8_t(kBlack) : uint8_t(kOrange));
  }
}

// A mouse at (x, y), 8 x 11, with the right button lit.
void Mouse(cDemoCanvas& c, int x, int y) {
  c.FillRect(x, y, 8, 11, kWhite);
  c.FrameRect(x, y, 8, 11, kBlack);
  c.Line(x, y + 4, x + 7, y + 4, kBlack);
  c.Line(x + 4, y, x + 4, y + 4, kBlack);
  c.FillRect(x + 5, y + 1, 2, 3, kRed);
}

}  // namespace

cDemoCanvas PenToolbarStrip() {
  cDemoCanvas c(16 * 5, 15, kLightGrey);
  // 0: the pencil.
  Pencil(c, 2, 12, 11);
  // 1: a straight line with its two end points.
  c.FillRect(16 + 1, 11, 3, 3, kBlue);
  c.Line(16 + 2, 12, 16 + 13, 2, kBlack);
  c.FillRect(16 + 12, 1, 3, 3, kBlue);
  // 2: an open rectangle.
  c.FrameRect(32 + 2, 3, 12, 9, kBlack);
  c.FrameRect(32 + 3, 4, 10, 7, kBlue);
  // 3: a paint bucket pouring.
  c.FillRect(48 + 3, 5, 7, 7, kGrey);
  c.FrameRect(48 + 3, 5, 7, 7, kBlack);
  c.Line(48 + 3, 5, 48 + 6, 2, kBlack);
  c.Line(48 + 9, 5, 48 + 6, 2, kBlack);
  c.FillRect(48 + 11, 6, 2, 6, kBlue);
  c.FillRect(48 + 10, 12, 4, 2, kBlue);
  // 4: a cell with a pencil over it (the cell's own data).
  c.FillRect(64 + 1, 3, 9, 9, kBrown);
  c.FrameRect(64 + 1, 3, 9, 9, kBlack);
  Pencil(c, 64 + 6, 13, 9);
  return c;
}

cDemoCanvas PaletteEditToolbarStrip() {
  cDemoCanvas c(16 * 2, 15, kLightGrey);
  // 0: right click edits: the mouse and a pencil.
  Mouse(c, 1, 2);
  Pencil(c, 8, 13, 7);
  // 1: right click opens a menu: the mouse and a menu of three lines.
  Mouse(c, 16 + 1, 2);
  c.FillRect(16 + 9, 3, 6, 10, kWhite);
  c.FrameRect(16 + 9, 3, 6, 10, kBlack);
  for (int y : {5, 8, 11}) c.Line(16 + 10, y, 16 + 13, y, y == 8 ? kBlue : kBlack);
  return c;
}
