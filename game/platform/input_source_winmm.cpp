// The system input source: GetAsyncKeyState for keys (high bit = held, so
// the state does not depend on window messages) and joyGetPosEx for
// joysticks.
#include <windows.h>
#include <mmsystem.h>

#include "game/platform/input_source.h"

namespace {
class cSystemInputSource : public cInputSource {
 public:
  bool KeyHeld(int virtual_key) override { return (GetAsyncKeyState(virtual_key) & 0x8000) != 0; }
  int JoyRead(unsigned id, cJoyPos* pos) override {
    JOYINFOEX info = {};
    info.dwSize = sizeof info;  // 52
    info.dwFlags = JOY_RETURNX | JOY_RETURNY | JOY_RETURNBUTTONS;
    MMRESULT result = joyGetPosEx(id, &info);
    if (result == JOYERR_NOERROR) {
      pos->m_X = info.dwXpos;
      pos->m_Y = info.dwYpos;
      pos->m_Buttons = info.dwButtons;
    }
    return (int)result;
  }
  int JoystickCount() override { return (int)joyGetNumDevs(); }
};
}  // namespace

cInputSource* SystemInputSource() {
  static cSystemInputSource source;
  return &source;
}
