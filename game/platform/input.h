// cInput: the input state of one player, read once a frame from the
// keyboard and the joysticks with the fixed scheme or the bindings of the
// key configuration, with what menus and the stage runtime derive from it:
// the numeric-pad direction code, key repeat, one-shot buttons, a
// run-length history of the last 32 changes and per-direction and
// per-button change logs.
//
// Direction bits: 1 left, 2 right, 4 up, 8 down. Button bits: bit k is
// button k + 1. Pad codes 1-9 lay the directions out in three rows: 1 2 3
// up-left, up, up-right; 4 5 6 left, none, right; 7 8 9 down-left, down,
// down-right.
#pragma once
#include <cstdint>

#include "common/containers.h"
#include "game/platform/input_source.h"

enum {
  kDirLeft = 1,
  kDirRight = 2,
  kDirUp = 4,
  kDirDown = 8,
  kInputRuns = 32,      // entries of each history channel and change log
  kDirectionLogs = 10,  // none, left, right, up, down, up-left, down-left, up-right, down-right, any
  kButtonLogs = 9,      // none, buttons 1 .. 8
  kPollJoystick = 1,    // PollDefault sources
  kPollKeyboard = 2,
};

// One run of the history: a value held for a number of frames.
struct cInputRun {
  uint16_t m_wValue = 0;
  int m_nFrames = 0;
};
// One entry of a change log: a state (0 or 1) held for a number of frames.
struct cInputChange {
  int m_nState = 0;
  int m_nFrames = 0;
};
typedef cVector<cInputChange> cChangeLog;

class cInput {
 public:
  // Zero bits, zeroed history, ten direction and nine button logs (empty
  // until TrimLog), no joystick countdown.
  cInput();
  ~cInput();

  // The fixed scheme's joystick masks: button k is joystick button k + 1.
  void InitButtonMasks();
  // Fixed scheme: joystick id (sources bit 1) and the arrow keys and
  // Z X C V A S D F (sources bit 2); the keyboard fills only what the
  // joystick left empty. 0 without reading when the configuration's mode
  // is not 0, else 1. An absent joystick is tried again after 2 x retry polls.
  int PollDefault(unsigned id, int sources, int retry);
  // Configured scheme: the bindings of KeyConfig. 0 without reading when
  // the configuration's mode is 0, else 1.
  int PollConfigured(int players, int retry);
  // True when the joystick position meets the axis code (256 X low, 512 X
  // high, 1024 Y low, 2048 Y high); false for other codes.
  static bool TestJoyAxis(const cJoyPos& pos, int code);
  // Pad code 1-9 of direction bits; left wins over right, up over down.
  static int GetPadCode(unsigned bits);
  void ClearDirection() {
    m_wDirection = 0;
    m_nPadCode = 5;
  }
  void ClearButtons() { m_wButtons = 0; }
  // Key repeat timing: the first repeat after delay frames, then every
  // interval frames (an interval below 1 counts as 1).
  void SetRepeat(unsigned delay, int interval);
  // Menus: a held direction passes on its first frame, then on frame delay
  // and every interval frames after; per axis.
  void ApplyRepeat();
  // One-shot buttons: a press of any masked button (0 = all eight) passes
  // for one frame; while any masked button stays held none passes.
  void LatchButtons(unsigned mask);
  void ClearHistory();
  // Adds this frame's direction (channel 0) and buttons (channel 1) to the
  // run-length history.
  void RecordHistory();
  // The channel's value n frames ago (0 = now); 0 for a channel other than
  // 0 and 1.
  uint16_t GetHistory(int channel, int frames_ago) const;
  // Every change log becomes 32 entries {0, 0}; the play scene's start.
  void TrimLog();
  // Adds this frame to every direction and button change log.
  void RecordChanges();
  // Adds one frame to one change log: the state is (value AND test) != 0 in
  // bit mode, value == test otherwise. A log without its 32 entries is
  // trimmed first.
  static void LogBit(cChangeLog& log, unsigned value, unsigned test, bool bit_mode);

  uint16_t m_wDirection = 0;     // direction bits of this frame
  uint16_t m_wButtons = 0;       // button bits of this frame
  uint16_t m_wRepeatMemory = 0;  // raw direction bits of this frame (0-3) and earlier ones
  cInputRun m_Runs[2][kInputRuns];
  int m_nRunHead[2] = {0, 0};
  cVector<cChangeLog> m_DirLogs;
  cVector<cChangeLog> m_ButtonLogs;
  int m_nPadCode = 5;
  int m_nRepeatH = 0;
  int m_nRepeatV = 0;
  uint32_t m_dwRepeatDelay = 18;  // the start-up timing until SetRepeat
  int m_nRepeatInterval = 6;
  int m_bLatch = 0;
  uint16_t m_wJoyMask[8] = {};
  int m_bJoyPresent = 0;
  int m_nJoyCountdown = 0;

 private:
  // One joystick poll with the absent-joystick countdown: the joyGetPosEx
  // result, or -1 when the joystick was not asked this time.
  int PollJoystick(unsigned id, int retry, cJoyPos* pos);
  bool BindingActive(int index, const int* joy_result, const cJoyPos* joy_pos, unsigned joysticks);
};
