// Flow and command stepping: building the states of a character's flows,
// starting them by their triggers, stepping their commands pass by pass,
// the flow operations and the command tables.
#include <algorithm>
#include <cmath>
#include <climits>

#include "editor/data/database.h"
#include "game/runtime/action_commands.h"
#include "editor/data/flow.h"
#include "editor/data/move_shot_params.h"
#include "game/data/game_globals.h"
#include "game/platform/input.h"
#include "game/runtime/move_commands.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scene.h"
#include "game/runtime/item_commands.h"
#include "game/runtime/stage_clear_command.h"
#include "game/runtime/presentation_commands.h"
#include "game/runtime/stage_objects.h"

// Turns a character's flow definitions into run states and steps them. SetFlows builds one state
// per flow and per command. StartFlows starts idle flows whose trigger, conditions and keys match.
// RunCharaFlows advances each active flow one pass through cFlowState::Step, which calls
// cCommandState::Execute, which dispatches through CommandExecTable. While they run, the global
// FlowRun carries the current character, flow and command to the command bodies, and StartFlows
// and RunCharaFlows clear it when done. Deletions asked by FlowOperation and ended flow groups are
// only marked while stepping, and are purged after the pass loop of RunCharaFlows.
cFlowRun FlowRun;
// Start and exec bodies are indexed by command kind; an empty entry means that kind does nothing,
// both when SetFlows sets a command up and when ExecuteCommand runs it.
tCommandStart CommandStartTable[kCommandTypes] = {};
tCommandExec CommandExecTable[kCommandTypes] = {};

namespace {
// The bodies built so far go into the tables before the program starts;
// the tables themselves are filled with zeros before any of this runs.
struct cCommandTablesInit {
  cCommandTablesInit() {
    RegisterMoveCommands();
    RegisterCharaMoveCommands();
    RegisterStageClearCommand();
    RegisterItemAndCodeCommands();
    RegisterActionCommands();
    RegisterPresentationCommands();
  }
} CommandTablesInit;
}  // namespace

