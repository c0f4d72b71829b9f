// Palette entries: the block, character and item definitions a stage places
// on its 32-dot cell grid. Entries live in the common palette, in the stage
// palettes, as the project's default entries and, as full copies, in the
// cells of a stage. An entry may inherit groups of its fields from a parent
// entry in the common palette or in the current stage palette: one flag per
// group (m_bbInherit) says which groups follow the parent. Both programs
// compile these classes.
//
// Sections: the parent lists (cEdPaletteLists), cEdBlock, cEdChara, cEdItem,
// the normalisation of whole lists.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/containers.h"
#include "common/record.h"
#include "editor/data/command.h"
#include "editor/data/condition.h"
#include "editor/data/flow.h"

class cEdBlock;
class cEdChara;
class cEdItem;

// ---- The lists entries refer to ------------------------------------------

// The palettes an entry's references point into: kind 1 the common palette,
// kind 2 the palettes of the current stage. The holders of those lists (the
// common palette and the stage) set the pointers once their lists exist; a
// null pointer means the list is not known, and references into it are then
// neither followed nor repaired. Database references use Database
// (database.h).
struct cEdPaletteLists {
  const std::vector<cEdBlock>* m_pCommonBlocks = nullptr;
  const std::vector<cEdChara>* m_pCommonCharas = nullptr;
  const std::vector<cEdItem>* m_pCommonItems = nullptr;
  const std::vector<cEdBlock>* m_pStageBlocks = nullptr;
  const std::vector<cEdChara>* m_pStageCharas = nullptr;
  const std::vector<cEdItem>* m_pStageItems = nullptr;
};
extern cEdPaletteLists PaletteLists;

// Palette kinds of m_InheritKind and m_ItemKind.
enum { kPaletteNone = 0, kPaletteCommon = 1, kPaletteStage = 2 };
// Entry types.
enum { kEntryBlock = 0, kEntryChara = 1, kEntryItem = 2 };

// The number of entries in the palette of that entry type and kind (1
// common, 2 stage); -1 when the list is not known or kind names no palette.
int PaletteCount(int entry_type, int kind);

// Numbers of inheritable groups, and so of flags in m_bbInherit.
enum { kBlockInheritGroups = 11, kCharaInheritGroups = 37, kItemInheritGroups = 13 };
// The character group that inherits the whole flow list.
enum { kCharaFlowGroup = 36 };

// Graphic sheets (m_GraphicKind).
enum { kSheetBlock = 0, kSheetChara = 1, kSheetItem = 2, kSheetShot = 3, kSheetOwnBmp = 4 };

// ---- Blocks ----------------------------------------------------------------

class cEdBlock : public cRecord {
 public:
  uint8_t m_InheritKind;  // parent palette: kPaletteNone, kPaletteCommon, kPaletteStage
  int16_t m_InheritNo;    // parent entry number; 0 = no parent
  std::string m_Name;
  uint8_t m_CondType;     // CondTypeNames
  uint8_t m_CondLatch;    // once satisfied, satisfied from then on
  int16_t m_GraphicNo;    // 1..119 on the sheet of m_GraphicKind; 0 = the empty entry
  uint8_t m_GraphicKind;  // kSheet...
  int16_t m_Frame;        // frame number 0..999
  uint8_t m_Front;        // drawn in front of characters
  uint8_t m_Transparent;
  uint8_t m_MarkShow;            // 0 hidden, 1 shown, 2 only in the Editor
  int16_t m_MarkNo;              // 0..119
  uint8_t m_BlockType;           // 0 not solid, 1 solid, 2 deadly to the player
  uint8_t m_NoHitFaction;        // faction 0..7 the block does not act on; 255 none
  uint8_t m_Action;              // BlockActionNames
  int32_t m_ActionX;             // the X of m_Action, -999..999
  uint8_t m_ItemKind;            // item obtained: kPaletteNone, kPaletteCommon, kPaletteStage
  int16_t m_ItemNo;              // item entry in that palette
  uint8_t m_NoBlockSummon;       // block summoning may not change this block
  int16_t m_X, m_Y;              // cell of a placed entry (set by the stage writer)
  cVector<uint8_t> m_bbInherit;  // one flag per group of BlockInheritGroups
  cVector<cEdCondition> m_Conditions;

  // The defaults, 11 clear inherit flags, no condition; m_X = m_Y = 0.
  cEdBlock();
  cEdBlock(const cEdBlock& other);
  cEdBlock(cEdBlock&& other) noexcept;
  cEdBlock& operator=(const cEdBlock& other);
  cEdBlock& operator=(cEdBlock&& other) noexcept;
  ~cEdBlock() override;

