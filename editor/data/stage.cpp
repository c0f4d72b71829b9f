// Sections: the small records, default inheritance, the stage's palette
// scope, cEdStage (fields, defaults, reading, writing, normalising, hit
// values, resizing, the hero, inheritance, copies).
#include "editor/data/stage.h"

#include <algorithm>
#include <utility>

#include "common/log.h"
#include "common/msg_box.h"
#include "editor/data/database.h"
#include "editor/data/prj_option.h"

std::atomic<int> StageReadCancel{0};
const cEdPrjOption* ProjectDefaults = nullptr;

// ---- cEdScreenEdge -------------------------------------------------------------

cEdScreenEdge::cEdScreenEdge() { RegisterOnce(kDataVersion); }

void cEdScreenEdge::RegisterFields(int version) {
  ClearFields();
  AddInt(&m_bEraseL);
  if (version > 124) {
    AddInt(&m_bEraseR);
    AddInt(&m_bEraseT);
    AddInt(&m_bEraseB);
  }
  AddInt(&m_nEraseL);
  AddInt(&m_nEraseR);
  AddInt(&m_nEraseT);
  AddInt(&m_nEraseB);
}

void cEdScreenEdge::Set(int l, int r, int t, int b, int ml, int mr, int mt, int mb) {
  m_bEraseL = l;
  m_bEraseR = r;
  m_bEraseT = t;
  m_bEraseB = b;
  m_nEraseL = ml;
  m_nEraseR = mr;
  m_nEraseT = mt;
  m_nEraseB = mb;
}

bool cEdScreenEdge::operator==(const cEdScreenEdge& o) const {
  return m_bEraseL == o.m_bEraseL && m_bEraseR == o.m_bEraseR && m_bEraseT == o.m_bEraseT &&
         m_bEraseB == o.m_bEraseB && m_nEraseL == o.m_nEraseL && m_nEraseR == o.m_nEraseR &&
         m_nEraseT == o.m_nEraseT && m_nEraseB == o.m_nEraseB;
}

// ---- cEdBackground ---------------------------------------------------------------

cEdBackground::cEdBackground() { RegisterOnce(kDataVersion); }

void cEdBackground::RegisterFields(int version) {
  ClearFields();
  if (version >= 62) AddInt(&m_bShowAtStart);
  AddInt(&m_bUseColor);
  AddInt(&m_nColor);
  AddInt(&m_bFront);
  if (version >= 61) {
    AddDouble(&m_dScrollX);
    AddDouble(&m_dScrollY);
    AddInt(&m_bAutoScrollX);
    AddInt(&m_bAutoScrollY);
  } else {
    AddInt(&m_nDropped[0]);
    AddInt(&m_nDropped[1]);
  }
  if (version >= 62) {
    AddDouble(&m_dReserved[0]);
    AddDouble(&m_dReserved[1]);
  } else if (version == 61) {
    AddInt(&m_nDropped[0]);
    AddInt(&m_nDropped[1]);
  }
  AddString(&m_strFile);
}

void cEdBackground::SetDefaults() { *this = cEdBackground(); }

bool cEdBackground::operator==(const cEdBackground& o) const {
  return m_bShowAtStart == o.m_bShowAtStart && m_bUseColor == o.m_bUseColor && m_nColor == o.m_nColor &&
         m_bFront == o.m_bFront && m_dScrollX == o.m_dScrollX && m_dScrollY == o.m_dScrollY &&
         m_bAutoScrollX == o.m_bAutoScrollX && m_bAutoScrollY == o.m_bAutoScrollY &&
         m_dReserved[0] == o.m_dReserved[0] && m_dReserved[1] == o.m_dReserved[1] && m_strFile == o.m_strFile;
}

// ---- Default inheritance ------------------------------------------------------------

template <class Entry>
void ApplyDefaultInherit(Entry& entry, int type, int kind, int index, const cVector<uint8_t>& flags) {
  const int number = static_cast<int16_t>(index);
  const int count = PaletteCount(type, kind);
  const bool known_kind = kind == kPaletteCommon || kind == kPaletteStage;
  if (known_kind && count >= 0 && (number < 0 || number >= count)) {
    entry.m_InheritKind = kPaletteNone;
    entry.m_InheritNo = 0;
    std::fill(entry.m_bbInherit.begin(), entry.m_bbInherit.end(), 0);
  } else {
    entry.m_InheritKind = static_cast<uint8_t>(kind);
    entry.m_InheritNo = static_cast<int16_t>(number);
    if (entry.m_bbInherit.size() != flags.size())
      DebugBoxf("lpData->m_bbInherit.size() != DefInheritCheck.size()\nデフォルトの継承設定がおかしい？");
    entry.m_bbInherit = flags;
  }
  entry.Inherit();
}
template void ApplyDefaultInherit<cEdBlock>(cEdBlock&, int, int, int, const cVector<uint8_t>&);
template void ApplyDefaultInherit<cEdChara>(cEdChara&, int, int, int, const cVector<uint8_t>&);
template void ApplyDefaultInherit<cEdItem>(cEdItem&, int, int, int, const cVector<uint8_t>&);