namespace {
// At least 1, so a zero or negative stage setting still gives one pass and the callers that divide
// by it never divide by zero; for example m_nHitSteps 0 or -3 gives 1, and 4 gives 4.
int PassesPerFrame() { return std::max(1, int(LoadedStage.m_nHitSteps)); }

// A double held within the int range (NaN as 0).
int ToIntClamped(double v) {
  // NaN compares false against both bounds, so it must be caught first; infinities and huge
  // quotients fall into the two clamps instead of reaching int(v).
  if (std::isnan(v)) return 0;
  if (v >= double(INT_MAX)) return INT_MAX;
  if (v <= double(INT_MIN)) return INT_MIN;
  return int(v);
}

// The start direction of an input's direction bits.
int StartDirection(unsigned bits) {
  // Diagonals are tested before single directions, so left with up gives 5 even when right is held
  // too; no bits give 0.
  const bool l = bits & kDirLeft, r = bits & kDirRight, u = bits & kDirUp, d = bits & kDirDown;
  if (u && l) return 5;
  if (d && l) return 6;
  if (u && r) return 7;
  if (d && r) return 8;
  if (l) return 1;
  if (r) return 2;
  if (u) return 3;
  if (d) return 4;
  return 0;
}

// The hero reads its own player's input, the others player 1's.
const cInput* FlowInput(const cCharaBase& chara) {
  // With no heroes the first input device is used, or null if there is none; a hero gets its own
  // input, and anything else gets player 1's, falling back to the first device.
  if (Player.Size() == 0) return Input.Size() > 0 ? &Input[0] : nullptr;
  for (cHero& h : Player)
    if (&h == &chara && h.m_pInput) return h.m_pInput;
  return Player[P1].m_pInput ? Player[P1].m_pInput : (Input.Size() > 0 ? &Input[0] : nullptr);
}

bool IsMessageWaiting(const cEdCommand& c) {
  // Only a non-item message command whose parameter 6 exists and is 0 counts as waiting.
  return !c.m_IsItemCommand && c.m_Kind == kCmdMessage && c.m_Params.InRange(6) && c.m_Params[6] == 0;
}

// Frames of an animation before its first loop-marked frame.
int AnimeLeadFrames(int anime) {
  // Sums m_nTime of the frames before the first frame with m_bCommand, then multiplies by 6; for
  // example, times 2 and 3 before a marked frame give 30. An unknown animation gives 0, and an
  // animation with no marked frame sums all its frames.
  if (!Database.m_vAnime.InRange(anime)) return 0;
  int tenths = 0;
  for (const cEdAnimeFrame& f : Database.m_vAnime[anime].m_vFrames) {
    if (f.m_bCommand) break;
    tenths += f.m_nTime;
  }
  return tenths * 6;
}

// Places one cue for each command with an animation, measured in the flow's elapsed passes;
// elapsed grows only by the totals of non-parallel commands, since parallel ones run alongside and
// don't push the timeline on.
void BuildCues(cFlowState& fs) {
  const int n = PassesPerFrame();
  fs.m_Cues.clear();
  int elapsed = 0;
  for (int k = 0; k < fs.m_Commands.Size(); ++k) {
    const cEdCommand& c = *fs.m_Commands[k].m_pDef;
    if (c.m_Anime != 0) {
      const int length = AnimeLeadFrames(c.m_Anime);
      // The lead is in passes: with n 2 and a lead of 30 frames, lead is 60.
      int lead = length * n;
      cAnimCue cue;
      cue.m_nAnime = c.m_Anime;
      cue.m_nCommandTime = int16_t(c.m_Time * 6);
      cue.m_bHold = (!c.m_IsItemCommand && (c.m_Kind == kCmdJump || c.m_Kind == kCmdSword)) ? 0 : 1;
      // Walks back over the earlier non-parallel commands, spending their totals against the lead,
      // and stops once it is covered.
      for (int j = k - 1; j >= 0 && lead > 0; --j)
        if (!fs.m_Commands[j].m_pDef->m_Parallel) lead -= fs.m_Commands[j].m_nTotal;
      // When the earlier commands cover the lead, the animation starts length*n passes before this
      // command: with elapsed 100, length 30 and n 2, it starts at pass 40. That start can't be
      // negative, because elapsed is at least the totals that were subtracted.
      if (lead <= 0) {
        cue.m_nStart = elapsed - length * n;
        cue.m_nLength = int16_t(length);
      } else {
        // When the lead is not covered, the cue starts at pass 0 and skips the uncovered frames:
        // with length 30, n 2 and 20 earlier passes, 40 passes remain, so the offset is 20 and the
        // length is 10.
        const int offset = std::min(lead / n, length);
        cue.m_nStart = 0;
        cue.m_nOffset = int16_t(offset);
        cue.m_nLength = int16_t(length - offset);
      }
      fs.m_Cues.push_back(cue);
    }
    // Parallel commands do not advance the elapsed time that later cues are placed against.
    if (!c.m_Parallel) elapsed += fs.m_Commands[k].m_nTotal;
  }
}
}  // namespace

// ---- Commands ----

void cCommandState::Reset() {
  // Step calls this whenever it meets a command whose remaining count is 0, so every run of a
  // command begins with its full total and cleared per-run flags and angle sums.
  m_nRemaining = m_nTotal;
  m_bDone = 0;
  m_bFirstRun = 0;
  m_bJumpStarted = 0;
  m_nPassCount = 0;
  m_dAngleSum1 = m_dAngleSum2 = 0;
}

int ExecuteCommand(cCharaBase& chara, cCommandState& state) {
  // The kind is read as a signed byte, so values above 127 turn negative and are rejected; a
  // missing definition dispatches as kind 0.
  const int type = int8_t(state.m_pDef ? state.m_pDef->m_Kind : 0);
  if (type < 0 || type >= kCommandTypes || !CommandExecTable[type]) return 0;
  return CommandExecTable[type](chara, state);
}

