/*
 * Prepares the starting state of every effect run from the effect lists. BuildTables makes sure
 * the reversed copy exists, then calls the kind's prepare function twice for each entry index:
 * once against Database's list and once against the copy. A prepare function records the index and
 * the entry's address. Then, by the entry's type, it sets the sweep's start, end, current value
 * and per-tick step. Reversed preparations swap parameters in the copy in place, so Database keeps
 * its values while the copy's entries carry the swapped order.
 */
#include "game/data/effect_presets.h"

#include <cmath>
#include <utility>

#include "editor/data/database.h"

cVector<cEdCharaEffect> CharaEffectListReversed;
cVector<cEdScrEffect> ScrEffectListReversed;

namespace {

const double kTickStep = 1.0 / 6.0;  // one tenth of a second per 6 ticks

// The list a preset is prepared from.
template <class Entry>
cVector<Entry>& EffectList(cVector<Entry>& forward, cVector<Entry>& reversed_copy, int reversed) {
  return reversed ? reversed_copy : forward;
}

// Start and end of the sweep: parameters 2 and 3, swapped in the copy when
// the preset is the reversed one.
void SwapStartEnd(cEdEffectKindEntry& entry, int reversed) {
  // The swap is made in place on the list entry, so each reversed preparation of an index flips
  // that copy entry once more.
  if (reversed) std::swap(entry.m_nParam[1], entry.m_nParam[2]);
}

// copy becomes exactly as long as list, with every entry copied.
template <class Entry>
void CopyList(cVector<Entry>& copy, const cVector<Entry>& list) {
  copy.resize(list.size());
  for (size_t i = 0; i < copy.size(); ++i) copy[i] = list[i];
}

template <class Preset, class Entry>
void BuildTables(cVector<Preset>& forward, cVector<Preset>& reversed, const cVector<Entry>& list,
                 cVector<Entry>& reversed_copy, void (*prepare)(Preset&, int, int)) {
  // The copy is made once before the first build; a build without it (a
  // start-up that skipped the step) makes it rather than failing.
  if (reversed_copy.size() != list.size()) CopyList(reversed_copy, list);
  const int count = list.Size();
  // Clearing before resizing replaces every old preset with a default one instead of keeping old
  // elements, so each prepare starts from zero-filled fields.
  forward.clear();
  reversed.clear();
  forward.resize(count);
  reversed.resize(count);
  for (int i = 0; i < count; ++i) {
    prepare(forward[i], i, 0);
    prepare(reversed[i], i, 1);
  }
}

}  // namespace

double SweepIncrement(int start, int end, int time) {
  if (time <= 0) return 0.0;
  // Time is in tenths of a second and a tick is a sixtieth of a second, so time x 6 is the tick
  // count. For example, start 0, end 255 and time 10 give 255 / 60 = 4.25 per tick; the step is
  // always positive, and the direction comes from start and end.
  return std::fabs(double(end) - double(start)) / (double(time) * 6.0);
}

void MakeReversedEffectLists() {
  CopyList(CharaEffectListReversed, Database.m_vCharaEffect);
  CopyList(ScrEffectListReversed, Database.m_vScrEffect);
}

void PrepareCharaEffectPreset(cCharaEffectPreset& preset, int index, int reversed) {
  cEdCharaEffect& entry = EffectList(Database.m_vCharaEffect, CharaEffectListReversed, reversed).At(index);
  preset.m_nIndex = static_cast<int16_t>(index);
  preset.m_pEntry = &entry;
  const int32_t* p = entry.m_nParam;
  switch (entry.m_nType) {
    case 6:   // "点滅"
    case 14:  // "半透明"
      preset.m_nStart = 0;
      // Blink and translucency have no sweep: their end is parameter 1, the time, and the step is
      // the fixed tick step.
      preset.m_nEnd = p[0];
      preset.m_dValue = 0.0;
      preset.m_dStep = kTickStep;
      preset.m_nWork = 0;
      preset.m_nToggle = 0;
      break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
      // The swap runs before the reads below and p points into the same entry. So for start 0 and
      // end 255, a reversed preset gets start 255, end 0 and the same step.
      SwapStartEnd(entry, reversed);
      preset.m_nStart = p[1];
      preset.m_nEnd = p[2];
      preset.m_dValue = p[1];
      preset.m_dStep = SweepIncrement(p[1], p[2], p[0]);
      // Only kinds 4 and 5 reset m_nWork here; the others keep what the preset held.
      if (entry.m_nType == 4 || entry.m_nType == 5) preset.m_nWork = 0;
      break;
    default:
      break;
  }
}

void PrepareScrEffectPreset(cScrEffectPreset& preset, int index, int reversed) {
  cEdScrEffect& entry = EffectList(Database.m_vScrEffect, ScrEffectListReversed, reversed).At(index);
  preset.m_nIndex = static_cast<int16_t>(index);
  preset.m_pEntry = &entry;
  int32_t* p = entry.m_nParam;
  switch (entry.m_nType) {
    case 1:  // "移動": from (p2, p3) to (p4, p5)
      if (reversed) {
        // Both coordinate pairs are swapped, so a reversed move starts at the forward end point;
        // m_nWork and m_nToggle take the start x and y after the swap.
        std::swap(p[1], p[3]);
        std::swap(p[2], p[4]);
      }
      preset.m_dValue = 0.0;
      preset.m_dStep = kTickStep;
      preset.m_nWork = p[1];
      preset.m_nToggle = p[2];
      break;
    case 2:  // "振動（横）"
    case 3:  // "振動（縦）"
      preset.m_dValue = 0.0;
      preset.m_dWork = 0.0;
      preset.m_dStep = kTickStep;
      preset.m_nWork = 0;
      break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
      SwapStartEnd(entry, reversed);
      preset.m_dValue = p[1];
      preset.m_dStep = SweepIncrement(p[1], p[2], p[0]);
      if (entry.m_nType == 6 || entry.m_nType == 7) preset.m_nWork = 0;
      break;
    case 8:  // "点滅"
      preset.m_dValue = 0.0;
      preset.m_dStep = kTickStep;
      preset.m_nWork = 0;
      preset.m_nToggle = 0;
      break;
    default:
      break;
  }
}

void BuildCharaEffectTables(cVector<cCharaEffectPreset>& forward, cVector<cCharaEffectPreset>& reversed) {
  BuildTables(forward, reversed, Database.m_vCharaEffect, CharaEffectListReversed, PrepareCharaEffectPreset);
}

void BuildScrEffectTables(cVector<cScrEffectPreset>& forward, cVector<cScrEffectPreset>& reversed) {
  BuildTables(forward, reversed, Database.m_vScrEffect, ScrEffectListReversed, PrepareScrEffectPreset);
}
