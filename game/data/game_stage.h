// The stage as the Game holds it: the settings, palettes, background layers
// and variable names of the stage document (editor/data/stage.h), and, in
// place of the three cell grids, three plain lists of the placed blocks,
// characters and items, each holding exactly the in-use entries of the
// file in file order (ascending cell index). Each placed entry knows its
// cell through m_X and m_Y; the grids of the base class stay empty.
//
// The Game's stage being played (LoadedStage) and the copy of its settings
// (StageCopy) are cGameStage objects, defined with the Game's other global
// data objects.
//
// The file body read here is the stage file's (docs/formats/stage-files.md)
// and the stage layout inside a replay (docs/formats/replay-stage.md); the
// cell index stored before each placed entry is read and ignored.
#pragma once
#include <cstdio>

#include "common/containers.h"
#include "editor/data/stage.h"

class cGameStage : public cEdStage {
 public:
  cVector<cEdBlock> m_vPlacedBlocks;
  cVector<cEdChara> m_vPlacedCharas;
  cVector<cEdItem> m_vPlacedItems;

  // A stage of width and height 0 with no placement, one default entry in
  // each palette and no stage variable names.
  cGameStage();
  cGameStage(const cGameStage&) = default;
  cGameStage(cGameStage&&) = default;
  cGameStage& operator=(const cGameStage&) = default;
  cGameStage& operator=(cGameStage&&) = default;
  ~cGameStage() override = default;

  // The new-stage settings of the Editor without its sizing: width, height,
  // pitch and the placement lists stay 0 and empty, and the stage variable
  // names keep the entries they had.
  void Reset();

  // The stage file body after the version word: settings, ranking items,
  // auto-vanish records, the three palettes (short ones filled up to two,
  // entry 0 reset), the placed entries, background layers, variable names,
  // the end marker (from version 173; refused when it is not the marker
  // from version 174 on), the upgrades of older files; then Normalize.
  // Every entry inherits and validates itself against the common palette
  // and the palettes of this stage as they stand while it is read. A size
  // outside 1..512 or a placed entry whose cell lies outside the stage
  // fails the read.
  void Read(FILE* fp) override;
  // The replay layout with this stage as its own header (WriteAll).
  void Write(FILE* fp) override;
  // The stage layout of a replay: Normalize on this stage, then header's
  // settings, ranking items and auto-vanish records, this stage's palettes
  // and placed entries (each after a cell index 0), header's background
  // layers and variable names, and the end marker. m_X, m_Y and
  // m_CarryItemIndex are written as the entries hold them.
  void WriteAll(FILE* fp, cEdStage& header);

  // Lowers the scroll limits into the stage, derives the hit values from
  // this stage's hit level, clears a BGM that names no entry, keeps the
  // settings that index tables or divide within their ranges, fills up
  // short palettes with default entries, then validates and repairs every
  // palette entry and every placed entry (palettes first; blocks,
  // characters, items). A carried-item index that names no placed item
  // becomes -1.
  void Normalize();

  // The index of the hero among the placed characters (the first in list
  // order with a graphic and m_Control 0), or -1.
  int FindPlayer() const;
  int HasPlayer() const { return FindPlayer() != -1; }

  // The settings, background layers, variable names, auto-vanish records
  // and ranking items of other; with empty_lists the palettes and the
  // placement lists of this stage are emptied.
  void CopySettingsFrom(cEdStage& other, int empty_lists);

 private:
  template <class Entry>
  void ReadPlaced(FILE* fp, cVector<Entry>& list);
  template <class Entry>
  void WritePlaced(FILE* fp, cVector<Entry>& list);
  void ClampSettings();
};

// A constructed stage, built once: copying it makes a new stage without
// the cost of constructing one (the base class sizes and empties grids).
const cGameStage& EmptyGameStage();

// Reads the stage body of an open file (a replay's embedded stage, after
// the file's version word) into stage, whole or not at all: the stage
// changes only when every read succeeded, end marker included. 1 or 0.
int ReadStageLayout(FILE* fp, cGameStage& stage);
// Moves a stage read whole into stage; stage keeps its load path and load
// flags (which file it names and how it was loaded).
void TakeStageRead(cGameStage& stage, cGameStage&& read);
