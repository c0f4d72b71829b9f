/*
 * Implements the window base class and the main-window base. WndProc records the handle, drops
 * nested commands, can log each message, samples the mouse and sends the common messages to
 * virtual handlers. The size model starts in SetSizeInfo, which grows the requested client sizes
 * and limits by the toolbar, status bar and scroll bars. CalcFrame then works out the frame
 * extents, the outer size and the content area, and UpdateStyle re-reads the live style and runs
 * it again; WM_SIZE and GetMinMaxInfo use its results. Other helpers keep windows inside the
 * desktop work area and add toolbar buttons, bitmaps and tips. cMainWnd ties a registered class to
 * its object through the window's user data, from WM_NCCREATE to WM_NCDESTROY.
 */
#include "common/wnd_win32.h"

#include "common/ctrl_win32.h"
#include "common/lazy_library_win32.h"
#include "common/log.h"
#include "common/platform_win32.h"
#include "common/tooltip_win32.h"
#include "common/wnd_message_names.h"

// These start as defaults; SetSizeInfo, CalcFrame and the status-bar move on WM_SIZE read them
// each time they run.
int ToolbarRowHeight = 28;
int StatusBarHeight = 20;

namespace {
// Images in the system's standard small colour toolbar bitmap.
const int kStdSmallImages = 15;
}  // namespace

cWnd::cWnd() = default;
// The owner handle and the parent object are two ways to give a placement reference. PlacementRef
// tries an anchor control first, then the owner, then the parent.
cWnd::cWnd(HWND owner, int centre) : m_hOwnerRef(owner), m_bCentre(centre) {}
cWnd::cWnd(cWnd* parent, int centre) : m_lpParentRef(parent), m_bCentre(centre) {}

cWnd::~cWnd() = default;

void cWnd::Init(WORD resource_id, HWND parent, cWndList* list) {
  m_ResId = resource_id;
  m_hParent = parent;
  m_lpWndList = list;
  // Uses the instance of the registered main window if there is one, else the executable's module.
  // LoadMenuA, LoadAcceleratorsA and control creation use it later.
  m_hInst = hMainWnd ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hMainWnd, GWLP_HINSTANCE))
                     : GetModuleHandleA(nullptr);
}

