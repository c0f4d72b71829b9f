// cCtrlCheck<T>: a check box bound to a flag of type T (int, char, unsigned
// char). The state is stored as the box reports it: 0, 1, or 2 for the
// indeterminate state of a three-state box.
#pragma once
#include <windows.h>

#include "common/ctrl_win32.h"

template <class T>
struct cCtrlCheckParam {
  int m_Id = 0;
  T* m_lpData = nullptr;
  void Set(int id, T* data) {
    m_Id = id;
    m_lpData = data;
  }
};

template <class T>
class cCtrlCheck : public cCtrl {
 public:
  using tParam = cCtrlCheckParam<T>;
  cCtrlCheck() { m_Kind = kCtrlCheck; }
  using cCtrl::Attach;
  void Attach(cDlg* dlg, const cCtrlCheckParam<T>& param) {
    cCtrl::Attach(dlg, param.m_Id);
    m_lpData = param.m_lpData;
  }
  void ShowData() override {
    if (m_lpData) SetCheck(static_cast<int>(*m_lpData));
  }
  void TakeData() override {
    if (m_lpData && m_hWnd) *m_lpData = static_cast<T>(GetCheck());
  }
  // The box's state, without touching the bound flag (dialogs enable other
  // controls by it while the box is toggled).
  void SetCheck(int state) {
    if (m_hWnd) SendMessageA(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(state), 0);
  }
  int GetCheck() const { return m_hWnd ? static_cast<int>(SendMessageA(m_hWnd, BM_GETCHECK, 0, 0)) : 0; }

  T* m_lpData = nullptr;
};
