// The operations that every movement command shares: a move block's
// direction resolved for the character (front and back by its facing, the
// input direction of the flow's start), the velocity of a pass by
// direction, by direction and angle or toward a target point, and handing
// that velocity to the character, with or without inertia. Speeds are dots
// per update pass; a movement command never moves the character itself,
// the character moves in its own step with what it was handed.
#pragma once

class cCharaBase;
class cEdMove;
struct cCommandState;

// Directions of a move block ("前" .. "入力方向").
enum {
  kMoveFront = 0,
  kMoveBack = 1,
  kMoveLeft = 2,
  kMoveRight = 3,
  kMoveFrontY = 4,
  kMoveBackY = 5,
  kMoveUp = 6,
  kMoveDown = 7,
  kMoveUpLeft = 8,
  kMoveDownLeft = 9,
  kMoveUpRight = 10,
  kMoveDownRight = 11,
  kMoveInput = 12,
};
// Facing requests of a movement command.
enum { kTurnKeep = 0, kTurnLeft = 1, kTurnRight = 2 };

// A velocity for one pass and the facing it asks for.
struct cMoveVelocity {
  double m_dX = 0, m_dY = 0;
  int m_nTurn = kTurnKeep;
};

// value / N / 60: the step per pass that adds up to value in one second.
double SecondStep(double value);
// The direction code 2, 3 or 6-11 of a move block's direction for this
// character; start_dir is the flow's start direction (0 none, 1-8) that
// "入力方向" follows. A walking character's diagonals become left or right.
int ResolveMoveDirection(const cCharaBase& chara, int direction, int start_dir);
// The start direction of the flow whose commands run now (0 outside a flow).
int CurrentStartDirection();
// Velocity of speed in a direction; up and down only move a flying
// character. Turns are asked only of a character whose facing is not fixed.
cMoveVelocity VelocityByDirection(const cCharaBase& chara, double speed, int direction, int start_dir);
// Velocity of speed at angle degrees from the direction's base angle.
cMoveVelocity VelocityByAngle(const cCharaBase& chara, double speed, int direction, int angle, int start_dir);
// Velocity of the state's speed from the character's centre toward the
// move block's target (placement, own centre, stage or screen, plus the
// state's target offsets). With stop at target the command's remaining
// passes become those that cover the distance.
cMoveVelocity VelocityToward(const cCharaBase& chara, cCommandState& state, const cEdMove& move);
// Hands v to the character: the facing first (unless the move block keeps
// it; force_facing turns even a character of fixed facing), then the
// velocity added to the command velocity, or with inertia the inertia
// grown by SecondStep(v) and held within the state's maximum speed; then,
// unless the block says otherwise, the character counts as moved by a
// command and shows its move animation.
void ApplyMoveVelocity(cCharaBase& chara, const cCommandState& state, const cEdMove& move,
                       const cMoveVelocity& v, int force_facing);
