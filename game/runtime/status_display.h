// The status window across the top of the screen (world score, score, HP,
// SP and lives, each optional, laid out evenly) and the time left: the
// layout arithmetic, portable and tested natively; cPlayScene::DrawHud and
// DrawTimer (status_display.cpp) draw through look_platform.h.
#pragma once
#include "common/containers.h"

class cEdSysStatusItem;

enum { kHudItems = 5, kHudBarWidth = 50, kHudUnlimitedLives = 999999 };

struct cHudLayout {
  int m_nShown = 0;              // items shown
  int m_nWidth[kHudItems] = {};  // 0 for a hidden item
  int m_nGap = 0;                // may be negative when the items are too wide
  int m_nX[kHudItems] = {};      // left edge of each shown item
};

// The layout of the five items: 16 for the icon or 16 a label character,
// plus the bar (HP, SP) or 16 a digit; the gap shares what is left of 638
// dots among n + 1 spaces, cut toward zero. Missing items count as hidden.
cHudLayout HudLayout(const cVector<cEdSysStatusItem>& items);

// Dots of a bar's fill for value of maximum: value x 50 / maximum, 0 for a
// maximum of 0 or less, kept within 0 .. 50.
int HudBarFill(int value, int maximum);