// Returns 1 for the messages handled here and 0 for the rest. cMainWnd::OnMessage passes every
// message on to default handling anyway.
LRESULT cWnd::WndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The last message a window gets must not bring back its handle.
  if (message != WM_NCDESTROY) m_hWnd = hwnd;
  // m_bInCommand is set here and cleared only in the WM_COMMAND case below, after OnCommand
  // returns. A WM_COMMAND sent from inside OnCommand therefore returns 0 without reaching it.
  // ClearCommandGuard resets the flag by hand.
  if (message == WM_COMMAND) {
    // A command raised while a command is being handled is dropped.
    if (m_bInCommand) return 0;
    m_bInCommand = 1;
  }
  // WM_GETTEXT is never traced. wparam is logged whole and then as its high and low words. lparam
  // is logged as a signed value and as its high and low words, each sign-extended as mouse
  // coordinates are.
  if (m_bTrace && message != WM_GETTEXT) {
    EcLogf("%s | msg:%s | wp:%u(%u,%u) | lp:%d(%d,%d)", m_bTraceShowName ? m_TraceName.c_str() : "",
           GetMessageName(message), static_cast<unsigned>(wparam), HIWORD(wparam), LOWORD(wparam),
           static_cast<int>(lparam), static_cast<int>(static_cast<short>(HIWORD(lparam))),
           static_cast<int>(static_cast<short>(LOWORD(lparam))));
  }
  // Every message samples the mouse with all three flag groups (7 = held, pressed, released).
  // Because force is 0, no sample is taken while the cursor is outside the content area.
  UpdateMouse(0, 7);

  switch (message) {
    // Clearing the handle turns every handle-guarded method into a no-op from destruction on.
    case WM_DESTROY:
      m_hWnd = nullptr;
      return 1;
    case WM_NCDESTROY:
      m_hWnd = nullptr;
      return 0;
    // m_Pos takes the outer window's top-left in screen coordinates, not the client origin that
    // WM_MOVE carries.
    case WM_MOVE: {
      RECT r;
      if (::GetWindowRect(hwnd, &r)) m_Pos = {r.left, r.top};
      return 1;
    }
    // UpdateStyle runs first to refresh m_ClientRect and m_ContentSize, which the status-bar move
    // then reads. The bar fills the bottom StatusBarHeight pixels and is as wide as the content
    // area.
    case WM_SIZE:
      UpdateStyle();
      if (m_hToolbar) SendMessageA(m_hToolbar, WM_SIZE, wparam, lparam);
      if (m_hStatus) {
        MoveWindow(m_hStatus, 0, m_ClientRect.bottom - StatusBarHeight, m_ContentSize.cx, StatusBarHeight,
                   TRUE);
        SendMessageA(m_hStatus, WM_SIZE, wparam, lparam);
      }
      return 1;
    case WM_ACTIVATEAPP:
      return 1;
    case WM_PAINT: {
      // BeginPaint validates the update region, so the message is not sent again even when OnPaint
      // draws nothing.
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      OnPaint();
      EndPaint(hwnd, &ps);
      return 1;
    }
    case WM_GETMINMAXINFO:
      GetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lparam));
      return 1;
    case WM_COMMAND:
      OnCommand(wparam, lparam);
      m_bInCommand = 0;
      return 1;
    case WM_MOUSEMOVE:
      OnMouseMove(wparam, lparam);
      return 1;
    case WM_LBUTTONDOWN:
      OnLButtonDown(wparam, lparam);
      return 1;
    case WM_RBUTTONDOWN:
      OnRButtonDown(wparam, lparam);
      return 1;
    case WM_LBUTTONDBLCLK:
      OnLButtonDblClk(wparam, lparam);
      return 1;
    case WM_RBUTTONDBLCLK:
      OnRButtonDblClk(wparam, lparam);
      return 1;
    case WM_LBUTTONUP:
      OnLButtonUp(wparam, lparam);
      return 1;
    case WM_RBUTTONUP:
      OnRButtonUp(wparam, lparam);
      return 1;
  }
  return 0;
}

void cWnd::SetSizeInfo(int client_w, int client_h, int min_w, int min_h, int max_w, int max_h, DWORD style,
                       int menu, int toolbar_rows, int status_kind, int reserved, int scroll_flags) {
  m_Style = style;
  m_bMenu = menu;
  m_ToolbarRows = toolbar_rows;
  m_StatusKind = status_kind;
  m_Reserved = reserved;
  m_ScrollFlags = scroll_flags;
  // For example, a 300 x 200 client with one toolbar row (28), status kind 1 (20) and scroll flag
  // 1 gains 28 + 20 + the horizontal bar's height in height. Its width grows only when bit 1 is
  // set.
  int toolbar_h = toolbar_rows * ToolbarRowHeight;
  int extra_h = toolbar_h;
  if (scroll_flags & 1) extra_h += GetSystemMetrics(SM_CYHSCROLL);
  // Status kinds 1 and 2 both add height here, but CalcFrame subtracts the status bar from the
  // content height only for kind 1.
  if (status_kind == 1 || status_kind == 2) extra_h += StatusBarHeight;
  int extra_w = (scroll_flags & 2) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
  // A zero size stays zero: the template's or the system's size is kept.
  auto grow = [](int v, int extra) { return v > 0 ? v + extra : v; };
  m_InitClient = {grow(client_w, extra_w), grow(client_h, extra_h)};
  m_MinClient = {grow(min_w, extra_w), grow(min_h, extra_h)};
  m_MaxClient = {grow(max_w, extra_w), grow(max_h, extra_h)};
  // The content starts below the toolbar rows; CalcFrame and UpdateMouse both subtract this
  // origin.
  m_ContentOrigin = {0, toolbar_h};
  CalcFrame();
}

