// cCtrlSlider<T>: a trackbar bound to a number (T = int), mirrored in a
// read-only numeric edit beside it. Dragging changes only the trackbar and
// the edit; the bound value changes when the dialog takes its data.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "editor/controls/ctrl_edit_val_win32.h"

template <class T>
struct cCtrlSliderParam {
  int m_Id = 0;
  T* m_lpData = nullptr;
  T m_Min = 0, m_Max = 0;
  int m_Page = 0, m_Line = 0;
  int m_EditId = 0;  // 0: no edit
  void Set(int id, T* data, T minimum, T maximum, int page, int line, int edit_id) {
    m_Id = id;
    m_lpData = data;
    m_Min = minimum;
    m_Max = maximum;
    m_Page = page;
    m_Line = line;
    m_EditId = edit_id;
  }
};

template <class T>
class cCtrlSlider : public cCtrl {
 public:
  using tParam = cCtrlSliderParam<T>;
  cCtrlSlider() { m_Kind = kCtrlSlider; }
  using cCtrl::Attach;

  // Range, page and line sizes and the position; the edit (not registered in
  // the dialog: it only displays) is bound to the same value.
  void Attach(cDlg* dlg, const cCtrlSliderParam<T>& param) {
    cCtrl::Attach(dlg, param.m_Id);
    m_lpData = param.m_lpData;
    m_Min = param.m_Min;
    m_Max = param.m_Max;
    m_Page = param.m_Page;
    m_Line = param.m_Line;
    const int value = m_lpData ? static_cast<int>(*m_lpData) : 0;
    if (m_hWnd) {
      SendMessageA(m_hWnd, TBM_SETRANGE, TRUE, MAKELPARAM(static_cast<int>(m_Min), static_cast<int>(m_Max)));
      SendMessageA(m_hWnd, TBM_SETPAGESIZE, 0, m_Page);
      SendMessageA(m_hWnd, TBM_SETLINESIZE, 0, m_Line);
      SendMessageA(m_hWnd, TBM_SETPOS, TRUE, value);
    }
    if (param.m_EditId) {
      cCtrlEditValParam<T> edit;
      edit.Set(param.m_EditId, m_lpData, m_Min, m_Max, 0, 1);
      m_Edit.Attach(dlg, edit);
    }
    SetPos(static_cast<T>(value));
  }
  void SetPos(T value) {
    if (m_hWnd) SendMessageA(m_hWnd, TBM_SETPOS, TRUE, static_cast<LPARAM>(value));
    if (m_Edit.m_hWnd) m_Edit.SetValue(value);
  }
  int GetPos() const { return m_hWnd ? static_cast<int>(SendMessageA(m_hWnd, TBM_GETPOS, 0, 0)) : 0; }
  void ShowData() override {
    if (m_lpData) SetPos(*m_lpData);
  }
  void TakeData() override {
    if (m_lpData && m_hWnd) *m_lpData = static_cast<T>(GetPos());
  }
  // The edit follows this trackbar; the message goes on to the others.
  BOOL OnScroll(WPARAM code, LPARAM lparam) override {
    if (m_hWnd && reinterpret_cast<HWND>(lparam) == m_hWnd && m_Edit.m_hWnd)
      m_Edit.SetValue(static_cast<T>(GetPos()));
    return FALSE;
  }
  void Enable(BOOL enable) override {
    cCtrl::Enable(enable);
    if (m_Edit.m_hWnd) m_Edit.Enable(enable);
  }

  T* m_lpData = nullptr;
  T m_Min = 0, m_Max = 0;
  int m_Page = 0, m_Line = 0;
  cCtrlEditVal<T> m_Edit;
};
