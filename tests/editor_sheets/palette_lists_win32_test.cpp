// The palette record lists on a real dialog (palette_lists_test.rc): an
// appearance-condition list and the flow page's four lists wired as the
// pages wire them, with stand-in item dialogs; the request variant of
// Edit; a dropped folder and files on the conversion tool's file list; and
// (with tests/programs/palette_lists_keys.sh) real keys and clicks, the
// page run modeless and then modal as "フローデータ".
#include <windows.h>
#include <windowsx.h>
#include <shellapi.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/dlg_win32.h"
#include "common/tooltip_win32.h"
#include "common/wnd_list_win32.h"
#include "editor/controls/file_list_drop.h"
#include "editor/controls/file_list_drop_win32.h"
#include "editor/controls/list_setup_win32.h"
#include "editor/controls/world_list_setups.h"
#include "editor/sheets/palette_list_pages.h"
#include "editor/shell/stage_edit_state.h"
#include "tests/editor_sheets/palette_lists_test_resource.h"
#include "tests/editor_sheets/palette_records.h"
#include "tests/support/driven_requests_win32.h"
#include "tests/support/drop_files_win32.h"
#include "tests/support/test_support.h"

namespace {

cWndList g_Wnds;

void Pump() { PumpDriven(&g_Wnds); }
bool PumpUntil(const std::function<bool()>& done, int ms = 2000) {
  return PumpDrivenUntil(&g_Wnds, done, ms);
}

// The stand-in item dialog: OK writes 9 into the record of its request.
struct cStandInLog {
  static int s_Answer, s_Runs;
  static cEditRequest s_Last;
  static RECT s_Placed;
};
int cStandInLog::s_Answer = IDOK;
int cStandInLog::s_Runs = 0;
cEditRequest cStandInLog::s_Last;
RECT cStandInLog::s_Placed = {};

template <class T>
class cStandInItemDlg : public cDlg, public cStandInLog {
 public:
  cStandInItemDlg(WORD id, cWnd* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
                  int centre)
      : cDlg(id, parent, kind, list, anchor, centre), m_Request(request) {}
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnInitDialog(wparam, lparam);
    ++s_Runs;
    s_Last = m_Request;
    PostMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(s_Answer, BN_CLICKED), 0);
  }
  void OnCommand(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnCommand(wparam, lparam);
    GetWindowRect(m_hWnd, &s_Placed);  // placed and shown by now
    if (LOWORD(wparam) == IDOK) {
      Val(*static_cast<T*>(m_Request.m_pData)) = 9;
      End(IDOK);
    } else if (LOWORD(wparam) == IDCANCEL) {
      End(0);
    }
  }
  cEditRequest m_Request;
};

template <class T>
using cGroups = cVector<cCtrlGroup<cCtrlList<T>>, kGuardDestroyWindow>;

// The test page: an appearance-condition list (character page 1) and the
// flow page's lists, wired as the pages wire them.
class cPaletteListsDlg : public cDlg {
 public:
  explicit cPaletteListsDlg(cWndList* list) : cDlg(IDD_PAL_LISTS, nullptr, kWndDialog, list) {
    m_Conds.Resize(2);
    m_Flows.Resize(1);
    m_Keys.Resize(1);
    m_Cmds.Resize(1);
  }
  cCtrlList<cEdCondition>& Appear() { return m_Conds[0].m_Ctrl; }
  cCtrlList<cEdCondition>& FlowConds() { return m_Conds[1].m_Ctrl; }
  cCtrlList<cEdFlow>& Flows() { return m_Flows[0].m_Ctrl; }
  cCtrlList<cEdKeyCondition>& Keys() { return m_Keys[0].m_Ctrl; }
  cCtrlList<cEdCommand>& Cmds() { return m_Cmds[0].m_Ctrl; }
  HWND Box(int id) const { return GetDlgItem(m_hWnd, id); }

