/*
 * Runs the shared integer and string input dialogs modally and shows a modeless busy box.
 * InputValue, InputValueAt and InputString each hand a factory to RunInput. RunInput deletes
 * whatever dialog its global slot still holds, builds the new one with nothrow new, runs DoModal
 * and then deletes it. Each dialog's Setup stores its target pointer and caption and configures
 * its control group. OnInitDialog then registers the group, fills the controls from the data and
 * selects the edit text. OK copies the controls back before ending with 1; Cancel, Escape and the
 * close box end with 0.
 */
#include "editor/shell/input_dialogs_win32.h"

#include <new>

#include "common/out_of_memory.h"
#include "editor/shell/resource.h"

// Setup writes the dialog into its slot from inside the constructor, before RunInput assigns the
// same pointer. ShowBusy and HideBusy manage BusyWnd on their own.
cValueInputDlg* CurValueInputDlg = nullptr;
cStringInputDlg* CurStringInputDlg = nullptr;
cBusyDlg* BusyWnd = nullptr;

namespace {
// Ends an input dialog by its OK and Cancel buttons.
template <class Dlg>
void InputCommand(Dlg& dlg, WPARAM wparam) {
  // Runs after the dialog's own command handling. CtrlsToData is called only on OK, so only OK
  // writes the controls back into the target before the modal loop ends with 1.
  switch (LOWORD(wparam)) {
    case IDC_OK:
      dlg.CtrlsToData();
      dlg.End(1);
      break;
    case IDC_CANCEL:
    // Both cancel ids end with 0 without CtrlsToData, so nothing is copied back here.
    case IDCANCEL:  // Escape
      dlg.End(0);
      break;
  }
}

// The close box ends an input dialog with 0.
template <class Dlg>
LRESULT InputMessage(Dlg& dlg, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The dialog's normal processing runs for every message, WM_CLOSE included. Only afterwards is
  // the close box turned into End(0) and reported as handled.
  const LRESULT r = dlg.DlgProc(hwnd, message, wparam, lparam);
  if (message != WM_CLOSE) return r;
  dlg.End(0);
  return TRUE;
}

// Runs an input dialog made by make in the slot and clears the slot.
template <class Dlg, class Make>
int RunInput(Dlg*& slot, Make make) {
  // A dialog left in the slot from an earlier run is deleted before the new one takes its place.
  SafeDelete(slot);
  slot = make();
  // nothrow new gives null on failure. The out-of-memory report runs and 0 is returned, which the
  // caller cannot tell from Cancel.
  if (!slot) {
    OutOfMemory();
    return 0;
  }
  // DoModal blocks until InputCommand or InputMessage calls End, and End's 1 or 0 becomes the
  // result.
  const int result = static_cast<int>(slot->DoModal(0));
  SafeDelete(slot);
  return result;
}
}  // namespace

// ---- cValueInputDlg ----

cValueInputDlg::cValueInputDlg(cWnd* parent, cWndList* list, int* value, int minimum, int maximum,
                               const char* caption)
    : cDlg(IDD_VALUE_INPUT, parent, kWndDialog, list) {
  Setup(value, minimum, maximum, caption);
}

cValueInputDlg::cValueInputDlg(cWnd* parent, cWndList* list, int* value, int minimum, int maximum,
                               const char* caption, int x, int y)
    : cDlg(IDD_VALUE_INPUT, parent, kWndDialog, list) {
  Setup(value, minimum, maximum, caption);
  // Only this constructor sets m_bAt, which makes OnInitDialog move the window to (x, y) within
  // the work area.
  m_bAt = 1;
  m_At = {x, y};
}

cValueInputDlg::cValueInputDlg(cWnd* parent, cWndList* list, int* value, int minimum, int maximum,
                               const char* caption, cCtrl* anchor, int centre)
    : cDlg(IDD_VALUE_INPUT, parent, kWndDialog, list, anchor, centre) {
  Setup(value, minimum, maximum, caption);
}

void cValueInputDlg::Setup(int* value, int minimum, int maximum, const char* caption) {
  CurValueInputDlg = this;
  m_lpValue = value;
  m_strCaption = caption ? caption : "";
  // Binds edit IDC_INPUT and spin IDC_INPUT_SPIN to the caller's int, limited to minimum..maximum.
  m_cgValue.m_Param.Set(IDC_INPUT, value, minimum, maximum, IDC_INPUT_SPIN, 1);
}

void cValueInputDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  // The move comes after the base initialisation, once m_hWnd refers to the created window.
  if (m_bAt) MoveInsideWorkArea(m_hWnd, m_At.x, m_At.y);
  SetWindowTextA(m_hWnd, m_strCaption.c_str());
  RegisterCtrlGroup(m_cgValue);
  DataToCtrls();
  // Typing replaces the value shown.
  SendDlgItemMessageA(m_hWnd, IDC_INPUT, EM_SETSEL, 0, 99);
  // Set last, after the controls hold the data.
  m_bInitDone = 1;
}

void cValueInputDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  // Base handling runs first; InputCommand then decides whether the command ends the dialog.
  cDlg::OnCommand(wparam, lparam);
  InputCommand(*this, wparam);
}

