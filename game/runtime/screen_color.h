// The screen colour of "画面の色を変更": a tint toward a colour, a fade
// back to the colour before it, or flashes. cScreenColor is the play
// scene's state; Start takes the command's eight parameters and Frame
// decides, frame by frame, what the display does with the finished frame.
#pragma once
#include <cstdint>

// What one frame of a screen colour change asks of the display.
enum {
  kColorNothing = 0,
  kColorCover = 1,         // Direct3D: a quad of the colour at opacity 255 - level
  kColorBlendPalette = 2,  // 8-bit DirectDraw: the palette blended toward the colour by level
  kColorResetPalette = 3,  // 8-bit DirectDraw: the stage palette set unblended again
};

struct cScreenColorFrame {
  int m_nAction = kColorNothing;
  int m_nLevel = 255;  // 255 shows the true colours, 0 the colour alone
  int m_nRed = 0, m_nGreen = 0, m_nBlue = 0;
};

struct cScreenColor {
  uint8_t m_Color[3] = {0, 0, 0};
  int32_t m_nStrength = 0;  // percent
  int32_t m_bRestore = 0;   // "元の色に戻す"
  int32_t m_nFrames = 0;    // the ramp's length in frames
  int32_t m_bFlash = 0;     // "瞬間表示"
  int32_t m_nFlashCount = 0;
  int32_t m_bActive = 0;
  int32_t m_nCounter = 0;  // frames done in the current ramp
  int32_t m_nFlashesDone = 0;
  int32_t m_nLevel = 0;  // the level last applied
  uint8_t m_PrevColor[3] = {0, 0, 0};
  int32_t m_nPrevStrength = 0;
  int32_t m_nPrevLevel = 255;  // the level when this change started

  // Starts a change from red, green, blue, strength, restore, time in
  // tenths of a second, flash and flash count (missing parameters count
  // as 0). In Direct3D a restore while nothing runs is ignored.
  void Start(const int32_t* params, int count, int direct3d);
  // The level of the current frame of the ramp (0-255).
  int RampLevel() const;
  // One frame: what the display does, and the state stepped unless frozen.
  // bpp is the DirectDraw display's depth (ignored in Direct3D); at other
  // than 8 bits a DirectDraw change ends at once without effect.
  cScreenColorFrame Frame(int frozen, int direct3d, int bpp);
};
