#include "editor/shell/data_move.h"

#include "editor/data/editor_globals.h"
#include "editor/shell/stage_edit_state.h"

void ApplyDataMove(cStageEditState& st, int stage_side, int kind, int first, int last, int dest, int mode) {
  int length = 0;
  switch (kind) {
    case kEntryBlock: {
      auto& list = stage_side ? EditStage.m_vBlockPal : CommonPalette.m_vBlockPal;
      MoveRange(list, first, last, dest, mode);
      length = list.Size();
      stage_side ? EditStage.InheritPlacedBlocks() : EditStage.InheritBlocks();
      break;
    }
    case kEntryChara: {
      auto& list = stage_side ? EditStage.m_vCharaPal : CommonPalette.m_vCharaPal;
      MoveRange(list, first, last, dest, mode);
      length = list.Size();
      stage_side ? EditStage.InheritPlacedCharas() : EditStage.InheritCharas();
      break;
    }
    case kEntryItem: {
      auto& list = stage_side ? EditStage.m_vItemPal : CommonPalette.m_vItemPal;
      MoveRange(list, first, last, dest, mode);
      length = list.Size();
      stage_side ? EditStage.InheritPlacedItems() : EditStage.InheritItems();
      break;
    }
    default:
      return;
  }
  // Only a selection in this list is kept inside it; none (-1) and one in
  // the other palette stay as they are.
  if (st.m_bSelStage == stage_side && st.m_nSelIndex >= 0 && st.m_nSelIndex >= length)
    st.m_nSelIndex = length - 1;
  st.ClearClipboard();
  (stage_side ? st.m_bStageChanged : st.m_bCommonChanged) = 1;
}