  void OnInitDialog(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnInitDialog(wparam, lparam);
    cFlowPageLists::PrepareBound(*m_lpFlowsBound);
    SetListParam(m_Flows[0].m_Param, FlowListSetup(), m_lpFlowsBound, &m_Unit.m_vWork, &m_Unit.m_CurFlow);
    SetListParam(m_Conds[0].m_Param, AppearCondListSetup(), nullptr, &m_AppearWork, nullptr);
    SetListParam(m_Conds[1].m_Param, FlowCondListSetup(), nullptr, &m_Unit.m_CurFlow.m_Conditions, nullptr);
    SetListParam(m_Keys[0].m_Param, KeyCondListSetup(), nullptr, &m_Unit.m_CurFlow.m_KeyConditions, nullptr);
    SetListParam(m_Cmds[0].m_Param, FlowCmdListSetup(), nullptr, &m_Unit.m_CurFlow.m_Commands, nullptr);
    // The flow list first: it loads the flow the sub-lists show.
    RegisterCtrlGroups(m_Flows);
    RegisterCtrlGroups(m_Conds);
    RegisterCtrlGroups(m_Keys);
    RegisterCtrlGroups(m_Cmds);
    SetListCommands(Flows(), FlowListSetup());
    SetListCommands(Appear(), AppearCondListSetup());
    SetListCommands(FlowConds(), FlowCondListSetup());
    SetListCommands(Keys(), KeyCondListSetup());
    SetListCommands(Cmds(), FlowCmdListSetup());
    m_AppearDialog = std::make_unique<cRequestDialogOf<cStandInItemDlg<cEdCondition>, cEditRequest>>(
        this, &Appear(), &Appear(), IDD_PAL_ITEM, nullptr, nullptr);
    m_CondDialog = std::make_unique<cRequestDialogOf<cStandInItemDlg<cEdCondition>, cEditRequest>>(
        this, &FlowConds(), &FlowConds(), IDD_PAL_ITEM, nullptr, nullptr);
    m_KeyDialog = std::make_unique<cRequestDialogOf<cStandInItemDlg<cEdKeyCondition>, cEditRequest>>(
        this, &Keys(), &Keys(), IDD_PAL_ITEM, nullptr, nullptr);
    m_CmdDialog = std::make_unique<cRequestDialogOf<cStandInItemDlg<cEdCommand>, cEditRequest>>(
        this, &Cmds(), &Cmds(), IDD_PAL_ITEM, nullptr, nullptr);
    m_Page.m_lpList = &Appear();
    m_Page.m_lpDialog = m_AppearDialog.get();
    m_Unit.Connect(m_lpFlowsBound, &Flows(), &FlowConds(), &Keys(), &Cmds());
    m_Unit.m_lpCondDialog = m_CondDialog.get();
    m_Unit.m_lpKeyDialog = m_KeyDialog.get();
    m_Unit.m_lpCmdDialog = m_CmdDialog.get();
    m_Unit.m_fnShowOthers = [this] { DataToCtrlsExcept(&Flows()); };
    m_Page.LoadClipboard();
    m_Unit.LoadClipboards();
    if (m_bModal) {
      SetWindowTextA(m_hWnd, "フローデータ");
      SetTimer(m_hWnd, 1, 30000, nullptr);  // a bound on a modal run
      SetTimer(m_hWnd, 2, 800, nullptr);    // shown and placed by then
      SetForegroundWindow(m_hWnd);
    }
    SetFocus(Box(1082));
    m_bInitDone = 1;
  }
  void OnCommand(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnCommand(wparam, lparam);
    const uint32_t w = static_cast<uint32_t>(wparam);
    if (m_bModal && LOWORD(wparam) == 1000) {
      CtrlsToData();
      m_Unit.TakeInto(*m_lpCommandFlows);
      End(IDOK);
      return;
    }
    if (m_bModal && (LOWORD(wparam) == 1001 || LOWORD(wparam) == IDCANCEL)) {
      End(0);
      return;
    }
    if (!m_Page.OnCommand(w)) m_Unit.OnCommand(w);
    RedrawList();
  }
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_CONTEXTMENU) {
      POINT p = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      HWND target = reinterpret_cast<HWND>(wparam);
      HMENU menu = nullptr;
      if (target == Box(1044) && Appear().SelectAt(p)) menu = Appear().m_hMenu;
      if (target == Box(1082) && Flows().SelectAt(p)) menu = Flows().m_hMenu;
      if (target == Box(1086) && FlowConds().SelectAt(p)) menu = FlowConds().m_hMenu;
      if (target == Box(1094) && Keys().SelectAt(p)) menu = Keys().m_hMenu;
      if (target == Box(1095) && Cmds().SelectAt(p)) menu = Cmds().m_hMenu;
      if (menu) {
        ++m_Menus;
        TrackPopupMenu(menu);
        RedrawList();
      }
      return TRUE;
    }
    if (message == WM_DESTROY) {
      m_Page.SaveClipboard();
      m_Unit.SaveClipboards();
    }
    if (message == WM_TIMER && wparam == 1) End(0);
    if (message == WM_TIMER && wparam == 2) {
      KillTimer(hwnd, 2);
      if (m_fnShown) m_fnShown(*this);
    }
    LRESULT r = DlgProc(hwnd, message, wparam, lparam);
    if (message == WM_INITDIALOG) return FALSE;  // the set-up gives the focus
    return r;
  }
  POINT RowPoint(int id, int row) const {
    RECT r = {};
    SendMessageA(Box(id), LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
    POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(Box(id), &p);
    return p;
  }
  POINT ButtonPoint(int id) const {
    RECT r = {};
    GetWindowRect(Box(id), &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  std::string Row(int id, int row) const {
    char text[512] = {};
    SendMessageA(Box(id), LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
    return text;
  }

  cVector<cEdFlow>* m_lpFlowsBound = nullptr;    // the character's flows (or the command's copy)
  cVector<cEdFlow>* m_lpCommandFlows = nullptr;  // modal: the item command's flows
  cVector<cEdCondition> m_AppearWork;
  cGroups<cEdCondition> m_Conds;
  cGroups<cEdFlow> m_Flows;
  cGroups<cEdKeyCondition> m_Keys;
  cGroups<cEdCommand> m_Cmds;
  cItemListPage<cEdCondition> m_Page = MakeAppearCondPage(kAppearCharaPage);
  cFlowPageLists m_Unit;
  // The stand-in item dialogs, each anchored to its own list.
  std::unique_ptr<cRequestDialogOf<cStandInItemDlg<cEdCondition>, cEditRequest>> m_AppearDialog, m_CondDialog;
  std::unique_ptr<cRequestDialogOf<cStandInItemDlg<cEdKeyCondition>, cEditRequest>> m_KeyDialog;
  std::unique_ptr<cRequestDialogOf<cStandInItemDlg<cEdCommand>, cEditRequest>> m_CmdDialog;
  int m_Menus = 0;
  std::function<void(cPaletteListsDlg&)> m_fnShown;  // modal: once shown
};

cVector<cEdFlow> StartFlows() {
  cVector<cEdFlow> flows(2);
  flows[0].m_Commands = Make<cEdCommand>({1, 2});
  flows[0].m_Conditions = Make<cEdCondition>({4});
  flows[1].m_Commands = Make<cEdCommand>({7});
  return flows;
}

class PaletteListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WndInitCommonControls();
    cStandInLog::s_Answer = IDOK;
    cStandInLog::s_Runs = 0;
    StageEditState.m_vCondClip.clear();
    StageEditState.m_vFlowClip.clear();
    StageEditState.m_vFlowCondClip.clear();
    StageEditState.m_vKeyCondClip.clear();
    StageEditState.m_vCmdClip.clear();
  }
};

TEST_F(PaletteListsTest, WiredPageAndTheRequestVariantOfEdit) {
  cVector<cEdFlow> flows = StartFlows();
  cPaletteListsDlg d(&g_Wnds);
  d.m_lpFlowsBound = &flows;
  d.m_AppearWork = Make<cEdCondition>({1, 2});
  d.Create(0, 0);
  ASSERT_TRUE(d.IsOpen());
  // Away from the screen's edges, so no placement is moved into the work area.
  SetWindowPos(d.m_hWnd, nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(d.m_hWnd, SW_SHOWNA);
  Pump();
  EXPECT_EQ(d.Row(1082, 0).substr(0, 5), "1 ×2");
  EXPECT_EQ(d.Row(1082, 2), std::string(64, '-'));
  // The insert button of the command list opens the stand-in at the list's
  // top-left corner; the flow's row counts three commands at once.
  d.Cmds().SetCurSel(0, FALSE);
  SendMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(1068, BN_CLICKED), 0);
  EXPECT_EQ(cStandInLog::s_Runs, 1);
  EXPECT_EQ(cStandInLog::s_Last.m_bNew, 1);
  RECT box;
  GetWindowRect(d.Box(1095), &box);
  EXPECT_NEAR(cStandInLog::s_Placed.left, box.left, 2);
  EXPECT_NEAR(cStandInLog::s_Placed.top, box.top, 2);
  EXPECT_EQ(Values(d.m_Unit.m_vWork[0].m_Commands), (std::vector<int>{9, 1, 2}));
  EXPECT_EQ(d.Row(1082, 0).substr(0, 5), "1 ×3");

  // The request variant of Edit: the caller's request, centred over the list.
  cEdCondition& second = d.m_AppearWork[1];
  cEditRequest request;
  request.m_pData = &second;
  cStandInItemDlg<cEdCondition>* item = nullptr;
  d.Appear().SetCurSel(1, FALSE);
  EXPECT_TRUE(d.Appear().Edit(&item, IDD_PAL_ITEM, request, &g_Wnds, 0, 1, nullptr));
  EXPECT_EQ(item, nullptr);
  EXPECT_EQ(Values(d.m_AppearWork), (std::vector<int>{1, 9}));
  GetWindowRect(d.Box(1044), &box);
  const RECT& placed = cStandInLog::s_Placed;
  EXPECT_NEAR((placed.left + placed.right) / 2, (box.left + box.right) / 2, 2);
  EXPECT_NEAR((placed.top + placed.bottom) / 2, (box.top + box.bottom) / 2, 2);
  // On the separator row nothing opens.
  d.Appear().SetCurSel(2, FALSE);
  EXPECT_FALSE(d.Appear().Edit(&item, IDD_PAL_ITEM, request, &g_Wnds, 0, 1, nullptr));
  EXPECT_EQ(cStandInLog::s_Runs, 2);
  d.End(0);
  g_Wnds.Remove(&d);
  Pump();
}

// The conversion tool's file list: a host that adds what is dropped.
class cFileListDlg : public cDlg {
 public:
  cFileListDlg() : cDlg(IDD_PAL_FILES, nullptr, kWndDialog, nullptr) { m_Files.Resize(1); }
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnInitDialog(wparam, lparam);
    SetListParam(m_Files[0].m_Param, ConvertFileListSetup(), nullptr, &m_Paths, nullptr);
    RegisterCtrlGroups(m_Files);
    DragAcceptFiles(m_hWnd, TRUE);
    m_bInitDone = 1;
  }
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_DROPFILES) {
      AddDroppedPaths(m_Files[0].m_Ctrl, DroppedFilePaths(reinterpret_cast<HDROP>(wparam)));
      return 0;
    }
    return DlgProc(hwnd, message, wparam, lparam);
  }
  cVector<std::string> m_Paths;
  cGroups<std::string> m_Files;
};

