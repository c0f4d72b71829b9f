// Sections: construction and reset, reading, writing, normalising, the
// hero and copies.
#include "game/data/game_stage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/dat_file.h"
#include "common/record.h"
#include "editor/data/database.h"

namespace {

// A palette with fewer than two entries gets default entries up to two
// (the Game has no project default entries).
template <class Entry>
void PadToTwo(cVector<Entry>& list) {
  if (list.size() < 2) list.resize(2);
}

void FixEntry(cEdBlock& e) {
  e.Validate();
  e.FixItemRef();
}
void FixEntry(cEdChara& e) {
  e.Validate();
  e.FixPaletteRefs();
}
void FixEntry(cEdItem& e) {
  e.Validate();
  e.FixPaletteRefs();
}
template <class List>
void FixEntries(List& list) {
  for (auto& e : list) FixEntry(e);
}

template <class T>
void KeepWithin(T& value, T low, T high) {
  value = std::clamp(value, low, high);
}

}  // namespace

// ---- Construction and reset ---------------------------------------------------------

cGameStage::cGameStage() {
  Reset();
  m_vValInfo.clear();
}

void cGameStage::Reset() {
  cVector<cEdValInfo> names = std::move(m_vValInfo);
  cEdStage::Reset();
  m_vValInfo = std::move(names);
  // The Editor's reset ends by sizing the stage; the Game's does not.
  m_nWidth = m_nHeight = m_nPitch = m_nPitchShift = 0;
  m_nWidthDots = m_nHeightDots = 0;
  m_vBlockCells.clear();
  m_vCharaCells.clear();
  m_vItemCells.clear();
  m_vPlacedBlocks.clear();
  m_vPlacedCharas.clear();
  m_vPlacedItems.clear();
}

// ---- Reading ------------------------------------------------------------------------

// u32 n, then n times a cell index (ignored) and the entry. The list is
// refilled with n default entries first, so nothing of an earlier stage
// survives. More entries than the stage has cells, or an entry whose cell
// lies outside the stage, fail the read.
template <class Entry>
void cGameStage::ReadPlaced(FILE* fp, cVector<Entry>& list) {
  list.clear();
  uint32_t count;
  if (!DatReadCount(fp, 4 + cEntryTraits<Entry>::kMinBytes, count)) return;
  if (count > uint32_t(m_nWidth) * uint32_t(m_nHeight)) {  // more entries than cells
    DatFailRead();
    return;
  }
  list.assign(count, Entry());
  for (uint32_t i = 0; i < count; ++i) {
    if (StageReadStopped()) return;
    uint32_t cell_index;
    if (!DatReadU32(fp, cell_index)) return;
    Entry& e = list[i];
    e.Read(fp);
    if (e.m_X < 0 || e.m_X >= m_nWidth || e.m_Y < 0 || e.m_Y >= m_nHeight) {
      DatFailRead();
      return;
    }
  }
}

void cGameStage::Read(FILE* fp) {
  cStagePaletteScope scope(*this);
  const int v = DatFileVersion;
  cRecord::Read(fp);
  DatReadIntList(fp, m_vRankingItems);
  for (cEdScreenEdge& edge : m_ScreenEdge) edge.Read(fp);
  ReadBlockList(fp, m_vBlockPal);
  ReadCharaList(fp, m_vCharaPal);
  ReadItemList(fp, m_vItemPal);
  PadToTwo(m_vBlockPal);
  PadToTwo(m_vCharaPal);
  PadToTwo(m_vItemPal);
  m_vBlockPal[0].Reset();
  m_vCharaPal[0].Reset();
  m_vItemPal[0].Reset();

  // The size bounds every placed entry's cell; the pitch is derived from
  // the width whatever the file says, since the play grid is built with it.
  if (m_nWidth < 1 || m_nWidth > kStageMaxSize || m_nHeight < 1 || m_nHeight > kStageMaxSize) {
    DatFailRead();
    m_nWidth = std::clamp(m_nWidth, 0, int(kStageMaxSize));
    m_nHeight = std::clamp(m_nHeight, 0, int(kStageMaxSize));
  }
  CalcRowPitch(m_nWidth, m_nPitch, m_nPitchShift);
  m_nWidthDots = m_nWidth * 32;
  m_nHeightDots = m_nHeight * 32;
  m_vBlockCells.clear();
  m_vCharaCells.clear();
  m_vItemCells.clear();

  ReadPlaced(fp, m_vPlacedBlocks);
  if (!StageReadStopped()) ReadPlaced(fp, m_vPlacedCharas);
  if (!StageReadStopped()) ReadPlaced(fp, m_vPlacedItems);
  if (!StageReadStopped()) ReadStageRecordList(fp, m_vBackgrounds, kStageMaxBackgrounds);
  if (!StageReadStopped()) ReadStageRecordList(fp, m_vValInfo, kStageVariableCount);
  if (v > 172) {
    uint32_t marker = 0;
    // From 174 on the marker ends every stage body, in a stage file and in
    // a replay alike; a body without it is damaged.
    if (DatReadU32(fp, marker) && v >= 174 && marker != kStageEndMarker) DatFailRead();
  }
  StageReadStopped();
  if (v < kDataVersion) Upgrade(v);
  Normalize();
}

const cGameStage& EmptyGameStage() {
  static const cGameStage empty;
  return empty;
}

