/*
 * Builds the flows, conditions and commands of the demo's characters and items in memory, using
 * small local builders. Cmd makes a command from NewCommand plus an optional setter, Params fills
 * parameter slots by index, Cond and Keys make condition records, and Flow sets a flow's ID, group
 * and trigger. The showcase builders cover nearly every command and condition kind. The cast
 * builders wrap one or two commands in Always, a flow whose ID, group and trigger are all 0.
 * Everything is returned by value; nothing here touches files.
 */
#include "demo/demo_flows.h"

#include <functional>
#include <initializer_list>
#include <utility>

#include "editor/data/command_catalogue.h"

namespace {

// A command of kind with its parameter list and blocks, then the setter.
cEdCommand Cmd(int kind, const std::function<void(cEdCommand&)>& set = nullptr, int item = 0) {
  // item 0 asks NewCommand for a flow command and 1 for an item command; a null setter leaves the
  // command as NewCommand built it.
  cEdCommand c = NewCommand(item, kind);
  if (set) set(c);
  return c;
}
// Writes each (index, value) pair only when the index lies inside the command's parameter list, so
// an index past the catalogue's count is dropped without notice: {{9, 6}} does nothing on a list
// of nine slots.
void Params(cEdCommand& c, std::initializer_list<std::pair<int, int>> values) {
  for (auto& v : values)
    if (c.m_Params.InRange(v.first)) c.m_Params[v.first] = v.second;
}

// Unlike Cmd, set is called without a check, so it must not be empty.
cEdCondition Cond(int kind, const std::function<void(cEdCondition&)>& set) {
  cEdCondition c;
  c.m_Kind = static_cast<int8_t>(kind);
  set(c);
  return c;
}

// Every key condition built here has the fixed timing window 1 to 20; judge goes into
// m_KeyCondType and anyTime into the no-maximum flag.
cEdKeyCondition Keys(std::initializer_list<int> pressed, int judge, int anyTime) {
  cEdKeyCondition k;
  for (int key : pressed) k.m_Keys[key] = kKeyPressed;
  k.m_KeyCondType = static_cast<uint8_t>(judge);
  k.m_NoTimeMax = static_cast<uint8_t>(anyTime);
  k.m_TimeMin = 1;
  k.m_TimeMax = 20;
  return k;
}

// All three fields are narrowed to uint8_t, so values above 255 wrap.
cEdFlow Flow(int id, int group, int trigger) {
  cEdFlow f;
  f.m_FlowId = static_cast<uint8_t>(id);
  f.m_FlowGroup = static_cast<uint8_t>(group);
  f.m_Trigger = static_cast<uint8_t>(trigger);
  return f;
}

// Patrol: conditions of every kind, movements, shots and the sword.
cEdFlow PatrolFlow() {
  cEdFlow f = Flow(1, 0, 0);
  // Seven conditions, one for each condition kind constant; fields not set in a lambda keep
  // cEdCondition's defaults.
  f.m_Conditions = {
      Cond(kCondCommonVar, [](cEdCondition& c) { c.m_VarNo = 1, c.m_Value = 0; }),
      Cond(kCondStageVar, [](cEdCondition& c) { c.m_VarNo = 2, c.m_Value = 3, c.m_Compare = 3; }),
      Cond(kCondCharaVar, [](cEdCondition& c) { c.m_VarNo = 1, c.m_Value = 5, c.m_Compare = 2; }),
      Cond(kCondStatus,
           [](cEdCondition& c) { c.m_Status = 1, c.m_Value = 50, c.m_Percent = 1, c.m_Compare = 2; }),
      Cond(kCondState, [](cEdCondition& c) { c.m_Status = 5, c.m_VarNo = 1; }),
      Cond(kCondPosition, [](cEdCondition& c) { c.m_Status = 3; }),
      Cond(kCondDistance, [](cEdCondition& c) { c.m_Direction = 1, c.m_Value = 12; }),
  };
  f.m_Commands = {
      Cmd(kCmdWait, [](cEdCommand& c) { c.m_Time = 30; }),
      Cmd(kCmdMoveLine, [](cEdCommand& c) { c.m_Time = 20, c.m_Move->m_Speed = 15; }),
      Cmd(kCmdMoveGround,
          [](cEdCommand& c) { c.m_Move->m_SpeedType = 2, c.m_Move->m_Speed = 20, c.m_Move->m_Distance = 4; }),
      Cmd(kCmdMoveCircle,
          [](cEdCommand& c) { c.m_Time = 40, c.m_Move->m_Distance = 360, c.m_Move->m_Radius = 3; }),
      Cmd(kCmdMoveCharge, [](cEdCommand& c) { c.m_Time = 10, c.m_Move->m_Speed = 40; }),
      Cmd(kCmdMoveHoming, [](cEdCommand& c) { c.m_Time = 20, c.m_Parallel = 1; }),
      Cmd(kCmdMoveAvoid, [](cEdCommand& c) { c.m_Time = 10; }),
      Cmd(kCmdTurn,
          [](cEdCommand& c) {
            Params(c, {{0, 2}});
          }),
      Cmd(kCmdJump,
          [](cEdCommand& c) {
            Params(c, {{2, 6}});
          }),
      Cmd(kCmdShot,
          [](cEdCommand& c) {
            // The comma operator makes these consecutive assignments to the command's shot record.
            c.m_Time = 10, c.m_Shot->m_Count = 3, c.m_Shot->m_Formation = 2, c.m_Shot->m_FormParams[0] = 30;
            c.m_Shot->m_Speed = 40, c.m_Shot->m_Power = 10, c.m_Shot->m_MoveType = 1,
            c.m_Shot->m_GraphicNo = 1;
          }),
      Cmd(kCmdSword, [](cEdCommand& c) { c.m_Time = 4, c.m_Shot->m_Power = 20; }),
      Cmd(kCmdMoveDisable, [](cEdCommand& c) { c.m_Time = 5; }),
  };
  return f;
}

// Jump on a key: key conditions, summons, flows, messages and the status.
cEdFlow KeyFlow() {
  cEdFlow f = Flow(2, 1, 0);
  // Two key conditions: button 1 alone with judge 0 and no time maximum, and keys 2 and 12 with
  // judge 1 within the 1 to 20 window.
  f.m_KeyConditions = {Keys({11}, 0, 1), Keys({2, 12}, 1, 0)};
  f.m_Commands = {
      Cmd(kCmdSummonBlock, [](cEdCommand& c) { c.m_Shot->m_SummonNo = 1; }),
      Cmd(kCmdSummonChara, [](cEdCommand& c) { c.m_Shot->m_SummonNo = 1; }),
      Cmd(kCmdSummonItem, [](cEdCommand& c) { c.m_Shot->m_SummonNo = 1; }),
      Cmd(kCmdFlowOp,
          [](cEdCommand& c) {
            Params(c, {{1, 2}, {2, 3}});
          }),
      Cmd(kCmdGameWait,
          [](cEdCommand& c) {
            Params(c, {{0, 30}});
          }),
      Cmd(kCmdMessage,
          [](cEdCommand& c) {
            c.m_Text = "こんにちは！", Params(c, {{6, 2}, {7, 40}});
          }),
      Cmd(kCmdWarp, [](cEdCommand& c) { c.m_Move->m_Direction = 6, c.m_Move->m_Distance = 4; }),
      Cmd(kCmdSetTarget,
          [](cEdCommand& c) {
            Params(c, {{0, 2}});
          }),
      Cmd(kCmdStatusOp,
          [](cEdCommand& c) {
            Params(c, {{4, 1}, {5, 1}, {7, 10}});
          }),
      Cmd(kCmdStatusOp,
          [](cEdCommand& c) {
            Params(c, {{0, 1}, {2, 1}, {6, 1}, {8, 1}, {9, 6}});
          }),
      Cmd(kCmdStatusOp2,
          [](cEdCommand& c) {
            Params(c, {{1, 3}, {2, 1}});
          }),
      Cmd(kCmdGetItem,
          [](cEdCommand& c) {
            Params(c, {{1, 1}});
          }),
  };
  return f;
}

// Showing off: graphics, effects, pictures, colours and sounds.
cEdFlow ShowFlow() {
  // Trigger 1, while every other flow built in this file uses 0.
  cEdFlow f = Flow(3, 0, 1);
  f.m_Conditions = {Cond(kCondStatus, [](cEdCondition& c) {
    c.m_Object = 2, c.m_Status = 0, c.m_RightType = 1, c.m_RandMin = 10, c.m_RandMax = 20, c.m_Compare = 3;
  })};
  f.m_Commands = {
      Cmd(kCmdChangeGraphic,
          [](cEdCommand& c) {
            Params(c, {{1, 2}});
          }),
      Cmd(kCmdChangeAnimeSet),
      Cmd(kCmdRunAnime,
          [](cEdCommand& c) {
            Params(c, {{0, 1}});
          }),
      Cmd(kCmdRunEffect,
          [](cEdCommand& c) {
            Params(c, {{0, 1}, {6, 100}});
          }),
      Cmd(kCmdRunCharaEffect,
          [](cEdCommand& c) {
            Params(c, {{0, 1}, {1, 2}});
          }),
      Cmd(kCmdRunScrEffect,
          [](cEdCommand& c) {
            Params(c, {{0, 1}});
          }),
      Cmd(kCmdShowPicture,
          [](cEdCommand& c) {
            // Picture 1 "見本" in the middle of the screen for 3 s.
            Params(c, {{0, 1}, {7, 100}, {8, 2}, {9, 30}});
          }),
      Cmd(kCmdScreenColor,
          [](cEdCommand& c) {
            Params(c, {{0, 255}, {3, 40}, {5, 10}});
          }),
      Cmd(kCmdChangeBack,
          [](cEdCommand& c) {
            Params(c, {{0, 1}, {1, 2}});
          }),
      Cmd(kCmdPlaySound,
          [](cEdCommand& c) {
            Params(c, {{0, 1}});
          }),
      Cmd(kCmdPlayBgm,
          [](cEdCommand& c) {
            Params(c, {{0, 1}});
          }),
      Cmd(kCmdRunCode, [](cEdCommand& c) { c.m_Text = "my.hp = rand(1 , 6) * 10"; }),
  };
  return f;
}

// The hero walks while an arrow key is held: both walks share group "a",
// so one ends before the other starts.
cEdFlow WalkFlow(int key, int direction) {
  // ID 0 and group 1; the two walks differ only in key and direction, and m_HoldRepeat reruns the
  // flow while the key stays down.
  cEdFlow f = Flow(0, 1, 0);
  f.m_KeyConditions = {Keys({key}, 0, 1)};
  f.m_HoldRepeat = 1;
  f.m_Commands = {Cmd(kCmdMoveLine, [direction](cEdCommand& c) {
    c.m_Time = 1, c.m_Move->m_Direction = static_cast<int8_t>(direction), c.m_Move->m_Speed = kDemoHeroSpeed;
  })};
  return f;
}

// Z (button 1) jumps; the longer it is held, the higher, up to the
// command's height.
cEdFlow JumpFlow() {
  cEdFlow f = Flow(0, 0, 0);
  f.m_KeyConditions = {Keys({kKeyButton1}, 0, 1)};
  f.m_Commands = {Cmd(kCmdJump, [](cEdCommand& c) { Params(c, {{0, 1}, {2, kDemoHeroJumpHbl}}); })};
  return f;
}

// One flow that starts whenever it is not running.
cEdFlow Always(std::initializer_list<cEdCommand> commands) {
  // ID, group and trigger all stay 0, so every flow made here shares ID 0.
  cEdFlow f = Flow(0, 0, 0);
  for (const cEdCommand& c : commands) f.m_Commands.push_back(c);
  return f;
}

}  // namespace

