/*
 * Loads, saves and checks the common palette's block, chara and item lists. During each of these
 * operations, a cCommonPaletteScope points the global PaletteLists' common lists at this palette
 * and restores them when it exits. This means entry checks that consult PaletteLists see this
 * palette rather than the one the program holds. Read pads each list to at least two entries,
 * resets entry 0, clears every inherit flag and then validates; Write validates before writing.
 */
#include "editor/data/common_palette.h"

#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

namespace {

// While the common palette reads, writes or checks itself, its entries'
// "common palette" is this one, whichever the program holds.
class cCommonPaletteScope {
 public:
  // The whole of PaletteLists is copied, but only the three common pointers are replaced and later
  // restored.
  explicit cCommonPaletteScope(cEdCommonPalette& palette) : m_Saved(PaletteLists) {
    PaletteLists.m_pCommonBlocks = &palette.m_vBlockPal;
    PaletteLists.m_pCommonCharas = &palette.m_vCharaPal;
    PaletteLists.m_pCommonItems = &palette.m_vItemPal;
  }
  ~cCommonPaletteScope() {
    PaletteLists.m_pCommonBlocks = m_Saved.m_pCommonBlocks;
    PaletteLists.m_pCommonCharas = m_Saved.m_pCommonCharas;
    PaletteLists.m_pCommonItems = m_Saved.m_pCommonItems;
  }
  // Copying is disabled so that the restore happens once only.
  cCommonPaletteScope(const cCommonPaletteScope&) = delete;
  cCommonPaletteScope& operator=(const cCommonPaletteScope&) = delete;

 private:
  cEdPaletteLists m_Saved;
};

// The null pointer's type picks the overload, letting PadList fetch the project default for any
// entry type.
const cEdBlock& DefaultEntry(const cEdPrjOption& o, cEdBlock*) { return o.m_DefBlock; }
const cEdChara& DefaultEntry(const cEdPrjOption& o, cEdChara*) { return o.m_DefChara; }
const cEdItem& DefaultEntry(const cEdPrjOption& o, cEdItem*) { return o.m_DefItem; }

template <class List>
void ClearInheritFlags(List& list) {
  // Zeroes every inherit flag of every entry in the list.
  for (auto& entry : list) std::fill(entry.m_bbInherit.begin(), entry.m_bbInherit.end(), 0);
}

}  // namespace

cEdCommonPalette::cEdCommonPalette() {
  RegisterOnce(kDataVersion);
  SetDefaults();
}

void cEdCommonPalette::SetDefaults() {
  cRecord::Reset();
  ResetBlockList(m_vBlockPal, 1);
  ResetCharaList(m_vCharaPal, 1);
  ResetItemList(m_vItemPal, 1);
}

template <class Entry>
void cEdCommonPalette::PadList(cVector<Entry>& list) {
  // Lists with two or more entries are left as they are. For example, an empty list grows to two
  // entries, and entry 1 is copied from the project defaults when ProjectDefaults is set.
  if (list.size() >= 2) return;
  list.resize(2);
  if (ProjectDefaults) list[1] = DefaultEntry(*ProjectDefaults, static_cast<Entry*>(nullptr));
}

// Pads the lists first so that each entry exists. It then validates each entry and fixes its
// references, entry by entry.
void cEdCommonPalette::Validate() {
  cCommonPaletteScope scope(*this);
  PadList(m_vBlockPal);
  PadList(m_vCharaPal);
  PadList(m_vItemPal);
  for (cEdBlock& e : m_vBlockPal) {
    e.Validate();
    e.FixItemRef();
  }
  for (cEdChara& e : m_vCharaPal) {
    e.Validate();
    e.FixPaletteRefs();
  }
  for (cEdItem& e : m_vItemPal) {
    e.Validate();
    e.FixPaletteRefs();
  }
}

// Every entry is validated before any references are fixed, so when both is nonzero, each fix sees
// lists that have already been validated.
void cEdCommonPalette::ValidateAll(int both) {
  cCommonPaletteScope scope(*this);
  for (cEdBlock& e : m_vBlockPal) e.Validate();
  for (cEdChara& e : m_vCharaPal) e.Validate();
  for (cEdItem& e : m_vItemPal) e.Validate();
  if (!both) return;
  for (cEdBlock& e : m_vBlockPal) e.FixItemRef();
  for (cEdChara& e : m_vCharaPal) e.FixPaletteRefs();
  for (cEdItem& e : m_vItemPal) e.FixPaletteRefs();
}

void cEdCommonPalette::Read(FILE* fp) {
  cCommonPaletteScope scope(*this);
  cRecord::Read(fp);
  ReadBlockList(fp, m_vBlockPal);
  ReadCharaList(fp, m_vCharaPal);
  ReadItemList(fp, m_vItemPal);
  // Filled up first, so that entry 0 exists to be reset.
  PadList(m_vBlockPal);
  PadList(m_vCharaPal);
  PadList(m_vItemPal);
  // Padding above guarantees that entry 0 exists here, even when the file held empty lists.
  m_vBlockPal[0].Reset();
  m_vCharaPal[0].Reset();
  m_vItemPal[0].Reset();
  ClearInheritFlags(m_vBlockPal);
  ClearInheritFlags(m_vCharaPal);
  ClearInheritFlags(m_vItemPal);
  // Validate opens a second scope inside this one; its restore puts back this palette's lists, so
  // the outer scope still applies after it.
  Validate();
}

void cEdCommonPalette::Write(FILE* fp) {
  cCommonPaletteScope scope(*this);
  Validate();
  cRecord::Write(fp);
  WriteBlockList(fp, m_vBlockPal);
  WriteCharaList(fp, m_vCharaPal);
  WriteItemList(fp, m_vItemPal);
}