void cWnd::CalcFrame() {
  int cw, ch;
  DWORD ex_style = 0;
  // Before the window exists, the requested initial client size is used in place of the real
  // client rectangle, and the extended style is taken as 0.
  if (m_hWnd) {
    ::GetClientRect(m_hWnd, &m_ClientRect);
    cw = m_ClientRect.right;
    ch = m_ClientRect.bottom;
    ex_style = static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE));
  } else {
    cw = m_InitClient.cx;
    ch = m_InitClient.cy;
  }
  // The system's own frame for the style (caption, sizing or dialog frame,
  // border, menu bar); window scroll bars on their proper sides.
  RECT r = {0, 0, cw, ch};
  AdjustWindowRectEx(&r, m_Style & ~(WS_HSCROLL | WS_VSCROLL), m_bMenu ? TRUE : FALSE, ex_style);
  if (m_Style & WS_VSCROLL) r.right += GetSystemMetrics(SM_CXVSCROLL);
  if (m_Style & WS_HSCROLL) r.bottom += GetSystemMetrics(SM_CYHSCROLL);
  // Left and top are the negated offsets from AdjustWindowRectEx; right and bottom are the growth
  // past the client size. For example, a 300 x 200 client adjusted to {-8, -31, 308, 208} gives
  // extents {8, 31, 8, 8} and a 316 x 239 window.
  m_Frame = {-r.left, -r.top, r.right - cw, r.bottom - ch};
  m_WindowSize = {r.right - r.left, r.bottom - r.top};

  // The content is the client area below the toolbar origin, minus the scroll bars named in the
  // flags and a kind 1 status bar. Each side is clamped at zero.
  int content_w = cw, content_h = ch - m_ContentOrigin.y;
  if (m_ScrollFlags & 1) content_h -= GetSystemMetrics(SM_CYHSCROLL);
  if (m_ScrollFlags & 2) content_w -= GetSystemMetrics(SM_CXVSCROLL);
  if (m_StatusKind == 1) content_h -= StatusBarHeight;
  m_ContentSize = {content_w > 0 ? content_w : 0, content_h > 0 ? content_h : 0};
}

RECT DesktopWorkArea() {
  RECT work;
  // If the work area cannot be read, the whole primary screen is used.
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0))
    work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return work;
}

