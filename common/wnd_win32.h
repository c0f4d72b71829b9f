// cWnd, the base of every window object of both programs (main windows,
// dialogs, property-sheet pages, preview windows), and cMainWnd, the base
// of each program's main window. The base turns window messages into
// virtual calls, keeps the size model (client size and its limits, frame,
// toolbar, status bar, dialog scroll bars), places windows on the work area
// and samples the mouse on every message.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "common/containers.h"
#include "common/dib_win32.h"
#include "common/window_placement.h"
#include "common/wnd_mouse.h"

class cCtrl;
class cWndList;

// Window kinds: a plain or main window, a dialog, a property-sheet page.
enum { kWndPlain = 0, kWndDialog = 1, kWndPage = 2 };

// Program-wide heights of one toolbar row and of the status bar, used by
// cWnd::SetSizeInfo and by the status-bar placement on WM_SIZE. The Editor
// sets them from its settings before any window exists.
extern int ToolbarRowHeight;
extern int StatusBarHeight;

// An accelerator table and the window its commands go to.
struct cAccelEntry {
  HACCEL m_hAccel;
  HWND m_hTarget;
};

// A toolbar button: the system's button record followed by its tip text.
struct cToolbarButton {
  TBBUTTON m_Button;
  const char* m_lpTip;
};
// An enabled button of picture `image` sending command `id` (style
// TBSTYLE_BUTTON, TBSTYLE_CHECKGROUP or TBSTYLE_SEP).
cToolbarButton MakeToolbarButton(int image, int id, BYTE style, const char* tip);

// The desktop's work area: the screen less the task bar.
RECT DesktopWorkArea();
// Moves a top-level window, keeping its size, to (x, y) pulled inside the
// work area (ClampToWorkArea): every window and tabbed window that places
// itself opens where it is seen whole.
void MoveInsideWorkArea(HWND hwnd, int x, int y);

// Puts the shown windows that owner owns above it in the Z order, without
// activating them. The system keeps owned windows above their owner, but
// some window systems let an owner shown or activated after them cover
// them.
void RaiseOwnedWindows(HWND owner);

class cWnd {
 public:
  // No placement reference.
  cWnd();
  // Placed at (or with centre set, centred over) the owner window.
  cWnd(HWND owner, int centre);
  // Placed at (or centred over) the parent object's window.
  cWnd(cWnd* parent, int centre);

