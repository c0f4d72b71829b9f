// cDlg: a window (cWnd) made from a dialog template, run modal or modeless.
// While it runs it can hide or disable the other windows of its window
// list; it holds its child controls (cCtrl) and routes notifications, keys
// and scrolling to them; it can carry a canvas with two scroll bars that
// scrolls by keys, by the bars and while the user drags past an edge.
//
// The dialog object is found from its window through the window property
// "DLG_CLASS". A derived class either sets m_lpDlgProc to a static
// procedure of its own that forwards to its instance's OnMessage, or
// leaves it null: the framework's procedure then finds the object through
// the property (set from the creation parameter at WM_INITDIALOG), which
// lets several instances of one class be open at once.
#pragma once
#include <windows.h>

#include "common/containers.h"
#include "common/ctrl_picture_win32.h"
#include "common/ctrl_scroll_win32.h"
#include "common/hook_win32.h"
#include "common/wnd_win32.h"

#define DLG_CLASS "DLG_CLASS"

class cPropSheet;

// Others-flags of a run: 2 hides, 4 disables the other windows of the list.
enum { kDlgHideOthers = 2, kDlgDisableOthers = 4 };

// The dialog-template item ids of the two dialog scroll bars (the Editor
// sets 1008 and 1009 at start-up).
void SetDlgScrollIds(int horizontal_id, int vertical_id);

