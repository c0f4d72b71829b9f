/*
 * Feeds the system's live button states into cMouse's sampling rules.
 */
#include <windows.h>

#include "common/wnd_mouse.h"

void cMouse::Update(int flags) {
  UpdateFrom(flags, (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0,
             (GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0);
}
