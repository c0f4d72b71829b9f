/*
 * Resolves each blit's picture, either a character's own bitmap or a project picture slot, and
 * copies or stretches it onto the canvas. The typed helpers pass an entry's graphic fields to
 * DrawPaletteImage, which draws the image first and the mark over it.
 */
#include "editor/shell/palette_draw_win32.h"

#include "editor/data/editor_globals_win32.h"
#include "editor/data/palette_entry.h"
#include "editor/shell/palette_image.h"

namespace {
void Draw(cDib& canvas, const cImageBlit& b) {
  if (!b.m_bDraw) return;
  const cDib* source = nullptr;
  if (b.m_bOwnBitmap) {
    // A picture index outside either table, or a source without a DC, draws nothing.
    if (b.m_nPicture >= 0 && b.m_nPicture < CharaSpBitmaps.Size()) source = &CharaSpBitmaps[b.m_nPicture];
  } else if (b.m_nPicture >= 0 && b.m_nPicture < kPictureSlotCount) {
    source = &PictureSlots[b.m_nPicture];
  }
  if (!source || !source->GetDC()) return;
  // Same-size blits are plain copies. Stretched ones turn origin plus size into destination and
  // source rectangles.
  if (!b.Stretched()) {
    canvas.Blt(b.m_nDstX, b.m_nDstY, b.m_nDstW, b.m_nDstH, source, b.m_nSrcX, b.m_nSrcY);
    return;
  }
  const RECT d = {b.m_nDstX, b.m_nDstY, b.m_nDstX + b.m_nDstW, b.m_nDstY + b.m_nDstH};
  const RECT s = {b.m_nSrcX, b.m_nSrcY, b.m_nSrcX + b.m_nSrcW, b.m_nSrcY + b.m_nSrcH};
  canvas.StretchBlt(d, source, s);
}
}  // namespace

void DrawPaletteImage(cDib& canvas, int x, int y, int kind, int graphic, int frame, const cEdChara* chara,
                      int mark_mode, int mark, int half) {
  // Graphic 0 draws nothing, not even the mark.
  if (graphic == 0) return;
  Draw(canvas, PaletteImageBlit(x, y, kind, graphic, frame, chara, half));
  if (mark_mode) DrawMark(canvas, x, y, mark, half);
}

void DrawBlockImage(cDib& canvas, int x, int y, const cEdBlock& b, int half) {
  DrawPaletteImage(canvas, x, y, b.m_GraphicKind, b.m_GraphicNo, b.m_Frame, nullptr, b.m_MarkShow, b.m_MarkNo,
                   half);
}
void DrawCharaImage(cDib& canvas, int x, int y, const cEdChara& c, int half) {
  // Characters pass their graphic shift as the frame and themselves for facing.
  DrawPaletteImage(canvas, x, y, c.m_GraphicKind, c.m_GraphicNo, c.m_GraphicShift, &c, c.m_MarkShow, c.m_MarkNo,
                   half);
}
void DrawItemImage(cDib& canvas, int x, int y, const cEdItem& i, int half) {
  DrawPaletteImage(canvas, x, y, i.m_GraphicKind, i.m_GraphicNo, i.m_Frame, nullptr, i.m_MarkShow, i.m_MarkNo,
                   half);
}
void DrawMark(cDib& canvas, int x, int y, int mark, int half) { Draw(canvas, MarkBlit(x, y, mark, half)); }
