/*
 * Implements the dialog object: it creates its window modal (DoModal) or modeless (Create), ties
 * itself to that window through the DLG_CLASS property and a subclass procedure, and routes the
 * window's messages to its child controls. The dialog procedures find the object from the property
 * or, at WM_INITDIALOG, from the creation parameter, then call OnMessage, which reaches WndProc.
 * OnInitDialog binds the window, joins the window list when modeless, places the optional scroll
 * bars and installs the keyboard hook; the subclass unbinds again at WM_NCDESTROY. The
 * others-flags hide or disable the list's windows for one run, and RestoreOthers undoes them.
 */
#include "common/dlg_win32.h"

#include <prsht.h>

#include "common/dlg_auto_scroll.h"
#include "common/msg_box.h"
#include "common/out_of_memory.h"
#include "common/wnd_list_win32.h"

namespace {
// Template ids of the shared scroll bars; while an id is 0, OnInitDialog attaches no bar on that
// axis.
int g_HScrollId = 0;
int g_VScrollId = 0;
}  // namespace

// Affects dialogs initialised after the call, since OnInitDialog reads the ids at each
// WM_INITDIALOG.
void SetDlgScrollIds(int horizontal_id, int vertical_id) {
  g_HScrollId = horizontal_id;
  g_VScrollId = vertical_id;
}

cDlg::cDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list) {
  Init(resource_id, parent, kind, list);
}

cDlg::cDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list, cCtrl* anchor, int centre) {
  Init(resource_id, parent, kind, list);
  m_lpAnchorCtrl = anchor;
  m_bCentre = centre;
}

cDlg::cDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list, HWND anchor, int centre) {
  Init(resource_id, parent, kind, list);
  m_hOwnerRef = anchor;
  m_bCentre = centre;
}

cDlg::~cDlg() {
  // Falls back to the subclassed window when m_hWnd is already null; the handle is taken before
  // Unbind clears m_hSubclassed.
  HWND hwnd = m_hWnd ? m_hWnd : m_hSubclassed;
  if (m_hSubclassed) Unbind(m_hSubclassed);
  // The window no longer reaches this object once unbound: the windows it
  // hid or disabled come back here, before it goes, so that the system
  // activates one of them rather than a window that stayed enabled.
  RestoreOthers();
  // A modal window is closed with EndDialog so that its modal loop ends it; a modeless one is
  // destroyed directly.
  if (hwnd && IsWindow(hwnd)) {
    if (m_bModal)
      EndDialog(hwnd, 0);
    else
      DestroyWindow(hwnd);
  }
  // The window list is left last, after the window is gone, so no entry outlives the object.
  if (m_lpWndList) m_lpWndList->Remove(this);
}

// Shared by all three constructors: resets the run state and hands the parent object's window,
// when there is one, to cWnd::Init as the parent handle.
void cDlg::Init(WORD resource_id, cWnd* parent, int kind, cWndList* list) {
  cWnd::Init(resource_id, parent ? parent->m_hWnd : nullptr, list);
  m_Kind = kind;
  m_lpParentClass = parent;
  m_bModal = 0;
  m_bModeless = 0;
  m_OthersFlags = 0;
  m_bInitDone = 0;
  m_hSubclassed = nullptr;
  m_lpPrevProc = nullptr;
}

// Null for a null window or for one that carries no DLG_CLASS property.
cDlg* cDlg::FromWindow(HWND hwnd) { return hwnd ? static_cast<cDlg*>(GetPropA(hwnd, DLG_CLASS)) : nullptr; }

INT_PTR CALLBACK cDlg::DefaultDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  cDlg* dlg = FromWindow(hwnd);
  // Messages before WM_INITDIALOG find no object and get FALSE; WM_INITDIALOG carries the object
  // in lparam, the creation parameter DoModal and Create pass.
  if (!dlg && message == WM_INITDIALOG) {
    dlg = reinterpret_cast<cDlg*>(lparam);
    if (dlg) SetPropA(hwnd, DLG_CLASS, dlg);
  }
  if (!dlg) return FALSE;
  return dlg->OnMessage(hwnd, message, wparam, lparam);
}

