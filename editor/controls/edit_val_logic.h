// The rules of the numeric edit (cCtrlEditVal<T>) without a window: which
// text can form a number, how it is parsed, rounded and clamped, what the
// edit shows while the user types, and the up-down step. The Win32 wrapper
// reads the edit, calls these and writes the text back.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

// Type codes of the bound number.
enum {
  kValChar = 0,
  kValUChar = 1,
  kValShort = 2,
  kValUShort = 3,
  kValInt = 4,
  kValUInt = 5,
  kValFloat = 6,
  kValDouble = 7,
  kValOther = -1,
};

template <class T>
constexpr int TypeCode() {
  if (std::is_same<T, char>::value || std::is_same<T, signed char>::value) return kValChar;
  if (std::is_same<T, unsigned char>::value) return kValUChar;
  if (std::is_same<T, short>::value) return kValShort;
  if (std::is_same<T, unsigned short>::value) return kValUShort;
  if (std::is_same<T, int>::value) return kValInt;
  if (std::is_same<T, unsigned int>::value) return kValUInt;
  if (std::is_same<T, float>::value) return kValFloat;
  if (std::is_same<T, double>::value) return kValDouble;
  return kValOther;
}

// The limits of an integer type code (0 and 0 for reals and other types).
int64_t TypeMaxOf(int type_code);
int64_t TypeMinOf(int type_code);
template <class T>
T TypeMax(int type_code) {
  return static_cast<T>(TypeMaxOf(type_code));
}
template <class T>
T TypeMin(int type_code) {
  return static_cast<T>(TypeMinOf(type_code));
}

// The number of decimals of a step: 0.1 gives 1, 0.25 gives 2, 1.0 and 5 give 0.
int CountDecimals(double value);

// Keeps of a text what can form a number: double-byte characters go whole;
// a byte stays when it is a digit, a period, or a minus sign at the start.
std::string CleanNumberText(const std::string& text);

// Maps a composition result of the input method to the characters the edit
// takes: each full-width digit, minus or period becomes its ASCII form;
// every other character (single- or double-byte) is dropped.
std::string FullWidthToAscii(const std::string& sjis);

// Whether WM_CHAR passes a character on to the edit: digits, minus, period
// and codes 1 to 39 (control keys, space and some punctuation).
bool EditValAcceptsChar(unsigned code);

// The parse and display state of one numeric edit. Integers are handled in
// 64 bits and reals as double, whatever T is; the wrapper converts.
class cEditValLogic {
 public:
  // Limits and step of the field; decimals come from the step.
  void Setup(int type_code, double minimum, double maximum, double step);

  // Parses the edit's text (GetValue): cleans it, reads the number
  // (integers saturate at the 32-bit range, then clamp to the type's
  // range; reals round to the step's decimals) and sets the pending state
  // (empty text, a lone minus, minus zero, a real as typed). Not clamped
  // to minimum..maximum.
  double Parse(const std::string& text);
  // The value within minimum..maximum.
  double Clamp(double value) const;
  // SetText: clamps the value and gives in `out` the text to show; false
  // when the edit keeps its text (pending empty, or a real that is neither
  // forced nor corrected and has no pending text).
  bool ShownText(double value, bool force, std::string& out) const;
  // SetValue: clears the pending-empty flag, then ShownText forced.
  bool ValueText(double value, std::string& out);
  // What the field stores (TakeData): the parsed text within
  // minimum..maximum, so a lone "-" or an out-of-range number never reaches
  // the record.
  double Taken(const std::string& text);
  // The value an up-down step gives: the parsed text plus delta steps,
  // summed in double and held within minimum..maximum; clears the pending
  // state.
  double Stepped(const std::string& text, int delta);
  // The value shown when the field loses the focus: an empty field gives
  // the minimum when it is positive, else 0 (and leaves the pending state).
  double Leaving(const std::string& text);
  // The minimum when it is positive, else 0: the value of an empty field.
  double EmptyValue() const { return m_Min > 0 ? m_Min : 0; }
  // The text of a value with the field's decimals (reals) or "%d".
  std::string Format(double value) const;

  int m_TypeCode = kValOther;
  int m_bReal = 0;
  double m_Min = 0, m_Max = 0, m_Step = 0;
  int m_Decimals = 0;
  int m_bPendingEmpty = 0;
  std::string m_PendingText;
};
