// Message sequences on a list box that the record list relies on, with what
// each query answers. Run natively on cFakeListBox and under Wine on a real
// list box (four visible rows) through the same port, so the fake acts as
// the real one where it matters.
#pragma once
#include <string>
#include <vector>

#include "editor/controls/list_box_port.h"

// Every op from kLbCount on is a query and every one before it is an action, because LbIsQuery
// compares op >= kLbCount; a new action must go before kLbCount and a new query after it.
enum eLbOp {
  kLbReset,
  kLbAdd,
  kLbSetTop,
  kLbSetCur,
  kLbSetSel,
  kLbSetCaret,
  kLbSetAnchor,
  kLbCount,
  kLbTop,
  kLbCur,
  kLbSel,
  kLbCaret,
  kLbAnchor,
};
struct cLbStep {
  eLbOp m_Op;
  // m_A is the row for most ops, the row count for kLbAdd and the select flag for kLbSetSel, whose
  // row is m_B; steps written with fewer values get 0 for the rest.
  int m_A, m_B;
  int m_Expect;  // queries only
};
// m_bMulti asks for an extended-selection box, which answers LB_SETCURSEL and LB_SETSEL
// differently from a single-selection one.
struct cLbSequence {
  const char* m_Name;
  bool m_bMulti;
  std::vector<cLbStep> m_Steps;
};

inline bool LbIsQuery(eLbOp op) { return op >= kLbCount; }

// Runs the steps; the answers of the queries, in order.
inline std::vector<int> RunLbSequence(iListBoxPort& box, const cLbSequence& seq) {
  // Holds only the answers of queries, in step order, so it lines up entry by entry with
  // LbExpected.
  std::vector<int> answers;
  for (const cLbStep& s : seq.m_Steps) {
    switch (s.m_Op) {
      case kLbReset:
        box.ResetContent();
        break;
      case kLbAdd:
        // Rows are named "row 0", "row 1" and so on; no query reads the text, and an m_A of 0 adds
        // nothing.
        for (int i = 0; i < s.m_A; ++i) box.AddString("row " + std::to_string(i));
        break;
      case kLbSetTop:
        box.SetTopIndex(s.m_A);
        break;
      case kLbSetCur:
        box.SetCurSel(s.m_A);
        break;
      case kLbSetSel:
        box.SetSel(s.m_A, s.m_B);
        break;
      case kLbSetCaret:
        box.SetCaretIndex(s.m_A);
        break;
      case kLbSetAnchor:
        box.SetAnchorIndex(s.m_A);
        break;
      case kLbCount:
        answers.push_back(box.GetCount());
        break;
      case kLbTop:
        answers.push_back(box.GetTopIndex());
        break;
      case kLbCur:
        answers.push_back(box.GetCurSel());
        break;
      case kLbSel:
        // Any positive answer becomes 1 and other answers stay as they are, so a box that marks a
        // selected row with some other positive value still matches an expected 1; -1 for a row
        // outside the list is kept.
        answers.push_back(box.GetSel(s.m_A) > 0 ? 1 : box.GetSel(s.m_A));
        break;
      case kLbCaret:
        answers.push_back(box.GetCaretIndex());
        break;
      case kLbAnchor:
        answers.push_back(box.GetAnchorIndex());
        break;
    }
  }
  return answers;
}

// Collects m_Expect from the queries only, so equal vectors from RunLbSequence and this mean every
// query answered as written.
inline std::vector<int> LbExpected(const cLbSequence& seq) {
  std::vector<int> out;
  for (const cLbStep& s : seq.m_Steps)
    if (LbIsQuery(s.m_Op)) out.push_back(s.m_Expect);
  return out;
}

