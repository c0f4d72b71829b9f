// Sections: the parent lists and shared helpers, cEdBlock, cEdChara,
// cEdItem, value names.
#include "editor/data/palette_entry.h"

#include <algorithm>

#include "common/dat_file.h"
#include "editor/data/database.h"

// Holds the common and stage lists that parent and item references are checked against. A null
// pointer means that list is not known, and every check below then leaves the reference unchanged.
cEdPaletteLists PaletteLists;

namespace {

// The cap for the shot-sheet renumbering in UpgradeShotGraphic: the new number is the old one plus
// one, but never above this value.
enum { kMaxGraphicNo = 119 };

// The palette list of an entry type and kind (1 common, 2 stage); null when
// kind names no palette or the list is not known.
template <class Entry>
const std::vector<Entry>* PaletteOf(int kind, const std::vector<Entry>* common,
                                    const std::vector<Entry>* stage) {
  // Only the two palette kinds map to a list. kPaletteNone and any other value give null, so the
  // caller treats the reference as unchecked.
  if (kind == kPaletteCommon) return common;
  if (kind == kPaletteStage) return stage;
  return nullptr;
}
const std::vector<cEdBlock>* BlockPalette(int kind) {
  return PaletteOf(kind, PaletteLists.m_pCommonBlocks, PaletteLists.m_pStageBlocks);
}
const std::vector<cEdChara>* CharaPalette(int kind) {
  return PaletteOf(kind, PaletteLists.m_pCommonCharas, PaletteLists.m_pStageCharas);
}
const std::vector<cEdItem>* ItemPalette(int kind) {
  return PaletteOf(kind, PaletteLists.m_pCommonItems, PaletteLists.m_pStageItems);
}

// Index 0 counts as valid when the list has at least one entry; negative numbers and numbers equal
// to or above the size never do.
template <class Entry>
bool ValidIndex(const std::vector<Entry>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

// The parent of an entry, or null. A parent number outside a known list
// clears the kind and keeps the number.
template <class Entry>
const Entry* FindParent(uint8_t& kind, int16_t number, const std::vector<Entry>* list) {
  // Number 0 means no parent. A null list keeps the kind, since nothing can be checked. For
  // example, kind common with number 50 against a 10-entry list clears the kind to kPaletteNone
  // and returns null. A later Validate then passes a null list for that kind, so number 50 stays
  // stored.
  if (number == 0 || !list) return nullptr;
  if (!ValidIndex(*list, number)) {
    kind = kPaletteNone;
    return nullptr;
  }
  return &(*list)[number];
}

// A parent reference into a known list that names no entry is cleared.
template <class Entry>
void ValidateParentRef(uint8_t& kind, int16_t& number, const std::vector<Entry>* list) {
  // Both parts are cleared only when the list is known. With an empty list, even number 0 is out
  // of range, so the kind is cleared as well.
  if (list && !ValidIndex(*list, number)) {
    kind = kPaletteNone;
    number = 0;
  }
}

// The flags that select groups: at most groups of them, the rest ignored.
int InheritFlagCount(const cVector<uint8_t>& flags, int groups) {
  // The flag list comes from the file and may differ in length from the group count. For example,
  // 8 stored flags for 11 block groups give 8 loop passes, and 15 flags give 11. Extra flags stay
  // in the list and are written back unchanged.
  return std::min(flags.Size(), int(groups));
}

// Graphic numbers on the shot sheet moved up by one at version 219.
void UpgradeShotGraphic(uint8_t kind, int16_t& number) {
  // Only graphics on the shot sheet are renumbered. The sum is taken in int, so number 5 becomes
  // 6, and the cap value stays as it is instead of moving past it.
  if (kind == kSheetShot) number = static_cast<int16_t>(std::min(number + 1, int(kMaxGraphicNo)));
}

// Reads x before y, 2 bytes each. This order must match WriteCell, because the cell sits right
// after the registered fields in the stream.
void ReadCell(FILE* fp, int16_t& x, int16_t& y) {
  DatReadBytes(fp, &x, 2);
  DatReadBytes(fp, &y, 2);
}
void WriteCell(FILE* fp, const int16_t& x, const int16_t& y) {
  DatWriteBytes(fp, &x, 2);
  DatWriteBytes(fp, &y, 2);
}

// Compares only the registered fields through cRecord::Equals, which takes non-const references; a
// nonzero result means equal. Fields handled outside registration (cell, carry index, lists) are
// compared by the callers.
template <class Entry>
bool SameRecord(const Entry& a, const Entry& b) {
  return cRecord::Equals(const_cast<Entry&>(a), const_cast<Entry&>(b)) != 0;
}

}  // namespace

// Gives the entry count of the chosen palette, or -1 when the entry type is unknown or the kind
// names no known list. This lets callers tell an empty palette (0) from an unusable one (-1).
int PaletteCount(int entry_type, int kind) {
  const std::vector<cEdBlock>* blocks = nullptr;
  const std::vector<cEdChara>* charas = nullptr;
  const std::vector<cEdItem>* items = nullptr;
  switch (entry_type) {
    case kEntryBlock:
      blocks = BlockPalette(kind);
      return blocks ? static_cast<int>(blocks->size()) : -1;
    case kEntryChara:
      charas = CharaPalette(kind);
      return charas ? static_cast<int>(charas->size()) : -1;
    case kEntryItem:
      items = ItemPalette(kind);
      return items ? static_cast<int>(items->size()) : -1;
  }
  return -1;
}

// ---- cEdBlock ----------------------------------------------------------------

cEdBlock::cEdBlock() : m_X(0), m_Y(0) {
  // Registration runs before Reset, so the defaults are applied to a record whose field set is
  // already in place.
  RegisterOnce(kDataVersion);
  Reset();
}
cEdBlock::cEdBlock(const cEdBlock& other) = default;
cEdBlock::cEdBlock(cEdBlock&& other) noexcept = default;
cEdBlock& cEdBlock::operator=(const cEdBlock& other) = default;
cEdBlock& cEdBlock::operator=(cEdBlock&& other) noexcept = default;
cEdBlock::~cEdBlock() = default;

// The order of the Add calls is the file layout of the record part, so reordering it changes how
// files are read. Blocks register the same fields at every version. The cell, inherit flags and
// conditions are not registered; Read and Write handle them after the record.
void cEdBlock::RegisterFields(int version) {
  ClearFields();
  AddByte(&m_InheritKind);
  AddShort(&m_InheritNo);
  AddString(&m_Name);
  AddByte(&m_CondType);
  AddByte(&m_CondLatch);
  AddShort(&m_GraphicNo);
  AddByte(&m_GraphicKind);
  AddShort(&m_Frame);
  AddByte(&m_Front);
  AddByte(&m_Transparent);
  AddByte(&m_MarkShow);
  AddShort(&m_MarkNo);
  AddByte(&m_BlockType);
  AddByte(&m_NoHitFaction);
  AddByte(&m_Action);
  AddInt(&m_ActionX);
  AddByte(&m_ItemKind);
  AddShort(&m_ItemNo);
  AddByte(&m_NoBlockSummon);
}

// cRecord::Reset runs first so that these defaults are not overwritten. The inherit flags get one
// zero per group, so a fresh block inherits nothing.
void cEdBlock::Reset() {
  cRecord::Reset();
  m_BlockType = 1;
  m_NoHitFaction = 255;
  m_bbInherit.assign(kBlockInheritGroups, 0);
}

// A graphic number of 0 marks an empty slot. Validate then zeroes its block type and summon flag,
// and operator== treats any two such blocks as equal.
void cEdBlock::Clear() {
  Reset();
  m_GraphicNo = 0;
}

// The steps must mirror Write: record, cell, flags, conditions. The version upgrade runs before
// Inherit so that inherited groups overwrite upgraded values. Inherit runs before Validate so that
// copied values are repaired too.
void cEdBlock::Read(FILE* fp) {
  cRecord::Read(fp);
  ReadCell(fp, m_X, m_Y);
  DatReadByteList(fp, m_bbInherit);
  DatReadRecordList(fp, m_Conditions);
  if (DatFileVersion < 219) UpgradeShotGraphic(m_GraphicKind, m_GraphicNo);
  Inherit();
  Validate();
}

// Validate runs first, so the repaired values are the ones stored. Inherit is not called here, and
// the current-version layout is always written.
void cEdBlock::Write(FILE* fp) {
  Validate();
  cRecord::Write(fp);
  WriteCell(fp, m_X, m_Y);
  DatWriteByteList(fp, m_bbInherit);
  DatWriteRecordList(fp, m_Conditions);
}

// Does nothing without a resolvable parent. Otherwise it copies each group whose flag is nonzero,
// checking at most kBlockInheritGroups flags.
void cEdBlock::Inherit() {
  const cEdBlock* parent = FindParent(m_InheritKind, m_InheritNo, BlockPalette(m_InheritKind));
  if (!parent) return;
  for (int i = 0; i < InheritFlagCount(m_bbInherit, kBlockInheritGroups); ++i)
    if (m_bbInherit[i]) CopyGroup(i, *parent);
}

// Each case copies every field of one inheritance group, and group 1 copies the whole condition
// list. A group number without a case copies nothing, so a new group needs both a case here and
// room in kBlockInheritGroups.
void cEdBlock::CopyGroup(int group, const cEdBlock& p) {
  switch (group) {
    case 0:
      m_Name = p.m_Name;
      break;
    case 1:
      m_Conditions = p.m_Conditions;
      m_CondType = p.m_CondType;
      m_CondLatch = p.m_CondLatch;
      break;
    case 2:
      m_GraphicKind = p.m_GraphicKind;
      m_GraphicNo = p.m_GraphicNo;
      m_Frame = p.m_Frame;
      break;
    case 3:
      m_Front = p.m_Front;
      break;
    case 4:
      m_Transparent = p.m_Transparent;
      break;
    case 5:
      m_MarkShow = p.m_MarkShow;
      m_MarkNo = p.m_MarkNo;
      break;
    case 6:
      m_BlockType = p.m_BlockType;
      break;
    case 7:
      m_NoHitFaction = p.m_NoHitFaction;
      break;
    case 8:
      m_Action = p.m_Action;
      m_ActionX = p.m_ActionX;
      break;
    case 9:
      m_ItemKind = p.m_ItemKind;
      m_ItemNo = p.m_ItemNo;
      break;
    case 10:
      m_NoBlockSummon = p.m_NoBlockSummon;
      break;
  }
}

// The parent reference is checked only against a known list, so kind none leaves the number alone.
// An empty slot (graphic 0) also loses its block type and its no-summon flag.
void cEdBlock::Validate() {
  ValidateParentRef(m_InheritKind, m_InheritNo, BlockPalette(m_InheritKind));
  for (cEdCondition& c : m_Conditions) c.Validate();
  if (m_GraphicNo == 0) {
    m_BlockType = 0;
    m_NoBlockSummon = 0;
  }
}

// Applies the parent-reference rule to the item a block gives. Validate does not call this, so
// callers run it when the item palettes change.
void cEdBlock::FixItemRef() {
  const std::vector<cEdItem>* items = ItemPalette(m_ItemKind);
  if (items && !ValidIndex(*items, m_ItemNo)) {
    m_ItemKind = kPaletteNone;
    m_ItemNo = 0;
  }
}

// Two empty slots are equal whatever their other fields hold. Otherwise registered fields, inherit
// flags and conditions must match. The cell is not compared, so blocks differing only in position
// are equal.
bool cEdBlock::operator==(const cEdBlock& other) const {
  if (m_GraphicNo == 0 && other.m_GraphicNo == 0) return true;
  return SameRecord(*this, other) && m_bbInherit == other.m_bbInherit && m_Conditions == other.m_Conditions;
}

// ---- cEdChara ----------------------------------------------------------------

cEdChara::cEdChara() : m_X(0), m_Y(0) {
  RegisterOnce(kDataVersion);
  Reset();
}
cEdChara::cEdChara(const cEdChara& other) = default;
cEdChara::cEdChara(cEdChara&& other) noexcept = default;
cEdChara& cEdChara::operator=(const cEdChara& other) = default;
cEdChara& cEdChara::operator=(cEdChara&& other) noexcept = default;
cEdChara::~cEdChara() = default;

// Fields added in later versions are registered only from that version on. A layout for version
// 200 leaves out m_BodyHitRange, m_ScrollSync and m_InvincibleEffect, and Upgrade fills them in
// after reading.
void cEdChara::RegisterFields(int version) {
  ClearFields();
  AddByte(&m_InheritKind);
  AddShort(&m_InheritNo);
  AddString(&m_Name);
  AddByte(&m_CondType);
  AddByte(&m_CondLatch);
  AddByte(&m_FaceRight);
  AddByte(&m_CloneCount);
  AddShort(&m_OffsetX);
  AddShort(&m_CloneOffsetX);
  AddShort(&m_OffsetY);
  AddShort(&m_CloneOffsetY);
  AddByte(&m_FlipOffsetX);
  AddByte(&m_FlipOffsetY);
  AddShort(&m_GraphicNo);
  AddByte(&m_GraphicKind);
  AddShort(&m_GraphicShift);
  AddShort(&m_AnimeSet);
  AddByte(&m_Z);
  AddByte(&m_Transparent);
  AddShort(&m_StartEffect);
  if (version >= 196) AddByte(&m_StartEffectMode);
  AddByte(&m_StartEffectLoop);
  AddShort(&m_DeathEffect);
  if (version >= 196) AddByte(&m_DeathEffectMode);
  AddByte(&m_MarkShow);
  AddShort(&m_MarkNo);
  AddByte(&m_Control);
  AddByte(&m_PlayerNo);
  AddByte(&m_Faction);
  AddByte(&m_CharaId);
  AddByte(&m_Flight);
  AddByte(&m_FixedDir);
  AddByte(&m_Invincible);
  if (version >= 285) AddByte(&m_InvincibleEffect);
  AddByte(&m_Block);
  AddChar(&m_Giant);
  if (version >= 210) AddByte(&m_ScrollSync);
  AddByte(&m_SightShape);
  AddByte(&m_SightRange);
  AddInt(&m_Hp);
  AddInt(&m_Sp);
  AddShort(&m_StopEase);
  if (version >= 201) AddByte(&m_BodyHitRange);
  AddInt(&m_BodyPower);
  AddChar(&m_BodyImpact);
  AddShort(&m_BodyEffect);
  if (version >= 168) AddInt(&m_Defence);
  AddByte(&m_ImpactResist);
  AddInt(&m_Score);
  AddByte(&m_CarryItem);
  AddByte(&m_HasGroup);
  AddShort(&m_GroupNo);
  AddByte(&m_ActRange);
  AddByte(&m_ActCondType);
}

// Overrides the zeroed record. Reset also sets m_CarryItemIndex, which is not registered, and
// sizes the inherit flags to kCharaInheritGroups zeros.
void cEdChara::Reset() {
  cRecord::Reset();
  m_GraphicKind = kSheetChara;
  m_Z = 3;
  m_StartEffectLoop = 1;
  m_Control = 1;
  m_Faction = 1;
  m_FixedDir = 1;
  m_Giant = 1;
  m_Hp = 10;
  m_StopEase = 10;
  m_CarryItem = 1;
  m_CarryItemIndex = 0;
  m_bbInherit.assign(kCharaInheritGroups, 0);
}

void cEdChara::Clear() {
  Reset();
  m_GraphicNo = 0;
}

// XOR with 1 flips 0 and 1. Any other value only has its low bit flipped, so 2 becomes 3.
void cEdChara::ToggleDirection() { m_FaceRight ^= 1; }

// The carry index is stored as a 32-bit value between the cell and the inherit flags. When
// TestPlayFlowFilter is set, flows are filtered right after reading. Upgrade runs only for older
// files, and before Inherit, so its inserted flags take part in inheritance.
void cEdChara::Read(FILE* fp) {
  cRecord::Read(fp);
  ReadCell(fp, m_X, m_Y);
  DatReadI32(fp, m_CarryItemIndex);
  DatReadByteList(fp, m_bbInherit);
  DatReadRecordList(fp, m_Conditions);
  DatReadRecordList(fp, m_Flows);
  if (TestPlayFlowFilter) RemoveTestPlayFlows(m_Flows);
  if (DatFileVersion < kDataVersion) Upgrade(DatFileVersion);
  Inherit();
  Validate();
}

void cEdChara::Write(FILE* fp) {
  Validate();
  cRecord::Write(fp);
  WriteCell(fp, m_X, m_Y);
  DatWriteI32(fp, m_CarryItemIndex);
  DatWriteByteList(fp, m_bbInherit);
  DatWriteRecordList(fp, m_Conditions);
  DatWriteRecordList(fp, m_Flows);
}

// Pads the flags to the full group count with zeros, then shifts every flag from the given group
// upward by one. The last position is dropped, which for a shorter old list is padding. For
// example, inserting at 21 moves the old flag 21 to 22.
void cEdChara::InsertInheritGroup(int group) {
  m_bbInherit.Resize(kCharaInheritGroups, 0);
  for (int k = kCharaInheritGroups - 1; k > group; --k) m_bbInherit[k] = m_bbInherit[k - 1];
  m_bbInherit[group] = 1;  // a group new in that version follows the parent
}

// The steps go from the oldest version up, and each insertion shifts the groups above it. For a
// version 150 file, the Defence flag is inserted at 27, moved to 28 by the insert at 24, then to
// 29 by the insert at 21. Group 29 is m_Defence in CopyGroup, 25 is m_BodyHitRange and 21 is
// m_ScrollSync.
void cEdChara::Upgrade(int version) {
  if (version < 168) {
    m_Defence = 0;
    InsertInheritGroup(27);
  }
  if (version < 196) {
    m_StartEffectMode = 0;
    m_DeathEffectMode = 0;
  }
  if (version < 201) {
    m_BodyHitRange = 0;
    InsertInheritGroup(24);
  }
  // The hit range "shot against character" took place 2.
  if (version < 206 && m_BodyHitRange >= 2) m_BodyHitRange = static_cast<uint8_t>(m_BodyHitRange + 1);
  if (version < 210) {
    m_ScrollSync = 0;
    InsertInheritGroup(21);
  }
  if (version < 219) UpgradeShotGraphic(m_GraphicKind, m_GraphicNo);
  if (version < 285) m_InvincibleEffect = 1;  // older versions always flashed white
}

// Same procedure as for blocks, with up to kCharaInheritGroups flags and a character palette as
// the parent list.
void cEdChara::Inherit() {
  const cEdChara* parent = FindParent(m_InheritKind, m_InheritNo, CharaPalette(m_InheritKind));
  if (!parent) return;
  for (int i = 0; i < InheritFlagCount(m_bbInherit, kCharaInheritGroups); ++i)
    if (m_bbInherit[i]) CopyGroup(i, *parent);
}

// Group numbers are positions in m_bbInherit after Upgrade, so they must stay in step with the
// InsertInheritGroup calls there. The effect groups copy the effect mode along with the effect.
void cEdChara::CopyGroup(int group, const cEdChara& p) {
  switch (group) {
    case 0:
      m_Name = p.m_Name;
      break;
    case 1:
      m_Control = p.m_Control;
      m_PlayerNo = p.m_PlayerNo;
      break;
    case 2:
      m_Faction = p.m_Faction;
      break;
    case 3:
      m_CharaId = p.m_CharaId;
      break;
    case 4:
      m_Conditions = p.m_Conditions;
      m_CondType = p.m_CondType;
      m_CondLatch = p.m_CondLatch;
      break;
    case 5:
      m_FaceRight = p.m_FaceRight;
      break;
    case 6:
      m_CloneCount = p.m_CloneCount;
      break;
    case 7:
      m_OffsetX = p.m_OffsetX;
      m_CloneOffsetX = p.m_CloneOffsetX;
      m_FlipOffsetX = p.m_FlipOffsetX;
      break;
    case 8:
      m_OffsetY = p.m_OffsetY;
      m_CloneOffsetY = p.m_CloneOffsetY;
      m_FlipOffsetY = p.m_FlipOffsetY;
      break;
    case 9:
      m_GraphicKind = p.m_GraphicKind;
      m_GraphicNo = p.m_GraphicNo;
      m_GraphicShift = p.m_GraphicShift;
      break;
    case 10:
      m_AnimeSet = p.m_AnimeSet;
      break;
    case 11:
      m_Z = p.m_Z;
      break;
    case 12:
      m_Transparent = p.m_Transparent;
      break;
    case 13:
      m_StartEffect = p.m_StartEffect;
      m_StartEffectMode = p.m_StartEffectMode;
      m_StartEffectLoop = p.m_StartEffectLoop;
      break;
    case 14:
      m_DeathEffect = p.m_DeathEffect;
      m_DeathEffectMode = p.m_DeathEffectMode;
      break;
    case 15:
      m_MarkShow = p.m_MarkShow;
      m_MarkNo = p.m_MarkNo;
      break;
    case 16:
      m_FixedDir = p.m_FixedDir;
      break;
    case 17:
      m_Flight = p.m_Flight;
      break;
    case 18:
      m_Invincible = p.m_Invincible;
      m_InvincibleEffect = p.m_InvincibleEffect;
      break;
    case 19:
      m_Block = p.m_Block;
      break;
    case 20:
      m_Giant = p.m_Giant;
      break;
    case 21:
      m_ScrollSync = p.m_ScrollSync;
      break;
    case 22:
      m_SightShape = p.m_SightShape;
      m_SightRange = p.m_SightRange;
      break;
    case 23:
      m_Hp = p.m_Hp;
      break;
    case 24:
      m_Sp = p.m_Sp;
      break;
    case 25:
      m_BodyHitRange = p.m_BodyHitRange;
      break;
    case 26:
      m_BodyPower = p.m_BodyPower;
      break;
    case 27:
      m_BodyImpact = p.m_BodyImpact;
      break;
    case 28:
      m_BodyEffect = p.m_BodyEffect;
      break;
    case 29:
      m_Defence = p.m_Defence;
      break;
    case 30:
      m_ImpactResist = p.m_ImpactResist;
      break;
    case 31:
      m_StopEase = p.m_StopEase;
      break;
    case 32:
      m_ActRange = p.m_ActRange;
      m_ActCondType = p.m_ActCondType;
      break;
    case 33:
      m_GroupNo = p.m_GroupNo;
      m_HasGroup = p.m_HasGroup;
      break;
    case 34:
      m_Score = p.m_Score;
      break;
    case 35:
      m_CarryItem = p.m_CarryItem;
      break;
    case kCharaFlowGroup:
      m_Flows = p.m_Flows;
      // An inheriting character has at least one flow until it is validated.
      if (m_Flows.empty()) m_Flows.emplace_back();
      break;
  }
}

// Repairs against the global Database. m_Giant not above 0 becomes 1, and start and death effects
// outside the character-effect list become 0. Flows are validated one by one, and a flow left
// empty is removed.
void cEdChara::Validate() {
  ValidateParentRef(m_InheritKind, m_InheritNo, CharaPalette(m_InheritKind));
  if (m_Giant <= 0) m_Giant = 1;
  m_AnimeSet = static_cast<int16_t>(DbRepairIndex(m_AnimeSet, Database.m_vAnimeSet.Size(), 1));
  if (!Database.m_vCharaEffect.InRange(m_StartEffect)) m_StartEffect = 0;
  if (!Database.m_vCharaEffect.InRange(m_DeathEffect)) m_DeathEffect = 0;
  for (cEdCondition& c : m_Conditions) c.Validate();
  // The index advances only when a flow is kept. After EraseAt, the next flow moves into slot i
  // and must be checked before moving on.
  int i = 0;
  while (i < m_Flows.Size()) {
    m_Flows[i].Validate();
    if (m_Flows[i].IsEmpty())
      m_Flows.EraseAt(i);
    else
      ++i;
  }
}

// Delegates to each flow; Validate does not call this.
void cEdChara::FixPaletteRefs() {
  for (cEdFlow& f : m_Flows) f.FixPaletteRefs();
}

// Offset plus clone times the per-clone offset, computed in int. It is negated when facing is 1
// and the flip flag is set. For example, clone 2, clone offset 8 and offset 4 give 20, or -20 when
// facing right with flipping on.
double cEdChara::GetStartValueX(int clone, int facing) const {
  const int v = clone * m_CloneOffsetX + m_OffsetX;
  return facing == 1 && m_FlipOffsetX ? -double(v) : double(v);
}
double cEdChara::GetStartValueY(int clone, int facing) const {
  const int v = clone * m_CloneOffsetY + m_OffsetY;
  return facing == 1 && m_FlipOffsetY ? -double(v) : double(v);
}

// As for blocks, two empty slots are equal. The cell and m_CarryItemIndex are not registered, so
// they do not take part in the comparison.
bool cEdChara::operator==(const cEdChara& other) const {
  if (m_GraphicNo == 0 && other.m_GraphicNo == 0) return true;
  return SameRecord(*this, other) && m_bbInherit == other.m_bbInherit && m_Conditions == other.m_Conditions &&
         m_Flows == other.m_Flows;
}

// ---- cEdItem -----------------------------------------------------------------

cEdItem::cEdItem() : m_X(0), m_Y(0) {
  RegisterOnce(kDataVersion);
  Reset();
}
cEdItem::cEdItem(const cEdItem& other) = default;
cEdItem::cEdItem(cEdItem&& other) noexcept = default;
cEdItem& cEdItem::operator=(const cEdItem& other) = default;
cEdItem& cEdItem::operator=(cEdItem&& other) noexcept = default;
cEdItem::~cEdItem() = default;

// Items register the same fields at every version.
void cEdItem::RegisterFields(int version) {
  ClearFields();
  AddByte(&m_InheritKind);
  AddShort(&m_InheritNo);
  AddString(&m_Name);
  AddByte(&m_CondType);
  AddByte(&m_CondLatch);
  AddShort(&m_OffsetX);
  AddShort(&m_OffsetY);
  AddShort(&m_GraphicNo);
  AddByte(&m_GraphicKind);
  AddShort(&m_Frame);
  AddByte(&m_Z);
  AddByte(&m_Transparent);
  AddByte(&m_MarkShow);
  AddShort(&m_MarkNo);
  AddByte(&m_ShowOnPickup);
  AddByte(&m_PickupType);
  AddChar(&m_Giant);
  AddShort(&m_Sound);
}

// The inherit flags are sized to kItemInheritGroups zeros, so a fresh item inherits nothing.
void cEdItem::Reset() {
  cRecord::Reset();
  m_GraphicKind = kSheetItem;
  m_Z = 6;
  m_ShowOnPickup = 1;
  m_Giant = 1;
  m_bbInherit.assign(kItemInheritGroups, 0);
}

void cEdItem::Clear() {
  Reset();
  m_GraphicNo = 0;
}

// Same order as for blocks, with the command list after the conditions. Write must keep this
// order.
void cEdItem::Read(FILE* fp) {
  cRecord::Read(fp);
  ReadCell(fp, m_X, m_Y);
  DatReadByteList(fp, m_bbInherit);
  DatReadRecordList(fp, m_Conditions);
  DatReadRecordList(fp, m_Commands);
  if (DatFileVersion < 219) UpgradeShotGraphic(m_GraphicKind, m_GraphicNo);
  Inherit();
  Validate();
}

void cEdItem::Write(FILE* fp) {
  Validate();
  cRecord::Write(fp);
  WriteCell(fp, m_X, m_Y);
  DatWriteByteList(fp, m_bbInherit);
  DatWriteRecordList(fp, m_Conditions);
  DatWriteRecordList(fp, m_Commands);
}

// Copies the flagged groups from a resolvable item parent, checking at most kItemInheritGroups
// flags.
void cEdItem::Inherit() {
  const cEdItem* parent = FindParent(m_InheritKind, m_InheritNo, ItemPalette(m_InheritKind));
  if (!parent) return;
  for (int i = 0; i < InheritFlagCount(m_bbInherit, kItemInheritGroups); ++i)
    if (m_bbInherit[i]) CopyGroup(i, *parent);
}

// Group 12 copies the whole command list. A group number without a case copies nothing.
void cEdItem::CopyGroup(int group, const cEdItem& p) {
  switch (group) {
    case 0:
      m_Name = p.m_Name;
      break;
    case 1:
      m_Conditions = p.m_Conditions;
      m_CondType = p.m_CondType;
      m_CondLatch = p.m_CondLatch;
      break;
    case 2:
      m_OffsetX = p.m_OffsetX;
      break;
    case 3:
      m_OffsetY = p.m_OffsetY;
      break;
    case 4:
      m_GraphicKind = p.m_GraphicKind;
      m_GraphicNo = p.m_GraphicNo;
      m_Frame = p.m_Frame;
      break;
    case 5:
      m_Z = p.m_Z;
      break;
    case 6:
      m_Transparent = p.m_Transparent;
      break;
    case 7:
      m_MarkShow = p.m_MarkShow;
      m_MarkNo = p.m_MarkNo;
      break;
    case 8:
      m_Giant = p.m_Giant;
      break;
    case 9:
      m_PickupType = p.m_PickupType;
      break;
    case 10:
      m_ShowOnPickup = p.m_ShowOnPickup;
      break;
    case 11:
      m_Sound = p.m_Sound;
      break;
    case 12:
      m_Commands = p.m_Commands;
      break;
  }
}

// m_Giant not above 0 becomes 1, and a sound outside the Database sound list becomes 0. Conditions
// and commands are then validated in place.
void cEdItem::Validate() {
  ValidateParentRef(m_InheritKind, m_InheritNo, ItemPalette(m_InheritKind));
  if (m_Giant <= 0) m_Giant = 1;
  if (!Database.m_vSound.InRange(m_Sound)) m_Sound = 0;
  for (cEdCondition& c : m_Conditions) c.Validate();
  for (cEdCommand& c : m_Commands) c.Validate();
}

// Delegates to each command; Validate does not call this.
void cEdItem::FixPaletteRefs() {
  for (cEdCommand& c : m_Commands) c.FixPaletteRefs();
}

// Compares commands as well as the fields compared for blocks. Position is not compared.
bool cEdItem::operator==(const cEdItem& other) const {
  if (m_GraphicNo == 0 && other.m_GraphicNo == 0) return true;
  return SameRecord(*this, other) && m_bbInherit == other.m_bbInherit && m_Conditions == other.m_Conditions &&
         m_Commands == other.m_Commands;
}

// ---- Value names -------------------------------------------------------------

const cVector<std::string> GraphicKindNames = {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp"};
// Each table's index is the stored value of the matching field.
const cVector<std::string> MarkShowNames = {"表示しない", "表示する", "エディターでのみ表示"};
// Index 1 is the value cEdBlock::Reset gives to m_BlockType.
const cVector<std::string> BlockTypeNames = {"当たらない", "当たる", "主人公が当たると即死"};
const cVector<std::string> BlockActionNames = {"なし",
                                               "ジャンプ X=高さ(hbl)",
                                               "ジャンプ禁止",
                                               "移動速度変更 X=％",
                                               "左移動 X=移動速度",
                                               "右移動 X=移動速度"};
// cEdChara::Reset sets m_Control to 1, the second entry.
const cVector<std::string> ControlNames = {"プレイヤー", "コンピューター"};
const cVector<std::string> SightShapeNames = {"画面内全て", "キャラを中心とした円形", "キャラの前方に円形",
                                              "キャラを中心とした正方形", "キャラの前方に正方形"};
// Four entries, indices 0 to 3. The version-206 upgrade moves stored values from 2 upward by one.
const cVector<std::string> BodyHitRangeNames = {"キャラ対キャラの当たり判定範囲（推奨）",
                                                "キャラ対ショットの当たり判定範囲",
                                                "ショット対キャラの当たり判定範囲", "32×32"};
// Indexed by m_ActRange, which inheritance group 32 copies together with m_ActCondType.
const cVector<std::string> ActRangeNames = {"画面内", "X座標のみ画面内", "Y座標のみ画面内", "全範囲"};
const cVector<std::string> ActCondTypeNames = {"範囲かグループが真なら成立",
                                               "一度範囲かグループが真になると、以後無条件で成立",
                                               "範囲とグループが偽なら成立"};
// Indexed by m_PickupType, which inheritance group 9 copies.
const cVector<std::string> PickupTypeNames = {"1回だけ取れる", "何回でも取れる", "取れない"};
