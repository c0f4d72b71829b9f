/*
 * Works out what the condition chooser and the condition dialogs show and start with, apart from
 * any window. It maps each kind to its chooser row, sets a new condition's defaults, and decides
 * which controls of the status dialog are enabled, which variable list each side shows and what
 * range the right side accepts. It also brings the state dialog's entry and state into range.
 * StatusCondView builds on SideVarList and StatusCompareRange, and State2Choice reads the state
 * tables. The only state kept is function-local static constants.
 */
#include "editor/sheets/condition_rules.h"

#include <algorithm>

#include "editor/data/command_catalogue.h"

namespace {

// Indexed by condition kind. Row 0 holds zeros and serves as the fallback for kinds out of range,
// so lookups never leave the table.
const cCondChooserRow kChooserRows[kCondKindCount] = {
    {0, 0},
    {1267, kIdCommonVarCond},
    {1268, kIdStageVarCond},
    {1269, kIdCharaVarCond},
    {1270, kIdStatusCond},
    {1271, kIdStatusCond2},
    {1272, kIdStatusCond3},
    {1273, kIdDistanceCond},
};

// Left and right operands of dialog 269.
enum { kLeftStatus = 0, kLeftVariable = 1 };
enum { kRightConst = 0, kRightRandom = 1, kRightStatus = 2, kRightVariable = 3 };

// The variable list of one side: a status value of a character whose value
// is row 0 (キャラ変数) lists the chara variables; any other status value
// has none; a variable lists the names of its scope.
eVarList SideVarList(bool is_status, bool is_variable, int object, int value, int scope) {
  // Example: a character object with value 0 gives the chara list, value 3 gives none, and the
  // system object gives none whatever its value.
  if (is_status) return object != kObjectSystem && value == 0 ? kVarListChara : kVarListNone;
  // Scope 1 picks the stage variables; any other scope, 0 included, picks the common ones.
  if (is_variable) return scope == 1 ? kVarListStage : kVarListCommon;
  return kVarListNone;
}

}  // namespace

const cCondChooserRow& CondChooserRow(int kind) {
  // Example: kind -1 or kind 9 both give row 0, {0, 0}.
  return kChooserRows[kind >= 0 && kind < kCondKindCount ? kind : 0];
}

int CondKindOfButton(int button_id) {
  // Starts at 1, so row 0's zero button id never maps a button to the no-kind row.
  for (int k = 1; k < kCondKindCount; ++k)
    if (kChooserRows[k].m_ButtonId == button_id) return k;
  return -1;
}

const std::string& CondKindCaption(int kind) {
  // A static empty string, so the returned reference stays valid for kinds outside CondKindNames.
  static const std::string none;
  return CondKindNames.InRange(kind) ? CondKindNames[kind] : none;
}

void SetNewConditionDefaults(cEdCondition& cond) {
  switch (cond.m_Kind) {
    case kCondCommonVar:
    case kCondStageVar:
    case kCondCharaVar:
      cond.m_VarNo = 1;
      break;
    case kCondStatus:
      cond.m_VarNo = 1;
      cond.m_RightVarNo = 1;
      break;
    case kCondState:
      cond.m_Status = 1;
      break;
    case kCondDistance:
      cond.m_Value = 10;
      break;
    // Other kinds, such as none or position, keep every field as the chooser left it.
    default:
      break;
  }
}

bool DistanceChoiceEnabled(int flow_condition, int palette_kind) {
  // Example: flow_condition 0 with palette_kind 1 gives true; flow_condition 0 with palette_kind 2
  // gives false.
  return flow_condition != 0 || palette_kind == 1;
}

cStatusRange StatusCompareRange(int object, int value) {
  const cVector<cStatusItem>& table = object == kObjectSystem ? SystemItemTable : StatusItemTable;
  // An out-of-table value gives the same ±999999, no-percent range that StatusCondView uses for a
  // variable on the left.
  if (!table.InRange(value)) return {-999999, 999999, 0};
  const cStatusItem& row = table[value];
  return {row.m_OperandMin, row.m_OperandMax, row.m_PercentInCondition};
}

const cVector<int>& StatusCondSwitchedIds() {
  // The full set StatusCondView decides on; an id here that is missing from m_Enabled belongs to a
  // control left disabled.
  static const cVector<int> ids = {kIdStatusObject, kIdStatusValue,   kIdStatusScope,    kIdStatusVar,
                                   kIdStatusVarName, kIdStatusConst,  kIdStatusRandMin,  kIdStatusRandMax,
                                   kIdStatusObject2, kIdStatusValue2, kIdStatusScope2,   kIdStatusVar2,
                                   kIdStatusVarName2, kIdStatusPercent};
  return ids;
}

