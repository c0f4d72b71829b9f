// cCharaBase: the common base of the hero (cHero) and the other characters
// (cChara). To the object base it adds the character's own copy of its
// definition, HP and SP with their gauges, the character variables, the
// jump, knock-back and block-contact state, two hit boxes, a target and the
// lists that must be cleared when a character goes away; and the physics
// shared by both kinds: gravity, landing, ceiling bump, knock-back, impacts,
// jump speed, friction, placement on a cell, and the key check of
// key-triggered flows.
//
// Speeds are dots per update pass; N (passes per frame), g (gravity per
// pass) and G (the stage's gravity) come from LoadedStage.
#pragma once
#include <cstdint>
#include <list>

#include "common/containers.h"
#include "editor/data/palette_entry.h"
#include "game/runtime/chara_effect_run.h"
#include "game/runtime/command_state.h"
#include "game/runtime/object.h"

class cShot;
class cChara;
class cItem;
class cInput;
class cEdKeyCondition;
struct cBlockCell;

// A hit box: bounds in map dots (inclusive), offset and size relative to
// the body box (scaled) and the same four at scale 1.
struct cHitBox {
  double m_dL = 0, m_dT = 0, m_dR = 0, m_dB = 0;
  int m_nOffX = 0, m_nOffY = 0, m_nW = 0, m_nH = 0;
  int m_nBaseOffX = 0, m_nBaseOffY = 0, m_nBaseW = 0, m_nBaseH = 0;
  // Current offsets and size = scale x the scale-1 values.
  void Scale(int scale);
  // Sets offset and size, current and scale 1.
  void Set(int off_x, int off_y, int w, int h);
  // Bounds from the body box's left (top).
  void UpdateX(double x) {
    m_dL = double(int(x)) + m_nOffX;
    m_dR = m_dL + m_nW - 1;
  }
  void UpdateY(double y) {
    m_dT = double(int(y)) + m_nOffY;
    m_dB = m_dT + m_nH - 1;
  }
};

// An animation a flow started, keyed by the flow's serial.
struct cAnimPlayer {
  int m_nSerial = 0;
  int m_nAnime = 0;
  int m_nPos = 0;  // start position (frames skipped)
  int m_nLength = 0;
  int m_nCommandTime = 0;
  int m_bHold = 1;
  int m_bPaused = 0;
  int m_nRemaining = 0;    // frames left of the cue (may run below 0)
  cAnimeStepper m_Steps;  // the Anime entry's step list
};

enum { kFlowGroups = 27 };

// A hit by one attacker that the victim ignores for a while.
struct cPairImmunity {
  int32_t m_nAttacker = 0;  // the attacker's serial
  int32_t m_nPasses = 0;    // update passes left
};

// The display of an HP or SP change.
struct cGauge {
  int m_nFrames = 0;       // frames left
  double m_dChange = 0;    // change in bar units
  double m_dPerFrame = 0;  // change per frame
  int m_nBar = 0;          // bar length
};

// Starts a gauge bar for a change of a value now at value of max (nothing
// for no change or a maximum of 0 or less).
void StartGauge(cGauge& gauge, int value, int max, int change);

// Block-contact flags, LRUD order.
enum { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };
// Start kinds of the block-contact flows.
enum {
  kStartBlockHit = 9,
  kStartBlockSide = 10,
  kStartBlockLeft = 11,
  kStartBlockRight = 12,
  kStartBlockUpDown = 13,
  kStartBlockAbove = 14,
  kStartBlockBelow = 15,
};