int cCommandState::Execute() {
  // Sets the running command in FlowRun for the bodies. Item commands, and calls made with no
  // current character, run no body but still count down. With a total of 3 the returns are 0, 0,
  // 1, and a total of 0 or 1 finishes on the first pass; remaining is pinned at 0 so it never goes
  // negative.
  FlowRun.m_pCommand = this;
  if (FlowRun.m_pChara && m_pDef && !m_pDef->m_IsItemCommand) ExecuteCommand(*FlowRun.m_pChara, *this);
  ++m_nPassCount;
  if (--m_nRemaining > 0) return 0;
  m_nRemaining = 0;
  return 1;
}

// The distance is m_Distance plus clone_value times m_CloneDistance, times 16 unless m_Unit is 1.
// Speed type 1 derives the per-pass speed, so distance 10 over 40 passes gives 160/40 = 4. Type 2
// derives the total passes from the speed, so 160/4 gives 40. Other types change nothing.
void ResolveMoveSetting(cCommandState& state, const cEdCommand& command, int clone_value) {
  if (!command.m_Move.get()) return;
  const cEdMove& m = *command.m_Move.get();
  double distance = m.m_Distance;
  if (m.m_CloneDistance != 0) distance += double(clone_value) * m.m_CloneDistance;
  distance *= m.m_Unit == 1 ? 1.0 : 16.0;
  if (m.m_SpeedType == 1) {
    // With no passes the whole distance goes in the one pass the command runs.
    state.m_dSpeed = state.m_nTotal > 0 ? distance / state.m_nTotal : distance;
  } else if (m.m_SpeedType == 2) {
    // A speed of 0 leaves the time as it was.
    if (state.m_dSpeed != 0) state.m_nTotal = ToIntClamped(distance / state.m_dSpeed);
  }
}

// ---- Flow states ----

void cFlowState::Start(cCharaBase& chara) {
  m_bActive = 1;
  m_nCurrent = 0;
  m_nElapsed = 0;
  m_bMessageOpen = 0;
  // Remaining counts are left as they are; Stop and EndCommands zero them, so the next Step resets
  // each command before its first run.
  for (cCommandState& c : m_Commands) c.m_bDone = 0;
  // Keeps StartFlows from starting this flow again until ClearStartedMarks runs.
  m_bStartedThisFrame = 1;
  const int group = m_pDef ? m_pDef->m_FlowGroup : 0;
  // An always-triggered flow in groups 1 to kFlowGroups-1 marks its group running and started,
  // which blocks other always flows of that group in StartFlows. The marks go on FlowRun's
  // character when there is one.
  if (m_pDef && m_pDef->m_Trigger == kStartAlways && group > 0 && group < kFlowGroups) {
    cCharaBase* c = FlowRun.m_pChara ? FlowRun.m_pChara : &chara;
    c->m_GroupRunning[group] = 1;
    c->m_GroupStarted[group] = 1;
  }
  // A before-stage flow runs at once and never stays active. Each of its parallel commands whose
  // kind is at least kCmdFlowOp executes once, in order, with FlowRun pointed at this flow; an
  // abort stops the loop, and FlowRun is then restored and the flow stopped.
  if (m_pDef && m_pDef->m_Trigger == kStartBeforeStage && !m_Commands.empty()) {
    cFlowState* saved = FlowRun.m_pFlow;
    cCharaBase* saved_chara = FlowRun.m_pChara;
    FlowRun.m_pFlow = this;
    FlowRun.m_pChara = &chara;
    m_bAbort = 0;
    for (cCommandState& c : m_Commands) {
      if (c.m_pDef->m_Kind < kCmdFlowOp || !c.m_pDef->m_Parallel) continue;
      c.Execute();
      if (m_bAbort) break;
      c.m_bDone = 1;
    }
    FlowRun.m_pFlow = saved;
    FlowRun.m_pChara = saved_chara;
    Stop(chara);
  }
}

