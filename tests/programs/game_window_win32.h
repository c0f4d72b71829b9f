// The Game's main window as the Game's benchmark programs make it: class
// Kelvane with MainWndProc, the popup style with a 640 x 480 client, and
// the globals that name it set. Null when it cannot be created.
#pragma once
#include <windows.h>

#include "common/platform_win32.h"
#include "game/shell/game_shell_win32.h"

inline HWND CreateGameWindowForBench(HINSTANCE instance) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.style = CS_OWNDC;
  wc.lpfnWndProc = MainWndProc;
  wc.hInstance = instance;
  wc.lpszClassName = kGameWindowClass;
  RegisterClassExA(&wc);
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  GameWnd.SetSizeInfo(640, 480, 100, 100, 640, 480, style, 0, 0, 0, 0, 0);
  HWND hwnd = CreateWindowExA(0, kGameWindowClass, "", style, 100, 100, GameWnd.m_WindowSize.cx,
                              GameWnd.m_WindowSize.cy, nullptr, nullptr, instance, nullptr);
  if (hwnd) GameWnd.m_hWnd = hMainWnd = hwnd;
  return hwnd;
}
