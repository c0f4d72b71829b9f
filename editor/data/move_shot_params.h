// The two parameter blocks a command may hold: cEdMove for the movement
// commands and the warp, cEdShot for the shot, sword and summon commands.
// One layout serves every command of its group; what a field means depends
// on the command kind (comments give the main meaning). Both programs
// compile these classes; a command owns its blocks through cParamHolder.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/containers.h"
#include "common/record.h"

// Parameters of "直線移動", "地上折り返し移動", "円移動", "突撃移動",
// "誘導移動", "画面外回避移動", "移動の無効化" and "ワープ".
// 32 fields, 52 bytes at the current version. Byte values are signed, flags
// are unsigned.
class cEdMove : public cRecord {
 public:
  int8_t m_DirType;         // MoveDirTypeNames, warp WarpDirTypeNames
  int8_t m_Direction;       // DirectionNames; circle move RotationNames
  int16_t m_Angle;          // angle; circle move start angle (-7200..7200)
  int16_t m_CloneAngle;     // added per clone value
  uint8_t m_AngleFlip;      // mirrored rotation when placed facing right (from 158)
  uint8_t m_UseTargetX;     // the X target applies
  uint8_t m_UseTargetY;     // the Y target applies
  int16_t m_TargetX;        // blocks; homing move: offset of the target
  int16_t m_TargetY;        // blocks
  int16_t m_TargetDotX;     // dots added to the X target
  int16_t m_TargetDotY;     // dots added to the Y target
  int8_t m_TargetType;      // MoveTargetTypeNames, warp WarpTargetTypeNames
  uint8_t m_StopAtTarget;   // stop on reaching the target
  uint8_t m_NoMoveX;        // no horizontal movement
  uint8_t m_NoMoveY;        // no vertical movement
  uint8_t m_FlipX;          // mirror X when placed facing right
  uint8_t m_FlipY;          // mirror Y when placed facing right
  uint8_t m_TurnReverse;    // reverse the speed when the character turns
  uint8_t m_Smooth;         // avoid jitter (slower)
  uint8_t m_KeepFacing;     // do not turn the character (from 162)
  int8_t m_SpeedType;       // SpeedTypeNames, circle move CircleSpeedTypeNames
  int16_t m_Speed;          // speed; circle move angle step
  int16_t m_CloneSpeed;     // added per clone value
  int16_t m_Distance;       // distance; circle move end angle
  int16_t m_CloneDistance;  // added per clone value
  int8_t m_Unit;            // UnitNames (from 159)
  int16_t m_Radius;         // circle move radius (hbl); homing inaccuracy
  int16_t m_CloneRadius;    // added per clone value
  uint8_t m_Inertia;        // movement with inertia
  int16_t m_MaxSpeed;       // top speed with inertia
  double m_TurnCorrection;  // speed correction on turning, 0.1..9.9
  uint8_t m_NoMoveAnime;    // keep the current animation (from 162)

  // Registers the current version's fields and sets the defaults.
  cEdMove();
  cEdMove(const cEdMove& other) = default;
  cEdMove& operator=(const cEdMove& other) = default;

  void RegisterFields(int version) override;
  // Zeroes every field, then the defaults: speed 10, turn correction 1.0,
  // flags m_AngleFlip, m_UseTargetX/Y, m_StopAtTarget, m_FlipX and
  // m_TurnReverse on.
  void Reset();
  // Fields at the file's version, the upgrades of older files, Validate.
  void Read(FILE* fp) override;
  // Validate, then the fields at the current version.
  void Write(FILE* fp) override;
  // A move holds no references: nothing to repair.
  void Validate() {}

  bool operator==(const cEdMove& other) const;
  bool operator!=(const cEdMove& other) const { return !(*this == other); }
};

