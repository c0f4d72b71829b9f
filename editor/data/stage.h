// The stage document: one playable map of the project. A grid of 32-dot
// cells on which blocks, characters and items are placed, the stage's
// settings (size, scrolling, time limit, music, gravity, hit detection,
// hit boxes, auto-vanish margins, text pictures, ranking items), its own
// three palettes, its background layers and the names of its variables.
//
// A stage file lies in data\vesk\ and is named NAME.vesk_ddd, ddd being the
// data version it was written with. Its layout (docs/formats/stage-files.md):
// the version, the fixed part of the settings, the ranking items, the five
// auto-vanish records, the three stage palettes, the in-use cells of the
// three grids (cell index and entry), the background layers, the variable
// names and the end marker.
//
// The three grids share one geometry: the row pitch is the smallest power
// of two not below the width, cell (x, y) is element (y << shift) + x, and
// the cells with x >= width are spare cells that are never in use. A cell
// is in use when its entry's m_GraphicNo is not 0.
//
// Sections: the small records, the list operations, default inheritance,
// cEdStage.
#pragma once
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/containers.h"
#include "common/record.h"
#include "editor/data/gval_info.h"
#include "editor/data/palette_entry.h"

class cEdPrjOption;

// The last u32 of every stage file written at version 173 or later.
enum : uint32_t { kStageEndMarker = 0x075BCD15u };
// Width and height of a stage in cells: 1 to 512.
enum { kStageMaxSize = 512 };
// The stage variables (a new stage has 255 names; a file holds no more).
enum { kStageVariableCount = 255 };
// Background layers a stage can draw; a file holds no more.
enum { kStageMaxBackgrounds = 8 };
// The five auto-vanish records, in stored order.
enum {
  kEdgeEnemy = 0,       // "敵(非ブロック)"
  kEdgeEnemyBlock = 1,  // "敵(ブロック)"
  kEdgeItem = 2,        // "アイテム"
  kEdgeHeroShot = 3,    // "主人公のショット"
  kEdgeEnemyShot = 4,   // "敵のショット"
  kScreenEdgeCount = 5
};
// The five ranking items, in stored order.
enum { kRankScore, kRankTimeLeft, kRankClearTime, kRankHpLeft, kRankSpLeft, kRankingItemCount };

// ---- Small records -----------------------------------------------------------

// The auto-vanish rule of one kind of object: an object vanishes when it is
// further than the margin (in blocks) beyond a screen edge whose switch is
// on. Files of version 124 or older hold the left switch and the margins.
class cEdScreenEdge : public cRecord {
 public:
  int32_t m_bEraseL = 0, m_bEraseR = 0, m_bEraseT = 0, m_bEraseB = 0;
  int32_t m_nEraseL = 0, m_nEraseR = 0, m_nEraseT = 0, m_nEraseB = 0;  // 0..99

  cEdScreenEdge();
  cEdScreenEdge(const cEdScreenEdge&) = default;
  cEdScreenEdge& operator=(const cEdScreenEdge&) = default;
  void RegisterFields(int version) override;
  // Switches left, right, top, bottom, then the four margins.
  void Set(int l, int r, int t, int b, int ml, int mr, int mt, int mb);
  bool operator==(const cEdScreenEdge& o) const;
};

// One background layer: a picture, or a plain colour, scrolled at its own
// speed. Files of version 60 or older hold two i32 in place of the speeds
// and no auto-scroll switches; files of version 61 two i32 in place of the
// last two reals. Those values are read and dropped.
class cEdBackground : public cRecord {
 public:
  int32_t m_bShowAtStart = 1;      // shown from the start (62)
  int32_t m_bUseColor = 0;         // painted with m_nColor instead of a picture
  int32_t m_nColor = 16;           // project colour number 16..207
  int32_t m_bFront = 0;            // drawn in front of the characters
  double m_dScrollX = 0.1;         // -640..640; 1.00 moves with the player (61)
  double m_dScrollY = 0.1;         // -480..480 (61)
  int32_t m_bAutoScrollX = 0;      // (61)
  int32_t m_bAutoScrollY = 0;      // (61)
  double m_dReserved[2] = {0, 0};  // stored, left 0 by the Editor (62)
  std::string m_strFile;           // picture file, up to 260 characters