void MoveInsideWorkArea(HWND hwnd, int x, int y) {
  if (!hwnd) return;
  RECT r;
  ::GetWindowRect(hwnd, &r);
  const RECT work = DesktopWorkArea();
  // ClampToWorkArea changes x and y in place, using the window's current outer size.
  ClampToWorkArea({work.left, work.top, work.right, work.bottom}, r.right - r.left, r.bottom - r.top, &x, &y);
  SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void RaiseOwnedWindows(HWND owner) {
  if (!owner) return;
  // Only windows of the owner's thread are visited. The lambda captures nothing, so it converts to
  // the enumeration callback pointer and gets the owner through the LPARAM.
  EnumThreadWindows(
      GetWindowThreadProcessId(owner, nullptr),
      [](HWND w, LPARAM o) -> BOOL {
        // Hidden owned windows stay where they are. Returning TRUE keeps the enumeration going to
        // the end.
        if (GetWindow(w, GW_OWNER) == reinterpret_cast<HWND>(o) && IsWindowVisible(w))
          SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(owner));
}

// Screen coordinates of the outer top-left; (0, 0) when there is no window.
POINT cWnd::GetWindowPos() const {
  RECT r = {0, 0, 0, 0};
  if (m_hWnd) ::GetWindowRect(m_hWnd, &r);
  return {r.left, r.top};
}

void cWnd::Move(int x, int y) {
  if (m_hWnd) SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // m_Pos is stored even when there is no window yet.
  m_Pos = {x, y};
}

HWND cWnd::PlacementRef() const {
  if (m_lpAnchorCtrl && m_lpAnchorCtrl->m_hWnd) return m_lpAnchorCtrl->m_hWnd;
  if (m_hOwnerRef) return m_hOwnerRef;
  // If the parent object has no window, the result is null, which means no reference.
  if (m_lpParentRef) return m_lpParentRef->m_hWnd;
  return nullptr;
}

// Collects the reference window's outer top-left and client size, this window's client and outer
// sizes, the stored initial position and the work area. The window moves only when PlaceInitialPos
// returns nonzero.
void cWnd::PlaceInitial() {
  if (!m_hWnd) return;
  cPlaceInput in;
  HWND ref = PlacementRef();
  // A reference that is no longer a window is not passed in.
  if (ref && IsWindow(ref)) {
    RECT rr, rc;
    ::GetWindowRect(ref, &rr);
    ::GetClientRect(ref, &rc);
    in.m_bHasRef = 1;
    in.m_RefX = rr.left;
    in.m_RefY = rr.top;
    in.m_RefClientW = rc.right;
    in.m_RefClientH = rc.bottom;
  }
  in.m_bCentre = m_bCentre;
  RECT wr, cr;
  ::GetWindowRect(m_hWnd, &wr);
  ::GetClientRect(m_hWnd, &cr);
  in.m_ClientW = cr.right;
  in.m_ClientH = cr.bottom;
  in.m_WindowW = wr.right - wr.left;
  in.m_WindowH = wr.bottom - wr.top;
  in.m_StoredX = m_InitPos.x;
  in.m_StoredY = m_InitPos.y;
  const RECT work = DesktopWorkArea();
  in.m_WorkArea = {work.left, work.top, work.right, work.bottom};
  int x, y;
  if (PlaceInitialPos(in, &x, &y)) Move(x, y);
}

RECT cWnd::GetClientRect() const {
  RECT r = {0, 0, 0, 0};
  if (m_hWnd) ::GetClientRect(m_hWnd, &r);
  return r;
}

// Repeats CalcFrame's frame computation with the live style. Window scroll bars are added outside
// AdjustWindowRectEx, and the menu counts only for a non-child window that has one. UpdateStyle
// then refreshes the size model.
void cWnd::SetClientSize(int w, int h) {
  if (!m_hWnd) return;
  DWORD style = static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_STYLE));
  DWORD ex_style = static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE));
  BOOL menu = !(style & WS_CHILD) && GetMenu(m_hWnd) != nullptr;
  RECT r = {0, 0, w, h};
  AdjustWindowRectEx(&r, style & ~(WS_HSCROLL | WS_VSCROLL), menu, ex_style);
  if (style & WS_VSCROLL) r.right += GetSystemMetrics(SM_CXVSCROLL);
  if (style & WS_HSCROLL) r.bottom += GetSystemMetrics(SM_CYHSCROLL);
  SetWindowPos(m_hWnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  UpdateStyle();
}

void cWnd::AddStyle(DWORD bits) {
  if (!m_hWnd) return;
  SetWindowLongPtrA(m_hWnd, GWL_STYLE, GetWindowLongPtrA(m_hWnd, GWL_STYLE) | bits);
  UpdateStyle();
}

void cWnd::RemoveStyle(DWORD bits) {
  if (!m_hWnd) return;
  SetWindowLongPtrA(m_hWnd, GWL_STYLE, GetWindowLongPtrA(m_hWnd, GWL_STYLE) & ~static_cast<LONG_PTR>(bits));
  UpdateStyle();
}

// Without a window, the stored style and menu flag are kept and only the frame is recomputed from
// the initial client size.
void cWnd::UpdateStyle() {
  if (m_hWnd) {
    m_Style = static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_STYLE));
    m_bMenu = !(m_Style & WS_CHILD) && GetMenu(m_hWnd) != nullptr;
  }
  CalcFrame();
}

void cWnd::Show(BOOL show) {
  if (m_hWnd) ShowWindow(m_hWnd, show ? SW_SHOW : SW_HIDE);
}

void cWnd::Enable(BOOL enable) {
  if (m_hWnd) EnableWindow(m_hWnd, enable);
}

