/*
 * Turns typed text into the numbers a numeric edit stores and back into display text. Parse cleans
 * the text, reads it as integer or real, and records pending state: a blank field, a lone or zero
 * minus, or a real as typed. ShownText and Format then decide what the edit shows. Taken, Stepped
 * and Leaving each call Parse first and then clamp or reset that state.
 */
#include "editor/controls/edit_val_logic.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/number_format.h"
#include "common/text_limiter.h"

int64_t TypeMaxOf(int type_code) {
  switch (type_code) {
    case kValChar:
      return 127;
    case kValUChar:
      return 255;
    case kValShort:
      return 32767;
    case kValUShort:
      return 65535;
    case kValInt:
      return 2147483647;
    case kValUInt:
      return 4294967295LL;
  }
  return 0;
}

int64_t TypeMinOf(int type_code) {
  switch (type_code) {
    case kValChar:
      return -128;
    case kValShort:
      return -32768;
    case kValInt:
      return -2147483647LL - 1;
  }
  return 0;
}

namespace {

// "%.Nlf" of a value, whatever its length.
std::string FormatFixed(double value, int decimals) {
  char small[64];
  // Most values fit the stack buffer; snprintf still returns the full length, which sizes the
  // exact retry below.
  int n = std::snprintf(small, sizeof small, "%.*lf", decimals, value);
  if (n < 0) return std::string();
  if (n < static_cast<int>(sizeof small)) return small;
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(&big[0], big.size(), "%.*lf", decimals, value);
  big.resize(static_cast<size_t>(n));
  return big;
}

// Leading sign and digits as atoi reads them, saturated at the 32-bit range
// instead of overflowing.
int64_t ReadInt32Saturated(const char* s) {
  bool negative = false;
  if (*s == '-' || *s == '+') negative = *s++ == '-';
  int64_t n = 0;
  for (; *s >= '0' && *s <= '9'; ++s) {
    n = n * 10 + (*s - '0');
    // Capping at 2147483648 lets negation reach the 32-bit minimum, while the positive side is cut
    // to the maximum afterwards.
    if (n > 2147483648LL) n = 2147483648LL;  // enough to saturate either way
  }
  if (negative) n = -n;
  if (n > 2147483647LL) n = 2147483647LL;
  return n;
}

}  // namespace

int CountDecimals(double value) {
  const double whole = std::trunc(value);
  // Integer parts outside int range count as ten digits, so they are never cast to int.
  const int digits = std::fabs(whole) < 2147483648.0 ? DigitCount(static_cast<int>(whole)) : 10;
  const std::string s = FormatFixed(value, 10);
  int zeros = 0;
  for (size_t i = s.size(); i-- > 0 && zeros < 10;) {
    if (s[i] == '.') return 0;
    if (s[i] != '0') break;
    ++zeros;
  }
  // The sign is no digit of the integer part.
  const int sign = value < 0 ? 1 : 0;
  // Length less trailing zeros, integer digits, period and sign, e.g. "-1.5000000000" is 13 chars,
  // minus 9 zeros, 2 and 1 gives 1.
  const int result = static_cast<int>(s.size()) - zeros - (digits + 1) - sign;
  return result > 0 ? result : 0;
}

std::string CleanNumberText(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // A lead byte with a trail byte is skipped as a pair, so a trail byte that looks like a digit
    // is not kept.
    if (SjisIsLead(c) && i + 1 < text.size()) {
      ++i;  // the trail byte goes with it
      continue;
    }
    if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && out.empty())) out += static_cast<char>(c);
  }
  return out;
}

