// Safe lookups for the row texts of the data sheets: a stored index is
// never trusted, and one that reaches no entry shows as "[n]" with the
// number instead of ending the Editor.
#pragma once
#include <string>
#include <vector>

#include "common/containers.h"

// "[index]".
std::string MissingName(int index);
// Entry index of a name table, or "[index]".
std::string TableName(const std::vector<std::string>& table, int index);

// The name of entry index of a database list or a variable-name list
// (records with m_strName), or "[index]".
template <class List>
std::string DbEntryName(const List& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return MissingName(index);
  return list[index].m_strName;
}
// The same for the palette lists (records with m_Name).
template <class List>
std::string PaletteEntryName(const List& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return MissingName(index);
  return list[index].m_Name;
}
// value as a decimal text zero-padded to digits (the sign of a negative
// value in front).
std::string EntryNumber(int value, int digits);

struct cStatusItem;
struct cStateItem;
// Name of row index of a status table (StatusItemTable, SystemItemTable).
std::string StatusItemName(const cVector<cStatusItem>& table, int index);
// Name of row index of a state table (CharaStateTable, SystemStateTable).
std::string StateItemName(const cVector<cStateItem>& table, int index);
// The name of stored value `value` of state row `state` (counted from the
// row's first value).
std::string StateValueName(const cVector<cStateItem>& table, int state, int value);
// Name of character variable number 1..8.
std::string CharaVarNameOf(int number);
// Name of variable number of the common (scope 0) or the stage's (scope 1)
// variable names.
std::string VariableName(int scope, int number);
