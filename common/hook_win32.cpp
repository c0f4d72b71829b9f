#include "common/hook_win32.h"

#include <imm.h>

#include "common/msg_box.h"

namespace {
const char kHookProp[] = "cHook";
thread_local HHOOK t_hHook = nullptr;
thread_local int t_bCtrlHeld = 0;

// Whether the input method holds a composition string for the focused
// window; a window without an input context has none.
bool HasComposition(HWND active) {
  HWND target = GetFocus();
  if (!target) target = active;
  HIMC imc = ImmGetContext(target);
  if (!imc) {
    DebugBoxf("Err ImmGetContext");
    return false;
  }
  LONG bytes = ImmGetCompositionStringA(imc, GCS_COMPSTR, nullptr, 0);
  ImmReleaseContext(target, imc);
  return bytes > 0;
}
}  // namespace

int cHook::Install(HWND hwnd, int modeless) {
  m_hWnd = hwnd;
  m_bModeless = modeless;
  if (hwnd) SetPropA(hwnd, kHookProp, this);
  if (!t_hHook) t_hHook = SetWindowsHookExA(WH_KEYBOARD, &cHook::HookProc, nullptr, GetCurrentThreadId());
  return t_hHook ? 1 : 0;
}

void cHook::Remove() {
  if (m_hWnd && IsWindow(m_hWnd) && GetPropA(m_hWnd, kHookProp) == this) RemovePropA(m_hWnd, kHookProp);
  m_hWnd = nullptr;
}

int cHook::IsHookedKey(WPARAM key) {
  switch (key) {
    case VK_SPACE:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_DELETE:
      return 1;
  }
  return key >= VK_F1 && key <= VK_F8;
}

void cHook::Uninstall() {
  if (t_hHook) UnhookWindowsHookEx(t_hHook);
  t_hHook = nullptr;
  t_bCtrlHeld = 0;
}

int cHook::IsCtrlHeld() { return t_bCtrlHeld; }
int cHook::IsInstalled() { return t_hHook != nullptr; }

LRESULT CALLBACK cHook::HookProc(int code, WPARAM key, LPARAM lparam) {
  if (code == HC_ACTION) {
    HWND active = GetActiveWindow();
    auto* hook = active ? static_cast<cHook*>(GetPropA(active, kHookProp)) : nullptr;
    if (hook && hook->m_hWnd == active) {
      bool quiet = hook->m_bModeless && t_bCtrlHeld;  // leave Ctrl keys to the accelerators
      if (lparam & 0x80000000) {
        if (key == VK_CONTROL) t_bCtrlHeld = 0;
        if (!quiet) PostMessageA(active, WM_KEYUP, key, lparam);
      } else if (key == VK_TAB) {
        // Tab stays with the dialog manager.
      } else if (key == VK_RETURN && HasComposition(active)) {
        // Enter confirms the input method's composition.
      } else {
        if (key == VK_CONTROL) t_bCtrlHeld = 1;
        quiet = hook->m_bModeless && t_bCtrlHeld;
        // Every key-down goes to the dialog as WM_HOOK_KEYDOWN, which the
        // dialog turns into WM_KEYDOWN itself. A copy posted as WM_KEYDOWN
        // would pass the message loop's dialog handling a second time: Enter
        // would press the default button even in a multi-line edit, Escape
        // would cancel, letters would press buttons by their mnemonics and
        // accelerators would fire twice.
        bool hooked = IsHookedKey(key) != 0;
        if (hooked ? !HasComposition(active) : !quiet) PostMessageA(active, WM_HOOK_KEYDOWN, key, lparam);
      }
    }
  }
  return CallNextHookEx(t_hHook, code, key, lparam);
}
