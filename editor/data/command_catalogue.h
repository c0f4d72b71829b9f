// The command catalogue: the 36 command kinds of flows and the 21 kinds of
// item commands, numbered once for the Editor's command editors, the data
// model and the Game; and the name tables that give parameter values their
// meaning. Every table is built before main and never changed.
#pragma once
#include <string>

#include "common/containers.h"

// Flow-command kinds (m_Kind of a cEdCommand whose m_IsItemCommand is 0).
enum {
  kCmdNone = 0,
  kCmdWait = 1,
  kCmdMoveLine = 2,
  kCmdMoveGround = 3,
  kCmdMoveCircle = 4,
  kCmdMoveCharge = 5,
  kCmdMoveHoming = 6,
  kCmdMoveAvoid = 7,
  kCmdMoveDisable = 8,
  kCmdTurn = 9,
  kCmdJump = 10,
  kCmdShot = 11,
  kCmdSword = 12,
  kCmdSummonBlock = 13,
  kCmdSummonChara = 14,
  kCmdSummonItem = 15,
  kCmdFlowOp = 16,
  kCmdStageClear = 17,
  kCmdGameWait = 18,
  kCmdMessage = 19,
  kCmdWarp = 20,
  kCmdSetTarget = 21,
  kCmdStatusOp = 22,
  kCmdStatusOp2 = 23,
  kCmdGetItem = 24,
  kCmdChangeGraphic = 25,
  kCmdChangeAnimeSet = 26,
  kCmdRunAnime = 27,
  kCmdRunEffect = 28,
  kCmdRunCharaEffect = 29,
  kCmdRunScrEffect = 30,
  kCmdShowPicture = 31,
  kCmdScreenColor = 32,
  kCmdChangeBack = 33,
  kCmdPlaySound = 34,
  kCmdPlayBgm = 35,
  kCmdRunCode = 36,
  kCommandKindCount = 37
};

// Item-command kinds: 1 is the item-only change of flow; item kind k from 2
// on is flow kind k + kItemCommandOffset under the same name and count.
enum { kItemCmdChangeFlow = 1, kItemCommandOffset = 15, kItemCommandKindCount = 22 };

// One catalogue record: the kind's name and the length of its m_Params.
struct cCommandKind {
  std::string m_Name;
  int m_ParamCount;
};

extern const cVector<cCommandKind> CommandCatalog;      // 37 records, record 0 empty
extern const cVector<cCommandKind> ItemCommandCatalog;  // 22 records, record 0 empty

// The catalogue record of a command, or null when kind lies outside its
// catalogue (a damaged file); the result lives as long as the program.
const cCommandKind* FindCommandKind(int is_item, int kind);
// The flow-command kind whose rules a command follows: kind itself for a flow
// command, item kind + 15 for item kinds 2 to 21, 0 for item kind 0, and -1
// for the item-only kind 1 and for every kind outside its catalogue.
int CommandFlowKind(int is_item, int kind);
// True for the kinds that hold a cEdMove (movement commands and the warp).
bool CommandUsesMove(int flow_kind);
// True for the kinds that hold a cEdShot (shot, sword and the summons).
bool CommandUsesShot(int flow_kind);

// One status item of a character or of the system: the range of the value,
// the range of a constant operand and three switches (the first is always
// 0; the second allows a percentage in a status condition, the third in a
// status operation).
struct cStatusItem {
  std::string m_Name;
  int m_Min, m_Max;
  int m_OperandMin, m_OperandMax;
  int m_Flag1, m_PercentInCondition, m_PercentInOperation;
};
extern const cVector<cStatusItem> StatusItemTable;  // 15 character status items
extern const cVector<cStatusItem> SystemItemTable;  // 5 values of the system object

// One state of a character or of the system; the stored value is the combo
// index plus m_Offset.
struct cStateItem {
  std::string m_Name;
  int m_Min, m_Max, m_Offset;
  cVector<std::string> m_ValueNames;
};
extern const cVector<cStateItem> CharaStateTable;   // 7 character states
extern const cVector<cStateItem> SystemStateTable;  // 2 system states

// Character values the state tables and the character sheet share.
extern const cVector<std::string> FlightNames;      // m_Flight
extern const cVector<std::string> InvincibleNames;  // m_Invincible
extern const cVector<std::string> GiantNames;       // m_Giant 1..10 at index 0..9

// Flow fields.
extern const cVector<std::string> TriggerNames;    // m_Trigger, 20 timings
extern const cVector<std::string> FlowIdNames;     // "-", "A" .. "Z"
extern const cVector<std::string> FlowGroupNames;  // "-", "a" .. "z"

// Command parameters.
extern const cVector<std::string> TurnNames;
extern const cVector<std::string> JumpHeightNames;
extern const cVector<std::string> FlowOpNames;
extern const cVector<std::string> FlowTargetNames;
extern const cVector<std::string> StageClearNames;
extern const cVector<std::string> MessagePosNames;
extern const cVector<std::string> MessageTimeNames;
extern const cVector<std::string> PictureTimeNames;
extern const cVector<std::string> TargetNames;
extern const cVector<std::string> TargetRangeNames;
extern const cVector<std::string> EffectPosNames;
extern const cVector<std::string> RunModeNames;
extern const cVector<std::string> BackShowNames;
extern const cVector<std::string> CalcModeNames;
extern const cVector<std::string> OperatorNames;
extern const cVector<std::string> ItemFlowOpNames;
extern const cVector<std::string> ItemFlowIdNames;  // "全て削除", "A" .. "Z"

// Objects and operands of status tests and operations.
extern const cVector<std::string> ObjectNames;           // self, target, system
extern const cVector<std::string> CharaObjectNames;      // self, target
extern const cVector<std::string> HeroObjectNames;       // player, target, system
extern const cVector<std::string> HeroCharaObjectNames;  // player, target
extern const cVector<std::string> LeftOperandNames;      // status, variable
extern const cVector<std::string> RightOperandNames;     // constant, random, status, variable
extern const cVector<std::string> VarScopeNames;         // common, stage
extern const cVector<std::string> PalettePickNames;      // common, stage palette
extern const cVector<std::string> CommonPaletteOnlyNames;
