#include "editor/controls/edit_val_logic.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// One field set up as a dialog would; Typed runs what OnUpdate does with a
// text the user left in the edit and gives the text shown afterwards.
struct cField {
  cEditValLogic logic;
  cField(int code, double lo, double hi, double step) { logic.Setup(code, lo, hi, step); }
  std::string Typed(const std::string& text) {
    double v = logic.Parse(text);
    std::string out = text;
    if (!logic.m_bPendingEmpty) logic.ShownText(v, false, out);
    return out;
  }
  std::string Stepped(const std::string& text, int delta) {
    std::string out = text;
    logic.ValueText(logic.Stepped(text, delta), out);
    return out;
  }
};

TEST(EditValLogic, TypedTextShownTakenAndPendingEmpty) {
  const struct {
    int code;
    double lo, hi, step;
    const char* text;
    int delta;  // 0: typed text; else up-down steps from the text
    const char* shown;
    double taken;
    int pendingEmpty;
  } cases[] = {
      // integers: reduced to their number at once, kept within the range
      {kValInt, 0, 999, 1, "1500", 0, "999", 999, 0},
      {kValInt, 0, 999, 1, "12a3", 0, "123", 123, 0},
      {kValInt, 0, 999, 1, "1.5", 0, "1", 1, 0},
      {kValInt, 0, 999, 1, "3-4", 0, "34", 34, 0},
      {kValInt, 0, 999, 1, "abc", 0, "abc", 0, 1},
      {kValInt, 5, 10, 1, "", 0, "", 5, 1},
      {kValInt, 5, 10, 1, "xyz", 0, "xyz", 5, 1},
      // double-byte characters go whole, digits around them stay
      {kValInt, 0, 999, 1,
       "4\x82\x54"
       "6",
       0, "46", 46, 0},
      {kValInt, 0, 999, 1, "\x82\x50\x82\x51", 0, "\x82\x50\x82\x51", 0, 1},
      // a minus being typed stays; the stored value is within the range
      {kValInt, -10, 10, 1, "-", 0, "-", 0, 0},
      {kValInt, -10, 10, 1, "-7", 0, "-7", -7, 0},
      {kValInt, 1, 999, 1, "-", 0, "-", 1, 0},
      {kValInt, 5, 9, 1, "-0", 0, "-0", 5, 0},
      {kValInt, -9, 9, 1, "-00", 0, "-0", 0, 0},
      {kValInt, 0, 999, 1, "-5", 0, "0", 0, 0},
      // beyond 32 bits: saturated, then the type's range, then the field's
      {kValInt, INT_MIN, INT_MAX, 1, "99999999999", 0, "2147483647", INT_MAX, 0},
      {kValInt, INT_MIN, INT_MAX, 1, "-99999999999", 0, "-2147483648", INT_MIN, 0},
      {kValChar, -20, 20, 1, "300", 0, "20", 20, 0},
      {kValChar, -20, 20, 1, "-200", 0, "-20", -20, 0},
      {kValUChar, 0, 255, 1, "-5", 0, "0", 0, 0},
      {kValUChar, 0, 255, 1, "99999999999", 0, "255", 255, 0},
      {kValShort, 0, 32767, 1, "40000", 0, "32767", 32767, 0},
      // reals keep what was typed (cleaned) and round to the step's decimals
      {kValDouble, 0, 9.9, 0.1, "1.26", 0, "1.26", 1.3, 0},
      {kValDouble, 0, 9.9, 0.1, "1a.2", 0, "1.2", 1.2, 0},
      {kValDouble, 0, 9.9, 0.1, "12.5", 0, "9.9", 9.9, 0},
      {kValDouble, 0, 9.9, 0.1, "-", 0, "-", 0, 0},
      {kValDouble, 0.5, 9.9, 0.1, "-", 0, "0.5", 0.5, 0},
      {kValDouble, 0, 9.9, 0.1, "abc", 0, "abc", 0, 1},
      {kValDouble, 0, 360, 0.25, "10.125", 0, "10.125", 10.12, 0},
      // the up-down: steps summed wide and held within the range
      {kValUChar, 0, 7, 1, "0", -1, "0", 0, 0},
      {kValUChar, 0, 7, 1, "7", 1, "7", 7, 0},
      {kValInt, 0, 999, 10, "995", 1, "999", 999, 0},
      {kValInt, INT_MIN, INT_MAX, 1, "2147483647", 1, "2147483647", INT_MAX, 0},
      {kValInt, 5, 10, 1, "", 1, "6", 6, 0},
      {kValInt, -10, 10, 1, "-", -1, "-1", -1, 0},
      {kValDouble, 0, 9.9, 0.1, "1.2", 1, "1.3", 1.3, 0},
      {kValDouble, 0, 9.9, 0.1, "0.05", -1, "0.0", 0, 0},
  };
  for (const auto& c : cases) {
    cField f(c.code, c.lo, c.hi, c.step);
    const std::string shown = c.delta ? f.Stepped(c.text, c.delta) : f.Typed(c.text);
    const std::string what = std::string("text \"") + c.text + "\" delta " + std::to_string(c.delta);
    EXPECT_EQ(shown, c.shown) << what;
    EXPECT_EQ(f.logic.m_bPendingEmpty, c.pendingEmpty) << what;
    EXPECT_DOUBLE_EQ(f.logic.Taken(shown), c.taken) << what;
  }
}

