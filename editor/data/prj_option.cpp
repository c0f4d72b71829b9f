/*
 * Reads and writes the project options record: a version-dependent fixed part, then the three
 * default entries and nine inherit-flag lists, with each list at index group × 3 + entry type.
 * SetDefaults builds a fresh set of options. Read upgrades the flag lists of older files by
 * inserting flags for groups added later, then makes every list its full length. operator==
 * compares copies of the fixed parts, then the flag lists and the default entries.
 */
#include "editor/data/prj_option.h"

#include "editor/data/edit_config.h"

// Any type other than block or character, item included, gets the item count of 13.
int InheritGroupCount(int entry_type) {
  switch (entry_type) {
    case kEntryBlock:
      return kBlockInheritGroups;
    case kEntryChara:
      return kCharaInheritGroups;
    default:
      return kItemInheritGroups;
  }
}

cEdPrjOption::cEdPrjOption() {
  RegisterOnce(kDataVersion);
  SetDefaults();
}

void cEdPrjOption::RegisterFields(int v) {
  ClearFields();
  // The fields registered depend on the file version, so their order here is the order on disk.
  if (v < 130) AddInt(&m_nDiscard);
  if (v >= 51)
    for (int type = 0; type < 3; ++type) AddInt(&m_nDefInheritPal[kDefInheritStage * 3 + type]);
  if (v >= 70)
    for (int type = 0; type < 3; ++type) AddInt(&m_nDefInheritPal[kDefInheritCommonPlace * 3 + type]);
  if (v >= 51)
    for (int type = 0; type < 3; ++type) AddInt(&m_nDefInheritPal[kDefInheritStagePlace * 3 + type]);
  AddInt(&m_bAutoGame);
  if (v >= 142) AddInt(&m_nVerUpSave);
  if (v < 130)
    for (int i = 0; i < 3; ++i) AddString(&m_strDiscard);
  AddString(&m_strGamePath);
}

void cEdPrjOption::SetDefaults() {
  Reset();
  m_bAutoGame = 1;
  m_strGamePath.clear();
  m_nVerUpSave = kVerUpMoveToOldVer;
  m_DefBlock = cEdBlock();
  m_DefChara = cEdChara();
  m_DefItem = cEdItem();
  m_DefBlock.m_GraphicNo = 1;
  m_DefChara.m_GraphicNo = 1;
  m_DefItem.m_GraphicNo = 1;
  for (int type = 0; type < 3; ++type) {
    m_nDefInheritPal[kDefInheritStage * 3 + type] = kPaletteNone;
    m_nDefInheritPal[kDefInheritCommonPlace * 3 + type] = kPaletteCommon;
    m_nDefInheritPal[kDefInheritStagePlace * 3 + type] = kPaletteStage;
    const int count = InheritGroupCount(type);
    // New stage entries inherit nothing, and entries placed from the common palette inherit every
    // group before the exceptions below.
    m_bbDefInherit[kDefInheritStage * 3 + type].assign(count, 0);
    m_bbDefInherit[kDefInheritCommonPlace * 3 + type].assign(count, 1);
  }
  // The groups an entry placed from a palette keeps for itself.
  m_bbDefInherit[kDefInheritCommonPlace * 3 + kEntryBlock][1] = 0;
  for (int group : {4, 5, 33, 35}) m_bbDefInherit[kDefInheritCommonPlace * 3 + kEntryChara][group] = 0;
  m_bbDefInherit[kDefInheritCommonPlace * 3 + kEntryItem][1] = 0;
  // The copy comes after the exceptions, so both placed lists keep the same groups for themselves.
  for (int type = 0; type < 3; ++type)
    m_bbDefInherit[kDefInheritStagePlace * 3 + type] = m_bbDefInherit[kDefInheritCommonPlace * 3 + type];
}

void cEdPrjOption::ResizeFlags(int type) {
  for (int group = 0; group < 3; ++group) m_bbDefInherit[group * 3 + type].Resize(InheritGroupCount(type));
}

