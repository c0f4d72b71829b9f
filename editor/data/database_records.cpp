/*
 * Implements the records of the database lists: each constructor registers the current version's
 * field list and then resets to the defaults. RegisterFields gives, per file version, the fixed
 * part's fields in their stored order. Read and Write overrides handle that part through cRecord,
 * then the record's sub-list through DatReadRecordList or DatWriteRecordList. After reading, they
 * apply upgrades chosen by DatFileVersion. Equality compares the fixed part through
 * cRecord::Equals and then each sub-list entry by entry.
 */
#include "editor/data/database_records.h"

namespace {

// The fixed parts of two records of one class are equal.
template <class T>
bool FixedPartsEqual(const T& a, const T& b) {
  return cRecord::Equals(const_cast<T&>(a), const_cast<T&>(b)) != 0;
}

// Makes a list exactly n long, keeping its first entries and appending
// default ones.
template <class List>
void ResizeList(List& list, size_t n) {
  while (list.size() > n) list.pop_back();
  while (list.size() < n) list.emplace_back();
}

// Files before this version stored the name-follows-file flag without
// honouring it; it is dropped when they are read.
enum { kNameFromFileKeptFrom = 153 };

// Index i names slot i; Reset and Read name new slots from it, and Read renames slots 2 and 3 of
// old sets with it.
const char* const kSlotNames[kAnimeSetSlotCount] = {"立ち", "立ち移動", "飛行", "飛行移動"};

}  // namespace

// ---- cEdAnimeFrame ---------------------------------------------------------

cEdAnimeFrame::cEdAnimeFrame() {
  // Reset runs after registration; each class's Reset calls cRecord::Reset first and only then
  // sets its own non-zero defaults.
  RegisterOnce(kDataVersion);
  Reset();
}

// The version is ignored because a frame's layout never changed; the three AddInt calls fix the
// stored order frame, time, command.
void cEdAnimeFrame::RegisterFields(int) {
  ClearFields();
  AddInt(&m_nFrame);
  AddInt(&m_nTime);
  AddInt(&m_bCommand);
}

void cEdAnimeFrame::Reset() {
  cRecord::Reset();
  // A display time of 0 is outside the frame's range 1..9999, so a new frame shows for one tenth
  // of a second.
  m_nTime = 1;
}

bool cEdAnimeFrame::operator==(const cEdAnimeFrame& other) const { return FixedPartsEqual(*this, other); }

// ---- cEdAnime --------------------------------------------------------------

cEdAnime::cEdAnime() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdAnime::RegisterFields(int version) {
  ClearFields();
  // The three preview fields are stored only from version 55, before the name.
  if (version >= 55) {
    AddShort(&m_nSampleGraphic);
    AddByte(&m_nSampleKind);
    AddShort(&m_nSampleFrame);
  }
  AddString(&m_strName);
}

void cEdAnime::Reset() {
  cRecord::Reset();
  m_nSampleKind = kSampleChara;
  // A new animation always has exactly one frame, not an empty list.
  m_vFrames.assign(1, cEdAnimeFrame());
}

void cEdAnime::Read(FILE* fp) {
  cRecord::Read(fp);
  // The frames follow the fixed part in the stream, matching the order in Write.
  DatReadRecordList(fp, m_vFrames);
}

void cEdAnime::Write(FILE* fp) {
  cRecord::Write(fp);
  DatWriteRecordList(fp, m_vFrames);
}

bool cEdAnime::operator==(const cEdAnime& other) const {
  // Frames are compared one by one with cEdAnimeFrame::operator==, so a different frame count or
  // any differing frame makes the animations unequal.
  return FixedPartsEqual(*this, other) && m_vFrames == other.m_vFrames;
}

// ---- cEdAnimeSet -----------------------------------------------------------

cEdAnimeSet::cEdAnimeSet() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdAnimeSet::RegisterFields(int version) {
  ClearFields();
  AddInt(&m_nInvincibleShift);
  AddInt(&m_nBlockShift);
  // The flying shift is stored from version 119, the version that brought the flying slots.
  if (version >= 119) AddInt(&m_nFlyShift);
  AddString(&m_strName);
}

void cEdAnimeSet::Reset() {
  cRecord::Reset();
  m_nInvincibleShift = 4;
  m_nBlockShift = 8;
  // Each of the four slots is a fresh cEdAnime with one default frame, then takes its name from
  // kSlotNames.
  m_vAnime.assign(kAnimeSetSlotCount, cEdAnime());
  for (int i = 0; i < kAnimeSetSlotCount; ++i) m_vAnime[i].m_strName = kSlotNames[i];
}

