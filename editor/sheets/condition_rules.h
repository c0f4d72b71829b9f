// What the condition chooser and the seven condition dialogs decide, apart
// from their windows: which button and dialog belong to each kind, what a
// new condition starts with, when 距離条件 is offered, and the enabling,
// list choice and ranges of the status condition dialog. The Win32
// dialogs (condition_dlgs_win32.*) only apply these to their controls.
#pragma once
#include <string>

#include "common/containers.h"
#include "editor/data/condition.h"

// Dialog templates of the chooser and the condition dialogs.
enum {
  kIdCondChooser = 170,
  kIdCommonVarCond = 196,
  kIdStageVarCond = 197,
  kIdCharaVarCond = 218,
  kIdStatusCond = 269,
  kIdStatusCond2 = 274,
  kIdStatusCond3 = 275,
  kIdDistanceCond = 219,
};

// One row of the chooser: the button that chooses the kind and the dialog
// that edits it (row 0, no kind, has neither).
struct cCondChooserRow {
  int m_ButtonId;
  int m_DialogId;
};
const cCondChooserRow& CondChooserRow(int kind);  // kinds outside 0..7 give row 0
// The kind of a chooser button, or -1.
int CondKindOfButton(int button_id);
// The caption of a kind's button and dialog (CondKindNames).
const std::string& CondKindCaption(int kind);

// Fields a new condition of that kind starts with (the chooser has set
// the kind already; nothing else changes).
void SetNewConditionDefaults(cEdCondition& cond);

// 距離条件 is offered for flow conditions, and for appearance conditions
// only while the character palette is the current one.
bool DistanceChoiceEnabled(int flow_condition, int palette_kind);

// A variable combo's contents.
enum eVarList { kVarListNone, kVarListChara, kVarListCommon, kVarListStage };

// Controls of dialog 269.
enum {
  kIdStatusLeftType = 11175,
  kIdStatusObject = 1400,
  kIdStatusValue = 1401,
  kIdStatusScope = 11176,
  kIdStatusVar = 1402,
  kIdStatusVarName = 1405,
  kIdStatusRightType = 11177,
  kIdStatusConst = 1403,
  kIdStatusRandMin = 1048,
  kIdStatusRandMax = 1054,
  kIdStatusObject2 = 11178,
  kIdStatusValue2 = 1176,
  kIdStatusScope2 = 11179,
  kIdStatusVar2 = 1051,
  kIdStatusVarName2 = 1052,
  kIdStatusPercent = 1175,
  kIdStatusCompare = 1407,
};

// What dialog 269 shows for the current choices.
struct cStatusCondView {
  cVector<int> m_Enabled;   // ids among the switchable controls that are enabled
  eVarList m_LeftList;      // contents of 1402
  eVarList m_RightList;     // contents of 1051
  int m_LeftValueSystem;    // 1401 lists the system values
  int m_RightValueSystem;   // 1176 lists the system values
  int m_RangeMin, m_RangeMax;  // of the right side's constant and random edits
  int m_bPercent;           // ％で指定 offered
  bool IsEnabled(int id) const;
};
// The ids whose enabling the view decides.
const cVector<int>& StatusCondSwitchedIds();
cStatusCondView StatusCondView(const cEdCondition& cond);

// The comparison range and percent flag of a left status value: the system
// table's row when the object is the system, the character table's
// otherwise. Values outside the table give the widest range, no percent.
struct cStatusRange {
  int m_Min, m_Max, m_bPercent;
};
cStatusRange StatusCompareRange(int object, int value);

// Dialog 274: the entries offered for the object and the state names of
// the chosen entry. Combo position p stands for data value p + first.
struct cState2Choice {
  cVector<std::string> m_Entries;
  int m_EntryFirst;  // 1 for a character (消滅 is not offered), 0 for the system
  cVector<std::string> m_States;
  int m_StateFirst;  // the entry's minimum
  int m_Entry;       // the entry kept, brought into the list's range
  int m_State;       // the state kept, brought into the entry's range
};
cState2Choice State2Choice(int object, int entry, int state);

// Which condition dialogs write data\GValInfo.dat right after a rename
// (the common-variable dialog only; the status dialog leaves it to the
// Editor's shut-down).
bool RenameWritesValInfo(int dialog_id);
// The "_" button with nothing selected (combo data 0) only beeps.
bool RenameHasVariable(int combo_data);
