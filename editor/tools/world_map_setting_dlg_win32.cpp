/*
 * Runs the world map settings dialog over the global WorldMapData. The constructor binds width and
 * height to the dialog's own members, so the map is resized only on OK. Start cell, background
 * colour, image path and image flag are bound straight to the map's fields. OnInitDialog registers
 * and fills the controls, then paints the colour preview, and edits to the colour field repaint
 * it. Ok stores the fields, resizes the map and reloads the backdrop when a path is set. It then
 * sends WM_SIZE to the parent so the parent refits its view.
 */
#include "editor/tools/world_map_setting_dlg_win32.h"

#include "common/bmp_file.h"
#include "common/file_dialogs_win32.h"
#include "common/msg_box.h"
#include "common/palette.h"
#include "common/paths.h"
#include "editor/controls/ctrl_group_win32.h"
#include "editor/data/editor_globals.h"
#include "editor/data/editor_globals_win32.h"
#include "editor/shell/ok_cancel_dlg_win32.h"
#include "editor/shell/resource.h"

namespace {
// The instance the dialog procedure forwards to. It is set by the constructor, and the destructor
// clears it only if it still points to this dialog.
cWorldMapSettingDlg* Instance = nullptr;
const int kPreview = 32;
}  // namespace

INT_PTR CALLBACK WorldMapSettingDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return ForwardToInstance(Instance, hwnd, message, wparam, lparam);
}

int ReloadWorldBackdrop(const std::string& path) {
  cBmpImage probe;
  // The file is probed as a BMP first, so an unreadable file gets a message naming it. A later
  // LoadFile failure returns 0 with no message.
  if (BmpLoadFile(path.c_str(), probe) != BMP_OK) {
    ErrorBoxf("%s が読み込めません！", path.c_str());
    return 0;
  }
  // Loaded aside first: a picture that cannot be used leaves the old one.
  cDib fresh;
  // Loaded at 8 bits with the slot table's mask setting.
  if (!fresh.LoadFile(path.c_str(), 8, PictureSlotTable[kPictureSlotWorldBack].m_bMask)) return 0;
  PictureSlots[kPictureSlotWorldBack] = std::move(fresh);
  PictureSlotRequests[kPictureSlotWorldBack].SetPath(path.c_str());
  return 1;
}

cWorldMapSettingDlg::cWorldMapSettingDlg(cWnd* parent, cWndList* list)
    : cDlg(IDD_WORLD_MAP_SETTING, parent, kWndDialog, list),
      m_nWidth(WorldMapData.m_nWidth),
      m_nHeight(WorldMapData.m_nHeight) {
  Instance = this;
  m_lpDlgProc = WorldMapSettingDlgProc;
  cEdWorldMap& map = WorldMapData;
  struct {
    int id;
    int32_t* data;
    int min, max, spin;
  } const ints[] = {{IDC_WMS_WIDTH, &m_nWidth, 20, 200, IDC_WMS_WIDTH_SPIN},
                    {IDC_WMS_HEIGHT, &m_nHeight, 15, 150, IDC_WMS_HEIGHT_SPIN},
                    {IDC_WMS_START_X, &map.m_nStartX, 0, 199, IDC_WMS_START_X_SPIN},
                    {IDC_WMS_START_Y, &map.m_nStartY, 0, 149, IDC_WMS_START_Y_SPIN},
                    {IDC_WMS_COLOR, &map.m_nBackColor, 16, 207, IDC_WMS_COLOR_SPIN}};
  m_Ints.resize(5);
  for (int i = 0; i < 5; ++i)
    m_Ints[i].m_Param.Set(ints[i].id, ints[i].data, ints[i].min, ints[i].max, ints[i].spin, 1);
  m_Texts.resize(1);
  m_Texts[0].m_Param.Set(IDC_WMS_IMAGE, &map.m_strBackImage, 260, 1);
  m_Checks.resize(1);
  m_Checks[0].m_Param.Set(IDC_WMS_USE_IMAGE, &map.m_bBackImage);
  m_Buttons.resize(1);
  m_Buttons[0].m_Param.Set(IDC_WMS_BROWSE);
  m_Preview.m_Param.Set(IDC_WMS_PREVIEW, kPreview, kPreview);
}

cWorldMapSettingDlg::~cWorldMapSettingDlg() {
  if (Instance == this) Instance = nullptr;
}

void cWorldMapSettingDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  // The canvas item is hidden; only the preview picture is drawn in this dialog.
  ShowWindow(GetDlgItem(m_hWnd, IDC_WMS_CANVAS), SW_HIDE);
  RegisterCtrlGroups(m_Ints);
  RegisterCtrlGroups(m_Texts);
  RegisterCtrlGroups(m_Checks);
  RegisterCtrlGroups(m_Buttons);
  RegisterCtrlGroup(m_Preview);
  // Controls are filled before m_bInitDone is set, so the change notifications this raises do not
  // repaint.
  DataToCtrls();
  m_bInitDone = 1;
  OnPaint();
}

void cWorldMapSettingDlg::OnPaint() {
  cCtrlPicture& pic = m_Preview.m_Ctrl;
  cDib& dib = pic.m_Dib[1];
  // Without a drawing surface there is nothing to paint.
  if (!dib.GetDC()) return;
  // The colour now typed, before OK.
  int index = FindCtrlGroup(m_Ints, IDC_WMS_COLOR)->m_Ctrl.GetValue();
  // A typed value outside 0..255 falls back to palette entry 0.
  if (index < 0 || index > 255) index = 0;
  const uint8_t* e = ProjectPalette.m_Entries[index];
  // Palette entries hold blue, green, red in that byte order, hence the reversed indices.
  dib.Clear(RGB(e[2], e[1], e[0]));
  pic.Present();
}

void cWorldMapSettingDlg::Ok() {
  // Width and height go to the members; everything else lands directly in the map.
  CtrlsToData();
  cEdWorldMap& map = WorldMapData;
  map.SetSize(m_nWidth, m_nHeight);
  // An empty path skips the reload and keeps the old picture.
  if (!map.m_strBackImage.empty()) ReloadWorldBackdrop(map.m_strBackImage);
  // WM_SIZE makes the world map window refit its view to the new size.
  if (m_lpParentClass && m_lpParentClass->m_hWnd) SendMessageA(m_lpParentClass->m_hWnd, WM_SIZE, 0, 0);
  End(1);
}

void cWorldMapSettingDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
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
    case IDC_WMS_BROWSE:
      if (code == BN_CLICKED) {
        char buffer[MAX_PATH];
        // The chosen file is taken only if it converts to a project-relative path; otherwise the
        // field keeps its text.
        if (OpenFileDialog(m_hWnd, buffer, sizeof buffer, "bmp\\", "背景画像の選択",
                           "BitmapFile ( *.bmp )\0*.bmp\0", "bmp", 0, nullptr) &&
            PathToRelative(buffer))
          m_Texts[0].m_Ctrl.SetText(buffer);
      }
      break;
    case IDC_WMS_COLOR:
      // Colour edits repaint the preview live, once initialisation is over.
      if (m_bInitDone && (code == EN_UPDATE || code == EN_CHANGE)) OnPaint();
      break;
  }
}

LRESULT cWorldMapSettingDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Default processing runs first, so the preview is drawn over whatever the control painted.
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  if (hwnd == m_hWnd && (message == WM_PAINT || message == WM_DRAWITEM) && m_bInitDone) OnPaint();
  return r;
}
