/*
 * Folds the play state after a frame into one 64-bit FNV-1a value: the global play data, player
 * 1's input, the scene's timers and scroll axes, the random state, the heroes, characters, shots
 * and items, and the display objects. PlayStateHash walks these in a fixed order and hands each
 * field to one cHasher, whose running m_Hash is the only state they share; AddChara and AddShots
 * feed that same hasher. The result depends on the order of the calls as well as on the values, so
 * moving, adding or removing a field changes every hash from that frame on.
 */
#include "game/runtime/play_state_hash.h"

#include <cstring>

#include "game/data/game_globals.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/shot.h"
#include "game/runtime/stage_objects.h"

namespace {
// FNV-1a over the bytes of each value.
class cHasher {
 public:
  // Copies the value into a byte buffer and folds in each byte: xor it in, then multiply by the
  // 64-bit FNV prime, wrapping modulo 2^64. A double goes in by its bit pattern, so 0.0 and -0.0
  // hash differently.
  template <class T>
  void Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) m_Hash = (m_Hash ^ b) * 1099511628211ull;
  }
  // The element count goes in first, so that neighbouring lists cannot blur: {1,2} followed by {}
  // and {1} followed by {2} both feed 1, 2, but their counts differ.
  template <class List>
  void AddList(const List& list) {
    Add(list.size());
    for (const auto& v : list) Add(v);
  }
  // The FNV-1a offset basis; a hasher given nothing returns this value.
  uint64_t m_Hash = 14695981039346656037ull;
};

// A character's body, motion, status, riding, immunity, variables and flow
// and command states.
void AddChara(cHasher& h, const cCharaBase& c) {
  for (double v : {c.m_dX, c.m_dY, c.m_dVX, c.m_dVY, c.m_dInertiaX, c.m_dInertiaY, c.m_dKnockX, c.m_dKnockY})
    h.Add(v);
  // Each flag and counter is widened to int, so a bool adds four bytes and the hash does not
  // change if a member's own type changes width.
  for (int v :
       {c.m_bRight, c.m_nHp, c.m_nSp, c.m_bFalling, c.m_bJumping, c.m_bJumpAir, c.m_bJumpCut, c.m_bMoving,
        c.m_nAnime, c.m_bDying, c.m_nDyingFrames, c.m_bRiding, c.m_nRideSerial, c.m_nImmunity})
    h.Add(v);
  h.AddList(c.m_Vars);
  // The statuses a code statement can change in the definition's copy.
  const cEdChara& d = c.m_Def;
  // The definition's fields are cast to int for the same reason; m_nSight rides along in this
  // list.
  for (int v : {int(d.m_Hp), int(d.m_Sp), int(d.m_CharaId), int(d.m_Z), int(d.m_MarkNo), int(d.m_SightRange),
                int(d.m_BodyPower), int(d.m_BodyImpact), int(d.m_Defence), int(d.m_ImpactResist),
                int(d.m_StopEase), int(d.m_Score), c.m_nSight})
    h.Add(v);
  // The count goes first here too, as in AddList, before each attacker and its passes.
  h.Add(c.m_PairImmunity.size());
  for (const cPairImmunity& p : c.m_PairImmunity) {
    h.Add(p.m_nAttacker);
    h.Add(p.m_nPasses);
  }
  h.Add(c.m_FlowStates.size());
  for (const cFlowState& f : c.m_FlowStates) {
    for (int v : {f.m_bActive, f.m_bPaused, f.m_bStoppedForGood, f.m_nCurrent, f.m_nElapsed, f.m_nStartDir,
                  f.m_bKeysHeld, int(f.m_bCondMet)})
      h.Add(v);
    for (const cCommandState& k : f.m_Commands) {
      for (int v : {k.m_bDone, k.m_nTotal, k.m_nRemaining, k.m_nPassCount, k.m_bFirstRun, k.m_bJumpStarted})
        h.Add(v);
      for (double v : {k.m_dSpeed, k.m_dStepX, k.m_dStepY}) h.Add(v);
    }
  }
}

// The shots of the stage: where they are, how they move and what their
// movement type has done.
void AddShots(cHasher& h, const cPlayScene& scene) {
  h.Add(scene.m_lstShot.size());
  h.Add(scene.m_nNextShotId);
  for (const cShot& s : scene.m_lstShot) {
    for (double v : {s.m_dX, s.m_dY, s.m_dVx, s.m_dVy, s.m_dVX, s.m_dVY, s.m_dWavePhase}) h.Add(v);
    // The target is hashed by its serial, with -1 for none, so the hash does not depend on where
    // objects sit in memory; of the struck list only its size counts.
    for (int v : {s.m_nSerial, s.m_nFaction, s.m_bRight, s.m_nDistLeft, s.m_nLifeLeft, s.m_nMoveStep, s.m_nSwordPos,
                  s.m_bMoveDone, s.m_bFloat, int(s.m_lstStruck.size()), s.m_pTarget ? s.m_pTarget->m_nSerial : -1})
      h.Add(v);
  }
}
}  // namespace