// Built once, on the first call, as a function-local static. The expected numbers assume four
// visible rows: with 10 rows, LB_SETTOPINDEX 8 gives 10 - 4 = 6.
inline const std::vector<cLbSequence>& LbSequences() {
  // clang-format off
  static const std::vector<cLbSequence> kSeqs = {
      {"extended box ignores LB_SETCURSEL", true,
       {{kLbReset}, {kLbAdd, 5}, {kLbSetCur, 2}, {kLbSel, 2, 0, 0}, {kLbSetSel, 1, 1}, {kLbSetCur, 3},
        {kLbSel, 1, 0, 1}, {kLbSel, 3, 0, 0}}},
      {"LB_SETSEL -1 sets every row", true,
       {{kLbReset}, {kLbAdd, 4}, {kLbSetSel, 1, -1}, {kLbSel, 0, 0, 1}, {kLbSel, 3, 0, 1}, {kLbSetSel, 0, -1},
        {kLbSel, 0, 0, 0}, {kLbSel, 3, 0, 0}}},
      {"caret and anchor apart from the selection", true,
       {{kLbReset}, {kLbAdd, 5}, {kLbSetSel, 1, 1}, {kLbSetCaret, 3}, {kLbSetAnchor, 4}, {kLbSel, 3, 0, 0},
        {kLbSel, 4, 0, 0}, {kLbCaret, 0, 0, 3}, {kLbAnchor, 0, 0, 4}, {kLbSetSel, 0, 1}, {kLbCaret, 0, 0, 3},
        {kLbSetAnchor, -1}, {kLbAnchor, 0, 0, -1}, {kLbSetCaret, -1}, {kLbCaret, 0, 0, 3}}},
      {"LB_RESETCONTENT clears selection and top row", true,
       {{kLbReset}, {kLbAdd, 10}, {kLbSetSel, 1, 2}, {kLbSetTop, 3}, {kLbTop, 0, 0, 3}, {kLbReset},
        {kLbTop, 0, 0, 0}, {kLbAdd, 10}, {kLbSel, 2, 0, 0}, {kLbAnchor, 0, 0, -1}}},
      {"LB_SETTOPINDEX clamped to the last full page", false,
       {{kLbReset}, {kLbAdd, 10}, {kLbSetTop, 5}, {kLbTop, 0, 0, 5}, {kLbSetTop, 8}, {kLbTop, 0, 0, 6},
        {kLbSetTop, 20}, {kLbTop, 0, 0, 6}, {kLbReset}, {kLbAdd, 2}, {kLbSetTop, 1}, {kLbTop, 0, 0, 0}}},
      {"LB_GETSEL outside the rows is not selected", true,
       {{kLbReset}, {kLbAdd, 3}, {kLbSetSel, 1, -1}, {kLbSel, 3, 0, -1}, {kLbSel, -1, 0, -1}, {kLbCount, 0, 0, 3}}},
      {"moving the caret scrolls its row into view", true,
       {{kLbReset}, {kLbAdd, 10}, {kLbSetTop, 5}, {kLbSetCaret, 1}, {kLbTop, 0, 0, 1}, {kLbSetCaret, 8},
        {kLbTop, 0, 0, 5}, {kLbSetTop, 2}, {kLbSetCaret, 3}, {kLbTop, 0, 0, 2}}},
      {"LB_SETCURSEL scrolls its row into view", false,
       {{kLbReset}, {kLbAdd, 10}, {kLbSetTop, 6}, {kLbSetCur, 0}, {kLbTop, 0, 0, 0}, {kLbSetCur, 9},
        {kLbTop, 0, 0, 6}}},
      {"single selection: LB_SETCURSEL moves selection and caret", false,
       {{kLbReset}, {kLbAdd, 4}, {kLbCur, 0, 0, -1}, {kLbSetCur, 2}, {kLbCur, 0, 0, 2}, {kLbSel, 2, 0, 1},
        {kLbCaret, 0, 0, 2}, {kLbSetCur, 7}, {kLbCur, 0, 0, 2}, {kLbSetCur, -1}, {kLbCur, 0, 0, -1},
        {kLbSel, 2, 0, 0}}},
  };
  // clang-format on
  return kSeqs;
}
