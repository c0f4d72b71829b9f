// The play scene's own graphics: the surfaces of the database's character,
// sword and effect bitmaps (which file, which memory, mirrored or not, which
// surface each system-memory twin belongs to) and the shot work sheets.
// Portable: the plan and the load loop with its log lines live here
// (stage_graphics.cpp); the surfaces are made through look_platform.h.
#pragma once
#include <string>
#include <vector>

// The three bitmap lists of the database the play scene loads.
enum { kBitmapsChara = 0, kBitmapsSword = 1, kBitmapsEffect = 2 };

// One surface of a bitmap list.
struct cBitmapSurface {
  std::string m_strFile;
  int m_nEntry = 0;           // database entry it comes from
  int m_nPlacement = 0;       // 0 video memory (falling back to system), 1 system memory
  int m_bNoVertexBuffer = 0;  // Direct3D: the twin needs no vertex buffer
  int m_bOptional = 0;        // a failed reload is no error
  int m_nMirrorWidth = 0;     // cell width of a cell-by-cell mirror, 0 plain
  int m_nLink = -1;           // the surface this twin stands in for, -1 none
};

// The surfaces of a list in index order, from the database as it stands:
// characters 4 a Bmp_CharaExc entry from entry 1 (plain, mirrored, and their
// system-memory twins), swords 4 an entry from entry 0 (left, right and
// their twins), effects 2 an entry from entry 1 (the picture and its twin).
// An empty list (or one holding only entry 0) gives none.
std::vector<cBitmapSurface> BitmapSurfacePlan(int list, int direct3d);

// Rebuilds the surface list: everything released, then each entry's
// surfaces created, the last first; a failure logs the list's line with the
// file ("専用bmp %s 読み込み失敗！", "ソード %s ...", "エフェクト %s ...")
// and the surface stays empty; the twins are linked last. The number of
// surfaces that failed.
int LoadBitmapList(int list);

// Where shot icon (column k, row c) of the 16 x 16 sheet goes on the work
// sheet: centred in a 32 x 32 cell.
inline int WorkSheetX(int k) { return 32 * k + 8; }
inline int WorkSheetY(int c) { return 32 * c + 8; }
