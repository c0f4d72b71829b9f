// A scripted input source: the keys held and the joysticks' answers are
// set by the test; installed for the lifetime of the object.
#pragma once
#include <map>
#include <set>

#include "game/platform/input_source.h"

class cFakeInputSource : public cInputSource {
 public:
  cFakeInputSource() { SetInputSource(this); }
  ~cFakeInputSource() override { SetInputSource(nullptr); }
  bool KeyHeld(int vk) override { return m_Keys.count(vk) != 0; }
  int JoyRead(unsigned id, cJoyPos* pos) override {
    ++m_JoyReads[id];
    auto it = m_Joys.find(id);
    if (it == m_Joys.end()) return 167;  // unplugged
    *pos = it->second;
    return 0;
  }
  int JoystickCount() override { return m_nJoystickCount; }

  // A joystick at rest that answers.
  cJoyPos& Joy(unsigned id) { return m_Joys[id]; }

  std::set<int> m_Keys;
  std::map<unsigned, cJoyPos> m_Joys;
  std::map<unsigned, int> m_JoyReads;
  int m_nJoystickCount = 16;
};
