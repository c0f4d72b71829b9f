/*
 * Implements cPaletteEntryOps over the global palettes. Overloads taking a null pointer of the
 * entry type select the list, brush, clipboard, default entry and edit pointer. ByKind turns the
 * runtime kind into that pointer, so one generic lambda serves all three kinds. Each entry command
 * edits one list and shifts the stored clipboard and selection indexes so they still name the same
 * entries. RunCommand then calls Refresh to re-apply inheritance, recheck references and reload
 * the brush. cPaletteOpsSet links each side to the other side of the same kind, so a cut can be
 * deleted from the side it came from.
 */
#include "editor/shell/palette_entry_ops.h"

#include <algorithm>

#include "editor/data/editor_globals.h"

namespace {

// The lists, brush, clipboard, default entry and edit pointer of each kind,
// chosen by the type of a null pointer.
cVector<cEdBlock>& List(int stage, cEdBlock*) {
  return stage ? EditStage.m_vBlockPal : CommonPalette.m_vBlockPal;
}
cVector<cEdChara>& List(int stage, cEdChara*) {
  return stage ? EditStage.m_vCharaPal : CommonPalette.m_vCharaPal;
}
cVector<cEdItem>& List(int stage, cEdItem*) {
  return stage ? EditStage.m_vItemPal : CommonPalette.m_vItemPal;
}
cVector<cEdBlock>& Brush(cStageEditState& s, cEdBlock*) { return s.m_vBrushBlock; }
cVector<cEdChara>& Brush(cStageEditState& s, cEdChara*) { return s.m_vBrushChara; }
cVector<cEdItem>& Brush(cStageEditState& s, cEdItem*) { return s.m_vBrushItem; }
std::shared_ptr<cEdBlock>& Clip(cStageEditState& s, cEdBlock*) { return s.m_spClipBlock; }
std::shared_ptr<cEdChara>& Clip(cStageEditState& s, cEdChara*) { return s.m_spClipChara; }
std::shared_ptr<cEdItem>& Clip(cStageEditState& s, cEdItem*) { return s.m_spClipItem; }
const cEdBlock& Default(cEdBlock*) { return PrjOptionData.m_DefBlock; }
const cEdChara& Default(cEdChara*) { return PrjOptionData.m_DefChara; }
const cEdItem& Default(cEdItem*) { return PrjOptionData.m_DefItem; }
cEdBlock*& EditPointer(cStageEditState& s, cEdBlock*) { return s.m_lpEditBlock; }
cEdChara*& EditPointer(cStageEditState& s, cEdChara*) { return s.m_lpEditChara; }
cEdItem*& EditPointer(cStageEditState& s, cEdItem*) { return s.m_lpEditItem; }

// Calls f with a null pointer of the kind's entry type.
template <class F>
void ByKind(int kind, F f) {
  // An unknown kind calls nothing, so callers keep their initial results; for example, GetCount
  // returns 0.
  switch (kind) {
    case kEntryBlock:
      f(static_cast<cEdBlock*>(nullptr));
      break;
    case kEntryChara:
      f(static_cast<cEdChara*>(nullptr));
      break;
    case kEntryItem:
      f(static_cast<cEdItem*>(nullptr));
      break;
  }
}

template <class T>
T& BrushCell0(cStageEditState& s) {
  cVector<T>& brush = Brush(s, static_cast<T*>(nullptr));
  // Guarantees brush cell 0 exists before it is written.
  if (brush.empty()) brush.resize(1);
  return brush[0];
}

// The default inheritance of group for an entry of kind.
template <class T>
void DefaultInherit(T& entry, int group, int kind, int source_index) {
  const int g = group * 3 + kind;
  ApplyDefaultInherit(entry, kind, PrjOptionData.m_nDefInheritPal[g], source_index,
                      PrjOptionData.m_bbDefInherit[g]);
}

void CheckAllRefs() {
  EditStage.CheckRefs(1);
  CommonPalette.CheckRefs(1);
}

}  // namespace

cPaletteOpsSet::cPaletteOpsSet() {
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < kPaletteKinds; ++k) {
      m_Ops[s][k] = cPaletteEntryOps(s, k);
      m_Ops[s][k].m_lpOther = &m_Ops[1 - s][k];
    }
}

int cPaletteEntryOps::GetCount() const {
  int n = 0;
  ByKind(m_nKind, [&](auto* t) { n = List(m_bStage, t).Size(); });
  return n;
}

