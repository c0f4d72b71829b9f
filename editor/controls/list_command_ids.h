// The command ids of the record lists' seven slots (cut, copy, paste,
// append, insert, clear, delete) by list type (1 to 4) and style (0: Ctrl+I
// appends and Delete clears; 1: Ctrl+I inserts and Delete deletes), with the
// accelerator table and popup menu that carry them (list_commands.rc).
#pragma once
#include <cstdint>

enum { kListSlotCount = 7 };
enum {
  kListSlotCut,
  kListSlotCopy,
  kListSlotPaste,
  kListSlotAppend,
  kListSlotInsert,
  kListSlotClear,
  kListSlotDelete
};

struct cListCommandSet {
  int m_Type, m_Style;
  int m_AccelTable;
  uint16_t m_Accel[kListSlotCount];
  int m_Menu;
  uint16_t m_Popup[kListSlotCount];
};

// The set of (type, style), or null for a type outside 1..4 or a style
// outside 0..1.
const cListCommandSet* FindListCommandSet(int type, int style);

// The ids a list carries from construction until its commands are set up.
extern const uint16_t kListDefaultAccelIds[kListSlotCount];
extern const uint16_t kListDefaultMenuIds[kListSlotCount];
