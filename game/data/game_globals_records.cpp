// Members, registration and construction defaults of the Game's own records.
#include "game/data/game_globals_records.h"

#include <cstdio>

#include "common/text_limiter.h"

// ---- Options -------------------------------------------------------------------

cOptionData::cOptionData() {
  // The defaults are assigned after Reset, so a new object holds them whatever Reset leaves in
  // these fields.
  RegisterOnce(kDataVersion);
  Reset();
  m_nPalette = 0;
  m_bBgm = 1;
  m_nSeVolume = 7;
  m_nRankEntry = 0;
  m_strRankName = "aaa";
}

// The version is ignored: every version reads and writes the same five fields.
void cOptionData::RegisterFields(int) {
  ClearFields();
  AddInt(&m_nPalette);
  AddInt(&m_bBgm);
  AddInt(&m_nSeVolume);
  AddInt(&m_nRankEntry);
  AddString(&m_strRankName);
}

void cOptionData::Read(FILE* fp) {
  cRecord::Read(fp);
  // Values read from a file are checked: any out-of-range number falls back to its construction
  // default, and the name is cut to its allowed length.
  Normalize();
}

void cOptionData::Normalize() {
  if (m_nPalette < 0 || m_nPalette >= kOptionPalettes) m_nPalette = 0;
  if (m_bBgm != 0 && m_bBgm != 1) m_bBgm = 1;
  if (m_nSeVolume < 0 || m_nSeVolume >= kOptionVolumes) m_nSeVolume = 7;
  if (m_nRankEntry < 0 || m_nRankEntry >= kRankingModes) m_nRankEntry = 0;
  LimitRankName(m_strRankName);
}

void LimitRankName(std::string& name) {
  size_t i = 0;
  // Counts characters, not bytes: a lead byte and its trail count as one. A lead byte at the end,
  // or one followed by a byte that is not a trail, cuts the name just before it.
  for (int chars = 0; i < name.size() && chars < kRankNameChars; ++chars) {
    if (!SjisIsLead((unsigned char)name[i])) {
      ++i;
      continue;
    }
    // Half a double-byte character ends the name.
    if (i + 1 >= name.size() || !SjisIsTrail((unsigned char)name[i + 1])) break;
    i += 2;
  }
  name.erase(i);
}

const std::string RankingModeNames[kRankingModes] = {
    "手動登録（登録名入力）",
    "手動登録（登録名固定）",
    "自動登録（登録名入力）",
    "自動登録（登録名固定）",
};

const std::string& RankingModeName(int mode) {
  // A static empty string, so the returned reference stays valid for an out-of-range mode.
  static const std::string none;
  return mode >= 0 && mode < kRankingModes ? RankingModeNames[mode] : none;
}

// ---- Play state -----------------------------------------------------------------

cStorySave::cStorySave() {
  RegisterOnce(kDataVersion);
  Reset();
}

// The scalar fields in file order; the gated ones from the version that
// added them.
void cStorySave::RegisterFields(int version) {
  ClearFields();
  AddInt(&m_bStockValid);
  AddInt(&m_nMapX);
  AddInt(&m_nMapY);
  AddInt(&m_nEventPageSlot);
  AddInt(&m_nLap);
  AddInt(&m_nWorld);
  AddInt(&m_nStageNo);
  AddInt(&m_nStartLives);
  AddInt(&m_nLives);
  AddInt(&m_nScore);
  AddInt(&m_nPlayScore);
  AddInt(&m_nTotalScore);
  AddInt(&m_nSumRestTime);
  AddInt(&m_nSumClearTime);
  if (version >= 182) {
    AddInt(&m_nSumRestHP);
    AddInt(&m_nSumRestSP);
  }
  AddInt(&m_bNumberedStage);
  AddInt(&m_nBgm);
  // The gated fields sit at fixed places in the list, not in version order. A version 190 file has
  // m_bBgmLoop and m_bBackFromMiss, but neither m_nMapDir (194) nor the previous map position
  // (191).
  if (version >= 166) AddInt(&m_bBgmLoop);
  if (version >= 194) AddInt(&m_nMapDir);
  if (version >= 190) AddInt(&m_bBackFromMiss);
  if (version >= 191) {
    AddInt(&m_nPrevMapX);
    AddInt(&m_nPrevMapY);
  }
  AddInt(&m_nOpenWorlds);
  AddInt(&m_nSlot);
  if (version >= 169) AddInt(&m_bAutoSave);
  AddInt(&m_bShowRanking);
  AddInt(&m_nRankGenre);
  AddString(&m_strStageStem);
  AddString(&m_strRankName);
}