int ReadStageLayout(FILE* fp, cGameStage& stage) {
  if (!fp || !DatReadOk()) return 0;
  cGameStage work(EmptyGameStage());
  work.Read(fp);
  if (!DatReadOk()) return 0;
  TakeStageRead(stage, std::move(work));
  return 1;
}

void TakeStageRead(cGameStage& stage, cGameStage&& read) {
  std::string path = std::move(stage.m_strLoadPath);
  const int32_t newest = stage.m_bLoadNewest, done = stage.m_bLoadDone;
  stage = std::move(read);
  stage.m_strLoadPath = std::move(path);
  stage.m_bLoadNewest = newest;
  stage.m_bLoadDone = done;
}

// ---- Writing ------------------------------------------------------------------------

template <class Entry>
void cGameStage::WritePlaced(FILE* fp, cVector<Entry>& list) {
  DatWriteU32(fp, static_cast<uint32_t>(list.size()));
  for (Entry& e : list) {
    DatWriteU32(fp, 0);  // readers place entries by m_X and m_Y
    e.Write(fp);
  }
}

void cGameStage::WriteAll(FILE* fp, cEdStage& header) {
  cStagePaletteScope scope(*this);
  Normalize();
  header.cRecord::Write(fp);
  DatWriteIntList(fp, header.m_vRankingItems);
  for (cEdScreenEdge& edge : header.m_ScreenEdge) edge.Write(fp);
  WriteBlockList(fp, m_vBlockPal);
  WriteCharaList(fp, m_vCharaPal);
  WriteItemList(fp, m_vItemPal);
  WritePlaced(fp, m_vPlacedBlocks);
  WritePlaced(fp, m_vPlacedCharas);
  WritePlaced(fp, m_vPlacedItems);
  DatWriteRecordList(fp, header.m_vBackgrounds);
  DatWriteRecordList(fp, header.m_vValInfo);
  DatWriteU32(fp, kStageEndMarker);
}

void cGameStage::Write(FILE* fp) { WriteAll(fp, *this); }

// ---- Normalising ------------------------------------------------------------------------

// Settings that the play scene uses as a divisor or a table index stay
// within the ranges the Editor offers.
void cGameStage::ClampSettings() {
  KeepWithin(m_nFrameRate, 30, 120);
  KeepWithin(m_nShotHitPrec, 0, 5);
  KeepWithin(m_nScrollModeX, 0, 1);
  KeepWithin(m_nScrollModeY, 0, 1);
  // Scroll limits in cells become dots in the camera: far beyond any size a
  // stage can have they would overflow there.
  for (int32_t* limit : {&m_nScrollMinX, &m_nScrollMaxX, &m_nScrollMinY, &m_nScrollMaxY})
    KeepWithin(*limit, -int32_t(kStageMaxSize), int32_t(kStageMaxSize));
  for (int32_t* pos : {&m_nHeroWalkBlkPos, &m_nHeroFlyBlkPos, &m_nHeroWalkChrPos, &m_nHeroFlyChrPos,
                       &m_nEnemyWalkBlkPos, &m_nEnemyFlyBlkPos, &m_nEnemyWalkChrPos, &m_nEnemyFlyChrPos})
    KeepWithin(*pos, 0, 1);
  for (int32_t* show : {&m_nHeroBlkShow, &m_nHeroChrShow, &m_nHeroShotShow, &m_nHeroItemShow})
    KeepWithin(*show, 0, 2);
  for (int32_t* color : {&m_nHeroBlkColor, &m_nHeroChrColor, &m_nHeroShotColor, &m_nHeroItemColor})
    KeepWithin(*color, 0, 7);
  if (m_vRankingItems.Size() < kRankingItemCount) m_vRankingItems.Resize(kRankingItemCount, 0);
}

void cGameStage::Normalize() {
  cStagePaletteScope scope(*this);
  ClampScrollLimits();
  SetHitLevel(m_nHitLevel);
  if (m_nBgm < 0 || m_nBgm >= Database.m_vBgm.Size()) m_nBgm = 0;
  ClampSettings();
  PadToTwo(m_vBlockPal);
  PadToTwo(m_vCharaPal);
  PadToTwo(m_vItemPal);
  FixEntries(m_vBlockPal);
  FixEntries(m_vCharaPal);
  FixEntries(m_vItemPal);
  FixEntries(m_vPlacedBlocks);
  FixEntries(m_vPlacedCharas);
  FixEntries(m_vPlacedItems);
  for (cEdChara& c : m_vPlacedCharas)
    if (c.m_CarryItemIndex < -1 || c.m_CarryItemIndex >= m_vPlacedItems.Size()) c.m_CarryItemIndex = -1;
}

// ---- The hero and copies ----------------------------------------------------------------

int cGameStage::FindPlayer() const {
  for (int i = 0; i < m_vPlacedCharas.Size(); ++i) {
    const cEdChara& c = m_vPlacedCharas[i];
    if (c.m_GraphicNo != 0 && c.m_Control == 0) return i;
  }
  return -1;
}

void cGameStage::CopySettingsFrom(cEdStage& other, int empty_lists) {
  cEdStage::CopySettingsFrom(other, empty_lists);
  if (!empty_lists) return;
  m_vPlacedBlocks.clear();
  m_vPlacedCharas.clear();
  m_vPlacedItems.clear();
}
