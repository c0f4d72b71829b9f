/*
 * Implements the Win32 wrappers. The combo refill resets the list and then restores the earlier
 * selection, clamped into the new count. The palette variants first build the names into the
 * caller's vector, which must outlive the refill. The sound player copies the chosen file name
 * into its own buffer and hands it to the MCI player on slot 0.
 */
#include "editor/sheets/sheet_controls_win32.h"

#include "common/msg_box.h"
#include "editor/controls/combo_logic.h"
#include "editor/sheets/condition_text.h"
#include "editor/sheets/db_combo.h"

void SetEntryNoText(HWND control, int number) { SetWindowTextA(control, EntryNoText(number).c_str()); }

void RefillComboTexts(HWND combo, const std::vector<std::string>& texts) {
  LRESULT sel = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (const std::string& text : texts)
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  // An empty list is left with no selection. Otherwise, a lost selection (-1) becomes row 0 and
  // one past the end becomes the last row: row 7 with 5 texts becomes row 4.
  if (texts.empty()) return;
  if (sel < 0) sel = 0;
  if (sel >= static_cast<LRESULT>(texts.size())) sel = static_cast<LRESULT>(texts.size()) - 1;
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(sel), 0);
}

void RefillCharaPaletteCombo(HWND combo, cVector<std::string>& texts, const cVector<cEdChara>& palette) {
  MakeCharaPaletteNames(texts, palette);
  RefillComboTexts(combo, texts);
}

void RefillPaletteCombo(HWND combo, cVector<std::string>& texts, const cVector<cEdItem>& palette) {
  MakeNumberedNames(texts, palette);
  RefillComboTexts(combo, texts);
}

int PlaySelectedSound(HWND dialog, cMciPlayer* player, int data) {
  const char* file = SelectedSoundFile(data);
  if (!file) return 0;
  // A writable copy of the name, including its terminating zero, is what reaches MciPlayFile.
  std::vector<char> path(file, file + strlen(file) + 1);
  if (!MciPlayFile(dialog, player, 0, path.data(), 0)) {
    ErrorBoxf("読み込み失敗！");
    return 0;
  }
  return 1;
}
