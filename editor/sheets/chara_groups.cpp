/*
 * Marks which character groups a stage uses and places the group window. A remembered spot is kept
 * only when the window fits whole and leaves the stage editor uncovered.
 */
#include "editor/sheets/chara_groups.h"

#include "editor/data/stage.h"

void FindUsedGroups(const cEdStage& stage, int32_t used[kCharaGroupCount]) {
  for (int g = 0; g < kCharaGroupCount; ++g) used[g] = 0;
  for (const cEdChara& c : stage.m_vCharaCells)
    if (c.m_GraphicNo != 0 && c.m_HasGroup && c.m_GroupNo >= 0 && c.m_GroupNo < kCharaGroupCount)
      used[c.m_GroupNo] = 1;
}

void GroupWndFirstPos(const cPlaceRect& stage, int w, int h, const cPlaceRect& work, int* x, int* y) {
  *x = stage.m_Left + 8;
  *y = stage.m_Top - 80;
  // With h = 100 the window would reach 20 dots into the editor, so it drops to 8 dots below it.
  if (*y < work.m_Top || *y + h > stage.m_Top) *y = stage.m_Bottom + 8;
  ClampToWorkArea(work, w, h, x, y);
}

void GroupWndPlace(const cPlaceRect& stage, int w, int h, const cPlaceRect& work, int stored, int sx, int sy,
                   int* x, int* y) {
  if (stored && IsSeenWhole(work, sx, sy, w, h) && !Overlaps({sx, sy, sx + w, sy + h}, stage)) {
    *x = sx;
    *y = sy;
    return;
  }
  GroupWndFirstPos(stage, w, h, work, x, y);
}
