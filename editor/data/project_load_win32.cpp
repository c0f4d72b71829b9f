// The picture steps of the project load (Windows build): the 32 picture
// slots, the composite palette pictures drawn from them and the
// characters' own bitmaps.
#include <windows.h>

#include <cstring>

#include "common/bmp_file.h"
#include "common/msg_box.h"
#include "editor/data/editor_globals.h"
#include "editor/data/editor_globals_win32.h"
#include "editor/data/project_load.h"

namespace {

enum { kSheetW = 256, kSheetH = 480 };

// Copies w x h from source at (sx, sy) to (x, y): the image plainly and,
// when both have one, the mask.
void CopyRect(cDib& to, int x, int y, int w, int h, const cDib& from, int sx, int sy) {
  to.Blt(x, y, w, h, &from, sx, sy, 1);
  if (to.GetMaskDC() && from.GetMaskDC())
    BitBlt(to.GetMaskDC(), x, y, w, h, from.GetMaskDC(), sx, sy, SRCCOPY);
}

// Colour 0 everywhere, transparent in the mask.
void ClearSheet(cDib& sheet) {
  sheet.Clear(0);
  if (sheet.GetMaskDC()) PatBlt(sheet.GetMaskDC(), 0, 0, sheet.Width(), sheet.Height(), WHITENESS);
}

// The pictures the palette windows show: the block sheet, the first column
// of each character sheet, the first frame of each item column, the shots
// centred in 32-dot cells, the mark sheet.
void ComposePalettePictures() {
  cDib* s = PictureSlots;
  ClearSheet(s[27]);
  CopyRect(s[27], 0, 0, kSheetW, kSheetH, s[1], 0, 0);
  ClearSheet(s[28]);
  for (int j = 0; j < 8; ++j) CopyRect(s[28], 32 * j, 0, 32, kSheetH, s[2 + 2 * j], 0, 0);
  ClearSheet(s[29]);
  for (int j = 0; j < 8; ++j) CopyRect(s[29], 32 * j, 0, 32, kSheetH, s[18], 64 * j, 0);
  ClearSheet(s[30]);
  for (int j = 0; j < 4; ++j)
    for (int k = 0; k < 30; ++k)
      CopyRect(s[30], 32 * (k / 15) + 64 * j + 8, 32 * (k % 15) + 8, 16, 16, s[20], 32 * j, 16 * k);
  ClearSheet(s[31]);
  CopyRect(s[31], 0, 0, kSheetW, kSheetH, s[21], 0, 0);
}

}  // namespace

int LoadProjectPictures() {
  for (int slot = 0; slot < kPictureSlotCount; ++slot) {
    const char* name = PictureSlotName(slot);
    const bool optional = slot == kPictureSlotStageBack || slot == kPictureSlotWorldBack;
    cDibLoadRequest& request = PictureSlotRequests[slot];
    request = cDibLoadRequest();
    PictureSlots[slot].Release();
    if (std::strcmp(name, "E") == 0) {
      request.m_nBpp = 8;
      request.m_nWidth = kSheetW;
      request.m_nHeight = kSheetH;
      request.m_bMask = 1;
    } else {
      request.SetPath(name);
      request.m_bMask = PictureSlotTable[slot].m_bMask;
      request.m_nCellW = PictureSlotTable[slot].m_nCellW;
      if (optional) {
        // A missing backdrop leaves its slot empty without a message.
        cBmpImage probe;
        if (!name[0] || BmpLoadFile(name, probe) != BMP_OK) continue;
      }
    }
    if (!PictureSlots[slot].Load(request) && !optional) return 0;  // the loader has reported it
  }
  ComposePalettePictures();
  return LoadCharaSpBitmaps(CharaSpBitmaps, Database.m_vBmpCharaExc);
}

int LoadCharaSpBitmaps(cVector<cDib>& bitmaps, cVector<cEdBmpCharaExc>& list) {
  for (cDib& b : bitmaps) b.Release();
  bitmaps.resize(2 * list.size());
  for (int i = 1; i < list.Size(); ++i) {
    const cEdBmpCharaExc& entry = list[i];
    if (entry.m_strFile.empty()) continue;
    const char* file = entry.m_strFile.c_str();
    const int cell = entry.m_bLarge ? 32 * entry.m_nSize : 32;
    cBmpImage probe;
    if (BmpLoadFile(file, probe) != BMP_OK || !bitmaps[2 * i].LoadFile(file, 8, 1) ||
        !bitmaps[2 * i + 1].LoadFile(file, 8, 1, cell)) {
      ErrorBoxf("%s の読み込みに失敗！", file);
      return 0;
    }
  }
  return 1;
}