namespace {

const cEdBlock& DefaultEntry(const cEdPrjOption& o, cEdBlock*) { return o.m_DefBlock; }
const cEdChara& DefaultEntry(const cEdPrjOption& o, cEdChara*) { return o.m_DefChara; }
const cEdItem& DefaultEntry(const cEdPrjOption& o, cEdItem*) { return o.m_DefItem; }

template <class Entry>
bool InUse(const Entry& e) {
  return e.m_GraphicNo != 0;
}

// Inherit on every in-use entry of list whose source is kind.
template <class Entry>
void InheritFrom(cVector<Entry>& list, int kind) {
  for (Entry& e : list)
    if (InUse(e) && e.m_InheritKind == kind) e.Inherit();
}

}  // namespace

// ---- cEdStage: fields and defaults ------------------------------------------------

cEdStage::cEdStage() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdStage::RegisterFields(int v) {
  ClearFields();
  AddInt(&m_nWidth);
  AddInt(&m_nPitch);
  AddInt(&m_nPitchShift);
  AddInt(&m_nHeight);
  AddInt(&m_bScrollMinX);
  AddInt(&m_bScrollMaxX);
  AddInt(&m_bScrollMinY);
  AddInt(&m_bScrollMaxY);
  AddInt(&m_nScrollMinX);
  AddInt(&m_nScrollMaxX);
  AddInt(&m_nScrollMinY);
  AddInt(&m_nScrollMaxY);
  AddInt(&m_nFrameRate);
  AddInt(&m_bTimeLimit);
  AddInt(&m_nTimeLimit);
  AddInt(&m_nWarnTime);
  AddInt(&m_nScrollModeX);
  AddInt(&m_nScrollModeY);
  AddInt(&m_nAutoScrollX);
  AddInt(&m_nAutoScrollY);
  AddDouble(&m_dGravity);
  AddInt(&m_nHitLevel);
  AddInt(&m_nShotHitPrec);
  AddInt(&m_nBgm);
  if (v > 165) AddInt(&m_bBgmLoop);
  if (v > 198) AddInt(&m_bBgmKeep);
  AddInt(&m_bUseZ);
  AddInt(&m_bStockLoad);
  AddInt(&m_bStockSave);
  // The status switch came first although the clear-wait switch is older.
  if (v > 182) AddInt(&m_bShowStatus);
  if (v > 183) AddInt(&m_bSkipClearWait);
  AddInt(&m_bShowStageX);
  if (v > 224) AddInt(&m_bShowReady);
  AddInt(&m_bShowClear);
  AddInt(&m_bShowGameOver);
  if (v >= 200) {
    AddInt(&m_nHeroWalkBlkW);
    AddInt(&m_nHeroWalkBlkH);
    AddInt(&m_nHeroFlyBlkW);
    AddInt(&m_nHeroFlyBlkH);
  }
  AddInt(&m_nHeroWalkChrW);
  AddInt(&m_nHeroWalkChrH);
  if (v >= 155) {
    AddInt(&m_nHeroFlyChrW);
    AddInt(&m_nHeroFlyChrH);
  }
  AddInt(&m_nHeroShotW);
  AddInt(&m_nHeroShotH);
  AddInt(&m_nHeroItemW);
  AddInt(&m_nHeroItemH);
  if (v >= 200) {
    AddInt(&m_nHeroWalkBlkPos);
    AddInt(&m_nHeroFlyBlkPos);
  }
  if (v >= 155) {
    AddInt(&m_nHeroWalkChrPos);
    AddInt(&m_nHeroFlyChrPos);
  }
  if (v >= 200) AddInt(&m_nHeroBlkShow);
  AddInt(&m_nHeroChrShow);
  AddInt(&m_nHeroShotShow);
  AddInt(&m_nHeroItemShow);
  if (v >= 200) AddInt(&m_nHeroBlkColor);
  AddInt(&m_nHeroChrColor);
  AddInt(&m_nHeroShotColor);
  AddInt(&m_nHeroItemColor);
  if (v >= 200) {
    AddInt(&m_nEnemyWalkBlkW);
    AddInt(&m_nEnemyWalkBlkH);
    AddInt(&m_nEnemyFlyBlkW);
    AddInt(&m_nEnemyFlyBlkH);
  }
  AddInt(&m_nEnemyWalkChrW);
  AddInt(&m_nEnemyWalkChrH);
  if (v >= 155) {
    AddInt(&m_nEnemyFlyChrW);
    AddInt(&m_nEnemyFlyChrH);
  }
  AddInt(&m_nEnemyShotW);
  AddInt(&m_nEnemyShotH);
  if (v >= 200) {
    AddInt(&m_nEnemyWalkBlkPos);
    AddInt(&m_nEnemyFlyBlkPos);
  }
  if (v >= 155) {
    AddInt(&m_nEnemyWalkChrPos);
    AddInt(&m_nEnemyFlyChrPos);
  }
  AddInt(&m_nItemChrW);
  AddInt(&m_nItemChrH);
  AddInt(&m_nHeroShotChrW);
  AddInt(&m_nHeroShotChrH);
  AddInt(&m_nHeroShotShotW);
  AddInt(&m_nHeroShotShotH);
  AddInt(&m_nEnemyShotChrW);
  AddInt(&m_nEnemyShotChrH);
  AddInt(&m_nEnemyShotShotW);
  AddInt(&m_nEnemyShotShotH);
  AddInt(&m_nUndoDepth);
  AddInt(&m_nWidthDots);
  AddInt(&m_nHeightDots);
  AddInt(&m_nHitSteps);
  AddDouble(&m_dHitSteps);
  AddDouble(&m_dHitSteps2);
  AddDouble(&m_dSpeedLimit);
  AddDouble(&m_dGravityStep);
  AddDouble(&m_dSpeedStep);
  AddInt(&m_nHitSteps8);
  AddInt(&m_bNoOffscreenDamage);
  AddInt(&m_nHeroSameInvTime);
  AddInt(&m_nHeroInvTime);
  AddInt(&m_nEnemySameInvTime);
  AddInt(&m_nEnemyInvTime);
  AddString(&m_strName);
}

