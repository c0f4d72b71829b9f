/*
 * Fills the text lists of combo boxes from the database lists, each row an entry number and a
 * name, with an optional replacement text for the first row. FillDbCombo is defined in this file,
 * so the element types instantiated here are the ones other files can link against. The chara
 * palette names come from MakeNumberedNames. SelectedSoundFile maps a combo's data value to a
 * sound file name.
 */
#include "editor/sheets/db_combo.h"

#include "editor/controls/combo_logic.h"
#include "editor/controls/str_append.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/table_text.h"

template <class List>
void FillDbCombo(std::vector<std::string>& texts, const List& list, const char* replacement, int first,
                 int digits, int base) {
  int n = static_cast<int>(list.size());
  texts.clear();
  // A first index that is negative or not below the list size leaves texts empty.
  if (first < 0 || n <= first) return;
  // One text per element from first onward, so element i lands at texts[i - first].
  texts.resize(static_cast<size_t>(n - first));
  for (int i = first; i < n; ++i) {
    std::string& text = texts[static_cast<size_t>(i - first)];
    // Only the first row can be replaced. Every other row is numbered base + i; for example, base
    // 0 and i 4 number the row as entry 4 with digits width.
    if (i == first && replacement)
      text = replacement;
    else
      StrAppendf(text, "%s %s", EntryNumber(base + i, digits).c_str(), list[i].m_strName.c_str());
  }
}

// FillDbCombo is defined only in this file, so each element type other files use needs an explicit
// instantiation here.
template void FillDbCombo(std::vector<std::string>&, const cVector<cEdAnime>&, const char*, int, int, int);
template void FillDbCombo(std::vector<std::string>&, const cVector<cEdSound>&, const char*, int, int, int);
template void FillDbCombo(std::vector<std::string>&, const cVector<cEdEffect>&, const char*, int, int, int);
template void FillDbCombo(std::vector<std::string>&, const cVector<cEdSwordType>&, const char*, int, int,
                          int);
template void FillDbCombo(std::vector<std::string>&, const cVector<cEdAnimeSet>&, const char*, int, int, int);
template void FillDbCombo(std::vector<std::string>&, const cVector<cEdCharaEffect>&, const char*, int, int,
                          int);
template void FillDbCombo(std::vector<std::string>&, const cVector<cEdScrEffect>&, const char*, int, int,
                          int);
template void FillDbCombo(std::vector<std::string>&, const cVector<cEdPicture>&, const char*, int, int, int);
template void FillDbCombo(std::vector<std::string>&, const cVector<cEdBgm>&, const char*, int, int, int);

void MakeCharaPaletteNames(cVector<std::string>& texts, const cVector<cEdChara>& palette) {
  MakeNumberedNames(texts, palette);
}

const char* SelectedSoundFile(int data) {
  // Data 0, negative data and data past the list give null instead of a file name.
  if (data <= 0 || data >= Database.m_vSound.Size()) return nullptr;
  return Database.m_vSound[data].m_strFile.c_str();
}