// Parameters of "ショット", "ソード", "ブロック召喚", "キャラ召喚" and
// "アイテム召喚". 58 registrations (two of them arrays of three 16-bit
// values), 91 bytes at the current version.
class cEdShot : public cRecord {
 public:
  int8_t m_Count;           // shots per launch; summons: count (1..127)
  int8_t m_Formation;       // FormationNames
  int16_t m_FormParams[3];  // FormationParamSpecs of m_Formation
  int8_t m_Direction;       // DirectionNames
  uint8_t m_AimTarget;      // aim at the target
  int16_t m_Angle;          // angle offset (-7200..7200)
  int16_t m_CloneAngle;     // added per clone value
  uint8_t m_AngleFlip;      // mirrored rotation when the user faces right (from 158)
  int16_t m_Spread;         // spread angle 0..180
  uint8_t m_PosByAngle;     // launch position follows the angle
  int8_t m_CloneCount;      // clones 0..20
  int16_t m_OffsetX;        // launch (summon) offset X in dots
  int16_t m_CloneOffsetX;   // added per clone value
  int16_t m_OffsetY;        // launch (summon) offset Y in dots
  int16_t m_CloneOffsetY;   // added per clone value
  uint8_t m_FlipX;          // mirror X when facing right
  uint8_t m_FlipY;          // mirror Y when facing right
  int16_t m_GraphicNo;      // shot graphic
  int8_t m_Z;               // 0..7
  uint8_t m_Transparent;    // not drawn
  uint8_t m_SameFaction;    // the faction of the user
  int8_t m_Faction;         // 0..7 (character summon 0..8)
  int8_t m_Unused1;         // stored, no editor control
  int8_t m_Giant;           // enlargement 1..10
  int8_t m_Unused2;         // stored, no editor control
  int8_t m_MoveType;        // ShotMoveNames; "ソード": the SwordType entry
  int16_t m_MoveParams[3];  // ShotMoveParamSpecs of m_MoveType
  uint8_t m_ScrollSync;     // moves with the auto scroll (from 211)
  int16_t m_Speed;          // speed -200..200
  int16_t m_CloneSpeed;     // added per clone value
  uint8_t m_UseAccel;       // acceleration applies (from 213)
  int16_t m_Accel;          // acceleration -200..200 (from 213)
  int16_t m_CloneAccel;     // added per clone value (from 213)
  int16_t m_Range;          // flight distance (hbl); summons: lifetime (1/10 s)
  uint8_t m_UseRange;       // m_Range applies
  int16_t m_CloneRange;     // added per clone value
  uint8_t m_NoVanishAtEnd;  // stays at the end of its flight
  uint8_t m_UseLife;        // m_Life applies
  int16_t m_Life;           // lifetime in 1/10 s, 1..999
  int16_t m_CloneLife;      // added per clone value
  uint8_t m_PassBlocks;     // passes through blocks
  uint8_t m_PassCharas;     // passes through characters
  uint8_t m_VanishOnShot;   // vanishes when hit by a shot
  int8_t m_VanishValue;     // 1..9
  int32_t m_Power;          // -999999..999999
  int16_t m_Unused3;        // stored, no editor control
  int8_t m_Impact;          // knock-back in hbl, -20..20
  int16_t m_Effect;         // Effect database entry
  int8_t m_ItemKind;        // item taken: 0 none, 1 common palette, 2 stage palette
  int16_t m_ItemNo;         // item entry in that palette
  int8_t m_SummonType;      // BlockSummonNames
  uint8_t m_FailIfPlayer;   // block summon fails on the player character
  uint8_t m_FailIfEnemy;    // block summon fails on an enemy (from 197)
  int8_t m_SummonPalette;   // SummonPaletteNames
  int16_t m_SummonNo;       // summoned block, character or item entry
  int8_t m_SummonFaction;   // SummonFactionNames
  uint8_t m_ZeroScore;      // the summoned character scores 0
  uint8_t m_ReverseFacing;  // faces away from the user

  // Registers the current version's fields and sets the defaults.
  cEdShot();
  cEdShot(const cEdShot& other) = default;
  cEdShot& operator=(const cEdShot& other) = default;

  void RegisterFields(int version) override;
  // Zeroes every field, then the defaults: m_SameFaction, m_AngleFlip and
  // m_FlipX on, m_Giant 1.
  void Reset();
  // Fields at the file's version, the upgrades of older files, Validate.
  void Read(FILE* fp) override;
  // Validate, then the fields at the current version.
  void Write(FILE* fp) override;
  // Repairs against the global Database: m_Giant not above 0 becomes 1;
  // m_Effect outside the Effect list becomes 0.
  void Validate();

  bool operator==(const cEdShot& other) const;
  bool operator!=(const cEdShot& other) const { return !(*this == other); }
};

// Sizes of the value tables below.
enum {
  kDirectionCount = 13,
  kFormationCount = 6,
  kShotMoveCount = 10,
};

// One parameter of a formation, a shot movement type or an effect kind:
// its label (empty: the parameter is not used) and its range and default.
struct cEffectParamSpec {
  std::string m_strLabel;
  int16_t m_nMin;
  int16_t m_nMax;
  int16_t m_nDefault;
};

// Value tables of the command editors (index = stored value). Built before
// main, never changed.
extern const cVector<std::string> MoveDirTypeNames;          // line move m_DirType
extern const cVector<std::string> WarpDirTypeNames;          // warp m_DirType
extern const cVector<std::string> DirectionNames;            // m_Direction of moves and shots
extern const cVector<std::string> RotationNames;             // circle move m_Direction
extern const cVector<std::string> MoveTargetTypeNames;       // line move m_TargetType
extern const cVector<std::string> WarpTargetTypeNames;       // warp m_TargetType
extern const cVector<std::string> SpeedTypeNames;            // m_SpeedType
extern const cVector<std::string> CircleSpeedTypeNames;      // circle move m_SpeedType
extern const cVector<std::string> UnitNames;                 // m_Unit
extern const cVector<std::string> FormationNames;            // m_Formation
extern const cVector<std::string> ShotMoveNames;             // m_MoveType of shots
extern const cVector<std::string> BlockSummonNames;          // m_SummonType
extern const cVector<std::string> SummonFactionNames;        // m_SummonFaction
extern const cVector<std::string> SummonPaletteNames;        // m_SummonPalette
extern const cVector<std::string> SummonPaletteNamesCommon;  // "コモンパレット" alone

// The three parameters of each formation and each shot movement type,
// [formation][0..2] and [movement type][0..2].
extern const cEffectParamSpec FormationParamSpecs[kFormationCount][3];
extern const cEffectParamSpec ShotMoveParamSpecs[kShotMoveCount][3];
// Parameter i of a stored formation or movement type; an unused parameter
// (empty label, 0, 0, 0) when either index is outside its table, so a value
// read from a file can be passed as it stands.
const cEffectParamSpec& FormationParamSpec(int formation, int i);
const cEffectParamSpec& ShotMoveParamSpec(int move_type, int i);
