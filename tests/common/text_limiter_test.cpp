// The limited text edit: character counting, the bounded item read and the
// line limiter that runs on every keystroke.
#include "common/text_limiter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Shift-JIS bytes of "ア", "イ", "ウ", "エ" (two bytes each; "ソ" has a trail
// byte equal to a backslash).
const std::string kA = "\x83\x41", kI = "\x83\x43", kU = "\x83\x45", kE = "\x83\x47", kSo = "\x83\x5C";

cTextLimits Limits(int lines, int line_len, int dbcs = 0) {
  cTextLimits l;
  l.m_MaxLines = lines;
  l.m_MaxLineLen = line_len;
  l.m_DoubleByte = dbcs;
  return l;
}

// One keystroke: the edit now shows text with the caret at sel; before it
// showed prev with the caret at prev_sel.
cTextLimitResult Type(const std::string& prev, int prev_sel, const std::string& text, int sel,
                      const cTextLimits& limits, int backspace = 0) {
  cTextLimitInput in;
  in.m_PrevText = prev;
  in.m_PrevSelStart = in.m_PrevSelEnd = prev_sel;
  in.m_Text = text;
  in.m_SelStart = in.m_SelEnd = sel;
  in.m_bBackspace = backspace;
  return LimitText(in, limits);
}

cTextLimitResult Attach(const std::string& text, const cTextLimits& limits) {
  cTextLimitInput in;
  in.m_PrevText = in.m_Text = text;
  in.m_bAttaching = 1;
  return LimitText(in, limits);
}

TEST(TextLimiterTest, CountTextCharsCountsDoubleByteCharactersOnceAndLineFeedsNever) {
  struct Case {
    std::string text;
    int chars;
  } cases[] = {
      {"", 0},           {"abc", 3},
      {kA + kI + kU, 3}, {kSo + "x", 2},  // the trail byte 0x5C is not a separate character
      {"a\nb", 2},       {"a\r\nb", 3},   // CR counts, LF does not
      {"a\x83", 2},                       // a lead byte at the end counts as a byte
      {"\x83\n", 1},                      // a lead byte without a valid trail
  };
  for (const Case& c : cases) EXPECT_EQ(CountTextChars(c.text.c_str()), c.chars) << c.text;
  EXPECT_EQ(CountTextChars(nullptr), 0);
}