void cEdAnimeSet::Read(FILE* fp) {
  cRecord::Read(fp);
  DatReadRecordList(fp, m_vAnime);
  // Upgrades run only for files older than the current version; a current file keeps its slot list
  // as read, apart from the padding below.
  if (DatFileVersion < kDataVersion) {
    // Sets before 119 had no flying slots; before 128 the flying slots had
    // other names.
    if (DatFileVersion < 119) ResizeList(m_vAnime, kAnimeSetSlotCount);
    // A version 100 set with two slots goes to four slots: the two read plus two default ones. It
    // then gets the current names in slots 2 and 3. A version 120 set with six slots is cut back
    // to its first four.
    if (DatFileVersion < 128) {
      ResizeList(m_vAnime, kAnimeSetSlotCount);
      m_vAnime[2].m_strName = kSlotNames[2];
      m_vAnime[3].m_strName = kSlotNames[3];
    }
  }
  // Every character looks up all four slots: a set read with fewer (only a
  // file not written by the Editor holds one) gets the missing ones.
  for (size_t i = m_vAnime.size(); i < kAnimeSetSlotCount; ++i) {
    // For example, a current-version set read with one slot gains slots 1, 2 and 3, each a default
    // animation with one frame and its name from kSlotNames.
    m_vAnime.emplace_back();
    m_vAnime.back().m_strName = kSlotNames[i];
  }
}

void cEdAnimeSet::Write(FILE* fp) {
  cRecord::Write(fp);
  DatWriteRecordList(fp, m_vAnime);
}

bool cEdAnimeSet::operator==(const cEdAnimeSet& other) const {
  return FixedPartsEqual(*this, other) && m_vAnime == other.m_vAnime;
}

// ---- cEdBmpCharaExc --------------------------------------------------------

cEdBmpCharaExc::cEdBmpCharaExc() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdBmpCharaExc::RegisterFields(int version) {
  ClearFields();
  // The flag is stored from 152, but Read clears it again for 152 files.
  if (version >= 152) AddInt(&m_bNameFromFile);
  // Both enlargement fields are stored only from 172, before the two strings.
  if (version >= 172) {
    AddInt(&m_bLarge);
    AddInt(&m_nSize);
  }
  AddString(&m_strName);
  AddString(&m_strFile);
}

void cEdBmpCharaExc::Reset() {
  cRecord::Reset();
  // 2 is the smallest enlarged size, the first entry of HugeSizeNames (index size - 2).
  m_nSize = 2;
}

void cEdBmpCharaExc::Read(FILE* fp) {
  cRecord::Read(fp);
  // For a 152 file the flag read from the file is dropped here; for older files it is never read,
  // and it is set to 0 as well.
  if (DatFileVersion < kNameFromFileKeptFrom) m_bNameFromFile = 0;
}

bool cEdBmpCharaExc::operator==(const cEdBmpCharaExc& other) const { return FixedPartsEqual(*this, other); }

// ---- cEdSwordPos -----------------------------------------------------------

cEdSwordPos::cEdSwordPos() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdSwordPos::RegisterFields(int version) {
  ClearFields();
  AddInt(&m_nOfsX);
  AddInt(&m_nOfsY);
  // The two flip flags sit between the offsets and the direction in files from 138 on.
  if (version >= 138) {
    AddInt(&m_bFlipX);
    AddInt(&m_bFlipY);
  }
  AddInt(&m_nDir);
  AddInt(&m_nSrcX);
  AddInt(&m_nSrcY);
  AddInt(&m_nWidth);
  AddInt(&m_nHeight);
  AddInt(&m_nTime);
}

void cEdSwordPos::Reset() {
  cRecord::Reset();
  // A new position mirrors its X shift when facing right.
  m_bFlipX = 1;
}

bool cEdSwordPos::operator==(const cEdSwordPos& other) const { return FixedPartsEqual(*this, other); }

// ---- cEdSwordType ----------------------------------------------------------

cEdSwordType::cEdSwordType() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdSwordType::RegisterFields(int version) {
  ClearFields();
  if (version >= 151) AddInt(&m_bNameFromFile);
  AddString(&m_strName);
  AddString(&m_strBmpLeft);
  AddString(&m_strBmpRight);
}

void cEdSwordType::Reset() {
  cRecord::Reset();
  m_vPos.assign(1, cEdSwordPos());
  // Only this first position gets time 1; a position constructed on its own keeps the time
  // cRecord::Reset gives it.
  m_vPos[0].m_nTime = 1;
}

void cEdSwordType::Read(FILE* fp) {
  cRecord::Read(fp);
  // The positions follow the fixed part; the flag upgrade runs after both are read.
  DatReadRecordList(fp, m_vPos);
  if (DatFileVersion < kNameFromFileKeptFrom) m_bNameFromFile = 0;
}

void cEdSwordType::Write(FILE* fp) {
  cRecord::Write(fp);
  DatWriteRecordList(fp, m_vPos);
}