cVector<cEdFlow> DemoPatrolFlows(int speed) {
  return {Always({Cmd(kCmdMoveGround, [speed](cEdCommand& c) {
    c.m_Time = 50, c.m_Move->m_Speed = static_cast<int16_t>(speed);
  })})};
}

// radius is narrowed to int16_t, so values beyond 32767 wrap.
cVector<cEdFlow> DemoCircleFlows(int radius) {
  return {Always({Cmd(kCmdMoveCircle, [radius](cEdCommand& c) {
    c.m_Time = 60, c.m_Move->m_SpeedType = 1, c.m_Move->m_Speed = 60, c.m_Move->m_Angle = 0;
    c.m_Move->m_Distance = 360, c.m_Move->m_Radius = static_cast<int16_t>(radius);
  })})};
}

cVector<cEdFlow> DemoChargeFlows(int reach) {
  // The charge lasts 8 and the rest 10 in command time; the flow starts only while the distance
  // condition holds, with reach stored in m_Value.
  cEdFlow f = Always({Cmd(kCmdMoveCharge, [](cEdCommand& c) { c.m_Time = 8, c.m_Move->m_Speed = 40; }),
                      Cmd(kCmdWait, [](cEdCommand& c) { c.m_Time = 10; })});
  f.m_Conditions = {Cond(kCondDistance, [reach](cEdCondition& c) {
    c.m_Direction = 0, c.m_Value = reach, c.m_Compare = 0;
  })};
  return {f};
}

