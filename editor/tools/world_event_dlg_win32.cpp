/*
 * Runs the world-map event dialog. It copies the event into m_Work and binds the event name, the
 * page fields and the page list to controls, with m_Pages holding the list's current page in
 * m_Pages.m_Page. A command that changes a page field takes its value into that page and notifies
 * m_Pages; the list row is then redrawn, enabling re-evaluated and the face preview repainted. OK
 * takes the remaining data and copies m_Work over the source event, while Cancel leaves the source
 * untouched. The single Instance pointer routes the dialog procedure to the live dialog.
 */
#include "editor/tools/world_event_dlg_win32.h"

#include <windowsx.h>

#include "common/file_dialogs_win32.h"
#include "common/paths.h"
#include "common/platform.h"
#include "editor/controls/combo_logic.h"
#include "editor/controls/ctrl_group_win32.h"
#include "editor/controls/list_setup_win32.h"
#include "editor/data/editor_globals.h"
#include "editor/data/editor_globals_win32.h"
#include "editor/shell/input_dialogs_win32.h"
#include "editor/shell/ok_cancel_dlg_win32.h"
#include "editor/shell/resource.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/tools/world_map_view.h"
#include "editor/tools/world_map_wnd_win32.h"
#include "editor/tools/world_palettes_win32.h"

namespace {
// Only one dialog at a time: the constructor sets this pointer and the destructor clears it only
// if it still points at that dialog.
cEventDlg* Instance = nullptr;
// kSlotEvents is the picture slot of the event faces; kFace is the face's side length in pixels.
enum { kSlotEvents = 24, kFace = 32 };

// Each combo list ends at its empty entry; type index 0 is the one UpdateEnable treats as a world.
const char* const kTypes[] = {"ワールド", "道", "壁", ""};
const char* const kCompares[] = {"である", "でない", "以上", "以下", "より上", "より下", ""};
const char* const kGameClears[] = {"しない", "2周目へ突入", "タイトルへ戻る", ""};
// The page fields whose change shows in the page's row or in its face.
const int kPageFields[] = {IDC_WM_COND_WORLD, IDC_WM_COND_VAR, IDC_WM_COND_VALUE, IDC_WM_COND_CMP,
                           IDC_WM_COND_SCORE, IDC_WM_GRAPHIC,  IDC_WM_TYPE,       IDC_WM_WORLD_NAME,
                           IDC_WM_STAGE,      IDC_WM_WORLD_NO, IDC_WM_PASS,       IDC_WM_REPLAY,
                           IDC_WM_GAME_CLEAR};

// Only these IDs lead OnCommand to take a value into the page and call OnFieldChanged.
bool IsPageField(int id) {
  for (int f : kPageFields)
    if (f == id) return true;
  return false;
}

// Takes the control's value into its datum, whichever group holds it.
template <class Groups>
bool TakeFrom(Groups& groups, int id) {
  // Returns false when no group of this kind holds id, so the caller can try the next kind.
  for (auto& g : groups)
    if (g.m_Ctrl.m_Id == id) {
      g.m_Ctrl.TakeData();
      return true;
    }
  return false;
}
}  // namespace

INT_PTR CALLBACK EventDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return ForwardToInstance(Instance, hwnd, message, wparam, lparam);
}

