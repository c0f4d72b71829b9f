/*
 * Implements the stored movement and shot settings, plus the name and parameter tables their
 * dialogs use. Each record lists its fields in file order, some only from a given data version.
 * Reset sets the non-zero defaults, and Read fills the fields older files lack before validating.
 * Shots also check their effect number against the global Database, so what Database holds when a
 * shot is read or written shapes the result.
 */
#include "editor/data/move_shot_params.h"

#include "editor/data/database.h"

// ---- cEdMove ---------------------------------------------------------------

cEdMove::cEdMove() {
  RegisterOnce(kDataVersion);
  Reset();
}

// The call order is the stored layout. A field guarded by a version exists only in files of that
// version or later: a version-158 file carries m_AngleFlip but not m_Unit, m_KeepFacing or
// m_NoMoveAnime.
void cEdMove::RegisterFields(int version) {
  ClearFields();
  AddChar(&m_DirType);
  AddChar(&m_Direction);
  AddShort(&m_Angle);
  AddShort(&m_CloneAngle);
  if (version >= 158) AddByte(&m_AngleFlip);
  AddByte(&m_UseTargetX);
  AddByte(&m_UseTargetY);
  AddShort(&m_TargetX);
  AddShort(&m_TargetY);
  AddShort(&m_TargetDotX);
  AddShort(&m_TargetDotY);
  AddChar(&m_TargetType);
  AddByte(&m_StopAtTarget);
  AddByte(&m_NoMoveX);
  AddByte(&m_NoMoveY);
  AddByte(&m_FlipX);
  AddByte(&m_FlipY);
  AddByte(&m_TurnReverse);
  AddByte(&m_Smooth);
  if (version >= 162) AddByte(&m_KeepFacing);
  AddChar(&m_SpeedType);
  AddShort(&m_Speed);
  AddShort(&m_CloneSpeed);
  AddShort(&m_Distance);
  AddShort(&m_CloneDistance);
  if (version >= 159) AddChar(&m_Unit);
  AddShort(&m_Radius);
  AddShort(&m_CloneRadius);
  AddByte(&m_Inertia);
  AddShort(&m_MaxSpeed);
  AddDouble(&m_TurnCorrection);
  if (version >= 162) AddByte(&m_NoMoveAnime);
}

// Zeroes everything, then sets the fields whose default is not 0, such as a speed of 10 and a turn
// correction of 1.0.
void cEdMove::Reset() {
  cRecord::Reset();
  m_AngleFlip = 1;
  m_UseTargetX = 1;
  m_UseTargetY = 1;
  m_StopAtTarget = 1;
  m_FlipX = 1;
  m_TurnReverse = 1;
  m_Speed = 10;
  m_TurnCorrection = 1.0;
}

void cEdMove::Read(FILE* fp) {
  cRecord::Read(fp);
  // Fields that older files lack are set to 0 here; for m_AngleFlip this replaces the 1 that Reset
  // gives. Current files skip every step.
  if (DatFileVersion < kDataVersion) {
    if (DatFileVersion < 158) m_AngleFlip = 0;
    if (DatFileVersion < 159) m_Unit = 0;
    if (DatFileVersion < 162) {
      m_KeepFacing = 0;
      m_NoMoveAnime = 0;
    }
  }
  Validate();
}

void cEdMove::Write(FILE* fp) {
  Validate();
  cRecord::Write(fp);
}

// Equals yields an int, and the const_cast is needed because it takes non-const references.
bool cEdMove::operator==(const cEdMove& other) const {
  return cRecord::Equals(const_cast<cEdMove&>(*this), const_cast<cEdMove&>(other)) != 0;
}

// ---- cEdShot ---------------------------------------------------------------

cEdShot::cEdShot() {
  RegisterOnce(kDataVersion);
  Reset();
}

