// The key configuration user_data\KeyConfig.dat: a fixed 108-byte block
// (little-endian, no header) that binds the four directions and the eight
// buttons to keyboard keys or joystick buttons and axes. No part of this
// system writes it; the Game reads it once at start-up.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

enum {
  kKeyBindings = 12,       // left, right, up, down, buttons 1..8
  kKeyConfigSize = 108,    // bytes of the file
  kKeyDeviceKeyboard = 8,  // device value of a keyboard binding
  kMaxJoysticks = 8,       // device values 0..7 name joysticks
  // Axis codes a direction binding may give instead of a button mask.
  kJoyAxisLeft = 256,   // X at or below 10000
  kJoyAxisRight = 512,  // X at or above 55535
  kJoyAxisUp = 1024,    // Y at or below 10000
  kJoyAxisDown = 2048,  // Y at or above 55535
};

// One binding: 8 bytes in the file.
struct KEYBIND {
  uint32_t dwDevice;   // 0-7 joystick id, 8 keyboard
  uint16_t wCode;      // virtual-key code, or joystick button mask / axis code
  uint16_t wReserved;  // not read; 0 in files this system would write
};

struct KEYCONFIG {
  KEYBIND Bind[kKeyBindings];  // left, right, up, down, button 1 .. button 8
  uint32_t dwCount;            // bindings in use; buttons are bindings 4 .. count - 1
  uint32_t dwJoysticks;        // joysticks polled (ids 0 .. count - 1)
  uint32_t dwMode;             // 0 fixed scheme, other values use the bindings
};
static_assert(sizeof(KEYCONFIG) == kKeyConfigSize, "KeyConfig.dat is 108 bytes");

// The process-wide configuration the input polls read (zero until loaded).
extern KEYCONFIG KeyConfig;

// What LoadKeyConfig found in the file.
enum {
  kKeyConfigMissing = 0,  // the file does not open
  kKeyConfigRead = 1,     // taken
  kKeyConfigDamaged = 2,  // bytes no key configuration holds (KeyConfigDamaged)
};
// Reads up to 108 bytes of the file over config (a shorter file leaves the
// rest as it was), then brings the joystick count within what the system
// has (KeyConfigCheck). config is untouched unless kKeyConfigRead comes
// back; the caller then sets the defaults.
int LoadKeyConfig(const char* path, KEYCONFIG* config);
// Decodes bytes over config as LoadKeyConfig does (the part shared with the
// fuzz target): kKeyConfigRead, or kKeyConfigDamaged with config untouched.
int KeyConfigFromBytes(const uint8_t* bytes, size_t size, KEYCONFIG* config);
// Whether a field the Game reads holds what it cannot use: in the
// configured scheme (mode not 0), a count above 12 or a binding in use
// (0 .. count - 1) whose device is neither a joystick id (0-7) nor the
// keyboard (8). Such a block (random bytes, text) would leave the player
// without keys. Not looked at: the fixed scheme's bindings and count, the
// bindings past the count, the reserved words and the joystick count (which
// KeyConfigCheck lowers); a binding on a joystick id at or above the count
// is kept and never answers.
bool KeyConfigDamaged(const KEYCONFIG& config);
// Brings a configuration read from a file into range: at most 12 bindings
// (so button bits stay within the 8 buttons) and at most as many joysticks
// as the system supports and the device ids can name.
void KeyConfigCheck(KEYCONFIG* config, int system_joysticks);
// The fixed defaults: all twelve bindings on the keyboard (arrows, Z X C V
// A S D F), count 12, one joystick, fixed scheme. Reserved words untouched.
void SetDefaultKeyConfig(KEYCONFIG* config);
// The 108 bytes of a configuration as the file holds them (tests, tools).
std::vector<uint8_t> KeyConfigBytes(const KEYCONFIG& config);
