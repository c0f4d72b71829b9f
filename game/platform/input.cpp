/*
 * Reads one player's directions and buttons once a frame from the installed input source, by the
 * fixed keyboard and joystick scheme or by KeyConfig's bindings, and derives pad codes, key
 * repeat, one-shot buttons, a run-length history and change logs from them. PollDefault or
 * PollConfigured, whichever KeyConfig.dwMode selects, fills m_wDirection and m_wButtons;
 * ApplyRepeat and LatchButtons filter them in place, and RecordHistory and RecordChanges record
 * what they hold when called, so the order of these calls within a frame decides what is recorded.
 */
#include "game/platform/input.h"

#include <climits>

#include "game/platform/key_config.h"

namespace {
// Virtual-key codes of the fixed scheme.
const int kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40;
const int kFixedButtonKeys[8] = {'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
// Callers treat any result but 0 as no answer, this one included.
const int kJoyNotAsked = -1;

// Joystick axis thresholds (positions run 0 .. 65535).
bool AxisLow(uint32_t v) { return v <= 10000; }
bool AxisHigh(uint32_t v) { return v >= 55535; }

void AddFrame(int& frames) {
  if (frames < INT_MAX) ++frames;
}
}  // namespace

cInput::cInput() : m_DirLogs(kDirectionLogs), m_ButtonLogs(kButtonLogs) {}

cInput::~cInput() {}

void cInput::InitButtonMasks() {
  for (int i = 0; i < 8; ++i) m_wJoyMask[i] = (uint16_t)(1 << i);
}

int cInput::PollJoystick(unsigned id, int retry, cJoyPos* pos) {
  // With retry 3 a failed read sets the countdown to 6; the next six polls return -1 without
  // reading and the seventh reads again. The flag and countdown are one for all ids.
  if (!m_bJoyPresent && m_nJoyCountdown > 0) {
    --m_nJoyCountdown;
    return kJoyNotAsked;
  }
  int result = GetInputSource()->JoyRead(id, pos);
  if (result != 0) {
    m_bJoyPresent = 0;
    m_nJoyCountdown = 2 * retry;
  } else {
    m_bJoyPresent = 1;
  }
  return result;
}

int cInput::PollDefault(unsigned id, int sources, int retry) {
  if (KeyConfig.dwMode != 0) return 0;
  cInputSource* source = GetInputSource();
  cJoyPos pos;
  bool joy_direction = false, joy_buttons = false;
  // PollJoystick runs even when the joystick source is off, so its countdown still advances. Pad
  // code 5 is centre, moved 1 per horizontal and 3 per vertical step: X low and Y low give 4 - 3 =
  // 1.
  if (PollJoystick(id, retry, &pos) == 0 && (sources & kPollJoystick)) {
    m_nPadCode = 5;
    m_wDirection = 0;
    if (AxisLow(pos.m_X)) {
      m_nPadCode = 4;
      m_wDirection = kDirLeft;
    } else if (AxisHigh(pos.m_X)) {
      m_nPadCode = 6;
      m_wDirection = kDirRight;
    }
    if (AxisLow(pos.m_Y)) {
      m_wDirection |= kDirUp;
      m_nPadCode -= 3;
    } else if (AxisHigh(pos.m_Y)) {
      m_wDirection |= kDirDown;
      m_nPadCode += 3;
    }
    m_wButtons = 0;
    for (int i = 0; i < 8; ++i)
      if (pos.m_Buttons & m_wJoyMask[i]) m_wButtons |= (uint16_t)(1 << i);
    joy_direction = m_nPadCode != 5;
    joy_buttons = m_wButtons != 0;
  }
  // Without the keyboard bit and without a joystick answer, direction and buttons keep their
  // earlier values.
  if (!(sources & kPollKeyboard)) return 1;
  // The keyboard sets the direction only when the joystick gave none, and the buttons only when it
  // gave none.
  if (!joy_direction) {
    m_nPadCode = 5;
    m_wDirection = 0;
    // Left and right together give both bits and pad 5.
    if (source->KeyHeld(kVkLeft)) m_wDirection |= kDirLeft, m_nPadCode -= 1;
    if (source->KeyHeld(kVkRight)) m_wDirection |= kDirRight, m_nPadCode += 1;
    if (source->KeyHeld(kVkUp)) m_wDirection |= kDirUp, m_nPadCode -= 3;
    if (source->KeyHeld(kVkDown)) m_wDirection |= kDirDown, m_nPadCode += 3;
  }
  if (joy_buttons) return 1;
  m_wButtons = 0;
  for (int i = 0; i < 8; ++i)
    if (source->KeyHeld(kFixedButtonKeys[i])) m_wButtons |= (uint16_t)(1 << i);
  return 1;
}

bool cInput::BindingActive(int index, const int* joy_result, const cJoyPos* joy_pos, unsigned joysticks) {
  const KEYBIND& bind = KeyConfig.Bind[index];
  if (bind.dwDevice == kKeyDeviceKeyboard) return GetInputSource()->KeyHeld(bind.wCode);
  // A joystick binding is off when its id is beyond the polled joysticks or that joystick's poll
  // did not return 0, the -1 of an unasked one included.
  if (bind.dwDevice >= joysticks || joy_result[bind.dwDevice] != 0) return false;
  const cJoyPos& pos = joy_pos[bind.dwDevice];
  // A direction code is tested as an axis and as a button mask alike, so
  // axis code 256 also answers to joystick button 9 (and so on).
  if (index < 4 && TestJoyAxis(pos, bind.wCode)) return true;
  return (bind.wCode & pos.m_Buttons) != 0;
}

int cInput::PollConfigured(int players, int retry) {
  if (KeyConfig.dwMode == 0) return 0;
  unsigned joysticks =
      KeyConfig.dwJoysticks < (unsigned)kMaxJoysticks ? KeyConfig.dwJoysticks : (unsigned)kMaxJoysticks;
  int joy_result[kMaxJoysticks];
  cJoyPos joy_pos[kMaxJoysticks];
  for (unsigned id = 0; id < joysticks; ++id) joy_result[id] = PollJoystick(id, retry, &joy_pos[id]);
  // The file holds one set of bindings, which the first player uses.
  if (players >= 1) {
    // Reached only for players 1 or more; with 0 the fields stay as they were, yet 1 comes back.
    m_nPadCode = 5;
    m_wDirection = 0;
    m_wButtons = 0;
    // Left wins over right and up over down, unlike the fixed scheme's keyboard, which sets both
    // bits.
    if (BindingActive(0, joy_result, joy_pos, joysticks)) {
      m_wDirection |= kDirLeft;
      m_nPadCode -= 1;
    } else if (BindingActive(1, joy_result, joy_pos, joysticks)) {
      m_wDirection |= kDirRight;
      m_nPadCode += 1;
    }
    if (BindingActive(2, joy_result, joy_pos, joysticks)) {
      m_wDirection |= kDirUp;
      m_nPadCode -= 3;
    } else if (BindingActive(3, joy_result, joy_pos, joysticks)) {
      m_wDirection |= kDirDown;
      m_nPadCode += 3;
    }
    unsigned count = KeyConfig.dwCount < (unsigned)kKeyBindings ? KeyConfig.dwCount : (unsigned)kKeyBindings;
    // Binding 4 + j sets button bit j: count 12 gives bits 0 to 7 and a count of 4 or less none;
    // writing j + 4 < count keeps the unsigned test from wrapping.
    for (unsigned j = 0; j + 4 < count; ++j)
      if (BindingActive(4 + (int)j, joy_result, joy_pos, joysticks)) m_wButtons |= (uint16_t)(1 << j);
  }
  return 1;
}

bool cInput::TestJoyAxis(const cJoyPos& pos, int code) {
  switch (code) {
    case kJoyAxisLeft:
      return AxisLow(pos.m_X);
    case kJoyAxisRight:
      return AxisHigh(pos.m_X);
    case kJoyAxisUp:
      return AxisLow(pos.m_Y);
    case kJoyAxisDown:
      return AxisHigh(pos.m_Y);
    default:
      return false;
  }
}

int cInput::GetPadCode(unsigned bits) {
  // Bits 1 | 8 (left, down) give 4 + 3 = 7.
  int pad = (bits & kDirLeft) ? 4 : (bits & kDirRight) ? 6 : 5;
  if (bits & kDirUp)
    pad -= 3;
  else if (bits & kDirDown)
    pad += 3;
  return pad;
}

void cInput::SetRepeat(unsigned delay, int interval) {
  m_dwRepeatDelay = delay;
  // The repeat test divides by the interval.
  m_nRepeatInterval = interval < 1 ? 1 : interval;
}

void cInput::ApplyRepeat() {
  unsigned raw = m_wDirection & 15;
  unsigned previous = m_wRepeatMemory & 15;
  // Shifting by 4 keeps earlier frames' raw bits above the new ones; previous holds the raw bits
  // of the last call.
  m_wRepeatMemory = (uint16_t)(raw | (m_wRepeatMemory << 4));
  const unsigned axes[2] = {kDirLeft | kDirRight, kDirUp | kDirDown};
  int* counts[2] = {&m_nRepeatH, &m_nRepeatV};
  for (int a = 0; a < 2; ++a) {
    int& count = *counts[a];
    // A change on an axis, press or release, restarts its count and lets the bits through. With
    // delay 18 and interval 6 a held key then passes on counts 18, 24, 30 and on; a delay of 20
    // gives the first repeat at 24, the first multiple of the interval at or past it.
    if ((previous & axes[a]) != (raw & axes[a])) {
      count = 0;
      continue;
    }
    if (count < INT_MAX) ++count;
    bool repeat = (uint32_t)count >= m_dwRepeatDelay && count % m_nRepeatInterval == 0;
    if (!repeat) m_wDirection &= (uint16_t)~axes[a];
  }
}

void cInput::LatchButtons(unsigned mask) {
  if (mask == 0) mask = 255;
  bool held_on_entry = (m_wButtons & mask) != 0;
  for (int k = 0; k < 8; ++k) {
    unsigned bit = 1u << k;
    if (!(mask & bit)) continue;
    // On a latched frame each held masked bit is cleared before the test below, so the test cannot
    // fire again; the latch drops only on a frame with no masked button held.
    if (m_bLatch && (m_wButtons & bit)) m_wButtons &= (uint16_t)~bit;
    if ((m_wButtons & bit) && !m_bLatch) {
      m_bLatch = 1;
      return;  // this frame the held masked buttons pass
    }
  }
  if (held_on_entry)
    m_wButtons &= (uint16_t)~mask;
  else
    m_bLatch = 0;
}

void cInput::ClearHistory() {
  for (auto& channel : m_Runs)
    for (cInputRun& run : channel) run = cInputRun();
  // Zeroed runs with both heads at 0 make GetHistory give 0 for every frame.
  m_nRunHead[0] = m_nRunHead[1] = 0;
}

void cInput::RecordHistory() {
  const uint16_t values[2] = {m_wDirection, m_wButtons};
  for (int ch = 0; ch < 2; ++ch) {
    cInputRun& newest = m_Runs[ch][m_nRunHead[ch]];
    if (newest.m_wValue == values[ch]) {
      AddFrame(newest.m_nFrames);
    } else {
      // The & wrap needs kInputRuns to be a power of two; from the 32nd change on, the oldest run
      // is overwritten. Direction 0 held 5 frames, then 1, gives {0, 5} then {1, 1} at the new
      // head.
      m_nRunHead[ch] = (m_nRunHead[ch] + 1) & (kInputRuns - 1);
      m_Runs[ch][m_nRunHead[ch]].m_wValue = values[ch];
      m_Runs[ch][m_nRunHead[ch]].m_nFrames = 1;
    }
  }
}

uint16_t cInput::GetHistory(int channel, int frames_ago) const {
  if (channel != 0 && channel != 1) return 0;
  // long long keeps frames_ago + 1 from overflowing. With {1, 1} newest and {0, 5} before it,
  // frames_ago 3 starts at 4, passes the newest (4 - 1 = 3) and stops in {0, 5}, giving 0.
  long long left = (long long)frames_ago + 1;
  int index = m_nRunHead[channel];
  for (int i = 0; i < kInputRuns; ++i) {
    const cInputRun& run = m_Runs[channel][index];
    if (run.m_nFrames >= left) break;
    left -= run.m_nFrames;
    index = (index - 1) & (kInputRuns - 1);
  }
  return m_Runs[channel][index].m_wValue;
}

void cInput::TrimLog() {
  for (cChangeLog& log : m_DirLogs) log.assign(kInputRuns, cInputChange());
  for (cChangeLog& log : m_ButtonLogs) log.assign(kInputRuns, cInputChange());
}

void cInput::LogBit(cChangeLog& log, unsigned value, unsigned test, bool bit_mode) {
  // log[0] is the newest entry: a change drops the last entry and inserts at the front, so the log
  // keeps 32 entries.
  if (log.Size() != kInputRuns) log.assign(kInputRuns, cInputChange());
  int state = bit_mode ? (value & test) != 0 : value == test;
  if (log[0].m_nState != state) {
    log.pop_back();
    cInputChange change;
    change.m_nState = state;
    change.m_nFrames = 1;
    log.insert(log.begin(), change);
  } else {
    AddFrame(log[0].m_nFrames);
  }
}

void cInput::RecordChanges() {
  // Equality tests for none, left, right, up, down, up-left, down-left, up-right and down-right,
  // in log order; with left and up held only the up-left log is 1, while log 9's bit test with 15
  // is 1 for any direction.
  static const unsigned direction_tests[9] = {0, 1, 2, 4, 8, 5, 9, 6, 10};
  if (m_DirLogs.Size() != kDirectionLogs) m_DirLogs.Resize(kDirectionLogs);
  if (m_ButtonLogs.Size() != kButtonLogs) m_ButtonLogs.Resize(kButtonLogs);
  for (int i = 0; i < 9; ++i) LogBit(m_DirLogs[i], m_wDirection, direction_tests[i], false);
  LogBit(m_DirLogs[9], m_wDirection, 15, true);
  LogBit(m_ButtonLogs[0], m_wButtons, 0, false);
  for (int i = 1; i <= 8; ++i) LogBit(m_ButtonLogs[i], m_wButtons, 1u << (i - 1), true);
}
