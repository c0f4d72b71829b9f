// Drawing of palette images on a bitmap: the block, character and item
// images of the map view, the palette windows and the data sheets'
// previews, with their marks. The rectangles come from palette_image.h;
// the pictures are the project's picture slots and the characters' own
// bitmaps.
#pragma once
#include "common/dib_win32.h"

class cEdBlock;
class cEdChara;
class cEdItem;

// The image of sheet kind (0 block .. 4 own bitmap), graphic and frame at
// (x, y), full size or half size (16 x 16 at x + 16); chara (may be null)
// gives facing and frame shifts. With mark_mode not 0 the mark follows.
void DrawPaletteImage(cDib& canvas, int x, int y, int kind, int graphic, int frame, const cEdChara* chara,
                      int mark_mode, int mark, int half);
void DrawBlockImage(cDib& canvas, int x, int y, const cEdBlock& block, int half);
void DrawCharaImage(cDib& canvas, int x, int y, const cEdChara& chara, int half);
void DrawItemImage(cDib& canvas, int x, int y, const cEdItem& item, int half);
void DrawMark(cDib& canvas, int x, int y, int mark, int half);
