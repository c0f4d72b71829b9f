// The portable side of character drawing: the lookup of a character by
// its object id, the arithmetic of the 16 character effects (where and how
// large each handler draws, from the character and its effect's value) and
// the stepping of an effect's state after a frame. The Windows handlers of
// CharaEffectDrawTable draw from a cCharaEffectDraw.
#pragma once

class cCharaBase;
struct cCharaEffectRun;

// The first element of Player, else the first character of CharaList,
// whose object id is id; null when there is none.
cCharaBase* FindCharaById(int id);

// What one frame of a character effect draws.
struct cCharaEffectDraw {
  int kind = 0;     // 0-16; an entry of another kind draws plainly and ends
  int visible = 1;  // blink and half-transparency hide some frames
  int scaled = 0;   // through the work surface
  int scale = 1;
  int x = 0, y = 0, w = 0, h = 0;  // the drawn rectangle on the screen
  int amount = 0;  // V as the handler uses it (distance, shift, amplitude, angle, radius, strength, size)
  int band = 1;    // kinds 2, 3: band size in dots
  int waves = 0;   // kinds 4, 5
  int phase = 0;   // kinds 4, 5: the work counter
  int grow = 0;    // kind 11: dots added to width and height
  int color = 0;   // kind 13: the colour's palette index
  int lens_g = 0, lens_a = 0, lens_b = 0;  // kind 12: radius and offsets
};

// The drawing of character c's current effect on its screen rectangle
// (m_rcScreen); giant and giant_size come from the graphic source.
cCharaEffectDraw CharaEffectLayout(const cCharaBase& c, int giant, int giant_size);
// After a drawn frame: the handlers' counters (wave phase, blink), then the
// value's sweep. 1 when the effect has finished (the owner clears it); a
// plain or absent effect never finishes, a kind outside 0-16 at once.
int StepCharaEffectState(cCharaEffectRun& run);
