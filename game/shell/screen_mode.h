// The screen-mode rules of the Game's start-up: from the System.ini
// settings, the bitmap colour format of System data, the Windows version
// and the desktop depth, the effective window mode, vertical sync, colour
// depth and show command, or the error box that refuses the mode.
// Portable, tested natively as a table.
#pragma once

struct cScreenModeIn {
  int bDirect3D;      // System.ini Direct3D != 0
  int bWindow;        // System.ini WindowMode != 0
  int nBpp;           // System.ini Bpp (0 automatic)
  int nVSync;         // System.ini VSync
  int n24BitBitmaps;  // System data's bitmap colour format (0 256 colours)
  int bVistaOrLater;  // Windows 6.0 or later
  int nDesktopBpp;    // depth of the desktop
};

struct cScreenModeOut {
  int bWindowModeOn = 0;
  int nVSync = 0;
  int nBpp = 0;                   // the depth the display is created with
  int bBppWrittenBack = 0;        // automatic depth: System.ini's Bpp takes nBpp
  int bMaximize = 0;              // show with SW_SHOWMAXIMIZED, else the given command
  const char* lpError = nullptr;  // the refusal's message, null when accepted
};

// Applies the rules; false (and lpError set) when the mode is refused.
bool ResolveScreenMode(const cScreenModeIn& in, cScreenModeOut& out);

extern const char* const kScreenModeErrorGeneral;  // "…System.iniと画面の設定を見直して下さい！"
extern const char* const kScreenModeErrorD3DWindow;  // "…32ビットにして下さい！"
extern const char* const kScreenModeErrorMatch;      // "…合わせて下さい！"
