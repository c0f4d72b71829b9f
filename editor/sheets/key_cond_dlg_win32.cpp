/*
 * Edits one key condition record in a dialog through the working copy m_Work. The constructor
 * copies the request's record in and binds the shared controls, plus one combo per key, to the
 * fields of m_Work. OnInitDialog registers the controls and shows the data. OK copies m_Work back
 * to the record, and any other control change re-runs UpdateCtrls, which applies KeyTimeRule to
 * the two press times.
 */
#include "editor/sheets/key_cond_dlg_win32.h"

#include "editor/controls/request_dialog_win32.h"
#include "editor/sheets/sheet_bindings.h"

// Null by default; OnInitDialog calls it, when set, once the controls hold the data.
void (*KeyCondDialogOpened)(cKeyCondDlg* dlg) = nullptr;

cKeyCondDlg::cKeyCondDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                         cCtrl* anchor, int centre)
    : cEditDlgBase(id, parent, kind, list, anchor, centre), m_Request(request), m_Bound(KeyCondBindings()) {
  if (const auto* record = static_cast<const cEdKeyCondition*>(m_Request.m_pData)) m_Work = *record;
  // A stored record of another length is shown with its 19 keys.
  m_Work.m_Keys.resize(kKeyStateCount, kKeyIgnored);
  m_Bound.Bind(m_Work, nullptr, nullptr);
  m_Keys.resize(kKeyStateCount);
  // Pointers into m_Work.m_Keys are taken after the resize, so each of the kKeyStateCount combos
  // has an entry to point at.
  for (int i = 0; i < kKeyStateCount; ++i) m_Keys[i].m_Param.Set(kKeyComboIds[i], &m_Work.m_Keys[i], &KeyStateNames);
}

void cKeyCondDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  if (HWND picture = GetDlgItem(m_hWnd, kIdCondPicture)) ShowWindow(picture, SW_HIDE);
  m_Bound.Register(*this);
  RegisterCtrlGroups(m_Keys);
  DataToCtrls();
  UpdateCtrls();
  // Set only now so the notifications raised while the controls are filled don't reach
  // UpdateCtrls.
  m_bInitDone = 1;
  if (KeyCondDialogOpened) KeyCondDialogOpened(this);
}

void cKeyCondDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  const int id = LOWORD(wparam);
  if (id == kIdCondOk || id == IDOK) {
    CtrlsToData();
    // With no record in the request, OK still ends with 1 but writes nothing.
    if (auto* record = static_cast<cEdKeyCondition*>(m_Request.m_pData)) *record = m_Work;
    End(1);
    return;
  }
  if (id == kIdCondCancel || id == IDCANCEL) {
    End(0);
    return;
  }
  // m_bUpdating keeps the commands raised by UpdateCtrls' own changes from re-entering it.
  if (m_bInitDone && !m_bUpdating && FindChangedCtrl(wparam)) UpdateCtrls();
}

void cKeyCondDlg::UpdateCtrls() {
  m_bUpdating = 1;
  auto* shortest = dynamic_cast<cCtrlEditVal<int16_t>*>(Ctrl(kIdKeyTimeMin));
  auto* longest = dynamic_cast<cCtrlEditVal<int16_t>*>(Ctrl(kIdKeyTimeMax));
  auto* any = Ctrl(kIdKeyTimeAny);
  if (shortest && longest && any) {
    shortest->TakeData();
    longest->TakeData();
    any->TakeData();
    // E.g. shortest 50, longest 20, 1～∞ off: the range of 1109 becomes 50..999 and it shows 50.
    const cKeyTimeRule r = KeyTimeRule(m_Work.m_TimeMin, m_Work.m_TimeMax, m_Work.m_NoTimeMax);
    longest->SetRange(static_cast<int16_t>(r.m_MaxLow), static_cast<int16_t>(kKeyTimeHigh));
    if (m_Work.m_TimeMax != r.m_MaxValue) {
      m_Work.m_TimeMax = static_cast<int16_t>(r.m_MaxValue);
      longest->ShowData();
    }
    shortest->Enable(r.m_bTimesOn ? TRUE : FALSE);
    longest->Enable(r.m_bTimesOn ? TRUE : FALSE);
  }
  m_bUpdating = 0;
}

std::unique_ptr<iRequestItemDialog<cEditRequest>> MakeKeyCondDialog(cDlg* page, cCtrl* list) {
  return std::make_unique<cRequestDialogOf<cKeyCondDlg, cEditRequest>>(page, list, nullptr, kIdKeyCondDlg,
                                                                       nullptr, nullptr);
}
