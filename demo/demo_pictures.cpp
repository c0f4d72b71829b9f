#include "demo/demo_pictures.h"

#include <cstdio>
#include <functional>

#include "demo/demo_bitmap.h"
#include "demo/demo_palette_toolbars.h"

namespace {

// ---- characters -----------------------------------------------------------

// A small hero facing left in the 32 x 32 cell at (x, y); frame 0-3 walk,
// 4 jump, 5 fall, 6 attack, 7 damage, others stand.
void DrawHero(cDemoCanvas& c, int x, int y, int frame, uint8_t suit) {
  int bob = (frame < 4 && (frame & 1)) ? 1 : 0;
  uint8_t skin = frame == 7 ? kRed : kSkin;
  c.FillRect(x + 10, y + 3 + bob, 12, 4, kBrown);    // hair
  c.FillRect(x + 10, y + 6 + bob, 12, 8, skin);      // face
  c.FillRect(x + 12, y + 9 + bob, 2, 2, kBlack);     // eye (left side)
  c.FillRect(x + 10, y + 14 + bob, 12, 9, suit);     // body
  c.FillRect(x + 10, y + 18 + bob, 12, 2, kYellow);  // belt
  int arm = frame == 6 ? -8 : 0;                     // attack: arm out
  c.FillRect(x + 6 + arm + (frame == 6 ? 0 : 2), y + 15 + bob, frame == 6 ? 12 : 3, 3, skin);
  if (frame == 6) c.FillRect(x + 0, y + 14, 6, 2, kLightGrey);  // blade
  int step = frame < 4 ? (frame % 2 ? 2 : -2) * (frame < 2 ? 1 : -1) : 0;
  if (frame == 4) step = 3;
  c.FillRect(x + 11 + step, y + 23, 4, 7, kBlue);  // legs
  c.FillRect(x + 17 - step, y + 23, 4, 7, kBlue);
  c.FillRect(x + 10 + step, y + 29, 5, 2, kBlack);  // shoes
  c.FillRect(x + 17 - step, y + 29, 5, 2, kBlack);
}

// Enemy kinds: 0 blob, 1 bat, 2 walker, 3 ghost, 4 turret.
void DrawEnemy(cDemoCanvas& c, int x, int y, int kind, int frame, uint8_t body) {
  int f = frame & 1;
  switch (kind % 5) {
    case 0:  // blob
      c.FillCircle(x + 16, y + 22 - f, 9 + f, body);
      c.FillRect(x + 7, y + 26, 18, 5, body);
      c.FillRect(x + 11, y + 18, 3, 3, kWhite);
      c.FillRect(x + 12, y + 19, 1, 1, kBlack);
      break;
    case 1:  // bat
      c.FillCircle(x + 16, y + 14, 5, body);
      c.Line(x + 11, y + 14, x + 2, y + 8 + 8 * f, body);
      c.Line(x + 11, y + 15, x + 3, y + 10 + 8 * f, body);
      c.Line(x + 21, y + 14, x + 30, y + 8 + 8 * f, body);
      c.Line(x + 21, y + 15, x + 29, y + 10 + 8 * f, body);
      c.FillRect(x + 13, y + 12, 2, 2, kRed);
      break;
    case 2:  // walker
      c.FillRect(x + 8, y + 8, 16, 16, body);
      c.FillRect(x + 10, y + 12, 4, 4, kWhite);
      c.FillRect(x + 10, y + 13, 2, 2, kBlack);
      c.FillRect(x + 9 + 2 * f, y + 24, 4, 7, kBlack);
      c.FillRect(x + 19 - 2 * f, y + 24, 4, 7, kBlack);
      break;
    case 3:  // ghost
      c.FillCircle(x + 16, y + 13 + f, 10, body);
      c.FillRect(x + 6, y + 13 + f, 21, 12, body);
      for (int i = 0; i < 4; ++i) c.FillRect(x + 6 + i * 6, y + 25 + f, 3, 3, body);
      c.FillRect(x + 10, y + 10 + f, 3, 4, kBlack);
      break;
    default:  // turret
      c.FillRect(x + 6, y + 18, 20, 13, body);
      c.FillCircle(x + 16, y + 18, 7, body);
      c.FillRect(x + 0, y + 14 + f, 12, 4, kDarkGrey);
      break;
  }
}

cDemoCanvas CharacterSheet(int sheet) {
  cDemoCanvas c(640, 480);
  for (int row = 0; row < 15; ++row) {
    uint8_t body = DemoShade((row + sheet * 3) % 10, 9);
    for (int frame = 0; frame < 20; ++frame) {
      // Graphic n is row n mod 15 of sheet n div 15: graphic 1, the demo
      // hero, is row 1 of the first sheet.
      if (sheet == 0 && row == 1)
        DrawHero(c, frame * 32, row * 32, frame, kBlue);
      else if (sheet == 0 && row == 0)
        DrawHero(c, frame * 32, row * 32, frame, kRed);
      else
        DrawEnemy(c, frame * 32, row * 32, row + sheet, frame, body);
    }
  }
  return c;
}

// ---- blocks, items, shots, marks --------------------------------------------

// Block kinds by row: ground, dirt (dark soil in column 1), brick, stone, question, ice, lava,
// spikes, ladder, water, cloud, wood, metal, grass, glass.
void DrawBlock(cDemoCanvas& c, int x, int y, int kind, int tint) {
  auto shade = [tint](int ramp, int s) { return DemoShade((ramp + tint) % 10, s); };
  switch (kind) {
    case 0:
      c.FillRect(x, y, 32, 32, kBrown);
      c.FillRect(x, y, 32, 8, tint ? shade(4, 8) : (uint8_t)kGreen);
      for (int i = 0; i < 32; i += 4) c.Set(x + i + 1, y + 8, kDarkGreen);
      c.Set(x + 8, y + 18, kBlack), c.Set(x + 22, y + 25, kBlack);
      break;
    case 1:
      // Column 1 is dark soil (kDemoDarkSoil): a plain dark floor that
      // light stage-end texts stand out on.
      c.FillRect(x, y, 32, 32, tint == 1 ? DemoShade(8, 1) : (uint8_t)kBrown);
      for (int i = 0; i < 6; ++i)
        c.Set(x + (i * 11) % 29 + 2, y + (i * 7) % 27 + 3, tint == 1 ? DemoShade(8, 0) : (uint8_t)kBlack);
      break;
    case 2:
      c.FillRect(x, y, 32, 32, shade(1, 7));
      for (int r = 0; r < 4; ++r) {
        c.FillRect(x, y + r * 8, 32, 1, kDarkGrey);
        for (int k = (r & 1) * 8; k < 32; k += 16) c.FillRect(x + k, y + r * 8, 1, 8, kDarkGrey);
      }
      break;
    case 3:
      c.FillRect(x, y, 32, 32, kGrey);
      c.FrameRect(x, y, 32, 32, kDarkGrey);
      c.Line(x + 4, y + 4, x + 12, y + 14, kDarkGrey);
      break;
    case 4:
      c.FillRect(x, y, 32, 32, kOrange);
      c.FrameRect(x, y, 32, 32, kBrown);
      c.Text(x + 11, y + 9, "?", kWhite, 2);
      break;
    case 5:
      c.FillRect(x, y, 32, 32, shade(5, 12));
      c.Line(x + 4, y + 26, x + 26, y + 4, kWhite);
      break;
    case 6:
      c.FillRect(x, y, 32, 32, kRed);
      for (int i = 0; i < 32; i += 8) c.FillCircle(x + i + 4, y + 6, 3, kYellow);
      break;
    case 7:
      for (int i = 0; i < 4; ++i)
        for (int h = 0; h < 16; ++h) c.FillRect(x + i * 8 + h / 4, y + 16 + h, 8 - h / 2, 1, kLightGrey);
      c.FillRect(x, y + 28, 32, 4, kDarkGrey);
      break;
    case 8:
      c.FillRect(x + 6, y, 3, 32, kBrown);
      c.FillRect(x + 23, y, 3, 32, kBrown);
      for (int r = 4; r < 32; r += 8) c.FillRect(x + 6, y + r, 20, 2, kBrown);
      break;
    case 9:
      c.FillRect(x, y + 4, 32, 28, shade(6, 10));
      for (int i = 0; i < 32; i += 8) c.Line(x + i, y + 4, x + i + 4, y + 2, kWhite);
      break;
    case 10:
      c.FillCircle(x + 10, y + 16, 8, kWhite);
      c.FillCircle(x + 22, y + 16, 8, kWhite);
      c.FillRect(x + 4, y + 16, 24, 8, kWhite);
      break;
    case 11:
      c.FillRect(x, y, 32, 32, shade(8, 9));
      for (int r = 0; r < 32; r += 8) c.FillRect(x, y + r, 32, 1, shade(8, 4));
      break;
    case 12:
      c.FillRect(x, y, 32, 32, kLightGrey);
      c.FrameRect(x + 2, y + 2, 28, 28, kGrey);
      for (int i = 0; i < 4; ++i) c.Set(x + 5 + (i & 1) * 21, y + 5 + (i >> 1) * 21, kDarkGrey);
      break;
    case 13:
      for (int i = 0; i < 32; i += 3) c.Line(x + i, y + 31, x + i + 1, y + 20 + (i * 5) % 9, kGreen);
      break;
    default:
      c.FillRect(x, y, 32, 32, shade(5, 14));
      c.FrameRect(x, y, 32, 32, kWhite);
      break;
  }
}

cDemoCanvas BlockSheet() {
  cDemoCanvas c(256, 480);
  for (int col = 0; col < 8; ++col)
    for (int row = 0; row < 15; ++row) DrawBlock(c, col * 32, row * 32, row, col);
  return c;
}

// Item kinds by row: coin, heart, star, key, gem, mushroom, 1UP, potion,
// sword, shield, clock, bomb, apple, ring, flag. Frame 1 is a blink.
void DrawItem(cDemoCanvas& c, int x, int y, int kind, int frame, int tint) {
  uint8_t col = DemoShade((kind + tint) % 10, 9);
  int s = frame ? 1 : 0;
  switch (kind) {
    case 0:
      c.FillCircle(x + 16, y + 16, 10 - 2 * s, kYellow);
      c.FillRect(x + 15, y + 10, 2, 12, kOrange);
      break;
    case 1:
      c.FillCircle(x + 11, y + 12, 6, kRed);
      c.FillCircle(x + 21, y + 12, 6, kRed);
      for (int h = 0; h < 12; ++h) c.FillRect(x + 5 + h, y + 14 + h, 22 - 2 * h, 1, kRed);
      break;
    case 2:
      c.Line(x + 16, y + 3, x + 22, y + 28, kYellow);
      c.Line(x + 22, y + 28, x + 4, y + 12, kYellow);
      c.Line(x + 4, y + 12, x + 28, y + 12, kYellow);
      c.Line(x + 28, y + 12, x + 10, y + 28, kYellow);
      c.Line(x + 10, y + 28, x + 16, y + 3, kYellow);
      c.FillCircle(x + 16, y + 16, 5 + s, kYellow);
      break;
    case 3:
      c.FillCircle(x + 10, y + 12, 6, kYellow);
      c.FillCircle(x + 10, y + 12, 2, kTransparent);
      c.FillRect(x + 15, y + 11, 14, 3, kYellow);
      c.FillRect(x + 24, y + 14, 3, 5, kYellow);
      break;
    case 6:
      c.Text(x + 3, y + 9, "1UP", s ? kWhite : kGreen, 2);
      break;
    default:
      c.FillCircle(x + 16, y + 16, 11, col);
      c.FillCircle(x + 12, y + 12, 3, s ? kWhite : kLightGrey);
      c.Text(x + 13, y + 13, std::string(1, (char)('A' + kind)), kBlack, 1);
      break;
  }
}

cDemoCanvas ItemSheet() {
  cDemoCanvas c(256, 480);
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 15; ++row)
      for (int f = 0; f < 2; ++f) DrawItem(c, col * 64 + f * 32, row * 32, row, f, col);
  return c;
}

