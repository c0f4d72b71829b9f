// The texts of the drop-down lists that offer database, palette and sound
// entries in the command dialogs and data pages. They fill a vector of
// texts owned by the caller; the Win32 refills are in
// sheet_controls_win32.h.
#pragma once
#include <string>
#include <vector>

#include "editor/data/database.h"
#include "editor/data/palette_entry.h"

// Texts for entries first .. n-1 of a database list: entry i reads "%s %s"
// with base + i zero-padded to digits and the entry's name; with a
// replacement text, entry `first` reads that text instead. A list of no
// more than `first` entries gives no texts. One instance per list type:
// Anime, Sound, Effect, SwordType, AnimeSet, CharaEffect, ScrEffect, Picture
// and Bgm.
template <class List>
void FillDbCombo(std::vector<std::string>& texts, const List& list, const char* replacement, int first,
                 int digits, int base);

// "%s %s" of the entry number (3 digits) and name of entries 1 .. n-1 of a
// chara palette (entry 0 is not listed): MakeNumberedNames of the controls.
void MakeCharaPaletteNames(cVector<std::string>& texts, const cVector<cEdChara>& palette);

// The file of Sound entry `data` that a 効果音 list selects, or null for
// "なし" (0 or below) and for an entry past the list.
const char* SelectedSoundFile(int data);
