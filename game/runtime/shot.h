// cShot: a shot or a sword swing of the stage, and cShotLaunch, the working
// record of one volley that the fire patterns move along. Shots live by
// value in the play scene's shot list; the faction list of their faction
// points at them, and a character that a shot of movement type 3 or 6 aims
// at lists it in m_OwnedShots (the shot takes itself off when it goes, the
// character clears the shot's target when it goes).
//
// Every member is plain data, so the state of the shot list can be hashed.
#pragma once
#include <cstdint>

#include "common/containers.h"
#include "editor/data/move_shot_params.h"
#include "game/runtime/object.h"

class cCharaBase;
class cEdSwordType;

// Kinds of cShot::Launch (the command types that make them).
enum { kShotKindShot = 11, kShotKindSword = 12 };

struct cShotLaunch {
  int32_t m_nClone = 0;
  double m_dSpeed = 0;  // dots per frame
  int32_t m_nAngle = 0;
  int32_t m_nDistance = 0;  // half blocks
  int32_t m_nTime = 0;      // tenths of a second
  double m_dVx = 0, m_dVy = 0;
  int32_t m_nX = 0, m_nY = 0;
  int32_t m_nX0 = 0, m_nY0 = 0;
  int32_t m_nStepX = 0, m_nStepY = 0;
  int32_t m_nColStepX = 0, m_nColStepY = 0;
  int32_t m_nWidth = 0, m_nHeight = 0;
  int32_t m_nOffX = 0, m_nOffY = 0;
  int32_t m_nDir = 0;
};

class cShot : public cObject {
 public:
  int32_t m_nOwnerId = 0;
  int32_t m_bShot = 1;  // 0 for a sword swing
  int32_t m_nDistLeft = 0, m_nLifeLeft = 0;
  int32_t m_nMoveStep = 0;  // passes of the movement type; a swing: passes at its position
  int32_t m_nSwordPos = 0;
  double m_dAccel = 0, m_dStepSpeed = 0;
  double m_dVx = 0, m_dVy = 0;  // the shot's own velocity per pass
  int32_t m_bAccel = 0;
  int32_t m_nTurnStep = 0, m_nHomeEnd = 0, m_bMoveDone = 0;
  double m_dWavePhase = 0, m_dWaveSin = 0, m_dWaveCos = 0;
  double m_dStrikeLeft = 0, m_dStrikeTop = 0, m_dStrikeRight = 0, m_dStrikeBottom = 0;
  int32_t m_nStrikeOffX = 0, m_nStrikeOffY = 0, m_nStrikeW = 0, m_nStrikeH = 0;
  int32_t m_nStrikeBaseOffX = 0, m_nStrikeBaseOffY = 0, m_nStrikeBaseW = 0, m_nStrikeBaseH = 0;
  cVector<const cCharaBase*> m_lstStruck;  // compared only, never followed
  cEdShot m_Param;
  cCharaBase* m_pTarget = nullptr;  // cleared when that character goes

  cShot() = default;
  cShot(const cShot&) = default;
  cShot& operator=(const cShot&) = default;
  // Leaves its target's list of aiming shots.
  ~cShot() override;

  // Makes this a shot (kind 11) or a sword swing (kind 12) of shooter at the
  // launch state's position; a size of 0 in params becomes 1. 0 when a
  // swing's sword type has no position (nothing launched).
  int Launch(int id, cCharaBase& shooter, int kind, cEdShot& params, const cShotLaunch& state);
  // The acceleration split along the velocity (vx, vy) into the inertia.
  void SplitAccel(double vx, double vy);
  // One pass; 1 when the shot is finished.
  int Update();
  // The motion after an update that returned 0: gravity, y, then x.
  void Move();
  // 1 when the body box meets a block solid for the shot's faction.
  int HitsBlock() const;
  // One pass of a sword swing; 1 when it ends.
  int UpdateSword();
  // Sets the target, registering in its list (movement types 3 and 6), or
  // leaves the shot without one.
  void SetTarget(cCharaBase* target);

  void ScaleHitRects(int scale) override;
  void AdjustYForScale(int scale, int old_scale) override;
  void UpdateHitRectX() override;
  void UpdateHitRectY() override;
};

// The sword type of a swing's movement-type field. An index outside the
// list logs the guarded-access line, asks to close and takes entry 0
// (*index becomes 0); null, with the same line, when the list is empty or
// the entry has no position.
const cEdSwordType* SwordTypeOf(int* index);

// What a sword swing draws this frame: surface m_nSurface of the sword
// surface list (4 x type + facing, + 2 for the system-memory twin when the
// swing is enlarged), the position's cell at (m_nSrcX, m_nSrcY) of
// m_nSrcW x m_nSrcH stretched to m_nW x m_nH at screen (m_nX, m_nY).
struct cSwordDraw {
  int m_nSurface = 0;
  int m_nSrcX = 0, m_nSrcY = 0, m_nSrcW = 0, m_nSrcH = 0;
  int m_nX = 0, m_nY = 0, m_nW = 0, m_nH = 0;
};
// 0 when nothing is drawn: a shot, a transparent swing, or a sword type or
// position that is not there. The screen rectangle must be current.
int SwordDrawPlan(const cShot& swing, cSwordDraw* out);

// The offsets of clone i for a shooter facing right (1) or left (0).
double LaunchOffsetX(const cEdShot& p, int clone, int facing);
double LaunchOffsetY(const cEdShot& p, int clone, int facing);