  // Virtual operations, in this order.
  virtual ~cWnd();
  // Once per idle tick for every window of the Editor's window list.
  virtual void OnTick() {}
  virtual void OnCommand(WPARAM wparam, LPARAM lparam) {}
  virtual void OnMouseMove(WPARAM wparam, LPARAM lparam) {}
  virtual void OnLButtonDown(WPARAM wparam, LPARAM lparam) {}
  virtual void OnRButtonDown(WPARAM wparam, LPARAM lparam) {}
  virtual void OnLButtonDblClk(WPARAM wparam, LPARAM lparam) {}
  virtual void OnRButtonDblClk(WPARAM wparam, LPARAM lparam) {}
  virtual void OnLButtonUp(WPARAM wparam, LPARAM lparam) {}
  virtual void OnRButtonUp(WPARAM wparam, LPARAM lparam) {}
  // The class's own message handler: concrete windows override it, call
  // WndProc first and then handle their own messages. 0 in the base.
  virtual LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) { return 0; }
  // The framework's common handling; 1 for the messages it handles.
  virtual LRESULT WndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  virtual void RedrawList() {}
  virtual void OnPaint() {}

  // Clears the ready flag and the right-click arming (a new run of the
  // window).
  void Reset() {
    m_bReady = 0;
    m_bRightArmed = 0;
  }
  // Stores the resource id, the parent window and the window list, and
  // takes the instance handle from the main window.
  void Init(WORD resource_id, HWND parent, cWndList* list);
  // Size model: client size, its minimum and maximum (each grown by the
  // window's own bars), style, menu flag, toolbar rows, status-bar kind
  // (0 none, 1 or 2 one bar), a value kept without use, dialog scroll flags
  // (bit 0 horizontal bar, bit 1 vertical bar). Then the frame is computed.
  void SetSizeInfo(int client_w, int client_h, int min_w, int min_h, int max_w, int max_h, DWORD style,
                   int menu, int toolbar_rows, int status_kind, int reserved, int scroll_flags);
  // Window size and frame extents from the style and the client size.
  void CalcFrame();

  POINT GetWindowPos() const;
  // Moves the window keeping its size and stores the position.
  void Move(int x, int y);
  // Initial placement (window_placement.h): over the owner or parent, else
  // at the stored position, inside the desktop work area.
  void PlaceInitial();
  // The client rectangle (empty without a window).
  RECT GetClientRect() const;
  // Resizes the window so that its client area is w x h.
  void SetClientSize(int w, int h);
  void AddStyle(DWORD bits);
  void RemoveStyle(DWORD bits);
  // Re-reads the style and recomputes the frame.
  void UpdateStyle();
  void Show(BOOL show);
  void Enable(BOOL enable);
  // Answers WM_GETMINMAXINFO from the client limits and the frame; a zero
  // limit leaves the system's.
  void GetMinMaxInfo(MINMAXINFO* info) const;
  // Samples the cursor into m_Mouse (content coordinates). Unless forced, a
  // point outside the content area leaves the mouse unchanged (0).
  int UpdateMouse(int force, int flags);
  // 1 when the right button was released over this window while it is
  // active; the click that opened the window does not count.
  int IsRightClick();
  // Shows the menu (or the first submenu of a menu resource) at the last
  // mouse sample, with right-button tracking.
  void TrackPopupMenu(HMENU menu);
  void TrackPopupMenu(int menu_id);
  // Checks or unchecks an item of the window's own menu.
  void CheckMenu(int command_id, BOOL check);
  // Centres the window on the desktop (the Game's main window).
  void CenterOnDesktop();

  // The bars of an editor window: a one-part status bar with a size grip,
  // the menu resource menu_id, and an empty flat toolbar with tips for
  // 16 x 15 pictures. The toolbar's handle, or null.
  HWND CreateEditorBars(int status_id, int menu_id, int toolbar_id);
  // Creates the toolbar (top) and the status bar (bottom) child windows.
  HWND CreateToolbar(int id);
  HWND CreateStatusBar(int id);
  // Buttons with the system's standard small colour images; each image
  // index is shifted by their base index (separators excepted), each
  // button gets its tip.
  void AddStdToolbarButtons(cToolbarButton* buttons, int count);
  // Buttons whose images come from a bitmap file of count cells of 16 x 15
  // pixels. 0 when the file cannot be loaded (the buttons are still added).
  int AddToolbarBitmap(cToolbarButton* buttons, int count, const char* bitmap_file);
  // Registers the button's rectangle (index -1: the last button) with its
  // tip text in the window's tooltip window.
  void AddToolbarTip(const cToolbarButton& button, int index);
  // Loads an accelerator table; the Editor's message loop translates it
  // while this window is active (cWndList::PreTranslate).
  void AddAccelerators(HWND target, int table_id);
  void ClearCommandGuard() { m_bInCommand = 0; }
  // The gate every dialog's OnCommand consults first; always 1.
  int AcceptCommand(WPARAM wparam = 0) { return 1; }
  // Switches the error-log trace of this window's messages.
  void SetTrace(int on, const char* name, int show_name = 1);

  HWND m_hWnd = nullptr;
  HINSTANCE m_hInst = nullptr;
  int m_Kind = kWndPlain;
  WORD m_ResId = 0;
  HWND m_hParent = nullptr;
  // The class's static procedure, handed to the system by the dialog runs
  // (null: the framework's own, which finds the object by its property).
  DLGPROC m_lpDlgProc = nullptr;
  WNDPROC m_lpWndProc = nullptr;
  cWndList* m_lpWndList = nullptr;
  // The object that opened this window (a dialog or a list's owner), told
  // to RedrawList after changes; set by cDlg.
  cWnd* m_lpParentClass = nullptr;
  cDib m_Dib[2];  // bitmap buffers for derived windows' drawing

  cMouse m_Mouse;
  cMouse m_MouseAtInit;
  POINT m_PopupPos = {0, 0};
  int m_bRightArmed = 0;
  int m_bReady = 0;

  SIZE m_InitClient = {0, 0};
  SIZE m_MinClient = {0, 0};
  SIZE m_MaxClient = {0, 0};
  RECT m_ClientRect = {0, 0, 0, 0};
  SIZE m_WindowSize = {0, 0};
  RECT m_Frame = {0, 0, 0, 0};  // extents of the frame on each side
  POINT m_ContentOrigin = {0, 0};
  SIZE m_ContentSize = {0, 0};

  DWORD m_Style = 0;
  int m_bMenu = 0;
  int m_ToolbarRows = 0;
  int m_StatusKind = 0;
  int m_Reserved = 0;
  int m_ScrollFlags = 0;
  HWND m_hToolbar = nullptr;
  HWND m_hStatus = nullptr;
  HMENU m_hMenu = nullptr;
  HWND m_hTip = nullptr;  // one tooltip window for all toolbar buttons

  cVector<cAccelEntry> m_Accels;

  POINT m_Pos = {0, 0};
  POINT m_InitPos = {kNoStoredPos, kNoStoredPos};

  HWND m_hOwnerRef = nullptr;
  cWnd* m_lpParentRef = nullptr;
  cCtrl* m_lpAnchorCtrl = nullptr;
  int m_bCentre = 0;

  int m_bInCommand = 0;
  int m_bTrace = 0;
  int m_bTraceShowName = 1;
  std::string m_TraceName;

 private:
  void Clear();
  HWND PlacementRef() const;
};

// The base of each program's main window (kind 0).
class cMainWnd : public cWnd {
 public:
  cMainWnd() = default;
  // A window that outlives its object no longer reaches it.
  ~cMainWnd() override;
  LRESULT WndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  // The common handling and then the system's default handling; derived
  // windows handle their own messages and end with it.
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  virtual void OnCreate(WPARAM wparam, LPARAM lparam) {}

  // Registers a window class whose procedure routes every message to the
  // object created with it (cMainWnd::Create). 0 on failure.
  static ATOM RegisterClass(const char* class_name, HICON icon = nullptr, const char* menu = nullptr);
  // Creates the window at (x, y) with the outer size of the size model
  // (SetSizeInfo), owned by this object: its messages reach OnMessage.
  HWND Create(const char* class_name, const char* title, DWORD style, DWORD ex_style, int x, int y,
              HWND parent = nullptr, HMENU menu = nullptr);
  static LRESULT CALLBACK StaticWndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
};
