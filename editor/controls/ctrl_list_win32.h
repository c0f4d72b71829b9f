// cCtrlList<T>: the record list of the Editor's dialogs (control kind 8), a
// list box bound to a vector of records. The logic is cListCore<T>
// (list_core.h); this wrapper binds it to the real list box, subclasses the
// box once under CTRL_LIST_CLASS (to follow scrolling), sets up the list's
// accelerator table and popup menu, and opens the item dialog of T.
#pragma once
#include <windows.h>

#include "common/ctrl_win32.h"
#include "common/dlg_win32.h"
#include "common/out_of_memory.h"
#include "common/wnd_list_win32.h"

#include <new>
#include <type_traits>
#include "editor/controls/list_core.h"
#include "editor/controls/request_dialog_win32.h"

#define CTRL_LIST_CLASS "CTRL_LIST_CLASS"

// The item dialog class that edits a whole record of type T. Pages
// specialise it with `using Type = <their dialog class>;`, a cDlg built
// from (resource id, parent, kind, window list, anchor control, centre).
// A list without an item dialog keeps void (its Edit cannot be called).
template <class T>
struct cListItemDialog {
  using Type = void;
};

// The item dialog of T when a page named one; lists without one (their
// pages hand the dialog class to each Edit) get a type that cannot be
// created, so an Edit without a dialog class does not compile.
struct cListNoItemDialog;
template <class T, class = void>
struct cListItemDialogFor {
  using Type = cListNoItemDialog;
};
template <class T>
struct cListItemDialogFor<T, std::void_t<typename cListItemDialog<T>::Type>> {
  using Type = typename cListItemDialog<T>::Type;
};

// The port bound to a real list box of a dialog.
class cListBoxWin32 : public iListBoxPort {
 public:
  void ResetContent() override;
  void AddString(const std::string& text) override;
  std::string GetText(int row) override;
  int GetCount() override;
  int GetTopIndex() override;
  void SetTopIndex(int row) override;
  int GetCurSel() override;
  void SetCurSel(int row) override;
  int GetSel(int row) override;
  void SetSel(int select, int row) override;
  int GetCaretIndex() override;
  void SetCaretIndex(int row) override;
  int GetAnchorIndex() override;
  void SetAnchorIndex(int row) override;
  void SetRedraw(int on) override;
  int RowAtScreenPoint(int x, int y) override;
  int HasFocus() override;
  void SetFocus() override;
  void Beep() override;
  void SendCommand(int id) override;
  HWND m_hWnd = nullptr;
  HWND m_hDlg = nullptr;
};

// A popup menu resource loaded for a list; destroyed with the list.
class cListPopupMenu {
 public:
  cListPopupMenu() = default;
  cListPopupMenu(const cListPopupMenu&) {}
  cListPopupMenu& operator=(const cListPopupMenu&) { return *this; }
  ~cListPopupMenu() { Release(); }
  // Loads the menu resource; its first popup, or null.
  HMENU Load(HINSTANCE instance, int menu_id);
  void Release();
  HMENU m_hMenu = nullptr;
};

// Attach parameters of a record list.
template <class T>
struct cCtrlListParam {
  using tItemText = typename cListCore<T>::tItemText;
  WORD m_Id = 0;
  BOOL m_bMulti = FALSE;
  cVector<T>* m_lpBound = nullptr;
  cVector<T>* m_lpWork = nullptr;
  T* m_lpCurData = nullptr;
  BOOL m_bNumber = FALSE;
  int m_nMin = 0, m_nMax = 0, m_nOffset = 0;
  BOOL m_bSeparator = FALSE;
  BOOL m_bNoAutoSelect = FALSE;
  tItemText m_lpfnItemText = nullptr;
  void Set(int id, cVector<T>* bound, cVector<T>* work, T* cur, BOOL multi, tItemText item_text, BOOL number,
           int min, int max, int offset, BOOL separator, BOOL no_auto_select) {
    m_Id = static_cast<WORD>(id);
    m_lpBound = bound;
    m_lpWork = work;
    m_lpCurData = cur;
    m_bMulti = multi;
    m_lpfnItemText = item_text;
    m_bNumber = number;
    m_nMin = min;
    m_nMax = max;
    m_nOffset = offset;
    m_bSeparator = separator;
    m_bNoAutoSelect = no_auto_select;
  }
};