void cStorySave::Reset() {
  cRecord::Reset();
  m_pEventPage = cEventPageRef();
  m_Stock.clear();
  // A fresh play state holds one default stock entry, has the first world-clear flag set and has
  // no slot (-1).
  m_Stock.emplace_back();
  m_WorldClear.assign(kStageClearFlags, 0);
  m_WorldClear[0] = 1;
  m_CommonVar.assign(kCommonVariables, 0);
  m_StageBest.clear();
  m_ChallengeWorld.clear();
  m_StartCommonVar.clear();
  m_nStartLivesSnap = m_nStartPlayScore = 0;
  m_SaveTime = cSysTime();
  m_nOpenWorlds = 1;
  m_nSlot = -1;
  m_strRankName = "aaa";
}

void cStorySave::ClearResultSums() { m_nSumRestTime = m_nSumClearTime = m_nSumRestHP = m_nSumRestSP = 0; }

// ---- Replays ----------------------------------------------------------------------

cReplay::cReplay() {
  RegisterOnce(kDataVersion);
  Reset();
}

cReplay::cReplay(const cReplay& other) : cRecord(other) {
  // Registered again because registration takes the addresses of this object's own members; the
  // streams are then copied by the assignment.
  RegisterOnce(kDataVersion);
  *this = other;
}

cReplay& cReplay::operator=(const cReplay& other) {
  if (this == &other) return *this;
  cRecord::operator=(other);
  m_DirValues = other.m_DirValues;
  m_BtnValues = other.m_BtnValues;
  m_DirRuns = other.m_DirRuns;
  m_BtnRuns = other.m_BtnRuns;
  m_nSeed = other.m_nSeed;
  return *this;
}

void cReplay::RegisterFields(int) {
  ClearFields();
  AddInt(&m_nSeed);
}

void cReplay::Clear() {
  Reset();
  m_DirValues.clear();
  m_BtnValues.clear();
  m_DirRuns.clear();
  m_BtnRuns.clear();
  Rewind();
}

void cReplay::Rewind() { m_nDirPos = m_nBtnPos = m_nDirRun = m_nBtnRun = 0; }

namespace {
void AppendRun(cVector<uint16_t>& values, cVector<int32_t>& runs, uint16_t value) {
  // Run-length coding: recording 3, 3, 5 gives values {3, 5} and runs {2, 1}. A run is extended
  // only while the two vectors have the same length; otherwise a new pair is started.
  if (!values.empty() && values.back() == value && runs.size() == values.size()) {
    ++runs.back();
    return;
  }
  values.push_back(value);
  runs.push_back(1);
}

// The current value of one stream, its cursor moved on by one frame.
uint16_t PlayRun(const cVector<uint16_t>& values, const cVector<int32_t>& runs, int32_t& pos, int32_t& run) {
  const uint16_t value = values.At(pos);
  // With runs {2, 1}, three frames give 3, 3, 5 and leave pos at 2. A run of 0 or less still plays
  // its value for one frame.
  if (++run >= runs.At(pos)) {
    run = 0;
    ++pos;
  }
  return value;
}

bool StreamDone(const cVector<uint16_t>& values, const cVector<int32_t>& runs, int32_t pos) {
  return pos < 0 || pos >= runs.Size() || pos >= values.Size();
}
}  // namespace

void cReplay::Record(uint16_t direction, uint16_t buttons) {
  AppendRun(m_DirValues, m_DirRuns, direction);
  AppendRun(m_BtnValues, m_BtnRuns, buttons);
}

