// The effect-type mechanism of the character-effect and screen-effect
// database pages, as decisions on the state of the five parameter edits:
// the page shows what these give (labels, enabling, ranges, values, note,
// colour swatch).
#pragma once
#include <cstdint>
#include <string>

#include "editor/data/effect_kind_params.h"

// The five parameter edits of an effect page and what goes with them.
struct cEffectParamEdits {
  std::string m_Note;
  std::string m_Labels[kEffectParamCount];
  bool m_bEnabled[kEffectParamCount] = {};
  int m_Min[kEffectParamCount] = {};
  int m_Max[kEffectParamCount] = {};
  int32_t m_Values[kEffectParamCount] = {};
  bool m_bSwatch = false;  // the colour swatch of "色変化" (character effects)
};

// Ranges -9999..9999, so a record about to be shown is not cut by the
// previous type's ranges.
void WidenParamRanges(cEffectParamEdits& edits);

// Applies effect type `type` of the character (chara 1) or screen (0) table:
// note, labels and enabling; with setRanges the table's ranges, the shown
// values brought into them; with loadDefaults, when lastType is neither -1
// nor the type, the type's five defaults, and then lastType = type.
void ApplyEffectType(cEffectParamEdits& edits, int chara, int type, int setRanges, int loadDefaults,
                     int8_t& lastType);
