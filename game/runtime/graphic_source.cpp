// Source choice of object pictures and of 16 x 16 icons.
#include "game/runtime/graphic_source.h"

#include "editor/data/database.h"
#include "game/runtime/object.h"

namespace {
// Maps a graphic kind and number to surface numbers and a cell position. Blocks, characters, items
// and shots use fixed system sheets, laid out in columns of 15 cells, or 30 for shots. Character
// bitmaps use four surfaces per bitmap-list entry. For character objects with a facing, the
// current and opposite facings come from paired sheets. BitmapCell gives the cell position for
// both the picture and the icon of a bitmap.
enum {
  kBlockSheet = 2,
  kBlockSheet2 = 3,
  kCharaSheet = 4,
  kSecondSurface = 18,
  kItemSheet = 40,
  kItemSheet2 = 41,
  kItemIcons = 42,
  kShotWork = 63,
  kCharaGraphics = 120,  // 8 sheet pairs of 15 rows
};

// The character bitmap entry n with its cell at frame: false when the
// list has no such entry (entry 0 is never loaded).
bool BitmapCell(int n, int frame, int* x, int* y, int* giant, int* size) {
  // Entries with m_bLarge and a size q of 1 or more use 32*q cells, 16/q to a row; q 4 gives 4 a
  // row, so frame 5 lands at (128, 128). Other entries use 16 cells of 32 to a row.
  if (n < 1 || n >= Database.m_vBmpCharaExc.Size()) return false;
  const cEdBmpCharaExc& bmp = Database.m_vBmpCharaExc[n];
  const int q = bmp.m_nSize;
  if (bmp.m_bLarge && q >= 1) {
    const int per_row = 16 / q > 0 ? 16 / q : 1;
    *x = (frame % per_row) * 32 * q;
    *y = (frame / per_row) * 32 * q;
    *giant = 1;
    *size = q & 0xff;
  } else {
    *x = (frame % 16) * 32;
    *y = (frame / 16) * 32;
  }
  return true;
}
}  // namespace

cGraphicSource GetGraphicSource(int object_class, int kind, int n, int f, const cObject* object, int e) {
  cGraphicSource s;
  if (n < 0) return s;
  const bool facing_object = object_class == kObjectClassChara && object;
  const int facing = facing_object ? (object->m_bRight ? 1 : 0) : 0;
  switch (kind) {
    case 0:
      s.m_nSurface[0] = s.m_nOpposite[0] = kBlockSheet;
      s.m_nSurface[1] = s.m_nOpposite[1] = kBlockSheet2;
      // Block 17 lands at (32, 64): column 1, row 2.
      s.m_nX = (n / 15) * 32;
      s.m_nY = (n % 15) * 32;
      break;
    case 1: {
      if (n >= kCharaGraphics) return s;
      // Each run of 15 character numbers takes the next sheet pair from 4; number 31 uses sheets 8
      // and 9 at row 1. Without a facing object, frames from 20 move to the pair's second sheet at
      // f-20.
      const int base = kCharaSheet + 2 * (n / 15);
      if (facing_object) {
        s.m_nSurface[0] = base + facing;
        s.m_nSurface[1] = base + facing + kSecondSurface;
        s.m_nOpposite[0] = base + (1 - facing);
        s.m_nOpposite[1] = base + (1 - facing) + kSecondSurface;
        s.m_nX = (f + e) * 32;
      } else {
        const int sheet = base + (f >= 20 ? 1 : 0);
        s.m_nSurface[0] = sheet;
        s.m_nSurface[1] = sheet + kSecondSurface;
        s.m_nX = (f >= 20 ? f - 20 : f) * 32;
      }
      s.m_nY = (n % 15) * 32;
      break;
    }
    case 2:
      s.m_nSurface[0] = s.m_nOpposite[0] = kItemSheet;
      s.m_nSurface[1] = s.m_nOpposite[1] = kItemSheet2;
      // Item columns are 64 wide, and item objects add e cells of 32 within the column.
      s.m_nX = (n / 15) * 64 + (object_class == kObjectClassItem ? e * 32 : 0);
      s.m_nY = (n % 15) * 32;
      break;
    case 3:
      s.m_nSurface[0] = s.m_nSurface[1] = kShotWork + facing;
      if (facing_object) s.m_nOpposite[0] = s.m_nOpposite[1] = kShotWork + (1 - facing);
      s.m_nX = (n / 30) * 64;
      s.m_nY = (n % 30) * 32;
      break;
    case 4: {
      const int frame = facing_object ? f + e : f;
      if (!BitmapCell(n, frame, &s.m_nX, &s.m_nY, &s.m_bGiant, &s.m_nGiantSize)) return s;
      // Entry n has four surfaces from 4*(n-1): the two facings first, then their second surfaces
      // 2 further on.
      const int first = 4 * (n - 1);
      s.m_nTable = kSourceCharaBitmaps;
      s.m_nSurface[0] = first + facing;
      s.m_nSurface[1] = first + facing + 2;
      s.m_nOpposite[0] = first + (1 - facing);
      s.m_nOpposite[1] = first + (1 - facing) + 2;
      break;
    }
    default:
      break;
  }
  return s;
}

bool GraphicIconSource(int kind, int n, int frame, cIconSource* out) {
  cIconSource s;
  if (n < 0) return false;
  switch (kind) {
    case 0:
      // Block icons are cut from the block sheet's own column (32 dots a
      // column, as the block drawing reads it).
      s.m_nSurface = kBlockSheet2;
      s.m_nX = (n / 15) * 32;
      s.m_nY = (n % 15) * 32;
      break;
    case 1:
      if (n >= kCharaGraphics) return false;
      s.m_nSurface = kCharaSheet + kSecondSurface + 2 * (n / 15);
      s.m_nX = frame * 32;
      s.m_nY = (n % 15) * 32;
      break;
    case 2:
      s.m_nSurface = kItemIcons;
      s.m_nX = (n / 15) * 32;
      s.m_nY = (n % 15) * 16;
      s.m_nW = s.m_nH = 16;
      s.m_bStretch = 0;
      break;
    case 3:
      s.m_nSurface = kShotWork;
      s.m_nX = (n / 30) * 64;
      s.m_nY = (n % 30) * 32;
      break;
    case 4: {
      int giant = 0, size = 1;
      if (!BitmapCell(n, frame, &s.m_nX, &s.m_nY, &giant, &size)) return false;
      s.m_nTable = kSourceCharaBitmaps;
      // This is 4*(n-1)+2, the second surface of the first facing.
      s.m_nSurface = 4 * n - 2;
      s.m_nW = s.m_nH = 32 * size;
      break;
    }
    default:
      return false;
  }
  *out = s;
  return true;
}
