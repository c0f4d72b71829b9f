// Thin Win32 wrappers of the sheets' helpers: they take the control's
// window handle and the texts, so they do not depend on the control
// classes.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "common/mci_winmm.h"
#include "editor/data/palette_entry.h"

// "No.%d" as the control's text.
void SetEntryNoText(HWND control, int number);
// Refills a drop-down list with texts, keeping the selected position and
// bringing it into the new range.
void RefillComboTexts(HWND combo, const std::vector<std::string>& texts);
// The numbered names of a chara or item palette, then the refill.
void RefillCharaPaletteCombo(HWND combo, cVector<std::string>& texts, const cVector<cEdChara>& palette);
void RefillPaletteCombo(HWND combo, cVector<std::string>& texts, const cVector<cEdItem>& palette);
// Plays Sound entry `data` (the selection of a 効果音 list) on slot 0 of
// player: 1 when it played; 0 for "なし" or an entry past the list, and 0
// after "読み込み失敗！" when it cannot be played.
int PlaySelectedSound(HWND dialog, cMciPlayer* player, int data);
