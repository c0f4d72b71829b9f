// The display state, the palette buffer and the standard descriptor table.
#include <cstdio>
#include <cstring>

#include "game/platform/dd_surface.h"

// Holds the shared display state, a 256-entry palette buffer of four bytes per colour, and a
// counter that is raised whenever a named surface is touched. SetSurfaceDesc packs one row's load
// settings, and InitSurfaceDescTable fills the standard rows 0 to 68 with it. Some rows repeat a
// file as a mirrored copy or as a system-memory twin. Rows named "E" hold no file and give the
// size of a blank work surface instead. InitFontSurfaceDescs gives each font row an empty name
// with the colour key on.
cDisplayState Display;
unsigned char DDPaletteBuffer[256][4];
unsigned DDSurfaceEpoch = 0;

void DDTouchSurface(const DDSURFACEDATA* lpSD) {
  // Only records with a non-empty name other than "E" raise the counter, so blank work rows and
  // unnamed records leave it unchanged.
  if (lpSD && lpSD->szFileName[0] && std::strcmp(lpSD->szFileName, "E") != 0) ++DDSurfaceEpoch;
}

DDSURFACEDESCRIPTOR SetSurfaceDesc(const char* szName, int bColorKey, int nMemKind, int bTwinOnly,
                                   int bIndexImage, int bOptional, int nCellW, int nCellH, int nBlankW,
                                   int nBlankH) {
  DDSURFACEDESCRIPTOR d;
  // A null name becomes empty, and a name longer than the field is cut short by snprintf.
  std::snprintf(d.szName, sizeof d.szName, "%s", szName ? szName : "");
  d.bColorKey = bColorKey;
  d.nMemKind = nMemKind;
  d.bTwinOnly = bTwinOnly;
  d.bIndexImage = bIndexImage;
  d.bOptional = bOptional;
  d.nCellW = nCellW;
  d.nCellH = nCellH;
  d.nBlankW = nBlankW;
  d.nBlankH = nBlankH;
  return d;
}

void InitSurfaceDescTable(DDSURFACEDESCRIPTOR* t) {
  //                       name                           key mem twin idx opt cw  ch  bw   bh
  t[0] = SetSurfaceDesc("bmp\\plt\\Palette.bmp", 0, 1, 0, 0, 0, 0, 0, 0, 0);
  t[1] = SetSurfaceDesc("bmp\\Debug.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
  t[2] = SetSurfaceDesc("bmp\\Block.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
  t[3] = SetSurfaceDesc("bmp\\Block.bmp", 1, 1, 1, 0, 0, 0, 0, 0, 0);
  // Rows 4-21: the character sheets (each plain and mirrored) and the shots.
  t[4] = SetSurfaceDesc("bmp\\Character1.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
  // A cell width of 32 with no cell height makes the loader mirror each 32-pixel column of the
  // sheet.
  t[5] = SetSurfaceDesc("bmp\\Character1.bmp", 1, 0, 0, 0, 0, 32, 0, 0, 0);
  for (int n = 2; n <= 8; ++n) {
    char name[64];
    std::snprintf(name, sizeof name, "bmp\\Character%d.bmp", n);
    // Each sheet takes two rows: Character2 fills rows 6 and 7, and Character8 fills rows 18 and
    // 19.
    int row = 6 + (n - 2) * 2;
    // These sheets are optional, so a missing file leaves its row empty and loading goes on.
    t[row] = SetSurfaceDesc(name, 1, 0, 0, 0, 1, 0, 0, 0, 0);
    t[row + 1] = SetSurfaceDesc(name, 1, 0, 0, 0, 1, 32, 0, 0, 0);
  }
  t[20] = SetSurfaceDesc("bmp\\Shot.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
  t[21] = SetSurfaceDesc("bmp\\Shot.bmp", 1, 0, 0, 0, 0, 16, 0, 0, 0);
  // Rows 22-39: system-memory twins of rows 4-21 for the pixel effects.
  for (int row = 22; row <= 39; ++row) {
    // Row 22 copies row 4 and row 39 copies row 21, keeping the name, key and cells; only the
    // memory kind and the twin flag change.
    t[row] = t[row - 18];
    t[row].nMemKind = 1;
    t[row].bTwinOnly = 1;
  }
  t[40] = SetSurfaceDesc("bmp\\Item.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
  t[41] = SetSurfaceDesc("bmp\\Item.bmp", 1, 1, 1, 0, 0, 0, 0, 0, 0);
  t[42] = SetSurfaceDesc("bmp\\Item_Mini.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
  t[43] = SetSurfaceDesc("bmp\\Mark.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
  t[44] = SetSurfaceDesc("bmp\\Mark.bmp", 1, 1, 1, 0, 0, 0, 0, 0, 0);
  t[45] = SetSurfaceDesc("bmp\\Window.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0);
  t[46] = SetSurfaceDesc("bmp\\StatusWindow.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0);
  t[47] = SetSurfaceDesc("bmp\\Title.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0);
  t[48] = SetSurfaceDesc("bmp\\GameMode.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0);
  t[49] = SetSurfaceDesc("bmp\\Accessory.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
  t[50] = SetSurfaceDesc("bmp\\Symbol.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
  t[51] = SetSurfaceDesc("bmp\\Word.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
  t[52] = SetSurfaceDesc("bmp\\WorldMapChip.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
  t[53] = SetSurfaceDesc("bmp\\WorldEvent.bmp", 1, 1, 0, 0, 0, 0, 0, 0, 0);
  t[54] = SetSurfaceDesc("bmp\\WorldBack.bmp", 0, 1, 0, 0, 1, 0, 0, 0, 0);
  // Rows 55-62: the eight background layers; the play scene renames them.
  t[55] = SetSurfaceDesc("背景その1.bmp", 0, 0, 0, 0, 1, 0, 0, 0, 0);
  static const char* const kBackgrounds[] = {"背景その2.bmp", "背景その3.bmp", "背景その4.bmp",
                                             "背景その5.bmp", "背景その6.bmp", "背景その7.bmp",
                                             "背景その8.bmp"};
  for (int i = 0; i < 7; ++i) t[56 + i] = SetSurfaceDesc(kBackgrounds[i], 1, 0, 0, 0, 1, 0, 0, 0, 0);
  // Blank rows become nBlankW by nBlankH surfaces; for example, row 65 is 640 by 480.
  t[63] = SetSurfaceDesc("E", 1, 1, 0, 0, 0, 0, 0, 256, 960);
  t[64] = SetSurfaceDesc("E", 1, 1, 0, 0, 0, 0, 0, 256, 960);
  t[65] = SetSurfaceDesc("E", 1, 1, 0, 0, 0, 0, 0, 640, 480);
  t[66] = SetSurfaceDesc("E", 0, 1, 0, 0, 0, 0, 0, 640, 480);
  t[67] = SetSurfaceDesc("E", 1, 0, 0, 0, 0, 0, 0, 640, 480);
  t[68] = SetSurfaceDesc("E", 1, 1, 1, 0, 0, 0, 0, 640, 480);
}

void InitFontSurfaceDescs(DDSURFACEDESCRIPTOR* t) {
  for (int i = 0; i < kFontCount; ++i) t[i] = SetSurfaceDesc("", 1, 0, 0, 0, 0, 0, 0, 0, 0);
}
