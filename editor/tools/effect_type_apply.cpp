/*
 * Works out what an effect page's five parameter edits show for an effect type (note, labels,
 * enabling, ranges and values), which the page then copies into its controls.
 */
#include "editor/tools/effect_type_apply.h"

void WidenParamRanges(cEffectParamEdits& edits) {
  for (int i = 0; i < kEffectParamCount; ++i) {
    edits.m_Min[i] = -9999;
    edits.m_Max[i] = 9999;
  }
}

void ApplyEffectType(cEffectParamEdits& edits, int chara, int type, int setRanges, int loadDefaults,
                     int8_t& lastType) {
  const cVector<std::string>& notes = chara ? CharaEffectNotes : ScrEffectNotes;
  // Types count from 1: type 3 takes note index 2, and type 0 or a type past the table gives an
  // empty note.
  edits.m_Note = notes.InRange(type - 1) ? notes[type - 1] : std::string();
  // The defaults load only on a real switch of type; the first call after lastType is reset to -1
  // keeps the record's own values.
  bool changed = lastType != -1 && lastType != type;
  for (int i = 0; i < kEffectParamCount; ++i) {
    const cEffectParamSpec& desc = chara ? CharaEffectParam(type, i) : ScrEffectParam(type, i);
    edits.m_Labels[i] = desc.m_strLabel;
    edits.m_bEnabled[i] = !desc.m_strLabel.empty();
    if (setRanges) {
      edits.m_Min[i] = desc.m_nMin;
      edits.m_Max[i] = desc.m_nMax;
      int32_t& v = edits.m_Values[i];
      // Clamps into the new range: 150 with range 0..100 becomes 100.
      v = v < desc.m_nMin ? desc.m_nMin : v > desc.m_nMax ? desc.m_nMax : v;
    }
    if (loadDefaults && changed) edits.m_Values[i] = desc.m_nDefault;
  }
  edits.m_bSwatch = chara && type == 13;
  if (loadDefaults) lastType = static_cast<int8_t>(type);
}