void cFlowState::Stop(cCharaBase& chara) {
  // An inactive flow is left alone, so a second Stop does not end its group again.
  if (!m_bActive) return;
  m_bActive = 0;
  EndCommands(chara);
}

void cFlowState::EndCommands(cCharaBase& chara) {
  // Zeroed counts make Step reset every command when the flow next starts; groups 0 and
  // out-of-range groups are not tracked, and ended groups are cleared after the RunCharaFlows
  // pass.
  for (cCommandState& c : m_Commands) c.m_nRemaining = 0;
  const int group = m_pDef ? m_pDef->m_FlowGroup : 0;
  if (group > 0 && group < kFlowGroups) {
    chara.m_GroupEnded[group] = 1;
    chara.m_bPurgeGroups = 1;
  }
}

// Runs commands 0 to m_nCurrent in order. Finished ones are skipped, and earlier parallel ones
// keep running beside the current one. The first unfinished non-parallel command runs and ends the
// loop, so at most one non-parallel command executes per pass. Returns 1 once the last command is
// done; m_bAbort, set by a flow operation inside a command, ends the pass early.
int cFlowState::Step() {
  FlowRun.m_pFlow = this;
  m_bAbort = 0;
  const int count = m_Commands.Size();
  for (int i = 0; i <= m_nCurrent && i < count; ++i) {
    cCommandState& c = m_Commands[i];
    if (c.m_bDone) continue;
    const cEdCommand& def = *c.m_pDef;
    if (c.m_nRemaining == 0) {
      c.Reset();
      // A freshly reset non-parallel command that is not itself a waiting message closes any open
      // message.
      if (!def.m_Parallel && !IsMessageWaiting(def)) m_bMessageOpen = 0;
    }
    const int finished = c.Execute();
    if (def.m_Parallel) {
      if (finished) {
        c.m_bDone = 1;
        if (i == count - 1) return 1;
      }
      // A parallel command reached as the current one advances m_nCurrent whether or not it
      // finished, so the next command also runs in this same pass.
      if (i == m_nCurrent) ++m_nCurrent;
      if (m_bAbort) return 0;
    } else {
      if (finished) {
        c.m_bDone = 1;
        if (IsMessageWaiting(def)) m_bMessageOpen = 1;
        if (i == count - 1) return 1;
        ++m_nCurrent;
      } else if (m_bAbort) {
        return 0;
      }
      break;
    }
  }
  // The last command may already be done from an earlier pass, for instance a parallel last
  // command; m_nElapsed counts only the passes that did not end the flow, and it is the value the
  // cue starts are matched against.
  if (count > 0 && m_Commands[count - 1].m_bDone) return 1;
  ++m_nElapsed;
  return 0;
}

void cFlowState::Pause(cCharaBase& chara) {
  // Pausing also pauses, or drops, the animation players tagged with this flow's serial; Resume
  // unpauses them.
  m_bPaused = 1;
  chara.PauseAnims(m_nSerial, 1);
}

void cFlowState::Resume(cCharaBase& chara) {
  m_bPaused = 0;
  chara.PauseAnims(m_nSerial, 0);
}

void cFlowState::StopForever(cCharaBase& chara) {
  // The flag makes StartFlows and RunCharaFlows skip this flow from now on. m_bActive is not
  // cleared, commands are ended only if the flow was active, and the animations are released in
  // every case.
  m_bStoppedForGood = 1;
  if (m_bActive) EndCommands(chara);
  chara.ReleaseAnims(m_nSerial);
}

// ---- A character's flows ----

