/*
 * Binds an edit item to a std::string and enforces line-count, line-length and double-byte limits
 * as the user types. OnUpdate reads the text and selection, hands them with the previous text and
 * selection to LimitText, and writes back the result. The selection is converted between the
 * edit's units and byte offsets. m_bGuard stops the control's own rewrites from re-entering the
 * limiter. m_bAttaching marks updates made by the program, which leave the selection alone.
 */
#include "common/ctrl_text_win32.h"

#include "common/dlg_win32.h"
#include "common/strings.h"

void cCtrlText::Attach(cDlg* dlg, const cCtrlTextParam& param) {
  cCtrl::Attach(dlg, param.m_Id);
  m_lpStr = param.m_lpStr;
  // A zero in any limit takes the default.
  m_MaxTotal = param.m_MaxTotal ? param.m_MaxTotal : 4096;
  m_MaxLine = param.m_MaxLine ? param.m_MaxLine : 1024;
  m_MaxLines = param.m_MaxLines ? param.m_MaxLines : 32;
  m_bDoubleByte = param.m_bDoubleByte;
  m_PrevSelStart = m_PrevSelEnd = 0;
  // The string is shown and taken as the baseline, then limited once, so an over-long bound string
  // is cut at attach.
  ShowData();
  m_PrevText = m_lpStr ? *m_lpStr : std::string();
  m_bAttaching = 1;
  OnUpdate();
  m_bAttaching = 0;
}

void cCtrlText::ShowData() {
  if (!m_hDlg || !m_lpStr) return;
  m_bGuard = 1;
  SetDlgItemStr(m_hDlg, m_Id, *m_lpStr);
  m_bGuard = 0;
}

void cCtrlText::TakeData() {
  if (!m_hDlg || !m_lpStr) return;
  // At most ReadCount bytes are read back.
  GetDlgItemStr(m_hDlg, m_Id, *m_lpStr, ReadCount());
}

namespace {
// Whether edit controls count their selection in characters rather than
// bytes (systems differ); asked once of a hidden edit holding one
// double-byte character.
bool SelInChars() {
  // -1 means not yet asked; the answer is cached for the process.
  static int in_chars = -1;
  if (in_chars < 0) {
    in_chars = 0;
    HWND edit = CreateWindowExA(0, "EDIT", "\x83\x41", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    if (edit) {
      DWORD end = 0;
      SendMessageA(edit, EM_SETSEL, 0, -1);
      SendMessageA(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
      // A selection end of 1 over the single character means the edit counts characters.
      in_chars = end == 1;
      DestroyWindow(edit);
    }
  }
  return in_chars != 0;
}
}  // namespace

void cCtrlText::OnUpdate() {
  // Returns during its own rewrite, a text set by the program, or before the item is bound.
  if (m_bInUpdate || m_bGuard || !m_hWnd) return;
  m_bInUpdate = 1;
  cTextLimitInput in;
  GetDlgItemStr(m_hDlg, m_Id, in.m_Text, ReadCount());
  // The edit's whole text, for its selection units.
  std::string shown;
  {
    char buffer[kTextBufferSize] = {};
    ::GetWindowTextA(m_hWnd, buffer, sizeof buffer);
    shown = buffer;
  }
  const bool in_chars = SelInChars();
  DWORD s0 = 0, s1 = 0;
  SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s0), reinterpret_cast<LPARAM>(&s1));
  // In character mode the edit's offsets are turned into byte offsets of the shown text, so the
  // limiter receives byte positions.
  in.m_SelStart = in_chars ? SjisCharsToBytes(shown, static_cast<int>(s0)) : static_cast<int>(s0);
  in.m_SelEnd = in_chars ? SjisCharsToBytes(shown, static_cast<int>(s1)) : static_cast<int>(s1);
  in.m_PrevText = m_PrevText;
  in.m_PrevSelStart = m_PrevSelStart;
  in.m_PrevSelEnd = m_PrevSelEnd;
  in.m_bAttaching = m_bAttaching;
  // The high bit of GetKeyState means Backspace is down now.
  in.m_bBackspace = (GetKeyState(VK_BACK) & 0x8000) != 0;
  cTextLimits limits;
  limits.m_MaxLines = m_MaxLines;
  limits.m_MaxLineLen = m_MaxLine;
  limits.m_DoubleByte = m_bDoubleByte;
  cTextLimitResult r = LimitText(in, limits);

  // Rewriting the text moves the caret to the start, so the selection is
  // set again afterwards; an unchanged text is left alone (keeps undo).
  if (shown != r.m_Text) {
    m_bGuard = 1;
    ::SetWindowTextA(m_hWnd, r.m_Text.c_str());
    m_bGuard = 0;
  }
  // Selection is restored only for user edits; attach and SetText leave the caret where the edit
  // put it.
  if (!m_bAttaching) {
    int a = in_chars ? SjisBytesToChars(r.m_Text, r.m_SelStart) : r.m_SelStart;
    int b = in_chars ? SjisBytesToChars(r.m_Text, r.m_SelEnd) : r.m_SelEnd;
    SendMessageA(m_hWnd, EM_SETSEL, a, b);
  }
  // The result becomes the baseline for the next update.
  m_PrevText = r.m_Text;
  m_PrevSelStart = r.m_SelStart;
  m_PrevSelEnd = r.m_SelEnd;
  m_bInUpdate = 0;
}

void cCtrlText::SetText(const std::string& text) {
  if (!m_hDlg) return;
  m_bGuard = 1;
  SetDlgItemStr(m_hDlg, m_Id, text);
  m_bGuard = 0;
  // The new text becomes the baseline before limiting, so it is treated as the program's text and
  // not as a user insertion.
  m_PrevText = text;
  m_bAttaching = 1;
  OnUpdate();
  m_bAttaching = 0;
}

void cCtrlText::GetText(std::string& out) const {
  out.clear();
  if (m_hDlg) GetDlgItemStr(m_hDlg, m_Id, out, ReadCount());
}
