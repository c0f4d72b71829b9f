// Feeds arbitrary bytes to the key configuration reader, then polls a
// player with the result: the first 108 bytes are the file, the rest script
// the keys held and what the joysticks answer. Any crash, out-of-range
// access or hang is a bug.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "game/platform/input.h"
#include "game/platform/key_config.h"

namespace {

class cBytesInputSource : public cInputSource {
 public:
  const uint8_t* m_pData = nullptr;
  size_t m_Size = 0, m_At = 0;
  uint8_t Next() { return m_At < m_Size ? m_pData[m_At++] : 0; }
  bool KeyHeld(int vk) override { return (Next() ^ (uint8_t)vk) & 1; }
  int JoyRead(unsigned id, cJoyPos* pos) override {
    if (Next() & 1) return 167;
    pos->m_X = (uint32_t)Next() << 8;
    pos->m_Y = (uint32_t)Next() << 8;
    pos->m_Buttons = (uint32_t)Next() << (Next() & 15);
    return 0;
  }
  int JoystickCount() override { return 16; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cBytesInputSource source;
  SetInputSource(&source);
  size_t file = size < kKeyConfigSize ? size : (size_t)kKeyConfigSize;
  std::memset(&KeyConfig, 0, sizeof KeyConfig);
  if (KeyConfigFromBytes(data, file, &KeyConfig) == kKeyConfigRead)
    KeyConfigCheck(&KeyConfig, source.JoystickCount());
  else
    SetDefaultKeyConfig(&KeyConfig);
  source.m_pData = data + file;
  source.m_Size = size - file;
  cInput input;
  input.InitButtonMasks();
  input.TrimLog();
  for (int frame = 0; frame < 8; ++frame) {
    if (KeyConfig.dwMode)
      input.PollConfigured(1, 2);
    else
      input.PollDefault(0, 3, 2);
    input.ApplyRepeat();
    input.LatchButtons(3);
    input.RecordHistory();
    input.RecordChanges();
    input.GetHistory(frame & 1, frame * 7);
  }
  SetInputSource(nullptr);
  return 0;
}