void cPaletteEntryOps::LoadBrush() {
  cStageEditState& s = *m_lpState;
  // -1 means no selection; the brush and its size are left as they were.
  if (s.m_nSelIndex == -1) return;
  ByKind(m_nKind, [&](auto* t) {
    using T = std::remove_pointer_t<decltype(t)>;
    // The entry comes from the palette the selection names, whichever
    // window asks.
    cVector<T>& list = List(s.m_bSelStage, t);
    T& cell = BrushCell0<T>(s);
    if (s.m_nSelIndex >= 0 && s.m_nSelIndex < list.Size()) {
      cell = list[s.m_nSelIndex];
      DefaultInherit(cell, s.m_bSelStage ? kDefInheritStagePlace : kDefInheritCommonPlace, m_nKind,
                     s.m_nSelIndex);
    } else {
      // An out-of-range selection falls back to entry 0 without the placing inheritance. An empty
      // list gives a default entry.
      s.m_nSelIndex = 0;
      cell = list.empty() ? T() : list[0];
    }
  });
  s.m_nBrushW = s.m_nBrushH = 1;
}

int BrushAfterSheet(cStageEditState& s, int kind) {
  // Only sheets opened from a palette window set these modes. Sheets of placed cells or the
  // default entry return -1 with the brush untouched.
  if (s.m_nEditMode != kEditStageEntry && s.m_nEditMode != kEditCommonEntry) return -1;
  cPaletteEntryOps ops(s.m_nEditMode == kEditStageEntry ? 1 : 0, kind);
  ops.m_lpState = &s;
  s.m_bSelStage = ops.m_bStage;
  ops.LoadBrush();
  return ops.m_bStage;
}

int cPaletteEntryOps::OpenEntrySheet(int index) {
  cStageEditState& s = *m_lpState;
  if (index < 0 || index >= GetCount()) return 0;
  s.m_bSelStage = m_bStage;
  s.m_nSelIndex = index;
  s.m_nBrushW = s.m_nBrushH = 1;
  s.m_nEditMode = m_bStage ? kEditStageEntry : kEditCommonEntry;
  ByKind(m_nKind, [&](auto* t) {
    using T = std::remove_pointer_t<decltype(t)>;
    T& entry = List(m_bStage, t)[index];
    BrushCell0<T>(s) = entry;
    // The edit pointer addresses the list entry itself, while brush cell 0 holds a copy of it.
    EditPointer(s, t) = &entry;
  });
  return 1;
}

void cPaletteEntryOps::CopyToClipboard(int index) {
  ByKind(m_nKind, [&](auto* t) { ClipSet(Clip(*m_lpState, t), List(m_bStage, t).At(index)); });
}

void cPaletteEntryOps::PasteEntry(int index) {
  ByKind(m_nKind, [&](auto* t) {
    auto& list = List(m_bStage, t);
    // An index past the end pastes onto the last entry. An empty list gives -1 and nothing is
    // pasted.
    int i = index >= list.Size() ? list.Size() - 1 : index;
    if (i < 0) return;
    auto& entry = list[i];
    entry = ClipGet(Clip(*m_lpState, t));
    // A common entry inherits nothing; a stage entry may inherit from the
    // common palette but not from its own.
    if (!m_bStage || entry.m_InheritKind == kPaletteStage) entry.m_InheritKind = kPaletteNone;
  });
}

void cPaletteEntryOps::InsertNewEntry(int index) {
  cStageEditState& s = *m_lpState;
  int at = 0;
  ByKind(m_nKind, [&](auto* t) {
    auto& list = List(m_bStage, t);
    // A negative or past-end index, such as kPaletteEnd, appends.
    at = index < 0 || index >= list.Size() ? list.Size() : index;
    list.InsertAt(at, Default(t));
    // Only stage entries get the default stage inheritance; common entries stay exact copies of
    // the project default.
    if (m_bStage) DefaultInherit(list[at], kDefInheritStage, m_nKind, at);
  });
  // Keeps the clipboard index on the same entry. For example, with clip index 3 and an insert at
  // 2, the clip index becomes 4.
  if (s.m_bClipValid && s.m_bClipStage == m_bStage && s.m_nClipIndex >= at) ++s.m_nClipIndex;
}

void cPaletteEntryOps::InsertCopied(int index) {
  cStageEditState& s = *m_lpState;
  const int count = GetCount();
  // The slot is fixed before inserting, so the paste lands on the new entry.
  const int at = index < 0 || index >= count ? count : index;
  InsertNewEntry(at);
  PasteEntry(at);
  if (s.m_bClipCut) {
    // A cut on the same side deletes the index InsertNewEntry already shifted. For example, cut 5
    // and insert at 2: the clip index becomes 6, and entry 6 is the original that gets deleted.
    cPaletteEntryOps* source = s.m_bClipStage == m_bStage || !m_lpOther ? this : m_lpOther;
    source->DeleteEntry(s.m_nClipIndex);
    s.m_bClipCut = 0;
    s.m_bClipValid = 0;
  }
}