// As for cEdMove, the order is the layout. m_FormParams and m_MoveParams each take three shorts,
// and the three acceleration fields appear together from version 213.
void cEdShot::RegisterFields(int version) {
  ClearFields();
  AddChar(&m_Count);
  AddChar(&m_Formation);
  AddShort(m_FormParams, 3);
  AddChar(&m_Direction);
  AddByte(&m_AimTarget);
  AddShort(&m_Angle);
  AddShort(&m_CloneAngle);
  if (version >= 158) AddByte(&m_AngleFlip);
  AddShort(&m_Spread);
  AddByte(&m_PosByAngle);
  AddChar(&m_CloneCount);
  AddShort(&m_OffsetX);
  AddShort(&m_CloneOffsetX);
  AddShort(&m_OffsetY);
  AddShort(&m_CloneOffsetY);
  AddByte(&m_FlipX);
  AddByte(&m_FlipY);
  AddShort(&m_GraphicNo);
  AddChar(&m_Z);
  AddByte(&m_Transparent);
  AddByte(&m_SameFaction);
  AddChar(&m_Faction);
  AddChar(&m_Unused1);
  AddChar(&m_Giant);
  AddChar(&m_Unused2);
  AddChar(&m_MoveType);
  AddShort(m_MoveParams, 3);
  if (version >= 211) AddByte(&m_ScrollSync);
  AddShort(&m_Speed);
  AddShort(&m_CloneSpeed);
  if (version >= 213) {
    AddByte(&m_UseAccel);
    AddShort(&m_Accel);
    AddShort(&m_CloneAccel);
  }
  AddShort(&m_Range);
  AddByte(&m_UseRange);
  AddShort(&m_CloneRange);
  AddByte(&m_NoVanishAtEnd);
  AddByte(&m_UseLife);
  AddShort(&m_Life);
  AddShort(&m_CloneLife);
  AddByte(&m_PassBlocks);
  AddByte(&m_PassCharas);
  AddByte(&m_VanishOnShot);
  AddChar(&m_VanishValue);
  AddInt(&m_Power);
  AddShort(&m_Unused3);
  AddChar(&m_Impact);
  AddShort(&m_Effect);
  AddChar(&m_ItemKind);
  AddShort(&m_ItemNo);
  AddChar(&m_SummonType);
  AddByte(&m_FailIfPlayer);
  if (version >= 197) AddByte(&m_FailIfEnemy);
  AddChar(&m_SummonPalette);
  AddShort(&m_SummonNo);
  AddChar(&m_SummonFaction);
  AddByte(&m_ZeroScore);
  AddByte(&m_ReverseFacing);
}

// Non-zero defaults: same faction, angle flip, horizontal flip and an m_Giant of 1.
void cEdShot::Reset() {
  cRecord::Reset();
  m_SameFaction = 1;
  m_AngleFlip = 1;
  m_FlipX = 1;
  m_Giant = 1;
}

namespace {
// The movement types that steer towards their target.
bool IsHomingMoveType(int type) { return type >= 4 && type <= 7; }
}  // namespace

void cEdShot::Read(FILE* fp) {
  cRecord::Read(fp);
  if (DatFileVersion < kDataVersion) {
    if (DatFileVersion < 158) m_AngleFlip = 0;
    // Before 197 m_FailIfEnemy is not stored, so it takes the value of m_FailIfPlayer.
    if (DatFileVersion < 197) m_FailIfEnemy = m_FailIfPlayer;
    // Older programs always moved homing shots with the auto scroll.
    if (DatFileVersion < 212) m_ScrollSync = IsHomingMoveType(m_MoveType) ? 1 : 0;
    if (DatFileVersion < 213) {
      m_UseAccel = 0;
      m_Accel = 0;
      m_CloneAccel = 0;
    }
  }
  Validate();
}

void cEdShot::Write(FILE* fp) {
  Validate();
  cRecord::Write(fp);
}

// An m_Giant below 1 becomes 1. m_Effect becomes 0 when Database.m_vEffect's InRange rejects it,
// so the outcome depends on the effect list loaded at that moment.
void cEdShot::Validate() {
  if (m_Giant <= 0) m_Giant = 1;
  if (!Database.m_vEffect.InRange(m_Effect)) m_Effect = 0;
}

bool cEdShot::operator==(const cEdShot& other) const {
  return cRecord::Equals(const_cast<cEdShot&>(*this), const_cast<cEdShot&>(other)) != 0;
}

// ---- Value tables ----------------------------------------------------------

const cVector<std::string> MoveDirTypeNames = {"方向で指定", "目標座標で指定"};
// Label lists for the choices of the movement and shot dialogs. SummonPaletteNamesCommon is
// SummonPaletteNames cut to its first entry.
const cVector<std::string> WarpDirTypeNames = {"方向と距離で指定", "ターゲットからの方向と距離で指定",
                                               "目標座標で指定"};
const cVector<std::string> DirectionNames = {"前", "後",   "左",   "右",   "前Y",  "後Y",     "上",
                                             "下", "左上", "左下", "右上", "右下", "入力方向"};
const cVector<std::string> RotationNames = {"右回り", "左回り", "左向きなら右回り、右向きなら左回り",
                                            "左向きなら左回り、右向きなら右回り"};
