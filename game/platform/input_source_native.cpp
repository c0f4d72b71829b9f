// The native build has no keyboard or joystick of the Game's kind: nothing
// is held and no joystick answers.
#include "game/platform/input_source.h"

namespace {
class cNullInputSource : public cInputSource {
 public:
  bool KeyHeld(int) override { return false; }
  int JoyRead(unsigned, cJoyPos*) override { return 167; }  // JOYERR_UNPLUGGED
  int JoystickCount() override { return 0; }
};
}  // namespace

cInputSource* SystemInputSource() {
  static cNullInputSource source;
  return &source;
}