TEST(TextLimiterTest, BoundedItemTextReadsAtMostCountLessOneBytesInWholeCharacters) {
  struct Case {
    std::string text;
    int max_count;
    std::string expected;
  } cases[] = {
      {"ABCDEFGHI", 9, "ABCDEFGH"},  // a field of 8: the ninth byte is dropped
      {"ABCDEFGH", 9, "ABCDEFGH"},
      {"a" + kA + kI + kU, 7, "a" + kA + kI},  // never half a character
      {kA + kI + kU + kE, 7, kA + kI + kU},
      {"ab\x83", 10, "ab"},  // a lead byte an earlier cut left behind
      {"abc", 1, ""},
      {"abc", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BoundedItemText(c.text.c_str(), c.max_count), c.expected) << c.text;
  // Never more than the 5,120-byte buffer holds.
  std::string huge(9000, 'x');
  EXPECT_EQ(BoundedItemText(huge.c_str(), 100000).size(), 5119u);
  EXPECT_EQ(BoundedItemText(nullptr, 10), "");
}

TEST(TextLimiterTest, SingleLineOfEightBytesKeepsEightBytes) {
  // cCtrlTextParam::Set(id, s, 8, 0): total 9, one line, default line length.
  std::string typed = BoundedItemText("ABCDEFGHI", 9);
  cTextLimitResult r = Type("ABCDEFGH", 8, typed, 8, Limits(1, 1024));
  EXPECT_EQ(r.m_Text, "ABCDEFGH");
  EXPECT_FALSE(r.m_bRefused);
}

TEST(TextLimiterTest, DoubleByteSingleLineCountsCharacters) {
  // Set(id, s, 3, 1): three characters, read through 2 x 4 - 1 bytes.
  cTextLimits three = Limits(1, 3, 1);
  cTextLimitResult ok = Type(kA + kI, 4, BoundedItemText((kA + kI + kU).c_str(), 7), 6, three);
  EXPECT_EQ(ok.m_Text, kA + kI + kU);
  EXPECT_FALSE(ok.m_bRefused);
  // A fourth character (here single-byte) is refused; the caret goes back.
  cTextLimitResult refused = Type("abc", 3, "abcd", 4, three);
  EXPECT_EQ(refused.m_Text, "abc");
  EXPECT_TRUE(refused.m_bRefused);
  EXPECT_EQ(refused.m_SelStart, 3);
}

TEST(TextLimiterTest, EleventhCharacterWrapsIntoTheNextLine) {
  const cTextLimits two_by_ten = Limits(2, 10);
  struct Case {
    std::string typed;
    int sel;
    std::string expected;
    int expected_sel;
  } cases[] = {
      // at the end of line 1: the new character starts line 2, caret after it
      {"ABCDEFGHIJX\r\nKL", 11, "ABCDEFGHIJ\r\nXKL", 13},
      // in the middle: the last character moves, the caret stays
      {"ABCXDEFGHIJ\r\nKL", 4, "ABCXDEFGHI\r\nJKL", 4},
      // on the last line, without a following line
      {"ABCDEFGHIJX", 11, "ABCDEFGHIJ\r\nX", 13},
  };
  for (const Case& c : cases) {
    cTextLimitResult r = Type("", 0, c.typed, c.sel, two_by_ten);
    EXPECT_EQ(r.m_Text, c.expected) << c.typed;
    EXPECT_EQ(r.m_SelStart, c.expected_sel) << c.typed;
    EXPECT_FALSE(r.m_bRefused) << c.typed;
  }
}

TEST(TextLimiterTest, WrapNeverSplitsADoubleByteCharacter) {
  // Five bytes per line: "アイ" fits (4 bytes), "ウ" would straddle the limit.
  cTextLimitResult r = Type("", 0, kA + kI + kU, 6, Limits(2, 5));
  EXPECT_EQ(r.m_Text, kA + kI + "\r\n" + kU);
  // In characters, three fit.
  cTextLimitResult c = Type("", 0, kA + kI + kU + kE, 8, Limits(2, 3, 1));
  EXPECT_EQ(c.m_Text, kA + kI + kU + "\r\n" + kE);
}

TEST(TextLimiterTest, ThirdLineIsRefusedAndTheCaretReturns) {
  const cTextLimits two_by_ten = Limits(2, 10);
  // Enter at the end of line 1.
  cTextLimitResult enter = Type("AB\r\nCD", 2, "AB\r\n\r\nCD", 4, two_by_ten);
  EXPECT_TRUE(enter.m_bRefused);
  EXPECT_EQ(enter.m_Text, "AB\r\nCD");
  EXPECT_EQ(enter.m_SelStart, 2);
  EXPECT_EQ(enter.m_SelEnd, 2);
  // A character that would push line 2's surplus into a third line.
  cTextLimitResult full = Type("ABCDEFGHIJ\r\nKLMNOPQRST", 4, "ABCDXEFGHIJ\r\nKLMNOPQRST", 5, two_by_ten);
  EXPECT_TRUE(full.m_bRefused);
  EXPECT_EQ(full.m_Text, "ABCDEFGHIJ\r\nKLMNOPQRST");
  EXPECT_EQ(full.m_SelStart, 4);
  // A line break pasted over a selection (the text got shorter): the
  // caret returns to the last accepted selection.
  cTextLimitInput in;
  in.m_PrevText = "ABCDEF\r\nGH";
  in.m_PrevSelStart = 1;
  in.m_PrevSelEnd = 5;
  in.m_Text = "A\r\nF\r\nGH";
  in.m_SelStart = in.m_SelEnd = 3;
  cTextLimitResult paste = LimitText(in, two_by_ten);
  EXPECT_TRUE(paste.m_bRefused);
  EXPECT_EQ(paste.m_SelStart, 1);
  EXPECT_EQ(paste.m_SelEnd, 5);
}

TEST(TextLimiterTest, BackspaceJoinIsRefusedOntoAFullLine) {
  struct Case {
    const char* what;
    std::string prev;
    int caret;  // start of the line whose break Backspace deletes
    cTextLimits limits;
    bool refused;
  } cases[] = {
      {"line 1 full", "ABCDEFGHIJ\r\nKL", 12, Limits(2, 10), true},
      {"line 1 has room", "ABCDEFGHI\r\nKL", 11, Limits(2, 10), false},
      // at line 3, line 2 counts with the CR LF before it
      {"line 2 + CR LF reaches 10", "AB\r\nCDEFGHIJ\r\nXY", 14, Limits(3, 10), true},
      {"line 2 + CR LF is 9", "AB\r\nCDEFGHI\r\nXY", 13, Limits(3, 10), false},
      // in characters CR counts 1 and LF 0
      {"characters: line 2 + CR is 9", "AB\r\nCDEFGHIJ\r\nXY", 14, Limits(3, 10, 1), false},
  };
  for (const Case& c : cases) {
    std::string typed = c.prev;
    typed.erase(c.caret - 2, 2);
    cTextLimitResult r = Type(c.prev, c.caret, typed, c.caret - 2, c.limits, 1);
    EXPECT_EQ(r.m_bRefused != 0, c.refused) << c.what;
    if (c.refused) {
      EXPECT_EQ(r.m_Text, c.prev) << c.what;
      EXPECT_EQ(r.m_SelStart, c.caret) << c.what;
    } else {
      EXPECT_LE(CountTextLines(r.m_Text), c.limits.m_MaxLines) << c.what;
    }
  }
  // The join of a line with room re-wraps what no longer fits.
  cTextLimitResult joined = Type("ABCDEFGHI\r\nKL", 11, "ABCDEFGHIKL", 9, Limits(2, 10), 1);
  EXPECT_EQ(joined.m_Text, "ABCDEFGHIK\r\nL");
  EXPECT_EQ(joined.m_SelStart, 9);
  // Without Backspace held (Delete at the end of line 1) the rule does not apply.
  cTextLimitResult del = Type("ABCDEFGHIJ\r\nKL", 10, "ABCDEFGHIJKL", 10, Limits(2, 10), 0);
  EXPECT_FALSE(del.m_bRefused);
  EXPECT_EQ(del.m_Text, "ABCDEFGHIJ\r\nKL");
}

TEST(TextLimiterTest, CaretNeverLandsBetweenCrAndLf) {
  for (int sel : {0, 1, 2, 3, 4, 5, 6, 99}) {
    cTextLimitResult r = Type("AB\r\nCD", 0, "AB\r\nCD", sel, Limits(2, 10));
    for (int edge : {r.m_SelStart, r.m_SelEnd}) {
      ASSERT_LE(edge, static_cast<int>(r.m_Text.size()));
      EXPECT_FALSE(edge > 0 && r.m_Text[edge - 1] == '\r' && r.m_Text[edge] == '\n') << sel;
    }
  }
  EXPECT_EQ(Type("", 0, "AB\r\nCD", 3, Limits(2, 10)).m_SelStart, 4);
  EXPECT_EQ(Type("", 0, "AB\r\nCD", 99, Limits(2, 10)).m_SelStart, 6);
}

TEST(TextLimiterTest, AttachBringsAnOverlongTextWithinTheLimits) {
  // Wrapped into lines, then cut to the allowed number of lines.
  EXPECT_EQ(Attach("ABCDEFGHIJKLMNOPQRSTUVWXYZ", Limits(2, 10)).m_Text, "ABCDEFGHIJ\r\nKLMNOPQRST");
  EXPECT_EQ(Attach("a\r\nb\r\nc\r\nd", Limits(2, 10)).m_Text, "a\r\nb");
  // A name of six characters in a field of three.
  EXPECT_EQ(Attach("ABCDEF", Limits(1, 3, 1)).m_Text, "ABC");
  EXPECT_FALSE(Attach("ABCDEF", Limits(1, 3, 1)).m_bRefused);
  EXPECT_EQ(Attach("fits", Limits(1, 10)).m_Text, "fits");
}

TEST(TextLimiterTest, WithoutLimitsTheTextStaysAsTyped) {
  cTextLimitResult r = Type("x", 1, "a\r\nb\r\nc\r\nd", 9, Limits(0, 0));
  EXPECT_EQ(r.m_Text, "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(r.m_SelStart, 9);
  EXPECT_EQ(CountTextLines(""), 1);
  EXPECT_EQ(CountTextLines("a\r\n"), 2);
}

}  // namespace