void cCharaBase::SetFlows(const cVector<cEdFlow>& flows, int placed_right, int add_mode, int index) {
  // In mode 0 every state is rebuilt and linked by position into m_Def.m_Flows rather than into
  // the given list. In other modes the given flows are inserted into m_Def.m_Flows at index, or
  // appended when index is out of range, with blank states inserted beside them.
  const cVector<cEdFlow> given = flows;  // flows may be the own list
  int first = 0;
  if (add_mode == 0) {
    m_FlowStates.clear();
    m_FlowStates.resize(given.size());
  } else {
    const int have = m_Def.m_Flows.Size();
    first = (index >= 0 && index < have) ? index : have;
    m_Def.m_Flows.insert(m_Def.m_Flows.begin() + first, given.begin(), given.end());
    m_FlowStates.insert(m_FlowStates.begin() + first, given.size(), cFlowState());
  }
  const int n = PassesPerFrame();
  for (int k = 0; k < given.Size(); ++k) {
    cFlowState& fs = m_FlowStates[first + k];
    const cEdFlow& def = add_mode == 0 ? m_Def.m_Flows.At(k) : m_Def.m_Flows[first + k];
    fs.m_nIndex = first + k;
    fs.m_pDef = &def;
    // Each state gets a new serial, which tags the animation players its cues start.
    fs.m_nSerial = m_nFlowSerial++;
    for (const cEdKeyCondition& kc : def.m_KeyConditions) fs.m_KeyConds.push_back(&kc);
    fs.m_Commands.resize(def.m_Commands.size());
    for (int j = 0; j < def.m_Commands.Size(); ++j) {
      cCommandState& cs = fs.m_Commands[j];
      const cEdCommand& c = def.m_Commands[j];
      cs.m_pDef = &c;
      // Total passes are (time + clone number * clone time) * n * 6; time 5, clone 2, clone time 1
      // and n 2 give 7 * 2 * 6 = 84.
      cs.m_nTotal = (int(c.m_Time) + int(m_nCloneNo) * int(c.m_CloneTime)) * n * 6;
      if (c.m_Move.get()) {
        const cEdMove& m = *c.m_Move.get();
        // Speeds are per pass: speed 30 with no clone part and n 2 gives 3.0 / 2 = 1.5.
        cs.m_dSpeed = (double(m.m_Speed) + double(m_nCloneNo) * m.m_CloneSpeed) * 0.1 / n;
        if (m.m_Inertia) cs.m_dMaxSpeed = double(m.m_MaxSpeed) * 0.1 / n;
        cs.m_nDirection = m.m_Direction;
      }
      const int type = int8_t(c.m_Kind);
      if (!c.m_IsItemCommand && type >= 0 && type < kCommandTypes && CommandStartTable[type])
        CommandStartTable[type](cs, *this, placed_right);
    }
  }
  // Inserting into m_Def.m_Flows can move its elements, so every state's pointers are relinked
  // before BuildCues reads them.
  if (add_mode == 1) RelinkFlows();
  // Cues are built last, after every command's start body has run.
  for (int k = 0; k < given.Size(); ++k) BuildCues(m_FlowStates[first + k]);
}

// Points every state at the definition in the same position and rebuilds its key-condition and
// command pointers; this is needed after anything that moves or reorders m_Def.m_Flows.
void cCharaBase::RelinkFlows() {
  for (int i = 0; i < m_FlowStates.Size(); ++i) {
    cFlowState& fs = m_FlowStates[i];
    const cEdFlow& def = m_Def.m_Flows.At(i);
    fs.m_nIndex = i;
    fs.m_pDef = &def;
    fs.m_KeyConds.clear();
    for (const cEdKeyCondition& kc : def.m_KeyConditions) fs.m_KeyConds.push_back(&kc);
    for (int j = 0; j < fs.m_Commands.Size(); ++j) fs.m_Commands[j].m_pDef = &def.m_Commands.At(j);
  }
}

