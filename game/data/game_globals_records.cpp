// Members, registration and construction defaults of the Game's own records.
#include "game/data/game_globals_records.h"

// ---- Options -------------------------------------------------------------------

cOptionData::cOptionData() {
  RegisterFields(kDataVersion);
  Reset();
  m_nPalette = 0;
  m_bMusic = 1;
  m_nVolume = 7;
  m_nRankingMode = 0;
  m_strName = "aaa";
}

void cOptionData::RegisterFields(int) {
  ClearFields();
  AddInt(&m_nPalette);
  AddInt(&m_bMusic);
  AddInt(&m_nVolume);
  AddInt(&m_nRankingMode);
  AddString(&m_strName);
}

const std::string RankingModeNames[kRankingModes] = {
    "手動登録（登録名入力）",
    "手動登録（登録名固定）",
    "自動登録（登録名入力）",
    "自動登録（登録名固定）",
};

const std::string& RankingModeName(int mode) {
  static const std::string none;
  return mode >= 0 && mode < kRankingModes ? RankingModeNames[mode] : none;
}

// ---- Play state -----------------------------------------------------------------

cStorySave::cStorySave() {
  RegisterFields(kDataVersion);
  NewGame();
}

void cStorySave::RegisterFields(int) {
  ClearFields();
  AddInt(&m_nLives);
  AddInt(&m_nInitLives);
  AddInt(&m_nStageScore);
  AddInt(&m_nTotalScore);
  AddInt(m_nResult, kResultSums);
  AddInt(&m_nPart);
  AddInt(&m_nStage);
  AddInt(&m_bSeries);
  AddInt(&m_nCurStage);
  AddInt(&m_nMapX);
  AddInt(&m_nMapY);
  AddInt(&m_nMapState);
  AddInt(&m_nBgm);
  AddInt(&m_bBgmLoop);
  AddInt(&m_bBackToMap);
  AddInt(&m_nSaveSlot);
  AddInt(&m_nMaxStage);
  AddInt(&m_bAutoSave);
  AddInt(&m_bNumberedStage);
  AddString(&m_strName);
  AddString(&m_strStageName);
}

void cStorySave::NewGame() {
  Reset();
  m_vChara.clear();
  m_vChara.emplace_back();
  m_vText.clear();
  m_vPair.clear();
  m_vClearFlags.assign(kStageClearFlags, 0);
  m_vClearFlags[0] = 1;
  m_vCommonVar.assign(kCommonVariables, 0);
  m_nMaxStage = 1;
  m_nSaveSlot = -1;
  m_strName = "aaa";
}

void cStorySave::CopyAll(cStorySave& other) {
  if (&other == this) return;
  CopyFrom(other);
  m_vClearFlags = other.m_vClearFlags;
  m_vCommonVar = other.m_vCommonVar;
  m_vChara = other.m_vChara;
  m_vText = other.m_vText;
  m_vPair = other.m_vPair;
  for (int i = 0; i < 8; ++i) m_SaveDate[i] = other.m_SaveDate[i];
}

// ---- Replays ----------------------------------------------------------------------

cReplay::cReplay() {
  RegisterFields(kDataVersion);
  Reset();
}

void cReplay::RegisterFields(int) {
  ClearFields();
  AddInt(&m_nSeed);
}

void cReplay::Clear() {
  Reset();
  m_vDirection.clear();
  m_vButtons.clear();
  m_vDirFrames.clear();
  m_vButtonFrames.clear();
  Rewind();
}

void cReplay::Rewind() { m_nDirPos = m_nButtonPos = m_nDirPlayed = m_nButtonPlayed = 0; }

namespace {
void AppendRun(cVector<uint16_t>& values, cVector<int32_t>& frames, uint16_t value) {
  if (!values.empty() && values.back() == value && frames.size() == values.size()) {
    ++frames.back();
    return;
  }
  values.push_back(value);
  frames.push_back(1);
}

// Next value of one stream; false when the stream is played out.
bool PlayRun(const cVector<uint16_t>& values, const cVector<int32_t>& frames, int32_t& pos, int32_t& played,
             uint16_t& out) {
  while (pos >= 0 && pos < values.Size() && pos < frames.Size() && played >= frames[pos]) {
    ++pos;
    played = 0;
  }
  if (pos < 0 || pos >= values.Size() || pos >= frames.Size()) {
    out = 0;
    return false;
  }
  out = values[pos];
  ++played;
  return true;
}
}  // namespace

void cReplay::Record(uint16_t direction, uint16_t buttons) {
  AppendRun(m_vDirection, m_vDirFrames, direction);
  AppendRun(m_vButtons, m_vButtonFrames, buttons);
}

int cReplay::Play(uint16_t& direction, uint16_t& buttons) {
  bool d = PlayRun(m_vDirection, m_vDirFrames, m_nDirPos, m_nDirPlayed, direction);
  bool b = PlayRun(m_vButtons, m_vButtonFrames, m_nButtonPos, m_nButtonPlayed, buttons);
  if (!d && !b) return 1;
  return 0;
}

int cReplay::Frames() const {
  long long n = 0;
  for (int32_t f : m_vDirFrames) n += f > 0 ? f : 0;
  return n > 0x7fffffff ? 0x7fffffff : (int)n;
}

// ---- Rankings -----------------------------------------------------------------------

cRankEntry::cRankEntry() {
  RegisterFields(kDataVersion);
  Reset();
}
void cRankEntry::RegisterFields(int) {
  ClearFields();
  AddInt(&m_bUsed);
  AddString(&m_strName);
  AddInt(&m_nValue);
}

cRankTable::cRankTable() {
  RegisterFields(kDataVersion);
  ResetTable();
}
void cRankTable::RegisterFields(int) {
  ClearFields();
  AddInt(&m_bHighFirst);
}
void cRankTable::ResetTable() {
  Reset();
  if (m_vEntry.Size() > kRankEntries) m_vEntry.resize(kRankEntries);
  while (m_vEntry.Size() < kRankEntries) m_vEntry.emplace_back();
}
int cRankTable::FindInsertPos(int value) const {
  for (int i = 0; i < m_vEntry.Size(); ++i) {
    const cRankEntry& e = m_vEntry[i];
    if (!e.m_bUsed) return i;
    if (m_bHighFirst ? e.m_nValue < value : e.m_nValue > value) return i;
  }
  return -1;
}

cRankingData::cRankingData() {
  RegisterFields(kDataVersion);
  Reset();
  static const int32_t order[kRankTables] = {1, 1, 0, 1, 1};
  m_vTable.resize(kRankTables);
  for (int i = 0; i < kRankTables; ++i) m_vTable[i].m_bHighFirst = order[i];
}

// ---- Story-slot header -------------------------------------------------------------

cIntRecord::cIntRecord() {
  RegisterFields(kDataVersion);
  Reset();
}
void cIntRecord::RegisterFields(int) {
  ClearFields();
  AddInt(&m_nValue);
}