LRESULT cValueInputDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return InputMessage(*this, hwnd, message, wparam, lparam);
}

// ---- cStringInputDlg ----

cStringInputDlg::cStringInputDlg(cWnd* parent, cWndList* list, std::string* text, int maximum,
                                 int double_byte, const char* caption)
    : cDlg(IDD_STRING_INPUT, parent, kWndDialog, list) {
  Setup(text, maximum, double_byte, caption);
}

cStringInputDlg::cStringInputDlg(cWnd* parent, cWndList* list, std::string* text, int maximum,
                                 int double_byte, const char* caption, cCtrl* anchor, int centre)
    : cDlg(IDD_STRING_INPUT, parent, kWndDialog, list, anchor, centre) {
  Setup(text, maximum, double_byte, caption);
}

void cStringInputDlg::Setup(std::string* text, int maximum, int double_byte, const char* caption) {
  CurStringInputDlg = this;
  m_lpText = text;
  m_strCaption = caption ? caption : "";
  // The length limit and the double_byte flag go to the text control, which enforces them on
  // input.
  m_cgText.m_Param.Set(IDC_INPUT, text, maximum, double_byte);
}

void cStringInputDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  SetWindowTextA(m_hWnd, m_strCaption.c_str());
  RegisterCtrlGroup(m_cgText);
  DataToCtrls();
  // Selects the whole text, as in the value dialog, so typing replaces it.
  SendDlgItemMessageA(m_hWnd, IDC_INPUT, EM_SETSEL, 0, 99);
  m_bInitDone = 1;
}

void cStringInputDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  InputCommand(*this, wparam);
}

LRESULT cStringInputDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return InputMessage(*this, hwnd, message, wparam, lparam);
}

// ---- cBusyDlg ----

cBusyDlg::cBusyDlg(cWnd* parent, cWndList* list, const char* text, const char* caption, int wait_cursor)
    : cDlg(IDD_BUSY, parent, kWndDialog, list) {
  m_strText = text ? text : "";
  m_strCaption = caption ? caption : "";
  m_cgStatic.m_Param.Set(IDC_BUSY_TEXT);
  // The hourglass is set at construction, before the window exists. HideBusy restores the arrow.
  if (wait_cursor) SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
}

void cBusyDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  SetWindowTextA(m_hWnd, m_strCaption.c_str());
  RegisterCtrlGroup(m_cgStatic);
  SetDlgItemTextA(m_hWnd, IDC_BUSY_TEXT, m_strText.c_str());
  m_bInitDone = 1;
}

LRESULT cBusyDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  // Swallowing WM_CLOSE after the normal processing keeps the close box from ending the busy box.
  if (message == WM_CLOSE) return TRUE;  // only HideBusy removes it
  return r;
}

// ---- the free functions ----

int InputValue(cWnd* parent, cWndList* list, int* value, int minimum, int maximum, const char* caption,
               cCtrl* anchor, int centre) {
  // anchor chooses the constructor: with an anchor, anchor and centre go to cDlg for placement;
  // without one, centre is ignored.
  return RunInput(CurValueInputDlg, [&]() -> cValueInputDlg* {
    return anchor ? new (std::nothrow)
                        cValueInputDlg(parent, list, value, minimum, maximum, caption, anchor, centre)
                  : new (std::nothrow) cValueInputDlg(parent, list, value, minimum, maximum, caption);
  });
}

int InputValueAt(cWnd* parent, cWndList* list, int* value, int minimum, int maximum, const char* caption,
                 int x, int y) {
  return RunInput(CurValueInputDlg, [&]() -> cValueInputDlg* {
    return new (std::nothrow) cValueInputDlg(parent, list, value, minimum, maximum, caption, x, y);
  });
}

int InputString(cWnd* parent, cWndList* list, std::string* text, int maximum, int double_byte,
                const char* caption, cCtrl* anchor, int centre) {
  return RunInput(CurStringInputDlg, [&]() -> cStringInputDlg* {
    return anchor ? new (std::nothrow)
                        cStringInputDlg(parent, list, text, maximum, double_byte, caption, anchor, centre)
                  : new (std::nothrow) cStringInputDlg(parent, list, text, maximum, double_byte, caption);
  });
}

void ShowBusy(cWnd* parent, cWndList* list, const char* text, const char* caption, int wait_cursor) {
  // A busy box still shown is deleted first, so only one exists at a time.
  SafeDelete(BusyWnd);
  BusyWnd = new (std::nothrow) cBusyDlg(parent, list, text, caption, wait_cursor);
  if (!BusyWnd) {
    OutOfMemory();
    return;
  }
  // Created modeless with kDlgDisableOthers; UpdateWindow paints it at once instead of waiting for
  // the message loop.
  BusyWnd->Create(kDlgDisableOthers, 1);
  if (BusyWnd->m_hWnd) UpdateWindow(BusyWnd->m_hWnd);
}

void HideBusy() {
  SafeDelete(BusyWnd);
  // The arrow is restored whether or not ShowBusy set the hourglass.
  SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
}
