#include "editor/shell/data_move.h"

#include "editor/data/editor_globals.h"
#include "editor/shell/palette_entry_ops.h"
#include "editor/shell/stage_edit_state.h"

namespace {

template <class T>
int MoveIn(cVector<T>& list, int first, int last, int dest, int mode) {
  MoveRange(list, first, last, dest, mode);
  return list.Size();
}

}  // namespace

void ApplyDataMove(cStageEditState& st, int stage_side, int kind, int first, int last, int dest, int mode) {
  int length = 0;
  switch (kind) {
    case kEntryBlock:
      length =
          MoveIn(stage_side ? EditStage.m_vBlockPal : CommonPalette.m_vBlockPal, first, last, dest, mode);
      break;
    case kEntryChara:
      length =
          MoveIn(stage_side ? EditStage.m_vCharaPal : CommonPalette.m_vCharaPal, first, last, dest, mode);
      break;
    case kEntryItem:
      length = MoveIn(stage_side ? EditStage.m_vItemPal : CommonPalette.m_vItemPal, first, last, dest, mode);
      break;
    default:
      return;
  }
  // A stage list: the placed cells inheriting from it; the common list: the
  // whole stage.
  cPaletteEntryOps(stage_side, kind).InheritKind(!stage_side);
  // Only a selection in this list is kept inside it; none (-1) and one in
  // the other palette stay as they are.
  if (st.m_bSelStage == stage_side && st.m_nSelIndex >= 0 && st.m_nSelIndex >= length)
    st.m_nSelIndex = length - 1;
  st.ClearClipboard();
  (stage_side ? st.m_bStageChanged : st.m_bCommonChanged) = 1;
}