  void RegisterFields(int version) override;
  // The defaults and 11 clear flags; the conditions, m_X and m_Y stay.
  void Reset();
  // Empties a placed cell: Reset, then not in use (m_GraphicNo 0).
  void Clear();
  // Fields, m_X, m_Y, flags, conditions; upgrades; Inherit; Validate.
  void Read(FILE* fp) override;
  // Validate, then the fields and extras.
  void Write(FILE* fp) override;
  // Copies the flagged groups from the parent entry.
  void Inherit();
  // Repairs the parent reference; an empty entry is not solid.
  void Validate();
  // Repairs m_ItemKind / m_ItemNo against the item palettes.
  void FixItemRef();

  // Two empty entries (m_GraphicNo 0) are equal whatever else they hold;
  // otherwise fields, name, flags and conditions (not m_X, m_Y).
  bool operator==(const cEdBlock& other) const;
  bool operator!=(const cEdBlock& other) const { return !(*this == other); }

 private:
  void CopyGroup(int group, const cEdBlock& parent);
};

// ---- Characters -------------------------------------------------------------

class cEdChara : public cRecord {
 public:
  uint8_t m_InheritKind;
  int16_t m_InheritNo;
  std::string m_Name;
  uint8_t m_CondType;
  uint8_t m_CondLatch;
  uint8_t m_FaceRight;     // placed facing right
  uint8_t m_CloneCount;    // 0..32
  int16_t m_OffsetX;       // start offset in dots
  int16_t m_CloneOffsetX;  // added per clone value
  int16_t m_OffsetY;
  int16_t m_CloneOffsetY;
  uint8_t m_FlipOffsetX;  // the X offset is mirrored when placed facing right
  uint8_t m_FlipOffsetY;
  int16_t m_GraphicNo;     // 0 = the empty entry
  uint8_t m_GraphicKind;   // kSheet..., default kSheetChara
  int16_t m_GraphicShift;  // -999..999
  int16_t m_AnimeSet;      // AnimeSet database entry
  uint8_t m_Z;             // 0..7, larger is nearer; default 3
  uint8_t m_Transparent;
  int16_t m_StartEffect;      // CharaEffect entry, 0 none
  uint8_t m_StartEffectMode;  // RunModeNames (from 196)
  uint8_t m_StartEffectLoop;  // default 1
  int16_t m_DeathEffect;      // CharaEffect entry, 0 none
  uint8_t m_DeathEffectMode;  // RunModeNames (from 196)
  uint8_t m_MarkShow;
  int16_t m_MarkNo;
  uint8_t m_Control;           // 0 player, 1 computer (default)
  uint8_t m_PlayerNo;          // 0 = player 1
  uint8_t m_Faction;           // 0..7, default 1
  uint8_t m_CharaId;           // 0..99
  uint8_t m_Flight;            // FlightNames
  uint8_t m_FixedDir;          // default 1
  uint8_t m_Invincible;        // InvincibleNames
  uint8_t m_InvincibleEffect;  // ColorNames (from 285)
  uint8_t m_Block;             // the character acts as a block
  int8_t m_Giant;              // 1..10 (GiantNames); read as signed
  uint8_t m_ScrollSync;        // moves with the auto scroll (from 210)
  uint8_t m_SightShape;        // SightShapeNames
  uint8_t m_SightRange;        // hbl, 0..40
  int32_t m_Hp;                // default 10
  int32_t m_Sp;
  int16_t m_StopEase;      // default 10
  uint8_t m_BodyHitRange;  // BodyHitRangeNames (from 201)
  int32_t m_BodyPower;
  int8_t m_BodyImpact;     // hbl, -20..20
  int16_t m_BodyEffect;    // Effect database entry
  int32_t m_Defence;       // (from 168)
  uint8_t m_ImpactResist;  // 0..20
  int32_t m_Score;
  uint8_t m_CarryItem;  // carries the item placed on its cell; default 1
  uint8_t m_HasGroup;
  int16_t m_GroupNo;      // 0..59
  uint8_t m_ActRange;     // ActRangeNames
  uint8_t m_ActCondType;  // ActCondTypeNames
  int16_t m_X, m_Y;
  int32_t m_CarryItemIndex;      // set by the stage writer; Reset makes it 0
  cVector<uint8_t> m_bbInherit;  // one flag per group of CharaInheritGroups
  cVector<cEdCondition> m_Conditions;
  cVector<cEdFlow> m_Flows;

  cEdChara();
  cEdChara(const cEdChara& other);
  cEdChara(cEdChara&& other) noexcept;
  cEdChara& operator=(const cEdChara& other);
  cEdChara& operator=(cEdChara&& other) noexcept;
  ~cEdChara() override;

