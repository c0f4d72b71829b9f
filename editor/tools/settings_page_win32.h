// The common parts of the project options and system settings sheets: a
// sheet that applies once per OK or Apply and runs its closing handler
// once, however many of its pages answer PSN_APPLY and WM_DESTROY; and a
// page that binds its controls from one declaration, tells the sheet of
// every change of a bound value (PSM_CHANGED; cDlg::EditedSince) and
// re-applies its enabling rules (settings_rules.h) after each change and
// on activation.
#pragma once
#include <windows.h>

#include <new>
#include <string>
#include <vector>

#include "common/ctrl_text_win32.h"
#include "common/dlg_win32.h"
#include "common/out_of_memory.h"
#include "common/prop_sheet_win32.h"
#include "common/wnd_list_win32.h"
#include "editor/controls/ctrl_check_win32.h"
#include "editor/controls/ctrl_combo_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"
#include "editor/tools/settings_rules.h"

// A control's value as enabling rules read it: a check box's state, a
// drop-down list's selected position, else 0.
int DlgCtrlValue(HWND dialog, int id);
// Enables the rules' targets of a dialog by its controls' current values
// (and unticks the checks a rule clears).
void ApplyEnableRules(HWND dialog, const std::vector<cEnableRule>& rules);

class cSettingsPage;

class cSettingsSheet : public cPropSheet {
 public:
  cSettingsSheet(cWnd* parent, cWndList* list) : cPropSheet(1, parent, list) {}
  // Takes every page's controls into the record and writes its file; 0
  // when the file could not be written (the record is then as before).
  virtual int Apply() = 0;
  // The stage editor's handler for this sheet, once it closes.
  virtual void Closed() = 0;

  // A page's PSN_APPLY: the first page (in page order) that answers and
  // has a window runs Apply; the others answer success. 0 when the apply
  // failed.
  int PageApply(cSettingsPage* page);
  // A page's WM_DESTROY: Closed, the first time only.
  void PageDestroyed();

  // Creates the pages' sheet with the caption after hiding and disabling
  // every other window of the list; 1 when it opened.
  int Open(const char* caption);

  int m_bClosedDone = 0;
  int m_nApplies = 0;  // files written, for the tests
};

class cSettingsPage : public cDlg {
 public:
  // canvas: the hidden canvas control (1006 or 1075); flags: what the page
  // answers for the sheet (kAnswerApply, kAnswerDestroy).
  enum { kAnswerApply = 1, kAnswerDestroy = 2 };
  cSettingsPage(WORD resource_id, cSettingsSheet* sheet, cWndList* list, int canvas, int flags);

  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override {}

  // The enabling rules of the page (empty by default).
  virtual const std::vector<cEnableRule>* Rules() const { return nullptr; }
  // The page's own buttons and reactions; called after the common
  // handling with the command's ID and notification code. A command that
  // changes the page's data without a bound control telling of it (a
  // dialog of the page's own confirmed) calls Changed itself.
  virtual void OnPageCommand(int id, int code) {}
  // Extra set-up after the controls are bound and shown.
  virtual void OnPageInit() {}
  // Before the controls show the data (page-local copies are made here).
  virtual void PrepareData() {}
  // Takes the controls into the record (the sheet's Apply, in page order).
  virtual void TakeData() { CtrlsToData(); }
  // Enables the rules' targets by the controls' current values.
  void ApplyRules();
  int CtrlValue(int id) const { return DlgCtrlValue(m_hWnd, id); }

  int m_bRefresh = 0;  // show the data again when next activated
  int m_nFlags = 0;
  int m_nCanvasId = 0;
  cSettingsSheet* m_lpSettingsSheet = nullptr;

 protected:
  // Declarations, made in the constructor (the vectors never grow after
  // the page is initialised).
  void Check(int id, int32_t* field) {
    m_Checks.push_back({});
    m_Checks.back().m_Param.Set(id, field);
  }
  void Check(int id, uint8_t* field) {
    m_ByteChecks.push_back({});
    m_ByteChecks.back().m_Param.Set(id, field);
  }
  void Value(int id, int32_t* field, int minimum, int maximum, int spin) {
    m_Values.push_back({});
    m_Values.back().m_Param.Set(id, field, minimum, maximum, spin);
  }
  void ByteValue(int id, uint8_t* field, int spin) {
    m_ByteValues.push_back({});
    m_ByteValues.back().m_Param.Set(id, field, static_cast<uint8_t>(0), static_cast<uint8_t>(255), spin);
  }
  void Combo(int id, int32_t* field, const cVector<std::string>* names) {
    m_Combos.push_back({});
    m_Combos.back().m_Param.Set(id, field, names);
  }
  void Combo(int id, int32_t* field, const char* const* names) {
    m_Combos.push_back({});
    m_Combos.back().m_Param.Set(id, field, names);
  }
  void Text(int id, std::string* field, int limit) {
    m_Texts.push_back({});
    m_Texts.back().m_Param.Set(id, field, limit, 1);
  }
  void Button(int id) {
    m_Buttons.push_back({});
    m_Buttons.back().m_Param.Set(id);
  }
  // The text edit with that ID, or null.
  cCtrlText* TextCtrl(int id);
  cCtrlCombo<int32_t>* ComboCtrl(int id);
  // Tells the sheet that the page changed (enables its Apply button).
  void Changed();

  cVector<cCtrlGroup<cCtrlCheck<int32_t>>> m_Checks;
  cVector<cCtrlGroup<cCtrlCheck<uint8_t>>> m_ByteChecks;
  cVector<cCtrlGroup<cCtrlEditVal<int32_t>>> m_Values;
  cVector<cCtrlGroup<cCtrlEditVal<uint8_t>>> m_ByteValues;
  cVector<cCtrlGroup<cCtrlCombo<int32_t>>> m_Combos;
  cVector<cCtrlGroup<cCtrlText>> m_Texts;
  cVector<cCtrlGroup<cCtrlPlain>> m_Buttons;
};

// Opens a sheet of type T (made with (owner, list), opened by CreateSheet)
// into its holder, or brings the open one to the front; the window list
// deletes it once closed and clears the holder. The sheet, or null.
template <class T>
T* OpenSheet(T** holder, cWnd* owner, cWndList* list) {
  if (*holder && (*holder)->IsOpen()) {
    SetForegroundWindow((*holder)->m_hSheet);
    return *holder;
  }
  T* sheet = new (std::nothrow) T(owner, list);
  if (!sheet) {
    OutOfMemory();
    return nullptr;
  }
  if (!sheet->CreateSheet()) {
    delete sheet;
    return nullptr;
  }
  *holder = sheet;
  AddPageEntry(list, sheet, holder);
  return sheet;
}

// A name table without the empty string that ends it.
cVector<std::string> NamesWithoutEnd(const cVector<std::string>& table);
