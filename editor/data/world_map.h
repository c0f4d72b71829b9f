// The world map (data\WorldMap.dat): a grid of 32-dot cells painted with map
// chips, on which events stand (worlds, roads, walls), each with pages that
// hold its settings and the conditions under which it is present. One
// record, cEdWorldMap, compiled into both programs: the Editor edits and
// writes it, the Game reads it and walks it.
//
// Cell (x, y) is entry (y << m_nPitchShift) + x of m_Cells; a stored row is
// m_nPitch cells long, the smallest power of two not below the width, and
// the cells of a row beyond the width hold 0.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/containers.h"
#include "common/record.h"

// SetSize refuses maps wider or higher than this (the Editor offers up to
// 200 x 150); it bounds the cell list a hand-made file can make us build.
enum { kWorldMapMaxSize = 1024 };

// One map chip of the chip palette.
class cEdWorldChip : public cRecord {
 public:
  int32_t m_nValue = 0;    // carried and copied; no use of its own
  int32_t m_bNoEntry = 0;  // 1 = the player cannot enter a cell of it that has no event
  int32_t m_nGraphic = 0;  // cell of bmp\WorldMapChip.bmp, five 32x32 cells per row
  std::string m_strText;   // carried and copied; no use of its own
  std::string m_strName;   // shown in the chip palette as "%d : %s"

  cEdWorldChip();
  cEdWorldChip(const cEdWorldChip&) = default;
  cEdWorldChip& operator=(const cEdWorldChip&) = default;
  void RegisterFields(int version) override;
};

// One page of an event ("ページデータ").
class cEdWorldEventPage : public cRecord {
 public:
  int32_t m_nType = 0;         // 0 "ワールド", 1 "道", 2 "壁"
  int32_t m_nGraphic = 0;      // row of bmp\WorldEvent.bmp
  int32_t m_nWorldNo = 0;      // 0..999, 0 = no number (cleared from the start)
  int32_t m_bPassThrough = 0;  // passable without clearing it
  int32_t m_bReplay = 0;       // playable again after clearing
  int32_t m_nGameClear = 0;    // 0 "しない", 1 "2周目へ突入", 2 "タイトルへ戻る"
  int32_t m_nCondWorld = 0;    // present only when this world is cleared; 0 always
  int32_t m_nCondVar = 0;      // common variable of the presence condition; 0 none
  int32_t m_nCondValue = 0;    // compared with, -999999..999999
  int32_t m_nCondCmp = 0;  // 0 "である", 1 "でない", 2 "以上", 3 "以下", 4 "より上", 5 "より下"
  int32_t m_nCondScore = 0;    // total score at least this (stored from version 209)
  std::string m_strWorldName;  // "ワールド名"
  std::string m_strStage;      // "開始ステージ": the stage file the world starts with

  cEdWorldEventPage();
  cEdWorldEventPage(const cEdWorldEventPage&) = default;
  cEdWorldEventPage& operator=(const cEdWorldEventPage&) = default;
  void RegisterFields(int version) override;
  // The fixed part; a file older than 209 gives total score 0.
  void Read(FILE* fp) override;
};

// An event placed on the map or a template of the event palette.
class cEdWorldEvent : public cRecord {
 public:
  int32_t m_nX = 0, m_nY = 0;          // the cell it stands on
  std::string m_strName;               // "イベント名"
  cVector<cEdWorldEventPage> m_Pages;  // one default page in a new event

  cEdWorldEvent();
  cEdWorldEvent(const cEdWorldEvent&) = default;
  cEdWorldEvent& operator=(const cEdWorldEvent&) = default;
  void RegisterFields(int version) override;
  // The fixed part, then the pages (cleared and refilled).
  void Read(FILE* fp) override;
  void Write(FILE* fp) override;
};

// Whether two event lists (placed events or templates) hold the same events
// with the same pages.
bool WorldEventsEqual(const cVector<cEdWorldEvent>& a, const cVector<cEdWorldEvent>& b);

class cEdWorldMap : public cRecord {
 public:
  int32_t m_nWidth = 20;                 // cells per row, 20..200 in the Editor
  int32_t m_nHeight = 15;                // rows, 15..150 in the Editor
  int32_t m_nPitch = 32;                 // cells per stored row
  int32_t m_nPitchShift = 5;             // log2 of the pitch
  int32_t m_nStartX = 9, m_nStartY = 7;  // where the player starts
  int32_t m_nBackColor = 16;             // project palette index, 16..207
  int32_t m_bBackImage = 0;              // 1 = the background image is drawn over the colour
  std::string m_strName;                 // "ワールド"
  std::string m_strBackImage;            // "背景画像"

  cVector<cEdWorldChip> m_Chips;
  cVector<int32_t> m_Cells;
  cVector<cEdWorldEvent> m_Events;     // placed events
  cVector<cEdWorldEvent> m_Templates;  // the event palette

  cEdWorldMap();
  cEdWorldMap(const cEdWorldMap&) = default;
  cEdWorldMap& operator=(const cEdWorldMap&) = default;
  void RegisterFields(int version) override;
  // Fixed part, chips, cells, placed and template events; a cell grid that
  // does not match its stored width, height and pitch is rebuilt; Normalize.
  void Read(FILE* fp) override;
  // Normalize, then the fixed part and the four lists.
  void Write(FILE* fp) override;

  // A 20 x 15 map of zeros, ten chips (0..4 "通行不可", 5..9 "通行可"), no
  // placed events and one template "デフォルト".
  void SetDefaults();
  // Resizes the map keeping the cells both sizes share. 0 (nothing
  // changes) for a size below 1 or above kWorldMapMaxSize; else 1. The
  // start position and the events are left for Normalize.
  int SetSize(int width, int height);
  // The smallest power of two not below width, and its log2.
  static void CalcPitch(int width, int& pitch, int& shift);
  // The start position moved inside the map; placed events outside it
  // removed (template events keep their coordinates).
  void Normalize();
  // Every cell 0.
  void ClearCells();
  // The chip index of cell (x, y); 0 outside the map.
  int GetCell(int x, int y) const;
  // Sets cell (x, y); nothing outside the map.
  void SetCell(int x, int y, int chip);

  int HasEventAt(int x, int y) const;
  // The first placed event at (x, y), or null. The pointer is valid until
  // the placed-event list changes.
  cEdWorldEvent* FindEvent(int x, int y);
  // Removes every placed event at (x, y), stores x and y in event and
  // appends a copy of it. event may be one of the placed events.
  void PutEvent(cEdWorldEvent& event, int x, int y);
  // 1 when at least one placed event at (x, y) was removed.
  int RemoveEventsAt(int x, int y);
  // Removes that placed event (found by address); 1 when it was one.
  int RemoveEvent(const cEdWorldEvent* event);
  // The lowest number 1..999 that no world page (kind 0) of a placed event
  // other than left_out uses; 0 when all are taken.
  int FreeWorldNumber(const cEdWorldEvent* left_out) const;
  // Every world page of event gets FreeWorldNumber(left_out), one number
  // for all of them.
  void AssignWorldNumbers(cEdWorldEvent& event, const cEdWorldEvent* left_out);

  bool operator==(const cEdWorldMap& other) const;
  bool operator!=(const cEdWorldMap& other) const { return !(*this == other); }

 private:
  bool GridIsConsistent() const;
  void RebuildGrid();
};
