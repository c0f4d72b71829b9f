/*
 * Turns a palette entry's sheet kind, graphic number and frame into one blit record: which picture
 * slot or own bitmap to read, its source rectangle, and where on the canvas it lands at full or
 * half size. Graphic numbers run 15 to a column, so col = graphic / 15 and row = graphic % 15 pick
 * the cell. A character adds its animation set's frame shifts from Database, and its facing. A
 * record left with m_bDraw 0 means nothing to draw.
 */
#include "editor/shell/palette_image.h"

#include "editor/data/database.h"
#include "editor/data/palette_entry.h"

namespace {

// Packs both rectangles into a record marked to draw; every non-empty result below is built here.
cImageBlit Blit(int picture, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh) {
  cImageBlit b;
  b.m_bDraw = 1;
  b.m_nPicture = picture;
  b.m_nSrcX = sx, b.m_nSrcY = sy, b.m_nSrcW = sw, b.m_nSrcH = sh;
  b.m_nDstX = dx, b.m_nDstY = dy, b.m_nDstW = dw, b.m_nDstH = dh;
  return b;
}

// A 32x32 cell drawn at full size, or stretched to the half-size square.
cImageBlit Cell32(int picture, int sx, int sy, int x, int y, int half) {
  // Half size keeps the top edge and moves right by 16, so the 16x16 image sits in the right half
  // of the 32-dot cell.
  return half ? Blit(picture, sx, sy, 32, 32, x + 16, y, 16, 16)
              : Blit(picture, sx, sy, 32, 32, x, y, 32, 32);
}

// The frame shifts of the character's animation set.
int FrameShift(const cEdChara& c) {
  // An animation set index outside the Database list gives no shift instead of reading past the
  // list.
  if (c.m_AnimeSet < 0 || c.m_AnimeSet >= Database.m_vAnimeSet.Size()) return 0;
  const cEdAnimeSet& set = Database.m_vAnimeSet[c.m_AnimeSet];
  int shift = 0;
  // The shifts add up: a character that blocks and flies gets set.m_nBlockShift + set.m_nFlyShift
  // frames.
  if (c.m_Block) shift += set.m_nBlockShift;
  if (c.m_Invincible) shift += set.m_nInvincibleShift;
  if (c.m_Flight) shift += set.m_nFlyShift;
  return shift;
}

}  // namespace

cImageBlit PaletteImageBlit(int x, int y, int kind, int graphic, int frame, const cEdChara* chara, int half) {
  if (graphic == 0) return cImageBlit();
  // Example: graphic 47 gives col 3, row 2, so a block reads its cell at source (96, 64).
  const int col = graphic / 15, row = graphic % 15;
  if (chara) frame += FrameShift(*chara);
  switch (kind) {
    case kSheetBlock:
      return Cell32(kPicSlotBlock, col * 32, row * 32, x, y, half);
    case kSheetChara: {
      // Without a character, frames 20 and up mean the mirrored copy: frame 23 draws frame 3 from
      // the mirrored sheet.
      bool mirrored = chara ? chara->m_FaceRight != 0 : frame >= 20;
      if (!chara && frame >= 20) frame -= 20;
      const int sheet = col;  // sheet s = col + 1, stored and mirrored copies side by side
      if (sheet < 0 || sheet >= 8) return cImageBlit();
      // Slots pair up from kPicSlotChara, stored copy first: sheet 3 mirrored is slot 2 + 6 + 1 =
      // 9. The frame picks the source column, 32 dots each.
      return Cell32(kPicSlotChara + sheet * 2 + (mirrored ? 1 : 0), frame * 32, row * 32, x, y, half);
    }
    case kSheetItem:
      if (half) return Blit(kPicSlotItemMini, col * 32, row * 16, 16, 16, x + 16, y, 16, 16);
      return Blit(kPicSlotItem, col * 64, row * 32, 32, 32, x, y, 32, 32);
    case kSheetShot: {
      // Shots run 30 to a column of 16-dot cells: graphic 65 reads source (64, 80).
      const int sx = graphic / 30 * 32, sy = graphic % 30 * 16;
      // At half size the 16x16 shot shrinks to 8x8, centred in the right half (x + 20, y + 4). At
      // full size it keeps 16x16, centred in the cell with an 8-dot margin.
      if (half) return Blit(kPicSlotShot, sx, sy, 16, 16, x + 20, y + 4, 8, 8);
      return Blit(kPicSlotShot, sx, sy, 16, 16, x + 8, y + 8, 16, 16);
    }
    case kSheetOwnBmp: {
      if (graphic < 0 || graphic >= Database.m_vBmpCharaExc.Size()) return cImageBlit();
      const cEdBmpCharaExc& e = Database.m_vBmpCharaExc[graphic];
      // Large bitmaps use cells of k times 32 dots, and per_row falls back to 1 when k exceeds 16.
      // Example: k 2 gives 64-dot cells, 8 to a row, so frame 10 reads (128, 64).
      const int k = e.m_bLarge && e.m_nSize >= 1 ? e.m_nSize : 1;
      const int cell = 32 * k, per_row = 16 / k > 0 ? 16 / k : 1;
      const int facing = chara && chara->m_FaceRight ? 1 : 0;
      // Own bitmaps come in pairs per entry, the second for a right-facing character. The cell is
      // scaled into 32x32, or into 16x16 at half size.
      cImageBlit b = Blit(2 * graphic + facing, frame % per_row * cell, frame / per_row * cell, cell, cell, x,
                          y, 32, 32);
      if (half) b.m_nDstX = x + 16, b.m_nDstW = b.m_nDstH = 16;
      b.m_bOwnBitmap = 1;
      return b;
    }
  }
  return cImageBlit();
}

cImageBlit MarkBlit(int x, int y, int mark, int half) {
  // Marks use the block sheet's layout: 15 to a column in 32-dot cells.
  return Cell32(kPicSlotMark, mark / 15 * 32, mark % 15 * 32, x, y, half);
}