// Half-size icons: every second pixel of the first frame of each item.
cDemoCanvas ItemMiniSheet(const cDemoCanvas& items) {
  cDemoCanvas c(128, 240);
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 15; ++row)
      for (int f = 0; f < 2; ++f)
        for (int j = 0; j < 16; ++j)
          for (int i = 0; i < 16; ++i)
            c.Set(col * 32 + f * 16 + i, row * 16 + j,
                  items.Get(col * 64 + f * 32 + 2 * i, row * 32 + 2 * j));
  return c;
}

cDemoCanvas ShotSheet() {
  cDemoCanvas c(128, 480);
  for (int gcol = 0; gcol < 4; ++gcol)
    for (int row = 0; row < 30; ++row)
      for (int f = 0; f < 2; ++f) {
        int x = (2 * gcol + f) * 16, y = row * 16;
        uint8_t col = DemoShade((row + gcol) % 10, 10 + f * 3);
        switch (row % 3) {
          case 0:
            c.FillCircle(x + 8, y + 8, 4 + f, col);
            break;  // ball
          case 1:
            c.FillRect(x + 1, y + 7, 12, 2, col);  // arrow, pointing left
            c.Line(x + 1, y + 8, x + 5, y + 4, col);
            c.Line(x + 1, y + 8, x + 5, y + 12, col);
            break;
          default:
            c.Line(x + 2, y + 2, x + 13, y + 13, col);  // spark
            c.Line(x + 13, y + 2, x + 2, y + 13, col);
            c.Set(x + 8, y + 8 - f, kWhite);
            break;
        }
      }
  return c;
}

