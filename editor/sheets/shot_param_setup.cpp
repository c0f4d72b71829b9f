/*
 * Fills the shot dialog's three parameter edits from a per-type spec table (label, range,
 * default). SetupFormationParams then also decides the aim and position check boxes, while
 * SetupShotMoveParams takes the parameters alone.
 */
#include "editor/sheets/shot_param_setup.h"

#include "editor/data/move_shot_params.h"

namespace {

void SetupParams(cShotParamSetup& setup, const cEffectParamSpec& (*desc)(int, int), int type,
                 const int16_t shown[3], uint8_t& remembered) {
  // Defaults replace the shown values only on a real type change: remembered 2 and type 3 loads
  // defaults, but remembered 255 or 3 keeps what the edits show.
  bool loadDefaults = remembered != kParamTypeNone && remembered != static_cast<uint8_t>(type);
  for (int i = 0; i < 3; ++i) {
    const cEffectParamSpec& s = desc(type, i);
    cParamEditState& p = setup.m_Params[i];
    p.m_Label = s.m_strLabel;
    // An empty label marks an unused parameter slot.
    p.m_bEnabled = !s.m_strLabel.empty();
    p.m_Min = s.m_nMin;
    p.m_Max = s.m_nMax;
    int v = loadDefaults ? s.m_nDefault : shown[i];
    // Clamped either way, so a range 0..10 turns 15 into 10 and -3 into 0.
    p.m_Value = v < p.m_Min ? p.m_Min : v > p.m_Max ? p.m_Max : v;
  }
  remembered = static_cast<uint8_t>(type);
}

}  // namespace

cShotParamSetup SetupFormationParams(int formation, const int16_t shown[3], uint8_t& remembered) {
  cShotParamSetup setup;
  SetupParams(setup, FormationParamSpec, formation, shown, remembered);
  if (formation == 3 || formation == 5) {
    setup.m_bAimEnabled = false;
    setup.m_AimCheck = 1;
  } else if (formation == 4) {
    setup.m_bAimEnabled = false;
    setup.m_AimCheck = 0;
  }
  setup.m_bPosByAngleEnabled = formation == 0 || formation == 2;
  return setup;
}

cShotParamSetup SetupShotMoveParams(int moveType, const int16_t shown[3], uint8_t& remembered) {
  cShotParamSetup setup;
  SetupParams(setup, ShotMoveParamSpec, moveType, shown, remembered);
  return setup;
}
