#include "common/text_limiter.h"

#include <cstring>

#include "common/strings.h"

namespace {

const char kBreak[] = "\r\n";

// Length of s[begin, end) in the control's units: characters (a line feed
// counting 0) in double-byte mode, else bytes.
int Units(const std::string& s, size_t begin, size_t end, int double_byte) {
  if (!double_byte) return static_cast<int>(end - begin);
  int n = 0;
  for (size_t i = begin; i < end;) {
    size_t b = SjisCharBytes(s, i);
    if (!(b == 1 && s[i] == '\n')) ++n;
    i += b;
  }
  return n;
}

// The end of the longest prefix of s[begin, end) that fits max_units,
// never splitting a double-byte character; at least one character.
size_t FitEnd(const std::string& s, size_t begin, size_t end, int max_units, int double_byte) {
  size_t i = begin;
  int used = 0;
  while (i < end) {
    size_t b = SjisCharBytes(s, i);
    if (i + b > end) b = end - i;
    int u = double_byte ? ((b == 1 && s[i] == '\n') ? 0 : 1) : static_cast<int>(b);
    if (used + u > max_units) break;
    used += u;
    i += b;
  }
  if (i == begin && begin < end) i += SjisCharBytes(s, begin);
  return i;
}

void ClampSel(const std::string& t, int& pos) {
  if (pos < 0) pos = 0;
  if (pos > static_cast<int>(t.size())) pos = static_cast<int>(t.size());
}

// A caret edge on a line feed moves one place on, so it never sits between
// CR and LF; edges beyond the text move to its end.
void SnapSel(const std::string& t, int& pos) {
  ClampSel(t, pos);
  if (pos < static_cast<int>(t.size()) && t[pos] == '\n') ++pos;
}

// The first n lines of t.
std::string FirstLines(const std::string& t, int n) {
  size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    size_t br = t.find(kBreak, pos);
    if (br == std::string::npos) return t;
    if (i == n - 1) return t.substr(0, br);
    pos = br + 2;
  }
  return t;
}

}  // namespace

size_t SjisCharBytes(const std::string& s, size_t i) {
  if (i + 1 < s.size() && SjisIsLead(static_cast<unsigned char>(s[i])) &&
      SjisIsTrail(static_cast<unsigned char>(s[i + 1])))
    return 2;
  return 1;
}

bool SjisIsLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool SjisIsTrail(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

int CountTextChars(const char* text) {
  if (!text) return 0;
  int n = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
    if (SjisIsLead(p[0]) && p[1] && SjisIsTrail(p[1])) {
      ++n;
      p += 2;
      continue;
    }
    if (*p != '\n') ++n;
    ++p;
  }
  return n;
}

std::string BoundedItemText(const char* text, int max_count) {
  if (!text || max_count < 1) return std::string();
  size_t limit = static_cast<size_t>(max_count - 1);
  if (limit > kTextBufferSize - 1) limit = kTextBufferSize - 1;
  size_t len = std::strlen(text);
  std::string s(text, len < limit + 1 ? len : limit + 1);
  // Walk whole characters so the cut never leaves a lone lead byte (nor
  // keeps one that an earlier cut left at the end).
  size_t i = 0;
  while (i < s.size() && i < limit) {
    size_t b = SjisCharBytes(s, i);
    if (i + b > limit) break;
    if (b == 1 && (i + 1 == limit || i + 1 == s.size()) && SjisIsLead(static_cast<unsigned char>(s[i])))
      break;
    i += b;
  }
  s.resize(i);
  return s;
}

int SjisCharsToBytes(const std::string& text, int chars) {
  size_t i = 0;
  for (int n = 0; n < chars && i < text.size(); ++n) i += SjisCharBytes(text, i);
  return static_cast<int>(i < text.size() ? i : text.size());
}

int SjisBytesToChars(const std::string& text, int bytes) {
  int n = 0;
  for (size_t i = 0; i < text.size() && static_cast<int>(i) < bytes; i += SjisCharBytes(text, i)) ++n;
  return n;
}

int CountTextLines(const std::string& text) {
  int lines = 1;
  for (size_t pos = text.find(kBreak); pos != std::string::npos; pos = text.find(kBreak, pos + 2)) ++lines;
  return lines;
}

cTextLimitResult LimitText(const cTextLimitInput& in, const cTextLimits& limits) {
  cTextLimitResult r;
  std::string t = in.m_Text;
  int s0 = in.m_SelStart, s1 = in.m_SelEnd;
  ClampSel(t, s0);
  ClampSel(t, s1);
  const std::string& prev = in.m_PrevText;
  const int max_lines = limits.m_MaxLines, max_len = limits.m_MaxLineLen, dbcs = limits.m_DoubleByte;

  // Every path ends here: the caret is kept inside the text and off the
  // middle of a CR LF.
  auto finish = [&]() {
    SnapSel(t, s0);
    SnapSel(t, s1);
    r.m_Text = t;
    r.m_SelStart = s0;
    r.m_SelEnd = s1;
    return r;
  };
  if (max_lines <= 0 && max_len <= 0) return finish();

  // Backspace that deleted a line break: refused when the line it would
  // join onto (with the CR LF before it) already has the full length.
  if (max_len > 0 && !in.m_bAttaching && in.m_bBackspace && s0 == s1 && prev.size() == t.size() + 2 &&
      CountTextLines(t) < CountTextLines(prev)) {
    size_t caret = static_cast<size_t>(s0) <= prev.size() ? static_cast<size_t>(s0) : prev.size();
    std::string before = prev.substr(0, caret);
    size_t br = before.rfind(kBreak);
    if (br != std::string::npos) before = before.substr(br);
    int len = Units(before, 0, before.size(), dbcs);
    if (len >= max_len) {
      t = prev;
      s0 = s1 = static_cast<int>(caret + 2);
      r.m_bRefused = 1;
      return finish();
    }
  }

  // Wrap: the surplus of an over-long line starts the next line and joins
  // the line that followed it.
  if (max_len > 0) {
    size_t line_start = 0;
    for (int line = 0; max_lines <= 0 || line < max_lines; ++line) {
      size_t br = t.find(kBreak, line_start);
      size_t line_end = br == std::string::npos ? t.size() : br;
      if (Units(t, line_start, line_end, dbcs) <= max_len) {
        if (br == std::string::npos) break;
        line_start = br + 2;
        continue;
      }
      size_t cut = FitEnd(t, line_start, line_end, max_len, dbcs);
      t.insert(cut, kBreak);
      if (s0 >= static_cast<int>(cut)) s0 += 2;
      if (s1 >= static_cast<int>(cut)) s1 += 2;
      if (br != std::string::npos) {
        int old_br = static_cast<int>(br + 2);
        t.erase(old_br, 2);
        for (int* p : {&s0, &s1}) {
          if (*p >= old_br + 2)
            *p -= 2;
          else if (*p > old_br)
            *p = old_br;
        }
      }
      line_start = cut + 2;
    }
  }

  if (max_lines > 0 && CountTextLines(t) > max_lines) {
    if (in.m_bAttaching) {
      t = FirstLines(t, max_lines);
    } else {
      // Refused: the previous text, and the caret where it stood before the
      // keystroke (the new caret less what the edit added).
      t = prev;
      long growth = static_cast<long>(in.m_Text.size()) - static_cast<long>(prev.size());
      if (growth > 0) {
        s0 = s1 = static_cast<int>(in.m_SelEnd - growth);
      } else {
        s0 = in.m_PrevSelStart;
        s1 = in.m_PrevSelEnd;
      }
      r.m_bRefused = 1;
    }
  }

  return finish();
}