const cVector<std::string> MoveTargetTypeNames = {"配置位置からの相対座標", "相対座標", "絶対座標",
                                                  "画面座標"};
const cVector<std::string> WarpTargetTypeNames = {"相対座標", "絶対座標", "画面座標"};
const cVector<std::string> SpeedTypeNames = {"時間と速度を指定", "時間と距離を指定", "速度と距離を指定"};
const cVector<std::string> CircleSpeedTypeNames = {"時間を指定", "速度を指定"};
const cVector<std::string> UnitNames = {"(hbl)で指定", "(dot)で指定"};
const cVector<std::string> FormationNames = {"直進A", "直進B", "拡散", "落雷", "爆発", "包囲"};
const cVector<std::string> ShotMoveNames = {"直進",
                                            "主人公を狙う",
                                            "近いキャラを狙う",
                                            "ターゲットを狙う",
                                            "主人公へ誘導",
                                            "近いキャラへ誘導（対象死亡時、誘導を無効化）",
                                            "ターゲットへ誘導",
                                            "近いキャラへ誘導（対象死亡時、対象を変更）",
                                            "ウェーブ",
                                            "落下"};
const cVector<std::string> BlockSummonNames = {"ブロックを召喚", "ブロックを消す",
                                               "ブロックがなければ召喚、ブロックがあれば消す"};
const cVector<std::string> SummonFactionNames = {"パレットの設定に準ずる", "使用者と同じ", "番号で指定"};
const cVector<std::string> SummonPaletteNames = {"コモンパレット", "ステージパレット"};
const cVector<std::string> SummonPaletteNamesCommon = {"コモンパレット"};

namespace {
// The empty description returned for anything outside the tables, also filling unused slots. It
// has static storage, so the returned references stay valid.
const cEffectParamSpec kNoParam = {"", 0, 0, 0};
const cEffectParamSpec kInterval = {"間隔(hbl)", 0, 40, 0};
const cEffectParamSpec kCourseChange = {"軌道変更(hbl)", 0, 40, 0};
const cEffectParamSpec kTargetFaction = {"対象勢力", 0, 7, 0};
const cEffectParamSpec kHomingStart = {"誘導開始(hbl)", 0, 40, 0};
const cEffectParamSpec kHomingEnd = {"誘導終了(hbl)", 0, 999, 999};
}  // namespace

// Row f describes the three parameters of formation f, in FormationNames order; formation 4 uses
// none.
const cEffectParamSpec FormationParamSpecs[kFormationCount][3] = {
    {kInterval, kNoParam, kNoParam},
    {kInterval, kNoParam, kNoParam},
    {{"角度", 0, 180, 30}, kNoParam, kNoParam},
    {kInterval, {"列の数", 1, 50, 1}, {"列の間隔(hbl)", 0, 40, 0}},
    {kNoParam, kNoParam, kNoParam},
    {{"距離(hbl)", 0, 40, 6}, kNoParam, kNoParam},
};

// Rows follow ShotMoveNames order. Rows 4 to 7, the types IsHomingMoveType picks, share the homing
// start and end; rows 5 and 7 add a target faction.
const cEffectParamSpec ShotMoveParamSpecs[kShotMoveCount][3] = {
    {kNoParam, kNoParam, kNoParam},
    {kCourseChange, kNoParam, kNoParam},
    {kCourseChange, kTargetFaction, kNoParam},
    {kCourseChange, kNoParam, kNoParam},
    {kHomingStart, kHomingEnd, kNoParam},
    {kHomingStart, kHomingEnd, kTargetFaction},
    {kHomingStart, kHomingEnd, kNoParam},
    {kHomingStart, kHomingEnd, kTargetFaction},
    {{"波の最大(hbl)", 0, 100, 4}, {"波の速度", 0, 100, 4}, {"開始角度", 0, 359, 0}},
    {kCourseChange, kNoParam, kNoParam},
};

// Example: FormationParamSpec(2, 0) is the angle description, with range 0 to 180 and default 30.
// A formation of -1, or an i of 3, gives kNoParam.
const cEffectParamSpec& FormationParamSpec(int formation, int i) {
  if (formation < 0 || formation >= kFormationCount || i < 0 || i >= 3) return kNoParam;
  return FormationParamSpecs[formation][i];
}

// The same guard for movement types: any index outside the kShotMoveCount rows gives kNoParam.
const cEffectParamSpec& ShotMoveParamSpec(int move_type, int i) {
  if (move_type < 0 || move_type >= kShotMoveCount || i < 0 || i >= 3) return kNoParam;
  return ShotMoveParamSpecs[move_type][i];
}