cEventDlg::cEventDlg(WORD resource_id, cWnd* parent, int kind, const cEventEditRequest& request,
                     cWndList* list, cCtrl* anchor, int centre)
    : cDlg(resource_id, parent, kind, list, anchor, centre), m_Src(request.m_lpEvent) {
  Instance = this;
  m_lpDlgProc = EventDlgProc;
  // With no source event the dialog edits a default m_Work, and OK copies it nowhere.
  if (m_Src) m_Work = *m_Src;
  cEdWorldEventPage& p = m_Pages.m_Page;
  const cDib& faces = PictureSlots[kSlotEvents];
  // One name per 32-pixel row of the face sheet, numbered from 1; a 96-pixel-high sheet, for
  // example, gives "1", "2" and "3".
  const int rows = faces.Height() / kFace;
  for (int i = 1; i <= rows; ++i) m_GraphicNames.push_back(std::to_string(i));
  BuildVarNames();

  m_Texts.resize(3);
  m_Texts[0].m_Param.Set(IDC_WM_EVENT_NAME, &m_Work.m_strName, 20, 1);
  m_Texts[1].m_Param.Set(IDC_WM_WORLD_NAME, &p.m_strWorldName, 20, 1);
  m_Texts[2].m_Param.Set(IDC_WM_STAGE, &p.m_strStage, 260, 1);
  struct {
    int id;
    int32_t* data;
    int min, max, spin;
  } const ints[] = {{IDC_WM_COND_WORLD, &p.m_nCondWorld, 0, 999, IDC_WM_COND_WORLD_SPIN},
                    {IDC_WM_COND_VALUE, &p.m_nCondValue, -999999, 999999, IDC_WM_COND_VALUE_SPIN},
                    {IDC_WM_COND_SCORE, &p.m_nCondScore, -999999, 999999, IDC_WM_COND_SCORE_SPIN},
                    {IDC_WM_WORLD_NO, &p.m_nWorldNo, 0, 999, IDC_WM_WORLD_NO_SPIN}};
  m_Ints.resize(4);
  // World numbers range over 0..999, while the condition value and score range over
  // -999999..999999.
  for (int i = 0; i < 4; ++i)
    m_Ints[i].m_Param.Set(ints[i].id, ints[i].data, ints[i].min, ints[i].max, ints[i].spin, 1);
  m_Combos.resize(5);
  m_Combos[0].m_Param.Set(IDC_WM_COND_VAR, &p.m_nCondVar, &m_VarNames);
  m_Combos[1].m_Param.Set(IDC_WM_COND_CMP, &p.m_nCondCmp, kCompares);
  m_Combos[2].m_Param.Set(IDC_WM_GRAPHIC, &p.m_nGraphic, &m_GraphicNames);
  m_Combos[3].m_Param.Set(IDC_WM_TYPE, &p.m_nType, kTypes);
  m_Combos[4].m_Param.Set(IDC_WM_GAME_CLEAR, &p.m_nGameClear, kGameClears);
  m_Checks.resize(2);
  m_Checks[0].m_Param.Set(IDC_WM_PASS, &p.m_bPassThrough);
  m_Checks[1].m_Param.Set(IDC_WM_REPLAY, &p.m_bReplay);
  m_List.resize(1);
  // The page fields above are bound to m_Pages.m_Page, the page element this list works on.
  SetListParam(m_List[0].m_Param, EventPageListSetup(), &m_Work.m_Pages, &m_Pages.m_vWork, &m_Pages.m_Page);
  m_Buttons.resize(4);
  m_Buttons[0].m_Param.Set(IDC_WM_INSERT);
  m_Buttons[1].m_Param.Set(IDC_WM_DELETE);
  m_Buttons[2].m_Param.Set(IDC_WM_STAGE_BROWSE);
  m_Buttons[3].m_Param.Set(IDC_WM_RENAME);
  m_Preview.m_Param.Set(IDC_WM_PREVIEW, kFace, kFace);
}

cEventDlg::~cEventDlg() {
  if (Instance == this) Instance = nullptr;
}

void cEventDlg::BuildVarNames() {
  cVector<std::string> numbered;
  MakeNumberedNames(numbered, GValInfoList);
  m_VarNames.assign(1, "変数条件なし");
  m_VarNames.insert(m_VarNames.end(), numbered.begin(), numbered.end());
}

void cEventDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  // The groups are registered after the base init, when the dialog's controls exist; the list
  // comes first because m_Pages connects to its control.
  RegisterCtrlGroups(m_List);
  RegisterCtrlGroups(m_Texts);
  RegisterCtrlGroups(m_Ints);
  RegisterCtrlGroups(m_Combos);
  RegisterCtrlGroups(m_Checks);
  RegisterCtrlGroups(m_Buttons);
  RegisterCtrlGroup(m_Preview);
  SetListCommands(m_List[0].m_Ctrl, EventPageListSetup());
  m_Pages.Connect(&m_List[0].m_Ctrl);
  // m_Pages calls this to refill every control except the list itself.
  m_Pages.m_fnRefresh = [this] { DataToCtrlsExcept(&m_List[0].m_Ctrl); };
  DataToCtrls();
  UpdateEnable();
  // Until this is set, OnCommand ignores field commands, including those sent while DataToCtrls
  // fills the controls.
  m_bInitDone = 1;
}

void cEventDlg::UpdateEnable() {
  // Data 0 is "変数条件なし", the head of m_VarNames, so the value and comparison are enabled only when
  // a variable is chosen.
  const BOOL var = m_Combos[0].m_Ctrl.GetData() != 0;
  EnableCtrlGroup(m_Ints, IDC_WM_COND_VALUE, var);
  EnableCtrlGroup(m_Combos, IDC_WM_COND_CMP, var);
  const BOOL world = m_Combos[3].m_Ctrl.GetData() == 0;
  if (!world) {
    // Roads and walls carry no world number.
    cCtrlEditVal<int32_t>& no = FindCtrlGroup(m_Ints, IDC_WM_WORLD_NO)->m_Ctrl;
    // Zeroes the world number in both the control and the page, and notifies m_Pages, only when
    // either one is non-zero, so repeated calls change nothing.
    if (no.GetValue() != 0 || m_Pages.m_Page.m_nWorldNo != 0) {
      m_Pages.m_Page.m_nWorldNo = 0;
      no.SetValue(0);
      m_Pages.OnFieldChanged();
    }
  }
  EnableCtrlGroup(m_Ints, IDC_WM_WORLD_NO, world);
  EnableCtrlGroup(m_Texts, IDC_WM_WORLD_NAME, world);
  EnableCtrlGroup(m_Texts, IDC_WM_STAGE, world);
  EnableCtrlGroup(m_Checks, IDC_WM_PASS, world);
  EnableCtrlGroup(m_Checks, IDC_WM_REPLAY, world);
  EnableCtrlGroup(m_Combos, IDC_WM_GAME_CLEAR, world);
}

void cEventDlg::OnPaint() {
  cCtrlPicture& pic = m_Preview.m_Ctrl;
  cDib& dib = pic.m_Dib[1];
  // Draws into the preview's second DIB; without its DC nothing is drawn or presented.
  if (!dib.GetDC()) return;
  dib.Clear(RGB(0, 0, 0));
  const cDib& faces = PictureSlots[kSlotEvents];
  const int graphic = m_Combos[2].m_Ctrl.GetData();
  // The face is taken from the control values rather than the stored page, so it follows edits
  // that are not applied yet.
  const int world_no = FindCtrlGroup(m_Ints, IDC_WM_WORLD_NO)->m_Ctrl.GetValue();
  int sx, sy;
  // When the face sheet has no DC or WorldFaceSource finds no source, the preview stays black.
  if (faces.GetDC() && WorldFaceSource(graphic, world_no, faces.Width(), faces.Height(), &sx, &sy))
    dib.Blt(0, 0, kFace, kFace, &faces, sx, sy, 1);
  pic.Present();
}

void cEventDlg::Browse() {
  char buffer[MAX_PATH];
  // The pattern lists the stage files of every version.
  if (!OpenFileDialog(m_hWnd, buffer, sizeof buffer, "data\\vesk", "ステージファイルの選択",
                      "StageFile ( *.vesk_* )\0*.vesk_*\0", nullptr, 0, nullptr))
    return;
  // A path that PathToRelative rejects is dropped, and the stage text stays as it was.
  if (!PathToRelative(buffer)) return;
  if (auto* g = FindCtrlGroup(m_Texts, IDC_WM_STAGE)) {
    g->m_Ctrl.SetText(buffer);
    // The text is taken into the page and m_Pages notified right away, as OnCommand does for a
    // typed change.
    g->m_Ctrl.TakeData();
    m_Pages.OnFieldChanged();
  }
}

