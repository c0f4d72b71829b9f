// cCtrlText: a (multi-line) edit bound to a std::string that keeps the text
// within a total length, a line length and a line count while the user
// types (the rules are text_limiter.h).
#pragma once
#include <string>

#include "common/ctrl_win32.h"
#include "common/text_limiter.h"

// Base of the edit controls.
class cCtrlEdit : public cCtrl {};

// Attach parameters: Set (id, string, maximum, double-byte flag) gives a
// single line of at most maximum bytes (maximum characters with the flag).
struct cCtrlTextParam {
  int m_Id = 0;
  std::string* m_lpStr = nullptr;
  int m_MaxTotal = 0;  // 0: 4,096
  int m_MaxLine = 0;   // 0: 1,024
  int m_MaxLines = 0;  // 0: 32
  int m_bDoubleByte = 0;
  void Set(int id, std::string* str, int maximum, int double_byte) {
    m_Id = id;
    m_lpStr = str;
    m_MaxTotal = maximum + 1;
    m_MaxLine = double_byte ? maximum : 0;
    m_MaxLines = 1;
    m_bDoubleByte = double_byte;
  }
  // A multi-line text: total bytes, line length and line count.
  void SetLines(int id, std::string* str, int total, int line_len, int lines, int double_byte) {
    m_Id = id;
    m_lpStr = str;
    m_MaxTotal = total;
    m_MaxLine = line_len;
    m_MaxLines = lines;
    m_bDoubleByte = double_byte;
  }
};

class cCtrlText : public cCtrlEdit {
 public:
  using tParam = cCtrlTextParam;
  cCtrlText() { m_Kind = kCtrlText; }

  // Binds the item to the string with the limits (0 takes the default),
  // shows the string and brings an over-long one within the limits.
  void Attach(cDlg* dlg, const cCtrlTextParam& param);
  void ShowData() override;
  void TakeData() override;
  // The limiter, run on every EN_UPDATE.
  void OnUpdate() override;
  // Puts a text into the edit as the program's own change: the limits are
  // applied to it (an over-long text is cut) without moving the caret.
  void SetText(const std::string& text);
  // The edit's text, read as TakeData reads it (ReadCount bytes at most).
  void GetText(std::string& out) const;

  // The byte count GetDlgItemStr may read: twice the total less one with
  // the double-byte flag, else the total.
  int ReadCount() const { return m_bDoubleByte ? 2 * m_MaxTotal - 1 : m_MaxTotal; }

  std::string* m_lpStr = nullptr;
  int m_MaxTotal = 4096;
  int m_MaxLine = 1024;
  int m_MaxLines = 32;
  int m_bDoubleByte = 0;
  int m_bAttaching = 0;
  std::string m_PrevText;
  int m_PrevSelStart = 0, m_PrevSelEnd = 0;
  int m_bInUpdate = 0;
};
