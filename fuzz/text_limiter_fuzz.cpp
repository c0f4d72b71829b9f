// Feeds arbitrary texts, selections and limits to the text limiter that runs
// on every keystroke of a limited edit. Besides crashes it checks what the
// limiter promises: the caret inside the text and never between CR and LF,
// and an accepted text within the line count and every line within the
// line length.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/text_limiter.h"

namespace {

// Units of one line as the limiter counts them.
int LineUnits(const std::string& line, int double_byte) {
  if (!double_byte) return static_cast<int>(line.size());
  return CountTextChars(line.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  cTextLimits limits;
  limits.m_MaxLines = data[0] % 6;
  limits.m_MaxLineLen = data[1] % 24;
  limits.m_DoubleByte = data[2] & 1;
  cTextLimitInput in;
  in.m_bAttaching = (data[2] >> 1) & 1;
  in.m_bBackspace = (data[2] >> 2) & 1;
  size_t split = 8 + (size > 8 ? data[3] % (size - 7) : 0);
  // Texts without NUL bytes, as an edit holds them.
  for (size_t i = 8; i < size; ++i) {
    char c = data[i] ? static_cast<char>(data[i]) : '\n';
    (i < split ? in.m_PrevText : in.m_Text) += c;
  }
  in.m_SelStart = data[4] % (in.m_Text.size() + 3);
  in.m_SelEnd = data[5] % (in.m_Text.size() + 3);
  in.m_PrevSelStart = data[6] % (in.m_PrevText.size() + 3);
  in.m_PrevSelEnd = data[7] % (in.m_PrevText.size() + 3);

  cTextLimitResult r = LimitText(in, limits);
  const std::string& t = r.m_Text;
  for (int edge : {r.m_SelStart, r.m_SelEnd}) {
    if (edge < 0 || edge > static_cast<int>(t.size())) std::abort();
    if (edge > 0 && edge < static_cast<int>(t.size()) && t[edge - 1] == '\r' && t[edge] == '\n') std::abort();
  }
  if (!r.m_bRefused) {
    if (limits.m_MaxLines > 0 && CountTextLines(t) > limits.m_MaxLines) std::abort();
    if (limits.m_MaxLineLen > 0) {
      size_t start = 0;
      while (true) {
        size_t br = t.find("\r\n", start);
        std::string line = t.substr(start, br == std::string::npos ? std::string::npos : br - start);
        // A single character wider than the line is the one thing that
        // cannot be cut.
        if (LineUnits(line, limits.m_DoubleByte) > limits.m_MaxLineLen && line.size() > 2) std::abort();
        if (br == std::string::npos) break;
        start = br + 2;
      }
    }
  }
  std::string bounded = BoundedItemText(in.m_Text.c_str(), data[1] * 4);
  if (bounded.size() > in.m_Text.size()) std::abort();
  return 0;
}