void cCharaBase::StartFlows(int kind) {
  EnsureFlowsLinked();
  FlowRun.m_pChara = this;
  for (cFlowState& fs : m_FlowStates) {
    const cEdFlow& d = *fs.m_pDef;
    if (d.m_Trigger != kind || fs.m_bActive || fs.m_bPaused || fs.m_bStoppedForGood || fs.m_bStartedThisFrame)
      continue;
    // Groups at or above kFlowGroups are treated as ungrouped.
    const int group = d.m_FlowGroup < kFlowGroups ? d.m_FlowGroup : 0;
    if (kind == kStartAlways && group > 0 && (m_GroupRunning[group] || m_GroupStarted[group])) continue;
    int ok;
    // With no play scene, a flow starts only when it has no conditions, or when it latches
    // conditions and they were already met.
    if (PlayScene)
      ok = PlayScene->CheckFlowConditions(fs, this);
    else
      ok = d.m_Conditions.empty() || (d.m_CondLatch && fs.m_bCondMet);
    if (!ok) continue;
    if (!d.m_KeyConditions.empty()) {
      const int keys = KeyCheck(d.m_KeyConditions, d.m_InputEase);
      // Without hold-repeat, a flow starts only on the pass its keys become true; while they stay
      // held it is skipped. For a grouped always flow, that skip also marks the group running and
      // ended, so the purge after RunCharaFlows frees it. With hold-repeat, any pass with the keys
      // true starts the flow.
      if (!d.m_HoldRepeat) {
        if (!keys) {
          fs.m_bKeysHeld = 0;
          continue;
        }
        if (fs.m_bKeysHeld) {
          if (kind == kStartAlways && group > 0) {
            m_GroupRunning[group] = 1;
            m_GroupEnded[group] = 1;
            m_bPurgeGroups = 1;
          }
          continue;
        }
        fs.m_bKeysHeld = 1;
      } else if (!keys) {
        continue;
      }
    }
    const cInput* in = FlowInput(*this);
    fs.m_nStartDir = in ? StartDirection(in->m_wDirection) : 0;
    fs.Start(*this);
  }
  FlowRun.Clear();
}

void cCharaBase::ClearStartedMarks() {
  for (cFlowState& fs : m_FlowStates) fs.m_bStartedThisFrame = 0;
  std::fill(m_GroupStarted, m_GroupStarted + kFlowGroups, 0);
}

void cCharaBase::EnsureFlowsLinked() {
  // Only the first state's pointer is checked; a mismatch, as after the character object is
  // copied, relinks every state.
  if (!m_FlowStates.empty() && (m_Def.m_Flows.empty() || m_FlowStates[0].m_pDef != &m_Def.m_Flows[0]))
    RelinkFlows();
}

int cCharaBase::RunCharaFlows(int death_pass) {
  EnsureFlowsLinked();
  FlowRun.m_pChara = this;
  // Cues are matched against m_nElapsed before this pass's Step moves it on.
  StartCuedAnimations();
  int cut = 0;
  for (int i = 0; i < m_FlowStates.Size(); ++i) {
    cFlowState& fs = m_FlowStates[i];
    if (!fs.m_bActive) continue;
    if (fs.m_Commands.empty()) {
      fs.Stop(*this);
      continue;
    }
    if (fs.m_bPaused || fs.m_bStoppedForGood) continue;
    const int kind = fs.m_pDef->m_Trigger;
    // A death pass runs only death-triggered flows.
    if (death_pass && kind != kStartDeath) continue;
    FlowRun.m_pChara = this;
    if (fs.Step()) m_FlowStates[i].Stop(*this);
    // A character that vanished, or whose HP ran out while a non-death flow ran outside a death
    // pass, skips its remaining flows this pass and returns 1.
    if (m_bVanished || (!death_pass && kind != kStartDeath && m_nHp <= 0)) {
      cut = 1;
      break;
    }
  }
  FlowRun.Clear();
  if (m_bPurgeFlows) {
    // Deletions go back to front so the positions still to be visited stay valid.
    for (int i = m_FlowStates.Size() - 1; i >= 0; --i)
      if (m_FlowStates[i].m_bDelete) RemoveFlow(i);
    m_bPurgeFlows = 0;
  }
  if (m_bPurgeGroups) {
    for (int g = 0; g < kFlowGroups; ++g)
      if (m_GroupEnded[g]) m_GroupRunning[g] = m_GroupEnded[g] = 0;
    m_bPurgeGroups = 0;
  }
  return cut;
}

