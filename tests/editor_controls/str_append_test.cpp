#include "editor/controls/str_append.h"

#include <gtest/gtest.h>

TEST(StrAppendf, AppendsFormattedTextToWhatIsThere) {
  std::string s = "×";
  StrAppendf(s, "%d %s", 3, "a");
  StrAppendf(s, "%s", "");
  EXPECT_EQ(s, "×3 a");
}

// Texts beyond the usual 5120-byte buffer are appended whole, never cut and
// never written past a buffer (the sanitizers watch the native run).
TEST(StrAppendf, AppendsTextsLongerThanTheBufferWhole) {
  for (size_t length : {5118u, 5119u, 5120u, 5121u, 20000u}) {
    std::string s = "<";
    std::string big(length, 'x');
    StrAppendf(s, "%s>", big.c_str());
    ASSERT_EQ(s.size(), length + 2) << length;
    EXPECT_EQ(s.front(), '<');
    EXPECT_EQ(s.back(), '>');
  }
}
