/*
 * Implements the world map editor's two palettes. The chip palette draws the chip sheet five
 * 32-dot cells per row, scrolled a row at a time, and a click writes the chosen chip into
 * WorldEditState as a 1 x 1 block before repainting both the palette and the world map window. The
 * event palette binds the template list, three option checks and four buttons to
 * cEventPaletteList, which opens cEventDlg through a request dialog; SyncSelection then copies the
 * list selection into WorldEditState. Both palettes store their place in EditConfig on WM_DESTROY
 * and answer WM_CLOSE with TRUE.
 */
#include "editor/tools/world_palettes_win32.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdio>

#include "common/palette.h"
#include "common/point.h"
#include "editor/controls/list_setup_win32.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/data/editor_globals_win32.h"
#include "editor/shell/input_dialogs_win32.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/resource.h"
#include "editor/shell/stage_edit_wnd_win32.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/world_edit_state.h"
#include "editor/tools/world_event_dlg_win32.h"
#include "editor/tools/world_map_view.h"
#include "editor/tools/world_map_wnd_win32.h"

namespace {
// Five chips of 32 dots make the 160-dot width the chip palette is sized to.
const int kCell = 32, kChipsPerRow = 5;
const DWORD kPaletteStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
// Index into PictureSlots of the sheet the chips are cut from.
enum { kSlotChips = 23 };

// Right of the world map window and 10 dots below its top, unless the
// placement is remembered.
POINT PalettePlace(const cEdWindowPos& pos, const cWnd* world) {
  // A remembered place wins; with no world window the rect stays zero and the palette goes to (0,
  // 10).
  if (pos.m_bValid) return {pos.m_nX, pos.m_nY};
  RECT r = {0, 0, 0, 0};
  if (world && world->m_hWnd) GetWindowRect(world->m_hWnd, &r);
  return {r.right, r.top + 10};
}

// Stores the window's screen position with the client size of client_of (or of the window itself),
// then writes the whole EditConfig file; nothing is stored if the window rect can't be read.
void StorePlace(cEdWindowPos& pos, HWND hwnd, HWND client_of) {
  RECT rc, client = {0, 0, 0, 0};
  if (!GetWindowRect(hwnd, &rc)) return;
  GetClientRect(client_of ? client_of : hwnd, &client);
  pos.Set(rc.left, rc.top, client.right, client.bottom);
  SaveEditConfig(EditConfig, PathEditConfig.c_str());
}

// Entries hold blue first, so e[2] is red; the mask keeps the index in 0..255, e.g. 300 reads
// entry 44.
COLORREF PaletteColour(int index) {
  const uint8_t* e = ProjectPalette.m_Entries[index & 255];
  return RGB(e[2], e[1], e[0]);
}
}  // namespace

// ---- Map chip palette -----------------------------------------------------------------

cMapChipPaletteWnd::cMapChipPaletteWnd(cWorldMapWnd* world, cWndList* list)
    : cDlg(IDD_MAP_CHIP_PALETTE, world, kWndDialog, list), m_lpWorld(world) {
  const cEdWindowPos& pos = EditConfig.m_ChipPalettePos;
  int h = 64;
  // A remembered height is clamped to one or two cell rows: 100 gives 64, 20 gives 32; no valid
  // height gives 64.
  if (pos.m_bValid && pos.m_nH > 0) h = std::max(32, std::min(64, int(pos.m_nH)));
  m_InitPos = PalettePlace(pos, world);
  SetSizeInfo(160, h, 160, 32, 160, 64, kPaletteStyle, 0, 0, 1, 0, 2);
  m_Canvas.m_Param.Set(IDC_CANVAS, 160, 64);
}

cMapChipPaletteWnd::~cMapChipPaletteWnd() = default;

void cMapChipPaletteWnd::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  m_hStatus = CreateStatusWindowA(WS_CHILD | WS_VISIBLE, "", m_hWnd, IDC_STATUS_BAR);
  if (m_hStatus) SendMessageA(m_hStatus, SB_SIMPLE, TRUE, 0);
  RegisterCtrlGroup(m_Canvas);
  // The client size is set before the move so the work area check sees the final size.
  SetClientSize(m_InitClient.cx, m_InitClient.cy);
  MoveInsideWorkArea(m_hWnd, m_InitPos.x, m_InitPos.y);  // at its final size
  OnSize();
  // OnPaint draws nothing until this is set.
  m_bInitDone = 1;
}