void cEdPrjOption::InsertFlag(int type, int n, uint8_t a, uint8_t b, uint8_t c) {
  const uint8_t values[3] = {a, b, c};
  const int count = InheritGroupCount(type);
  for (int group = 0; group < 3; ++group) {
    cVector<uint8_t>& flags = m_bbDefInherit[group * 3 + type];
    flags.Resize(count);
    // Shifting runs from the end down to n + 1, so the last flag is overwritten and drops out.
    // Example: character, n 14: flags[36] takes flags[35], and so on down to flags[15] taking
    // flags[14]; then flags[14] takes the new value.
    for (int k = count - 1; k > n; --k) flags[k] = flags[k - 1];
    flags[n] = values[group];
  }
}

void cEdPrjOption::Read(FILE* fp) {
  cRecord::Read(fp);
  const int v = DatFileVersion;
  if (v >= 120) {
    m_DefBlock.Read(fp);
    m_DefChara.Read(fp);
    m_DefItem.Read(fp);
  }
  if (v > 70 && v < 130) {
    // Window placements were kept here before the Editor settings had them.
    cEdWindowPos discarded;
    // The loop stops early once a read fails, so a short file is not read past its end.
    for (int i = 0; i < kWndPosCount && DatReadOk(); ++i) discarded.Read(fp);
  }
  if (v >= 50) {
    for (int type = 0; type < 3; ++type) DatReadByteList(fp, m_bbDefInherit[kDefInheritStage * 3 + type]);
    if (v >= 70)
      for (int type = 0; type < 3; ++type)
        DatReadByteList(fp, m_bbDefInherit[kDefInheritCommonPlace * 3 + type]);
    for (int type = 0; type < 3; ++type)
      DatReadByteList(fp, m_bbDefInherit[kDefInheritStagePlace * 3 + type]);
  }
  // The steps run oldest first, so each insert lands at its place in the layout of the version
  // that added that group. A later insert then shifts the flags an earlier one placed.
  if (v <= 420) {
    if (v <= 80) ResizeFlags(kEntryChara);
    if (v < 88) {
      InsertFlag(kEntryBlock, 5, 0, 1, 1);
      InsertFlag(kEntryChara, 14, 0, 1, 1);
      InsertFlag(kEntryItem, 7, 0, 1, 1);
    }
    if (v < 92) ResizeFlags(kEntryBlock);
    if (v < 105) InsertFlag(kEntryChara, 3, 0, 1, 1);
    if (v < 142) m_nVerUpSave = kVerUpMoveToOldVer;
    if (v < 168) InsertFlag(kEntryChara, 27, 0, 1, 1);
    if (v <= 200) InsertFlag(kEntryChara, 24, 0, 1, 1);
    if (v < 210) InsertFlag(kEntryChara, 21, 0, 1, 1);
  }
  // The option sheet and the default inheritance read every flag of a
  // list; a file that holds a short list gets 0 for the flags it lacks.
  for (int type = 0; type < 3; ++type) ResizeFlags(type);
  m_strDiscard.clear();
  // Whatever the file held, the default entries inherit no group.
  m_DefBlock.m_bbInherit.Fill(0);
  m_DefChara.m_bbInherit.Fill(0);
  m_DefItem.m_bbInherit.Fill(0);
}

void cEdPrjOption::Write(FILE* fp) {
  cRecord::Write(fp);
  m_DefBlock.Write(fp);
  m_DefChara.Write(fp);
  m_DefItem.Write(fp);
  for (cVector<uint8_t>& flags : m_bbDefInherit) DatWriteByteList(fp, flags);
}

bool cEdPrjOption::operator==(const cEdPrjOption& other) const {
  // Equals registers the records it compares, so it works on copies and leaves this and other
  // unchanged.
  cEdPrjOption a(*this), b(other);  // Equals registers the records it compares
  if (!cRecord::Equals(a, b)) return false;
  for (int i = 0; i < kDefInheritCount; ++i)
    if (m_bbDefInherit[i] != other.m_bbDefInherit[i]) return false;
  return m_DefBlock == other.m_DefBlock && m_DefChara == other.m_DefChara && m_DefItem == other.m_DefItem;
}
