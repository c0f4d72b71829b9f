// The frame every page of the block and chara data sheets shares: the
// working copy m_Work, the controls attached from the page's binding table
// (sheet_bindings.h) by one generic routine, enabling by sheet_rules.h, the
// handler table m_Triggers, the inherit boxes, stepping with the arrows,
// the property-sheet notifications with the working copy passed between
// the pages, the commit on OK or Apply (first page), the appearance
// condition list of the first page and the item command list of the item's
// effect page, each on its shared clipboard.
//
// Pages find their object through DLG_CLASS (the framework's procedure),
// so no per-class instance slot is kept.
#pragma once
#include <windows.h>

#include "common/ctrl_text_win32.h"
#include "common/dlg_win32.h"
#include "common/prop_sheet_win32.h"
#include "editor/controls/ctrl_check_win32.h"
#include "editor/controls/ctrl_combo_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"
#include "editor/controls/ctrl_handler.h"
#include "editor/controls/ctrl_list_win32.h"
#include <functional>
#include <memory>

#include "editor/sheets/bound_ctrls_win32.h"
#include "editor/sheets/condition_dlgs_win32.h"
#include "editor/sheets/palette_list_pages.h"
#include "editor/sheets/sheet_rules.h"

template <class Rec>
class cSheetPage;

// A data sheet of records Rec: its pages (owned), the palette copy the
// arrows walk (held by the first page) and the working copy's passing
// between the pages.
template <class Rec>
class cDataSheet : public cPropSheet {
 public:
  cDataSheet(cWnd* owner, cWndList* list) : cPropSheet(1, owner, list) {}
  // Builds the pages of the tables, creates the sheet with the title and
  // selects the remembered tab. 0 when the window could not be made.
  int CreatePages(const cPageBindings<Rec>* const* tables, int count, const char* title, int tab);
  // The same in two steps, so a sheet can add pages of its own between.
  int BuildPages(const cPageBindings<Rec>* const* tables, int count);
  int CreateSheet(const char* title, int tab);
  // The working copy of page `from` into every other page.
  void PropagateWorkingCopy(const Rec& work, int from);
  // Arrow of page `from` (step -1 or +1, modes 1 and 2).
  void StepEntry(int from, int step);
  // The same from a working copy that no cSheetPage holds (the flow tab):
  // work goes into every page and the palette copy, then the step.
  void StepFromWork(const Rec& work, int step);
  cSheetPage<Rec>* Page(int i) { return i >= 0 && i < m_vPages.Size() ? m_vPages[i] : nullptr; }
  cSheetPage<Rec>* FirstPage() { return Page(0); }

  cVector<cSheetPage<Rec>*> m_vPages;
  std::function<void()> m_fnStepped;  // after the arrows loaded another entry
};

template <class Rec>
class cSheetPage : public cDlg {
 public:
  // Page `index` of sheet, bound by table to m_Work; reads the edit mode
  // and the edited record of StageEditState. The first page also copies
  // the palette (modes 1 and 2).
  cSheetPage(const cPageBindings<Rec>& table, cDataSheet<Rec>* sheet, int index, cWnd* owner);
  ~cSheetPage() override;

  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override;

  // The record into m_Work; when initialised, the controls show it.
  void LoadEntry(const Rec& record);
  // Everything from m_Work to the controls: names, ranges, values, enabling.
  void ShowWork();
  // The enabling of sheet_rules.h applied to the controls.
  void ApplyEnables();
  // The window of a control (null when the page has no window).
  HWND Item(int id) const { return m_hWnd ? GetDlgItem(m_hWnd, id) : nullptr; }
  int Index() const { return m_nIndex; }
  int IsFirst() const { return m_nIndex == 0; }

  Rec m_Work;
  cVector<Rec> m_vPalette;  // first page, modes 1 and 2: the palette copy
  cVector<cCtrlHandler> m_Triggers;
  int m_nMode = 0;
  int m_nLastAction = -1;  // block page: the action X shows, -1 after loading
  int m_nLastId = 0;       // the control whose handler runs
  int m_bCommitted = 0;    // OK or Apply committed at least once

 private:
  void BuildGroups();
  void BindParams();
  void RefreshNames();
  void SetRanges();
  // A value control changed: value rules, inheritance, then the page again.
  void OnChanged(int id);
  void Pick(int id);
  void Commit();
  void DrawPreviews();
  template <class T>
  bool PopupOver(cCtrlList<T>& list, WPARAM wparam, LPARAM lparam);
  cCtrl* Find(int id);
  static void ChangedThunk(void* page);
  static void PreviewThunk(void* page);
  static void StepPrevThunk(void* page);
  static void StepNextThunk(void* page);
  static void PickThunk(void* page);

  const cPageBindings<Rec>& m_Table;
  cDataSheet<Rec>* m_lpDataSheet;
  int m_nIndex;
  int m_bGuard = 0;   // set while the page writes its own controls
  int m_bPicked = 0;  // the command's graphic picker was confirmed

  cBoundCtrls<Rec> m_Bound;  // the controls of m_Table

  // Texts of the combos whose names change.
  cVector<std::string> m_vParentNames, m_vItemNames, m_vAnimeSetNames, m_vCharaEffectNames, m_vEffectNames,
      m_vSoundNames;
  cItemListPage<cEdCondition> m_CondPage;
  std::unique_ptr<iRequestItemDialog<cEditRequest>> m_lpCondChooser;  // the list's chooser
  cItemListPage<cEdCommand> m_CmdPage;                                 // item effect page only
  std::unique_ptr<iRequestItemDialog<cEditRequest>> m_lpCmdChooser;

 public:
  // The item command list (1095) of the effect page, or null.
  cCtrlList<cEdCommand>* CmdList() { return m_Bound.m_CmdLists.Size() ? &m_Bound.m_CmdLists[0].m_Ctrl : nullptr; }
};