template <class T>
class cCtrlList : public cCtrl, public cListCore<T> {
 public:
  using tParam = cCtrlListParam<T>;
  using Core = cListCore<T>;
  cCtrlList() { m_Kind = kCtrlList; }
  // Copies (made before attaching) never share the port of the original.
  cCtrlList(const cCtrlList& other) : cCtrl(other), Core(other) { Core::m_lpPort = nullptr; }
  cCtrlList& operator=(const cCtrlList& other) {
    cCtrl::operator=(other);
    Core::operator=(other);
    Core::m_lpPort = nullptr;
    return *this;
  }
  ~cCtrlList() override { RestoreProc(CTRL_LIST_CLASS); }
  using cCtrl::Attach;

  void Attach(cDlg* dlg, const tParam& p) {
    cCtrl::Attach(dlg, p.m_Id);
    m_Box.m_hWnd = m_hWnd;
    m_Box.m_hDlg = m_hDlg;
    RemoveStyle(LBS_SORT);
    if (!m_lpPrevProc) InstallProc(CTRL_LIST_CLASS, &cCtrlList::ListWndProc);
    Core::Bind(m_hWnd ? &m_Box : nullptr, p.m_lpBound, p.m_lpWork, p.m_lpCurData, p.m_bMulti,
               p.m_lpfnItemText, p.m_bNumber, p.m_nMin, p.m_nMax, p.m_nOffset, p.m_bSeparator,
               p.m_bNoAutoSelect);
  }

  void ShowData() override { Core::ShowData(); }
  void TakeData() override { Core::TakeData(); }
  void Redraw() override { Core::Redraw(); }
  void OnKillFocus() override { Core::OnKillFocus(); }
  void OnAfterCommand() override { Core::HoldDrawing(); }
  int EditCount() const override { return Core::m_nEdits; }
  void OnKeyDown(WPARAM key, LPARAM key_data, int ctrl_held) override {
    Core::OnKeyDown(key, key_data, ctrl_held);
  }

  // Selects the row under a screen point.
  BOOL SelectAt(POINT screen) { return Core::SelectAt(screen.x, screen.y); }

  // Both set-ups always run; TRUE when both found their ids.
  BOOL InitCommands(int accel_table, int menu_id, int style, int type) {
    const BOOL accel = SetAccel(accel_table, style, type);
    const BOOL menu = SetPopupMenu(menu_id, style, type);
    return accel && menu;
  }
  // Registers the table with the owning window for this list box, then
  // takes the ids of (type, style).
  BOOL SetAccel(int table, int style, int type) {
    if (m_lpDlg) m_lpDlg->AddAccelerators(m_hWnd, table);
    return Core::SetAccelIds(style, type);
  }
  BOOL SetPopupMenu(int menu_id, int style, int type) {
    LoadPopup(menu_id);
    return Core::SetMenuIds(style, type);
  }
  void SetAccelWithIds(int table, WORD cut, WORD copy, WORD paste, WORD append, WORD insert, WORD clear,
                       WORD del) {
    if (m_lpDlg) m_lpDlg->AddAccelerators(m_hWnd, table);
    SetAccelCmdIds(cut, copy, paste, append, insert, clear, del);
  }
  void SetPopupMenuWithIds(int menu_id, WORD cut, WORD copy, WORD paste, WORD append, WORD insert, WORD clear,
                           WORD del) {
    LoadPopup(menu_id);
    SetMenuCmdIds(cut, copy, paste, append, insert, clear, del);
  }
  void SetAccelCmdIds(WORD cut, WORD copy, WORD paste, WORD append, WORD insert, WORD clear, WORD del) {
    const uint16_t ids[kListSlotCount] = {cut, copy, paste, append, insert, clear, del};
    Core::SetAccelCmdIds(ids);
  }
  void SetMenuCmdIds(WORD cut, WORD copy, WORD paste, WORD append, WORD insert, WORD clear, WORD del) {
    const uint16_t ids[kListSlotCount] = {cut, copy, paste, append, insert, clear, del};
    Core::SetMenuCmdIds(ids);
  }

  // Edits the current record in the item dialog of T (cListItemDialog<T>),
  // modally; the dialog's result (non-zero for OK). The dialog object is
  // stored through `out` while it runs.
  template <class D = typename cListItemDialogFor<T>::Type>
  BOOL EditCurData(D** out, WORD resource_id, cWndList* list, int hide_mode, BOOL centre) {
    cItemHost<D> host(this, out, resource_id, list, centre);
    return Core::EditCurDataWith(host, hide_mode);
  }
  template <class D = typename cListItemDialogFor<T>::Type>
  BOOL Edit(D** out, WORD resource_id, cWndList* list, int hide_mode, BOOL centre) {
    return EditCurData(out, resource_id, list, hide_mode, centre);
  }
  template <class D = typename cListItemDialogFor<T>::Type>
  BOOL InsertNewAndEdit(D** out, WORD resource_id, cWndList* list, int hide_mode, BOOL centre) {
    cItemHost<D> host(this, out, resource_id, list, centre);
    return Core::InsertNewAndEditWith(host, hide_mode);
  }

