#include "common/ctrl_picture_win32.h"

#include "common/dlg_win32.h"

cCtrlPicture::~cCtrlPicture() {
  m_Dib[0].Release();
  m_Dib[1].Release();
}

int cCtrlPicture::Attach(cDlg* dlg, const cCtrlPictureParam& param) {
  cCtrl::Attach(dlg, param.m_Id);
  m_Dib[0].Release();
  m_Dib[1].Release();
  if (!m_hWnd) return 0;
  m_Dib[0].AttachWindowDC(m_hWnd);
  int w = param.m_Width, h = param.m_Height;
  if (w && h) {
    Resize(w, h);
  } else {
    RECT r;
    GetClientRect(m_hWnd, &r);
    w = r.right;
    h = r.bottom;
  }
  if (w <= 0 || h <= 0) return 0;
  return m_Dib[1].Create(w, h, 32, 0);
}

void cCtrlPicture::Present() {
  if (!m_hWnd || !m_Dib[1].GetDC()) return;
  HDC dc = GetDC(m_hWnd);
  BitBlt(dc, 0, 0, m_Dib[1].Width(), m_Dib[1].Height(), m_Dib[1].GetDC(), 0, 0, SRCCOPY);
  ReleaseDC(m_hWnd, dc);
}
