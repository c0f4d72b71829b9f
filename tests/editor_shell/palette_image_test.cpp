// The rectangles of the palette images: five sheets at full and half size,
// the character's facing and animation-set shifts, the mark.
#include "editor/shell/palette_image.h"

#include "tests/editor_shell/shell_test_support.h"

namespace {

class PaletteImageTest : public cShellTest {};

// Expected blit in the order Expect checks it: picture slot, then the source rectangle (x, y, w,
// h), then the destination rectangle.
struct Rects {
  int picture, sx, sy, sw, sh, dx, dy, dw, dh;
};
// Fails unless the blit is marked to be drawn and all nine fields match; `what` names the case in
// each failure message.
void Expect(const cImageBlit& b, const Rects& r, const char* what) {
  EXPECT_EQ(b.m_bDraw, 1) << what;
  EXPECT_EQ(b.m_nPicture, r.picture) << what;
  EXPECT_EQ(b.m_nSrcX, r.sx) << what;
  EXPECT_EQ(b.m_nSrcY, r.sy) << what;
  EXPECT_EQ(b.m_nSrcW, r.sw) << what;
  EXPECT_EQ(b.m_nSrcH, r.sh) << what;
  EXPECT_EQ(b.m_nDstX, r.dx) << what;
  EXPECT_EQ(b.m_nDstY, r.dy) << what;
  EXPECT_EQ(b.m_nDstW, r.dw) << what;
  EXPECT_EQ(b.m_nDstH, r.dh) << what;
}

// At half size the destination shrinks to half and moves right by the same half: 32 wide at x 100
// becomes 16 wide at x 116. A shot cell (16) is centred in 32: 108, 208, or 8 wide at 120, 204
// when halved.
TEST_F(PaletteImageTest, SheetsAtFullAndHalfSize) {
  // Graphic 17: column 1, row 2 of a sheet of 15 cells a column.
  struct Case {
    const char* what;
    int kind, graphic, frame, half;
    Rects r;
  } cases[] = {
      {"block", kSheetBlock, 17, 0, 0, {kPicSlotBlock, 32, 64, 32, 32, 100, 200, 32, 32}},
      {"block half", kSheetBlock, 17, 0, 1, {kPicSlotBlock, 32, 64, 32, 32, 116, 200, 16, 16}},
      {"chara", kSheetChara, 17, 3, 0, {kPicSlotChara + 2, 96, 64, 32, 32, 100, 200, 32, 32}},
      {"chara mirrored by frame",
       kSheetChara,
       17,
       23,
       0,
       {kPicSlotChara + 3, 96, 64, 32, 32, 100, 200, 32, 32}},
      {"chara half", kSheetChara, 2, 0, 1, {kPicSlotChara, 0, 64, 32, 32, 116, 200, 16, 16}},
      {"item", kSheetItem, 17, 0, 0, {kPicSlotItem, 64, 64, 32, 32, 100, 200, 32, 32}},
      {"item half", kSheetItem, 17, 0, 1, {kPicSlotItemMini, 32, 32, 16, 16, 116, 200, 16, 16}},
      {"shot", kSheetShot, 31, 0, 0, {kPicSlotShot, 32, 16, 16, 16, 108, 208, 16, 16}},
      {"shot half", kSheetShot, 31, 0, 1, {kPicSlotShot, 32, 16, 16, 16, 120, 204, 8, 8}},
  };
  for (const Case& c : cases)
    Expect(PaletteImageBlit(100, 200, c.kind, c.graphic, c.frame, nullptr, c.half), c.r, c.what);
  // Graphic 0 gives no blit at all.
  EXPECT_EQ(PaletteImageBlit(0, 0, kSheetBlock, 0, 0, nullptr, 0).m_bDraw, 0);
  // The mark always takes the same 32 by 32 source; half size puts it 16 wide at x + 16 (26).
  Expect(MarkBlit(10, 20, 16, 0), {kPicSlotMark, 32, 32, 32, 32, 10, 20, 32, 32}, "mark");
  Expect(MarkBlit(10, 20, 16, 1), {kPicSlotMark, 32, 32, 32, 32, 26, 20, 16, 16}, "mark half");
}

// Frame sets the chara column and graphic the row; facing right picks the next, mirrored picture
// slot.
TEST_F(PaletteImageTest, CharaRecordGivesFacingAndAnimationSetShifts) {
  // Set 2 must exist, so the list is grown to three entries.
  Database.m_vAnimeSet.resize(3);
  Database.m_vAnimeSet[2].m_nBlockShift = 8;
  Database.m_vAnimeSet[2].m_nInvincibleShift = 4;
  Database.m_vAnimeSet[2].m_nFlyShift = 1;
  cEdChara c;
  c.m_GraphicNo = 5;
  c.m_FaceRight = 1;
  c.m_AnimeSet = 2;
  c.m_Block = 1;
  c.m_Flight = 1;
  // Frame 2 + block 8 + flight 1; mirrored copy of sheet 1.
  Expect(PaletteImageBlit(0, 0, kSheetChara, 5, 2, &c, 0),
         {kPicSlotChara + 1, 11 * 32, 5 * 32, 32, 32, 0, 0, 32, 32}, "chara");
  // Index 40 is past the three sets, so only frame 2 counts: column 2 (64), row 5 (160),
  // unmirrored slot.
  c.m_AnimeSet = 40;  // no such set: no shifts
  c.m_FaceRight = 0;
  Expect(PaletteImageBlit(0, 0, kSheetChara, 5, 2, &c, 0), {kPicSlotChara, 64, 160, 32, 32, 0, 0, 32, 32},
         "no set");
}

// Own bitmaps take their cell size from the bitmap entry, not from the fixed sheets.
TEST_F(PaletteImageTest, OwnBitmapsUseTheEntrysSizeFactor) {
  Database.m_vBmpCharaExc.resize(4);
  Database.m_vBmpCharaExc[3].m_bLarge = 1;
  Database.m_vBmpCharaExc[3].m_nSize = 3;
  cEdChara c;
  c.m_FaceRight = 1;
  // Large x3: cells of 96 dots, 5 a row; frame 7 is column 2 of row 1; stretched to 32.
  cImageBlit b = PaletteImageBlit(0, 0, kSheetOwnBmp, 3, 7, &c, 0);
  // The blit is flagged as coming from the entry's own bitmap rather than a shared sheet slot.
  EXPECT_EQ(b.m_bOwnBitmap, 1);
  Expect(b, {7, 192, 96, 96, 96, 0, 0, 32, 32}, "large");
  // The source is 96 square and the destination 32, so the blit has to be scaled.
  EXPECT_TRUE(b.Stretched());
  // Entry 1 is plain, with 32-dot cells and no character record; at half size it is drawn 16 wide
  // at x 16.
  b = PaletteImageBlit(0, 0, kSheetOwnBmp, 1, 17, nullptr, 1);
  Expect(b, {2, 32, 32, 32, 32, 16, 0, 16, 16}, "plain half");
  // The list holds entries 0 to 3 only.
  EXPECT_EQ(PaletteImageBlit(0, 0, kSheetOwnBmp, 4, 0, nullptr, 0).m_bDraw, 0);  // no entry 4
}

}  // namespace