cDemoCanvas MarkSheet() {
  cDemoCanvas c(128, 480);
  const char* marks = "!?*+-123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0./:?!*+";
  for (int n = 0; n < 60; ++n) {
    int x = (n / 15) * 32, y = (n % 15) * 32;
    c.FillCircle(x + 16, y + 16, 10, DemoShade(n % 10, 7));
    c.Text(x + 11, y + 9, std::string(1, marks[n % 48]), kWhite, 2);
  }
  return c;
}

// ---- system pictures --------------------------------------------------------

cDemoCanvas AccessorySheet() {
  cDemoCanvas c(128, 256);
  // 32 x 32 cursor (hand-like arrow) at (0, 0); 16 x 16 cursors at (64, 0)
  // and (80, 0); the clear mark at (96, 0).
  for (int h = 0; h < 16; ++h) c.FillRect(4 + h, 8 + h / 2, 2, 16 - h, kYellow);
  c.FillRect(4, 14, 20, 4, kYellow);
  for (int h = 0; h < 8; ++h) c.FillRect(66 + h, 4 + h / 2, 1, 8 - h, kYellow);
  for (int h = 0; h < 8; ++h) c.FillRect(82 + h, 4 + h / 2, 1, 8 - h, kCyan);
  c.FillCircle(112, 16, 12, kRed);
  c.Text(101, 13, "CLR", kWhite, 1);
  // Status icons at (0..64, 32): world score, score, HP, SP, lives.
  c.Text(2, 36, "W", kYellow, 1);
  c.Text(18, 36, "S", kYellow, 1);
  c.FillCircle(40, 40, 5, kRed);
  c.FillCircle(56, 40, 5, kBlue);
  // Lives: the hero in small, whole within its 16 x 16 cell.
  c.FillRect(69, 33, 7, 2, kBrown);
  c.FillRect(69, 35, 7, 4, kSkin);
  c.FillRect(70, 36, 1, 1, kBlack);
  c.FillRect(68, 39, 9, 5, kBlue);
  c.FillRect(68, 41, 9, 1, kYellow);
  c.FillRect(69, 44, 3, 3, kBlue);
  c.FillRect(73, 44, 3, 3, kBlue);
  // Pop-up at (0, 48) and the ranking mark at (16, 48); the walker of the
  // world map, each facing with its second step 32 dots right: down at
  // (0, 64), up at (64, 64), left at (64, 96), right at (0, 96).
  c.Text(3, 52, "+", kYellow, 1);
  c.FillCircle(24, 56, 4, kTextYellow);
  const int walker[4][2] = {{0, 64}, {64, 64}, {64, 96}, {0, 96}};
  for (auto& w : walker) {
    DrawHero(c, w[0], w[1], 0, kBlue);
    DrawHero(c, w[0] + 32, w[1], 1, kBlue);
  }
  // Bars: frames 50 x 16 at (0, 128) HP and (64, 128) SP, fills at rows 144
  // (long) and 160 (short); small 50 x 2 bars from row 208.
  for (int k = 0; k < 2; ++k) {
    int x = 64 * k;
    uint8_t fill = k ? kBlue : kRed;
    c.FillRect(x, 128, 50, 16, kBlack);
    c.FrameRect(x, 128, 50, 16, kWhite);
    c.FillRect(x, 144, 50, 16, fill);
    c.FillRect(x, 160, 50, 16, DemoShade(k ? 6 : 1, 13));
    c.FillRect(x, 208, 50, 2, kBlack);
    c.FillRect(x, 210, 50, 2, fill);
    c.FillRect(x, 212, 50, 2, DemoShade(k ? 6 : 1, 13));
    c.FillRect(x, 214, 50, 2, kWhite);
  }
  return c;
}

