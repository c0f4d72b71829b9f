// What a page hands the item dialog of a record list: the record to edit,
// whether it was inserted just before the dialog opens, and (conditions
// only) whether it belongs to a flow. The dialog copies the request when it
// is created and edits the record in place. Also where the dialog is
// placed: over this list, over another control, or at its own position.
#pragma once
#include <cstdint>

class cEdWorldEvent;

struct cEditRequest {
  void* m_pData = nullptr;  // the record at the list's current data index
  int32_t m_bNew = 0;       // 1: inserted just now; 0: edited
  int32_t m_bFlow = 0;      // conditions: 1 of a flow, 0 appearance conditions
};

// The event dialog's request: the event (a template of the event palette)
// and whether it was inserted just now.
struct cEventEditRequest {
  cEdWorldEvent* m_lpEvent = nullptr;
  int32_t m_bInserted = 0;
};

// The placement of an item dialog: no anchor, the control the caller
// named, or the list that opens the dialog; centred on it (1) or at its
// top-left corner (0).
enum { kAnchorNone = 0, kAnchorGiven = 1, kAnchorThisList = 2 };
struct cItemAnchor {
  int m_nWhich = kAnchorNone;
  int m_bCentre = 0;
  bool operator==(const cItemAnchor& o) const { return m_nWhich == o.m_nWhich && m_bCentre == o.m_bCentre; }
};

// The given control with the given flag when there is one; else this list,
// centred, when the flag is set; else no anchor.
inline cItemAnchor ChooseItemAnchor(bool has_given, int flag) {
  if (has_given) return {kAnchorGiven, flag ? 1 : 0};
  if (flag) return {kAnchorThisList, 1};
  return {kAnchorNone, 0};
}