void cEdStage::ResetHitBoxes() {
  m_nHeroWalkBlkW = 16, m_nHeroWalkBlkH = 24, m_nHeroFlyBlkW = 16, m_nHeroFlyBlkH = 16;
  m_nHeroWalkChrW = 16, m_nHeroWalkChrH = 24;
  m_nHeroFlyChrW = 16, m_nHeroFlyChrH = 16;
  m_nHeroShotW = 12, m_nHeroShotH = 8;
  m_nHeroItemW = 16, m_nHeroItemH = 16;
  m_nHeroWalkBlkPos = 1, m_nHeroFlyBlkPos = 0;
  m_nHeroWalkChrPos = 1, m_nHeroFlyChrPos = 0;
  m_nHeroBlkShow = m_nHeroChrShow = m_nHeroShotShow = m_nHeroItemShow = 0;
  m_nHeroBlkColor = m_nHeroChrColor = m_nHeroShotColor = m_nHeroItemColor = 0;
  m_nEnemyWalkBlkW = 16, m_nEnemyWalkBlkH = 24, m_nEnemyFlyBlkW = 16, m_nEnemyFlyBlkH = 16;
  m_nEnemyWalkChrW = 12, m_nEnemyWalkChrH = 24;
  m_nEnemyFlyChrW = 12, m_nEnemyFlyChrH = 16;
  m_nEnemyShotW = 30, m_nEnemyShotH = 30;
  m_nEnemyWalkBlkPos = 1, m_nEnemyFlyBlkPos = 0;
  m_nEnemyWalkChrPos = 1, m_nEnemyFlyChrPos = 0;
  m_nItemChrW = 28, m_nItemChrH = 28;
  m_nHeroShotChrW = 16, m_nHeroShotChrH = 16;
  m_nHeroShotShotW = 16, m_nHeroShotShotH = 16;
  m_nEnemyShotChrW = 16, m_nEnemyShotChrH = 16;
  m_nEnemyShotShotW = 16, m_nEnemyShotShotH = 16;
}

void cEdStage::ResetScreenEdges() {
  m_ScreenEdge[kEdgeEnemy].Set(0, 0, 0, 0, 0, 0, 0, 0);
  m_ScreenEdge[kEdgeEnemyBlock].Set(0, 0, 0, 0, 0, 0, 0, 0);
  m_ScreenEdge[kEdgeItem].Set(0, 0, 0, 0, 0, 0, 0, 0);
  m_ScreenEdge[kEdgeHeroShot].Set(1, 1, 1, 1, 0, 0, 0, 0);
  m_ScreenEdge[kEdgeEnemyShot].Set(1, 1, 1, 1, 10, 10, 10, 10);
}

