/*
 * Carries out what a palette sheet does to the data: the wrap-around arithmetic behind the entry
 * arrows, and the commit of a block, chara or item working copy by edit mode. The
 * anonymous-namespace overloads are chosen by a null pointer of the record type. They supply that
 * kind's edit pointer, stage and common lists, default entry, undo layer and inheritance calls, so
 * one Commit template serves all three kinds behind the public CommitSheet overloads.
 */
#include "editor/sheets/sheet_entry.h"

#include "editor/data/editor_globals.h"
#include "editor/shell/stage_edit_state.h"

// Out-of-range results jump to the opposite end instead of wrapping by remainder. With min 1 and
// max 4, value 4 plus 1 gives 1, value 1 minus 1 gives 4, and value 3 plus 5 also gives 1.
int AddWrap(int value, int step, int min, int max) {
  value += step;
  if (value < min)
    value = max;
  else if (value > max)
    value = min;
  return value;
}

namespace {

cEdBlock*& EditPointer(cStageEditState& s, const cEdBlock*) { return s.m_lpEditBlock; }
cEdChara*& EditPointer(cStageEditState& s, const cEdChara*) { return s.m_lpEditChara; }
cEdItem*& EditPointer(cStageEditState& s, const cEdItem*) { return s.m_lpEditItem; }
cVector<cEdBlock>& StageList(cEdStage& s, const cEdBlock*) { return s.m_vBlockPal; }
cVector<cEdChara>& StageList(cEdStage& s, const cEdChara*) { return s.m_vCharaPal; }
cVector<cEdItem>& StageList(cEdStage& s, const cEdItem*) { return s.m_vItemPal; }
cVector<cEdBlock>& CommonList(const cEdBlock*) { return CommonPalette.m_vBlockPal; }
cVector<cEdChara>& CommonList(const cEdChara*) { return CommonPalette.m_vCharaPal; }
cVector<cEdItem>& CommonList(const cEdItem*) { return CommonPalette.m_vItemPal; }
cEdBlock& DefaultEntry(const cEdBlock*) { return PrjOptionData.m_DefBlock; }
cEdChara& DefaultEntry(const cEdChara*) { return PrjOptionData.m_DefChara; }
cEdItem& DefaultEntry(const cEdItem*) { return PrjOptionData.m_DefItem; }
int Layer(const cEdBlock*) { return kLayerBlocks; }
int Layer(const cEdChara*) { return kLayerCharas; }
int Layer(const cEdItem*) { return kLayerItems; }
void InheritPlaced(cEdStage& s, const cEdBlock*) { s.InheritPlacedBlocks(); }
void InheritPlaced(cEdStage& s, const cEdChara*) { s.InheritPlacedCharas(); }
void InheritPlaced(cEdStage& s, const cEdItem*) { s.InheritPlacedItems(); }
void InheritAll(cEdStage& s, const cEdBlock*) { s.InheritBlocks(); }
void InheritAll(cEdStage& s, const cEdChara*) { s.InheritCharas(); }
void InheritAll(cEdStage& s, const cEdItem*) { s.InheritItems(); }

template <class T>
void Commit(cStageEditState& st, cEdStage& stage, const T& work, cVector<T>& palette) {
  // kind is only a null tag that selects the overloads below; it is never dereferenced.
  const T* kind = nullptr;
  switch (st.m_nEditMode) {
    case kEditPlaced:
      // In placed mode with no cell being edited (null edit pointer), the commit does nothing.
      if (T* cell = EditPointer(st, kind)) {
        // The undo step is taken before the cell is overwritten, so it holds the old contents.
        st.RecordStep(Layer(kind), stage);
        *cell = work;
        st.m_bStageChanged = 1;
      }
      break;
    case kEditStageEntry:
    case kEditCommonEntry: {
      // With m_nSelIndex out of range, work is dropped, but the sheet's copy still replaces the
      // live list.
      if (st.m_nSelIndex >= 0 && st.m_nSelIndex < palette.Size()) palette[st.m_nSelIndex] = work;
      cStagePaletteScope scope(stage);
      // A stage entry re-applies inheritance only to placed cells. A common entry re-applies it
      // for the whole kind through InheritAll.
      if (st.m_nEditMode == kEditStageEntry) {
        StageList(stage, kind) = palette;
        InheritPlaced(stage, kind);
        st.m_bStageChanged = 1;
      } else {
        CommonList(kind) = palette;
        InheritAll(stage, kind);
        st.m_bCommonChanged = 1;
      }
      break;
    }
    case kEditDefaultEntry:
      // Default entries set no change flag here; the page's Commit lights Apply on the page that
      // opened the sheet instead.
      DefaultEntry(kind) = work;
      break;
  }
}

}  // namespace

void CommitSheet(cStageEditState& st, cEdStage& stage, const cEdBlock& work, cVector<cEdBlock>& palette) {
  Commit(st, stage, work, palette);
}
void CommitSheet(cStageEditState& st, cEdStage& stage, const cEdChara& work, cVector<cEdChara>& palette) {
  Commit(st, stage, work, palette);
}
void CommitSheet(cStageEditState& st, cEdStage& stage, const cEdItem& work, cVector<cEdItem>& palette) {
  Commit(st, stage, work, palette);
}

void TakeFlowTabFields(cEdChara& into, const cEdChara& flow_tab) {
  into.m_Flows = flow_tab.m_Flows;
  // The flag is copied only when both inherit sets hold the flow group's index. Otherwise into
  // keeps its own flag.
  if (into.m_bbInherit.InRange(kCharaFlowGroup) && flow_tab.m_bbInherit.InRange(kCharaFlowGroup))
    into.m_bbInherit[kCharaFlowGroup] = flow_tab.m_bbInherit[kCharaFlowGroup];
}
