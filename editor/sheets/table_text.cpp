#include "editor/sheets/table_text.h"

#include "editor/controls/str_append.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/condition.h"
#include "editor/data/editor_globals.h"

std::string MissingName(int index) {
  std::string s;
  StrAppendf(s, "[%d]", index);
  return s;
}

std::string TableName(const std::vector<std::string>& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.size())) return MissingName(index);
  return table[index];
}

std::string EntryNumber(int value, int digits) {
  std::string s;
  FormatSigned(s, value, digits, true, false);
  return s;
}

std::string StatusItemName(const cVector<cStatusItem>& table, int index) {
  return table.InRange(index) ? table[index].m_Name : MissingName(index);
}

std::string StateItemName(const cVector<cStateItem>& table, int index) {
  return table.InRange(index) ? table[index].m_Name : MissingName(index);
}

std::string StateValueName(const cVector<cStateItem>& table, int state, int value) {
  if (!table.InRange(state)) return MissingName(value);
  return TableName(table[state].m_ValueNames, value - table[state].m_Min);
}

std::string CharaVarNameOf(int number) { return TableName(CharaVarNames, number - 1); }

std::string VariableName(int scope, int number) {
  if (scope == 0) return DbEntryName(GValInfoList, number);
  if (scope == 1) return DbEntryName(EditStage.m_vValInfo, number);
  return MissingName(number);
}
