/*
 * Loads and saves the editor's settings. The fixed part's fields depend on the file version, and
 * after it come the window placements in the order of kWindowPositions. Reading clamps each
 * placement to the screen, fills fields that older files lack and drops the scratch string.
 * Reading and writing both make the character and item palettes share the shown switch of the
 * block palette in the same group.
 */
#include "editor/data/edit_config.h"

#include "editor/data/data_paths.h"

namespace {
// The settings pages' bound: below the minimum becomes the minimum, above the
// maximum the maximum; stored back and returned.
int32_t ClampValue(int32_t* value, int32_t minimum, int32_t maximum) {
  if (*value < minimum)
    *value = minimum;
  else if (*value > maximum)
    *value = maximum;
  return *value;
}

// One member pointer per window placement, so reset, read and write loop over them in a single
// fixed order. That order is the stored order and the index taken by WindowPos.
cEdWindowPos cEditConfig::*const kWindowPositions[kWndPosCount] = {
    &cEditConfig::m_StageWndPos,    &cEditConfig::m_ComBlockPalPos, &cEditConfig::m_StgBlockPalPos,
    &cEditConfig::m_ComCharaPalPos, &cEditConfig::m_StgCharaPalPos, &cEditConfig::m_ComItemPalPos,
    &cEditConfig::m_StgItemPalPos,  &cEditConfig::m_GroupWndPos,    &cEditConfig::m_WorldMapPos,
    &cEditConfig::m_ChipPalettePos, &cEditConfig::m_EventPalettePos};
}  // namespace

// ---- Window placements -----------------------------------------------------

cEdWindowPos::cEdWindowPos() {
  RegisterOnce(kDataVersion);
  Reset();
  // Set after Reset, so a new placement starts shown and not yet valid.
  m_bShow = 1;
}

void cEdWindowPos::RegisterFields(int version) {
  ClearFields();
  // The validity flag is stored from 72 and the shown flag from 122; only the four numbers are in
  // every version.
  if (version >= 72) AddInt(&m_bValid);
  AddInt(&m_nX);
  AddInt(&m_nY);
  AddInt(&m_nW);
  AddInt(&m_nH);
  if (version >= 122) AddInt(&m_bShow);
}

void cEdWindowPos::Read(FILE* fp) {
  cRecord::Read(fp);
  int width, height;
  WindowPosScreenSize(width, height);
  // Only the position is clamped, to 0..screen width and 0..screen height; for example, x = -50
  // becomes 0. Width and height are kept as read.
  ClampValue(&m_nX, 0, width);
  ClampValue(&m_nY, 0, height);
}

void cEdWindowPos::Set(int x, int y, int width, int height) {
  m_nX = x;
  m_nY = y;
  m_nW = width;
  m_nH = height;
  // Marks the placement as holding real numbers.
  m_bValid = 1;
}

// ---- Editor settings -------------------------------------------------------

cEditConfig::cEditConfig() {
  RegisterOnce(kDataVersion);
  SetDefaults();
}

void cEditConfig::RegisterFields(int v) {
  ClearFields();
  if (v >= 288) {
    AddInt(&m_nStatusBarH);
    AddInt(&m_nToolbarH);
  }
  if (v >= 130) AddInt(&m_nNewStagePalette);
  if (v >= 95) {
    AddInt(&m_nBlockSheetTab);
    AddInt(&m_nCharaSheetTab);
    AddInt(&m_nItemSheetTab);
  }
  if (v >= 198) {
    AddInt(&m_nResizeDirX);
    AddInt(&m_nResizeDirY);
  }
  AddInt(&m_bEditPlacedEvent);
  AddInt(&m_bEditBeforePlacing);
  AddInt(&m_bAutoWorldNo);
  AddInt(&m_bConvTrans);
  AddInt(&m_nConvTrans);
  if (v >= 87) {
    AddInt(&m_bConvLine);
    AddInt(&m_nConvLineIn);
    AddInt(&m_nConvLineOut);
    AddInt(&m_bConvOverwrite);
  }
  // The scratch string is read below 129 and at exactly 130, in different places in the order, so
  // the following fields line up. Read clears it afterwards.
  if (v < 129) AddString(&m_strDiscard);
  if (v >= 73) AddString(&m_strLastStage);
  if (v >= 130) {
    AddString(&m_strNewStageTemplate);
    AddString(&m_strNewStagePaletteFile);
  }
  if (v == 130) AddString(&m_strDiscard);
  if (v >= 87) AddString(&m_strConvertDir);
}

void cEditConfig::SetDefaults() {
  Reset();
  // Every placement is set back to a freshly constructed one: shown, not valid.
  for (cEdWindowPos cEditConfig::*member : kWindowPositions) this->*member = cEdWindowPos();
  m_nStatusBarH = 20;
  m_nToolbarH = 28;
  m_strNewStageTemplate = PathDefaultStage;
  m_nNewStagePalette = 1;
  m_bEditBeforePlacing = 1;
  m_bAutoWorldNo = 1;
  m_bConvTrans = 1;
  m_nConvLineIn = 1;
  m_nConvLineOut = 15;
  m_strConvertDir = "bmp\\convert";
}

cEdWindowPos& cEditConfig::WindowPos(int i) {
  if (i >= 0 && i < kWndPosCount) return this->*kWindowPositions[i];
  // An index outside 0..kWndPosCount-1 is reported, and the stage window's placement is returned
  // so the caller still gets a usable reference.
  GuardedAccessFailed('V', i, kWndPosCount, static_cast<int>(sizeof(cEdWindowPos)), kGuardPostClose);
  return m_StageWndPos;
}

void cEditConfig::Read(FILE* fp) {
  cRecord::Read(fp);
  const int v = DatFileVersion;
  // Placements are stored after the fixed part only from 130; an older file leaves them as they
  // were.
  if (v >= 130)
    for (cEdWindowPos cEditConfig::*member : kWindowPositions) (this->*member).Read(fp);
  if (v <= 420) {
    // Fields missing from old files get fixed values: resize directions 0 below 198, bar heights
    // 20 and 28 below 288.
    if (v < 198) m_nResizeDirX = m_nResizeDirY = 0;
    if (v < 288) {
      m_nStatusBarH = 20;
      m_nToolbarH = 28;
    }
  }
  m_strDiscard.clear();
  // After reading, the character and item palettes take the shown switch of the block palette of
  // their group.
  SyncShownSwitches();
}

void cEditConfig::Write(FILE* fp) {
  // Synchronised before writing so the stored switches agree with each other.
  SyncShownSwitches();
  cRecord::Write(fp);
  for (cEdWindowPos cEditConfig::*member : kWindowPositions) (this->*member).Write(fp);
}

void cEditConfig::SyncShownSwitches() {
  m_ComCharaPalPos.m_bShow = m_ComItemPalPos.m_bShow = m_ComBlockPalPos.m_bShow;
  m_StgCharaPalPos.m_bShow = m_StgItemPalPos.m_bShow = m_StgBlockPalPos.m_bShow;
}

// ---- The settings file -----------------------------------------------------

int LoadEditConfig(cEditConfig& config, const char* path, std::vector<cReplacedFile>& replaced) {
  if (config.Load(path)) return 1;
  // A read that failed part way has set some members: none of them stays.
  config.SetDefaults();
  KeepReplacedFile(path, replaced);
  return 0;
}

int SaveEditConfig(cEditConfig& config, const char* path) {
  // Returns 0 without writing when MayWriteProjectFile refuses an automatic write to this path.
  if (!MayWriteProjectFile(path, cProjectWrite::kAutomatic)) return 0;
  return config.Save(path);
}
