// cCharaEffectRun: a running character effect. It starts as a copy of the
// prepared preset of its CharaEffect entry (forward, or reversed for
// "反転実行"), then sweeps its value one step per drawn frame toward the
// end: once, the reversed way once, out and back, or in a loop. Index 0
// means that no effect runs; the owner clears it when Step reports the end.
#pragma once
#include "game/data/effect_presets.h"

struct cCharaEffectRun : public cCharaEffectPreset {
  // Starts entry index with execution type 0 normal, 1 reversed, 2 out and
  // back; loop restarts it at every end. Index 0 stops the effect.
  void Start(int index, int exec_type, int loop);
  // The next leg or loop: an out-and-back run turns round, then the values
  // come again from the preset of the current direction.
  void Restart();
  // One frame: 1 when the value has passed the end and nothing restarts.
  int Step();
  int Running() const { return (int16_t)m_nIndex != 0; }
  // The effect's kind (0 for none or an entry without one).
  int Kind() const;
};