  cEdBackground();
  cEdBackground(const cEdBackground&) = default;
  cEdBackground& operator=(const cEdBackground&) = default;
  void RegisterFields(int version) override;
  // The defaults: shown, colour 16, both speeds 0.1, the rest 0, no file.
  void SetDefaults();
  bool operator==(const cEdBackground& o) const;

 private:
  int32_t m_nDropped[2] = {0, 0};  // what old files hold in place of reals
};

// ---- List operations -------------------------------------------------------------
// Palettes and grids on disk: u32 count, then each entry's Write. A read
// empties the list and refills it with count default entries first, so an
// entry that inherits from a later entry of the same list finds it; then
// each entry reads itself. 0 when the read failed.

// Set by the Editor's threaded load to stop a stage read at its next safe
// point (between two entries); the read then fails. Cleared by the load.
extern std::atomic<int> StageReadCancel;

// The smallest file size of one entry (its two count words, its cell and
// its empty lists), which bounds the counts a file can claim.
enum { kMinBlockBytes = 20, kMinCharaBytes = 28, kMinItemBytes = 24 };

template <class Entry>
struct cEntryTraits;
template <>
struct cEntryTraits<cEdBlock> {
  enum { kType = kEntryBlock, kMinBytes = kMinBlockBytes };
};
template <>
struct cEntryTraits<cEdChara> {
  enum { kType = kEntryChara, kMinBytes = kMinCharaBytes };
};
template <>
struct cEntryTraits<cEdItem> {
  enum { kType = kEntryItem, kMinBytes = kMinItemBytes };
};

// 1 when a stage read in progress must stop: the read is then failed.
inline bool StageReadStopped() {
  if (StageReadCancel.load(std::memory_order_relaxed)) DatFailRead();
  return !DatReadOk();
}

template <class Entry>
int ReadEntryList(FILE* fp, cVector<Entry>& list) {
  list.clear();
  uint32_t count;
  if (!DatReadCount(fp, cEntryTraits<Entry>::kMinBytes, count)) return 0;
  list.assign(count, Entry());  // copies carry no field descriptors
  for (uint32_t i = 0; i < count; ++i) {
    if (StageReadStopped()) break;
    list[i].Read(fp);
  }
  return DatReadOk();
}
// A record list of the stage (background layers, variable names) read as
// DatReadRecordList does, refused when it claims more than most elements:
// memory stays in proportion to what a stage can hold.
template <class List>
int ReadStageRecordList(FILE* fp, List& list, uint32_t most) {
  list.clear();
  uint32_t count;
  if (!DatReadCount(fp, kMinRecordBytes, count)) return 0;
  if (count > most) {
    DatFailRead();
    return 0;
  }
  for (uint32_t i = 0; i < count && !StageReadStopped(); ++i) {
    list.emplace_back();
    list.back().Read(fp);
  }
  return DatReadOk();
}

template <class Entry>
void WriteEntryList(FILE* fp, cVector<Entry>& list) {
  DatWriteRecordList(fp, list);
}
template <class Entry>
void ResetEntryList(cVector<Entry>& list, int n) {
  list.clear();
  list.assign(n < 0 ? 0 : n, Entry());
}

inline int ReadBlockList(FILE* fp, cVector<cEdBlock>& list) { return ReadEntryList(fp, list); }
inline int ReadCharaList(FILE* fp, cVector<cEdChara>& list) { return ReadEntryList(fp, list); }
inline int ReadItemList(FILE* fp, cVector<cEdItem>& list) { return ReadEntryList(fp, list); }
inline void WriteBlockList(FILE* fp, cVector<cEdBlock>& list) { WriteEntryList(fp, list); }
inline void WriteCharaList(FILE* fp, cVector<cEdChara>& list) { WriteEntryList(fp, list); }
inline void WriteItemList(FILE* fp, cVector<cEdItem>& list) { WriteEntryList(fp, list); }
inline void ClearBlockList(cVector<cEdBlock>& list) { list.clear(); }
inline void ClearCharaList(cVector<cEdChara>& list) { list.clear(); }
inline void ClearItemList(cVector<cEdItem>& list) { list.clear(); }
inline void ResetBlockList(cVector<cEdBlock>& list, int n) { ResetEntryList(list, n); }
inline void ResetCharaList(cVector<cEdChara>& list, int n) { ResetEntryList(list, n); }
inline void ResetItemList(cVector<cEdItem>& list, int n) { ResetEntryList(list, n); }