void cPaletteEntryOps::DeleteEntry(int index) {
  cStageEditState& s = *m_lpState;
  int erased = 0;
  ByKind(m_nKind, [&](auto* t) { erased = List(m_bStage, t).EraseAt(index); });
  // Nothing else changes when EraseAt reports no erase.
  if (!erased) return;
  if (s.m_bClipValid && s.m_bClipStage == m_bStage) {
    if (index == s.m_nClipIndex) {
      s.m_bClipValid = 0;
      s.m_bClipCut = 0;
    } else if (index < s.m_nClipIndex) {
      --s.m_nClipIndex;
    }
  }
  // Only selections from 1 up are adjusted. Deleting the selected entry falls back to 0; deleting
  // one before it shifts the selection, for example from 4 to 3 after deleting 2. Either way the
  // brush is reloaded.
  if (s.m_nSelIndex >= 1 && s.m_bSelStage == m_bStage) {
    if (index == s.m_nSelIndex) {
      s.m_nSelIndex = 0;
      LoadBrush();
    } else if (index < s.m_nSelIndex) {
      --s.m_nSelIndex;
      LoadBrush();
    }
  }
}

void cPaletteEntryOps::InheritKind(bool whole_stage) const {
  switch (m_nKind) {
    case kEntryBlock:
      whole_stage ? EditStage.InheritBlocks() : EditStage.InheritPlacedBlocks();
      break;
    case kEntryChara:
      whole_stage ? EditStage.InheritCharas() : EditStage.InheritPlacedCharas();
      break;
    case kEntryItem:
      whole_stage ? EditStage.InheritItems() : EditStage.InheritPlacedItems();
      break;
  }
}

void cPaletteEntryOps::Refresh(int id) {
  // Each window re-applies its own kind's inheritance, so whatever inherits
  // from the changed palette shows the entries now at its indexes.
  InheritKind(true);
  // Both the stage and the common palette are checked, since either may reference the changed
  // list.
  CheckAllRefs();
  // The two appends leave the selection's index valid, so the brush is not reloaded.
  if (id != kCmdPaletteAppendCopied && id != kCmdPaletteAppendNew) LoadBrush();
}

int cPaletteEntryOps::RunCommand(int id) {
  cStageEditState& s = *m_lpState;
  const int sel = s.m_nSelIndex;
  switch (id) {
    case kCmdPaletteCut:
    case kCmdPaletteCopy:
      // A negative selection does nothing but still counts as handled, with no refresh.
      if (sel < 0) return 1;
      CopyToClipboard(sel);
      s.m_bClipValid = 1;
      s.m_bClipCut = id == kCmdPaletteCut;
      // The entry was copied above, so a later paste uses its content as it was at copy time.
      s.m_nClipIndex = sel;
      // The side the entry was taken from (the selection's side whenever the
      // popup runs, as it selects the entry first).
      s.m_bClipStage = m_bStage;
      return 1;
    case kCmdPalettePaste:
      // Paste is refused while a cut is pending. A cut is completed only by InsertCopied, which
      // deletes its source.
      if (!s.m_bClipValid || s.m_bClipCut || sel < 0) return 1;
      PasteEntry(sel);
      break;
    case kCmdPaletteInsertCopied:
    case kCmdPaletteAppendCopied:
      if (!s.m_bClipValid) return 1;
      InsertCopied(id == kCmdPaletteAppendCopied ? kPaletteEnd : sel);
      break;
    case kCmdPaletteInsertNew:
    case kCmdPaletteAppendNew:
      InsertNewEntry(id == kCmdPaletteAppendNew ? kPaletteEnd : sel);
      break;
    case kCmdPaletteDelete:
      if (sel < 0) return 1;
      DeleteEntry(sel);
      break;
    default:
      // Unknown commands return 0 and skip the refresh.
      return 0;
  }
  Refresh(id);
  return 1;
}

void cPaletteEntryOps::ChangeCount(int n) {
  cStageEditState& s = *m_lpState;
  // Clamped, for example 0 to 1 and 1500 to 999. The list gets n + 1 entries, so 999 gives 1000
  // entries including entry 0.
  n = std::max(1, std::min(n, 999));
  ByKind(m_nKind, [&](auto* t) {
    auto& list = List(m_bStage, t);
    const int old_count = list.Size();
    list.Resize(n + 1, Default(t));
    if (m_bStage)
      for (int i = old_count; i < list.Size(); ++i) DefaultInherit(list[i], kDefInheritStage, m_nKind, i);
  });
  // A stage palette re-applies the placed cells only; a common palette re-applies the whole stage.
  InheritKind(!m_bStage);
  (m_bStage ? s.m_bStageChanged : s.m_bCommonChanged) = 1;
  // Any count change drops the clipboard, whose index could otherwise name an entry the resize
  // removed.
  s.ClearClipboard();
  CheckAllRefs();
  LoadBrush();
}
