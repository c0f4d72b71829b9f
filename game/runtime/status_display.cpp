// The status window and the time display of a played stage.
#include "game/runtime/status_display.h"

#include <cstdio>

#include "common/text_limiter.h"
#include "editor/data/system_data.h"
#include "game/data/game_globals.h"
#include "game/platform/game_common.h"
#include "game/runtime/graphic_source.h"
#include "game/runtime/hero.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
enum {
  kWindowSheet = 46,
  kAccessorySheet = 49,
  kDigitSheet = 51,
  kHudY = 3,
  kBarNumberY = 6,
  kLabelFont = 1,
  kBarFont = 0,
  kWarningSound = 13,
};
// Drawn in place of the lives count when the lives equal kHudUnlimitedLives.
const char kUnlimited[] = "∞";

// 16 dots for each character that CountTextChars counts in the label.
int LabelWidth(const cEdSysStatusItem& item) { return 16 * CountTextChars(item.m_strText.c_str()); }

// Item icons sit in the accessory sheet's row at y 32, one 16-dot cell per item index.
void Icon(int item, int x) {
  LookBltFast(kLookFrame, x, kHudY, 16, 16, kSourceSystem, kAccessorySheet, 16 * item, 32, 1);
}

// format takes the label and the value as its two strings; longer text is cut to fit the 320-byte
// buffer.
void Text(int font, int x, int y, const char* format, const char* label, const char* value) {
  char text[320];
  std::snprintf(text, sizeof text, format, label, value);
  LookText(font, x, y, text);
}
}  // namespace

cHudLayout HudLayout(const cVector<cEdSysStatusItem>& items) {
  cHudLayout l;
  int sum = 0;
  // Only the first five items are laid out; items missing from a shorter list count as hidden.
  for (int i = 0; i < kHudItems && i < items.Size(); ++i) {
    const cEdSysStatusItem& item = items[i];
    if (!item.m_bShow) continue;
    ++l.m_nShown;
    const int head = item.m_bSymbol ? 16 : LabelWidth(item);
    // Items 2 and 3 (HP and SP) end in the 50-dot bar; the others end in one 16-dot cell per
    // digit.
    const int tail = (i == 2 || i == 3) ? kHudBarWidth : 16 * item.m_nDigits;
    l.m_nWidth[i] = head + tail;
    sum += l.m_nWidth[i];
  }
  if (l.m_nShown == 0) return l;
  // For example, three shown items of widths 100, 130 and 150 sum to 380, so the gap is (638 -
  // 380) / 4 = 64 and they start at x 64, 228 and 422.
  l.m_nGap = (638 - sum) / (l.m_nShown + 1);
  int x = l.m_nGap;
  for (int i = 0; i < kHudItems && i < items.Size(); ++i) {
    if (!items[i].m_bShow) continue;
    l.m_nX[i] = x;
    x += l.m_nWidth[i] + l.m_nGap;
  }
  return l;
}

int HudBarFill(int value, int maximum) {
  if (maximum <= 0) return 0;
  // Worked in 64 bits, then clamped; for example, 30 of 120 gives 1500 / 120 = 12, and a negative
  // value gives 0.
  const long long f = (long long)value * kHudBarWidth / maximum;
  return f < 0 ? 0 : f > kHudBarWidth ? kHudBarWidth : (int)f;
}

void cPlayScene::DrawHud() {
  const cVector<cEdSysStatusItem>& items = SystemData.m_vStatusItem;
  const cHudLayout l = HudLayout(items);
  // Nothing is drawn, not even the window, when no item is shown or the stage hides its status.
  if (l.m_nShown == 0 || !LoadedStage.m_bShowStatus) return;
  LookBltFast(kLookFrame, 0, 0, 640, 20, kSourceSystem, kWindowSheet, 0, 0, 0);
  // Without a hero, both bars and their numbers show 0.
  const cHero* hero = Player.Size() > 0 ? &Player[P1] : nullptr;
  char value[32];
  for (int i = 0; i < kHudItems && i < items.Size(); ++i) {
    const cEdSysStatusItem& item = items[i];
    if (!item.m_bShow) continue;
    const int x = l.m_nX[i];
    const char* label = item.m_strText.c_str();
    if (i == 2 || i == 3) {
      // The bar's left edge lies after the 16-dot icon or, without a symbol, after the label.
      int b = x + 16;
      if (item.m_bSymbol) {
        Icon(i, x);
      } else {
        Text(kLabelFont, x, kHudY, "%s%s", label, "");
        b = x + LabelWidth(item);
      }
      const int sheet_x = i == 2 ? 0 : 64;
      // The empty bar comes from the accessory sheet at y 128 (HP at x 0, SP at x 64); the fill is
      // drawn over it from y 144, or from y 160 when it is 16 dots or less.
      LookBltFast(kLookFrame, b, kHudY, kHudBarWidth, 16, kSourceSystem, kAccessorySheet, sheet_x, 128, 1);
      const int v = hero ? (i == 2 ? hero->m_nHp : hero->m_nSp) : 0;
      const int m = hero ? (i == 2 ? hero->m_Def.m_Hp : hero->m_Def.m_Sp) : 0;
      const int f = HudBarFill(v, m);
      if (f > 0)
        LookBltFast(kLookFrame, b, kHudY, f, 16, kSourceSystem, kAccessorySheet, sheet_x, f > 16 ? 144 : 160,
                    1);
      // The number is the current value, drawn over the bar at y 6.
      if (item.m_bNumber) {
        std::snprintf(value, sizeof value, "%d", v);
        LookText(kBarFont, b, kBarNumberY, value);
      }
      continue;
    }
    // Item 0 shows the play score, item 1 the score, and item 4 the lives.
    if (i == 4 && PlayData.m_nLives == kHudUnlimitedLives)
      std::snprintf(value, sizeof value, "%s", kUnlimited);
    else
      std::snprintf(value, sizeof value, "%d",
                    i == 0   ? PlayData.m_nPlayScore
                    : i == 1 ? PlayData.m_nScore
                             : PlayData.m_nLives);
    // With a symbol, the icon takes the label's place and the value starts 16 dots to its right.
    if (item.m_bSymbol) {
      Icon(i, x);
      Text(kLabelFont, x + 16, kHudY, "%s%s", "", value);
    } else {
      Text(kLabelFont, x, kHudY, "%s%s", label, value);
    }
  }
}

void cPlayScene::DrawTimer(int warning_sound) {
  if (m_bNoTimeLimit) return;
  // Three digits of the time left at (272, 24), taken from the digit sheet at y 160.
  LookNumber(272, 24, 32, 32, kDigitSheet, 0, 160, m_nTimeLeft, 3, 1);
  // The warning sound is requested while the time left is from 1 up to the stage's warn time, only
  // on frames where CountTicks(2, 0) is non-zero, and only when warning_sound is set.
  if (m_nTimeLeft >= 1 && m_nTimeLeft <= LoadedStage.m_nWarnTime && CountTicks(2, 0) && warning_sound)
    RequestSe(kWarningSound);
}