void cWnd::GetMinMaxInfo(MINMAXINFO* info) const {
  if (!info) return;
  // A limit applies only when both its width and height are above zero; otherwise the system's
  // value stays. For example, a 200 x 100 minimum with frame {8, 31, 8, 8} gives a 216 x 139 track
  // size.
  int fw = m_Frame.left + m_Frame.right, fh = m_Frame.top + m_Frame.bottom;
  if (m_MinClient.cx > 0 && m_MinClient.cy > 0)
    info->ptMinTrackSize = {m_MinClient.cx + fw, m_MinClient.cy + fh};
  if (m_MaxClient.cx > 0 && m_MaxClient.cy > 0)
    info->ptMaxTrackSize = {m_MaxClient.cx + fw, m_MaxClient.cy + fh};
}

int cWnd::UpdateMouse(int force, int flags) {
  POINT screen;
  // If the cursor position cannot be read, the failure is logged and the mouse is left as it was.
  if (!GetCursorPos(&screen)) {
    EcLog("GetCursorPos失敗！");
    return 0;
  }
  if (!m_hWnd) return 0;
  POINT pt = screen;
  ScreenToClient(m_hWnd, &pt);
  pt.x -= m_ContentOrigin.x;
  pt.y -= m_ContentOrigin.y;
  // The content box is half-open: x runs from 0 to m_ContentSize.cx - 1. A zero-sized content area
  // rejects every sample that is not forced.
  if (!force && (pt.x < 0 || pt.y < 0 || pt.x >= m_ContentSize.cx || pt.y >= m_ContentSize.cy)) return 0;
  m_Mouse.m_X = pt.x;
  m_Mouse.m_Y = pt.y;
  // The screen point is kept for TrackPopupMenu, so popups open where the last accepted sample was
  // taken.
  m_PopupPos = screen;
  m_Mouse.Update(flags);
  return 1;
}

int cWnd::IsRightClick() {
  if (!m_bReady || !m_hWnd) return 0;
  if (!m_bRightArmed) {
    // The click that opened the window arms only once its button is up.
    if (!m_Mouse.m_RDown) m_bRightArmed = 1;
    return 0;
  }
  // Only a right-button release seen in this sample counts, and not while the left button is held.
  if (!m_Mouse.m_RRelease || m_Mouse.m_LDown) return 0;
  HWND active = GetActiveWindow();
  // A page counts only while its sheet is active and showing this page. Any other window is
  // checked against its root ancestor, so a child counts when its top-level window is active.
  if (m_Kind == kWndPage) {
    HWND sheet = GetParent(m_hWnd);
    return active == sheet &&
           reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)) == m_hWnd;
  }
  return active == GetAncestor(m_hWnd, GA_ROOT);
}

void cWnd::TrackPopupMenu(HMENU menu) {
  if (!menu || !m_hWnd) return;
  // Making the window foreground first and posting WM_NULL afterwards lets the menu close when the
  // user clicks outside it. Chosen commands reach m_hWnd as WM_COMMAND.
  SetForegroundWindow(m_hWnd);
  ::TrackPopupMenu(menu, TPM_RIGHTBUTTON, m_PopupPos.x, m_PopupPos.y, 0, m_hWnd, nullptr);
  PostMessageA(m_hWnd, WM_NULL, 0, 0);
}

void cWnd::TrackPopupMenu(int menu_id) {
  HMENU menu = LoadMenuA(m_hInst, MAKEINTRESOURCEA(menu_id));
  if (!menu) return;
  // Only the first submenu of the loaded resource is shown. Tracking blocks until the menu closes,
  // so the menu can be destroyed right after.
  TrackPopupMenu(GetSubMenu(menu, 0));
  DestroyMenu(menu);
}

void cWnd::CheckMenu(int command_id, BOOL check) {
  if (!m_hWnd) return;
  CheckMenuItem(GetMenu(m_hWnd), static_cast<UINT>(command_id),
                MF_BYCOMMAND | (check ? MF_CHECKED : MF_UNCHECKED));
}

void cWnd::CenterOnDesktop() {
  if (!m_hWnd) return;
  RECT desk, r;
  ::GetWindowRect(GetDesktopWindow(), &desk);
  ::GetWindowRect(m_hWnd, &r);
  // Centres on the whole desktop window, not the work area. For example, a 400 x 300 window on a
  // 1920 x 1080 desktop goes to (760, 390).
  Move((desk.right - (r.right - r.left)) / 2, (desk.bottom - (r.bottom - r.top)) / 2);
}

