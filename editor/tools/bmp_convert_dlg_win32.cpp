/*
 * The bitmap conversion dialog binds its controls to EditConfig fields and its list to m_vFiles,
 * so each option change goes back through CtrlsToData and the enable rules are applied again.
 * Files come from the open dialog or from drops, both filtered by PathFits. ConvertAll plans the
 * jobs, asks one overwrite question, converts each job and counts what happened. OnCommand acts
 * only after OnInitDialog set m_bInitDone, and OnMessage takes drops and closing.
 */
#include "editor/tools/bmp_convert_dlg_win32.h"

#include <shellapi.h>

#include <vector>

#include "common/file_dialogs_win32.h"
#include "common/msg_box.h"
#include "common/paths.h"
#include "editor/controls/file_list_drop.h"
#include "editor/controls/file_list_drop_win32.h"
#include "editor/controls/list_setup_win32.h"
#include "editor/controls/world_list_setups.h"
#include "editor/data/editor_globals.h"
#include "editor/shell/resource.h"
#include "editor/tools/bmp_convert.h"
#include "editor/tools/settings_page_win32.h"
#include "editor/tools/settings_rules.h"

namespace {
enum {
  kConvert = 1007,
  kAddFiles = 1008,
  kClearList = 1009,
  kOverwrite = 1331,
  kOutputDir = 1332,
  kChooseDir = 1333,
};
// Room for the names of many files chosen at once.
const int kMultiSelectSize = 260000;
// The option controls whose every change goes into EditConfig.
bool IsOptionCtrl(int id) {
  for (int o : {1329, 1331, 1332, 1334, 1338, 1339, 1341})
    if (id == o) return true;
  return false;
}
}  // namespace

// Each check, value and text control is bound to its EditConfig field; the values are limited to
// 0..255.
cBmpConvertDlg::cBmpConvertDlg(cWnd* parent, cWndList* list) : cDlg(IDD_BMP_CONVERT, parent, kWndDialog, list) {
  cEditConfig& c = EditConfig;
  m_List.resize(1);
  m_Checks.resize(3);
  m_Checks[0].m_Param.Set(1334, &c.m_bConvTrans);
  m_Checks[1].m_Param.Set(1338, &c.m_bConvLine);
  m_Checks[2].m_Param.Set(kOverwrite, &c.m_bConvOverwrite);
  m_Values.resize(3);
  m_Values[0].m_Param.Set(1329, &c.m_nConvTrans, 0, 255, 1330);
  m_Values[1].m_Param.Set(1339, &c.m_nConvLineIn, 0, 255, 1340);
  m_Values[2].m_Param.Set(1341, &c.m_nConvLineOut, 0, 255, 1342);
  m_Texts.resize(1);
  m_Texts[0].m_Param.Set(kOutputDir, &c.m_strConvertDir, kSysPathSize, 1);
  // The order of this table is the order of m_Buttons.
  const int buttons[] = {kAddFiles, kClearList, kChooseDir, kConvert, IDC_OK};
  m_Buttons.resize(sizeof buttons / sizeof buttons[0]);
  for (size_t i = 0; i < m_Buttons.size(); ++i) m_Buttons[i].m_Param.Set(buttons[i]);
}

cBmpConvertDlg::~cBmpConvertDlg() = default;

void cBmpConvertDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  if (HWND canvas = GetDlgItem(m_hWnd, IDC_CANVAS)) ShowWindow(canvas, SW_HIDE);
  // The list control shows and edits m_vFiles.
  SetListParam(m_List[0].m_Param, ConvertFileListSetup(), nullptr, &m_vFiles, nullptr);
  RegisterCtrlGroups(m_List);
  RegisterCtrlGroups(m_Checks);
  RegisterCtrlGroups(m_Values);
  RegisterCtrlGroups(m_Texts);
  RegisterCtrlGroups(m_Buttons);
  // Without this the dialog gets no WM_DROPFILES.
  DragAcceptFiles(m_hWnd, TRUE);
  DataToCtrls();
  ApplyEnableRules(m_hWnd, BmpConvertRules());
  // Set last, so the notifications raised while the controls are filled are not taken as the
  // user's changes.
  m_bInitDone = 1;
}

void cBmpConvertDlg::AddDropped(const std::vector<std::string>& paths) {
  std::vector<std::string> fitting;
  for (const std::string& p : paths)
    if (PathFits(p)) fitting.push_back(p);
  AddDroppedPaths(m_List[0].m_Ctrl, fitting);
}

