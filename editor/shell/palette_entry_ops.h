// The palette windows' operations on single entries: the brush load, the
// opening of an entry's data sheet, the palette clipboard (cut, copy,
// paste, insert a copy), new entries, deletion, the count change and the
// refresh after each. They work on the list one palette window shows (side
// 0 the common palette, 1 the edited stage's palette; kind 0 block, 1 chara,
// 2 item) and keep the clipboard index and the selection on the same
// entries while the list changes. cPaletteWnd holds one of these.
#pragma once
#include <memory>

#include "common/containers.h"
#include "editor/data/palette_entry.h"
#include "editor/shell/stage_edit_state.h"

// The clipboard entry of a kind: a new copy replaces the old one. 1.
template <class T>
int ClipSet(std::shared_ptr<T>& clip, const T& entry) {
  clip = std::make_shared<T>();
  *clip = entry;
  return 1;
}
// A copy of the clipboard entry (a default entry when there is none).
template <class T>
T ClipGet(const std::shared_ptr<T>& clip) {
  return clip ? *clip : T();
}

// Index that stands for the end of a list in the insertions.
enum { kPaletteEnd = 999 };

// The popup commands of a palette window.
enum {
  kCmdPaletteEdit = 40141,
  kCmdPaletteCut = 40142,
  kCmdPaletteCopy = 40143,
  kCmdPalettePaste = 40144,
  kCmdPaletteDelete = 40145,
  kCmdPaletteInsertNew = 40146,
  kCmdPaletteInsertCopied = 40147,
  kCmdPaletteAppendCopied = 40151,
  kCmdPaletteAppendNew = 40152
};

class cPaletteEntryOps {
 public:
  int m_bStage = 0;                       // 0 common palette, 1 stage palette
  int m_nKind = 0;                        // kEntryBlock, kEntryChara, kEntryItem
  cPaletteEntryOps* m_lpOther = nullptr;  // the other side of the same kind
  cStageEditState* m_lpState = &StageEditState;

  cPaletteEntryOps() = default;
  cPaletteEntryOps(int stage, int kind) : m_bStage(stage), m_nKind(kind) {}

  // Entries in this side's list of the kind.
  int GetCount() const;
  // Loads the selected entry (of the palette the selection names) into
  // brush cell 0 with the default inheritance of placing; brush 1x1.
  void LoadBrush();
  // Steps 1 to 3 of opening an entry's data sheet: selection, brush, edit
  // mode and edit pointer. 0 when index names no entry.
  int OpenEntrySheet(int index);
  void CopyToClipboard(int index);
  void PasteEntry(int index);
  void InsertNewEntry(int index);
  void InsertCopied(int index);
  void DeleteEntry(int index);

  // A popup command as the window runs it, with the refresh sequence after
  // the entry commands. 1 when the command was one of them.
  int RunCommand(int id);
  // The refresh after an entry command: this kind's inheritance, the
  // reference checks, and the brush (not after the two appends).
  void Refresh(int id);
  // The count change: the list gets n + 1 entries (n within 1..999), new
  // entries copies of the project default entry; inheritance, clipboard,
  // reference checks, brush.
  void ChangeCount(int n);
  // Re-applies the stage's inheritance of this kind (common palette: all of
  // it; stage palette: the placed cells).
  void InheritKind(bool whole_stage) const;
};

// After the data sheet of an entry of kind closed: in edit modes 1 and 2
// the brush is that entry again as it now stands, with the default
// inheritance of placing (the sheet may have changed it). Returns the side
// whose palette window opened the sheet (0 common, 1 stage), -1 for a sheet
// of a placed cell or of the project default entry.
int BrushAfterSheet(cStageEditState& s, int kind);

// The six palettes' operations (common and stage, per kind), each pointing
// at its other side.
struct cPaletteOpsSet {
  cPaletteEntryOps m_Ops[2][kPaletteKinds];
  cPaletteOpsSet();
  cPaletteEntryOps& Get(int stage, int kind) { return m_Ops[stage ? 1 : 0][kind]; }
};
