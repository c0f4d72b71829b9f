// The value controls on a real dialog (controls_test.rc): every kind bound
// to one record, shown and taken back; notifications routed to the right
// wrapper; rebinding; the edit subclass undone when the dialog goes; a
// missing id; and real keys through the system's input queue. A screenshot
// of the dialog is kept as artifacts/IDD_CTRL_VALUES.bmp.
#include <windows.h>
#include <commctrl.h>
#include <imm.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/ctrl_text_win32.h"
#include "common/dlg_win32.h"
#include "common/log.h"
#include "common/platform.h"
#include "common/platform_win32.h"
#include "common/tooltip_win32.h"
#include "editor/controls/ctrl_check_win32.h"
#include "editor/controls/ctrl_combo_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"
#include "editor/controls/ctrl_group_win32.h"
#include "editor/controls/ctrl_slider_win32.h"
#include "editor/data/palette_entry.h"
#include "tests/editor_controls/controls_test_resource.h"
#include "tests/support/screen_shot_win32.h"
#include "tests/support/send_keys_win32.h"
#include "tests/support/test_support.h"

namespace {

// A wrapper that counts what the dialog routes to it.
template <class C>
class cCounted : public C {
 public:
  void OnUpdate() override {
    ++m_Updates;
    C::OnUpdate();
  }
  void OnKillFocus() override {
    ++m_KillFocus;
    C::OnKillFocus();
  }
  BOOL OnNotify(WPARAM wparam, LPARAM lparam) override {
    BOOL r = C::OnNotify(wparam, lparam);
    m_Notifies += r ? 1 : 0;
    return r;
  }
  BOOL OnScroll(WPARAM code, LPARAM lparam) override {
    ++m_Scrolls;
    return C::OnScroll(code, lparam);
  }
  int m_Updates = 0, m_KillFocus = 0, m_Notifies = 0, m_Scrolls = 0;
};

struct cRecordUnderTest {
  int i = 5;
  double d = 1.5;
  char c = -3;
  short s = 100;
  unsigned char u = 2;
  char kind = 2;  // rows count from 1
  int block = 1;
  short mode = 0;
  int flag = 1;
  char mirror = 0;
  unsigned char inherit = 2;  // indeterminate
  std::string name = "剣士";
  int red = 128;
};

const char* const kKinds[] = {"歩く", "走る", "跳ぶ", "飛ぶ", ""};
const char* const kModes[] = {"通常", "反射", "貫通", ""};

template <class C>
using cGroups = cVector<cCtrlGroup<C>, kGuardDestroyWindow>;

class cValuesDlg : public cDlg {
 public:
  explicit cValuesDlg(cRecordUnderTest* rec) : cDlg(IDD_CTRL_VALUES, nullptr, kWndDialog, nullptr) {
    std::vector<cEdBlock> palette(4);
    palette[1].m_Name = "草";
    palette[2].m_Name = "岩";
    palette[3].m_Name = "氷";
    MakeNumberedNames(m_BlockNames, palette);
    m_Plain.Resize(1);
    m_Ints.Resize(1);
    m_Reals.Resize(1);
    m_Chars.Resize(1);
    m_Shorts.Resize(1);
    m_UChars.Resize(1);
    m_CharCombos.Resize(1);
    m_IntCombos.Resize(1);
    m_ShortCombos.Resize(1);
    m_IntChecks.Resize(1);
    m_CharChecks.Resize(1);
    m_UCharChecks.Resize(1);
    m_Texts.Resize(1);
    m_Sliders.Resize(1);
    m_Statics.Resize(1);
    Bind(rec);
  }
  // Fills every group's parameters for a record (construction and rebinding).
  void Bind(cRecordUnderTest* r) {
    // A plain control with the id of the int edit, registered before it.
    m_Plain[0].m_Param.Set(IDC_INT_EDIT);
    m_Ints[0].m_Param.Set(IDC_INT_EDIT, &r->i, 0, 999, IDC_INT_SPIN, 1);
    m_Reals[0].m_Param.Set(IDC_REAL_EDIT, &r->d, 0.0, 9.9, IDC_REAL_SPIN, 0.1);
    m_Chars[0].m_Param.Set(IDC_CHAR_EDIT, &r->c, -20, 20, IDC_CHAR_SPIN, 1);
    m_Shorts[0].m_Param.Set(IDC_SHORT_EDIT, &r->s, 0, 32767, 0, 1);
    m_UChars[0].m_Param.Set(IDC_UCHAR_EDIT, &r->u, 0, 7, IDC_UCHAR_SPIN, 1);
    m_CharCombos[0].m_Param.Set(IDC_KIND_COMBO, &r->kind, kKinds, 1);
    m_IntCombos[0].m_Param.Set(IDC_BLOCK_COMBO, &r->block, &m_BlockNames, 1);
    m_ShortCombos[0].m_Param.Set(IDC_MODE_COMBO, &r->mode, kModes, 0);
    m_IntChecks[0].m_Param.Set(IDC_FLAG_CHECK, &r->flag);
    m_CharChecks[0].m_Param.Set(IDC_MIRROR_CHECK, &r->mirror);
    m_UCharChecks[0].m_Param.Set(IDC_INHERIT_CHECK, &r->inherit);
    m_Texts[0].m_Param.Set(IDC_NAME_TEXT, &r->name, 8, 1);
    m_Sliders[0].m_Param.Set(IDC_RED_SLIDER, &r->red, 0, 255, 30, 1, IDC_RED_EDIT);
    m_Statics[0].m_Param.Set(IDC_NOTE_STATIC);
  }
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnInitDialog(wparam, lparam);
    RegisterCtrlGroups(m_Plain);
    RegisterCtrlGroups(m_Ints);
    RegisterCtrlGroups(m_Reals);
    RegisterCtrlGroups(m_Chars);
    RegisterCtrlGroups(m_Shorts);
    RegisterCtrlGroups(m_UChars);
    RegisterCtrlGroups(m_CharCombos);
    RegisterCtrlGroups(m_IntCombos);
    RegisterCtrlGroups(m_ShortCombos);
    RegisterCtrlGroups(m_IntChecks);
    RegisterCtrlGroups(m_CharChecks);
    RegisterCtrlGroups(m_UCharChecks);
    RegisterCtrlGroups(m_Texts);
    RegisterCtrlGroup(m_Sliders[0]);
    RegisterCtrlGroups(m_Statics);
    DataToCtrls();
    m_bInitDone = 1;
  }
  void Rebind(cRecordUnderTest* r) {
    Bind(r);
    AttachCtrlGroups(m_Plain);
    AttachCtrlGroups(m_Ints);
    AttachCtrlGroups(m_Reals);
    AttachCtrlGroups(m_Chars);
    AttachCtrlGroups(m_Shorts);
    AttachCtrlGroups(m_UChars);
    AttachCtrlGroups(m_CharCombos);
    AttachCtrlGroups(m_IntCombos);
    AttachCtrlGroups(m_ShortCombos);
    AttachCtrlGroups(m_IntChecks);
    AttachCtrlGroups(m_CharChecks);
    AttachCtrlGroups(m_UCharChecks);
    AttachCtrlGroups(m_Texts);
    AttachCtrlGroup(m_Sliders[0]);
    AttachCtrlGroups(m_Statics);
    DataToCtrls();
  }
  void OnCommand(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnCommand(wparam, lparam);
    if (LOWORD(wparam) == IDOK) {
      CtrlsToData();
      End(IDOK);
    } else if (LOWORD(wparam) == IDCANCEL) {
      End(0);
    }
  }
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override {
    LRESULT r = DlgProc(hwnd, message, wparam, lparam);
    if (message == WM_INITDIALOG) return FALSE;  // the test gives the focus itself
    return r;
  }
  HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }
  std::string Text(int id) const {
    char text[256] = {};
    GetDlgItemTextA(m_hWnd, id, text, sizeof text);
    return text;
  }

  cVector<std::string> m_BlockNames;
  cGroups<cCtrlPlain> m_Plain;
  cGroups<cCounted<cCtrlEditVal<int>>> m_Ints;
  cGroups<cCounted<cCtrlEditVal<double>>> m_Reals;
  cGroups<cCtrlEditVal<char>> m_Chars;
  cGroups<cCtrlEditVal<short>> m_Shorts;
  cGroups<cCounted<cCtrlEditVal<unsigned char>>> m_UChars;
  cGroups<cCtrlCombo<char>> m_CharCombos;
  cGroups<cCounted<cCtrlCombo<int>>> m_IntCombos;
  cGroups<cCtrlCombo<short>> m_ShortCombos;
  cGroups<cCtrlCheck<int>> m_IntChecks;
  cGroups<cCtrlCheck<char>> m_CharChecks;
  cGroups<cCtrlCheck<unsigned char>> m_UCharChecks;
  cGroups<cCtrlText> m_Texts;
  cGroups<cCounted<cCtrlSlider<int>>> m_Sliders;
  cGroups<cCtrlStatic> m_Statics;
};

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Pumps messages until the condition holds or two seconds pass.
bool PumpUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < end) {
    Pump();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Pump();
  return done();
}

class ValueControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WndInitCommonControls();
    // Shown without activation: Wine without a window manager waits for
    // one when an active window goes.
    m_Dlg.Create(0, 0);
    ASSERT_TRUE(m_Dlg.IsOpen());
    ShowWindow(m_Dlg.m_hWnd, SW_SHOWNA);
    Pump();
  }
  void TearDown() override {
    if (m_Dlg.IsOpen()) m_Dlg.End(0);
    Pump();
  }
  cRecordUnderTest m_Rec;
  cValuesDlg m_Dlg{&m_Rec};
};

TEST_F(ValueControlsTest, RecordShownAndTakenBack) {
  cValuesDlg& d = m_Dlg;
  EXPECT_EQ(d.Text(IDC_INT_EDIT), "5");
  EXPECT_EQ(d.Text(IDC_REAL_EDIT), "1.5");
  EXPECT_EQ(d.Text(IDC_CHAR_EDIT), "-3");
  EXPECT_EQ(d.Text(IDC_SHORT_EDIT), "100");
  EXPECT_EQ(d.Text(IDC_UCHAR_EDIT), "2");
  EXPECT_EQ(SendMessageA(d.Item(IDC_KIND_COMBO), CB_GETCURSEL, 0, 0), 1);  // 2 from minimum 1
  EXPECT_EQ(SendMessageA(d.Item(IDC_KIND_COMBO), CB_GETCOUNT, 0, 0), 4);
  EXPECT_EQ(SendMessageA(d.Item(IDC_BLOCK_COMBO), CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessageA(d.Item(IDC_BLOCK_COMBO), CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageA(d.Item(IDC_MODE_COMBO), CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessageA(d.Item(IDC_FLAG_CHECK), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(d.Item(IDC_MIRROR_CHECK), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(d.Item(IDC_INHERIT_CHECK), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
  EXPECT_EQ(d.Text(IDC_NAME_TEXT), "剣士");
  EXPECT_EQ(SendMessageA(d.Item(IDC_RED_SLIDER), TBM_GETPOS, 0, 0), 128);
  EXPECT_EQ(d.Text(IDC_RED_EDIT), "128");
  // ES_NUMBER went so that a minus can be typed.
  EXPECT_FALSE(GetWindowLongPtrA(d.Item(IDC_INT_EDIT), GWL_STYLE) & ES_NUMBER);
  EXPECT_FALSE(GetWindowLongPtrA(d.Item(IDC_INT_SPIN), GWL_STYLE) & UDS_SETBUDDYINT);

  // Taking back what is shown changes nothing (the three-state 2 included).
  cRecordUnderTest before = m_Rec;
  d.CtrlsToData();
  EXPECT_EQ(m_Rec.i, before.i);
  EXPECT_EQ(m_Rec.d, before.d);
  EXPECT_EQ(m_Rec.c, before.c);
  EXPECT_EQ(m_Rec.kind, before.kind);
  EXPECT_EQ(m_Rec.block, before.block);
  EXPECT_EQ(m_Rec.inherit, 2);
  EXPECT_EQ(m_Rec.name, before.name);

  // New values in every control reach the record.
  SetDlgItemTextA(d.m_hWnd, IDC_INT_EDIT, "42");
  SetDlgItemTextA(d.m_hWnd, IDC_REAL_EDIT, "2.3");
  SetDlgItemTextA(d.m_hWnd, IDC_CHAR_EDIT, "-17");
  SetDlgItemTextA(d.m_hWnd, IDC_SHORT_EDIT, "30000");
  SetDlgItemTextA(d.m_hWnd, IDC_UCHAR_EDIT, "6");
  SendMessageA(d.Item(IDC_KIND_COMBO), CB_SETCURSEL, 3, 0);
  SendMessageA(d.Item(IDC_BLOCK_COMBO), CB_SETCURSEL, 2, 0);
  SendMessageA(d.Item(IDC_MODE_COMBO), CB_SETCURSEL, 1, 0);
  SendMessageA(d.Item(IDC_FLAG_CHECK), BM_SETCHECK, BST_UNCHECKED, 0);
  d.m_CharChecks[0].m_Ctrl.SetCheck(BST_CHECKED);
  EXPECT_EQ(d.m_CharChecks[0].m_Ctrl.GetCheck(), BST_CHECKED);
  EXPECT_EQ(m_Rec.mirror, 0);  // SetCheck leaves the flag
  SendMessageA(d.Item(IDC_INHERIT_CHECK), BM_SETCHECK, BST_CHECKED, 0);
  d.m_Texts[0].m_Ctrl.SetText("魔法使いの弟子たち");  // cut to 8 characters
  std::string name;
  d.m_Texts[0].m_Ctrl.GetText(name);
  EXPECT_EQ(name, "魔法使いの弟子た");
  d.m_Sliders[0].m_Ctrl.SetPos(200);
  EXPECT_EQ(d.Text(IDC_RED_EDIT), "200");
  d.CtrlsToData();
  EXPECT_EQ(m_Rec.i, 42);
  EXPECT_DOUBLE_EQ(m_Rec.d, 2.3);
  EXPECT_EQ(m_Rec.c, -17);
  EXPECT_EQ(m_Rec.s, 30000);
  EXPECT_EQ(m_Rec.u, 6);
  EXPECT_EQ(m_Rec.kind, 4);
  EXPECT_EQ(m_Rec.block, 3);
  EXPECT_EQ(m_Rec.mode, 1);
  EXPECT_EQ(m_Rec.flag, 0);
  EXPECT_EQ(m_Rec.mirror, 1);
  EXPECT_EQ(m_Rec.inherit, 1);
  EXPECT_EQ(m_Rec.name, "魔法使いの弟子た");
  EXPECT_EQ(m_Rec.red, 200);

  // A combo box emptied of its rows leaves its field as it was.
  SendMessageA(d.Item(IDC_MODE_COMBO), CB_RESETCONTENT, 0, 0);
  d.CtrlsToData();
  EXPECT_EQ(m_Rec.mode, 1);
  // SetRange without an up-down: the shown number waits for the next show.
  auto& shorts = d.m_Shorts[0].m_Ctrl;
  shorts.SetRange(0, 50);
  EXPECT_EQ(d.Text(IDC_SHORT_EDIT), "30000");
  shorts.ShowData();
  EXPECT_EQ(d.Text(IDC_SHORT_EDIT), "50");
  // SetRange with an up-down gives it the new range too.
  d.m_Ints[0].m_Ctrl.SetRange(10, 20);
  int lo = 0, hi = 0;
  SendMessageA(d.Item(IDC_INT_SPIN), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lo),
               reinterpret_cast<LPARAM>(&hi));
  EXPECT_EQ(lo, 10);
  EXPECT_EQ(hi, 20);
  d.m_Ints[0].m_Ctrl.SetRange(0, 999);

  // A lone minus in a field 0..999 is stored within the range.
  SetDlgItemTextA(d.m_hWnd, IDC_INT_EDIT, "-");
  EXPECT_EQ(d.Text(IDC_INT_EDIT), "-");
  d.CtrlsToData();
  EXPECT_EQ(m_Rec.i, 0);
}

TEST_F(ValueControlsTest, NotificationsReachTheRightWrapper) {
  cValuesDlg& d = m_Dlg;
  auto& ints = d.m_Ints[0].m_Ctrl;
  auto& reals = d.m_Reals[0].m_Ctrl;
  // EN_UPDATE passes the plain control of the same id and reaches the edit.
  const int updates = ints.m_Updates;
  SetDlgItemTextA(d.m_hWnd, IDC_INT_EDIT, "1500");
  EXPECT_GT(ints.m_Updates, updates);
  EXPECT_EQ(d.Text(IDC_INT_EDIT), "999");
  EXPECT_EQ(d.FindChangedCtrl(MAKEWPARAM(IDC_INT_EDIT, EN_UPDATE)), IDC_INT_EDIT);
  EXPECT_EQ(FindCtrlGroup(d.m_Plain, IDC_INT_EDIT), &d.m_Plain[0]);

  // EN_KILLFOCUS: a real shown with its decimals.
  SetDlgItemTextA(d.m_hWnd, IDC_REAL_EDIT, "1.26");
  EXPECT_EQ(d.Text(IDC_REAL_EDIT), "1.26");
  SendMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_REAL_EDIT, EN_KILLFOCUS),
               reinterpret_cast<LPARAM>(d.Item(IDC_REAL_EDIT)));
  EXPECT_EQ(reals.m_KillFocus, 1);
  EXPECT_EQ(d.Text(IDC_REAL_EDIT), "1.3");

  // CBN_SELCHANGE reaches the combo's OnUpdate, which takes nothing.
  auto& blocks = d.m_IntCombos[0].m_Ctrl;
  SendMessageA(d.Item(IDC_BLOCK_COMBO), CB_SETCURSEL, 2, 0);
  SendMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_BLOCK_COMBO, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(d.Item(IDC_BLOCK_COMBO)));
  EXPECT_EQ(blocks.m_Updates, 1);
  EXPECT_EQ(m_Rec.block, 1);

  // UDN_DELTAPOS: the step, held at both ends; another up-down's id is not taken.
  auto delta = [&](int spin_id, int steps) {
    NMUPDOWN nm = {};
    nm.hdr.hwndFrom = d.Item(spin_id);
    nm.hdr.idFrom = static_cast<UINT_PTR>(spin_id);
    nm.hdr.code = UDN_DELTAPOS;
    nm.iDelta = steps;
    SendMessageA(d.m_hWnd, WM_NOTIFY, spin_id, reinterpret_cast<LPARAM>(&nm));
  };
  delta(IDC_REAL_SPIN, 2);
  EXPECT_EQ(d.Text(IDC_REAL_EDIT), "1.5");
  EXPECT_EQ(reals.m_Notifies, 1);
  EXPECT_EQ(ints.m_Notifies, 0);
  delta(IDC_REAL_SPIN, 1000);
  EXPECT_EQ(d.Text(IDC_REAL_EDIT), "9.9");
  delta(IDC_CHAR_SPIN, -100);
  EXPECT_EQ(d.Text(IDC_CHAR_EDIT), "-20");
  delta(IDC_INT_SPIN, 5);
  EXPECT_EQ(d.Text(IDC_INT_EDIT), "999");

  // A scroll message: the slider's edit follows, the record waits for TakeData.
  auto& slider = d.m_Sliders[0].m_Ctrl;
  SendMessageA(d.Item(IDC_RED_SLIDER), TBM_SETPOS, TRUE, 77);
  SendMessageA(d.m_hWnd, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 77),
               reinterpret_cast<LPARAM>(d.Item(IDC_RED_SLIDER)));
  EXPECT_EQ(slider.m_Scrolls, 1);
  EXPECT_EQ(d.Text(IDC_RED_EDIT), "77");
  EXPECT_EQ(m_Rec.red, 128);
  // A scroll of another window leaves the edit alone.
  SendMessageA(d.Item(IDC_RED_SLIDER), TBM_SETPOS, TRUE, 90);
  SendMessageA(d.m_hWnd, WM_HSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(d.Text(IDC_RED_EDIT), "77");
  d.CtrlsToData();
  EXPECT_EQ(m_Rec.red, 90);
}

TEST_F(ValueControlsTest, RebindingKeepsTheListAndSubclassesOnce) {
  cValuesDlg& d = m_Dlg;
  const int count = d.m_Ctrls.Size();
  EXPECT_EQ(count, 15);
  HWND edit = d.Item(IDC_INT_EDIT);
  const LONG_PTR proc = GetWindowLongPtrA(edit, GWLP_WNDPROC);
  EXPECT_EQ(proc, reinterpret_cast<LONG_PTR>(&cCtrlEditValCore::EditValWndProc));
  WNDPROC prev = d.m_Ints[0].m_Ctrl.m_lpPrevProc;
  cRecordUnderTest other;
  other.i = 321;
  other.kind = 4;
  other.name = "盾";
  other.red = 9;
  d.Rebind(&other);
  EXPECT_EQ(d.m_Ctrls.Size(), count);
  EXPECT_EQ(GetWindowLongPtrA(edit, GWLP_WNDPROC), proc);
  EXPECT_EQ(d.m_Ints[0].m_Ctrl.m_lpPrevProc, prev);  // not our own procedure again
  EXPECT_EQ(GetPropA(edit, CTRL_EDITVAL_CLASS), static_cast<cCtrlEditValCore*>(&d.m_Ints[0].m_Ctrl));
  EXPECT_EQ(d.Text(IDC_INT_EDIT), "321");
  EXPECT_EQ(SendMessageA(d.Item(IDC_KIND_COMBO), CB_GETCURSEL, 0, 0), 3);
  EXPECT_EQ(d.Text(IDC_NAME_TEXT), "盾");
  EXPECT_EQ(d.Text(IDC_RED_EDIT), "9");
  // One route per notification: one OnUpdate per text change.
  const int updates = d.m_Ints[0].m_Ctrl.m_Updates;
  SendMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_INT_EDIT, EN_UPDATE), reinterpret_cast<LPARAM>(edit));
  EXPECT_EQ(d.m_Ints[0].m_Ctrl.m_Updates, updates + 1);
  d.CtrlsToData();
  EXPECT_EQ(other.i, 321);
  EXPECT_EQ(m_Rec.i, 5);
}

// What each edit's procedure and property are right after its WM_DESTROY.
struct cAfterDestroy {
  WNDPROC below = nullptr;
  LONG_PTR proc = 0;
  HANDLE prop = nullptr;
  bool seen = false;
};
std::map<HWND, cAfterDestroy> g_AfterDestroy;

LRESULT CALLBACK WatchDestroy(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  cAfterDestroy& a = g_AfterDestroy[hwnd];
  LRESULT r = CallWindowProcA(a.below, hwnd, message, wparam, lparam);
  if (message == WM_DESTROY) {
    a.seen = true;
    a.proc = GetWindowLongPtrA(hwnd, GWLP_WNDPROC);
    a.prop = GetPropA(hwnd, CTRL_EDITVAL_CLASS);
  }
  return r;
}

TEST_F(ValueControlsTest, DestroyingTheDialogRestoresEachEdit) {
  cValuesDlg& d = m_Dlg;
  std::map<HWND, WNDPROC> original;
  auto watch = [&](cCtrlEditValCore& c) {
    ASSERT_TRUE(c.m_hWnd);
    original[c.m_hWnd] = c.m_lpPrevProc;
    g_AfterDestroy[c.m_hWnd].below = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(c.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchDestroy)));
  };
  watch(d.m_Ints[0].m_Ctrl);
  watch(d.m_Reals[0].m_Ctrl);
  watch(d.m_Chars[0].m_Ctrl);
  watch(d.m_Shorts[0].m_Ctrl);
  watch(d.m_UChars[0].m_Ctrl);
  watch(d.m_Sliders[0].m_Ctrl.m_Edit);
  d.End(0);
  Pump();
  EXPECT_FALSE(d.IsOpen());
  ASSERT_EQ(g_AfterDestroy.size(), 6u);
  for (const auto& entry : g_AfterDestroy) {
    EXPECT_TRUE(entry.second.seen);
    EXPECT_EQ(entry.second.proc, reinterpret_cast<LONG_PTR>(original[entry.first]));
    EXPECT_EQ(entry.second.prop, nullptr);
  }
  EXPECT_EQ(d.m_Ints[0].m_Ctrl.m_lpPrevProc, nullptr);
  g_AfterDestroy.clear();
}

