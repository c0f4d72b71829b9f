// The set-up of the shot dialog's formation and move-type parameters: three
// edits labelled, enabled and ranged from FormationParamSpecs or
// ShotMoveParamSpecs, their shown values brought into range, and the type's
// defaults loaded only when the user changed the type (never when the
// dialog opens, when the remembered type is still 255).
#pragma once
#include <cstdint>
#include <string>

// What one parameter edit shows after the set-up.
struct cParamEditState {
  std::string m_Label;
  bool m_bEnabled = false;
  int m_Min = 0, m_Max = 0;
  int m_Value = 0;
};

// Remembered type of a dialog that has not set up its parameters yet.
enum { kParamTypeNone = 255 };

struct cShotParamSetup {
  cParamEditState m_Params[3];
  // Check boxes the formation decides: 1063 "ターゲットを狙って角度を設定"
  // (check -1 keeps its mark) and 1062 "角度に応じて発射位置を変更".
  bool m_bAimEnabled = true;
  int m_AimCheck = -1;
  bool m_bPosByAngleEnabled = false;
};

// The set-up for formation f with the values the edits show now; updates the
// remembered formation. The check boxes are part of the result.
cShotParamSetup SetupFormationParams(int formation, const int16_t shown[3], uint8_t& remembered);
// The same for a shot move type; the check boxes are not touched (left at
// their "unchanged" values).
cShotParamSetup SetupShotMoveParams(int moveType, const int16_t shown[3], uint8_t& remembered);
