// Where the Game's input comes from: the keyboard state and the joysticks.
// On Windows the system source asks GetAsyncKeyState and joyGetPosEx; the
// native build has a null source (no key held, no joystick). Tests install
// a source of their own to drive cInput frame by frame.
#pragma once
#include <cstdint>

// One joystick reading: the fields of JOYINFOEX that the Game asks for.
struct cJoyPos {
  uint32_t m_X = 32767, m_Y = 32767;  // 0 .. 65535, centre about 32767
  uint32_t m_Buttons = 0;             // bit n = button n + 1
};

class cInputSource {
 public:
  virtual ~cInputSource() {}
  // True while the virtual key is held (the high bit of GetAsyncKeyState).
  virtual bool KeyHeld(int virtual_key) = 0;
  // Reads joystick id: 0 (JOYERR_NOERROR) with the position filled, any
  // other value when it does not answer.
  virtual int JoyRead(unsigned id, cJoyPos* pos) = 0;
  // Number of joysticks the system's driver supports (joyGetNumDevs).
  virtual int JoystickCount() = 0;
};

// The source in use: the one last installed, else the system source.
cInputSource* GetInputSource();
// Installs a source (null: back to the system source). The caller keeps
// ownership and uninstalls it before destroying it.
void SetInputSource(cInputSource* source);
// The system source of this build.
cInputSource* SystemInputSource();