// The banners of the play scene, each in the cell its phase draws: STAGE
// (0, 0) with the stage number's large digits (32 x 32, digit d at
// (32 d, 160)), REPLAY (0, 32) of a played-back replay and CLEAR (0, 64) of
// the stage end, each 128 x 32; GAME OVER in the 144 x 32 cell (0, 96) of
// game over; READY in the 80 x 32 cell (0, 192).
cDemoCanvas WordSheet() {
  cDemoCanvas c(320, 224);
  auto banner = [&c](int y, const std::string& text, uint8_t colour) {
    int w = cDemoCanvas::TextWidth(text, 3);
    c.Text((128 - w) / 2, y + 5, text, colour, 3);
  };
  banner(0, "STAGE", kYellow);
  banner(32, "REPLAY", kCyan);
  banner(64, "CLEAR", kGreen);
  // Nine letters of the large font would be wider than the cell: the
  // middle size, centred (the font's advance leaves one spare column).
  const std::string game_over = "GAME OVER";
  c.Text((144 - cDemoCanvas::TextWidth(game_over, 2) + 2) / 2, 96 + 9, game_over, kRed, 2);
  for (int d = 0; d < 10; ++d) c.Text(32 * d + 6, 163, std::string(1, (char)('0' + d)), kWhite, 3);
  c.Text(4, 197, "READY", kYellow, 2);
  return c;
}