  void RegisterFields(int version) override;
  // The defaults, 37 clear flags, m_CarryItemIndex 0; the conditions,
  // flows, m_X and m_Y stay.
  void Reset();
  // Empties a placed cell: Reset, then not in use (m_GraphicNo 0).
  void Clear();
  // Turns a placed character round: bit 0 of m_FaceRight flips.
  void ToggleDirection();
  // Fields, m_X, m_Y, m_CarryItemIndex, flags, conditions, flows; in the
  // Game the test-play filter of the flows; upgrades; Inherit; Validate.
  void Read(FILE* fp) override;
  void Write(FILE* fp) override;
  // Copies the flagged groups from the parent; an inherited flow list that
  // comes out empty gets one default flow.
  void Inherit();
  // Repairs the parent and database references and m_Giant, validates the
  // conditions and flows and removes the flows that hold nothing.
  void Validate();
  // Runs every flow's palette-reference repair.
  void FixPaletteRefs();
  // Start offset of clone value clone (0 = the character itself) when
  // placed with that facing (1 = right).
  double GetStartValueX(int clone, int facing) const;
  double GetStartValueY(int clone, int facing) const;

  bool operator==(const cEdChara& other) const;
  bool operator!=(const cEdChara& other) const { return !(*this == other); }

 private:
  void Upgrade(int version);
  // Makes the flag list 37 long and inserts a set flag for a new group at
  // place group (the flags from there on move up, the last drops out).
  void InsertInheritGroup(int group);
  void CopyGroup(int group, const cEdChara& parent);
};

// ---- Items -------------------------------------------------------------------

class cEdItem : public cRecord {
 public:
  uint8_t m_InheritKind;
  int16_t m_InheritNo;
  std::string m_Name;
  uint8_t m_CondType;
  uint8_t m_CondLatch;
  int16_t m_OffsetX;
  int16_t m_OffsetY;
  int16_t m_GraphicNo;    // 0 = the empty entry
  uint8_t m_GraphicKind;  // default kSheetItem
  int16_t m_Frame;
  uint8_t m_Z;  // default 6
  uint8_t m_Transparent;
  uint8_t m_MarkShow;
  int16_t m_MarkNo;
  uint8_t m_ShowOnPickup;  // shown above the character that takes it; default 1
  uint8_t m_PickupType;    // PickupTypeNames
  int8_t m_Giant;          // default 1; read as signed
  int16_t m_Sound;         // Sound database entry played when taken
  int16_t m_X, m_Y;
  cVector<uint8_t> m_bbInherit;  // one flag per group of ItemInheritGroups
  cVector<cEdCondition> m_Conditions;
  cVector<cEdCommand> m_Commands;  // item commands run when a character takes the item

  cEdItem();
  cEdItem(const cEdItem& other);
  cEdItem(cEdItem&& other) noexcept;
  cEdItem& operator=(const cEdItem& other);
  cEdItem& operator=(cEdItem&& other) noexcept;
  ~cEdItem() override;

  void RegisterFields(int version) override;
  // The defaults and 13 clear flags; the lists, m_X and m_Y stay.
  void Reset();
  // Empties a placed cell: Reset, then not in use (m_GraphicNo 0).
  void Clear();
  // Fields, m_X, m_Y, flags, conditions, commands; upgrades; Inherit; Validate.
  void Read(FILE* fp) override;
  void Write(FILE* fp) override;
  void Inherit();
  // Repairs the parent reference, m_Giant and m_Sound; validates the
  // conditions and commands.
  void Validate();
  // Runs every command's palette-reference repair.
  void FixPaletteRefs();

  bool operator==(const cEdItem& other) const;
  bool operator!=(const cEdItem& other) const { return !(*this == other); }

 private:
  void CopyGroup(int group, const cEdItem& parent);
};

// ---- Whole lists ---------------------------------------------------------------

// The holders' normalisation of their three lists: every entry validated
// first, then the palette-reference repairs of every entry.
template <class Blocks, class Charas, class Items>
void NormalizePaletteEntries(Blocks& blocks, Charas& charas, Items& items) {
  for (cEdBlock& b : blocks) b.Validate();
  for (cEdChara& c : charas) c.Validate();
  for (cEdItem& i : items) i.Validate();
  for (cEdBlock& b : blocks) b.FixItemRef();
  for (cEdChara& c : charas) c.FixPaletteRefs();
  for (cEdItem& i : items) i.FixPaletteRefs();
}

// Value names of the entries' fields (index = stored value). Built before
// main, never changed. m_InvincibleEffect uses ColorNames (data_paths.h).
extern const cVector<std::string> GraphicKindNames;   // m_GraphicKind
extern const cVector<std::string> MarkShowNames;      // m_MarkShow
extern const cVector<std::string> BlockTypeNames;     // m_BlockType
extern const cVector<std::string> BlockActionNames;   // m_Action
extern const cVector<std::string> ControlNames;       // m_Control
extern const cVector<std::string> SightShapeNames;    // m_SightShape
extern const cVector<std::string> BodyHitRangeNames;  // m_BodyHitRange
extern const cVector<std::string> ActRangeNames;      // m_ActRange
extern const cVector<std::string> ActCondTypeNames;   // m_ActCondType
extern const cVector<std::string> PickupTypeNames;    // m_PickupType
