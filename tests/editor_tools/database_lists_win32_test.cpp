// The effect and sword-type pages' lists on a real dialog over the demo
// project's database, with the item dialogs 236 "アニメ" and 223
// "ソードの位置" opened by "編集", "挿入" and double clicks that xdotool
// types into (tests/programs/database_lists.sh runs it in a demo project
// folder). The working records are written to records.txt there.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/dat_file.h"
#include "common/dlg_win32.h"
#include "common/tooltip_win32.h"
#include "common/wnd_list_win32.h"
#include "editor/controls/ctrl_list_win32.h"
#include "editor/controls/database_lists.h"
#include "editor/controls/list_commands_resource.h"
#include "editor/controls/nested_record_lists.h"
#include "editor/data/database.h"
#include "editor/data/editor_globals.h"
#include "editor/shell/resource.h"
#include "editor/tools/effect_frame_dlg_win32.h"
#include "editor/tools/sword_pos_dlg_win32.h"
#include "tests/editor_tools/database_lists_test_resource.h"
#include "tests/support/driven_requests_win32.h"

namespace {

cWndList g_Wnds;

// The two pairs of lists, driven as the effect and sword-type pages drive
// theirs.
class cDbListsDlg : public cDlg {
 public:
  cDbListsDlg() : cDlg(IDD_DB_LISTS_TEST, nullptr, kWndDialog, &g_Wnds) {
    SetupEffectList(m_cgEffects.m_Param, &Database.m_vEffect, &m_vEffect, &m_Effect);
    SetupEffectFrameList(m_cgFrames.m_Param, &m_Effect);
    SetupSwordTypeList(m_cgSwords.m_Param, &Database.m_vSwordType, &m_vSword, &m_Sword);
    SetupSwordPosList(m_cgPositions.m_Param, &m_Sword);
  }
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnInitDialog(wparam, lparam);
    RegisterCtrlGroup(m_cgEffects);
    RegisterCtrlGroup(m_cgFrames);
    RegisterCtrlGroup(m_cgSwords);
    RegisterCtrlGroup(m_cgPositions);
    InitListCommands(m_cgEffects.m_Ctrl, EffectListSpec);
    InitListCommands(m_cgFrames.m_Ctrl, EffectFrameListSpec);
    InitListCommands(m_cgSwords.m_Ctrl, SwordTypeListSpec);
    InitListCommands(m_cgPositions.m_Ctrl, SwordPosListSpec);
    m_cgEffects.m_Ctrl.Select(0, TRUE);
    m_Frames.RefillInner();
    m_cgSwords.m_Ctrl.Select(0, TRUE);
    m_Positions.RefillInner();
    m_bInitDone = 1;
  }
  void OnCommand(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnCommand(wparam, lparam);
    const int code = HIWORD(wparam);
    auto& frames = m_cgFrames.m_Ctrl;
    auto& positions = m_cgPositions.m_Ctrl;
    switch (LOWORD(wparam)) {
      case IDC_EFFECT_LIST:
        if (code == LBN_SELCHANGE) m_Frames.OnOuterSelChange();
        break;
      case IDC_SWORD_LIST:
        if (code == LBN_SELCHANGE) m_Positions.OnOuterSelChange();
        break;
      case IDC_FRAME_LIST:
        if (code == LBN_SELCHANGE) frames.OnSelChange();
        if (code == LBN_DBLCLK) EditFrame();
        break;
      case IDC_POS_LIST:
        if (code == LBN_SELCHANGE) positions.OnSelChange();
        if (code == LBN_DBLCLK) EditPosition();
        break;
      case IDC_FRAME_EDIT:
        EditFrame();
        break;
      case IDC_FRAME_INSERT:
        m_Frames.RunInner(
            [&] { return frames.InsertNewAndEdit(&m_lpFrameDlg, IDD_EFFECT_FRAME, &g_Wnds, 0, 1); });
        break;
      case IDC_FRAME_DELETE:
        m_Frames.Delete();
        break;
      case IDC_POS_EDIT:
        EditPosition();
        break;
      case IDC_POS_INSERT:
        m_Positions.RunInner(
            [&] { return positions.InsertNewAndEdit(&m_lpPosDlg, IDD_SWORD_POS, &g_Wnds, 0, 1); });
        break;
      case IDC_POS_DELETE:
        m_Positions.Delete();
        break;
      default:
        if (!m_Frames.OnCommand(wparam)) m_Positions.OnCommand(wparam);
    }
    RedrawList();
  }
  void EditFrame() {
    m_Frames.RunInner([&] { return m_cgFrames.m_Ctrl.Edit(&m_lpFrameDlg, IDD_EFFECT_FRAME, &g_Wnds, 0, 1); });
  }
  void EditPosition() {
    m_Positions.RunInner(
        [&] { return m_cgPositions.m_Ctrl.Edit(&m_lpPosDlg, IDD_SWORD_POS, &g_Wnds, 0, 1); });
  }

