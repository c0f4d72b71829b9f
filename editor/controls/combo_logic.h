// The rules of the combo-box binding (cCtrlCombo<T>) over a list seam: row
// i stands for the value minimum + i; the rows come from a string table
// (ended by an empty string) or a string vector; refilling keeps the
// selected value; a list never stays without a selection when it has rows.
// The Win32 wrapper passes the real combo box, the tests a fake one.
#pragma once
#include <string>
#include <vector>

#include "common/containers.h"

// The combo box as the rules see it (CB_GETCURSEL, CB_SETCURSEL,
// CB_RESETCONTENT, CB_ADDSTRING). A row out of range selects nothing.
class iComboList {
 public:
  virtual ~iComboList() = default;
  virtual int GetCurSel() = 0;  // -1 without a selection
  virtual void SetCurSel(int row) = 0;
  virtual void ResetContent() = 0;
  virtual void AddString(const char* text) = 0;
};

class cComboLogic {
 public:
  // Row of a value and value of a row (minimum + row; -1 gives minimum - 1).
  int DataToPos(int value) const { return value - m_Min; }
  int PosToData(int row) const { return m_Min + row; }
  // Value of the selected row.
  int GetData(iComboList& list) const { return PosToData(list.GetCurSel()); }
  void SelectData(iComboList& list, int value) const { list.SetCurSel(DataToPos(value)); }

  // Fills the list from the table (or the vector), keeping the selected
  // value where the new list has it, then Adjust.
  void SetItems(iComboList& list, const char* const* table);
  void SetItemsVec(iComboList& list, const cVector<std::string>* strings);
  // Fills again from the stored source; nothing without one.
  void Refill(iComboList& list);
  // A selection below the first row's value or past the last row's moves to
  // that row; so a list without a selection gets its first row.
  void Adjust(iComboList& list) const;
  // Stores a new minimum, raises a bound value below it to it, and refills:
  // the selected row stays and now counts from the new minimum.
  void SetMin(iComboList& list, int minimum, int* bound);
  // The value to store: that of the selected row, or `current` unchanged
  // when no row is selected (a field without a row is never changed).
  int Taken(iComboList& list, int current) const;
  // Rows of the stored source.
  int RowCount() const;

  const char* const* m_lpTable = nullptr;
  const cVector<std::string>* m_lpStrings = nullptr;
  int m_Min = 0;
};

// Names numbered from 1 for combo boxes: entry i - 1 is "NNN name" of record
// i (three digits at least, zero padded); record 0 is left out.
class cEdValInfo;
class cEdBlock;
class cEdItem;
class cEdChara;
void MakeNumberedNames(cVector<std::string>& out, const std::vector<cEdValInfo>& records);
void MakeNumberedNames(cVector<std::string>& out, const std::vector<cEdBlock>& records);
void MakeNumberedNames(cVector<std::string>& out, const std::vector<cEdItem>& records);
void MakeNumberedNames(cVector<std::string>& out, const std::vector<cEdChara>& records);
