// Where the palette images come from and where they go: the source and
// destination rectangles of DrawPaletteImage for the five graphic sheets, at
// full size (32x32 at x, y) or half size (16x16 at x + 16, y), and of the
// mark drawn after it. The drawing functions of the window half blit what
// these name.
#pragma once

class cEdChara;

// The picture a blit reads: a slot of the project pictures (block sheet,
// character sheets stored and mirrored, items, small items, shots, marks)
// or a character's own bitmap.
enum {
  kPicSlotBlock = 1,
  kPicSlotChara = 2,
  kPicSlotItem = 18,
  kPicSlotItemMini = 19,
  kPicSlotShot = 20,
  kPicSlotMark = 21
};

struct cImageBlit {
  int m_bDraw = 0;       // 0: nothing to draw
  int m_bOwnBitmap = 0;  // m_nPicture indexes the characters' own bitmaps
  int m_nPicture = 0;    // picture slot, or own bitmap 2 x entry + facing
  int m_nSrcX = 0, m_nSrcY = 0, m_nSrcW = 0, m_nSrcH = 0;
  int m_nDstX = 0, m_nDstY = 0, m_nDstW = 0, m_nDstH = 0;
  // Stretched when the sizes differ.
  bool Stretched() const { return m_nSrcW != m_nDstW || m_nSrcH != m_nDstH; }
};

// The image of an entry of sheet kind (0 block .. 4 own bitmap), graphic
// and frame; chara (may be null) adds its facing and its animation set's
// frame shifts (Database). Graphic 0 draws nothing.
cImageBlit PaletteImageBlit(int x, int y, int kind, int graphic, int frame, const cEdChara* chara, int half);
// The mark image of mark number mark.
cImageBlit MarkBlit(int x, int y, int mark, int half);
