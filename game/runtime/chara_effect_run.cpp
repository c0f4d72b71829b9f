// The character effect's sweep: start from a preset, restart, step.
#include "game/runtime/chara_effect_run.h"

#include "game/data/game_globals.h"

namespace {
// The preset of index in the table of a direction; element 0 (guarded
// access) for an index the table does not hold.
const cCharaEffectPreset* Preset(int index, int reversed) {
  cVector<cCharaEffectPreset>& table = reversed ? CharaEffectTemplatesRev : CharaEffectTemplates;
  if (table.empty()) return nullptr;
  return &table.At(index);
}

void CopyValues(cCharaEffectRun& run, const cCharaEffectPreset& p) {
  run.m_pEntry = p.m_pEntry;
  run.m_nStart = p.m_nStart;
  run.m_nEnd = p.m_nEnd;
  run.m_dValue = p.m_dValue;
  run.m_dStep = p.m_dStep;
  run.m_nWork = p.m_nWork;
  run.m_nToggle = p.m_nToggle;
}
}  // namespace

void cCharaEffectRun::Start(int index, int exec_type, int loop) {
  index = (int16_t)index;
  if (index == 0) {
    *this = cCharaEffectRun();
    return;
  }
  if (const cCharaEffectPreset* p = Preset(index, exec_type == 1)) CopyValues(*this, *p);
  m_bReversed = exec_type == 1;
  m_nIndex = index;
  m_nExecType = exec_type;
  m_bLoop = loop;
}

void cCharaEffectRun::Restart() {
  if (m_nExecType == 2) m_bReversed = !m_bReversed;
  if (const cCharaEffectPreset* p = Preset((int16_t)m_nIndex, m_bReversed)) CopyValues(*this, *p);
}

int cCharaEffectRun::Step() {
  if (m_nStart > m_nEnd) {
    m_dValue -= m_dStep;
    if (m_dValue >= m_nEnd) return 0;
  } else {
    m_dValue += m_dStep;
    if (m_dValue <= m_nEnd) return 0;
  }
  if (m_bLoop || (m_nExecType == 2 && !m_bReversed)) {
    Restart();
    return 0;
  }
  return 1;
}

int cCharaEffectRun::Kind() const { return m_pEntry ? m_pEntry->m_nType : 0; }