cToolbarButton MakeToolbarButton(int image, int id, BYTE style, const char* tip) {
  // Zero-initialised, so dwData and iString stay 0.
  cToolbarButton b = {};
  b.m_Button.iBitmap = image;
  b.m_Button.idCommand = id;
  b.m_Button.fsState = TBSTATE_ENABLED;
  b.m_Button.fsStyle = style;
  b.m_lpTip = tip;
  return b;
}

HWND cWnd::CreateEditorBars(int status_id, int menu_id, int toolbar_id) {
  if (!m_hWnd) return nullptr;
  auto create_status =
      LazyLibraryFunction<HWND(WINAPI*)(LONG, LPCSTR, HWND, UINT)>("comctl32.dll", "CreateStatusWindowA");
  auto create_toolbar = LazyLibraryFunction<HWND(WINAPI*)(HWND, DWORD, UINT, int, HINSTANCE, UINT_PTR,
                                                          LPCTBBUTTON, int, int, int, int, int, UINT)>(
      "comctl32.dll", "CreateToolbarEx");
  // Both comctl32 functions are looked up at run time. If either is missing, nothing is created
  // and null is returned.
  if (!create_status || !create_toolbar) return nullptr;
  m_hStatus = create_status(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, "", m_hWnd, status_id);
  // SB_SIMPLE turns the bar into a single part.
  if (m_hStatus) SendMessageA(m_hStatus, SB_SIMPLE, TRUE, 0);
  m_hMenu = LoadMenuA(m_hInst, MAKEINTRESOURCEA(menu_id));
  if (m_hMenu) SetMenu(m_hWnd, m_hMenu);
  // No buttons and no bitmap are passed. The four 16 x 15 values set both the button size and the
  // bitmap size, and the last argument is the TBBUTTON size the control needs.
  m_hToolbar = create_toolbar(m_hWnd, WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS, toolbar_id, 0,
                               nullptr, 0, nullptr, 0, 16, 15, 16, 15, sizeof(TBBUTTON));
  return m_hToolbar;
}

HWND cWnd::CreateToolbar(int id) {
  if (!m_hWnd) return nullptr;
  WndInitCommonControls();
  m_hToolbar =
      CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | CCS_TOP, 0, 0, 0, 0,
                      m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), m_hInst, nullptr);
  // A toolbar made with CreateWindowExA needs TB_BUTTONSTRUCTSIZE before any buttons are added.
  if (m_hToolbar) SendMessageA(m_hToolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  return m_hToolbar;
}

HWND cWnd::CreateStatusBar(int id) {
  if (!m_hWnd) return nullptr;
  WndInitCommonControls();
  m_hStatus = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | CCS_BOTTOM, 0, 0, 0, 0, m_hWnd,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), m_hInst, nullptr);
  return m_hStatus;
}

void cWnd::AddStdToolbarButtons(cToolbarButton* buttons, int count) {
  if (!m_hToolbar || !buttons) return;
  TBADDBITMAP ab = {HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
  // TB_ADDBITMAP returns the index of the first image it added, or -1 on failure; on failure the
  // base falls back to 0.
  int base = static_cast<int>(
      SendMessageA(m_hToolbar, TB_ADDBITMAP, kStdSmallImages, reinterpret_cast<LPARAM>(&ab)));
  if (base < 0) base = 0;
  for (int i = 0; i < count; ++i) {
    TBBUTTON b = buttons[i].m_Button;
    // For example, with base 10 a button of image 3 uses image 13. A separator keeps iBitmap,
    // which is its width.
    if (!(b.fsStyle & TBSTYLE_SEP)) b.iBitmap += base;
    SendMessageA(m_hToolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&b));
    // Index -1 attaches the tip to the button just added.
    AddToolbarTip(buttons[i], -1);
  }
  SendMessageA(m_hToolbar, TB_AUTOSIZE, 0, 0);
}

