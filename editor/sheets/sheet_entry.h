// What a palette data sheet does to the data: stepping to the neighbouring
// palette entry with the arrow buttons (on the sheet's copy of the whole
// palette) and the commit on OK or Apply by edit mode (placed cell, stage
// palette entry, common palette entry, project default entry).
#pragma once
#include "common/containers.h"
#include "editor/data/palette_entry.h"

class cStageEditState;
class cEdStage;

// value + step; a result below min becomes max, one above max becomes min.
int AddWrap(int value, int step, int min, int max);

// Steps 1 to 3 of the arrows: work goes back into entry *index of palette,
// *index moves by step within 1..count - 1 (entry 0 is never reached) and
// the entry now at *index is returned for the page to load. A palette of
// fewer than two entries keeps the index.
template <class T>
T* StepPaletteEntry(cVector<T>& palette, const T& work, int* index, int step) {
  if (palette.empty()) return nullptr;
  if (*index >= 0 && *index < palette.Size()) palette[*index] = work;
  if (palette.Size() >= 2) *index = AddWrap(*index, step, 1, palette.Size() - 1);
  return &palette.At(*index);
}

// The commit of a sheet of kind T in st's edit mode: mode 0 takes an undo
// step of the kind's layer of stage and writes work into the placed cell
// (st's edit pointer); modes 1 and 2 write work into entry m_nSelIndex of
// palette (the sheet's copy), replace the stage's or the common palette's
// list with it and re-apply the inheritance that depends on it; mode 3
// writes the project default entry. Sets the matching change flag.
void CommitSheet(cStageEditState& st, cEdStage& stage, const cEdBlock& work, cVector<cEdBlock>& palette);
void CommitSheet(cStageEditState& st, cEdStage& stage, const cEdChara& work, cVector<cEdChara>& palette);
void CommitSheet(cStageEditState& st, cEdStage& stage, const cEdItem& work, cVector<cEdItem>& palette);

// What the chara sheet's flow tab edits, from its copy into another page's
// copy: the flows and the inherit flag of the flows. The tab's other
// fields are as they were when it was last shown, so they stay out.
void TakeFlowTabFields(cEdChara& into, const cEdChara& flow_tab);