bool cStatusCondView::IsEnabled(int id) const {
  return std::find(m_Enabled.begin(), m_Enabled.end(), id) != m_Enabled.end();
}

cStatusCondView StatusCondView(const cEdCondition& c) {
  cStatusCondView v{};
  // Any left type other than kLeftVariable is treated as a status value, unknown values included.
  const bool left_status = c.m_LeftType != kLeftVariable;
  if (left_status) {
    v.m_Enabled.push_back(kIdStatusObject);
    v.m_Enabled.push_back(kIdStatusValue);
  } else {
    v.m_Enabled.push_back(kIdStatusScope);
  }
  v.m_LeftList = SideVarList(left_status, !left_status, c.m_Object, c.m_Status, c.m_VarScope);
  if (v.m_LeftList != kVarListNone) v.m_Enabled.push_back(kIdStatusVar);
  // Only the common and stage lists get the name edit. A chara variable list gets the combo but no
  // name edit.
  if (v.m_LeftList == kVarListCommon || v.m_LeftList == kVarListStage) v.m_Enabled.push_back(kIdStatusVarName);

  switch (c.m_RightType) {
    case kRightConst:
      v.m_Enabled.push_back(kIdStatusConst);
      break;
    case kRightRandom:
      v.m_Enabled.push_back(kIdStatusRandMin);
      v.m_Enabled.push_back(kIdStatusRandMax);
      break;
    case kRightStatus:
      v.m_Enabled.push_back(kIdStatusObject2);
      v.m_Enabled.push_back(kIdStatusValue2);
      break;
    case kRightVariable:
      v.m_Enabled.push_back(kIdStatusScope2);
      break;
    default:
      break;
  }
  // The right side is a status only for kRightStatus and a variable only for kRightVariable, so
  // constant and random give no list.
  v.m_RightList = SideVarList(c.m_RightType == kRightStatus, c.m_RightType == kRightVariable, c.m_RightObject,
                              c.m_RightStatus, c.m_RightVarScope);
  if (v.m_RightList != kVarListNone) v.m_Enabled.push_back(kIdStatusVar2);
  if (v.m_RightList == kVarListCommon || v.m_RightList == kVarListStage) v.m_Enabled.push_back(kIdStatusVarName2);

  v.m_LeftValueSystem = c.m_Object == kObjectSystem;
  v.m_RightValueSystem = c.m_RightObject == kObjectSystem;
  // A variable on the left keeps the widest range; a status value gives the
  // range of its own row (the system's row for the system object).
  const cStatusRange r = left_status ? StatusCompareRange(c.m_Object, c.m_Status) : cStatusRange{-999999, 999999, 0};
  v.m_RangeMin = r.m_Min;
  v.m_RangeMax = r.m_Max;
  // Percent needs a status on the left; a variable on the left never offers it, even when the row
  // would.
  v.m_bPercent = left_status && r.m_bPercent;
  if (v.m_bPercent) v.m_Enabled.push_back(kIdStatusPercent);
  return v;
}

cState2Choice State2Choice(int object, int entry, int state) {
  cState2Choice out{};
  const bool system = object == kObjectSystem;
  const cVector<cStateItem>& table = system ? SystemStateTable : CharaStateTable;
  // A character starts at row 1, so combo position p stands for entry p + 1; the system starts at
  // 0.
  out.m_EntryFirst = system ? 0 : 1;
  for (int i = out.m_EntryFirst; i < table.Size(); ++i) out.m_Entries.push_back(table[i].m_Name);
  const int last = table.Size() - 1;
  // Example: a character table of size 6 turns entry 9 into 5 and entry 0 into 1.
  out.m_Entry = std::clamp(entry, out.m_EntryFirst, last);
  const cStateItem& item = table[out.m_Entry];
  out.m_States = item.m_ValueNames;
  out.m_StateFirst = item.m_Min;
  // The state is clamped to min through min + names - 1, and to min alone when there are no names.
  // Example: min 0 with 3 names turns state 7 into 2.
  out.m_State = std::clamp(state, item.m_Min, item.m_Min + std::max(0, item.m_ValueNames.Size() - 1));
  return out;
}

bool RenameWritesValInfo(int dialog_id) { return dialog_id == kIdCommonVarCond; }

// Combo data 0 means no variable is selected.
bool RenameHasVariable(int combo_data) { return combo_data != 0; }