namespace {
// A 32-bit copy of a toolbar strip whose background (the colour of its
// top-left dot) is the button face: the toolbar masks that colour, so a
// disabled button is drawn as the etched outline of its picture instead
// of a flat block (the strips of e_bmp\ have a background of their own).
HBITMAP StripOnButtonFace(HBITMAP strip) {
  BITMAP bm = {};
  // Returns null for a bitmap that cannot be read or has no size; the caller then keeps the
  // original strip.
  if (!GetObjectA(strip, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return nullptr;
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = bm.bmWidth;
  // A negative height makes the DIB top-down, so px[0] is the top-left pixel.
  bi.bmiHeader.biHeight = -bm.bmHeight;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP copy = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  // GetDIBits converts the whole strip to 32 bits per pixel. If fewer than all the rows come back,
  // the copy is thrown away.
  const int rows = copy ? GetDIBits(screen, strip, 0, bm.bmHeight, bits, &bi, DIB_RGB_COLORS) : 0;
  ReleaseDC(nullptr, screen);
  if (!copy || rows != bm.bmHeight) {
    if (copy) DeleteObject(copy);
    return nullptr;
  }
  auto* px = static_cast<uint32_t*>(bits);
  const uint32_t background = px[0] & 0xFFFFFF;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // Each 32-bit BI_RGB pixel reads as 0x00RRGGBB, while COLORREF is 0x00BBGGRR, so the face colour
  // is repacked. The top byte is masked off when pixels are compared.
  const uint32_t face_bgr = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
  // Every pixel that matches the top-left colour exactly is replaced, wherever it is in the strip.
  for (int i = 0; i < bm.bmWidth * bm.bmHeight; ++i)
    if ((px[i] & 0xFFFFFF) == background) px[i] = face_bgr;
  return copy;
}
}  // namespace

int cWnd::AddToolbarBitmap(cToolbarButton* buttons, int count, const char* bitmap_file) {
  if (!m_hToolbar || !buttons) return 0;
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageA(nullptr, bitmap_file, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  // The loaded bitmap is deleted only when the face-coloured copy succeeded; otherwise it is used
  // as it is.
  if (HBITMAP faced = bitmap ? StripOnButtonFace(bitmap) : nullptr) {
    DeleteObject(bitmap);
    bitmap = faced;
  }
  int base = 0;
  if (bitmap) {
    // Setting 16 x 15 cells before TB_ADDBITMAP makes the toolbar cut count images from the strip.
    SendMessageA(m_hToolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(16, 15));
    // A null instance with the handle as the ID adds the bitmap handle itself.
    TBADDBITMAP ab = {nullptr, reinterpret_cast<UINT_PTR>(bitmap)};
    base = static_cast<int>(SendMessageA(m_hToolbar, TB_ADDBITMAP, count, reinterpret_cast<LPARAM>(&ab)));
    if (base < 0) base = 0;
  } else {
    EcLogf("toolbar bitmap %s not loaded", bitmap_file ? bitmap_file : "");
  }
  for (int i = 0; i < count; ++i) {
    TBBUTTON b = buttons[i].m_Button;
    // Without a bitmap the buttons are still added, with I_IMAGENONE, so they show no picture.
    if (!(b.fsStyle & TBSTYLE_SEP)) b.iBitmap = bitmap ? b.iBitmap + base : I_IMAGENONE;
    SendMessageA(m_hToolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&b));
    AddToolbarTip(buttons[i], -1);
  }
  SendMessageA(m_hToolbar, TB_AUTOSIZE, 0, 0);
  return bitmap ? 1 : 0;
}

void cWnd::AddToolbarTip(const cToolbarButton& button, int index) {
  // No tip is added for separators or for null or empty text. The tooltip window is created on the
  // first tip and shared by every button after that.
  if (!m_hToolbar || !button.m_lpTip || !button.m_lpTip[0] || (button.m_Button.fsStyle & TBSTYLE_SEP)) return;
  if (!m_hTip) m_hTip = TooltipCreate(m_hWnd);
  int n = static_cast<int>(SendMessageA(m_hToolbar, TB_BUTTONCOUNT, 0, 0));
  int i = index < 0 ? n - 1 : index;
  // An index outside 0 to count-1 adds nothing; this includes -1 on an empty toolbar, which gives
  // i = -1.
  if (i < 0 || i >= n) return;
  RECT r;
  if (!SendMessageA(m_hToolbar, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r))) return;
  TooltipAddRect(m_hTip, m_hToolbar, static_cast<UINT>(button.m_Button.idCommand), r, button.m_lpTip);
}

void cWnd::AddAccelerators(HWND target, int table_id) {
  HACCEL accel = LoadAcceleratorsA(m_hInst, MAKEINTRESOURCEA(table_id));
  if (!accel) {
    EcLogf("LoadAccelerators %d failed", table_id);
    return;
  }
  // Each call adds another table. A null target means the window itself, as PreTranslate works it
  // out.
  m_Accels.push_back({accel, target});
}

void cWnd::SetTrace(int on, const char* name, int show_name) {
  m_bTrace = on;
  // A null name is stored as an empty string.
  m_TraceName = name ? name : "";
  m_bTraceShowName = show_name;
}

// ---- cMainWnd ----

cMainWnd::~cMainWnd() {
  // The user data is cleared only while it still points at this object. StaticWndProc then sends
  // later messages to DefWindowProcA instead of the destroyed object.
  if (m_hWnd && IsWindow(m_hWnd) &&
      GetWindowLongPtrA(m_hWnd, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this))
    SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, 0);
}

