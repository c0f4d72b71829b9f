// The rules of the limited text edit (cCtrlText): Shift-JIS character
// counting, the bounded read of an item's text, and the limiter that keeps a
// multi-line text within its line count and line length while the user
// types. Portable so the rules are tested without a window; the Win32
// control only reads the edit, calls LimitText and writes the result back.
#pragma once
#include <string>

// Shift-JIS lead and trail bytes of a double-byte character.
bool SjisIsLead(unsigned char c);
bool SjisIsTrail(unsigned char c);
// Bytes of the character starting at byte i of s: 2 for a lead byte
// followed by a trail byte, else 1.
size_t SjisCharBytes(const std::string& s, size_t i);

// Characters of a text: a double-byte character (lead byte followed by a
// valid trail byte) counts once, a line feed not at all, every other byte
// once. A null text counts 0.
int CountTextChars(const char* text);

// Converts between byte offsets and character offsets (a double-byte
// character is one character) of a text; offsets beyond the text clamp to
// its end. Edit controls count their selection in bytes on some systems and
// in characters on others; the limiter works in bytes.
int SjisCharsToBytes(const std::string& text, int chars);
int SjisBytesToChars(const std::string& text, int bytes);

// The text as a dialog item read of at most max_count - 1 bytes gives it,
// never more than 5,119 bytes, and never ending in half a double-byte
// character. max_count below 1 gives "".
std::string BoundedItemText(const char* text, int max_count);

// Limits of one text control; 0 in a field means "not set".
struct cTextLimits {
  int m_MaxLines = 0;
  int m_MaxLineLen = 0;  // characters with m_DoubleByte, else bytes
  int m_DoubleByte = 0;
};

// One run of the limiter: the text now in the edit and its selection, the
// last accepted text and selection, whether the control is being attached
// and whether Backspace is held.
struct cTextLimitInput {
  std::string m_Text;
  int m_SelStart = 0, m_SelEnd = 0;
  std::string m_PrevText;
  int m_PrevSelStart = 0, m_PrevSelEnd = 0;
  int m_bAttaching = 0;
  int m_bBackspace = 0;
};

struct cTextLimitResult {
  std::string m_Text;  // what the edit shows afterwards
  int m_SelStart = 0, m_SelEnd = 0;
  int m_bRefused = 0;  // the edit was undone
};

// Number of lines of a text (CR LF ends a line; "" has one line).
int CountTextLines(const std::string& text);

// Applies the limits: wraps over-long lines into the next line, refuses an
// edit that makes too many lines or a Backspace that would join a line onto
// a full one (the previous text and caret come back), cuts an over-long
// text given at attach time to the allowed lines, and keeps the caret off
// the middle of a CR LF.
cTextLimitResult LimitText(const cTextLimitInput& in, const cTextLimits& limits);
