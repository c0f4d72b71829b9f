// cCtrlEditVal<T>: an edit bound to one number of type T (char, unsigned
// char, short, int, double), with an optional up-down buddy cCtrlSpin<T>.
// The edit is subclassed under the property CTRL_EDITVAL_CLASS so that only
// what can form a number is typed (full-width digits from the input method
// arrive as ASCII); while the user types the text is kept within the range;
// the number is written back by TakeData. The rules are edit_val_logic.h.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "common/ctrl_text_win32.h"
#include "editor/controls/edit_val_logic.h"

#define CTRL_EDITVAL_CLASS "CTRL_EDITVAL_CLASS"

// Parameters of the up-down buddy; built by cCtrlEditVal<T>::Attach only.
template <class T>
struct cCtrlSpinParam {
  int m_Id = 0;
  HWND m_hBuddy = nullptr;
  T* m_lpData = nullptr;
  T m_Step = 0, m_Min = 0, m_Max = 0;
};

// The up-down buddy of a numeric edit (kind 9). It overrides nothing: the
// edit handles its UDN_DELTAPOS and never reads its position.
template <class T>
class cCtrlSpin : public cCtrl {
 public:
  using tParam = cCtrlSpinParam<T>;
  cCtrlSpin() { m_Kind = kCtrlSpin; }
  using cCtrl::Attach;
  // Binds the up-down and gives it the range (UDM_SETRANGE32, reals as int).
  void Attach(cDlg* dlg, const cCtrlSpinParam<T>& param) {
    cCtrl::Attach(dlg, param.m_Id);
    m_lpData = param.m_lpData;
    m_hBuddy = param.m_hBuddy;
    m_Step = param.m_Step;
    SetRange(param.m_Min, param.m_Max);
  }
  void SetRange(T minimum, T maximum) {
    m_Min = minimum;
    m_Max = maximum;
    if (m_hWnd)
      SendMessageA(m_hWnd, UDM_SETRANGE32, static_cast<WPARAM>(static_cast<int>(minimum)),
                   static_cast<LPARAM>(static_cast<int>(maximum)));
  }

  T* m_lpData = nullptr;
  HWND m_hBuddy = nullptr;
  T m_Step = 0, m_Min = 0, m_Max = 0;
};

// Attach parameters of a numeric edit.
template <class T>
struct cCtrlEditValParam {
  int m_Id = 0;
  T* m_lpData = nullptr;
  T m_Min = 0, m_Max = 0;
  int m_SpinId = 0;  // 0: no up-down
  T m_Step = 1;
  void Set(int id, T* data, T minimum, T maximum, int spin_id = 0, T step = 1) {
    m_Id = id;
    m_lpData = data;
    m_Min = minimum;
    m_Max = maximum;
    m_SpinId = spin_id;
    m_Step = step;
  }
};

// What every numeric edit does, in doubles; cCtrlEditVal<T> adds the bound
// datum of its type and the buddy.
class cCtrlEditValCore : public cCtrlEdit {
 public:
  cCtrlEditValCore() { m_Kind = kCtrlEditVal; }
  cCtrlEditValCore(const cCtrlEditValCore&) = default;
  cCtrlEditValCore& operator=(const cCtrlEditValCore&) = default;
  // A control going while its edit still exists gives the edit its own
  // procedure back first.
  ~cCtrlEditValCore() override;

  void OnUpdate() override;
  void OnKillFocus() override;
  BOOL OnNotify(WPARAM wparam, LPARAM lparam) override;

  // The edit's text (at most 1,023 bytes).
  std::string ReadText() const;
  // Parses the text (the pending state follows it).
  double GetValueD();
  // Clamps the value and shows it (or the pending text); a forced real is
  // shown with the step's decimals.
  void SetTextD(double value, BOOL force);
  void SetValueD(double value);
  // Subclasses the edit once (a rebinding does not subclass again).
  void Subclass();
  static LRESULT CALLBACK EditValWndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  cEditValLogic m_Logic;

 protected:
  // Set by the typed part: the up-down's id (0 for none) and range.
  virtual int SpinId() const = 0;
};

template <class T>
class cCtrlEditVal : public cCtrlEditValCore {
 public:
  using tParam = cCtrlEditValParam<T>;
  using cCtrl::Attach;

  // Clears ES_NUMBER (minus and period can be typed), stores the datum and
  // limits, binds the up-down (its own range, UDS_SETBUDDYINT cleared so it
  // never writes the edit), subclasses the edit once and shows the value.
  void Attach(cDlg* dlg, const cCtrlEditValParam<T>& param) {
    cCtrl::Attach(dlg, param.m_Id);
    RemoveStyle(ES_NUMBER);
    m_lpData = param.m_lpData;
    m_Min = param.m_Min;
    m_Max = param.m_Max;
    m_Step = param.m_Step;
    m_Logic.Setup(TypeCode<T>(), static_cast<double>(m_Min), static_cast<double>(m_Max),
                  static_cast<double>(m_Step));
    if (param.m_SpinId) {
      cCtrlSpinParam<T> spin;
      spin.m_Id = param.m_SpinId;
      spin.m_hBuddy = m_hWnd;
      spin.m_lpData = m_lpData;
      spin.m_Step = m_Step;
      spin.m_Min = m_Min;
      spin.m_Max = m_Max;
      m_Spin.Attach(dlg, spin);
      m_Spin.RemoveStyle(UDS_SETBUDDYINT);
    } else {
      m_Spin = cCtrlSpin<T>();
    }
    Subclass();
    if (m_lpData) SetValue(*m_lpData);
  }

  void ShowData() override {
    if (m_lpData) SetValue(*m_lpData);
  }
  // Stores the number within minimum..maximum.
  void TakeData() override {
    if (m_lpData) *m_lpData = static_cast<T>(m_Logic.Taken(ReadText()));
  }
  // Enables or disables the edit and its up-down.
  void Enable(BOOL enable) override {
    cCtrl::Enable(enable);
    m_Spin.Enable(enable);
  }

  // The number the text forms (not clamped to minimum..maximum).
  T GetValue() { return static_cast<T>(GetValueD()); }
  void SetValue(T value) { SetValueD(static_cast<double>(value)); }
  void SetText(T value, BOOL force) { SetTextD(static_cast<double>(value), force); }
  // New limits; the up-down gets them too; the text is left until the next
  // update or show.
  void SetRange(T minimum, T maximum) {
    m_Min = minimum;
    m_Max = maximum;
    m_Logic.m_Min = static_cast<double>(minimum);
    m_Logic.m_Max = static_cast<double>(maximum);
    if (m_Spin.m_hWnd) m_Spin.SetRange(minimum, maximum);
  }

  T* m_lpData = nullptr;
  cCtrlSpin<T> m_Spin;
  T m_Min = 0, m_Max = 0, m_Step = 0;

 protected:
  int SpinId() const override { return m_Spin.m_hWnd ? m_Spin.m_Id : 0; }
};