INT_PTR CALLBACK cDlg::DefaultPageProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  cDlg* dlg = FromWindow(hwnd);
  // A page's WM_INITDIALOG lparam is its PROPSHEETPAGEA, whose own lParam holds the object; lparam
  // is checked because it is dereferenced.
  if (!dlg && message == WM_INITDIALOG && lparam) {
    dlg = reinterpret_cast<cDlg*>(reinterpret_cast<PROPSHEETPAGEA*>(lparam)->lParam);
    if (dlg) SetPropA(hwnd, DLG_CLASS, dlg);
  }
  if (!dlg) return FALSE;
  return dlg->OnMessage(hwnd, message, wparam, lparam);
}

// Ties the object to a (new) window: the DLG_CLASS property and the
// subclass go on every window the object is opened with, not only the
// first one.
void cDlg::Bind(HWND hwnd) {
  if (!hwnd) return;
  // Moving to a different window restores the old one first, so one object subclasses one window
  // at a time.
  if (m_hSubclassed && m_hSubclassed != hwnd) Unbind(m_hSubclassed);
  SetPropA(hwnd, DLG_CLASS, this);
  // Rebinding the same window refreshes the property but must not subclass again, or m_lpPrevProc
  // would become SubclassProc itself and every call would loop into itself.
  if (m_hSubclassed == hwnd) return;
  m_lpPrevProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&cDlg::SubclassProc)));
  m_hSubclassed = hwnd;
}

void cDlg::Unbind(HWND hwnd) {
  // A window that no longer exists keeps nothing to undo, so only the object's own fields are
  // cleared.
  if (IsWindow(hwnd)) {
    if (GetPropA(hwnd, DLG_CLASS) == this) RemovePropA(hwnd, DLG_CLASS);
    // The old procedure goes back only while SubclassProc is still installed; writing over a later
    // subclass would cut that one out.
    if (m_hSubclassed == hwnd && m_lpPrevProc &&
        GetWindowLongPtrA(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&cDlg::SubclassProc))
      SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_lpPrevProc));
  }
  // The keyboard hook belongs to this window and goes with it.
  if (m_Hook.m_hWnd == hwnd) m_Hook.Remove();
  if (m_hSubclassed == hwnd) {
    m_hSubclassed = nullptr;
    m_lpPrevProc = nullptr;
  }
}

LRESULT CALLBACK cDlg::SubclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  cDlg* dlg = FromWindow(hwnd);
  // prev is null for a window without an object or one whose object has moved to another window;
  // such windows get the default window procedure.
  WNDPROC prev = dlg && dlg->m_hSubclassed == hwnd ? dlg->m_lpPrevProc : nullptr;
  if (!prev) return DefWindowProcA(hwnd, message, wparam, lparam);
  // The dialog's own procedure runs first, so its WM_NCDESTROY handling still finds the object
  // before the cleanup below.
  LRESULT r = CallWindowProcA(prev, hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // The window is gone: the object forgets it and a modeless dialog
    // leaves its window list, so the list never holds a dead window.
    dlg->Unbind(hwnd);
    if (dlg->m_hWnd == hwnd) dlg->m_hWnd = nullptr;
    if (dlg->m_lpWndList) dlg->m_lpWndList->Remove(dlg);
  }
  return r;
}

