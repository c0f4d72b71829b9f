/*
 * Builds the one-line row text of a condition, as the condition lists and the dialogs show it.
 * Object names depend on the data sheet: FormatConditionOn takes the sheet as an argument, while
 * FormatCondition and the two-argument FillObjectNames read the global OpenDataSheet. Status
 * conditions go through AppendStatus, which writes the left side, the right operand by its type,
 * an optional percent sign and the comparison. The other kinds are formatted inline by the switch
 * in FormatConditionOn.
 */
#include "editor/sheets/condition_text.h"

#include "editor/controls/str_append.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/table_text.h"

// Written by the data sheet constructors and destructors in data_sheets_win32.cpp, and read
// whenever no sheet is passed explicitly.
int OpenDataSheet = kOpenSheetNone;

void FillObjectNames(std::vector<std::string>& names, int withSystem, int sheet) {
  names.clear();
  const cVector<std::string>* table = nullptr;
  switch (sheet) {
    case kOpenSheetBlock:
    case kOpenSheetItem:
      // Block and item sheets use the hero name tables, while character and item-command sheets
      // use the chara tables. withSystem picks the variant that includes the system object.
      table = withSystem ? &HeroObjectNames : &HeroCharaObjectNames;
      break;
    case kOpenSheetChara:
    case kOpenSheetItemCommand:
      table = withSystem ? &ObjectNames : &CharaObjectNames;
      break;
    default:
      // For kOpenSheetNone or any unknown sheet, names stays empty.
      return;
  }
  names.assign(table->begin(), table->end());
}

void FillObjectNames(std::vector<std::string>& names, int withSystem) {
  FillObjectNames(names, withSystem, OpenDataSheet);
}

namespace {

// " %s の %s" / " %s の 「%s」" / " %s" of one status side: a character's
// status value (object 0, 1) or chara variable (value 0), or a system value.
void AppendStatusSide(std::string& out, const std::vector<std::string>& objects, int object, int value,
                      int charaVar) {
  // For the system object, charaVar is ignored. For a character, a nonzero value names a status
  // item and value 0 names chara variable charaVar.
  if (object == kObjectSystem) {
    StrAppendf(out, " %s", StatusItemName(SystemItemTable, value).c_str());
  } else if (value != 0) {
    StrAppendf(out, " %s の %s", TableName(objects, object).c_str(),
               StatusItemName(StatusItemTable, value).c_str());
  } else {
    StrAppendf(out, " %s の 「%s」", TableName(objects, object).c_str(), CharaVarNameOf(charaVar).c_str());
  }
}

void AppendStatus(std::string& out, const cEdCondition& c, const std::vector<std::string>& objects) {
  StrAppendf(out, " ：");
  // Left type 1 is a variable, named through its scope and number. Otherwise the left side is a
  // status, system or character.
  if (c.m_LeftType == 1) {
    StrAppendf(out, " 「%s %s」が", EntryNumber(c.m_VarNo, 3).c_str(),
               VariableName(c.m_VarScope, c.m_VarNo).c_str());
  } else if (c.m_Object == kObjectSystem) {
    StrAppendf(out, " %s が", StatusItemName(SystemItemTable, c.m_Status).c_str());
  } else {
    // The two forms of a character's value differ in their blanks.
    if (c.m_Status != 0)
      StrAppendf(out, " %s の %s が", TableName(objects, c.m_Object).c_str(),
                 StatusItemName(StatusItemTable, c.m_Status).c_str());
    else
      StrAppendf(out, " %s の 「%s」 が", TableName(objects, c.m_Object).c_str(),
                 CharaVarNameOf(c.m_VarNo).c_str());
  }
  switch (c.m_RightType) {
    // Right type 0 is a constant, 1 a random "min～max" range, 2 a status (m_RightVarNo as its
    // chara variable) and 3 a variable. Any other type is shown through MissingName.
    case 0:
      StrAppendf(out, " %d", c.m_Value);
      break;
    case 1:
      StrAppendf(out, " %d～%d", c.m_RandMin, c.m_RandMax);
      break;
    case 2:
      AppendStatusSide(out, objects, c.m_RightObject, c.m_RightStatus, c.m_RightVarNo);
      break;
    case 3:
      StrAppendf(out, " 「%s %s」", EntryNumber(c.m_RightVarNo, 3).c_str(),
                 VariableName(c.m_RightVarScope, c.m_RightVarNo).c_str());
      break;
    default:
      StrAppendf(out, " %s", MissingName(c.m_RightType).c_str());
      break;
  }
  // "%%" writes a single percent sign, right after the right operand.
  if (c.m_Percent) StrAppendf(out, "%%");
  StrAppendf(out, " %s", TableName(CompareNames, c.m_Compare).c_str());
}

}  // namespace

