// cCtrlPicture: a dialog item used as a drawing canvas, with the item's own
// device context in the first bitmap and a 32-bit back buffer in the
// second.
#pragma once
#include "common/ctrl_win32.h"
#include "common/dib_win32.h"

struct cCtrlPictureParam {
  int m_Id = 0;
  int m_Width = 0;  // 0 (either): the item's client size
  int m_Height = 0;
  void Set(int id, int width, int height) {
    m_Id = id;
    m_Width = width;
    m_Height = height;
  }
};

class cCtrlPicture : public cCtrl {
 public:
  using tParam = cCtrlPictureParam;
  cCtrlPicture() { m_Kind = kCtrlPicture; }
  cCtrlPicture(cCtrlPicture&&) = default;
  cCtrlPicture& operator=(cCtrlPicture&&) = default;
  ~cCtrlPicture() override;

  // Binds the item, gives the first bitmap the item's device context, sizes
  // the item when width and height are both given (else takes its client
  // size) and creates the second bitmap as a 32-bit buffer of that size.
  // The result of that creation (1 or 0; 0 also without the item).
  int Attach(cDlg* dlg, const cCtrlPictureParam& param);
  // Copies the back buffer to the item.
  void Present();

  cDib m_Dib[2];
};
