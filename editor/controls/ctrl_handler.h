// A page's command table: entries {control kind, control id, handler}; the
// page calls the handler of the first entry that matches a WM_COMMAND.
#pragma once
#include <cstdint>

class cCtrlHandler {
 public:
  int32_t m_nKind = 0;  // control kind of the wrapper (1 plain, 2 and 3 edits, 5 check, 7 combo, 8 list)
  uint16_t m_wId = 0;
  void (*m_pfnHandler)(void* page) = nullptr;

  // The low word is the id and the high word the change notification of
  // the kind: BN_CLICKED (0) for buttons and check boxes, EN_CHANGE
  // (0x300) for edits, CBN_SELCHANGE / LBN_SELCHANGE (1) for combo boxes
  // and lists; an entry of any other kind never matches.
  bool Matches(uint32_t wparam) const {
    const uint32_t id = wparam & 0xFFFF, code = (wparam >> 16) & 0xFFFF;
    if (id != m_wId) return false;
    switch (m_nKind) {
      case 1:
      case 5:
        return code == 0;
      case 2:
      case 3:
        return code == 0x300;
      case 7:
      case 8:
        return code == 1;
      default:
        return false;
    }
  }
};

// Calls the handler of the first matching entry: true when one ran.
inline bool RunCtrlHandler(const cCtrlHandler* table, int count, uint32_t wparam, void* page) {
  for (int i = 0; i < count; ++i)
    if (table[i].Matches(wparam)) {
      if (table[i].m_pfnHandler) table[i].m_pfnHandler(page);
      return true;
    }
  return false;
}
