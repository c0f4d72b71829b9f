// The run-time state of a character's flows and of their commands: one
// cFlowState per flow of the definition, one cCommandState per command,
// and the animation cues a flow starts as its passes go by. Times count
// update passes: a time in tenths of a second lasts tenths x 6 x N passes.
#pragma once
#include "editor/data/command_catalogue.h"
#include <cstdint>

#include "common/containers.h"

class cCharaBase;
class cEdFlow;
class cEdCommand;
class cEdKeyCondition;

struct cCommandState {
  const cEdCommand* m_pDef = nullptr;
  int m_bDone = 0;
  int m_nTotal = 0;                      // passes the command runs
  int m_nRemaining = 0;                  // 0: not started
  int m_nPassCount = 0;                  // passes executed since the start
  int m_bFirstRun = 0;                   // the first pass has run (movement commands)
  int m_nDirection = 0;                  // copy of the move block's direction
  double m_dSpeed = 0, m_dMaxSpeed = 0;  // dots per pass; a jump's initial speed
  double m_dStepX = 0;                   // velocity a movement command hands over (dots per pass)
  double m_dStepY = 0;
  double m_dAngleSum1 = 0, m_dAngleSum2 = 0;
  int m_nTargetX = 0, m_nTargetY = 0;  // target offsets of a movement command (dots)
  int m_nAngle = 0;                    // degrees, placement and clone value applied
  int m_nTurn = 0;                     // facing request: 0 keep, 1 left, 2 right
  int m_bPrevRight = 0;                // the character's facing at the previous pass
  int m_bJumpStarted = 0;              // the jump command started a jump
  // Circling, charging, homing and turning (chara_moves.cpp).
  int m_nRotation = 0;                     // circle: turning sense after the placement's mirrors
  int m_nRadius = 0;                       // circle: radius x 16 x N; homing: aim interval in passes
  int m_nStartAngle = 0, m_nEndAngle = 0;  // circle: degrees x N
  int m_nCycle = 0;                        // turn: passes since the last turn
  int m_nAimX = 0, m_nAimY = 0;            // homing: the aim point recorded an interval ago

  // Starts the command afresh: all passes left, nothing done.
  void Reset();
  // One pass through the command table; 1 when the passes are used up.
  int Execute();
};

// An animation that a flow starts at a pass of its run.
struct cAnimCue {
  int32_t m_nStart = 0;  // in the flow's elapsed passes
  int16_t m_nAnime = 0;
  int16_t m_nOffset = 0;  // frames skipped
  int16_t m_nLength = 0;  // frames
  int16_t m_nCommandTime = 0;
  int32_t m_bHold = 1;
};

struct cFlowState {
  int m_nIndex = 0;  // position in the character's flow list
  int m_nSerial = 0;
  const cEdFlow* m_pDef = nullptr;
  uint8_t m_bCondMet = 0;
  cVector<const cEdKeyCondition*> m_KeyConds;
  int m_bKeysHeld = 0;
  cVector<cCommandState> m_Commands;
  cVector<cAnimCue> m_Cues;
  int m_bActive = 0;
  int m_bPaused = 0;
  int m_bStoppedForGood = 0;
  int m_bDelete = 0;
  int m_nCurrent = 0;  // the command that holds the flow
  int m_nElapsed = 0;
  int m_nStartDir = 0;  // 0 none, 1-8 left, right, up, down, up-left, down-left, up-right, down-right
  int m_bStartedThisFrame = 0;
  int m_bMessageOpen = 0;
  int m_bAbort = 0;

  void Start(cCharaBase& chara);
  void Stop(cCharaBase& chara);
  // One pass; 1 when the flow finished.
  int Step();
  void Pause(cCharaBase& chara);
  void Resume(cCharaBase& chara);
  void StopForever(cCharaBase& chara);
  // Every command starts afresh next time; the group gets its ended mark.
  void EndCommands(cCharaBase& chara);
};

// The character, flow and command whose commands are running (null outside).
struct cFlowRun {
  cCharaBase* m_pChara = nullptr;
  cFlowState* m_pFlow = nullptr;
  cCommandState* m_pCommand = nullptr;
  void Clear() { m_pChara = nullptr, m_pFlow = nullptr, m_pCommand = nullptr; }
};
extern cFlowRun FlowRun;

enum {
  kCommandTypes = 37,
  kStartAlways = 0,
  kStartDeath = 3,
  kStartBeforeStage = 18,
  kStartByOperation = 19
};
// The command kinds are those of the catalogue; "直線移動" is the move.
enum { kCmdMove = kCmdMoveLine };

typedef void (*tCommandStart)(cCommandState& state, cCharaBase& chara, int placed_right);
typedef int (*tCommandExec)(cCharaBase& chara, cCommandState& state);
// Indexed by the command type; an empty entry does nothing (its time runs).
extern tCommandStart CommandStartTable[kCommandTypes];
extern tCommandExec CommandExecTable[kCommandTypes];
int ExecuteCommand(cCharaBase& chara, cCommandState& state);

// Completes the time or the speed of a movement command from its distance.
void ResolveMoveSetting(cCommandState& state, const cEdCommand& command, int clone_value);