cDemoCanvas WindowPicture() {
  cDemoCanvas c(640, 480);
  for (int y = 0; y < 480; ++y) c.FillRect(0, y, 640, 1, DemoShade(6, 1 + (y / 60) % 3));
  return c;
}

cDemoCanvas StatusWindowPicture() {
  // Near black, so that the light texts of the status window (the second
  // font's thin strokes, "∞" among them) stand out.
  cDemoCanvas c(640, 32, kBlack);
  c.FillRect(0, 0, 640, 20, DemoShade(6, 0));
  c.FillRect(0, 19, 640, 1, kGrey);
  return c;
}

cDemoCanvas TitlePicture() {
  cDemoCanvas c(640, 480);
  for (int y = 0; y < 480; ++y) c.FillRect(0, y, 640, 1, DemoShade(6, 2 + y / 48));
  for (int x = 0; x < 640; x += 4) c.FillRect(x, 360 + (x * 7 % 40), 4, 120, kDarkGreen);
  c.FillRect(0, 440, 640, 40, kBrown);
  c.Text(320 - cDemoCanvas::TextWidth("DEMO QUEST", 8) / 2, 96, "DEMO QUEST", kYellow, 8);
  c.Text(320 - cDemoCanvas::TextWidth("A SIDE-VIEW ACTION DEMO", 2) / 2, 180, "A SIDE-VIEW ACTION DEMO",
         kWhite, 2);
  cDemoCanvas hero(32, 32);
  DrawHero(hero, 0, 0, 0, kBlue);
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i)
      if (hero.Get(i, j) != kTransparent) c.FillRect(288 + 2 * i, 376 + 2 * j, 2, 2, hero.Get(i, j));
  return c;
}