  // Edit and EditCurData with a request (cEditRequest for the data sheets'
  // item dialogs, cEventEditRequest for the event dialog): the dialog class
  // D is created on the request and placed over `anchor` (centred when
  // anchor_flag is set), else over this list, centred, when anchor_flag is
  // set, else at its own position. 0 without a current record.
  template <class D, class R>
  BOOL EditCurData(D** out, WORD resource_id, const R& request, cWndList* list, int hide_mode,
                   int anchor_flag, cCtrl* anchor) {
    cRequestDialogOf<D, R> dialog(m_lpDlg, this, anchor, resource_id, list, out);
    cGivenRequestHost<R> host(dialog, request, ChooseItemAnchor(anchor != nullptr, anchor_flag));
    return Core::EditCurDataWith(host, hide_mode);
  }
  template <class D, class R>
  BOOL Edit(D** out, WORD resource_id, const R& request, cWndList* list, int hide_mode, int anchor_flag,
            cCtrl* anchor) {
    return EditCurData(out, resource_id, request, list, hide_mode, anchor_flag, anchor);
  }

  static LRESULT CALLBACK ListWndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = static_cast<cCtrlList*>(static_cast<cCtrl*>(GetPropA(hwnd, CTRL_LIST_CLASS)));
    if (!self || !self->m_lpPrevProc) return DefWindowProcA(hwnd, message, wparam, lparam);
    WNDPROC prev = self->m_lpPrevProc;
    if (message == WM_DESTROY) self->RestoreProc(CTRL_LIST_CLASS);
    const LRESULT r = CallWindowProcA(prev, hwnd, message, wparam, lparam);
    // The first visible row after the box has scrolled (bar or wheel), so
    // the next refill keeps the view where the user left it.
    if (message == WM_VSCROLL || message == WM_MOUSEWHEEL)
      self->m_nTopRow = static_cast<int>(SendMessageA(hwnd, LB_GETTOPINDEX, 0, 0));
    return r;
  }

  cListBoxWin32 m_Box;
  cListPopupMenu m_Popup;

 private:
  void LoadPopup(int menu_id) {
    HINSTANCE inst = m_lpDlg && m_lpDlg->m_hInst ? m_lpDlg->m_hInst : GetModuleHandleA(nullptr);
    m_hMenu = m_Popup.Load(inst, menu_id);
  }

  // Runs a request dialog on the request the caller made.
  template <class R>
  class cGivenRequestHost : public iListItemDialogHost {
   public:
    cGivenRequestHost(iRequestItemDialog<R>& dialog, const R& request, cItemAnchor anchor)
        : m_Dialog(dialog), m_Request(request), m_Anchor(anchor) {}
    void ShowOthers(int show) override { m_Dialog.ShowOthers(show); }
    void EnableOthers(int enable) override { m_Dialog.EnableOthers(enable); }
    int RunItemDialog() override { return m_Dialog.Run(m_Request, m_Anchor); }
    iRequestItemDialog<R>& m_Dialog;
    const R& m_Request;
    cItemAnchor m_Anchor;
  };

  template <class D>
  class cItemHost : public iListItemDialogHost {
   public:
    cItemHost(cCtrlList* list, D** out, WORD id, cWndList* others, BOOL centre)
        : m_lpList(list), m_lpOut(out), m_Id(id), m_lpOthers(others), m_bCentre(centre) {}
    void ShowOthers(int show) override {
      if (m_lpOthers) m_lpOthers->ShowAll(show);
    }
    void EnableOthers(int enable) override {
      if (m_lpOthers) m_lpOthers->EnableAll(enable);
    }
    int RunItemDialog() override {
      return RunItemDialogObject(m_lpOut, [&] {
        return new (std::nothrow) D(m_Id, m_lpList->m_lpDlg, kWndDialog, m_lpOthers,
                                    m_bCentre ? m_lpList : nullptr, m_bCentre ? 1 : 0);
      });
    }
    cCtrlList* m_lpList;
    D** m_lpOut;
    WORD m_Id;
    cWndList* m_lpOthers;
    BOOL m_bCentre;
  };
};
