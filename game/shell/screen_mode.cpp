// The screen-mode rules, as a pure function.
#include "game/shell/screen_mode.h"

// The check's failures pick one of these three texts for lpError.
const char* const kScreenModeErrorGeneral =
    "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！";
const char* const kScreenModeErrorD3DWindow =
    "画面モードが不正です！\nウインドウモードでは画面の色を32ビットにして下さい！";
const char* const kScreenModeErrorMatch =
    "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！";

// out starts from its defaults, so only the fields set below differ.
bool ResolveScreenMode(const cScreenModeIn& in, cScreenModeOut& out) {
  out = cScreenModeOut();
  int v = in.nVSync;
  // 1. Window mode and vertical sync.
  if (in.bDirect3D) {
    out.bWindowModeOn = in.bWindow ? 1 : 0;
    // Direct3D caps vsync values of 2 or more at 1; GDI window mode turns vsync off; full screen
    // turns 2 or more into 0 on Vista or later, else into 1.
    if (v >= 2) v = 1;
  } else if (in.bWindow) {
    out.bWindowModeOn = 1;
    v = 0;
  } else {
    out.bWindowModeOn = 0;
    if (v >= 2) v = in.bVistaOrLater ? 0 : 1;
  }
  out.nVSync = v;
  // 2. Colour depth.
  int bpp = in.nBpp;
  // Depth 0 means choose one: the desktop's in window mode, 8 for full screen without Direct3D or
  // 24-bit bitmaps, else 32; the choice is flagged to be written back.
  if (bpp == 0) {
    if (out.bWindowModeOn)
      bpp = in.nDesktopBpp;
    else if (!in.bDirect3D && !in.n24BitBitmaps)
      bpp = 8;
    else
      bpp = 32;
    out.bBppWrittenBack = 1;
  }
  out.nBpp = bpp;
  // 3. The check.
  const bool window = out.bWindowModeOn != 0;
  if (in.bDirect3D) {
    // Direct3D needs 32 bits, and in window mode a 32-bit desktop too; a 32-bit window on another
    // desktop depth gets the Direct3D window message.
    if (bpp == 32 && (!window || in.nDesktopBpp == 32)) return true;
    out.lpError = (window && bpp == 32) ? kScreenModeErrorD3DWindow : kScreenModeErrorGeneral;
    return false;
  }
  // Without 24-bit bitmaps, full screen takes 8, 16 or 32 bits and is maximised, while a window
  // needs 16 or 32 matching the desktop.
  if (!in.n24BitBitmaps) {
    if (!window && (bpp == 8 || bpp == 16 || bpp == 32)) {
      out.bMaximize = 1;
      return true;
    }
    if (window && (bpp == 16 || bpp == 32) && bpp == in.nDesktopBpp) return true;
    out.lpError = (window && (bpp == 16 || bpp == 32)) ? kScreenModeErrorMatch : kScreenModeErrorGeneral;
    return false;
  }
  // With 24-bit bitmaps only 32 bits work, and only full screen is maximised.
  if (bpp == 32 && (!window || in.nDesktopBpp == 32)) {
    out.bMaximize = window ? 0 : 1;
    return true;
  }
  out.lpError = (window && (bpp == 16 || bpp == 32)) ? kScreenModeErrorMatch : kScreenModeErrorGeneral;
  return false;
}