cDemoCanvas GameModePicture() {
  const char* items[] = {"START", "CONTINUE", "CHALLENGE", "FREE PLAY", "REPLAY", "OPTION", "EXIT"};
  cDemoCanvas c(192, 224);
  for (int i = 0; i < 7; ++i) c.Text(4, 32 * i + 9, items[i], kWhite, 2);
  return c;
}

cDemoCanvas SymbolSheet() {
  cDemoCanvas c(416, 32);
  for (int k = 0; k < 26; ++k) {
    int x = 16 * k;
    c.FillCircle(x + 8, 8, 6, DemoShade(k % 10, 8));
    c.Text(x + 6, 5, std::string(1, (char)('A' + k)), kWhite, 1);
  }
  return c;
}

cDemoCanvas DebugPicture() {
  cDemoCanvas c(256, 16);
  c.Text(0, 0, "0123456789 FPS DEBUG", kWhite, 1);
  c.Text(0, 8, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", kYellow, 1);
  return c;
}

cDemoCanvas WorldMapChips() {
  // Ten chips, five per row: grass, sea, sand, forest, mountain, road,
  // bridge, snow, lava, castle floor.
  cDemoCanvas c(160, 64);
  const uint8_t base[10] = {kGreen,           kBlue,  DemoShade(3, 12), kDarkGreen, kGrey,
                            DemoShade(8, 10), kBrown, kWhite,           kRed,       kLightGrey};
  for (int n = 0; n < 10; ++n) {
    int x = (n % 5) * 32, y = (n / 5) * 32;
    c.FillRect(x, y, 32, 32, base[n]);
    if (n == 3) c.FillCircle(x + 16, y + 14, 9, kGreen);
    if (n == 4)
      for (int h = 0; h < 20; ++h) c.FillRect(x + 16 - h / 2, y + 6 + h, h + 1, 1, kDarkGrey);
    if (n == 6)
      for (int k = 0; k < 32; k += 6) c.FillRect(x + k, y, 2, 32, kBlack);
  }
  return c;
}

cDemoCanvas WorldEventSheet() {
  // Column 0: events not cleared (red flag), column 1: cleared (blue flag);
  // one row per event graphic.
  cDemoCanvas c(64, 256);
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 2; ++col) {
      int x = col * 32, y = row * 32;
      c.FillRect(x + 8, y + 4, 2, 26, kBrown);
      c.FillRect(x + 10, y + 4, 14, 10, col ? kBlue : kRed);
      c.Text(x + 14, y + 6, std::string(1, (char)('1' + row)), kWhite, 1);
      c.FillRect(x + 4, y + 28, 16, 3, kDarkGrey);
    }
  return c;
}

// A 640 x 480 backdrop: sky ramp, hills and clouds; key-coloured sky above
// the hills when transparent is set (upper layers of the stage backdrop).
cDemoCanvas Backdrop(int variant, bool transparent) {
  cDemoCanvas c(640, 480);
  if (!transparent)
    for (int y = 0; y < 480; ++y) c.FillRect(0, y, 640, 1, DemoShade((5 + variant) % 10, 13 - y / 60));
  for (int k = 0; k < 5; ++k)
    c.FillCircle(64 + k * 128 + variant * 16, 320 + (k * 37 % 60), 90, DemoShade(4, 4 + k % 3));
  c.FillRect(0, 400, 640, 80, DemoShade(4, 4));
  for (int k = 0; k < 4; ++k) {
    int x = (k * 171 + variant * 40) % 600, y = 60 + (k * 53) % 120;
    c.FillCircle(x, y, 18, kWhite);
    c.FillCircle(x + 22, y + 4, 14, kWhite);
  }
  return c;
}

