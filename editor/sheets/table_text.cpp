/*
 * Turns stored indexes into row texts by checking each index against its table before reading it.
 * Every miss falls back to MissingName, so a bad index shows as its number in brackets.
 */
#include "editor/sheets/table_text.h"

#include "editor/controls/row_number_format.h"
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
  FormatRowNumber(s, value, digits);
  return s;
}

std::string StatusItemName(const cVector<cStatusItem>& table, int index) {
  return table.InRange(index) ? table[index].m_Name : MissingName(index);
}

std::string StateItemName(const cVector<cStateItem>& table, int index) {
  return table.InRange(index) ? table[index].m_Name : MissingName(index);
}

std::string StateValueName(const cVector<cStateItem>& table, int state, int value) {
  const cVector<std::string>& names =
      table.InRange(state) ? table[state].m_ValueNames : cVector<std::string>();
  // Values are stored counting from the row's m_Min, so the name index is value minus m_Min (m_Min
  // -1 and value 0 give name 1). An unknown state gives -1, which no list holds, so the fallback
  // shows the raw value.
  int index = table.InRange(state) ? value - table[state].m_Min : -1;
  return names.InRange(index) ? names[index] : MissingName(value);
}

std::string CharaVarNameOf(int number) {
  // Numbers are 1-based: number 1 reads CharaVarNames[0].
  return CharaVarNames.InRange(number - 1) ? CharaVarNames[number - 1] : MissingName(number);
}

std::string VariableName(int scope, int number) {
  if (scope == 0) return DbEntryName(GValInfoList, number);
  if (scope == 1) return DbEntryName(EditStage.m_vValInfo, number);
  return MissingName(number);
}