void cMapChipPaletteWnd::OnSize() {
  HWND canvas = m_Canvas.m_Ctrl.m_hWnd;
  if (canvas)
    MoveWindow(canvas, m_ContentOrigin.x, m_ContentOrigin.y, m_ContentSize.cx, m_ContentSize.cy, TRUE);
  // Rounds up, so 11 chips need 3 rows.
  const int rows = (WorldMapData.m_Chips.Size() + kChipsPerRow - 1) / kChipsPerRow;
  // At least one row counts as shown, so a view under 32 dots doesn't divide the range by zero.
  const int shown = std::max(1, int(m_ContentSize.cy / kCell));
  cCtrlScroll& v = m_VScroll.m_Ctrl;
  if (v.m_hWnd) {
    // Only the rows that are not shown can be scrolled in.
    v.SetRange(0, std::max(0, rows - shown));
    v.SetPage(1);
    // Re-read so the first row drawn follows the scroll bar after the range changed.
    m_nTopRow = v.GetPos();
  }
}

void cMapChipPaletteWnd::OnClick(int x, int y) {
  cWorldEditState& st = WorldEditState;
  // E.g. a click at (70, 40) with top row 1 is row 2, column 2: chip 12. The copy buffer gets the
  // same chip so painting uses a 1 x 1 block.
  const int index = (m_nTopRow + y / kCell) * kChipsPerRow + x / kCell;
  st.m_nSelIndex = index;
  st.m_CopyBuf[0][0] = index;
  st.m_nRectW = st.m_nRectH = 1;
}

LRESULT cMapChipPaletteWnd::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The base handler sees every message first; messages of child windows return its result, except
  // WM_DESTROY.
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  if (hwnd != m_hWnd && message != WM_DESTROY) return r;
  switch (message) {
    case WM_DESTROY:
      // The size stored is the canvas's client size, not the dialog's.
      StorePlace(EditConfig.m_ChipPalettePos, hwnd, m_Canvas.m_Ctrl.m_hWnd);
      return TRUE;
    case WM_SIZE:
      OnSize();
      break;
    case WM_VSCROLL:
      if (m_VScroll.m_Ctrl.m_hWnd) m_nTopRow = m_VScroll.m_Ctrl.GetPos();
      break;
    case WM_LBUTTONDOWN: {
      const int x = GET_X_LPARAM(lparam) - m_ContentOrigin.x, y = GET_Y_LPARAM(lparam) - m_ContentOrigin.y;
      const cPoint at = {x, y};
      // A click outside the view, e.g. on the status bar, keeps the selection, but the map is
      // still repainted.
      if (at.IsInside(0, m_ContentSize.cx, 0, m_ContentSize.cy)) OnClick(x, y);
      if (m_lpWorld && m_lpWorld->m_hWnd) m_lpWorld->OnPaint();
      break;
    }
    case WM_CLOSE:
      return TRUE;
    case WM_DRAWITEM:
      break;
    default:
      return r;
  }
  // Each case that breaks ends here with a palette repaint.
  OnPaint();
  return TRUE;
}

