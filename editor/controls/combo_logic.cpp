/*
 * Carries out cComboLogic's rules over an iComboList. SetItems and SetItemsVec store one source
 * and clear the other, rebuild the rows while keeping the selected value, and finish with Adjust.
 * Refill and SetMin go back through them, so the stored source and m_Min are the state every call
 * shares. MakeNumberedNames builds the string vectors that SetItemsVec is often given.
 */
#include "editor/controls/combo_logic.h"

#include "editor/controls/row_number_format.h"
#include "editor/data/gval_info.h"
#include "editor/data/palette_entry.h"

namespace {
// Counts entries up to the first null pointer or empty string, whichever comes first; a null table
// has 0 rows.
int TableCount(const char* const* table) {
  int n = 0;
  if (table)
    while (table[n] && table[n][0]) ++n;
  return n;
}
}  // namespace

int cComboLogic::RowCount() const {
  if (m_lpTable) return TableCount(m_lpTable);
  if (m_lpStrings) return m_lpStrings->Size();
  return 0;
}

void cComboLogic::SetItems(iComboList& list, const char* const* table) {
  m_lpTable = table;
  m_lpStrings = nullptr;
  // The value is read before ResetContent drops the selection. A kept value past the new rows
  // selects nothing, and Adjust then moves it.
  const int keep = GetData(list);
  list.ResetContent();
  for (int i = 0, n = TableCount(table); i < n; ++i) list.AddString(table[i]);
  SelectData(list, keep);
  Adjust(list);
}

void cComboLogic::SetItemsVec(iComboList& list, const cVector<std::string>* strings) {
  m_lpStrings = strings;
  m_lpTable = nullptr;
  const int keep = GetData(list);
  list.ResetContent();
  if (strings)
    for (const std::string& s : *strings) list.AddString(s.c_str());
  SelectData(list, keep);
  Adjust(list);
}

void cComboLogic::Refill(iComboList& list) {
  if (m_lpTable)
    SetItems(list, m_lpTable);
  else if (m_lpStrings)
    SetItemsVec(list, m_lpStrings);
}

void cComboLogic::Adjust(iComboList& list) const {
  // Example: m_Min 1 with 3 rows allows 1..3. No selection reads as 0 (-1 + 1), which is below 1,
  // so row 0 is selected. With no rows, lowest selects row 0, which selects nothing.
  const int lowest = m_Min, highest = m_Min + RowCount() - 1;
  const int v = GetData(list);
  if (v < lowest)
    SelectData(list, lowest);
  else if (v > highest)
    SelectData(list, highest);
}

void cComboLogic::SetMin(iComboList& list, int minimum, int* bound) {
  // m_Min changes before Refill, so the kept value is read against the new minimum and the same
  // row stays selected. The bound is only ever raised.
  m_Min = minimum;
  if (bound && *bound < minimum) *bound = minimum;
  Refill(list);
}

int cComboLogic::Taken(iComboList& list, int current) const {
  const int row = list.GetCurSel();
  // -1 is caught here because PosToData(-1) would give m_Min - 1.
  return row < 0 ? current : PosToData(row);
}

namespace {
template <class R, class N>
void NumberedNames(cVector<std::string>& out, const std::vector<R>& records, N name_of) {
  out.clear();
  // Example: 4 records give 3 entries, and the last is "003 " plus record 3's name. 0 or 1 records
  // leave out empty.
  for (size_t i = 1; i < records.size(); ++i) {
    std::string number;
    FormatRowNumber(number, static_cast<int>(i), 3);
    out.push_back(number + " " + name_of(records[i]));
  }
}
}  // namespace

void MakeNumberedNames(cVector<std::string>& out, const std::vector<cEdValInfo>& records) {
  NumberedNames(out, records, [](const cEdValInfo& r) { return r.m_strName; });
}

void MakeNumberedNames(cVector<std::string>& out, const std::vector<cEdBlock>& records) {
  NumberedNames(out, records, [](const cEdBlock& r) { return r.m_Name; });
}

void MakeNumberedNames(cVector<std::string>& out, const std::vector<cEdItem>& records) {
  NumberedNames(out, records, [](const cEdItem& r) { return r.m_Name; });
}

void MakeNumberedNames(cVector<std::string>& out, const std::vector<cEdChara>& records) {
  NumberedNames(out, records, [](const cEdChara& r) { return r.m_Name; });
}
