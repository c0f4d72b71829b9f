// Aiming, waves and character search, shared by the characters' movement
// commands and the shots: the velocity of a speed from one point toward
// another (fleeing for a negative speed, the camera's auto-scroll
// compensated, an interception course toward a goal that drifts with it),
// the one-axis aims, the aim operations of a moving character with the
// jitter snap, the aim point of a charge, the two wave functions and the
// searches for a character. Points are screen dots; speeds dots per pass.
#pragma once
#include "common/containers.h"

class cObject;
class cCharaBase;
class cEdMove;
struct cCommandState;

// What an aim gives: the velocity and the facing request (0 keep, 1 left,
// 2 right). A stopped interception leaves the request as it was.
struct cAim {
  double m_dVX = 0, m_dVY = 0;
  int m_nTurn = 0;
};

// Velocity of speed s from (from_x, from_y) toward (to_x, to_y) into *aim.
// goal: the object whose point is aimed at, or null; mover_synced: the
// mover moves with the auto-scroll; plain: a shot (a negative speed does
// not flee). 1 with snap when the point is less than one step away on both
// axes, else 0.
int AimSolve(const cObject* goal, double from_x, double from_y, double to_x, double to_y, double s,
             int mover_synced, int plain, int snap, cAim* aim);
// The same on one axis; AimSolveX asks for a turn, AimSolveY never. 1 with
// snap when the speed is strictly larger than the distance.
int AimSolveX(const cObject* goal, double from_x, double to_x, double speed, int mover_synced, int snap,
              cAim* aim);
int AimSolveY(const cObject* goal, double from_y, double to_y, double speed, int mover_synced, int snap,
              cAim* aim);

// The aim operations of a moving character: the state's velocity of its
// speed from the character's screen centre toward a point; with the move
// block's jitter prevention a character that would pass the point lands on
// it and the state's velocity is zeroed.
void AimAt2D(cCharaBase& mover, cCommandState& state, const cEdMove& move, const cObject* goal, int x, int y,
             int snap);
void AimAtX(cCharaBase& mover, cCommandState& state, const cEdMove& move, const cObject* goal, int x,
            int snap);
void AimAtY(cCharaBase& mover, cCommandState& state, const cEdMove& move, const cObject* goal, int y,
            int snap);
// By the move block's axis switches: both axes, only vertically (no
// horizontal), else only horizontally.
void AimAt(cCharaBase& mover, cCommandState& state, const cEdMove& move, const cObject* goal, int x, int y);
// The point a charge or homing aims at on target: its screen centre plus
// the state's target offsets, on the axes the move block allows; the other
// coordinate keeps what *x or *y held.
void ChargePoint(const cCommandState& state, const cEdMove& move, cObject& target, int* x, int* y);
// The screen centre of an object (screen rectangle refreshed first).
void ScreenCenter(cObject& object, int* x, int* y);

// The speed and the change of speed of the motion A sin(w (p / N + c)),
// w in degrees, at phase p (*phase), which steps by k and wraps once at
// N x 360.
double WaveVelocity(int amplitude, int wave_speed, double* phase, double step, double offset);
double WaveAccel(int amplitude, int wave_speed, double* phase, double step, double offset);

// Searches in one faction's list (the hero among its faction). Excluded:
// dying characters, with use_id those of another ID, with exclude_serial
// the one of that serial, with the invincible flags those of "無敵" 1 or 2,
// with exclude_block the block characters.
cCharaBase* FindFirstChara(const cVector<cCharaBase*>& list, int use_id, int id, int exclude_serial,
                           int exclude_inv1, int exclude_inv2, int exclude_block, int serial);
// The active candidate nearest to (x, y) by screen centre (|dx| + |dy|; the
// first wins a tie). Range mode 2: on screen only; 1: all; 0: on screen
// first, else off screen; others: none.
cCharaBase* FindNearestChara(int x, int y, const cVector<cCharaBase*>& list, int range_mode, int use_id,
                             int id, int exclude_serial, int exclude_inv1, int exclude_inv2,
                             int exclude_block, int serial);
// Nearest to a point, characters shots pass through excluded; on screen
// only when the stage spares off-screen characters from damage.
cCharaBase* FindNearestCharaTo(int x, int y, const cVector<cCharaBase*>& list);
cCharaBase* FindNearestToSelf(cObject& self, const cVector<cCharaBase*>& list);