void cMapChipPaletteWnd::OnPaint() {
  if (!m_bInitDone) return;
  cCtrlPicture& canvas = m_Canvas.m_Ctrl;
  cDib& dib = canvas.m_Dib[1];
  if (!dib.GetDC()) return;
  const cEdWorldMap& map = WorldMapData;
  const cWorldEditState& st = WorldEditState;
  dib.Clear(PaletteColour(53));
  const cDib& chips = PictureSlots[kSlotChips];
  // Only two rows are drawn, the most the 64-dot view holds; a row stops at the last chip.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < kChipsPerRow; ++c) {
      const int i = (r + m_nTopRow) * kChipsPerRow + c;
      if (i >= map.m_Chips.Size()) break;
      int sx, sy;
      // A chip is left blank when the sheet has no DC or WorldChipSource finds no source.
      if (chips.GetDC() && WorldChipSource(map, i, chips.Width(), chips.Height(), &sx, &sy))
        dib.Blt(c * kCell, r * kCell, kCell, kCell, &chips, sx, sy, 1);
    }
  // E.g. chip 12 with top row 1 is framed at (64, 32); the frame shows only while the chip kind is
  // active.
  if (st.m_nKind == kWorldKindChip && st.m_nSelIndex != -1) {
    dib.SetPen(PS_SOLID, 2, RGB(127, 0, 255));
    dib.FrameRect(st.m_nSelIndex % kChipsPerRow * kCell, (st.m_nSelIndex / kChipsPerRow - m_nTopRow) * kCell,
                  kCell, kCell);
    dib.ResetPen();
  }
  canvas.Present();
  if (m_hStatus) {
    std::string text;
    const int i = st.m_nSelIndex;
    // The bar reads "index : name", or is emptied when no valid chip is chosen.
    if (i >= 0 && i < map.m_Chips.Size()) {
      char head[16];
      std::snprintf(head, sizeof head, "%d : ", i);
      text = head + map.m_Chips[i].m_strName;
    }
    SendMessageA(m_hStatus, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

// ---- Event palette --------------------------------------------------------------------

cEventPaletteWnd::cEventPaletteWnd(cWorldMapWnd* world, cWndList* list)
    : cDlg(IDD_EVENT_PALETTE, world, kWndDialog, list), m_lpWorld(world) {
  // The event palette keeps its place beside the stage editor window.
  const cWnd* beside = CurStageEditWnd ? static_cast<const cWnd*>(CurStageEditWnd) : world;
  // The stage editor window is used when there is one, else the world map window.
  m_InitPos = PalettePlace(EditConfig.m_EventPalettePos, beside);
  m_List.resize(1);
  // The list shows and edits WorldMapData.m_Templates directly.
  SetListParam(m_List[0].m_Param, EventTemplateListSetup(), nullptr, &WorldMapData.m_Templates, nullptr);
  m_Checks.resize(3);
  // Each check is bound to an int of EditConfig.
  m_Checks[0].m_Param.Set(IDC_WM_OPT_PLACED, &EditConfig.m_bEditPlacedEvent);
  m_Checks[1].m_Param.Set(IDC_WM_OPT_BEFORE, &EditConfig.m_bEditBeforePlacing);
  m_Checks[2].m_Param.Set(IDC_WM_OPT_AUTO_NO, &EditConfig.m_bAutoWorldNo);
  m_Buttons.resize(4);
  m_Buttons[0].m_Param.Set(IDC_WM_INSERT);
  m_Buttons[1].m_Param.Set(IDC_WM_EDIT);
  m_Buttons[2].m_Param.Set(IDC_WM_DELETE);
  m_Buttons[3].m_Param.Set(IDC_WM_COUNT);
}

cEventPaletteWnd::~cEventPaletteWnd() = default;

void cEventPaletteWnd::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  MoveInsideWorkArea(m_hWnd, m_InitPos.x, m_InitPos.y);
  RegisterCtrlGroups(m_List);
  RegisterCtrlGroups(m_Checks);
  RegisterCtrlGroups(m_Buttons);
  SetListCommands(List(), EventTemplateListSetup());
  m_Logic.Connect(&List());
  m_lpDialog.reset(new cRequestDialogOf<cEventDlg, cEventEditRequest>(
      this, &List(), nullptr, IDD_WORLD_EVENT, m_lpWndList, m_lpWorld ? &m_lpWorld->m_lpEventDlg : nullptr));
  m_Logic.m_lpDialog = m_lpDialog.get();
  m_Logic.m_fnInputCount = [this](int* value) {
    // The count asked for is limited to 1..99.
    return InputValue(this, m_lpWndList, value, 1, 99, "データ数");
  };
  // The templates are saved with the map: a change of them is an edit.
  m_Logic.m_fnChanged = [] { StageEditState.m_bWorldMapChanged = 1; };
  DataToCtrls();
  SyncSelection();
  m_bInitDone = 1;
}

void cEventPaletteWnd::Refill() {
  if (!m_hWnd) return;
  // Before the window exists there is no list to fill.
  List().ShowData();
}

void cEventPaletteWnd::SyncSelection() {
  cWorldEditState& st = WorldEditState;
  cCtrlList<cEdWorldEvent>& list = List();
  st.m_nListRow = list.GetCurSel();
  const int index = list.GetCurDataIndex();
  if (index >= 0 && index < WorldMapData.m_Templates.Size()) {
    st.m_nSelIndex = index;
    st.m_Template = WorldMapData.m_Templates[index];
    st.m_nRectW = st.m_nRectH = 1;
  } else {
    // With no valid row nothing is chosen and the footprint is 0 x 0, so there is nothing to
    // place.
    st.m_nSelIndex = -1;
    st.m_nRectW = st.m_nRectH = 0;
  }
}

void cEventPaletteWnd::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  const int id = LOWORD(wparam);
  if (id == IDC_WM_OPT_PLACED || id == IDC_WM_OPT_BEFORE || id == IDC_WM_OPT_AUTO_NO) {
    // The options are kept in EditConfig at each click.
    if (auto* g = FindCtrlGroup(m_Checks, id)) g->m_Ctrl.TakeData();
  } else if (m_Logic.OnCommand(static_cast<uint32_t>(wparam))) {
    // The selection is re-read only when the list logic handled the command.
    SyncSelection();
  }
  // The list is redrawn after every command, handled or not.
  RedrawList();
}

LRESULT cEventPaletteWnd::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  if (hwnd != m_hWnd && message != WM_DESTROY) return r;
  switch (message) {
    case WM_DESTROY:
      // No client_of, so the dialog's own client size is stored.
      StorePlace(EditConfig.m_EventPalettePos, hwnd, nullptr);
      return TRUE;
    case WM_CLOSE:
      return TRUE;
    case WM_CONTEXTMENU:
      // Only a right click on the list opens a menu; elsewhere it is swallowed.
      if (reinterpret_cast<HWND>(wparam) == List().m_hWnd)
        TrackListPopup(List(), this, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return TRUE;
  }
  return r;
}