LRESULT cMainWnd::WndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT r = cWnd::WndProc(hwnd, message, wparam, lparam);
  // The base handling runs first, so m_hWnd is set and the mouse sampled before OnCreate.
  // OnMessage does not use the result forced to 1 here.
  if (message == WM_CREATE) {
    OnCreate(wparam, lparam);
    r = 1;
  }
  return r;
}

LRESULT cMainWnd::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  WndProc(hwnd, message, wparam, lparam);
  // Always returns DefWindowProcA's result, whatever WndProc handled. WM_CREATE therefore gets the
  // default 0, and creation goes on.
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

ATOM cMainWnd::RegisterClass(const char* class_name, HICON icon, const char* menu) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  // CS_DBLCLKS is needed for the double-click messages that WndProc dispatches. COLOR_BTNFACE + 1
  // names a system-colour brush.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = StaticWndProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hIcon = icon;
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszMenuName = menu;
  wc.lpszClassName = class_name;
  return RegisterClassExA(&wc);
}

HWND cMainWnd::Create(const char* class_name, const char* title, DWORD style, DWORD ex_style, int x, int y,
                      HWND parent, HMENU menu) {
  if (!m_hInst) m_hInst = GetModuleHandleA(nullptr);
  m_Style = style;
  m_bMenu = menu != nullptr;
  // CalcFrame runs before the window exists, so it works from m_InitClient set by SetSizeInfo. A
  // zero initial width or height leaves that dimension to the system (CW_USEDEFAULT).
  CalcFrame();
  int w = m_InitClient.cx > 0 ? m_WindowSize.cx : CW_USEDEFAULT;
  int h = m_InitClient.cy > 0 ? m_WindowSize.cy : CW_USEDEFAULT;
  // this is passed as the creation parameter; StaticWndProc stores it on WM_NCCREATE.
  HWND hwnd = CreateWindowExA(ex_style, class_name, title, style, x, y, w, h, parent, menu, m_hInst, this);
  // The first main window created becomes hMainWnd, which Init later takes the instance handle
  // from.
  if (hwnd && !hMainWnd) hMainWnd = hwnd;
  return hwnd;
}

LRESULT CALLBACK cMainWnd::StaticWndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lparam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  auto* wnd = reinterpret_cast<cMainWnd*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object and go to
  // DefWindowProcA.
  if (!wnd) return DefWindowProcA(hwnd, message, wparam, lparam);
  LRESULT r = wnd->OnMessage(hwnd, message, wparam, lparam);
  // Once the object has seen WM_NCDESTROY, the link is cut and hMainWnd is released, so a later
  // main window can take its place.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    if (hMainWnd == hwnd) hMainWnd = nullptr;
  }
  return r;
}