bool cEdSwordType::operator==(const cEdSwordType& other) const {
  return FixedPartsEqual(*this, other) && m_vPos == other.m_vPos;
}

// Each position's time is narrowed to 16 bits before it is added, and the cap is checked after
// every addition. For example, times 5000, 6000 and 3 give 5000, then 11000 capped to 9999, then
// 10002 capped to 9999, so the result is 9999.
int16_t SwordTime(const cEdSwordType& sword) {
  int sum = 0;
  for (const cEdSwordPos& pos : sword.m_vPos) {
    sum += static_cast<int16_t>(pos.m_nTime);
    if (sum >= 9999) sum = 9999;
    if (sum < INT16_MIN) sum = INT16_MIN;  // only a damaged file holds negative times
  }
  return static_cast<int16_t>(sum);
}

// ---- cEdEffectFrame --------------------------------------------------------

cEdEffectFrame::cEdEffectFrame() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdEffectFrame::RegisterFields(int) {
  ClearFields();
  AddInt(&m_nFrame);
  AddInt(&m_nTime);
}

void cEdEffectFrame::Reset() {
  cRecord::Reset();
  m_nTime = 1;
}

bool cEdEffectFrame::operator==(const cEdEffectFrame& other) const { return FixedPartsEqual(*this, other); }

// ---- cEdEffect -------------------------------------------------------------

cEdEffect::cEdEffect() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdEffect::RegisterFields(int version) {
  ClearFields();
  // The flag is stored from 151; cell sizes, the enlargement switch and the strings are stored in
  // every version.
  if (version >= 151) AddInt(&m_bNameFromFile);
  AddInt(&m_nCellW);
  AddInt(&m_nCellH);
  AddInt(&m_bAllowHuge);
  AddString(&m_strName);
  AddString(&m_strFile);
}

void cEdEffect::Reset() {
  cRecord::Reset();
  m_nCellW = 32;
  m_nCellH = 32;
}

void cEdEffect::Read(FILE* fp) {
  cRecord::Read(fp);
  // The frame list is read after the fixed part; Reset does not empty it, so the read replaces it.
  DatReadRecordList(fp, m_vFrames);
  if (DatFileVersion < kNameFromFileKeptFrom) m_bNameFromFile = 0;
}

void cEdEffect::Write(FILE* fp) {
  cRecord::Write(fp);
  DatWriteRecordList(fp, m_vFrames);
}

bool cEdEffect::operator==(const cEdEffect& other) const {
  return FixedPartsEqual(*this, other) && m_vFrames == other.m_vFrames;
}

// ---- cEdEffectKindEntry (cEdCharaEffect, cEdScrEffect) ---------------------

cEdEffectKindEntry::cEdEffectKindEntry() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdEffectKindEntry::RegisterFields(int) {
  ClearFields();
  AddInt(&m_nType);
  // Registers the five parameters as consecutive ints after the kind.
  AddInt(m_nParam, kParamCount);
  AddString(&m_strName);
}

void cEdEffectKindEntry::Reset() {
  cRecord::Reset();
  m_nType = 1;
}

bool cEdEffectKindEntry::operator==(const cEdEffectKindEntry& other) const {
  return FixedPartsEqual(*this, other);
}

// ---- cEdFileEntry (cEdPicture, cEdSound, cEdBgm) ---------------------------

cEdFileEntry::cEdFileEntry() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdFileEntry::RegisterFields(int version) {
  ClearFields();
  // The flag is stored from 151, before the name and the file.
  if (version >= 151) AddInt(&m_bNameFromFile);
  AddString(&m_strName);
  AddString(&m_strFile);
}

void cEdFileEntry::Reset() { cRecord::Reset(); }

void cEdFileEntry::Read(FILE* fp) {
  cRecord::Read(fp);
  if (DatFileVersion < kNameFromFileKeptFrom) m_bNameFromFile = 0;
}

bool cEdFileEntry::operator==(const cEdFileEntry& other) const { return FixedPartsEqual(*this, other); }

// ---- Name tables -----------------------------------------------------------

const cVector<std::string> SwordDirNames = {"前", "後", "上", "下", ""};
// A second name bound to the same table, not a copy.
const cVector<std::string>& SwordDirectionNames = SwordDirNames;
const cVector<std::string> CharaEffectKindNames = {
    "破裂",       "分割（横）", "分割（縦）", "波（横）", "波（縦）", "点滅",   "回転A",    "回転B",
    "回転（奥）", "円",         "拡大",       "レンズ",   "色変化",   "半透明", "モザイク", "ぼかし"};
const cVector<std::string> ScrEffectKindNames = {
    "移動", "振動（横）", "振動（縦）", "分割（横）", "分割（縦）", "波（横）", "波（縦）",
    "点滅", "回転",       "円",         "拡大",       "レンズ",     "モザイク"};
const cVector<std::string> HugeSizeNames = {"×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100"};
