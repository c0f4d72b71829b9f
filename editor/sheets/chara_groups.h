// The character group window's data: which of the 60 groups the characters
// placed on a stage use.
#pragma once
#include <cstdint>

#include "common/window_placement.h"

class cEdStage;

enum { kCharaGroupCount = 60 };

// used[g] = 1 for every group g (0..59) of a placed character whose
// m_HasGroup is set; a group number outside 0..59 marks nothing.
void FindUsedGroups(const cEdStage& stage, int32_t used[kCharaGroupCount]);

// The push-like box of group g (0..59) in the group window 271: group 0 is
// 1453, groups 1-40 are 1413-1452, groups 41-59 are 1454-1472.
inline int GroupBoxId(int g) { return g == 0 ? 1453 : g <= 40 ? 1412 + g : 1413 + g; }

// The group window's first place, for a window of w x h when no placement
// is remembered: 8 dots right of the stage editor window's left edge and 80
// dots above its top where the window is whole there and clear of the stage
// editor window; else just below the stage editor window; always inside the
// work area, so that the stage editor window never covers it.
void GroupWndFirstPos(const cPlaceRect& stage, int w, int h, const cPlaceRect& work, int* x, int* y);

// The group window's place at each opening: the remembered place (stored
// set, at sx, sy) where the window lies whole inside the work area and
// clear of the stage editor window; else its first place beside that
// window (GroupWndFirstPos).
void GroupWndPlace(const cPlaceRect& stage, int w, int h, const cPlaceRect& work, int stored, int sx, int sy,
                   int* x, int* y);