void cEventDlg::Rename() {
  const int var = m_Combos[0].m_Ctrl.GetData();
  // Data 0 (the no-variable entry), or data at or beyond GValInfoList's size, beeps and renames
  // nothing.
  if (var <= 0 || var >= GValInfoList.Size()) {
    MessageBeep(MB_OK);
    return;
  }
  std::string name = GValInfoList[var].m_strName;
  if (!InputString(this, nullptr, &name, 12, 1, "変数名の入力")) return;
  GValInfoList[var].m_strName = name;
  // The names are rebuilt and the combo refilled so the new name shows, and ShowData puts the
  // current data back in the combo.
  BuildVarNames();
  m_Combos[0].m_Ctrl.Refill();
  m_Combos[0].m_Ctrl.ShowData();
  // The name is written at once and stays even when this dialog is
  // cancelled; a failed write is reported and the name stays in memory.
  SaveVariableNames();
}

void cEventDlg::Ok() {
  m_Texts[0].m_Ctrl.TakeData();
  // The event name is taken separately because it lies outside the page fields that m_Pages takes.
  m_Pages.TakeData();
  // The map window's snapshot is taken before the source event is overwritten.
  if (WorldMapWnd) WorldMapWnd->TakeSnapshot();
  if (m_Src) *m_Src = m_Work;
  // The world map is marked as changed even when there is no source event.
  StageEditState.m_bWorldMapChanged = 1;
  End(1);
}

void cEventDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  // The base handles every command first; the switch adds this dialog's own actions.
  cDlg::OnCommand(wparam, lparam);
  const int id = LOWORD(wparam), code = HIWORD(wparam);
  switch (id) {
    case IDC_OK:
    case IDOK:
      Ok();
      return;
    case IDC_CANCEL:
    case IDCANCEL:
      End(0);
      return;
    case IDC_WM_STAGE_BROWSE:
      if (code == BN_CLICKED) Browse();
      break;
    case IDC_WM_RENAME:
      if (code == BN_CLICKED) Rename();
      break;
    default:
      if (!m_bInitDone) return;
      if (m_Pages.OnCommand(static_cast<uint32_t>(wparam))) break;
      // A value is taken only when FindChangedCtrl reports this control as changed and it is a
      // page field; the group kinds are tried in order: ints, combos, texts, then checks.
      if (FindChangedCtrl(wparam) == id && IsPageField(id)) {
        if (!TakeFrom(m_Ints, id) && !TakeFrom(m_Combos, id) && !TakeFrom(m_Texts, id))
          TakeFrom(m_Checks, id);
        m_Pages.OnFieldChanged();
      }
      break;
  }
  if (!m_bInitDone) return;
  RedrawList();
  // Typing a world number is left alone: the type's rule acts on the
  // other commands.
  if (id != IDC_WM_WORLD_NO) UpdateEnable();
  // The face depends on the graphic, the world number, the type (which can zero the number) and
  // the selected page.
  if (id == IDC_WM_GRAPHIC || id == IDC_WM_WORLD_NO || id == IDC_WM_TYPE || id == IDC_WM_PAGES) OnPaint();
}

LRESULT cEventDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The base dialog procedure runs first, and its result is returned for every message.
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  if (hwnd != m_hWnd) return r;
  switch (message) {
    case WM_CONTEXTMENU:
      // A right-click on the page list opens its popup at the cursor; every context-menu message
      // returns TRUE.
      if (reinterpret_cast<HWND>(wparam) == m_List[0].m_Ctrl.m_hWnd)
        TrackListPopup(m_List[0].m_Ctrl, this, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return TRUE;
    case WM_PAINT:
    case WM_DRAWITEM:
      // The face preview is repainted after the base has handled the paint or draw message.
      OnPaint();
      return r;
  }
  return r;
}
