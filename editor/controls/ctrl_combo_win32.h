// cCtrlCombo<T>: a drop-down list bound to one number of type T (char,
// short, int); row i stands for minimum + i. The names come from a string
// table ended by an empty string or from a string vector, neither owned.
// The rules are combo_logic.h; the control never subclasses its window.
#pragma once
#include <windows.h>

#include <string>

#include "common/containers.h"
#include "common/ctrl_win32.h"
#include "editor/controls/combo_logic.h"
#include "editor/controls/ctrl_group_win32.h"

// The real combo box behind the rules.
class cComboBoxList : public iComboList {
 public:
  int GetCurSel() override;
  void SetCurSel(int row) override;
  void ResetContent() override;
  void AddString(const char* text) override;
  HWND m_hWnd = nullptr;
};

template <class T>
struct cCtrlComboParam {
  int m_Id = 0;
  T* m_lpData = nullptr;
  const char* const* m_lpTable = nullptr;
  const cVector<std::string>* m_lpStrings = nullptr;
  int m_Min = 0;
  // Names from a string table.
  void Set(int id, T* data, const char* const* table, int minimum = 0) {
    m_Id = id;
    m_lpData = data;
    m_lpTable = table;
    m_lpStrings = nullptr;
    m_Min = minimum;
  }
  // Names from a string vector.
  void Set(int id, T* data, const cVector<std::string>* strings, int minimum = 0) {
    m_Id = id;
    m_lpData = data;
    m_lpTable = nullptr;
    m_lpStrings = strings;
    m_Min = minimum;
  }
};

template <class T>
class cCtrlCombo : public cCtrl {
 public:
  using tParam = cCtrlComboParam<T>;
  cCtrlCombo() { m_Kind = kCtrlCombo; }
  using cCtrl::Attach;

  // Fills the list first (with the minimum of before, so it starts on its
  // first row), and only then stores the minimum.
  void Attach(cDlg* dlg, const cCtrlComboParam<T>& param) {
    cCtrl::Attach(dlg, param.m_Id);
    m_List.m_hWnd = m_hWnd;
    m_lpData = param.m_lpData;
    if (param.m_lpTable)
      SetItems(param.m_lpTable);
    else if (param.m_lpStrings)
      SetItemsVec(param.m_lpStrings);
    m_Logic.m_Min = param.m_Min;
  }
  // Selects the row of the bound value (none when it has no row).
  void ShowData() override {
    if (m_lpData) SelectData(*m_lpData);
  }
  // The bound value becomes that of the selected row; without a selected
  // row it stays as it was.
  void TakeData() override {
    if (m_lpData) *m_lpData = static_cast<T>(m_Logic.Taken(m_List, static_cast<int>(*m_lpData)));
  }

  T GetData() { return static_cast<T>(m_Logic.GetData(m_List)); }
  void SelectData(T value) { m_Logic.SelectData(m_List, static_cast<int>(value)); }
  int DataToPos(T value) const { return m_Logic.DataToPos(static_cast<int>(value)); }
  T PosToData(int row) const { return static_cast<T>(m_Logic.PosToData(row)); }
  void SetItems(const char* const* table) { m_Logic.SetItems(m_List, table); }
  void SetItemsVec(const cVector<std::string>* strings) { m_Logic.SetItemsVec(m_List, strings); }
  void Refill() { m_Logic.Refill(m_List); }
  void Adjust() { m_Logic.Adjust(m_List); }
  // A new minimum: a bound value below it is raised to it; the selected row
  // stays and counts from the new minimum.
  void SetMin(int minimum) {
    int bound = m_lpData ? static_cast<int>(*m_lpData) : minimum;
    m_Logic.SetMin(m_List, minimum, &bound);
    if (m_lpData) *m_lpData = static_cast<T>(bound);
  }

  T* m_lpData = nullptr;
  cComboLogic m_Logic;
  cComboBoxList m_List;
};

// Fills `strings` with the numbered names of the palette (or variable)
// entries and gives them to the combo group with that id; nothing but the
// report when no group has it.
template <class Groups, class R>
void SetComboItemsFromPalette(Groups& groups, int id, cVector<std::string>& strings,
                              const std::vector<R>& entries) {
  MakeNumberedNames(strings, entries);
  if (auto* group = FindCtrlGroup(groups, id)) group->m_Ctrl.SetItemsVec(&strings);
}
