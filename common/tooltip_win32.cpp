/*
 * Creates tooltip windows and registers tools on them. Before each window is created,
 * InitCommonControlsEx from a lazily loaded comctl32 registers the common control classes. The
 * window TooltipCreate returns is passed to the add functions, which fill a version-2-sized
 * TTTOOLINFOA and send TTM_ADDTOOLA.
 */
#include "common/tooltip_win32.h"

#include <commctrl.h>

#include "common/lazy_library_win32.h"

void WndInitCommonControls() {
  static bool done = false;
  if (done) return;
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES | ICC_TAB_CLASSES |
                                              ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
  // The library is loaded here, when a control is first needed.
  auto init = LazyLibraryFunction<BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*)>("comctl32.dll",
                                                                              "InitCommonControlsEx");
  // done stays false when the library or function is missing or the call fails, so the next call
  // tries again.
  done = init && init(&icc) != FALSE;
}

HWND TooltipCreate(HWND owner) {
  WndInitCommonControls();
  // The tooltip takes its instance from the owner window; without an owner it gets null.
  HINSTANCE inst = owner ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE)) : nullptr;
  HWND tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, inst, nullptr);
  if (tip) SetWindowPos(tip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return tip;
}

namespace {
// The structure size every version of the tooltip control accepts.
TTTOOLINFOA NewToolInfo() {
  TTTOOLINFOA ti = {};
  ti.cbSize = TTTOOLINFOA_V2_SIZE;
  return ti;
}
}  // namespace

int TooltipAddRect(HWND tip, HWND hwnd, UINT id, const RECT& rect, const char* text) {
  if (!tip || !hwnd || !text) return 0;
  TTTOOLINFOA ti = NewToolInfo();
  // With TTF_SUBCLASS the control watches the window's mouse messages itself, so they need not be
  // relayed.
  ti.uFlags = TTF_SUBCLASS;
  ti.hwnd = hwnd;
  ti.uId = id;
  ti.rect = rect;
  ti.lpszText = const_cast<char*>(text);  // the control copies the text
  return SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti)) ? 1 : 0;
}

int TooltipAddWindow(HWND tip, HWND owner, HWND control, const char* text) {
  if (!tip || !control || !text) return 0;
  TTTOOLINFOA ti = NewToolInfo();
  // With TTF_IDISHWND the id is the control's handle, and the tool covers the whole control
  // without a rectangle.
  ti.uFlags = TTF_SUBCLASS | TTF_IDISHWND;
  ti.hwnd = owner;
  ti.uId = reinterpret_cast<UINT_PTR>(control);
  ti.lpszText = const_cast<char*>(text);
  return SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti)) ? 1 : 0;
}

int TooltipCount(HWND tip) { return tip ? static_cast<int>(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0)) : 0; }