std::string FullWidthToAscii(const std::string& sjis) {
  static const struct {
    const char* wide;
    char ascii;
  } kMap[] = {{"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'}, {"６", '6'},
              {"７", '7'}, {"８", '8'}, {"９", '9'}, {"０", '0'}, {"－", '-'}, {"．", '.'}};
  std::string out;
  for (size_t i = 0; i < sjis.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(sjis[i]);
    if (!SjisIsLead(c) || i + 1 >= sjis.size()) continue;  // single bytes are dropped
    for (const auto& m : kMap)
      if (sjis[i] == m.wide[0] && sjis[i + 1] == m.wide[1]) out += m.ascii;
    ++i;
  }
  return out;
}

bool EditValAcceptsChar(unsigned code) {
  return code == '-' || code == '.' || (code >= '0' && code <= '9') || (code >= 1 && code <= 39);
}

void cEditValLogic::Setup(int type_code, double minimum, double maximum, double step) {
  m_TypeCode = type_code;
  m_bReal = type_code == kValFloat || type_code == kValDouble;
  m_Min = minimum;
  m_Max = maximum;
  m_Step = step;
  m_Decimals = CountDecimals(step);
}

double cEditValLogic::Parse(const std::string& text) {
  if (text.empty()) {
    m_PendingText.clear();
    m_bPendingEmpty = 1;
    return EmptyValue();
  }
  const std::string clean = CleanNumberText(text);
  double value;
  if (m_bReal) {
    value = std::strtod(clean.c_str(), nullptr);
    // Printing with the step's decimals and reading it back rounds the value, e.g. 1.26 with step
    // 0.1 becomes 1.3.
    value = std::strtod(FormatFixed(value, m_Decimals).c_str(), nullptr);
    // The cleaned text is kept so partial input such as "1." is shown as typed rather than
    // reformatted.
    m_PendingText = clean;
  } else {
    int64_t n = ReadInt32Saturated(clean.c_str());
    m_PendingText.clear();
    if (clean == "-") {
      m_PendingText = "-";
    } else if (!clean.empty() && clean[0] == '-' && ReadInt32Saturated(clean.c_str() + 1) == n) {
      m_PendingText = "-" + std::to_string(n);  // minus zero being typed
    }
    const int64_t lo = TypeMinOf(m_TypeCode), hi = TypeMaxOf(m_TypeCode);
    if (n < lo || n > hi) {
      // Saturation replaces the typed text, so the pending text is dropped and the clamped number
      // is shown instead.
      n = n < lo ? lo : hi;
      m_PendingText.clear();
    }
    value = static_cast<double>(n);
  }
  // Text with nothing numeric in it, such as "abc", counts as an empty field.
  if (clean.empty()) {
    m_bPendingEmpty = 1;
    return EmptyValue();
  }
  m_bPendingEmpty = 0;
  return value;
}

double cEditValLogic::Clamp(double value) const {
  if (value < m_Min) return m_Min;
  if (value > m_Max) return m_Max;
  return value;
}

std::string cEditValLogic::Format(double value) const {
  if (m_bReal) return FormatFixed(value, m_Decimals);
  return std::to_string(static_cast<long long>(value));
}

bool cEditValLogic::ShownText(double value, bool force, std::string& out) const {
  const double clamped = Clamp(value);
  const bool changed = clamped != value;
  // A blank field keeps its empty text even when a value is passed in.
  if (m_bPendingEmpty) return false;
  if (m_bReal) {
    if (force || changed) {
      out = Format(clamped);
      return true;
    }
    if (m_PendingText.empty()) return false;
    out = m_PendingText;
    return true;
  }
  // Integers always get text, either the pending "-" or "-0" or the formatted clamped value.
  out = m_PendingText.empty() ? Format(clamped) : m_PendingText;
  return true;
}

bool cEditValLogic::ValueText(double value, std::string& out) {
  m_bPendingEmpty = 0;
  return ShownText(value, true, out);
}

double cEditValLogic::Taken(const std::string& text) { return Clamp(Parse(text)); }

double cEditValLogic::Stepped(const std::string& text, int delta) {
  const double value = Parse(text) + static_cast<double>(delta) * m_Step;
  m_bPendingEmpty = 0;
  // Pending text is cleared so the stepped value is shown formatted, not the typed text.
  m_PendingText.clear();
  return Clamp(value);
}

double cEditValLogic::Leaving(const std::string& text) {
  const double value = Parse(text);
  // Only an empty field is replaced; its pending state is cleared so the next ShownText writes
  // EmptyValue.
  if (!m_bPendingEmpty) return value;
  m_bPendingEmpty = 0;
  m_PendingText.clear();
  return EmptyValue();
}