cVector<cEdFlow> DemoHomingFlows(int interval) {
  // The interval is stored in m_Radius; the speed and time are fixed.
  return {Always({Cmd(kCmdMoveHoming, [interval](cEdCommand& c) {
    c.m_Time = 30, c.m_Move->m_Speed = 12, c.m_Move->m_Radius = static_cast<int16_t>(interval);
  })})};
}

cVector<cEdFlow> DemoGuardFlows() {
  return {Always({Cmd(kCmdTurn, [](cEdCommand& c) {
    c.m_Time = 5;
    Params(c, {{0, 2}});
  })})};
}

// Copies params into consecutive slots starting at 0. k advances only after a write, so once a
// slot is out of range every later value is dropped: {a, b, c} on a kind with two slots writes a
// and b and drops c. time is narrowed to int16_t.
cEdCommand DemoCommand(int kind, std::initializer_list<int> params, int time) {
  cEdCommand c = NewCommand(0, kind);
  int k = 0;
  for (int p : params)
    if (c.m_Params.InRange(k)) c.m_Params[k++] = p;
  c.m_Time = (int16_t)time;
  return c;
}

// Right walks in direction 3 and left in direction 2; both share group 1 from WalkFlow, while the
// jump flow is in group 0.
cVector<cEdFlow> DemoHeroFlows() { return {WalkFlow(kKeyRight, 3), WalkFlow(kKeyLeft, 2), JumpFlow()}; }