class cCharaBase : public cObject {
 public:
  cCharaBase* m_pTarget = nullptr;
  cVector<cCharaBase*> m_TargetedBy;  // characters whose target is this one
  cVector<cShot*> m_OwnedShots;       // shots that aim at this character
  cEdChara m_Def;                     // own copy of the definition
  int m_bPurgeGroups = 0, m_bPurgeFlows = 0;
  double m_dHomeX = 0, m_dHomeY = 0;
  int m_bMoving = 0;
  double m_dKnockX = 0, m_dKnockY = 0;
  int m_bImpact = 0;
  double m_dPrevKnockY = 0;
  int m_bMoveOff = 0;
  int m_nWallSide = -1;  // 0 left, 1 right
  int m_bWallTurn = 0;   // hit a wall on the side it faces: a patrol turns
  int m_bFalling = 1;
  int m_bJumping = 0, m_bJumpAir = 0;
  int m_bJumpCut = 0;
  int m_nAirPasses = 0;
  cBlockCell* m_pFloorCell = nullptr;
  cBlockCell* m_pLastFloorCell = nullptr;  // floor of the last landing
  cBlockCell* m_pPrevFloorCell = nullptr;  // floor at the start of the pass (hero)
  int m_nFlyChange = 0;
  int m_bDying = 0;
  int LRUD[4] = {0, 0, 0, 0};
  int m_bOnChara = 0;
  int m_bRiding = 0;
  int m_nRideSerial = 0;
  double m_dRideX = 0, m_dRideY = 0;
  double m_dOldX = 0, m_dOldY = 0, m_dOldRight = 0, m_dOldBottom = 0;
  int m_nHp = 0;
  cGauge m_HpGauge;
  int m_nSp = 0;
  cGauge m_SpGauge;
  cVector<int32_t> m_Vars;  // 1-8: v1 .. v8
  int m_bVanished = 0;
  int m_nSight = 0;  // dots
  int m_bHidden = 0;
  cHitBox m_HitChara;
  cHitBox m_HitShot;
  cVector<cFlowState> m_FlowStates;  // one per flow of m_Def, in order
  int m_nFlowSerial = 0;
  uint8_t m_GroupRunning[kFlowGroups] = {};
  uint8_t m_GroupEnded[kFlowGroups] = {};
  uint8_t m_GroupStarted[kFlowGroups] = {};
  cVector<cAnimPlayer> m_Anims;
  int m_nAnime = 0;  // base animation: 0 standing, 1 walking, 2 flying still, 3 flying
  double m_dRideRight = 0, m_dRideBottom = 0;  // the ridden box's right and bottom
  int m_nImmunity = 0;                         // passes immune to every hit
  cVector<cPairImmunity> m_PairImmunity;       // attackers ignored for a while
  cCharaEffectRun m_Effect;                    // the running character effect
  int m_nDyingFrames = 0;                      // drawn frames of the hero's dying wait
  int m_nPickedFrame = 0;                      // the animation frame this frame shows

  cCharaBase() = default;
  cCharaBase(const cCharaBase&) = default;
  cCharaBase& operator=(const cCharaBase&) = default;
  ~cCharaBase() override = default;

  // Slots 7-12: centre points in screen dots, on the last screen rectangle.
  void SetCenter(int x, int y) override;
  void SetCenterAndStop(int x, int y, cCommandState* state) override;
  void SetCenterX(int x) override;
  void SetCenterXAndStop(int x, cCommandState* state) override;
  void SetCenterY(int y) override;
  void SetCenterYAndStop(int y, cCommandState* state) override;
  // Slot 4: keeps the feet where they were (or, with the System option of
  // older versions, the top moves by the body height).
  void AdjustYForScale(int scale, int old_scale) override;

  // Slot 13: every member of the object base and of this class.
  virtual void CopyChara(const cCharaBase& source);
  // Slot 14: the item the character carries (none here).
  virtual cItem* GetHeldItem() { return nullptr; }
  // Slots 15, 16: after a move; clamp results of the kinds.
  virtual int AfterMoveX() { return 0; }
  virtual int AfterMoveY() { return 0; }
  // Slots 17, 18: the moves of a pass.
  virtual int StepX() { return 0; }
  virtual int StepY() { return 0; }
  // Slot 19: runs the character's flows; 1 when HP fell to 0.
  virtual int RunFlows(int death_pass) { return 0; }
  // Slot 20: one pass of the jump command.
  virtual void Jump(cCommandState* state) {}

