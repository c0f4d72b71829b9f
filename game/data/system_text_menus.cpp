// The System-data helpers of the Game: the face names of the System fonts
// and the menu boxes of System texts (drawn by DrawSysTextMenu,
// game_globals_win32.cpp).
#include "game/data/game_globals.h"
#include "game/platform/dd_text_layout.h"

const char* FontFaceName(int index) {
  if (index < 0 || index >= kFontNameRows || index >= FontNames.Size()) return "";
  return FontNames[index].c_str();
}

namespace {
// Characters of a text: a double-byte character once, a line feed not at all.
int CountMenuChars(const char* text) {
  int n = 0;
  while (*text) {
    if (*text != '\n') ++n;
    const int bytes = SjisCharBytes(text);
    for (int i = 0; i < bytes && *text; ++i) ++text;
  }
  return n;
}

int SysTextMenuChars(int first, int count, int marker) {
  int longest = 0;
  for (int i = first; i < first + count; ++i) {
    const int n = CountMenuChars(SystemData.m_vTerm.At(i).c_str());
    if (n > longest) longest = n;
  }
  return longest + (marker ? 1 : 0);
}
}  // namespace

int CalcSysTextMenuX(int x, int first, int count, int marker) {
  return x - (SysTextMenuChars(first, count, marker) * 16) / 2;
}

std::string SysTextMenuText(int first, int count, int marker, int* width, int* height) {
  const int chars = SysTextMenuChars(first, count, marker);
  std::string text;
  for (int i = first; i < first + count; ++i) {
    if (marker) text += ' ';
    text += SystemData.m_vTerm.At(i);
    text += '\n';
  }
  if (width) *width = 16 * chars;
  if (height) *height = 16 * (count > 0 ? count : 0);
  return text;
}