void cEdStage::Reset() {
  cRecord::Reset();
  m_vBlockCells.clear();
  m_vCharaCells.clear();
  m_vItemCells.clear();
  ResetBlockList(m_vBlockPal, 1);
  ResetCharaList(m_vCharaPal, 1);
  ResetItemList(m_vItemPal, 1);
  m_nFrameRate = 60;
  m_nTimeLimit = 200;
  m_nWarnTime = 20;
  m_dGravity = 0.4;
  m_bUseZ = 1;
  m_bShowStatus = 1;
  m_bShowReady = 1;
  m_bShowClear = 1;
  m_bShowGameOver = 1;
  m_bNoOffscreenDamage = 1;
  m_nHeroSameInvTime = 30;
  m_nEnemySameInvTime = 30;
  ResetHitBoxes();
  ResetScreenEdges();
  SetHitLevel(10);
  m_vBackgrounds.assign(1, cEdBackground());
  m_vBackgrounds[0].m_bUseColor = 1;
  m_vRankingItems.assign(kRankingItemCount, 1);
  m_nUndoDepth = 1;
  SetSize(20, 15, 0, 0);  // from the empty grids of a 0 x 0 stage
  m_vValInfo.assign(kStageVariableCount, cEdValInfo());
}

// ---- Reading ------------------------------------------------------------------------

template <class Entry>
void cEdStage::PadPalette(cVector<Entry>& list) {
  if (list.size() >= 2) return;
  list.resize(2);
  if (!ProjectDefaults) return;
  const int type = cEntryTraits<Entry>::kType;
  list[1] = DefaultEntry(*ProjectDefaults, static_cast<Entry*>(nullptr));
  const int group = kDefInheritStage * 3 + type;
  ApplyDefaultInherit(list[1], type, ProjectDefaults->m_nDefInheritPal[group], 1,
                      ProjectDefaults->m_bbDefInherit[group]);
}

void cEdStage::Read(FILE* fp) {
  cStagePaletteScope scope(*this);
  const int v = DatFileVersion;
  cRecord::Read(fp);
  DatReadIntList(fp, m_vRankingItems);
  for (cEdScreenEdge& edge : m_ScreenEdge) edge.Read(fp);

  ReadBlockList(fp, m_vBlockPal);
  ReadCharaList(fp, m_vCharaPal);
  ReadItemList(fp, m_vItemPal);
  // A list stored with fewer than two entries is filled up first, so that
  // entry 0 exists to be reset.
  PadPalette(m_vBlockPal);
  PadPalette(m_vCharaPal);
  PadPalette(m_vItemPal);
  m_vBlockPal[0].Reset();
  m_vCharaPal[0].Reset();
  m_vItemPal[0].Reset();

  // The grids are rebuilt for the size read; a size no stage can have marks
  // the file as damaged. A read that has failed by now reads no cells and
  // its stage is thrown away, so it gets the smallest consistent grid, 1 x 1,
  // rather than a large one nothing will fill.
  int width = m_nWidth, height = m_nHeight;
  if (width < 1 || width > kStageMaxSize || height < 1 || height > kStageMaxSize) DatFailRead();
  if (StageReadStopped()) width = height = 1;
  m_vBlockCells.clear();
  m_vCharaCells.clear();
  m_vItemCells.clear();
  m_nWidth = m_nHeight = 0;
  SetSize(width, height, 0, 0);

  ReadPlaced(fp);
  if (!StageReadStopped()) ReadStageRecordList(fp, m_vBackgrounds, kStageMaxBackgrounds);
  if (!StageReadStopped()) ReadStageRecordList(fp, m_vValInfo, kStageVariableCount);
  if (v > 172) {
    uint32_t marker;
    DatReadU32(fp, marker);  // checked by RecoverFile, not here
  }
  StageReadStopped();
  if (v < kDataVersion) Upgrade(v);
  Normalize();
}

// The in-use cells of the three grids: u32 count, then per cell its index
// and its entry. A count beyond the stage's cells or an index outside the
// stage (or on a spare cell) marks the file as damaged.
void cEdStage::ReadPlaced(FILE* fp) {
  auto read_grid = [&](auto& grid) {
    using Entry = typename std::decay_t<decltype(grid)>::value_type;
    uint32_t count;
    if (!DatReadCount(fp, 4 + cEntryTraits<Entry>::kMinBytes, count)) return;
    if (count > uint32_t(m_nWidth) * uint32_t(m_nHeight)) {  // more entries than cells
      DatFailRead();
      return;
    }
    for (uint32_t i = 0; i < count; ++i) {
      if (StageReadStopped()) return;
      uint32_t index;
      if (!DatReadU32(fp, index)) return;
      const uint32_t x = index & uint32_t(m_nPitch - 1), y = index >> m_nPitchShift;
      if (y >= uint32_t(m_nHeight) || x >= uint32_t(m_nWidth) || index >= grid.size()) {
        DatFailRead();
        return;
      }
      grid[index].Read(fp);
    }
  };
  read_grid(m_vBlockCells);
  read_grid(m_vCharaCells);
  read_grid(m_vItemCells);
}

