/*
 * Handles the window side of the numeric edit. Subclass installs EditValWndProc under the
 * CTRL_EDITVAL_CLASS property; it filters typed characters and resends input-method results as
 * ASCII WM_CHAR messages. OnUpdate, OnKillFocus and OnNotify pass the text to m_Logic and write
 * back the value it gives. m_bGuard blocks reentry while the control writes its own text.
 */
#include "editor/controls/ctrl_edit_val_win32.h"

#include <imm.h>

cCtrlEditValCore::~cCtrlEditValCore() { RestoreProc(CTRL_EDITVAL_CLASS); }

std::string cCtrlEditValCore::ReadText() const {
  // Zeroed, so the result is empty when there is no window.
  char text[1024] = {};
  if (m_hWnd) ::GetWindowTextA(m_hWnd, text, sizeof text);
  return text;
}

double cCtrlEditValCore::GetValueD() { return m_Logic.Parse(ReadText()); }

void cCtrlEditValCore::SetTextD(double value, BOOL force) {
  std::string text;
  if (!m_hWnd || !m_Logic.ShownText(value, force != FALSE, text)) return;
  // An unchanged text is not written again (no flicker, undo kept).
  if (ReadText() != text) ::SetWindowTextA(m_hWnd, text.c_str());
}

void cCtrlEditValCore::SetValueD(double value) {
  m_Logic.m_bPendingEmpty = 0;
  SetTextD(value, TRUE);
}

void cCtrlEditValCore::OnUpdate() {
  // Parsing before the guard check means the update caused by SetTextD's own write also refreshes
  // m_bPendingEmpty.
  GetValueD();  // the pending state follows every change, also our own
  if (m_bGuard || !m_hWnd) return;
  m_bGuard = 1;
  // The selection is saved and restored around the rewrite, so that rewriting the text leaves the
  // caret where the user had it.
  DWORD start = 0, end = 0;
  SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const double value = GetValueD();
  if (!m_Logic.m_bPendingEmpty) SetTextD(value, FALSE);
  SendMessageA(m_hWnd, EM_SETSEL, start, end);
  m_bGuard = 0;
}

void cCtrlEditValCore::OnKillFocus() {
  if (m_bGuard || !m_hWnd) return;
  m_bGuard = 1;
  // SetValueD clears the pending state, so the text Leaving chooses is always shown.
  SetValueD(m_Logic.Leaving(ReadText()));
  m_bGuard = 0;
}

BOOL cCtrlEditValCore::OnNotify(WPARAM wparam, LPARAM lparam) {
  const auto* header = reinterpret_cast<const NMHDR*>(lparam);
  const int spin = SpinId();
  // Only UDN_DELTAPOS from this edit's own up-down, matched by the low word of wparam, is handled;
  // anything else returns FALSE.
  if (!spin || !header || static_cast<WORD>(wparam) != static_cast<WORD>(spin) ||
      header->code != static_cast<UINT>(UDN_DELTAPOS))
    return FALSE;
  const auto* updown = reinterpret_cast<const NMUPDOWN*>(lparam);
  // The step starts from the edit's text, never from the up-down's position.
  SetValueD(m_Logic.Stepped(ReadText(), updown->iDelta));
  return TRUE;
}

void cCtrlEditValCore::Subclass() {
  if (!m_lpPrevProc) InstallProc(CTRL_EDITVAL_CLASS, &cCtrlEditValCore::EditValWndProc);
}

LRESULT CALLBACK cCtrlEditValCore::EditValWndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = static_cast<cCtrlEditValCore*>(GetPropA(hwnd, CTRL_EDITVAL_CLASS));
  if (!self || !self->m_lpPrevProc) return DefWindowProcA(hwnd, message, wparam, lparam);
  WNDPROC prev = self->m_lpPrevProc;
  switch (message) {
    case WM_CHAR:
      if (!EditValAcceptsChar(static_cast<unsigned>(wparam))) return 0;
      break;
    case WM_IME_COMPOSITION: {
      // A composition without a result string goes on to the previous procedure.
      if (!(lparam & GCS_RESULTSTR)) break;
      HIMC context = ImmGetContext(hwnd);
      char result[1024] = {};
      // One byte is kept back for the terminator, and an error count gives an empty text.
      LONG bytes = context ? ImmGetCompositionStringA(context, GCS_RESULTSTR, result, sizeof result - 1) : 0;
      if (context) ImmReleaseContext(hwnd, context);
      const std::string text(result, bytes > 0 ? static_cast<size_t>(bytes) : 0);
      // Each character is resent as WM_CHAR so it passes the same filter; returning 0 keeps the
      // previous procedure from inserting the composition.
      for (char c : FullWidthToAscii(text)) SendMessageA(hwnd, WM_CHAR, static_cast<unsigned char>(c), 0);
      return 0;
    }
    case WM_DESTROY:
      // prev was read before the restore, so WM_DESTROY still reaches the edit's own procedure.
      self->RestoreProc(CTRL_EDITVAL_CLASS);
      break;
  }
  return CallWindowProcA(prev, hwnd, message, wparam, lparam);
}
