/*
 * Turns a dialog item into a drawing canvas. Attach binds the item, gives m_Dib[0] the item's own
 * device context, sizes the item and creates m_Dib[1] as a 32-bit back buffer of that size. It
 * then subclasses the item with PictureProc, which finds the object again through a window
 * property. Drawing goes into m_Dib[1], and either a WM_PAINT or a call to Present copies it onto
 * the item.
 */
#include "common/ctrl_picture_win32.h"

#include "common/dlg_win32.h"

namespace {
const char kPictureProp[] = "CTRL_PICTURE_CLASS";

// The control repaints itself from the back buffer, so what was drawn
// before the dialog showed (or before the window was covered) appears
// without waiting for the next drawing.
LRESULT CALLBACK PictureProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The property maps the window back to its object; a window without it gets default handling.
  auto* self = static_cast<cCtrlPicture*>(GetPropA(hwnd, kPictureProp));
  if (!self) return DefWindowProcA(hwnd, message, wparam, lparam);
  // Saved first because RestoreProc on WM_DESTROY clears m_lpPrevProc before the message is passed
  // on.
  WNDPROC prev = self->m_lpPrevProc;
  switch (message) {
    case WM_PAINT:
      // Until the back buffer exists, painting falls through to the item's previous procedure.
      if (self->m_Dib[1].GetDC()) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        BitBlt(dc, 0, 0, self->m_Dib[1].Width(), self->m_Dib[1].Height(), self->m_Dib[1].GetDC(), 0, 0, SRCCOPY);
        EndPaint(hwnd, &ps);
        return 0;
      }
      break;
    case WM_DESTROY:
      self->RestoreProc(kPictureProp);
      break;
  }
  return CallWindowProcA(prev, hwnd, message, wparam, lparam);
}
}  // namespace

cCtrlPicture::~cCtrlPicture() {
  RestoreProc(kPictureProp);
  m_Dib[0].Release();
  m_Dib[1].Release();
}

int cCtrlPicture::Attach(cDlg* dlg, const cCtrlPictureParam& param) {
  // A control attached again first leaves the window it subclassed before.
  RestoreProc(kPictureProp);
  cCtrl::Attach(dlg, param.m_Id);
  m_Dib[0].Release();
  m_Dib[1].Release();
  if (!m_hWnd) return 0;
  m_Dib[0].AttachWindowDC(m_hWnd);
  int w = param.m_Width, h = param.m_Height;
  // For example, a width of 320 with a height of 0 ignores both numbers and takes the item's
  // client rectangle.
  if (w && h) {
    Resize(w, h);
  } else {
    RECT r;
    GetClientRect(m_hWnd, &r);
    w = r.right;
    h = r.bottom;
  }
  if (w <= 0 || h <= 0) return 0;
  if (!m_Dib[1].Create(w, h, 32, 0)) return 0;
  InstallProc(kPictureProp, PictureProc);
  return 1;
}

void cCtrlPicture::Present() {
  if (!m_hWnd || !m_Dib[1].GetDC()) return;
  HDC dc = GetDC(m_hWnd);
  BitBlt(dc, 0, 0, m_Dib[1].Width(), m_Dib[1].Height(), m_Dib[1].GetDC(), 0, 0, SRCCOPY);
  ReleaseDC(m_hWnd, dc);
}
