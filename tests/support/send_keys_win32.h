// Presses and releases keys through the system's input queue, for the
// Windows-side tests that type into real windows.
#pragma once
#include <windows.h>

#include <vector>

inline void SendKeyPresses(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (WORD k : keys) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = k;
    inputs.push_back(in);
    in.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(in);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}
