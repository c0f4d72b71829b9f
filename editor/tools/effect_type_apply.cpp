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
  edits.m_Note = notes.InRange(type - 1) ? notes[type - 1] : std::string();
  bool changed = lastType != -1 && lastType != type;
  for (int i = 0; i < kEffectParamCount; ++i) {
    const cEffectParamSpec& spec = chara ? CharaEffectParam(type, i) : ScrEffectParam(type, i);
    edits.m_Labels[i] = spec.m_strLabel;
    edits.m_bEnabled[i] = !spec.m_strLabel.empty();
    if (setRanges) {
      edits.m_Min[i] = spec.m_nMin;
      edits.m_Max[i] = spec.m_nMax;
      int32_t& v = edits.m_Values[i];
      v = v < spec.m_nMin ? spec.m_nMin : v > spec.m_nMax ? spec.m_nMax : v;
    }
    if (loadDefaults && changed) edits.m_Values[i] = spec.m_nDefault;
  }
  edits.m_bSwatch = chara && type == 13;
  if (loadDefaults) lastType = static_cast<int8_t>(type);
}