  cVector<cEdEffect> m_vEffect;
  cEdEffect m_Effect;
  cVector<cEdSwordType> m_vSword;
  cEdSwordType m_Sword;
  cCtrlGroup<cCtrlList<cEdEffect>> m_cgEffects;
  cCtrlGroup<cCtrlList<cEdEffectFrame>> m_cgFrames;
  cCtrlGroup<cCtrlList<cEdSwordType>> m_cgSwords;
  cCtrlGroup<cCtrlList<cEdSwordPos>> m_cgPositions;
  cNestedRecordLists<cEdEffect, cEdEffectFrame> m_Frames{m_cgEffects.m_Ctrl, m_cgFrames.m_Ctrl};
  cNestedRecordLists<cEdSwordType, cEdSwordPos> m_Positions{m_cgSwords.m_Ctrl, m_cgPositions.m_Ctrl};
  cEffectFrameDlg* m_lpFrameDlg = nullptr;
  cSwordPosDlg* m_lpPosDlg = nullptr;
};

std::string FramesText(const cEdEffect& effect) {
  std::string s = effect.m_strName + ":";
  for (const cEdEffectFrame& f : effect.m_vFrames)
    s += " " + std::to_string(f.m_nFrame) + "-" + std::to_string(f.m_nTime);
  return s;
}
std::string PositionText(const cEdSwordPos& p) {
  std::string s;
  SwordPosRowText(s, 0, p);
  return s + " X反転" + std::to_string(p.m_bFlipX) + " Y反転" + std::to_string(p.m_bFlipY);
}

// The working records, one a line, into records.txt of the project folder.
void LogRecords(const cDbListsDlg& d) {
  FILE* f = std::fopen("records.txt", "w");
  if (!f) return;
  for (int i = 1; i < d.m_vEffect.Size(); ++i)
    std::fprintf(f, "effect %d %s\n", i, FramesText(d.m_vEffect[i]).c_str());
  for (int i = 0; i < d.m_vSword.Size(); ++i)
    for (int k = 0; k < d.m_vSword[i].m_vPos.Size(); ++k)
      std::fprintf(f, "sword %d pos %d %s\n", i, k, PositionText(d.m_vSword[i].m_vPos[k]).c_str());
  std::fclose(f);
}

std::string Click(HWND dlg, int id) { return MouseAt(ControlCentre(dlg, id)) + " click 1"; }
std::string ClickRow(HWND dlg, int id, int row) { return MouseAt(ListRowPoint(dlg, id, row)) + " click 1"; }
std::string DoubleClickRow(HWND dlg, int id, int row) {
  return MouseAt(ListRowPoint(dlg, id, row)) + " click --repeat 2 --delay 80 1";
}
// The display has no window manager: the driver gives the item dialog the
// keyboard focus.
const char* const kFocusFrameDlg = "search --name ^アニメ$ windowfocus --sync";
const char* const kFocusPosDlg = "search --name ^ソードの位置$ windowfocus --sync";
// Replaces the text of the focused edit box.
const char* const kClearField = "key End shift+Home BackSpace";