// The palette picture as the Game reads it at 16 and 32 bits (the format of
// docs/formats/palette-picture.md): 16 x 24, rows 0-7 the transparent colour
// 0, entry i one pixel at column i % 16, row 8 + i / 16.
cDemoCanvas PalettePicture() {
  cDemoCanvas c(16, 24, 0);
  for (int i = 0; i < 256; ++i) c.FillRect(i % 16, 8 + i / 16, 1, 1, (uint8_t)i);
  return c;
}

// Editor toolbar strips: n images of 16 x 15.
cDemoCanvas ToolbarStrip(int n, uint8_t colour) {
  cDemoCanvas c(16 * n, 15, kLightGrey);
  for (int i = 0; i < n; ++i) {
    c.FrameRect(16 * i + 1, 1, 14, 13, kDarkGrey);
    c.Text(16 * i + 6, 4, std::string(1, (char)('1' + i)), colour, 1);
  }
  return c;
}

// The stage editor's palette kinds: a brick block, a small figure, a coin.
cDemoCanvas PaletteKindStrip() {
  cDemoCanvas c(48, 15, kLightGrey);
  c.FillRect(1, 2, 14, 11, kBrown);
  for (int y : {5, 9}) c.FillRect(1, y, 14, 1, kLightGrey);
  for (int x : {5, 11}) c.FillRect(x, 2, 1, 3, kLightGrey);
  c.FillRect(8, 6, 1, 3, kLightGrey);
  c.FillRect(3, 10, 1, 3, kLightGrey), c.FillRect(11, 10, 1, 3, kLightGrey);
  c.FillCircle(24, 4, 3, kSkin);
  c.FillRect(21, 7, 7, 5, kBlue);
  c.FillRect(21, 12, 2, 3, kBlack), c.FillRect(26, 12, 2, 3, kBlack);
  c.FillCircle(40, 7, 6, kOrange);
  c.FillCircle(40, 7, 4, kYellow);
  c.FillRect(40, 4, 1, 7, kOrange);
  return c;
}

// Test play: this stage (one play triangle on a map), the whole game (two
// triangles).
cDemoCanvas TestPlayStrip() {
  cDemoCanvas c(32, 15, kLightGrey);
  c.FrameRect(1, 1, 14, 13, kDarkGrey);
  for (int i = 0; i < 5; ++i) c.FillRect(5 + i, 3 + i, 1, 9 - 2 * i, kGreen);
  for (int t = 0; t < 2; ++t)
    for (int i = 0; i < 5; ++i) c.FillRect(18 + 6 * t + i, 3 + i, 1, 9 - 2 * i, t ? kRed : kGreen);
  return c;
}

}  // namespace

// A palette of its own, unlike the project's: a warm ramp (0..63), a sea
// ramp (64..127) and a few dark greens; the rest black.
static std::vector<cDemoColor> SunsetPalette() {
  std::vector<cDemoColor> pal(256);
  for (int i = 0; i < 64; ++i) {
    pal[i].m_Red = (uint8_t)(255 - i);
    pal[i].m_Green = (uint8_t)(60 + i * 2);
    pal[i].m_Blue = (uint8_t)(40 + i);
  }
  for (int i = 0; i < 64; ++i) {
    pal[64 + i].m_Red = (uint8_t)(10 + i / 2);
    pal[64 + i].m_Green = (uint8_t)(40 + i);
    pal[64 + i].m_Blue = (uint8_t)(120 + i * 2);
  }
  for (int i = 0; i < 8; ++i) pal[128 + i].m_Green = (uint8_t)(40 + i * 20);
  return pal;
}