uint64_t PlayStateHash(const cPlayScene& scene) {
  cHasher h;
  const cStorySave& play = PlayData;
  for (int32_t v : {play.m_nLives, play.m_nScore, play.m_nPlayScore, play.m_nTotalScore, play.m_nSumRestTime,
                    play.m_nSumClearTime, play.m_nSumRestHP, play.m_nSumRestSP, play.m_nWorld,
                    play.m_nStageNo, play.m_nBgm})
    h.Add(v);
  h.AddList(play.m_CommonVar);
  // With no input state nothing is added for input, so a frame without input and one with it do
  // not collide by position.
  if (Input.Size() > 0) {
    h.Add(Input[0].m_wDirection);
    h.Add(Input[0].m_wButtons);
  }
  for (int v : {scene.m_nPhase, scene.m_nFrames, scene.m_nTime, scene.m_nTimeLeft, scene.m_nPassCount,
                scene.m_nStageEnd, scene.m_nSeed})
    h.Add(v);
  // Both axes go in the same order: position, speed, auto flag, at-limit flag.
  for (const cScrollAxis* axis : {&scene.m_ScrollX, &scene.m_ScrollY}) {
    h.Add(axis->m_dPos);
    h.Add(axis->m_dSpeed);
    h.Add(axis->m_bAuto);
    h.Add(axis->m_bAtLimit);
  }
  h.Add(scene.m_bStatusChanged);
  h.Add(scene.m_nNextPart);
  for (int32_t v : {LoadedStage.m_nAutoScrollX, LoadedStage.m_nAutoScrollY}) h.Add(v);
  h.AddList(scene.m_vStageVar);
  // The random generator's state, so that a replay drifts visibly as soon as one extra number is
  // drawn.
  h.Add(PlayRandState());
  // Each hero adds its common character state, then the hero-only jump and block fields.
  for (const cHero& hero : Player) {
    AddChara(h, hero);
    for (int v : {hero.m_nJumpHold, hero.m_bJumpReady, hero.m_bNoJump, hero.m_bJumpRan, hero.m_nBlockAction,
                  hero.m_nBlockTime})
      h.Add(v);
  }
  for (const cChara& chara : CharaList) {
    AddChara(h, chara);
    for (int v : {chara.m_nSerial, chara.m_nLife, chara.m_bActive, chara.m_bActing, chara.m_bInRange,
                  chara.m_bActivated, chara.m_nWallSide, chara.m_bWallTurn})
      h.Add(v);
    // A second pass over the command states adds the aiming and turning fields that AddChara
    // leaves out.
    for (const cFlowState& f : chara.m_FlowStates)
      for (const cCommandState& k : f.m_Commands) {
        for (int v : {k.m_nTurn, k.m_nCycle, k.m_nAimX, k.m_nAimY}) h.Add(v);
        h.Add(k.m_dAngleSum1);
        h.Add(k.m_dAngleSum2);
      }
  }
  AddShots(h, scene);
  for (const cItem& item : ItemList) {
    h.Add(item.m_dX);
    h.Add(item.m_dY);
    for (int v : {item.m_nSerial, item.m_nLife, item.m_bActive, item.m_bOnScreen}) h.Add(v);
  }
  // Texts, effects, pictures, the screen effect and the characters'
  // effects and graphics.
  for (const cTextObj& t : scene.m_lstText)
    for (int v : {t.m_nKind, t.m_nPos, t.m_nTime, t.m_nShowMode, t.m_nOwnerId, t.m_bZoom, int(t.m_dZoom)}) h.Add(v);
  for (const cEffectObj& e : scene.m_lstEffect) {
    h.Add(e.m_dX);
    h.Add(e.m_dY);
    for (int v : {e.m_nIndex, e.m_nWidth, e.m_nHeight, e.m_Anime.Entry(), e.m_Anime.Count()}) h.Add(v);
  }
  for (const cPictureObj& p : scene.m_lstPicture)
    for (int v : {p.m_nIndex, int(p.m_dX), int(p.m_dY), p.m_nWidth, p.m_nTime}) h.Add(v);
  h.Add(scene.m_ScrEffect.m_nIndex);
  h.Add(scene.m_ScrEffect.m_dValue);
  // A separate pass over the characters adds effects and graphics after all other objects, keeping
  // the order of the earlier fields unchanged.
  for (const cChara& chara : CharaList) {
    for (int v : {chara.m_Effect.m_nIndex, chara.m_nGraphicNo, int(chara.m_Def.m_GraphicShift),
                  chara.m_nPickedFrame, chara.m_Anims.Size()})
      h.Add(v);
    h.Add(chara.m_Effect.m_dValue);
  }
  return h.m_Hash;
}