LRESULT cDlg::WndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The base handling runs first; its result is returned unless a case below replaces it, as
  // WM_INITDIALOG does.
  LRESULT r = cWnd::WndProc(hwnd, message, wparam, lparam);
  // Once the dialog is ready and has a canvas, focus does not stay on either scroll bar: after
  // each message it is moved back to the canvas.
  if (m_bReady && m_Canvas.m_Ctrl.m_hWnd) {
    HWND focus = GetFocus();
    if (focus && (focus == m_HScroll.m_Ctrl.m_hWnd || focus == m_VScroll.m_Ctrl.m_hWnd))
      SetFocus(m_Canvas.m_Ctrl.m_hWnd);
  }
  switch (message) {
    case WM_DESTROY:
      // Restores the others as the window goes; RestoreOthers clears its flags, so the later calls
      // in DoModal or the destructor change nothing.
      RestoreOthers();
      break;
    case WM_SIZE: {
      // Keeps the bars just outside the content area: the horizontal one below it and the vertical
      // one to its right, each as long as that side and one system bar thick.
      int bar_h = GetSystemMetrics(SM_CYHSCROLL), bar_w = GetSystemMetrics(SM_CXVSCROLL);
      if (m_HScroll.m_Ctrl.m_hWnd)
        MoveWindow(m_HScroll.m_Ctrl.m_hWnd, m_ContentOrigin.x, m_ContentOrigin.y + m_ContentSize.cy,
                   m_ContentSize.cx, bar_h, TRUE);
      if (m_VScroll.m_Ctrl.m_hWnd)
        MoveWindow(m_VScroll.m_Ctrl.m_hWnd, m_ContentOrigin.x + m_ContentSize.cx, m_ContentOrigin.y, bar_w,
                   m_ContentSize.cy, TRUE);
      break;
    }
    case WM_NOTIFY:
      // Loops over a copy of the child list, so a handler that changes m_Ctrls cannot upset the
      // loop; the first control that claims the notification stops it.
      for (cCtrl* c : cVector<cCtrl*>(m_Ctrls))
        if (c->OnNotify(wparam, lparam)) break;
      break;
    case WM_KEYDOWN: {
      HWND h = m_HScroll.m_Ctrl.m_hWnd, v = m_VScroll.m_Ctrl.m_hWnd;
      // Keys are posted as bar messages rather than handled here, so they go through the
      // WM_HSCROLL/WM_VSCROLL case below; Page Up posts SB_PAGEUP to the vertical bar, Home and
      // End page horizontally.
      auto post = [&](UINT msg, int code, HWND bar) {
        PostMessageA(hwnd, msg, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(bar));
      };
      switch (wparam) {
        case VK_PRIOR:
          post(WM_VSCROLL, SB_PAGEUP, v);
          break;
        case VK_NEXT:
          post(WM_VSCROLL, SB_PAGEDOWN, v);
          break;
        case VK_HOME:
          post(WM_HSCROLL, SB_PAGEUP, h);
          break;
        case VK_END:
          post(WM_HSCROLL, SB_PAGEDOWN, h);
          break;
        case VK_UP:
          post(WM_VSCROLL, SB_LINEUP, v);
          break;
        case VK_DOWN:
          post(WM_VSCROLL, SB_LINEDOWN, v);
          break;
        case VK_LEFT:
          post(WM_HSCROLL, SB_LINEUP, h);
          break;
        case VK_RIGHT:
          post(WM_HSCROLL, SB_LINEDOWN, h);
          break;
      }
      // Only modal dialogs pass the key on to every control, together with whether Ctrl is held.
      if (m_bModal)
        for (cCtrl* c : cVector<cCtrl*>(m_Ctrls)) c->OnKeyDown(wparam, lparam, cHook::IsCtrlHeld());
      break;
    }
    case WM_INITDIALOG:
      OnInitDialog(wparam, lparam);
      r = TRUE;
      break;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      cCtrlScroll& bar = message == WM_HSCROLL ? m_HScroll.m_Ctrl : m_VScroll.m_Ctrl;
      // Only a message from the dialog's own bar moves it; the new position comes from the scroll
      // code, and the dialog repaints only when the position actually changed.
      if (bar.m_hWnd && reinterpret_cast<HWND>(lparam) == bar.m_hWnd) {
        int before = bar.GetPos();
        bar.SetPos(bar.PosForCode(LOWORD(wparam)));
        if (bar.GetPos() != before) OnPaint();
      }
      // Every scroll, from the dialog's bars or others, is then offered to the controls until one
      // claims it.
      for (cCtrl* c : cVector<cCtrl*>(m_Ctrls))
        if (c->OnScroll(wparam, lparam)) break;
      break;
    }
    case WM_HOOK_KEYDOWN:
      // The keyboard hook reports keys as WM_HOOK_KEYDOWN; resending them as WM_KEYDOWN puts them
      // through the key handling above.
      SendMessageA(hwnd, WM_KEYDOWN, wparam, lparam);
      break;
  }
  return r;
}

void cDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  // The child list is rebuilt at each initialisation, since the same object can open a new window.
  m_Ctrls.clear();
  // Only modeless dialogs join the window list.
  if (m_bModeless && m_lpWndList) m_lpWndList->Add(this);
  Bind(m_hWnd);
  UpdateStyle();
  // A stored client size replaces the template's size only when both sides are positive.
  if (m_InitClient.cx > 0 && m_InitClient.cy > 0) SetClientSize(m_InitClient.cx, m_InitClient.cy);

  // Flag bit 1 asks for the horizontal bar and bit 2 for the vertical; a bar is attached only when
  // its id was set, and placed, listed and reset to 0 only when its window was found.
  if ((m_ScrollFlags & 1) && g_HScrollId) {
    cCtrlScrollParam& p = m_HScroll.m_Param;
    p.m_Id = g_HScrollId;
    p.m_lphWnd = nullptr;
    p.m_Bar = SB_CTL;
    m_HScroll.m_Ctrl.Attach(this, p);
    if (m_HScroll.m_Ctrl.m_hWnd) {
      AddCtrl(&m_HScroll.m_Ctrl);
      MoveWindow(m_HScroll.m_Ctrl.m_hWnd, m_ContentOrigin.x, m_ContentOrigin.y + m_ContentSize.cy,
                 m_ContentSize.cx, GetSystemMetrics(SM_CYHSCROLL), TRUE);
      m_HScroll.m_Ctrl.SetPos(0);
    }
  }
  if ((m_ScrollFlags & 2) && g_VScrollId) {
    cCtrlScrollParam& p = m_VScroll.m_Param;
    p.m_Id = g_VScrollId;
    p.m_lphWnd = nullptr;
    p.m_Bar = SB_CTL;
    m_VScroll.m_Ctrl.Attach(this, p);
    if (m_VScroll.m_Ctrl.m_hWnd) {
      AddCtrl(&m_VScroll.m_Ctrl);
      MoveWindow(m_VScroll.m_Ctrl.m_hWnd, m_ContentOrigin.x + m_ContentSize.cx, m_ContentOrigin.y,
                 GetSystemMetrics(SM_CXVSCROLL), m_ContentSize.cy, TRUE);
      m_VScroll.m_Ctrl.SetPos(0);
    }
  }

  // Pages are placed by their sheet, so only other kinds take their initial position.
  if (m_Kind != kWndPage) PlaceInitial();
  // A failed hook is reported in an error box, but the dialog still opens.
  if (!m_Hook.Install(m_hWnd, m_bModeless)) ErrorBoxf("KeyboardHookに失敗!");
  UpdateMouse(0, 7);
  m_MouseAtInit = m_Mouse;
  // The right click that opened the dialog does not count inside it.
  m_bRightArmed = (GetAsyncKeyState(VK_RBUTTON) & 0x8000) ? 0 : 1;
}

// Gives the command to the first control with its id whose kind handles that notification code;
// then every record list has its redraw turned off and runs its after-command step.
void cDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  const int id = LOWORD(wparam), code = HIWORD(wparam);
  for (cCtrl* c : cVector<cCtrl*>(m_Ctrls)) {
    if (c->m_Id != id) continue;
    bool done = false;
    switch (c->m_Kind) {
      case kCtrlEditVal:
      case kCtrlText:
        // Edits and text controls take EN_UPDATE as a change and EN_KILLFOCUS as the focus
        // leaving; other codes fall through to the next control with the same id.
        if (code == EN_UPDATE)
          c->OnUpdate(), done = true;
        else if (code == EN_KILLFOCUS)
          c->OnKillFocus(), done = true;
        break;
      case kCtrlCombo:
        if (code == CBN_SELCHANGE) c->OnUpdate(), done = true;
        break;
      case kCtrlList:
        if (code == LBN_SELCHANGE)
          c->OnUpdate(), done = true;
        else if (code == LBN_KILLFOCUS)
          c->OnKillFocus(), done = true;
        break;
    }
    if (done) break;
  }
  // Runs for every command, whether or not a control handled it.
  for (cCtrl* c : cVector<cCtrl*>(m_Ctrls)) {
    if (c->m_Kind != kCtrlList) continue;
    if (c->m_hWnd) SendMessageA(c->m_hWnd, WM_SETREDRAW, FALSE, 0);
    c->OnAfterCommand();
  }
}

void cDlg::RedrawList() {
  for (cCtrl* c : m_Ctrls)
    if (c->m_Kind == kCtrlList) c->Redraw();
}

// Records the flags for RestoreOthers; with a list it hides and then disables as asked, so flags 6
// does both.
void cDlg::HideOthers(int flags) {
  m_OthersFlags = flags;
  if (!m_lpWndList) return;
  if (flags & kDlgHideOthers) m_lpWndList->ShowAll(FALSE);
  if (flags & kDlgDisableOthers) m_lpWndList->EnableAll(FALSE);
}

void cDlg::RestoreOthers() {
  // The flags are cleared before acting, so a second call changes nothing.
  int flags = m_OthersFlags;
  m_OthersFlags = 0;
  if (!m_lpWndList) return;
  if (flags & kDlgHideOthers) m_lpWndList->ShowAll(TRUE);
  if (flags & kDlgDisableOthers) m_lpWndList->EnableAll(TRUE);
}