int cReplay::Play(uint16_t& direction, uint16_t& buttons) {
  // Playback ends when either stream runs out; direction and buttons are then left unchanged.
  if (StreamDone(m_DirValues, m_DirRuns, m_nDirPos) || StreamDone(m_BtnValues, m_BtnRuns, m_nBtnPos))
    return 1;
  direction = PlayRun(m_DirValues, m_DirRuns, m_nDirPos, m_nDirRun);
  buttons = PlayRun(m_BtnValues, m_BtnRuns, m_nBtnPos, m_nBtnRun);
  return 0;
}

int cReplay::Frames() const {
  long long n = 0;
  // Only the direction stream's runs are summed, skipping negatives; the sum is kept in 64 bits
  // and clamped to the largest int.
  for (int32_t f : m_DirRuns) n += f > 0 ? f : 0;
  return n > 0x7fffffff ? 0x7fffffff : (int)n;
}

// ---- Rankings -----------------------------------------------------------------------

cRankEntry::cRankEntry() {
  RegisterOnce(kDataVersion);
  Reset();
}
void cRankEntry::RegisterFields(int) {
  ClearFields();
  AddInt(&m_bUsed);
  AddString(&m_strName);
  AddInt(&m_nValue);
}

cRankTable::cRankTable() {
  RegisterOnce(kDataVersion);
  ResetTable();
}
void cRankTable::RegisterFields(int) {
  ClearFields();
  AddInt(&m_bDescending);
}
void cRankTable::ResetTable() {
  Reset();
  // Rows already present are kept: a table longer than kRankEntries is cut, and a shorter one is
  // filled up with empty rows.
  if (m_Entries.Size() > kRankEntries) m_Entries.resize(kRankEntries);
  if (m_Entries.Size() == kRankEntries) return;
  // Copies of one empty row, in room made once: a copy registers its
  // fields only when it is read or written (a ranking holds 100 rows).
  static const cRankEntry empty;
  m_Entries.reserve(kRankEntries);
  m_Entries.resize(kRankEntries, empty);
}
int cRankTable::FindInsertPos(int value) const {
  for (int i = 0; i < m_Entries.Size(); ++i) {
    const cRankEntry& e = m_Entries[i];
    // Gives the first unused row or the first row the value beats. Equal values go after existing
    // ones, and -1 means every row is used and the value beats none.
    if (!e.m_bUsed) return i;
    if (m_bDescending ? e.m_nValue < value : e.m_nValue > value) return i;
  }
  return -1;
}
void cRankTable::Insert(const std::string& name, int value) {
  const int pos = FindInsertPos(value);
  cRankEntry row;
  row.m_bUsed = 1;
  row.m_strName = name;
  row.m_nValue = value;
  // Inserting and then dropping the last row keeps the length unchanged. When pos is -1, the new
  // row is appended and at once removed, so the table stays as it was.
  if (pos >= 0 && pos < m_Entries.Size())
    m_Entries.insert(m_Entries.begin() + pos, row);
  else
    m_Entries.push_back(row);
  m_Entries.pop_back();
}

cRankingData::cRankingData() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cRankingData::Reset() {
  cRecord::Reset();
  // Tables 0, 1, 3 and 4 rank larger values first; table 2 ranks smaller ones first.
  static const int32_t order[kRankTables] = {1, 1, 0, 1, 1};
  m_Tables.clear();
  m_Tables.resize(kRankTables);
  for (int i = 0; i < kRankTables; ++i) m_Tables[i].m_bDescending = order[i];
}

// ---- Story-slot header -------------------------------------------------------------

cIntRecord::cIntRecord() {
  RegisterOnce(kDataVersion);
  Reset();
}
void cIntRecord::RegisterFields(int) {
  ClearFields();
  AddInt(&m_nValue);
}
void cIntRecord::SetFrom(const cStorySave& save) {
  m_nValue = 1;
  m_SaveTime = save.m_SaveTime;
}
std::string cIntRecord::SaveDateText() const {
  if (!m_nValue) return "";
  char text[64];
  // The text has the form YYYY/MM/DD hh:mm followed by a line feed; an unsaved slot gives an empty
  // text.
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d\n", m_SaveTime.wYear, m_SaveTime.wMonth,
                m_SaveTime.wDay, m_SaveTime.wHour, m_SaveTime.wMinute);
  return text;
}
