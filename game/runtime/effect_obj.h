// The stage's effect and picture objects and the screen-effect run.
// cEffectObj plays an Effect entry's animation once at a stage position
// (from the effect command, or centred on a hit); cPictureObj shows a
// loaded picture until its time runs out or it is removed; cScrEffectRun
// sweeps a ScrEffect entry's value like cCharaEffectRun does for
// characters. The play scene owns the objects in m_lstEffect and
// m_lstPicture; picture b of the list draws from PictureSurfaces[b].
#pragma once
#include "common/anime_stepper.h"
#include "game/data/effect_presets.h"

class cEffectObj {
 public:
  int m_nIndex = 0;  // Effect entry (16-bit)
  double m_dX = 0, m_dY = 0;
  int m_nWidth = 0, m_nHeight = 0;
  int m_bScaled = 0;
  cAnimeStepper m_Anime;
  int m_bPause = 0;
  int m_nId = 0;  // unique in the play

  cEffectObj() = default;
  // The effect command's object: top-left (x, y) in stage dots, drawn size.
  cEffectObj(int index, double x, double y, int width, int height, int pause);
  // A hit's effect, centred on the overlap of boxes a and b ({left, top,
  // right, bottom}) with a jitter of the play's random numbers, x first;
  // scale is the hitting side's (signed byte).
  cEffectObj(int index, const double a[4], const double b[4], int scale);
  // Loads the entry's step list and starts it.
  void StartAnime(int index);
  // One frame: 1 when the animation has ended (the caller erases it).
  int Draw(int frozen);
};

class cPictureObj {
 public:
  int m_nIndex = 0;  // Picture entry (16-bit)
  double m_dX = 0, m_dY = 0;
  int m_nWidth = 0, m_nHeight = 0;
  int m_bScaled = 0;
  int m_bFront = 0;
  int m_nShowMode = 0;
  int m_nTime = 0;
  int m_bPause = 0;
  int m_nId = 0;  // unique in the play

  cPictureObj() = default;
  cPictureObj(int index, double x, double y, int width, int height, int front, int percent, int show_mode,
              int time, int pause);
  // One frame from PictureSurfaces[b]: 1 when its time has run out.
  int Draw(int b, int frozen);
};

struct cScrEffectRun : public cScrEffectPreset {
  // Starts entry index with execution type 0 normal, 1 reversed, 2 out and
  // back; loop restarts it at every end. Index 0 stops the effect.
  void Start(int index, int exec_type, int loop);
  void Restart();
  // One frame with the caller's start, end and step: 1 when the value's
  // integer part has passed the end and nothing restarts.
  int Step(int start, int end, double step);
  int Running() const { return (int16_t)m_nIndex != 0; }
};

// The total frames of an Effect entry's animation (the sum of its frame
// times x 6).
int EffectFrames(int index);