INT_PTR cDlg::DoModal(int flags) {
  // One window per object: DoModal while the dialog is open returns 0 at once.
  if (IsOpen()) return 0;
  // The parent object's current window is taken at each run, as it may differ from the one at
  // construction.
  if (m_lpParentClass && m_lpParentClass->m_hWnd) m_hParent = m_lpParentClass->m_hWnd;
  if (!m_hInst) m_hInst = GetModuleHandleA(nullptr);
  m_Ctrls.clear();
  m_bModal = 1;
  m_bModeless = 0;
  Reset();
  m_Result = 0;
  HideOthers(flags);
  // A derived procedure, when set, replaces the framework's; either way the object travels as the
  // creation parameter for WM_INITDIALOG.
  DLGPROC proc = m_lpDlgProc ? m_lpDlgProc : &cDlg::DefaultDlgProc;
  LPARAM self = reinterpret_cast<LPARAM>(this);
  // Blocks until End calls EndDialog; an in-memory template is used when set, otherwise the
  // resource id.
  INT_PTR r = m_lpTemplate ? DialogBoxIndirectParamA(m_hInst, m_lpTemplate, m_hParent, proc, self)
                           : DialogBoxParamA(m_hInst, MAKEINTRESOURCEA(m_ResId), m_hParent, proc, self);
  // The window is gone when the loop returns, so the handle and modal flag are cleared and the
  // others restored.
  m_hWnd = nullptr;
  m_bModal = 0;
  RestoreOthers();
  // -1 means the dialog could not be created; it is reported, and 0 is returned as for an already
  // open dialog.
  if (r == -1) {
    ErrorBox("ウインドウの生成に失敗！");
    return 0;
  }
  return r;
}

void cDlg::Create(int flags, int show) {
  // Closes a window still open first, storing 0 as its result; a page stays open because End
  // leaves it to its sheet, and then nothing is created.
  End(0);
  if (IsOpen()) return;
  if (m_lpParentClass && m_lpParentClass->m_hWnd) m_hParent = m_lpParentClass->m_hWnd;
  if (!m_hInst) m_hInst = GetModuleHandleA(nullptr);
  m_bModeless = 1;
  m_bModal = 0;
  Reset();
  HideOthers(flags);
  DLGPROC proc = m_lpDlgProc ? m_lpDlgProc : &cDlg::DefaultDlgProc;
  LPARAM self = reinterpret_cast<LPARAM>(this);
  HWND hwnd = m_lpTemplate ? CreateDialogIndirectParamA(m_hInst, m_lpTemplate, m_hParent, proc, self)
                           : CreateDialogParamA(m_hInst, MAKEINTRESOURCEA(m_ResId), m_hParent, proc, self);
  // Creation failed, so no WM_DESTROY will come to undo HideOthers; it is undone here.
  if (!hwnd) {
    RestoreOthers();
    OutOfResources();
    return;
  }
  m_hWnd = hwnd;
  ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
  // Windows it opened during its set-up (a tool window's palette) stay in
  // front of it.
  if (show) RaiseOwnedWindows(hwnd);
}

void cDlg::End(INT_PTR result) {
  m_Result = result;
  // The child list is cleared even when no window is open.
  m_Ctrls.clear();
  if (!IsOpen() || m_Kind == kWndPage) return;  // pages close with their sheet
  if (m_bModeless)
    DestroyWindow(m_hWnd);
  else
    EndDialog(m_hWnd, result);
}

void cDlg::Destroy() {
  // Unlike End, reports a failed DestroyWindow and leaves the window list itself.
  if (IsOpen() && !DestroyWindow(m_hWnd)) ErrorBoxf("ウインドウの破棄に失敗！");
  if (m_lpWndList) m_lpWndList->Remove(this);
}

void cDlg::DataToCtrls() {
  // m_nFilling is raised while values are written, so FindEditedCtrl treats the notifications they
  // cause as no edits; being a counter, it lets such calls nest.
  ++m_nFilling;
  for (cCtrl* c : m_Ctrls) c->ShowData();
  --m_nFilling;
}

void cDlg::CtrlsToData() {
  for (cCtrl* c : m_Ctrls) c->TakeData();
}

