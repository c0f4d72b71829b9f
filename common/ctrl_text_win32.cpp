#include "common/ctrl_text_win32.h"

#include "common/dlg_win32.h"
#include "common/strings.h"

void cCtrlText::Attach(cDlg* dlg, const cCtrlTextParam& param) {
  cCtrl::Attach(dlg, param.m_Id);
  m_lpStr = param.m_lpStr;
  m_MaxTotal = param.m_MaxTotal ? param.m_MaxTotal : 4096;
  m_MaxLine = param.m_MaxLine ? param.m_MaxLine : 1024;
  m_MaxLines = param.m_MaxLines ? param.m_MaxLines : 32;
  m_bDoubleByte = param.m_bDoubleByte;
  m_PrevSelStart = m_PrevSelEnd = 0;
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
  GetDlgItemStr(m_hDlg, m_Id, *m_lpStr, ReadCount());
}

void cCtrlText::OnUpdate() {
  if (m_bInUpdate || m_bGuard || !m_hWnd) return;
  m_bInUpdate = 1;
  cTextLimitInput in;
  GetDlgItemStr(m_hDlg, m_Id, in.m_Text, ReadCount());
  DWORD s0 = 0, s1 = 0;
  SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s0), reinterpret_cast<LPARAM>(&s1));
  in.m_SelStart = static_cast<int>(s0);
  in.m_SelEnd = static_cast<int>(s1);
  in.m_PrevText = m_PrevText;
  in.m_PrevSelStart = m_PrevSelStart;
  in.m_PrevSelEnd = m_PrevSelEnd;
  in.m_bAttaching = m_bAttaching;
  in.m_bBackspace = (GetKeyState(VK_BACK) & 0x8000) != 0;
  cTextLimits limits;
  limits.m_MaxLines = m_MaxLines;
  limits.m_MaxLineLen = m_MaxLine;
  limits.m_DoubleByte = m_bDoubleByte;
  cTextLimitResult r = LimitText(in, limits);

  // Rewriting the text moves the caret to the start, so the selection is
  // set again afterwards; an unchanged text is left alone (keeps undo).
  std::string now;
  char buffer[kTextBufferSize] = {};
  ::GetWindowTextA(m_hWnd, buffer, sizeof buffer);
  now = buffer;
  if (now != r.m_Text) {
    m_bGuard = 1;
    ::SetWindowTextA(m_hWnd, r.m_Text.c_str());
    m_bGuard = 0;
  }
  if (!m_bAttaching) SendMessageA(m_hWnd, EM_SETSEL, r.m_SelStart, r.m_SelEnd);
  m_PrevText = r.m_Text;
  m_PrevSelStart = r.m_SelStart;
  m_PrevSelEnd = r.m_SelEnd;
  m_bInUpdate = 0;
}