TEST(DatabaseListsDialogTest, ItemDialogsByClicksAndKeys) {
  if (DrivenFolder().empty()) GTEST_SKIP() << "typed by tests/programs/database_lists.sh";
  WndInitCommonControls();
  DatSetVersion(kDataVersion, 0);
  ASSERT_EQ(Database.LoadAll(), 1);
  ASSERT_GE(Database.m_vEffect.Size(), 3);  // other demo stages append theirs
  ASSERT_EQ(Database.m_vEffect[1].m_strName, "爆発");
  ASSERT_EQ(Database.m_vSwordType[0].m_vPos.Size(), 4);
  cDbListsDlg d;
  d.Create(0, 1);
  ASSERT_NE(d.m_hWnd, nullptr);
  SetWindowPos(d.m_hWnd, nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SetForegroundWindow(d.m_hWnd);
  PumpDriven(&g_Wnds);
  HWND h = d.m_hWnd;
  auto frames = [&] { return FramesText(d.m_vEffect[1]); };
  const std::string demo_frames = "爆発: 0-2 1-2 2-2 3-4";
  ASSERT_EQ(frames(), demo_frames);
  EXPECT_EQ(d.m_Effect, d.m_vEffect[1]);

  // "編集" on frame 1: cell 33, time 7, OK.
  ASSERT_TRUE(
      DrivenRequest(&g_Wnds,
                    {ClickRow(h, IDC_FRAME_LIST, 1), Click(h, IDC_FRAME_EDIT), "sleep 0.5", kFocusFrameDlg,
                     "shot dialog_236", kClearField, "type 33", "key Tab", "type 7", "key Return"},
                    true));
  EXPECT_TRUE(PumpDrivenUntil(&g_Wnds, [&] { return frames() == "爆発: 0-2 33-7 2-2 3-4"; })) << frames();
  // A double click on frame 0, a new cell typed, Escape: nothing changes.
  ASSERT_TRUE(DrivenRequest(&g_Wnds,
                            {DoubleClickRow(h, IDC_FRAME_LIST, 0), "sleep 0.5", kFocusFrameDlg, kClearField,
                             "type 9", "key Escape", "sleep 0.3"},
                            true));
  EXPECT_EQ(frames(), "爆発: 0-2 33-7 2-2 3-4");
  // "挿入" on frame 2 (the double click left frame 0 current): cell 40,
  // time 5, OK; the new frame stands before frame 2.
  ASSERT_TRUE(DrivenRequest(&g_Wnds,
                            {ClickRow(h, IDC_FRAME_LIST, 2), Click(h, IDC_FRAME_INSERT), "sleep 0.5",
                             kFocusFrameDlg, kClearField, "type 40", "key Tab", "type 5", "key Return"},
                            true));
  EXPECT_TRUE(PumpDrivenUntil(&g_Wnds, [&] { return frames() == "爆発: 0-2 33-7 40-5 2-2 3-4"; }))
      << frames();
  // "挿入" and Cancel: as before.
  ASSERT_TRUE(DrivenRequest(
      &g_Wnds, {Click(h, IDC_FRAME_INSERT), "sleep 0.5", kFocusFrameDlg, "type 1", "key Escape", "sleep 0.3"},
      true));
  EXPECT_EQ(frames(), "爆発: 0-2 33-7 40-5 2-2 3-4");
  // The effect read without frames: "挿入" and Cancel leave it without.
  const cEdEffect empty = d.m_vEffect[2];
  ASSERT_TRUE(DrivenRequest(&g_Wnds,
                            {ClickRow(h, IDC_EFFECT_LIST, 1), Click(h, IDC_FRAME_INSERT), "sleep 0.5",
                             kFocusFrameDlg, "key Escape", "sleep 0.3"},
                            true));
  EXPECT_TRUE(d.m_vEffect[2].m_vFrames.empty());
  EXPECT_EQ(d.m_vEffect[2], empty);
  EXPECT_EQ(SendDlgItemMessageA(h, IDC_FRAME_LIST, LB_GETCOUNT, 0, 0), 1);

  // The sword type: position 1 is not mirrored. "編集" and Cancel keep it so.
  auto position = [&](int k) { return PositionText(d.m_vSword[0].m_vPos[k]); };
  ASSERT_EQ(position(1), "後(0,0) 横32 縦16 時間2 X反転0 Y反転0");
  ASSERT_TRUE(DrivenRequest(&g_Wnds,
                            {ClickRow(h, IDC_POS_LIST, 1), Click(h, IDC_POS_EDIT), "sleep 0.5", kFocusPosDlg,
                             "shot dialog_223", "key Escape", "sleep 0.3"},
                            true));
  EXPECT_EQ(position(1), "後(0,0) 横32 縦16 時間2 X反転0 Y反転0");
  // A double click on it: direction one down (上), X offset -8, Y offset
  // 16, OK; the flag stays 0.
  ASSERT_TRUE(
      DrivenRequest(&g_Wnds,
                    {DoubleClickRow(h, IDC_POS_LIST, 1), "sleep 0.5", kFocusPosDlg, "key Down", "key Tab",
                     kClearField, "type -- -8", "key Tab", "key Tab", "type 16", "key Return"},
                    true));
  EXPECT_TRUE(PumpDrivenUntil(&g_Wnds, [&] {
    return position(1) == "上(-8,16) 横32 縦16 時間2 X反転0 Y反転0";
  })) << position(1);
  EXPECT_EQ(SendDlgItemMessageA(h, IDC_POS_LIST, LB_GETCOUNT, 0, 0), 5);
  // "挿入" on row 0: a new position, mirrored by default, X offset 5, OK.
  ASSERT_TRUE(DrivenRequest(&g_Wnds,
                            {ClickRow(h, IDC_POS_LIST, 0), Click(h, IDC_POS_INSERT), "sleep 0.5",
                             kFocusPosDlg, "key Tab", kClearField, "type 5", "key Return"},
                            true));
  EXPECT_TRUE(PumpDrivenUntil(&g_Wnds, [&] { return d.m_vSword[0].m_vPos.Size() == 5; }));
  EXPECT_EQ(position(0), "前(5,0) 横0 縦0 時間0 X反転1 Y反転0");
  EXPECT_EQ(position(2), "上(-8,16) 横32 縦16 時間2 X反転0 Y反転0");
  // The database itself changes only when the page applies.
  EXPECT_EQ(Database.m_vSwordType[0].m_vPos.Size(), 4);
  LogRecords(d);
  d.End(0);
  PumpDriven(&g_Wnds);
}

}  // namespace
