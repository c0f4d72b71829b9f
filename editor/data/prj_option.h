// The project options (data\PrjOption.dat): the project's default palette
// entries, the default inheritance that new and placed entries get, the
// Game program used for test play and what saving a stage under a newer
// version does with the older file. Only the Editor reads and writes them.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/containers.h"
#include "common/record.h"
#include "editor/data/palette_entry.h"

// Groups of the default inheritance; index of m_nDefInheritPal and
// m_bbDefInherit = group x 3 + entry type (kEntryBlock, kEntryChara,
// kEntryItem).
enum {
  kDefInheritStage = 0,        // a new entry of a stage palette ("ステージ")
  kDefInheritCommonPlace = 1,  // an entry placed from the common palette ("コモン→配置")
  kDefInheritStagePlace = 2,   // an entry placed from a stage palette ("ステージ→配置")
  kDefInheritCount = 9
};

// What saving a stage under a new version does with the older file.
enum { kVerUpMoveToOldVer = 0, kVerUpKeep = 1, kVerUpDelete = 2 };

class cEdPrjOption : public cRecord {
 public:
  cEdBlock m_DefBlock;  // copied into entry 1 of a block palette with fewer than two
  cEdChara m_DefChara;  // the same for characters
  cEdItem m_DefItem;    // the same for items
  // Source palette per group and entry type: 0 "継承しない", 1 "コモンパレット",
  // 2 "ステージパレット".
  int32_t m_nDefInheritPal[kDefInheritCount];
  // Inherit flags per group and entry type: 11, 37 or 13 flags.
  cVector<uint8_t> m_bbDefInherit[kDefInheritCount];
  int32_t m_bAutoGame;        // "自動で取得": find the Game program automatically
  std::string m_strGamePath;  // the Game program when m_bAutoGame is 0
  int32_t m_nVerUpSave;       // kVerUp...

  cEdPrjOption();
  cEdPrjOption(const cEdPrjOption&) = default;
  cEdPrjOption& operator=(const cEdPrjOption&) = default;

  void RegisterFields(int version) override;
  // The fixed part, the default entries (120), the placements old files
  // hold (read and discarded), the flag lists (50; placed-from-common 70),
  // the upgrades; every flag list then has its full length, and the
  // default entries inherit nothing.
  void Read(FILE* fp) override;
  // The fixed part, the three default entries, the nine flag lists.
  void Write(FILE* fp) override;

  // find automatically 1, no path, default entries with graphic 1, source
  // palettes 0 / 1 / 2 by group, stage-entry flags 0, placed flags 1 but
  // for block flag 1, character flags 4, 5, 33, 35 and item flag 1.
  void SetDefaults();

  bool operator==(const cEdPrjOption& other) const;
  bool operator!=(const cEdPrjOption& other) const { return !(*this == other); }

 private:
  // Inserts a flag at place n of the three lists of an entry type: a in the
  // stage-entry list, b in the placed-from-common one, c in the
  // placed-from-stage one (each first made its full length; the last flag
  // drops out).
  void InsertFlag(int type, int n, uint8_t a, uint8_t b, uint8_t c);
  void ResizeFlags(int type);
  int32_t m_nDiscard = 0;    // the value files below 130 hold; read and not kept
  std::string m_strDiscard;  // the strings files below 130 hold
};

// The number of inherit flags of an entry type (11, 37, 13).
int InheritGroupCount(int entry_type);