TEST_F(ValueControlsTest, MissingIdIsReportedAndTheMainWindowStays) {
  ASSERT_EQ(LogOpen("controls_report.txt"), 1);
  HWND main = CreateWindowExA(0, "STATIC", "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  ASSERT_TRUE(main);
  HWND old_main = hMainWnd;
  hMainWnd = main;
  cValuesDlg& d = m_Dlg;
  const int closes = SysRecordedCloseRequests();
  EXPECT_EQ(FindCtrlGroup(d.m_Ints, 4321), nullptr);
  EnableCtrlGroup(d.m_Ints, 4321, FALSE);
  ShowCtrlGroup(d.m_Ints, 4321, FALSE);
  cVector<std::string> names;
  std::vector<cEdBlock> palette(3);
  SetComboItemsFromPalette(d.m_IntCombos, 4321, names, palette);
  EXPECT_EQ(names.size(), 2u);  // filled; no list took it
  EXPECT_EQ(SendMessageA(d.Item(IDC_BLOCK_COMBO), CB_GETCOUNT, 0, 0), 3);
  // An empty vector of groups finds nothing either.
  cGroups<cCtrlPlain> none;
  EXPECT_EQ(FindCtrlGroup(none, IDOK), nullptr);
  Pump();
  EXPECT_TRUE(IsWindow(main));
  EXPECT_TRUE(d.IsOpen());
  EXPECT_EQ(SysRecordedCloseRequests(), closes);
  // Found ids: the edit goes with its up-down, a control hides.
  EnableCtrlGroup(d.m_Ints, IDC_INT_EDIT, FALSE);
  EXPECT_FALSE(IsWindowEnabled(d.Item(IDC_INT_EDIT)));
  EXPECT_FALSE(IsWindowEnabled(d.Item(IDC_INT_SPIN)));
  EnableCtrlGroup(d.m_Sliders, IDC_RED_SLIDER, FALSE);
  EXPECT_FALSE(IsWindowEnabled(d.Item(IDC_RED_EDIT)));
  ShowCtrlGroup(d.m_Statics, IDC_NOTE_STATIC, FALSE);
  EXPECT_FALSE(IsWindowVisible(d.Item(IDC_NOTE_STATIC)));
  // The palette names reach the combo group that has the id, keeping the value.
  palette.resize(6);
  SetComboItemsFromPalette(d.m_IntCombos, IDC_BLOCK_COMBO, names, palette);
  EXPECT_EQ(SendMessageA(d.Item(IDC_BLOCK_COMBO), CB_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(SendMessageA(d.Item(IDC_BLOCK_COMBO), CB_GETCURSEL, 0, 0), 0);
  hMainWnd = old_main;
  DestroyWindow(main);
  int lines = 0;
  for (const std::string& line : ReadLines("controls_report.txt"))
    if (line == "コントロールID 【4321】 が見つかりません！") ++lines;
  EXPECT_EQ(lines, 4);
  DeleteFileA("controls_report.txt");
}

// Takes every scroll message offered to it.
class cScrollEater : public cCtrlPlain {
 public:
  BOOL OnScroll(WPARAM, LPARAM) override { return TRUE; }
};

TEST_F(ValueControlsTest, ScrollMessagesStopAtTheFirstThatTakesThem) {
  cValuesDlg& d = m_Dlg;
  auto& slider = d.m_Sliders[0].m_Ctrl;
  const LPARAM bar = reinterpret_cast<LPARAM>(d.Item(IDC_RED_SLIDER));
  SendMessageA(d.m_hWnd, WM_HSCROLL, SB_LINEDOWN, bar);
  EXPECT_EQ(slider.m_Scrolls, 1);  // the slider returns FALSE: offered on
  cScrollEater eater;
  eater.Attach(&d, cCtrlIdParam{IDC_NOTE_STATIC});
  d.m_Ctrls.insert(d.m_Ctrls.begin(), &eater);
  SendMessageA(d.m_hWnd, WM_HSCROLL, SB_LINEDOWN, bar);
  EXPECT_EQ(slider.m_Scrolls, 1);
  d.m_Ctrls.erase(d.m_Ctrls.begin());
  // Ids compare as 16-bit numbers.
  EXPECT_EQ(FindCtrlGroup(d.m_Ints, 0x10000 + IDC_INT_EDIT), &d.m_Ints[0]);
}

// ---- real keys ----

// The xdotool name of a key the test presses.
std::string XKeyName(WORD key) {
  switch (key) {
    case VK_UP:
      return "Up";
    case VK_DOWN:
      return "Down";
    case VK_NEXT:
      return "Next";
    case VK_DECIMAL:
      return "period";
  }
  if (key >= 'A' && key <= 'Z') return std::string(1, static_cast<char>(key - 'A' + 'a'));
  return std::string(1, static_cast<char>(key));
}

// Presses and releases each key. By default through the system's input queue
// (SendInput); when KV_XKEYS names a folder, tests/programs/controls_keys.sh
// types them with xdotool on the X display: the test writes them to
// keys.req there and waits (pumping messages) until keys.done appears.
void Keys(const std::vector<WORD>& keys) {
  char folder[MAX_PATH] = {};
  if (GetEnvironmentVariableA("KV_XKEYS", folder, sizeof folder)) {
    const std::string req = std::string(folder) + "\\keys.req", done = std::string(folder) + "\\keys.done";
    DeleteFileA(done.c_str());
    const std::string tmp = req + ".tmp";
    if (FILE* f = std::fopen(tmp.c_str(), "w")) {
      for (WORD k : keys) std::fprintf(f, "%s ", XKeyName(k).c_str());
      std::fclose(f);
    }
    MoveFileA(tmp.c_str(), req.c_str());
    const DWORD start = GetTickCount();
    while (GetFileAttributesA(done.c_str()) == INVALID_FILE_ATTRIBUTES && GetTickCount() - start < 10000) {
      Pump();
      Sleep(10);
    }
    DeleteFileA(done.c_str());
    return;
  }
  SendKeyPresses(keys);
}

// Saves the dialog's window as it is on the screen, as a 24-bit bitmap.
void SaveShot(HWND hwnd, const char* name) {
  char exe[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  std::string dir = exe;
  dir = dir.substr(0, dir.find_last_of('\\'));
  dir = dir.substr(0, dir.find_last_of('\\')) + "\\artifacts";
  CreateDirectoryA(dir.c_str(), nullptr);
  RECT r;
  GetWindowRect(hwnd, &r);
  SaveScreenRect(r, dir + "\\" + name);
}

TEST_F(ValueControlsTest, RealKeys) {
  cValuesDlg& d = m_Dlg;
  SetForegroundWindow(d.m_hWnd);
  auto focus = [&](int id, const char* text) {
    if (text) SetDlgItemTextA(d.m_hWnd, id, text);
    SetFocus(d.Item(id));
    SendMessageA(d.Item(id), EM_SETSEL, 0, -1);
    Pump();
  };
  auto text_is = [&](int id, const char* want) { return PumpUntil([&] { return d.Text(id) == want; }); };

  // Letters are refused: they never reach the edit, so only the digit
  // after them changes its text. Digits beyond the maximum show it at once.
  focus(IDC_INT_EDIT, "");
  ASSERT_EQ(GetFocus(), d.Item(IDC_INT_EDIT));
  auto& ints = d.m_Ints[0].m_Ctrl;
  const int updates = ints.m_Updates;
  Keys({'A', 'B', 'C', '7'});
  EXPECT_TRUE(text_is(IDC_INT_EDIT, "7")) << d.Text(IDC_INT_EDIT);
  EXPECT_EQ(ints.m_Updates - updates, 1);
  focus(IDC_INT_EDIT, "");
  Keys({'1', '5', '0', '0'});
  EXPECT_TRUE(text_is(IDC_INT_EDIT, "999")) << d.Text(IDC_INT_EDIT);
  DWORD start = 0, end = 0;
  SendMessageA(d.Item(IDC_INT_EDIT), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 3u);
  EXPECT_EQ(end, 3u);

  // The up-down by its arrow keys stops at both bounds (0..7).
  auto& steps = d.m_UChars[0].m_Ctrl;
  auto arrow = [&](WORD key) {
    const int before = steps.m_Notifies;
    Keys({key});
    return PumpUntil([&] { return steps.m_Notifies > before; });
  };
  focus(IDC_UCHAR_EDIT, "1");
  EXPECT_TRUE(arrow(VK_DOWN));
  EXPECT_EQ(d.Text(IDC_UCHAR_EDIT), "0");
  EXPECT_TRUE(arrow(VK_DOWN));
  EXPECT_EQ(d.Text(IDC_UCHAR_EDIT), "0");
  focus(IDC_UCHAR_EDIT, "6");
  EXPECT_TRUE(arrow(VK_UP));
  EXPECT_EQ(d.Text(IDC_UCHAR_EDIT), "7");
  EXPECT_TRUE(arrow(VK_UP));
  EXPECT_EQ(d.Text(IDC_UCHAR_EDIT), "7");

  // A real keeps what is typed and shows one decimal after leaving.
  focus(IDC_REAL_EDIT, "");
  Keys({'1', VK_DECIMAL, '2', '6'});
  EXPECT_TRUE(text_is(IDC_REAL_EDIT, "1.26")) << d.Text(IDC_REAL_EDIT);
  focus(IDC_SHORT_EDIT, nullptr);
  EXPECT_TRUE(text_is(IDC_REAL_EDIT, "1.3")) << d.Text(IDC_REAL_EDIT);

  // A composition of the input method: full-width digits arrive as ASCII,
  // a full-width letter is dropped.
  focus(IDC_SHORT_EDIT, "");
  HIMC imc = ImmGetContext(d.Item(IDC_SHORT_EDIT));
  EXPECT_TRUE(imc);
  if (imc) {
    const wchar_t composed[] = L"１ａ２";
    EXPECT_TRUE(ImmSetCompositionStringW(imc, SCS_SETSTR, const_cast<wchar_t*>(composed), sizeof composed - 2,
                                         nullptr, 0));
    EXPECT_TRUE(ImmNotifyIME(imc, NI_COMPOSITIONSTR, CPS_COMPLETE, 0));
    ImmReleaseContext(d.Item(IDC_SHORT_EDIT), imc);
    EXPECT_TRUE(text_is(IDC_SHORT_EDIT, "12")) << d.Text(IDC_SHORT_EDIT);
  }

  // Page Down on the slider moves it by its page; only the edit follows.
  SetFocus(d.Item(IDC_RED_SLIDER));
  Pump();
  Keys({VK_NEXT});
  EXPECT_TRUE(text_is(IDC_RED_EDIT, "158")) << d.Text(IDC_RED_EDIT);
  EXPECT_EQ(SendMessageA(d.Item(IDC_RED_SLIDER), TBM_GETPOS, 0, 0), 158);
  EXPECT_EQ(m_Rec.red, 128);

  RedrawWindow(d.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
  SaveShot(d.m_hWnd, "IDD_CTRL_VALUES.bmp");
  // OK takes the data.
  SendMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(d.Item(IDOK)));
  EXPECT_EQ(m_Rec.red, 158);
  EXPECT_EQ(m_Rec.i, 999);
  EXPECT_EQ(m_Rec.u, 7);
  EXPECT_DOUBLE_EQ(m_Rec.d, 1.3);
}

}  // namespace
