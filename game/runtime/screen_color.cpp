/*
 * Steps a screen tint frame by frame. Start saves the current colour, strength and level as the
 * previous ones and loads the new parameters. RampLevel maps the frame counter onto a level from 0
 * to 255, and Frame turns that level into a display action, advancing the counter unless frozen. A
 * restore ramps from the previous level up to 255 in the previous colour, while a tint ramps from
 * 255 down by strength x 2.55. Flashes repeat the ramp and close each round with one untinted
 * frame. The m_nLevel written by Frame is what the next Start saves as the previous level.
 */
#include "game/runtime/screen_color.h"

#include <cstring>

namespace {
// trunc(v) within 0-255 (the strength of a hand-made file may lie outside
// 0-100 percent).
int LevelOf(double v) {
  // The negated test also sends NaN to 0.
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return int(v);
}

cScreenColorFrame MakeFrame(int action, int level, const uint8_t* colour) {
  cScreenColorFrame f;
  f.m_nAction = action;
  f.m_nLevel = level;
  f.m_nRed = colour[0];
  f.m_nGreen = colour[1];
  f.m_nBlue = colour[2];
  return f;
}
}  // namespace

void cScreenColor::Start(const int32_t* params, int count, int direct3d) {
  auto p = [&](int i) { return i < count ? params[i] : 0; };
  // The return comes before the copy, so the saved previous values stay as they were.
  if (direct3d && p(4) && !m_bActive) return;
  std::memcpy(m_PrevColor, m_Color, 3);
  m_nPrevStrength = m_nStrength;
  m_nPrevLevel = m_nLevel;
  // Only the low byte of each colour parameter is kept.
  for (int i = 0; i < 3; ++i) m_Color[i] = uint8_t(p(i) & 0xFF);
  m_nStrength = p(3);
  m_bRestore = p(4);
  // Times of a hand-made file beyond the editor's range stay finite.
  const int64_t frames = int64_t(p(5)) * 6;
  // Example: a time of 5 tenths gives 30 frames, and a negative time gives 0.
  m_nFrames = frames < 0 ? 0 : frames > INT32_MAX ? INT32_MAX : int32_t(frames);
  m_bFlash = p(6);
  m_nFlashCount = p(7);
  m_bActive = 1;
  m_nCounter = 0;
  m_nFlashesDone = 0;
  if (!m_bRestore) {
    m_nLevel = 0;
    return;
  }
  // A restore puts the previous colour, strength and level back, so the next Start saves them
  // again rather than the restore's own parameters.
  std::memcpy(m_Color, m_PrevColor, 3);
  m_nStrength = m_nPrevStrength;
  m_nLevel = m_nPrevLevel;
}

int cScreenColor::RampLevel() const {
  const double k = m_nCounter, F = m_nFrames;
  // Example: previous level 100, 60 frames, counter 30 gives 30/60 x 155 + 100 = 177.5, truncated
  // to 177.
  if (m_bRestore) return m_nFrames == 0 ? 255 : LevelOf(k / F * (255 - m_nPrevLevel) + m_nPrevLevel);
  // With no time the tint jumps at once: strength 40 gives 255 - 102 = 153.
  if (m_nFrames == 0) return LevelOf(255 - m_nStrength * 2.55);
  return LevelOf(255 - k / F * m_nStrength * 2.55);
}

cScreenColorFrame cScreenColor::Frame(int frozen, int direct3d, int bpp) {
  if (!m_bActive) return cScreenColorFrame();
  const uint8_t* colour = m_bRestore ? m_PrevColor : m_Color;
  if (!direct3d) {
    if (frozen) return cScreenColorFrame();
    if (bpp != 8) {
      m_bActive = 0;
      return cScreenColorFrame();
    }
  }
  const int level = RampLevel();
  m_nLevel = level;
  const int draw = direct3d ? kColorCover : kColorBlendPalette;
  if (m_bFlash) {
    // With zero frames, each flash round is only the untinted frame.
    if (m_nCounter < m_nFrames) {
      if (!frozen) ++m_nCounter;
      return MakeFrame(draw, level, colour);
    }
    // The ramp is over: one untinted frame, then the next round.
    if (!frozen) {
      m_nCounter = 0;
      // A flash count of 0 or 1 ends after the first round.
      if (++m_nFlashesDone >= m_nFlashCount) m_bActive = 0;
    }
    return MakeFrame(direct3d ? kColorCover : kColorResetPalette, 255, colour);
  }
  if (m_nCounter < m_nFrames) {
    if (!frozen) ++m_nCounter;
  } else if (!frozen && (!direct3d || m_bRestore || m_nStrength == 0)) {
    // Direct3D keeps covering with the final tint; a palette keeps it.
    m_bActive = 0;
  }
  // The final frame is still returned when this call ends the change.
  return MakeFrame(draw, level, colour);
}