class PaletteListsDrop : public cTempDirTest {};

TEST_F(PaletteListsDrop, DroppedFolderAndFilesOnTheFileList) {
  MakeFolders("pics\\sub\\");
  for (const char* p :
       {"pics\\a.bmp", "pics\\b.bmp", "pics\\c.txt", "pics\\sub\\deep.bmp", "one.bmp", "two.png"})
    WriteFileBytes(p, {'B', 'M'});
  cFileListDlg d;
  d.Create(0, 0);
  ASSERT_TRUE(d.IsOpen());
  const std::string root = m_Dir + "\\";
  SendMessageA(d.m_hWnd, WM_DROPFILES,
               reinterpret_cast<WPARAM>(MakeDrop({root + "pics", root + "one.bmp", root + "two.png"})), 0);
  SendMessageA(d.m_hWnd, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({root + "one.bmp"})), 0);
  std::vector<std::string> rows;
  const int n = static_cast<int>(SendMessageA(GetDlgItem(d.m_hWnd, 1328), LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char text[300] = {};
    SendMessageA(GetDlgItem(d.m_hWnd, 1328), LB_GETTEXT, static_cast<WPARAM>(i),
                 reinterpret_cast<LPARAM>(text));
    rows.push_back(text);
  }
  EXPECT_EQ(rows, (std::vector<std::string>{".\\pics\\a.bmp", ".\\pics\\b.bmp", ".\\one.bmp",
                                            std::string(64, '-')}));
  d.End(0);
}