void cEdStage::Upgrade(int v) {
  if (v < 155) {
    m_nHeroFlyChrW = m_nHeroWalkChrW, m_nHeroFlyChrH = m_nHeroWalkChrH;
    m_nEnemyFlyChrW = m_nEnemyWalkChrW, m_nEnemyFlyChrH = m_nEnemyWalkChrH;
    m_nHeroWalkChrPos = m_nHeroFlyChrPos = 0;
    m_nEnemyWalkChrPos = m_nEnemyFlyChrPos = 0;
  }
  if (v < 166) m_bBgmLoop = 1;
  if (v < 181) {
    m_vRankingItems.Resize(kRankingItemCount, 0);
    m_vRankingItems[kRankHpLeft] = 0;
    m_vRankingItems[kRankSpLeft] = 0;
  }
  if (v < 183) m_bShowStatus = 1;
  if (v < 184) m_bSkipClearWait = 0;
  if (v < 199) m_bBgmKeep = 0;
  if (v < 200) {
    m_nHeroWalkBlkW = 16, m_nHeroWalkBlkH = 24, m_nHeroFlyBlkW = 16, m_nHeroFlyBlkH = 16;
    m_nHeroWalkBlkPos = 1, m_nHeroFlyBlkPos = 0;
    m_nHeroBlkShow = 0;
    m_nHeroBlkColor = 5;
    m_nEnemyWalkBlkW = 16, m_nEnemyWalkBlkH = 30, m_nEnemyFlyBlkW = 16, m_nEnemyFlyBlkH = 30;
    m_nEnemyWalkBlkPos = 1, m_nEnemyFlyBlkPos = 1;
  }
  if (v < 208) m_nWheelDir = 0;
  if (v < 225) m_bShowReady = 0;
}

// ---- Writing ------------------------------------------------------------------------

void cEdStage::Write(FILE* fp) {
  cStagePaletteScope scope(*this);
  Normalize();
  cRecord::Write(fp);
  DatWriteIntList(fp, m_vRankingItems);
  for (cEdScreenEdge& edge : m_ScreenEdge) edge.Write(fp);
  WriteBlockList(fp, m_vBlockPal);
  WriteCharaList(fp, m_vCharaPal);
  WriteItemList(fp, m_vItemPal);

  // Every in-use cell is refreshed from its parent first, in all three
  // grids: a refresh can empty a cell (its parent's graphic is 0), and
  // both the counts and the carried-item positions below must see the
  // cells as they are written.
  auto refresh_grid = [&](auto& grid) {
    for (int y = 0; y < m_nHeight; ++y)
      for (int x = 0; x < m_nWidth; ++x) {
        auto& e = grid[(y << m_nPitchShift) + x];
        if (InUse(e)) e.Inherit();
      }
  };
  refresh_grid(m_vBlockCells);
  refresh_grid(m_vCharaCells);
  refresh_grid(m_vItemCells);

  // Every in-use cell, in ascending cell index; its entry carries its cell.
  auto write_grid = [&](auto& grid, auto&& before_write) {
    uint32_t count = 0;
    for (int y = 0; y < m_nHeight; ++y)
      for (int x = 0; x < m_nWidth; ++x)
        if (InUse(grid[(y << m_nPitchShift) + x])) ++count;
    DatWriteU32(fp, count);
    for (int y = 0; y < m_nHeight; ++y)
      for (int x = 0; x < m_nWidth; ++x) {
        const int index = (y << m_nPitchShift) + x;
        auto& e = grid[index];
        if (!InUse(e)) continue;
        e.m_X = static_cast<int16_t>(x);
        e.m_Y = static_cast<int16_t>(y);
        before_write(e, index);
        DatWriteU32(fp, static_cast<uint32_t>(index));
        e.Write(fp);
      }
  };
  write_grid(m_vBlockCells, [](cEdBlock&, int) {});
  // A computer character carrying the item of its own cell stores that
  // item's position among the written items; -1 otherwise.
  int items_before = 0, counted_to = 0;
  write_grid(m_vCharaCells, [&](cEdChara& c, int index) {
    for (; counted_to < index; ++counted_to)
      if (InUse(m_vItemCells[counted_to])) ++items_before;
    const bool carries = c.m_Control == 1 && c.m_CarryItem && InUse(m_vItemCells[index]);
    c.m_CarryItemIndex = carries ? items_before : -1;
  });
  write_grid(m_vItemCells, [](cEdItem&, int) {});

  DatWriteRecordList(fp, m_vBackgrounds);
  DatWriteRecordList(fp, m_vValInfo);
  if (DatVersion > 172) DatWriteU32(fp, kStageEndMarker);
}

// ---- Normalising and hit values ---------------------------------------------------

void cEdStage::ClampScrollLimits() {
  // Only lowered, never raised: a stage narrower than the screen gets a
  // negative left limit, which the Game's camera relies on.
  auto lower = [](int32_t& value, int most) { value = std::min(value, most); };
  lower(m_nScrollMinX, m_nWidth - 20);
  lower(m_nScrollMaxX, m_nWidth - 1);
  lower(m_nScrollMinY, m_nHeight - 15);
  lower(m_nScrollMaxY, m_nHeight - 1);
}