// A sunset over the sea with a hill, in the colours of SunsetPalette.
static cDemoCanvas SunsetPicture() {
  cDemoCanvas c(160, 120, 0);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 160; ++x) c.Set(x, y, (uint8_t)(y < 70 ? y * 63 / 69 : 64 + (y - 70) * 63 / 49));
  c.FillCircle(80, 66, 18, 0);
  for (int x = 0; x < 60; ++x)
    for (int y = 90 - x / 3; y < 120; ++y) c.Set(x, y, (uint8_t)(128 + (x / 8) % 8));
  return c;
}

std::vector<cDemoPicture> WriteDemoPictures(const std::string& root) {
  std::vector<std::pair<std::string, std::function<cDemoCanvas()>>> jobs = {
      {"bmp/plt/Palette.bmp", PalettePicture},
      {"bmp/plt/Palette2.bmp", PalettePicture},
      {"bmp/Debug.bmp", DebugPicture},
      {"bmp/Block.bmp", BlockSheet},
      {"bmp/Shot.bmp", ShotSheet},
      {"bmp/Item.bmp", ItemSheet},
      {"bmp/Item_Mini.bmp", [] { return ItemMiniSheet(ItemSheet()); }},
      {"bmp/Mark.bmp", MarkSheet},
      {"bmp/Window.bmp", WindowPicture},
      {"bmp/StatusWindow.bmp", StatusWindowPicture},
      {"bmp/Title.bmp", TitlePicture},
      {"bmp/GameMode.bmp", GameModePicture},
      {"bmp/Accessory.bmp", AccessorySheet},
      {"bmp/Symbol.bmp", SymbolSheet},
      {"bmp/Word.bmp", WordSheet},
      {"bmp/WorldMapChip.bmp", WorldMapChips},
      {"bmp/WorldEvent.bmp", WorldEventSheet},
      {"bmp/WorldBack.bmp", [] { return Backdrop(3, false); }},
      {"bmp/Back.bmp", [] { return Backdrop(0, false); }},
      {"e_bmp/ToolBar_Palette.bmp", [] { return PaletteKindStrip(); }},
      {"e_bmp/ToolBar_TestPlay.bmp", [] { return TestPlayStrip(); }},
      {"e_bmp/ToolBar_Pen.bmp", PenToolbarStrip},
      {"e_bmp/ToolBar_PltEdit.bmp", PaletteEditToolbarStrip},
      {"e_bmp/ToolBar_WorldPalette.bmp", [] { return ToolbarStrip(2, kPurple); }},
  };
  for (int s = 0; s < 8; ++s)
    jobs.push_back({"bmp/Character" + std::to_string(s + 1) + ".bmp", [s] { return CharacterSheet(s); }});
  // The eight default background layer pictures in the project folder
  // ("背景その1.bmp" .. "背景その8.bmp"). The Windows generator names them
  // through the Shift-JIS file functions; the native one writes the UTF-8
  // name under which Wine shows the Game that Shift-JIS name.
#ifdef _WIN32
  const std::string backdrop = "背景その";
#else
  const std::string backdrop = u8"背景その";
#endif
  for (int s = 0; s < 8; ++s)
    jobs.push_back({backdrop + std::to_string(s + 1) + ".bmp", [s] { return Backdrop(s, s > 0); }});

  std::vector<cDemoPicture> written;
  for (auto& job : jobs) {
    cDemoCanvas canvas = job.second();
    std::string path = root + "/" + job.first;
    if (!DemoWriteFile(path, canvas.BmpBytes(DemoPalette()))) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return {};
    }
    written.push_back({job.first, canvas.Width(), canvas.Height()});
  }
  // A picture with its own colours for the bitmap conversion tool, in the
  // folder its file dialog opens and outside its default output folder
  // (bmp/convert, made empty by the folder tree): a run with the default
  // options writes a new picture there and replaces nothing.
  const std::string sample = "bmp/Sunset.bmp";
  cDemoCanvas sunset = SunsetPicture();
  if (!DemoWriteFile(root + "/" + sample, sunset.BmpBytes(SunsetPalette()))) {
    std::fprintf(stderr, "cannot write %s\n", sample.c_str());
    return {};
  }
  written.push_back({sample, sunset.Width(), sunset.Height()});
  return written;
}