TEST(EditValLogic, LeavingTheField) {
  const struct {
    int code;
    double lo, hi, step;
    const char* text;
    const char* shown;
  } cases[] = {
      {kValInt, 3, 9, 1, "abc", "3"},  // empty: the minimum when positive
      {kValInt, -5, 9, 1, "", "0"},    // else 0
      {kValDouble, 0, 9.9, 0.1, "1.26", "1.3"},
      {kValDouble, 0, 9.9, 0.1, "2", "2.0"},
      {kValInt, -9, 9, 1, "-", "-"},  // a lone minus stays as typed
  };
  for (const auto& c : cases) {
    cField f(c.code, c.lo, c.hi, c.step);
    f.Typed(c.text);
    std::string out = c.text;
    f.logic.ValueText(f.logic.Leaving(c.text), out);
    EXPECT_EQ(out, c.shown) << c.text;
    EXPECT_EQ(f.logic.m_bPendingEmpty, 0) << c.text;
  }
}

TEST(EditValLogic, TypeLimits) {
  const struct {
    int code;
    int64_t lo, hi;
  } cases[] = {
      {kValChar, -128, 127},  {kValUChar, 0, 255},         {kValShort, -32768, 32767},
      {kValUShort, 0, 65535}, {kValInt, INT_MIN, INT_MAX}, {kValUInt, 0, 4294967295LL},
      {kValDouble, 0, 0},     {kValOther, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypeMinOf(c.code), c.lo) << c.code;
    EXPECT_EQ(TypeMaxOf(c.code), c.hi) << c.code;
  }
  EXPECT_EQ(TypeMax<char>(TypeCode<char>()), 127);
  EXPECT_EQ(TypeMin<short>(TypeCode<short>()), -32768);
  EXPECT_EQ(TypeMax<unsigned char>(TypeCode<unsigned char>()), 255);
  EXPECT_EQ(TypeCode<double>(), kValDouble);
  EXPECT_EQ(TypeCode<long long>(), kValOther);
}

TEST(EditValLogic, CountDecimals) {
  const struct {
    double step;
    int decimals;
  } cases[] = {{0.1, 1}, {0.25, 2}, {1.0, 0}, {5, 0}, {0.05, 2}, {12.5, 1}, {0.001, 3}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(CountDecimals(c.step), c.decimals) << c.step;
}

TEST(EditValLogic, FullWidthCompositionAndCharFilter) {
  EXPECT_EQ(FullWidthToAscii("１２３４５６７８９０"), "1234567890");
  EXPECT_EQ(FullWidthToAscii("－１．５"), "-1.5");
  EXPECT_EQ(FullWidthToAscii("１ａ2あ２"), "12");           // full-width letter, ASCII and kana dropped
  EXPECT_EQ(FullWidthToAscii(std::string("\x82", 1)), "");  // half a character
  for (unsigned c : {48u, 57u, 45u, 46u, 8u, 22u, 33u, 39u}) EXPECT_TRUE(EditValAcceptsChar(c)) << c;
  for (unsigned c : {0u, 97u, 90u, 43u, 40u, 127u, 0x8250u}) EXPECT_FALSE(EditValAcceptsChar(c)) << c;
}

}  // namespace