// ---- Real keys and clicks, typed by xdotool (palette_lists_keys.sh) ----

bool XRequest(const std::vector<std::string>& lines, bool wait) {
  return DrivenRequest(&g_Wnds, lines, wait);
}
std::string Click(POINT p, int button = 1) { return MouseAt(p) + " click " + std::to_string(button); }

// Logs what the lists hold, for the test's output.
void LogRecords(const char* when, cPaletteListsDlg& d) {
  std::string line = std::string(when) + ": appearance";
  for (int v : Values(d.m_AppearWork)) line += " " + std::to_string(v);
  for (int f = 0; f < d.m_Unit.m_vWork.Size(); ++f) {
    line += " | flow " + std::to_string(f + 1) + " conds";
    for (int v : Values(d.m_Unit.m_vWork[f].m_Conditions)) line += " " + std::to_string(v);
    line += " cmds";
    for (int v : Values(d.m_Unit.m_vWork[f].m_Commands)) line += " " + std::to_string(v);
  }
  std::printf("records %s\n", line.c_str());
}

TEST_F(PaletteListsTest, RealKeysModelessThenModal) {
  if (DrivenFolder().empty()) GTEST_SKIP() << "typed by tests/programs/palette_lists_keys.sh";
  cVector<cEdFlow> flows = StartFlows();
  {
    cPaletteListsDlg d(&g_Wnds);
    d.m_lpFlowsBound = &flows;
    d.m_AppearWork = Make<cEdCondition>({1, 2});
    d.Create(0, 0);
    ASSERT_TRUE(d.IsOpen());
    ShowWindow(d.m_hWnd, SW_SHOWNA);
    SetForegroundWindow(d.m_hWnd);
    Pump();
    using V = std::vector<int>;
    // Appearance conditions: Ctrl+C on row 2, Ctrl+V on row 1, Ctrl+I
    // inserts through the item dialog, Delete deletes.
    ASSERT_TRUE(XRequest({Click(d.RowPoint(1044, 1)), "key ctrl+c"}, true));
    EXPECT_TRUE(PumpUntil([&] { return d.Appear().m_vClip.Size() == 1; }));
    ASSERT_TRUE(XRequest({Click(d.RowPoint(1044, 0)), "key ctrl+v"}, true));
    EXPECT_TRUE(PumpUntil([&] { return d.m_AppearWork.Size() == 3; }));
    EXPECT_EQ(Values(d.m_AppearWork), (V{2, 1, 2}));
    ASSERT_TRUE(XRequest({"key ctrl+i"}, true));
    EXPECT_TRUE(PumpUntil([&] { return d.m_AppearWork.Size() == 4; }));
    EXPECT_EQ(Values(d.m_AppearWork), (V{9, 2, 1, 2}));
    ASSERT_TRUE(XRequest({Click(d.RowPoint(1044, 3)), "key Delete"}, true));
    EXPECT_TRUE(PumpUntil([&] { return d.m_AppearWork.Size() == 3; }));
    EXPECT_EQ(Values(d.m_AppearWork), (V{9, 2, 1}));
    // The flow's commands: Ctrl+I inserts before row 1; the flow row counts it.
    ASSERT_TRUE(XRequest({Click(d.RowPoint(1095, 0)), "key ctrl+i"}, true));
    EXPECT_TRUE(PumpUntil([&] { return d.m_Unit.m_vWork[0].m_Commands.Size() == 3; }));
    EXPECT_EQ(d.Row(1082, 0).substr(0, 5), "1 ×3");
    // The flow's conditions: "新規挿入" from the popup menu, then Ctrl+C.
    ASSERT_TRUE(
        XRequest({Click(d.RowPoint(1086, 0), 3), "sleep 0.5", "key Down Down Down Down Return"}, true));
    EXPECT_TRUE(PumpUntil([&] { return d.m_Unit.m_vWork[0].m_Conditions.Size() == 2; }));
    EXPECT_EQ(Values(d.m_Unit.m_vWork[0].m_Conditions), (V{9, 4}));
    ASSERT_TRUE(
        XRequest({Click(d.RowPoint(1086, 1)), "key ctrl+c", "sleep 0.3", "shot IDD_PAL_LISTS"}, true));
    EXPECT_TRUE(PumpUntil([&] { return d.FlowConds().m_vClip.Size() == 1; }));
    EXPECT_GE(d.m_Menus, 1);
    LogRecords("modeless", d);
    d.End(0);  // WM_DESTROY leaves the clipboards in the global ones
    g_Wnds.Remove(&d);
    Pump();
  }
  EXPECT_EQ(Values(StageEditState.m_vFlowCondClip), std::vector<int>{4});
  EXPECT_EQ(Values(StageEditState.m_vCondClip), std::vector<int>{2});

  // Reopened modal as "フローデータ" on a copy of an item command's flows:
  // the keys come through OnKeyDown; Ctrl+I in the flow list inserts a
  // flow, in the condition list nothing; Ctrl+V there pastes the condition
  // copied before the page was closed; OK takes the flows into the command.
  cVector<cEdFlow> command_flows = StartFlows(), copy = command_flows;
  cPaletteListsDlg modal(nullptr);
  modal.m_lpFlowsBound = &copy;
  modal.m_lpCommandFlows = &command_flows;
  modal.m_AppearWork = Make<cEdCondition>({5});
  // Typed once the dialog shows where its rows are.
  modal.m_fnShown = [](cPaletteListsDlg& d) {
    XRequest({"key ctrl+i", "sleep 0.3", Click(d.RowPoint(1086, 0)), "key ctrl+i", "sleep 0.3", "key ctrl+v",
              "sleep 0.3", "shot IDD_PAL_LISTS_MODAL", Click(d.ButtonPoint(1000))},
             false);
  };
  EXPECT_EQ(modal.DoModal(0), IDOK);
  EXPECT_TRUE(DrivenDone(&g_Wnds));
  LogRecords("modal", modal);
  ASSERT_EQ(command_flows.Size(), 3);
  // The new flow stands first and is current: the click hit its
  // condition list's separator row, where the paste appended the condition
  // copied on the closed page. The other flows are as they were.
  EXPECT_EQ(Values(command_flows[0].m_Conditions), std::vector<int>{4});
  EXPECT_TRUE(command_flows[0].m_Commands.empty());
  EXPECT_EQ(Values(command_flows[1].m_Conditions), std::vector<int>{4});
  EXPECT_EQ(Values(command_flows[1].m_Commands), (std::vector<int>{1, 2}));
  EXPECT_EQ(Values(command_flows[2].m_Commands), std::vector<int>{7});
}

}  // namespace