cVector<cEdFlow> DemoCharaFlows() { return {PatrolFlow(), KeyFlow(), ShowFlow()}; }

cVector<cEdCommand> DemoItemCommands() {
  // Every entry passes item 1 to NewCommand; the last three take a flow command kind minus
  // kItemCommandOffset as their item kind.
  return {
      Cmd(kItemCmdChangeFlow, nullptr, 1),
      Cmd(
          kCmdPlaySound - kItemCommandOffset,
          [](cEdCommand& c) {
            Params(c, {{0, 1}});
          },
          1),
      Cmd(
          kCmdStatusOp - kItemCommandOffset,
          [](cEdCommand& c) {
            Params(c, {{4, 1}, {5, 1}, {7, 5}});
          },
          1),
      Cmd(
          kCmdRunCode - kItemCommandOffset, [](cEdCommand& c) { c.m_Text = "C1 = C1 + 1"; }, 1),
  };
}

cVector<cEdFlow> DemoDiceFlows() {
  // Only the last of the three commands has time 5, the half second in the header's cadence; the
  // first two have time 0.
  auto code = [](const char* text, int time) {
    return Cmd(kCmdRunCode, [text, time](cEdCommand& c) { c.m_Time = int16_t(time), c.m_Text = text; });
  };
  return {Always({code("v1 = rand(1, 6)", 0), code("C2 = C2 + v1", 0), code("v2 = v2 + 1", 5)})};
}