// ---- Default inheritance -----------------------------------------------------------

// The project options whose default entries and default inheritance fill
// up a palette with fewer than two entries (stage and common palettes).
// The Editor points it at PrjOptionData; null (the Game, tools) fills up
// with plain default entries.
extern const cEdPrjOption* ProjectDefaults;

// Gives entry (of entry type 0 block, 1 character, 2 item) the inheritance
// source (kind, index) and a copy of flags, then inherits. A source that
// names no entry of a known palette (kind 1 the common palette, kind 2 the
// current stage palette; index read as a signed 16-bit number) clears the
// source and every flag instead. Any other kind is stored as it is.
template <class Entry>
void ApplyDefaultInherit(Entry& entry, int type, int kind, int index, const cVector<uint8_t>& flags);

// ---- The stage ----------------------------------------------------------------

// The deepest undo history a stage's options offer.
enum { kMaxUndoDepth = 9 };

class cEdStage : public cRecord {
 public:
  // Registered scalars in file order (i32 unless a double).
  int32_t m_nWidth, m_nPitch, m_nPitchShift, m_nHeight;
  int32_t m_bScrollMinX, m_bScrollMaxX, m_bScrollMinY, m_bScrollMaxY;
  int32_t m_nScrollMinX, m_nScrollMaxX, m_nScrollMinY, m_nScrollMaxY;  // cells
  int32_t m_nFrameRate;                                                // 30..120
  int32_t m_bTimeLimit, m_nTimeLimit, m_nWarnTime;
  int32_t m_nScrollModeX, m_nScrollModeY;  // 0 follow the hero, 1 auto scroll
  int32_t m_nAutoScrollX, m_nAutoScrollY;  // -480..480
  double m_dGravity;                       // 0.1..1.0
  int32_t m_nHitLevel;                     // 1..19
  int32_t m_nShotHitPrec;                  // 0..5
  int32_t m_nBgm;                          // Bgm database entry
  int32_t m_bBgmLoop;                      // (166)
  int32_t m_bBgmKeep;                      // (199)
  int32_t m_bUseZ, m_bStockLoad, m_bStockSave;
  int32_t m_bShowStatus;     // (183)
  int32_t m_bSkipClearWait;  // (184)
  int32_t m_bShowStageX;
  int32_t m_bShowReady;  // (225)
  int32_t m_bShowClear, m_bShowGameOver;
  // Hit boxes in dots, a width then a height; positions 0 centre, 1 bottom.
  int32_t m_nHeroWalkBlkW, m_nHeroWalkBlkH, m_nHeroFlyBlkW, m_nHeroFlyBlkH;  // (200)
  int32_t m_nHeroWalkChrW, m_nHeroWalkChrH;
  int32_t m_nHeroFlyChrW, m_nHeroFlyChrH;  // (155)
  int32_t m_nHeroShotW, m_nHeroShotH;
  int32_t m_nHeroItemW, m_nHeroItemH;
  int32_t m_nHeroWalkBlkPos, m_nHeroFlyBlkPos;  // (200)
  int32_t m_nHeroWalkChrPos, m_nHeroFlyChrPos;  // (155)
  int32_t m_nHeroBlkShow;                       // 0 hidden, 1 shown, 2 frame only (200)
  int32_t m_nHeroChrShow, m_nHeroShotShow, m_nHeroItemShow;
  int32_t m_nHeroBlkColor;  // 0..7 (200)
  int32_t m_nHeroChrColor, m_nHeroShotColor, m_nHeroItemColor;
  int32_t m_nEnemyWalkBlkW, m_nEnemyWalkBlkH, m_nEnemyFlyBlkW, m_nEnemyFlyBlkH;  // (200)
  int32_t m_nEnemyWalkChrW, m_nEnemyWalkChrH;
  int32_t m_nEnemyFlyChrW, m_nEnemyFlyChrH;  // (155)
  int32_t m_nEnemyShotW, m_nEnemyShotH;
  int32_t m_nEnemyWalkBlkPos, m_nEnemyFlyBlkPos;  // (200)
  int32_t m_nEnemyWalkChrPos, m_nEnemyFlyChrPos;  // (155)
  int32_t m_nItemChrW, m_nItemChrH;
  int32_t m_nHeroShotChrW, m_nHeroShotChrH;
  int32_t m_nHeroShotShotW, m_nHeroShotShotH;
  int32_t m_nEnemyShotChrW, m_nEnemyShotChrH;
  int32_t m_nEnemyShotShotW, m_nEnemyShotShotH;
  int32_t m_nUndoDepth;                 // 0..kMaxUndoDepth, undo steps of the stage editor
  int32_t m_nWidthDots, m_nHeightDots;  // width and height x 32
  // Derived from the hit level and the gravity (SetHitLevel).
  int32_t m_nHitSteps;
  double m_dHitSteps, m_dHitSteps2, m_dSpeedLimit, m_dGravityStep, m_dSpeedStep;
  int32_t m_nHitSteps8;
  int32_t m_bNoOffscreenDamage;
  int32_t m_nHeroSameInvTime, m_nHeroInvTime;    // 1/60 s
  int32_t m_nEnemySameInvTime, m_nEnemyInvTime;  // 1/60 s
  std::string m_strName;                         // the only registered string