// A stage whose stored geometry does not describe its grids (settings
// copied over its cells, a size set without SetSize, a size no stage can
// have) gets grids of its size again. Grids laid out with the stored pitch
// are re-laid row by row (columns and rows added or dropped on the right
// and at the bottom, a dropped hero moved to cell 0 as SetSize does);
// grids of no known layout are emptied.
void cEdStage::RepairGeometry() {
  m_nWidth = std::clamp(m_nWidth, 0, int(kStageMaxSize));
  m_nHeight = std::clamp(m_nHeight, 0, int(kStageMaxSize));
  int pitch, shift;
  CalcRowPitch(m_nWidth, pitch, shift);
  const size_t cells = size_t(pitch) * m_nHeight;
  const size_t stored = m_vBlockCells.size();
  if (pitch == m_nPitch && shift == m_nPitchShift && stored == cells && m_vCharaCells.size() == cells &&
      m_vItemCells.size() == cells)
    return;
  const int width = m_nWidth, height = m_nHeight;
  const bool laid_out = m_nPitchShift >= 0 && m_nPitchShift <= 9 && m_nPitch == (1 << m_nPitchShift) &&
                        stored > 0 && stored % size_t(m_nPitch) == 0 && m_vCharaCells.size() == stored &&
                        m_vItemCells.size() == stored;
  if (laid_out && width > 0 && height > 0) {
    // The grids as they are: whole rows of the stored pitch.
    m_nWidth = m_nPitch;
    m_nHeight = static_cast<int32_t>(stored / size_t(m_nPitch));
    SetSize(width, height, 0, 0);
    return;
  }
  m_vBlockCells.clear();
  m_vCharaCells.clear();
  m_vItemCells.clear();
  m_nPitch = pitch;
  m_nPitchShift = shift;
  m_nWidthDots = m_nWidth * 32;
  m_nHeightDots = m_nHeight * 32;
  m_vBlockCells.resize(cells);
  m_vCharaCells.resize(cells);
  m_vItemCells.resize(cells);
}

void cEdStage::Normalize() {
  cStagePaletteScope scope(*this);
  RepairGeometry();
  ClampScrollLimits();
  if (m_vRankingItems.Size() < kRankingItemCount) m_vRankingItems.Resize(kRankingItemCount, 0);
  SetHitLevel(m_nHitLevel);
  if (m_nBgm < 0 || m_nBgm >= Database.m_vBgm.Size()) m_nBgm = 0;
  PadPalette(m_vBlockPal);
  PadPalette(m_vCharaPal);
  PadPalette(m_vItemPal);
  ValidateAll(1);
}

void cEdStage::SetHitLevel(int level) {
  // Levels 20 and above run that many passes a frame; above kMaxHitLevel a
  // frame's passes would no longer be affordable, so the level is cut there
  // (and said so). Below 1 there would be no pass at all.
  if (level > kMaxHitLevel) {
    Log("SetHitLevel : level %d cut to %d", level, kMaxHitLevel);
    level = kMaxHitLevel;
  }
  if (level < 1) level = 1;
  m_nHitLevel = level;
  const bool fine = level >= 11 && level <= 19;
  const int steps = fine ? level - 10 : level;
  m_nHitSteps = steps;
  m_nHitSteps6 = steps * 6;
  m_dHitSteps = steps;
  m_dHitSteps2 = double(steps) * steps;
  m_dSpeedLimit = fine ? 60.0 : 6.0 * steps;
  m_dSpeedStep = m_dSpeedLimit / m_dHitSteps;
  m_dGravityStep = m_dGravity / m_dHitSteps2;
  m_nHitSteps8 = steps * 8;
}

// ---- Resizing ------------------------------------------------------------------------

void cEdStage::CalcRowPitch(int width, int& pitch, int& shift) {
  pitch = 1;
  shift = 0;
  while (pitch < width) {
    pitch <<= 1;
    ++shift;
  }
}

int cEdStage::CellIndex(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return -1;
  return (y << m_nPitchShift) + x;
}

