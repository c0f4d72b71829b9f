// Fire patterns, aiming and movement types of shots, and the firing of the
// shot and summon commands: the units and angle tables, the direction code
// of a direction option, the six patterns that lay a volley out and hand
// each member to SpawnVolleyMember, ShotAimAngle, and the ten movement
// types that steer a live shot once per pass.
#pragma once
#include <list>

#include "game/runtime/shot.h"

class cCharaBase;

// Degrees to radians (and back) as the shots use them, the wave's own pair,
// and the diagonal factor K, each set once from its bit pattern.
extern const double kShotDegToRad, kShotRadToDeg, kWaveDegToRad, kWaveRadToDeg, kShotDiagonal;
// The angle of a direction code 0-11 (0 for codes without one; other codes 0).
double DirectionAngle(int code);
int DirectionAngleInt(int code);
// The direction code of a direction option for a shooter facing right (1)
// or left; start_dir is the running flow's start direction (option 12).
int ShotDirectionCode(int option, int facing_right, int start_dir);

// One volley being laid out: where members go (a shot list, or none for a
// summon), who fires, the command type (11 shots, 13-15 summons), the
// parameters and the summoned entry.
struct cVolley {
  std::list<cShot>* m_pList = nullptr;
  cCharaBase* m_pShooter = nullptr;
  int m_nKind = 11;
  cEdShot* m_pParams = nullptr;
  const void* m_pEntry = nullptr;  // cEdBlock, cEdChara or cEdItem of a summon
};

// Fire patterns 0-5 on one clone's launch state.
typedef void (*tShotPattern)(cVolley& volley, cShotLaunch& st);
extern const tShotPattern ShotPatternTable[6];
// The volley member at the launch state's current position.
int SpawnVolleyMember(cVolley& volley, cShotLaunch& st);
// The angle from (x, y) in stage dots to the centre of the shooter's target
// (0 or 180 without one); predicted under auto-scroll, which replaces the
// launch state's speed.
int ShotAimAngle(int x, int y, cCharaBase& shooter, const cEdShot& p, cShotLaunch& st);

// The placement operations (tests call them directly).
void PlaceStraightA(cVolley& v, cShotLaunch& st);
void PlaceStraightB(cVolley& v, cShotLaunch& st);
void PlaceSpread(cVolley& v, cShotLaunch& st);
void PlaceLightning(cVolley& v, cShotLaunch& st);

// One shot command's volleys (clones + 1 of them) into list.
void FireShot(std::list<cShot>& list, cCharaBase& shooter, cEdShot& params, int start_dir);
// The summons: kind 13 blocks, 14 characters, 15 items; nothing for an
// entry outside its palette or a character entry a player controls.
void FireSummon(int kind, cCharaBase& summoner, cEdShot& params, int start_dir);

// The shot's movement type for one pass (none for a type outside 0-9).
void RunShotMovement(cShot& shot);