  cVector<int32_t> m_vRankingItems;  // kRankingItemCount switches
  cEdScreenEdge m_ScreenEdge[kScreenEdgeCount];
  cVector<cEdBlock> m_vBlockPal;  // stage palettes: at least 2 entries once normalised
  cVector<cEdChara> m_vCharaPal;
  cVector<cEdItem> m_vItemPal;
  cVector<cEdBlock> m_vBlockCells;  // the grids: pitch x height cells each
  cVector<cEdChara> m_vCharaCells;
  cVector<cEdItem> m_vItemCells;
  cVector<cEdBackground> m_vBackgrounds;
  cVector<cEdValInfo> m_vValInfo;  // the stage variable names

  // Not stored: the Editor's wheel direction (0 horizontal, 1 vertical),
  // the hit steps x 6 and the state of a threaded load.
  int32_t m_nWheelDir = 0;
  int32_t m_nHitSteps6 = 0;
  std::string m_strLoadPath;
  int32_t m_bLoadNewest = 0;
  int32_t m_bLoadDone = 0;

  // A new stage (Reset).
  cEdStage();
  cEdStage(const cEdStage&) = default;
  cEdStage(cEdStage&&) = default;
  cEdStage& operator=(const cEdStage&) = default;
  cEdStage& operator=(cEdStage&&) = default;
  ~cEdStage() override = default;

  void RegisterFields(int version) override;
  // The new-stage defaults: 20 x 15 cells, one default entry per palette,
  // one colour background layer, five ranking items, 255 variable names.
  void Reset();
  // The hit boxes and the auto-vanish records of a new stage.
  void ResetHitBoxes();
  void ResetScreenEdges();
  // The stage file body after the version; ends with Normalize.
  void Read(FILE* fp) override;
  // Normalize, then the stage file body and the end marker.
  void Write(FILE* fp) override;

  // Lowers the scroll limits into the stage, derives the hit values, clears
  // a BGM that names no entry, fills up short palettes, validates every
  // palette entry and cell. Works on this stage and its own palettes.
  void Normalize();
  // Stores the hit level and derives the step values: N passes a frame,
  // N = level - 10 for levels 11 to 19, else N = level. A level below 1
  // counts as 1; one above kMaxHitLevel is cut to it with a report-log line.
  void SetHitLevel(int level);
  static constexpr int kMaxHitLevel = 60;
  // Resizes the grids to width x height (1..512 each), keeping the cells
  // both sizes share; grow_left / grow_up put the added or dropped columns
  // and rows on the left / top. A hero whose cell is dropped is moved into
  // cell (0, 0). 0 (nothing changes) for a size outside 1..512.
  int SetSize(int width, int height, int grow_left, int grow_up);
  // Row pitch (smallest power of two not below width; 1 for width 1) and
  // its log2.
  static void CalcRowPitch(int width, int& pitch, int& shift);
  // The cell index of (x, y), or -1 outside the stage.
  int CellIndex(int x, int y) const;