int cEdStage::SetSize(int width, int height, int grow_left, int grow_up) {
  EcLog("SetSize In");
  if (width == 0 || height == 0) {
    DebugBoxf("SetSize()で 0 を指定しました！");
    return 0;
  }
  if (width < 0 || height < 0 || width > kStageMaxSize || height > kStageMaxSize) {
    DebugBoxf("SetSize(%d, %d) は範囲外です！", width, height);
    return 0;
  }
  const int old_w = std::max(0, m_nWidth), old_h = std::max(0, m_nHeight), old_shift = m_nPitchShift;
  // Where the old cells land: columns and rows are added or dropped on the
  // right and bottom, or with grow_left / grow_up on the left and top.
  const int dst_x = grow_left && width > old_w ? width - old_w : 0;
  const int src_x = grow_left && width < old_w ? old_w - width : 0;
  const int dst_y = grow_up && height > old_h ? height - old_h : 0;
  const int src_y = grow_up && height < old_h ? old_h - height : 0;

  // A hero whose cell is dropped goes to cell (0, 0) of the new grid.
  int hx, hy;
  FindPlayer(hx, hy);
  cEdChara dropped_hero;
  bool hero_dropped = false;
  if (hx >= 0) {
    const int nx = hx - src_x + dst_x, ny = hy - src_y + dst_y;
    if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
      dropped_hero = m_vCharaCells[(hy << old_shift) + hx];
      hero_dropped = true;
    }
  }

  const bool had_grid = !m_vBlockCells.empty();
  m_nWidth = width;
  m_nHeight = height;
  m_nWidthDots = width * 32;
  m_nHeightDots = height * 32;
  CalcRowPitch(width, m_nPitch, m_nPitchShift);
  const int cells = m_nPitch * height;
  // One grid at a time, so that at most one old grid lives beside the new
  // ones (a 512 x 512 grid of characters alone is some 70 MB).
  // With the same row pitch and nothing added or dropped on the left or at
  // the top, every kept cell stays where it is: rows are appended or
  // dropped at the end and the columns past a narrower width emptied.
  const bool in_place = had_grid && m_nPitchShift == old_shift && !dst_x && !src_x && !dst_y && !src_y;
  auto relay = [&](auto& grid) {
    using Entry = typename std::decay_t<decltype(grid)>::value_type;
    if (in_place && grid.size() == size_t(old_h) << old_shift) {
      const Entry empty;
      grid.resize(size_t(cells), empty);
      for (int r = 0; r < std::min(old_h, height); ++r)
        for (int c = width; c < old_w; ++c) grid[size_t((r << m_nPitchShift) + c)] = Entry(empty);
      return;
    }
    if (!had_grid) {
      // Nothing to keep: the empty cells go into the grid's own storage,
      // which a stage read again (the Editor's reload) already has.
      ResetEntryList(grid, cells);
      return;
    }
    auto old = std::move(grid);
    ResetEntryList(grid, cells);
    const int rows = std::min(old_h, height), cols = std::min(old_w, width);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const size_t to = size_t(((r + dst_y) << m_nPitchShift) + c + dst_x);
        const size_t from = size_t(((r + src_y) << old_shift) + c + src_x);
        if (from < old.size()) grid[to] = std::move(old[from]);
      }
  };
  relay(m_vBlockCells);
  relay(m_vCharaCells);
  relay(m_vItemCells);
  // The cells are copies: their field lists are registered again on use.
  if (hero_dropped) m_vCharaCells[0] = dropped_hero;
  ClampScrollLimits();
  return 1;
}

// ---- The hero ---------------------------------------------------------------------------

namespace {
bool IsHero(const cEdChara& c) { return InUse(c) && c.m_Control == 0; }
}  // namespace

void cEdStage::FindPlayer(int& x, int& y) const {
  for (int cy = 0; cy < m_nHeight; ++cy)
    for (int cx = 0; cx < m_nWidth; ++cx) {
      const size_t i = size_t((cy << m_nPitchShift) + cx);
      if (i < m_vCharaCells.size() && IsHero(m_vCharaCells[i])) {
        x = cx;
        y = cy;
        return;
      }
    }
  x = y = -1;
}

int cEdStage::HasPlayer() const {
  int x, y;
  FindPlayer(x, y);
  return x >= 0;
}

int cEdStage::KeepOnePlayer() {
  int last = -1, removed = 0;
  for (int y = 0; y < m_nHeight; ++y)
    for (int x = 0; x < m_nWidth; ++x) {
      // Bounded by the grid as in FindPlayer: a stage whose settings were
      // copied without its cells has a size and empty grids.
      const int i = (y << m_nPitchShift) + x;
      if (i >= m_vCharaCells.Size() || !IsHero(m_vCharaCells[i])) continue;
      if (last >= 0) {
        m_vCharaCells[last] = cEdChara();
        ++removed;
      }
      last = i;
    }
  return removed;
}