  // Reset from a definition (or none) at the home position: references,
  // jump, knock-back and contact state, HP, SP, variables, sight, friction.
  void ResetState(const cEdChara* def, double home_x, double home_y, int clone_no);
  // m_HitChara centred on the picture's 32-dot cell, or standing on its bottom.
  void SetHitCharaBox(int bottom, int w, int h);
  // Puts the body on a stage cell: column and row count from the stage's
  // top-left cell.
  void PlaceAtCell(int column, int row);
  void PlaceAtColumn(int column);
  void PlaceAtRow(int row);
  void ClearContacts() { LRUD[0] = LRUD[1] = LRUD[2] = LRUD[3] = 0; }
  void SaveBox();
  void RestoreBox();
  // Gravity unless flying, riding, movement off or knocked upward.
  void ApplyCharaGravity();
  // On a floor solid for its faction, or riding.
  int IsStanding();
  // A downward move found a floor: stop, rest on the row above it, start
  // the landing flows.
  void Land();
  // An upward move found a ceiling: stop, move below it, start its flows.
  void BumpCeiling();
  void StopRiding(int mark);
  void ApplyKnockY();
  void DecayKnockX();
  void DecayKnockY();
  // a added to HP within 0 and the maximum; invincibility refuses damage
  // unless ignored; 1 when HP reached 0.
  int ChangeHp(int a, int ignore_invincible, int show);
  // The same for SP; 1 only when the maximum SP is 0 or less.
  int ChangeSp(int a, int show);
  // Knock-back from an impact s (signed byte) in direction (dx, dy), less
  // the impact resistance.
  void ApplyImpact(int s, double dx, double dy);
  void ImpactFromBody(const cCharaBase& other);
  // The knock-back speeds that move a character 16 x |c| dots in total
  // with the decay of 1/N per pass.
  static void ImpactVelocity(double* out_x, double* out_y, int a, double dx, double dy);
  // Initial y speed of a jump h dots high (negative); the hero's is damped
  // by the stage's gravity.
  double JumpSpeed(double h) const;
  double JumpSpeedHbl(int hbl) const { return JumpSpeed(double(int8_t(hbl)) * 16); }
  static int RisePasses(double v);
  int JumpTenths(int hbl) const;
  static int SightDots(int range) { return int8_t(range) * 32 / 2; }
  static double FrictionFromStop(int stop);
  // The hero's input history against a key-condition list, with tolerance
  // frames of slack between conditions.
  int KeyCheck(const cVector<cEdKeyCondition>& list, int tolerance) const;
  // One key condition on the current input only.
  static int KeyConditionNow(const cInput& input, const cEdKeyCondition& condition);
  // Flow states for flows (flows.cpp). Mode 0: the own flow list, states
  // rebuilt. Mode 1: the flows are copied into the definition before
  // position index (appended when index is not a flow position).
  void SetFlows(const cVector<cEdFlow>& flows, int placed_right, int add_mode, int index);
  // Starts every eligible flow of a start kind.
  void StartFlows(int kind);
  // Runs the active flows one pass; 1 when the run ended early because HP
  // fell to 0 (or the character vanished).
  int RunCharaFlows(int death_pass);
  // Before a frame's first pass: no flow or group counts as started.
  void ClearStartedMarks();
  // Re-points the states at the current elements of the flow list.
  void RelinkFlows();
  // Relinks when the states point elsewhere (the character was copied).
  void EnsureFlowsLinked();
  void RemoveFlow(int position);
  // 0 removes all and gives 0; else the first removed position or -1.
  int RemoveFlowsById(int id);
  // The flow operations 0-5 on a flow of this character.
  void FlowOperation(int operation, cFlowState& flow);
  // Starts the animations of the cues due at each running flow's pass.
  void StartCuedAnimations();
  void ReleaseAnims(int serial);
  void PauseAnims(int serial, int paused);

  // ---- Drawing (chara_draw.cpp) ----
  // The base animation slots from AnimeSet entry index (unless not forced
  // and already that set): one slot per animation, each looping.
  void SetAnimeSet(int index, int forced);
  // Loads a player's step list and starts it at its first frame.
  void StartAnimPlayer(cAnimPlayer& player);
  // The frame to show: steps the base animation and the flows' players
  // (unless no_step) and picks the player whose lead time ended most
  // recently among the held ones, else the first unheld one, else the
  // base animation.
  int PickFrame(int no_step);

  // ---- Damage, immunity and death (damage.cpp) ----
  // Immune to every hit for the stage's (hero or enemy) immunity time.
  void StartImmunity();
  // The same, and immune to attacker for the pair immunity time.
  void StartImmunityFrom(int attacker);
  // One pass of the counters; pair entries at 1 or less go.
  void StepImmunity();
  int IsImmune() const { return m_nImmunity > 0; }
  int IsImmuneTo(int attacker) const;
  // attacker's body hit: damage less defence, knock-back, the damage and
  // impact flows; 1 when HP reached 0.
  int TakeBodyHit(const cCharaBase& attacker);
  // The same for a shot or a sword swing (shot_pass.cpp).
  int TakeShotHit(const cShot& shot);
  // Death: the death flows at once, the score, the carried item to the
  // hero, references dropped, dying with the death effect. 1 when the
  // death was cut short by a stage clear.
  int Kill();

  // Draws a dying character's death animation (play_draw.cpp); 1 when it
  // has ended: at once without a death effect, else when the effect ends;
  // the hero after its dying wait.
  int DrawDying(int frozen);

  // Removes a character of CharaList with its cross-references; the next
  // position.
  static std::list<cChara>::iterator EraseChara(std::list<cChara>::iterator position);
  // Drops every reference this character holds or others hold to it.
  void Detach();
  // Drops the target links both ways and the shots that aim at it.
  void DropTargets();
};
