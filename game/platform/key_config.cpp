#include "game/platform/key_config.h"

#include <cstdio>
#include <cstring>

#include "common/platform.h"
#include "game/platform/input_source.h"

KEYCONFIG KeyConfig;

namespace {
uint32_t Le32At(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }
uint16_t Le16At(const uint8_t* p) { return (uint16_t)(p[0] | p[1] << 8); }
void PutLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = (uint8_t)(v >> (8 * i));
}
void PutLe16(uint8_t* p, uint16_t v) {
  p[0] = (uint8_t)v;
  p[1] = (uint8_t)(v >> 8);
}
}  // namespace

int KeyConfigFromBytes(const uint8_t* bytes, size_t size, KEYCONFIG* config) {
  // Start from the configuration's own bytes so a short file keeps the rest.
  std::vector<uint8_t> block = KeyConfigBytes(*config);
  if (size) std::memcpy(block.data(), bytes, size < block.size() ? size : block.size());
  KEYCONFIG read;
  for (int i = 0; i < kKeyBindings; ++i) {
    read.Bind[i].dwDevice = Le32At(&block[8 * i]);
    read.Bind[i].wCode = Le16At(&block[8 * i + 4]);
    read.Bind[i].wReserved = Le16At(&block[8 * i + 6]);
  }
  read.dwCount = Le32At(&block[96]);
  read.dwJoysticks = Le32At(&block[100]);
  read.dwMode = Le32At(&block[104]);
  if (KeyConfigDamaged(read)) return kKeyConfigDamaged;
  *config = read;
  return kKeyConfigRead;
}

bool KeyConfigDamaged(const KEYCONFIG& config) {
  // The fixed scheme reads no binding and no count.
  if (config.dwMode == 0) return false;
  if (config.dwCount > kKeyBindings) return true;
  for (uint32_t i = 0; i < config.dwCount; ++i)
    if (config.Bind[i].dwDevice > kKeyDeviceKeyboard) return true;
  return false;
}

std::vector<uint8_t> KeyConfigBytes(const KEYCONFIG& config) {
  std::vector<uint8_t> block(kKeyConfigSize);
  for (int i = 0; i < kKeyBindings; ++i) {
    PutLe32(&block[8 * i], config.Bind[i].dwDevice);
    PutLe16(&block[8 * i + 4], config.Bind[i].wCode);
    PutLe16(&block[8 * i + 6], config.Bind[i].wReserved);
  }
  PutLe32(&block[96], config.dwCount);
  PutLe32(&block[100], config.dwJoysticks);
  PutLe32(&block[104], config.dwMode);
  return block;
}

void KeyConfigCheck(KEYCONFIG* config, int system_joysticks) {
  // The poll walks bindings 4 .. count - 1 and sets button bit count - 5 at
  // most: a larger count would read past the bindings and set bits that are
  // no button.
  if (config->dwCount > kKeyBindings) config->dwCount = kKeyBindings;
  // The configured poll asks every joystick each frame; ids above 7 cannot
  // be bound and ids the system lacks never answer.
  uint32_t limit = system_joysticks < 0 ? 0 : (uint32_t)system_joysticks;
  if (limit > kMaxJoysticks) limit = kMaxJoysticks;
  if (config->dwJoysticks > limit) config->dwJoysticks = limit;
}

int LoadKeyConfig(const char* path, KEYCONFIG* config) {
  FILE* fp = SysOpenFile(path, "rb");
  if (!fp) return kKeyConfigMissing;
  uint8_t block[kKeyConfigSize];
  size_t got = std::fread(block, 1, sizeof block, fp);
  std::fclose(fp);
  const int result = KeyConfigFromBytes(block, got, config);
  if (result == kKeyConfigRead) KeyConfigCheck(config, GetInputSource()->JoystickCount());
  return result;
}

void SetDefaultKeyConfig(KEYCONFIG* config) {
  static const uint16_t codes[kKeyBindings] = {37, 39, 38, 40, 'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
  for (int i = 0; i < kKeyBindings; ++i) {
    config->Bind[i].dwDevice = kKeyDeviceKeyboard;
    config->Bind[i].wCode = codes[i];
  }
  config->dwCount = kKeyBindings;
  config->dwJoysticks = 1;
  config->dwMode = 0;
}