void FormatConditionOn(std::string& out, const cEdCondition& c, int sheet) {
  out.clear();
  // For kCondNone, out is left empty, since it was cleared just above.
  if (c.m_Kind == kCondNone) return;
  StrAppendf(out, "%s", TableName(CondKindNames, c.m_Kind).c_str());
  std::vector<std::string> objects;
  // The names always include the system object, so an object index that means the system still
  // resolves to a name.
  FillObjectNames(objects, 1, sheet);
  switch (c.m_Kind) {
    case kCondCommonVar:
    case kCondStageVar:
      // The scope comes from the kind: 0 for common, 1 for stage, matching the scope rule in
      // SideVarList.
      StrAppendf(out, " ： 「%s %s」 が %d %s", EntryNumber(c.m_VarNo, 3).c_str(),
                 VariableName(c.m_Kind == kCondCommonVar ? 0 : 1, c.m_VarNo).c_str(), c.m_Value,
                 TableName(CompareNames, c.m_Compare).c_str());
      break;
    case kCondCharaVar:
      StrAppendf(out, " ： キャラ変数 「%s」が %d %s", CharaVarNameOf(c.m_VarNo).c_str(), c.m_Value,
                 TableName(CompareNames, c.m_Compare).c_str());
      break;
    case kCondStatus:
      AppendStatus(out, c, objects);
      break;
    case kCondState:
      StrAppendf(out, " ：");
      // For the state kind, m_Status holds the state entry and m_VarNo the state value within it.
      if (c.m_Object == kObjectSystem)
        StrAppendf(out, " %s が %s", StateItemName(SystemStateTable, c.m_Status).c_str(),
                   StateValueName(SystemStateTable, c.m_Status, c.m_VarNo).c_str());
      else
        StrAppendf(out, " %s の %s が %s", TableName(objects, c.m_Object).c_str(),
                   StateItemName(CharaStateTable, c.m_Status).c_str(),
                   StateValueName(CharaStateTable, c.m_Status, c.m_VarNo).c_str());
      StrAppendf(out, " %s", TableName(CompareNames, c.m_Compare).c_str());
      break;
    case kCondPosition:
      // Position uses StateCompareNames, not the CompareNames used by the value comparisons.
      StrAppendf(out, " ： %s が %s %s", TableName(objects, c.m_Object).c_str(),
                 TableName(PositionStateNames, c.m_Status).c_str(),
                 TableName(StateCompareNames, c.m_Compare).c_str());
      break;
    case kCondDistance:
      // Distance reads m_Direction for the direction and m_Compare as an index into
      // DistanceRangeNames.
      StrAppendf(out, " ： %s %d %s", TableName(DistanceDirNames, c.m_Direction).c_str(), c.m_Value,
                 TableName(DistanceRangeNames, c.m_Compare).c_str());
      break;
    default:
      break;
  }
}

void FormatCondition(std::string& out, int, const cEdCondition& cond) {
  // The row index is ignored; only the currently open sheet decides the object names.
  FormatConditionOn(out, cond, OpenDataSheet);
}

std::string EntryNoText(int number) {
  std::string s;
  // Example: 12 gives "No.12".
  StrAppendf(s, "No.%d", number);
  return s;
}
