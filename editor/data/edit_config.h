// The Editor's own settings (e_data\EditConfig.dat): the last stage, the
// placements of its windows and choices remembered between runs. Only the
// Editor reads and writes them: loaded at start-up before the project,
// written at exit.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/record.h"
#include "editor/data/replaced_files.h"

// The remembered placement of one window. Also read (and discarded) inside
// project option files older than 130.
class cEdWindowPos : public cRecord {
 public:
  int32_t m_bValid = 0;        // a placement was stored (from version 72)
  int32_t m_nX = 0, m_nY = 0;  // screen position
  int32_t m_nW = 0, m_nH = 0;  // client size
  int32_t m_bShow = 1;         // the window is shown (from version 122)

  cEdWindowPos();
  cEdWindowPos(const cEdWindowPos&) = default;
  cEdWindowPos& operator=(const cEdWindowPos&) = default;
  void RegisterFields(int version) override;
  // The fixed part; then x is kept within 0 .. the full-screen client
  // width and y within 0 .. its height, so the window stays reachable.
  void Read(FILE* fp) override;
  // Stores a placement and marks it valid.
  void Set(int x, int y, int width, int height);
};

// Client size of a full-screen window on the main display (the bounds of
// a stored window position). Natively a fixed 1024 x 768.
void WindowPosScreenSize(int& width, int& height);

// The eleven placements, in stored order.
enum {
  kWndPosStage,
  kWndPosComBlockPal,
  kWndPosStgBlockPal,
  kWndPosComCharaPal,
  kWndPosStgCharaPal,
  kWndPosComItemPal,
  kWndPosStgItemPal,
  kWndPosGroup,
  kWndPosWorldMap,
  kWndPosChipPalette,
  kWndPosEventPalette,
  kWndPosCount
};

class cEditConfig : public cRecord {
 public:
  std::string m_strLastStage;  // reopened at start-up, stored at exit
  cEdWindowPos m_StageWndPos, m_ComBlockPalPos, m_StgBlockPalPos, m_ComCharaPalPos, m_StgCharaPalPos,
      m_ComItemPalPos, m_StgItemPalPos, m_GroupWndPos, m_WorldMapPos, m_ChipPalettePos, m_EventPalettePos;
  int32_t m_nStatusBarH = 20, m_nToolbarH = 28;  // bar heights of the stage window (288)
  std::string m_strNewStageTemplate;             // template stage of the new-stage dialog (130)
  int32_t m_nNewStagePalette = 1;                // 0 keep, 1 no data, 2 common palette, 3 palette file (130)
  std::string m_strNewStagePaletteFile;          // (130)
  int32_t m_nBlockSheetTab = 0, m_nCharaSheetTab = 0, m_nItemSheetTab = 0;  // last pages (95)
  int32_t m_nResizeDirX = 0, m_nResizeDirY = 0;  // 0 right (bottom), 1 left (top) (198)
  int32_t m_bEditPlacedEvent = 0;                // "配置済みなら編集"
  int32_t m_bEditBeforePlacing = 1;              // "配置直前に編集"
  int32_t m_bAutoWorldNo = 1;                    // "ワールド番号を自動で振り分け"
  int32_t m_bConvTrans = 1, m_nConvTrans = 0;    // bitmap conversion: transparent colour
  int32_t m_bConvLine = 0, m_nConvLineIn = 1, m_nConvLineOut = 15;  // line colour (87)
  int32_t m_bConvOverwrite = 0;  // "入力と同じ（※上書きする）" (87)
  std::string m_strConvertDir;   // output folder (87)

  cEditConfig();
  cEditConfig(const cEditConfig&) = default;
  cEditConfig& operator=(const cEditConfig&) = default;
  void RegisterFields(int version) override;
  // The fixed part, the eleven placements (from 130), the upgrades, then
  // SyncShownSwitches.
  void Read(FILE* fp) override;
  // SyncShownSwitches, the fixed part and the eleven placements.
  void Write(FILE* fp) override;

  void SetDefaults();
  // The common palettes (placements 3 and 5) are shown with placement 1,
  // the stage palettes (4 and 6) with placement 2.
  void SyncShownSwitches();
  // Placement i (kWndPos...) through the guarded access.
  cEdWindowPos& WindowPos(int i);

 private:
  std::string m_strDiscard;  // strings of old versions, read and not kept
};

// Reads the Editor's settings from path into config: 1 when the whole file
// was read. Otherwise config holds the defaults, never what part of a file
// gave; a file there that could not be read is kept aside first (NAME.bad,
// NAME.bad.2 ...) and listed in replaced, for the project load's warning.
int LoadEditConfig(cEditConfig& config, const char* path, std::vector<cReplacedFile>& replaced);
// Writes config to path, unless a damaged file there could be neither read
// nor kept (MayWriteProjectFile): 0 then, and when the write fails.
int SaveEditConfig(cEditConfig& config, const char* path);
