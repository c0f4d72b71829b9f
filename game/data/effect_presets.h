// Effect presets: the prepared starting state of a character-effect or a
// screen-effect run, one per CharaEffect and ScrEffect entry and direction,
// built once at start-up. A run starts as a plain copy of the preset of its
// entry (the forward one, or the reversed one for "反転実行"); presets own
// no memory and point at the entry they were prepared from.
//
// The reversed presets are prepared from full copies of the two effect
// lists (CharaEffectListReversed, ScrEffectListReversed), whose start and
// end parameters the preparation swaps in place, so Database keeps the
// values as read.
//
// Parameters of an entry (m_nParam[0..4]) are the kind's parameters 1 to 5;
// parameter 1 is the time in tenths of a second over which the value runs
// from parameter 2 to parameter 3.
#pragma once
#include <cstdint>

#include "common/containers.h"
#include "editor/data/database_records.h"

struct cCharaEffectPreset {
  int32_t m_nIndex = 0;  // CharaEffect entry (a 16-bit number)
  const cEdCharaEffect* m_pEntry = nullptr;
  int32_t m_nExecType = 0;  // 0 "通常実行", 1 "反転実行", 2 "往復実行" (set by the run)
  int32_t m_bLoop = 0;
  int32_t m_bReversed = 0;
  int32_t m_nStart = 0, m_nEnd = 0;  // the sweep
  double m_dValue = 0;               // current value
  double m_dStep = 0;                // change per tick
  int32_t m_nWork = 0, m_nToggle = 0;
};

struct cScrEffectPreset {
  int32_t m_nIndex = 0;  // ScrEffect entry (a 16-bit number)
  const cEdScrEffect* m_pEntry = nullptr;
  int32_t m_nExecType = 0;
  int32_t m_bLoop = 0;
  int32_t m_bReversed = 0;
  double m_dValue = 0;  // current value
  double m_dWork = 0;   // second value (the shake offset)
  double m_dStep = 0;   // change per tick
  int32_t m_nWork = 0, m_nToggle = 0;
};

// Full copies of Database's CharaEffect and ScrEffect lists for the
// reversed presets (filled by MakeReversedEffectLists).
extern cVector<cEdCharaEffect> CharaEffectListReversed;
extern cVector<cEdScrEffect> ScrEffectListReversed;

// Makes both reversed lists exactly as long as Database's lists and copies
// every entry into them. Called once, right after the database has loaded
// and before the preset tables are built.
void MakeReversedEffectLists();

// Fills a zero-filled preset for entry index: reversed 0 prepares from
// Database, 1 from CharaEffectListReversed (swapping that copy's start and
// end parameters first where the kind has a sweep). Entry access is
// guarded. A time (parameter 1) of 0 or less gives an increment of 0.
void PrepareCharaEffectPreset(cCharaEffectPreset& preset, int index, int reversed);
void PrepareScrEffectPreset(cScrEffectPreset& preset, int index, int reversed);

// Empties both tables, makes each as long as the effect list and prepares
// element i of forward (not reversed) and of reversed for every entry i.
void BuildCharaEffectTables(cVector<cCharaEffectPreset>& forward, cVector<cCharaEffectPreset>& reversed);
void BuildScrEffectTables(cVector<cScrEffectPreset>& forward, cVector<cScrEffectPreset>& reversed);

// The increment per tick of a sweep from start to end over time tenths of
// a second: |end - start| / (time x 6), 0 for a time of 0 or less.
double SweepIncrement(int start, int end, int time);