// A character that is not the hero placed over the hero moves the hero to
// the first empty cell (cell 0 when there is none); the hero placed over
// any other cell removes the hero standing elsewhere. An empty entry (an
// erase) and every other case is a plain copy.
void cEdStage::PutChara(int cell_index, const cEdChara& entry) {
  if (!m_vCharaCells.InRange(cell_index)) {
    // Reported as a bad index; an empty grid (settings copied without the
    // cells) has nothing to place on.
    GuardedAccessFailed('V', cell_index, m_vCharaCells.Size(), static_cast<int>(sizeof(cEdChara)),
                        kGuardPostClose);
    return;
  }
  cEdChara placed = entry;
  if (placed.m_bbInherit.size() > 1) placed.m_bbInherit[1] = 0;
  cEdChara& target = m_vCharaCells[cell_index];
  if (InUse(placed)) {
    if (placed.m_Control != 0 && IsHero(target)) {
      int free_cell = 0;
      for (int y = 0, found = 0; y < m_nHeight && !found; ++y)
        for (int x = 0; x < m_nWidth; ++x) {
          const int i = (y << m_nPitchShift) + x;
          if (i < m_vCharaCells.Size() && i != cell_index && !InUse(m_vCharaCells[i])) {
            free_cell = i;
            found = 1;
            break;
          }
        }
      m_vCharaCells[free_cell] = target;
    } else if (placed.m_Control == 0 && !IsHero(target)) {
      int hx, hy;
      FindPlayer(hx, hy);
      if (hx >= 0)
        m_vCharaCells[(hy << m_nPitchShift) + hx] = m_vCharaPal.empty() ? cEdChara() : m_vCharaPal[0];
    }
  }
  m_vCharaCells[cell_index] = std::move(placed);
}

// ---- Inheritance and validation ------------------------------------------------------

void cEdStage::InheritBlocks() {
  cStagePaletteScope scope(*this);
  InheritFrom(m_vBlockPal, kPaletteCommon);
  InheritFrom(m_vBlockCells, kPaletteCommon);
  InheritFrom(m_vBlockCells, kPaletteStage);
}
void cEdStage::InheritCharas() {
  cStagePaletteScope scope(*this);
  InheritFrom(m_vCharaPal, kPaletteCommon);
  InheritFrom(m_vCharaCells, kPaletteCommon);
  InheritFrom(m_vCharaCells, kPaletteStage);
}
void cEdStage::InheritItems() {
  cStagePaletteScope scope(*this);
  InheritFrom(m_vItemPal, kPaletteCommon);
  InheritFrom(m_vItemCells, kPaletteCommon);
  InheritFrom(m_vItemCells, kPaletteStage);
}
void cEdStage::InheritPlacedBlocks() {
  cStagePaletteScope scope(*this);
  InheritFrom(m_vBlockCells, kPaletteStage);
}
void cEdStage::InheritPlacedCharas() {
  cStagePaletteScope scope(*this);
  InheritFrom(m_vCharaCells, kPaletteStage);
}
void cEdStage::InheritPlacedItems() {
  cStagePaletteScope scope(*this);
  InheritFrom(m_vItemCells, kPaletteStage);
}

void cEdStage::ValidateAll(int both) {
  cStagePaletteScope scope(*this);
  for (cEdBlock& e : m_vBlockPal) e.Validate();
  for (cEdChara& e : m_vCharaPal) e.Validate();
  for (cEdItem& e : m_vItemPal) e.Validate();
  for (cEdBlock& e : m_vBlockCells) e.Validate();
  for (cEdChara& e : m_vCharaCells) e.Validate();
  for (cEdItem& e : m_vItemCells) e.Validate();
  if (!both) return;
  for (cEdBlock& e : m_vBlockPal) e.FixItemRef();
  for (cEdChara& e : m_vCharaPal) e.FixPaletteRefs();
  for (cEdItem& e : m_vItemPal) e.FixPaletteRefs();
  for (cEdBlock& e : m_vBlockCells) e.FixItemRef();
  for (cEdChara& e : m_vCharaCells) e.FixPaletteRefs();
  for (cEdItem& e : m_vItemCells) e.FixPaletteRefs();
}

// ---- Copies ----------------------------------------------------------------------------

void cEdStage::CopySettingsFrom(cEdStage& other, int empty_lists) {
  if (&other == this) return;
  // The grids stay laid out with this stage's own pitch until they are
  // re-laid for the size copied (or emptied).
  const int32_t pitch = m_nPitch, shift = m_nPitchShift;
  CopyFrom(other);
  m_vBackgrounds = other.m_vBackgrounds;
  m_vValInfo = other.m_vValInfo;
  for (int i = 0; i < kScreenEdgeCount; ++i) m_ScreenEdge[i] = other.m_ScreenEdge[i];
  m_vRankingItems = other.m_vRankingItems;
  m_nHitSteps6 = other.m_nHitSteps6;
  if (empty_lists) {
    ClearBlockList(m_vBlockCells);
    ClearCharaList(m_vCharaCells);
    ClearItemList(m_vItemCells);
    ClearBlockList(m_vBlockPal);
    ClearCharaList(m_vCharaPal);
    ClearItemList(m_vItemPal);
  } else if (!m_vBlockCells.empty()) {
    m_nPitch = pitch;
    m_nPitchShift = shift;
    RepairGeometry();
  }
}

void cEdStage::TakeContent(cEdStage& other) {
  std::string path = std::move(m_strLoadPath);
  const int32_t newest = m_bLoadNewest, done = m_bLoadDone;
  *this = std::move(other);
  m_strLoadPath = std::move(path);
  m_bLoadNewest = newest;
  m_bLoadDone = done;
}