class cDlg : public cWnd {
 public:
  // kind: kWndDialog, or kWndPage for a property-sheet page. The parent
  // object (may be null) becomes m_lpParentClass and gives the parent
  // window.
  cDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list);
  // The same, placed at (centre 0) or centred over (centre 1) an anchor
  // control or window.
  cDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list, cCtrl* anchor, int centre);
  cDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list, HWND anchor, int centre);
  cDlg(const cDlg&) = delete;
  cDlg& operator=(const cDlg&) = delete;
  // A dialog object that goes while its window still exists destroys the
  // window first, so no window is left pointing at a dead object.
  ~cDlg() override;

  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  // The common dialog handling (cDlg::DlgProc); derived OnMessage calls it
  // first. Handles WM_INITDIALOG by calling OnInitDialog and answers TRUE
  // for it, so the system gives the first control the focus.
  LRESULT WndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  LRESULT DlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return cDlg::WndProc(hwnd, message, wparam, lparam);
  }
  // Default message handler: the common handling alone.
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override {
    return DlgProc(hwnd, message, wparam, lparam);
  }
  void RedrawList() override;
  // Base part of WM_INITDIALOG; derived dialogs call it first and then
  // attach their controls.
  virtual void OnInitDialog(WPARAM wparam, LPARAM lparam);

  void Init(WORD resource_id, cWnd* parent, int kind, cWndList* list);
  // Builds the dialog from an in-memory template instead of the resource.
  void SetTemplate(const DLGTEMPLATE* dialog_template) { m_lpTemplate = dialog_template; }

  // Runs the dialog modal; the value given to End, or 0 when the dialog is
  // already open (or cannot be created).
  INT_PTR DoModal(int flags);
  // Creates the dialog modeless (closing an open one first) and shows it
  // when show is set. Failure restores the others and reports
  // OutOfResources.
  void Create(int flags, int show);
  // Stores the result, clears the child list, destroys the window
  // (modeless) or ends the modal loop.
  void End(INT_PTR result);
  // Destroys the window if it exists and leaves the window list.
  void Destroy();
  // Shows and enables the other windows of the list again.
  void RestoreOthers();

  void DataToCtrls();
  void CtrlsToData();
  void DataToCtrlsExcept(const cCtrl* except);
  void Refresh() { DataToCtrls(); }
  void RefreshExcept(WPARAM wparam, const cCtrl* except) { DataToCtrlsExcept(except); }
  // The id of the child control whose data the command changes, or 0.
  int FindChangedCtrl(WPARAM wparam) const;
  // The id of the bound value control that the command changed, or 0:
  // an edit's new text, a check box's click, a drop-down list's choice.
  // Buttons, record lists, focus and selection notifications change no
  // value, and neither does the dialog showing its data in its controls.
  int FindEditedCtrl(WPARAM wparam) const;
  // The edits of the dialog's record lists so far; a command edited a list
  // when the count after it differs from the count before.
  int EditStamp() const;
  // Whether a command changed a bound value: a value control it changed
  // (FindEditedCtrl) or a record list edited since `stamp` (EditStamp taken
  // before the command ran). What lights a sheet's Apply.
  bool EditedSince(WPARAM wparam, int stamp) const { return FindEditedCtrl(wparam) || EditStamp() != stamp; }
  // A map view of cols x rows cells of cell dots: the canvas fills the
  // content area, the bars range over the cells (0 to count - 1) with a
  // page of the cells shown, and *x, *y take the bars' positions.
  void FitMapView(int cols, int rows, int cell, int* x, int* y);
  // *x, *y take the positions of the dialog's scroll bars that exist.
  void ReadScrollPos(int* x, int* y);
  // While the user drags past an edge of the content area, moves the
  // matching dialog scroll bar and writes its new position.
  void AutoScroll(int* x, int* y);

  // Appends a control to the child list (after attaching it).
  void AddCtrl(cCtrl* ctrl) { m_Ctrls.push_back(ctrl); }

  // Control groups (cCtrlGroup<C>): attaches each group's control with its
  // parameters, in index order, and appends it to the child list. Called
  // once per group vector from OnInitDialog, after cDlg::OnInitDialog; the
  // vector must not be resized afterwards (the list points into it).
  template <class Groups>
  void RegisterCtrlGroups(Groups& groups) {
    for (auto& group : groups) RegisterCtrlGroup(group);
  }
  template <class Group>
  void RegisterCtrlGroup(Group& group) {
    ++m_nFilling;
    group.m_Ctrl.Attach(this, group.m_Param);
    --m_nFilling;
    AddCtrl(&group.m_Ctrl);
  }
  // Rebinding: attaches again with the current parameters; the child list
  // stays as it is.
  template <class Groups>
  void AttachCtrlGroups(Groups& groups) {
    for (auto& group : groups) AttachCtrlGroup(group);
  }
  template <class Group>
  void AttachCtrlGroup(Group& group) {
    ++m_nFilling;
    group.m_Ctrl.Attach(this, group.m_Param);
    --m_nFilling;
  }
  // Whether the dialog's window exists.
  int IsOpen() const { return m_hWnd && IsWindow(m_hWnd); }

  // The framework's procedures for dialogs and for property-sheet pages.
  static INT_PTR CALLBACK DefaultDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  static INT_PTR CALLBACK DefaultPageProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  // The dialog object of a window (its DLG_CLASS property), or null.
  static cDlg* FromWindow(HWND hwnd);
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  cHook m_Hook;
  cCtrlGroup<cCtrlPicture> m_Canvas;
  cCtrlGroup<cCtrlScroll> m_HScroll;
  cCtrlGroup<cCtrlScroll> m_VScroll;
  cVector<cCtrl*> m_Ctrls;
  WNDPROC m_lpPrevProc = nullptr;  // the procedure before subclassing
  HWND m_hSubclassed = nullptr;    // the window that carries the subclass
  int m_bModal = 0;
  int m_bModeless = 0;
  int m_OthersFlags = 0;
  INT_PTR m_Result = 0;
  // Set by each dialog at the end of its own initialisation: the window's
  // ready flag under the name the dialogs use.
  int& m_bInitDone = m_bReady;
  cPropSheet* m_lpSheet = nullptr;  // pages: their sheet
  HWND m_hSheet = nullptr;
  const DLGTEMPLATE* m_lpTemplate = nullptr;
  // Above 0 while the dialog writes its data into its controls (showing,
  // attaching): the notifications that come meanwhile are no edits.
  int m_nFilling = 0;

 private:
  void HideOthers(int flags);
  void Bind(HWND hwnd);
  void Unbind(HWND hwnd);
};

// Deletes the window object a holder points to and clears the holder.
template <class T>
void SafeDelete(T*& holder) {
  delete holder;
  holder = nullptr;
}