int cBmpConvertDlg::ConvertAll() {
  // Guards against a second run started while a run's message boxes pump messages.
  if (m_bBusy) return 0;
  m_bBusy = 1;
  m_nConverted = m_nSkipped = m_nFailed = 0;
  // A copy, so list changes during the run do not alter it.
  const std::vector<std::string> inputs(m_vFiles.begin(), m_vFiles.end());
  if (!inputs.empty()) {
    SetWaitCursor();
    // Every output that would replace a file is settled by one question
    // before anything is written; いいえ, the default, keeps those files.
    const std::vector<cConvertJob> jobs =
        PlanConversion(inputs, EditConfig.m_strConvertDir, EditConfig.m_bConvOverwrite);
    const std::string question = ConvertQuestionText(jobs);
    // No question means no job asks, so write_over stays false and no job is skipped for it.
    const bool write_over =
        !question.empty() && MsgBoxOwner(m_hWnd, question.c_str(), kConvertAskCaption,
                                         MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
    for (const cConvertJob& job : jobs) {
      // Example: jobs too long, asked-and-declined and written give 1 failed, 1 skipped, 1
      // converted.
      if (job.m_Step == cConvertStep::kTooLong) {
        ErrorBoxfOwner(m_hWnd, "%s の出力先のパスが長すぎます！", job.m_strInput.c_str());
        ++m_nFailed;
      } else if (job.m_Step == cConvertStep::kAsk && !write_over) {
        ++m_nSkipped;
      } else if (ConvertBitmap(job.m_strOutput.c_str(), job.m_strInput.c_str(), m_hWnd)) {
        ++m_nConverted;
      } else {
        ++m_nFailed;
      }
    }
    SetArrowCursor();
    MsgBoxOwner(m_hWnd, ConvertDoneText(m_nSkipped, m_nFailed).c_str(), "変換完了", MB_OK);
    // Every box of the run is the tool's own; once the last one is gone the
    // tool has the keys again, wherever the system put the activation.
    SetActiveWindow(m_hWnd);
  }
  m_bBusy = 0;
  // An empty list returns 0 and shows nothing.
  return inputs.empty() ? 0 : 1;
}

void cBmpConvertDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  // Commands sent while the dialog is still being filled change nothing.
  if (!m_bInitDone) return;
  const int id = LOWORD(wparam), code = HIWORD(wparam);
  cCtrlList<std::string>& list = m_List[0].m_Ctrl;
  if (code == BN_CLICKED) {
    switch (id) {
      case kAddFiles: {
        std::vector<char> buffer(kMultiSelectSize);
        cVector<std::string> chosen;
        if (!OpenFileDialog(m_hWnd, buffer.data(), kMultiSelectSize, "bmp\\", "bmpの選択",
                            "BitmapFile ( *.bmp )\0*.bmp\0", "bmp", 1, &chosen))
          break;
        cVector<std::string> paths;
        for (std::string path : chosen) {
          PathToRelativeStr(path);  // one that cannot be made relative stays absolute
          if (PathFits(path)) paths.push_back(path);
        }
        list.AddStrings(paths, 1);
        break;
      }
      case kClearList:
        list.ClearStrings();
        break;
      case kChooseDir: {
        char folder[MAX_PATH] = {};
        // A folder that cannot be made relative is not taken.
        if (ChooseFolder(m_hWnd, folder, "bmp\\convert\\", "出力先のパス指定") && PathToRelative(folder)) {
          m_Texts[0].m_Ctrl.SetText(folder);
          // The new folder goes into EditConfig at once, like any other option.
          CtrlsToData();
        }
        break;
      }
      case kConvert:
        ConvertAll();
        break;
      case IDC_OK:
        // Returns so that closing skips the option check below.
        End(1);
        return;
      case IDCANCEL:  // Escape, as the close box
        End(0);
        return;
    }
  }
  // Only an option control whose value really changed writes EditConfig.
  if (IsOptionCtrl(id) && FindChangedCtrl(wparam)) {
    // Each option goes into EditConfig at once; the Editor saves it.
    CtrlsToData();
    ApplyEnableRules(m_hWnd, BmpConvertRules());
  }
}

LRESULT cBmpConvertDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DROPFILES) {
    // Drops are handled before DlgProc sees them.
    AddDropped(DroppedFilePaths(reinterpret_cast<HDROP>(wparam)));
    return 0;
  }
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  if (message == WM_CLOSE) {
    // The close box ends the dialog as Cancel does.
    End(0);
    return TRUE;
  }
  return r;
}
