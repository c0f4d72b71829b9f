// Where the picture of an object comes from: which surfaces (numbers in
// the system surface table, or in the character bitmap list for kind 4)
// for the current and the opposite facing, and the cell's position on them.
// Portable: the drawing code turns the numbers into surfaces.
#pragma once

class cObject;
struct DDSURFACEDATA;

// Object classes as GetGraphicSource tells them apart.
enum { kObjectClassChara = 1, kObjectClassItem = 2 };
// Tables the surface numbers index.
enum { kSourceSystem = 0, kSourceCharaBitmaps = 1 };

struct cGraphicSource {
  int m_nTable = kSourceSystem;
  int m_nSurface[2] = {-1, -1};   // current facing: sheet and its second surface; -1 none
  int m_nOpposite[2] = {-1, -1};  // opposite facing
  int m_bGiant = 0;
  int m_nGiantSize = 1;
  int m_nX = 0, m_nY = 0;  // top-left of the cell on the sheet
  bool HasSurface() const { return m_nSurface[0] >= 0; }
};

// The source of graphic number n of kind (0 block, 1 character, 2 item,
// 3 shot, 4 character bitmap) at frame f with frame offset e. Facing
// objects are those of class 1, whose facing object gives. A graphic
// without a sheet or bitmap entry (kind 1 outside 0..119, kind 4 outside
// the bitmap list, a negative number, an unknown kind) gives a source
// without surfaces.
cGraphicSource GetGraphicSource(int object_class, int kind, int n, int f, const cObject* object, int e);

// The source rectangle of the 16 x 16 icon of a graphic: surface (number in
// table), position and size on it, and whether it is stretched; false when
// nothing is drawn.
struct cIconSource {
  int m_nTable = kSourceSystem;
  int m_nSurface = -1;
  int m_nX = 0, m_nY = 0, m_nW = 32, m_nH = 32;
  int m_bStretch = 1;
};
bool GraphicIconSource(int kind, int n, int frame, cIconSource* out);

// Draws the 16 x 16 icon of a graphic at (x, y) of target (Windows drawing,
// play_draw_win32.cpp); nothing for a graphic without a sheet.
void DrawGraphicIcon(DDSURFACEDATA* target, int x, int y, int kind, int n, int frame);

// The surface record of a source's number (Windows, look_platform_win32.cpp):
// the character bitmap list for kSourceCharaBitmaps, else the system surface
// table; null when the table has no such number.
DDSURFACEDATA* GraphicSurface(int table, int number);
