// The common palette (data\CommonPalette.nwyle): the block, character and
// item entries every stage of the project may place or inherit from. Entry
// 0 of each list is the empty entry that stands for no entry; once
// validated every list holds at least two entries. Entries of the common
// palette never inherit.
//
// File: the data version, an empty fixed part (u32 0, u32 0), then the
// block, character and item lists (u32 count and the entries).
#pragma once
#include <cstdio>

#include "common/containers.h"
#include "common/record.h"
#include "editor/data/palette_entry.h"

class cEdCommonPalette : public cRecord {
 public:
  cVector<cEdBlock> m_vBlockPal;
  cVector<cEdChara> m_vCharaPal;
  cVector<cEdItem> m_vItemPal;

  // One default entry per list.
  cEdCommonPalette();
  cEdCommonPalette(const cEdCommonPalette&) = default;
  cEdCommonPalette& operator=(const cEdCommonPalette&) = default;

  // The common palette registers no field; only its lists are stored.
  void RegisterFields(int version) override { ClearFields(); }
  // The empty fixed part and the three lists; short lists are filled up,
  // entry 0 of each reset, every inherit flag cleared, then Validate.
  void Read(FILE* fp) override;
  // Validate, the empty fixed part and the three lists.
  void Write(FILE* fp) override;

  // Every list emptied and given one default entry.
  void SetDefaults();
  // A list with fewer than two entries is filled up to two, entry 1 then
  // being the project's default entry of that kind (ProjectDefaults, when
  // set); every entry is validated and its palette references repaired.
  void Validate();
  // Validate on every entry; with both also the palette-reference repairs.
  void ValidateAll(int both);
  void CheckRefs(int full) { ValidateAll(full); }

 private:
  template <class Entry>
  void PadList(cVector<Entry>& list);
};

// The program's common palette (one per program, defined with the
// program's other global data objects).
extern cEdCommonPalette CommonPalette;