void cDlg::DataToCtrlsExcept(const cCtrl* except) {
  ++m_nFilling;
  // Compares ids rather than pointers, so every control sharing the excepted id is skipped; a null
  // except shows all.
  for (cCtrl* c : m_Ctrls)
    if (!except || c->m_Id != except->m_Id) c->ShowData();
  --m_nFilling;
}

int cDlg::FindChangedCtrl(WPARAM wparam) const {
  const int id = LOWORD(wparam), code = HIWORD(wparam);
  // Every control with the command's id is checked in list order: buttons on BN_CLICKED, edits and
  // texts on EN_UPDATE, check boxes on any code, combos on CBN_SELCHANGE.
  for (const cCtrl* c : m_Ctrls) {
    if (c->m_Id != id) continue;
    switch (c->m_Kind) {
      case kCtrlPlain:
        if (code == BN_CLICKED) return id;
        break;
      case kCtrlEditVal:
      case kCtrlText:
        if (code == EN_UPDATE) return id;
        break;
      case kCtrlCheck:
        return id;
      case kCtrlCombo:
        if (code == CBN_SELCHANGE) return id;
        break;
    }
  }
  return 0;
}

int cDlg::FindEditedCtrl(WPARAM wparam) const {
  // Nothing counts as an edit while the dialog fills its controls.
  if (m_nFilling) return 0;
  const int id = LOWORD(wparam), code = HIWORD(wparam);
  for (const cCtrl* c : m_Ctrls) {
    if (c->m_Id != id) continue;
    switch (c->m_Kind) {
      case kCtrlEditVal:
      case kCtrlText:
        if (code == EN_UPDATE) return id;
        break;
      case kCtrlCheck:
        if (code == BN_CLICKED) return id;
        break;
      case kCtrlCombo:
        if (code == CBN_SELCHANGE) return id;
        break;
    }
  }
  return 0;
}

int cDlg::EditStamp() const {
  int edits = 0;
  // Only the difference between two sums means anything, not the value itself.
  for (const cCtrl* c : m_Ctrls) edits += c->EditCount();
  return edits;
}

// With 100 columns of 16-dot cells in a 320-dot wide area the horizontal bar ranges 0 to 99 with a
// page of 20; one or no column gives 0 to 0. cell must not be 0.
void cDlg::FitMapView(int cols, int rows, int cell, int* x, int* y) {
  HWND canvas = m_Canvas.m_Ctrl.m_hWnd;
  if (canvas)
    MoveWindow(canvas, m_ContentOrigin.x, m_ContentOrigin.y, m_ContentSize.cx, m_ContentSize.cy, TRUE);
  cCtrlScroll& h = m_HScroll.m_Ctrl;
  cCtrlScroll& v = m_VScroll.m_Ctrl;
  if (h.m_hWnd) {
    h.SetRange(0, cols > 1 ? cols - 1 : 0);
    h.SetPage(m_ContentSize.cx / cell);
  }
  if (v.m_hWnd) {
    v.SetRange(0, rows > 1 ? rows - 1 : 0);
    v.SetPage(m_ContentSize.cy / cell);
  }
  ReadScrollPos(x, y);
}

void cDlg::ReadScrollPos(int* x, int* y) {
  // A coordinate whose bar has no window keeps the caller's value.
  if (m_HScroll.m_Ctrl.m_hWnd) *x = m_HScroll.m_Ctrl.GetPos();
  if (m_VScroll.m_Ctrl.m_hWnd) *y = m_VScroll.m_Ctrl.GetPos();
}

void cDlg::AutoScroll(int* x, int* y) {
  UpdateMouse(1, 0);
  cAutoScrollEdge* edges = AutoScrollEdges();
  // The four counters are shared by every dialog, and m_Mouse is tested against 0 and the content
  // size: x = -40 lies 40 beyond the left edge and steps left at once, x = -10 on every eighth
  // call.
  int dx = AutoScrollDelta(m_Mouse.m_X, m_ContentSize.cx, &edges[0], &edges[1]);
  int dy = AutoScrollDelta(m_Mouse.m_Y, m_ContentSize.cy, &edges[2], &edges[3]);
  if (dx && m_HScroll.m_Ctrl.m_hWnd) {
    // Step applies dx and returns the bar's position, written out only when the caller gave a
    // pointer.
    int pos = m_HScroll.m_Ctrl.Step(dx);
    if (x) *x = pos;
  }
  if (dy && m_VScroll.m_Ctrl.m_hWnd) {
    int pos = m_VScroll.m_Ctrl.Step(dy);
    if (y) *y = pos;
  }
}