  // The first in-use character cell whose m_Control is 0, scanning rows top
  // to bottom and cells left to right; (-1, -1) when none.
  void FindPlayer(int& x, int& y) const;
  int HasPlayer() const;
  // Of two or more heroes only the last in row-major order stays. The
  // number of heroes removed.
  int KeepOnePlayer();
  // Places a character keeping exactly one hero (see stage.cpp).
  void PutChara(int cell_index, const cEdChara& entry);

  // Inheritance refresh of one kind: stage palette entries inheriting from
  // the common palette, then the placed cells inheriting from the common
  // palette, then the placed cells inheriting from the stage palette.
  void InheritBlocks();
  void InheritCharas();
  void InheritItems();
  // Only the placed cells inheriting from the stage palette.
  void InheritPlacedBlocks();
  void InheritPlacedCharas();
  void InheritPlacedItems();
  // Validate on every palette entry and cell; with both also the repair of
  // their palette references.
  void ValidateAll(int both);
  void CheckRefs(int full) { ValidateAll(full); }

  // Copies the settings, background layers, variable names, auto-vanish
  // records and ranking items of other; with empty_lists the grids and the
  // palettes of this stage are emptied.
  void CopySettingsFrom(cEdStage& other, int empty_lists);

  // The stage-palette file (data\wyle\*.wyle): the version and the three
  // stage palettes. Save: 1, or 0 when the file cannot be written. Load: 1,
  // or 0 when the file cannot be opened or is damaged (the stage is then
  // unchanged); then every placed cell inheriting from the stage palette
  // takes over the new palette's values. strip_cr removes CR bytes from the
  // strings read.
  int SavePaletteFile(const char* path);
  int LoadPaletteFile(const char* path, int strip_cr = 0);

  // Loads a stage file on a worker thread into this stage while the calling
  // thread drops the messages that arrive. With newest the file of the
  // name with the highest version is taken (0 without a message when there
  // is none). The stage changes only when the whole file was read; a failed
  // read shows "ステージファイル %s の読み込みに失敗しました！". A WM_QUIT during the
  // load stops the reader at its next safe point, fails the load and is
  // posted again so the program still ends. With copy_to, its settings are
  // copied from this stage and its lists emptied. 1 or 0.
  int LoadThreaded(const char* path, int newest, cEdStage* copy_to);
  // Repairs a broken stage file (version 174 or later whose last u32 is not
  // the end marker) from its own work copy (StageWorkCopyPath), when there
  // is one; the broken file is kept beside as NAME.bad (.bad.2 ...) first,
  // and nothing is installed when it cannot be kept. A copy named by the
  // file's name alone (an older Editor's, perhaps another folder's stage)
  // is used only after a question, No the default. Says what it did.
  // Always 1.
  static int RecoverFile(const char* path);

  // Takes over the stored content of other (after a load on another
  // object): everything but the load state and the wheel direction.
  void TakeContent(cEdStage& other);

 protected:
  // Shared with the Game's stage, which reads and normalises the same file
  // body with lists of placed entries in place of the grids.
  // Lowers the scroll limits into the stage.
  void ClampScrollLimits();
  // The upgrade steps of a file of version v < 421, after the whole body.
  void Upgrade(int version);

 private:
  void RepairGeometry();
  template <class Entry>
  void PadPalette(cVector<Entry>& list);
  void ReadPlaced(FILE* fp);
};

// While a stage reads, writes or checks itself, "the stage palette" of its
// entries is its own: the entries inherit from and are checked against the
// palettes of this stage, whichever stage the program holds as current.
// Used by the Editor's and the Game's stage readers.
class cStagePaletteScope {
 public:
  explicit cStagePaletteScope(cEdStage& stage) : m_Saved(PaletteLists) {
    PaletteLists.m_pStageBlocks = &stage.m_vBlockPal;
    PaletteLists.m_pStageCharas = &stage.m_vCharaPal;
    PaletteLists.m_pStageItems = &stage.m_vItemPal;
  }
  ~cStagePaletteScope() {
    PaletteLists.m_pStageBlocks = m_Saved.m_pStageBlocks;
    PaletteLists.m_pStageCharas = m_Saved.m_pStageCharas;
    PaletteLists.m_pStageItems = m_Saved.m_pStageItems;
  }
  cStagePaletteScope(const cStagePaletteScope&) = delete;
  cStagePaletteScope& operator=(const cStagePaletteScope&) = delete;

 private:
  cEdPaletteLists m_Saved;
};
