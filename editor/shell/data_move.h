// The data move dialog's work on a whole range of one palette list: move
// the entries first..last before a destination, insert copies of them
// there, or delete them. Entry 0 is never part of a range or moved.
#pragma once
#include <vector>

#include "common/containers.h"

// Modes of the dialog's combo box.
enum { kMoveRangeMove = 0, kMoveRangeCopy = 1, kMoveRangeDelete = 2 };

// The range operation on list. Nothing changes for a range that ends before
// it starts or begins at entry 0, nor for a move whose destination lies
// from first to one past last (the entries would stay where they are) or
// before entry 1. The moved and copied entries keep their order.
template <class T>
void MoveRange(cVector<T>& list, int first, int last, int dest, int mode) {
  if (first < 1 || last < first || first >= list.Size()) return;
  if (last >= list.Size()) last = list.Size() - 1;
  const int n = last - first + 1;
  if (mode == kMoveRangeDelete) {
    for (int k = 0; k < n && first < list.Size(); ++k) list.EraseAt(first);
    return;
  }
  if (dest < 1) return;
  const std::vector<T> copies(list.begin() + first, list.begin() + first + n);
  if (mode == kMoveRangeCopy) {
    for (int i = 0; i < n; ++i) list.InsertAt(dest + i, copies[i]);
    return;
  }
  if (mode != kMoveRangeMove || (dest >= first && dest <= last + 1)) return;
  list.erase(list.begin() + first, list.begin() + first + n);
  // Past the range the destination counts in the list as it was.
  const int at = dest < first ? dest : dest - n;
  for (int j = 0; j < n; ++j) list.InsertAt(at + j, copies[j]);
}

class cStageEditState;

// What OK of the dialog does to the data: the range operation on the list
// of side (0 common, 1 stage) and kind, the selection kept inside the list
// when it lies in it, the stage's inheritance of the kind, the palette
// clipboard emptied and the change flag set.
void ApplyDataMove(cStageEditState& st, int stage_side, int kind, int first, int last, int dest, int mode);