void cCharaBase::RemoveFlow(int position) {
  // An out-of-range position is ignored; otherwise the state and its definition are erased
  // together and the rest are relinked, because the erase shifts their positions.
  if (!m_FlowStates.InRange(position)) return;
  m_FlowStates[position].Stop(*this);
  ReleaseAnims(m_FlowStates[position].m_nSerial);
  if (m_Def.m_Flows.InRange(position)) m_Def.m_Flows.EraseAt(position);
  m_FlowStates.EraseAt(position);
  RelinkFlows();
}

int cCharaBase::RemoveFlowsById(int id) {
  // Id 0 removes every flow and returns 0. Any other id removes every matching flow and returns
  // the first one's former position, or -1 when none matched; i is not advanced after a removal,
  // because the erase shifts the next flow into i.
  if (id == 0) {
    for (cFlowState& fs : m_FlowStates) {
      fs.Stop(*this);
      ReleaseAnims(fs.m_nSerial);
    }
    m_FlowStates.clear();
    m_Def.m_Flows.clear();
    RelinkFlows();
    return 0;
  }
  int first = -1;
  for (int i = 0; i < m_FlowStates.Size();) {
    if (m_FlowStates[i].m_pDef->m_FlowId == id) {
      if (first < 0) first = i;
      RemoveFlow(i);
    } else {
      ++i;
    }
  }
  return first;
}

void cCharaBase::FlowOperation(int operation, cFlowState& flow) {
  // Every operation except resume (3) aborts the current pass. 0 restarts, 1 stops, 2 pauses, 4
  // marks the flow for deletion after the pass, and 5 stops it for good; unknown operations only
  // abort.
  if (operation != 3) flow.m_bAbort = 1;
  switch (operation) {
    case 0:
      flow.Stop(*this);
      ReleaseAnims(flow.m_nSerial);
      flow.Start(*this);
      break;
    case 1:
      flow.Stop(*this);
      ReleaseAnims(flow.m_nSerial);
      break;
    case 2:
      flow.Pause(*this);
      break;
    case 3:
      flow.Resume(*this);
      break;
    case 4:
      flow.m_bDelete = 1;
      m_bPurgeFlows = 1;
      break;
    case 5:
      flow.StopForever(*this);
      break;
    default:
      break;
  }
}

void cCharaBase::StartCuedAnimations() {
  for (const cFlowState& fs : m_FlowStates) {
    if (!fs.m_bActive || fs.m_bPaused) continue;
    for (const cAnimCue& cue : fs.m_Cues) {
      // A cue fires only on the exact pass its start equals; paused flows are skipped, and their
      // elapsed count does not advance while paused.
      if (cue.m_nStart != fs.m_nElapsed) continue;
      cAnimPlayer p;
      p.m_nSerial = fs.m_nSerial;
      p.m_nAnime = cue.m_nAnime;
      p.m_nPos = cue.m_nOffset;
      p.m_nLength = cue.m_nLength;
      p.m_nCommandTime = cue.m_nCommandTime;
      p.m_bHold = cue.m_bHold;
      p.m_nRemaining = cue.m_nLength;
      StartAnimPlayer(p);
      m_Anims.push_back(p);
    }
  }
}

void cCharaBase::ReleaseAnims(int serial) {
  m_Anims.erase(std::remove_if(m_Anims.begin(), m_Anims.end(),
                               [serial](const cAnimPlayer& p) { return p.m_nSerial == serial; }),
                m_Anims.end());
}

void cCharaBase::PauseAnims(int serial, int paused) {
  for (int i = 0; i < m_Anims.Size();) {
    cAnimPlayer& p = m_Anims[i];
    if (p.m_nSerial != serial) {
      ++i;
      continue;
    }
    // A paused flow drops the players whose time is already over.
    if (paused && p.m_nCommandTime + p.m_nRemaining - 1 < 0) {
      m_Anims.erase(m_Anims.begin() + i);
      continue;
    }
    p.m_bPaused = paused;
    ++i;
  }
}
